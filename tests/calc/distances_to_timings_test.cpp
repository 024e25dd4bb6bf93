#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "calc/distances_to_timings.h"
#include "calc/extended.h"
#include "calc/timings_to_distances.h"
#include "field_fixture.h"

using calc::Field;
using testing_fields::earlier;

namespace {

constexpr std::string_view ok = calc::hinweis_text;

struct DistanceCase {
    const char* name;
    const char *H, *L, *K, *k, *dA, *dU, *dE;
    std::array<const char*, 3> out;
    std::string_view hinweis;
};

calc::MemoryFields run_distances(const DistanceCase& c) {
    auto f = testing_fields::with_outputs_marked(
        {{Field::ein_hub, c.H}, {Field::ein_pleuel, c.L}, {Field::ein_kolben, c.K},
         {Field::kolbenstand, c.k}, {Field::ein_abstand_a, c.dA}, {Field::ein_abstand_u, c.dU},
         {Field::ein_abstand_e, c.dE}, {Field::ein_bohr, "x"}, {Field::ein_schraenkung, "x"},
         {Field::ein_zuendwinkel, "x"}, {Field::ein_SZ_A, "x"}});
    calc::abstand_in_steuerzeiten(f, calc::deutsch);
    return f;
}

TEST(DistancesToTimings, Table) {
    constexpr std::string_view msg = calc::abstand_meldung;
    const char* E = earlier;
    const DistanceCase cases[] = {
        {"NS1", "41,4", "91", "50", "0", "26", "35", "69", {"163,535", "103,327", "157,741"}, ok},
        {"S50", "39,5", "95", "57", "0", "26", "35", "69", {"155,012", "87,535", "123,449"}, ok},
        {"S51", "44", "85", "50", "0", "26", "35", "69", {"174,210", "121,124", "149,974"}, ok},
        {"601: intake distance below K", "73", "153", "88,6", "0", "26", "35", "69", {E, E, E}, msg},
        {"S51 k=0,5", "44", "85", "50", "0,5", "26", "35", "69", {"171,556", "117,641", "152,495"}, ok},
        {"S51 k=-0,5", "44", "85", "50", "-0,5", "26", "35", "69", {"176,844", "124,522", "147,451"}, ok},
        {"edge at TDC; intake at K", "44", "85", "50", "0", "0", "0", "50", {"360,000", "360,000", "0,000"}, ok},
        {"NS1 beyond 2L", "41,4", "91", "50", "0", "200", "200", "250", {"181,743", "181,743", "178,256"}, ok},
        {"kolbenstand empty", "44", "85", "50", "", "26", "35", "69", {E, E, E}, msg},
        {"negative travel", "44", "85", "50", "0", "-1", "35", "69", {E, E, E}, msg},
        {"travel beyond the stroke", "41,4", "91", "50", "0", "42", "35", "69", {E, E, E}, msg},
        {"stroke of 0", "0", "85", "50", "0", "26", "35", "69", {E, E, E}, msg},
        {"travel where the denominator vanishes", "44", "85", "50", "0", "107", "35", "69", {E, E, E}, msg},
    };
    for (const DistanceCase& c : cases) {
        const auto f = run_distances(c);
        EXPECT_EQ(f.text(Field::aus_sz_a), c.out[0]) << c.name;
        EXPECT_EQ(f.text(Field::aus_sz_u), c.out[1]) << c.name;
        EXPECT_EQ(f.text(Field::aus_sz_e), c.out[2]) << c.name;
        EXPECT_EQ(f.text(Field::hinweis), c.hinweis) << c.name;
    }
}

TEST(DistancesToTimings, MessageIsExact) {
    EXPECT_EQ(calc::abstand_meldung, "Bitte (korrekte) Werte bei \"Abstand von OT in SZ\" eingeben.");
}

// The distances without offset fed back give the timings: exactly for the intake, 0.000304 °KW
// lower for exhaust and transfer, because the working pi 3.14159 stands where a half turn is.
TEST(DistancesToTimings, DistancesFedBackGiveTheTimings) {
    const double L = 85, H = 44, K = 50, k = 0.5;
    const double shift = 360 * (1 - calc::pi_wert_abstand / std::numbers::pi);
    EXPECT_NEAR(shift, 0.000304, 5e-7);
    for (const double t : {175.0, 120.0, 131.5, 90.0}) {
        const double d = calc::abstand_ohne_schraenkung(L, H, k, calc::winkel_auslass(t), 0);
        const double back = calc::steuerzeit_auslass(calc::pi_wert_abstand, calc::kosinus_aus_weg(L, H, d + k));
        EXPECT_NEAR(back, t - shift, 1e-9) << t;
    }
    for (const double t : {150.0, 130.0, 200.0}) {
        const double d = calc::abstand_ohne_schraenkung(L, H, k, calc::winkel_einlass(t), K);
        const double back = calc::steuerzeit_einlass(calc::kosinus_aus_weg(L, H, d + k - K));
        EXPECT_NEAR(back, t, 1e-9) << t;
    }
}

}  // namespace
