// The patterns' outlines against closed forms: the area and length of an annular sector with its
// seam flap (the flap's area integrated by hand) and of a rectangle, measured from the corners and
// bulges alone; the arcs' radii and centre; the enclosing rectangle; every refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "pipe/umriss.h"

namespace {

constexpr double pi = std::numbers::pi;

double relativ(double got, double expected) { return std::abs(got - expected) / std::abs(expected); }

// The area of {x ≥ 0, −h ≤ y ≤ 0, x² + y² ≤ r²}: ∫₋ₕ⁰ √(r² − y²) dy.
double unter_der_kante(double r, double h) { return h / 2 * std::sqrt(r * r - h * h) + r * r / 2 * std::asin(h / r); }

struct Sektor {
    const char* name;
    double r_innen, r_aussen, winkel, naht;
};

TEST(Umriss, RingsektorMisstSeineGeschlosseneForm) {
    const Sektor faelle[] = {
        {"a narrow cone", 120, 180, 30, 0},
        {"with a seam flap", 120, 180, 95.5, 8},
        {"a half ring", 50, 80, 180, 0},
        {"a large diffuser", 300, 650, 247.3, 10},
        {"a whole ring, cut open", 40, 90, 360, 0},
        {"nearly whole, with a flap", 100, 150, 350, 5},
    };
    for (const Sektor& f : faelle) {
        SCOPED_TRACE(f.name);
        const calc::UmrissErgebnis e = calc::ringsektor(f.r_innen, f.r_aussen, f.winkel, f.naht);
        ASSERT_EQ(e.fehler, "");
        const calc::Umriss& u = e.umriss;
        const double theta = f.winkel * pi / 180, h = f.naht, ri = f.r_innen, ra = f.r_aussen;
        const double a_innen = std::asin(h / ri), a_aussen = std::asin(h / ra);
        const double flaeche = theta / 2 * (ra * ra - ri * ri) + unter_der_kante(ra, h) - unter_der_kante(ri, h);
        const double umfang = theta * (ra + ri) + ra * a_aussen + ri * a_innen + (ra - ri) +
                              (std::sqrt(ra * ra - h * h) - std::sqrt(ri * ri - h * h));
        EXPECT_LT(relativ(calc::flaeche(u), flaeche), 1e-9) << calc::flaeche(u) << " against " << flaeche;
        EXPECT_LT(relativ(calc::umfang(u), umfang), 1e-9) << calc::umfang(u) << " against " << umfang;

        // Every arc a quarter circle at most, about the apex, on one of the two radii; the seam
        // side straight along y = −naht.
        int boegen = 0;
        for (std::size_t i = 0; i < u.ecken.size(); ++i) {
            const calc::Ecke& a = u.ecken[i];
            EXPECT_LE(std::abs(a.bulge), std::tan(pi / 8) + 1e-15);
            if (a.bulge == 0) continue;
            ++boegen;
            const calc::Bogen g = calc::bogen(a, u.ecken[(i + 1) % u.ecken.size()]);
            EXPECT_NEAR(std::hypot(g.mitte.x, g.mitte.y), 0, 1e-9);
            EXPECT_NEAR(std::min(std::abs(g.radius - ri), std::abs(g.radius - ra)), 0, 1e-9);
        }
        const int viertel_aussen = static_cast<int>(std::ceil((theta + a_aussen) / (pi / 2) - 1e-9));
        const int viertel_innen = static_cast<int>(std::ceil((theta + a_innen) / (pi / 2) - 1e-9));
        EXPECT_EQ(boegen, viertel_aussen + viertel_innen);
        EXPECT_EQ(u.ecken.size(), static_cast<std::size_t>(boegen + 2));
        const calc::Ecke& n0 = u.ecken[u.naht];
        const calc::Ecke& n1 = u.ecken[(u.naht + 1) % u.ecken.size()];
        EXPECT_EQ(n0.bulge, 0);
        EXPECT_EQ(n0.y, -h);
        EXPECT_EQ(n1.y, -h);

        // Turned and moved, the same part.
        const calc::Umriss d = calc::ausgerichtet(u);
        EXPECT_LT(relativ(calc::flaeche(d), flaeche), 1e-9);
        EXPECT_LT(relativ(calc::umfang(d), umfang), 1e-9);
        const calc::Rahmen r = calc::grenzen(d);
        EXPECT_NEAR(r.links, 0, 1e-9);
        EXPECT_NEAR(r.unten, 0, 1e-9);
    }
}

TEST(Umriss, RechteckMitNahtAnDerLaengsseite) {
    struct Fall {
        double breite, laenge, naht;
    };
    for (const Fall f : {Fall{250, 120, 0}, Fall{78.54, 300, 10}}) {
        const calc::UmrissErgebnis e = calc::rechteck(f.breite, f.laenge, f.naht);
        ASSERT_EQ(e.fehler, "");
        const calc::Umriss& u = e.umriss;
        EXPECT_LT(relativ(calc::flaeche(u), (f.breite + f.naht) * f.laenge), 1e-12);
        EXPECT_LT(relativ(calc::umfang(u), 2 * (f.breite + f.naht + f.laenge)), 1e-12);
        // The seam side is the one of length laenge, at x = −naht.
        const calc::Ecke& n0 = u.ecken[u.naht];
        const calc::Ecke& n1 = u.ecken[(u.naht + 1) % u.ecken.size()];
        EXPECT_EQ(n0.x, -f.naht);
        EXPECT_EQ(n1.x, -f.naht);
        EXPECT_EQ(std::abs(n1.y - n0.y), f.laenge);
    }
}

TEST(Umriss, RahmenUmfasstDieBoegen) {
    // A half ring over the x axis reaches the outer radius left, right and at the top.
    const calc::Rahmen r = calc::grenzen(calc::ringsektor(50, 80, 180, 0).umriss);
    EXPECT_NEAR(r.links, -80, 1e-9);
    EXPECT_NEAR(r.rechts, 80, 1e-9);
    EXPECT_NEAR(r.unten, 0, 1e-9);
    EXPECT_NEAR(r.oben, 80, 1e-9);
    // Turned by 90°, it lies left of the y axis.
    const calc::Rahmen g = calc::grenzen(calc::gedreht(calc::ringsektor(50, 80, 180, 0).umriss, 90));
    EXPECT_NEAR(g.links, -80, 1e-9);
    EXPECT_NEAR(g.rechts, 0, 1e-9);
    EXPECT_NEAR(g.unten, -80, 1e-9);
    EXPECT_NEAR(g.oben, 80, 1e-9);
}

TEST(Umriss, Verweigert) {
    const Sektor falsch[] = {
        {"inner radius 0", 0, 80, 90, 0},
        {"radii the wrong way", 90, 80, 90, 0},
        {"no angle", 50, 80, 0, 0},
        {"over a whole turn", 50, 80, 360.5, 0},
        {"a negative seam", 50, 80, 90, -1},
        {"a seam beyond the inner radius", 50, 80, 90, 50},
        {"a flap over the other end", 100, 150, 358, 5},
        {"not a number", std::nan(""), 80, 90, 0},
    };
    for (const Sektor& f : falsch)
        EXPECT_NE(calc::ringsektor(f.r_innen, f.r_aussen, f.winkel, f.naht).fehler, "") << f.name;
    EXPECT_NE(calc::rechteck(0, 100, 0).fehler, "");
    EXPECT_NE(calc::rechteck(100, -1, 0).fehler, "");
    EXPECT_NE(calc::rechteck(100, 100, -2).fehler, "");
}

}  // namespace
