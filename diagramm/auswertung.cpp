#include "auswertung.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "calc/base_calculation.h"
#include "calc/field_io.h"
#include "calc/commands.h"
#include "calc/distances_to_timings.h"
#include "calc/ignition_angle.h"
#include "calc/kurbeltrieb.h"
#include "calc/target_edges.h"

namespace diagramm {

namespace {

using calc::Field;

struct Eingabe {
    std::string_view name;     // as in eingaben
    std::string_view caption;  // the window's label
    std::string_view meldung;  // the main window's message for a field of its group
};

constexpr std::array<Eingabe, 19> alle_eingaben{{
    {"ein_hub", "Hub", calc::basis_meldung},
    {"ein_bohr", "Bohrung", calc::basis_meldung},
    {"ein_pleuel", "Pleuellänge", calc::basis_meldung},
    {"ein_kolben", "Kolbenlänge", calc::basis_meldung},
    {"ein_schraenkung", "Schränkung", calc::basis_meldung},
    {"ein_zuendwinkel", "Zündwinkel", calc::basis_meldung},
    {"kolbenstand", "Kolbenüber-/unterstand", calc::abstand_meldung},
    {"ein_abstand_a", "Auslass", calc::abstand_meldung},
    {"ein_abstand_u", "Überströmer", calc::abstand_meldung},
    {"ein_abstand_e", "Einlass", calc::abstand_meldung},
    {"rpm", "Drehzahl", {}},
    {"clearance", "Brennraumvolumen", {}},
    {"soll_a", "Soll-Steuerzeit Auslass", {}},
    {"soll_u", "Soll-Steuerzeit Überströmer", {}},
    {"soll_e", "Soll-Steuerzeit Einlass", {}},
    {"zuendabstand", "ZZP-Abstand", {}},
    {"step", "Schritt", calc::gradtabelle_meldung},
    {"from", "Gradtabelle", calc::gradtabelle_meldung},
    {"to", "Gradtabelle", calc::gradtabelle_meldung},
}};

const Eingabe* eingabe_suchen(std::string_view name) {
    for (const Eingabe& e : alle_eingaben)
        if (e.name == name) return &e;
    return nullptr;
}

std::size_t rang(std::string_view name) {
    for (std::size_t i = 0; i < alle_eingaben.size(); ++i)
        if (alle_eingaben[i].name == name) return i;
    return alle_eingaben.size();
}

// The text of an input: a field's, or one of the two beside the fields.
std::string eingabe_text(const Motor& motor, std::string_view name) {
    if (name == "rpm") return motor.drehzahl;
    if (name == "clearance") return motor.brennraum;
    for (std::size_t i = 0; i < 3; ++i)
        if (name == fragen[i]) return motor.soll[i];
    if (name == "zuendabstand") return motor.zuendabstand;
    if (const auto f = calc::field_by_name(name)) return motor.felder.text(*f);
    return {};
}

// Collects the failures; the hint names the first input of the form that fails.
class Fehlerliste {
public:
    Fehlerliste(const Motor& motor, calc::Separators sep) : motor_(motor), sep_(sep) {}

    // A failure of the input `name` (empty: none known) with the calculation's message.
    void melden(std::string_view name, std::string_view meldung) {
        const std::string key(name);
        if (meldungen_.count(key) != 0) return;
        const Eingabe* e = eingabe_suchen(name);
        std::string text;
        if (e == nullptr) {
            text = meldung;
        } else if (!e->meldung.empty() && !calc::zahl_lesen(eingabe_text(motor_, name), sep_)) {
            // A field that is not a number: in the words of the main window's message.
            text = std::string(e->caption) + ": " + std::string(e->meldung);
        } else if (meldung.find(e->caption) != std::string_view::npos) {
            text = meldung;
        } else {
            text = std::string(e->caption) + ": " + std::string(meldung);
        }
        meldungen_.emplace(key, text);
    }

