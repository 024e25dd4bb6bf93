// {"write": "3ff8000000000000", "pattern": "%5.2f"} -> {"text": " 1.50"}: the bits of a double
// written as an output field shows them.
#include <cstdint>
#include <cstring>
#include <optional>

#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

namespace {

// Demands all 16 digits, in either case, so that a shortened text is refused instead of being read
// as a smaller number.
std::optional<std::uint64_t> hex64(std::string_view s) {
    if (s.size() != 16) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : s) {
        int digit = 0;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        // The first digit ends up in the top four bits: "3ff8000000000000" becomes
        // 0x3ff8000000000000, the bits of 1.5.
        v = (v << 4) | static_cast<std::uint64_t>(digit);
    }
    return v;
}

}  // namespace

answer_json answer_write(const Request& request, calc::Separators sep) {
    const auto bits = hex64(string_value(*request.of(Kind::write), "write"));
    if (!bits)
        refuse(numtext::translate("Anfrage", R"(The value of "write" must be 16 hex digits, the bits of a double.)"));
    if (request.pattern == nullptr) refuse(numtext::translate("Anfrage", R"(A "write" request needs a "pattern".)"));
    const std::string& pattern = string_value(*request.pattern, "pattern");
    const auto muster = calc::muster_nach_name(pattern);
    if (!muster)
        refuse(numtext::translate("Anfrage", R"(Unknown pattern %1: use "%5.2f" or "%5.3f".)"), {cite(pattern)});
    // Copying the bytes keeps the bit pattern; a cast would convert the integer's value instead.
    // Any 64 bits are accepted, including those of an infinity or NaN, which zahl_schreiben then
    // receives.
    double value = 0;
    std::memcpy(&value, &*bits, sizeof value);
    return {{"text", calc::zahl_schreiben(value, *muster, sep)}};
}

}  // namespace batch
