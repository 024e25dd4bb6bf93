// The exact check of a length shown in inches: its text is the quotient mm / 25,4 of the value in
// millimetres rounded to the text's decimals, compared in whole numbers with no rounding of its
// own: |10·M·10^d − 254·N·2^k| ≤ 127·2^k for mm = M·2^-k and the text N·10^-d. Empty where it
// holds, else why not.
#pragma once

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "numtext/number_text.h"

namespace zoll_pruefung {

inline std::string gerundet(double mm, std::string_view text, int stellen, calc::Separators sep) {
    __extension__ typedef __int128 i128;
    const std::string_view komma = sep.dezimal.utf8();
    std::string_view t = text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    bool minus = false;
    if (!t.empty() && t.front() == '-') {
        minus = true;
        t.remove_prefix(1);
    }
    i128 n = 0;
    int d = -1;
    for (std::size_t i = 0; i < t.size();) {
        if (d < 0 && t.substr(i).starts_with(komma)) {
            d = 0;
            i += komma.size();
            continue;
        }
        if (t[i] < '0' || t[i] > '9') return (std::ostringstream() << "'" << text << "' is no decimal").str();
        n = n * 10 + (t[i] - '0');
        if (d >= 0) ++d;
        ++i;
    }
    if (d != stellen) return (std::ostringstream() << "'" << text << "' has not " << stellen << " decimals").str();
    if (n != 0 && minus != std::signbit(mm)) return (std::ostringstream() << "'" << text << "' has the wrong sign for " << mm).str();
    int exponent = 0;
    const double bruch = std::frexp(std::fabs(mm), &exponent);
    i128 m = static_cast<i128>(std::ldexp(bruch, 53));
    int k = 53 - exponent;
    while (k > 0 && m % 2 == 0) {
        m /= 2;
        --k;
    }
    if (k < 0 || k > 80) return (std::ostringstream() << mm << " is out of the check's range").str();
    i128 zehner = 1;
    for (int i = 0; i < stellen; ++i) zehner *= 10;
    const i128 links = 10 * m * zehner;
    const i128 rechts = 254 * n * (static_cast<i128>(1) << k);
    const i128 abstand = links > rechts ? links - rechts : rechts - links;
    if (abstand <= 127 * (static_cast<i128>(1) << k)) return {};
    return (std::ostringstream() << "'" << text << "' is not " << mm << " mm / 25.4 rounded").str();
}

}  // namespace zoll_pruefung
