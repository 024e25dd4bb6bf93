// Writing any double with the three patterns. Properties: at least 5 characters; "Nan", "+Inf" or
// "-Inf" behind blanks for those values; otherwise a "-" exactly for a negative sign, digits, the
// decimal separator and the pattern's decimals (or the exponent form for huge values); and below
// 10^250 the text reads back within half a unit of its last decimal (0.502 units where the
// rounding raises a dropped 0.49…98X).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numtext/number_text.h"

namespace {

void check(double value, calc::Muster muster) {
    const int p = muster == calc::Muster::f5_1 ? 1 : muster == calc::Muster::f5_2 ? 2 : 3;
    const std::string text = calc::zahl_schreiben(value, muster, calc::deutsch);
    if (text.size() < 5) std::abort();
    const std::string body = text.substr(text.find_first_not_of(' '));
    if (std::isnan(value)) {
        if (text != "  Nan") std::abort();
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? " -Inf" : " +Inf")) std::abort();
        return;
    }
    if ((body[0] == '-') != std::signbit(value)) std::abort();
    if (body.find('E') != std::string::npos) {
        if (std::fabs(value) < 1e249) std::abort();
        return;
    }
    const std::size_t comma = body.find(',');
    if (comma == std::string::npos || body.size() - comma - 1 != static_cast<std::size_t>(p)) std::abort();
    if (body.find_first_not_of("-0123456789,") != std::string::npos) std::abort();
    const auto back = calc::zahl_lesen(text, calc::deutsch);
    if (!back) std::abort();
    // Half a unit of the last decimal; a little more where the rounding raises a dropped
    // 0.49(9…)8X, at most 0.502 units.
    const long double unit = p == 1 ? 0.1L : p == 2 ? 0.01L : 0.001L;
    if (std::fabs(*back - static_cast<long double>(value)) > unit * 0.502L + std::fabs(value) * 1e-18L) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != sizeof(double)) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    check(value, calc::Muster::f5_1);
    check(value, calc::Muster::f5_2);
    check(value, calc::Muster::f5_3);
    return 0;
}
