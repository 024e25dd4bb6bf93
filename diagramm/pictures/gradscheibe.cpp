#include "gradscheibe.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/labels.h"

namespace diagramm {

namespace {

// A circle of radius r about c as a polygon of 2880 sides rather than Bézier curves: within
// 0.0001 mm of the true circle at every size of the wheel.
void kreis_genau(QPainter& p, QPointF c, double r) {
    QPolygonF kreis;
    kreis.reserve(2881);
    for (int i = 0; i <= 2880; ++i) kreis << punkt(c, r, i * 0.125);
    p.drawPolyline(kreis);
}

// The angle for a text beside the wheel's marks: from the preferred one outwards by whole degrees
// within [von, bis], the first whose span of ±halb degrees keeps clear of the angles taken, else
// the one that keeps farthest from them.
double freier_winkel(const std::vector<double>& belegt, double bevorzugt, double von, double bis, double halb) {
    double bester = bevorzugt, abstand_max = -1e300;
    const int n = static_cast<int>(bis - von);
    for (int i = 0; i <= 2 * n; ++i) {
        const double phi = bevorzugt + (i % 2 == 0 ? i / 2 : -(i + 1) / 2);
        if (phi < von || phi > bis) continue;
        double abstand = 1e300;
        for (const double b : belegt) abstand = std::min(abstand, std::abs(std::remainder(phi - b, 360.0)) - halb);
        if (abstand >= 0) return phi;
        if (abstand > abstand_max) {
            abstand_max = abstand;
            bester = phi;
        }
    }
    return bester;
}

}  // namespace

void gradscheibe_malen(QPainter& p, QPointF c, const Gradscheibenoptionen& o, const Auswertung& a,
                       calc::Separators sep) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double R = o.durchmesser_mm * 5;  // 0.1 mm
    const double innen = R - gradscheibe_strich / 2;
    const double loch = std::clamp(o.mittelloch_mm, 0.0, mittelloch_max_mm(o.durchmesser_mm)) * 5;
    const bool beidseitig = o.zaehlung == Zaehlung::beidseitig;
    // Crank angles on the sheet: clockwise, or counter-clockwise where mirrored.
    const double s = o.gespiegelt ? -1 : 1;
    const auto an = [&](double r, double phi) { return punkt(c, r, s * phi); };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, gradscheibe_strich));
    kreis_genau(p, c, R);

    // Ticks inside the circle: every 1°, longer every 5° and 10°; numbers every 10°, from 0 to 360
    // or from 0 at TDC to 180 each way.
    const double zahl_hoehe = std::clamp(o.durchmesser_mm * 0.22, 22.0, 40.0);
    for (int g = 0; g < 360; ++g) {
        const double laenge = g % 10 == 0 ? 70 : g % 5 == 0 ? 45 : 25;
        p.setPen(QPen(Qt::black, g % 5 == 0 ? 2.0 : 1.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(an(innen, g), an(innen - laenge, g));
    }
    schrift(p, zahl_hoehe);
    p.setPen(Qt::black);
    for (int g = 0; g < 360; g += 10) {
        p.save();
        p.translate(an(innen - 70 - zahl_hoehe * 0.75, g));
        p.rotate(s * g);
        text_mittig(p, QPointF(0, 0), QString::number(beidseitig && g > 180 ? 360 - g : g));
        p.restore();
    }

    // The pointer marks at TDC and BDC: a wedge over the tick, its tip at the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const auto zeiger = [&](double phi) {
        const double basis = innen - 70, breite = zahl_hoehe * 0.3 / basis / grad;
        p.drawPolygon(QPolygonF{an(innen, phi), an(basis, phi - breite), an(basis, phi + breite)});
    };
    zeiger(0);
    if (a.ut) zeiger(*a.ut);
    p.setBrush(Qt::NoBrush);

    // The marks: a radial line from the numbers inward, labelled along it; the port events, where
    // asked, as short ticks over the scale with their labels inside the numbers.
    struct Marke {
        double phi;
        QString text;
        QColor farbe;
        double r_ende;
        bool am_rand;
    };
    std::vector<Marke> marken;
    const double r_marke = innen - 70 - zahl_hoehe * 1.6;
    // Clear of the centre hole.
    const auto ende = [&](double anteil) { return std::max(anteil * R, loch + 60); };
    marken.push_back({0, QCoreApplication::translate("Bild", "OT"), Qt::black, ende(0.25), false});
    if (a.ut)
        marken.push_back(
            {*a.ut, QCoreApplication::translate("Bild", "UT %1").arg(winkel(a.ut_text)), Qt::black, ende(0.25), false});
    // An event's angle as the scale reads it: after TDC, or before it on the far side of a wheel
    // numbered both ways.
    const auto ereignis_winkel = [&](double phi, const std::string& text) {
        if (!beidseitig) return winkel(text);
        if (phi <= 180) return QCoreApplication::translate("Bild", "%1 n. OT").arg(winkel(text));
        return QCoreApplication::translate("Bild", "%1 v. OT")
            .arg(winkel(calc::zahl_schreiben(360 - phi, calc::Muster::f5_3, sep)));
    };
    for (std::size_t k = 0; k < 3; ++k) {
        if (!a.kanaele[k]) continue;
        const Kanalbild& b = *a.kanaele[k];
        marken.push_back({b.zeit.oeffnet,
                          ereignis(k, true) + QStringLiteral(" ") + ereignis_winkel(b.zeit.oeffnet, b.text.oeffnet),
                          kanal_farbe(k), ende(0.3), o.steuerzeiten_am_rand});
        marken.push_back(
            {b.zeit.schliesst,
             ereignis(k, false) + QStringLiteral(" ") + ereignis_winkel(b.zeit.schliesst, b.text.schliesst),
             kanal_farbe(k), ende(0.3), o.steuerzeiten_am_rand});
    }
    if (a.zuendwinkel && a.triebwerk)
        marken.push_back({360 - *a.zuendwinkel,
                          QCoreApplication::translate("Bild", "ZZP %1 v. OT")
                              .arg(winkel(calc::zahl_schreiben(*a.zuendwinkel, calc::Muster::f5_2, sep))),
                          Qt::black, ende(0.3), false});
    const double marke_hoehe = zahl_hoehe * 0.9;
    schrift(p, marke_hoehe, true);
    const QFontMetricsF fm(p.font());
    for (const Marke& mk : marken) {
        p.setPen(QPen(mk.farbe, mk.am_rand ? 4.0 : 3.0, Qt::SolidLine, Qt::FlatCap));
        // A tick from the rim over the scale, its label from the numbers inward; or a line from the
        // numbers inward with its label beside it.
        const double w = fm.horizontalAdvance(mk.text) + marke_hoehe;
        const double r_aussen = r_marke, r_innen = mk.am_rand ? r_marke - w : mk.r_ende;
        if (mk.am_rand) {
            p.drawLine(an(innen, mk.phi), an(innen - 80, mk.phi));
            // A hairline past the numbers to the label.
            p.setPen(QPen(mk.farbe, 1.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(an(innen - 80, mk.phi), an(r_marke, mk.phi));
        } else {
            p.drawLine(an(r_marke, mk.phi), an(mk.r_ende, mk.phi));
        }
        p.setPen(mk.farbe);
        // Along the line, reading from the centre outwards on the right half and inwards on the left.
        p.save();
        p.translate(an((r_aussen + r_innen) / 2, mk.phi));
        const double phi = std::fmod(s * mk.phi + 720, 360);
        const bool rechts = phi < 180;
        p.rotate(rechts ? phi - 90 : phi + 90);
        const double y = mk.am_rand ? -fm.height() / 2 : -fm.height() - 4;
        p.drawText(QRectF(-(r_aussen - r_innen) / 2, y, r_aussen - r_innen, fm.height()),
                   Qt::AlignCenter | Qt::TextDontClip, mk.text);
        p.restore();
    }

    // Inside the numbers, clear of the marks: "n. OT" and "v. OT" on their halves of a wheel
    // numbered both ways, and the arrow of the direction of rotation.
    std::vector<double> belegt;
    for (const Marke& mk : marken) belegt.push_back(mk.phi);
    const double r_text = r_marke - zahl_hoehe * 0.8;
    const double luft = (marke_hoehe + 8) / r_text / grad;  // a mark's label beside its line, in degrees
    schrift(p, zahl_hoehe, true);
    const QFontMetricsF zm(p.font());
    // A text at the crank angle phi across the radius, upright on the upper half of the sheet.
    const auto quer = [&](double r, double phi, const QString& text) {
        p.save();
        p.translate(an(r, phi));
        const double blatt = std::fmod(s * phi + 720, 360);
        p.rotate(blatt > 90 && blatt < 270 ? blatt + 180 : blatt);
        text_mittig(p, QPointF(0, 0), text);
        p.restore();
    };
    const auto halbe_breite = [&](const QString& text, double r) { return zm.horizontalAdvance(text) / 2 / r / grad; };
    p.setPen(Qt::black);
    if (beidseitig) {
        for (const bool nach : {true, false}) {
            const QString text =
                nach ? QCoreApplication::translate("Bild", "n. OT") : QCoreApplication::translate("Bild", "v. OT");
            const double halb = halbe_breite(text, r_text) + luft;
            const double phi =
                nach ? freier_winkel(belegt, 30, 10, 170, halb) : freier_winkel(belegt, 330, 190, 350, halb);
            quer(r_text, phi, text);
            belegt.push_back(phi - halb + luft);
            belegt.push_back(phi + halb - luft);
        }
    }
    if (o.drehpfeil) {
        const QString text = QCoreApplication::translate("Bild", "Drehrichtung");
        const double r_pfeil = r_text - zahl_hoehe * 0.4;
        const double halb = halbe_breite(text, r_pfeil) + luft;
        const double mitte = freier_winkel(belegt, 60, 10, 170, halb);
        const double bogen = halb - luft;
        QPolygonF linie;
        for (double phi = mitte - bogen; phi < mitte + bogen; phi += 0.5) linie << an(r_pfeil, phi);
        p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawPolyline(linie);
        // The head at the end the crank turns towards.
        const double spitze = 1.1 * zahl_hoehe / r_pfeil / grad;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF{an(r_pfeil, mitte + bogen + spitze), an(r_pfeil + 0.45 * zahl_hoehe, mitte + bogen),
                                an(r_pfeil - 0.45 * zahl_hoehe, mitte + bogen)});
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        schrift(p, zahl_hoehe * 0.8);
        quer(r_pfeil - zahl_hoehe * 1.1, mitte, text);
    }

    // The centre cross, reaching beyond the hole, and the hole as a cut line.
    const double kreuz = std::max(100.0, loch + 50);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(c - QPointF(kreuz, 0), c + QPointF(kreuz, 0));
    p.drawLine(c - QPointF(0, kreuz), c + QPointF(0, kreuz));
    p.drawEllipse(c, 20, 20);
    if (loch > 0) {
        p.setPen(QPen(Qt::black, gradscheibe_strich));
        kreis_genau(p, c, loch);
    }
    p.restore();
}

}  // namespace diagramm
