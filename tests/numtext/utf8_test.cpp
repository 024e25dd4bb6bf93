#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "numtext/utf8.h"

namespace {

struct EncodeCase {
    char32_t code;
    std::string_view bytes;
};

TEST(Utf8, EncodesEachLength) {
    const EncodeCase cases[] = {
        {U'\0', std::string_view("\0", 1)},
        {U'.', "."},
        {U'\u007f', "\x7f"},
        {U'\u0080', "\xc2\x80"},
        {U'\u066b', "\xd9\xab"},
        {U'\u07ff', "\xdf\xbf"},
        {U'\u0800', "\xe0\xa0\x80"},
        {U'\u202f', "\xe2\x80\xaf"},
        {U'\uffff', "\xef\xbf\xbf"},
        {U'\U00010000', "\xf0\x90\x80\x80"},
        {U'\U0010ffff', "\xf4\x8f\xbf\xbf"},
    };
    for (const EncodeCase& c : cases) {
        const calc::Utf8Char u(c.code);
        EXPECT_EQ(u.utf8(), c.bytes) << std::hex << static_cast<unsigned>(c.code);
        EXPECT_EQ(static_cast<char32_t>(u), c.code);
    }
}

// Every code point encodes to bytes that decode to it again, as one character of that length.
TEST(Utf8, EveryCodePointDecodesBack) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const calc::Utf8Char u(c);
        const std::string_view bytes = u.utf8();
        const auto decoded = calc::first_character(std::string(bytes) + "x");
        ASSERT_TRUE(decoded.has_value()) << static_cast<unsigned>(c);
        ASSERT_EQ(decoded->code, c);
        ASSERT_EQ(decoded->length, bytes.size()) << static_cast<unsigned>(c);
        ASSERT_EQ(calc::count_characters(bytes), 1u) << static_cast<unsigned>(c);
    }
}

struct DecodeCase {
    const char* name;
    std::string_view text;
    std::optional<char32_t> code;
    std::size_t length;
};

TEST(Utf8, FirstCharacterByItsLeadByte) {
    const DecodeCase cases[] = {
        {"empty", "", std::nullopt, 0},
        {"ASCII", "a1", U'a', 1},
        {"two bytes", "\u066b5", U'\u066b', 2},
        {"three bytes", "\u202f", U'\u202f', 3},
        {"four bytes", "\U0001F600!", U'\U0001F600', 4},
        {"cut short", "\xd9", std::nullopt, 0},
        {"cut short after two of three", "\xe2\x80", std::nullopt, 0},
    };
    for (const DecodeCase& c : cases) {
        const auto decoded = calc::first_character(c.text);
        ASSERT_EQ(decoded.has_value(), c.code.has_value()) << c.name;
        if (decoded) {
            EXPECT_EQ(decoded->code, *c.code) << c.name;
            EXPECT_EQ(decoded->length, c.length) << c.name;
        }
    }
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(calc::count_characters(""), 0u);
    EXPECT_EQ(calc::count_characters("1,5"), 3u);
    EXPECT_EQ(calc::count_characters("1\u066b5\u202f\U0001F600"), 5u);
    EXPECT_EQ(calc::first_characters("1\u066b5\U0001F600", 2), "1\u066b");
    EXPECT_EQ(calc::first_characters("1\u066b5\U0001F600", 4), "1\u066b5\U0001F600");
    EXPECT_EQ(calc::first_characters("15", 3), "15");
}

}  // namespace
