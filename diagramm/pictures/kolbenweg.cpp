#include "kolbenweg.h"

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
#include "diagramm/pictures/qtext.h"
#include "engine/plot_scales.h"

namespace diagramm {

namespace {

// A power of ten as "10" with the exponent's digits raised: "10⁵".
QString zehnerpotenz(int exponent) {
    static const char16_t hoch[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("10");
    for (const QChar c : QString::number(exponent)) text += QChar(hoch[c.digitValue()]);
    return text;
}

}  // namespace

// The ground is drawn from the scale and the labels' language alone (and the rectangle, which
// the kept ground's owner keys): every member of the scale is in the key, and a member added to
// Skala does not compile here until it is.
QString kolbenweg_grund(const Auswertung& a) {
    const auto [gezeichnet, raster, ziffer, zehner, y_max, schritte, einheit] = kolbenweg_skala(a);
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(int{gezeichnet})
        .arg(QString::number(raster, 'g', 17))
        .arg(ziffer)
        .arg(zehner)
        .arg(QString::number(y_max, 'g', 17))
        .arg(schritte)
        .arg(qtext(calc::einheit_name(einheit)))
        .arg(sprache_schluessel());
}

void kolbenweg_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u = std::min(r.width(), 1.8 * r.height()) / 100;
    const QRectF feld = r.adjusted(8 * u, 5 * u, -3 * u, -7 * u);
    const auto [gezeichnet, raster, ziffer, zehner, y_max, schritte, einheit] = kolbenweg_skala(a);
    const bool zoll = einheit == calc::Laengeneinheit::zoll;
    const QColor linie = gezeichnet ? QColor(Qt::black) : grau();
    const auto x = [&](double phi) { return feld.left() + phi / 360 * feld.width(); };
    // The scale's steps in the unit; the travel and the edges in mm, drawn at the same height.
    const auto y_einheit = [&](double v) { return feld.top() + v / y_max * feld.height(); };
    const auto y = [&](double s) { return y_einheit(static_cast<double>(calc::in_einheit(s, einheit))); };

