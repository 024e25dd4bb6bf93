// The table of cases of distances to timings is in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "calc/distances_to_timings.h"
#include "numtext/extended.h"
#include "calc/fields.h"
#include "calc/timings_to_distances.h"

using calc::Field;

namespace {

// The piston's stand k shifts every distance: raising k and lowering the three distances by the
// same amount leaves the timings as they were.
TEST(DistancesToTimings, PistonStandShiftsTheDistances) {
    const auto timings = [](const char* k, const char* a, const char* u, const char* e) {
        calc::MemoryFields f;
        for (const auto& [field, text] : {std::pair{Field::ein_hub, "44"}, {Field::ein_pleuel, "85"},
                                          {Field::ein_kolben, "50"}, {Field::kolbenstand, k},
                                          {Field::ein_abstand_a, a}, {Field::ein_abstand_u, u},
                                          {Field::ein_abstand_e, e}})
            f.set_text(field, text);
        calc::abstand_in_steuerzeiten(f, calc::deutsch);
        EXPECT_EQ(f.text(Field::hinweis), calc::hinweis_text()) << k;
        return std::vector<std::string>{f.text(Field::aus_sz_a), f.text(Field::aus_sz_u), f.text(Field::aus_sz_e)};
    };
    const auto base = timings("0", "26", "35", "69");
    EXPECT_EQ(timings("0,5", "25,5", "34,5", "68,5"), base);
    EXPECT_EQ(timings("-1,25", "27,25", "36,25", "70,25"), base);
    EXPECT_NE(timings("0", "27", "35", "69"), base);
    EXPECT_NE(base[0], base[1]);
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
