#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/commands.h"
#include "tests/calc/field_fixture.h"

using calc::Field;

namespace {

void click(calc::FieldHolder& f, const char* handler, calc::Separators sep = calc::deutsch) {
    const auto command = calc::command_by_name(handler);
    ASSERT_TRUE(command.has_value()) << handler;
    (*command)(f, sep);
}

TEST(Commands, TenHandlersByName) {
    const std::vector<std::string> expected = {
        "button_HubraumClick", "button_S50Click", "button_S51Click", "button_SZ_berechnenClick",
        "button_SZ_BeispielClick", "button_abstand_beispielClick", "button_abstand_berechnenClick",
        "button_clearClick", "button_601Click", "button_NS1Click"};
    std::vector<std::string> names;
    for (const auto& h : calc::handlers()) names.emplace_back(h.name);
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(calc::command_by_name("button_HubraumClic").has_value());
}

struct PresetCase {
    const char* handler;
    calc::Separators sep;
    std::vector<std::string> texts;  // hub, bohr, pleuel, kolben, schraenkung, zuendwinkel
};

TEST(Commands, PresetsWriteTheirFractionsWithTheDecimalSeparator) {
    const PresetCase cases[] = {
        {"button_NS1Click", calc::deutsch, {"41,4", "48", "91", "50", "0", "19"}},
        {"button_601Click", calc::deutsch, {"73", "72", "153", "88,6", "0", "19"}},
        {"button_S50Click", calc::deutsch, {"39,5", "40", "95", "57", "0", "19"}},
        {"button_S51Click", calc::deutsch, {"44", "38", "85", "50", "2", "19"}},
        {"button_NS1Click", calc::englisch, {"41.4", "48", "91", "50", "0", "19"}},
        {"button_601Click", calc::englisch, {"73", "72", "153", "88.6", "0", "19"}},
        {"button_S50Click", calc::englisch, {"39.5", "40", "95", "57", "0", "19"}},
    };
    const Field base[] = {Field::ein_hub, Field::ein_bohr,
                          Field::ein_pleuel, Field::ein_kolben, Field::ein_schraenkung, Field::ein_zuendwinkel};
    for (const PresetCase& c : cases) {
        auto f = testing_fields::with_outputs_marked({{Field::hinweis, "kept"}, {Field::kolbenstand, "1"}});
        const calc::MemoryFields before = f;
        click(f, c.handler, c.sep);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(f.text(base[i]), c.texts[i]) << c.handler;
        for (std::size_t i = 0; i < calc::field_count; ++i) {
            const auto field = static_cast<Field>(i);
            if (std::find(std::begin(base), std::end(base), field) == std::end(base)) {
                EXPECT_EQ(f.text(field), before.text(field)) << c.handler << " changed " << calc::field_name(field);
            }
        }
    }
}

TEST(Commands, PresetsComputeUnderBothSettings) {
    for (const calc::Separators sep : {calc::deutsch, calc::englisch}) {
        for (const char* preset : {"button_NS1Click", "button_601Click", "button_S50Click", "button_S51Click"}) {
            calc::MemoryFields f;
            click(f, preset, sep);
            click(f, "button_SZ_BeispielClick", sep);
            click(f, "button_HubraumClick", sep);
            EXPECT_EQ(f.text(Field::hinweis), calc::hinweis_text()) << preset;
            click(f, "button_SZ_berechnenClick", sep);
            EXPECT_EQ(f.text(Field::hinweis), calc::hinweis_text()) << preset;
        }
    }
}

TEST(Commands, ExamplesAndReset) {
    auto f = testing_fields::with_outputs_marked({});
    click(f, "button_S51Click");
    click(f, "button_SZ_BeispielClick");
    EXPECT_EQ(f.text(Field::ein_SZ_A), "175");
    EXPECT_EQ(f.text(Field::ein_SZ_U), "120");
    EXPECT_EQ(f.text(Field::ein_SZ_E), "150");
    click(f, "button_SZ_berechnenClick");
    click(f, "button_SZ_BeispielClick");
    // The column without offset is emptied, the one with offset keeps the earlier results.
    EXPECT_EQ(f.text(Field::aus_abstand_a), "");
    EXPECT_EQ(f.text(Field::aus_abstand_e), "");
    EXPECT_EQ(f.text(Field::aus_abstand_a_ms), "25,987");

    click(f, "button_abstand_beispielClick");
    EXPECT_EQ(f.text(Field::ein_abstand_a), "26");
    EXPECT_EQ(f.text(Field::ein_abstand_u), "35");
    EXPECT_EQ(f.text(Field::ein_abstand_e), "69");
    EXPECT_EQ(f.text(Field::aus_sz_a), "");

    // After a failed run, reset empties 25 fields; hinweis keeps the message, kolbenstand its text.
    f.set_text(Field::kolbenstand, "0,5");
    f.set_text(Field::ein_pleuel, "x");
    click(f, "button_HubraumClick");
    const std::string message = f.text(Field::hinweis);
    click(f, "button_clearClick");
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto field = static_cast<Field>(i);
        const std::string expected = field == Field::kolbenstand ? "0,5"
                                     : field == Field::hinweis   ? message
                                                                 : "";
        EXPECT_EQ(f.text(field), expected) << calc::field_name(field);
    }
}

TEST(Commands, PresetAfterCalculationChangesOnlyInputs) {
    calc::MemoryFields f;
    click(f, "button_S51Click");
    click(f, "button_HubraumClick");
    click(f, "button_NS1Click");
    EXPECT_EQ(f.text(Field::aus_hubraum), "49,92");
    EXPECT_EQ(f.text(Field::ein_hub), "41,4");
    click(f, "button_HubraumClick");
    EXPECT_EQ(f.text(Field::aus_hubraum), "74,92");
}

}  // namespace
