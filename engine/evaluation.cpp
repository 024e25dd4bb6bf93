/*
 * Turns the texts of one engine into the figures, texts, curves, port map and hints of a single
 * Auswertung, and answers a few inverse questions beside it. auswerten reads the engine's texts
 * into a Zahlen, then runs the steps in a fixed order; each fills its own part of the Auswertung
 * and reports to one shared Fehlerliste. Later steps build on earlier ones: the compression needs
 * the crank drive and edges left by the port events, and the head looks through the windows left
 * by the time-areas. An input that fails costs the figures that depend on it, while the other
 * steps go on. rueckwaerts_aus_motor works from a finished Auswertung and the same engine's texts.
 */
#include "evaluation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "calc/base_calculation.h"
#include "calc/commands.h"
#include "calc/distances_to_timings.h"
#include "tuner/ignition_angle.h"
#include "calc/kurbeltrieb.h"
#include "numtext/quoting.h"
#include "tuner/target_edges.h"
#include "engine/solve.h"

namespace diagramm {

namespace {

using calc::Ext;
using calc::Kanal;

// The rank of an input in the hint: the form's order, then the degree table's range, last a
// failure of no one input.
std::size_t rang(Eingabe e) {
    for (std::size_t i = 0; i < eingaben.size(); ++i)
        if (eingaben[i].id == e) return i;
    // An input that is not in the form's list ranks right behind it, so a wrong table step gives
    // the hint only when no input of the form has failed.
    return e == Eingabe::keine ? eingaben.size() + 1 : eingaben.size();
}

// Gives an empty view for Eingabe::keine, which melden takes as the sign to leave the message
// without a prefix.
std::string_view caption(Eingabe e) {
    if (const EingabeInfo* i = eingabe_info(e)) return i->caption;
    if (e == Eingabe::schritt) return numtext::translate("Auswertung", "Schritt");
    if (e == Eingabe::von || e == Eingabe::bis) return numtext::translate("Auswertung", "Gradtabelle");
    return {};
}

// Collects the failures, the first for each input; the hint names the first input of the form
// that fails.
class Fehlerliste {
public:
    // The text of an input's failure, once reported.
    std::string text(Eingabe e) const {
        const auto it = meldungen_.find(e);
        return it != meldungen_.end() ? it->second : std::string();
    }
    // The first report for an input stands and later ones are dropped. The steps rely on this,
    // since several of them ask for the same number and each would report the same infinity again.
    // It also means that the order of the steps decides which wording is kept.
    void melden(Eingabe e, std::string_view meldung) {
        if (meldungen_.count(e) != 0) return;
        const std::string_view name = caption(e);
        // The wording is converted for the window before the caption is looked for, because the
        // search is for the caption exactly as the window shows it.
        const std::string eigen = in_diesem_fenster(meldung);
        // A message that names its input stands as it is; another is prefixed with the name.
        std::string text = name.empty() || eigen.find(name) != std::string::npos ? eigen
                                                                                 : std::string(name) + ": " + eigen;
        meldungen_.emplace(e, std::move(text));
    }
    void melden(const calc::TunerFault& f) { melden(f.eingabe, f.what()); }

    // Call it once all steps have run, since it reads the whole list and a.warnung. A failure goes
    // before the warning, and the warning before the general hint. A failure under Eingabe::keine
    // is left out of a.fehler, as there is no input to mark, but it still gives the hint when it
    // is the only one.
    void abschliessen(Auswertung& a) const {
        std::vector<std::pair<std::size_t, Eingabe>> sortiert;
        for (const auto& [e, text] : meldungen_) sortiert.emplace_back(rang(e), e);
        // Pairs compare by rank first and by the enum's value second, so inputs sharing a rank,
        // such as the degree table's, still come out in a fixed order.
        std::sort(sortiert.begin(), sortiert.end());
        for (const auto& [r, e] : sortiert)
            if (e != Eingabe::keine) a.fehler.push_back(e);
        a.hinweis = !sortiert.empty() ? meldungen_.at(sortiert.front().second)
                    : !a.warnung.empty() ? a.warnung
                                         : std::string(calc::hinweis_text());
    }

private:
    std::map<Eingabe, std::string> meldungen_;
};

// For a text that would be a number with the other decimal separator ("39.5" under German
// settings): the hint that says which one to take.
std::optional<std::string> falsches_komma(std::string_view text, calc::Separators sep) {
    // Under a comma setting "39.5" does not read, so it is tried with the English separators;
    // there it gives 39.5, and the hint quotes the text and asks for ",". The constructor of
    // Zahlen calls this only after the text has failed with the user's own separators.
    const bool komma = sep.dezimal.utf8() == ",";
    const calc::Separators andere = komma ? calc::englisch : calc::deutsch;
    // With a decimal separator other than comma or point there is no obvious counterpart to try,
    // so the input's own message is used.
    if (sep.dezimal.utf8() != "," && sep.dezimal.utf8() != ".") return std::nullopt;
    // A text that reads neither way is not a matter of the separator, and the caller falls back to
    // the input's message.
    if (!calc::zahl_lesen(text, andere)) return std::nullopt;
    const bool deutsch = numtext::sprache() == numtext::Sprache::deutsch;
    return numtext::einsetzen(
        numtext::translate("Auswertung", "%1 ist hier keine Zahl: bitte „%2“ als Dezimaltrennzeichen eingeben, wie es die Ländereinstellungen vorgeben"),
        {calc::zitat(text, deutsch ? calc::Anfuehrung::deutsche : calc::Anfuehrung::gerade), sep.dezimal.utf8()});
}

std::string getrimmt(std::string_view text) {
    const std::size_t a = text.find_first_not_of(" \t");
    // A text of blanks alone has to leave here, because substr with npos as its start would throw.
    // Otherwise " mx\t" gives a = 1 and a last character at 2, so two characters are kept: "mx".
    if (a == std::string_view::npos) return {};
    return std::string(text.substr(a, text.find_last_not_of(" \t") - a + 1));
}

// The engine's numbers, each input's text read once: below here only numbers go down. An input
// left empty that may be is not asked; any other text that is not a number is a failure of its
// input, in its own words.
class Zahlen {
public:
    // The list is kept by reference and endlich still writes to it later, so it must outlive this
    // object. The kinds that end in continue below never fill zahl_: gelesen and endlich give
    // nothing for them.
    Zahlen(const Motor& motor, calc::Separators sep, Fehlerliste& fehler) : fehler_(fehler) {
        for (const EingabeInfo& i : eingaben) {
            const std::string& text = motor[i.id];
            leer_[index(i.id)] = calc::leer(text);
            // The class and the proportions are checked where the pipe is computed.
            if (eingabe_art(i.id) == Art::klasse) {
                // A null pointer means that no known class was named. Nothing is reported here;
                // auspuff_rechnen asks leer first, so that a blank choice gets the request to
                // choose a class and not the message about a wrong one.
                klasse_ = klasse_aus_text(getrimmt(text));
                continue;
            }
            if (eingabe_art(i.id) == Art::einheit) {
                // The unit is only checked here. zeitquerschnitte reads the text again and goes on
                // with ms_mm2_cm3 where it is unknown, so the angle-areas do not depend on it.
                if (!sta_einheit_aus_text(text)) fehler.melden(i.id, i.meldung());
                continue;
            }
            if (eingabe_art(i.id) == Art::zahlen) {
                // A part that is no number keeps its place as a NaN, so the proportions behind it
                // do not move up: a list whose second part is unreadable still has its third value
                // in third place. The failure shows only when the pipe is computed.
                for (const std::string& t : zahlen_teilen(text))
                    anteile_.push_back(
                        calc::zahl_lesen(t, sep).value_or(std::numeric_limits<long double>::quiet_NaN()));
                continue;
            }
            // Only an input marked frei may be blank without a word; a required one goes on to the
            // reading and is reported there.
            if (i.frei && calc::leer(text)) continue;
            if (const auto z = calc::zahl_lesen(text, sep)) zahl_[index(i.id)] = Ext(*z);
            else fehler.melden(i.id, falsches_komma(text, sep).value_or(std::string(i.meldung())));
        }
    }
    bool leer(Eingabe e) const { return leer_[index(e)]; }
    // The number as it reads, an infinity or a NaN too; nothing where the text is blank or no number.
    std::optional<Ext> gelesen(Eingabe e) const { return zahl_[index(e)]; }
    // As the calculations take an input that may be left out: nothing where it is blank, a NaN
    // where its text is not a number.
    std::optional<Ext> gegeben(Eingabe e) const {
        // The NaN keeps "typed but unreadable" apart from "left out". Without it a caller's
        // value_or would put a default in place of a mistyped text, for example 0 for the squish
        // angle in kopf_rechnen.
        if (leer(e)) return std::nullopt;
        return zahl_[index(e)].value_or(Ext(std::numeric_limits<long double>::quiet_NaN()));
    }
    // The engine fields as the tuner's figures take them.
    calc::Feldzahlen felder() const {
        calc::Feldzahlen f;
        for (const EingabeInfo& i : eingaben)
            if (calc::eingabe_feld(i.id)) f[i.id] = gelesen(i.id);
        return f;
    }
    // The class chosen, where its name is known; the proportions typed, a NaN for one that is no number.
    const calc::KlassenWerte* klasse() const { return klasse_; }
    const std::vector<Ext>& anteile() const { return anteile_; }

