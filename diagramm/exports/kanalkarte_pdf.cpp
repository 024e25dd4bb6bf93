// The port map as PDF at true scale on A4 landscape: the map whole on a page where it fits, else in
// a grid of tiles that overlap, with alignment marks in the overlaps and each tile named ("A1").
#include <QCoreApplication>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/version.h"
#include "diagramm/exports/kanalkarte_export.h"
#include "diagramm/exports/pdf_page.h"
#include "diagramm/exports/schnittmuster.h"
#include "diagramm/pictures/kanalkarte.h"
#include "diagramm/pictures/labels.h"
#include "platform/files.h"

namespace diagramm {

namespace {

// Painted in units of 0.1 mm on a writer of dpi (pdf_page.h). The page in mm: A4 landscape within
// a printer's margin, a heading above the map's window, the check bar across and the notes below
// it, the check bar down at the right.
constexpr double seite_breite = 297, seite_hoehe = 210;
constexpr double kopf_mm = 12, fuss_mm = 30, streifen_mm = 16;
// The window comes to 261 by 148 mm with its top left corner at (10, 22), so it ends at x 271 and
// y 170. kanalkarte_seiten lays its grid by this rectangle and seite_malen clips to it, so both
// follow a change of heading, footer or strip.
const QRectF fenster_mm(rand_mm, rand_mm + kopf_mm, seite_breite - 2 * rand_mm - streifen_mm,
                        seite_hoehe - 2 * rand_mm - kopf_mm - fuss_mm);
// Tiles advance by the window less this, 251 mm across and 138 mm down. The marks sit at half of
// it, 5 mm from a window's edge; that has to stay above marke_arm_mm, or kanalkarte_seiten would
// leave them off the pages.
constexpr double ueberlappung_mm = 10;
constexpr double marke_ring_mm = 2.4, marke_arm_mm = 4;
constexpr std::size_t hoechstens_seiten = 200;
// The map's letters and lines on paper, mm.
constexpr double schrift_mm = 3, linie_mm = 0.25;

// n tiles cover n * (fenster - overlap) + overlap, which is solved here for n and rounded up: 300
// mm in a window of 261 gives 290 / 251 = 1.16, so 2 tiles.
int kacheln(double laenge, double fenster) {
    if (laenge <= fenster) return 1;
    const double n = std::ceil((laenge - ueberlappung_mm) / (fenster - ueberlappung_mm));
    // Compared before the cast, since a double too large for an int must not be converted. A NaN
    // fails the comparison as well and gives 1000, which alone exceeds hoechstens_seiten.
    return n < 1000 ? static_cast<int>(n) : 1000;
}

// The drawing's size in mm and where in it the exhaust's axis meets the cylinder top.
struct Zeichnung {
    double breite, hoehe;
    QPointF null;
};
// The map is the bore's circumference wide and its margins are counted in letter heights, so a
// larger schrift_mm can cost more pages. The exhaust's axis lies in the middle of the unrolled
// wall: a bore of 50 mm gives 157.1 mm, the axis 78.5 mm right of the left margin. Subtracting
// t.oben puts the map's upper end at the foot of the top margin.
Zeichnung zeichnung(const calc::Kanalkarte& k) {
    const Kartentiefe t = karten_tiefe(k);
    const double u = std::numbers::pi * k.bohrung;
    return {u + (rand_links + rand_rechts) * schrift_mm, t.unten - t.oben + (rand_oben + rand_unten) * schrift_mm,
            QPointF(rand_links * schrift_mm + u / 2, rand_oben * schrift_mm - t.oben)};
}

void seite_malen(QPainter& p, const KartenSeite& s, const calc::Kanalkarte& k, int nummer, int seiten,
                 const QString& titel, const QString& fusszeile, calc::Laengeneinheit laengen, calc::Separators sep) {
    // One painter serves the whole document and keeps its transform from page to page; without the
    // reset the scale would multiply with each page.
    p.resetTransform();
    p.scale(einheit, einheit);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF fenster(fenster_mm.topLeft() * 10, fenster_mm.size() * 10);
    const bool gekachelt = s.zeilen * s.spalten > 1;
    const bool zoll = laengen == calc::Laengeneinheit::zoll;

    p.setPen(Qt::black);
    schrift(p, 45, true);
    // Stops 2 mm short of the window, so the heading keeps clear of the map.
    const QRectF kopf(rand_mm * 10, rand_mm * 10, (seite_breite - 2 * rand_mm) * 10, kopf_mm * 10 - 20);
    p.drawText(kopf, Qt::AlignLeft | Qt::AlignVCenter,
               zoll ? QCoreApplication::translate("Kanalkarte", "Kanalkarte %1 · in unter Zylinderoberkante, von innen gesehen")
                          .arg(titel)
                    : QCoreApplication::translate("Kanalkarte", "Kanalkarte %1 · mm unter Zylinderoberkante, von innen gesehen")
                          .arg(titel));
    if (gekachelt)
        p.drawText(kopf, Qt::AlignRight | Qt::AlignVCenter,
                   QCoreApplication::translate("Kanalkarte", "Blatt %1 von %2")
                       .arg(blatt_name(s.zeile, s.spalte), blatt_name(s.zeilen - 1, s.spalten - 1)));

    // The whole map is drawn for each tile and the clip keeps this tile's part of it; s.ursprung
    // alone shifts it. The restore lifts the clip again, as the check bars and notes lie outside
    // the window.
    p.save();
    p.setClipRect(fenster);
    const Kartenmasse m{10, s.ursprung * 10, schrift_mm * 10, linie_mm * 10};
    karte_zeichnen(p, m, k, sep, laengen);
    p.restore();

    if (gekachelt) {
        p.setPen(Qt::darkGray);
        schrift(p, 30);
        const QRectF innen = fenster.adjusted(15, 15, -15, -15);
        // Names the tile dz rows and ds columns away at that side, and draws nothing where the
        // grid ends: on A1 of a grid with two columns and one row, just the right side gets a
        // text, "an B1".
        const auto nachbar = [&](int dz, int ds, Qt::Alignment wo) {
            const int z = s.zeile + dz, sp = s.spalte + ds;
            if (z < 0 || sp < 0 || z >= s.zeilen || sp >= s.spalten) return;
            p.drawText(innen, wo, QCoreApplication::translate("Kanalkarte", "an %1").arg(blatt_name(z, sp)));
        };
        nachbar(0, -1, Qt::AlignLeft | Qt::AlignVCenter);
        nachbar(0, 1, Qt::AlignRight | Qt::AlignVCenter);
        nachbar(-1, 0, Qt::AlignTop | Qt::AlignHCenter);
        nachbar(1, 0, Qt::AlignBottom | Qt::AlignHCenter);
    }
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    // Keeps the rings open, so the map under a mark stays visible.
    p.setBrush(Qt::NoBrush);
    for (const QPointF& mk : s.passmarken) {
        const QPointF an = mk * 10;
        p.drawEllipse(an, marke_ring_mm * 10, marke_ring_mm * 10);
        p.drawLine(an - QPointF(marke_arm_mm * 10, 0), an + QPointF(marke_arm_mm * 10, 0));
        p.drawLine(an - QPointF(0, marke_arm_mm * 10), an + QPointF(0, marke_arm_mm * 10));
    }

    // The check bars: across in the footer, down in the strip at the right, its foot at the
    // window's bottom.
    const double unten = (seite_hoehe - rand_mm - fuss_mm) * 10;
    // unten is 1700, the window's lower edge in 0.1 mm, and the footer reaches from there to 2000.
    // The bar lies 5 mm below the edge.
    const double y = unten + 50, x0 = rand_mm * 10;
    // The length comes back as 1000 or 1016 units and places the end labels of both bars, so they
    // follow the unit.
    const double balken = pruefbalken_malen(p, QPointF(x0, y), zoll, 20);
    p.setPen(Qt::black);
    schrift(p, 28);
    p.drawText(QRectF(x0 - 100, y + 5, 200, 35), Qt::AlignCenter, QStringLiteral("0"));
    p.drawText(QRectF(x0 + balken - 200, y + 5, 400, 35), Qt::AlignCenter, pruefbalken_text(zoll));
    // 283 mm from the left, in the strip of 16 mm between the window's end at 271 and the
    // printer's margin at 287.
    const double xs = (seite_breite - rand_mm - 4) * 10;
    p.save();
    p.translate(xs, fenster.bottom());
    // Turned by -90 degrees, the bar's own x axis runs up the page, so the same routine draws it
    // from the window's bottom upwards. A printer that stretches one direction alone shows up by
    // comparing the two bars.
    p.rotate(-90);
    pruefbalken_malen(p, QPointF(0, 0), zoll, 20);
    p.restore();
    p.setPen(Qt::black);
    // Drawn after the restore, so the labels stand upright; both are centred 6 mm left of the bar.
    p.drawText(QRectF(xs - 160, fenster.bottom() + 5, 200, 35), Qt::AlignCenter, QStringLiteral("0"));
    p.drawText(QRectF(xs - 260, fenster.bottom() - balken - 45, 400, 35), Qt::AlignCenter, pruefbalken_text(zoll));
    // Starts 115 mm from the bar's zero, beyond the longer bar of 101.6 mm.
    p.drawText(
        QRectF(x0 + 1150, unten, fenster.right() - x0 - 1150, 90), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
        zoll ? QCoreApplication::translate("Kanalkarte", "Drucken in Originalgröße (100 %): beide Balken messen 4 in.")
             : QCoreApplication::translate("Kanalkarte", "Drucken in Originalgröße (100 %): beide Balken messen 100 mm."));
    if (gekachelt)
        p.drawText(QRectF(x0, unten + 100, fenster.width(), 90), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QCoreApplication::translate("Kanalkarte",
                                               "Die Blätter an den Rändern durch die Mitten der Passkreuze "
                                               "abschneiden und auflegen, bis sich die Kreuze decken."));
    p.drawText(QRectF(x0, unten + 200, fenster.width(), 50), Qt::AlignLeft | Qt::AlignVCenter, fusszeile);
    p.drawText(QRectF(x0, unten + 200, fenster.width(), 50), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("Kanalkarte", "Seite %1 von %2").arg(nummer).arg(seiten));
}

}  // namespace

// An empty result has two causes, no map or too many pages; kanalkarte_pdf tells them apart by
// asking kanalkarte_da first.
std::vector<KartenSeite> kanalkarte_seiten(const calc::Kanalkarte& k) {
    if (!kanalkarte_da(k)) return {};
    const double W = fenster_mm.width(), H = fenster_mm.height(), o = ueberlappung_mm;
    const Zeichnung z = zeichnung(k);
    const int spalten = kacheln(z.breite, W), zeilen = kacheln(z.hoehe, H);
    // Checked before any page is built. kacheln returns at most 1000 a side, so the product stays
    // small.
    if (static_cast<std::size_t>(spalten) * static_cast<std::size_t>(zeilen) > hoechstens_seiten) return {};
    // The grid about the drawing, in its frame from the top left.
    const double gx = -(spalten * W - (spalten - 1) * o - z.breite) / 2, gy = -(zeilen * H - (zeilen - 1) * o - z.hoehe) / 2;
    // gx and gy centre the grid on the drawing. One 300 mm wide takes 2 columns covering 512 mm,
    // so gx is -106; the windows span -106 to 155 and 145 to 406, and the marks of that joint lie
    // at x 150, the middle of the overlap.
    std::vector<QPointF> marken;
    for (int s = 1; s < spalten; ++s)
        for (int r = 0; r < zeilen; ++r)
            for (const double f : {0.25, 0.75}) marken.emplace_back(gx + s * (W - o) + o / 2, gy + r * (H - o) + f * H);
    // The joints between rows, by the same rule with the axes exchanged. At a quarter and three
    // quarters of a side a mark stays clear of the crossing joints, so it belongs to two tiles and
    // not four.
    for (int r = 1; r < zeilen; ++r)
        for (int s = 0; s < spalten; ++s)
            for (const double f : {0.25, 0.75}) marken.emplace_back(gx + s * (W - o) + f * W, gy + r * (H - o) + o / 2);
    std::vector<KartenSeite> seiten;
    for (int r = 0; r < zeilen; ++r)
        for (int s = 0; s < spalten; ++s) {
            KartenSeite seite;
            seite.zeile = r;
            seite.spalte = s;
            seite.zeilen = zeilen;
            seite.spalten = spalten;
            // The window's top left corner in the drawing's frame. Subtracting it turns drawing
            // coordinates into page coordinates; for tiles further right or down the origin may
            // lie off the page, which is harmless as the clip cuts there.
            const QPointF ecke(gx + s * (W - o), gy + r * (H - o));
            seite.ursprung = fenster_mm.topLeft() - ecke + z.null;
            // A mark counts as visible only where its full cross fits. In the example above, x 150
            // lands at 266 mm on the left page and at 15 mm on the right one.
            const QRectF sichtbar =
                QRectF(ecke, fenster_mm.size()).adjusted(marke_arm_mm, marke_arm_mm, -marke_arm_mm, -marke_arm_mm);
            for (const QPointF& mk : marken)
                if (sichtbar.contains(mk)) seite.passmarken.push_back(fenster_mm.topLeft() + mk - ecke);
            seiten.push_back(seite);
        }
    return seiten;
}

QString kanalkarte_pdf(QIODevice& ziel, const calc::Kanalkarte& k, const QString& titel, calc::Laengeneinheit laengen,
                       calc::Separators sep) {
    if (!kanalkarte_da(k)) return keine_kanalkarte();
    const std::vector<KartenSeite> seiten = kanalkarte_seiten(k);
    if (seiten.empty())
        return QCoreApplication::translate("Kanalkarte", "die Kanalkarte bräuchte über %1 Seiten").arg(hoechstens_seiten);
    // Declared before the writer and the painter, so it is destroyed after them; both may still
    // write through it.
    CheckedDevice aus(ziel);
    QPdfWriter w(&aus);
    // einheit is derived from dpi, so another resolution here would break the true scale.
    w.setResolution(dpi);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageOrientation(QPageLayout::Landscape);
    // Without margins the painter's origin is the paper's corner, which the page coordinates count
    // from.
    w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QString version =
        QString::fromUtf8(calc::programm_version().data(), static_cast<qsizetype>(calc::programm_version().size()));
    w.setTitle(xml_zeichen(QCoreApplication::translate("Kanalkarte", "Varnholt Kanalkarte %1").arg(titel)));
    w.setCreator(xml_zeichen(QStringLiteral("Varnholt ") + version));
    const QString fusszeile = QCoreApplication::translate("Kanalkarte", "Kanalkarte %1 · Varnholt %2, %3")
                                  .arg(titel, version, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    QPainter p;
    if (!p.begin(&w))
        return aus.fehler().isEmpty() ? QCoreApplication::translate("Export", "PDF kann nicht angelegt werden")
                                      : aus.fehler();
    const int n = static_cast<int>(seiten.size());
    for (int i = 0; i < n; ++i) {
        // The writer opens with a page of its own, so a new one is due only from the second on.
        if (i > 0) w.newPage();
        seite_malen(p, seiten[static_cast<std::size_t>(i)], k, i + 1, n, titel, fusszeile, laengen, sep);
    }
    // Ending the painter writes the rest of the PDF, so the device's errors are asked for
    // afterwards.
    const bool beendet = p.end();
    if (!aus.fehler().isEmpty()) return aus.fehler();
    return beendet ? QString() : QCoreApplication::translate("Export", "PDF kann nicht geschrieben werden");
}

QString kanalkarte_pdf(const QString& datei, const calc::Kanalkarte& k, const QString& titel,
                       calc::Laengeneinheit laengen, calc::Separators sep) {
    // The lambda's ziel is a QIODevice, which selects the overload above and not this one again.
    return schreiben({{datei, [&](QIODevice& ziel) { return kanalkarte_pdf(ziel, k, titel, laengen, sep); }}});
}

QString kanalkarte_pdf(QIODevice& ziel, const Blatt& b) {
    if (!b.auswertung.kanalkarte) return keine_kanalkarte();
    // The sheet's own unit and separators go along, so the export reads like the sheet.
    return kanalkarte_pdf(ziel, *b.auswertung.kanalkarte, b.name, b.auswertung.einheit, b.sep);
}

QString kanalkarte_dxf(QIODevice& ziel, const Blatt& b) {
    if (!b.auswertung.kanalkarte) return keine_kanalkarte();
    return kanalkarte_dxf(ziel, *b.auswertung.kanalkarte, b.sep);
}

}  // namespace diagramm
