#include "labels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <optional>

#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/glyph_line.h"

namespace diagramm {

namespace {

bool glyph_runs_allowed = true;

// A line of text as a run of glyphs (see glyph_line.h), where the painter paints pixels at scale 1:
// PDF and SVG keep real, searchable text, and on a scaled screen drawText places some glyphs a
// sub-pixel apart from the run's positions, so it draws there.
std::optional<GlyphLine> glyphen(const QPainter& p, const QString& text) {
    const bool einfach = p.device() != nullptr && p.device()->devicePixelRatio() == 1;
    return glyph_runs_allowed && einfach && pixel(p) ? glyph_line(p.font(), text) : std::nullopt;
}

}  // namespace

void allow_glyph_runs(bool ja) { glyph_runs_allowed = ja; }

void schrift(QPainter& p, double hoehe, bool fett) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(hoehe))));
    f.setBold(fett);
    p.setFont(f);
}

double breite(const QPainter& p, const QString& text) {
    double w = 0;
    const QFontMetricsF m(p.font());
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        const auto g = glyphen(p, zeile);
        w = std::max(w, g ? g->width : m.horizontalAdvance(zeile));
    }
    return w;
}

void schreiben(QPainter& p, QPointF grundlinie, const QString& text) {
    if (const auto g = glyphen(p, text)) p.drawGlyphRun(grundlinie, g->run);
    else p.drawText(grundlinie, text);
}

void schreiben_links(QPainter& p, const QRectF& kasten, const QString& text) {
    const QFontMetricsF m(p.font());
    if (const auto g = glyphen(p, text))
        p.drawGlyphRun(QPointF(kasten.left(), kasten.center().y() - m.height() / 2 + m.ascent()), g->run);
    else p.drawText(kasten, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void text_mittig(QPainter& p, QPointF mitte, const QString& text) {
    const QFontMetricsF m(p.font());
    // A single line as glyphs; a text of several lines as drawText sets it.
    if (const auto z = glyphen(p, text); z && !text.contains(QLatin1Char('\n'))) {
        p.drawGlyphRun(QPointF(mitte.x() - z->width / 2, mitte.y() - m.height() / 2 + m.ascent()), z->run);
        return;
    }
    const QSizeF g(breite(p, text) + 2, m.height() * static_cast<double>(1 + text.count(QLatin1Char('\n'))));
    p.drawText(QRectF(mitte - QPointF(g.width() / 2, g.height() / 2), g), Qt::AlignCenter, text);
}

QRectF text_aussen_kasten(QPainter& p, QPointF an, double phi, const QString& text) {
    const QFontMetricsF m(p.font());
    const double w = breite(p, text) + 2;
    const double h = m.height() * static_cast<double>(1 + text.count(QLatin1Char('\n')));
    const double sx = std::sin(phi * grad), sy = -std::cos(phi * grad);
    // The box's centre pushed out along the direction until its edge meets the point.
    const double schub = std::min(std::abs(sx) > 1e-9 ? w / 2 / std::abs(sx) : 1e300,
                                  std::abs(sy) > 1e-9 ? h / 2 / std::abs(sy) : 1e300);
    const QPointF mitte = an + QPointF(sx * schub, sy * schub);
    return {mitte.x() - w / 2, mitte.y() - h / 2, w, h};
}

void text_aussen(QPainter& p, QPointF an, double phi, const QString& text) {
    text_mittig(p, text_aussen_kasten(p, an, phi, text).center(), text);
}

}  // namespace diagramm
