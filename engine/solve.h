// Solving a window backwards to the digits it is written with: calc::loesen finds the edge or
// width at which a kind's STA is the target; here that is rounded as it is written (the edge's
// distance from the cylinder top to 3 decimals, a width to 2), computed again, and where the STA
// so written misses the target's digits, the neighbouring last digit that meets them is taken.
// varnholt-batch's "solve" and the window's solve button share it.
#pragma once

#include <cstddef>

#include "tuner/timearea.h"

namespace diagramm {

struct Rueckwaerts {
    double kante;            // the edge's distance from the cylinder top (mm), as written: d
    double breite;           // the width as the window gives it (chord or developed, mm), as written
    calc::Steuerzeit zeit;   // the window's events with them
    double sta;              // the kind's (or blowdown's) STA with them, ms·mm²/cm³
    bool getroffen;          // whether the STA written with the target's decimals is the target
};

// zahlen: the cylinder, the window fenster of the kind art (Zielart::vorauslass: an exhaust
// window); ziel in the unit einheit, typed with ziel_stellen decimals; k the piston's stand and K
// its length (the intake's edge is d + k − K, the others' d + k). Throws TunerFault as calc::loesen.
Rueckwaerts rueckwaerts_rechnen(const calc::ZylinderZahlen& zahlen, calc::Zielart art, std::size_t fenster,
                                calc::Unbekannte unbekannte, calc::Ext ziel, calc::StaEinheit einheit,
                                int ziel_stellen, calc::Ext drehzahl, calc::Ext k, calc::Ext K);

}  // namespace diagramm
