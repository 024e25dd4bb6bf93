#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/calculations.h"
#include "calc/commands.h"
#include "calc/stale_results.h"
#include "tests/calc/field_fixture.h"

using calc::Field;

namespace {

// Every read and every write that a command makes.
class Journal final : public calc::FieldHolder {
public:
    explicit Journal(calc::FieldHolder& fields) : fields_(fields) {}
    std::string text(Field f) const override {
        reads.insert(f);
        return fields_.text(f);
    }
    void set_text(Field f, std::string_view text) override {
        writes.push_back(f);
        fields_.set_text(f, text);
    }
    mutable std::set<Field> reads;
    std::vector<Field> writes;

private:
    calc::FieldHolder& fields_;
};

void click(calc::FieldHolder& f, const char* handler, calc::Separators sep = calc::deutsch) {
    (*calc::command_by_name(handler))(f, sep);
}

// Inputs under which all three calculations run to their end: S51, both examples, k = 0,3.
calc::MemoryFields every_input_filled() {
    calc::MemoryFields f;
    click(f, "button_S51Click");
    click(f, "button_SZ_BeispielClick");
    click(f, "button_abstand_beispielClick");
    f.set_text(Field::kolbenstand, "0,3");
    return f;
}

std::string name(Field f) { return std::string(calc::field_name(f)); }

TEST(Calculations, TheTableIsWhatTheCalculationsReadAndWrite) {
    for (const calc::Calculation& c : calc::calculations()) {
        EXPECT_EQ(calc::command_by_name(c.handler), c.command) << c.handler;
        EXPECT_EQ(calc::calculation_of(c.command), &c);
        calc::MemoryFields fields = every_input_filled();
        Journal journal(fields);
        c.command(journal, calc::deutsch);
        ASSERT_EQ(fields.text(Field::hinweis), calc::hinweis_text()) << c.handler;

        const std::vector<Field> inputs = calc::inputs_of(c);
        EXPECT_EQ(journal.reads, std::set<Field>(inputs.begin(), inputs.end())) << c.handler;
        std::vector<Field> written;
        for (const calc::Output& o : c.outputs) {
            written.push_back(o.field);
            EXPECT_EQ(calc::calculation_writing(o.field), &c) << name(o.field);
        }
        written.push_back(Field::hinweis);
        EXPECT_EQ(journal.writes, written) << c.handler;
    }
    // Every aus_ field is some calculation's output; nothing else is.
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto f = static_cast<Field>(i);
        EXPECT_EQ(calc::calculation_writing(f) != nullptr, name(f).starts_with("aus_")) << name(f);
    }
    EXPECT_EQ(calc::calculation_of(calc::voreinstellung_S51), nullptr);
}

// An output's inputs are exactly those whose change changes it: each input of the calculation in
// turn gets another value, and the outputs that move are compared with the table.
TEST(Calculations, EachOutputNamesTheInputsItIsComputedFrom) {
    const std::map<Field, std::string> other = {
        {Field::ein_hub, "45"},        {Field::ein_bohr, "39"},       {Field::ein_pleuel, "40"},
        {Field::ein_kolben, "51"},     {Field::ein_schraenkung, "3"}, {Field::ein_zuendwinkel, "20"},
        {Field::kolbenstand, "0,5"},   {Field::ein_SZ_A, "176"},      {Field::ein_SZ_U, "121"},
        {Field::ein_SZ_E, "151"},      {Field::ein_abstand_a, "27"},  {Field::ein_abstand_u, "36"},
        {Field::ein_abstand_e, "70"},
    };
    for (const calc::Calculation& c : calc::calculations()) {
        calc::MemoryFields base = every_input_filled();
        c.command(base, calc::deutsch);
        for (const Field input : calc::inputs_of(c)) {
            calc::MemoryFields changed = every_input_filled();
            changed.set_text(input, other.at(input));
            c.command(changed, calc::deutsch);
            ASSERT_EQ(changed.text(Field::hinweis), calc::hinweis_text()) << name(input);
            for (const calc::Output& o : c.outputs) {
                const bool listed = std::find(o.inputs.begin(), o.inputs.end(), input) != o.inputs.end();
                EXPECT_EQ(changed.text(o.field) != base.text(o.field), listed)
                    << name(o.field) << " and " << name(input);
            }
        }
    }
}

TEST(Calculations, EveryFieldAndHandlerIsDescribed) {
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto f = static_cast<Field>(i);
        EXPECT_FALSE(calc::field_meaning(f).empty()) << name(f);
        EXPECT_EQ(calc::field_unit(f).empty(), f == Field::hinweis) << name(f);
    }
    for (const calc::Handler& h : calc::handlers()) EXPECT_FALSE(h.description.empty()) << h.name;
}

// One step of a sequence: a click on a handler, or a text typed into a field.
struct Step {
    const char* handler;  // nullptr: an edit
    Field field = Field::hinweis;
    const char* text = "";
};
Step klick(const char* handler) { return {handler}; }
Step edit(Field f, const char* text) { return {nullptr, f, text}; }

struct StaleCase {
    const char* name;
    std::vector<Step> steps;
    std::set<Field> stale;  // after the last step
    calc::Separators sep_at_the_end = calc::deutsch;
};

