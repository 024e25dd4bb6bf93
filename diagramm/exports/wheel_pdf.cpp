// The degree wheel as PDF: on one sheet of the smallest of A4, A3 and A2 that holds it, or on A4
// in parts that overlap, with alignment marks to lay them together.
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "diagramm/exports/exports.h"
#include "diagramm/exports/pdf_page.h"
#include "diagramm/pictures/gradscheibe.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"
#include "tuner/laengen.h"

namespace diagramm {

namespace {

// A wheel on A4 in parts: the parts overlap by this much, leave this much below them for the check
// bar and the notes, and carry their alignment marks so far beyond the rim, with arms so long.
constexpr double teil_ueberlappung_mm = 10;
constexpr double teil_fuss_mm = 35;
constexpr double passmarke_abstand_mm = 6;
constexpr double passmarke_mm = 4;
constexpr double grad = std::numbers::pi / 180;

int teil_nummer(const GradscheibenSeite& s, const GradscheibenSeite& letzte) {
    return s.zeile * (letzte.spalte + 1) + s.spalte + 1;
}

// Where a part lies in the wheel: "oben rechts", or by row and column beyond two of them.
QString lage(const GradscheibenSeite& s, const GradscheibenSeite& letzte) {
    const auto name = [](int i, int n, const QString& erst, const QString& zweit, const QString& zahl) {
        return n == 1 ? QString() : n == 2 ? (i == 0 ? erst : zweit) : zahl.arg(i + 1);
    };
    const QString zeile = name(s.zeile, letzte.zeile + 1, QCoreApplication::translate("Gradscheiben-PDF", "oben"),
                               QCoreApplication::translate("Gradscheiben-PDF", "unten"),
                               QCoreApplication::translate("Gradscheiben-PDF", "Reihe %1"));
    const QString spalte = name(s.spalte, letzte.spalte + 1, QCoreApplication::translate("Gradscheiben-PDF", "links"),
                                QCoreApplication::translate("Gradscheiben-PDF", "rechts"),
                                QCoreApplication::translate("Gradscheiben-PDF", "Spalte %1"));
    return zeile.isEmpty() || spalte.isEmpty() ? zeile + spalte : zeile + QStringLiteral(" ") + spalte;
}

// How a part is joined to those left of it and above it.
QString anleitung(const GradscheibenSeite& s, const GradscheibenSeite& letzte) {
    QStringList raender;
    if (s.spalte > 0) {
        GradscheibenSeite nachbar = s;
        --nachbar.spalte;
        raender
            << QCoreApplication::translate("Gradscheiben-PDF", "links (an Teil %1)").arg(teil_nummer(nachbar, letzte));
    }
    if (s.zeile > 0) {
        GradscheibenSeite nachbar = s;
        --nachbar.zeile;
        raender
            << QCoreApplication::translate("Gradscheiben-PDF", "oben (an Teil %1)").arg(teil_nummer(nachbar, letzte));
    }
    if (raender.isEmpty())
        return QCoreApplication::translate("Gradscheiben-PDF",
                                           "Die anderen Teile werden auf diesen gelegt, Passkreuz auf Passkreuz.");
    return QCoreApplication::translate(
               "Gradscheiben-PDF",
               "Den Rand %1 durch die Mitten der Passkreuze abschneiden, auflegen, bis sich die Kreuze decken.")
        .arg(raender.join(QCoreApplication::translate("Gradscheiben-PDF", " und ")));
}

}  // namespace

double gradscheibe_passt(double breite_mm, double hoehe_mm) {
    return std::min(breite_mm - 2 * rand_mm, hoehe_mm - 2 * rand_mm - 45);
}

std::vector<GradscheibenSeite> gradscheibe_seiten(const Gradscheibenoptionen& o) {
    const double d = o.durchmesser_mm, r = d / 2;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (o.papier == Papier::ein_blatt || d <= gradscheibe_passt(a4.width(), a4.height())) {
        QSizeF blatt = QPageSize(QPageSize::A2).size(QPageSize::Millimeter);
        for (const auto id : {QPageSize::A4, QPageSize::A3}) {
            const QSizeF mm = QPageSize(id).size(QPageSize::Millimeter);
            if (d <= gradscheibe_passt(mm.width(), mm.height())) {
                blatt = mm;
                break;
            }
        }
        return {{blatt, QPointF(blatt.width() / 2, rand_mm + r), QRectF(QPointF(), blatt), {}, 0, 0}};
    }
    // The square about the wheel with room for the marks beyond the rim, cut into parts that
    // overlap by teil_ueberlappung_mm. The seams (the middles of the overlaps) lie a few mm off the
    // axes, where they cross the scale halfway between two ticks: never along TDC's line, the
    // centre cross or a tick.
    const double halb = r + passmarke_abstand_mm + passmarke_mm + 1;
    const double skala = r - 3.5;  // the middle of the ticks
    const double versatz = skala * std::sin((std::floor(std::asin(8 / skala) / grad) + 0.5) * grad);
    const QSizeF platz(a4.width() - 2 * rand_mm, a4.height() - 2 * rand_mm - teil_fuss_mm);
    const auto teile = [&](double seite) {
        if (2 * halb <= seite) return 1;
        return static_cast<int>(std::ceil(2 * halb / (seite - versatz - teil_ueberlappung_mm / 2)));
    };
    const int spalten = teile(platz.width()), zeilen = teile(platz.height());
    // The seams of n parts along one axis, and the span of part i on it.
    const auto naht = [&](int i, int n) { return -halb + 2 * halb * i / n + versatz; };
    const auto spanne = [&](int i, int n) {
        return std::pair{i == 0 ? -halb : naht(i, n) - teil_ueberlappung_mm / 2,
                         i + 1 == n ? halb : naht(i + 1, n) + teil_ueberlappung_mm / 2};
    };
    const auto jenseits = [&](double quer) {
        return std::sqrt(std::max(0.0, r * r - quer * quer)) + passmarke_abstand_mm;
    };
    std::vector<QPointF> marken;
    for (int i = 1; i < spalten; ++i)
        for (const double v : {-1.0, 1.0}) marken.emplace_back(naht(i, spalten), v * jenseits(naht(i, spalten)));
    for (int i = 1; i < zeilen; ++i)
        for (const double v : {-1.0, 1.0}) marken.emplace_back(v * jenseits(naht(i, zeilen)), naht(i, zeilen));
    std::vector<GradscheibenSeite> seiten;
    for (int z = 0; z < zeilen; ++z)
        for (int sp = 0; sp < spalten; ++sp) {
            const auto [links, rechts] = spanne(sp, spalten);
            const auto [oben, unten] = spanne(z, zeilen);
            const QRectF stueck(QPointF(links, oben), QPointF(rechts, unten));
            // Each part in the middle of its page's room.
            const QPointF ecke(rand_mm + (platz.width() - stueck.width()) / 2,
                               rand_mm + (platz.height() - stueck.height()) / 2);
            GradscheibenSeite seite{a4, ecke - stueck.topLeft(), QRectF(ecke, stueck.size()), {}, z, sp};
            const QRectF ganz_drin = stueck.adjusted(passmarke_mm, passmarke_mm, -passmarke_mm, -passmarke_mm);
            for (const QPointF& m : marken)
                if (ganz_drin.contains(m)) seite.passmarken.push_back(m);
            seiten.push_back(seite);
        }
    return seiten;
}

QString gradscheibe_pdf(QIODevice& ziel, const Blatt& b, const Gradscheibenoptionen& o) {
    const std::vector<GradscheibenSeite> seiten = gradscheibe_seiten(o);
    const GradscheibenSeite& letzte = seiten.back();
    const int teile = static_cast<int>(seiten.size());
    CheckedDevice aus(ziel);
    auto w = pdf_schreiber(aus, QPageSize(letzte.blatt, QPageSize::Millimeter),
                           QCoreApplication::translate("Gradscheiben-PDF", "Varnholt Gradscheibe %1").arg(b.name), b);
    QPainter p;
    if (!p.begin(w.get()))
        return ergebnis(aus, false, QCoreApplication::translate("Export", "PDF kann nicht angelegt werden"));
    const double d = o.durchmesser_mm;
    const calc::Laengeneinheit laengen = b.auswertung.einheit;
    const bool zoll = laengen == calc::Laengeneinheit::zoll;
    QString was = (zoll ? QCoreApplication::translate("Gradscheiben-PDF", "Gradscheibe %1, Ø %2 in")
                        : QCoreApplication::translate("Gradscheiben-PDF", "Gradscheibe %1, Ø %2 mm"))
                      .arg(b.name, qtext(calc::laenge_schreiben(d, calc::Muster::f5_2, laengen, b.sep)));
    if (o.gespiegelt) was += QCoreApplication::translate("Gradscheiben-PDF", ", gespiegelt");
    if (o.mittelloch_mm > 0)
        was += (zoll ? QCoreApplication::translate("Gradscheiben-PDF", ", Mittelloch Ø %1 in")
                     : QCoreApplication::translate("Gradscheiben-PDF", ", Mittelloch Ø %1 mm"))
                   .arg(qtext(calc::laenge_schreiben(o.mittelloch_mm, calc::Muster::f5_2, laengen, b.sep)));
    for (const GradscheibenSeite& s : seiten) {
        if (&s != &seiten.front()) w->newPage();
        p.resetTransform();
        p.scale(einheit, einheit);
        const QPointF mitte = s.mitte * 10;
        p.save();
        if (teile > 1) p.setClipRect(QRectF(s.ausschnitt.topLeft() * 10, s.ausschnitt.size() * 10));
        gradscheibe_malen(p, mitte, o, b.auswertung, b.sep);
        p.restore();
        // The alignment marks: a cross in a ring, thin enough to lay one over the other.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        for (const QPointF& m : s.passmarken) {
            const QPointF an = mitte + m * 10;
            p.drawEllipse(an, passmarke_mm * 6, passmarke_mm * 6);
            p.drawLine(an - QPointF(passmarke_mm * 10, 0), an + QPointF(passmarke_mm * 10, 0));
            p.drawLine(an - QPointF(0, passmarke_mm * 10), an + QPointF(0, passmarke_mm * 10));
        }

        // Below the wheel or the part: the check bar, the note to print at full size, and what the
        // part is and where it goes.
        const double breite = s.blatt.width() * 10;
        const double y = teile > 1 ? (s.blatt.height() - rand_mm - teil_fuss_mm) * 10 + 80 : mitte.y() + d * 5 + 80;
        const double x0 = breite / 2 - (zoll ? 1016 : 1000) / 2.0;
        const double balken = pruefbalken_malen(p, QPointF(x0, y), zoll, 25);
        schrift(p, 26);
        p.drawText(QRectF(x0 - 200, y + 5, 400, 35), Qt::AlignCenter, QStringLiteral("0"));
        p.drawText(QRectF(x0 + balken - 200, y + 5, 400, 35), Qt::AlignCenter, pruefbalken_text(zoll));
        schrift(p, 34, true);
        QString kopf = QCoreApplication::translate("Gradscheiben-PDF", "Drucken in Originalgröße (100 %)");
        if (teile > 1)
            kopf += QCoreApplication::translate("Gradscheiben-PDF", " · Teil %1 von %2 (%3)")
                        .arg(teil_nummer(s, letzte))
                        .arg(teile)
                        .arg(lage(s, letzte));
        p.drawText(QRectF(0, y + 50, breite, 45), Qt::AlignCenter, kopf);
        schrift(p, 26);
        double zeile = y + 100;
        if (teile > 1) {
            p.drawText(QRectF(rand_mm * 10, zeile, breite - 2 * rand_mm * 10, 40), Qt::AlignCenter,
                       anleitung(s, letzte));
            zeile += 40;
        }
        p.drawText(QRectF(0, zeile, breite, 40), Qt::AlignCenter,
                   QStringLiteral("%1 · Varnholt %2, %3").arg(was, b.version, b.datum));
    }
    return ergebnis(aus, p.end(), QCoreApplication::translate("Export", "PDF kann nicht geschrieben werden"));
}

}  // namespace diagramm