    schrift(p, 2.6 * u);
    const QFontMetricsF m(p.font());
    if (has(layer, Layer::ground)) {
        // Grid and axes.
        winkel_gitter(p, feld, u);
        // Counted in whole steps: a sum of steps would stop growing where the step falls below the
        // numbers' precision.
        for (int i = 1; i <= schritte && i * raster < y_max; ++i)
            p.drawLine(QPointF(feld.left(), y_einheit(i * raster)), QPointF(feld.right(), y_einheit(i * raster)));
        p.setPen(QPen(linie, 0.25 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(feld);
        p.setPen(linie);
        winkel_zahlen(p, feld, u, m);
        // From five digits on, the labels count in the grid's power of ten, which the axis names.
        const bool in_zehnern = y_max >= 10000;
        for (int i = 0; i <= schritte; ++i) {
            const double s = i * raster;
            // Tenths of an inch with the decimal separator.
            const QString zahl = in_zehnern ? QString::number(i * ziffer)
                                 : zehner < 0 ? qtext(calc::zahl_schreiben(s, calc::Muster::f5_1, sep)).trimmed()
                                              : QString::number(s);
            p.drawText(QRectF(r.left(), y_einheit(s) - m.height() / 2, feld.left() - r.left() - u, m.height()),
                       Qt::AlignRight | Qt::AlignVCenter, zahl);
        }
        p.drawText(QRectF(feld.left(), feld.bottom() + 0.6 * u + m.height(), feld.width(), m.height()), Qt::AlignCenter,
                   QCoreApplication::translate("Bild", "Kurbelwinkel nach OT (°KW)"));
        p.drawText(QRectF(r.left(), r.top(), r.width(), 4.5 * u), Qt::AlignLeft | Qt::AlignVCenter,
                   in_zehnern ? (zoll ? QCoreApplication::translate("Bild", "Kolbenweg unter OT (%1 in)")
                                      : QCoreApplication::translate("Bild", "Kolbenweg unter OT (%1 mm)"))
                                    .arg(zehnerpotenz(zehner))
                   : zoll ? QCoreApplication::translate("Bild", "Kolbenweg unter OT (in)")
                          : QCoreApplication::translate("Bild", "Kolbenweg unter OT (mm)"));
    }

    if (gezeichnet && has(layer, Layer::figures)) {
        // The samples drawn: neighbours at least 0.8 u apart across the plot, where a chord
        // strays from the smooth curve by far less than a line's width; the first and last ones,
        // and the first of every 4° of the dashes, always.
        std::vector<calc::GradZeile> weg;
        weg.reserve(a.weg.size());
        for (std::size_t i = 0; i < a.weg.size(); ++i) {
            const calc::GradZeile& z = a.weg[i];
            if (i == 0 || i + 1 == a.weg.size() || x(z.winkel) - x(weg.back().winkel) >= 0.8 * u ||
                std::floor(z.winkel / 4) != std::floor(weg.back().winkel / 4))
                weg.push_back(z);
        }
        QPolygonF mit, ohne;
        mit.reserve(static_cast<qsizetype>(weg.size()));
        ohne.reserve(static_cast<qsizetype>(weg.size()));
        for (const calc::GradZeile& z : weg) {
            mit << QPointF(x(z.winkel), y(z.s_e));
            ohne << QPointF(x(z.winkel), y(z.s_0));
        }
        p.save();
        // Whole pixels: a clip with fractional edges is a mask in the raster engine, slower to fill.
        p.setClipRect(feld.toAlignedRect());
        for (std::size_t k = 0; k < 3; ++k) {
            if (!a.kanten[k] || std::isnan(*a.kanten[k])) continue;
            const double kante = *a.kanten[k];
            // An edge far outside the plot is drawn just outside it, where the clip hides it, rather
            // than at a coordinate no painter can take.
            const double ky =
                y_einheit(std::clamp(static_cast<double>(calc::in_einheit(kante, einheit)), -y_max, 2 * y_max));
            // Where the port is open: the exhaust and transfer while the crown is below their
            // edge, the intake while the skirt is above its edge; each span between the edge's
            // line and the curve, cut where the curve crosses the line.
            if (a.kanaele[k]) {
                QColor flaeche = kanal_farbe(k);
                flaeche.setAlpha(70);
                p.setPen(Qt::NoPen);
                p.setBrush(flaeche);
                // Without antialiasing: the curve and the edge's line are drawn over the span's
                // borders, and a plain fill costs a fraction of a smoothed one.
                p.setRenderHint(QPainter::Antialiasing, false);
                const auto offen = [&](double s) { return k < 2 ? s >= kante : s <= kante; };
                QPolygonF stueck;
                for (std::size_t i = 0; i < weg.size(); ++i) {
                    const calc::GradZeile& z = weg[i];
                    if (offen(z.s_e)) {
                        if (stueck.isEmpty()) {
                            // Where the curve crosses the line between this sample and the last.
                            double phi = z.winkel;
                            if (i > 0) {
                                const calc::GradZeile& v = weg[i - 1];
                                phi = v.winkel + (z.winkel - v.winkel) * (kante - v.s_e) / (z.s_e - v.s_e);
                            }
                            stueck << QPointF(x(phi), ky);
                        }
                        stueck << QPointF(x(z.winkel), y(z.s_e));
                    }
                    const bool ende = i + 1 == weg.size() || !offen(weg[i + 1].s_e);
                    if (!stueck.isEmpty() && ende) {
                        double phi = z.winkel;
                        if (i + 1 < weg.size()) {
                            const calc::GradZeile& n = weg[i + 1];
                            phi = z.winkel + (n.winkel - z.winkel) * (kante - z.s_e) / (n.s_e - z.s_e);
                        }
                        stueck << QPointF(x(phi), ky);
                        durchscheinend_fuellen(p, stueck);
                        stueck.clear();
                    }
                }
                p.setBrush(Qt::NoBrush);
                p.setRenderHint(QPainter::Antialiasing);
            }
            p.setPen(QPen(a.kanaele[k] ? kanal_farbe(k) : grau(), 0.35 * u));
            p.drawLine(QPointF(feld.left(), ky), QPointF(feld.right(), ky));
        }
        p.restore();
        for (std::size_t k = 0; k < 3; ++k) {
            if (!a.kanten[k] || *a.kanten[k] < 0 || calc::in_einheit(*a.kanten[k], einheit) > y_max) continue;
            p.setPen(a.kanaele[k] ? kanal_farbe(k) : grau());
            schrift(p, 2.4 * u);
            const QString kante = qtext(calc::laenge_schreiben(*a.kanten[k], calc::Muster::f5_2, einheit, sep));
            const QString text =
                (k == 2 ? (zoll ? QCoreApplication::translate("Bild", "%1 %2 in (Kolbenunterkante)")
                                : QCoreApplication::translate("Bild", "%1 %2 mm (Kolbenunterkante)"))
                        : (zoll ? QCoreApplication::translate("Bild", "%1 %2 in") : QCoreApplication::translate("Bild", "%1 %2 mm")))
                    .arg(kanal_name(k), kante);
            const double ky = y(*a.kanten[k]);
            // Beside the curve's far end, above the line for the crown's edges, below for the skirt's.
            schreiben_links(p, QRectF(x(4), k == 2 ? ky : ky - 3.2 * u, 90 * u, 3.2 * u), text);
        }
        // Dashed by hand, every other 4° drawn: Qt's dash stroker costs more than the rest of the
        // plot together.
        QPolygonF strich;
        for (qsizetype i = 0; i < ohne.size(); ++i) {
            if (static_cast<int>(weg[static_cast<std::size_t>(i)].winkel / 4) % 2 == 0) {
                strich << ohne[i];
            } else if (!strich.isEmpty()) {
                strich << ohne[i];
                band_malen(p, strich, 0.3 * u, grau());
                strich.clear();
            }
        }
        band_malen(p, strich, 0.3 * u, grau());
        band_malen(p, mit, 0.45 * u, Qt::black);
        if (a.ut) {
            p.setPen(QPen(Qt::black, 0.2 * u, Qt::DotLine));
            p.drawLine(QPointF(x(*a.ut), feld.top()), QPointF(x(*a.ut), feld.bottom()));
        }
        // Legend at the top, between the two TDC ends of the curve.
        schrift(p, 2.6 * u);
        const double ly = feld.top() + 2.5 * u;
        const double lx = x(140);
        p.setPen(QPen(Qt::black, 0.45 * u));
        p.drawLine(QPointF(lx, ly), QPointF(lx + 6 * u, ly));
        p.setPen(Qt::black);
        schreiben(p, QPointF(lx + 7 * u, ly + m.ascent() / 2.5), QCoreApplication::translate("Bild", "mit Schränkung"));
        p.setPen(QPen(grau(), 0.3 * u, Qt::DashLine));
        p.drawLine(QPointF(lx, ly + 3.5 * u), QPointF(lx + 6 * u, ly + 3.5 * u));
        p.setPen(Qt::black);
        schreiben(p, QPointF(lx + 7 * u, ly + 3.5 * u + m.ascent() / 2.5),
                  QCoreApplication::translate("Bild", "ohne Schränkung"));
    }
    p.restore();
}

}  // namespace diagramm
