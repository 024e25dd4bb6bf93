// The patterns as PDF at true scale on A4: a part a page where it fits, else the part in a grid of
// tiles that overlap, with alignment marks in the overlaps and each tile named ("A1", "B1", ...).
#include <QCoreApplication>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "calc/version.h"
#include "diagramm/pictures/labels.h"
#include "platform/files.h"
#include "diagramm/exports/exports.h"
#include "diagramm/exports/pdf_page.h"
#include "diagramm/exports/schnittmuster.h"

namespace diagramm {

namespace {

// Painted in units of 0.1 mm on a writer of dpi (pdf_page.h). The page in mm: A4 portrait within
// a printer's margin, a line of heading above the part's window and the check bar with the notes
// below it.
constexpr double seite_breite = 210, seite_hoehe = 297;
constexpr double kopf_mm = 12, fuss_mm = 30;
// The window comes to 190 by 235 mm from (10, 22), ending at x 200 and y 257. With the overlap
// taken off, tiles advance by 180 mm across and 225 mm down.
const QRectF fenster_mm(rand_mm, rand_mm + kopf_mm, seite_breite - 2 * rand_mm,
                        seite_hoehe - 2 * rand_mm - kopf_mm - fuss_mm);
// Tiles overlap by this much; their marks (a ring with a cross) sit in the middle of the overlap.
constexpr double ueberlappung_mm = 10;
// The arm has to stay below half the overlap, 5 mm, or schnittmuster_seiten finds no page on which
// such a mark fits whole.
constexpr double marke_ring_mm = 2.4, marke_arm_mm = 4;
constexpr int kachel_grenze = 1000;

// The tiles along one side; a length beyond any page count (or not a number) as many as
// kachel_grenze, which the PDF refuses.
int kacheln(double laenge, double fenster) {
    if (laenge <= fenster) return 1;
    // n tiles cover n * (fenster - overlap) + overlap. A length of 400 in the window of 190 gives
    // 390 / 180 = 2.17, so 3 tiles, which cover 560.
    const double n = std::ceil((laenge - ueberlappung_mm) / (fenster - ueberlappung_mm));
    return n < kachel_grenze ? static_cast<int>(n) : kachel_grenze;
}

QString teil_text(const calc::Schnittteil& t) {
    return QCoreApplication::translate("Schnittmuster", "%1 · Teil %2 von %3")
        .arg(q(t.abschnitt))
        .arg(t.teil)
        .arg(t.teile);
}

// The part's outline on a page, in 0.1 mm: each arc from its centre, start and sweep, which the
// page's y downwards leaves counter-clockwise as it looks.
QPainterPath umriss_pfad(const calc::Umriss& u, QPointF ursprung) {
    // The outline's y points up and the page's down, so y is subtracted; times 10 turns mm into
    // the painter's units.
    const auto punkt = [&](double x, double y) { return QPointF(ursprung.x() + x, ursprung.y() - y) * 10; };
    QPainterPath pfad;
    const std::size_t n = u.ecken.size();
    if (n == 0) return pfad;
    pfad.moveTo(punkt(u.ecken[0].x, u.ecken[0].y));
    for (std::size_t i = 0; i < n; ++i) {
        const calc::Ecke& a = u.ecken[i];
        // The modulo leads the last corner back to the first, so the closing edge may be an arc
        // too.
        const calc::Ecke& b = u.ecken[(i + 1) % n];
        // A straight edge has no centre or radius, so it must not reach calc::bogen.
        if (a.bulge == 0) {
            pfad.lineTo(punkt(b.x, b.y));
            continue;
        }
        const calc::Bogen g = calc::bogen(a, b);
        const QPointF mitte = punkt(g.mitte.x, g.mitte.y);
        const double r = g.radius * 10;
        // Qt wants degrees, the arc is held in radians: a sweep of 1.571 becomes 90. The arc
        // starts where the path stands, at a, so no joining line appears, and it ends at b for the
        // next edge.
        pfad.arcTo(QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r), g.anfang * 180 / std::numbers::pi,
                   g.winkel * 180 / std::numbers::pi);
    }
    pfad.closeSubpath();
    return pfad;
}

// How a tile is joined to those left of it and above it.
QString anleitung(const MusterSeite& s) {
    // A part whole on its page needs no joining; the empty text leaves that line of the footer
    // blank.
    if (s.zeilen * s.spalten == 1) return {};
    QStringList raender;
    // Just left and top are named, because a tile is laid over those before it. B2 reads "links
    // (an A2) und oben (an B1)"; A1 has neither and gets the sentence about the other sheets.
    if (s.spalte > 0)
        raender << QCoreApplication::translate("Schnittmuster", "links (an %1)").arg(blatt_name(s.zeile, s.spalte - 1));
    if (s.zeile > 0)
        raender << QCoreApplication::translate("Schnittmuster", "oben (an %1)").arg(blatt_name(s.zeile - 1, s.spalte));
    if (raender.isEmpty())
        return QCoreApplication::translate("Schnittmuster",
                                           "Die anderen Blätter werden auf dieses gelegt, Passkreuz auf Passkreuz.");
    return QCoreApplication::translate(
               "Schnittmuster",
               "Den Rand %1 durch die Mitten der Passkreuze abschneiden, auflegen, bis sich die Kreuze decken.")
        .arg(raender.join(QCoreApplication::translate("Schnittmuster", " und ")));
}

void seite_malen(QPainter& p, const MusterSeite& s, const calc::Schnittteil& t, int nummer, int seiten,
                 const QString& fusszeile, calc::Laengeneinheit laengen) {
    // The painter is shared by all pages and keeps its transform, so the scale has to start afresh
    // or it would multiply.
    p.resetTransform();
    p.scale(einheit, einheit);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF fenster(fenster_mm.topLeft() * 10, fenster_mm.size() * 10);
    const bool gekachelt = s.zeilen * s.spalten > 1;

    // The heading: the part, and the tile.
    p.setPen(Qt::black);
    schrift(p, 45, true);
    const QRectF kopf(rand_mm * 10, rand_mm * 10, fenster.width(), kopf_mm * 10 - 20);
    p.drawText(kopf, Qt::AlignLeft | Qt::AlignVCenter, teil_text(t));
    if (gekachelt)
        p.drawText(kopf, Qt::AlignRight | Qt::AlignVCenter,
                   QCoreApplication::translate("Schnittmuster", "Blatt %1 von %2")
                       .arg(blatt_name(s.zeile, s.spalte), blatt_name(s.zeilen - 1, s.spalten - 1)));

    // The part, cut to the window: its outline, the fold line of the seam flap, its labels.
    p.save();
    // The full outline is drawn for each tile and the clip leaves this tile's part. It holds until
    // the outer restore, labels included.
    p.setClipRect(fenster);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(umriss_pfad(s.umriss, s.ursprung));
    // The same mapping as in umriss_pfad; if one changes, the other must, or fold line and labels
    // leave the outline.
    const auto auf_seite = [&](calc::Punkt m) { return QPointF(s.ursprung.x() + m.x, s.ursprung.y() - m.y) * 10; };
    // Without an allowance there is no flap and so no fold to mark.
    if (s.umriss.zugabe > 0) {
        p.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::FlatCap));
        p.drawLine(auf_seite(s.umriss.falz[0]), auf_seite(s.umriss.falz[1]));
    }
    p.setPen(Qt::black);
    const QPointF mitte = auf_seite(s.umriss.mitte);
    schrift(p, 60, true);
    // The name stands on the part's centre and the number hangs below it. A box of 300 mm leaves
    // room for long names; on tiles away from the centre the clip cuts them off.
    p.drawText(QRectF(mitte.x() - 1500, mitte.y() - 75, 3000, 75), Qt::AlignHCenter | Qt::AlignBottom, q(t.abschnitt));
    schrift(p, 45);
    p.drawText(QRectF(mitte.x() - 1500, mitte.y() + 5, 3000, 60), Qt::AlignHCenter | Qt::AlignTop,
               QCoreApplication::translate("Schnittmuster", "Teil %1 von %2").arg(t.teil).arg(t.teile));
    const calc::Beschriftung naht = calc::naht_beschriftung(s.umriss, std::max(s.umriss.zugabe / 2, 4.0));
    p.save();
    p.translate(auf_seite(naht.ort));
    // The angle counts counter-clockwise with y upwards, while the painter turns clockwise for
    // positive values, hence the minus.
    p.rotate(-naht.winkel);
    schrift(p, 35, true);
    p.drawText(QRectF(-500, -25, 1000, 50), Qt::AlignCenter, QCoreApplication::translate("Schnittmuster", "Naht"));
    // Two restores for two saves: this one ends the label's rotation, the next the clip.
    p.restore();
    p.restore();

    // Which tile joins at each side, and the marks.
    if (gekachelt) {
        p.setPen(Qt::darkGray);
        schrift(p, 30);
        const QRectF innen = fenster.adjusted(15, 15, -15, -15);
        // Draws nothing where the grid ends. In a grid of 2 by 2, A1 names B1 at the right and A2
        // at the bottom.
        const auto nachbar = [&](int dz, int ds, Qt::Alignment wo) {
            const int z = s.zeile + dz, sp = s.spalte + ds;
            if (z < 0 || sp < 0 || z >= s.zeilen || sp >= s.spalten) return;
            p.drawText(innen, wo, QCoreApplication::translate("Schnittmuster", "an %1").arg(blatt_name(z, sp)));
        };
        nachbar(0, -1, Qt::AlignLeft | Qt::AlignVCenter);
        nachbar(0, 1, Qt::AlignRight | Qt::AlignVCenter);
        nachbar(-1, 0, Qt::AlignTop | Qt::AlignHCenter);
        nachbar(1, 0, Qt::AlignBottom | Qt::AlignHCenter);
    }
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    // The marks are in page mm already, so just the factor 10 is applied, without s.ursprung.
    for (const QPointF& m : s.passmarken) {
        const QPointF an = m * 10;
        p.drawEllipse(an, marke_ring_mm * 10, marke_ring_mm * 10);
        p.drawLine(an - QPointF(marke_arm_mm * 10, 0), an + QPointF(marke_arm_mm * 10, 0));
        p.drawLine(an - QPointF(0, marke_arm_mm * 10), an + QPointF(0, marke_arm_mm * 10));
    }

    // The check bar, then the notes.
    const bool zoll = laengen == calc::Laengeneinheit::zoll;
    // 2570, the window's lower edge; bar, joining advice and footer line share the 30 mm below it.
    const double unten = (seite_hoehe - rand_mm - fuss_mm) * 10;
    const double y = unten + 50, x0 = rand_mm * 10;
    // The returned length, 1000 or 1016 units, centres the right label under the bar's end.
    const double balken = pruefbalken_malen(p, QPointF(x0, y), zoll, 20);
    p.setPen(Qt::black);
    schrift(p, 28);
    p.drawText(QRectF(x0 - 100, y + 5, 200, 35), Qt::AlignCenter, QStringLiteral("0"));
    p.drawText(QRectF(x0 + balken - 200, y + 5, 400, 35), Qt::AlignCenter, pruefbalken_text(zoll));
    // Begins 115 mm from the bar's zero, past the longer bar, which leaves a box of 75 mm where
    // the note wraps.
    p.drawText(
        QRectF(x0 + 1150, unten, fenster.right() - x0 - 1150, 90), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
        zoll ? QCoreApplication::translate("Schnittmuster", "Drucken in Originalgröße (100 %): der Balken misst 4 in.")
             : QCoreApplication::translate("Schnittmuster", "Drucken in Originalgröße (100 %): der Balken misst 100 mm."));
    p.drawText(QRectF(x0, unten + 100, fenster.width(), 90), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               anleitung(s));
    p.drawText(QRectF(x0, unten + 200, fenster.width(), 50), Qt::AlignLeft | Qt::AlignVCenter, fusszeile);
    p.drawText(QRectF(x0, unten + 200, fenster.width(), 50), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("Schnittmuster", "Seite %1 von %2").arg(nummer).arg(seiten));
}

}  // namespace

