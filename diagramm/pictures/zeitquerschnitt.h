// The open-area plot of the Zeitquerschnitt, painted into a given rectangle of a QPainter, the
// same for the window and the PDF sheet. Sizes of lines and letters follow the rectangle.
#pragma once

#include <QRectF>
#include <QString>

#include "diagramm/pictures/ground.h"
#include "engine/evaluation.h"

class QPainter;

namespace diagramm {

// What the plot's ground depends on besides its rectangle (its scale follows the rectangle's
// shape too): equal keys, equal grounds.
QString flaechen_grund(const Auswertung& a, const QRectF& r);

// The open area of all windows of each port kind computed over one turn, 0 to 360 °KW, in its
// colour, with the blowdown (the exhaust from its opening to the transfer's) shaded under the
// exhaust's curve, each kind's angle-area in the legend; axes with units and a grid.
void flaechen_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer = Layer::all);

}  // namespace diagramm
