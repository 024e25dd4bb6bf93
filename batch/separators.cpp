#include <clocale>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

#include "batch.h"
#include "calc/utf8.h"
#include "request.h"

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
    if (!c) refuse(std::string("The value of \"") + key + "\" must be exactly one character.");
    if (!can_separate(*c))
        refuse(std::string("The value of \"") + key +
               "\" cannot be a separator: a digit, \"+\", \"-\", an ASCII letter or a control character.");
    return *c;
}

#ifdef _WIN32
// The first character of one of the user's regional settings, which Windows gives in UTF-16;
// `fallback` when the setting is empty or cannot be read.
char32_t user_setting(LCTYPE type, char32_t fallback) {
    wchar_t text[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 16) <= 1) return fallback;
    const char32_t first = text[0];
    if (first < 0xD800 || first > 0xDFFF) return first;
    const char32_t second = text[1];
    if (first > 0xDBFF || second < 0xDC00 || second > 0xDFFF) return fallback;  // an unpaired half
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}
#endif

}  // namespace

calc::Separators request_separators(const Request& request, calc::Separators defaults) {
    return {separator(request.decimal, "decimal", defaults.dezimal),
            separator(request.thousands, "thousands", defaults.tausender)};
}

calc::Separators regional_separators() {
#ifdef _WIN32
    // MinGW's C library gives localeconv() in the ANSI code page, which cannot hold every
    // separator; Windows gives the user's settings in UTF-16.
    return {user_setting(LOCALE_SDECIMAL, U'.'), user_setting(LOCALE_STHOUSAND, U',')};
#else
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conv = std::localeconv();
    calc::Separators sep;
    const auto first = [](const char* s, char32_t fallback) {
        if (s == nullptr) return fallback;
        const auto c = calc::first_character(s);  // nothing when empty or cut short
        return c ? c->code : fallback;
    };
    sep.dezimal = first(conv->decimal_point, U'.');
    sep.tausender = first(conv->thousands_sep, U',');
    return sep;
#endif
}

}  // namespace batch
