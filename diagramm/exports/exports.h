// The exports: the sheet and the degree wheel as PDF (QPdfWriter), the timing circle as SVG
// (QSvgGenerator), the degree table as CSV, the pipe's table, side view and patterns. Each is
// written into a device, every write checked, or into a file whole or not at all
// (export_table.h), so that a failed export never leaves a half-written file nor spoils the one
// that was there. Each returns the reason of a failure, or an empty text. Their texts (labels,
// headings, titles, reasons) come out in the language in effect.
#pragma once

#include <QIODevice>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/evaluation.h"
#include "engine/gradscheibenoptionen.h"

class QPainter;

namespace diagramm {

// A text of the engine's descriptions (UTF-8) for Qt; a list of them.
inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
template <class Liste>
QStringList texte(const Liste& liste) {
    QStringList aus;
    for (const auto& s : liste) aus << q(s);
    return aus;
}
template <class Zeilen>
std::vector<QStringList> zeilen_texte(const Zeilen& zeilen) {
    std::vector<QStringList> aus;
    for (const auto& z : zeilen) aus.push_back(texte(z));
    return aus;
}

// What every export needs: the engine with its name, its figures and the separators in force.
struct Blatt {
    QString name;  // e.g. "S51"
    Motor motor;
    Auswertung auswertung;
    calc::Separators sep;
    QString schritt;  // the degree table's step, as it reads
    QString version;  // the program's
    QString datum;    // the day the sheet is made, e.g. "14.12.2026"
};

// What the exports need for an engine and its evaluation now, with the program's version and
// today's date.
Blatt blatt_fuer(const QString& name, const Motor& motor, const Auswertung& auswertung, const QString& schritt);

// The largest wheel that fits a page of the given width and height (mm) within a printer's
// margins, with room below for the check bar and the note.
double gradscheibe_passt(double breite_mm, double hoehe_mm);

// A page of the degree wheel's PDF, in mm from the page's top left corner, and the wheel's own
// coordinates in mm from its centre (y downwards).
struct GradscheibenSeite {
    QSizeF blatt;       // the page
    QPointF mitte;      // the wheel's centre, off the page for most parts
    QRectF ausschnitt;  // what of the page the wheel is painted in
    // The alignment marks on this page, in the wheel's coordinates: each one also on the part
    // beside it, where the two overlap.
    std::vector<QPointF> passmarken;
    int zeile = 0, spalte = 0;  // of the parts, from the top left
};
// The pages of a wheel: one sheet, or on A4 the parts row by row, overlapping by 10 mm.
std::vector<GradscheibenSeite> gradscheibe_seiten(const Gradscheibenoptionen& o);

// The A4 sheet's pages, painted on a device of 1200 dpi (the PDF writer's); neue_seite starts the
// next page.
void blatt_malen(QPainter& p, const Blatt& blatt, const std::function<void()>& neue_seite);

// Into an open device: the reason of a failure, without the file's name.
QString blatt_pdf(QIODevice& ziel, const Blatt& blatt);
QString gradscheibe_pdf(QIODevice& ziel, const Blatt& blatt, const Gradscheibenoptionen& o);
// Refused with its reason where the program is built without Qt SVG (svg_export false).
QString steuerkreis_svg(QIODevice& ziel, const Blatt& blatt);
// The open areas over the crank angle (flaechen_malen), 1000 × 450.
QString flaechen_svg(QIODevice& ziel, const Blatt& blatt);
// The reason an SVG is refused where the program is built without Qt SVG.
QString ohne_svg();
#ifdef VARNHOLT_SVG
inline constexpr bool svg_export = true;
#else
inline constexpr bool svg_export = false;
#endif
QString gradtabelle_csv(QIODevice& ziel, const Blatt& blatt);
// The engine's name and inputs as a CSV of its own: "Eingabe", "Wert", "Einheit".
QString eingaben_csv(QIODevice& ziel, const Blatt& blatt);
// The open area (mm², all windows) of each port kind computed at every whole degree from 0 to
// 360 °KW after TDC: "°KW" and a column per port kind.
QString flaechen_csv(QIODevice& ziel, const Blatt& blatt);

// The pipe's exports. Each refuses with the reason there is no pipe (auspuff_fehler) and writes
// nothing where it was not computed. The side view (auspuff_malen), 1200 × 400; the pipe's table
// as CSV, a row a section with its pattern; the flat patterns at true scale as PDF on A4 and as
// DXF (schnittmuster.h), each part labelled with its section and "Teil k von n".
QString auspuff_svg(QIODevice& ziel, const Blatt& blatt);
QString auspuff_csv(QIODevice& ziel, const Blatt& blatt);
QString auspuff_muster_pdf(QIODevice& ziel, const Blatt& blatt);
QString auspuff_muster_dxf(QIODevice& ziel, const Blatt& blatt);

// The CSV's text (engine/export_text.h), of the separators of the sheet.
QByteArray gradtabelle_csv_text(const Blatt& blatt);
QByteArray flaechen_csv_text(const Blatt& blatt);

// A user's text (the engine's name) for an XML element such as the SVG's <title>: without the
// characters XML 1.0 does not allow, "&", "<", ">" and '"' escaped.
QString xml_text(const QString& text);
// Without the characters XML 1.0 does not allow (control characters other than tab and line
// ends, lone surrogates, U+FFFE and U+FFFF): for PDF metadata, which readers take as XML.
QString xml_zeichen(const QString& text);

}  // namespace diagramm