    // A finite number, as the tuner's figures take them; an infinity is its input's failure.
    std::optional<Ext> endlich(Eingabe e) const {
        const auto z = zahl_[index(e)];
        // Nothing is reported in this case: either the constructor has already named the input, or
        // it is an optional one left blank. Only a number that is not finite is reported here, and
        // asking repeatedly does no harm because melden keeps the first text.
        if (!z) return std::nullopt;
        if (std::isfinite(z->value())) return z;
        fehler_.melden(e, eingabe_info(e)->meldung());
        return std::nullopt;
    }

private:
    // The enum's value is the place in the arrays, and operator[] does not check it, so only
    // inputs with a value below eingabe_anzahl may be asked for.
    static std::size_t index(Eingabe e) { return static_cast<std::size_t>(e); }
    std::array<std::optional<Ext>, eingabe_anzahl> zahl_;
    std::array<bool, eingabe_anzahl> leer_{};
    const calc::KlassenWerte* klasse_ = nullptr;
    std::vector<Ext> anteile_;
    Fehlerliste& fehler_;
};

// An empty wert clears the figure, it does not leave an earlier one standing.
void setzen(Auswertung& a, Kennzahl k, std::optional<double> wert) { a.werte[static_cast<std::size_t>(k)] = wert; }

// The order exhaust, transfer, intake is the meaning of the index i in the whole evaluation. The
// tables below must keep it, and so must a.kanaele and a.kanten; tests such as i == 2 for the
// intake depend on it.
constexpr std::array<Kanal, 3> kanaele = {Kanal::auslass, Kanal::ueberstroemer, Kanal::einlass};
constexpr std::array<Eingabe, 3> abstaende = {Eingabe::abstand_a, Eingabe::abstand_u, Eingabe::abstand_e};
constexpr std::array<Eingabe, 3> soll = {Eingabe::soll_a, Eingabe::soll_u, Eingabe::soll_e};
constexpr std::array<std::array<Kennzahl, 3>, 3> ereignisse = {{
    {Kennzahl::auslass_oeffnet, Kennzahl::auslass_schliesst, Kennzahl::auslass_dauer},
    {Kennzahl::ueberstroemer_oeffnet, Kennzahl::ueberstroemer_schliesst, Kennzahl::ueberstroemer_dauer},
    {Kennzahl::einlass_oeffnet, Kennzahl::einlass_schliesst, Kennzahl::einlass_dauer},
}};

// The base calculation's four figures, each where its inputs read: the bore takes only the
// displacement, the ignition angle only the two ignition points.
void basis(const Zahlen& z, Auswertung& a, Fehlerliste& fehler) {
    // An infinity or a NaN names its input here, where the base calculation would only fail. The
    // ignition angle within the turn, as the degree table takes it, so that a huge one keeps its
    // digits.
    std::optional<Ext> zuendwinkel = z.endlich(Eingabe::zuendwinkel);
    if (zuendwinkel) zuendwinkel = calc::in_der_umdrehung(*zuendwinkel);
    const calc::Basiswerte w = calc::basiswerte(z.endlich(Eingabe::hub), z.endlich(Eingabe::pleuel),
                                                z.endlich(Eingabe::bohrung), z.endlich(Eingabe::schraenkung),
                                                zuendwinkel);
    // The failure belongs to no single input, so it is reported under keine. The figures that
    // could still be computed are set all the same.
    if (w.fehler) fehler.melden(Eingabe::keine, calc::basis_meldung());
    setzen(a, Kennzahl::hub_effektiv, w.hub_effektiv);
    setzen(a, Kennzahl::hubraum, w.hubraum);
    setzen(a, Kennzahl::zzp, w.zzp);
    setzen(a, Kennzahl::zzp_ms, w.zzp_ms);
    // Read afresh, because the local zuendwinkel has been reduced to one turn above and
    // a.zuendwinkel keeps the angle as typed.
    if (const auto zw = z.endlich(Eingabe::zuendwinkel)) a.zuendwinkel = static_cast<double>(zw->value());
}

// The tuner's crank drive: positive lengths; nothing where stroke, rod or offset fail.
std::optional<calc::Triebwerk> triebwerk(const Zahlen& z, Fehlerliste& fehler) {
    const auto H = z.endlich(Eingabe::hub);
    const auto L = z.endlich(Eingabe::pleuel);
    const auto e = z.endlich(Eingabe::schraenkung);
    // What is missing has already been named by Zahlen, so there is nothing to report.
    if (!H || !L || !e) return std::nullopt;
    try {
        return calc::triebwerk_pruefen(*H, *L, *e);
    } catch (const calc::TunerFault& f) {
        fehler.melden(f);
        return std::nullopt;
    }
}

std::string winkel_text(double w, calc::Separators sep) { return calc::zahl_schreiben(w, calc::Muster::f5_3, sep); }

// BDC, the port events port by port, each with its own failure, and what follows from them.
void steuerzeiten(const Zahlen& z, const calc::Triebwerk& t, Auswertung& a, Fehlerliste& fehler) {
    // Nothing is asked for before it is needed, so a missing piston length costs the intake alone
    // and a missing edge only its own port. The crank drive t must have passed triebwerk.
    const auto k = z.endlich(Eingabe::kolbenstand);
    const auto K_gelesen = z.endlich(Eingabe::kolben);
    // The piston's length counts for the intake only, which its skirt opens.
    std::optional<Ext> K;
    // K stays empty after this failure, which drops the intake below but leaves exhaust and
    // transfer. Zero counts as a failure too.
    if (K_gelesen && !(K_gelesen->value() > 0)) fehler.melden(Eingabe::kolben, calc::laenge_meldung());
    else K = K_gelesen;
    std::array<std::optional<Ext>, 3> d;
    // The edges are kept as piston travel from top dead centre, before any timing is tried, so
    // they are there even if a port's timing fails. With k = 0.5 an exhaust edge at 30 gives 30.5;
    // an intake edge at 75 with a piston length of 60 gives 75 + 0.5 − 60 = 15.5.
    for (std::size_t i = 0; i < 3; ++i) {
        d[i] = z.endlich(abstaende[i]);
        if (d[i] && k && (i < 2 || K))
            a.kanten[i] = static_cast<double>(d[i]->value() + k->value() - (i == 2 ? K->value() : 0.0L));
    }
    try {
        a.h_eff = calc::hub_effektiv_pruefen(t);
        a.triebwerk = t;
        a.ut = calc::kurbeltrieb_schritt([&] { return calc::ut_winkel(t); });
    } catch (const calc::TunerFault& f) {
        fehler.melden(f);
        // The drive is set before bottom dead centre is known, so it has to be withdrawn if that
        // fails. verdichtung and the travel curve take a.triebwerk as the sign that h_eff and the
        // drive both hold.
        a.triebwerk.reset();
        a.h_eff = 0;
        return;
    }
    a.ut_text = winkel_text(*a.ut, a.sep);
    setzen(a, Kennzahl::ut, a.ut);
    for (std::size_t i = 0; i < 3; ++i) {
        // Each port is tried on its own, with the catch inside the loop, so one edge out of range
        // does not cost the other ports their timings. K is missing here only for exhaust or
        // transfer, where 0 stands in for it.
        if (!d[i] || !k || (i == 2 && !K)) continue;
        try {
            const Ext x = calc::kantenweg(kanaele[i], *d[i], *k, K.value_or(Ext(0)));
            const calc::Steuerzeit s = calc::steuerzeit_berechnen(kanaele[i], t, a.h_eff, *a.ut, x);
            a.kanaele[i] = Kanalbild{
                s, {winkel_text(s.oeffnet, a.sep), winkel_text(s.schliesst, a.sep), winkel_text(s.dauer, a.sep)}};
            setzen(a, ereignisse[i][0], s.oeffnet);
            setzen(a, ereignisse[i][1], s.schliesst);
            setzen(a, ereignisse[i][2], s.dauer);
        } catch (const calc::TunerFault& f) {
            fehler.melden(f);
        }
    }
    std::optional<double> vorauslass;
    if (a.kanaele[0] && a.kanaele[1]) vorauslass = calc::vorauslass(a.kanaele[0]->zeit, a.kanaele[1]->zeit);
    setzen(a, Kennzahl::vorauslass, vorauslass);
    // A negative lead is a valid result, so this is a warning and not a failure; the hint shows it
    // only when nothing has failed. The figure is set before, because its text is taken from a,
    // and the blanks in front of that text are cut for the sentence.
    if (vorauslass && *vorauslass < 0)
        a.warnung = numtext::einsetzen(numtext::translate("Auswertung", "Achtung: der Überströmer öffnet vor dem Auslass (Vorauslass %1 °KW): "
                                                                    "seine Kante liegt über der Auslasskante. Die effektive "
                                                                    "Verdichtung zählt ab dem Überströmer, der zuletzt schließt."),
                                       {a.text(Kennzahl::vorauslass).substr(a.text(Kennzahl::vorauslass).find_first_not_of(' '))});
    // The speed is checked also where the lead is not known.
    if (const auto n = z.endlich(Eingabe::drehzahl)) try {
            // Without a lead, 0 is passed merely to have the speed checked, and the result is
            // dropped.
            const double ms = calc::vorauslass_ms(vorauslass.value_or(0), *n);
            if (vorauslass) setzen(a, Kennzahl::vorauslass_ms, ms);
        } catch (const calc::TunerFault& f) {
            fehler.melden(f);
        }
}

// Geometric compression from the crank drive, the bore and the clearance; the trapped one from
// the exhaust edge as well.
void verdichtung(const Zahlen& z, Auswertung& a, Fehlerliste& fehler) {
    // Runs after steuerzeiten, whose a.triebwerk, a.h_eff, a.kanten and a.kanaele it reads. The
    // geometric figure needs no port edge and is set first, so it stands even where the exhaust
    // edge is missing or fails.
    const auto V_c = z.endlich(Eingabe::brennraum);
    const auto B = z.endlich(Eingabe::bohrung);
    if (!V_c || !B || !a.triebwerk) return;
    try {
        setzen(a, Kennzahl::verdichtung, calc::verdichtung_geometrisch(a.h_eff, *B, *V_c));
    } catch (const calc::TunerFault& f) {
        fehler.melden(f);
        return;
    }
    const auto d = z.endlich(Eingabe::abstand_a);
    const auto k = z.endlich(Eingabe::kolbenstand);
    if (!d || !k) return;
    try {
        // The last argument is the piston length, which counts for the intake only, hence 0.
        Ext x = calc::kantenweg(Kanal::auslass, *d, *k, 0);
        // Trapped from where the last of exhaust and transfer closes: a transfer edge above the
        // exhaust edge closes after it.
        if (a.kanten[1] && *a.kanten[1] < x.value() && a.kanaele[1]) {
            // A smaller travel means a higher edge, which the rising piston covers later. With the
            // exhaust at 25 and the transfer at 24, x becomes 24 and the trapped volume is taken
            // from there. The optional may be dereferenced because a.kanten[1] is set only where
            // abstand_u was read as a finite number.
            x = calc::kantenweg(Kanal::ueberstroemer, *z.endlich(Eingabe::abstand_u), *k, 0);
            a.verdichtung_ab = Kanal::ueberstroemer;
        }
        setzen(a, Kennzahl::verdichtung_effektiv, calc::verdichtung_effektiv(a.h_eff, *B, *V_c, x));
    } catch (const calc::TunerFault& f) {
        fehler.melden(f);
    }
}

void gradtabelle(const std::optional<calc::Triebwerk>& t, std::string_view schritt, Auswertung& a,
                 Fehlerliste& fehler) {
    // The step is checked before the crank drive is asked for, so a wrong step is named even while
    // stroke or rod are wrong.
    const auto s = calc::zahl_lesen(schritt, a.sep);
    if (!s) {
        fehler.melden(Eingabe::schritt, calc::gradtabelle_meldung());
        return;
    }
    if (!t) return;
    try {
        a.gradtabelle = calc::Gradtabelle(t->H, t->L, t->e, calc::gradtabelle_winkel(0, 360, Ext(*s)));
    } catch (const calc::TunerFault& f) {
        fehler.melden(f);
    }
    // The table needs only the checked lengths in t, but the curve is drawn only where
    // steuerzeiten also found bottom dead centre.
    if (!a.triebwerk) return;
    // The travel curves by 2°: a chord strays from the curve by less than 0.1 px even on a plot
    // 2000 px wide.
    try {
        a.weg = calc::gradtabelle(t->H, t->L, t->e, calc::gradtabelle_winkel(0, 360, 2));
    } catch (const calc::CalculationFault&) {
        // A curve that fails is left out without a message; the table and the figures are not
        // touched by it.
        a.weg.clear();
    }
}

// The window's inverses: the edge for each target duration, the angle for the ignition distance.
void fragen_beantworten(const Zahlen& z, const std::optional<calc::Triebwerk>& t, Auswertung& a,
                        Fehlerliste& fehler) {
    const auto k = z.endlich(Eingabe::kolbenstand);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto dauer = z.endlich(soll[i]);
        // Exhaust and transfer get a 0 for the piston length, so that the test below stops only an
        // intake whose length is missing.
        const auto K = i == 2 ? z.endlich(Eingabe::kolben) : std::optional<Ext>(0);
        if (!dauer || !t || !k || !K) continue;
        try {
            const double kante = calc::kante_fuer_steuerzeit(kanaele[i], *t, *k, *K, *dauer);
            // The same edge is written twice: in the unit the window shows, and in millimetres,
            // the unit in which the engine keeps its lengths.
            Auswertung::Sollkante s{calc::laenge_schreiben(kante, calc::Muster::f5_3, a.einheit, a.sep),
                                    calc::zahl_schreiben(kante, calc::Muster::f5_3, a.sep), {}, false};
            if (const auto jetzt = z.endlich(abstaende[i])) {
                // The difference is formed here and not inside a calculation of calc, so the
                // extended mode is entered first and speichern brings the result to a double.
                calc::enter_extended_mode();
                const double weiter = calc::speichern(*jetzt - kante);
                s.aenderung = calc::laenge_schreiben(std::abs(weiter), calc::Muster::f5_3, a.einheit, a.sep);
                // Distances count from the top, so a positive difference means the edge has to
                // move up: now at 30.0 with a target of 28.5 gives 1.5 and hoeher is true. The
                // text holds only the amount, the direction is in this flag.
                s.hoeher = weiter > 0;
            }
            a.sollkanten[i] = s;
        } catch (const calc::TunerFault& f) {
            fehler.melden(f);
        } catch (const calc::CalculationFault&) {
            // This kind of fault carries no input, so the target duration is named as the one that
            // cannot be met.
            fehler.melden(soll[i], calc::steuerzeit_ziel_meldung(kanaele[i]));
        }
    }
    const auto abstand = z.endlich(Eingabe::zuendabstand);
    if (!abstand || !t) return;
    try {
        const calc::Zuendwinkel w = calc::zuendwinkel_fuer_abstand(*t, *abstand);
        a.zuendwinkel_mit = calc::zahl_schreiben(w.mit, calc::Muster::f5_3, a.sep);
        a.zuendwinkel_ohne = calc::zahl_schreiben(w.ohne, calc::Muster::f5_3, a.sep);
    } catch (const calc::TunerFault& f) {
        fehler.melden(f);
    }
}

// Rows 0 to 2 follow the order of kanaele; row 3 is the blowdown, which has no port of its own.
// zeitquerschnitte passes these row numbers directly.
constexpr std::array<std::array<Kennzahl, 3>, 4> zeitquerschnitt_zahlen = {{
    {Kennzahl::auslass_winkelflaeche, Kennzahl::auslass_sta, Kennzahl::auslass_drehzahl_ziel},
    {Kennzahl::ueberstroemer_winkelflaeche, Kennzahl::ueberstroemer_sta, Kennzahl::ueberstroemer_drehzahl_ziel},
    {Kennzahl::einlass_winkelflaeche, Kennzahl::einlass_sta, Kennzahl::einlass_drehzahl_ziel},
    {Kennzahl::vorauslass_winkelflaeche, Kennzahl::vorauslass_sta, Kennzahl::vorauslass_drehzahl_ziel},
}};

void zeitquerschnitt_setzen(Auswertung& a, std::size_t zeile, const std::optional<calc::Zeitquerschnitt>& q) {
    // An absent section leaves its three figures as they are, unlike setzen with an empty value.
    if (!q) return;
    setzen(a, zeitquerschnitt_zahlen[zeile][0], q->winkelflaeche);
    setzen(a, zeitquerschnitt_zahlen[zeile][1], q->sta);
    setzen(a, zeitquerschnitt_zahlen[zeile][2], q->drehzahl_ziel);
}

// A window's place around the bore as the map takes it, in (−180, 180].
double lage_normal(long double grad) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough: 270 becomes
    // −90, 540 becomes 180, and −180 becomes 180, which keeps the two names of that place from
    // both occurring.
    long double g = std::fmod(grad, 360.0L);
    if (g > 180) g -= 360;
    if (g <= -180) g += 360;
    return static_cast<double>(g);
}

