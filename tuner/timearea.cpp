#include "timearea.h"

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <limits>
#include <string_view>

#include "calc/base_calculation.h"
#include "tuner/bisection.h"
#include "calc/kurbeltrieb.h"
#include "calc/distances_to_timings.h"

namespace calc {

namespace {

// The integrals' error target, relative to each piece; and the most halvings of a piece, which
// bound the work where the target is not met. The 21-point rule meets it on most pieces at once
// and on the rest within three halvings, where the 61-point one would take three times the
// evaluations of the travel.
constexpr long double toleranz = 1e-13L;
constexpr unsigned max_halbierungen = 6;
using Kronrod = boost::math::quadrature::gauss_kronrod<long double, 21>;

// The input of a port kind's window.
Eingabe eingabe(Kanal kanal, Fensterangabe angabe) {
    const Eingabe erste = kanal == Kanal::auslass         ? Eingabe::auslass_anzahl
                          : kanal == Kanal::ueberstroemer ? Eingabe::ueberstroemer_anzahl
                                                          : Eingabe::einlass_anzahl;
    return static_cast<Eingabe>(static_cast<int>(erste) + static_cast<int>(angabe));
}

[[noreturn]] void fenster_fehler(std::string_view name, Eingabe erste, std::string_view was, Fensterangabe key) {
    throw TunerFault(numtext::einsetzen(numtext::translate("Zeitquerschnitt", "Bitte bei \"%1\" %2 eingeben"),
                                        {name, was}),
                     erste == Eingabe::fensterliste
                         ? erste
                         : static_cast<Eingabe>(static_cast<int>(erste) + static_cast<int>(key)));
}

// θ − cos θ·sin θ for cos θ = 1 − t, t in [0, 1]: the two corners' circles up to t·ρ, per ρ².
// Below t = 0.1, where its two terms would cancel their digits, as the series of the same area
// 2·∫₀ᵗ √(2τ − τ²) dτ = 2√2·Σ c_k·t^(k+3/2)/(k + 3/2), c_k the coefficients of √(1 − τ/2), which
// fall by t/4 a term.
Ext zwei_ecken(Ext t) {
    if (t.value() >= 0.1L) {
        const Ext u = Ext(1) - t;
        return arccos(u) - u * wurzel(t * (Ext(2) - t));
    }
    Ext summe = 0;
    Ext glied = 1;  // c_k·t^k
    // A term below a quarter of the sum's last place leaves it as it is, and so does every smaller
    // one after it: the sum is that of all sixteen terms, bit for bit.
    for (int k = 0; k < 16; ++k) {
        const Ext glied_k = glied / (Ext(k) + 1.5L);
        if (k > 0 && std::fabs(glied_k.value()) < std::fabs(summe.value()) * 0x1p-66L) break;
        summe = summe + glied_k;
        glied = glied * (Ext(0.5L) - k) / (k + 1) * -0.5L * t;
    }
    return Ext(2) * wurzel(Ext(2) * t) * t * summe;
}

// G(t) = ∫₀ᵗ (1 − √(1 − τ²)) dτ = t − t·√(1 − t²)/2 − arcsin(t)/2 for t in [0, 1]: one far
// corner's cut-off area up to t·ρ_f, per ρ_f². Below t = 1/4, where the closed form cancels its
// digits, as its series Σ b_k·t^(2k+1)/(2k + 1), b_k the coefficients of 1 − √(1 − τ²), which fall
// by t² a term.
Ext fern_ecke(Ext t) {
    if (t.value() >= 0.25L) {
        const Ext u = wurzel((Ext(1) - t) * (Ext(1) + t));
        const Ext arcsin_t = u.value() > 0 ? arctan(t / u) : Ext(exact_pi / 2);
        return t - t * u / 2 - arcsin_t / 2;
    }
    Ext summe = 0;
    Ext b = 0.5L;       // b_k
    Ext potenz = t * t * t;  // t^(2k+1)
    for (int k = 1; k < 24; ++k) {
        const Ext glied = b * potenz / (Ext(2 * k) + 1);
        // As in zwei_ecken: a term below a quarter of the sum's last place changes nothing more.
        if (k > 1 && glied.value() < summe.value() * 0x1p-66L) break;
        summe = summe + glied;
        b = b * (Ext(2 * k) - 1) / (Ext(2 * k) + 2);
        potenz = potenz * t * t;
    }
    return summe;
}

// Where a piece's integrand has a root-like end: the corners' y^(3/2) where the window opens
// (anfang, ende) or where the far corners close it to its height; beide for both ends.
enum class Null { keine, anfang, ende, beide };

// ∫ a(y(φ)) dφ over [a, b], as an integral over u in [0, 1]: φ = a + (b − a)·u, or where the area
// starts (ends) at y = 0, φ = a + (b − a)·u² (φ = b − (b − a)·u²), whose dφ = 2(b − a)·u du cancels
// the y^(3/2) of the corners. Boost 1.74's adaptive rule reports each subinterval's |Kronrod −
// Gauss| before scaling it to the subinterval's width; on [0, 1], whose subintervals are at most
// half as wide as [−1, 1], the sum it reports bounds the error from above. genauigkeit: the
// relative error to get below.
long double stueck(const Fenster& f, const std::function<Ext(long double)>& y, long double a, long double b, Null null,
                   long double genauigkeit) {
    const Ext h = Ext(b) - a;
    const auto integrand = [&](long double u) {
        const Ext uu = Ext(u) * u;
        switch (null) {
        case Null::keine:
            return (fensterflaeche(f, y((Ext(a) + h * u).value())) * h).value();
        case Null::anfang:
            return (fensterflaeche(f, y((Ext(a) + h * uu).value())) * 2 * h * u).value();
        case Null::beide: {
            // φ = a + (b − a)·(3u² − 2u³): dφ = 6(b − a)·u·(1 − u) du vanishes at both ends.
            const Ext s = uu * (Ext(3) - Ext(2) * u);
            return (fensterflaeche(f, y((Ext(a) + h * s).value())) * 6 * h * u * (Ext(1) - u)).value();
        }
        case Null::ende:
            break;
        }
        return (fensterflaeche(f, y((Ext(b) - h * uu).value())) * 2 * h * u).value();
    };
    long double fehler = 0;
    long double betrag = 0;
    const long double wert =
        Kronrod::integrate(integrand, 0.0L, 1.0L, max_halbierungen, genauigkeit, &fehler, &betrag);
    if (!(fehler <= genauigkeit * betrag)) throw ArithmeticFault("integral not converged");
    return wert;
}

// One window's integral piece by piece: between von, the angles of teilung and bis. y_fehler: how
// far the rounding of y may be off (mm); no rule integrates below that, and a piece whose height
// stays below y_fehler·1e15 is integrated to y_fehler/y_max·1e2 rather than 1e-13, so that a
// piece that is all rounding is not halved as deep as the integration goes.
std::vector<Ext> stuecke(const Fenster& f, const std::function<Ext(long double)>& y, long double von, long double bis,
                         std::span<const long double> teilung, bool null_am_anfang, bool null_am_ende,
                         long double y_fehler, std::span<const long double> wurzelstellen = {}) {
    const auto wurzelstelle = [&](long double phi) {
        return std::find(wurzelstellen.begin(), wurzelstellen.end(), phi) != wurzelstellen.end();
    };
    // A corner radius gives the area a y^(3/2) where it opens; without one it is smooth there.
    const bool ecken = f.radius.value() > 0;
    // The height at the cuts: y is monotone between them, each piece on one side of the dead centre.
    const auto hoehe = [&](long double phi) {
        const long double h = y(phi).value();
        return f.hoehe && h > f.hoehe->value() ? f.hoehe->value() : h;
    };
    std::vector<Ext> out;
    long double a = von;
    long double y_a = y_fehler > 0 ? hoehe(a) : 0;
    for (std::size_t i = 0; i <= teilung.size(); ++i) {
        const long double b = i < teilung.size() ? teilung[i] : bis;
        if (!(b > a)) {
            out.emplace_back(0);
            continue;
        }
        const bool am_anfang = (ecken && null_am_anfang && a == von) || wurzelstelle(a);
        const bool am_ende = (ecken && null_am_ende && b == bis) || wurzelstelle(b);
        const Null null = am_anfang && am_ende ? Null::beide
                          : am_anfang          ? Null::anfang
                          : am_ende            ? Null::ende
                                               : Null::keine;
        const long double y_b = y_fehler > 0 ? hoehe(b) : 0;
        const long double y_max = y_a > y_b ? y_a : y_b;
        const long double genauigkeit =
            y_fehler > 0 && !(y_fehler * 100 < toleranz * y_max) ? (y_max > 0 ? y_fehler * 100 / y_max : 1) : toleranz;
        out.push_back(stueck(f, y, a, b, null, genauigkeit));
        a = b;
        y_a = y_b;
    }
    return out;
}

struct Kurbel {
    Triebwerk t;
    Ext beta;
    double h_eff;
    double ut;
};

Ext weg(const Kurbel& k, long double phi) {
    return weg_mit_schraenkung(k.t.H, k.t.L, k.t.e, pi_wert_basis, k.beta, Ext(-phi));
}

// The cosine of x (|x| below some thousand radians) with the argument reduced here: x less the
// nearest multiple n of π/2, π/2 taken in three parts of which n times each of the first two is
// exact (Cody and Waite's reduction), then the C library's cosine or sine of the remainder
// within ±π/4, which skips its multiple-precision reduction. Within an ulp of std::cos(x): for the integrands alone, whose
// pieces are integrated to 1e-13; the events and the figures keep the base calculation's cosine.
Ext kosinus_reduziert(Ext x) {
    constexpr long double zwei_durch_pi = 0xa2f9836e4e44152ap-64L;
    constexpr long double c1 = 0xc90fdaa2p-31L;               // π/2 to 32 bits
    constexpr long double c2 = 0x85a308d3p-65L;               // the next 32 bits
    constexpr long double c3 = 0x98cc51701b839a25p-132L;      // the rest, to 64 bits
    const long double v = x.value();
    if (!(std::fabs(v) < 1000)) return kosinus(x);
    // The nearest whole number, by adding and taking away 1,5·2^63 in round-to-nearest.
    constexpr long double ganz = 0xcp60L;
    const long double n = (v * zwei_durch_pi + ganz) - ganz;
    const long double r = ((v - n * c1) - n * c2) - n * c3;
    switch (static_cast<long>(n) & 3) {
    case 0: return Ext(std::cos(r));
    case 1: return Ext(-std::sin(r));
    case 2: return Ext(-std::cos(r));
    default: break;
    }
    return Ext(std::sin(r));
}

// The travel of weg with that cosine, for the integrands: the same terms in the same order.
Ext weg_integrand(const Kurbel& k, long double phi) {
    const Ext H = k.t.H;
    const Ext L = k.t.L;
    const Ext e = k.t.e;
    const Ext P(pi_wert_basis);
    const Ext a = Ext(exact_pi) / 180 * Ext(-phi);
    const Ext x1 = kosinus_reduziert(k.beta + a - P * 0.5) * H * 0.5;
    const Ext x2 = wurzel(quadrat(H * 0.5 + L) - quadrat(e));
    const Ext x3 = wurzel(quadrat(L) - quadrat(kosinus_reduziert(P - a - k.beta) * H * 0.5 + e));
    return x2 - x3 - x1;
}

// Where the travel passes ziel going down, in [0, ut], and going up, in [ut, 360]: the doubles
// that the port events' bisections give, by nearest_root. A travel it does not reach on a half
// gives that half's dead centre.
struct Durchgang {
    double ab;
    double auf;
};
Durchgang durchgang(const Kurbel& k, long double ziel) {
    return {nearest_root(0, k.ut, [&](long double phi) { return (weg(k, phi) - ziel).value(); }),
            nearest_root(k.ut, 360, [&](long double phi) { return (Ext(ziel) - weg(k, phi)).value(); })};
}

// The same with the integrands' travel: where a piece is cut (a corner's or the height's
// crossing), which needs no more than the integrals' own precision.
Durchgang durchgang_integrand(const Kurbel& k, long double ziel) {
    return {nearest_root(0, k.ut, [&](long double phi) { return (weg_integrand(k, phi) - ziel).value(); }),
            nearest_root(k.ut, 360, [&](long double phi) { return (Ext(ziel) - weg_integrand(k, phi)).value(); })};
}

// A port kind: its windows and the travel at its edge.
struct Kanalmodell {
    Kanal kanal;
    Fenster fenster;
    Ext x;
};

Ext freigelegt(const Kanalmodell& m, Ext s) { return m.kanal == Kanal::einlass ? m.x - s : s - m.x; }

// The open span and its dead centre: the exhaust's and transfer's from the opening on the way
// down to the closing on the way up, around BDC; the intake's from its opening on the way up
// across TDC, past 360.
struct Spanne {
    long double von;
    long double totpunkt;
    long double bis;
};
Spanne offene_spanne(const Kurbel& k, const Kanalmodell& m, const Durchgang& d) {
    if (m.kanal != Kanal::einlass) return {d.ab, k.ut, d.auf};
    return {d.auf, 360, d.ab + 360.0L};
}

// The angles inside the span where y passes ρ and h_w, and the dead centre, ascending: the
// crown uncovers an exhaust or transfer window going down; the skirt an intake window going up,
// and covers it again after TDC. extra: one more angle before the dead centre to cut at.
std::vector<long double> schnitte(const Kurbel& k, const Kanalmodell& m, const Spanne& s,
                                  std::optional<long double> extra, std::vector<long double>* wurzelstellen = nullptr) {
    const Fenster& f = m.fenster;
    std::vector<Ext> hoehen;
    if (f.radius.value() > 0 && (!f.hoehe || f.radius.value() < f.hoehe->value())) hoehen.push_back(f.radius);
    if (f.hoehe && f.radius_fern.value() > 0) {
        const Ext unter_ecken = *f.hoehe - f.radius_fern;
        if (unter_ecken.value() > f.radius.value()) hoehen.push_back(unter_ecken);
    }
    if (f.hoehe) hoehen.push_back(*f.hoehe);
    std::vector<long double> vorher;
    std::vector<long double> nachher;
    if (extra) vorher.push_back(*extra);
    for (const Ext h : hoehen) {
        const bool einlass = m.kanal == Kanal::einlass;
        const Durchgang d = durchgang_integrand(k, (einlass ? m.x - h : m.x + h).value());
        vorher.push_back(einlass ? d.auf : d.ab);
        nachher.push_back(einlass ? d.ab + 360.0L : d.auf);
        // The far corners close the width to the height as a root: the pieces on both sides of it
        // take it smooth.
        if (wurzelstellen && f.hoehe && f.radius_fern.value() > 0 && h.value() == f.hoehe->value()) {
            wurzelstellen->push_back(vorher.back());
            wurzelstellen->push_back(nachher.back());
        }
    }
    std::vector<long double> out;
    std::sort(vorher.begin(), vorher.end());
    std::sort(nachher.begin(), nachher.end());
    for (const long double phi : vorher)
        if (phi > s.von && phi < s.totpunkt && (out.empty() || phi > out.back())) out.push_back(phi);
    if (s.totpunkt > s.von && s.totpunkt < s.bis) out.push_back(s.totpunkt);
    for (const long double phi : nachher)
        if (phi > s.totpunkt && phi < s.bis && (out.empty() || phi > out.back())) out.push_back(phi);
    return out;
}

// n·∫ a dφ of a port kind over its open span, where the travel passes its edge at offen; with
// ueberstroemer_oeffnet (the exhaust's) also over its part before the transfer opens, the
// blowdown, whose pieces are the span's first.
struct Flaechen {
    Ext spanne;
    Ext vorauslass;
};
Flaechen winkelflaechen(const Kurbel& k, const Kanalmodell& m, const Durchgang& offen,
                        std::optional<long double> ueberstroemer_oeffnet) {
    const Spanne s = offene_spanne(k, m, offen);
    std::vector<long double> wurzeln;
    const std::vector<long double> t = schnitte(k, m, s, ueberstroemer_oeffnet, &wurzeln);
    const std::function<Ext(long double)> y = [&](long double phi) { return freigelegt(m, weg_integrand(k, phi)); };
    // The travel x2 − x3 − x1 rounds terms as large as H/2 + L: a few units in their last place.
    const long double y_fehler = (std::abs(k.t.H.value()) + std::abs(k.t.L.value()) + std::abs(k.t.e.value())) *
                                 std::numeric_limits<long double>::epsilon() * 16;
    const std::vector<Ext> teile = stuecke(m.fenster, y, s.von, s.bis, t, true, true, y_fehler, wurzeln);
    Ext spanne = 0;
    Ext vorauslass = 0;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        spanne = spanne + teile[i];
        if (ueberstroemer_oeffnet && i < t.size() && t[i] <= *ueberstroemer_oeffnet) vorauslass = spanne;
    }
    return {m.fenster.anzahl * spanne, m.fenster.anzahl * vorauslass};
}

// Everything read, in the order of the inputs: the crank drive and the bore, then each port kind's
// windows and edge.
struct Gelesen {
    Kurbel kurbel;
    Ext B;
    std::optional<Kanalmodell> kanal[3];
    std::optional<Ext> ueberstroemer_x;  // the transfer's edge, for the blowdown
};

const std::optional<FensterZahlen>& fenster_von(const ZeitquerschnittEingaben& e, Kanal kanal) {
    return kanal == Kanal::auslass ? e.auslass : kanal == Kanal::ueberstroemer ? e.ueberstroemer : e.einlass;
}

constexpr Kanal kanaele[] = {Kanal::auslass, Kanal::ueberstroemer, Kanal::einlass};
constexpr Eingabe kante[] = {Eingabe::abstand_a, Eingabe::abstand_u, Eingabe::abstand_e};

Ext bohrung_pruefen(const Feldzahlen& felder) {
    const Ext B = endlich(felder[Eingabe::bohrung], basis_meldung(), Eingabe::bohrung);
    if (!(B.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    return B;
}

// The crank's angles, each edge checked where its port kind is asked (the transfer's also for the
// blowdown): the fields' and the evaluation's numbers both end here.
Gelesen aufbauen(const Triebwerk& t, Ext B, const std::optional<Fenster> (&fenster)[3],
                 const std::optional<Ext> (&x)[3], bool vorauslass);
Gelesen lesen_zahlen(const ZeitquerschnittZahlen& z, bool mit_vorauslass);

// mit_vorauslass: the transfer's edge too where the exhaust is asked for.
Gelesen lesen(const Feldzahlen& felder, const ZeitquerschnittEingaben& e, bool mit_vorauslass) {
    enter_extended_mode();
    const Triebwerk t = triebwerk_pruefen(felder);
    const Ext B = bohrung_pruefen(felder);
    std::optional<Fenster> fenster[3];
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto& zahlen = fenster_von(e, kanaele[i])) fenster[i] = fenster_pruefen(kanaele[i], *zahlen, B);
    const bool vorauslass = mit_vorauslass && fenster[0];
    std::optional<Ext> x[3];
    for (std::size_t i = 0; i < 3; ++i)
        if (fenster[i] || (i == 1 && vorauslass)) x[i] = Ext(weg_pruefen(felder, kante[i]));
    if (fenster[2]) {
        const double K = speichern(endlich(felder[Eingabe::kolben], basis_meldung(), Eingabe::kolben));
        if (!(K > 0)) throw TunerFault(laenge_meldung(), Eingabe::kolben);
        // The skirt's lower edge reaches the intake port one piston length lower.
        x[2] = *x[2] - K;
    }
    return aufbauen(t, B, fenster, x, vorauslass);
}

// The numbers' windows checked in the order of the texts', then as the texts' are.
Gelesen lesen_zahlen(const ZeitquerschnittZahlen& z, bool mit_vorauslass) {
    enter_extended_mode();
    if (!(z.bohrung.value() > 0) || !std::isfinite(z.bohrung.value()))
        throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    std::optional<Fenster> fenster[3];
    for (std::size_t i = 0; i < 3; ++i)
        if (z.fenster[i]) fenster[i] = fenster_pruefen(kanaele[i], *z.fenster[i], z.bohrung);
    // A port kind without the travel at its edge is not asked, and the blowdown not without the
    // transfer's.
    std::optional<Ext> x[3];
    for (std::size_t i = 0; i < 3; ++i) {
        x[i] = z.kante[i];
        if (!x[i]) fenster[i].reset();
    }
    const bool vorauslass = mit_vorauslass && fenster[0] && x[1];
    if (!fenster[1] && !vorauslass) x[1].reset();
    if (!fenster[0]) x[0].reset();
    if (!fenster[2]) x[2].reset();
    return aufbauen(z.triebwerk, z.bohrung, fenster, x, vorauslass);
}

Gelesen aufbauen(const Triebwerk& t, Ext B, const std::optional<Fenster> (&fenster)[3],
                 const std::optional<Ext> (&x)[3], bool vorauslass) {
    const double h_eff = hub_effektiv_pruefen(t);
    Gelesen g{{t, 0, h_eff, 0}, B, {}, std::nullopt};
    kurbeltrieb_schritt([&] {
        g.kurbel.beta = beta_winkel(t.H, t.L, t.e);
        g.kurbel.ut = ut_winkel(t);
    });
    for (std::size_t i = 0; i < 3; ++i) {
        if (!x[i]) continue;
        kante_pruefen(kanaele[i], h_eff, *x[i]);
        if (fenster[i]) g.kanal[i] = Kanalmodell{kanaele[i], *fenster[i], *x[i]};
    }
    if (vorauslass) g.ueberstroemer_x = x[1];
    return g;
}

// A speed or target that is given must be a finite number above 0.
void ueber_null_pruefen(const std::optional<Ext>& z, std::string_view meldung, Eingabe eingabe) {
    if (z && !(z->value() > 0 && std::isfinite(z->value()))) throw TunerFault(meldung, eingabe);
}

}  // namespace

std::string_view kanal_name(Kanal kanal) {
    switch (kanal) {
    case Kanal::auslass:
        return numtext::translate("Zeitquerschnitt", "Auslass");
    case Kanal::ueberstroemer:
        return numtext::translate("Zeitquerschnitt", "Überströmer");
    case Kanal::einlass:
        break;
    }
    return numtext::translate("Zeitquerschnitt", "Einlass");
}

Fenster fenster_pruefen(Kanal kanal, const FensterZahlen& z, Ext B) {
    return fenster_pruefen(kanal_name(kanal), eingabe(kanal, Fensterangabe::anzahl), z, B);
}

Fenster fenster_pruefen(std::string_view name, Eingabe erste, const FensterZahlen& z, Ext B) {
    enter_extended_mode();
    const std::string_view anzahl_was = numtext::translate("Zeitquerschnitt", "eine ganze Anzahl Fenster ab 1");
    const std::string_view breite_was = numtext::translate("Zeitquerschnitt", "eine (korrekte) Fensterbreite über 0 bis zur Bohrung");
    const std::string_view abwicklung_was = numtext::translate("Zeitquerschnitt", "eine (korrekte) abgewickelte Breite über 0 bis zum halben Bohrungsumfang");
    const std::string_view eine_breite_was = numtext::translate("Zeitquerschnitt", "entweder eine Fensterbreite oder eine abgewickelte Breite");
    const std::string_view radius_was = numtext::translate("Zeitquerschnitt", "einen (korrekten) Eckenradius von 0 bis zur halben Fensterbreite");
    const std::string_view hoehe_was = numtext::translate("Zeitquerschnitt", "eine (korrekte) Fensterhöhe über 0");
    const std::string_view fern_was = numtext::translate("Zeitquerschnitt", "einen (korrekten) Eckenradius an der fernen Kante von 0 bis zur halben Fensterbreite, mit einer Fensterhöhe, die beide Eckenradien fasst");
    const std::string_view steg_was = numtext::translate("Zeitquerschnitt", "eine (korrekte) Stegbreite ab 0, schmaler als das Fenster");
    // A number that is not finite (a text that did not read: a NaN) fails as one out of range.
    const auto endlich = [](const Ext x) { return std::isfinite(x.value()); };
    const auto fehler = [&](std::string_view was, Fensterangabe key) { fenster_fehler(name, erste, was, key); };

    Fenster f{1, 0, 0, std::nullopt};
    if (z.anzahl) {
        f.anzahl = *z.anzahl;
        const long double n = f.anzahl.value();
        if (!endlich(f.anzahl) || !(n >= 1 && std::floor(n) == n)) fehler(anzahl_was, Fensterangabe::anzahl);
    }
    const bool mit_breite = z.breite.has_value();
    if (mit_breite == z.abwicklung.has_value())
        fehler(eine_breite_was, mit_breite ? Fensterangabe::abwicklung : Fensterangabe::breite);
    if (mit_breite) {
        f.breite = *z.breite;
        if (!endlich(f.breite) || !(f.breite.value() > 0 && f.breite.value() <= B.value()))
            fehler(breite_was, Fensterangabe::breite);
    } else {
        // The arc w_dev on the bore's circle spans 2·w_dev/B, its chord B·sin(w_dev/B).
        const Ext winkel = *z.abwicklung / B;
        if (!endlich(*z.abwicklung) || !(winkel.value() > 0 && winkel.value() <= exact_pi / 2))
            fehler(abwicklung_was, Fensterangabe::abwicklung);
        f.breite = B * sinus(winkel);
    }
    if (z.steg && !(z.steg->value() == 0)) {
        // A bridge of width b down the middle leaves two halves: of the chords (w − b)/2 each, of
        // the developed widths the projection of each half's arc, B/2·(sin(w_dev/B) − sin(b/B)).
        const Ext b = *z.steg;
        const Ext ganz = mit_breite ? *z.breite : *z.abwicklung;
        if (!endlich(b) || !(b.value() > 0 && b.value() < ganz.value())) fehler(steg_was, Fensterangabe::steg);
        f.breite = mit_breite ? (f.breite - b) / 2 : (f.breite - B * sinus(b / B)) / 2;
        f.teile = 2;
        if (!(f.breite.value() > 0)) fehler(steg_was, Fensterangabe::steg);
    }
    if (z.radius) {
        f.radius = *z.radius;
        if (!endlich(f.radius) || !(f.radius.value() >= 0 && f.radius.value() <= (f.breite / 2).value()))
            fehler(radius_was, Fensterangabe::radius);
    }
    if (z.hoehe) {
        f.hoehe = *z.hoehe;
        if (!endlich(*f.hoehe) || !(f.hoehe->value() > 0)) fehler(hoehe_was, Fensterangabe::hoehe);
    }
    if (z.radius_fern && !(z.radius_fern->value() == 0)) {
        f.radius_fern = *z.radius_fern;
        if (!endlich(f.radius_fern) || !f.hoehe || !(f.radius_fern.value() > 0) ||
            !(f.radius_fern.value() <= (f.breite / 2).value()) ||
            !((f.radius + f.radius_fern).value() <= f.hoehe->value()))
            fehler(fern_was, Fensterangabe::radius_fern);
    }
    return f;
}

Ext fensterflaeche(const Fenster& f, Ext y) {
    if (!(y.value() > 0)) return Ext(0);
    if (f.hoehe && y.value() > f.hoehe->value()) y = *f.hoehe;
    const Ext w = f.breite;
    const Ext rho = f.radius;
    // Between the corners a rectangle; in each corner the circle of radius ρ from its lowest
    // point up to y, whose area is ρ²/2·(θ − cos θ·sin θ) with cos θ = 1 − t.
    Ext a = y.value() >= rho.value() ? w * y - (Ext(2) - Ext(exact_pi) / 2) * quadrat(rho)
                                     : (w - rho * 2) * y + quadrat(rho) * zwei_ecken(y / rho);
    if (f.radius_fern.value() > 0) {
        const Ext s = y - (*f.hoehe - f.radius_fern);
        if (s.value() > 0) {
            const Ext t = s.value() < f.radius_fern.value() ? s / f.radius_fern : Ext(1);
            a = a - Ext(2) * quadrat(f.radius_fern) * fern_ecke(t);
        }
    }
    return f.teile.value() == 1 ? a : a * f.teile;
}

Ext winkelflaeche_fenster(const Fenster& f, const std::function<Ext(long double)>& y, long double von, long double bis,
                          std::span<const long double> teilung, bool null_am_anfang, bool null_am_ende) {
    enter_extended_mode();
    Ext summe = 0;
    for (const Ext teil : stuecke(f, y, von, bis, teilung, null_am_anfang, null_am_ende, 0)) summe = summe + teil;
    return summe;
}

namespace {

// The figures of what is read: the speed and the target checked after the edges.
Zeitquerschnitte berechnen(const Gelesen& g, const std::optional<Ext>& N, const std::optional<Ext>& sta_ziel) {
    ueber_null_pruefen(N, drehzahl_meldung(), Eingabe::drehzahl);
    ueber_null_pruefen(sta_ziel, sta_ziel_meldung(), Eingabe::sta_ziel);
    const Kurbel& k = g.kurbel;
    // A displacement beyond the double range is the bore's: the effective stroke is a stroke's.
    const double V = [&] {
        try {
            return hubvolumen(pi_wert_basis, k.h_eff, g.B);
        } catch (const CalculationFault&) {
            throw TunerFault(basis_meldung(), Eingabe::bohrung);
        }
    }();
    // A bore so small that the displacement vanishes in the arithmetic.
    if (!(V > 0)) throw TunerFault(laenge_meldung(), Eingabe::bohrung);

    const auto ergebnis = [&](Ext aa) {
        Zeitquerschnitt z{kurbeltrieb_schritt([&] { return speichern(aa); }), std::nullopt, std::nullopt};
        if (N) {
            // AA / (6·N) in mm²·s, per cm³ of the displacement, in ms. A speed so small that
            // the time overflows is the speed's fault.
            try {
                z.sta = speichern(aa / (Ext(6) * *N * V) * 1000);
            } catch (const CalculationFault&) {
                throw TunerFault(drehzahl_meldung(), Eingabe::drehzahl);
            }
        }
        if (sta_ziel) {
            // The STA's formula solved for the speed; a target so small that it overflows is its fault.
            try {
                z.drehzahl_ziel = speichern(aa * 1000 / (Ext(6) * V * *sta_ziel));
            } catch (const CalculationFault&) {
                throw TunerFault(sta_ziel_meldung(), Eingabe::sta_ziel);
            }
        }
        return z;
    };
    // Where the travel passes each edge; the transfer's once, for its span and the blowdown.
    std::optional<Durchgang> offen[3];
    kurbeltrieb_schritt([&] {
        for (std::size_t i = 0; i < 3; ++i)
            if (g.kanal[i]) offen[i] = durchgang(k, g.kanal[i]->x.value());
        if (g.ueberstroemer_x && !offen[1]) offen[1] = durchgang(k, g.ueberstroemer_x->value());
    });
    const std::optional<long double> ueberstroemer_oeffnet =
        g.ueberstroemer_x ? std::optional<long double>(offen[1]->ab) : std::nullopt;

    Zeitquerschnitte out;
    std::optional<Zeitquerschnitt>* ziel[3] = {&out.auslass, &out.ueberstroemer, &out.einlass};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!g.kanal[i]) continue;
        const Flaechen f = kurbeltrieb_schritt(
            [&] { return winkelflaechen(k, *g.kanal[i], *offen[i], i == 0 ? ueberstroemer_oeffnet : std::nullopt); });
        *ziel[i] = ergebnis(f.spanne);
        if (i == 0 && ueberstroemer_oeffnet) out.vorauslass = ergebnis(f.vorauslass);
    }
    return out;
}

