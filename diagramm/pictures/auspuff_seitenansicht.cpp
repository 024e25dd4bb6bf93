#include "auspuff_seitenansicht.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"
#include "pipe/label_rows.h"

namespace diagramm {

namespace {

// A dimension line from x1 to x2 at y with end ticks.
void masslinie(QPainter& p, double x1, double x2, double y, double tick) {
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.drawLine(QPointF(x1, y - tick), QPointF(x1, y + tick));
    p.drawLine(QPointF(x2, y - tick), QPointF(x2, y + tick));
}

}  // namespace

void auspuff_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    (void)sep;
    if (!has(layer, Layer::figures)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u_voll = std::min(r.width() / 85, r.height() / 26);
    if (!a.auspuff || !a.auspuff_texte || !(u_voll > 0)) {
        const double u = std::max(u_voll, 0.0);
        schrift(p, 2.1 * u);
        const double rand = 1.5 * u;
        p.setPen(QPen(grau(), 0.2 * u));
        p.drawRect(r.adjusted(rand, rand, -rand, -rand));
        p.drawText(
            r.adjusted(3 * rand, 3 * rand, -3 * rand, -3 * rand), Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("Bild", "Kein Auspuff: %1").arg(QString::fromStdString(a.auspuff_fehler)));
        p.restore();
        return;
    }
    const calc::Auspuff& ap = *a.auspuff;
    const calc::AuspuffTexte& t = *a.auspuff_texte;
    const std::size_t n = ap.abschnitte.size();
    std::vector<double> x_mm{0};  // the sections' ends along the axis
    double d_max = 0;
    for (const calc::Rohrabschnitt& s : ap.abschnitte) {
        x_mm.push_back(x_mm.back() + s.laenge);
        d_max = std::max({d_max, s.d_ein, s.d_aus});
    }
    const double laenge = x_mm.back();
    // The diameters: at each end of a section, but a cylinder's once, at its start.
    struct Marke {
        double x_mm, d;
        QString text;
    };
    std::vector<Marke> durchmesser;
    for (std::size_t i = 0; i < n; ++i) {
        const calc::Rohrabschnitt& s = ap.abschnitte[i];
        if (i == 0) durchmesser.push_back({0, s.d_ein, QStringLiteral("Ø ") + qtext(t.abschnitte[i].d_ein)});
        if (s.d_ein != s.d_aus)
            durchmesser.push_back({x_mm[i + 1], s.d_aus, QStringLiteral("Ø ") + qtext(t.abschnitte[i].d_aus)});
        else if (i > 0 && ap.abschnitte[i - 1].d_ein == ap.abschnitte[i - 1].d_aus)
            durchmesser.push_back({x_mm[i], s.d_ein, QStringLiteral("Ø ") + qtext(t.abschnitte[i].d_ein)});
    }
    std::vector<QString> namen;
    for (std::size_t i = 0; i < n; ++i)
        namen.push_back(QString::fromUtf8(abschnitt_name(ap.abschnitte[i].name).data()) + QLatin1Char('\n') +
                        qtext(t.abschnitte[i].laenge));
    const double lt_mm = ap.resonanzlaenge;
    const bool flansch = ap.flanschlaenge.has_value();
    const bool zoll = a.einheit == calc::Laengeneinheit::zoll;
    const QString lt_text =
        (zoll ? QCoreApplication::translate("Bild", "L_t %1 in ab Kolbenoberkante am Auslass")
              : QCoreApplication::translate("Bild", "L_t %1 mm ab Kolbenoberkante am Auslass"))
            .arg(qtext(t.resonanzlaenge));
    const QString fl_text = !flansch ? QString()
                            : (zoll ? QCoreApplication::translate("Bild", "%1 in ab Zylinderflansch")
                                    : QCoreApplication::translate("Bild", "%1 mm ab Zylinderflansch"))
                                  .arg(qtext(t.flanschlaenge.value_or("")));

    // The letters, the scale and the rows of labels they leave: more rows leave less height, and a
    // smaller scale may take more rows; a few rounds settle it. Where the labels would leave the
    // pipe less than a third of the height, smaller letters.
    double u = u_voll, zh = 0, rand = 0, s = 0, x0 = 0;
    std::size_t oben = 1, unten = 1;
    std::vector<std::size_t> reihe_d(durchmesser.size()), reihe_n(n);
    // The labels' widths measured once at the full size, and taken in proportion at a smaller one
    // (with a little room for the rounding of the letters' sizes): measuring text costs more than
    // the rest of the picture.
    schrift(p, 2.1 * u_voll);
    const double voll_px = p.font().pixelSize();
    std::vector<double> breite_d, breite_n;
    for (const Marke& d : durchmesser) breite_d.push_back(breite(p, d.text));
    for (const QString& name : namen) breite_n.push_back(breite(p, name));
    for (const double faktor : {1.0, 0.85, 0.72, 0.6}) {
        u = u_voll * faktor;
        schrift(p, 2.1 * u);
        const QFontMetricsF m(p.font());
        zh = m.height();
        const double mass = faktor == 1.0 ? 1.0 : p.font().pixelSize() / voll_px * 1.05;
        rand = 1.5 * u;
        oben = unten = 1;
        for (int runde = 0; runde < 4; ++runde) {
            const double text_hoehe = (static_cast<double>(oben) + 0.6) * zh +
                                      (2 * static_cast<double>(unten) + 0.6) * zh + (flansch ? 2.6 : 1.4) * zh;
            s = std::min((r.width() - 2 * rand) / laenge, (r.height() - 2 * rand - text_hoehe) / d_max);
            if (!(s > 0)) break;
            x0 = r.left() + (r.width() - laenge * s) / 2;
            calc::Reihen ro(0.8 * u), ru(0.8 * u);
            for (std::size_t i = 0; i < durchmesser.size(); ++i) {
                const double w = breite_d[i] * mass;
                const double x = std::clamp(x0 + durchmesser[i].x_mm * s, r.left() + w / 2, r.right() - w / 2);
                reihe_d[i] = ro.setzen(x - w / 2, x + w / 2, x0 + durchmesser[i].x_mm * s);
            }
            for (std::size_t i = 0; i < n; ++i) {
                const double w = breite_n[i] * mass;
                const double x =
                    std::clamp(x0 + (x_mm[i] + x_mm[i + 1]) / 2 * s, r.left() + w / 2, r.right() - w / 2);
                reihe_n[i] = ru.setzen(x - w / 2, x + w / 2);
            }
            if (ro.anzahl() == oben && ru.anzahl() == unten) break;
            oben = ro.anzahl();
            unten = ru.anzahl();
        }
        if (s > 0 && s * d_max >= r.height() / 3) break;
        if (s > 0 && s * laenge >= 0.95 * (r.width() - 2 * rand)) break;
    }
    if (!(s > 0)) {
        p.restore();
        return;
    }
    // The drawing in the middle of the picture's height: the labels' rows above, the pipe, the rows
    // below and the lengths.
    const double belegt = (static_cast<double>(oben) + 0.6) * zh + d_max * s + 1.3 * zh +
                          2 * zh * static_cast<double>(unten) + (flansch ? 2.4 : 1.2) * zh;
    const double y_oben = r.top() + rand + std::max(0.0, (r.height() - 2 * rand - belegt) / 2) +
                          (static_cast<double>(oben) + 0.6) * zh;  // the labels' room above
    const double y_mitte = y_oben + d_max * s / 2;
    const double y_unten = y_mitte + d_max * s / 2;
    const auto X = [&](double mm) { return x0 + mm * s; };

    // The sections, a cone of a flagged angle tinted.
    p.setPen(QPen(Qt::black, 0.2 * u));
    for (std::size_t i = 0; i < n; ++i) {
        const calc::Rohrabschnitt& ab = ap.abschnitte[i];
        QPolygonF form;
        form << QPointF(X(x_mm[i]), y_mitte - ab.d_ein * s / 2) << QPointF(X(x_mm[i + 1]), y_mitte - ab.d_aus * s / 2)
             << QPointF(X(x_mm[i + 1]), y_mitte + ab.d_aus * s / 2) << QPointF(X(x_mm[i]), y_mitte + ab.d_ein * s / 2);
        p.setBrush(ab.warnung ? QColor(250, 200, 190) : QColor(225, 228, 232));
        p.drawPolygon(form);
    }
    // The axis, dash-dotted.
    p.setPen(QPen(grau(), 0.12 * u, Qt::DashDotLine));
    p.drawLine(QPointF(X(0) - u, y_mitte), QPointF(X(laenge) + u, y_mitte));

    // The diameters above, each with a leader to its place on the outline.
    p.setPen(QPen(Qt::black, 0.12 * u));
    for (std::size_t i = 0; i < durchmesser.size(); ++i) {
        const Marke& d = durchmesser[i];
        const double w = breite(p, d.text);
        const double x = std::clamp(X(d.x_mm), r.left() + w / 2, r.right() - w / 2);
        const double y = y_oben - (static_cast<double>(reihe_d[i]) + 0.5) * zh - 0.3 * zh;
        text_mittig(p, QPointF(x, y), d.text);
        p.drawLine(QPointF(X(d.x_mm), y + zh / 2), QPointF(X(d.x_mm), y_mitte - d.d * s / 2));
    }
    // Below: each section's name and length, a dimension line over its span.
    double y = y_unten + 0.6 * zh;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = breite(p, namen[i]);
        const double mitte = std::clamp((X(x_mm[i]) + X(x_mm[i + 1])) / 2, r.left() + w / 2, r.right() - w / 2);
        p.setPen(QPen(ap.abschnitte[i].warnung ? kanal_farbe(0) : QColor(Qt::black), 0.12 * u));
        const double oben_y = y + 0.2 * zh + 2 * zh * static_cast<double>(reihe_n[i]);
        const QStringList zeilen = namen[i].split(QLatin1Char('\n'));
        for (qsizetype z = 0; z < zeilen.size(); ++z)
            text_mittig(p, QPointF(mitte, oben_y + (static_cast<double>(z) + 0.5) * zh), zeilen[z]);
        p.setPen(QPen(Qt::black, 0.12 * u));
        masslinie(p, X(x_mm[i]) + 0.15 * u, X(x_mm[i + 1]) - 0.15 * u, y, 0.4 * u);
    }
    y += 0.2 * zh + 2 * zh * static_cast<double>(unten) + 0.5 * zh;
    // L_t from the piston face, and from the flange where the port's length is given.
    const auto laengenmass = [&](double von_mm, const QString& text) {
        p.setPen(QPen(Qt::black, 0.15 * u));
        masslinie(p, X(von_mm), X(lt_mm), y, 0.5 * u);
        const double w = breite(p, text);
        const double mitte = std::clamp((X(von_mm) + X(lt_mm)) / 2, r.left() + w / 2, r.right() - w / 2);
        text_mittig(p, QPointF(mitte, y + 0.6 * zh), text);
        y += 1.2 * zh;
    };
    laengenmass(0, lt_text);
    if (flansch) {
        const double fl = lt_mm - *ap.flanschlaenge;
        p.setPen(QPen(Qt::black, 0.15 * u, Qt::DashLine));
        p.drawLine(QPointF(X(fl), y_mitte - d_max * s / 2), QPointF(X(fl), y_unten));
        laengenmass(fl, fl_text);
    }
    p.restore();
}

}  // namespace diagramm