TEST(StaleResults, AfterSequencesOfClicksAndEdits) {
    using F = Field;
    const std::set<F> base = {F::aus_hubraum, F::aus_hub_effektiv, F::aus_zzp, F::aus_zzp_ms};
    const Step s51 = klick("button_S51Click"), hubraum = klick("button_HubraumClick");
    const Step sz = klick("button_SZ_BeispielClick"), sz_rechnen = klick("button_SZ_berechnenClick");
    const StaleCase cases[] = {
        {"at start", {}, {}},
        {"typing at start marks nothing: the outputs are empty", {edit(F::ein_hub, "44")}, {}},
        {"a successful run", {s51, hubraum}, {}},
        {"a preset after a run", {s51, hubraum, klick("button_NS1Click")}, base},
        {"the same preset again", {s51, hubraum, s51}, {}},
        {"the same number in another text", {s51, hubraum, edit(F::ein_hub, " 44,0")}, {}},
        {"the bore moves only the displacement", {s51, hubraum, edit(F::ein_bohr, "40")}, {F::aus_hubraum}},
        {"the ignition angle moves the ignition points",
         {s51, hubraum, edit(F::ein_zuendwinkel, "18")}, {F::aus_zzp, F::aus_zzp_ms}},
        {"a failure part-way: the results not reached",
         {s51, hubraum, edit(F::ein_hub, "45"), edit(F::ein_zuendwinkel, "x"), hubraum},
         {F::aus_zzp, F::aus_zzp_ms}},
        {"the failing input fixed: still not reached",
         {s51, hubraum, edit(F::ein_zuendwinkel, "x"), hubraum, edit(F::ein_zuendwinkel, "19")},
         {F::aus_zzp, F::aus_zzp_ms}},
        {"and computed again", {s51, hubraum, edit(F::ein_zuendwinkel, "x"), hubraum, edit(F::ein_zuendwinkel, "19"), hubraum}, {}},
        {"a failure at the first read: none reached", {s51, hubraum, edit(F::ein_pleuel, "x"), hubraum}, base},
        {"an input no longer a number", {s51, hubraum, edit(F::ein_bohr, "")}, {F::aus_hubraum}},
        {"an output typed over", {s51, hubraum, edit(F::aus_zzp, "1,6")}, {F::aus_zzp}},
        {"an output emptied by hand", {s51, hubraum, edit(F::aus_zzp, "")}, {}},
        {"the example empties three and leaves three, of which one is out of date",
         {s51, edit(F::ein_SZ_A, "180"), edit(F::ein_SZ_U, "120"), edit(F::ein_SZ_E, "150"), sz_rechnen, sz},
         {F::aus_abstand_a_ms}},
        {"the over-stand moves every distance and timing",
         {s51, sz, sz_rechnen, klick("button_abstand_beispielClick"), klick("button_abstand_berechnenClick"),
          edit(F::kolbenstand, "0,5")},
         {F::aus_abstand_a, F::aus_abstand_u, F::aus_abstand_e, F::aus_abstand_a_ms, F::aus_abstand_u_ms,
          F::aus_abstand_e_ms, F::aus_sz_a, F::aus_sz_u, F::aus_sz_e}},
        {"the piston length moves only the intake",
         {s51, sz, sz_rechnen, edit(F::ein_kolben, "51")}, {F::aus_abstand_e, F::aus_abstand_e_ms}},
        {"another calculation's run changes nothing here",
         {s51, sz, sz_rechnen, hubraum, edit(F::ein_bohr, "40"), klick("button_abstand_beispielClick"),
          klick("button_abstand_berechnenClick")},
         {F::aus_hubraum}},
        {"reset empties: nothing to mark", {s51, hubraum, sz, sz_rechnen, klick("button_clearClick")}, {}},
        {"a preset after a failed run and reset",
         {s51, hubraum, edit(F::ein_pleuel, "x"), hubraum, klick("button_clearClick"), s51}, {}},
        {"new separators: a comma no longer reads", {klick("button_NS1Click"), hubraum}, base, calc::englisch},
        {"new separators: whole numbers read alike", {s51, hubraum}, {}, calc::englisch},
        {"NaN for NaN: the displacement \"Nan\" stays", {s51, edit(F::ein_bohr, "nan"), hubraum, edit(F::ein_bohr, "-NaN")}, {}},
        {"minus zero for zero", {s51, edit(F::ein_bohr, "0"), hubraum, edit(F::ein_bohr, "-0")}, {F::aus_hubraum}},
    };
    for (const StaleCase& c : cases) {
        calc::MemoryFields fields;
        calc::StaleResults results;
        for (const Step& step : c.steps) {
            if (step.handler != nullptr) results.run(*calc::command_by_name(step.handler), fields, calc::deutsch);
            else fields.set_text(step.field, step.text);
        }
        std::set<Field> stale;
        for (std::size_t i = 0; i < calc::field_count; ++i)
            if (results.stale(static_cast<Field>(i), fields, c.sep_at_the_end)) stale.insert(static_cast<Field>(i));
        std::string got, expected;
        for (const Field f : stale) got += name(f) + " ";
        for (const Field f : c.stale) expected += name(f) + " ";
        EXPECT_EQ(got, expected) << c.name;
    }
}

}  // namespace