QString keine_teile() { return QCoreApplication::translate("Schnittmuster", "es gibt keine Schnittteile"); }

QString blatt_name(int zeile, int spalte) {
    QString buchstaben;
    // Letters count without a zero, so n is one-based and reduced by one before each division:
    // column 25 gives "Z"; column 26 starts with n = 27, gives "A", goes on with n = 1 and gives
    // another, "AA". A negative column would yield no letters; the page painters test for the
    // grid's end first.
    for (int n = spalte + 1; n > 0; n = (n - 1) / 26) buchstaben.prepend(QChar(u'A' + (n - 1) % 26));
    return buchstaben + QString::number(zeile + 1);
}

// All or nothing: one part without an outline, or a total beyond the limit, empties the whole
// list, so no incomplete set is printed.
std::vector<MusterSeite> schnittmuster_seiten(const std::vector<calc::Schnittteil>& teile) {
    const double W = fenster_mm.width(), H = fenster_mm.height(), o = ueberlappung_mm;
    std::vector<MusterSeite> seiten;
    for (std::size_t k = 0; k < teile.size(); ++k) {
        if (teile[k].umriss.ecken.size() < 2) return {};
        // The turn that takes the fewest pages, and of those the smallest rectangle.
        calc::Umriss bester;
        int wenigste = 0;
        double kleinste = 0;
        // Half a turn suffices, as a further 180 degrees gives the same bounding rectangle.
        for (int grad = 0; grad < 180; ++grad) {
            const calc::Umriss d = calc::gedreht(teile[k].umriss, grad);
            const calc::Rahmen r = calc::grenzen(d);
            const int n = kacheln(r.breite(), W) * kacheln(r.hoehe(), H);
            const double a = r.breite() * r.hoehe();
            // Pages count before area. A strip of 240 by 20 mm takes 2 pages at 0 and at 90
            // degrees but one from 43 on, and ends at 72 degrees in 93.2 by 234.4 mm. At 108
            // degrees the rectangle is the same; the tiny factor keeps rounding from replacing the
            // earlier turn.
            if (grad == 0 || n < wenigste || (n == wenigste && a < kleinste * (1 - 1e-12))) {
                // Moved so that its lower left corner is (0, 0); ursprung below relies on that.
                bester = calc::verschoben(d, -r.links, -r.unten);
                wenigste = n;
                kleinste = a;
            }
        }
        const calc::Rahmen r = calc::grenzen(bester);
        const double bw = r.breite(), bh = r.hoehe();
        const int spalten = kacheln(bw, W), zeilen = kacheln(bh, H);
        // Counts the pages of earlier parts too and is checked before this part's are added.
        if (seiten.size() + static_cast<std::size_t>(spalten) * static_cast<std::size_t>(zeilen) >
            schnittmuster_hoechstens_seiten)
            return {};
        // The grid about the part, in its frame from the top left (y downwards).
        const double gx = -(spalten * W - (spalten - 1) * o - bw) / 2, gy = -(zeilen * H - (zeilen - 1) * o - bh) / 2;
        // The grid is centred on the part. One 300 mm wide takes 2 columns covering 370 mm, so gx
        // is -35; the windows span -35 to 155 and 145 to 335, and the marks of that joint lie at x
        // 150.
        std::vector<QPointF> marken;
        for (int s = 1; s < spalten; ++s)
            for (int z = 0; z < zeilen; ++z)
                for (const double f : {0.25, 0.75})
                    marken.emplace_back(gx + s * (W - o) + o / 2, gy + z * (H - o) + f * H);
        for (int z = 1; z < zeilen; ++z)
            for (int s = 0; s < spalten; ++s)
                for (const double f : {0.25, 0.75})
                    marken.emplace_back(gx + s * (W - o) + f * W, gy + z * (H - o) + o / 2);
        for (int z = 0; z < zeilen; ++z)
            for (int s = 0; s < spalten; ++s) {
                MusterSeite seite;
                // The way back to the part's texts: schnittmuster_pdf looks up teile by it, so the
                // list must be the same for both.
                seite.teil = k;
                seite.umriss = bester;
                seite.zeile = z;
                seite.spalte = s;
                seite.zeilen = zeilen;
                seite.spalten = spalten;
                seite.fenster = fenster_mm;
                const QPointF ecke(gx + s * (W - o), gy + z * (H - o));
                // The grid counts from the part's top, the outline from its bottom, hence bh. A
                // part 100 mm high in one row has gy -67.5, so its foot lies at 22 + 67.5 + 100 =
                // 189.5 mm and its top at 89.5, centred in the window.
                seite.ursprung = fenster_mm.topLeft() - ecke + QPointF(0, bh);
                // Shrunk by the arm's length, so a mark is taken where its whole cross fits. The
                // mark at x 150 appears at 195 mm on the left page and at 15 mm on the right one.
                const QRectF sichtbar =
                    QRectF(ecke, fenster_mm.size()).adjusted(marke_arm_mm, marke_arm_mm, -marke_arm_mm, -marke_arm_mm);
                for (const QPointF& m : marken)
                    if (sichtbar.contains(m)) seite.passmarken.push_back(fenster_mm.topLeft() + m - ecke);
                seiten.push_back(seite);
            }
    }
    return seiten;
}

