// The crank drive with the cylinder axis offset by e from the crank centre: the terms that the
// ignition point and the port distances with offset share.
#pragma once

#include "extended.h"

namespace calc {

struct Schraenkungsterme {
    Ext x1;  // height of the crank pin above the crank centre
    Ext x2;  // height of the piston pin above the crank centre at TDC
    Ext x3;  // height of the piston pin above the crank pin
};

// The angle beta of the straight crank-and-rod line at TDC, seen from the direction of the
// offset: arccos(e / (H/2 + L)), a right angle for e = 0.
Ext beta_winkel(Ext H, Ext L, Ext e);

// For stroke H, rod length L, offset e, working pi P, crank angle a before TDC and beta:
//   x1 = cos((beta + a) - P/2)·H·0.5
//   x2 = sqrt((H·0.5 + L)² - e²)
//   x3 = sqrt(L² - (cos((P - a) - beta)·H·0.5 + e)²)
// P stands where a half turn is meant, P/2 for a quarter turn.
Schraenkungsterme schraenkungsterme(Ext H, Ext L, Ext e, double P, double a, Ext beta);

}  // namespace calc
