#include "ignition_angle.h"

#include "tuner/bisection.h"
#include "calc/kurbeltrieb.h"

namespace calc {

Zuendwinkel zuendwinkel_fuer_abstand(const Triebwerk& t, Ext abstand) {
    enter_extended_mode();
    const long double s = abstand.value();
    const double h_eff = hub_effektiv_pruefen(t);
    if (!(s >= 0 && s <= h_eff && s <= t.H.value())) throw TunerFault(zuendabstand_meldung(), Eingabe::zuendabstand);

    return kurbeltrieb_schritt([&] {
        const Ext beta = beta_winkel(t.H, t.L, t.e);
        // BDC lies 360° less its angle after TDC before TDC.
        const double ut_vor_ot = speichern(Ext(360) - ut_winkel(t));
        const double mit = nearest_turn(0, ut_vor_ot, [&](long double z) {
            return weg_mit_schraenkung(t.H, t.L, t.e, pi_wert_basis, beta, Ext(z)).value() >= s;
        });
        const double ohne =
            nearest_turn(0, 180, [&](long double z) { return weg_ohne_schraenkung(t.H, t.L, Ext(z)).value() >= s; });
        return Zuendwinkel{mit, ohne};
    });
}

Zuendwinkel zuendwinkel_fuer_abstand(const Feldzahlen& felder, const std::optional<Ext>& abstand) {
    enter_extended_mode();
    const Triebwerk t = triebwerk_pruefen(felder);
    const Ext s = endlich(abstand, zuendabstand_meldung(), Eingabe::zuendabstand);
    return zuendwinkel_fuer_abstand(t, s);
}

}  // namespace calc