    void abschliessen(Auswertung& a) const {
        std::vector<std::pair<std::size_t, std::string>> sortiert;
        for (const auto& [name, text] : meldungen_) sortiert.emplace_back(rang(name), name);
        std::sort(sortiert.begin(), sortiert.end());
        for (const auto& [r, name] : sortiert)
            if (!name.empty()) a.fehler.push_back(name);
        a.hinweis = sortiert.empty() ? std::string(calc::hinweis_text) : meldungen_.at(sortiert.front().second);
    }

private:
    const Motor& motor_;
    calc::Separators sep_;
    std::map<std::string, std::string> meldungen_;
};

std::optional<long double> lesen(const Motor& motor, Field f, calc::Separators sep) {
    return calc::zahl_lesen(motor.felder.text(f), sep);
}

// The fields with some texts replaced: the port events of a port whose distance fails are
// computed with a stand-in distance and not shown, so that the other ports still are.
class Ersatzfelder final : public calc::FieldHolder {
public:
    explicit Ersatzfelder(const calc::FieldHolder& felder) : felder_(felder) {}
    std::string text(Field f) const override {
        const auto it = ersatz_.find(f);
        return it != ersatz_.end() ? it->second : felder_.text(f);
    }
    void set_text(Field f, std::string_view text) override { ersatz_[f] = std::string(text); }
    bool ersetzt(Field f) const { return ersatz_.count(f) != 0; }

private:
    const calc::FieldHolder& felder_;
    std::map<Field, std::string> ersatz_;
};

constexpr std::array<Field, 3> abstaende = {Field::ein_abstand_a, Field::ein_abstand_u, Field::ein_abstand_e};

// The base figures each on its own, by the base calculation's formulas (kurbeltrieb), so that
// a failing input takes only the figures that need it: the bore only the displacement, the
// ignition angle only the two ignition points.
void basis(const Motor& motor, calc::Separators sep, Auswertung& a, Fehlerliste& fehler) {
    calc::enter_extended_mode();
    const auto lies = [&](Field f) {
        const auto z = lesen(motor, f, sep);
        if (!z) fehler.melden(calc::field_name(f), calc::basis_meldung);
        return z;
    };
    const auto L = lies(Field::ein_pleuel);
    const auto H = lies(Field::ein_hub);
    const auto B = lies(Field::ein_bohr);
    const auto e = lies(Field::ein_schraenkung);
    const auto z = lies(Field::ein_zuendwinkel);
    const auto rechnen = [&](auto schritte) {
        try {
            schritte();
        } catch (const calc::CalculationFault&) {
            fehler.melden("", calc::basis_meldung);
        }
    };
    const double P = calc::pi_wert_basis;
    if (L && H && e)
        rechnen([&] {
            const double h_eff = calc::hub_effektiv(*H, *L, *e);
            a.hub_effektiv = calc::zahl_schreiben(h_eff, calc::Muster::f5_2, sep);
            if (B) a.hubraum = calc::zahl_schreiben(calc::hubvolumen(P, h_eff, *B), calc::Muster::f5_2, sep);
        });
    if (L && H && z)
        rechnen([&] {
            const double w = calc::winkel_rad(*z);
            a.zzp = calc::zahl_schreiben(calc::zuendpunkt_ohne_schraenkung(*H, *L, w), calc::Muster::f5_3, sep);
            if (e)
                a.zzp_ms =
                    calc::zahl_schreiben(calc::zuendpunkt_mit_schraenkung(*H, *L, *e, P, w), calc::Muster::f5_3, sep);
        });
}

void triebwerk(const Motor& motor, calc::Separators sep, Auswertung& a) {
    const auto H = lesen(motor, Field::ein_hub, sep);
    const auto L = lesen(motor, Field::ein_pleuel, sep);
    const auto e = lesen(motor, Field::ein_schraenkung, sep);
    if (const auto z = lesen(motor, Field::ein_zuendwinkel, sep); z && std::isfinite(*z))
        a.zuendwinkel = static_cast<double>(*z);
    // Only a crank drive the bench figures take is drawn: positive lengths, a stroke that shows.
    if (!H || !L || !e || !(*H > 0) || !(*L > 0)) return;
    const calc::Triebwerk t{*H, *L, *e};
    try {
        calc::enter_extended_mode();
        a.h_eff = calc::hub_effektiv_pruefen(t);
        if (std::isfinite(a.h_eff)) a.triebwerk = t;
    } catch (const calc::CalculationFault&) {
        a.h_eff = 0;
    }
}

std::string winkel_text(double w, calc::Separators sep) { return calc::zahl_schreiben(w, calc::Muster::f5_3, sep); }

void steuerzeiten(const Motor& motor, calc::Separators sep, Auswertung& a, Fehlerliste& fehler) {
    const auto k = lesen(motor, Field::kolbenstand, sep);
    const auto K = lesen(motor, Field::ein_kolben, sep);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto d = lesen(motor, abstaende[i], sep);
        if (d && k && K) a.kanten[i] = static_cast<double>(*d + *k - (i == 2 ? *K : 0.0L));
    }

