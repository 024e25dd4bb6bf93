// The 80-bit extended arithmetic of the calculations, under the fault rule.
//
// Every operation on `Ext` rounds to extended (x87 long double, 64-bit significand) and checks its
// own result: an invalid operation, a division by zero or an overflow throws `ArithmeticFault`;
// underflow, inexact results, subnormal operands, NaN operands and defined operations on
// infinities pass as IEEE 754 says. Faults are found from the operands and the result, never
// from the FPU's sticky flags, so a failed calculation leaves no fault state behind.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Varnholt computes in the x87 80-bit extended format (64-bit significand): build it "
              "with g++ or clang on x86 Linux, or with MinGW-w64 on x86-64 Windows");
static_assert(std::numeric_limits<long double>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "IEEE 754 arithmetic is required");

namespace calc {

// Raised where a calculation fails: a text that is not a number, or an arithmetic fault.
struct CalculationFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArithmeticFault : CalculationFault {
    using CalculationFault::CalculationFault;
};

// The extended value nearest to pi: 3.14159265358979323851...
inline constexpr long double exact_pi = 0xc.90fdaa22168c235p-2L;

// The two working values of pi (`pi_wert`), as the doubles nearest to the decimals.
inline constexpr double pi_wert_basis = 3.1415926535;
inline constexpr double pi_wert_abstand = 3.14159;

// An extended value whose every operation obeys the fault rule.
class Ext {
public:
    constexpr Ext() = default;
    // Implicit: values read and doubles stored enter exactly, and so do small constants (1, 2, 180).
    constexpr Ext(long double v) : v_(v) {}  // NOLINT(google-explicit-constructor)
    constexpr Ext(double v) : v_(v) {}       // NOLINT(google-explicit-constructor)
    constexpr Ext(int v) : v_(v) {}          // NOLINT(google-explicit-constructor)

    constexpr long double value() const { return v_; }

private:
    long double v_ = 0.0L;
};

namespace detail {
// Throws the ArithmeticFault of an operation's result.
[[noreturn]] void arithmetik_fehler(const char* was);
// The fault rule read off one result: a NaN from operands that were no NaN is an invalid
// operation; an infinity from finite operands is a division by zero or an overflow. Inline, as
// the four operations are, for the integrands that take them in their inner loops.
inline Ext geprueft(long double r, long double a, long double b) {
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) [[unlikely]]
        arithmetik_fehler("invalid operation");
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) [[unlikely]]
        arithmetik_fehler("division by zero or overflow");
    return Ext(r);
}
}  // namespace detail

inline Ext operator+(Ext a, Ext b) { return detail::geprueft(a.value() + b.value(), a.value(), b.value()); }
inline Ext operator-(Ext a, Ext b) { return detail::geprueft(a.value() - b.value(), a.value(), b.value()); }
inline Ext operator*(Ext a, Ext b) { return detail::geprueft(a.value() * b.value(), a.value(), b.value()); }
inline Ext operator/(Ext a, Ext b) { return detail::geprueft(a.value() / b.value(), a.value(), b.value()); }

// Squaring: the single product x·x. A NaN is a failure.
Ext quadrat(Ext x);
// Inverse cosine in [0, pi]: 0 at 1, the exact pi at -1, atan2(sqrt((1-x)(1+x)), x) between;
// outside [-1, 1] and for a NaN a failure.
Ext arccos(Ext x);
// Correctly rounded square root; a negative operand (not -0) fails, a NaN gives a NaN.
Ext wurzel(Ext x);
// Inverse tangent in (-pi/2, pi/2), +-pi/2 at the infinities; a NaN gives a NaN.
Ext arctan(Ext x);
// x to the power y; a negative x with a fractional y fails, and so does a finite result out of
// range (overflow, or 0 to a negative power).
Ext potenz(Ext x, Ext y);
// Cosine and sine of an angle in radians; an infinite angle fails, a NaN gives a NaN.
Ext kosinus(Ext x);
Ext sinus(Ext x);

// Rounds to double where a calculation stores a value; a finite value beyond the double range
// fails (overflow), underflow to a subnormal or zero does not.
double speichern(Ext x);

// Sets the x87 control word to 64-bit precision and round-to-nearest. The calculations call it
// before they compute, so that no start-up code of a platform can leave a narrower mode behind.
void enter_extended_mode();

}  // namespace calc
