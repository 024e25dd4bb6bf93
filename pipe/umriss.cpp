#include "umriss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numtext/texts.h"

namespace calc {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double grad = pi / 180;

// An arc through theta (radians, signed) about the origin with radius r, from the angle von,
// as corners with their bulges: quarter circles at most. The arc's end is the next corner's.
void bogen_anhaengen(std::vector<Ecke>& ecken, double r, double von, double theta) {
    // Tolerant of theta being a hair over a whole number of quarters, as 180° in radians is.
    const int n = std::max(1, static_cast<int>(std::ceil(std::abs(theta) / (pi / 2) - 1e-9)));
    const double schritt = theta / n, bulge = std::tan(schritt / 4);
    for (int k = 0; k < n; ++k) {
        const double a = von + k * schritt;
        ecken.push_back({r * std::cos(a), r * std::sin(a), bulge});
    }
}

// Where theta (radians) lies on the arc from anfang turning through winkel.
bool auf_bogen(double anfang, double winkel, double theta) {
    const double t = winkel >= 0 ? theta - anfang : anfang - theta;
    const double weg = t - 2 * pi * std::floor(t / (2 * pi));
    return weg <= std::abs(winkel);
}

Punkt drehen(Punkt p, double c, double s) { return {c * p.x - s * p.y, s * p.x + c * p.y}; }

}  // namespace

UmrissErgebnis ringsektor(double r_innen, double r_aussen, double winkel, double naht) {
    if (!std::isfinite(r_innen) || !std::isfinite(r_aussen) || !(r_innen > 0) || !(r_aussen > r_innen))
        return {{}, std::string(numtext::translate("Abwicklung", "Die Radien der Abwicklung müssen über 0 liegen, der innere unter dem äußeren"))};
    if (!std::isfinite(winkel) || !(winkel > 0) || winkel > 360)
        return {{}, std::string(numtext::translate("Abwicklung", "Der Winkel der Abwicklung muss über 0° und höchstens 360° sein"))};
    if (!std::isfinite(naht) || naht < 0) return {{}, std::string(numtext::translate("Abwicklung", "Die Nahtzugabe darf nicht unter 0 liegen"))};
    if (!(naht < r_innen)) return {{}, std::string(numtext::translate("Abwicklung", "Die Nahtzugabe muss kleiner als der innere Radius sein"))};
    // The flap runs below the edge at 0°; at the inner radius it reaches furthest round.
    const double alpha_innen = std::asin(naht / r_innen), alpha_aussen = std::asin(naht / r_aussen);
    const double w = winkel * grad;
    if (w + alpha_innen > 2 * pi + 1e-12)
        return {{},
                std::string(numtext::translate("Abwicklung", "Mit der Nahtzugabe überdeckt das Teil sich selbst: bitte in mehr Teile teilen oder die "
                "Zugabe verringern"))};

    Umriss u;
    // The flap's outer edge at y = −naht, from the inner arc to the outer one: the seam side.
    u.ecken.push_back({std::sqrt((r_innen - naht) * (r_innen + naht)), -naht, 0});
    u.naht = 0;
    u.zugabe = naht;
    bogen_anhaengen(u.ecken, r_aussen, -alpha_aussen, w + alpha_aussen);
    u.ecken[1] = {std::sqrt((r_aussen - naht) * (r_aussen + naht)), -naht, u.ecken[1].bulge};
    u.ecken.push_back({r_aussen * std::cos(w), r_aussen * std::sin(w), 0});
    bogen_anhaengen(u.ecken, r_innen, w, -(w + alpha_innen));
    u.falz[0] = {r_innen, 0};
    u.falz[1] = {r_aussen, 0};
    const double r_mitte = (r_innen + r_aussen) / 2;
    u.mitte = {r_mitte * std::cos(w / 2), r_mitte * std::sin(w / 2)};
    return {u, {}};
}

UmrissErgebnis rechteck(double breite, double laenge, double naht) {
    if (!std::isfinite(breite) || !std::isfinite(laenge) || !(breite > 0) || !(laenge > 0))
        return {{}, std::string(numtext::translate("Abwicklung", "Breite und Länge der Abwicklung müssen über 0 liegen"))};
    if (!std::isfinite(naht) || naht < 0) return {{}, std::string(numtext::translate("Abwicklung", "Die Nahtzugabe darf nicht unter 0 liegen"))};
    Umriss u;
    u.ecken = {{-naht, laenge, 0}, {-naht, 0, 0}, {breite, 0, 0}, {breite, laenge, 0}};
    u.naht = 0;
    u.zugabe = naht;
    u.falz[0] = {0, 0};
    u.falz[1] = {0, laenge};
    u.mitte = {breite / 2, laenge / 2};
    return {u, {}};
}

