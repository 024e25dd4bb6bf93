#include "kanalkarte.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"

namespace diagramm {

namespace {

constexpr double eps = 1e-9;
// A window without its far edge is drawn this far from its timing edge at least, mm.
constexpr double offen_mm = 10;
// Above and below what the map holds, mm.
constexpr double spielraum_mm = 3;

double umfang(const calc::Kanalkarte& k) { return std::numbers::pi * k.bohrung; }

std::size_t kanal_nummer(calc::Kanal k) { return static_cast<std::size_t>(k); }

Kartenstueck linie(QPointF a, QPointF b) { return {a, b, false, {}, 0, 0, 0}; }

Kartenstueck bogen(QPointF mitte, double r, double anfang, double winkel) {
    const auto punkt_bei = [&](double w) { return mitte + r * QPointF(std::cos(w * grad), std::sin(w * grad)); };
    return {punkt_bei(anfang), punkt_bei(anfang + winkel), true, mitte, r, anfang, winkel};
}

// A part of a window, unclipped: its outline in order, counter-clockwise from the upper edge's
// right end, and the line across its open end where it has one.
struct Teil {
    std::vector<Kartenstueck> umriss;
    std::optional<Kartenstueck> offen;
    double links, rechts, oben, unten;  // x and depth, mm
};

// A part from x0 to x1 between the depths d_oben and d_unten, its upper corners of radius r_oben,
// its lower of r_unten; offen_oben / offen_unten: that edge is not given.
Teil teil(double x0, double x1, double d_oben, double d_unten, double r_oben, double r_unten, bool offen_oben,
          bool offen_unten) {
    const double yo = -d_oben, yu = -d_unten;
    const double w = x1 - x0, h = yo - yu;
    double ro = offen_oben ? 0 : std::clamp(r_oben, 0.0, w / 2);
    double ru = offen_unten ? 0 : std::clamp(r_unten, 0.0, w / 2);
    if (ro + ru > h && ro + ru > 0) {
        const double f = std::max(h, 0.0) / (ro + ru);
        ro *= f;
        ru *= f;
    }
    Teil t{{}, std::nullopt, x0, x1, d_oben, d_unten};
    const auto gerade = [&](QPointF a, QPointF b) {
        if (std::hypot(b.x() - a.x(), b.y() - a.y()) > eps) t.umriss.push_back(linie(a, b));
    };
    const auto ecke = [&](QPointF m, double r, double anfang) {
        if (r > eps) t.umriss.push_back(bogen(m, r, anfang, 90));
    };
    if (!offen_oben) gerade({x1 - ro, yo}, {x0 + ro, yo});
    ecke({x0 + ro, yo - ro}, ro, 90);
    gerade({x0, yo - ro}, {x0, yu + ru});
    ecke({x0 + ru, yu + ru}, ru, 180);
    if (!offen_unten) gerade({x0 + ru, yu}, {x1 - ru, yu});
    ecke({x1 - ru, yu + ru}, ru, 270);
    gerade({x1, yu + ru}, {x1, yo - ro});
    ecke({x1 - ro, yo - ro}, ro, 0);
    if (offen_oben) t.offen = linie({x1, yo}, {x0, yo});
    if (offen_unten) t.offen = linie({x0, yu}, {x1, yu});
    // Open at the bottom, the outline starts up the right side, so that it runs end to end.
    if (offen_unten) {
        const auto start = std::find_if(t.umriss.begin(), t.umriss.end(), [&](const Kartenstueck& s) {
            return !s.bogen && std::abs(s.a.x() - x1) < eps && std::abs(s.a.y() - yu) < eps;
        });
        if (start != t.umriss.end()) std::rotate(t.umriss.begin(), start, t.umriss.end());
    }
    return t;
}

// The parts of a window at its own place, unclipped.
std::vector<Teil> teile(const calc::Kanalkarte& k, const calc::KartenFenster& f) {
    const double c = f.lage / 360 * umfang(k);
    const double w = std::max(f.breite, 0.0);
    const bool einlass = f.kanal == calc::Kanal::einlass;
    const double hoehe =
        f.hoehe ? std::max(*f.hoehe, 0.0) : einlass ? 1.5 * offen_mm : std::max(k.krone_ut - f.kante, offen_mm);
    const double d_oben = einlass ? f.kante - hoehe : f.kante;
    const double d_unten = einlass ? f.kante : f.kante + hoehe;
    const double r_oben = einlass ? f.radius_fern : f.radius;
    const double r_unten = einlass ? f.radius : f.radius_fern;
    const bool offen = !f.hoehe;
    std::vector<std::pair<double, double>> stuecke;
    if (f.steg > 0 && f.steg < w) stuecke = {{c - w / 2, c - f.steg / 2}, {c + f.steg / 2, c + w / 2}};
    else stuecke = {{c - w / 2, c + w / 2}};
    std::vector<Teil> aus;
    for (const auto& [x0, x1] : stuecke)
        aus.push_back(teil(x0, x1, d_oben, d_unten, r_oben, r_unten, offen && einlass, offen && !einlass));
    return aus;
}

Kartenstueck verschoben(Kartenstueck s, double dx) {
    s.a.rx() += dx;
    s.b.rx() += dx;
    s.mitte.rx() += dx;
    return s;
}

// The piece within links ≤ x ≤ rechts, or nothing; geschnitten says which end was cut.
struct Geschnitten {
    Kartenstueck stueck;
    bool a_geschnitten = false, b_geschnitten = false;
};
std::optional<Geschnitten> geschnitten(const Kartenstueck& s, double links, double rechts) {
    const auto drin = [&](double x) { return x >= links - 1e-9 && x <= rechts + 1e-9; };
    if (!s.bogen) {
        const double dx = s.b.x() - s.a.x();
        double t0 = 0, t1 = 1;
        if (std::abs(dx) < eps) {
            if (!drin(s.a.x())) return std::nullopt;
        } else {
            const double ta = (links - s.a.x()) / dx, tb = (rechts - s.a.x()) / dx;
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
            if (t1 - t0 < eps) return std::nullopt;
        }
        const QPointF d = s.b - s.a;
        return Geschnitten{linie(s.a + t0 * d, s.a + t1 * d), t0 > 0, t1 < 1};
    }
    // An arc of a quarter turn at most, within one quadrant: x runs monotonely along it, and the
    // part inside is one interval of its angle, its ends found by halving.
    const auto x_bei = [&](double w) { return s.mitte.x() + s.r * std::cos(w * grad); };
    const auto grenze = [&](double von, double bis, double x) {
        for (int i = 0; i < 200; ++i) {
            const double mitte = (von + bis) / 2;
            if ((x_bei(von) - x) * (x_bei(mitte) - x) <= 0) bis = mitte;
            else von = mitte;
        }
        return (von + bis) / 2;
    };
    double w0 = s.anfang, w1 = s.anfang + s.winkel;
    bool a_cut = false, b_cut = false;
    for (const double x : {links, rechts}) {
        const bool d0 = x == links ? x_bei(w0) >= x : x_bei(w0) <= x;
        const bool d1 = x == links ? x_bei(w1) >= x : x_bei(w1) <= x;
        if (!d0 && !d1) return std::nullopt;
        if (d0 != d1) {
            const double w = grenze(w0, w1, x);
            if (!d0) {
                w0 = w;
                a_cut = true;
            } else {
                w1 = w;
                b_cut = true;
            }
        }
    }
    if (w1 - w0 < 1e-9) return std::nullopt;
    return Geschnitten{bogen(s.mitte, s.r, w0, w1 - w0), a_cut, b_cut};
}

// A label of the map: its text, colour and box, and a line from it to what it names where it
// stands apart from it.
struct Marke {
    QString text;
    QColor farbe;
    QRectF kasten;
    std::optional<QLineF> fuehrung;
    bool fett = false;
};

bool ueberlappt(const QRectF& a, const QRectF& b) { return a.intersects(b); }

// Whether a line runs through a box: an end inside it, or across one of its sides.
bool kreuzt(const QLineF& l, const QRectF& r) {
    if (r.contains(l.p1()) || r.contains(l.p2())) return true;
    const QLineF seiten[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& seite : seiten)
        if (l.intersects(seite) == QLineF::BoundedIntersection) return true;
    return false;
}

QString zahl(double wert, calc::Muster muster, calc::Separators sep) {
    return qtext(calc::zahl_schreiben(wert, muster, sep));
}

QString laenge(double mm, calc::Laengeneinheit einheit, calc::Separators sep) {
    return qtext(calc::laenge_schreiben(mm, calc::Muster::f5_2, einheit, sep)) + QStringLiteral(" ") +
           qtext(calc::einheit_zeichen(einheit));
}

QPainterPath pfad(const std::vector<Kartenstueck>& stuecke, const Kartenmasse& m, double dx) {
    const auto geraet = [&](QPointF q) { return m.null + QPointF((q.x() + dx) * m.massstab, -q.y() * m.massstab); };
    QPainterPath p;
    if (stuecke.empty()) return p;
    p.moveTo(geraet(stuecke.front().a));
    for (const Kartenstueck& s : stuecke) {
        // An open part's outline runs on across its open end without a line.
        if (QLineF(p.currentPosition(), geraet(s.a)).length() > 1e-6 * m.massstab) p.moveTo(geraet(s.a));
        if (!s.bogen) {
            p.lineTo(geraet(s.b));
            continue;
        }
        const QPointF c = geraet(s.mitte);
        const double r = s.r * m.massstab;
        p.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), s.anfang, s.winkel);
    }
    return p;
}