std::vector<OffeneFlaeche> flaechen(const Gelesen& g, std::span<const double> winkel) {
    std::vector<OffeneFlaeche> out;
    out.reserve(winkel.size());
    kurbeltrieb_schritt([&] {
        for (const double phi : winkel) {
            // One travel for the three port kinds.
            const Ext s = weg(g.kurbel, phi);
            OffeneFlaeche p{phi, std::nullopt, std::nullopt, std::nullopt};
            std::optional<double>* ziel[3] = {&p.auslass, &p.ueberstroemer, &p.einlass};
            for (std::size_t i = 0; i < 3; ++i) {
                if (!g.kanal[i]) continue;
                const Kanalmodell& m = *g.kanal[i];
                *ziel[i] = speichern(m.fenster.anzahl * fensterflaeche(m.fenster, freigelegt(m, s)));
            }
            out.push_back(p);
        }
    });
    return out;
}

}  // namespace

Zeitquerschnitte zeitquerschnitte_rechnen(const ZeitquerschnittZahlen& zahlen) {
    const Gelesen g = lesen_zahlen(zahlen, zahlen.vorauslass);
    return berechnen(g, zahlen.drehzahl, zahlen.sta_ziel);
}

std::vector<OffeneFlaeche> offene_flaechen_rechnen(const ZeitquerschnittZahlen& zahlen,
                                                   std::span<const double> winkel) {
    return flaechen(lesen_zahlen(zahlen, false), winkel);
}

