// Lengths in inches against tests/data/lengths.jsonl, whose figures make_lengths.py computes with
// exact rationals: every figure is the exact quotient mm / 25.4 rounded to the digits shown, and
// every input in inches the extended value nearest to 25.4 times the value read.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "batch/batch.h"
#include "tuner/degree_table.h"
#include "tuner/laengen.h"

using calc::Laengeneinheit;
using calc::Muster;
using nlohmann::json;

namespace {

calc::Separators separators(const json& row) { return row.at("decimal") == "," ? calc::deutsch : calc::englisch; }

double double_of(const std::string& text) {
    double d = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    return d;
}

TEST(Laengen, TableOfInches) {
    std::ifstream file(VARNHOLT_LENGTHS, std::ios::binary);
    int rows = 0;
    for (std::string line; std::getline(file, line); ++rows) {
        const json row = json::parse(line);
        const calc::Separators sep = separators(row);
        SCOPED_TRACE(row.at("case").get<std::string>());
        if (row.contains("in")) {
            const double mm = double_of(row.at("mm"));
            const Muster mm_muster = row.at("pattern") == "%5.1f"   ? Muster::f5_1
                                     : row.at("pattern") == "%5.2f" ? Muster::f5_2
                                                                    : Muster::f5_3;
            EXPECT_EQ(calc::laenge_schreiben(mm, mm_muster, Laengeneinheit::zoll, sep), row.at("in"));
            EXPECT_EQ(calc::laenge_schreiben(mm, mm_muster, Laengeneinheit::mm, sep),
                      calc::zahl_schreiben(mm, mm_muster, sep));
        } else {
            const auto mm = calc::laenge_lesen(row.at("text").get<std::string>(), Laengeneinheit::zoll, sep);
            EXPECT_EQ(mm ? json(batch::extended_hex(*mm)) : json(nullptr), row.at("mm"));
        }
    }
    EXPECT_GT(rows, 40);
}

TEST(Laengen, MillimetresStayAsTheyAre) {
    for (const char* text : {"44", "-0,001", "1e5000", "nan", "1,2,3"}) {
        const auto mm = calc::laenge_lesen(text, Laengeneinheit::mm, calc::deutsch);
        const auto zahl = calc::zahl_lesen(text, calc::deutsch);
        ASSERT_EQ(mm.has_value(), zahl.has_value()) << text;
        if (mm) {
            EXPECT_EQ(batch::extended_hex(*mm), batch::extended_hex(*zahl)) << text;
        }
    }
    // A row of the degree table in each unit: the angle stays, the distances get a decimal more.
    const calc::GradZeile zeile{341, 1.50077, 1.5043};
    const calc::GradZeileText mm = calc::gradzeile_text(zeile, calc::deutsch);
    const calc::GradZeileText zoll = calc::gradzeile_text(zeile, calc::deutsch, Laengeneinheit::zoll);
    EXPECT_EQ(mm.s_0, "1,501");
    EXPECT_EQ(zoll.winkel, mm.winkel);
    EXPECT_EQ(zoll.s_0, "0,0591");
    EXPECT_EQ(zoll.s_e, "0,0592");
}

TEST(Laengen, UnitNamesBothWays) {
    for (const Laengeneinheit e : {Laengeneinheit::mm, Laengeneinheit::zoll})
        EXPECT_EQ(calc::einheit_nach_name(calc::einheit_name(e)), e);
    for (const char* name : {"", "MM", "inch", "Zoll", " in"}) EXPECT_FALSE(calc::einheit_nach_name(name)) << name;
    EXPECT_EQ(calc::einheit_titel(Laengeneinheit::zoll), "Zoll (in)");
}

}  // namespace
