#include "auspuff.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "pipe/umriss.h"
#include "tuner/port_events.h"
#include "numtext/texts.h"

namespace calc {

namespace {

std::string_view klasse_meldung() {
    return numtext::translate("Auspuff", "Bitte eine (bekannte) Motorklasse eingeben: road, enduro, mx oder gp");
}
std::string_view stufen_meldung() {
    return numtext::translate("Auspuff", "Bitte 2 oder 3 Diffusorstufen eingeben");
}
std::string_view anteile_summe_meldung() {
    return numtext::translate("Auspuff", "Bitte bei \"Anteile\" Anteile eingeben, die zusammen 1 ergeben");
}
std::string_view temperatur_meldung() {
    return numtext::translate("Auspuff", "Bitte eine (korrekte) Abgastemperatur über -273,15 °C eingeben");
}
std::string_view schall_meldung() {
    return numtext::translate("Auspuff", "Bitte eine (korrekte) Schallgeschwindigkeit über 0 eingeben");
}
std::string_view temperatur_oder_schall_meldung() {
    return numtext::translate("Auspuff", "Bitte entweder eine Abgastemperatur oder eine Schallgeschwindigkeit eingeben");
}
std::string_view flaeche_meldung() {
    return numtext::translate("Auspuff", "Bitte eine (korrekte) Auslassfläche über 0 eingeben");
}
std::string_view fensterhoehe_meldung() {
    return numtext::translate("Auspuff", "Bitte eine Auslassfläche oder beim \"Auslass\" eine Fensterhöhe eingeben: ohne sie hat das Fenster keine "
        "volle Fläche");
}
std::string_view kanallaenge_meldung() {
    return numtext::translate("Auspuff", "Bitte eine (korrekte) Kanallänge von 0 bis unter die Länge des Krümmers eingeben");
}
std::string_view naht_meldung() {
    return numtext::translate("Auspuff", "Bitte eine (korrekte) Nahtzugabe von 0 bis π mal dem Außenradius jedes Kegelzuschnitts eingeben");
}
std::string_view dicke_meldung() {
    return numtext::translate("Auspuff", "Bitte eine (korrekte) Blechdicke ab 0 eingeben");
}

// A pipe that computes but cannot be built: the reason after the pipe's own message.
std::string bau_meldung(std::string_view grund) { return std::string(auspuff_meldung()) + ": " + std::string(grund); }
std::string zitat(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string anteile_meldung(std::size_t stufen) {
    return numtext::einsetzen(numtext::translate("Auspuff", "Bitte bei \"Anteile\" für %1 Stufen %2 Anteile über 0 eingeben"),
                              {std::to_string(stufen), std::to_string(stufen + 3)});
}

// A number that must be finite where it is given.
std::optional<Ext> frei(const std::optional<Ext>& zahl, std::string_view meldung, Eingabe eingabe) {
    if (!zahl) return std::nullopt;
    return endlich(zahl, meldung, eingabe);
}

constexpr std::string_view abschnitt_namen[2][7] = {
    {"header", "diffuser1", "diffuser2", "belly", "baffle", "tailpipe", ""},
    {"header", "diffuser1", "diffuser2", "diffuser3", "belly", "baffle", "tailpipe"}};

// Everything the pipe reads beside the crank drive, read in the order of the inputs.
struct Gelesen {
    Ext N;
    const KlassenWerte* klasse;
    std::size_t stufen;
    std::vector<Ext> anteile;  // header, the stages, belly, baffle
    Ext a0;
    Ext A;
    // The input a port too large or too small comes from: the typed area, or of the windows the
    // count (where one window would fit), the height or the width.
    Eingabe flaeche_gross = Eingabe::auslassflaeche;
    Eingabe flaeche_klein = Eingabe::auslassflaeche;
    std::optional<Ext> kanallaenge;
    Ext naht;
    Ext dicke;
};

std::vector<Ext> anteile_pruefen(const std::vector<Ext>& anteile, std::size_t stufen) {
    std::vector<Ext> out;
    if (anteile.empty()) {
        const std::span<const long double> veroeffentlicht =
            stufen == 2 ? std::span<const long double>(anteile_zwei_stufen) : anteile_drei_stufen;
        out.assign(veroeffentlicht.begin(), veroeffentlicht.end());
        return out;
    }
    const std::string meldung = anteile_meldung(stufen);
    if (anteile.size() != stufen + 3) throw TunerFault(meldung, Eingabe::anteile);
    Ext summe = 0;
    for (const Ext anteil : anteile) {
        const Ext p = endlich(anteil, meldung, Eingabe::anteile);
        if (!(p.value() > 0)) throw TunerFault(meldung, Eingabe::anteile);
        out.push_back(p);
        summe = summe + p;
    }
    if (!(std::fabs((summe - 1).value()) <= anteile_toleranz))
        throw TunerFault(anteile_summe_meldung(), Eingabe::anteile);
    return out;
}

// The port's full area: typed, or n windows open to their height.
Ext flaeche_pruefen(const Feldzahlen& felder, const AuspuffEingaben& e, Gelesen& g) {
    if (const auto A = frei(e.auslassflaeche, flaeche_meldung(), Eingabe::auslassflaeche)) {
        if (!(A->value() > 0)) throw TunerFault(flaeche_meldung(), Eingabe::auslassflaeche);
        return *A;
    }
    if (!e.auslass) throw TunerFault(flaeche_meldung(), Eingabe::auslassflaeche);
    const Ext B = endlich(felder[Eingabe::bohrung], basis_meldung(), Eingabe::bohrung);
    if (!(B.value() > 0)) throw TunerFault(laenge_meldung(), Eingabe::bohrung);
    const Fenster f = fenster_pruefen(Kanal::auslass, *e.auslass, B);
    if (!f.hoehe) throw TunerFault(fensterhoehe_meldung(), Eingabe::auslassflaeche);
    const Ext A = f.anzahl * fensterflaeche(f, *f.hoehe);
    const bool eines_passt = (A / f.anzahl).value() <= auspuff_grenze_mm * auspuff_grenze_mm;
    g.flaeche_gross = f.anzahl.value() > 1 && eines_passt ? Eingabe::auslass_anzahl : Eingabe::auslass_hoehe;
    g.flaeche_klein = f.hoehe->value() < f.breite.value() ? Eingabe::auslass_hoehe
                      : e.auslass->abwicklung            ? Eingabe::auslass_abwicklung
                                                         : Eingabe::auslass_breite;
    return A;
}

Gelesen pruefen(const Feldzahlen& felder, const AuspuffEingaben& e) {
    Gelesen g{};
    g.N = endlich(e.drehzahl, drehzahl_meldung(), Eingabe::drehzahl);
    if (!(g.N.value() > 0)) throw TunerFault(drehzahl_meldung(), Eingabe::drehzahl);

    g.klasse = e.klasse;
    if (g.klasse == nullptr) throw TunerFault(klasse_meldung(), Eingabe::auspuffklasse);

    const Ext stufen = endlich(e.stufen, stufen_meldung(), Eingabe::diffusorstufen);
    if (stufen.value() != 2 && stufen.value() != 3) throw TunerFault(stufen_meldung(), Eingabe::diffusorstufen);
    g.stufen = stufen.value() == 2 ? 2 : 3;
    g.anteile = anteile_pruefen(e.anteile, g.stufen);

    const auto T = frei(e.temperatur, temperatur_meldung(), Eingabe::abgastemperatur);
    const auto a0 = frei(e.schallgeschwindigkeit, schall_meldung(), Eingabe::schallgeschwindigkeit);
    if (T && a0) throw TunerFault(temperatur_oder_schall_meldung(), Eingabe::schallgeschwindigkeit);
    if (a0 && !(a0->value() > 0)) throw TunerFault(schall_meldung(), Eingabe::schallgeschwindigkeit);
    g.a0 = a0 ? *a0 : schallgeschwindigkeit_aus_temperatur(T ? *T : Ext(g.klasse->temperatur));

    g.A = flaeche_pruefen(felder, e, g);
    g.kanallaenge = frei(e.kanallaenge, kanallaenge_meldung(), Eingabe::kanallaenge);
    g.naht = frei(e.nahtzugabe, naht_meldung(), Eingabe::nahtzugabe).value_or(Ext(0));
    if (!(g.naht.value() >= 0)) throw TunerFault(naht_meldung(), Eingabe::nahtzugabe);
    g.dicke = frei(e.blechdicke, dicke_meldung(), Eingabe::blechdicke).value_or(Ext(0));
    if (!(g.dicke.value() >= 0)) throw TunerFault(dicke_meldung(), Eingabe::blechdicke);
    return g;
}

// The exhaust's duration with the offset, as the ports request gives it.
double auslass_dauer(const Feldzahlen& felder) {
    const Triebwerk t = triebwerk_pruefen(felder);
    const double x_A = weg_pruefen(felder, Eingabe::abstand_a);
    const double h_eff = hub_effektiv_pruefen(t);
    const double ut = kurbeltrieb_schritt([&] { return ut_winkel(t); });
    return steuerzeit_berechnen(Kanal::auslass, t, h_eff, ut, x_A).dauer;
}

Rohrabschnitt abschnitt(std::string_view name, Ext l, Ext d_ein, Ext d_aus, std::optional<std::string_view> warnung) {
    return {name, speichern(l), speichern(d_ein), speichern(d_aus), speichern(kegelwinkel(d_ein, d_aus, l)), warnung};
}

bool endlich_bis(Ext x, long double grenze) { return std::isfinite(x.value()) && std::fabs(x.value()) <= grenze; }

// The input a length of the pipe too long or too short comes from, L_t = a₀·θ/(12·N): the speed
// of sound (typed, or from the typed temperature) where it lies outside 100 to 2000 m/s, else
// the speed.
Eingabe laengen_eingabe(const Gelesen& g, const AuspuffEingaben& e) {
    if (!(g.a0.value() >= 100 && g.a0.value() <= 2000)) {
        if (e.schallgeschwindigkeit) return Eingabe::schallgeschwindigkeit;
        if (e.temperatur) return Eingabe::abgastemperatur;
    }
    return Eingabe::drehzahl;
}

// A cone's end diameters as the table writes them ("%5.1f"): the same text is no cone.
bool gleich_in_tabelle(Ext d1, Ext d2) {
    return zahl_schreiben(speichern(d1), Muster::f5_1, englisch) == zahl_schreiben(speichern(d2), Muster::f5_1, englisch);
}

// The larger side of a pattern's part as it lies on the sheet (turned to its smallest rectangle,
// as the exports lay it), or nothing where the outline cannot be made (the exports say why).
std::optional<double> teil_groesse(const Abwicklung& w) {
    const UmrissErgebnis u = w.form == Form::kegel ? ringsektor(w.r_innen, w.r_aussen, w.winkel, w.naht)
                                                   : rechteck(w.breite - w.naht, w.laenge, w.naht);
    if (!u.fehler.empty()) return std::nullopt;
    const Rahmen r = grenzen(ausgerichtet(u.umriss));
    return std::fmax(r.breite(), r.hoehe());
}
bool zu_gross(const Abwicklung& w) {
    const auto g = teil_groesse(w);
    return g && !(*g <= auspuff_grenze_mm);
}

Auspuff rechnen(double theta, const Gelesen& g, const AuspuffEingaben& e) {
    Auspuff out{};
    out.steuerzeit = theta;
    const std::string zu_lang = bau_meldung(numtext::translate("Auspuff", "die Resonanzlänge wäre über 10 m"));
    // A figure beyond the extended range is as far over the limit as one beyond it.
    const auto oder = [](Eingabe eingabe, const std::string& meldung, auto rechnung) {
        try {
            return rechnung();
        } catch (const TunerFault&) {
            throw;
        } catch (const CalculationFault&) {
            throw TunerFault(meldung, eingabe);
        }
    };

    // L_t = a₀·θ/(12·N) in m: the wave runs out and back while the port is open, θ/(6·N) s.
    const Ext L_t = oder(laengen_eingabe(g, e), zu_lang, [&] { return g.a0 * theta * 1000 / (Ext(12) * g.N); });
    if (!endlich_bis(L_t, auspuff_grenze_mm)) throw TunerFault(zu_lang, laengen_eingabe(g, e));
    if (!endlich_bis(g.dicke, auspuff_grenze_mm))
        throw TunerFault(bau_meldung(numtext::translate("Auspuff", "die Blechdicke wäre über 10 m")), Eingabe::blechdicke);
    if (!endlich_bis(g.naht, auspuff_grenze_mm))
        throw TunerFault(bau_meldung(numtext::translate("Auspuff", "die Nahtzugabe wäre über 10 m")), Eingabe::nahtzugabe);
    if (!endlich_bis(g.A, auspuff_grenze_mm * auspuff_grenze_mm))
        throw TunerFault(bau_meldung(numtext::translate("Auspuff", "die Auslassfläche wäre über 100 m²")), g.flaeche_gross);
    out.schallgeschwindigkeit = speichern(g.a0);
    out.auslassflaeche = speichern(g.A);
    out.resonanzlaenge = speichern(L_t);
    std::vector<Ext> l;
    for (const Ext p : g.anteile) l.push_back(p * L_t);
    // Each section at least 0,1 mm (the table's digit) and the sheet's thickness long: from typed
    // proportions their share where the published ones would give sections that long.
    const auto veroeffentlicht = g.stufen == 2 ? std::span<const long double>(anteile_zwei_stufen) : anteile_drei_stufen;
    const Ext kuerzester_anteil = *std::min_element(veroeffentlicht.begin(), veroeffentlicht.end());
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::string name = zitat(abschnitt_namen[g.stufen - 2][i]);
        if (!(l[i].value() >= auspuff_kuerzester_mm)) {
            const bool anteil = !e.anteile.empty() && (kuerzester_anteil * L_t).value() >= auspuff_kuerzester_mm;
            throw TunerFault(bau_meldung(numtext::einsetzen(numtext::translate("Auspuff", "der Abschnitt %1 wäre kürzer als 0,1 mm"), {name})),
                             anteil ? Eingabe::anteile : laengen_eingabe(g, e));
        }
        if (!(l[i].value() >= g.dicke.value()))
            throw TunerFault(bau_meldung(
                                 numtext::einsetzen(numtext::translate("Auspuff", "der Abschnitt %1 wäre kürzer als die Blechdicke"), {name})),
                             Eingabe::blechdicke);
    }
    if (g.kanallaenge) {
        // The header counts from the piston face: the port lies inside it.
        if (!(g.kanallaenge->value() >= 0 && g.kanallaenge->value() < l[0].value()))
            throw TunerFault(kanallaenge_meldung(), Eingabe::kanallaenge);
        out.flanschlaenge = speichern(L_t - *g.kanallaenge);
    }

    const Ext EXD = wurzel(Ext(4) * g.A / exact_pi);
    const Ext D1 = EXD * g.klasse->k1;
    const Ext Db = EXD * g.klasse->k2;
    const Ext Dt = EXD * g.klasse->k0;
    // The belly is the widest, the tailpipe the narrowest; each at least the table's 0,1 mm.
    if (!endlich_bis(Db, auspuff_grenze_mm))
        throw TunerFault(bau_meldung(numtext::translate("Auspuff", "der Durchmesser des Mittelteils wäre über 10 m")), g.flaeche_gross);
    if (!(speichern(Dt) >= auspuff_kuerzester_mm) || !(speichern(EXD) >= auspuff_kuerzester_mm))
        throw TunerFault(bau_meldung(numtext::translate("Auspuff", "ein Durchmesser wäre unter 0,1 mm")), g.flaeche_klein);

    // The diffuser's stages on the horn D₁·(D_b/D₁)^(x/L_diff), the last ending on D_b itself.
    Ext L_diff = 0;
    for (std::size_t i = 1; i <= g.stufen; ++i) L_diff = L_diff + l[i];
    std::vector<Ext> D{D1};
    Ext x = 0;
    for (std::size_t i = 1; i <= g.stufen; ++i) {
        x = x + l[i];
        D.push_back(i == g.stufen ? Db : D1 * potenz(Db / D1, x / L_diff));
    }

    const auto& namen = abschnitt_namen[g.stufen - 2];
    const std::size_t bauch = g.stufen + 1;
    const std::size_t gegenkonus = g.stufen + 2;
    out.abschnitte.push_back(abschnitt(namen[0], l[0], EXD, D1, std::nullopt));
    for (std::size_t i = 1; i <= g.stufen; ++i) {
        const Ext w = kegelwinkel(D[i - 1], D[i], l[i]);
        const bool ausserhalb = w.value() < diffusor_min || w.value() > diffusor_max;
        out.abschnitte.push_back(
            abschnitt(namen[i], l[i], D[i - 1], D[i], ausserhalb ? std::optional(diffusor_warnung()) : std::nullopt));
    }
    out.abschnitte.push_back(abschnitt(namen[bauch], l[bauch], Db, Db, std::nullopt));
    const bool steil = kegelwinkel(Db, Dt, l[gegenkonus]).value() > gegenkonus_max;
    out.abschnitte.push_back(
        abschnitt(namen[gegenkonus], l[gegenkonus], Db, Dt, steil ? std::optional(gegenkonus_warnung()) : std::nullopt));
    // The tailpipe is as long as the baffle.
    out.abschnitte.push_back(abschnitt(namen[gegenkonus + 1], l[gegenkonus], Dt, Dt, std::nullopt));
    // A cone whose ends the table writes alike is a cylinder the pattern cannot unroll as a cone:
    // a diffuser stage from its typed share where the whole diffuser widens in the table's digits.
    for (std::size_t i = 0; i <= gegenkonus; ++i) {
        const Rohrabschnitt& r = out.abschnitte[i];
        if (i == bauch || !gleich_in_tabelle(r.d_ein, r.d_aus)) continue;
        const bool stufe = i >= 1 && i <= g.stufen;
        const bool anteil = stufe && !e.anteile.empty() && !gleich_in_tabelle(D1, Db);
        throw TunerFault(bau_meldung(numtext::einsetzen(
            numtext::translate("Auspuff", "der Abschnitt %1 ist kein Kegel, seine Enddurchmesser sind auf 0,1 mm gleich: ein Zylinder"),
            {zitat(r.name)})),
                         anteil ? Eingabe::anteile : g.flaeche_klein);
    }

    out.abwicklungen.push_back(kegel_abwickeln(namen[0], EXD, D1, l[0], g.dicke, g.naht));
    for (std::size_t i = 1; i <= g.stufen; ++i)
        out.abwicklungen.push_back(kegel_abwickeln(namen[i], D[i - 1], D[i], l[i], g.dicke, g.naht));
    out.abwicklungen.push_back(zylinder_abwickeln(namen[bauch], Db, l[bauch], g.dicke, g.naht));
    out.abwicklungen.push_back(kegel_abwickeln(namen[gegenkonus], Db, Dt, l[gegenkonus], g.dicke, g.naht));
    out.abwicklungen.push_back(zylinder_abwickeln(namen[gegenkonus + 1], Dt, l[gegenkonus], g.dicke, g.naht));
    // A part over the limit: from the thickness where it would fit without it, from a seam over a
    // quarter of the limit, from the diameters where they exceed the section's length, else from
    // typed proportions or the length's input.
    for (std::size_t i = 0; i < out.abwicklungen.size(); ++i) {
        const Abwicklung& w = out.abwicklungen[i];
        if (!zu_gross(w)) continue;
        const Rohrabschnitt& r = out.abschnitte[i];
        const auto passt_ohne_dicke = [&] {
            try {
                return !zu_gross(w.form == Form::kegel ? kegel_abwickeln(w.name, r.d_ein, r.d_aus, r.laenge, 0, g.naht)
                                                       : zylinder_abwickeln(w.name, r.d_ein, r.laenge, 0, g.naht));
            } catch (const CalculationFault&) {
                return false;
            }
        };
        const Eingabe schuld = g.dicke.value() > 0 && passt_ohne_dicke() ? Eingabe::blechdicke
                               : g.naht.value() > auspuff_grenze_mm / 4                         ? Eingabe::nahtzugabe
                               : std::fmax(r.d_ein, r.d_aus) > r.laenge                        ? g.flaeche_gross
                               : !e.anteile.empty()                                             ? Eingabe::anteile
                                                                                               : laengen_eingabe(g, e);
        throw TunerFault(bau_meldung(numtext::einsetzen(numtext::translate("Auspuff", "das Teil %1 wäre über 10 m groß"), {zitat(w.name)})), schuld);
    }
    return out;
}

}  // namespace

Ext schallgeschwindigkeit_aus_temperatur(Ext T) {
    enter_extended_mode();
    if (!(T.value() > -273.15L)) throw TunerFault(temperatur_meldung(), Eingabe::abgastemperatur);
    try {
        return wurzel(Ext(1.4L) * 287 * (T + 273.15L));
    } catch (const CalculationFault&) {
        throw TunerFault(bau_meldung(numtext::translate("Auspuff", "die Abgastemperatur ist zu hoch")), Eingabe::abgastemperatur);
    }
}

Ext kegelwinkel(Ext d1, Ext d2, Ext l) {
    enter_extended_mode();
    const Ext h = Ext(std::fabs((d2 - d1).value())) / 2;
    return Ext(2) * arctan(h / l) * (Ext(180) / exact_pi);
}

Abwicklung kegel_abwickeln(std::string_view name, Ext d1, Ext d2, Ext l, Ext t, Ext naht) {
    enter_extended_mode();
    if (!(naht.value() >= 0)) throw TunerFault(naht_meldung(), Eingabe::nahtzugabe);
    if (!(t.value() >= 0)) throw TunerFault(dicke_meldung(), Eingabe::blechdicke);
    if (d1.value() == d2.value())
        throw TunerFault(numtext::einsetzen(numtext::translate("Auspuff", "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: der Abschnitt \"%1\" ist kein Kegel, seine Enddurchmesser sind gleich"), {name}),
                         Eingabe::keine);
    const bool steigend = d1.value() < d2.value();
    // The mean diameters: the sheet bends about its middle.
    const Ext d = (steigend ? d1 : d2) + t;
    const Ext D = (steigend ? d2 : d1) + t;
    const Ext s = wurzel(quadrat(l) + quadrat((D - d) / 2));
    const Ext R1 = s * d / (D - d);
    const Ext R2 = R1 + s;
    const Ext sektor = Ext(360) * (D / 2) / R2;
    // The seam flap's angle at R₂, its width there measured along the arc; at most half a turn,
    // so that every part with its flap fits in a turn.
    const Ext nahtwinkel = naht / R2 * (Ext(180) / exact_pi);
    if (!(nahtwinkel.value() <= 180)) throw TunerFault(naht_meldung(), Eingabe::nahtzugabe);
    // The fewest equal parts that fit with their flaps: the sector is at most 360°, so at most 2.
    unsigned teile = 1;
    while ((sektor / static_cast<int>(teile) + nahtwinkel).value() > 360) ++teile;
    return {name,
            Form::kegel,
            speichern(R1),
            speichern(R2),
            speichern(sektor / static_cast<int>(teile)),
            teile,
            speichern(nahtwinkel),
            0,
            0,
            speichern(naht),
            speichern(t)};
}

Abwicklung zylinder_abwickeln(std::string_view name, Ext d, Ext l, Ext t, Ext naht) {
    enter_extended_mode();
    if (!(naht.value() >= 0)) throw TunerFault(naht_meldung(), Eingabe::nahtzugabe);
    if (!(t.value() >= 0)) throw TunerFault(dicke_meldung(), Eingabe::blechdicke);
    const Ext breite = Ext(exact_pi) * (d + t) + naht;
    return {name, Form::zylinder, 0, 0, 0, 1, 0, speichern(breite), speichern(l), speichern(naht), speichern(t)};
}

const KlassenWerte* klasse_nach_name(std::string_view name) {
    for (const KlassenWerte& k : klassen)
        if (k.name == name) return &k;
    return nullptr;
}

Auspuff auspuff_berechnen(const Feldzahlen& felder, const AuspuffEingaben& eingaben) {
    enter_extended_mode();
    const double theta = auslass_dauer(felder);
    const Gelesen g = pruefen(felder, eingaben);
    try {
        return rechnen(theta, g, eingaben);
    } catch (const TunerFault&) {
        throw;
    } catch (const CalculationFault&) {
        // The limits leave no figure beyond the extended range; should one be, no input is known.
        throw TunerFault(auspuff_meldung(), Eingabe::keine);
    }
}

AuspuffTexte auspuff_texte(const Feldzahlen& felder, Separators sep, const AuspuffEingaben& eingaben,
                           Laengeneinheit einheit) {
    return auspuff_texte(auspuff_berechnen(felder, eingaben), sep, einheit);
}

AuspuffTexte auspuff_texte(const Auspuff& a, Separators sep, Laengeneinheit einheit) {
    const auto mm = [&](double wert) { return laenge_schreiben(wert, Muster::f5_1, einheit, sep); };
    const auto zahl = [&](double wert) { return zahl_schreiben(wert, Muster::f5_1, sep); };
    const auto grad = [&](double wert) { return zahl_schreiben(wert, Muster::f5_2, sep); };
    AuspuffTexte out{zahl_schreiben(a.steuerzeit, Muster::f5_3, sep),
                     zahl(a.schallgeschwindigkeit),
                     mm(a.resonanzlaenge),
                     std::nullopt,
                     zahl(a.auslassflaeche),
                     {},
                     {}};
    if (a.flanschlaenge) out.flanschlaenge = mm(*a.flanschlaenge);
    for (const Rohrabschnitt& r : a.abschnitte)
        out.abschnitte.push_back({r.name, mm(r.laenge), mm(r.d_ein), mm(r.d_aus), grad(r.winkel), r.warnung});
    for (const Abwicklung& w : a.abwicklungen) {
        AbwicklungText t{w.name, w.form, "", "", "", "", "", std::to_string(w.teile)};
        if (w.form == Form::kegel) {
            t.r_innen = mm(w.r_innen);
            t.r_aussen = mm(w.r_aussen);
            t.winkel = grad(w.winkel);
        } else {
            t.breite = mm(w.breite);
            t.laenge = mm(w.laenge);
        }
        out.abwicklungen.push_back(std::move(t));
    }
    return out;
}

}  // namespace calc
