// The worked examples of writing are a table of cases in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "numtext/number_text.h"

using calc::deutsch;
using calc::Muster;
using calc::zahl_schreiben;

namespace {

// The fixed form holds up to 255 characters: with "%5.2f" up to 10^252 (exclusive) for positive
// values and 10^251 for negative ones; with "%5.3f" one power of ten lower each.
TEST(ZahlSchreiben, ExponentFormTakesOverPast255Characters) {
    const double below = std::strtod("9.9e251", nullptr);
    const std::string fixed = zahl_schreiben(below, Muster::f5_2, deutsch);
    EXPECT_EQ(fixed.size(), 255u);
    EXPECT_EQ(fixed.substr(0, 2), "98");  // 9.9e251 is the double 9.89999...e251
    EXPECT_EQ(zahl_schreiben(1e252, Muster::f5_2, deutsch), "1,0E+0252");
    EXPECT_EQ(zahl_schreiben(-1e251, Muster::f5_2, deutsch), "-1,0E+0251");
    EXPECT_EQ(zahl_schreiben(-below / 10, Muster::f5_2, deutsch).size(), 255u);
    EXPECT_EQ(zahl_schreiben(1e251, Muster::f5_3, deutsch), "1,0E+0251");
    EXPECT_EQ(zahl_schreiben(below / 10, Muster::f5_3, deutsch).size(), 255u);
    EXPECT_EQ(zahl_schreiben(-std::nextafter(1e250, 1e300), Muster::f5_3, deutsch), "-1,0E+0250");
    EXPECT_EQ(zahl_schreiben(-1e250, Muster::f5_3, deutsch).size(), 255u);  // 9.99...e249
}

// Reading back what was written gives the value within half a unit of the last decimal.
TEST(ZahlSchreiben, RoundTripWithinHalfAUnit) {
    for (double v = -1234.5678; v < 1234.5678; v += 0.3217) {
        const auto text = zahl_schreiben(v, Muster::f5_3, deutsch);
        const auto back = calc::zahl_lesen(text, deutsch);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_LE(std::fabs(static_cast<double>(*back) - v), 0.0005 + 1e-12) << text;
    }
}

// "%5.1f", which varnholt-batch's pipe answer takes for lengths, by the same rules: ties away
// from zero, five characters at least, the sign kept.
TEST(ZahlSchreiben, OneDecimal) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{747.84, "747,8"}, {0.25, "  0,3"}, {-0.25, " -0,3"}, {1.0, "  1,0"},  {9.96, " 10,0"},
                 {-0.01, " -0,0"},  {2.45, "  2,5"}, {0.0, "  0,0"},   {1e4, "10000,0"}};
    for (const auto& c : cases) EXPECT_EQ(zahl_schreiben(c.value, Muster::f5_1, deutsch), c.text) << c.value;
}

}  // namespace
