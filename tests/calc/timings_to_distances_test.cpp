// The table of cases of timings to distances is in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/kurbeltrieb.h"
#include "calc/timings_to_distances.h"
#include "tests/calc/field_fixture.h"

using calc::Field;

namespace {

struct Engine {
    double H, L, K;
};
constexpr Engine engines[] = {{41.4, 91, 50}, {73, 153, 88.6}, {39.5, 95, 57}, {44, 85, 50}};

// Without an offset the two columns describe the same crank drive: over a sweep of timings and
// piston stands, the distance with offset equals the one without within 2e-9 mm. (Not closer:
// the offset formulas turn angles with the working pi 3.1415926535, 9e-11 short of pi, which
// moves the intake edge of a 124.5° timing by 1.0e-9 mm.)
TEST(TimingsToDistances, WithoutOffsetBothColumnsAgree) {
    calc::enter_extended_mode();
    for (const Engine& m : engines) {
        const calc::Ext beta = calc::beta_winkel(m.H, m.L, 0);
        for (const double k : {0.0, 0.5, -1.0}) {
            for (double t = 0; t <= 360; t += 0.5) {
                for (const bool einlass : {false, true}) {
                    const double a = einlass ? calc::winkel_einlass(t) : calc::winkel_auslass(t);
                    const double K_x = einlass ? m.K : 0;
                    const double plain = calc::abstand_ohne_schraenkung(m.L, m.H, k, a, K_x);
                    const double offset =
                        calc::abstand_mit_schraenkung(m.L, m.H, 0, k, calc::pi_wert_basis, a, K_x, beta);
                    ASSERT_NEAR(offset, plain, 2e-9) << "H " << m.H << ", t " << t << ", k " << k
                                                     << (einlass ? ", intake" : ", exhaust/transfer");
                }
            }
        }
    }
}

// The command writes each distance into its own field: with e = 0 the offset column repeats the
// plain one field by field, and different timings give different distances.
TEST(TimingsToDistances, ColumnsWrittenFieldByField) {
    auto f = testing_fields::with_outputs_marked({{Field::ein_hub, "44"},
                                                  {Field::ein_pleuel, "85"},
                                                  {Field::ein_kolben, "50"},
                                                  {Field::ein_schraenkung, "0"},
                                                  {Field::ein_SZ_A, "175"},
                                                  {Field::ein_SZ_U, "120"},
                                                  {Field::ein_SZ_E, "150"}});
    calc::steuerzeiten_in_abstand(f, calc::deutsch);
    ASSERT_EQ(f.text(Field::hinweis), calc::hinweis_text());
    EXPECT_EQ(f.text(Field::aus_abstand_a_ms), f.text(Field::aus_abstand_a));
    EXPECT_EQ(f.text(Field::aus_abstand_u_ms), f.text(Field::aus_abstand_u));
    EXPECT_EQ(f.text(Field::aus_abstand_e_ms), f.text(Field::aus_abstand_e));
    EXPECT_NE(f.text(Field::aus_abstand_a), f.text(Field::aus_abstand_u));
    EXPECT_NE(f.text(Field::aus_abstand_u), f.text(Field::aus_abstand_e));
}

}  // namespace
