#include "numtext/number_text.h"

#include "numtext/digit_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace calc {

std::optional<Muster> muster_nach_name(std::string_view name) {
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
    const int p = static_cast<int>(muster) + 1;

    // Integer digits and p decimals as one run, filled from the kept digits, then rounded.
    const int int_len = std::max(k.point, 1);
    std::string run(static_cast<std::size_t>(int_len + p), '0');
    for (int j = 0; j < k.n; ++j) {
        const int at = int_len - k.point + j;
        if (at >= 0 && at < int_len + p) run[static_cast<std::size_t>(at)] = k.d[j];
    }
    if (raise_last(k, k.point + p) && increment(run)) run.insert(run.begin(), '1');

    const std::size_t int_digits = run.size() - static_cast<std::size_t>(p);
    if ((negative ? 1 : 0) + int_digits + 1 + static_cast<std::size_t>(p) > max_text_length)
        return exponent_form(k, negative, d);

    std::string text = negative ? "-" : "";
    text.append(run, 0, int_digits);
    text.append(d);
    text.append(run, int_digits, std::string::npos);
    return pad_to_five(std::move(text));
}

}  // namespace calc
