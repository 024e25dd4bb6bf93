// The base calculation's table of cases is in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "calc/base_calculation.h"
#include "tests/calc/field_fixture.h"

using calc::Field;

namespace {

const std::string_view msg = calc::basis_meldung();

// Without an offset the ignition point with offset is the one without, over a sweep of ignition
// angles; with an offset of 2 mm the two differ (the effective stroke grows).
TEST(BaseCalculation, WithoutOffsetBothIgnitionPointsAgree) {
    for (int z = -40; z <= 400; z += 1) {
        auto f = testing_fields::with_outputs_marked({{Field::ein_hub, "44"},
                                                      {Field::ein_bohr, "38"},
                                                      {Field::ein_pleuel, "85"},
                                                      {Field::ein_schraenkung, "0"},
                                                      {Field::ein_zuendwinkel, std::to_string(z)}});
        calc::basis_berechnen(f, calc::deutsch);
        ASSERT_EQ(f.text(Field::hinweis), calc::hinweis_text()) << z;
        EXPECT_EQ(f.text(Field::aus_zzp_ms), f.text(Field::aus_zzp)) << z;
        EXPECT_EQ(f.text(Field::aus_hub_effektiv), "44,00") << z;
    }
    auto f = testing_fields::with_outputs_marked({{Field::ein_hub, "44"},
                                                  {Field::ein_bohr, "38"},
                                                  {Field::ein_pleuel, "85"},
                                                  {Field::ein_schraenkung, "2"},
                                                  {Field::ein_zuendwinkel, "19"}});
    calc::basis_berechnen(f, calc::deutsch);
    EXPECT_NE(f.text(Field::aus_zzp_ms), f.text(Field::aus_zzp));
}

TEST(BaseCalculation, SuccessAfterFailureRestoresHinweis) {
    auto f = testing_fields::with_outputs_marked({{Field::ein_hub, "44"},
                                                  {Field::ein_bohr, "38"},
                                                  {Field::ein_pleuel, "85"},
                                                  {Field::ein_schraenkung, "64"},
                                                  {Field::ein_zuendwinkel, "19"}});
    calc::basis_berechnen(f, calc::deutsch);
    ASSERT_EQ(f.text(Field::hinweis), msg);
    f.set_text(Field::ein_schraenkung, "2");
    calc::basis_berechnen(f, calc::deutsch);
    EXPECT_EQ(f.text(Field::hinweis), calc::hinweis_text());
    EXPECT_EQ(f.text(Field::aus_zzp_ms), "1,504");
}

}  // namespace