Zeitquerschnitte zeitquerschnitte_berechnen(const Feldzahlen& felder, const ZeitquerschnittEingaben& eingaben) {
    const Gelesen g = lesen(felder, eingaben, eingaben.vorauslass);
    return berechnen(g, eingaben.drehzahl, eingaben.sta_ziel);
}

ZeitquerschnitteTexte zeitquerschnitt_texte(const Feldzahlen& felder, Separators sep,
                                            const ZeitquerschnittEingaben& eingaben) {
    const Zeitquerschnitte z = zeitquerschnitte_berechnen(felder, eingaben);
    const auto text = [&](const std::optional<Zeitquerschnitt>& q) -> std::optional<ZeitquerschnittText> {
        if (!q) return std::nullopt;
        ZeitquerschnittText t{zahl_schreiben(q->winkelflaeche, Muster::f5_2, sep), std::nullopt};
        if (q->sta) t.sta = zahl_schreiben(*q->sta, Muster::f5_3, sep);
        return t;
    };
    return {text(z.auslass), text(z.ueberstroemer), text(z.einlass), text(z.vorauslass)};
}

std::vector<OffeneFlaeche> offene_flaechen(const Feldzahlen& felder, const ZeitquerschnittEingaben& eingaben,
                                           std::span<const double> winkel) {
    return flaechen(lesen(felder, eingaben, false), winkel);
}

