// Reading a number text in two steps: the scanner takes the text apart by the rules 1 to 6 of
// number_text.h, the converter turns the decimal number it finds into the nearest extended value
// by rule 7, with integer arithmetic of its own rather than the C library's conversion.
#include "numtext/number_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "numtext/digit_rounding.h"
#include "numtext/extended.h"

namespace calc {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '+' || c == '-'; }
unsigned char byte(char c) { return static_cast<unsigned char>(c); }

// The characters trimmed from a number text's ends, and all a blank text holds.
bool blank(char c) { return byte(c) <= 32; }

bool equals_ignoring_case(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The scanner.

constexpr std::size_t npos = std::string_view::npos;
// Any decimal exponent beyond this gives infinity or zero for 28 digits in extended.
constexpr long exponent_clamp = 100000;

struct Scanned {
    enum class Kind { number, infinity, nan };
    Kind kind = Kind::number;
    bool negative = false;
    std::string_view integer_digits;   // the digits before the point, perhaps none
    std::string_view fraction_digits;  // the digits after the point, perhaps none
    long exponent = 0;                 // the exponent part, clamped to +-exponent_clamp
};

std::optional<Scanned> scan(std::string_view text, Separators sep) {
    const std::string_view d = sep.dezimal.utf8();

    // Rule 1: T anywhere, blanks at the ends included, unless T is D.
    if (sep.tausender != sep.dezimal && text.find(sep.tausender.utf8()) != npos) return std::nullopt;
    // Rule 2: a point anywhere, under any other D.
    if (sep.dezimal != U'.' && text.find('.') != npos) return std::nullopt;
    // Rule 3: the first D is the decimal point. It is never trimmed (D may be a control
    // character), and a second D stays a stray character that fails below.
    const std::size_t point = text.find(d);

    // Rule 4: codes 0 to 32 trimmed from both ends.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && begin != point && blank(text[begin])) ++begin;
    while (end > begin && (point == npos || end > point + d.size()) && blank(text[end - 1])) --end;
    // Rule 5: at most 255 characters remain.
    if (count_characters(text.substr(begin, end - begin)) > max_text_length) return std::nullopt;

    // Rule 6: the whole rest is one form, after an optional sign.
    Scanned s;
    std::size_t i = begin;
    if (i < end && i != point && is_sign(text[i])) {
        s.negative = text[i] == '-';
        ++i;
    }
    if (i == end) return std::nullopt;

    // Rule 6, "Inf" and "Nan" in any case.
    const bool point_inside = point != npos && point >= i && point < end;
    const std::string_view word = text.substr(i, end - i);
    if (!point_inside && equals_ignoring_case(word, "inf")) {
        s.kind = Scanned::Kind::infinity;
        return s;
    }
    if (!point_inside && equals_ignoring_case(word, "nan")) {
        s.kind = Scanned::Kind::nan;
        return s;
    }

    // Rule 6, the decimal number: digits, the point, digits, exponent part. The first D may stand
    // only where the point belongs; anywhere else it is a stray character.
    const auto digit_run = [&](std::size_t from) {
        std::size_t to = from;
        while (to < end && to != point && is_digit(text[to])) ++to;
        return text.substr(from, to - from);
    };
    s.integer_digits = digit_run(i);
    i += s.integer_digits.size();
    if (i == point) {
        i += d.size();
        s.fraction_digits = digit_run(i);
        i += s.fraction_digits.size();
    }
    // Rule 6, the exponent part: "e" or "E", then digits, or a sign and any number of digits.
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
            s.exponent = std::min(s.exponent * 10 + (text[i] - '0'), exponent_clamp);
        if (exponent_negative) s.exponent = -s.exponent;
    }
    if (i != end) return std::nullopt;
    return s;
}

// ---------------------------------------------------------------------------------------------
// The converter: rule 7.

constexpr std::size_t max_significant = 28;

