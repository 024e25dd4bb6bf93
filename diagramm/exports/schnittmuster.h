// The flat patterns of the pipe for the workshop: as PDF at true scale on A4 (each part whole on
// a page where it fits, else in overlapping tiles with alignment marks), and as DXF for a cutter
// (dxflib). Each is written into a device, every write checked, or into a file whole or not at
// all (diagramm::schreiben); each returns the reason of a failure, or an empty text.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "pipe/umriss.h"
#include "tuner/laengen.h"

namespace diagramm {

// A page of the patterns' PDF, in mm from the page's top left corner (A4 portrait).
struct MusterSeite {
    std::size_t teil = 0;  // which of the parts
    calc::Umriss umriss;   // the part as laid on the sheet: turned, y upwards, from (0, 0)
    // Where the part's point (x, y) lies on this page: (ursprung.x + x, ursprung.y − y).
    QPointF ursprung;
    QRectF fenster;  // what of the page the part is drawn in
    // The tile in the part's grid: zeile 0 at the top, spalte 0 on the left. "A1" is column A,
    // row 1.
    int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
    // The alignment marks on this page (page mm): each one also on the tile beside it, at the same
    // point of the part.
    std::vector<QPointF> passmarken;
};

// The pages of the parts, part by part; each part turned (in whole degrees) to take the fewest
// pages. None where a part has no outline or all would take more than schnittmuster_hoechstens_seiten.
inline constexpr std::size_t schnittmuster_hoechstens_seiten = 500;
std::vector<MusterSeite> schnittmuster_seiten(const std::vector<calc::Schnittteil>& teile);

// The reason there are no patterns where there are no parts.
QString keine_teile();

// A tile's name in its part's grid: "A1", "B1", ... "AA12".
QString blatt_name(int zeile, int spalte);

// Into an open device. titel: what the patterns are of (the engine's name), for the footer; the
// check bar in the unit: 100 mm, or 4 in.
QString schnittmuster_pdf(QIODevice& ziel, const std::vector<calc::Schnittteil>& teile, const QString& titel,
                          calc::Laengeneinheit laengen = calc::Laengeneinheit::mm);
QString schnittmuster_dxf(QIODevice& ziel, const std::vector<calc::Schnittteil>& teile);

// Into a file, whole or not at all: the reason of a failure, naming the file.
QString schnittmuster_pdf(const QString& datei, const std::vector<calc::Schnittteil>& teile, const QString& titel,
                          calc::Laengeneinheit laengen = calc::Laengeneinheit::mm);
QString schnittmuster_dxf(const QString& datei, const std::vector<calc::Schnittteil>& teile);

// The DXF's text (R2000, millimetres): the parts side by side, each turned to its smallest
// rectangle, one closed LWPOLYLINE each on the layer of its section, with its label and the seam
// side ("Naht") as TEXT. Texts in the code page ANSI_1252, other characters as \U+XXXX.
QByteArray schnittmuster_dxf_text(const std::vector<calc::Schnittteil>& teile);

}  // namespace diagramm
