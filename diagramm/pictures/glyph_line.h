// Short texts as runs of the font's glyphs, looked up character by character. In pixels this
// spares the text layout that QPainter::drawText makes for each text, which is most of the cost of
// the many small texts repainted at every keystroke: the figures in the tables and the labels of
// the pictures. Their digits, Latin letters and signs need no shaping.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <optional>

namespace diagramm {

struct GlyphLine {
    QGlyphRun run;     // the glyphs from the start of the baseline
    double width = 0;  // the advance of the whole line
};

// None for an empty text or one with a character the font lacks: such a text takes drawText.
std::optional<GlyphLine> glyph_line(const QFont& schrift, const QString& text);

}  // namespace diagramm
