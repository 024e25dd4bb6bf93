// The port map's exports: as PDF at true scale on A4 landscape (tiled with alignment marks where it
// is larger than a page, a check bar across and one down on every page), as SVG scaled, and as DXF
// in millimetres for marking the liner. Each refuses with keine_kanalkarte() where there is none.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QPointF>
#include <QString>
#include <vector>

#include "diagramm/exports/exports.h"
#include "tuner/kanalkarte.h"

namespace diagramm {

// A page of the map's PDF, in mm from the page's top left corner.
struct KartenSeite {
    // Where the map's exhaust axis meets the cylinder top on this page.
    QPointF ursprung;
    int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
    std::vector<QPointF> passmarken;  // each also on the tile beside it
};
// The pages of a map (none where there is no map or it would take more than 200 pages).
std::vector<KartenSeite> kanalkarte_seiten(const calc::Kanalkarte& k);

// Into an open device. titel: the engine's name; the check bars in the unit: 100 mm, or 4 in.
QString kanalkarte_pdf(QIODevice& ziel, const calc::Kanalkarte& k, const QString& titel,
                       calc::Laengeneinheit laengen = calc::Laengeneinheit::mm,
                       calc::Separators sep = calc::deutsch);
QString kanalkarte_dxf(QIODevice& ziel, const calc::Kanalkarte& k, calc::Separators sep = calc::deutsch);

// Into a file, whole or not at all: the reason of a failure, naming the file.
QString kanalkarte_pdf(const QString& datei, const calc::Kanalkarte& k, const QString& titel,
                       calc::Laengeneinheit laengen = calc::Laengeneinheit::mm,
                       calc::Separators sep = calc::deutsch);
QString kanalkarte_dxf(const QString& datei, const calc::Kanalkarte& k, calc::Separators sep = calc::deutsch);

// The DXF's text (R12, millimetres, y upwards with 0 at the cylinder top, x along the
// wall from the exhaust's axis): the windows' outlines as LINE and ARC on the layer CUT, frame,
// ticks, the exhaust's axis, crown and skirt lines and the open far edges on MARK, names and
// timings on TEXT.
QByteArray kanalkarte_dxf_text(const calc::Kanalkarte& k, calc::Separators sep);

// The sheet's exports: the evaluation's map, or its refusal.
QString kanalkarte_pdf(QIODevice& ziel, const Blatt& blatt);
QString kanalkarte_svg(QIODevice& ziel, const Blatt& blatt);
QString kanalkarte_dxf(QIODevice& ziel, const Blatt& blatt);

}  // namespace diagramm
