// Windows given as lists and solving backwards, through varnholt-batch's answers: a racing
// cylinder's figures are the core's, a solved edge or width fed back meets its target to the
// digits it was typed with, and the refusals name the limit and the unit.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "batch/batch.h"
#include "numtext/texts.h"
#include "tuner/port_events.h"
#include "tuner/timearea.h"

using json = nlohmann::json;

namespace {

// Numbers in requests and answers are in German notation here, with a decimal comma. The language
// of refusals is a separate setting, chosen with sprache_waehlen.
json ask(const json& request) { return json::parse(batch::antworten(request.dump(), calc::deutsch)); }

// The first test enters ein_hub, ein_bohr, ein_pleuel and ein_schraenkung again as numbers in its
// ZylinderZahlen, so a change here has to be made there as well.
const json fields = {{"ein_hub", "54,5"},   {"ein_bohr", "54"},        {"ein_pleuel", "110"},
                     {"ein_kolben", "70"},  {"ein_schraenkung", "1,5"}, {"kolbenstand", "0"},
                     {"ein_abstand_a", "27"}, {"ein_abstand_u", "40,5"}, {"ein_abstand_e", "101"}};

const json exhaust = json::array({{{"name", "main"}, {"width", "38"}, {"bridge", "4"}, {"radius", "4"},
                                   {"far_radius", "6"}, {"height", "20"}, {"edge", "27"}},
                                  {{"name", "aux"}, {"ports", "2"}, {"width", "12"}, {"radius", "2"},
                                   {"height", "12"}, {"edge", "29"}}});
// C is given by its developed width where A and B have a width, which lets the tests below cover
// both keys. Its position has no counterpart in the figures handed to the core, so it must not
// alter them.
const json transfer = json::array({{{"name", "A"}, {"ports", "2"}, {"width", "16"}, {"radius", "2"}, {"edge", "40,5"}},
                                   {{"name", "B"}, {"ports", "2"}, {"width", "14"}, {"edge", "41"}},
                                   {{"name", "C"}, {"developed_width", "18"}, {"radius", "3"}, {"far_radius", "2"},
                                    {"height", "9"}, {"edge", "41,5"}, {"position", "180"}}});
// The window has no name on purpose: the answer is expected to call it "intake 1".
const json intake = json::array({{{"width", "36"}, {"radius", "5"}, {"height", "25"}, {"edge", "101"}}});

// Only the exhaust and transfer windows vary between requests; speed, intake and fields stay
// fixed, so a solved window can be put back under the same conditions.
json timearea(const json& e, const json& t) {
    return {{"timearea", {{"rpm", "11500"}, {"exhaust", e}, {"transfer", t}, {"intake", intake}}}, {"fields", fields}};
}

std::string text(double v, calc::Muster m) { return calc::zahl_schreiben(v, m, calc::deutsch); }

}  // namespace

TEST(BatchWindows, AListOfWindowsAnswersTheCoresFigures) {
    const json answer = ask(timearea(exhaust, transfer)).at("timearea");

    calc::ZylinderZahlen z{calc::triebwerk_pruefen(54.5L, 110, 1.5L), 54, {}, calc::Ext(40.5L), calc::Ext(11500), {},
                           calc::StaEinheit::ms_mm2_cm3};
    // The braces at the calls follow the order ports, width, developed width, radius, height, far
    // radius, bridge. Swapping two of them still compiles and gives other figures.
    const auto fenster = [](const char* name, calc::FensterZahlen f, long double x) {
        return calc::KanalFenster{name, f, x, calc::Eingabe::fensterliste};
    };
    // Index 0 is exhaust, 1 transfer and 2 intake, the order that kinds repeats below. main and C
    // name no ports in the request and are entered here with 1.
    z.kanaele[0] = {fenster("main", {1, 38, std::nullopt, 4, 20, 6, 4}, 27),
                    fenster("aux", {2, 12, std::nullopt, 2, 12}, 29)};
    z.kanaele[1] = {fenster("A", {2, 16, std::nullopt, 2, std::nullopt}, 40.5L),
                    fenster("B", {2, 14, std::nullopt, std::nullopt, std::nullopt}, 41),
                    fenster("C", {1, std::nullopt, 18, 3, 9, 2}, 41.5L)};
    // The request's edge of 101 less the 70 of ein_kolben gives the 31 used here.
    z.kanaele[2] = {fenster("intake 1", {std::nullopt, 36, std::nullopt, 5, 25}, 31)};
    const calc::ZylinderQuerschnitte q = calc::zylinder_rechnen(z);

    const char* kinds[] = {"exhaust", "transfer", "intake"};
    for (std::size_t i = 0; i < 3; ++i) {
        const json& kind = answer.at(kinds[i]);
        EXPECT_EQ(kind.at("angle_area"), text(q.kanaele[i]->summe.winkelflaeche, calc::Muster::f5_2));
        EXPECT_EQ(kind.at("sta"), text(*q.kanaele[i]->summe.sta, calc::Muster::f5_3));
        // Has to stop the test on a mismatch, because the loop below indexes both lists by the
        // same j.
        ASSERT_EQ(kind.at("windows").size(), q.kanaele[i]->fenster.size());
        for (std::size_t j = 0; j < q.kanaele[i]->fenster.size(); ++j) {
            const calc::FensterQuerschnitt& f = q.kanaele[i]->fenster[j];
            // Compares the whole object, so a key too many in the answer fails as well as a wrong
            // figure.
            EXPECT_EQ(kind.at("windows")[j],
                      json({{"name", f.name},
                            {"opens", text(f.zeit.oeffnet, calc::Muster::f5_3)},
                            {"closes", text(f.zeit.schliesst, calc::Muster::f5_3)},
                            {"angle_area", text(f.winkelflaeche, calc::Muster::f5_2)},
                            {"sta", text(*f.sta, calc::Muster::f5_3)}}));
        }
    }
    EXPECT_EQ(answer.at("blowdown"), json({{"angle_area", text(q.vorauslass->winkelflaeche, calc::Muster::f5_2)},
                                           {"sta", text(*q.vorauslass->sta, calc::Muster::f5_3)}}));
}