double auslassbreite_prozent(const Feldzahlen& felder, const FensterZahlen& auslass) {
    enter_extended_mode();
    const Ext B = bohrung_pruefen(felder);
    return auslassbreite_prozent(auslass, B);
}

double auslassbreite_prozent(const FensterZahlen& auslass, Ext B) {
    enter_extended_mode();
    if (!(B.value() > 0) || !std::isfinite(B.value())) throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    // A bridge is checked, but the rings run over the whole window's width.
    Fenster f = fenster_pruefen(Kanal::auslass, auslass, B);
    if (auslass.steg) {
        FensterZahlen ganz = auslass;
        ganz.steg.reset();
        ganz.radius.reset();
        ganz.radius_fern.reset();
        f = fenster_pruefen(Kanal::auslass, ganz, B);
    }
    return kurbeltrieb_schritt([&] { return speichern(f.breite / B * 100); });
}

}  // namespace calc

namespace calc {

namespace {

constexpr std::array<Zielart, 4> zielarten = {Zielart::auslass, Zielart::ueberstroemer, Zielart::einlass,
                                              Zielart::vorauslass};

// A whole number of revolutions a minute, its thousands grouped as the settings group them.
std::string ganze_drehzahl(double n) {
    if (!std::isfinite(n) || std::abs(n) >= 1e18) return zahl_schreiben(n, Muster::f5_1, deutsch);
    std::string ziffern = std::to_string(std::llround(n));
    for (auto i = static_cast<std::ptrdiff_t>(ziffern.size()) - 3; i > 0; i -= 3)
        ziffern.insert(static_cast<std::size_t>(i), "\u2009");
    return ziffern;
}

std::string ohne_blanks(const std::string& text) { return text.substr(std::min(text.find_first_not_of(' '), text.size())); }

struct Zylinder {
    Kurbel kurbel;
    Ext B;
    double V = 0;
    std::array<std::vector<Kanalmodell>, 3> kanaele;
    std::optional<Ext> vorauslass_x;
};

[[noreturn]] void fenster_werfen(TunerFault f, std::size_t kanal, std::size_t j) {
    f.fenster_kanal = static_cast<int>(kanal);
    f.fenster = static_cast<int>(j);
    throw f;
}

double hubvolumen_pruefen(const Kurbel& k, Ext B) {
    const double V = [&] {
        try {
            return hubvolumen(pi_wert_basis, k.h_eff, B);
        } catch (const CalculationFault&) {
            throw TunerFault(basis_meldung(), Eingabe::bohrung);
        }
    }();
    if (!(V > 0)) throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    return V;
}

Zylinder zylinder_lesen(const ZylinderZahlen& z) {
    enter_extended_mode();
    if (!(z.bohrung.value() > 0) || !std::isfinite(z.bohrung.value()))
        throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    Zylinder c;
    const double h_eff = hub_effektiv_pruefen(z.triebwerk);
    c.kurbel = Kurbel{z.triebwerk, 0, h_eff, 0};
    kurbeltrieb_schritt([&] {
        c.kurbel.beta = beta_winkel(z.triebwerk.H, z.triebwerk.L, z.triebwerk.e);
        c.kurbel.ut = ut_winkel(z.triebwerk);
    });
    c.B = z.bohrung;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < z.kanaele[i].size(); ++j) {
            const KanalFenster& w = z.kanaele[i][j];
            try {
                const Fenster f = fenster_pruefen(w.name, w.erste, w.zahlen, c.B);
                if (w.erste == Eingabe::fensterliste && !(w.x.value() > 0 && w.x.value() < h_eff))
                    throw TunerFault(
                        numtext::einsetzen(numtext::translate("Zeitquerschnitt",
                                                              "Bitte bei \"%1\" eine (korrekte) Kante innerhalb des Hubs eingeben"),
                                           {w.name}),
                        Eingabe::fensterliste);
                kante_pruefen(kanaele[i], h_eff, w.x);
                c.kanaele[i].push_back(Kanalmodell{kanaele[i], f, w.x});
            } catch (const TunerFault& f) {
                fenster_werfen(f, i, j);
            }
        }
    if (z.vorauslass_x && !c.kanaele[0].empty()) {
        kante_pruefen(Kanal::ueberstroemer, h_eff, *z.vorauslass_x);
        c.vorauslass_x = z.vorauslass_x;
    }
    c.V = hubvolumen_pruefen(c.kurbel, c.B);
    return c;
}

std::optional<long double> ueberstroemer_oeffnet(const Zylinder& c) {
    if (!c.vorauslass_x) return std::nullopt;
    return kurbeltrieb_schritt([&] { return static_cast<long double>(durchgang(c.kurbel, c.vorauslass_x->value()).ab); });
}

// The events of an edge from where the travel passes it, as the port events write them (the
// same doubles: nearest_root ends where their bisection ends).
Steuerzeit zeit_aus(Kanal kanal, const Durchgang& d) {
    const auto in_der_umdrehung = [](double phi) { return phi >= 360 ? phi - 360 : phi; };
    if (kanal != Kanal::einlass) return {d.ab, in_der_umdrehung(d.auf), speichern(Ext(d.auf) - d.ab)};
    return {in_der_umdrehung(d.auf), d.ab, speichern(Ext(d.ab) + 360 - d.auf)};
}

// A window's angle-area with its count, its part before the transfer opens, and its events.
struct FensterFlaechen {
    Flaechen flaechen;
    Steuerzeit zeit;
};
FensterFlaechen fenster_flaechen(const Zylinder& c, const Kanalmodell& m, std::optional<long double> uo) {
    return kurbeltrieb_schritt([&] {
        const Durchgang d = durchgang(c.kurbel, m.x.value());
        return FensterFlaechen{winkelflaechen(c.kurbel, m, d, m.kanal == Kanal::auslass ? uo : std::nullopt),
                               zeit_aus(m.kanal, d)};
    });
}

// The STA of an angle-area at the speed N (ms·mm²/cm³), unstored.
Ext sta_von(Ext aa, Ext N, double V) { return aa / (Ext(6) * N * V) * 1000; }

}  // namespace

