// The table of reading cases is in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "numtext/number_text.h"

using calc::deutsch;
using calc::englisch;
using calc::zahl_lesen;

namespace {

bool same(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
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
// A blank text is what the reading trims to nothing; a number beside such characters reads.
TEST(ZahlLesen, BlankIsWhatTheReadingTrims) {
    using namespace std::string_literals;
    const std::pair<std::string, bool> cases[] = {
        {"", true},   {" \t\r\n\v\f", true}, {"\x01\x1f "s, true}, {"\0"s, true},
        {"5", false}, {" x ", false},        {"\xc2\xa0", false},  {"\x7f", false},
    };
    for (const auto& [text, blank] : cases) {
        EXPECT_EQ(calc::leer(text), blank) << testing::PrintToString(text);
        if (blank) {
            EXPECT_FALSE(zahl_lesen(text, deutsch)) << testing::PrintToString(text);
            EXPECT_TRUE(zahl_lesen(text + "5" + text, deutsch)) << testing::PrintToString(text);
        }
    }
}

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