TEST(BatchWindows, ASolvedEdgeOrWidthFedBackMeetsTheTarget) {
    struct Case {
        const char* kind;
        const char* window;
        const char* unknown;
        const char* target;  // with as many decimals as it is to be met
        const char* unit;
    };
    // The blowdown cases name exhaust windows, since main and aux are the ones being solved for.
    // The last case gives its target in s/m, the others leave the unit out.
    const Case cases[] = {
        {"exhaust", "main", "edge", "16,750", ""},  {"exhaust", "aux", "width", "16,25", ""},
        {"transfer", "A", "edge", "10,100", ""},    {"transfer", "C", "width", "10,55", ""},
        {"blowdown", "main", "edge", "1,300", ""},  {"blowdown", "aux", "width", "1,25", ""},
        {"exhaust", "main", "edge", "0,0165", "s/m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.window + " " + c.unknown + " " + c.target);
        json solve = {{"rpm", "11500"}, {"kind", c.kind}, {"window", c.window}, {"target_sta", c.target},
                      {"unknown", c.unknown}, {"exhaust", exhaust}, {"transfer", transfer}};
        // The key is left out altogether for an empty unit, so these cases also cover the default.
        if (*c.unit) solve["sta_unit"] = c.unit;
        const json answer = ask({{"solve", solve}, {"fields", fields}});
        ASSERT_TRUE(answer.contains("solve")) << answer.dump();
        const json& s = answer.at("solve");

        // The window with the answer's edge or width, in a timearea request.
        json e = exhaust;
        json t = transfer;
        // A reference, so that the edit below lands in e or t itself. Blowdown falls to the
        // exhaust list along with exhaust.
        json& liste = std::string(c.kind) == "transfer" ? t : e;
        for (json& w : liste)
            if (w.at("name") == c.window) {
                // The answer's text goes in unchanged, with the digits a user would copy. A solved
                // width replaces whichever width key the window already has, developed_width for
                // C, so that it never carries both.
                if (std::string(c.unknown) == "edge") w["edge"] = s.at("edge").get<std::string>();
                else w[w.contains("width") ? "width" : "developed_width"] = s.at("width").get<std::string>();
            }
        const json q = ask(timearea(e, t)).at("timearea");
        const json& figure = q.at(std::string(c.kind));
        // Solving and computing forward must print the same text, not merely close numbers.
        EXPECT_EQ(figure.at("sta"), s.at("sta"));
        // The STA in the target's unit, written with the target's decimals, is the target.
        const std::string ziel = c.target;
        // "16,750" has 6 characters and its comma at 2, which gives 3 decimals; "0,0165" gives 4.
        const auto decimals = static_cast<int>(ziel.size() - ziel.find(',') - 1);
        double sta = std::stod(std::string(s.at("sta")).replace(std::string(s.at("sta")).find(','), 1, "."));
        // 1 ms·mm²/cm³ is 0.001 s/m, so a target of 0,0165 s/m belongs to an answer near 16,5.
        if (*c.unit) sta /= 1000;
        // For "16,25" the bound below is 0.005 + 0.0005 = 0.0055. In s/m the answer's own rounding
        // shrinks by 1000 too, so "0,0165" is allowed 0.00005 + 0.0000005.
        const double target = std::stod(std::string(ziel).replace(ziel.find(','), 1, "."));
        // The answer's STA has 3 decimals: within half the target's last digit and its rounding.
        EXPECT_LE(std::abs(sta - target), 0.5 * std::pow(10.0, -decimals) + (*c.unit ? 5e-7 : 5e-4)) << s.dump();
        // Target and answer then have the same number of decimals and the same unit, so the texts
        // themselves must agree.
        if (decimals == 3 && !*c.unit) {
            EXPECT_EQ(s.at("sta"), c.target);
        }
    }
}

TEST(BatchWindows, RefusalsNameTheLimitAndTheUnit) {
    // The language applies to the whole process, so it is set here and not left to whichever test
    // ran before.
    numtext::sprache_waehlen(numtext::Sprache::englisch);
    // The highest edge reachable within the stroke: the window opening at a hair below TDC.
    json top = exhaust;
    // This is the stroke of 54,5 times 10^-9: not quite zero, yet too small to show in the printed
    // STA.
    top[0]["edge"] = "0,0000000545";
    const std::string highest = ask(timearea(top, transfer)).at("timearea").at("exhaust").at("sta");
    // 80 lies beyond what any edge of this window can give, which forces the refusal that states
    // the maximum.
    const json solve = {{"rpm", "11500"}, {"kind", "exhaust"}, {"window", "main"}, {"target_sta", "80"},
                        {"unknown", "edge"}, {"exhaust", exhaust}};
    // The refusal in the language of the command line (English here), its number in that language's separators.
    std::string limit = highest.substr(highest.find_first_not_of(' '));
    // The limit was read from an answer with a decimal comma, while the English refusal writes a
    // point.
    for (char& c : limit)
        if (c == ',') c = '.';
    EXPECT_EQ(ask({{"solve", solve}, {"fields", fields}}).at("error"),
              "No edge within the stroke reaches this target STA: at most " + limit + " ms·mm²/cm³");

    // 0,0155 without a unit is taken as ms·mm²/cm³, where it is tiny; as s/m it would be 15,5 in
    // that unit. The refusal is expected to ask about exactly this mix-up.
    const json units = {{"timearea", {{"rpm", "11500"}, {"sta_target", {{"exhaust", "0,0155"}}}, {"exhaust", exhaust}}},
                        {"fields", fields}};
    const std::string error = ask(units).at("error");
    EXPECT_NE(error.find("; is it meant in s/m? 1 ms·mm²/cm³ = 0.001 s/m"), std::string::npos) << error;
}

TEST(BatchWindows, TheNewRefusalsInBothLanguages) {
    struct Case {
        json request;
        const char* english;
        const char* german;
    };
    // The first two requests lack the speed and the fields, yet the answer must name the bad value
    // or key, so that check has to come ahead of the one for missing entries. The third is filled
    // in far enough for the window's name to be looked up.
    const Case cases[] = {
        {{{"solve", {{"kind", "exhaust"}, {"unknown", "height"}}}},
         R"(The "unknown" of "solve" must be "edge" or "width".)", R"(Die "unknown" von "solve" muss "edge" oder "width" sein.)"},
        {{{"timearea", {{"exhaust", json::array({{{"wide", "1"}}})}}}},
         R"(Unknown key "wide" in a window of "exhaust": it takes "ports", "width", "developed_width", "radius", )"
         R"("height", "far_radius", "bridge", "name", "edge" and "position".)",
         R"(Unbekannter Schlüssel "wide" in einem Fenster von "exhaust": er nimmt "ports", "width", )"
         R"("developed_width", "radius", "height", "far_radius", "bridge", "name", "edge" und "position".)"},
        {{{"solve", {{"kind", "exhaust"}, {"unknown", "edge"}, {"rpm", "11500"}, {"target_sta", "16"},
                     {"window", "boost"}, {"exhaust", exhaust}}},
          {"fields", fields}},
         R"(No window named "boost" among the windows of "exhaust".)",
         R"(Kein Fenster namens "boost" unter den Fenstern von "exhaust".)"},
    };
    for (const Case& c : cases) {
        // The refusal is worded while the request is answered, so the language must be switched
        // before each call.
        numtext::sprache_waehlen(numtext::Sprache::englisch);
        const json english = ask(c.request);
        numtext::sprache_waehlen(numtext::Sprache::deutsch);
        const json german = ask(c.request);
        EXPECT_EQ(english, json({{"error", c.english}}));
        EXPECT_EQ(german, json({{"error", c.german}}));
    }
    // Leaves English in force for tests that run later in the same process.
    numtext::sprache_waehlen(numtext::Sprache::englisch);
}
