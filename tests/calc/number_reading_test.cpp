#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "calc/number_text.h"

using calc::deutsch;
using calc::englisch;
using calc::zahl_lesen;

namespace {

struct ReadCase {
    const char* name;
    std::string text;
    calc::Separators sep;
    std::optional<long double> expected;  // nothing: not a number
};

constexpr long double inf = std::numeric_limits<long double>::infinity();
constexpr long double nan_ = std::numeric_limits<long double>::quiet_NaN();

bool same(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST(ZahlLesen, Table) {
    const ReadCase cases[] = {
        {"decimal comma", "41,4", deutsch, 41.4L},
        {"blanks and tabs at both ends", " \t41,4\t ", deutsch, 41.4L},
        {"plus sign", "+7", deutsch, 7.0L},
        {"negative zero", "-0", deutsch, -0.0L},
        {"lone comma", ",", deutsch, 0.0L},
        {"exponent alone", "E5", deutsch, 0.0L},
        {"exponent", "1e3", deutsch, 1000.0L},
        {"fraction and exponent", "2,5E-1", deutsch, 0.25L},
        {"exponent sign without digits", "1e+", deutsch, 1.0L},
        {"exponent minus without digits", "1e-", deutsch, 1.0L},
        {"exponent letter alone after digits", "1e", deutsch, std::nullopt},
        {"point under a comma", "1.5", deutsch, std::nullopt},
        {"thousands grouping", "1.000,5", deutsch, std::nullopt},
        {"second comma", "1,2,3", deutsch, std::nullopt},
        {"empty", "", deutsch, std::nullopt},
        {"blanks only", "   ", deutsch, std::nullopt},
        {"sign alone", "-", deutsch, std::nullopt},
        {"blank after sign", "- 5", deutsch, std::nullopt},
        {"two signs", "--5", deutsch, std::nullopt},
        {"blank inside", "5 6", deutsch, std::nullopt},
        {"letter", "12a", deutsch, std::nullopt},
        {"non-breaking space is not trimmed", "12\u00a0", deutsch, std::nullopt},
        {"inf", "inf", deutsch, inf},
        {"-INF", "-INF", deutsch, -inf},
        {"nan", "nan", deutsch, nan_},
        {"NaN", "NaN", deutsch, nan_},
        {"-nan is a NaN", "-nAn", deutsch, nan_},
        {"Infinity", "Infinity", deutsch, std::nullopt},
        {"beyond the extended range", "1e5000", deutsch, inf},
        {"beyond the double range", "1e400", deutsch, 1e400L},
        {"below the double range", "1e-400", deutsch, 1e-400L},
        {"below the smallest subnormal", "-1e-5000", deutsch, -0.0L},
        {"subnormal extended", "1e-4940", deutsch, 1e-4940L},
        {"huge exponent digits", "1e99999999999999999999999", deutsch, inf},
        {"zero with huge exponent", "0e99999999999999999999999", deutsch, 0.0L},
        {"exponent then comma", "1e5,", deutsch, std::nullopt},
        {"point under English settings", "41.4", englisch, 41.4L},
        {"comma under English settings", "41,4", englisch, std::nullopt},
        {"grouped thousands under English settings", "1,000", englisch, std::nullopt},
        {"NUL inside", std::string("1\0" "2", 3), deutsch, std::nullopt},
        {"NUL at the end is trimmed", std::string("12\0", 3), deutsch, 12.0L},
        {"blank as T refuses blanks at the ends", " 5", calc::Separators{U',', U' '}, std::nullopt},
        {"blank as T, no blank", "5,5", calc::Separators{U',', U' '}, 5.5L},
        {"T equal to D: first is the point", "1,5", calc::Separators{U',', U','}, 1.5L},
        {"T equal to D: second fails", "1,5,", calc::Separators{U',', U','}, std::nullopt},
        {"non-ASCII decimal separator", "3\u066b25", calc::Separators{U'\u066b', U'\u066c'}, 3.25L},
        {"narrow no-break space as T", "1\u202f000", calc::Separators{U',', U'\u202f'}, std::nullopt},
        {"tab as D is not trimmed", "\t5", calc::Separators{U'\t', U','}, 0.5L},
        {"29 digits round the 28th to even", "1000000000000000000000000000" "50", deutsch,
         1.000000000000000000000000000e29L},
    };
    for (const ReadCase& c : cases) {
        const auto got = zahl_lesen(c.text, c.sep);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
        if (got) {
            EXPECT_TRUE(same(*got, *c.expected)) << c.name << ": " << static_cast<double>(*got);
        }
    }
}

TEST(ZahlLesen, LengthLimitCountsCharactersAfterTrimming) {
    const std::string digits255(255, '7');
    EXPECT_TRUE(zahl_lesen(digits255, deutsch).has_value());
    EXPECT_TRUE(zahl_lesen("  " + digits255 + "\n", deutsch).has_value());
    EXPECT_FALSE(zahl_lesen(digits255 + "7", deutsch).has_value());
    // 254 digits and a two-byte decimal separator are 255 characters.
    const calc::Separators arabic{U'\u066b', U'\u066c'};
    EXPECT_TRUE(zahl_lesen(std::string(127, '1') + "\u066b" + std::string(127, '1'), arabic).has_value());
}

TEST(ZahlLesen, DigitsBeyondThe28thOnlyRoundThe28th) {
    // The exact midpoint between 1 and the next extended value: converted whole it is a tie that
    // goes to the even 1; rounded to 28 digits first (…54210109) it lies above and rounds up.
    const std::string midpoint = "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_EQ(std::strtold(midpoint.c_str(), nullptr), 1.0L);
    EXPECT_EQ(*zahl_lesen(midpoint, englisch), std::nextafter(1.0L, 2.0L));
    // A carry runs through all 28 digits.
    EXPECT_EQ(*zahl_lesen(std::string(29, '9'), englisch), 1e29L);
}

// For every corpus string of at most 28 significant digits and 255 characters, the value read
// is the C library's correctly rounded conversion, under a point and, with the point turned into
// a comma, under a comma.
TEST(ZahlLesen, CorpusAgreesWithTheCLibrary) {
    std::ifstream corpus(VARNHOLT_CORPUS);
    ASSERT_TRUE(corpus) << "corpus not found at " << VARNHOLT_CORPUS;
    std::string line;
    int compared = 0;
    while (std::getline(corpus, line)) {
        if (line.size() > 255) {
            EXPECT_FALSE(zahl_lesen(line, englisch).has_value()) << line;
            continue;
        }
        const std::string mantissa = line.substr(0, line.find_first_of("eE"));
        const auto first = mantissa.find_first_not_of("0.");
        const auto last = mantissa.find_last_not_of("0.");
        std::size_t significant = 0;
        if (first != std::string::npos)
            for (std::size_t i = first; i <= last; ++i) significant += mantissa[i] != '.';
        if (significant > 28) continue;
        const long double expected = std::strtold(line.c_str(), nullptr);
        const auto point = zahl_lesen(line, englisch);
        std::string comma = line;
        for (char& c : comma)
            if (c == '.') c = ',';
        const auto with_comma = zahl_lesen(comma, deutsch);
        ASSERT_TRUE(point && with_comma) << line;
        EXPECT_TRUE(same(*point, expected)) << line;
        EXPECT_TRUE(same(*with_comma, expected)) << comma;
        ++compared;
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace
