// Time-area against closed forms: the integrator on a linear travel, the crank without offset
// through the incomplete elliptic integral, and the harmonic limit of an endless rod; every
// failure with its message. The request's independent high-precision cases are in
// tests/data/tables.jsonl.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "batch/reading.h"
#include "batch/request.h"
#include "tuner/bisection.h"
#include "calc/kurbeltrieb.h"
#include "tuner/port_events.h"
#include "tuner/timearea.h"

using calc::Field;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// |got − expected| / |expected|, in extended precision.
long double relativ(long double got, long double expected) { return std::abs(got - expected) / std::abs(expected); }

calc::Fenster fenster(long double w, long double rho, std::optional<long double> h_w) {
    return {1, w, rho, h_w ? std::optional<calc::Ext>(*h_w) : std::nullopt};
}

// A window opening 1 mm per degree from 0 over Y degrees: ∫₀^Y a(y) dy = ∫₀^Y w(z)·(Y − z) dz. Each
// corner cuts c(z) = ρ − √(ρ² − (ρ − z)²) off the width below ρ, with ∫₀^ρ c = ρ²(1 − π/4) and
// ∫₀^ρ z·c = ρ³(5/6 − π/4), so for Y ≥ ρ it is w·Y²/2 − 2Y·ρ²(1 − π/4) + 2ρ³(5/6 − π/4); above
// h_w the area stays a(h_w) = w·h_w − (2 − π/2)·ρ².
long double linear_bis(long double w, long double rho, long double Y) {
    return w * Y * Y / 2 - 2 * Y * rho * rho * (1 - pi / 4) + 2 * rho * rho * rho * (5.0L / 6 - pi / 4);
}

struct LinearCase {
    const char* name;
    long double w, rho;
    std::optional<long double> h_w;
    long double Y;
    long double expected;
};

TEST(TimeArea, IntegratorOnALinearTravel) {
    const long double h = 12;
    const LinearCase cases[] = {
        // The textbook case, which whole-degree sums of rectangles put at 18 600.
        {"40 mm over 30 degrees", 40, 0, std::nullopt, 30, 18000},
        {"rounded corners", 30, 4, std::nullopt, 25, linear_bis(30, 4, 25)},
        {"corners of half the width", 8, 4, std::nullopt, 10, linear_bis(8, 4, 10)},
        {"a window height", 30, 4, h, 25, linear_bis(30, 4, h) + (30 * h - (2 - pi / 2) * 16) * (25 - h)},
        {"a height without corners", 40, 0, h, 30, 40 * h * h / 2 + 40 * h * (30 - h)},
    };
    for (const LinearCase& c : cases) {
        const calc::Fenster f = fenster(c.w, c.rho, c.h_w);
        std::vector<long double> knicke;
        if (c.rho > 0) knicke.push_back(c.rho);
        if (c.h_w) knicke.push_back(*c.h_w);
        const auto y = [](long double phi) { return calc::Ext(phi); };
        const long double got = calc::winkelflaeche_fenster(f, y, 0, c.Y, knicke, true, false).value();
        EXPECT_LE(relativ(got, c.expected), 1e-13L) << c.name;
    }
}

// The open area of one window against its definition, the integral of the width over the
// uncovered height, summed by Simpson's rule in the angle θ of the corner's circle, z = ρ(1 − cos θ),
// where the width w − 2ρ + 2ρ·sin θ is smooth; the width is w above ρ.
long double simpson_flaeche(long double w, long double rho, long double top) {
    const long double theta_max = 2 * std::asin(std::sqrt(std::min(top, rho) / (2 * rho)));
    const int n = 2000;
    long double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const long double theta = theta_max * i / n;
        const long double g = (w - 2 * rho + 2 * rho * std::sin(theta)) * rho * std::sin(theta);
        sum += g * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    return sum * theta_max / n / 3 + (top > rho ? w * (top - rho) : 0);
}

TEST(TimeArea, WindowAreaIsTheIntegralOfItsWidth) {
    // Heights around where the corner's series gives way to its closed form (t = 0,1 at 0,6 mm),
    // down to where the closed form would have lost every digit.
    for (const long double y : {1e-12L, 1e-6L, 0.003L, 0.5999L, 0.6L, 0.6001L, 3.0L, 6.0L, 9.0L, 15.0L, 20.0L}) {
        const long double top = std::min(y, 15.0L);
        for (const long double w : {20.0L, 12.0L}) {
            const long double expected = simpson_flaeche(w, 6, top);
            EXPECT_LE(relativ(calc::fensterflaeche(fenster(w, 6, 15.0L), y).value(), expected), 1e-12L)
                << w << " " << y;
        }
    }
    EXPECT_EQ(calc::fensterflaeche(fenster(20, 6, 15.0L), -1).value(), 0.0L);
}

struct Engine {
    const char* H;
    const char* L;
    const char* e;
    const char* k;
};

calc::MemoryFields engine_fields(const Engine& m) {
    calc::MemoryFields fields;
    fields.set_text(Field::ein_hub, m.H);
    fields.set_text(Field::ein_bohr, "40");
    fields.set_text(Field::ein_pleuel, m.L);
    fields.set_text(Field::ein_kolben, "50");
    fields.set_text(Field::ein_schraenkung, m.e);
    fields.set_text(Field::kolbenstand, m.k);
    fields.set_text(Field::ein_abstand_a, "25");
    fields.set_text(Field::ein_abstand_u, "33,5");
    fields.set_text(Field::ein_abstand_e, "68");
    return fields;
}

long double zahl(const char* text) { return *calc::zahl_lesen(text, calc::deutsch); }

// The span of a port as the port events give it, in radians; the intake's past TDC.
struct Spanne {
    long double von, bis;
};
Spanne spanne(const calc::MemoryFields& fields, calc::Kanal kanal) {
    const calc::Steuerzeiten z = calc::steuerzeiten_berechnen(batch::field_numbers(fields, calc::deutsch));
    const calc::Steuerzeit& s = kanal == calc::Kanal::auslass         ? z.auslass
                                : kanal == calc::Kanal::ueberstroemer ? z.ueberstroemer
                                                                      : z.einlass;
    const long double bis = s.schliesst < s.oeffnet ? s.schliesst + 360.0L : s.schliesst;
    return {s.oeffnet * pi / 180, bis * pi / 180};
}

// The time-area of the fields and a request's texts, read as varnholt-batch reads them.
calc::Zeitquerschnitte zeitquerschnitte(const calc::FieldHolder& fields, const batch::TimeareaTexts& e) {
    return calc::zeitquerschnitte_berechnen(batch::field_numbers(fields, calc::deutsch),
                                            batch::timearea_numbers(e, calc::deutsch));
}

batch::TimeareaTexts rectangles(const char* w) {
    batch::TimeareaTexts e;
    e.auslass = batch::WindowTexts{"", w, "", "", ""};
    e.ueberstroemer = batch::WindowTexts{"2", w, "", "", ""};
    e.einlass = batch::WindowTexts{"", w, "", "", "80"};
    return e;
}

// Without offset the travel is s(φ) = r(1 − cos φ) + L − √(L² − r² sin² φ), r = H/2, and
//   ∫ s dφ = r(φ − sin φ) + L·φ − L·E(φ | m = r²/L²),
// E the incomplete elliptic integral of the second kind, since √(L² − r² sin² φ) = L·√(1 − k² sin² φ)
// with the modulus k = r/L that std::ellint_2 takes. A rectangle w wide whose window reaches past
// BDC is open by w·(s − x) (exhaust, transfer) or w·(x − s) (intake) over its span.
TEST(TimeArea, WithoutOffsetTheEllipticIntegral) {
    const Engine engines[] = {
        {"44", "85", "0", "0"}, {"41,4", "91", "0", "0,5"}, {"54,5", "100", "0", "-0,3"}, {"40", "65", "0", "0"}};
    for (const Engine& m : engines) {
        const calc::MemoryFields fields = engine_fields(m);
        const long double r = zahl(m.H) / 2;
        const long double L = zahl(m.L);
        const long double k = zahl(m.k);
        const auto S = [&](long double phi) {
            return r * (phi - std::sin(phi)) + L * phi - L * std::ellint_2(r / L, phi);
        };
        const calc::Zeitquerschnitte z = zeitquerschnitte(fields, rectangles("12"));
        const struct {
            calc::Kanal kanal;
            long double x;
            long double n;
            double got;
        } ports[] = {
            {calc::Kanal::auslass, 25 + k, 1, z.auslass->winkelflaeche},
            {calc::Kanal::ueberstroemer, 33.5L + k, 2, z.ueberstroemer->winkelflaeche},
            {calc::Kanal::einlass, 68 + k - 50, 1, z.einlass->winkelflaeche},
        };
        for (const auto& p : ports) {
            const Spanne s = spanne(fields, p.kanal);
            const long double integral = S(s.bis) - S(s.von) - p.x * (s.bis - s.von);
            const long double sign = p.kanal == calc::Kanal::einlass ? -1 : 1;
            const long double expected = p.n * 12 * sign * integral * 180 / pi;
            EXPECT_LE(relativ(p.got, expected), 1e-12L) << m.H << " " << m.L << " port " << static_cast<int>(p.kanal);
        }
    }
}

// An endless rod leaves the harmonic travel r(1 − cos φ), whose integral is r(φ − sin φ); a long
// one adds r²·sin² φ/(2L) to the travel, to first order, and the span's ends move only to second
// order in the integral, where the uncovered height is 0.
TEST(TimeArea, HarmonicLimitOfAnEndlessRod) {
    const long double r = 22;
    const long double x = 25;
    const long double o = std::acos(1 - x / r);
    const long double c = 2 * pi - o;
    const long double harmonic = 12 * (r * (c - o - std::sin(c) + std::sin(o)) - x * (c - o)) * 180 / pi;
    const long double sin2 = ((c - o) / 2 - (std::sin(2 * c) - std::sin(2 * o)) / 4) * 180 / pi;
    for (const char* rod : {"1e4", "1e5", "1e6"}) {
        calc::MemoryFields fields = engine_fields({"44", rod, "0", "0"});
        batch::TimeareaTexts e;
        e.auslass = batch::WindowTexts{"", "12", "", "", ""};
        fields.set_text(Field::ein_abstand_u, "43");
        const double got = zeitquerschnitte(fields, e).auslass->winkelflaeche;
        const long double L = zahl(rod);
        const long double first_order = harmonic + 12 * r * r / (2 * L) * sin2;
        // The next order is (r/L)² of the travel.
        EXPECT_LE(relativ(got, first_order), (r / L) * (r / L)) << rod;
        EXPECT_GT(relativ(got, harmonic), 0.1L * r / L) << rod;
    }
}

// The roots that cut the spans are the port events' doubles, found in fewer steps.
TEST(TimeArea, NearestRootIsTheBisectionsDouble) {
    const calc::Triebwerk t{44, 85, 2};
    const calc::Ext beta = calc::beta_winkel(t.H, t.L, t.e);
    const double ut = calc::ut_winkel(t);
    const auto s = [&](long double phi) {
        return calc::weg_mit_schraenkung(t.H, t.L, t.e, calc::pi_wert_basis, beta, calc::Ext(-phi)).value();
    };
    for (long double x = 0.001L; x < 44; x += 0.37L) {
        const double ab = calc::nearest_root(0, ut, [&](long double phi) { return s(phi) - x; });
        const double auf = calc::nearest_root(ut, 360, [&](long double phi) { return x - s(phi); });
        EXPECT_EQ(ab, calc::nearest_turn(0, ut, [&](long double phi) { return s(phi) >= x; })) << x;
        EXPECT_EQ(auf, calc::nearest_turn(ut, 360, [&](long double phi) { return s(phi) <= x; })) << x;
    }
    // Where the travel never gets there: the half's end, as the bisection ends.
    EXPECT_EQ(calc::nearest_root(0, ut, [&](long double phi) { return s(phi) - 50; }), ut);
    EXPECT_EQ(calc::nearest_root(0, ut, [&](long double phi) { return s(phi) + 1; }), 0.0);
}

// The area over the crank angle: 0 where the port is closed, n·a(y) where it is open.
TEST(TimeArea, OpenAreaOverTheCrankAngle) {
    const calc::MemoryFields fields = engine_fields({"44", "85", "2", "0"});
    batch::TimeareaTexts e;
    e.auslass = batch::WindowTexts{"2", "14", "", "3", "15"};
    e.einlass = batch::WindowTexts{"", "", "30", "", ""};
    const calc::Steuerzeiten z = calc::steuerzeiten_berechnen(batch::field_numbers(fields, calc::deutsch));
    const double winkel[] = {0, z.auslass.oeffnet - 1, z.auslass.oeffnet + 5, z.ut, 300, 359};
    const auto flaechen = calc::offene_flaechen(batch::field_numbers(fields, calc::deutsch),
                                                batch::timearea_numbers(e, calc::deutsch), winkel);
    ASSERT_EQ(flaechen.size(), std::size(winkel));
    const calc::Fenster auslass{2, 14, 3, calc::Ext(15)};
    const calc::Fenster einlass{1, 40 * std::sin(30.0L / 40), 0, std::nullopt};
    for (const calc::OffeneFlaeche& p : flaechen) {
        const long double s = calc::kolbenweg({44, 85, 2}, p.winkel).value();
        EXPECT_FALSE(p.ueberstroemer.has_value());
        EXPECT_DOUBLE_EQ(*p.auslass, static_cast<double>(2 * calc::fensterflaeche(auslass, s - 25).value()))
            << p.winkel;
        EXPECT_DOUBLE_EQ(*p.einlass, static_cast<double>(calc::fensterflaeche(einlass, 18 - s).value())) << p.winkel;
    }
    EXPECT_EQ(*flaechen[1].auslass, 0);
    EXPECT_GT(*flaechen[2].auslass, 0);
    EXPECT_EQ(*flaechen[3].einlass, 0);
    EXPECT_GT(*flaechen[0].einlass, 0);
}

// From numbers as from texts, to the bit: the window's evaluation reads each input once and
// computes from the numbers, varnholt-batch from its texts. The speed for a target STA is where
// the STA, inversely as the speed, meets it; infinities fail as the texts that do not read.
TEST(TimeArea, NumbersAsTheTexts) {
    for (const Engine& m : {Engine{"44", "85", "2", "0"}, Engine{"50", "100", "-3,5", "0,4"}}) {
        const calc::MemoryFields fields = engine_fields(m);
        batch::TimeareaTexts e;
        e.drehzahl = "11500";
        e.sta_ziel = "14";
        e.auslass = batch::WindowTexts{"", "27", "", "3", "15"};
        e.ueberstroemer = batch::WindowTexts{"2", "", "14", "2", ""};
        e.einlass = batch::WindowTexts{"", "24", "", "4", ""};
        const calc::Zeitquerschnitte text = zeitquerschnitte(fields, e);

        calc::ZeitquerschnittZahlen z{calc::triebwerk_pruefen(zahl(m.H), zahl(m.L), zahl(m.e)),
                                      40,
                                      {},
                                      {},
                                      calc::Ext(11500),
                                      calc::Ext(14),
                                      true};
        const auto x = [&](calc::Kanal kanal, const char* d) { return calc::kantenweg(kanal, zahl(d), zahl(m.k), 50); };
        z.fenster = {calc::FensterZahlen{std::nullopt, 27, std::nullopt, 3, 15},
                     calc::FensterZahlen{2, std::nullopt, 14, 2, std::nullopt},
                     calc::FensterZahlen{std::nullopt, 24, std::nullopt, 4, std::nullopt}};
        z.kante = {x(calc::Kanal::auslass, "25"), x(calc::Kanal::ueberstroemer, "33,5"), x(calc::Kanal::einlass, "68")};
        const calc::Zeitquerschnitte zahlen = calc::zeitquerschnitte_rechnen(z);
        const std::optional<calc::Zeitquerschnitt>* paare[][2] = {{&text.auslass, &zahlen.auslass},
                                                                  {&text.ueberstroemer, &zahlen.ueberstroemer},
                                                                  {&text.einlass, &zahlen.einlass},
                                                                  {&text.vorauslass, &zahlen.vorauslass}};
        for (const auto& [t, n] : paare) {
            ASSERT_TRUE(t->has_value() && n->has_value());
            EXPECT_EQ((*t)->winkelflaeche, (*n)->winkelflaeche);
            EXPECT_EQ((*t)->sta, (*n)->sta);
            EXPECT_EQ((*t)->drehzahl_ziel, (*n)->drehzahl_ziel);
            EXPECT_NEAR(*(*n)->drehzahl_ziel, 11500 * *(*n)->sta / 14, 1e-9 * 11500);
        }
        const auto flaechen_text =
            calc::offene_flaechen(batch::field_numbers(fields, calc::deutsch),
                                  batch::timearea_numbers(e, calc::deutsch), std::array{100.0, 180.0, 350.0});
        const auto flaechen_zahlen = calc::offene_flaechen_rechnen(z, std::array{100.0, 180.0, 350.0});
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(flaechen_text[i].auslass, flaechen_zahlen[i].auslass);
            EXPECT_EQ(flaechen_text[i].einlass, flaechen_zahlen[i].einlass);
        }
    }
    const calc::Ext inf = std::numeric_limits<double>::infinity();
    const std::pair<calc::FensterZahlen, calc::Eingabe> unendlich[] = {
        {{inf, 20, std::nullopt, std::nullopt, std::nullopt}, calc::Eingabe::auslass_anzahl},
        {{std::nullopt, 20, std::nullopt, std::nullopt, inf}, calc::Eingabe::auslass_hoehe},
        {{std::nullopt, std::nullopt, inf, std::nullopt, std::nullopt}, calc::Eingabe::auslass_abwicklung}};
    for (const auto& [f, eingabe] : unendlich) {
        try {
            calc::fenster_pruefen(calc::Kanal::auslass, f, 40);
            ADD_FAILURE() << static_cast<int>(eingabe);
        } catch (const calc::TunerFault& fehler) {
            EXPECT_EQ(fehler.eingabe, eingabe);
        }
    }
}

