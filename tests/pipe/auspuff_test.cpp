// The expansion chamber against its closed forms, each written out here from the published
// constants: the speed of sound and tuned length, the sections' proportions, the diameters and
// the diffuser's horn, the cone angles and their warnings, the flat patterns unrolled and measured
// again, the split of a sector with its seam, and every failure with its message. The request's
// independent high-precision cases are in tests/data/tables.jsonl.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <string>
#include <vector>

#include "batch/reading.h"
#include "pipe/auspuff.h"
#include "tuner/port_events.h"
#include "batch/request.h"

using calc::Field;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

long double relativ(long double got, long double expected) { return std::abs(got - expected) / std::abs(expected); }

// |got − expected| ≤ toleranz in extended precision.
testing::AssertionResult nahe(long double got, long double expected, long double toleranz) {
    if (std::abs(got - expected) <= toleranz) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::setprecision(21) << got << " is not within " << toleranz << " of "
                                       << expected;
}

calc::MemoryFields s51(const char* schraenkung) {
    calc::MemoryFields fields;
    fields.set_text(Field::ein_hub, "44");
    fields.set_text(Field::ein_bohr, "38");
    fields.set_text(Field::ein_pleuel, "85");
    fields.set_text(Field::ein_schraenkung, schraenkung);
    fields.set_text(Field::kolbenstand, "0");
    fields.set_text(Field::ein_abstand_a, "26");
    return fields;
}

// The exhaust duration as the ports request gives it, of the engine completed with the other
// ports (the pipe reads the exhaust's edge alone).
double dauer(calc::MemoryFields fields) {
    fields.set_text(Field::ein_kolben, "50");
    fields.set_text(Field::ein_abstand_u, "35");
    fields.set_text(Field::ein_abstand_e, "69");
    return calc::steuerzeiten_berechnen(batch::field_numbers(fields, calc::deutsch)).auslass.dauer;
}

// The pipe of the fields and a request's texts, read as varnholt-batch reads them.
calc::Auspuff auspuff(const calc::FieldHolder& fields, const batch::PipeTexts& e) {
    return calc::auspuff_berechnen(batch::field_numbers(fields, calc::deutsch), batch::pipe_numbers(e, calc::deutsch));
}

batch::PipeTexts eingaben(const char* klasse, const char* stufen) {
    batch::PipeTexts e;
    e.drehzahl = "11500";
    e.klasse = klasse;
    e.stufen = stufen;
    e.auslassflaeche = "1045";
    return e;
}

// a₀ = √(γ·R·T), T in kelvin.
long double a0(long double celsius) { return std::sqrt(1.4L * 287 * (celsius + 273.15L)); }

// L_t = a₀·θ/(12·N) m with the duration of the port events with the offset; each class's own
// temperature where none is typed.
TEST(Auspuff, TunedLengthFromTheDurationWithTheOffset) {
    const struct {
        const char* klasse;
        long double celsius;
    } klassen[] = {{"road", 350}, {"enduro", 500}, {"mx", 600}, {"gp", 650}};
    for (const char* e : {"2", "-2", "0"}) {
        const calc::MemoryFields fields = s51(e);
        const double theta = dauer(fields);
        for (const auto& k : klassen) {
            const calc::Auspuff p = auspuff(fields, eingaben(k.klasse, "2"));
            EXPECT_EQ(p.steuerzeit, theta) << e;
            EXPECT_LE(relativ(p.schallgeschwindigkeit, a0(k.celsius)), 1e-15L) << k.klasse;
            EXPECT_LE(relativ(p.resonanzlaenge, a0(k.celsius) * theta / (12 * 11500.0L) * 1000), 1e-15L) << k.klasse;
        }
    }
    // The S51's 174,242 °KW at 11 500 1/min and 600 °C: 592,3 m/s and 747,9 mm; a typed speed of
    // sound or temperature instead.
    batch::PipeTexts e = eingaben("mx", "2");
    EXPECT_NEAR(auspuff(s51("2"), e).resonanzlaenge, 747.9, 0.05);
    e.schallgeschwindigkeit = "500";
    const double theta = dauer(s51("2"));
    EXPECT_LE(relativ(auspuff(s51("2"), e).resonanzlaenge, 500 * theta / 138.0L), 1e-15L);
    e.schallgeschwindigkeit.clear();
    e.temperatur = "20";
    EXPECT_LE(relativ(auspuff(s51("2"), e).schallgeschwindigkeit, a0(20)), 1e-15L);
    // From the flange: less the port's length in the cylinder.
    e.kanallaenge = "30";
    const calc::Auspuff p = auspuff(s51("2"), e);
    EXPECT_NEAR(*p.flanschlaenge, p.resonanzlaenge - 30, 1e-12);
}