Steuerzeit fenster_steuerzeit(Kanal kanal, const Triebwerk& t, double ut, Ext x) {
    enter_extended_mode();
    return kurbeltrieb_schritt([&] {
        const Kurbel k{t, beta_winkel(t.H, t.L, t.e), 0, ut};
        return zeit_aus(kanal, durchgang(k, x.value()));
    });
}

Ext sta_in_ms(Ext wert, StaEinheit einheit) { return einheit == StaEinheit::s_m ? wert * 1000 : wert; }

std::string_view sta_einheit_zeichen(StaEinheit einheit) {
    return einheit == StaEinheit::s_m ? std::string_view("s/m") : std::string_view("ms·mm²/cm³");
}

Eingabe sta_ziel_eingabe(Zielart art) {
    switch (art) {
    case Zielart::auslass: return Eingabe::sta_ziel;
    case Zielart::ueberstroemer: return Eingabe::sta_ziel_u;
    case Zielart::einlass: return Eingabe::sta_ziel_e;
    case Zielart::vorauslass: break;
    }
    return Eingabe::sta_ziel_v;
}

std::string sta_ziel_ausserhalb(Zielart, double drehzahl, StaEinheit einheit) {
    // Too fast from a target typed as s/m into ms·mm²/cm³.
    const bool andere = einheit == StaEinheit::ms_mm2_cm3;
    const std::string bereich = numtext::einsetzen(
        numtext::translate("Zeitquerschnitt", "die Soll-STA ergäbe %1 1/min, so schnell dreht kein Motor (höchstens %2 1/min)"),
        {ganze_drehzahl(drehzahl), ganze_drehzahl(static_cast<double>(drehzahl_hoechstens))});
    if (!andere) return bereich;
    return numtext::einsetzen(
        numtext::translate("Zeitquerschnitt", "%1; ist sie in %2 gemeint? 1 ms·mm²/cm³ = 0,001 s/m"),
        {bereich, sta_einheit_zeichen(einheit == StaEinheit::s_m ? StaEinheit::ms_mm2_cm3 : StaEinheit::s_m)});
}

