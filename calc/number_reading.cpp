#include "number_text.h"

#include "extended.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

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

constexpr std::size_t max_length = 255;
constexpr std::size_t max_significant = 28;
// Any decimal exponent beyond this gives infinity or zero for 28 digits in extended.
constexpr long exponent_clamp = 100000;

// Rounds a run of significant digits to n of them, to nearest with ties to even. The zeros that a
// carry leaves at the end are dropped, and a carry out of the first digit leaves "1". Returns
// whether the carry went out of the first digit: the run then stands one place higher.
bool round_digits(std::string& digits, std::size_t n) {
    if (digits.size() <= n) return false;
    const char first = digits[n];
    const bool up = first > '5' || (first == '5' && (digits.find_first_not_of('0', n + 1) != std::string::npos ||
                                                     (digits[n - 1] - '0') % 2 == 1));
    digits.resize(n);
    if (!up) return false;
    std::size_t i = n;
    while (i > 0 && digits[i - 1] == '9') --i;
    if (i == 0) {
        digits = "1";
        return true;
    }
    ++digits[i - 1];
    digits.resize(i);
    return false;
}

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
    if (count_characters(text.substr(begin, end - begin)) > max_length) return std::nullopt;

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

    // Significant digits of integer and fraction, leading and trailing zeros aside.
    std::string digits;
    digits.reserve(int_end - int_begin + frac_end - frac_begin);
    digits.append(text.substr(int_begin, int_end - int_begin));
    digits.append(text.substr(frac_begin, frac_end - frac_begin));
    long scale = exponent - static_cast<long>(frac_end - frac_begin);
    const std::size_t first_nonzero = digits.find_first_not_of('0');
    if (first_nonzero == std::string::npos) return negative ? -0.0L : 0.0L;
    const std::size_t last_nonzero = digits.find_last_not_of('0');
    scale += static_cast<long>(digits.size() - 1 - last_nonzero);
    const std::string_view significant =
        std::string_view(digits).substr(first_nonzero, last_nonzero + 1 - first_nonzero);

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

std::string_view muster_name(Muster m) { return m == Muster::f5_2 ? "%5.2f" : "%5.3f"; }

std::optional<Muster> muster_by_name(std::string_view name) {
    if (name == "%5.2f") return Muster::f5_2;
    if (name == "%5.3f") return Muster::f5_3;
    return std::nullopt;
}

namespace {

// Kept digits d[0..n) of a magnitude, the first standing for 10^(point - 1).
struct Digits {
    char d[24] = {};
    int n = 0;
    int point = 0;

    int at(int i) const { return (i >= 0 && i < n) ? d[i] - '0' : 0; }
};

constexpr int kept_count = 21;

// The exact decimal expansion of a finite positive double, digits only, with where its point is.
// Every double's expansion is finite: m·2^e has -e decimals for e < 0, none otherwise.
std::string exact_expansion(double magnitude, int& point) {
    int e2 = 0;
    const double fraction = std::frexp(magnitude, &e2);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e2 -= 53;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++e2;
    }
    const int decimals = e2 < 0 ? -e2 : 0;
    std::string fixed(static_cast<std::size_t>(decimals) + 320, '\0');
    const auto r = std::to_chars(fixed.data(), fixed.data() + fixed.size(), magnitude,
                                 std::chars_format::fixed, decimals);
    fixed.resize(static_cast<std::size_t>(r.ptr - fixed.data()));
    const std::size_t dot = fixed.find('.');
    const std::size_t int_digits = dot == std::string::npos ? fixed.size() : dot;
    std::string digits = fixed.substr(0, int_digits);
    if (dot != std::string::npos) digits += fixed.substr(dot + 1);
    const std::size_t first = digits.find_first_not_of('0');
    point = static_cast<int>(int_digits) - static_cast<int>(first);
    const std::size_t last = digits.find_last_not_of('0');
    return digits.substr(first, last + 1 - first);
}

