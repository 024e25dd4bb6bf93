#include "steuerkreis.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/labels.h"

namespace diagramm {

namespace {

// The timing circle's fixed part: the crank circle with a tick every 10°, longer every 90°, the
// crank centre, TDC and the direction of rotation.
void kreis_grund(QPainter& p, QPointF c, double R, double u, const QColor& linie) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(linie, 0.35 * u));
    p.drawEllipse(c, R, R);
    for (int g = 0; g < 360; g += 10) p.drawLine(punkt(c, R, g), punkt(c, R - (g % 90 == 0 ? 3 : 1.5) * u, g));
    p.drawLine(c - QPointF(2 * u, 0), c + QPointF(2 * u, 0));
    p.drawLine(c - QPointF(0, 2 * u), c + QPointF(0, 2 * u));

    // TDC, and the direction of rotation beside it.
    schrift(p, 4 * u, true);
    p.setPen(linie);
    text_aussen(p, punkt(c, R + 1.5 * u, 0), 0, QCoreApplication::translate("Bild", "OT"));
    p.setPen(QPen(linie, 0.35 * u));
    p.drawLine(c, punkt(c, R, 0));
    {
        const double rd = R + 7 * u;
        QPainterPath bogen;
        bogen.arcMoveTo(QRectF(c.x() - rd, c.y() - rd, 2 * rd, 2 * rd), 90 - 22);
        bogen.arcTo(QRectF(c.x() - rd, c.y() - rd, 2 * rd, 2 * rd), 90 - 22, -26);
        p.drawPath(bogen);
        const QPointF spitze = punkt(c, rd, 50);
        const QPointF tangente(std::cos(50 * grad), std::sin(50 * grad));
        const QPointF normale(std::sin(50 * grad), -std::cos(50 * grad));
        QPolygonF pfeil{spitze + tangente * (2.2 * u), spitze - tangente * 0.2 * u + normale * (1.6 * u),
                        spitze - tangente * 0.2 * u - normale * (1.6 * u)};
        p.setBrush(linie);
        p.drawPolygon(pfeil);
        p.setBrush(Qt::NoBrush);
        schrift(p, 3 * u);
        text_aussen(p, punkt(c, rd + 3 * u, 36), 36, QCoreApplication::translate("Bild", "Drehrichtung"));
    }
}

}  // namespace

// The circle's ground is drawn from the rectangle, whether the engine can be drawn (its colour)
// and the labels' language: the key is that.
QString steuerkreis_grund(const Auswertung& a) {
    return (a.triebwerk ? QStringLiteral("1 ") : QStringLiteral("0 ")) + sprache_schluessel();
}