// The shifts at which a part is drawn: its own place, and one turn over where it reaches past an end.
std::vector<double> verschiebungen(double links, double rechts, double u) {
    std::vector<double> aus{0};
    if (links < -u / 2) aus.push_back(u);
    if (rechts > u / 2) aus.push_back(-u);
    return aus;
}

}  // namespace

QString fenster_zeit(const calc::KartenFenster& f, calc::Separators sep) {
    if (!f.zeit) return {};
    const std::size_t n = kanal_nummer(f.kanal);
    if (f.kanal == calc::Kanal::einlass)
        return QCoreApplication::translate("Kanalkarte", "%1 %2 v. OT")
            .arg(ereignis(n, true), zahl(360 - f.zeit->oeffnet, calc::Muster::f5_1, sep) + QStringLiteral("°"));
    return QCoreApplication::translate("Kanalkarte", "%1 %2")
        .arg(ereignis(n, true), zahl(f.zeit->oeffnet, calc::Muster::f5_1, sep) + QStringLiteral("°"));
}

QString fenster_ziel(const calc::KartenFenster& f, calc::Separators sep) {
    // As typed: a whole angle without its ",0".
    const auto grad_text = [&](double w) {
        QString z = zahl(w, calc::Muster::f5_1, sep).trimmed();
        if (z.size() >= 2 && z.endsWith(QLatin1Char('0')) && !z.at(z.size() - 2).isDigit()) z.chop(2);
        return z + QStringLiteral("°");
    };
    QStringList winkel;
    if (f.ziel_hoch) winkel << QStringLiteral("↑") + grad_text(*f.ziel_hoch);
    if (f.ziel_seite) winkel << QStringLiteral("↔") + grad_text(*f.ziel_seite);
    if (winkel.isEmpty()) return {};
    return QCoreApplication::translate("Kanalkarte", "Ziel %1").arg(winkel.join(QLatin1Char(' ')));
}

