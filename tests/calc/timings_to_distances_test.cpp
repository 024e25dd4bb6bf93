// The table of cases of timings to distances is in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include "calc/timings_to_distances.h"

namespace {

TEST(TimingsToDistances, MessageIsExact) {
    EXPECT_EQ(calc::steuerzeiten_meldung, "Bitte (korrekte) Werte \"Steuerzeiten in Abstand vor OT\" eingeben");
    EXPECT_EQ(calc::steuerzeiten_meldung.size(), 64u);
}

}  // namespace
