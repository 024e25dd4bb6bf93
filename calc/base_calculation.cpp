#include "base_calculation.h"

#include "calc/field_io.h"
#include "calc/kurbeltrieb.h"

namespace calc {

void basis_berechnen(FieldHolder& fields, Separators sep) {
    run_calculation(fields, basis_meldung(), [&] {
        const double P = pi_wert_basis;
        const Ext L = lesen(fields, Field::ein_pleuel, sep);
        const Ext H = lesen(fields, Field::ein_hub, sep);
        const Ext B = lesen(fields, Field::ein_bohr, sep);
        const Ext e = lesen(fields, Field::ein_schraenkung, sep);

        const double h_eff = hub_effektiv(H, L, e);
        schreiben(fields, Field::aus_hub_effektiv, h_eff, Muster::f5_2, sep);

        // Displacement in cm³ from the effective stroke, mm³ divided by 1000 last.
        const double V = hubvolumen(P, h_eff, B);
        schreiben(fields, Field::aus_hubraum, V, Muster::f5_2, sep);

        const Ext z = lesen(fields, Field::ein_zuendwinkel, sep);
        const double a = winkel_rad(z);

        const double s_0 = zuendpunkt_ohne_schraenkung(H, L, a);
        schreiben(fields, Field::aus_zzp, s_0, Muster::f5_3, sep);

        const double s_e = zuendpunkt_mit_schraenkung(H, L, e, P, a);
        schreiben(fields, Field::aus_zzp_ms, s_e, Muster::f5_3, sep);
    });
}

Basiswerte basiswerte(std::optional<Ext> H, std::optional<Ext> L, std::optional<Ext> B, std::optional<Ext> e,
                      std::optional<Ext> z) {
    enter_extended_mode();
    Basiswerte w;
    const auto schritt = [&](auto rechnen) {
        try {
            rechnen();
        } catch (const CalculationFault&) {
            w.fehler = true;
        }
    };
    const double P = pi_wert_basis;
    if (L && H && e)
        schritt([&] {
            w.hub_effektiv = hub_effektiv(*H, *L, *e);
            if (B) w.hubraum = hubvolumen(P, *w.hub_effektiv, *B);
        });
    if (L && H && z)
        schritt([&] {
            const double a = winkel_rad(*z);
            w.zzp = zuendpunkt_ohne_schraenkung(*H, *L, a);
            if (e) w.zzp_ms = zuendpunkt_mit_schraenkung(*H, *L, *e, P, a);
        });
    return w;
}

}  // namespace calc
