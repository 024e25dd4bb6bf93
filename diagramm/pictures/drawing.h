// What the pictures share besides their labels: the point at a crank angle, the fills and bands
// that take a cheaper way to the same pixels, the texts of angles and events, the crank angle's axis.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <numbers>
#include <string>

class QFontMetricsF;
class QPainter;

namespace diagramm {

inline constexpr double grad = std::numbers::pi / 180;

// The point at the crank angle phi (°KW, clockwise from TDC at the top) and radius r about c.
QPointF punkt(QPointF c, double r, double phi);

// Whether the painter paints pixels (the window, a pixmap) rather than a vector file: there some
// things take a cheaper way to the same pixels.
bool pixel(const QPainter& p);

// A line through many points as the outline of its stroke, filled: Qt's stroker takes several
// times longer for a wide pen over hundreds of points, and the curve is smooth enough that the
// offset outline does not fold.
void band_malen(QPainter& p, const QPolygonF& linie, double breite, const QColor& farbe);

// A shape in a colour with alpha. On the screen it is filled in bands of a few dozen pixel rows:
// Qt hands the blending of a larger fill in such a colour to its thread pool, and the hand-over
// costs the painting thread more than the blending of a band.
void durchscheinend_fuellen(QPainter& p, const QPolygonF& form);

// An angle's text with its degree sign.
QString winkel(const std::string& text);

// The two events of a port by their short names: "AÖ" opens, "AS" closes.
QString ereignis(std::size_t kanal, bool oeffnet);

// A port kind's name, "Auslass", in the language in effect.
QString kanal_name(std::size_t kanal);

// The language of the labels, "de" or "en", in the keys of the kept grounds: a ground with its
// labels in one language is not kept for the other.
QString sprache_schluessel();

// The crank angle's axis of a plot over 0 to 360 °KW in feld: the grid's lines every 30° in grey,
// drawn before the frame, and the numbers below it (every 30° where they have room, else every
// 60°) in the pen of the frame, drawn after it.
void winkel_gitter(QPainter& p, const QRectF& feld, double u);
void winkel_zahlen(QPainter& p, const QRectF& feld, double u, const QFontMetricsF& m);

}  // namespace diagramm
