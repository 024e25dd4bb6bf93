// The degree wheel, painted about a centre in a painter whose unit is 0.1 mm: its size is the
// options' diameter, not a rectangle's, as the wheel is printed at true size.
#pragma once

#include <QPointF>

#include "engine/gradscheibenoptionen.h"
#include "engine/evaluation.h"

class QPainter;

namespace diagramm {

// The outer circle (the wheel's outermost line, its middle at the diameter), 1° ticks, longer
// every 5°, numbers every 10° (0 to 360, or 0 to 180 each way of TDC), pointer marks at TDC and
// BDC, the port events and the ignition point; as the options ask, the direction of rotation, the
// centre hole as a cut line and the angles mirrored.
void gradscheibe_malen(QPainter& p, QPointF mitte, const Gradscheibenoptionen& o, const Auswertung& a,
                       calc::Separators sep);

// The width of the wheel's outer line, in 0.1 mm.
inline constexpr double gradscheibe_strich = 1.5;

}  // namespace diagramm
