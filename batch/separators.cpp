#include <optional>

#include "numtext/texts.h"
#include "numtext/utf8.h"
#include "batch/request.h"

namespace batch {

namespace {

// The one character of a UTF-8 string, or nothing when it holds none or more than one.
std::optional<char32_t> single_character(std::string_view s) {
    const auto c = calc::first_character(s);
    if (!c || c->length != s.size()) return std::nullopt;
    return c->code;
}

// Digits, signs, letters (those of exponents, "Inf" and "Nan" among them) and control characters
// are part of number texts or trimmed from them: none of them can separate digits.
bool can_separate(char32_t c) {
    const bool ascii_letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return c >= 0x20 && !(c >= U'0' && c <= U'9') && c != U'+' && c != U'-' && !ascii_letter;
}

char32_t separator(const json* value, const char* key, char32_t fallback) {
    if (value == nullptr) return fallback;
    const auto c = single_character(string_value(*value, key));
    if (!c)
        refuse(numtext::translate("Anfrage", "The value of \"%1\" must be exactly one character."), {key});
    if (!can_separate(*c))
        refuse(numtext::translate("Anfrage", "The value of \"%1\" cannot be a separator: a digit, \"+\", \"-\", an "
                                             "ASCII letter or a control character."),
               {key});
    return *c;
}

}  // namespace

calc::Separators request_separators(const Request& request, calc::Separators defaults) {
    return {separator(request.decimal, "decimal", defaults.dezimal),
            separator(request.thousands, "thousands", defaults.tausender)};
}

}  // namespace batch
