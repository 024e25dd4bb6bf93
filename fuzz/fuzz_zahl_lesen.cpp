// Reading arbitrary bytes as a number text, with separators drawn from the input. Beyond not
// falling over: a text that reads as a finite number, stored as a double, written with "%5.3f"
// and read again, comes back within half a unit of the third decimal (0.502 units where the
// rounding raises a dropped 0.49…98X).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numtext/number_text.h"

namespace {

constexpr char32_t decimals[] = {U',', U'.', U'\u066b', U' ', U'e', U'\0'};
constexpr char32_t thousands[] = {U'.', U',', U'\'', U'\u00a0', U'\u202f', U' ', U'\u066c', U'e'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const calc::Separators sep{decimals[data[0] % std::size(decimals)], thousands[data[1] % std::size(thousands)]};
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto value = calc::zahl_lesen(text, sep);
    if (!value || !std::isfinite(*value) || std::fabs(*value) >= 1e250L) return 0;

    // Round trip only where the separators let written texts be read: a decimal separator that
    // is no blank, no letter and no control character, and a thousands separator that differs.
    const bool readable = (sep.dezimal == U',' || sep.dezimal == U'.' || sep.dezimal == U'\u066b') &&
                          sep.tausender != U' ' && sep.tausender != U'e' && sep.tausender != sep.dezimal;
    if (!readable) return 0;
    const double stored = static_cast<double>(*value);
    const std::string written = calc::zahl_schreiben(stored, calc::Muster::f5_3, sep);
    const auto back = calc::zahl_lesen(written, sep);
    if (!back) std::abort();
    const long double error = std::fabs(*back - static_cast<long double>(stored));
    // Half a unit of the third decimal; a little more where the rounding raises a dropped
    // 0.49(9…)8X, at most 0.502 units.
    if (error > 0.000502L + std::fabs(static_cast<long double>(stored)) * 1e-18L) std::abort();
    return 0;
}
