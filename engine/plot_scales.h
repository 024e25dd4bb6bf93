// The scales of the Steuerdiagramm's plots over the crank angle: how far each reaches and in
// which steps its grid runs. No Qt: the pictures draw with them, and their ground is keyed by them.
#pragma once

#include <cstddef>

#include "engine/evaluation.h"
#include "tuner/laengen.h"

namespace diagramm {

// The travel plot's vertical scale in the evaluation's unit of length: the stroke rounded up to
// whole steps of the grid.
struct Skala {
    bool gezeichnet;
    double raster;  // ziffer · 10^zehner in the unit
    int ziffer;     // 1, 2 or 5
    int zehner;     // from -1 in inches
    double y_max;   // in the unit
    int schritte;   // the whole steps of the grid up to y_max
    calc::Laengeneinheit einheit;
};

Skala kolbenweg_skala(const Auswertung& a);

// The scale of the open areas: a grid of 1, 2 or 5 times a power of ten (mm²), at most eight
// steps; 100 mm² where none is computed. The legend goes to the right, the left or the middle
// of the frame's top, wherever the curves beneath it stay lowest, and the scale reaches high
// enough that they stay below it there.
struct Flaechenskala {
    bool gezeichnet;
    double raster;
    int schritte;
    double legende_links;  // the legend's left edge, in the frame's widths from its left
};

// For a frame w wide and hoehe high, in the unit u of its letters, and a legend of so many lines
// whose longest is breite wide.
Flaechenskala flaechen_skala(const Auswertung& a, double u, double w, double hoehe, double breite,
                             std::size_t zeilen);

}  // namespace diagramm