    Ersatzfelder felder(motor.felder);
    std::optional<calc::Steuerzeiten> z;
    for (int versuch = 0; versuch < 4 && !z; ++versuch) {
        try {
            z = calc::steuerzeiten_berechnen(felder, sep);
        } catch (const calc::BenchFault& f) {
            fehler.melden(f.eingabe, f.what());
            const auto feld = calc::field_by_name(f.eingabe);
            const auto it = feld ? std::find(abstaende.begin(), abstaende.end(), *feld) : abstaende.end();
            if (it == abstaende.end() || felder.ersetzt(*feld) || !a.triebwerk || !k || !K) return;
            // A distance in the middle of the stroke, where every port opens and closes.
            const long double mitte = a.h_eff / 2 - *k + (*feld == Field::ein_abstand_e ? *K : 0.0L);
            felder.set_text(*feld, calc::zahl_schreiben(static_cast<double>(mitte), calc::Muster::f5_3, sep));
        }
    }
    if (!z) return;
    a.ut = z->ut;
    a.ut_text = winkel_text(z->ut, sep);
    const std::array<const calc::Steuerzeit*, 3> zeiten = {&z->auslass, &z->ueberstroemer, &z->einlass};
    for (std::size_t i = 0; i < 3; ++i) {
        if (felder.ersetzt(abstaende[i])) continue;
        const calc::Steuerzeit& s = *zeiten[i];
        a.kanaele[i] =
            Kanalbild{s, {winkel_text(s.oeffnet, sep), winkel_text(s.schliesst, sep), winkel_text(s.dauer, sep)}};
    }
    const bool vorauslass = a.kanaele[0] && a.kanaele[1];
    if (vorauslass) a.vorauslass = winkel_text(z->vorauslass, sep);
    try {
        const auto ms = calc::vorauslass_ms(z->vorauslass, motor.drehzahl, sep);
        if (ms && vorauslass) a.vorauslass_ms = winkel_text(*ms, sep);
    } catch (const calc::BenchFault& f) {
        fehler.melden(f.eingabe, f.what());
    }
}

void verdichtung(const Motor& motor, calc::Separators sep, Auswertung& a, Fehlerliste& fehler) {
    try {
        if (const auto v = calc::verdichtung(motor.felder, sep, motor.brennraum)) {
            a.verdichtung = calc::zahl_schreiben(v->geometrisch, calc::Muster::f5_2, sep);
            a.verdichtung_effektiv = calc::zahl_schreiben(v->effektiv, calc::Muster::f5_2, sep);
        }
    } catch (const calc::BenchFault& f) {
        fehler.melden(f.eingabe, f.what());
    }
}

void gradtabelle(const Motor& motor, calc::Separators sep, std::string_view schritt, Auswertung& a,
                 Fehlerliste& fehler) {
    try {
        a.gradtabelle = calc::Gradtabelle(motor.felder, sep, "0", "360", schritt);
    } catch (const calc::BenchFault& f) {
        fehler.melden(f.eingabe, f.what());
    }
    if (!a.triebwerk) return;
    // The travel curves by 2°: a chord strays from the curve by less than 0.1 px even on a plot
    // 2000 px wide.
    try {
        a.weg = calc::gradtabelle(a.triebwerk->H, a.triebwerk->L, a.triebwerk->e, calc::gradtabelle_winkel(0, 360, 2));
    } catch (const calc::CalculationFault&) {
        a.weg.clear();
    }
}

bool leer(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The window's inverses: the edge for each target duration, the angle for the ignition distance.
void fragen_beantworten(const Motor& motor, calc::Separators sep, Auswertung& a, Fehlerliste& fehler) {
    constexpr calc::Kanal kanaele[] = {calc::Kanal::auslass, calc::Kanal::ueberstroemer, calc::Kanal::einlass};
    // The target fields name themselves: the calculator names the main window's timing fields.
    const auto melden = [&](const calc::BenchFault& f, std::string_view frage) {
        const bool ziel = f.eingabe.starts_with("ein_SZ_") || f.eingabe == "distance";
        fehler.melden(ziel ? frage : std::string_view(f.eingabe), f.what());
    };
    for (std::size_t i = 0; i < 3; ++i) {
        if (leer(motor.soll[i])) continue;
        try {
            const double kante = calc::kante_fuer_steuerzeit(motor.felder, sep, kanaele[i], motor.soll[i]);
            Auswertung::Sollkante s{calc::zahl_schreiben(kante, calc::Muster::f5_3, sep), {}, false};
            if (const auto jetzt = lesen(motor, abstaende[i], sep); jetzt && std::isfinite(*jetzt)) {
                calc::enter_extended_mode();
                const double weiter = calc::speichern(calc::Ext(*jetzt) - kante);
                s.aenderung = calc::zahl_schreiben(std::abs(weiter), calc::Muster::f5_3, sep);
                s.hoeher = weiter > 0;
            }
            a.sollkanten[i] = s;
        } catch (const calc::BenchFault& f) {
            melden(f, fragen[i]);
        } catch (const calc::CalculationFault&) {
            fehler.melden(fragen[i], calc::steuerzeit_ziel_meldung(kanaele[i]));
        }
    }
    if (leer(motor.zuendabstand)) return;
    try {
        const calc::Zuendwinkel z = calc::zuendwinkel_fuer_abstand(motor.felder, sep, motor.zuendabstand);
        a.zuendwinkel_mit = calc::zahl_schreiben(z.mit, calc::Muster::f5_3, sep);
        a.zuendwinkel_ohne = calc::zahl_schreiben(z.ohne, calc::Muster::f5_3, sep);
    } catch (const calc::BenchFault& f) {
        melden(f, "zuendabstand");
    }
}

}  // namespace

std::string_view eingabe_name(std::string_view eingabe) {
    const Eingabe* e = eingabe_suchen(eingabe);
    return e != nullptr ? e->caption : std::string_view{};
}

Motor start_motor(calc::Separators sep) {
    Motor m;
    calc::voreinstellung_S51(m.felder, sep);
    calc::abstand_beispiel(m.felder, sep);
    return m;
}

std::array<std::string, 4> schritte(calc::Separators sep) {
    return {"0" + std::string(sep.dezimal.utf8()) + "5", "1", "2", "5"};
}

Auswertung auswerten(const Motor& motor, calc::Separators sep, std::string_view schritt) {
    Auswertung a;
    Fehlerliste fehler(motor, sep);
    basis(motor, sep, a, fehler);
    triebwerk(motor, sep, a);
    steuerzeiten(motor, sep, a, fehler);
    verdichtung(motor, sep, a, fehler);
    gradtabelle(motor, sep, schritt, a, fehler);
    fragen_beantworten(motor, sep, a, fehler);
    fehler.abschliessen(a);
    return a;
}

}  // namespace diagramm
