// The squish velocity's plot of the tab "Kopf und Kurbelgehäuse", painted into a given rectangle of
// a QPainter, the same for the window and the PDF sheet. Sizes of lines and letters follow the
// rectangle.
#pragma once

#include <QRectF>
#include <QString>

#include "diagramm/pictures/ground.h"
#include "engine/evaluation.h"

class QPainter;

namespace diagramm {

// The squish velocity over the crank angle before TDC, from the exhaust's closing to TDC, today
// and with the gasket's change, each with its MSV marked; the usual band of 15 to 20 m/s shaded;
// axes with units and a grid. Without a head, the axes grey and why there is none.
void quetschung_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer = Layer::all);

}  // namespace diagramm
