// The crank drive with the cylinder axis offset by e from the crank centre: the terms that the
// calculations share.
#pragma once

#include "numtext/extended.h"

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
Schraenkungsterme schraenkungsterme(Ext H, Ext L, Ext e, double P, Ext a, Ext beta);

// The piston travel between the two dead centres with the offset, stored:
// sqrt((H/2 + L)² - e²) - sqrt((L - H/2)² - e²).
double hub_effektiv(Ext H, Ext L, Ext e);

// The volume in cm³ that the crown sweeps over a travel h (mm) in the bore B (mm), by the working
// pi P: P·0.25·h·B·B/1000, multiplied from left to right, mm³ divided by 1000 last; stored.
double hubvolumen(double P, Ext h, Ext B);

// A crank angle in °KW in radians with the exact pi, the quotient pi/180 first, stored.
double winkel_rad(Ext grad);

// The piston's distance below its TDC position at crank angle a (radians), stored: without the
// offset (H/2 + L) - cos(a)·H/2 - sqrt(L² - (1 - cos²(a))·H²/4); with it x2 - x3 - x1, by the
// working pi P.
double zuendpunkt_ohne_schraenkung(Ext H, Ext L, double a);
double zuendpunkt_mit_schraenkung(Ext H, Ext L, Ext e, double P, double a);
// The same with beta as beta_winkel gives it, for many angles of one crank drive.
double zuendpunkt_mit_schraenkung(Ext H, Ext L, Ext e, double P, double a, Ext beta);

// The same two distances unstored, for the roots that the tuner's figures look for: the angle in
// °KW before TDC, converted to radians with the exact pi in extended precision. Every crank angle
// after TDC is the base calculation's angle a taken negative: the travel at phi after TDC is
// weg_mit_schraenkung(..., -phi).
Ext weg_ohne_schraenkung(Ext H, Ext L, Ext grad_vor_ot);
Ext weg_mit_schraenkung(Ext H, Ext L, Ext e, double P, Ext beta, Ext grad_vor_ot);

}  // namespace calc