// The developed width of a chord w in the bore B, B·arcsin(w/B).
double abgewickelt(Ext w, Ext B) {
    const Ext q = w / B;
    // The arcsine is formed as arctan(q/c) with c = √(1 − q²). The product (1 − q)(1 + q) keeps
    // the digits that 1 − q² would lose near q = 1. For B = 40 and w = 20, q is 0.5, c about 0.866
    // and the width about 20.94. At w = B, c is 0 and cannot divide, so half the circumference is
    // taken.
    const Ext c = calc::wurzel((Ext(1) - q) * (Ext(1) + q));
    return calc::speichern(c.value() > 0 ? B * calc::arctan(q / c) : B * calc::exact_pi / 2);
}

// The port map of the windows computed: each at its places around the bore (a window of n alike
// spread evenly from +place to −place), its edges below the cylinder top, its events.
std::optional<calc::Kanalkarte> kanalkarte_bauen(const calc::ZylinderZahlen& zz, const calc::ZylinderQuerschnitte& ergebnis,
                                                 const calc::Triebwerk& triebwerk, Ext B, const std::optional<Ext>& k,
                                                 const std::optional<Ext>& K,
                                                 const std::array<std::vector<std::optional<double>>, 3>& lagen,
                                                 const std::array<std::vector<std::array<std::optional<double>, 2>>, 3>& ziele,
                                                 double h_eff, double ut) {
    const auto* q = &ergebnis;
    const auto* t = &triebwerk;
    calc::Kanalkarte karte;
    karte.bohrung = calc::speichern(B);
    const double kk = k ? calc::speichern(*k) : 0;
    // The map measures downwards from the cylinder top, while the travel counts from the crown at
    // top dead centre, hence the shift by k. With k = 0.5, an effective stroke of 44 and a piston
    // length of 60 the crown lies at −0.5 and 43.5, the skirt's end at 59.5 and 103.5.
    karte.krone_ot = -kk;
    karte.krone_ut = h_eff - kk;
    if (K && K->value() > 0) {
        karte.hemd_ot = karte.krone_ot + calc::speichern(*K);
        karte.hemd_ut = karte.krone_ut + calc::speichern(*K);
    }
    // The places where none is given: exhaust, transfer and intake in the order of kanaele.
    constexpr std::array<double, 3> vorgabe_lage = {0, 90, 180};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < zz.kanaele[i].size(); ++j) {
            const calc::KanalFenster& w = zz.kanaele[i][j];
            calc::KartenFenster kf;
            kf.kanal = kanaele[i];
            kf.name = w.name;
            const bool dev = w.zahlen.abwicklung.has_value();
            // A developed width goes in as typed and wins over a chord, which is unrolled first.
            // The bridge is taken in the same measure as the width. One of the two widths must be
            // there; zeitquerschnitte adds no window without one.
            kf.breite = dev ? calc::speichern(*w.zahlen.abwicklung) : abgewickelt(*w.zahlen.breite, B);
            if (w.zahlen.steg)
                kf.steg = dev ? calc::speichern(*w.zahlen.steg) : abgewickelt(*w.zahlen.steg, B);
            const Ext stand = k.value_or(Ext(0));
            // Turns the travel back into the distance from the top. For the intake x = 15.5 with k
            // = 0.5 and K = 60 gives 75 again.
            const Ext d = i == 2 ? w.x - stand + K.value_or(Ext(0)) : w.x - stand;
            kf.kante = calc::speichern(d);
            if (w.zahlen.hoehe) kf.hoehe = calc::speichern(*w.zahlen.hoehe);
            kf.radius = w.zahlen.radius ? calc::speichern(*w.zahlen.radius) : 0;
            kf.radius_fern = w.zahlen.radius_fern ? calc::speichern(*w.zahlen.radius_fern) : 0;
            // The same j is used for the input and for the result, so zz and ergebnis must belong
            // together: the result must come from exactly these lists, after the failing windows
            // were removed.
            kf.zeit = q->kanaele[i] ? std::optional<calc::Steuerzeit>(q->kanaele[i]->fenster[j].zeit) : std::nullopt;
            if (w.zahlen.hoehe) {
                // The intake's far edge lies above its given edge, those of exhaust and transfer
                // lie below theirs. An intake at 15.5 with a height of 12 has its far edge at 3.5.
                const Ext xf = i == 2 ? w.x - *w.zahlen.hoehe : w.x + *w.zahlen.hoehe;
                // The far edge gets its timings only where the piston passes it within the stroke.
                // Outside of that, or if the calculation fails, zeit_fern stays empty and the
                // window is drawn all the same.
                if (xf.value() > 0 && xf.value() < h_eff) try {
                        kf.zeit_fern = calc::fenster_steuerzeit(kanaele[i], *t, ut, xf);
                    } catch (const calc::CalculationFault&) {
                    }
            }
            kf.ziel_hoch = ziele[i][j][0];
            kf.ziel_seite = ziele[i][j][1];
            const double p = lagen[i][j].value_or(vorgabe_lage[i]);
            const long double n = w.zahlen.anzahl ? w.zahlen.anzahl->value() : 1;
            const auto anzahl = static_cast<long>(n);
            // At most 64 places are drawn, so a huge count cannot fill the map without end; a
            // count below 1 draws none.
            for (long m = 0; m < anzahl && m < 64; ++m) {
                calc::KartenFenster ort = kf;
                // The step is 2p/(anzahl − 1): three windows at 60 stand at 60, 0 and −60. A
                // single window has its own branch, since the divisor would be 0.
                ort.lage = anzahl == 1 ? lage_normal(p) : lage_normal(p - static_cast<long double>(m) * 2 * p / static_cast<long double>(anzahl - 1));
                karte.fenster.push_back(std::move(ort));
            }
        }
    if (karte.fenster.empty()) return std::nullopt;
    return karte;
}

