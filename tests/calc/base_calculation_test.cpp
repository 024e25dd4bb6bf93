#include <gtest/gtest.h>

#include <string>

#include "calc/base_calculation.h"
#include "field_fixture.h"

using calc::Field;
using testing_fields::earlier;

namespace {

struct BaseCase {
    const char* name;
    const char *H, *B, *L, *e, *z;
    const char *hub_effektiv, *hubraum, *zzp, *zzp_ms;
    std::string_view hinweis;
};

constexpr std::string_view ok = calc::hinweis_text;
constexpr std::string_view msg = calc::basis_meldung;

calc::MemoryFields run(const BaseCase& c) {
    auto f = testing_fields::with_outputs_marked({{Field::ein_hub, c.H},
                                                  {Field::ein_bohr, c.B},
                                                  {Field::ein_pleuel, c.L},
                                                  {Field::ein_schraenkung, c.e},
                                                  {Field::ein_zuendwinkel, c.z},
                                                  {Field::ein_kolben, "not read"},
                                                  {Field::kolbenstand, "not read"},
                                                  {Field::hinweis, "before"}});
    calc::basis_berechnen(f, calc::deutsch);
    return f;
}

TEST(BaseCalculation, Table) {
    const BaseCase cases[] = {
        {"NS1", "41,4", "48", "91", "0", "19", "41,40", "74,92", "1,378", "1,378", ok},
        {"601", "73", "72", "153", "0", "19", "73,00", "297,22", "2,451", "2,451", ok},
        {"S50", "39,5", "40", "95", "0", "19", "39,50", "49,64", "1,294", "1,294", ok},
        {"S51", "44", "38", "85", "2", "19", "44,01", "49,92", "1,501", "1,504", ok},
        {"S51 e=0", "44", "38", "85", "0", "19", "44,00", "49,90", "1,501", "1,501", ok},
        {"S51 z=-19", "44", "38", "85", "2", "-19", "44,01", "49,92", "1,501", "1,499", ok},
        {"S51 e=-2", "44", "38", "85", "-2", "19", "44,01", "49,92", "1,501", "1,499", ok},
        {"S51 z=0", "44", "38", "85", "2", "0", "44,01", "49,92", "0,000", "0,000", ok},
        {"S51 z=180", "44", "38", "85", "2", "180", "44,01", "49,92", "44,000", "44,012", ok},
        {"S51 z=379", "44", "38", "85", "2", "379", "44,01", "49,92", "1,501", "1,504", ok},
        {"S51 e=63", "44", "38", "85", "63", "19", "86,49", "98,09", "1,501", "1,990", ok},
        {"S51 B=0", "44", "0", "85", "2", "19", "44,01", " 0,00", "1,501", "1,504", ok},
        {"stroke above twice the rod", "200", "38", "85", "0", "19", "170,00", "192,80", "11,930", "11,930", ok},
        // Failures: results written before the failing step stay.
        {"step 2: rod empty", "44", "38", "", "2", "19", earlier, earlier, earlier, earlier, msg},
        {"step 3: stroke not a number", "44a", "38", "85", "2", "19", earlier, earlier, earlier, earlier, msg},
        {"step 4: bore with a point", "44", "3.8", "85", "2", "19", earlier, earlier, earlier, earlier, msg},
        {"step 6: e=64", "44", "38", "85", "64", "19", earlier, earlier, earlier, earlier, msg},
        {"step 8: displacement overflows", "44", "1e200", "85", "2", "19", "44,01", earlier, earlier, earlier, msg},
        {"step 10: ignition angle empty", "44", "38", "85", "2", "", "44,01", "49,92", earlier, earlier, msg},
        {"step 12: z=90, rod too short", "200", "38", "85", "0", "90", "170,00", "192,80", earlier, earlier, msg},
        {"step 14: x3 negative", "200", "38", "85", "15", "50", "184,39", "209,12", "83,887", earlier, msg},
        {"step 14: 0/0", "0", "38", "0", "0", "19", " 0,00", " 0,00", "0,000", earlier, msg},
        {"a NaN fails at the first square", "nan", "38", "85", "2", "19", earlier, earlier, earlier, earlier, msg},
        {"a NaN bore passes to the displacement", "44", "NaN", "85", "2", "19", "44,01", "  Nan", "1,501", "1,504", ok},
        {"a NaN angle fails at the square of its cosine", "44", "38", "85", "2", "nan", "44,01", "49,92", earlier, earlier, msg},
        {"1e400 read, then stored: overflow", "44", "38", "85", "2", "1e400", "44,01", "49,92", earlier, earlier, msg},
    };
    for (const BaseCase& c : cases) {
        const auto f = run(c);
        EXPECT_EQ(f.text(Field::aus_hub_effektiv), c.hub_effektiv) << c.name;
        EXPECT_EQ(f.text(Field::aus_hubraum), c.hubraum) << c.name;
        EXPECT_EQ(f.text(Field::aus_zzp), c.zzp) << c.name;
        EXPECT_EQ(f.text(Field::aus_zzp_ms), c.zzp_ms) << c.name;
        EXPECT_EQ(f.text(Field::hinweis), c.hinweis) << c.name;
    }
}

TEST(BaseCalculation, MessageIsExact) {
    EXPECT_EQ(msg, "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben");
    EXPECT_EQ(msg.size(), 51u);
}

TEST(BaseCalculation, SuccessAfterFailureRestoresHinweis) {
    auto f = run({"", "44", "38", "85", "64", "19", "", "", "", "", ok});
    ASSERT_EQ(f.text(Field::hinweis), msg);
    f.set_text(Field::ein_schraenkung, "2");
    calc::basis_berechnen(f, calc::deutsch);
    EXPECT_EQ(f.text(Field::hinweis), ok);
    EXPECT_EQ(f.text(Field::aus_zzp_ms), "1,504");
}

TEST(BaseCalculation, InfinityPassesWhileDefined) {
    // An infinite bore gives an infinite displacement, written as "+Inf"; the run goes on.
    auto f = run({"", "44", "inf", "85", "2", "19", "", "", "", "", ok});
    EXPECT_EQ(f.text(Field::aus_hubraum), " +Inf");
    EXPECT_EQ(f.text(Field::aus_zzp_ms), "1,504");
    EXPECT_EQ(f.text(Field::hinweis), ok);
}

TEST(BaseCalculation, EnglishSettingsUseAPoint) {
    auto f = testing_fields::with_outputs_marked({{Field::ein_hub, "41.4"},
                                                  {Field::ein_bohr, "48"},
                                                  {Field::ein_pleuel, "91"},
                                                  {Field::ein_schraenkung, "0"},
                                                  {Field::ein_zuendwinkel, "19"}});
    calc::basis_berechnen(f, calc::englisch);
    EXPECT_EQ(f.text(Field::aus_hubraum), "74.92");
    EXPECT_EQ(f.text(Field::aus_zzp), "1.378");
}

}  // namespace