QStringList fenster_zeilen(const calc::KartenFenster& f, calc::Separators sep) {
    QStringList zeilen{qtext(f.name)};
    for (const QString& z : {fenster_zeit(f, sep), fenster_ziel(f, sep)})
        if (!z.isEmpty()) zeilen << z;
    return zeilen;
}

bool kanalkarte_da(const calc::Kanalkarte& k) {
    return std::isfinite(k.bohrung) && k.bohrung > 0 && !k.fenster.empty();
}

QString keine_kanalkarte() {
    return QCoreApplication::translate("Kanalkarte",
                                       "es gibt keine Kanalkarte: sie braucht die Bohrung, den Kurbeltrieb und "
                                       "mindestens ein Fenster");
}

Fensterumriss fenster_umriss(const calc::Kanalkarte& k, const calc::KartenFenster& f) {
    const double u = umfang(k);
    Fensterumriss aus;
    for (const Teil& t : teile(k, f))
        for (const double dx : verschiebungen(t.links, t.rechts, u)) {
            std::vector<Kartenstueck> umriss;
            std::vector<QPointF> enden;  // cut ends on the map's ends
            const auto nehmen = [&](const Kartenstueck& s, std::vector<Kartenstueck>& ziel) {
                const auto g = geschnitten(verschoben(s, dx), -u / 2, u / 2);
                if (!g) return;
                ziel.push_back(g->stueck);
                if (g->a_geschnitten) enden.push_back(g->stueck.a);
                if (g->b_geschnitten) enden.push_back(g->stueck.b);
            };
            for (const Kartenstueck& s : t.umriss) nehmen(s, umriss);
            if (t.offen) nehmen(*t.offen, aus.offen);
            if (umriss.empty()) continue;
            // Closed along the end it was cut at: the cut ends there joined in pairs from the top.
            for (const double seite : {-u / 2, u / 2}) {
                std::vector<QPointF> hier;
                for (const QPointF& e : enden)
                    if (std::abs(e.x() - seite) < 1e-7) hier.push_back(e);
                std::sort(hier.begin(), hier.end(), [](QPointF a, QPointF b) { return a.y() > b.y(); });
                for (std::size_t i = 0; i + 1 < hier.size(); i += 2) umriss.push_back(linie(hier[i], hier[i + 1]));
            }
            aus.teile.push_back(std::move(umriss));
        }
    return aus;
}