// Digits times 10^scale where one rounding is all it takes: at most 19 digits are an integer
// below 2^64, exact in extended, and so is 10^n for n up to 27 (5^27 < 2^64); their product or
// quotient, rounded once to nearest, is the nearest extended value.
std::optional<long double> exact_product(std::string_view digits, long scale) {
    static constexpr long double powers[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    if (digits.size() > 19 || scale < -27 || scale > 27) return std::nullopt;
    std::uint64_t m = 0;
    for (const char c : digits) m = m * 10 + static_cast<std::uint64_t>(c - '0');
    enter_extended_mode();
    const auto x = static_cast<long double>(m);
    return scale >= 0 ? x * powers[scale] : x / powers[-scale];
}

__extension__ using Wide = unsigned __int128;  // GCC's and clang's, on x86-64 Linux and Windows

// A natural number of any size, in 32-bit limbs, least significant first, without leading zero
// limbs. Just what the conversion needs.
class Natural {
public:
    explicit Natural(std::uint32_t v = 0) {
        if (v != 0) limbs_.push_back(v);
    }

    bool is_zero() const { return limbs_.empty(); }
    std::size_t bit_length() const {
        if (limbs_.empty()) return 0;
        return 32 * (limbs_.size() - 1) + static_cast<std::size_t>(32 - std::countl_zero(limbs_.back()));
    }
    // The value of a number below 2^128.
    Wide wide() const {
        Wide v = 0;
        for (std::size_t l = std::min<std::size_t>(limbs_.size(), 4); l-- > 0;) v = (v << 32) | limbs_[l];
        return v;
    }

    // this = this * m + a
    void multiply_add(std::uint32_t m, std::uint32_t a) {
        std::uint64_t carry = a;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = std::uint64_t{limb} * m + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    Natural times(std::uint64_t m) const {
        Natural product;
        if (m == 0) return product;
        product.limbs_.reserve(limbs_.size() + 2);
        Wide carry = 0;
        for (const std::uint32_t limb : limbs_) {
            const Wide t = Wide{limb} * m + carry;
            product.limbs_.push_back(static_cast<std::uint32_t>(t));
            carry = t >> 32;
        }
        for (; carry != 0; carry >>= 32) product.limbs_.push_back(static_cast<std::uint32_t>(carry));
        return product;
    }
    Natural times(const Natural& b) const {
        Natural product;
        if (is_zero() || b.is_zero()) return product;
        product.limbs_.assign(limbs_.size() + b.limbs_.size(), 0U);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                const std::uint64_t t = std::uint64_t{limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
                product.limbs_[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.trim();
        return product;
    }

    Natural shifted_left(std::size_t n) const {
        Natural r;
        if (limbs_.empty()) return r;
        const unsigned part = static_cast<unsigned>(n % 32);
        r.limbs_.assign(n / 32, 0U);
        r.limbs_.reserve(n / 32 + limbs_.size() + 1);
        std::uint32_t carry = 0;
        for (const std::uint32_t limb : limbs_) {
            r.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
            carry = part == 0 ? 0U : limb >> (32 - part);
        }
        if (carry != 0) r.limbs_.push_back(carry);
        return r;
    }
    Natural shifted_right(std::size_t n) const {
        Natural r;
        const std::size_t whole = n / 32;
        if (whole >= limbs_.size()) return r;
        const unsigned part = static_cast<unsigned>(n % 32);
        for (std::size_t l = whole; l < limbs_.size(); ++l) {
            const std::uint32_t high = part != 0 && l + 1 < limbs_.size() ? limbs_[l + 1] << (32 - part) : 0U;
            r.limbs_.push_back((limbs_[l] >> part) | high);
        }
        r.trim();
        return r;
    }

    friend int compare(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t l = a.limbs_.size(); l-- > 0;)
            if (a.limbs_[l] != b.limbs_[l]) return a.limbs_[l] < b.limbs_[l] ? -1 : 1;
        return 0;
    }

    // this -= b, where b <= this
    void subtract(const Natural& b) {
        std::uint32_t borrow = 0;
        for (std::size_t l = 0; l < limbs_.size(); ++l) {
            const std::uint64_t take = std::uint64_t{l < b.limbs_.size() ? b.limbs_[l] : 0U} + borrow;
            borrow = std::uint64_t{limbs_[l]} < take ? 1U : 0U;
            limbs_[l] = static_cast<std::uint32_t>(std::uint64_t{limbs_[l]} - take);
        }
        trim();
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// The largest power of ten a conversion needs: 28 digits below 10^-4951 are zero.
constexpr long max_power = 4951 + 28;
constexpr long power_step = 128;

// 5^n, from a table of 5^(128 j) made once and at most nine products by 5^13.
Natural power_of_five(long n) {
    static const std::vector<Natural> steps = [] {
        Natural step(1);
        for (long i = 0; i < power_step; ++i) step.multiply_add(5, 0);
        std::vector<Natural> table{Natural(1)};
        for (long j = 1; j * power_step <= max_power; ++j) table.push_back(table.back().times(step));
        return table;
    }();
    Natural p = steps[static_cast<std::size_t>(n / power_step)];
    long rest = n % power_step;
    for (; rest >= 13; rest -= 13) p.multiply_add(1'220'703'125, 0);  // 5^13 < 2^32
    std::uint32_t last = 1;
    for (; rest > 0; --rest) last *= 5;
    p.multiply_add(last, 0);
    return p;
}

// floor(n / d) for a quotient below 2^64, and whether the rest is below, at or above d / 2
// (-1, 0, 1). The quotient is estimated from the leading bits, at most a few too small, and
// then raised while the rest is d or more.
std::pair<std::uint64_t, int> divide(const Natural& n, const Natural& d) {
    const std::size_t bits = d.bit_length();
    const std::size_t cut = bits > 62 ? bits - 62 : 0;
    const Wide d_top = d.shifted_right(cut).wide() + (cut > 0 ? 1 : 0);
    const Wide estimate = n.shifted_right(cut).wide() / d_top;
    auto q = static_cast<std::uint64_t>(std::min<Wide>(estimate, std::numeric_limits<std::uint64_t>::max()));
    Natural rest = n;
    rest.subtract(d.times(q));
    while (compare(rest, d) >= 0) {
        rest.subtract(d);
        ++q;
    }
    return {q, compare(rest.shifted_left(1), d)};
}

// The extended number of a sign, a 64-bit significand and the exponent of its last bit, where
// the significand is normalised (its top bit set) or the exponent is that of the subnormals.
long double compose(bool negative, std::uint64_t significand, long last_bit) {
    constexpr long bias = 16383;
    const long biased = (significand >> 63) != 0 ? last_bit + 63 + bias : 0;
    if (biased >= 0x7FFF)
        return negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    const auto sign_exponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased);
    // Little endian: the significand in bytes 0..7, sign and exponent in bytes 8..9.
    long double v = 0;
    std::memcpy(&v, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&v) + sizeof significand, &sign_exponent, sizeof sign_exponent);
    return v;
}

// digits * 10^scale, rounded once to the nearest extended value (ties to even), for digits
// without leading or trailing zeros, all in integers: with 10^scale = 5^scale * 2^scale, the
// value is a / b * 2^scale, a the digits (times 5^scale when scale >= 0) and b 5^-scale or 1.
long double nearest_extended(bool negative, std::string_view digits, long scale) {
    const auto k = static_cast<long>(digits.size());
    // The value lies in [10^(scale+k-1), 10^(scale+k)). Past 10^4933 it is beyond the largest
    // extended value (1.19e4932); below 10^-4951 it is less than half the smallest subnormal
    // (3.65e-4951), which rounds to zero.
    if (scale + k - 1 > 4932)
        return negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    if (scale + k <= -4951) return negative ? -0.0L : 0.0L;

    Natural a;
    for (const char c : digits) a.multiply_add(10, static_cast<std::uint32_t>(c - '0'));
    Natural b(1);
    if (scale >= 0) a = a.times(power_of_five(scale));
    else b = power_of_five(-scale);

    // The exponent e of the value's leading bit: 2^e <= a / b * 2^scale < 2^(e+1).
    const long lead = static_cast<long>(a.bit_length()) - static_cast<long>(b.bit_length());
    const bool below = lead >= 0 ? compare(a, b.shifted_left(static_cast<std::size_t>(lead))) < 0
                                 : compare(a.shifted_left(static_cast<std::size_t>(-lead)), b) < 0;
    const long e = lead - (below ? 1 : 0) + scale;
    // The last bit kept: 64 bits from the leading one, or that of the subnormals.
    const long last_bit = std::max(e - 63, -16445L);

    // The significand: a / b * 2^(scale - last_bit), the power of two on whichever side keeps
    // both whole, and the rest against half the divisor.
    const long shift = scale - last_bit;
    const Natural n = shift > 0 ? a.shifted_left(static_cast<std::size_t>(shift)) : a;
    const Natural d = shift < 0 ? b.shifted_left(static_cast<std::size_t>(-shift)) : b;
    auto [significand, half] = divide(n, d);

    long last = last_bit;
    if (half > 0 || (half == 0 && (significand & 1U) != 0)) {
        if (significand == std::numeric_limits<std::uint64_t>::max()) {
            significand = 1ULL << 63;
            ++last;
        } else {
            ++significand;
        }
    }
    return compose(negative, significand, last);
}

long double convert(const Scanned& s) {
    // Significant digits of integer and fraction, leading and trailing zeros aside. They are
    // characters of the trimmed text, so no more than max_text_length.
    char buffer[max_text_length];
    char* const digits_end = std::copy(s.fraction_digits.begin(), s.fraction_digits.end(),
                                       std::copy(s.integer_digits.begin(), s.integer_digits.end(), buffer));
    const std::string_view digits(buffer, static_cast<std::size_t>(digits_end - buffer));
    long scale = s.exponent - static_cast<long>(s.fraction_digits.size());
    // Rule 7: a number without a nonzero digit is zero of its sign.
    const std::size_t first_nonzero = digits.find_first_not_of('0');
    if (first_nonzero == npos) return s.negative ? -0.0L : 0.0L;
    const std::size_t last_nonzero = digits.find_last_not_of('0');
    scale += static_cast<long>(digits.size() - 1 - last_nonzero);
    const std::string_view significant = digits.substr(first_nonzero, last_nonzero + 1 - first_nonzero);

    if (const auto magnitude = exact_product(significant, scale)) return s.negative ? -*magnitude : *magnitude;

    // Rule 7: digits after the 28th only round the 28th, to nearest with ties to even.
    std::string rounded(significant);
    const bool carried_out = round_digits(rounded, max_significant);
    scale += static_cast<long>(significant.size() - rounded.size()) + (carried_out ? 1 : 0);
    scale = std::clamp(scale, -exponent_clamp, exponent_clamp);
    return nearest_extended(s.negative, rounded, scale);
}

}  // namespace

bool leer(std::string_view text) {
    for (const char c : text)
        if (!blank(c)) return false;
    return true;
}

std::optional<long double> zahl_lesen(std::string_view text, Separators sep) {
    const auto scanned = scan(text, sep);
    if (!scanned) return std::nullopt;
    switch (scanned->kind) {
        case Scanned::Kind::infinity:
            return scanned->negative ? -std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::infinity();
        case Scanned::Kind::nan: return std::numeric_limits<long double>::quiet_NaN();
        case Scanned::Kind::number: break;
    }
    return convert(*scanned);
}

}  // namespace calc