ZylinderQuerschnitte zylinder_rechnen(const ZylinderZahlen& z) {
    const Zylinder c = zylinder_lesen(z);
    ueber_null_pruefen(z.drehzahl, drehzahl_meldung(), Eingabe::drehzahl);
    for (const Zielart art : zielarten)
        ueber_null_pruefen(z.sta_ziel[static_cast<std::size_t>(art)], sta_ziel_meldung(), sta_ziel_eingabe(art));

    const auto ergebnis = [&](Ext aa, Zielart art) {
        Zeitquerschnitt q{kurbeltrieb_schritt([&] { return speichern(aa); }), std::nullopt, std::nullopt};
        if (z.drehzahl) {
            try {
                q.sta = speichern(sta_von(aa, *z.drehzahl, c.V));
            } catch (const CalculationFault&) {
                throw TunerFault(drehzahl_meldung(), Eingabe::drehzahl);
            }
        }
        if (const auto& ziel = z.sta_ziel[static_cast<std::size_t>(art)]) {
            double n = 0;
            try {
                n = speichern(aa * 1000 / (Ext(6) * c.V * *ziel));
            } catch (const CalculationFault&) {
                throw TunerFault(sta_ziel_ausserhalb(art, std::numeric_limits<double>::infinity(), z.einheit),
                                 sta_ziel_eingabe(art));
            }
            if (!(n <= static_cast<double>(drehzahl_hoechstens)))
                throw TunerFault(sta_ziel_ausserhalb(art, n, z.einheit), sta_ziel_eingabe(art));
            q.drehzahl_ziel = n;
        }
        return q;
    };

    const std::optional<long double> uo = ueberstroemer_oeffnet(c);
    ZylinderQuerschnitte out;
    Ext vorauslass = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (c.kanaele[i].empty()) continue;
        KanalQuerschnitt k;
        Ext summe = 0;
        for (std::size_t j = 0; j < c.kanaele[i].size(); ++j) {
            const Kanalmodell& m = c.kanaele[i][j];
            FensterQuerschnitt f{z.kanaele[i][j].name, {}, 0, std::nullopt, 0};
            try {
                const FensterFlaechen ff = fenster_flaechen(c, m, uo);
                const Flaechen& fl = ff.flaechen;
                f.zeit = ff.zeit;
                summe = summe + fl.spanne;
                vorauslass = vorauslass + fl.vorauslass;
                f.winkelflaeche = kurbeltrieb_schritt([&] { return speichern(fl.spanne); });
                f.vorauslass = kurbeltrieb_schritt([&] { return speichern(fl.vorauslass); });
                if (z.drehzahl) f.sta = kurbeltrieb_schritt([&] { return speichern(sta_von(fl.spanne, *z.drehzahl, c.V)); });
            } catch (const TunerFault& e) {
                fenster_werfen(e, i, j);
            }
            k.fenster.push_back(std::move(f));
        }
        k.summe = ergebnis(summe, zielarten[i]);
        k.zeit = k.fenster.front().zeit;
        for (const FensterQuerschnitt& f : k.fenster) {
            if (f.zeit.oeffnet < k.zeit.oeffnet) k.zeit.oeffnet = f.zeit.oeffnet;
            if (f.zeit.schliesst > k.zeit.schliesst) k.zeit.schliesst = f.zeit.schliesst;
        }
        k.zeit.dauer = speichern(Ext(k.zeit.schliesst) - k.zeit.oeffnet + (i == 2 ? 360 : 0));
        out.kanaele[i] = std::move(k);
    }
    if (uo && out.kanaele[0]) out.vorauslass = ergebnis(vorauslass, Zielart::vorauslass);
    return out;
}

