// The pipe's side view, painted into a given rectangle of a QPainter, the same for the window and
// the PDF sheet. Sizes of lines and letters follow the rectangle.
#pragma once

#include <QRectF>

#include "diagramm/pictures/ground.h"
#include "engine/evaluation.h"

class QPainter;

namespace diagramm {

// The pipe from the side at true scale (equal scale along and across, fitted to the picture),
// the piston face at the exhaust port on the left: each section's outline, a cone whose angle
// carries a warning tinted; above it the diameter at each section's ends, below it each section's
// name and length, and L_t from the piston face (and from the flange, where the port's length is
// given) as dimension lines; labels set in rows so that none overlaps another. Without a pipe, a
// grey frame and why. Everything on the figures layer: its ground is empty.
void auspuff_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer = Layer::all);

}  // namespace diagramm