struct Klassenfaktoren {
    const char* klasse;
    long double k0, k1, k2;
};
// The published factors; the road class takes the enduro's.
constexpr Klassenfaktoren faktoren[] = {{"road", 0.7L, 1.125L, 2.25L},
                                        {"enduro", 0.7L, 1.125L, 2.25L},
                                        {"mx", 0.65L, 1.1L, 2.75L},
                                        {"gp", 0.6L, 1.05L, 3.25L}};

// Each section as a fraction of L_t, its diameters from EXD and the class's factors, the diffuser
// on the exponential horn D₁·(D_b/D₁)^(x/L_diff), every angle 2·atan(|ΔD|/(2l)) and the warnings.
TEST(Auspuff, SectionsDiametersAndAngles) {
    const std::vector<long double> anteile[] = {{0.10L, 0.41L, 0.14L, 0.11L, 0.24L},
                                                {0.10L, 0.275L, 0.183L, 0.092L, 0.11L, 0.24L}};
    const std::vector<std::string> namen[] = {
        {"header", "diffuser1", "diffuser2", "belly", "baffle", "tailpipe"},
        {"header", "diffuser1", "diffuser2", "diffuser3", "belly", "baffle", "tailpipe"}};
    const long double exd = std::sqrt(4 * 1045 / pi);
    for (std::size_t stufen = 2; stufen <= 3; ++stufen) {
        const std::vector<long double>& p = anteile[stufen - 2];
        long double summe = 0;
        for (const long double a : p) summe += a;
        EXPECT_TRUE(nahe(summe, 1, 1e-18L));
        for (const Klassenfaktoren& k : faktoren) {
            const calc::Auspuff a = auspuff(s51("2"), eingaben(k.klasse, stufen == 2 ? "2" : "3"));
            ASSERT_EQ(a.abschnitte.size(), stufen + 4);
            const long double L = a.resonanzlaenge;
            const long double D1 = k.k1 * exd, Db = k.k2 * exd, Dt = k.k0 * exd;
            long double horn = 0;
            for (std::size_t i = 1; i <= stufen; ++i) horn += p[i];
            std::vector<long double> enden = {exd, D1};
            long double x = 0;
            for (std::size_t i = 1; i <= stufen; ++i) {
                x += p[i];
                enden.push_back(D1 * std::pow(Db / D1, x / horn));
            }
            enden.insert(enden.end(), {Db, Dt, Dt});
            long double laenge = 0;
            long double vorher = 0;
            for (std::size_t i = 0; i < a.abschnitte.size(); ++i) {
                const calc::Rohrabschnitt& r = a.abschnitte[i];
                const long double l = (i + 1 < a.abschnitte.size() ? p[i] : p.back()) * L;
                if (i + 1 < a.abschnitte.size()) laenge += r.laenge;
                EXPECT_EQ(r.name, namen[stufen - 2][i]);
                EXPECT_LE(relativ(r.laenge, l), 1e-15L) << r.name;
                EXPECT_LE(relativ(r.d_ein, enden[i]), 1e-15L) << r.name;
                EXPECT_LE(relativ(r.d_aus, enden[i + 1]), 1e-15L) << r.name;
                const long double winkel = 2 * std::atan(std::abs(enden[i + 1] - enden[i]) / (2 * l)) * 180 / pi;
                EXPECT_TRUE(nahe(r.winkel, winkel, 1e-12L)) << r.name;
                const bool diffusor = r.name.starts_with("diffuser");
                const bool warnung = diffusor ? winkel < 5 || winkel > 9 : r.name == "baffle" && winkel > 18;
                EXPECT_EQ(r.warnung.has_value(), warnung) << r.name << " " << winkel;
                // The horn's stages each steeper than the one before.
                if (diffusor) {
                    EXPECT_GT(winkel, vorher) << r.name;
                    vorher = winkel;
                }
            }
            EXPECT_TRUE(nahe(laenge, L, 1e-9L));
        }
    }
}

