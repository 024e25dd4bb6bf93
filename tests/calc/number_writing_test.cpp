#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "calc/number_text.h"

using calc::deutsch;
using calc::englisch;
using calc::Muster;
using calc::zahl_schreiben;

namespace {

struct WriteCase {
    const char* name;
    double value;
    Muster muster;
    std::string expected;  // with a decimal comma
};

TEST(ZahlSchreiben, WorkedExamples) {
    const double inf = std::numeric_limits<double>::infinity();
    const WriteCase cases[] = {
        {"1.5", 1.5, Muster::f5_2, " 1,50"},
        {"-0.1234", -0.1234, Muster::f5_3, "-0,123"},
        {"12345.678", 12345.678, Muster::f5_2, "12345,68"},
        {"297.2196", 297.2196, Muster::f5_2, "297,22"},
        {"0.125 is a tie: away from zero", 0.125, Muster::f5_2, " 0,13"},
        {"-0.125", -0.125, Muster::f5_2, "-0,13"},
        {"0.0625 is a tie", 0.0625, Muster::f5_3, "0,063"},
        {"2.675 is below the tie", 2.675, Muster::f5_2, " 2,67"},
        {"1000.0485: first dropped 4, then nines, 9 second-last", 1000.0485, Muster::f5_3, "1000,049"},
        {"-0.001 keeps its sign", -0.001, Muster::f5_2, "-0,00"},
        {"negative zero", -0.0, Muster::f5_3, "-0,000"},
        {"zero, two decimals", 0.0, Muster::f5_2, " 0,00"},
        {"zero, three decimals", 0.0, Muster::f5_3, "0,000"},
        {"1e25: 21 digits with the carry's zeros dropped", 1e25, Muster::f5_2,
         "10000000000000000906000000,00"},
        {"1e300 in the exponent form", 1e300, Muster::f5_2, "1,0E+0300"},
        {"positive infinity", inf, Muster::f5_2, " +Inf"},
        {"negative infinity", -inf, Muster::f5_3, " -Inf"},
        {"NaN", std::nan(""), Muster::f5_3, "  Nan"},
        {"negative value of three characters has no blank", -1.0, Muster::f5_2, "-1,00"},
        {"ten needs no blank", 10.0, Muster::f5_2, "10,00"},
        {"9.999 rounds up to 10", 9.999, Muster::f5_2, "10,00"},
        {"9.995 is the double 9.99499999999999921840...", 9.995, Muster::f5_2, " 9,99"},
        {"smallest subnormal", 4.9406564584124654e-324, Muster::f5_3, "0,000"},
        {"largest double", std::numeric_limits<double>::max(), Muster::f5_3, "1,8E+0308"},
        {"9.96e300 carries into the exponent", 9.96e300, Muster::f5_2, "1,0E+0301"},
        {"-1.5e-300", -1.5e-300, Muster::f5_2, "-0,00"},
    };
    for (const WriteCase& c : cases) EXPECT_EQ(zahl_schreiben(c.value, c.muster, deutsch), c.expected) << c.name;
}

TEST(ZahlSchreiben, PointSeparatorStandsWhereTheCommaStood) {
    EXPECT_EQ(zahl_schreiben(1.5, Muster::f5_2, englisch), " 1.50");
    EXPECT_EQ(zahl_schreiben(1000.0485, Muster::f5_3, englisch), "1000.049");
    EXPECT_EQ(zahl_schreiben(1e300, Muster::f5_2, englisch), "1.0E+0300");
    // A separator of two bytes is one character: no blank is added to "1٫50".
    EXPECT_EQ(zahl_schreiben(1.5, Muster::f5_2, calc::Separators{U'\u066b', U'\u066c'}), " 1\u066b50");
}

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

}  // namespace
