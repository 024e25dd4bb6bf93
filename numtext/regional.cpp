#include "regional.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <clocale>
#include <cstring>
#include <cuchar>
#include <langinfo.h>
#include <locale.h>
#endif

namespace calc {

namespace {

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
#else
// The first character of a setting in the current thread's character set; `fallback` when it is
// empty or not a character of that set.
char32_t first_character(const char* text, char32_t fallback) {
    if (text == nullptr || *text == '\0') return fallback;
    const std::size_t size = std::strlen(text);
    std::mbstate_t state{};
    char32_t c = 0;
    const std::size_t n = std::mbrtoc32(&c, text, size, &state);
    return n == 0 || n > size ? fallback : c;
}
#endif

}  // namespace

Separators regional_separators() {
#ifdef _WIN32
    // MinGW's C library gives localeconv() in the ANSI code page, which cannot hold every
    // separator; Windows gives the user's settings in UTF-16.
    return {user_setting(LOCALE_SDECIMAL, U'.'), user_setting(LOCALE_STHOUSAND, U',')};
#else
    // A locale object of its own rather than setlocale: the process's LC_NUMERIC stays "C", so
    // that nothing else (the JSON parser of varnholt-batch among them) reads numbers by it. The
    // character set of the same settings decodes the separators.
    locale_t locale = newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK, "", nullptr);
    if (locale == nullptr) locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (locale == nullptr) return {U'.', U','};
    const locale_t previous = uselocale(locale);
    const Separators sep{first_character(nl_langinfo_l(RADIXCHAR, locale), U'.'),
                         first_character(nl_langinfo_l(THOUSEP, locale), U',')};
    uselocale(previous);
    freelocale(locale);
    return sep;
#endif
}

}  // namespace calc
