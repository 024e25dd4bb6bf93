#include "number_text.h"

#include "digit_rounding.h"
#include "extended.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace calc {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '+' || c == '-'; }
unsigned char byte(char c) { return static_cast<unsigned char>(c); }

bool equals_ignoring_case(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
        if (c != lower[i]) return false;
    }
    return true;
}

constexpr std::size_t max_significant = 28;
// Any decimal exponent beyond this gives infinity or zero for 28 digits in extended.
constexpr long exponent_clamp = 100000;

// Digits times 10^scale without the C library where one rounding is all it takes: at most 19
// digits are an integer below 2^64, exact in extended, and so is 10^n for n up to 27 (5^27 <
// 2^64); their product or quotient, rounded once to nearest, is the nearest extended value.
std::optional<long double> exact_product(std::string_view digits, long scale) {
    static constexpr long double powers[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    if (digits.size() > 19 || scale < -27 || scale > 27) return std::nullopt;
    std::uint64_t m = 0;
    for (const char c : digits) m = m * 10 + static_cast<std::uint64_t>(c - '0');
    extended_mode_herstellen();
    const auto x = static_cast<long double>(m);
    return scale >= 0 ? x * powers[scale] : x / powers[-scale];
}

}  // namespace

std::optional<long double> zahl_lesen(std::string_view text, Separators sep) {
    constexpr auto npos = std::string_view::npos;
    const std::string_view d = sep.dezimal.utf8();

    if (sep.tausender != sep.dezimal && text.find(sep.tausender.utf8()) != npos) return std::nullopt;
    if (sep.dezimal != U'.' && text.find('.') != npos) return std::nullopt;
    const std::size_t point = text.find(d);

    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && begin != point && byte(text[begin]) <= 32) ++begin;
    while (end > begin && (point == npos || end > point + d.size()) && byte(text[end - 1]) <= 32) --end;
    if (count_characters(text.substr(begin, end - begin)) > max_text_length) return std::nullopt;

    std::size_t i = begin;
    bool negative = false;
    if (i < end && i != point && is_sign(text[i])) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end) return std::nullopt;

    const bool point_inside = point != npos && point >= i && point < end;
    const std::string_view word = text.substr(i, end - i);
    if (!point_inside && equals_ignoring_case(word, "inf"))
        return negative ? -std::numeric_limits<long double>::infinity()
                        : std::numeric_limits<long double>::infinity();
    if (!point_inside && equals_ignoring_case(word, "nan"))
        return std::numeric_limits<long double>::quiet_NaN();

    // The decimal number: digits, the point, digits, exponent part. The first D may stand only
    // where the point belongs; anywhere else it is a stray character.
    const auto digit_run = [&](std::size_t from) {
        while (from < end && from != point && is_digit(text[from])) ++from;
        return from;
    };
    const std::size_t int_begin = i;
    const std::size_t int_end = digit_run(int_begin);
    i = int_end;
    std::size_t frac_begin = i;
    std::size_t frac_end = i;
    if (i == point) {
        frac_begin = i + d.size();
        frac_end = digit_run(frac_begin);
        i = frac_end;
    }
    long exponent = 0;
    if (i < end && i != point && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < end && i != point && is_sign(text[i])) {
            exponent_negative = text[i] == '-';
            ++i;
        } else if (i == end || i == point || !is_digit(text[i])) {
            return std::nullopt;
        }
        for (; i < end && i != point && is_digit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), exponent_clamp);
        if (exponent_negative) exponent = -exponent;
    }
    if (i != end) return std::nullopt;

    // Significant digits of integer and fraction, leading and trailing zeros aside. They are
    // characters of the trimmed text, so no more than max_text_length.
    char buffer_digits[max_text_length];
    char* const digits_end = std::copy(text.data() + frac_begin, text.data() + frac_end,
                                       std::copy(text.data() + int_begin, text.data() + int_end, buffer_digits));
    const std::string_view digits(buffer_digits, static_cast<std::size_t>(digits_end - buffer_digits));
    long scale = exponent - static_cast<long>(frac_end - frac_begin);
    const std::size_t first_nonzero = digits.find_first_not_of('0');
    if (first_nonzero == npos) return negative ? -0.0L : 0.0L;
    const std::size_t last_nonzero = digits.find_last_not_of('0');
    scale += static_cast<long>(digits.size() - 1 - last_nonzero);
    const std::string_view significant = digits.substr(first_nonzero, last_nonzero + 1 - first_nonzero);

    const auto magnitude = exact_product(significant, scale);
    if (magnitude) return negative ? -*magnitude : *magnitude;

    std::string rounded(significant);
    const bool carried_out = round_digits(rounded, max_significant);
    scale += static_cast<long>(significant.size() - rounded.size()) + (carried_out ? 1 : 0);
    scale = std::clamp(scale, -exponent_clamp, exponent_clamp);
    // The C library converts the (at most 28) digits to the nearest extended value.
    char buffer[64];
    std::copy(rounded.begin(), rounded.end(), buffer);
    char* p = buffer + rounded.size();
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof buffer - 1, scale).ptr;
    *p = '\0';
    const long double value = std::strtold(buffer, nullptr);
    return negative ? -value : value;
}

}  // namespace calc