Kartentiefe karten_tiefe(const calc::Kanalkarte& k) {
    double oben = std::min(0.0, k.krone_ot), unten = std::max(k.krone_ut, k.krone_ot);
    for (const auto& h : {k.hemd_ot, k.hemd_ut})
        if (h) {
            oben = std::min(oben, *h);
            unten = std::max(unten, *h);
        }
    for (const calc::KartenFenster& f : k.fenster)
        for (const Teil& t : teile(k, f)) {
            oben = std::min(oben, t.oben);
            unten = std::max(unten, t.unten);
        }
    return {oben - spielraum_mm, unten + spielraum_mm};
}

Kartenmasse karte_in(const QRectF& r, const calc::Kanalkarte& k) {
    const double u = std::min(r.width(), 1.4 * r.height()) / 100;
    const double s = std::max(1.0, 2.1 * u);
    const Kartentiefe t = karten_tiefe(k);
    const QRectF platz = r.adjusted(rand_links * s, 2 * s + rand_oben * s, -rand_rechts * s, -rand_unten * s);
    const double massstab = std::max(1e-6, std::min(platz.width() / umfang(k), platz.height() / (t.unten - t.oben)));
    const QPointF null(platz.center().x(), platz.top() - t.oben * massstab);
    return {massstab, null, s, std::max(1.0, 0.18 * u)};
}

