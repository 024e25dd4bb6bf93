/*
 * Writes a sheet's data into the caller's device as SVG, CSV or pipe patterns, and sets up the
 * writer and the check bar for PDF pages. Pictures pass through bild_svg, which puts a
 * CheckedDevice between generator and target. Tables are first built whole as text, then handed to
 * bytes_schreiben. Exports that need the pipe or the port map test for it first, so that a refusal
 * writes nothing.
 */
#include "diagramm/exports/exports.h"

#include <QCoreApplication>
#include <QDate>
#include <QPageLayout>
#include <QPainter>
#ifdef VARNHOLT_SVG
#include <QSvgGenerator>
#endif
#include <functional>

#include "calc/version.h"
#include "diagramm/exports/kanalkarte_export.h"
#include "diagramm/pictures/auspuff_seitenansicht.h"
#include "diagramm/pictures/kanalkarte.h"
#include "diagramm/pictures/steuerkreis.h"
#include "diagramm/pictures/zeitquerschnitt.h"
#include "platform/files.h"
#include "diagramm/exports/pdf_page.h"
#include "diagramm/exports/schnittmuster.h"
#include "engine/export_text.h"
#include "platform/files.h"

namespace diagramm {

// The two lengths are to each other as 4 inches to 100 mm (101.6 : 100), so the bar comes out in
// round figures of either unit. In inches 8 steps of 127 have a long tick at every second one, in
// millimetres 10 steps of 100 at every fifth. Returns the length drawn and leaves its own pen set
// on the painter.
double pruefbalken_malen(QPainter& p, QPointF anfang, bool zoll, double kurz) {
    const double balken = zoll ? 1016 : 1000;
    const int striche = zoll ? 8 : 10;
    // The flat cap ends the line exactly at its end points; a square or round one would lengthen
    // the bar by the pen's width.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(anfang, anfang + QPointF(balken, 0));
    for (int i = 0; i <= striche; ++i) {
        const double x = anfang.x() + balken * i / striche;
        p.drawLine(QPointF(x, anfang.y()), QPointF(x, anfang.y() - (i % (zoll ? 2 : 5) == 0 ? 40 : kurz)));
    }
    return balken;
}

// The device's own error goes before the general reason, even if the painter reports success. An
// empty text means that both went well.
QString ergebnis(const CheckedDevice& aus, bool beendet, const QString& sonst) {
    if (!aus.fehler().isEmpty()) return aus.fehler();
    return beendet ? QString() : sonst;
}

// The writer keeps a pointer to the device, which must therefore outlive it.
std::unique_ptr<QPdfWriter> pdf_schreiber(QIODevice& ziel, const QPageSize& seite, const QString& titel, const Blatt& b) {
    auto w = std::make_unique<QPdfWriter>(&ziel);
    w->setResolution(dpi);
    w->setPageSize(seite);
    w->setPageOrientation(QPageLayout::Portrait);
    // Without margins the painter's origin is the page's corner, so positions can be measured from
    // the paper's edge.
    w->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    w->setTitle(xml_zeichen(titel));
    w->setCreator(xml_zeichen(QStringLiteral("Varnholt ") + b.version));
    return w;
}

Blatt blatt_fuer(const QString& name, const Motor& motor, const Auswertung& auswertung, const QString& schritt) {
    // In the order of Blatt's members. The separators are taken from the evaluation, and the date
    // is set once here, so exports of one Blatt agree on it even past midnight.
    return {name,
            motor,
            auswertung,
            auswertung.sep,
            schritt,
            q(calc::programm_version()),
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))};
}


namespace {

// A picture as SVG of the given size, with its title (the engine's name put in) and the program's
// version and date.
QString bild_svg(QIODevice& ziel, const Blatt& b, QSize groesse, const QString& titel,
                 const std::function<void(QPainter&, const QRectF&)>& malen) {
#ifdef VARNHOLT_SVG
    // Device, generator, painter, in this order: they are destroyed in reverse, so nothing
    // outlives what it writes into.
    CheckedDevice aus(ziel);
    QSvgGenerator svg;
    svg.setOutputDevice(&aus);
    svg.setSize(groesse);
    // The same size as the picture, so that one unit of the painter is one unit of the SVG.
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    // Qt writes title and description into the SVG as they are given: escaped here.
    svg.setTitle(xml_text(titel.arg(b.name)));
    svg.setDescription(xml_text(QStringLiteral("Varnholt %1, %2").arg(b.version, b.datum)));
    QPainter p;
    if (!p.begin(&svg))
        return ergebnis(aus, false, QCoreApplication::translate("Export", "SVG kann nicht angelegt werden"));
    // An SVG has no background of its own and would be transparent.
    p.fillRect(QRectF(QPointF(0, 0), groesse), Qt::white);
    malen(p, QRectF(QPointF(0, 0), groesse));
    // p.end() runs before the body of ergebnis asks the device for its error, so a write that
    // fails while the picture is being closed is still reported.
    return ergebnis(aus, p.end(), QCoreApplication::translate("Export", "SVG kann nicht geschrieben werden"));
#else
    (void)ziel;
    (void)b;
    (void)groesse;
    (void)titel;
    (void)malen;
    // The parameters are only named above to keep the compiler from warning of them; nothing is
    // written.
    return ohne_svg();
#endif
}

}  // namespace