ZylinderFlaechen zylinder_flaechen(const ZylinderZahlen& z, std::span<const double> winkel) {
    const Zylinder c = zylinder_lesen(z);
    ZylinderFlaechen out;
    out.summe.reserve(winkel.size());
    for (std::size_t i = 0; i < 3; ++i) out.fenster[i].assign(c.kanaele[i].size(), std::vector<double>(winkel.size()));
    kurbeltrieb_schritt([&] {
        for (std::size_t w = 0; w < winkel.size(); ++w) {
            const Ext s = weg(c.kurbel, winkel[w]);
            OffeneFlaeche p{winkel[w], std::nullopt, std::nullopt, std::nullopt};
            std::optional<double>* ziel[3] = {&p.auslass, &p.ueberstroemer, &p.einlass};
            for (std::size_t i = 0; i < 3; ++i) {
                if (c.kanaele[i].empty()) continue;
                Ext summe = 0;
                for (std::size_t j = 0; j < c.kanaele[i].size(); ++j) {
                    const Kanalmodell& m = c.kanaele[i][j];
                    const Ext a = m.fenster.anzahl * fensterflaeche(m.fenster, freigelegt(m, s));
                    summe = summe + a;
                    out.fenster[i][j][w] = speichern(a);
                }
                *ziel[i] = speichern(summe);
            }
            out.summe.push_back(p);
        }
    });
    return out;
}

