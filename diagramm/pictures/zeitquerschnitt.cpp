#include "zeitquerschnitt.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"
#include "engine/plot_scales.h"

namespace diagramm {

namespace {

// The open-area plot's frame in the picture r, its letters' unit u, and its legend: each port
// kind computed, in its colour, at the top of the frame.
struct Flaechenrahmen {
    double u;
    QRectF feld;
};

Flaechenrahmen flaechen_rahmen(const QRectF& r) {
    // Flatter than the travel plot, below the tab's tables: its letters from a wider ratio.
    const double u = std::min(r.width(), 2.4 * r.height()) / 100;
    return {u, r.adjusted(9 * u, 5 * u, -3 * u, -7 * u)};
}

std::vector<std::pair<std::size_t, QString>> legenden_texte(const Auswertung& a) {
    std::vector<std::pair<std::size_t, QString>> texte;
    for (std::size_t kanal = 0; kanal < 3; ++kanal) {
        const Kennzahl aa = kanal == 0   ? Kennzahl::auslass_winkelflaeche
                            : kanal == 1 ? Kennzahl::ueberstroemer_winkelflaeche
                                         : Kennzahl::einlass_winkelflaeche;
        if (!a.werte[static_cast<std::size_t>(aa)]) continue;
        texte.emplace_back(
            kanal, QCoreApplication::translate("Bild", "%1 %2 mm²·°").arg(kanal_name(kanal), qtext(a.text(aa))));
    }
    // The blowdown, shaded in the exhaust's colour, last.
    if (a.werte[static_cast<std::size_t>(Kennzahl::vorauslass_winkelflaeche)])
        texte.emplace_back(0, QCoreApplication::translate("Bild", "Vorauslass (getönt) %1 mm²·°")
                                  .arg(qtext(a.text(Kennzahl::vorauslass_winkelflaeche))));
    return texte;
}

// The scale for the picture r, with the legend's widest line measured in its letters.
Flaechenskala skala(const Auswertung& a, const QRectF& r) {
    const Flaechenrahmen rahmen = flaechen_rahmen(r);
    const double u = rahmen.u;
    const auto texte = legenden_texte(a);
    QFont schrift_legende(QStringLiteral("Arial"));
    schrift_legende.setPixelSize(std::max(1, static_cast<int>(std::lround(2.4 * u))));
    const QFontMetricsF m(schrift_legende);
    double breite = 0;
    for (const auto& t : texte) breite = std::max(breite, m.horizontalAdvance(t.second));
    return flaechen_skala(a, u, rahmen.feld.width(), rahmen.feld.height(), breite, texte.size());
}

}  // namespace

QString flaechen_grund(const Auswertung& a, const QRectF& r) {
    const Flaechenskala k = skala(a, r);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(int{k.gezeichnet})
        .arg(QString::number(k.raster, 'g', 17))
        .arg(k.schritte)
        .arg(sprache_schluessel());
}

void flaechen_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Flaechenrahmen rahmen = flaechen_rahmen(r);
    const double u = rahmen.u;
    const QRectF feld = rahmen.feld;
    const Flaechenskala k = skala(a, r);
    const double y_max = k.raster * k.schritte;
    const QColor linie = k.gezeichnet ? QColor(Qt::black) : grau();
    const auto x = [&](double phi) { return feld.left() + phi / 360 * feld.width(); };
    const auto y = [&](double f) { return feld.bottom() - f / y_max * feld.height(); };