QString steuerkreis_svg(QIODevice& ziel, const Blatt& b) {
    // The title keeps its %1 until bild_svg puts the name in. The lambda may hold b by reference,
    // as bild_svg paints before it returns.
    return bild_svg(ziel, b, QSize(800, 800), QCoreApplication::translate("Export", "Steuerkreis %1"),
                    [&](QPainter& p, const QRectF& r) { steuerkreis_malen(p, r, b.auswertung, b.sep); });
}

QString flaechen_svg(QIODevice& ziel, const Blatt& b) {
    return bild_svg(ziel, b, QSize(1000, 450), QCoreApplication::translate("Export", "Offene Fläche %1"),
                    [&](QPainter& p, const QRectF& r) { flaechen_malen(p, r, b.auswertung, b.sep); });
}

QString auspuff_svg(QIODevice& ziel, const Blatt& b) {
    if (!b.auswertung.auspuff) return q(b.auswertung.auspuff_fehler);
    return bild_svg(ziel, b, QSize(1200, 400), QCoreApplication::translate("Export", "Auspuff %1"),
                    [&](QPainter& p, const QRectF& r) { auspuff_malen(p, r, b.auswertung, b.sep); });
}

QString kanalkarte_svg(QIODevice& ziel, const Blatt& b) {
    // The first test guards the second, which follows the pointer, and both guard the painting
    // below.
    if (!b.auswertung.kanalkarte || !kanalkarte_da(*b.auswertung.kanalkarte)) return keine_kanalkarte();
    return bild_svg(ziel, b, QSize(1200, 800), QCoreApplication::translate("Export", "Kanalkarte %1"), [&](QPainter& p, const QRectF& r) {
        kanalkarte_malen(p, r, *b.auswertung.kanalkarte, b.sep, b.auswertung.einheit);
    });
}

QString ohne_svg() { return QCoreApplication::translate("Export", "dieses Varnholt ist ohne Qt SVG gebaut"); }

QByteArray gradtabelle_csv_text(const Blatt& b) {
    // Not a recursion: the call with evaluation and separators is the overload from
    // engine/export_text.h, whose std::string is turned into bytes here.
    return QByteArray::fromStdString(gradtabelle_csv_text(b.auswertung, b.sep));
}

QByteArray flaechen_csv_text(const Blatt& b) { return QByteArray::fromStdString(flaechen_csv_text(b.auswertung, b.sep)); }

QString gradtabelle_csv(QIODevice& ziel, const Blatt& b) { return bytes_schreiben(ziel, gradtabelle_csv_text(b)); }

QString flaechen_csv(QIODevice& ziel, const Blatt& b) { return bytes_schreiben(ziel, flaechen_csv_text(b)); }

QString eingaben_csv(QIODevice& ziel, const Blatt& b) {
    return bytes_schreiben(ziel, QByteArray::fromStdString(eingaben_csv_text(b.name.toStdString(), b.motor, b.sep, b.auswertung.einheit)));
}

QString auspuff_csv(QIODevice& ziel, const Blatt& b) {
    // Tests the pipe's texts, where the picture and the patterns test the pipe itself; the reason
    // is the same field.
    if (!b.auswertung.auspuff_texte) return q(b.auswertung.auspuff_fehler);
    return bytes_schreiben(ziel, QByteArray::fromStdString(auspuff_csv_text(b.auswertung, b.sep)));
}

namespace {

// The pipe's patterns as parts to cut, or why there are none.
Schnittteile auspuff_teile(const Blatt& b) {
    // No parts, only the reason: both callers take an empty list as the refusal and return the
    // text beside it.
    if (!b.auswertung.auspuff) return {{}, b.auswertung.auspuff_fehler};
    return schnittteile(*b.auswertung.auspuff);
}

}  // namespace

QString auspuff_muster_pdf(QIODevice& ziel, const Blatt& b) {
    const Schnittteile t = auspuff_teile(b);
    if (t.teile.empty()) return q(t.fehler);
    return schnittmuster_pdf(ziel, t.teile, b.name, b.auswertung.einheit);
}

QString auspuff_muster_dxf(QIODevice& ziel, const Blatt& b) {
    const Schnittteile t = auspuff_teile(b);
    if (t.teile.empty()) return q(t.fehler);
    return schnittmuster_dxf(ziel, t.teile);
}

// Goes through the UTF-16 units one by one and copies what is allowed; the rest is dropped without
// a substitute, so "A", 0x0B, "B" gives "AB".
QString xml_zeichen(const QString& text) {
    QString erlaubt;
    erlaubt.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A proper pair is one character beyond U+FFFF and is kept whole, the second unit being
        // consumed by the ++i. The test of the length comes first, so that a high surrogate at the
        // very end does not read past the text.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            erlaubt += c;
            erlaubt += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        // The gap between 0xD7FF and 0xE000 is the surrogates: one without its partner gets this
        // far and is dropped here.
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD)) erlaubt += c;
    }
    return erlaubt;
}

QString xml_text(const QString& text) { return xml_zeichen(text).toHtmlEscaped(); }

}  // namespace diagramm
