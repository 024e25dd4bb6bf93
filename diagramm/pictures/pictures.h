// The pictures of the Steuerdiagramm, each one function that paints into a given rectangle of a
// QPainter: the window, the PDF sheet, the degree wheel and the SVG call the same functions, so
// that screen and paper never disagree. Sizes of lines and letters follow the rectangle.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "engine/evaluation.h"
#include "diagramm/pictures/gradscheibenoptionen.h"

class QPainter;

namespace diagramm {

// The colours of the three ports (Auslass, Überströmer, Einlass), distinct in print and on
// screen, also in grey.
QColor kanal_farbe(std::size_t kanal);

// The parts of a picture: the ground (frame, scales, grid and fixed labels, which depend only on the
// rectangle and on the picture's key below) and the figures drawn on it. The window keeps the
// ground of each picture as a pixmap and paints only the figures at a keystroke.
enum class Layer { ground = 1, figures = 2, all = 3 };

// The grey of what cannot be computed or drawn, in the pictures, the exports and the window's
// figures: Windows' default grey text (clGrayText), readable on white.
inline QColor grau() { return {109, 109, 109}; }

// Arial of a height in the painter's units (at least one), bold where asked, for every text of
// the pictures and the exports.
void schrift(QPainter& p, double hoehe, bool fett = false);

// Whether labels are drawn as runs of the font's glyphs where the painter paints pixels (the
// default, the cheaper way to the same pixels); off, they take drawText everywhere, as in PDF
// and SVG. For the test that holds the two to the same pixels.
void allow_glyph_runs(bool ja);
constexpr bool has(Layer layer, Layer wanted) { return (static_cast<int>(layer) & static_cast<int>(wanted)) != 0; }

// What the ground of a picture depends on besides its rectangle: equal keys, equal grounds.
QString steuerkreis_grund(const Auswertung& a);
QString kolbenweg_grund(const Auswertung& a);
QString flaechen_grund(const Auswertung& a, const QRectF& r);

// The timing circle: TDC at the top, crank angles clockwise in the direction of rotation, the
// true BDC with the offset, an arc per port from opening to closing with its angles at the ends,
// the ignition point before TDC. What cannot be computed is left out and the circle drawn grey.
void steuerkreis_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep,
                       Layer layer = Layer::all);

// The piston's travel below TDC over one turn, 0 to 360 °KW: with the offset (solid) and without
// (dashed), the three edges as horizontal lines with the spans where their port is open shaded,
// axes with units and a grid.
void kolbenweg_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer = Layer::all);

// The open area of all windows of each port kind computed over one turn, 0 to 360 °KW, in its
// colour, with the blowdown (the exhaust from its opening to the transfer's) shaded under the
// exhaust's curve, each kind's angle-area in the legend; axes with units and a grid.
void flaechen_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer = Layer::all);

// The pipe from the side at true scale (equal scale along and across, fitted to the picture),
// the piston face at the exhaust port on the left: each section's outline, a cone whose angle
// carries a warning tinted; above it the diameter at each section's ends, below it each section's
// name and length, and L_t from the piston face (and from the flange, where the port's length is
// given) as dimension lines; labels set in rows so that none overlaps another. Without a pipe, a
// grey frame and why. Everything on the figures layer: its ground is empty.
void auspuff_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer = Layer::all);

// The degree wheel about the centre, in a painter whose unit is 0.1 mm: the outer circle (the
// wheel's outermost line, its middle at the diameter), 1° ticks, longer every 5°, numbers every
// 10° (0 to 360, or 0 to 180 each way of TDC), pointer marks at TDC and BDC, the port events and
// the ignition point; as the options ask, the direction of rotation, the centre hole as a cut line
// and the angles mirrored.
void gradscheibe_malen(QPainter& p, QPointF mitte, const Gradscheibenoptionen& o, const Auswertung& a,
                       calc::Separators sep);

// The width of the wheel's outer line, in 0.1 mm.
inline constexpr double gradscheibe_strich = 1.5;

// A text of the calculator as Qt's string, without the leading blanks of "%5.3f".
QString qtext(std::string_view text);

}  // namespace diagramm