void steuerkreis_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A little room beyond the exhaust's labels at the sides, also where the picture is narrower
    // than tall.
    const double s = std::min(r.width(), r.height()) * 0.96;
    const double u = s / 100;
    const QPointF c = r.center();
    const double R = 31 * u;
    const bool gezeichnet = a.triebwerk.has_value();
    const QColor linie = gezeichnet ? QColor(Qt::black) : grau();

    if (has(layer, Layer::ground)) kreis_grund(p, c, R, u, linie);
    if (!has(layer, Layer::figures)) {
        p.restore();
        return;
    }
    p.setBrush(Qt::NoBrush);

    // BDC: the true one with the offset, and 180° where it differs.
    if (a.ut) {
        const double ut = *a.ut;
        if (std::abs(ut - 180) > 1e-9) {
            p.setPen(QPen(grau(), 0.3 * u, Qt::DashLine));
            p.drawLine(c, punkt(c, R, 180));
        }
        p.setPen(QPen(linie, 0.45 * u));
        p.drawLine(c, punkt(c, R, ut));
        schrift(p, 3.2 * u, true);
        p.setPen(linie);
        QString text = QCoreApplication::translate("Bild", "UT %1").arg(winkel(a.ut_text));
        if (std::abs(ut - 180) > 1e-9)
            text += QStringLiteral("\n") + QCoreApplication::translate("Bild", "%1 durch Schränkung")
                                               .arg(QString::fromUtf8(ut > 180 ? "+" : "") +
                                                    winkel(calc::zahl_schreiben(ut - 180, calc::Muster::f5_2, sep)));
        text_aussen(p, punkt(c, R + 1.5 * u, ut), ut, text);
    } else {
        schrift(p, 3.2 * u, true);
        p.setPen(grau());
        text_aussen(p, punkt(c, R + 1.5 * u, 180), 180, QCoreApplication::translate("Bild", "UT"));
    }

    // The ports: exhaust outermost, labels outside; transfer and intake inside, labels inward.
    const double radien[] = {R - 3.5 * u, R - 8 * u, R - 8 * u};
    for (std::size_t k = 0; k < 3; ++k) {
        if (!a.kanaele[k]) continue;
        const Kanalbild& b = *a.kanaele[k];
        const double rk = radien[k];
        const QRectF kreis(c.x() - rk, c.y() - rk, 2 * rk, 2 * rk);
        QPainterPath bogen;
        bogen.arcMoveTo(kreis, 90 - b.zeit.oeffnet);
        bogen.arcTo(kreis, 90 - b.zeit.oeffnet, -b.zeit.dauer);
        p.setPen(QPen(kanal_farbe(k), 2.2 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(bogen);
        p.setPen(QPen(kanal_farbe(k), 0.35 * u));
        schrift(p, 3 * u);
        const QString texte[] = {ereignis(k, true) + QStringLiteral(" ") + winkel(b.text.oeffnet),
                                 ereignis(k, false) + QStringLiteral(" ") + winkel(b.text.schliesst)};
        // Where the two labels would overlap (a port open only briefly, or nearly all the turn),
        // each is moved away from the other along the circle, a degree at a time, until they are
        // apart; their lines stay at the events.
        const double r_text = k == 0 ? R + 2 * u : rk - 3.5 * u;
        const double aussen = k == 0 ? 0 : 180;  // the direction the text lies in from its point
        const double vor = std::fmod(b.zeit.schliesst - b.zeit.oeffnet + 720, 360);  // opening to closing
        const double richtung = vor <= 180 ? 1 : -1;  // the short way from the opening to the closing
        double an[] = {b.zeit.oeffnet, b.zeit.schliesst};
        const auto kasten = [&](std::size_t e) {
            return text_aussen_kasten(p, punkt(c, r_text, an[e]), an[e] + aussen, texte[e]);
        };
        for (int weiter = 1; weiter <= 90 && kasten(0).adjusted(-u, 0, u, 0).intersects(kasten(1)); ++weiter) {
            an[0] = b.zeit.oeffnet - richtung * weiter;
            an[1] = b.zeit.schliesst + richtung * weiter;
        }
        for (std::size_t e = 0; e < 2; ++e) {
            const double phi = e == 0 ? b.zeit.oeffnet : b.zeit.schliesst;
            if (k == 0) {
                p.drawLine(punkt(c, rk - 1.5 * u, phi), punkt(c, R + 1.5 * u, phi));
                text_aussen(p, punkt(c, R + 2 * u, an[e]), an[e], texte[e]);
            } else {
                p.drawLine(punkt(c, rk + 1.5 * u, phi), punkt(c, rk - 3 * u, phi));
                text_aussen(p, punkt(c, rk - 3.5 * u, an[e]), an[e] + 180, texte[e]);
            }
        }
    }

    // The ignition point before TDC.
    if (a.zuendwinkel && gezeichnet) {
        const double phi = 360 - *a.zuendwinkel;
        p.setPen(QPen(linie, 0.35 * u));
        p.setBrush(linie);
        const QPointF an = punkt(c, R, phi);
        p.drawPolygon(QPolygonF{an, punkt(c, R + 3 * u, phi - 2.2), punkt(c, R + 3 * u, phi + 2.2)});
        p.setBrush(Qt::NoBrush);
        // TDC's label as wide as in German ("OT") leaves the ignition's label beside it; where it is
        // wider in the language in effect, the ignition's label moves away by the half it grows by.
        schrift(p, 4 * u, true);
        const double breiter =
            std::max(0.0, (breite(p, QCoreApplication::translate("Bild", "OT")) - breite(p, QStringLiteral("OT"))) / 2);
        schrift(p, 3 * u);
        p.setPen(linie);
        // Pushed aside from TDC's label where the angle is small.
        const QString text = QCoreApplication::translate("Bild", "ZZP %1 v. OT")
                                 .arg(winkel(calc::zahl_schreiben(*a.zuendwinkel, calc::Muster::f5_2, sep)));
        const QRectF kasten = text_aussen_kasten(p, punkt(c, R + 3.5 * u, phi), std::min(phi, 285.0), text);
        text_mittig(p, kasten.center() - QPointF(breiter, 0), text);
    }

    // The legend in the lower left corner: the ports with their durations.
    schrift(p, 2.8 * u);
    const QFontMetricsF m(p.font());
    double y = r.bottom() - 3 * m.height() - u;
    for (std::size_t k = 0; k < 3; ++k, y += m.height()) {
        const QColor farbe = a.kanaele[k] ? kanal_farbe(k) : grau();
        p.setPen(QPen(farbe, 1.6 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(r.left() + u, y + m.height() / 2), QPointF(r.left() + 5 * u, y + m.height() / 2));
        p.setPen(a.kanaele[k] ? QColor(Qt::black) : grau());
        QString text = kanal_name(k);
        if (a.kanaele[k]) text += QStringLiteral(" ") + winkel(a.kanaele[k]->text.dauer);
        schreiben(p, QPointF(r.left() + 6.5 * u, y + m.ascent()), text);
    }
    p.restore();
}

}  // namespace diagramm