// The time-areas from the numbers read, as varnholt-batch's timearea request computes them from
// its texts: each port kind of its form's window and its further windows, each window at its own
// edge. A window that fails is left out with its failure; a speed or a target that fails leaves
// the angle-areas; a blowdown that fails (the transfer's edge) leaves the exhaust.
void zeitquerschnitte(const Motor& motor, const Zahlen& zahlen, const std::optional<calc::Triebwerk>& t,
                      calc::Separators sep, Auswertung& a, Fehlerliste& fehler) {
    // An infinity or a NaN names its own input, where a window might fail on another (both widths).
    constexpr Eingabemenge eigene = auslass_fenster | ueberstroemer_fenster | einlass_fenster | sta_soll;
    // Called for the failures alone, the numbers are fetched again where they are used. The bore
    // is left out because basis has already asked for it.
    for (const EingabeInfo& i : eingaben)
        if (enthaelt(eigene, i.id) && i.id != Eingabe::bohrung && eingabe_art(i.id) == Art::zahl) zahlen.endlich(i.id);
    const auto lage_von = [&](Eingabe e) { return zahlen.leer(e) ? std::nullopt : zahlen.endlich(e); };
    // Read here for their failures only, because the returns further down would otherwise leave a
    // place or angle that is not finite unnamed.
    for (const Eingabe e : {Eingabe::auslass_lage, Eingabe::ueberstroemer_lage, Eingabe::einlass_lage,
                            Eingabe::ueberstroemer_ziel_hoch, Eingabe::ueberstroemer_ziel_seite})
        lage_von(e);
    // A port kind's form window where one of its widths is typed and every input typed reads.
    const auto fenster = [&](Eingabe erste) -> std::optional<calc::FensterZahlen> {
        // Relies on the order of the enum: behind the first input of each port kind follow the
        // others of the seven, in the order of FensterZahlen's members, and an eighth with the
        // place. A new input put between them would shift every value after it.
        std::array<std::optional<Ext>, 7> w;
        for (std::size_t k = 0; k < w.size(); ++k) {
            const Eingabe e = static_cast<Eingabe>(static_cast<std::size_t>(erste) + k);
            if (zahlen.leer(e)) continue;
            w[k] = zahlen.endlich(e);
            // A value typed but not usable drops the whole window; computing without it would show
            // an area for a different window.
            if (!w[k]) return std::nullopt;
        }
        if (!w[1] && !w[2]) return std::nullopt;
        return calc::FensterZahlen{w[0], w[1], w[2], w[3], w[4], w[5], w[6]};
    };
    constexpr std::array<Eingabe, 3> erste = {Eingabe::auslass_anzahl, Eingabe::ueberstroemer_anzahl,
                                              Eingabe::einlass_anzahl};
    const bool kolben_einlass = !zahlen.leer(Eingabe::kolben) && !zahlen.leer(Eingabe::abstand_e);
    const std::array<std::optional<calc::FensterZahlen>, 3> f = {
        fenster(erste[0]), fenster(erste[1]),
        // The intake where the skirt opens it.
        kolben_einlass ? fenster(erste[2]) : std::nullopt};
    const auto B = zahlen.endlich(Eingabe::bohrung);
    // Needs only the window and the bore, so it comes before the return for a missing crank drive.
    if (f[0] && B) try {
            setzen(a, Kennzahl::auslassbreite, calc::auslassbreite_prozent(*f[0], *B));
        } catch (const calc::TunerFault& e) {
            fehler.melden(e);
        }
    if (!t || !B) return;
    // The travel at each edge, as the port events take it.
    const auto k = zahlen.endlich(Eingabe::kolbenstand);
    const auto K = zahlen.endlich(Eingabe::kolben);
    std::array<std::optional<Ext>, 3> x;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto d = zahlen.endlich(abstaende[i]);
        // An intake without a positive piston length gets no travel and so no window; steuerzeiten
        // has already named that input.
        if (!d || !k || (i == 2 && (!K || !(K->value() > 0)))) continue;
        try {
            x[i] = calc::kantenweg(kanaele[i], *d, *k, K.value_or(Ext(0)));
        } catch (const calc::TunerFault& e) {
            fehler.melden(e);
        }
    }

    calc::ZylinderZahlen zz{*t, *B, {}, std::nullopt, zahlen.endlich(Eingabe::drehzahl), {}, calc::StaEinheit::ms_mm2_cm3};
    zz.einheit = sta_einheit_aus_text(motor[Eingabe::sta_einheit]).value_or(calc::StaEinheit::ms_mm2_cm3);
    // Targets are converted to ms here, so sta_ziel holds one unit whatever the form shows.
    for (const calc::Zielart art : {calc::Zielart::auslass, calc::Zielart::ueberstroemer, calc::Zielart::einlass,
                                    calc::Zielart::vorauslass})
        if (const auto ziel = zahlen.endlich(calc::sta_ziel_eingabe(art)))
            zz.sta_ziel[static_cast<std::size_t>(art)] = calc::sta_in_ms(*ziel, zz.einheit);
    // Where each window comes from: -1 the form's, else its place in the engine's further windows.
    std::array<std::vector<int>, 3> herkunft;
    // These lists and herkunft run parallel to zz.kanaele: entry j of kind i describes the same
    // window in all of them. Whatever adds or removes a window must do so in each list.
    std::array<std::vector<std::optional<double>>, 3> lagen;
    std::array<std::vector<std::array<std::optional<double>, 2>>, 3> ziele;
    for (std::size_t i = 0; i < 3; ++i)
        if (f[i] && x[i]) {
            zz.kanaele[i].push_back({std::string(kanal_namen[i]), *f[i], *x[i], erste[i]});
            herkunft[i].push_back(-1);
            // The place follows the seven numbers of the form's window in the enum, hence the 7.
            const auto l = lage_von(static_cast<Eingabe>(static_cast<std::size_t>(erste[i]) + 7));
            lagen[i].push_back(l ? std::optional<double>(calc::speichern(*l)) : std::nullopt);
            std::array<std::optional<double>, 2> ziel{};
            // Only the transfer has these two inputs in the form; the others get an empty pair, so
            // that the lists stay parallel.
            if (i == 1)
                for (std::size_t z = 0; z < 2; ++z)
                    if (const auto w = lage_von(z == 0 ? Eingabe::ueberstroemer_ziel_hoch : Eingabe::ueberstroemer_ziel_seite))
                        ziel[z] = calc::speichern(*w);
            ziele[i].push_back(ziel);
        }
    // The further windows, each read on its own: a failure names it and leaves it out.
    for (std::size_t n = 0; n < motor.fenster().size(); ++n) {
        const FensterEintrag& e = motor.fenster()[n];
        const auto i = static_cast<std::size_t>(e.kanal);
        // An unnamed window is called by its kind and its row plus 2, as the form's window counts
        // as the first: row 0 becomes number 2. The rows are counted across all kinds.
        const std::string name = getrimmt(e[Fensterspalte::name]).empty()
                                     ? numtext::einsetzen(numtext::translate("Auswertung", "%1 %2"),
                                                          {kanal_namen[i], std::to_string(n + 2)})
                                     : getrimmt(e[Fensterspalte::name]);
        // All further windows share one input, so the hint keeps only the first text;
        // a.fehlerhafte_fenster still lists each row that failed.
        const auto scheitern = [&](std::string_view was) {
            fehler.melden(Eingabe::fensterliste,
                          numtext::einsetzen(numtext::translate("Zeitquerschnitt", "Bitte bei \"%1\" %2 eingeben"), {name, was}));
            a.fehlerhafte_fenster.push_back(n);
        };
        std::array<std::optional<Ext>, fensterspalten_anzahl> w;
        bool gelesen = true;
        // Column 0 is the name and is no number, so the reading starts at 1. The first bad column
        // ends the row, and blank columns stay empty.
        for (std::size_t s = 1; s < fensterspalten_anzahl; ++s) {
            if (calc::leer(e.texte[s])) continue;
            const auto z = calc::zahl_lesen(e.texte[s], sep);
            if (!z || !std::isfinite(static_cast<long double>(*z))) {
                scheitern(numtext::einsetzen(numtext::translate("Auswertung", "für %1 eine Zahl"),
                                             {std::string_view(fensterspalten[s].caption)}));
                gelesen = false;
                break;
            }
            w[s] = Ext(*z);
        }
        if (!gelesen) continue;
        const auto spalte = [&](Fensterspalte s) { return w[static_cast<std::size_t>(s)]; };
        // A row without a width is taken as not yet filled in and passed over without a failure,
        // as the form's window is.
        if (!spalte(Fensterspalte::breite) && !spalte(Fensterspalte::abwicklung)) continue;
        if (i == 2 && (!K || !(K->value() > 0))) continue;
        std::optional<Ext> xw;
        try {
            // A typed edge wins over a typed duration, and a row with neither sits at the form's
            // edge. The duration is first turned into an edge and that into a travel, so that each
            // case ends in the same measure. Where the form has no edge either, xw stays empty and
            // the row is passed over.
            if (const auto d = spalte(Fensterspalte::kante)) {
                if (!k) continue;
                xw = calc::kantenweg(kanaele[i], *d, *k, K.value_or(Ext(0)));
            } else if (const auto dauer = spalte(Fensterspalte::steuerzeit)) {
                if (!k) continue;
                const double kante = calc::kante_fuer_steuerzeit(kanaele[i], *t, *k, K.value_or(Ext(0)), *dauer);
                xw = calc::kantenweg(kanaele[i], Ext(kante), *k, K.value_or(Ext(0)));
            } else {
                xw = x[i];
            }
        } catch (const calc::TunerFault& ex) {
            // The fault's own text would speak of the form's input; it is replaced by one that
            // names the window.
            scheitern(numtext::translate("Auswertung", "eine (korrekte) Kante oder Steuerzeit"));
            (void)ex;
            continue;
        }
        if (!xw) continue;
        const calc::FensterZahlen fz{spalte(Fensterspalte::anzahl), spalte(Fensterspalte::breite),
                                     spalte(Fensterspalte::abwicklung), spalte(Fensterspalte::radius),
                                     spalte(Fensterspalte::hoehe), spalte(Fensterspalte::radius_fern),
                                     spalte(Fensterspalte::steg)};
        // The last member is the input the window comes from, here the list and for the form's
        // window its first input.
        zz.kanaele[i].push_back({name, fz, *xw, Eingabe::fensterliste});
        herkunft[i].push_back(static_cast<int>(n));
        const auto l = spalte(Fensterspalte::lage);
        lagen[i].push_back(l ? std::optional<double>(calc::speichern(*l)) : std::nullopt);
        std::array<std::optional<double>, 2> ziel{};
        if (const auto v = spalte(Fensterspalte::ziel_hoch)) ziel[0] = calc::speichern(*v);
        if (const auto v = spalte(Fensterspalte::ziel_seite)) ziel[1] = calc::speichern(*v);
        ziele[i].push_back(ziel);
    }
    // The blowdown ends where the first transfer window opens: the highest transfer edge.
    std::optional<Ext> vx = x[1];
    // The smallest travel is the highest edge: 35 and 33 give 33. The form's transfer edge counts
    // even where its window has no width, since vx starts from x[1].
    for (const calc::KanalFenster& w : zz.kanaele[1])
        if (!vx || w.x.value() < vx->value()) vx = w.x;
    zz.vorauslass_x = vx;

    // Removes the window from all parallel lists at once. The form's window has no row, so its −1
    // is not entered among the faulty ones.
    const auto weglassen = [&](std::size_t i, std::size_t j) {
        if (herkunft[i][j] >= 0) a.fehlerhafte_fenster.push_back(static_cast<std::size_t>(herkunft[i][j]));
        zz.kanaele[i].erase(zz.kanaele[i].begin() + static_cast<std::ptrdiff_t>(j));
        herkunft[i].erase(herkunft[i].begin() + static_cast<std::ptrdiff_t>(j));
        lagen[i].erase(lagen[i].begin() + static_cast<std::ptrdiff_t>(j));
        ziele[i].erase(ziele[i].begin() + static_cast<std::ptrdiff_t>(j));
    };
    std::optional<calc::ZylinderQuerschnitte> q;
    // Tries again after taking out what failed: a window, the speed, one target, or the blowdown's
    // edge. Each pass removes something or leaves the function, so the loop ends. Nothing is
    // written to the figures until a pass succeeds.
    for (;;) {
        try {
            q = calc::zylinder_rechnen(zz);
            break;
        } catch (const calc::TunerFault& e) {
            fehler.melden(e);
            if (e.fenster >= 0) {
                weglassen(static_cast<std::size_t>(e.fenster_kanal), static_cast<std::size_t>(e.fenster));
                continue;
            }
            // The test for zz.drehzahl matters: if the speed is already gone, a second pass with
            // the same fault must not come back here unchanged.
            if (e.eingabe == Eingabe::drehzahl && zz.drehzahl) {
                zz.drehzahl.reset();
                continue;
            }
            bool ziel = false;
            for (std::size_t z = 0; z < 4; ++z)
                if (e.eingabe == calc::sta_ziel_eingabe(static_cast<calc::Zielart>(z)) && zz.sta_ziel[z]) {
                    zz.sta_ziel[z].reset();
                    ziel = true;
                }
            if (ziel) continue;
            // A fault that fits none of the cases above is put down to the blowdown, the last
            // optional part. If that is gone too, there are no time-areas.
            if (zz.vorauslass_x) {
                zz.vorauslass_x.reset();
                continue;
            }
            return;
        } catch (const calc::CalculationFault&) {
            fehler.melden(Eingabe::keine, calc::basis_meldung());
            return;
        }
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (q->kanaele[i]) zeitquerschnitt_setzen(a, i, q->kanaele[i]->summe);
    zeitquerschnitt_setzen(a, 3, q->vorauslass);
    // What is kept is the input as the successful pass used it, without the parts left out.
    // kopf_rechnen and rueckwaerts_aus_motor use it, and the origins lead from its windows back to
    // the engine's rows.
    a.zylinder = q;
    a.zylinder_zahlen = zz;
    a.fenster_herkunft = herkunft;

    if (std::all_of(zz.kanaele.begin(), zz.kanaele.end(), [](const auto& l) { return l.empty(); })) return;
    // The open areas by the degree, of every window and its kind.
    std::vector<double> winkel(361);
    // 361 entries, so that both 0° and 360° are there and the index is the angle itself.
    for (std::size_t i = 0; i < winkel.size(); ++i) winkel[i] = static_cast<double>(i);
    try {
        calc::ZylinderFlaechen fl = calc::zylinder_flaechen(zz, winkel);
        a.flaechen = std::move(fl.summe);
        a.fenster_flaechen = std::move(fl.fenster);
    } catch (const calc::CalculationFault&) {
        // Only the curves are given up; the sums and the result set above stand.
        a.flaechen.clear();
    }

    // The port map: every window at its places, its edges below the cylinder top; none where a
    // length of it leaves the double range.
    try {
        a.kanalkarte = kanalkarte_bauen(zz, *q, *t, *B, k, K, lagen, ziele, a.h_eff, a.ut.value_or(180));
    } catch (const calc::CalculationFault&) {
        a.kanalkarte.reset();
    }
}