void karte_zeichnen(QPainter& p, const Kartenmasse& m, const calc::Kanalkarte& k, calc::Separators sep,
                    calc::Laengeneinheit einheit, Layer layer, std::vector<QRectF>* kaesten) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u = umfang(k), s = m.schrift, ms = m.massstab;
    const Kartentiefe tiefe = karten_tiefe(k);
    const auto gx = [&](double x) { return m.null.x() + x * ms; };
    const auto gy = [&](double d) { return m.null.y() + d * ms; };
    const QRectF rahmen(QPointF(gx(-u / 2), gy(tiefe.oben)), QPointF(gx(u / 2), gy(tiefe.unten)));
    const bool zoll = einheit == calc::Laengeneinheit::zoll;
    std::vector<Marke> marken;
    schrift(p, s);
    const QFontMetricsF fm(p.font());
    const double zeile = fm.height();

    // The degrees along the top: every 30° where the numbers have room, else every 60° or 90°.
    const double breit = breite(p, QStringLiteral("-180°")) + 0.6 * s;
    const int schritt_grad = u / 12 * ms >= breit ? 30 : u / 6 * ms >= breit ? 60 : 90;
    // The depth's steps in the unit, at least two letters' heights apart.
    const double je_einheit = zoll ? 25.4 : 1;
    const std::array<double, 7> stufen = zoll ? std::array<double, 7>{0.1, 0.25, 0.5, 1, 2, 5, 10}
                                              : std::array<double, 7>{1, 2, 5, 10, 20, 50, 100};
    double stufe = stufen.back();
    for (const double st : stufen)
        if (st * je_einheit * ms >= 1.8 * zeile) {
            stufe = st;
            break;
        }
    const int erste = static_cast<int>(std::ceil(tiefe.oben / je_einheit / stufe - 1e-9));
    const int letzte = static_cast<int>(std::floor(tiefe.unten / je_einheit / stufe + 1e-9));

    if (has(layer, Layer::ground)) {
        p.setPen(QPen(QColor(225, 225, 225), 0.6 * m.linie));
        for (int phi = -150; phi < 180; phi += 30)
            p.drawLine(QPointF(gx(phi / 360.0 * u), rahmen.top()), QPointF(gx(phi / 360.0 * u), rahmen.bottom()));
        for (int i = erste; i <= letzte; ++i)
            p.drawLine(QPointF(rahmen.left(), gy(i * stufe * je_einheit)), QPointF(rahmen.right(), gy(i * stufe * je_einheit)));
        p.setPen(QPen(Qt::black, m.linie));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rahmen);
        // The exhaust's axis.
        p.setPen(QPen(Qt::black, m.linie, Qt::DashDotLine, Qt::FlatCap));
        p.drawLine(QPointF(gx(0), rahmen.top()), QPointF(gx(0), rahmen.bottom()));
        p.setPen(QPen(Qt::black, m.linie, Qt::SolidLine, Qt::FlatCap));
        for (int phi = -180; phi <= 180; phi += 30) {
            const double x = gx(phi / 360.0 * u);
            const bool lang = phi % 90 == 0;
            p.drawLine(QPointF(x, rahmen.top()), QPointF(x, rahmen.top() - (lang ? 0.7 : 0.4) * s));
        }
        for (int i = erste; i <= letzte; ++i)
            p.drawLine(QPointF(rahmen.left(), gy(i * stufe * je_einheit)), QPointF(rahmen.left() - 0.4 * s, gy(i * stufe * je_einheit)));
    }
    for (int phi = -180; phi <= 180; phi += schritt_grad) {
        const QString text = QString::number(phi) + QStringLiteral("°");
        const double w = breite(p, text) + 2;
        marken.push_back({text, Qt::black,
                          QRectF(gx(phi / 360.0 * u) - w / 2, rahmen.top() - 0.8 * s - zeile, w, zeile), std::nullopt,
                          phi == 0});
    }
    for (int i = erste; i <= letzte; ++i) {
        const double v = i * stufe;
        const QString text = zoll ? zahl(v, calc::Muster::f5_2, sep).trimmed() : QString::number(v, 'g', 6);
        const double w = breite(p, text) + 2;
        marken.push_back({text, Qt::black,
                          QRectF(rahmen.left() - 0.6 * s - w, gy(v * je_einheit) - zeile / 2, w, zeile), std::nullopt});
    }

    // The crown and the skirt at TDC and BDC, named at the right of the frame.
    struct Linie {
        double tiefe;
        QString name;
        bool hemd;
    };
    std::vector<Linie> linien{{k.krone_ot, QCoreApplication::translate("Kanalkarte", "OT"), false},
                              {k.krone_ut, QCoreApplication::translate("Kanalkarte", "UT"), false}};
    if (k.hemd_ot) linien.push_back({*k.hemd_ot, QCoreApplication::translate("Kanalkarte", "Hemd OT"), true});
    if (k.hemd_ut) linien.push_back({*k.hemd_ut, QCoreApplication::translate("Kanalkarte", "Hemd UT"), true});
    std::sort(linien.begin(), linien.end(), [](const Linie& a, const Linie& b) { return a.tiefe < b.tiefe; });
    {
        double frei = -1e300;
        for (const Linie& l : linien) {
            const double w = breite(p, l.name) + 2;
            const double y = std::max(gy(l.tiefe) - zeile / 2, frei);
            marken.push_back({l.name, l.hemd ? grau() : QColor(Qt::black),
                              QRectF(rahmen.right() + 0.5 * s, y, w, zeile), std::nullopt});
            frei = y + zeile;
        }
    }

    // The windows' parts, and where they stand on the map (device), for the labels to keep off.
    std::vector<QRectF> hindernisse;
    for (const calc::KartenFenster& f : k.fenster)
        for (const Teil& t : teile(k, f))
            for (const double dx : verschiebungen(t.links, t.rechts, u))
                hindernisse.push_back(
                    QRectF(QPointF(gx(t.links + dx), gy(t.oben)), QPointF(gx(t.rechts + dx), gy(t.unten)))
                        .intersected(rahmen)
                        .adjusted(-0.2 * s, -0.2 * s, 0.2 * s, 0.2 * s));
    // The circumference's text below the frame, between its marks.
    const QString umfang_text = QCoreApplication::translate("Kanalkarte", "π·B = %1").arg(laenge(u, einheit, sep));
    {
        const double w = breite(p, umfang_text) + 2;
        marken.push_back({umfang_text, Qt::black, QRectF(rahmen.center().x() - w / 2, rahmen.bottom() + 0.4 * s, w, zeile),
                          std::nullopt});
    }

    // Each window's name, timing and aim beside its timing edge: above it for the exhaust and the
    // transfers, below it for the intake, else the nearest free place further out, with a line
    // back to the edge.
    const std::size_t feste = marken.size();
    for (const calc::KartenFenster& f : k.fenster) {
        const QStringList zeilen = fenster_zeilen(f, sep);
        const QString text = zeilen.join(QLatin1Char('\n'));
        const double w = breite(p, text) + 2;
        const double h = zeile * static_cast<double>(zeilen.size());
        const bool einlass = f.kanal == calc::Kanal::einlass;
        const double c = gx(f.lage / 360 * u), kante = gy(f.kante);
        const double luft = 0.3 * s;
        const double gegenueber = c > rahmen.center().x() ? -u * ms : u * ms;
        // The line from a label at kasten to the edge of the copy it stands nearer to, where it
        // stands apart from it.
        const auto fuehrung_zu = [&](const QRectF& kasten) -> std::optional<QLineF> {
            const double abstand = einlass ? kasten.top() - kante : kante - kasten.bottom();
            const double ziel =
                std::abs(kasten.center().x() - c) <= std::abs(kasten.center().x() - c - gegenueber) ? c : c + gegenueber;
            if (abstand <= 1.5 * luft && std::abs(kasten.center().x() - ziel) <= w / 2 + 0.5 * s) return std::nullopt;
            const QPointF an(std::clamp(ziel, kasten.left(), kasten.right()), einlass ? kasten.top() : kasten.bottom());
            return QLineF(an, QPointF(std::clamp(ziel, rahmen.left(), rahmen.right()), kante));
        };
        // A place inside the frame, off the windows and the other labels, its line crossing no
        // other label and no other label's line crossing it.
        const auto frei = [&](const QRectF& r) {
            if (r.left() < rahmen.left() || r.right() > rahmen.right() || r.top() < rahmen.top() ||
                r.bottom() > rahmen.bottom())
                return false;
            for (const QRectF& o : hindernisse)
                if (ueberlappt(r, o)) return false;
            const std::optional<QLineF> linie = fuehrung_zu(r);
            for (std::size_t i = feste; i < marken.size(); ++i) {
                if (ueberlappt(r, marken[i].kasten)) return false;
                if (linie && kreuzt(*linie, marken[i].kasten)) return false;
                if (marken[i].fuehrung && kreuzt(*marken[i].fuehrung, r)) return false;
            }
            return true;
        };
        std::optional<QRectF> platz;
        const QRectF erster(c - w / 2, einlass ? kante + luft : kante - luft - h, w, h);
        // Outward from the edge first, then the other way: the free place nearest the edge, a step
        // aside counting half again as much as one down, so that a label stays over its window
        // rather than drift to its neighbour's; for a window across the seam also at the map's
        // other end.
        for (const double richtung : {einlass ? 1.0 : -1.0, einlass ? -1.0 : 1.0}) {
            double bester = 1e300;
            for (int stufe_y = richtung == (einlass ? 1.0 : -1.0) ? 0 : 1; stufe_y < 400; ++stufe_y) {
                const double dy = stufe_y * 0.25 * zeile;
                if (dy >= bester) break;
                for (const double seitlich : {0.0, -0.5, 0.5, -1.0, 1.0, -1.5, 1.5, -2.0, 2.0}) {
                    const double kosten = dy + 1.5 * std::abs(seitlich) * w;
                    if (kosten >= bester) continue;
                    const QRectF r = erster.translated(seitlich * w, richtung * dy);
                    const QRectF drueben = r.translated(gegenueber, 0);
                    if (frei(r)) platz = r;
                    else if (std::abs(f.lage) > 150 && frei(drueben)) platz = drueben;
                    else continue;
                    bester = kosten;
                }
            }
            if (platz) break;
        }
        const QRectF kasten = platz.value_or(erster);
        marken.push_back({text, kanal_farbe(kanal_nummer(f.kanal)), kasten, fuehrung_zu(kasten)});
    }

    if (has(layer, Layer::ground)) {
        // The crown (solid) and the skirt (dashed) at TDC and BDC.
        for (const Linie& l : linien) {
            p.setPen(QPen(l.hemd ? grau() : QColor(60, 60, 60), m.linie, l.hemd ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(rahmen.left(), gy(l.tiefe)), QPointF(rahmen.right(), gy(l.tiefe)));
        }
        // The circumference's marks at both ends of the frame and its dimension line.
        p.setPen(QPen(Qt::black, 1.5 * m.linie, Qt::SolidLine, Qt::FlatCap));
        const double unten = rahmen.bottom() + 2.6 * s, mass = rahmen.bottom() + 1.9 * s;
        p.drawLine(QPointF(rahmen.left(), rahmen.bottom()), QPointF(rahmen.left(), unten));
        p.drawLine(QPointF(rahmen.right(), rahmen.bottom()), QPointF(rahmen.right(), unten));
        p.setPen(QPen(Qt::black, m.linie, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(rahmen.left(), mass), QPointF(rahmen.right(), mass));
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        const double pfeil = 0.6 * s;
        for (const double seite : {1.0, -1.0}) {
            const double x = seite > 0 ? rahmen.left() : rahmen.right();
            p.drawPolygon(QPolygonF({QPointF(x, mass), QPointF(x + seite * pfeil, mass - pfeil / 3),
                                     QPointF(x + seite * pfeil, mass + pfeil / 3)}));
        }
        p.setBrush(Qt::NoBrush);
    }
    if (has(layer, Layer::figures)) {
        p.save();
        p.setClipRect(QRectF(rahmen.left(), rahmen.top() - 1e4, rahmen.width(), rahmen.height() + 2e4), Qt::IntersectClip);
        for (const calc::KartenFenster& f : k.fenster) {
            const QColor farbe = kanal_farbe(kanal_nummer(f.kanal));
            QColor flaeche = farbe;
            flaeche.setAlpha(45);
            for (const Teil& t : teile(k, f))
                for (const double dx : verschiebungen(t.links, t.rechts, u)) {
                    QPainterPath umriss = pfad(t.umriss, m, dx);
                    p.setPen(Qt::NoPen);
                    p.setBrush(flaeche);
                    p.drawPath(umriss);
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(farbe, 1.4 * m.linie, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                    p.drawPath(umriss);
                    if (t.offen) {
                        p.setPen(QPen(farbe, 1.4 * m.linie, Qt::DashLine, Qt::FlatCap));
                        p.drawPath(pfad({*t.offen}, m, dx));
                    }
                }
        }
        p.restore();
    }
    for (std::size_t i = 0; i < marken.size(); ++i) {
        const Marke& mk = marken[i];
        // The frame's numbers and names belong to the ground, the windows' labels to the figures.
        const bool figur = i >= feste;
        if (!has(layer, figur ? Layer::figures : Layer::ground)) continue;
        if (mk.fuehrung) {
            p.setPen(QPen(mk.farbe, 0.7 * m.linie));
            p.drawLine(*mk.fuehrung);
        }
        p.setPen(mk.farbe);
        schrift(p, s, mk.fett);
        text_mittig(p, mk.kasten.center(), mk.text);
    }
    if (kaesten != nullptr)
        for (const Marke& mk : marken) kaesten->push_back(mk.kasten);
    p.restore();
}

QString kanalkarte_grund(const calc::Kanalkarte& k, calc::Separators sep, calc::Laengeneinheit einheit) {
    const Kartentiefe t = karten_tiefe(k);
    QString linien;
    for (const auto& h : {k.hemd_ot, k.hemd_ut}) linien += h ? QString::number(*h, 'g', 17) + QLatin1Char(' ') : QStringLiteral("- ");
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(int{kanalkarte_da(k)})
        .arg(QString::number(k.bohrung, 'g', 17), QString::number(t.oben, 'g', 17), QString::number(t.unten, 'g', 17),
             QString::number(k.krone_ot, 'g', 17), QString::number(k.krone_ut, 'g', 17), linien)
        .arg(zahl(0.5, calc::Muster::f5_1, sep), qtext(calc::einheit_name(einheit)) + sprache_schluessel());
}

void kanalkarte_malen(QPainter& p, const QRectF& r, const calc::Kanalkarte& k, calc::Separators sep,
                      calc::Laengeneinheit einheit, Layer layer, std::vector<QRectF>* kaesten) {
    const double u = std::min(r.width(), 1.4 * r.height()) / 100;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!kanalkarte_da(k)) {
        if (has(layer, Layer::ground)) {
            p.setPen(grau());
            schrift(p, std::max(1.0, 2.4 * u));
            p.drawText(r.adjusted(4 * u, 4 * u, -4 * u, -4 * u), Qt::AlignCenter | Qt::TextWordWrap,
                       QCoreApplication::translate("Kanalkarte",
                                                   "Für die Kanalkarte die Bohrung, den Kurbeltrieb und mindestens "
                                                   "ein Fenster eingeben."));
        }
        p.restore();
        return;
    }
    const Kartenmasse m = karte_in(r, k);
    if (has(layer, Layer::ground)) {
        p.setPen(Qt::black);
        schrift(p, m.schrift);
        const QString titel =
            einheit == calc::Laengeneinheit::zoll
                ? QCoreApplication::translate("Kanalkarte",
                                              "Kanalkarte: Laufbuchse abgewickelt, von innen gesehen (in unter Zylinderoberkante)")
                : QCoreApplication::translate("Kanalkarte",
                                              "Kanalkarte: Laufbuchse abgewickelt, von innen gesehen (mm unter Zylinderoberkante)");
        const QRectF zeile(r.left() + 0.5 * m.schrift, r.top() + 0.4 * m.schrift, r.width() - m.schrift, 1.4 * m.schrift);
        schreiben_links(p, zeile, titel);
        if (kaesten != nullptr) kaesten->push_back(QRectF(zeile.topLeft(), QSizeF(breite(p, titel), zeile.height())));
    }
    karte_zeichnen(p, m, k, sep, einheit, layer, kaesten);
    p.restore();
}

}  // namespace diagramm
