#include "kurbeltrieb.h"

namespace calc {

Ext beta_winkel(Ext H, Ext L, Ext e) { return arccos(e / (H * 0.5 + L)); }

Schraenkungsterme schraenkungsterme(Ext H, Ext L, Ext e, double P, Ext a, Ext beta) {
    const Ext x1 = kosinus(beta + a - Ext(P) * 0.5) * H * 0.5;
    const Ext x2 = wurzel(quadrat(H * 0.5 + L) - quadrat(e));
    const Ext x3 = wurzel(quadrat(L) - quadrat(kosinus(Ext(P) - a - beta) * H * 0.5 + e));
    return {x1, x2, x3};
}

double hub_effektiv(Ext H, Ext L, Ext e) {
    // Piston pin height above the crank centre at TDC less the same at BDC.
    return speichern(wurzel(quadrat(H / 2 + L) - quadrat(e)) - wurzel(quadrat(L - H / 2) - quadrat(e)));
}

double hubvolumen(double P, Ext h, Ext B) { return speichern(Ext(P) * 0.25 * h * B * B / 1000); }

double winkel_rad(Ext grad) { return speichern(Ext(exact_pi) / 180 * grad); }

double zuendpunkt_ohne_schraenkung(Ext H, Ext L, double a) {
    const Ext cos_a = kosinus(a);
    return speichern(H / 2 + L - cos_a * H / 2 - wurzel(quadrat(L) - (Ext(1) - quadrat(cos_a)) * quadrat(H) / 4));
}

double zuendpunkt_mit_schraenkung(Ext H, Ext L, Ext e, double P, double a) {
    return zuendpunkt_mit_schraenkung(H, L, e, P, a, beta_winkel(H, L, e));
}

double zuendpunkt_mit_schraenkung(Ext H, Ext L, Ext e, double P, double a, Ext beta) {
    const auto [x1, x2, x3] = schraenkungsterme(H, L, e, P, a, beta);
    return speichern(x2 - x3 - x1);
}

Ext weg_ohne_schraenkung(Ext H, Ext L, Ext grad_vor_ot) {
    const Ext cos_a = kosinus(Ext(exact_pi) / 180 * grad_vor_ot);
    return H / 2 + L - cos_a * H / 2 - wurzel(quadrat(L) - (Ext(1) - quadrat(cos_a)) * quadrat(H) / 4);
}

Ext weg_mit_schraenkung(Ext H, Ext L, Ext e, double P, Ext beta, Ext grad_vor_ot) {
    const auto [x1, x2, x3] = schraenkungsterme(H, L, e, P, Ext(exact_pi) / 180 * grad_vor_ot, beta);
    return x2 - x3 - x1;
}

}  // namespace calc