// The pipe, where a class is chosen and the speed given, computed from the window's numbers as
// varnholt-batch's pipe request computes it from its own; the exhaust's windows of the tab
// "Zeitquerschnitt" give its area where none is typed.
void auspuff_rechnen(const Zahlen& zahlen, Auswertung& a, Fehlerliste& fehler) {
    // Having no class is the normal state of an engine without a pipe, so only the pipe's own
    // message is set and no input is marked as wrong. The same holds for the missing speed below.
    if (zahlen.leer(Eingabe::auspuffklasse)) {
        a.auspuff_fehler = numtext::translate("Auswertung", "Bitte beim Tab „Auspuff“ eine Motorklasse wählen");
        return;
    }
    // The text is fetched back from the list, so the pipe's tab shows the words already reported
    // for that input if there are any.
    const auto scheitern = [&](Eingabe e, std::string_view meldung) {
        fehler.melden(e, meldung);
        a.auspuff_fehler = fehler.text(e);
    };
    const calc::KlassenWerte* klasse = zahlen.klasse();
    if (klasse == nullptr) return scheitern(Eingabe::auspuffklasse, klasse_meldung());
    // A number of the pipe's that does not read has been named by its input already.
    for (const EingabeInfo& i : eingaben)
        if (enthaelt(auspuff_eingaben, i.id) && eingabe_art(i.id) == Art::zahl && !zahlen.leer(i.id) &&
            !zahlen.endlich(i.id)) {
            // Either the constructor or endlich has reported this input by now, so its text is
            // there to be shown.
            a.auspuff_fehler = fehler.text(i.id);
            return;
        }
    if (zahlen.leer(Eingabe::drehzahl)) {
        a.auspuff_fehler = numtext::translate("Auswertung", "Für den Auspuff bitte eine Drehzahl eingeben");
        return;
    }
    calc::AuspuffEingaben e;
    e.drehzahl = zahlen.gegeben(Eingabe::drehzahl);
    e.klasse = klasse;
    // Two diffuser stages are taken where the field is blank.
    e.stufen = zahlen.leer(Eingabe::diffusorstufen) ? Ext(2) : zahlen.gegeben(Eingabe::diffusorstufen);
    e.anteile = zahlen.anteile();
    e.temperatur = zahlen.gegeben(Eingabe::abgastemperatur);
    e.schallgeschwindigkeit = zahlen.gegeben(Eingabe::schallgeschwindigkeit);
    e.auslassflaeche = zahlen.gegeben(Eingabe::auslassflaeche);
    e.kanallaenge = zahlen.gegeben(Eingabe::kanallaenge);
    e.nahtzugabe = zahlen.gegeben(Eingabe::nahtzugabe);
    e.blechdicke = zahlen.gegeben(Eingabe::blechdicke);
    // Without a typed area the exhaust window has to give it. Its inputs go down through gegeben,
    // so one that cannot be read arrives as a NaN and is not mistaken for one left out.
    if (!e.auslassflaeche) {
        if (zahlen.leer(Eingabe::auslass_breite) && zahlen.leer(Eingabe::auslass_abwicklung))
            return scheitern(Eingabe::auslassflaeche,
                             numtext::translate("Auswertung", "Auslassfläche: Bitte eine Auslassfläche eingeben, oder beim Tab "
                                                              "\"Zeitquerschnitt\" die Auslassfenster mit ihrer Höhe"));
        e.auslass =
            calc::FensterZahlen{zahlen.gegeben(Eingabe::auslass_anzahl), zahlen.gegeben(Eingabe::auslass_breite),
                                zahlen.gegeben(Eingabe::auslass_abwicklung), zahlen.gegeben(Eingabe::auslass_radius),
                                zahlen.gegeben(Eingabe::auslass_hoehe), zahlen.gegeben(Eingabe::auslass_radius_fern),
                                zahlen.gegeben(Eingabe::auslass_steg)};
    }
    try {
        a.auspuff = calc::auspuff_berechnen(zahlen.felder(), e);
    } catch (const calc::TunerFault& f) {
        return scheitern(f.eingabe, f.what());
    } catch (const calc::CalculationFault&) {
        return scheitern(Eingabe::keine, calc::auspuff_meldung());
    }
    const calc::Auspuff& p = *a.auspuff;
    a.auspuff_texte = calc::auspuff_texte(p, a.sep, a.einheit);
    setzen(a, Kennzahl::schallgeschwindigkeit, p.schallgeschwindigkeit);
    setzen(a, Kennzahl::auspuff_steuerzeit, p.steuerzeit);
    setzen(a, Kennzahl::resonanzlaenge, p.resonanzlaenge);
    setzen(a, Kennzahl::flanschlaenge, p.flanschlaenge);
    setzen(a, Kennzahl::auslassflaeche, p.auslassflaeche);
    // The entry diameter of the first section; front() requires that a computed pipe has at least
    // one.
    setzen(a, Kennzahl::exd, p.abschnitte.front().d_ein);
}