Bogen bogen(const Ecke& a, const Ecke& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, sehne = std::hypot(dx, dy);
    const double theta = 4 * std::atan(a.bulge);
    // The centre lies left of the chord for an arc turning counter-clockwise (under 180°).
    const double abstand = 0.5 / std::tan(theta / 2);
    Bogen g;
    g.mitte = {(a.x + b.x) / 2 - dy * abstand, (a.y + b.y) / 2 + dx * abstand};
    g.radius = sehne / (2 * std::abs(std::sin(theta / 2)));
    g.anfang = std::atan2(a.y - g.mitte.y, a.x - g.mitte.x);
    g.winkel = theta;
    return g;
}

double flaeche(const Umriss& u) {
    double summe = 0;
    const std::size_t n = u.ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Ecke& a = u.ecken[i];
        const Ecke& b = u.ecken[(i + 1) % n];
        summe += (a.x * b.y - b.x * a.y) / 2;
        if (a.bulge != 0) {
            // The circular segment between the chord and the arc.
            const Bogen g = bogen(a, b);
            summe += g.radius * g.radius / 2 * (g.winkel - std::sin(g.winkel));
        }
    }
    return summe;
}

double umfang(const Umriss& u) {
    double summe = 0;
    const std::size_t n = u.ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Ecke& a = u.ecken[i];
        const Ecke& b = u.ecken[(i + 1) % n];
        if (a.bulge == 0) {
            summe += std::hypot(b.x - a.x, b.y - a.y);
        } else {
            const Bogen g = bogen(a, b);
            summe += g.radius * std::abs(g.winkel);
        }
    }
    return summe;
}

Rahmen grenzen(const Umriss& u) {
    if (u.ecken.empty()) return {};
    Rahmen r{u.ecken[0].x, u.ecken[0].y, u.ecken[0].x, u.ecken[0].y};
    const auto dazu = [&](double x, double y) {
        r.links = std::min(r.links, x);
        r.rechts = std::max(r.rechts, x);
        r.unten = std::min(r.unten, y);
        r.oben = std::max(r.oben, y);
    };
    const std::size_t n = u.ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Ecke& a = u.ecken[i];
        dazu(a.x, a.y);
        if (a.bulge == 0) continue;
        // An arc reaches beyond its ends where it passes right, up, left or down of its centre.
        const Bogen g = bogen(a, u.ecken[(i + 1) % n]);
        for (int k = 0; k < 4; ++k) {
            const double theta = k * pi / 2;
            if (auf_bogen(g.anfang, g.winkel, theta))
                dazu(g.mitte.x + g.radius * std::cos(theta), g.mitte.y + g.radius * std::sin(theta));
        }
    }
    return r;
}

Umriss gedreht(const Umriss& u, double grad_) {
    const double c = std::cos(grad_ * grad), s = std::sin(grad_ * grad);
    Umriss d = u;
    for (Ecke& e : d.ecken) {
        const Punkt p = drehen({e.x, e.y}, c, s);
        e.x = p.x;
        e.y = p.y;
    }
    for (Punkt& p : d.falz) p = drehen(p, c, s);
    d.mitte = drehen(d.mitte, c, s);
    return d;
}

Umriss verschoben(const Umriss& u, double dx, double dy) {
    Umriss d = u;
    for (Ecke& e : d.ecken) {
        e.x += dx;
        e.y += dy;
    }
    for (Punkt& p : d.falz) p = {p.x + dx, p.y + dy};
    d.mitte = {d.mitte.x + dx, d.mitte.y + dy};
    return d;
}

Umriss ausgerichtet(const Umriss& u) {
    // A rectangle's area repeats every 90°; the first of nearly equal ones is taken.
    int beste = 0;
    double kleinste = 0;
    for (int g = 0; g < 90; ++g) {
        const Rahmen r = grenzen(gedreht(u, g));
        const double a = r.breite() * r.hoehe();
        if (g == 0 || a < kleinste * (1 - 1e-12)) {
            beste = g;
            kleinste = a;
        }
    }
    const Umriss d = gedreht(u, beste);
    const Rahmen r = grenzen(d);
    return verschoben(d, -r.links, -r.unten);
}

Beschriftung naht_beschriftung(const Umriss& u, double abstand) {
    if (u.ecken.empty()) return {};
    const Ecke& a = u.ecken[u.naht];
    const Ecke& b = u.ecken[(u.naht + 1) % u.ecken.size()];
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    // The part lies left of its counter-clockwise edges.
    Beschriftung m{{(a.x + b.x) / 2 - dy / l * abstand, (a.y + b.y) / 2 + dx / l * abstand}, std::atan2(dy, dx) / grad};
    if (m.winkel > 90) m.winkel -= 180;
    if (m.winkel <= -90) m.winkel += 180;
    return m;
}

}  // namespace calc
