#include "kurbeltrieb.h"

namespace calc {

Ext beta_winkel(Ext H, Ext L, Ext e) { return arccos(e / (H * 0.5 + L)); }

Schraenkungsterme schraenkungsterme(Ext H, Ext L, Ext e, double P, double a, Ext beta) {
    const Ext x1 = cosinus(beta + a - Ext(P) * 0.5) * H * 0.5;
    const Ext x2 = wurzel(quadrat(H * 0.5 + L) - quadrat(e));
    const Ext x3 = wurzel(quadrat(L) - quadrat(cosinus(Ext(P) - a - beta) * H * 0.5 + e));
    return {x1, x2, x3};
}

}  // namespace calc
