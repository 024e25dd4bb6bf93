// The port map as DXF R12 (AC1009), written group by group: no handles, no objects, only the
// tables a reader needs, and LINE, ARC and TEXT. dxflib's writer mixes R2000's handles and
// subclass markers into R12, which readers then mend.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cmath>
#include <numbers>
#include <string>

#include "diagramm/exports/kanalkarte_export.h"
#include "diagramm/pictures/kanalkarte.h"
#include "platform/files.h"

// Last, as dxflib's headers must come.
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
    DxfText dw(text, DL_VERSION_R12);
    const auto abschnitt = [&](const char* name) {
        dw.dxfString(0, "SECTION");
        dw.dxfString(2, name);
    };
    const auto punkt = [&](int code, double x, double y) {
        dw.dxfReal(code, x);
        dw.dxfReal(code + 10, y);
        dw.dxfReal(code + 20, 0.0);
    };
    abschnitt("HEADER");
    dw.dxfString(9, "$ACADVER");
    dw.dxfString(1, "AC1009");
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    // The frame and its ticks: across exactly π·B.
    dw.dxfString(9, "$EXTMIN");
    punkt(10, -u / 2, -t.unten);
    dw.dxfString(9, "$EXTMAX");
    punkt(10, u / 2, -t.oben + strich_mm + 1.5 * schrift_mm);
    dw.dxfString(0, "ENDSEC");

    abschnitt("TABLES");
    const auto tabelle = [&](const char* name, int eintraege) {
        dw.dxfString(0, "TABLE");
        dw.dxfString(2, name);
        dw.dxfInt(70, eintraege);
    };
    tabelle("LTYPE", 1);
    dw.dxfString(0, "LTYPE");
    dw.dxfString(2, "CONTINUOUS");
    dw.dxfInt(70, 0);
    dw.dxfString(3, "");
    dw.dxfInt(72, 65);
    dw.dxfInt(73, 0);
    dw.dxfReal(40, 0.0);
    dw.dxfString(0, "ENDTAB");
    // 0 black/white, CUT red, MARK blue, TEXT green.
    tabelle("LAYER", 4);
    for (const auto& [name, farbe] : {std::pair{"0", 7}, {"CUT", 1}, {"MARK", 5}, {"TEXT", 3}}) {
        dw.dxfString(0, "LAYER");
        dw.dxfString(2, name);
        dw.dxfInt(70, 0);
        dw.dxfInt(62, farbe);
        dw.dxfString(6, "CONTINUOUS");
    }
    dw.dxfString(0, "ENDTAB");
    tabelle("STYLE", 1);
    dw.dxfString(0, "STYLE");
    dw.dxfString(2, "STANDARD");
    dw.dxfInt(70, 0);
    dw.dxfReal(40, 0.0);
    dw.dxfReal(41, 1.0);
    dw.dxfReal(50, 0.0);
    dw.dxfInt(71, 0);
    dw.dxfReal(42, schrift_mm);
    dw.dxfString(3, "txt");
    dw.dxfString(4, "");
    dw.dxfString(0, "ENDTAB");
    dw.dxfString(0, "ENDSEC");

    abschnitt("ENTITIES");
    const auto strecke = [&](double x1, double y1, double x2, double y2, const char* ebene) {
        dw.dxfString(0, "LINE");
        dw.dxfString(8, ebene);
        punkt(10, x1, y1);
        punkt(11, x2, y2);
    };
    const auto stueck = [&](const Kartenstueck& s, const char* ebene) {
        if (!s.bogen) {
            strecke(s.a.x(), s.a.y(), s.b.x(), s.b.y(), ebene);
            return;
        }
        const double anfang = std::fmod(std::fmod(s.anfang, 360) + 360, 360);
        dw.dxfString(0, "ARC");
        dw.dxfString(8, ebene);
        punkt(10, s.mitte.x(), s.mitte.y());
        dw.dxfReal(40, s.r);
        dw.dxfReal(50, anfang);
        dw.dxfReal(51, std::fmod(anfang + s.winkel, 360));
    };
    // hor: 0 left, 1 centre, 2 right; the text's middle at y.
    const auto schreiben_bei = [&](double x, double y, const QString& was, int hor) {
        // Beyond the code page an R12 reader shows \U+XXXX: the aim's arrows and π in letters.
        QString ascii = was;
        ascii.replace(QStringLiteral("↑"), QStringLiteral("^")).replace(QStringLiteral("↔"), QStringLiteral("<>"));
        ascii.replace(QStringLiteral("π"), QStringLiteral("pi"));
        dw.dxfString(0, "TEXT");
        dw.dxfString(8, "TEXT");
        punkt(10, x, y);
        dw.dxfReal(40, schrift_mm);
        dw.dxfString(1, dxf_zeichen(ascii.toStdString()));
        dw.dxfString(7, "STANDARD");
        dw.dxfInt(72, hor);
        punkt(11, x, y);
        dw.dxfInt(73, 2);
    };
    const char* const schnitt = "CUT";
    const char* const marke = "MARK";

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
        // The name, timing and aim beside the timing edge, inside the window: below the exhaust's and
        // transfer's upper edge, above the intake's lower edge.
        const double x = f.lage / 360 * u;
        const bool einlass = f.kanal == calc::Kanal::einlass;
        const double y = einlass ? -f.kante + 1.2 * schrift_mm : -f.kante - 1.2 * schrift_mm;
        const QStringList zeilen = fenster_zeilen(f, sep);
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            schreiben_bei(x, y + (einlass ? 1.5 : -1.5) * schrift_mm * static_cast<double>(i), zeilen[i], 1);
    }
    schreiben_bei(0, unten - 1.5 * schrift_mm,
                  QCoreApplication::translate("Kanalkarte", "π·B = %1 mm")
                      .arg(QString::fromStdString(calc::zahl_schreiben(u, calc::Muster::f5_2, sep)).trimmed()),
                  1);
    dw.dxfString(0, "ENDSEC");
    dw.dxfString(0, "EOF");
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
