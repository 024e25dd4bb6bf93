#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/timings_to_distances.h"
#include "field_fixture.h"

using calc::Field;
using testing_fields::earlier;

namespace {

constexpr std::string_view ok = calc::hinweis_text;

struct TimingCase {
    const char* name;
    const char *H, *L, *K, *e, *k, *tA, *tU, *tE;
    std::array<const char*, 6> out;  // a, u, e without offset, then a, u, e with offset
    std::string_view hinweis;
};

constexpr std::array<Field, 6> distance_fields{Field::aus_abstand_a,    Field::aus_abstand_u,
                                               Field::aus_abstand_e,    Field::aus_abstand_a_ms,
                                               Field::aus_abstand_u_ms, Field::aus_abstand_e_ms};

calc::MemoryFields run_timings(const TimingCase& c) {
    auto f = testing_fields::with_outputs_marked(
        {{Field::ein_hub, c.H}, {Field::ein_pleuel, c.L}, {Field::ein_kolben, c.K},
         {Field::ein_schraenkung, c.e}, {Field::kolbenstand, c.k}, {Field::ein_SZ_A, c.tA},
         {Field::ein_SZ_U, c.tU}, {Field::ein_SZ_E, c.tE}, {Field::ein_bohr, "not read"},
         {Field::ein_zuendwinkel, "not read"}});
    calc::steuerzeiten_in_abstand(f, calc::deutsch);
    return f;
}

TEST(TimingsToDistances, Table) {
    constexpr std::string_view msg = calc::steuerzeiten_meldung;
    const char* E = earlier;
    const TimingCase cases[] = {
        {"NS1", "41,4", "91", "50", "0", "0", "175", "120", "150",
         {"23,984", "32,833", "67,566", "23,984", "32,833", "67,566"}, ok},
        {"601", "73", "153", "88,6", "0", "0", "175", "120", "150",
         {"42,501", "58,051", "119,771", "42,501", "58,051", "119,771"}, ok},
        {"S50", "39,5", "95", "57", "0", "0", "175", "120", "150",
         {"22,683", "31,177", "73,573", "22,683", "31,177", "73,573"}, ok},
        {"S51", "44", "85", "50", "2", "0", "175", "120", "150",
         {"25,850", "35,163", "69,005", "25,987", "35,324", "69,102"}, ok},
        {"S51 k=0,5", "44", "85", "50", "2", "0,5", "175", "120", "150",
         {"25,350", "34,663", "68,505", "25,487", "34,824", "68,602"}, ok},
        {"S51 k=-1", "44", "85", "50", "2", "-1", "175", "120", "150",
         {"26,850", "36,163", "70,005", "26,987", "36,324", "70,102"}, ok},
        {"S51 e=-2", "44", "85", "50", "-2", "0", "175", "120", "150",
         {"25,850", "35,163", "69,005", "25,728", "35,021", "68,918"}, ok},
        {"S51 180/0/360", "44", "85", "50", "2", "0", "180", "0", "360",
         {"24,896", "44,000", "94,000", "25,028", "44,012", "94,012"}, ok},
        {"NS1 180/0/360", "41,4", "91", "50", "0", "0", "180", "0", "360",
         {"23,086", "41,400", "91,400", "23,086", "41,400", "91,400"}, ok},
        {"S51 K=0", "44", "85", "0", "2", "0", "175", "120", "150",
         {"25,850", "35,163", "19,005", "25,987", "35,324", "19,102"}, ok},
        // Failures: a column is written whole or not at all.
        {"K empty, read last", "44", "85", "", "2", "0", "175", "120", "150", {E, E, E, E, E, E}, msg},
        {"kolbenstand empty", "44", "85", "50", "2", "", "175", "120", "150", {E, E, E, E, E, E}, msg},
        {"a timing beyond the double range", "44", "85", "50", "2", "0", "1e400", "120", "150",
         {E, E, E, E, E, E}, msg},
        {"e=200: inverse cosine outside", "44", "85", "50", "200", "0", "175", "120", "150",
         {"25,850", "35,163", "69,005", E, E, E}, msg},
        {"e=100: root of x3", "44", "85", "50", "100", "0", "175", "120", "150",
         {"25,850", "35,163", "69,005", E, E, E}, msg},
        {"rod too short for the stroke", "44", "20", "50", "0", "0", "175", "120", "150",
         {E, E, E, E, E, E}, msg},
        {"H=L=0, e=0: 0/0", "0", "0", "50", "0", "0", "175", "120", "150",
         {"0,000", "0,000", "50,000", E, E, E}, msg},
        {"H=L=0, e=2: division by zero", "0", "0", "50", "2", "0", "175", "120", "150",
         {"0,000", "0,000", "50,000", E, E, E}, msg},
    };
    for (const TimingCase& c : cases) {
        const auto f = run_timings(c);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(f.text(distance_fields[i]), c.out[i]) << c.name << ", " << calc::field_name(distance_fields[i]);
        EXPECT_EQ(f.text(Field::hinweis), c.hinweis) << c.name;
    }
}

TEST(TimingsToDistances, MessageIsExact) {
    EXPECT_EQ(calc::steuerzeiten_meldung, "Bitte (korrekte) Werte \"Steuerzeiten in Abstand vor OT\" eingeben");
    EXPECT_EQ(calc::steuerzeiten_meldung.size(), 64u);
}

}  // namespace