QString schnittmuster_pdf(QIODevice& ziel, const std::vector<calc::Schnittteil>& teile, const QString& titel,
                          calc::Laengeneinheit laengen) {
    if (teile.empty()) return keine_teile();
    const std::vector<MusterSeite> seiten = schnittmuster_seiten(teile);
    // Parts exist at this point, so an empty list can mean just the two reasons given in the
    // message.
    if (seiten.empty())
        return QCoreApplication::translate("Schnittmuster",
                                           "das Schnittmuster hat ein Teil ohne Umriss oder bräuchte über %1 Seiten")
            .arg(schnittmuster_hoechstens_seiten);
    // Must outlive writer and painter, which write through it; being declared first, it is
    // destroyed last.
    CheckedDevice aus(ziel);
    QPdfWriter w(&aus);
    w.setResolution(dpi);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageOrientation(QPageLayout::Portrait);
    // Puts the painter's origin at the paper's corner, where the pages' coordinates begin.
    w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QString version =
        QString::fromUtf8(calc::programm_version().data(), static_cast<qsizetype>(calc::programm_version().size()));
    w.setTitle(xml_zeichen(QCoreApplication::translate("Schnittmuster", "Varnholt Schnittmuster %1").arg(titel)));
    w.setCreator(xml_zeichen(QStringLiteral("Varnholt ") + version));
    // Given in one arg call, the texts are put in together, so a "%2" inside the engine's name is
    // not taken for a placeholder.
    const QString fusszeile = QCoreApplication::translate("Schnittmuster", "Schnittmuster %1 · Varnholt %2, %3")
                                  .arg(titel, version, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    QPainter p;
    if (!p.begin(&w))
        return aus.fehler().isEmpty() ? QCoreApplication::translate("Export", "PDF kann nicht angelegt werden")
                                      : aus.fehler();
    const int n = static_cast<int>(seiten.size());
    for (int i = 0; i < n; ++i) {
        // The first page exists from the start; a call for it too would leave a blank sheet in
        // front.
        if (i > 0) w.newPage();
        const MusterSeite& s = seiten[static_cast<std::size_t>(i)];
        seite_malen(p, s, teile[s.teil], i + 1, n, fusszeile, laengen);
    }
    // The end of the file is written here, so a full disk may show only now; the device's reason
    // goes before the general one.
    const bool beendet = p.end();
    if (!aus.fehler().isEmpty()) return aus.fehler();
    return beendet ? QString() : QCoreApplication::translate("Export", "PDF kann nicht geschrieben werden");
}

QString schnittmuster_pdf(const QString& datei, const std::vector<calc::Schnittteil>& teile, const QString& titel,
                          calc::Laengeneinheit laengen) {
    return schreiben({{datei, [&](QIODevice& ziel) { return schnittmuster_pdf(ziel, teile, titel, laengen); }}});
}

}  // namespace diagramm