    schrift(p, 2.6 * u);
    const QFontMetricsF m(p.font());
    if (has(layer, Layer::ground)) {
        winkel_gitter(p, feld, u);
        for (int i = 1; i < k.schritte; ++i)
            p.drawLine(QPointF(feld.left(), y(i * k.raster)), QPointF(feld.right(), y(i * k.raster)));
        p.setPen(QPen(linie, 0.25 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(feld);
        p.setPen(linie);
        winkel_zahlen(p, feld, u, m);
        for (int i = 0; i <= k.schritte; ++i)
            p.drawText(QRectF(r.left(), y(i * k.raster) - m.height() / 2, feld.left() - r.left() - u, m.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(i * k.raster, 'g', 6));
        p.drawText(QRectF(feld.left(), feld.bottom() + 0.6 * u + m.height(), feld.width(), m.height()), Qt::AlignCenter,
                   QCoreApplication::translate("Bild", "Kurbelwinkel nach OT (°KW)"));
        p.drawText(QRectF(r.left(), r.top(), r.width(), 4.5 * u), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("Bild", "Offene Fläche aller Fenster (mm²)"));
    }
    if (k.gezeichnet && has(layer, Layer::figures)) {
        p.save();
        p.setClipRect(feld.toAlignedRect());
        // The blowdown: from the exhaust's opening to the transfer's, shaded under the exhaust's curve.
        const auto& vor = a.werte[static_cast<std::size_t>(Kennzahl::vorauslass_winkelflaeche)];
        if (vor && a.kanaele[0] && a.kanaele[1] && a.kanaele[1]->zeit.oeffnet > a.kanaele[0]->zeit.oeffnet) {
            const double von = a.kanaele[0]->zeit.oeffnet;
            const double bis = a.kanaele[1]->zeit.oeffnet;
            QPolygonF schatten;
            schatten << QPointF(x(von), y(0));
            for (const calc::OffeneFlaeche& f : a.flaechen)
                if (f.winkel > von && f.winkel < bis && f.auslass) schatten << QPointF(x(f.winkel), y(*f.auslass));
            // The exhaust's area where the transfer opens, between the whole degrees around it.
            const std::size_t i = static_cast<std::size_t>(std::floor(bis));
            if (i + 1 < a.flaechen.size() && a.flaechen[i].auslass && a.flaechen[i + 1].auslass) {
                const double t = bis - static_cast<double>(i);
                schatten << QPointF(x(bis), y((1 - t) * *a.flaechen[i].auslass + t * *a.flaechen[i + 1].auslass));
            }
            schatten << QPointF(x(bis), y(0));
            QColor farbe = kanal_farbe(0);
            farbe.setAlpha(80);
            p.setPen(Qt::NoPen);
            p.setBrush(farbe);
            // Plain, as the travel plot's spans: the curve is drawn over its border.
            p.setRenderHint(QPainter::Antialiasing, false);
            durchscheinend_fuellen(p, schatten);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::NoBrush);
        }
        // A kind of several windows: each window's area thin and dashed under the kind's sum.
        for (std::size_t kanal = 0; kanal < 3; ++kanal) {
            const auto& fenster = a.fenster_flaechen[kanal];
            if (fenster.size() < 2) continue;
            QPen pen(kanal_farbe(kanal), 0.25 * u, Qt::DashLine);
            p.setPen(pen);
            for (const std::vector<double>& werte : fenster) {
                QPolygonF kurve;
                for (std::size_t i = 0; i < werte.size() && i < a.flaechen.size(); ++i)
                    kurve << QPointF(x(a.flaechen[i].winkel), y(werte[i]));
                p.drawPolyline(kurve);
            }
        }
        for (std::size_t kanal = 0; kanal < 3; ++kanal) {
            const auto wert = [&](std::size_t i) -> std::optional<double> {
                const calc::OffeneFlaeche& f = a.flaechen[i];
                return kanal == 0 ? f.auslass : kanal == 1 ? f.ueberstroemer : f.einlass;
            };
            // The samples drawn: where the port is closed only the ends of the line along the
            // axis; where it is open, neighbours at least 0.8 u apart, and the last before and
            // the first after a closed span always.
            QPolygonF kurve;
            const std::size_t n = a.flaechen.size();
            for (std::size_t i = 0; i < n; ++i) {
                const auto w = wert(i);
                if (!w) continue;
                const bool zu = *w == 0;
                const bool rand = i == 0 || i + 1 == n || (wert(i - 1).value_or(0) == 0) != zu ||
                                  (wert(i + 1).value_or(0) == 0) != zu;
                const QPointF punkt(x(a.flaechen[i].winkel), y(*w));
                if (rand || (!zu && (kurve.isEmpty() || punkt.x() - kurve.back().x() >= 0.8 * u))) kurve << punkt;
            }
            band_malen(p, kurve, 0.45 * u, kanal_farbe(kanal));
        }
        p.restore();
        // The legend, where the scale has left it room.
        schrift(p, 2.4 * u);
        double zeile = feld.top() + 0.8 * u;
        for (const auto& [kanal, text] : legenden_texte(a)) {
            p.setPen(kanal_farbe(kanal));
            const double breite = QFontMetricsF(p.font()).horizontalAdvance(text);
            schreiben_links(p, QRectF(feld.left() + k.legende_links * feld.width(), zeile, breite, 3.2 * u), text);
            zeile += 3.4 * u;
        }
    }
    (void)sep;
    p.restore();
}

}  // namespace diagramm