// Typed proportions replace the published ones when they sum to 1.
TEST(Auspuff, TypedProportions) {
    batch::PipeTexts e = eingaben("gp", "3");
    e.anteile = {"0,12", "0,25", "0,2", "0,09", "0,1", "0,24"};
    const calc::Auspuff a = auspuff(s51("2"), e);
    const long double p[] = {0.12L, 0.25L, 0.2L, 0.09L, 0.1L, 0.24L, 0.24L};
    for (std::size_t i = 0; i < a.abschnitte.size(); ++i)
        EXPECT_LE(relativ(a.abschnitte[i].laenge, p[i] * a.resonanzlaenge), 1e-15L) << i;
}

// A frustum d < D, l long, unrolled with the mean diameters and measured again: its outer arc is
// π·D, its inner arc π·d, its slant √(l² + ((D − d)/2)²) = R₂ − R₁.
TEST(Auspuff, ConeUnrolledAndMeasuredAgain) {
    const struct {
        long double d1, d2, l, t, naht;
    } cases[] = {{36.5L, 40.1L, 74.8L, 0, 0}, {40.1L, 79.4L, 306.6L, 1, 5}, {100.3L, 23.7L, 179.5L, 0.8L, 0},
                 {10, 200, 1, 0, 0},          {3, 3.001L, 1000, 2, 0},      {60, 61, 0.2L, 0, 0}};
    for (const auto& c : cases) {
        const calc::Abwicklung w = calc::kegel_abwickeln("x", c.d1, c.d2, c.l, c.t, c.naht);
        const long double d = std::min(c.d1, c.d2) + c.t;
        const long double D = std::max(c.d1, c.d2) + c.t;
        const long double sektor = static_cast<long double>(w.winkel) * w.teile * pi / 180;
        EXPECT_EQ(w.form, calc::Form::kegel);
        EXPECT_TRUE(nahe(w.r_aussen * sektor, pi * D, 1e-9L)) << c.d1 << " " << c.d2;
        EXPECT_TRUE(nahe(w.r_innen * sektor, pi * d, 1e-9L)) << c.d1 << " " << c.d2;
        EXPECT_TRUE(nahe(w.r_aussen - w.r_innen, std::sqrt(c.l * c.l + (D - d) * (D - d) / 4), 1e-9L));
        EXPECT_EQ(w.naht, static_cast<double>(c.naht));
        EXPECT_EQ(w.dicke, static_cast<double>(c.t));
    }
    const calc::Abwicklung z = calc::zylinder_abwickeln("belly", 100, 82.5L, 1.5L, 8);
    EXPECT_EQ(z.form, calc::Form::zylinder);
    EXPECT_TRUE(nahe(z.breite, pi * 101.5L + 8, 1e-12L));
    EXPECT_EQ(z.laenge, 82.5);
    EXPECT_EQ(z.teile, 1u);
}

// A sector whose seam flap (seam/R₂ at the outer arc) takes it past 360° is cut in the fewest equal
// parts that fit with their flaps.
TEST(Auspuff, SectorPastAFullTurnSplit) {
    const struct {
        long double l, naht;
        unsigned teile;
    } cases[] = {{0.75L, 0, 1}, {0.75L, 10, 1}, {0.75L, 20, 2}, {0.1L, 1, 2}, {5, 20, 1}};
    for (const auto& c : cases) {
        const calc::Abwicklung w = calc::kegel_abwickeln("header", 36.5L, 40.1L, c.l, 0, c.naht);
        const long double s = std::sqrt(c.l * c.l + 1.8L * 1.8L);
        const long double R2 = s * 40.1L / 3.6L;
        const long double sektor = 360 * std::sin(std::atan(1.8L / c.l));  // 360°·(D/2)/R₂
        const long double klappe = c.naht / R2 * 180 / pi;
        EXPECT_EQ(w.teile, c.teile) << c.l << " " << c.naht;
        EXPECT_TRUE(nahe(w.winkel * w.teile, sektor, 1e-10L));
        EXPECT_TRUE(nahe(w.nahtwinkel, klappe, 1e-10L));
        EXPECT_LE(w.winkel + w.nahtwinkel, 360);
        if (w.teile > 1) {
            EXPECT_GT(sektor / (w.teile - 1) + klappe, 360);
        }
    }
}

