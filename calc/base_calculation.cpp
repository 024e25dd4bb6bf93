#include "base_calculation.h"

#include "field_io.h"
#include "kurbeltrieb.h"

namespace calc {

void basis_berechnen(FieldHolder& fields, Separators sep) {
    run_calculation(fields, basis_meldung, [&] {
        const double P = pi_wert_basis;
        const Ext L = lesen(fields, Field::ein_pleuel, sep);
        const Ext H = lesen(fields, Field::ein_hub, sep);
        const Ext B = lesen(fields, Field::ein_bohr, sep);
        const Ext e = lesen(fields, Field::ein_schraenkung, sep);

        // Piston pin height above the crank centre at TDC less the same at BDC.
        const double h_eff = speichern(wurzel(quadrat(H / 2 + L) - quadrat(e)) -
                                       wurzel(quadrat(L - H / 2) - quadrat(e)));
        schreiben(fields, Field::aus_hub_effektiv, h_eff, Muster::f5_2, sep);

        // Displacement in cm³ from the effective stroke, mm³ divided by 1000 last.
        const double V = speichern(Ext(P) * 0.25 * h_eff * B * B / 1000);
        schreiben(fields, Field::aus_hubraum, V, Muster::f5_2, sep);

        const Ext z = lesen(fields, Field::ein_zuendwinkel, sep);
        const double a = speichern(Ext(exact_pi) / 180 * z);

        const Ext cos_a = cosinus(a);
        const double s_0 = speichern(H / 2 + L - cos_a * H / 2 -
                                     wurzel(quadrat(L) - (Ext(1) - quadrat(cos_a)) * quadrat(H) / 4));
        schreiben(fields, Field::aus_zzp, s_0, Muster::f5_3, sep);

        const auto [x1, x2, x3] = schraenkungsterme(H, L, e, P, a, beta_winkel(H, L, e));
        const double s_e = speichern(x2 - x3 - x1);
        schreiben(fields, Field::aus_zzp_ms, s_e, Muster::f5_3, sep);
    });
}

}  // namespace calc
