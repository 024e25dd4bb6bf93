#include "glyph_line.h"

#include <QCoreApplication>
#include <QList>
#include <QRawFont>
#include <algorithm>
#include <utility>
#include <vector>

namespace diagramm {

std::optional<GlyphLine> glyph_line(const QFont& schrift, const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    // The glyph tables of the few fonts in use (the tables' font and the pictures' sizes), the
    // latest at the end; let go with the application, while Qt's font engines still exist.
    static std::vector<std::pair<QFont, QRawFont>> tabellen;
    static const bool aufraeumen = [] {
        qAddPostRoutine([] { tabellen.clear(); });
        return true;
    }();
    (void)aufraeumen;
    auto t = std::find_if(tabellen.begin(), tabellen.end(), [&](const auto& e) { return e.first == schrift; });
    if (t == tabellen.end()) {
        if (tabellen.size() >= 16) tabellen.erase(tabellen.begin());
        tabellen.emplace_back(schrift, QRawFont::fromFont(schrift));
        t = tabellen.end() - 1;
    }
    const QRawFont& roh = t->second;
    if (!roh.isValid()) return std::nullopt;
    const QList<quint32> indizes = roh.glyphIndexesForString(text);
    if (indizes.size() != text.size() || indizes.contains(0u)) return std::nullopt;
    const QList<QPointF> vorschub = roh.advancesForGlyphIndexes(indizes, QRawFont::KernedAdvances);
    QList<QPointF> orte;
    orte.reserve(indizes.size());
    GlyphLine z;
    for (const QPointF& v : vorschub) {
        orte.append(QPointF(z.width, 0));
        z.width += v.x();
    }
    z.run.setRawFont(roh);
    z.run.setGlyphIndexes(indizes);
    z.run.setPositions(orte);
    return z;
}

}  // namespace diagramm