TEST(TimeArea, ExhaustWidthInPercentOfTheBore) {
    calc::MemoryFields fields;
    fields.set_text(Field::ein_bohr, "38");
    EXPECT_DOUBLE_EQ(calc::auslassbreite_prozent(batch::field_numbers(fields, calc::deutsch),
                                                 batch::window_numbers({"", "27", "", "", ""}, calc::deutsch)),
                     2700.0 / 38);
    EXPECT_DOUBLE_EQ(calc::auslassbreite_prozent(batch::field_numbers(fields, calc::deutsch),
                                                 batch::window_numbers({"", "", "19", "", ""}, calc::deutsch)),
                     static_cast<double>(100 * std::sin(0.5L)));
}

struct Failure {
    const char* name;
    calc::Kanal kanal;
    batch::WindowTexts fenster;
    const char* rpm;
    const char* message;
    const char* input;
};

TEST(TimeArea, EveryFailureNamesThePort) {
    using calc::Kanal;
    const Failure failures[] = {
        {"radius above half the width",
         Kanal::auslass,
         {"", "27", "", "13,6", ""},
         "",
         "Bitte bei \"Auslass\" einen (korrekten) Eckenradius von 0 bis zur halben Fensterbreite eingeben",
         "exhaust.radius"},
        {"negative radius",
         Kanal::einlass,
         {"", "20", "", "-1", ""},
         "",
         "Bitte bei \"Einlass\" einen (korrekten) Eckenradius von 0 bis zur halben Fensterbreite eingeben",
         "intake.radius"},
        {"radius above half the chord of a developed width",
         Kanal::ueberstroemer,
         {"", "", "20", "9,6", ""},
         "",
         "Bitte bei \"Überströmer\" einen (korrekten) Eckenradius von 0 bis zur halben Fensterbreite eingeben",
         "transfer.radius"},
        {"wider than the bore",
         Kanal::auslass,
         {"", "40,001", "", "", ""},
         "",
         "Bitte bei \"Auslass\" eine (korrekte) Fensterbreite über 0 bis zur Bohrung eingeben",
         "exhaust.width"},
        {"width of 0",
         Kanal::ueberstroemer,
         {"", "0", "", "", ""},
         "",
         "Bitte bei \"Überströmer\" eine (korrekte) Fensterbreite über 0 bis zur Bohrung eingeben",
         "transfer.width"},
        {"developed width beyond half the circumference",
         Kanal::einlass,
         {"", "", "62,84", "", ""},
         "",
         "Bitte bei \"Einlass\" eine (korrekte) abgewickelte Breite über 0 bis zum halben Bohrungsumfang eingeben",
         "intake.developed_width"},
        {"developed width not a number",
         Kanal::auslass,
         {"", "", "3.5", "", ""},
         "",
         "Bitte bei \"Auslass\" eine (korrekte) abgewickelte Breite über 0 bis zum halben Bohrungsumfang eingeben",
         "exhaust.developed_width"},
        {"both widths",
         Kanal::ueberstroemer,
         {"", "12", "12", "", ""},
         "",
         "Bitte bei \"Überströmer\" entweder eine Fensterbreite oder eine abgewickelte Breite eingeben",
         "transfer.developed_width"},
        {"no width",
         Kanal::einlass,
         {"2", " ", "", "", ""},
         "",
         "Bitte bei \"Einlass\" entweder eine Fensterbreite oder eine abgewickelte Breite eingeben",
         "intake.width"},
        {"no window",
         Kanal::auslass,
         {"0", "27", "", "", ""},
         "",
         "Bitte bei \"Auslass\" eine ganze Anzahl Fenster ab 1 eingeben",
         "exhaust.ports"},
        {"half a window",
         Kanal::ueberstroemer,
         {"2,5", "12", "", "", ""},
         "",
         "Bitte bei \"Überströmer\" eine ganze Anzahl Fenster ab 1 eingeben",
         "transfer.ports"},
        {"window height of 0",
         Kanal::einlass,
         {"", "20", "", "", "0"},
         "",
         "Bitte bei \"Einlass\" eine (korrekte) Fensterhöhe über 0 eingeben",
         "intake.height"},
        {"negative window height",
         Kanal::auslass,
         {"", "20", "", "", "-3"},
         "",
         "Bitte bei \"Auslass\" eine (korrekte) Fensterhöhe über 0 eingeben",
         "exhaust.height"},
        {"speed of 0",
         Kanal::ueberstroemer,
         {"", "12", "", "", ""},
         "0",
         "Bitte eine (korrekte) Drehzahl über 0 eingeben",
         "rpm"},
        {"negative speed",
         Kanal::einlass,
         {"", "12", "", "", ""},
         "-9000",
         "Bitte eine (korrekte) Drehzahl über 0 eingeben",
         "rpm"},
        {"speed whose time-area overflows",
         Kanal::auslass,
         {"", "12", "", "", ""},
         "1e-320",
         "Bitte eine (korrekte) Drehzahl über 0 eingeben",
         "rpm"},
    };
    const calc::MemoryFields fields = engine_fields({"44", "85", "2", "0"});
    for (const Failure& f : failures) {
        batch::TimeareaTexts e;
        e.drehzahl = f.rpm;
        (f.kanal == Kanal::auslass         ? e.auslass
         : f.kanal == Kanal::ueberstroemer ? e.ueberstroemer
                                           : e.einlass) = f.fenster;
        try {
            (void)zeitquerschnitte(fields, e);
            ADD_FAILURE() << f.name << ": no failure";
        } catch (const calc::TunerFault& fault) {
            EXPECT_STREQ(fault.what(), f.message) << f.name;
            EXPECT_EQ(batch::input_key(fault.eingabe), f.input) << f.name;
        }
    }
}

