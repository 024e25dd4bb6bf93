// {"read": "41,4"} -> {"number": "4004a59999999999999a"}: the 80-bit value of a number text.
#include <cstring>

#include "batch/batch.h"
#include "batch/request.h"

namespace batch {

answer_json answer_read(const Request& request, calc::Separators sep) {
    const auto number = calc::zahl_lesen(string_value(*request.of(Kind::read), "read"), sep);
    if (!number) return {{"number", nullptr}};
    return {{"number", extended_hex(*number)}};
}

std::string extended_hex(long double v) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &v, sizeof v);
    // Little endian: significand in bytes 0..7, sign and exponent in bytes 8..9.
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(20);
    for (int i = 9; i >= 0; --i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0xF];
    }
    return hex;
}

}  // namespace batch