// The head's input as the window names it.
Eingabe kopf_eingabe(calc::Kopfangabe a) {
    using A = calc::Kopfangabe;
    // kopf_rechnen reports through this mapping. A value without a case ends at keine, and its
    // message then appears without the name of an input.
    switch (a) {
    case A::brennraum: return Eingabe::brennraum;
    case A::quetschspalt: return Eingabe::quetschspalt;
    case A::quetschbreite: return Eingabe::quetschbreite;
    case A::quetschanteil: return Eingabe::quetschanteil;
    case A::quetschwinkel: return Eingabe::quetschwinkel;
    case A::drehzahl: return Eingabe::drehzahl;
    case A::kurbelgehaeuse: return Eingabe::kurbelgehaeuse;
    case A::kurbelgehaeuse_ut: return Eingabe::kurbelgehaeuse_ut;
    case A::vergaserkonstante: return Eingabe::vergaserkonstante;
    case A::dichtung: return Eingabe::dichtung;
    case A::ziel_effektiv: return Eingabe::ziel_effektiv;
    case A::ziel_geometrisch: return Eingabe::ziel_geometrisch;
    }
    return Eingabe::keine;
}

void kopfwerte_setzen(Auswertung& a, const calc::Kopfwerte& w, bool dichtung) {
    // Each figure with the gasket must directly follow its counterpart without it in Kennzahl,
    // since the second is found by adding 1. A value put between the two would send the figures to
    // the wrong places.
    const auto k = [&](Kennzahl heute) { return static_cast<Kennzahl>(static_cast<int>(heute) + (dichtung ? 1 : 0)); };
    setzen(a, k(Kennzahl::kopf_brennraum), w.brennraum);
    setzen(a, k(Kennzahl::kopf_quetschspalt), w.quetschspalt);
    setzen(a, k(Kennzahl::kopf_geometrisch), w.geometrisch);
    setzen(a, k(Kennzahl::kopf_effektiv), w.effektiv);
    setzen(a, k(Kennzahl::kopf_gefangen), w.gefangen);
    setzen(a, k(Kennzahl::kopf_msv), w.msv);
    setzen(a, k(Kennzahl::kopf_msv_winkel), w.msv_vor_ot);
}

