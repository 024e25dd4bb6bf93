// The one quotation of a user's text in a message: control characters written as \u00XX and
// never cutting it, at most 64 characters, the marks of the message's language.
#include <gtest/gtest.h>

#include <string>

#include "numtext/quoting.h"

namespace {

using calc::Anfuehrung;

struct Fall {
    std::string text;
    Anfuehrung marken;
    std::string zitat;
};

TEST(Quoting, ControlCharactersAreSeenAndNeverCut) {
    const std::string x63(63, 'x');
    const Fall faelle[] = {
        {"S51", Anfuehrung::deutsche, "„S51“"},
        {"S51", Anfuehrung::gerade, "\"S51\""},
        {"", Anfuehrung::deutsche, "„“"},
        {std::string("4\0" "4", 3), Anfuehrung::deutsche, "„4\\u00004“"},
        {std::string("\0", 1), Anfuehrung::gerade, "\"\\u0000\""},
        {"a\tb\nc\rd", Anfuehrung::gerade, "\"a\\u0009b\\u000ac\\u000dd\""},
        {"\x1b[31m\x1f", Anfuehrung::deutsche, "„\\u001b[31m\\u001f“"},
        {"del\x7f", Anfuehrung::gerade, "\"del\\u007f\""},
        {"nel\u0085 csi\u009b nbsp\u00a0", Anfuehrung::gerade, "\"nel\\u0085 csi\\u009b nbsp\u00a0\""},
        {"Überströmer „1“ \u2028", Anfuehrung::deutsche, "„Überströmer „1“ \u2028“"},
        // 64 characters whole, the 65th cut; an escape counts as one character.
        {x63 + "ä", Anfuehrung::deutsche, "„" + x63 + "ä“"},
        {x63 + "äb", Anfuehrung::deutsche, "„" + x63 + "ä…“"},
        {x63 + std::string("\0", 1) + "b", Anfuehrung::gerade, "\"" + x63 + "\\u0000…\""},
        {x63 + "b" + std::string("\0", 1), Anfuehrung::gerade, "\"" + x63 + "b…\""},
        {std::string(64, '\n'), Anfuehrung::gerade, [] {
             std::string z = "\"";
             for (int i = 0; i < 64; ++i) z += "\\u000a";
             return z + "\"";
         }()},
    };
    for (const Fall& f : faelle) EXPECT_EQ(calc::zitat(f.text, f.marken), f.zitat) << f.zitat;
}

}  // namespace
