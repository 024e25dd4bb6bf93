// The port map as DXF, written with dxflib as the patterns' DXF: LINE, ARC and TEXT only.
#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <numbers>
#include <string>

#include "diagramm/exports/kanalkarte_export.h"
#include "diagramm/pictures/kanalkarte.h"
#include "platform/files.h"

// Last, as dxflib's headers must come.
#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include "diagramm/exports/dxf_text.h"

namespace diagramm {

namespace {

constexpr double schrift_mm = 3;
constexpr double strich_mm = 2;  // the degree ticks above the frame

}  // namespace

QByteArray kanalkarte_dxf_text(const calc::Kanalkarte& k, calc::Separators sep) {
    const double u = std::numbers::pi * k.bohrung;
    const Kartentiefe t = karten_tiefe(k);
    std::string text;
    // R12: the entities every reader takes, and no objects a reader would have to mend.
    DxfText dw(text, DL_VERSION_R12);
    DL_Dxf dxf;
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    // The frame and its ticks: across exactly π·B.
    dw.dxfString(9, "$EXTMIN");
    dw.dxfReal(10, -u / 2);
    dw.dxfReal(20, -t.unten);
    dw.dxfReal(30, 0.0);
    dw.dxfString(9, "$EXTMAX");
    dw.dxfReal(10, u / 2);
    dw.dxfReal(20, -t.oben + strich_mm + 1.5 * schrift_mm);
    dw.dxfReal(30, 0.0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(4);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData("CUT", 0), DL_Attributes("", DL_Codes::red, 100, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData("MARK", 0), DL_Attributes("", DL_Codes::blue, 100, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData("TEXT", 0), DL_Attributes("", DL_Codes::green, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, schrift_mm, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dw.sectionEnd();

    dw.sectionEntities();
    const DL_Attributes schnitt("CUT", 256, -1, "BYLAYER", 1.0);
    const DL_Attributes marke("MARK", 256, -1, "BYLAYER", 1.0);
    const DL_Attributes beschriftung("TEXT", 256, -1, "BYLAYER", 1.0);
    const auto strecke = [&](double x1, double y1, double x2, double y2, const DL_Attributes& auf) {
        dxf.writeLine(dw, DL_LineData(x1, y1, 0, x2, y2, 0), auf);
    };
    const auto stueck = [&](const Kartenstueck& s, const DL_Attributes& auf) {
        if (!s.bogen) {
            strecke(s.a.x(), s.a.y(), s.b.x(), s.b.y(), auf);
            return;
        }
        const double anfang = std::fmod(std::fmod(s.anfang, 360) + 360, 360);
        const double ende = std::fmod(anfang + s.winkel, 360);
        dxf.writeArc(dw, DL_ArcData(s.mitte.x(), s.mitte.y(), 0, s.r, anfang, ende), auf);
    };
    // hor: 0 left, 1 centre, 2 right; the text's middle at y.
    const auto schreiben_bei = [&](double x, double y, const QString& was, int hor) {
        const std::string zeichen = dxf_zeichen(was.toStdString());
        dxf.writeText(dw, DL_TextData(x, y, 0, x, y, 0, schrift_mm, 1, 0, hor, 2, zeichen, "standard", 0), beschriftung);
    };

    // The frame, its ends the circumference's marks; the ticks every 30° above it; the exhaust's axis.
    const double oben = -t.oben, unten = -t.unten;
    strecke(-u / 2, oben, u / 2, oben, marke);
    strecke(u / 2, oben, u / 2, unten, marke);
    strecke(u / 2, unten, -u / 2, unten, marke);
    strecke(-u / 2, unten, -u / 2, oben, marke);
    for (int phi = -180; phi <= 180; phi += 30) {
        const double x = phi / 360.0 * u;
        strecke(x, oben, x, oben + strich_mm, marke);
        schreiben_bei(x, oben + strich_mm + 0.8 * schrift_mm, QString::number(phi) + QStringLiteral("°"),
                      phi == -180 ? 0 : phi == 180 ? 2 : 1);
    }
    strecke(0, oben, 0, unten, marke);
    // The crown and the skirt at TDC and BDC, named at the right end.
    const auto waagerecht = [&](double tiefe, const QString& name) {
        strecke(-u / 2, -tiefe, u / 2, -tiefe, marke);
        schreiben_bei(u / 2 - 1, -tiefe + 0.8 * schrift_mm, name, 2);
    };
    waagerecht(k.krone_ot, QCoreApplication::translate("Kanalkarte", "OT"));
    waagerecht(k.krone_ut, QCoreApplication::translate("Kanalkarte", "UT"));
    if (k.hemd_ot) waagerecht(*k.hemd_ot, QCoreApplication::translate("Kanalkarte", "Hemd OT"));
    if (k.hemd_ut) waagerecht(*k.hemd_ut, QCoreApplication::translate("Kanalkarte", "Hemd UT"));

    for (const calc::KartenFenster& f : k.fenster) {
        const Fensterumriss umriss = fenster_umriss(k, f);
        for (const auto& teil : umriss.teile)
            for (const Kartenstueck& s : teil) stueck(s, schnitt);
        for (const Kartenstueck& s : umriss.offen) stueck(s, marke);
        // The name and timing beside the timing edge, inside the window: below the exhaust's and
        // transfer's upper edge, above the intake's lower edge.
        const double x = f.lage / 360 * u;
        const bool einlass = f.kanal == calc::Kanal::einlass;
        const double y = einlass ? -f.kante + 1.2 * schrift_mm : -f.kante - 1.2 * schrift_mm;
        schreiben_bei(x, y, QString::fromStdString(f.name), 1);
        const QString zeit = fenster_zeit(f, sep);
        if (!zeit.isEmpty()) schreiben_bei(x, einlass ? y + 1.5 * schrift_mm : y - 1.5 * schrift_mm, zeit, 1);
    }
    schreiben_bei(0, unten - 1.5 * schrift_mm,
                  QCoreApplication::translate("Kanalkarte", "π·B = %1 mm")
                      .arg(QString::fromStdString(calc::zahl_schreiben(u, calc::Muster::f5_2, sep)).trimmed()),
                  1);
    dw.sectionEnd();
    dw.dxfEOF();
    return QByteArray::fromStdString(text);
}

QString kanalkarte_dxf(QIODevice& ziel, const calc::Kanalkarte& k, calc::Separators sep) {
    if (!kanalkarte_da(k)) return keine_kanalkarte();
    return bytes_schreiben(ziel, kanalkarte_dxf_text(k, sep));
}

QString kanalkarte_dxf(const QString& datei, const calc::Kanalkarte& k, calc::Separators sep) {
    return schreiben({{datei, [&](QIODevice& ziel) { return kanalkarte_dxf(ziel, k, sep); }}});
}

}  // namespace diagramm
