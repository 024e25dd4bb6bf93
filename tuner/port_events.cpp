#include "port_events.h"

#include <cmath>
#include <utility>

#include "calc/base_calculation.h"
#include "tuner/bisection.h"
#include "calc/distances_to_timings.h"
#include "calc/kurbeltrieb.h"

namespace calc {

namespace {


struct KanalText {
    Eingabe abstand;
    std::string_view nie_offen;      // the edge lies beyond the travel at BDC
    std::string_view nie_geschlossen;  // the edge lies above the crown (or skirt) at TDC
};

KanalText kanal_text(Kanal kanal) {
    switch (kanal) {
    case Kanal::auslass:
        return {Eingabe::abstand_a,
                numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Auslass\" eingeben: die Kante liegt unter dem Kolben in UT, "
                "der Auslass öffnet nie"),
                numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Auslass\" eingeben: die Kante liegt über dem Kolben in OT, "
                "der Auslass schließt nie")};
    case Kanal::ueberstroemer:
        return {Eingabe::abstand_u,
                numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Überströmer\" eingeben: die Kante liegt unter dem Kolben in UT, "
                "der Überströmer öffnet nie"),
                numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Überströmer\" eingeben: die Kante liegt über dem Kolben in OT, "
                "der Überströmer schließt nie")};
    case Kanal::einlass:
        break;
    }
    return {Eingabe::abstand_e,
            numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Einlass\" eingeben: der Kolbenschaft gibt die Kante nie frei, "
            "der Einlass öffnet nie"),
            numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Einlass\" eingeben: der Kolbenschaft deckt die Kante nie ab, "
            "der Einlass schließt nie")};
}

// The piston's travel at phi °KW after TDC, with beta computed once for the bisection.
Ext weg(const Triebwerk& t, Ext beta, long double phi) {
    return weg_mit_schraenkung(t.H, t.L, t.e, pi_wert_basis, beta, Ext(-phi));
}

// An angle of a full turn as [0, 360): a root that rounds to 360 is TDC.
double in_der_umdrehung(double phi) { return phi >= 360 ? phi - 360 : phi; }

// A field's number that the tuner's figures take, as endlich takes it.
Ext feld(const Feldzahlen& felder, Eingabe e, std::string_view meldung) { return endlich(felder[e], meldung, e); }

}  // namespace

// A distance before TDC turned into the travel from TDC: d + k, stored.
double weg_pruefen(const Feldzahlen& felder, Eingabe abstand) {
    const Ext d = feld(felder, abstand, abstand_meldung());
    const Ext k = feld(felder, Eingabe::kolbenstand, abstand_meldung());
    return static_cast<double>(kantenweg(Kanal::auslass, d, k, 0).value());
}

void kurbel_pruefen(Ext H, Ext L, Ext e) {
    enter_extended_mode();
    const long double h = H.value(), l = L.value(), s = e.value();
    if (!std::isfinite(h)) throw TunerFault(basis_meldung(), Eingabe::hub);
    if (!std::isfinite(l)) throw TunerFault(basis_meldung(), Eingabe::pleuel);
    if (!std::isfinite(s)) throw TunerFault(basis_meldung(), Eingabe::schraenkung);
    // The crank pin's side distance from the axis reaches H/2 + |e|, where the rod must still
    // span it; both sums as the travel and the effective stroke round them, so that their roots
    // keep an operand >= 0.
    const long double seite = s < 0 ? -s : s;
    if (!(l >= h / 2 + seite && l - h / 2 >= seite)) throw TunerFault(pleuel_zu_kurz_meldung(), Eingabe::pleuel);
}

