#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>
#include <functional>
#include <limits>

#include "numtext/extended.h"

using calc::ArithmeticFault;
using calc::Ext;

namespace {

constexpr long double inf = std::numeric_limits<long double>::infinity();
constexpr long double nan_ = std::numeric_limits<long double>::quiet_NaN();

struct FaultCase {
    const char* name;
    std::function<Ext()> op;
    bool fails;
};

// Operands come through a volatile so that nothing is folded at compile time.
long double opaque(long double v) {
    volatile long double x = v;
    return x;
}

TEST(FaultRule, WhichConditionsFail) {
    const Ext one = opaque(1), zero = opaque(0), big = opaque(std::numeric_limits<long double>::max());
    const Ext i = opaque(inf), n = opaque(nan_);
    const FaultCase cases[] = {
        {"1/0", [&] { return one / zero; }, true},
        {"-1/0", [&] { return Ext(opaque(-1)) / zero; }, true},
        {"0/0", [&] { return zero / zero; }, true},
        {"inf - inf", [&] { return i - i; }, true},
        {"0 * inf", [&] { return zero * i; }, true},
        {"inf / inf", [&] { return i / i; }, true},
        {"overflow of a product", [&] { return big * 2; }, true},
        {"overflow of a sum", [&] { return big + big; }, true},
        {"1/inf is zero", [&] { return one / i; }, false},
        {"inf + 1", [&] { return i + one; }, false},
        {"2 * inf", [&] { return Ext(2) * i; }, false},
        {"inf / 0 is defined", [&] { return i / zero; }, false},
        {"NaN + 1", [&] { return n + one; }, false},
        {"NaN / 0", [&] { return n / zero; }, false},
        {"underflow to a subnormal", [&] { return Ext(opaque(std::numeric_limits<long double>::min())) / 3; }, false},
        {"underflow to zero", [&] { return Ext(opaque(std::numeric_limits<long double>::denorm_min())) / 3; }, false},
        {"sqrt of -0", [&] { return calc::wurzel(opaque(-0.0L)); }, false},
        {"sqrt of -1e-300", [&] { return calc::wurzel(opaque(-1e-300L)); }, true},
        {"sqrt of -inf", [&] { return calc::wurzel(-i.value()); }, true},
        {"sqrt of inf", [&] { return calc::wurzel(i); }, false},
        {"sqrt of NaN", [&] { return calc::wurzel(n); }, false},
        {"cos of inf", [&] { return calc::kosinus(i); }, true},
        {"cos of NaN", [&] { return calc::kosinus(n); }, false},
        {"sin of inf", [&] { return calc::sinus(i); }, true},
        {"sin of NaN", [&] { return calc::sinus(n); }, false},
        {"quadrat of NaN", [&] { return calc::quadrat(n); }, true},
        {"quadrat of a huge value", [&] { return calc::quadrat(big); }, true},
        {"arccos of 1.0000001", [&] { return calc::arccos(opaque(1.0000001L)); }, true},
        {"arccos of -1.0000001", [&] { return calc::arccos(opaque(-1.0000001L)); }, true},
        {"arccos of inf", [&] { return calc::arccos(i); }, true},
        {"arccos of NaN", [&] { return calc::arccos(n); }, true},
        {"arctan of inf", [&] { return calc::arctan(i); }, false},
        {"arctan of NaN", [&] { return calc::arctan(n); }, false},
        {"power of a negative base, fractional exponent", [&] { return calc::potenz(opaque(-2), opaque(0.5)); }, true},
        {"power that overflows", [&] { return calc::potenz(big, opaque(2)); }, true},
        {"0 to a negative power", [&] { return calc::potenz(zero, opaque(-1)); }, true},
        {"power that underflows", [&] { return calc::potenz(opaque(1e-3000L), opaque(2)); }, false},
    };
    for (const FaultCase& c : cases) {
        bool failed = false;
        try {
            (void)c.op();
        } catch (const ArithmeticFault&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails) << c.name;
    }
}

TEST(FaultRule, ValuesOfTheFunctions) {
    EXPECT_EQ(calc::quadrat(opaque(-3)).value(), 9.0L);
    EXPECT_EQ(calc::quadrat(opaque(-inf)).value(), inf);
    EXPECT_EQ(calc::arccos(opaque(1)).value(), 0.0L);
    EXPECT_EQ(calc::arccos(opaque(-1)).value(), calc::exact_pi);
    EXPECT_TRUE(std::signbit(calc::wurzel(opaque(-0.0L)).value()));
    EXPECT_EQ(calc::wurzel(opaque(2)).value(), std::sqrt(2.0L));
    EXPECT_NEAR(static_cast<double>(calc::arccos(opaque(0.5)).value()), std::numbers::pi / 3, 1e-15);
    EXPECT_EQ(calc::arctan(opaque(1)).value(), calc::exact_pi / 4);
    EXPECT_EQ(calc::arctan(opaque(-inf)).value(), -calc::exact_pi / 2);
    EXPECT_EQ(calc::potenz(opaque(2), opaque(10)).value(), 1024.0L);
    EXPECT_EQ(calc::potenz(opaque(6.25), opaque(0.5)).value(), 2.5L);
    // The exact pi is 3.14159265358979323851 to 21 digits; pi_wert's two values.
    EXPECT_EQ(calc::exact_pi, std::strtold("3.14159265358979323851", nullptr));
    EXPECT_EQ(calc::pi_wert_basis, std::strtod("3.1415926535", nullptr));
    EXPECT_EQ(calc::pi_wert_abstand, std::strtod("3.14159", nullptr));
}

TEST(FaultRule, StoringAsDouble) {
    EXPECT_THROW(calc::speichern(opaque(1e400L)), ArithmeticFault);
    EXPECT_THROW(calc::speichern(opaque(-1e400L)), ArithmeticFault);
    EXPECT_EQ(calc::speichern(opaque(1e-400L)), 0.0);
    EXPECT_EQ(calc::speichern(opaque(inf)), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(calc::speichern(opaque(nan_))));
    // Just above the largest double but rounding down to it is no overflow.
    const long double just_above = std::nextafter(static_cast<long double>(std::numeric_limits<double>::max()), inf);
    EXPECT_EQ(calc::speichern(opaque(just_above)), std::numeric_limits<double>::max());
}

TEST(FaultRule, ExtendedPrecisionIsInForce) {
    calc::enter_extended_mode();
    // 1 + 2^-63 exists in extended, not in double.
    const Ext sum = Ext(opaque(1)) + Ext(opaque(0x1p-63L));
    EXPECT_EQ(sum.value(), 1.0L + 0x1p-63L);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

}  // namespace