// The head, where a squish clearance is typed, from the window's numbers as varnholt-batch's head
// request computes it from its own: the exhaust's closing from the edges and the further windows.
// A further input that fails is named and left out, with the figures it gives; the rest stands.
void kopf_rechnen(const Zahlen& zahlen, const std::optional<calc::Triebwerk>& t, Auswertung& a, Fehlerliste& fehler) {
    // No clearance means that no head is wanted, which is no failure. The two cases below only set
    // a hint for the same reason.
    if (zahlen.leer(Eingabe::quetschspalt) || !t) return;
    // The chamber and the speed may stay empty for the other tabs: without them, no head.
    if (zahlen.leer(Eingabe::brennraum) || zahlen.leer(Eingabe::drehzahl)) {
        a.kopf_hinweis = numtext::translate("Auswertung", "Für den Kopf bitte Brennraumvolumen und Drehzahl bei „Betrieb“ eingeben");
        return;
    }
    if (zahlen.leer(Eingabe::quetschbreite) && zahlen.leer(Eingabe::quetschanteil)) {
        a.kopf_hinweis = numtext::translate("Auswertung", "Für den Kopf bitte die Breite oder den Flächenanteil der Quetschkante eingeben");
        return;
    }
    const auto B = zahlen.endlich(Eingabe::bohrung);
    if (!B) return;
    calc::KopfZahlen z;
    z.triebwerk = *t;
    z.bohrung = *B;
    const auto k = zahlen.endlich(Eingabe::kolbenstand);
    std::array<std::optional<Ext>, 2> x;
    // Looks for the highest edge of exhaust and transfer, the form's and the further windows'
    // together. Both are measured from the crown, so the exhaust's rule serves for the transfer as
    // well. This needs zeitquerschnitte to have run; without its windows the form's edges remain.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto d = zahlen.endlich(abstaende[i]);
        if (d && k) x[i] = calc::kantenweg(Kanal::auslass, *d, *k, 0);
        if (a.zylinder_zahlen)
            for (const calc::KanalFenster& w : a.zylinder_zahlen->kanaele[i])
                if (!x[i] || w.x.value() < x[i]->value()) x[i] = w.x;
    }
    // Compression starts when the last of the two closes: 25 and 24 give 24, 25 and 33 give 25. A
    // transfer edge at or above the crown's top position is not used. Without an exhaust edge x_zu
    // stays empty, and the hint at the end says so.
    if (x[0]) z.x_zu = x[1] && x[1]->value() > 0 && x[1]->value() < x[0]->value() ? *x[1] : *x[0];
    const auto noetig = [&](Eingabe e) { return zahlen.gegeben(e).value_or(Ext(std::numeric_limits<long double>::quiet_NaN())); };
    z.brennraum = noetig(Eingabe::brennraum);
    z.quetschspalt = noetig(Eingabe::quetschspalt);
    z.quetschbreite = zahlen.gegeben(Eingabe::quetschbreite);
    z.quetschanteil = zahlen.gegeben(Eingabe::quetschanteil);
    z.quetschwinkel = zahlen.gegeben(Eingabe::quetschwinkel).value_or(Ext(0));
    z.drehzahl = noetig(Eingabe::drehzahl);
    z.kurbelgehaeuse = zahlen.gegeben(Eingabe::kurbelgehaeuse);
    z.kurbelgehaeuse_ut = zahlen.gegeben(Eingabe::kurbelgehaeuse_ut);
    z.vergaserkonstante = zahlen.gegeben(Eingabe::vergaserkonstante).value_or(Ext(calc::vergaserkonstante_vorgabe));
    z.dichtung = zahlen.gegeben(Eingabe::dichtung);
    z.ziel_effektiv = zahlen.gegeben(Eingabe::ziel_effektiv);
    z.ziel_geometrisch = zahlen.gegeben(Eingabe::ziel_geometrisch);
    bool ohne_vergaser = false;
    std::optional<calc::Kopf> kopf;
    // Each round drops the optional input named by the fault and tries again, so it cannot fail a
    // second time. A fault in a required input ends the head without figures, since kopf is still
    // empty then.
    while (!kopf) {
        try {
            kopf = calc::kopf_rechnen(z);
        } catch (const calc::KopfFault& f) {
            using A = calc::Kopfangabe;
            fehler.melden(kopf_eingabe(f.angabe), f.what());
            switch (f.angabe) {
            case A::kurbelgehaeuse:
            case A::kurbelgehaeuse_ut:
                // Both volumes go together, whichever of them failed, so the crankcase is not
                // computed from the remaining one.
                z.kurbelgehaeuse.reset();
                z.kurbelgehaeuse_ut.reset();
                break;
            case A::vergaserkonstante:
                // The calculation always takes a constant, so the default replaces the failed one
                // and the flag keeps the figures made with it from being shown.
                z.vergaserkonstante = calc::vergaserkonstante_vorgabe;
                ohne_vergaser = true;
                break;
            case A::dichtung: z.dichtung.reset(); break;
            case A::ziel_effektiv: z.ziel_effektiv.reset(); break;
            case A::ziel_geometrisch: z.ziel_geometrisch.reset(); break;
            default: return;
            }
        } catch (const calc::TunerFault& f) {
            fehler.melden(f);
            return;
        } catch (const calc::CalculationFault&) {
            fehler.melden(Eingabe::keine, calc::basis_meldung());
            return;
        }
    }
    kopfwerte_setzen(a, kopf->werte, false);
    if (kopf->mit_dichtung) kopfwerte_setzen(a, *kopf->mit_dichtung, true);
    setzen(a, Kennzahl::quetschanteil, kopf->quetschanteil);
    setzen(a, Kennzahl::quetschdurchmesser, kopf->quetschdurchmesser);
    setzen(a, Kennzahl::kurbelgehaeuse_verdichtung, kopf->kurbelgehaeuse);
    if (!ohne_vergaser) {
        setzen(a, Kennzahl::vergaser, kopf->vergaser);
        setzen(a, Kennzahl::vergaser_geschwindigkeit, kopf->gasgeschwindigkeit);
    }
    if (const auto& u = kopf->fuer_effektiv) {
        setzen(a, Kennzahl::fuer_effektiv_brennraum, u->brennraum);
        setzen(a, Kennzahl::fuer_effektiv_tiefe, u->tiefe);
        setzen(a, Kennzahl::fuer_effektiv_quetschspalt, u->quetschspalt);
    }
    if (const auto& u = kopf->fuer_geometrisch) {
        setzen(a, Kennzahl::fuer_geometrisch_brennraum, u->brennraum);
        setzen(a, Kennzahl::fuer_geometrisch_tiefe, u->tiefe);
        setzen(a, Kennzahl::fuer_geometrisch_quetschspalt, u->quetschspalt);
    }
    // This replaces the hint, the next line adds to it, and "; " goes between them only where both
    // are there.
    if (const auto h = calc::msv_hinweis(kopf->werte.msv, a.sep)) a.kopf_hinweis = *h;
    if (!z.x_zu) a.kopf_hinweis += (a.kopf_hinweis.empty() ? "" : "; ") + std::string(calc::ohne_auslass_hinweis());
    // Moved last, since the lines above still read it.
    a.kopf = std::move(kopf);
}

}  // namespace

