// The timing circle of the Steuerdiagramm, painted into a given rectangle of a QPainter: the
// window, the PDF sheet and the SVG call the same function, so that screen and paper never
// disagree. Sizes of lines and letters follow the rectangle.
#pragma once

#include <QRectF>
#include <QString>

#include "diagramm/pictures/ground.h"
#include "engine/evaluation.h"

class QPainter;

namespace diagramm {

// What the circle's ground depends on besides its rectangle: equal keys, equal grounds.
QString steuerkreis_grund(const Auswertung& a);

// TDC at the top, crank angles clockwise in the direction of rotation, the true BDC with the
// offset, an arc per port from opening to closing with its angles at the ends, the ignition point
// before TDC. What cannot be computed is left out and the circle drawn grey.
void steuerkreis_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep,
                       Layer layer = Layer::all);

}  // namespace diagramm
