// Roots to the nearest double by bisection on the bit patterns of non-negative doubles, and the
// same root in fewer steps where the condition is a continuous function's sign.
#pragma once

#include <bit>
#include <cstdint>

namespace calc {

// The double in [lo, hi] (both >= 0) nearest to where the monotone condition `erreicht` turns
// from false (at lo) to true (at hi). Non-negative doubles are ordered as their bit patterns, so
// halving the distance of the patterns ends with two neighbours after at most 64 steps, whatever
// the exponents; the midpoint of two neighbours is exact in extended precision and tells which of
// them lies nearer to the turn.
template <typename Condition>
double nearest_turn(double lo, double hi, Condition erreicht) {
    auto unten = std::bit_cast<std::uint64_t>(lo);
    auto oben = std::bit_cast<std::uint64_t>(hi);
    while (oben - unten > 1) {
        const std::uint64_t mitte = unten + (oben - unten) / 2;
        if (erreicht(std::bit_cast<double>(mitte))) {
            oben = mitte;
        } else {
            unten = mitte;
        }
    }
    const double a = std::bit_cast<double>(unten);
    const double b = std::bit_cast<double>(oben);
    const long double zwischen = (static_cast<long double>(a) + b) / 2;
    return erreicht(zwischen) ? a : b;
}

// The double nearest_turn(lo, hi, f(x) >= 0) gives, for a continuous f that rises through 0 on
// [lo, hi]: regula falsi narrows the bracket, an end kept twice counting half (Illinois), for at
// most 32 steps; nearest_turn takes the doubles left. About a dozen evaluations on a smooth f
// where bisection takes 64, and never more than 32 more. Where f is not below 0 at lo, lo; where
// it stays below 0 at hi, hi (as nearest_turn ends then).
template <typename F>
double nearest_root(double lo, double hi, F f) {
    double a = lo;
    double b = hi;
    long double f_a = f(a);
    if (f_a >= 0) return lo;
    long double f_b = f(b);
    if (!(f_b >= 0)) return hi;
    int behalten = 0;  // which end the last step kept: -1 the lower, +1 the upper
    for (int schritt = 0; schritt < 32 && std::bit_cast<std::uint64_t>(b) - std::bit_cast<std::uint64_t>(a) > 2;
         ++schritt) {
        auto c = static_cast<double>(a - f_a * (static_cast<long double>(b) - a) / (f_b - f_a));
        if (!(c > a && c < b)) c = static_cast<double>((static_cast<long double>(a) + b) / 2);
        if (!(c > a && c < b)) break;
        const long double f_c = f(c);
        if (f_c >= 0) {
            b = c;
            f_b = f_c;
            if (behalten == -1) f_a /= 2;
            behalten = -1;
        } else {
            a = c;
            f_a = f_c;
            if (behalten == 1) f_b /= 2;
            behalten = 1;
        }
    }
    return nearest_turn(a, b, [&](long double x) { return f(x) >= 0; });
}

}  // namespace calc
