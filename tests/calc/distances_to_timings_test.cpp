// The table of cases of distances to timings is in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include <numbers>

#include "calc/distances_to_timings.h"
#include "calc/extended.h"
#include "calc/timings_to_distances.h"

namespace {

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
