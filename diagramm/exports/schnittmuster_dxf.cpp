// The patterns as DXF, written with dxflib as its own example writes a drawing.
#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/files.h"
#include "diagramm/exports/schnittmuster.h"

// Last: on Windows dxflib defines strcasecmp as a macro, which must not meet the C library's own
// declarations of it.
#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include "diagramm/exports/dxf_text.h"

namespace diagramm {

namespace {

// A layer's name: the section's; "Teile" where it has none.
std::string ebene(const std::string& abschnitt) {
    // A name that is empty or blank finds no other character and falls back. "0" does too, because
    // schnittmuster_dxf_text writes a layer of that name itself and the table would hold it twice.
    const std::string name = dxf_zeichen(abschnitt, true);
    return name.find_first_not_of(' ') == std::string::npos || name == "0"
               ? dxf_zeichen(QCoreApplication::translate("Schnittmuster", "Teile").toStdString(), true)
               : name;
}

constexpr double abstand_mm = 20;  // between the parts, side by side
constexpr double schrift_mm = 5;
constexpr double naht_schrift_mm = 3.5;
constexpr double pi = 3.14159265358979323846;

}  // namespace

// Sections and tables have to come in this order, and each one opened must be ended before the
// next. Outlines are not checked here; schnittmuster_dxf refuses parts with fewer than two corners
// before it calls this.
QByteArray schnittmuster_dxf_text(const std::vector<calc::Schnittteil>& teile) {
    std::string text;
    DxfText dw(text);
    DL_Dxf dxf;
    // Leaves the HEADER section open, so the variables below still belong to it until sectionEnd.
    // Each is a name in group 9 followed by its value.
    dxf.writeHeader(dw);
    // Millimetres, metric, and the code page the \U+ forms stand beside.
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The number announced has to match the entries written before tableEnd; the same holds for
    // the other tables.
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    // Collected first because the table states its size before its entries. Parts of the sections
    // A, B, A give two layers in the order of their first part, and with "0" a size of 3.
    std::vector<std::string> ebenen;
    for (const calc::Schnittteil& t : teile)
        if (std::find(ebenen.begin(), ebenen.end(), ebene(t.abschnitt)) == ebenen.end())
            ebenen.push_back(ebene(t.abschnitt));
    dw.tableLayers(static_cast<int>(ebenen.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
    // Each section in a colour of its own: red, yellow, green, cyan, blue, magenta in turn.
    for (std::size_t i = 0; i < ebenen.size(); ++i)
        dxf.writeLayer(dw, DL_LayerData(ebenen[i], 0),
                       DL_Attributes("", static_cast<int>(1 + i % 6), 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    // The texts below refer to this style by name, so both spellings must agree.
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, schrift_mm, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    // Opens a table and leaves it open, hence the tableEnd after it.
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    // The three blocks stay empty but are expected by readers of R2000, under the names
    // writeBlockRecord has entered.
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    double x = 0;
    for (const calc::Schnittteil& t : teile) {
        const calc::Umriss u = calc::verschoben(calc::ausgerichtet(t.umriss), x, 0);
        // The next part starts this part's width and the gap further on: after one 120 mm wide, it
        // is moved by 140.
        x += calc::grenzen(u).breite() + abstand_mm;
        // Colour 256, width -1 and BYLAYER leave the look to the layer, so recolouring a section
        // means changing one layer.
        const DL_Attributes auf_ebene(ebene(t.abschnitt), 256, -1, "BYLAYER", 1.0);
        // Flag 1 closes the polyline: the last corner joins the first, with its own bulge, and the
        // first must not be repeated. The count has to equal the vertices that follow.
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(u.ecken.size()), 0, 0, 1), auf_ebene);
        // In DXF a bulge shapes the edge from its corner to the next: 0 is straight, 1 a half
        // circle, the sign gives the direction.
        for (const calc::Ecke& e : u.ecken) dxf.writeVertex(dw, DL_VertexData(e.x, e.y, 0, e.bulge));
        dxf.writePolylineEnd(dw);
        // Centred on the point given, in the style "standard".
        const auto beschriften = [&](calc::Punkt p, double hoehe, const std::string& was, double grad) {
            // The point is given twice, as insertion and as alignment point, since a justified
            // text is placed by the second; 1 and 2 centre it across and in height. dxflib takes
            // the angle in radians, so 90 degrees go over as 1.571.
            dxf.writeText(
                dw,
                DL_TextData(p.x, p.y, 0, p.x, p.y, 0, hoehe, 1, 0, 1, 2, dxf_zeichen(was), "standard", grad * pi / 180),
                auf_ebene);
        };
        beschriften(u.mitte, schrift_mm,
                    QCoreApplication::translate("Schnittmuster", "%1, Teil %2 von %3")
                        .arg(QString::fromStdString(t.abschnitt))
                        .arg(t.teil)
                        .arg(t.teile)
                        .toStdString(),
                    0);
        // Half the seam allowance, but at least 4 mm: 12 gives 6, 0 gives 4. The PDF uses the same
        // distance, so the label sits alike in both.
        const calc::Beschriftung naht = calc::naht_beschriftung(u, std::max(u.zugabe / 2, 4.0));
        beschriften(naht.ort, naht_schrift_mm, QCoreApplication::translate("Schnittmuster", "Naht").toStdString(),
                    naht.winkel);
    }
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return QByteArray::fromStdString(text);
}

QString schnittmuster_dxf(QIODevice& ziel, const std::vector<calc::Schnittteil>& teile) {
    if (teile.empty()) return keine_teile();
    // Two corners are enough, as two arcs can close a circle; with fewer there is no closed edge
    // to write.
    for (const calc::Schnittteil& t : teile)
        if (t.umriss.ecken.size() < 2)
            return QCoreApplication::translate("Schnittmuster", "ein Schnittteil hat keinen Umriss");
    return bytes_schreiben(ziel, schnittmuster_dxf_text(teile));
}

QString schnittmuster_dxf(const QString& datei, const std::vector<calc::Schnittteil>& teile) {
    // An error text from the inner call comes back through schreiben.
    return schreiben({{datei, [&](QIODevice& ziel) { return schnittmuster_dxf(ziel, teile); }}});
}

}  // namespace diagramm
