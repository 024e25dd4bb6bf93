#include "quetschung.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"

namespace diagramm {

namespace {

// A round step of the axis for about five divisions up to hoechst.
double raster(double hoechst) {
    const double roh = std::max(hoechst, 1e-9) / 5;
    const double zehner = std::pow(10, std::floor(std::log10(roh)));
    for (const double f : {1.0, 2.0, 5.0})
        if (f * zehner >= roh) return f * zehner;
    return 10 * zehner;
}

}  // namespace

void quetschung_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u = std::min(r.width(), 2.4 * r.height()) / 100;
    const QRectF feld = r.adjusted(9 * u, 5 * u, -3 * u, -7 * u);
    const calc::Kopfwerte* heute = a.kopf ? &a.kopf->werte : nullptr;
    const calc::Kopfwerte* dicht = a.kopf && a.kopf->mit_dichtung ? &*a.kopf->mit_dichtung : nullptr;
    double von = 0, c_max = calc::msv_ueblich_bis;
    for (const calc::Kopfwerte* w : {heute, dicht}) {
        if (w == nullptr) continue;
        if (!w->kurve.empty()) von = std::max(von, w->kurve.front().vor_ot);
        c_max = std::max(c_max, w->msv);
    }
    if (!(von > 0)) von = 180;
    const double schritt_x = raster(von), schritt_y = raster(c_max * 1.1);
    const double x_max = std::ceil(von / schritt_x) * schritt_x;
    const double y_max = std::ceil(c_max * 1.1 / schritt_y) * schritt_y;
    // Before TDC: the angle falls from the left to TDC at the right.
    const auto x = [&](double vor_ot) { return feld.right() - vor_ot / x_max * feld.width(); };
    const auto y = [&](double c) { return feld.bottom() - c / y_max * feld.height(); };
    const QColor linie = heute != nullptr ? QColor(Qt::black) : grau();

    schrift(p, 2.6 * u);
    const QFontMetricsF m(p.font());
    if (has(layer, Layer::ground)) {
        // The usual band at the speed of peak power.
        QColor band = grau();
        band.setAlpha(50);
        p.fillRect(QRectF(QPointF(feld.left(), y(calc::msv_ueblich_bis)), QPointF(feld.right(), y(calc::msv_ueblich_von))),
                   band);
        p.setPen(QPen(QColor(200, 200, 200), 0.15 * u));
        for (double v = schritt_x; v < x_max - 1e-9; v += schritt_x) p.drawLine(QPointF(x(v), feld.top()), QPointF(x(v), feld.bottom()));
        for (double c = schritt_y; c < y_max - 1e-9; c += schritt_y) p.drawLine(QPointF(feld.left(), y(c)), QPointF(feld.right(), y(c)));
        p.setPen(QPen(linie, 0.25 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(feld);
        p.setPen(linie);
        for (double v = 0; v <= x_max + 1e-9; v += schritt_x)
            p.drawText(QRectF(x(v) - 5 * u, feld.bottom() + 0.6 * u, 10 * u, m.height()), Qt::AlignCenter, QString::number(v, 'g', 6));
        for (double c = 0; c <= y_max + 1e-9; c += schritt_y)
            p.drawText(QRectF(r.left(), y(c) - m.height() / 2, feld.left() - r.left() - u, m.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(c, 'g', 6));
        p.drawText(QRectF(feld.left(), feld.bottom() + 0.6 * u + m.height(), feld.width(), m.height()), Qt::AlignCenter,
                   QCoreApplication::translate("Bild", "Kurbelwinkel vor OT (°KW)"));
        p.drawText(QRectF(r.left(), r.top(), r.width(), 4.5 * u), Qt::AlignLeft | Qt::AlignVCenter,
                   heute != nullptr ? QCoreApplication::translate("Bild", "Quetschgeschwindigkeit (m/s)")
                                    : QCoreApplication::translate("Bild", "Quetschgeschwindigkeit (m/s): ohne Quetschspalt kein Kopf"));
    }
    if (heute != nullptr && has(layer, Layer::figures)) {
        double zeile = feld.top() + 0.8 * u;
        const std::pair<const calc::Kopfwerte*, std::size_t> kurven[] = {{heute, 0}, {dicht, 1}};
        for (const auto& [w, farbe] : kurven) {
            if (w == nullptr) continue;
            QPolygonF kurve;
            for (const calc::Quetschpunkt& q : w->kurve) kurve << QPointF(x(q.vor_ot), y(q.c));
            band_malen(p, kurve, 0.45 * u, kanal_farbe(farbe));
            // The MSV: a ring at its angle, its value in the legend.
            p.setPen(QPen(kanal_farbe(farbe), 0.35 * u));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x(w->msv_vor_ot), y(w->msv)), 1.2 * u, 1.2 * u);
            const QString text =
                (farbe == 0 ? QCoreApplication::translate("Bild", "heute: MSV %1 m/s bei %2 °KW v. OT")
                            : QCoreApplication::translate("Bild", "mit Dichtung Δ: MSV %1 m/s bei %2 °KW v. OT"))
                    .arg(qtext(calc::zahl_schreiben(w->msv, calc::Muster::f5_2, sep)).trimmed(),
                         qtext(calc::zahl_schreiben(w->msv_vor_ot, calc::Muster::f5_1, sep)).trimmed());
            schrift(p, 2.4 * u);
            p.setPen(kanal_farbe(farbe));
            schreiben_links(p, QRectF(feld.left() + u, zeile, QFontMetricsF(p.font()).horizontalAdvance(text), 3.2 * u), text);
            zeile += 3.4 * u;
        }
    }
    p.restore();
}

}  // namespace diagramm