// A port whose edge the piston never passes fails as its port events do; the blowdown reads the
// transfer's edge.
TEST(TimeArea, PortsThatNeverOpenFailAsTheirEvents) {
    calc::MemoryFields fields = engine_fields({"44", "85", "2", "0"});
    batch::TimeareaTexts e;
    e.auslass = batch::WindowTexts{"", "27", "", "", ""};
    fields.set_text(Field::ein_abstand_u, "45");
    try {
        (void)zeitquerschnitte(fields, e);
        ADD_FAILURE() << "no failure";
    } catch (const calc::TunerFault& fault) {
        EXPECT_EQ(batch::input_key(fault.eingabe), "ein_abstand_u");
    }
    e.auslass.reset();
    e.ueberstroemer = batch::WindowTexts{"", "12", "", "", ""};
    EXPECT_THROW((void)zeitquerschnitte(fields, e), calc::TunerFault);
    // Without the exhaust the transfer's edge is not read for a blowdown.
    fields.set_text(Field::ein_abstand_u, "33");
    fields.set_text(Field::ein_abstand_a, "x");
    EXPECT_NO_THROW((void)zeitquerschnitte(fields, e));
}

// Edges a hair from a dead centre, where the travel's rounding is all there is to integrate: the
// area is about 0, and no piece is refused for an error its integrand cannot undercut.
TEST(TimeArea, EdgesAtADeadCentre) {
    calc::MemoryFields fields = engine_fields({"44", "85", "2", "0"});
    fields.set_text(Field::ein_abstand_a, "44,01305");
    fields.set_text(Field::ein_abstand_u, "44,01305");
    fields.set_text(Field::ein_abstand_e, "50,0000000001");
    batch::TimeareaTexts e;
    e.auslass = batch::WindowTexts{"2", "30", "", "15", "1e-9"};
    e.ueberstroemer = batch::WindowTexts{"", "30", "", "3", "2"};
    e.einlass = batch::WindowTexts{"", "30", "", "1", ""};
    const calc::Zeitquerschnitte z = zeitquerschnitte(fields, e);
    for (const auto& q : {z.auslass, z.ueberstroemer, z.einlass, z.vorauslass}) {
        ASSERT_TRUE(q.has_value());
        EXPECT_GE(q->winkelflaeche, 0);
        EXPECT_LT(q->winkelflaeche, 0.005);
    }
}

}  // namespace