Schnittteile schnittteile(const calc::Auspuff& rohr) {
    Schnittteile out;
    for (const calc::Abwicklung& w : rohr.abwicklungen) {
        const std::string name(abschnitt_name(w.name));
        // A cylinder's width holds its flap; the rectangle takes the flap beside it.
        const calc::UmrissErgebnis u = w.form == calc::Form::kegel ? calc::ringsektor(w.r_innen, w.r_aussen, w.winkel, w.naht)
                                                                    : calc::rechteck(w.breite - w.naht, w.laenge, w.naht);
        // One outline that fails gives up the whole set: the result has no parts and only the
        // message, so that no incomplete pipe is cut.
        if (!u.fehler.empty()) return {{}, numtext::einsetzen(numtext::translate("Auswertung", "%1: %2"), {name, u.fehler})};
        const int teile = static_cast<int>(w.teile);
        // Each piece gets its own entry with its number and the total: two pieces become 1 of 2
        // and 2 of 2 with the same outline.
        for (int k = 1; k <= teile; ++k) out.teile.push_back({u.umriss, name, k, teile});
    }
    return out;
}

Motor start_motor(calc::Separators sep) {
    calc::MemoryFields felder;
    calc::voreinstellung_S51(felder, sep);
    // Both calls write texts with the separators sep into the same fields, so the engine returned
    // has to be evaluated with that sep.
    calc::abstand_beispiel(felder, sep);
    Motor m;
    m.felder_setzen(felder);
    return m;
}

std::array<std::string, 4> schritte(calc::Separators sep) {
    return {"0" + std::string(sep.dezimal.utf8()) + "5", "1", "2", "5"};
}

Auswertung auswerten(const Motor& motor, calc::Separators sep, std::string_view schritt, calc::Laengeneinheit einheit) {
    Auswertung a;
    a.sep = sep;
    a.einheit = einheit;
    // Declared before z, which keeps a reference to it.
    Fehlerliste fehler;
    const Zahlen z(motor, sep, fehler);
    basis(z, a, fehler);
    const auto t = triebwerk(z, fehler);
    // Goes first among the steps with the crank drive, because verdichtung, the travel curve and
    // the port map read what it leaves in a. Without t it is skipped, and those parts stay empty.
    if (t) steuerzeiten(z, *t, a, fehler);
    verdichtung(z, a, fehler);
    gradtabelle(t, schritt, a, fehler);
    fragen_beantworten(z, t, a, fehler);
    // Must come before kopf_rechnen, which looks for the highest port edge among the windows kept
    // here.
    zeitquerschnitte(motor, z, t, sep, a, fehler);
    auspuff_rechnen(z, a, fehler);
    kopf_rechnen(z, t, a, fehler);
    // Last, because the hint depends on all failures and on the warning.
    fehler.abschliessen(a);
    return a;
}

namespace {

// How many decimals a number's text has ("15,5": 1).
int nachkommastellen(std::string_view text, calc::Separators sep) {
    // Counts the digits directly behind the first separator and stops at anything else: "15,50"
    // gives 2, "15" gives 0 and "1,5e3" gives 1.
    const std::string d(sep.dezimal.utf8());
    const std::size_t p = text.find(d);
    int n = 0;
    if (p != std::string_view::npos)
        for (std::size_t i = p + d.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++n;
    return n;
}

// At least one decimal and at most four are written, so a target typed as "15" is shown with one.
calc::Muster muster_mit(int stellen) {
    return stellen <= 1 ? calc::Muster::f5_1 : stellen == 2 ? calc::Muster::f5_2 : stellen == 3 ? calc::Muster::f5_3 : calc::Muster::f5_4;
}

// The minimum covers a text of blanks only: find_first_not_of gives npos there, and substr would
// throw, while a start at size() gives an empty text.
std::string ohne_blanks(const std::string& s) { return s.substr(std::min(s.find_first_not_of(' '), s.size())); }

}  // namespace

RueckwaertsErgebnis rueckwaerts_aus_motor(const Motor& motor, const Auswertung& a, calc::Zielart art,
                                          std::size_t fenster, calc::Unbekannte unbekannte, calc::Separators sep,
                                          calc::Laengeneinheit einheit) {
    RueckwaertsErgebnis r;
    // The windows come from a and the target, speed and piston from motor's texts, so a must be
    // the evaluation of this same engine in the same separators. Where the time-areas could not be
    // computed, the result comes back without a text.
    if (!a.zylinder_zahlen) return r;
    const Eingabe ziel_e = calc::sta_ziel_eingabe(art);
    const std::string ziel_text(motor[ziel_e]);
    const auto ziel = calc::zahl_lesen(ziel_text, sep);
    if (calc::leer(ziel_text) || !ziel) {
        r.text = numtext::einsetzen(numtext::translate("Auswertung", "Bitte bei \"%1\" eine Soll-STA eingeben"),
                                    {std::string_view(eingabe_info(ziel_e)->caption)});
        return r;
    }
    const auto N = calc::zahl_lesen(motor[Eingabe::drehzahl], sep);
    if (!N) {
        r.text = std::string(calc::drehzahl_meldung());
        return r;
    }
    const calc::StaEinheit se = sta_einheit_aus_text(motor[Eingabe::sta_einheit]).value_or(calc::StaEinheit::ms_mm2_cm3);
    // The number of decimals typed in the target also sets how finely the result is compared and
    // shown: "12,5" asks for one decimal.
    const int stellen = nachkommastellen(ziel_text, sep);
    const auto k = calc::zahl_lesen(motor[Eingabe::kolbenstand], sep);
    const auto K = calc::zahl_lesen(motor[Eingabe::kolben], sep);
    const bool breite = unbekannte == calc::Unbekannte::breite;
    try {
        // fenster counts in the lists of a.zylinder_zahlen, which no longer hold the windows that
        // failed. A blank or unreadable deck position or piston length goes in as 0.
        const Rueckwaerts l = rueckwaerts_rechnen(*a.zylinder_zahlen, art, fenster, unbekannte, Ext(*ziel), se, stellen,
                                                  Ext(*N), k ? Ext(*k) : Ext(0), K ? Ext(*K) : Ext(0));
        const calc::Muster m = breite ? calc::Muster::f5_2 : calc::Muster::f5_3;
        const double wert = breite ? l.breite : l.kante;
        // The value to take over is always in millimetres and without blanks; only the sentence
        // below uses the unit shown.
        r.wert_mm = ohne_blanks(calc::zahl_schreiben(wert, m, sep));
        const std::string gezeigt = calc::laenge_schreiben(wert, m, einheit, sep);
        // The result is in ms and is divided by 1000 for the other unit: 12.5 becomes 0.0125.
        const double in_einheit = se == calc::StaEinheit::s_m ? l.sta / 1000 : l.sta;
        const std::string sta_text = calc::zahl_schreiben(in_einheit, muster_mit(std::clamp(stellen, 1, 4)), sep);
        r.text = numtext::einsetzen(
            breite ? numtext::translate("Auswertung", "Breite %1 %2 (öffnet %3°, schließt %4° KW n. OT): STA %5 %6")
                   : numtext::translate("Auswertung", "Kante %1 %2 v. OT (öffnet %3°, schließt %4° KW n. OT): STA %5 %6"),
            {ohne_blanks(gezeigt), calc::einheit_zeichen(einheit),
             ohne_blanks(calc::zahl_schreiben(l.zeit.oeffnet, calc::Muster::f5_3, sep)),
             ohne_blanks(calc::zahl_schreiben(l.zeit.schliesst, calc::Muster::f5_3, sep)), ohne_blanks(sta_text),
             calc::sta_einheit_zeichen(se)});
        // The width is written with two decimals and the edge with three, and that rounding can
        // miss the target. The answer still counts as found, so ok is set and the text only adds
        // the remark.
        if (!l.getroffen) r.text += numtext::translate("Auswertung", " – mit den gezeigten Stellen nicht genau die Soll-STA");
        r.ok = true;
    } catch (const calc::TunerFault& f) {
        // In both failures ok is left untouched and the text holds the reason.
        r.text = in_diesem_fenster(f.what());
    } catch (const calc::CalculationFault&) {
        r.text = std::string(calc::basis_meldung());
    }
    return r;
}

}  // namespace diagramm
