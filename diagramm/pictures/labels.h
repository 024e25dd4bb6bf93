// The pictures' labels: Arial at a height in the painter's units, drawn as runs of the font's
// glyphs (glyph_line.h) where the painter paints pixels at scale 1, else by drawText, as in PDF
// and SVG, where the text stays real and searchable.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace diagramm {

// Arial of a height in the painter's units (at least one), bold where asked, for every text of
// the pictures and the exports.
void schrift(QPainter& p, double hoehe, bool fett = false);

// Whether labels are drawn as runs of the font's glyphs where the painter paints pixels (the
// default, the cheaper way to the same pixels); off, they take drawText everywhere, as in PDF
// and SVG. For the test that holds the two to the same pixels.
void allow_glyph_runs(bool ja);

// The width of a text's longest line.
double breite(const QPainter& p, const QString& text);

// A line of text on its baseline from the point x.
void schreiben(QPainter& p, QPointF grundlinie, const QString& text);

// A line of text left in a box, centred in its height.
void schreiben_links(QPainter& p, const QRectF& kasten, const QString& text);

// A text centred on a point.
void text_mittig(QPainter& p, QPointF mitte, const QString& text);

// A text whose box touches the point from the side away from the centre at the angle phi, and
// the box it takes.
void text_aussen(QPainter& p, QPointF an, double phi, const QString& text);
QRectF text_aussen_kasten(QPainter& p, QPointF an, double phi, const QString& text);

}  // namespace diagramm
