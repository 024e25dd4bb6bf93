// Roots to the nearest double by bisection on the bit patterns of non-negative doubles.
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

}  // namespace calc
