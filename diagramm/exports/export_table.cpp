/*
 * Finds an export's row and runs it. Each row holds a writer into a device, and export_schreiben
 * lets schreiben put a file around it. The functions at the end take a file name and bear the same
 * names as device writers: they look up their row with zeile, pass it to export_schreiben and so
 * reach the overload for the device. The type of the first argument alone decides which of the two
 * is meant.
 */
#include "diagramm/exports/export_table.h"

#include <QCoreApplication>

#include "diagramm/exports/kanalkarte_export.h"
#include "platform/files.h"

namespace diagramm {

namespace {

// A writer of the table from an export that takes the sheet alone.
template <QString (*schreiben)(QIODevice&, const Blatt&)>
QString nur_blatt(QIODevice& ziel, const Blatt& blatt, const Gradscheibenoptionen&) {
    // The type of the template's parameter picks the overload: of the two blatt_pdf, the one
    // taking a QIODevice fits, the one taking a file name does not.
    return schreiben(ziel, blatt);
}

// Only for names that stand in the table: the pointer is followed without a test, and an unknown
// name gives a null one.
const Export& zeile(std::string_view name) { return *export_namens(name); }

}  // namespace

// The length is fixed by export_anzahl: a row too many does not compile, a row too few leaves an
// entry with an empty name and a null writer. Change both together, and keep the names in step
// with the calls of zeile below.
const std::array<Export, export_anzahl> exporte = {{
    {"blatt", QT_TRANSLATE_NOOP("Export", "&Blatt als PDF…"), ".pdf", "--sheet", "", false, false, false,
     nur_blatt<blatt_pdf>},
    {"gradscheibe", QT_TRANSLATE_NOOP("Export", "&Gradscheibe als PDF…"),
     QT_TRANSLATE_NOOP("Export", " Gradscheibe.pdf"), "--wheel", "a diameter", false, false, true,
     [](QIODevice& ziel, const Blatt& blatt, const Gradscheibenoptionen& o) {
         // Written out because nur_blatt would drop the options.
         return gradscheibe_pdf(ziel, blatt, o);
     }},
    {"steuerkreis_svg", QT_TRANSLATE_NOOP("Export", "Steuer&kreis als SVG…"), ".svg", "--circle", "", false, true,
     false, nur_blatt<steuerkreis_svg>},
    {"flaechen_svg", QT_TRANSLATE_NOOP("Export", "Offene F&läche als SVG…"),
     QT_TRANSLATE_NOOP("Export", " Flaechen.svg"), "", "", false, true, false, nur_blatt<flaechen_svg>},
    {"gradtabelle_csv", QT_TRANSLATE_NOOP("Export", "Gradtabelle als &CSV…"), ".csv", "--table", "a step", false, false,
     false, nur_blatt<gradtabelle_csv>},
    {"flaechen_csv", QT_TRANSLATE_NOOP("Export", "&Offene Fläche je Grad als CSV…"),
     QT_TRANSLATE_NOOP("Export", " Flaechen.csv"), "", "", false, false, false, nur_blatt<flaechen_csv>},
    {"eingaben_csv", QT_TRANSLATE_NOOP("Export", "&Eingaben als CSV…"), QT_TRANSLATE_NOOP("Export", " Eingaben.csv"),
     "", "", false, false, false, nur_blatt<eingaben_csv>},
    {"muster_pdf", QT_TRANSLATE_NOOP("Export", "Schnittmuster als &PDF…"),
     QT_TRANSLATE_NOOP("Export", " Schnittmuster.pdf"), "--pipe-patterns", "", true, false, false,
     nur_blatt<auspuff_muster_pdf>},
    {"muster_dxf", QT_TRANSLATE_NOOP("Export", "Schnittmuster als &DXF…"),
     QT_TRANSLATE_NOOP("Export", " Schnittmuster.dxf"), "--pipe-dxf", "", true, false, false,
     nur_blatt<auspuff_muster_dxf>},
    {"auspuff_csv", QT_TRANSLATE_NOOP("Export", "&Auspuff als CSV…"), QT_TRANSLATE_NOOP("Export", " Auspuff.csv"),
     "--pipe-table", "", true, false, false, nur_blatt<auspuff_csv>},
    {"auspuff_svg", QT_TRANSLATE_NOOP("Export", "Auspuff als S&VG…"), QT_TRANSLATE_NOOP("Export", " Auspuff.svg"), "",
     "", true, true, false, nur_blatt<auspuff_svg>},
    {"kanalkarte_pdf", QT_TRANSLATE_NOOP("Export", "Kanalkar&te als PDF…"), QT_TRANSLATE_NOOP("Export", " Kanalkarte.pdf"),
     "--port-map", "", false, false, false, nur_blatt<kanalkarte_pdf>},
    {"kanalkarte_svg", QT_TRANSLATE_NOOP("Export", "Kanalka&rte als SVG…"), QT_TRANSLATE_NOOP("Export", " Kanalkarte.svg"),
     "--port-map-svg", "", false, true, false, nur_blatt<kanalkarte_svg>},
    {"kanalkarte_dxf", QT_TRANSLATE_NOOP("Export", "Kanalkarte als D&XF…"), QT_TRANSLATE_NOOP("Export", " Kanalkarte.dxf"),
     "--port-map-dxf", "", false, false, false, nur_blatt<kanalkarte_dxf>},
}};

const Export* export_namens(std::string_view name) {
    for (const Export& e : exporte)
        if (e.name == name) return &e;
    return nullptr;
}

// Empty options are skipped, since several rows have none: otherwise an empty argument would find
// "flaechen_svg", the first of them.
const Export* export_option(std::string_view option) {
    for (const Export& e : exporte)
        if (!e.option.empty() && e.option == option) return &e;
    return nullptr;
}

// translate needs a terminated string, which data() gives only because the view covers a whole
// literal; a view of part of one would run on.
QString export_menu(const Export& e) { return QCoreApplication::translate("Export", e.menu.data()); }

QString export_endung(const Export& e) { return QCoreApplication::translate("Export", e.endung.data()); }

// Works on the translated caption: "Kanalkar&te als PDF…" becomes "Kanalkarte als PDF".
QString export_titel(const Export& e) { return export_menu(e).remove(QLatin1Char('&')).remove(QStringLiteral("…")); }

// Takes the table's own ending, not the translated one, so no translation can change the suffix.
// From " Gradscheibe.pdf" what follows the last dot is "pdf", which gives "PDF (*.pdf)".
QString export_filter(const Export& e) {
    const QString endung = q(e.endung).section(QLatin1Char('.'), -1);
    return QStringLiteral("%1 (*.%2)").arg(endung.toUpper(), endung);
}

// The missing SVG support is answered before schreiben is called, so the file is not touched for
// it. The lambda holds its arguments by reference and may be used only during this call.
QString export_schreiben(const QString& datei, const Export& e, const Blatt& blatt, const Gradscheibenoptionen& o) {
    if (e.svg && !svg_export) return not_written(datei, ohne_svg());
    return schreiben({{datei, [&](QIODevice& ziel) { return e.schreiben(ziel, blatt, o); }}});
}

// From here on, functions without options pass the default ones, which nur_blatt ignores.
QString blatt_pdf(const QString& datei, const Blatt& b) { return export_schreiben(datei, zeile("blatt"), b); }
QString gradscheibe_pdf(const QString& datei, const Blatt& b, const Gradscheibenoptionen& o) {
    return export_schreiben(datei, zeile("gradscheibe"), b, o);
}
QString steuerkreis_svg(const QString& datei, const Blatt& b) {
    return export_schreiben(datei, zeile("steuerkreis_svg"), b);
}
QString flaechen_svg(const QString& datei, const Blatt& b) { return export_schreiben(datei, zeile("flaechen_svg"), b); }
QString gradtabelle_csv(const QString& datei, const Blatt& b) {
    return export_schreiben(datei, zeile("gradtabelle_csv"), b);
}
QString flaechen_csv(const QString& datei, const Blatt& b) { return export_schreiben(datei, zeile("flaechen_csv"), b); }
QString eingaben_csv(const QString& datei, const Blatt& b) { return export_schreiben(datei, zeile("eingaben_csv"), b); }
QString auspuff_muster_pdf(const QString& datei, const Blatt& b) {
    return export_schreiben(datei, zeile("muster_pdf"), b);
}
QString auspuff_muster_dxf(const QString& datei, const Blatt& b) {
    return export_schreiben(datei, zeile("muster_dxf"), b);
}
QString auspuff_csv(const QString& datei, const Blatt& b) { return export_schreiben(datei, zeile("auspuff_csv"), b); }
QString auspuff_svg(const QString& datei, const Blatt& b) { return export_schreiben(datei, zeile("auspuff_svg"), b); }

}  // namespace diagramm