// The exact expansion rounded to 21 significant digits, ties to even; the zeros that a carry
// leaves at the end are dropped. The C library's correctly rounded 21 digits are the answer
// unless they end in a zero, which may be padding, a carry, or a digit of the expansion.
Digits kept_digits(double magnitude) {
    Digits k;
    if (magnitude == 0.0) return k;
    char buffer[48];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, kept_count - 1);
    if (buffer[kept_count] != '0') {
        k.d[0] = buffer[0];
        std::copy(buffer + 2, buffer + kept_count + 1, k.d + 1);
        k.n = kept_count;
        int exponent = 0;
        std::from_chars(buffer + kept_count + 2 + (buffer[kept_count + 2] == '+' ? 1 : 0), r.ptr, exponent);
        k.point = exponent + 1;
        return k;
    }
    std::string digits = exact_expansion(magnitude, k.point);
    if (round_digits(digits, kept_count)) ++k.point;
    std::copy(digits.begin(), digits.end(), k.d);
    k.n = static_cast<int>(digits.size());
    return k;
}

// Whether the last written digit is raised when the kept digits are cut before index i.
bool raise_last(const Digits& k, int i) {
    const int first_dropped = k.at(i);
    if (first_dropped >= 5) return true;
    if (first_dropped != 4 || i < 0 || k.n - 3 < i + 1) return false;
    for (int j = i + 1; j <= k.n - 3; ++j)
        if (k.d[j] != '9') return false;
    return k.d[k.n - 2] == '8' || k.d[k.n - 2] == '9';
}

// Adds one to the last digit of a run of decimal digits; returns whether it carried out.
bool increment(std::string& digits) {
    for (std::size_t i = digits.size(); i > 0; --i) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return false;
        }
        digits[i - 1] = '0';
    }
    return true;
}

std::string exponent_form(const Digits& k, bool negative, std::string_view d) {
    std::string ab{static_cast<char>('0' + k.at(0)), static_cast<char>('0' + k.at(1))};
    int n = k.point - 1;
    if (raise_last(k, 2) && increment(ab)) {
        ab = "10";
        ++n;
    }
    std::string text = negative ? "-" : "";
    text += ab[0];
    text.append(d);
    text += ab[1];
    text += 'E';
    text += n < 0 ? '-' : '+';
    const std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 4) text.append(4 - digits.size(), '0');
    text += digits;
    return text;
}

std::string pad_to_five(std::string text) {
    const std::size_t characters = count_characters(text);
    if (characters < 5) text.insert(0, 5 - characters, ' ');
    return text;
}

}  // namespace

std::string zahl_schreiben(double wert, Muster muster, Separators sep) {
    if (std::isnan(wert)) return pad_to_five("Nan");
    if (std::isinf(wert)) return pad_to_five(wert < 0 ? "-Inf" : "+Inf");

    const std::string_view d = sep.dezimal.utf8();
    const bool negative = std::signbit(wert);
    const Digits k = kept_digits(std::fabs(wert));
    const int p = muster == Muster::f5_2 ? 2 : 3;

    // Integer digits and p decimals as one run, filled from the kept digits, then rounded.
    const int int_len = std::max(k.point, 1);
    std::string run(static_cast<std::size_t>(int_len + p), '0');
    for (int j = 0; j < k.n; ++j) {
        const int at = int_len - k.point + j;
        if (at >= 0 && at < int_len + p) run[static_cast<std::size_t>(at)] = k.d[j];
    }
    if (raise_last(k, k.point + p) && increment(run)) run.insert(run.begin(), '1');

    const std::size_t int_digits = run.size() - static_cast<std::size_t>(p);
    if ((negative ? 1 : 0) + int_digits + 1 + static_cast<std::size_t>(p) > max_length)
        return exponent_form(k, negative, d);

    std::string text = negative ? "-" : "";
    text.append(run, 0, int_digits);
    text.append(d);
    text.append(run, int_digits, std::string::npos);
    return pad_to_five(std::move(text));
}

}  // namespace calc