std::string unerreichbar_meldung(Zielart, Unbekannte unbekannte, double grenze, bool hoechstens) {
    // The separators of the language the message is in.
    const std::string wert =
        zahl_schreiben(grenze, Muster::f5_3, numtext::sprache() == numtext::Sprache::deutsch ? deutsch : englisch);
    if (unbekannte == Unbekannte::kante)
        return numtext::einsetzen(
            hoechstens ? numtext::translate("Zeitquerschnitt", "Diese Soll-STA erreicht keine Kante innerhalb des Hubs: höchstens %1 ms·mm²/cm³")
                       : numtext::translate("Zeitquerschnitt", "Diese Soll-STA erreicht keine Kante innerhalb des Hubs: mindestens %1 ms·mm²/cm³"),
            {ohne_blanks(wert)});
    return numtext::einsetzen(
        hoechstens ? numtext::translate("Zeitquerschnitt", "Diese Soll-STA erreicht keine Breite innerhalb der Bohrung: höchstens %1 ms·mm²/cm³")
                   : numtext::translate("Zeitquerschnitt", "Diese Soll-STA erreicht keine Breite innerhalb der Bohrung: mindestens %1 ms·mm²/cm³"),
        {ohne_blanks(wert)});
}

Loesung loesen(const ZylinderZahlen& zahlen, Zielart art, std::size_t fenster, Unbekannte unbekannte, Ext ziel,
               Ext drehzahl) {
    enter_extended_mode();
    const std::size_t i = art == Zielart::vorauslass ? 0 : static_cast<std::size_t>(art);
    if (!(drehzahl.value() > 0) || !(drehzahl.value() <= drehzahl_hoechstens))
        throw TunerFault(drehzahl_meldung(), Eingabe::drehzahl);
    if (!(ziel.value() > 0) || !std::isfinite(ziel.value())) throw TunerFault(sta_ziel_meldung(), sta_ziel_eingabe(art));
    if (fenster >= zahlen.kanaele[i].size()) throw TunerFault(sta_ziel_meldung(), Eingabe::fensterliste);
    // Only the kind asked for (and the transfer's edge for the blowdown).
    ZylinderZahlen z = zahlen;
    for (std::size_t k = 0; k < 3; ++k)
        if (k != i) z.kanaele[k].clear();
    if (art != Zielart::vorauslass) z.vorauslass_x.reset();
    else if (!z.vorauslass_x) throw TunerFault(abstand_meldung(), Eingabe::abstand_u);
    z.drehzahl = drehzahl;
    z.sta_ziel = {};
    const Zylinder c = zylinder_lesen(z);  // the window as given must read
    KanalFenster& w = z.kanaele[i][fenster];
    const bool abgewickelt = !w.zahlen.breite.has_value();

    const auto sta_bei = [&](long double p) -> long double {
        if (unbekannte == Unbekannte::kante) w.x = p;
        else (abgewickelt ? w.zahlen.abwicklung : w.zahlen.breite) = Ext(p);
        const ZylinderQuerschnitte q = zylinder_rechnen(z);
        const auto& s = art == Zielart::vorauslass ? q.vorauslass->sta : q.kanaele[i]->summe.sta;
        return *s;
    };
    // The range of the unknown: an edge strictly within the stroke; a width from the narrowest
    // the corners and the bridge leave (found by bisection) to the bore.
    long double lo = 0;
    long double hi = 0;
    if (unbekannte == Unbekannte::kante) {
        const long double h = c.kurbel.h_eff;
        lo = h * 1e-9L;
        hi = h * (1 - 1e-9L);
    } else {
        hi = abgewickelt ? (c.B * exact_pi / 2).value() : c.B.value();
        const auto passt = [&](long double b) {
            FensterZahlen f = w.zahlen;
            (abgewickelt ? f.abwicklung : f.breite) = Ext(b);
            try {
                fenster_pruefen(w.name, w.erste, f, c.B);
                return true;
            } catch (const TunerFault&) {
                return false;
            }
        };
        long double a = 0;
        long double b = hi;
        for (int n = 0; n < 80 && b - a > hi * 1e-15L; ++n) {
            const long double m = (a + b) / 2;
            (passt(m) ? b : a) = m;
        }
        lo = b;
    }
    // The STA rises with the width, and with the edge's height (a smaller travel) except for the
    // intake, whose skirt opens it longer the lower its edge.
    const bool steigt = unbekannte == Unbekannte::breite || i == 2;
    const long double s_lo = sta_bei(lo);
    const long double s_hi = sta_bei(hi);
    const long double s_max = steigt ? s_hi : s_lo;
    const long double s_min = steigt ? s_lo : s_hi;
    if (ziel.value() > s_max) throw TunerFault(unerreichbar_meldung(art, unbekannte, static_cast<double>(s_max), true), sta_ziel_eingabe(art));
    if (ziel.value() < s_min) throw TunerFault(unerreichbar_meldung(art, unbekannte, static_cast<double>(s_min), false), sta_ziel_eingabe(art));
    const double p = nearest_root(static_cast<double>(lo), static_cast<double>(hi), [&](long double x) {
        const long double s = sta_bei(x) - ziel.value();
        return steigt ? s : -s;
    });
    sta_bei(p);
    Loesung l{w.x, abgewickelt ? *w.zahlen.abwicklung : *w.zahlen.breite, {}, 0};
    const ZylinderQuerschnitte q = zylinder_rechnen(z);
    l.zeit = q.kanaele[i]->fenster[fenster].zeit;
    l.sta = *(art == Zielart::vorauslass ? q.vorauslass->sta : q.kanaele[i]->summe.sta);
    return l;
}

}  // namespace calc
