// The Steuerdiagramm's evaluation without a window: a huge ignition angle keeps its digits (its
// figures are those of the angle's exact remainder modulo 360), a crank that cannot turn is what
// the hint names, and a text the hint quotes shows its control characters.
#include <gtest/gtest.h>

#include <string>

#include "engine/evaluation.h"

using diagramm::Eingabe;
using diagramm::Kennzahl;

namespace {

diagramm::Auswertung mit(std::initializer_list<std::pair<Eingabe, std::string>> aenderungen) {
    diagramm::Motor m = diagramm::start_motor(calc::deutsch);
    for (const auto& [e, text] : aenderungen) m[e] = text;
    return diagramm::auswerten(m, calc::deutsch, "1");
}

struct Winkelfall {
    const char* winkel;
    const char* rest;  // its exact remainder modulo 360 as read (80 bits), sign kept: by Python's Fraction
};

// The angles as read to 80 bits (not stored): 1e300 is 264 beyond a multiple of 360 there.
const Winkelfall winkelfaelle[] = {
    {"1e15", "280"},
    {"1e18", "280"},
    {"-1e18", "-280"},
    {"3e19", "120"},
    {"1e300", "264"},
    {"1,7e300", "312"},
    {"-2,5e300", "-224"},
    {"395824185999379,5", "19,5"},  // 360·2^40 + 19,5
    {"-720,25", "-0,25"},
};

TEST(Evaluation, HugeIgnitionAngleIsItsRemainder) {
    for (const Winkelfall& f : winkelfaelle) {
        const auto gross = mit({{Eingabe::zuendwinkel, f.winkel}});
        const auto rest = mit({{Eingabe::zuendwinkel, f.rest}});
        EXPECT_EQ(gross.text(Kennzahl::zzp), rest.text(Kennzahl::zzp)) << f.winkel;
        EXPECT_EQ(gross.text(Kennzahl::zzp_ms), rest.text(Kennzahl::zzp_ms)) << f.winkel;
        EXPECT_FALSE(gross.text(Kennzahl::zzp).empty()) << f.winkel;
    }
    // The figure the degree table's reference gives at 1e18° (tests/data/tables.jsonl).
    EXPECT_EQ(mit({{Eingabe::zuendwinkel, "1e18"}}).text(Kennzahl::zzp), "20,987");
}

TEST(Evaluation, CrankThatCannotTurnNamesTheRod) {
    // In this window's words: its group of the crank's inputs is "Motor".
    const std::string meldung =
        "Bitte (korrekte) Werte bei \"Motor\" eingeben: die Pleuellänge ist für Hub und Schränkung zu kurz, "
        "die Kurbel dreht nicht durch";
    const std::initializer_list<std::pair<Eingabe, std::string>> faelle[] = {
        {{Eingabe::pleuel, "10"}, {Eingabe::schraenkung, "2"}},
        {{Eingabe::pleuel, "30"}, {Eingabe::schraenkung, "-8,5"}},
        {{Eingabe::hub, "171"}, {Eingabe::schraenkung, "0"}},
    };
    for (const auto& fall : faelle) {
        const auto a = mit(fall);
        EXPECT_EQ(a.hinweis, meldung);
        ASSERT_FALSE(a.fehler.empty());
        EXPECT_EQ(a.fehler.front(), Eingabe::pleuel);
        for (const Eingabe e : a.fehler)
            EXPECT_TRUE(e != Eingabe::abstand_a && e != Eingabe::abstand_u && e != Eingabe::abstand_e) << a.hinweis;
    }
}

// A number with the other decimal separator is quoted in the hint; the control characters that
// reading trims at its ends are written visibly, and the hint reads on after them.
TEST(Evaluation, QuotedTextShowsItsControlCharacters) {
    const std::string rest = " ist hier keine Zahl: bitte „,“ als Dezimaltrennzeichen eingeben, "
                             "wie es die Ländereinstellungen vorgeben";
    const std::pair<std::string, std::string> faelle[] = {
        {"39.5", "„39.5“"},
        {std::string("39.5\0", 5), "„39.5\\u0000“"},
        {std::string("\0\t39.5\n", 7), "„\\u0000\\u000939.5\\u000a“"},
        {"\x1f" + std::string(70, '1') + ".5", "„\\u001f" + std::string(63, '1') + "…“"},
    };
    for (const auto& [text, zitat] : faelle) {
        const auto a = mit({{Eingabe::bohrung, text}});
        EXPECT_EQ(a.hinweis, "Bohrung: " + zitat + rest) << zitat;
    }
}

}  // namespace
