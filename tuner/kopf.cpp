#include "kopf.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/kurbeltrieb.h"
#include "numtext/number_text.h"

namespace calc {

namespace {

std::string_view meldung(Kopfangabe a) {
    switch (a) {
    case Kopfangabe::brennraum: return brennraum_meldung();
    case Kopfangabe::quetschspalt:
        return numtext::translate("Kopf", "Bitte einen (korrekten) Quetschspalt über 0 und höchstens so groß wie der Hub eingeben");
    case Kopfangabe::quetschbreite:
        return numtext::translate("Kopf", "Bitte eine (korrekte) Quetschkantenbreite über 0 und unter dem halben Bohrungsdurchmesser eingeben");
    case Kopfangabe::quetschanteil:
        return numtext::translate("Kopf", "Bitte einen (korrekten) Quetschflächenanteil über 0 und unter 1 eingeben");
    case Kopfangabe::quetschwinkel:
        return numtext::translate("Kopf", "Bitte einen (korrekten) Quetschkantenwinkel von 0 bis unter 90° eingeben");
    case Kopfangabe::drehzahl: return drehzahl_meldung();
    case Kopfangabe::kurbelgehaeuse:
        return numtext::translate("Kopf", "Bitte ein (korrektes) Kurbelgehäusevolumen in OT über dem Hubraum eingeben");
    case Kopfangabe::kurbelgehaeuse_ut:
        return numtext::translate("Kopf", "Bitte ein (korrektes) Kurbelgehäusevolumen in UT über 0 eingeben");
    case Kopfangabe::vergaserkonstante:
        return numtext::translate("Kopf", "Bitte eine (korrekte) Vergaserkonstante über 0 eingeben");
    case Kopfangabe::dichtung:
        return numtext::translate("Kopf", "Bitte eine (korrekte) Änderung der Kopfdichtung eingeben, die einen Quetschspalt über 0 "
                                          "und bis zum Hub lässt");
    case Kopfangabe::ziel_effektiv:
    case Kopfangabe::ziel_geometrisch:
        break;
    }
    return numtext::translate("Kopf", "Bitte ein (korrektes) Ziel-Verdichtungsverhältnis über 1 eingeben");
}

[[noreturn]] void fehler(Kopfangabe a) { throw KopfFault(meldung(a), a); }
[[noreturn]] void fehler(std::string_view text, Kopfangabe a) { throw KopfFault(text, a); }

// An input that must be a finite number inside the bounds the test gives.
Ext gueltig(const Ext& wert, Kopfangabe a, bool innen) {
    if (!std::isfinite(wert.value()) || !innen) fehler(a);
    return wert;
}

Ext tangens(Ext grad) {
    const Ext rad = Ext(exact_pi) / 180 * grad;
    return sinus(rad) / kosinus(rad);
}

// The band's geometry in the bore, with the working pi.
struct Band {
    Ext P = Ext(pi_wert_basis);
    Ext B, R, r, A_B, A_q, tan_a, W;
};

Band band_pruefen(const KopfZahlen& z) {
    Band b;
    b.B = z.bohrung;
    b.R = b.B / 2;
    b.A_B = b.P * 0.25 * b.B * b.B;
    if (z.quetschbreite.has_value() == z.quetschanteil.has_value())
        fehler(numtext::translate("Kopf", "Bitte entweder eine Quetschkantenbreite oder einen Quetschflächenanteil eingeben"),
               z.quetschbreite ? Kopfangabe::quetschanteil : Kopfangabe::quetschbreite);
    if (z.quetschbreite) {
        const Ext w = *z.quetschbreite;
        gueltig(w, Kopfangabe::quetschbreite, w.value() > 0 && w.value() < b.R.value());
        b.r = b.R - w;
        b.A_q = b.A_B - b.P * quadrat(b.r);
    } else {
        const Ext C = *z.quetschanteil;
        gueltig(C, Kopfangabe::quetschanteil, C.value() > 0 && C.value() < 1);
        b.r = b.R * wurzel(Ext(1) - C);
        b.A_q = C * b.A_B;
    }
    const Ext a = z.quetschwinkel;
    gueltig(a, Kopfangabe::quetschwinkel, a.value() >= 0 && a.value() < 90);
    b.tan_a = a.value() == 0 ? Ext(0) : tangens(a);
    b.W = b.P / 3 * b.tan_a * quadrat(b.R - b.r) * (b.R + Ext(2) * b.r);
    return b;
}

// The chamber (mm³) holds at least the gap over the whole bore, the band's wedge, and over the
// bowl the band's height at its inner edge.
void kammer_pruefen(const Band& b, Ext V_cl_mm3, Ext h) {
    const Ext boden = b.A_B * h + b.W + (b.A_B - b.A_q) * (b.R - b.r) * b.tan_a;
    if (!(V_cl_mm3.value() > boden.value()))
        fehler(numtext::translate("Kopf", "Bitte (korrekte) Werte eingeben: das Brennraumvolumen ist nicht größer als der Raum "
                                          "über dem Kolben bis zur Quetschkante"),
               Kopfangabe::brennraum);
}

// The travel at phi °KW after TDC and its rate in mm/°, differentiating the travel's terms.
struct Weg {
    Ext x, dx;
};
Weg weg_und_rate(const Triebwerk& t, Ext beta, long double phi) {
    const Ext P = Ext(pi_wert_basis);
    const Ext a = Ext(exact_pi) / 180 * Ext(-phi);
    const Ext halb = t.H * 0.5;
    const Ext u = kosinus(P - a - beta) * halb + t.e;
    const Ext x3 = wurzel(quadrat(t.L) - quadrat(u));
    const Ext du = sinus(P - a - beta) * halb;
    // x = x2 − x3 − x1; dx/da = u·du/x3 + sin(β + a − P/2)·H/2, and da/dφ = −π/180.
    const Ext dx_da = u * du / x3 + sinus(beta + a - P * 0.5) * halb;
    return {weg_mit_schraenkung(t.H, t.L, t.e, pi_wert_basis, beta, Ext(-phi)), Ext(0) - dx_da * (Ext(exact_pi) / 180)};
}

// What the squish velocity at an angle needs, checked once.
struct Quetschung {
    Triebwerk t;
    Ext beta, drehzahl, h, V_cl_mm3, zaehler, rand;
    Band b;
};

Quetschung quetschung_pruefen(const KopfZahlen& z, Ext V_cl, Ext h) {
    Quetschung q;
    q.t = z.triebwerk;
    q.beta = beta_winkel(q.t.H, q.t.L, q.t.e);
    q.drehzahl = gueltig(z.drehzahl, Kopfangabe::drehzahl, z.drehzahl.value() > 0);
    q.b = band_pruefen(z);
    q.h = h;
    q.V_cl_mm3 = V_cl * 1000;
    kammer_pruefen(q.b, q.V_cl_mm3, h);
    q.zaehler = q.b.A_q * (q.V_cl_mm3 - q.b.A_B * h) - q.b.A_B * q.b.W;
    q.rand = (q.b.R - q.b.r) * q.b.tan_a;
    return q;
}

// c at phi °KW after TDC, m/s: −dx/dt·zaehler / (V_c·π·d_b·(x + h + (R − r)·tanα)).
Ext geschwindigkeit(const Quetschung& q, long double phi) {
    const Weg w = weg_und_rate(q.t, q.beta, phi);
    const Ext V_c = q.V_cl_mm3 + q.b.A_B * w.x;
    const Ext flaeche = q.b.P * Ext(2) * q.b.r * (w.x + q.h + q.rand);
    const Ext dx_dt = w.dx * (Ext(6) * q.drehzahl);  // mm/s
    return Ext(0) - dx_dt * q.zaehler / (V_c * flaeche) / 1000;
}

double gespeichert(Ext wert, Kopfangabe a) {
    try {
        return speichern(wert);
    } catch (const CalculationFault&) {
        fehler(a);
    }
}

// The clearance volume's and clearance's figures; the failures of chamber and clearance are
// named as die_eingabe where the gasket changed them.
Kopfwerte werte_rechnen(const KopfZahlen& z, double h_eff, double ut, Ext V_cl, Ext h, bool geaendert) {
    const auto umbenannt = [&](auto schritt) {
        try {
            return schritt();
        } catch (const KopfFault& f) {
            if (!geaendert || (f.angabe != Kopfangabe::brennraum && f.angabe != Kopfangabe::quetschspalt)) throw;
            fehler(Kopfangabe::dichtung);
        }
    };
    return umbenannt([&] {
        if (!(V_cl.value() > 0)) fehler(Kopfangabe::brennraum);
        if (!(h.value() > 0 && h.value() <= z.triebwerk.H.value())) fehler(Kopfangabe::quetschspalt);
        Kopfwerte w{};
        w.brennraum = gespeichert(V_cl, Kopfangabe::brennraum);
        w.quetschspalt = gespeichert(h, Kopfangabe::quetschspalt);
        try {
            w.geometrisch = verdichtung_geometrisch(h_eff, z.bohrung, V_cl);
            if (z.x_zu) {
                w.effektiv = verdichtung_effektiv(h_eff, z.bohrung, V_cl, *z.x_zu);
                w.gefangen = speichern(Ext(hubvolumen(pi_wert_basis, *z.x_zu, z.bohrung)) + V_cl);
            }
        } catch (const TunerFault& f) {
            if (f.eingabe == Eingabe::brennraum) fehler(Kopfangabe::brennraum);
            throw;
        }

        const Quetschung q = quetschung_pruefen(z, V_cl, h);
        // From the exhaust's closing (BDC without an exhaust) to TDC, by whole degrees before TDC.
        long double anfang = 360.0L - ut;
        if (z.x_zu) {
            const Steuerzeit s = steuerzeit_berechnen(Kanal::auslass, z.triebwerk, h_eff, ut, *z.x_zu);
            anfang = 360.0L - s.schliesst;
        }
        const auto c = [&](long double vor_ot) {
            try {
                return geschwindigkeit(q, 360.0L - vor_ot);
            } catch (const CalculationFault&) {
                fehler(Kopfangabe::drehzahl);
            }
        };
        long double bester = 0, c_bester = -1;
        for (auto k = static_cast<std::int64_t>(std::floor(anfang)); k >= 0; --k) {
            const auto vor_ot = static_cast<long double>(k);
            const double v = gespeichert(c(vor_ot), Kopfangabe::drehzahl);
            w.kurve.push_back({static_cast<double>(vor_ot), v});
            if (v > c_bester) {
                c_bester = v;
                bester = vor_ot;
            }
        }
        // The maximum by Brent's method within the degree on each side of the best whole degree.
        const long double von = std::max(0.0L, bester - 1), bis = std::min(anfang, bester + 1);
        const auto [vor_ot, minus_c] = boost::math::tools::brent_find_minima(
            [&](long double p) { return -c(p).value(); }, von, bis, std::numeric_limits<long double>::digits / 2);
        w.msv = gespeichert(c(vor_ot), Kopfangabe::drehzahl);
        w.msv_vor_ot = static_cast<double>(vor_ot);
        if (c_bester > w.msv) {
            w.msv = static_cast<double>(c_bester);
            w.msv_vor_ot = static_cast<double>(bester);
        }
        (void)minus_c;
        return w;
    });
}

// The chamber volume that gives the target ratio with the swept volume V (cm³) above the
// trapped charge, and the depth at the bore that takes the chamber there.
Kopfumbau umbau(Ext ziel, Kopfangabe a, Ext V, Ext V_cl, Ext h, Ext A_B) {
    gueltig(ziel, a, ziel.value() > 1);
    const Ext V_neu = V / (ziel - Ext(1));
    const Ext tiefe = (V_cl - V_neu) * 1000 / A_B;
    const Ext h_neu = h - tiefe;
    if (!(h_neu.value() > 0))
        fehler(numtext::translate("Kopf", "Bitte ein (korrektes) Ziel-Verdichtungsverhältnis eingeben: es verlangt, mehr als den "
                                          "Quetschspalt abzudrehen"),
               a);
    return {gespeichert(V_neu, a), gespeichert(tiefe, a), gespeichert(h_neu, a)};
}

}  // namespace

KopfFault::KopfFault(std::string_view meldung, Kopfangabe a)
    : TunerFault(meldung, a == Kopfangabe::brennraum  ? Eingabe::brennraum
                          : a == Kopfangabe::drehzahl ? Eingabe::drehzahl
                                                      : Eingabe::keine),
      angabe(a) {}

double quetschgeschwindigkeit(const KopfZahlen& z, long double phi) {
    enter_extended_mode();
    gueltig(z.brennraum, Kopfangabe::brennraum, z.brennraum.value() > 0);
    gueltig(z.quetschspalt, Kopfangabe::quetschspalt,
            z.quetschspalt.value() > 0 && z.quetschspalt.value() <= z.triebwerk.H.value());
    const Quetschung q = quetschung_pruefen(z, z.brennraum, z.quetschspalt);
    return gespeichert(geschwindigkeit(q, phi), Kopfangabe::drehzahl);
}

Kopf kopf_rechnen(const KopfZahlen& z) {
    enter_extended_mode();
    const Triebwerk& t = z.triebwerk;
    const double h_eff = hub_effektiv_pruefen(t);
    const double ut = kurbeltrieb_schritt([&] { return ut_winkel(t); });
    if (!(z.bohrung.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    const Ext V_cl = gueltig(z.brennraum, Kopfangabe::brennraum, z.brennraum.value() > 0);
    const Ext h = gueltig(z.quetschspalt, Kopfangabe::quetschspalt,
                          z.quetschspalt.value() > 0 && z.quetschspalt.value() <= t.H.value());
    gueltig(z.drehzahl, Kopfangabe::drehzahl, z.drehzahl.value() > 0);
    const Band b = band_pruefen(z);

    Kopf k{};
    k.werte = werte_rechnen(z, h_eff, ut, V_cl, h, false);
    k.quetschanteil = gespeichert(b.A_q / b.A_B, Kopfangabe::quetschanteil);
    k.quetschdurchmesser = gespeichert(Ext(2) * b.r, Kopfangabe::quetschbreite);
    if (z.dichtung) {
        const Ext d = gueltig(*z.dichtung, Kopfangabe::dichtung, true);
        k.mit_dichtung = werte_rechnen(z, h_eff, ut, V_cl + Ext(hubvolumen(pi_wert_basis, d, z.bohrung)), h + d, true);
    }

    const Ext V = hubvolumen(pi_wert_basis, h_eff, z.bohrung);
    if (z.kurbelgehaeuse && z.kurbelgehaeuse_ut)
        fehler(numtext::translate("Kopf", "Bitte nur ein Kurbelgehäusevolumen eingeben, in OT oder in UT"),
               Kopfangabe::kurbelgehaeuse_ut);
    if (z.kurbelgehaeuse) {
        const Ext ot = gueltig(*z.kurbelgehaeuse, Kopfangabe::kurbelgehaeuse, z.kurbelgehaeuse->value() > V.value());
        k.kurbelgehaeuse = gespeichert(ot / (ot - V), Kopfangabe::kurbelgehaeuse);
    } else if (z.kurbelgehaeuse_ut) {
        const Ext u = gueltig(*z.kurbelgehaeuse_ut, Kopfangabe::kurbelgehaeuse_ut, z.kurbelgehaeuse_ut->value() > 0);
        k.kurbelgehaeuse = gespeichert((u + V) / u, Kopfangabe::kurbelgehaeuse_ut);
    }

    // Jennings: D = K·√(V/1000 · N) mm; the mean speed of the displacement drawn once a turn.
    const Ext K = gueltig(z.vergaserkonstante, Kopfangabe::vergaserkonstante, z.vergaserkonstante.value() > 0);
    const Ext D = K * wurzel(V / 1000 * z.drehzahl);
    k.vergaser = gespeichert(D, Kopfangabe::vergaserkonstante);
    k.gasgeschwindigkeit =
        gespeichert(V * z.drehzahl / 60 / (b.P * 0.25 * D * D), Kopfangabe::vergaserkonstante);

    if (z.ziel_geometrisch) k.fuer_geometrisch = umbau(*z.ziel_geometrisch, Kopfangabe::ziel_geometrisch, V, V_cl, h, b.A_B);
    if (z.ziel_effektiv) {
        if (!z.x_zu) fehler(ohne_auslass_hinweis(), Kopfangabe::ziel_effektiv);
        k.fuer_effektiv = umbau(*z.ziel_effektiv, Kopfangabe::ziel_effektiv, Ext(hubvolumen(pi_wert_basis, *z.x_zu, z.bohrung)),
                                V_cl, h, b.A_B);
    }
    return k;
}

std::optional<std::string> msv_hinweis(double msv, Separators sep) {
    if (msv >= msv_ueblich_von && msv <= msv_ueblich_bis) return std::nullopt;
    return numtext::einsetzen(
        numtext::translate("Kopf", "Die maximale Quetschgeschwindigkeit von %1 m/s liegt außerhalb der bei der Drehzahl der "
                                   "Höchstleistung üblichen 15 bis 20 m/s (Blair)"),
        {zahl_schreiben(msv, Muster::f5_2, sep)});
}

std::string_view ohne_auslass_hinweis() {
    return numtext::translate("Kopf", "Ohne Auslasskante schließt kein Kanal: nur die geometrischen Werte, die Quetschströmung "
                                      "ab UT");
}

}  // namespace calc
