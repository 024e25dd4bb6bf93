/*
 * Turns a wanted port duration into the edge distance that gives it. The overload on the fields
 * reads and checks its inputs, then hands plain numbers to the other, which finds bottom dead
 * centre and asks weg_fuer_dauer for the travel. That search looks for two crank angles the
 * duration apart at which the piston stands equally low. Arithmetic faults come out as the crank
 * drive's message, an unusable duration as one naming its target input.
 */
#include "target_edges.h"

#include "tuner/bisection.h"
#include "calc/distances_to_timings.h"
#include "calc/kurbeltrieb.h"

namespace calc {

namespace {

Eingabe ziel_eingabe(Kanal kanal) {
    switch (kanal) {
    case Kanal::auslass:
        return Eingabe::soll_a;
    case Kanal::ueberstroemer:
        return Eingabe::soll_u;
    case Kanal::einlass:
        break;
    }
    return Eingabe::soll_e;
}

// For a duration that passes the range check of weg_fuer_dauer but whose edge falls on or outside
// a dead centre.
std::string_view unerreichbar(Kanal kanal) {
    switch (kanal) {
    case Kanal::auslass:
        return numtext::translate("Tuner", "Bitte bei \"Auslass\" eine andere Steuerzeit eingeben: keine Kante gibt sie mit diesem Kurbeltrieb");
    case Kanal::ueberstroemer:
        return numtext::translate("Tuner", "Bitte bei \"Überströmer\" eine andere Steuerzeit eingeben: keine Kante gibt sie mit diesem Kurbeltrieb");
    case Kanal::einlass:
        break;
    }
    return numtext::translate("Tuner", "Bitte bei \"Einlass\" eine andere Steuerzeit eingeben: keine Kante gibt sie mit diesem Kurbeltrieb");
}

}  // namespace

Ext weg_fuer_dauer(Kanal kanal, const Triebwerk& t, double ut, Ext dauer) {
    enter_extended_mode();
    const Eingabe name = ziel_eingabe(kanal);
    const long double d = dauer.value();
    // Written as a negation so that a NaN fails too.
    if (!(d > 0 && d < 360)) throw TunerFault(steuerzeit_ziel_meldung(kanal), name);

    const Ext x = kurbeltrieb_schritt([&] {
        const Ext beta = beta_winkel(t.H, t.L, t.e);
        const auto s = [&](long double phi) {
            return weg_mit_schraenkung(t.H, t.L, t.e, pi_wert_basis, beta, Ext(-phi)).value();
        };
        const long double u = ut;
        if (kanal != Kanal::einlass) {
            // The opening: s(phi + t) - s(phi) falls from >= 0 to <= 0.
            const auto lo = static_cast<double>(u - d > 0 ? u - d : 0.0L);
            // The two bounds keep phi on the way down and phi + d on the way up. Without offset (u
            // = 180) and with d = 130 the range is 50 to 180, and symmetry about 180 puts the
            // opening at 115 and the closing at 245.
            const auto hi = static_cast<double>(u < 360 - d ? u : 360 - d);
            const double oeffnet = nearest_turn(lo, hi, [&](long double phi) { return s(phi + d) <= s(phi); });
            return Ext(s(oeffnet));
        }
        // The intake's closing after TDC: s(psi) - s(psi + 360 - t) rises from <= 0 to >= 0.
        const auto lo = static_cast<double>(d + u - 360 > 0 ? d + u - 360 : 0.0L);
        // Keeps the opening angle psi + 360 - d at or before TDC. With u = 180 and d = 150, psi is
        // sought in 0 to 150 and found at 75, the opening at 285.
        const auto hi = static_cast<double>(u < d ? u : d);
        const double schliesst = nearest_turn(lo, hi, [&](long double psi) { return s(psi) >= s(psi + 360 - d); });
        return Ext(s(schliesst));
    });
    // A duration so near 0 or a whole turn that the edge falls onto a dead centre opens nothing.
    const double h_eff = hub_effektiv_pruefen(t);
    if (!(x.value() > 0 && x.value() < h_eff)) throw TunerFault(unerreichbar(kanal), name);
    return x;
}

// With a travel of 30 and k = 2 an exhaust edge comes to 28, an intake edge with K = 60 to 88.
double kante_fuer_steuerzeit(Kanal kanal, const Triebwerk& t, Ext k, Ext K, Ext dauer) {
    enter_extended_mode();
    const double ut = kurbeltrieb_schritt([&] { return ut_winkel(t); });
    const Ext x = weg_fuer_dauer(kanal, t, ut, dauer);
    // The intake's edge lies one piston length below the skirt's lower edge.
    return kurbeltrieb_schritt([&] { return speichern(x + (kanal == Kanal::einlass ? K : Ext(0)) - k); });
}

double kante_fuer_steuerzeit(const Feldzahlen& felder, Kanal kanal, const std::optional<Ext>& dauer) {
    enter_extended_mode();
    const Triebwerk t = triebwerk_pruefen(felder);
    const Ext k = endlich(felder[Eingabe::kolbenstand], abstand_meldung(), Eingabe::kolbenstand);
    // Read for the intake alone, so an unreadable piston length does not stop the other two ports.
    const Ext K = kanal == Kanal::einlass ? endlich(felder[Eingabe::kolben], basis_meldung(), Eingabe::kolben) : Ext(0);
    const Ext t_ziel = endlich(dauer, steuerzeit_ziel_meldung(kanal), ziel_eingabe(kanal));
    return kante_fuer_steuerzeit(kanal, t, k, K, t_ziel);
}

}  // namespace calc