struct Failure {
    const char* name;
    void (*aendern)(batch::PipeTexts&, calc::MemoryFields&);
    const char* message;
    const char* input;
};

TEST(Auspuff, EveryFailureNamesItsInput) {
    const char* drehzahl = "Bitte eine (korrekte) Drehzahl über 0 eingeben";
    const char* stufen = "Bitte 2 oder 3 Diffusorstufen eingeben";
    const char* klasse = "Bitte eine (bekannte) Motorklasse eingeben: road, enduro, mx oder gp";
    const char* anteile = "Bitte bei \"Anteile\" für 2 Stufen 5 Anteile über 0 eingeben";
    const char* temperatur = "Bitte eine (korrekte) Abgastemperatur über -273,15 °C eingeben";
    const char* schall = "Bitte eine (korrekte) Schallgeschwindigkeit über 0 eingeben";
    const char* flaeche = "Bitte eine (korrekte) Auslassfläche über 0 eingeben";
    const char* kanal = "Bitte eine (korrekte) Kanallänge von 0 bis unter die Länge des Krümmers eingeben";
    const char* naht =
        "Bitte eine (korrekte) Nahtzugabe von 0 bis π mal dem Außenradius jedes Kegelzuschnitts eingeben";
    const char* zu_lang = "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: die Resonanzlänge wäre über 10 m";
    const char* kruemmer_kurz =
        "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: der Abschnitt \"header\" wäre kürzer als 0,1 mm";
    const char* dicke_gross = "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: die Blechdicke wäre über 10 m";
    using E = batch::PipeTexts;
    using F = calc::MemoryFields;
    const Failure failures[] = {
        {"speed of 0", [](E& e, F&) { e.drehzahl = "0"; }, drehzahl, "rpm"},
        {"negative speed", [](E& e, F&) { e.drehzahl = "-9000"; }, drehzahl, "rpm"},
        {"no speed", [](E& e, F&) { e.drehzahl = ""; }, drehzahl, "rpm"},
        {"unknown class", [](E& e, F&) { e.klasse = "sport"; }, klasse, "class"},
        {"no class", [](E& e, F&) { e.klasse = ""; }, klasse, "class"},
        {"four stages", [](E& e, F&) { e.stufen = "4"; }, stufen, "stages"},
        {"no stages", [](E& e, F&) { e.stufen = " "; }, stufen, "stages"},
        {"proportions of the wrong count",
         [](E& e, F&) {
             e.anteile = {"0,5", "0,5"};
         },
         anteile, "proportions"},
        {"a proportion of 0",
         [](E& e, F&) {
             e.anteile = {"0,1", "0,51", "0", "0,15", "0,24"};
         },
         anteile, "proportions"},
        {"a proportion not a number",
         [](E& e, F&) {
             e.anteile = {"0,1", "0,41", "0.14", "0,11", "0,24"};
         },
         anteile, "proportions"},
        {"proportions that sum to 0,99999999",
         [](E& e, F&) {
             e.anteile = {"0,1", "0,41", "0,14", "0,11", "0,23999999"};
         },
         "Bitte bei \"Anteile\" Anteile eingeben, die zusammen 1 ergeben", "proportions"},
        {"absolute zero", [](E& e, F&) { e.temperatur = "-273,15"; }, temperatur, "temperature"},
        {"below absolute zero", [](E& e, F&) { e.temperatur = "-300"; }, temperatur, "temperature"},
        {"speed of sound of 0", [](E& e, F&) { e.schallgeschwindigkeit = "0"; }, schall, "speed_of_sound"},
        {"both temperature and speed of sound",
         [](E& e, F&) {
             e.temperatur = "600";
             e.schallgeschwindigkeit = "590";
         },
         "Bitte entweder eine Abgastemperatur oder eine Schallgeschwindigkeit eingeben", "speed_of_sound"},
        {"port area of 0", [](E& e, F&) { e.auslassflaeche = "0"; }, flaeche, "port_area"},
        {"negative port area", [](E& e, F&) { e.auslassflaeche = "-3"; }, flaeche, "port_area"},
        {"neither area nor window", [](E& e, F&) { e.auslassflaeche = ""; }, flaeche, "port_area"},
        {"a window without a height",
         [](E& e, F&) {
             e.auslassflaeche = "";
             e.auslass = batch::WindowTexts{"", "27", "", "3", ""};
         },
         "Bitte eine Auslassfläche oder beim \"Auslass\" eine Fensterhöhe eingeben: ohne sie hat das Fenster keine "
         "volle Fläche",
         "port_area"},
        {"a window's radius above half its width",
         [](E& e, F&) {
             e.auslassflaeche = "";
             e.auslass = batch::WindowTexts{"", "27", "", "14", "20"};
         },
         "Bitte bei \"Auslass\" einen (korrekten) Eckenradius von 0 bis zur halben Fensterbreite eingeben",
         "exhaust.radius"},
        {"a port longer than the header", [](E& e, F&) { e.kanallaenge = "80"; }, kanal, "port_length"},
        {"a negative port length", [](E& e, F&) { e.kanallaenge = "-1"; }, kanal, "port_length"},
        {"a negative seam", [](E& e, F&) { e.nahtzugabe = "-1"; }, naht, "seam"},
        {"a seam wider than half the baffle's outer arc", [](E& e, F&) { e.nahtzugabe = "1000"; }, naht, "seam"},
        {"a negative thickness", [](E& e, F&) { e.blechdicke = "-0,5"; },
         "Bitte eine (korrekte) Blechdicke ab 0 eingeben", "thickness"},
        {"an exhaust edge below BDC", [](E&, F& f) { f.set_text(Field::ein_abstand_a, "45"); },
         "Bitte (korrekte) Werte bei \"Auslass\" eingeben: die Kante liegt unter dem Kolben in UT, der Auslass öffnet "
         "nie",
         "ein_abstand_a"},
        // Pipes that compute but could not be built: each refused, naming the input it comes from.
        {"a speed so small the length overflows", [](E& e, F&) { e.drehzahl = "1e-320"; }, zu_lang, "rpm"},
        {"a speed of 1", [](E& e, F&) { e.drehzahl = "1"; }, zu_lang, "rpm"},
        {"a speed so high the header vanishes", [](E& e, F&) { e.drehzahl = "1e300"; }, kruemmer_kurz, "rpm"},
        {"a temperature of 1e300", [](E& e, F&) { e.temperatur = "1e300"; }, zu_lang, "temperature"},
        {"a temperature beyond the double range", [](E& e, F&) { e.temperatur = "1e4000"; }, zu_lang,
         "temperature"},
        {"a temperature whose speed of sound overflows", [](E& e, F&) { e.temperatur = "1e4931"; },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: die Abgastemperatur ist zu hoch", "temperature"},
        {"a speed of sound whose length overflows", [](E& e, F&) { e.schallgeschwindigkeit = "1e4931"; }, zu_lang,
         "speed_of_sound"},
        {"a temperature just above absolute zero", [](E& e, F&) { e.temperatur = "-273,1499999"; }, kruemmer_kurz,
         "temperature"},
        {"a speed of sound of 1e300", [](E& e, F&) { e.schallgeschwindigkeit = "1e300"; }, zu_lang,
         "speed_of_sound"},
        {"a speed of sound of 1e-300", [](E& e, F&) { e.schallgeschwindigkeit = "1e-300"; }, kruemmer_kurz,
         "speed_of_sound"},
        {"a port area of 1e300", [](E& e, F&) { e.auslassflaeche = "1e300"; },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: die Auslassfläche wäre über 100 m²", "port_area"},
        {"a port area whose belly unrolls wider than 10 m", [](E& e, F&) { e.auslassflaeche = "1e7"; },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: das Teil \"belly\" wäre über 10 m groß", "port_area"},
        {"a wide slow pipe whose diffuser unrolls larger than 10 m",
         [](E& e, F&) {
             e.drehzahl = "1200";
             e.auslassflaeche = "2e6";
         },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: das Teil \"diffuser2\" wäre über 10 m groß",
         "port_area"},
        {"a port area of 1e-300 on sheet 1 mm thick",
         [](E& e, F&) {
             e.auslassflaeche = "1e-300";
             e.blechdicke = "1";
         },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: ein Durchmesser wäre unter 0,1 mm", "port_area"},
        {"1e300 exhaust windows",
         [](E& e, F&) {
             e.auslassflaeche = "";
             e.auslass = batch::WindowTexts{"1e300", "26", "", "", "15"};
         },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: die Auslassfläche wäre über 100 m²", "exhaust.ports"},
        {"an exhaust window 1e-300 high",
         [](E& e, F&) {
             e.auslassflaeche = "";
             e.auslass = batch::WindowTexts{"", "26", "", "", "1e-300"};
         },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: ein Durchmesser wäre unter 0,1 mm", "exhaust.height"},
        {"a port so small the header's ends are alike", [](E& e, F&) { e.auslassflaeche = "0,1"; },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: der Abschnitt \"header\" ist kein Kegel, seine "
         "Enddurchmesser sind auf 0,1 mm gleich: ein Zylinder",
         "port_area"},
        {"a diffuser stage's share so small its ends are alike",
         [](E& e, F&) {
             e.anteile = {"0,1", "0,4098", "0,0002", "0,25", "0,24"};
         },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: der Abschnitt \"diffuser2\" ist kein Kegel, seine "
         "Enddurchmesser sind auf 0,1 mm gleich: ein Zylinder",
         "proportions"},
        {"a header's share so small it vanishes",
         [](E& e, F&) {
             e.anteile = {"0,0000001", "0,5099999", "0,14", "0,11", "0,24"};
         },
         kruemmer_kurz, "proportions"},
        {"a thickness of 1e6", [](E& e, F&) { e.blechdicke = "1e6"; }, dicke_gross, "thickness"},
        {"a thickness of 1e300", [](E& e, F&) { e.blechdicke = "1e300"; }, dicke_gross, "thickness"},
        {"a thickness above the header's length", [](E& e, F&) { e.blechdicke = "100"; },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: der Abschnitt \"header\" wäre kürzer als die "
         "Blechdicke",
         "thickness"},
        {"a seam of 1e300", [](E& e, F&) { e.nahtzugabe = "1e300"; },
         "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: die Nahtzugabe wäre über 10 m", "seam"},
    };
    for (const Failure& f : failures) {
        batch::PipeTexts e = eingaben("mx", "2");
        calc::MemoryFields fields = s51("2");
        f.aendern(e, fields);
        try {
            (void)auspuff(fields, e);
            ADD_FAILURE() << f.name << ": no failure";
        } catch (const calc::TunerFault& fault) {
            EXPECT_STREQ(fault.what(), f.message) << f.name;
            EXPECT_EQ(batch::input_key(fault.eingabe), f.input) << f.name;
        }
    }
    // A cone asked of equal end diameters.
    try {
        (void)calc::kegel_abwickeln("belly", 100, 100, 80, 0, 0);
        ADD_FAILURE() << "a cone of equal ends";
    } catch (const calc::TunerFault& fault) {
        EXPECT_STREQ(fault.what(),
                     "Bitte (korrekte) Werte beim \"Auspuff\" eingeben: der Abschnitt \"belly\" ist "
                     "kein Kegel, seine Enddurchmesser sind gleich");
    }
    EXPECT_THROW((void)calc::schallgeschwindigkeit_aus_temperatur(-273.15L), calc::TunerFault);
}

}  // namespace
