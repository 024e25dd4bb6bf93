#include "quoting.h"

#include "numtext/utf8.h"

namespace calc {

namespace {

void escape(std::string& out, unsigned code) {
    constexpr char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[code >> 4];
    out += hex[code & 0xF];
}

}  // namespace

std::string zitat(std::string_view text, Anfuehrung marken) {
    const bool tief = marken == Anfuehrung::deutsche;
    const std::string_view shown = first_characters(text, zitat_zeichen);
    std::string out = tief ? "„" : "\"";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        const auto next = i + 1 < shown.size() ? static_cast<unsigned char>(shown[i + 1]) : 0u;
        if (byte < 0x20 || byte == 0x7F) {
            escape(out, byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F
            escape(out, next);
            ++i;
        } else {
            out += shown[i];
        }
    }
    if (shown.size() < text.size()) out += "…";
    out += tief ? "“" : "\"";
    return out;
}

}  // namespace calc