Triebwerk triebwerk_pruefen(Ext H, Ext L, Ext e) {
    if (!(H.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::hub);
    if (!(L.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::pleuel);
    kurbel_pruefen(H, L, e);
    return {H, L, e};
}

Triebwerk triebwerk_pruefen(const Feldzahlen& felder) {
    const Ext L = feld(felder, Eingabe::pleuel, basis_meldung());
    const Ext H = feld(felder, Eingabe::hub, basis_meldung());
    const Ext e = feld(felder, Eingabe::schraenkung, basis_meldung());
    return triebwerk_pruefen(H, L, e);
}

Ext kantenweg(Kanal kanal, Ext d, Ext k, Ext K) {
    enter_extended_mode();
    // A travel or a piston length beyond the double range is its input's fault.
    const auto gespeichert = [](Ext wert, std::string_view meldung, Eingabe eingabe) {
        try {
            return speichern(wert);
        } catch (const CalculationFault&) {
            throw TunerFault(meldung, eingabe);
        }
    };
    const double x = gespeichert(d + k, abstand_meldung(), abstand_eingabe(kanal));
    // The skirt's lower edge reaches the intake port one piston length lower.
    return kanal == Kanal::einlass ? Ext(x) - Ext(gespeichert(K, basis_meldung(), Eingabe::kolben)) : Ext(x);
}

Eingabe abstand_eingabe(Kanal kanal) { return kanal_text(kanal).abstand; }

double hub_effektiv_pruefen(const Triebwerk& t) {
    const double h_eff = kurbeltrieb_schritt([&] { return hub_effektiv(t.H, t.L, t.e); });
    // Positive lengths that the arithmetic cannot tell apart: the stroke is lost beside the rod.
    if (!(h_eff > 0)) throw TunerFault(pleuel_zu_lang_meldung(), Eingabe::pleuel);
    return h_eff;
}

Ext kolbenweg(const Triebwerk& t, long double phi) {
    enter_extended_mode();
    return weg(t, beta_winkel(t.H, t.L, t.e), phi);
}

double ut_winkel(const Triebwerk& t) {
    enter_extended_mode();
    // The crank pin opposite the piston pin lies at the crank position pi + arccos(e/(L - H/2))
    // before TDC, counted as beta is; after TDC, in the direction of rotation, that is a whole
    // turn less it, plus beta, the position at TDC.
    const Ext beta = beta_winkel(t.H, t.L, t.e);
    const Ext ut = Ext(exact_pi) - arccos(t.e / (t.L - t.H / 2)) + beta;
    return speichern(ut * (Ext(180) / exact_pi));
}

void kante_pruefen(Kanal kanal, double h_eff, Ext x) {
    const KanalText text = kanal_text(kanal);
    const long double ziel = x.value();
    const bool einlass = kanal == Kanal::einlass;
    // The crown opens exhaust and transfer at a travel x on its way down; the skirt opens the
    // intake at x on its way up. Outside (0, h_eff) the piston never reaches the edge.
    if (!(ziel > 0)) throw TunerFault(einlass ? text.nie_offen : text.nie_geschlossen, text.abstand);
    if (!(ziel < h_eff)) throw TunerFault(einlass ? text.nie_geschlossen : text.nie_offen, text.abstand);
}

Steuerzeit steuerzeit_berechnen(Kanal kanal, const Triebwerk& t, double h_eff, double ut, Ext x) {
    enter_extended_mode();
    kante_pruefen(kanal, h_eff, x);
    const long double ziel = x.value();
    const bool einlass = kanal == Kanal::einlass;

    return kurbeltrieb_schritt([&] {
        const Ext beta = beta_winkel(t.H, t.L, t.e);
        const auto abwaerts = [&](long double phi) { return weg(t, beta, phi).value() >= ziel; };
        const auto aufwaerts = [&](long double phi) { return weg(t, beta, phi).value() <= ziel; };
        const double vor_ut = nearest_turn(0, ut, abwaerts);    // the crown passes x going down
        const double nach_ut = nearest_turn(ut, 360, aufwaerts);  // ... and going up
        if (!einlass) {
            return Steuerzeit{vor_ut, in_der_umdrehung(nach_ut), speichern(Ext(nach_ut) - vor_ut)};
        }
        // The intake opens on the way up and closes after TDC, on the way down.
        return Steuerzeit{in_der_umdrehung(nach_ut), vor_ut, speichern(Ext(vor_ut) + 360 - nach_ut)};
    });
}

Steuerzeiten steuerzeiten_berechnen(const Feldzahlen& felder) {
    const Triebwerk t = triebwerk_pruefen(felder);
    const Ext K = feld(felder, Eingabe::kolben, basis_meldung());
    if (!(K.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::kolben);
    const double x_A = weg_pruefen(felder, Eingabe::abstand_a);
    const double x_U = weg_pruefen(felder, Eingabe::abstand_u);
    const Ext d_E = feld(felder, Eingabe::abstand_e, abstand_meldung());
    const Ext x_E = kantenweg(Kanal::einlass, d_E, feld(felder, Eingabe::kolbenstand, abstand_meldung()), K);

    const double h_eff = hub_effektiv_pruefen(t);
    const double ut = kurbeltrieb_schritt([&] { return ut_winkel(t); });
    Steuerzeiten z{};
    z.ut = ut;
    z.auslass = steuerzeit_berechnen(Kanal::auslass, t, h_eff, ut, x_A);
    z.ueberstroemer = steuerzeit_berechnen(Kanal::ueberstroemer, t, h_eff, ut, x_U);
    z.einlass = steuerzeit_berechnen(Kanal::einlass, t, h_eff, ut, x_E);
    z.vorauslass = vorauslass(z.auslass, z.ueberstroemer);
    return z;
}

double vorauslass(const Steuerzeit& auslass, const Steuerzeit& ueberstroemer) {
    enter_extended_mode();
    return speichern(Ext(ueberstroemer.oeffnet) - auslass.oeffnet);
}

double vorauslass_ms(double vorauslass, Ext n) {
    enter_extended_mode();
    if (!(n.value() > 0)) throw TunerFault(drehzahl_meldung(), Eingabe::drehzahl);
    // n turns a minute are 6·n °KW a second; a speed so small that the time overflows is the
    // speed's fault.
    try {
        return speichern(Ext(vorauslass) / (Ext(6) * n) * 1000);
    } catch (const CalculationFault&) {
        throw TunerFault(drehzahl_meldung(), Eingabe::drehzahl);
    }
}

std::optional<double> vorauslass_ms(double vorauslass, const std::optional<Ext>& drehzahl) {
    if (!drehzahl) return std::nullopt;
    return vorauslass_ms(vorauslass, endlich(drehzahl, drehzahl_meldung(), Eingabe::drehzahl));
}

namespace {

// The swept volume of the effective stroke and the one swept from TDC to the travel x.
Ext hubvolumen_pruefen(Ext h, Ext B) {
    if (!(B.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    // A volume beyond the double range is the bore's: the travel is a stroke's.
    try {
        return Ext(hubvolumen(pi_wert_basis, h, B));
    } catch (const CalculationFault&) {
        throw TunerFault(basis_meldung(), Eingabe::bohrung);
    }
}

// (V + V_c) / V_c; a clearance so small beside the swept volume that the ratio overflows is the
// clearance's fault.
double verdichtung_aus(Ext V, Ext V_c) {
    if (!(V_c.value() > 0)) throw TunerFault(brennraum_meldung(), Eingabe::brennraum);
    try {
        return speichern((V + V_c) / V_c);
    } catch (const CalculationFault&) {
        throw TunerFault(brennraum_meldung(), Eingabe::brennraum);
    }
}

}  // namespace

double verdichtung_geometrisch(double h_eff, Ext B, Ext V_c) {
    enter_extended_mode();
    const Ext V = hubvolumen_pruefen(h_eff, B);
    return verdichtung_aus(V, V_c);
}

double verdichtung_effektiv(double h_eff, Ext B, Ext V_c, Ext x_A) {
    enter_extended_mode();
    const KanalText auslass = kanal_text(Kanal::auslass);
    if (!(x_A.value() > 0)) throw TunerFault(auslass.nie_geschlossen, auslass.abstand);
    if (!(x_A.value() < h_eff)) throw TunerFault(auslass.nie_offen, auslass.abstand);
    const Ext V_t = hubvolumen_pruefen(x_A, B);
    return verdichtung_aus(V_t, V_c);
}

std::optional<Verdichtung> verdichtung(const Feldzahlen& felder, const std::optional<Ext>& brennraum) {
    if (!brennraum) return std::nullopt;
    enter_extended_mode();
    const Triebwerk t = triebwerk_pruefen(felder);
    const Ext B = feld(felder, Eingabe::bohrung, basis_meldung());
    if (!(B.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    const double x_A = weg_pruefen(felder, Eingabe::abstand_a);
    // Trapped from where the last of exhaust and transfer closes: a transfer edge that lies above
    // the exhaust edge (and below TDC) closes after it.
    const double x_U = weg_pruefen(felder, Eingabe::abstand_u);
    const double x_zu = x_U > 0 && x_U < x_A ? x_U : x_A;
    const Ext V_c = endlich(brennraum, brennraum_meldung(), Eingabe::brennraum);
    if (!(V_c.value() > 0)) throw TunerFault(brennraum_meldung(), Eingabe::brennraum);

    const double h_eff = hub_effektiv_pruefen(t);
    // The exhaust edge is checked first: a clearance that fails the trapped ratio fails both.
    const double effektiv = verdichtung_effektiv(h_eff, B, V_c, x_zu);
    return Verdichtung{verdichtung_geometrisch(h_eff, B, V_c), effektiv};
}

SteuerdiagrammTexte steuerdiagramm_texte(const Feldzahlen& felder, Separators sep, const std::optional<Ext>& drehzahl,
                                         const std::optional<Ext>& brennraum) {
    const Steuerzeiten z = steuerzeiten_berechnen(felder);
    const auto grad = [&](double wert) { return zahl_schreiben(wert, Muster::f5_3, sep); };
    const auto kanal = [&](const Steuerzeit& s) {
        return SteuerzeitText{grad(s.oeffnet), grad(s.schliesst), grad(s.dauer)};
    };
    SteuerdiagrammTexte texte{grad(z.ut), kanal(z.auslass), kanal(z.ueberstroemer), kanal(z.einlass),
                              grad(z.vorauslass), std::nullopt, std::nullopt, std::nullopt};
    if (const auto ms = vorauslass_ms(z.vorauslass, drehzahl)) texte.vorauslass_ms = grad(*ms);
    if (const auto eps = verdichtung(felder, brennraum)) {
        texte.verdichtung = zahl_schreiben(eps->geometrisch, Muster::f5_2, sep);
        texte.verdichtung_effektiv = zahl_schreiben(eps->effektiv, Muster::f5_2, sep);
    }
    return texte;
}

}  // namespace calc
