// The piston travel plot of the Steuerdiagramm, painted into a given rectangle of a QPainter, the
// same for the window and the PDF sheet. Sizes of lines and letters follow the rectangle.
#pragma once

#include <QRectF>
#include <QString>

#include "diagramm/pictures/ground.h"
#include "engine/evaluation.h"

class QPainter;

namespace diagramm {

// What the plot's ground depends on besides its rectangle: equal keys, equal grounds.
QString kolbenweg_grund(const Auswertung& a);

// The piston's travel below TDC over one turn, 0 to 360 °KW: with the offset (solid) and without
// (dashed), the three edges as horizontal lines with the spans where their port is open shaded,
// axes with units and a grid.
void kolbenweg_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer = Layer::all);

}  // namespace diagramm
