// The bench requests in inches: each request of a table of cases asked in millimetres and again
// with "unit": "in" and every length given in inches. The inch texts are binary fractions, so that
// both requests compute from the same extended values; then every figure that is not a length is
// the same text, and every length has one decimal more and is the millimetres' figure / 25.4
// within the rounding of both.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "batch/batch.h"
#include "numtext/number_text.h"
#include "numtext/texts.h"

using nlohmann::json;

namespace {

// Numbers are read and written with a decimal point here, which decimals() and the length
// comparison rely on.
json ask(const json& request) { return json::parse(batch::antworten(request.dump(), calc::englisch)); }

// "0.0625" gives 4, and a text without a point gives 0.
int decimals(const std::string& text) {
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// The answers' keys whose texts are lengths; in a table row the two distances after the angle.
const std::set<std::string> length_keys = {"exhaust", "transfer", "intake",  "tuned_length", "flange_length", "length",
                                           "d_in",    "d_out",    "r_inner", "r_outer",      "width"};

// Walks both answers in step. where is the path so far, used in messages and to recognise table
// rows; length says whether a text reached here is a length. An object ignores the flag it was
// handed and sets it anew from each key, so "exhaust" may be a length in one answer and an object
// of mixed figures in another.
void compare(const json& mm, const json& in, const std::string& where, bool length) {
    ASSERT_EQ(mm.type(), in.type()) << where;
    if (mm.is_object()) {
        // Equal sizes, together with every key of mm being found in in, mean that the two key sets
        // are the same.
        ASSERT_EQ(mm.size(), in.size()) << where;
        for (auto it = mm.begin(); it != mm.end(); ++it) {
            ASSERT_TRUE(in.contains(it.key())) << where << "." << it.key();
            compare(*it, in.at(it.key()), where + "." + it.key(), length_keys.contains(it.key()));
        }
    } else if (mm.is_array()) {
        ASSERT_EQ(mm.size(), in.size()) << where;
        // An array's elements get "[]" added to the path, so ".table[]" is one row. Its element 0
        // is the angle and must be the same text; the rest are compared as lengths. Arrays
        // elsewhere pass their own flag on.
        const bool row = where == ".table[]";
        for (std::size_t i = 0; i < mm.size(); ++i) compare(mm[i], in[i], where + "[]", row ? i > 0 : length);
    } else if (!length) {
        EXPECT_EQ(mm, in) << where;
    } else {
        const std::string m = mm.get<std::string>(), z = in.get<std::string>();
        const int k = decimals(m);
        // An inch is 25.4 mm, so one decimal more keeps the inch figure from being much coarser
        // than the millimetre one.
        EXPECT_EQ(decimals(z), k + 1) << where << ": " << m << " mm, " << z << " in";
        const long double differenz =
            std::fabs(*calc::zahl_lesen(z, calc::englisch) * 25.4L - *calc::zahl_lesen(m, calc::englisch));
        // Half a unit in each last place, in millimetres. With k = 2 the inch text may be off by
        // 0.0005 in = 0.0127 mm and the other by 0.005 mm, 0.0177 together; 1e-9 leaves room for
        // the arithmetic.
        EXPECT_LE(differenz, (25.4L / 20 + 0.5L) * std::pow(10.0L, -k) + 1e-9L)
            << where << ": " << m << " mm, " << z << " in";
    }
}

// Each length is the inch value below times 25.4 exactly, such as 1.75 * 25.4 = 44.45.
// ein_zuendwinkel is not a length and stays 18 in both. A new length has to be added to both
// objects.
const json mm_fields = {{"ein_hub", "44.45"},         {"ein_bohr", "38.1"},          {"ein_pleuel", "85.725"},
                        {"ein_kolben", "50.8"},       {"ein_schraenkung", "1.5875"}, {"ein_zuendwinkel", "18"},
                        {"kolbenstand", "-0.396875"}, {"ein_abstand_a", "25.4"},     {"ein_abstand_u", "34.925"},
                        {"ein_abstand_e", "69.85"}};
const json in_fields = {{"ein_hub", "1.75"},          {"ein_bohr", "1.5"},           {"ein_pleuel", "3.375"},
                        {"ein_kolben", "2"},          {"ein_schraenkung", "0.0625"}, {"ein_zuendwinkel", "18"},
                        {"kolbenstand", "-0.015625"}, {"ein_abstand_a", "1"},        {"ein_abstand_u", "1.375"},
                        {"ein_abstand_e", "2.75"}};

TEST(BatchUnit, InchesAsMillimetres) {
    // Values that the unit must leave alone have the same text in both objects: speeds, angles,
    // port_area and clearance. The two pipe cases describe the port differently, once by its area
    // and once by an exhaust window.
    const struct {
        const char* kind;
        json mm, in;  // the kind's object in each unit
    } cases[] = {
        {"table", {{"from", "0"}, {"to", "360"}, {"step", "5"}}, {{"from", "0"}, {"to", "360"}, {"step", "5"}}},
        {"ports", {{"rpm", "9000"}, {"clearance", "5.8"}}, {{"rpm", "9000"}, {"clearance", "5.8"}}},
        {"edges",
         {{"exhaust", "192"}, {"transfer", "130"}, {"intake", "150"}},
         {{"exhaust", "192"}, {"transfer", "130"}, {"intake", "150"}}},
        {"ignition", {{"distance", "1.5875"}}, {{"distance", "0.0625"}}},
        {"timearea",
         {{"rpm", "11500"},
          {"exhaust", {{"ports", "1"}, {"width", "26.9875"}, {"radius", "3.175"}, {"height", "25.4"}}},
          {"transfer", {{"ports", "2"}, {"width", "14.2875"}}},
          {"intake", {{"developed_width", "31.75"}}}},
         {{"rpm", "11500"},
          {"exhaust", {{"ports", "1"}, {"width", "1.0625"}, {"radius", "0.125"}, {"height", "1"}}},
          {"transfer", {{"ports", "2"}, {"width", "0.5625"}}},
          {"intake", {{"developed_width", "1.25"}}}}},
        {"pipe",
         {{"rpm", "11500"},
          {"class", "mx"},
          {"stages", "3"},
          {"port_area", "1045"},
          {"port_length", "38.1"},
          {"seam", "6.35"},
          {"thickness", "0.79375"}},
         {{"rpm", "11500"},
          {"class", "mx"},
          {"stages", "3"},
          {"port_area", "1045"},
          {"port_length", "1.5"},
          {"seam", "0.25"},
          {"thickness", "0.03125"}}},
        {"pipe",
         {{"rpm", "11500"},
          {"class", "gp"},
          {"stages", "2"},
          {"exhaust", {{"width", "26.9875"}, {"radius", "3.175"}, {"height", "25.4"}}}},
         {{"rpm", "11500"},
          {"class", "gp"},
          {"stages", "2"},
          {"exhaust", {{"width", "1.0625"}, {"radius", "0.125"}, {"height", "1"}}}}},
    };
    for (const auto& c : cases) {
        const json mm = ask({{c.kind, c.mm}, {"fields", mm_fields}});
        // Naming "mm" must give the same answer as leaving the unit out.
        const json mm_named = ask({{c.kind, c.mm}, {"fields", mm_fields}, {"unit", "mm"}});
        const json in = ask({{c.kind, c.in}, {"fields", in_fields}, {"unit", "in"}});
        // Two requests refused with the same message would otherwise pass the comparison.
        ASSERT_FALSE(mm.contains("error")) << c.kind << ": " << mm.dump();
        EXPECT_EQ(mm_named, mm) << c.kind;
        compare(mm, in, "", false);
    }
}

// Covers a unit on requests that take none, an unknown unit and a value that is not a string.
TEST(BatchUnit, RefusedWhereItDoesNotBelong) {
    // English at the source, German where German is chosen.
    const struct {
        json request;
        // An empty fehler means that the German text is not checked for that case.
        std::string error, fehler;
    } cases[] = {
        {{{"read", "1"}, {"unit", "in"}},
         R"(Only a "table", "ports", "edges", "ignition", "timearea" or "pipe" request takes a "unit".)",
         R"(Nur eine Anfrage "table", "ports", "edges", "ignition", "timearea" oder "pipe" nimmt eine "unit".)"},
        {{{"fields", {{"ein_hub", "44"}}}, {"clicks", json::array()}, {"unit", "mm"}},
         R"(Only a "table", "ports", "edges", "ignition", "timearea" or "pipe" request takes a "unit".)",
         R"(Nur eine Anfrage "table", "ports", "edges", "ignition", "timearea" oder "pipe" nimmt eine "unit".)"},
        {{{"ignition", {{"distance", "1"}}}, {"unit", "inch"}},
         R"(The value of "unit" must be "mm" or "in", not "inch".)",
         R"(Der Wert von "unit" muss "mm" oder "in" sein, nicht "inch".)"},
        {{{"ignition", {{"distance", "1"}}}, {"unit", nullptr}}, R"(The value of "unit" must be a string.)", ""},
    };
    // The language is shared by the whole process, so the one in force is kept and put back at the
    // end.
    const numtext::Sprache vorher = numtext::sprache();
    for (const auto& c : cases) {
        numtext::sprache_waehlen(numtext::Sprache::englisch);
        // An answer without "error" reads as an empty string here, so a request wrongly accepted
        // shows up as a failed comparison and not as an exception.
        EXPECT_EQ(ask(c.request).value("error", ""), c.error) << c.request.dump();
        numtext::sprache_waehlen(numtext::Sprache::deutsch);
        if (!c.fehler.empty()) {
            EXPECT_EQ(ask(c.request).value("error", ""), c.fehler) << c.request.dump();
        }
    }
    // Failed EXPECT checks do not leave the test, so the language is put back after them as well.
    numtext::sprache_waehlen(vorher);
}

}  // namespace
