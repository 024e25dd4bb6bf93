#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "batch/batch.h"
#include "batch/request.h"
#include "batch/session.h"
#include "numtext/texts.h"
#include "tuner/degree_table.h"
#include "tests/batch/command_output.h"

using nlohmann::json;

namespace {

// The requests' own messages are English at their source, as these tests expect them; a test of
// German texts chooses German and goes back to English.
class English : public testing::Environment {
    void SetUp() override { numtext::sprache_waehlen(numtext::Sprache::englisch); }
};
const testing::Environment* const in_english = testing::AddGlobalTestEnvironment(new English);

// Runs lines through the varnholt-batch process, its messages in the language `lang` names, and
// returns its answer lines.
std::vector<std::string> run_process(const std::string& input, const std::string& name, const std::string& lang) {
    const std::string input_path = testing::TempDir() + name;
    {
        std::ofstream file(input_path, std::ios::binary);
        file << input;
    }
#ifdef _WIN32
    const std::string command = std::string("\"\"") + VARNHOLT_BATCH_EXE + "\" --lang " + lang + " < \"" + input_path + "\"\"";
#else
    const std::string command = std::string("LC_ALL=C ") + VARNHOLT_BATCH_EXE + " --lang " + lang + " < " + input_path;
#endif
    std::istringstream lines(testing_process::command_output(command));
    std::vector<std::string> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    return answers;
}

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

json ask(const std::string& line, calc::Separators defaults = calc::englisch) {
    return json::parse(batch::antworten(line, defaults));
}

TEST(Batch, ReadAnswersTheExtendedBits) {
    EXPECT_EQ(ask(R"({"read": "41,4", "decimal": ",", "thousands": "."})"),
              json({{"number", "4004a59999999999999a"}}));
    EXPECT_EQ(ask(R"({"read": "1"})"), json({{"number", "3fff8000000000000000"}}));
    EXPECT_EQ(ask(R"({"read": "-0"})"), json({{"number", "80000000000000000000"}}));
    EXPECT_EQ(ask(R"({"read": "-inf"})"), json({{"number", "ffff8000000000000000"}}));
    EXPECT_EQ(ask(R"({"read": "41,4"})"), json({{"number", nullptr}}));  // English defaults
    EXPECT_EQ(ask(R"({"read": "41,4"})", calc::deutsch), json({{"number", "4004a59999999999999a"}}));
    // A NUL inside a text is a character like any other.
    EXPECT_EQ(ask(R"({"read": "1\u00002"})"), json({{"number", nullptr}}));
    EXPECT_EQ(ask(R"({"read": "12\u0000"})"), json({{"number", "4002c000000000000000"}}));
}

TEST(Batch, WriteFormatsTheDoubleBits) {
    EXPECT_EQ(ask(R"({"write": "3ff8000000000000", "pattern": "%5.2f", "decimal": ","})"),
              json({{"text", " 1,50"}}));
    EXPECT_EQ(ask(R"({"write": "8000000000000000", "pattern": "%5.3f"})"), json({{"text", "-0.000"}}));
    EXPECT_EQ(ask(R"({"write": "7FF8000000000000", "pattern": "%5.3f"})"), json({{"text", "  Nan"}}));
}

TEST(Batch, FieldsRunTheClicks) {
    // The hint is the calculator's text, expected here in German.
    numtext::sprache_waehlen(numtext::Sprache::deutsch);
    const json answer = ask(
        R"({"fields": {"ein_zuendwinkel": "20"}, "clicks": ["button_S51Click", "button_HubraumClick"],)"
        R"( "decimal": ",", "thousands": "."})");
    const json& f = answer.at("fields");
    EXPECT_EQ(f.size(), 27u);
    EXPECT_EQ(f.at("aus_hub_effektiv"), "44,01");
    EXPECT_EQ(f.at("aus_hubraum"), "49,92");
    EXPECT_EQ(f.at("aus_zzp"), "1,501");  // the preset set z back to 19
    EXPECT_EQ(f.at("aus_zzp_ms"), "1,504");
    EXPECT_EQ(f.at("kolbenstand"), "0");
    EXPECT_EQ(f.at("hinweis"), "Hinweise");
    EXPECT_EQ(ask(R"({"fields": {}})").at("fields").at("hinweis"), "Hinweise");
    numtext::sprache_waehlen(numtext::Sprache::englisch);
}

TEST(Batch, EveryBadRequestGetsOneError) {
    const std::vector<std::string> bad = {
        "",
        "not json",
        "[1, 2]",
        "\"read\"",
        R"({"read": 5})",
        R"({"read": "1", "write": "3ff8000000000000", "pattern": "%5.2f"})",
        R"({"decimal": ","})",
        R"({"read": "1", "colour": "red"})",
        R"({"read": "1", "decimal": ",,"})",
        R"({"read": "1", "decimal": ""})",
        R"({"read": "1", "pattern": "%5.2f"})",
        R"({"write": "3ff8", "pattern": "%5.2f"})",
        R"({"write": "3ff800000000000g", "pattern": "%5.2f"})",
        R"({"write": "3ff8000000000000"})",
        R"({"write": "3ff8000000000000", "pattern": "%5.4f"})",
        R"({"fields": {"ein_hubb": "1"}})",
        R"({"fields": {"ein_hub": 44}})",
        R"({"fields": [], "clicks": []})",
        R"({"fields": {}, "clicks": ["button_OKClick"]})",
        R"({"fields": {}, "clicks": "button_S51Click"})",
        R"({"table": "0 to 360"})",
        R"({"table": {"from": "0", "to": "360"}})",
        R"({"table": {"from": "0", "to": "360", "step": 1}})",
        R"({"table": {"from": "0", "to": "360", "step": "1", "by": "1"}})",
        R"({"ports": {"speed": "9000"}})",
        R"({"ports": [], "fields": {}})",
        R"({"ports": {}, "table": {"from": "0", "to": "1", "step": "1"}})",
        R"({"ports": {}, "fields": {}, "clicks": ["button_S51Click"]})",
        R"({"edges": {"exhaust": 192}})",
        R"({"edges": {"auslass": "192"}})",
        R"({"edges": ["192"]})",
        R"({"edges": {}, "ignition": {"distance": "1"}})",
        R"({"ignition": {}})",
        R"({"ignition": {"distance": "1", "angle": "2"}})",
        R"({"ignition": "1,504"})",
        R"({"timearea": "11500"})",
        R"({"timearea": {"auslass": {"width": "27"}}})",
        R"({"timearea": {"exhaust": ["27"]}})",
        R"({"timearea": {"exhaust": {"width": 27}}})",
        R"({"timearea": {"exhaust": {"breite": "27"}}})",
        R"({"timearea": {"exhaust": {"width": {"mm": "27"}}}})",
        R"({"timearea": {"rpm": 9000}})",
        R"({"timearea": {}, "ports": {}})",
        R"({"pipe": "11500"})",
        R"({"pipe": {"klasse": "mx"}})",
        R"({"pipe": {"rpm": 11500}})",
        R"({"pipe": {"proportions": "0,1"}})",
        R"({"pipe": {"proportions": [0.1]}})",
        R"({"pipe": {"exhaust": {"breite": "27"}}})",
        R"({"pipe": {}, "timearea": {}})",
        R"({"read": "1", "fields": {}})",
        std::string(100000, '['),
        "{\"read\": \"1\"} trailing",
    };
    for (const std::string& line : bad) {
        const json answer = ask(line);
        ASSERT_EQ(answer.size(), 1u) << line.substr(0, 80);
        EXPECT_TRUE(answer.contains("error")) << line.substr(0, 80);
        EXPECT_TRUE(answer.at("error").is_string());
    }
    EXPECT_EQ(ask(R"({"fields": {}, "clicks": ["button_OKClick"]})").at("error"),
              "Unknown handler \"button_OKClick\".");
}

// Unicode's line ends other than LF and CR are written as escapes: each answer is one line for a
// reader that splits on them, and reads back as the text given.
TEST(Batch, AnswersAreOneLineForEveryReader) {
    const std::string text = "a\u2028b\u2029c\u0085d\u00a0\u20ace";
    const std::string answer = batch::antworten(json{{"fields", {{"hinweis", text}}}}.dump(), calc::deutsch);
    for (const char* raw : {"\u2028", "\u2029", "\u0085"}) EXPECT_EQ(answer.find(raw), std::string::npos) << raw;
    EXPECT_NE(answer.find(R"(a\u2028b\u2029c\u0085d)"), std::string::npos) << answer;
    EXPECT_EQ(json::parse(answer).at("fields").at("hinweis"), text);
    // In an error's quote as well.
    const std::string error = batch::antworten(R"({"read": "1", "\u2028": 1})", calc::deutsch);
    EXPECT_EQ(error, R"({"error":"Unknown key \"\u2028\"."})");
}

// A request runs up to max_clicks clicks; one more is refused before any runs.
// Every error that quotes the request writes a control character in it visibly, as \u00XX, and
// goes on after it to its end.
TEST(Batch, CitedControlCharactersAreSeen) {
    const std::pair<std::string, std::string> faelle[] = {
        {R"({"read": "1", "x\u0000y": "1"})", R"(Unknown key "x\u0000y".)"},
        {R"({"fields": {"ein_hub\u0000": "1"}})", R"(Unknown field "ein_hub\u0000".)"},
        {R"({"fields": {}, "clicks": ["button_S51Click\t\u001f"]})", R"(Unknown handler "button_S51Click\u0009\u001f".)"},
        {R"({"write": "3ff8000000000000", "pattern": "%5.2f\u0000%5.3f"})",
         R"(Unknown pattern "%5.2f\u0000%5.3f": use "%5.2f" or "%5.3f".)"},
        {R"({"table": {"from": "0", "to": "1", "step": "1", "\u007f\u0085": "1"}})",
         R"(Unknown key "\u007f\u0085" in "table": it takes "from", "to" and "step".)"},
        {R"({"ports": {"\r\n": "1"}})", R"(Unknown key "\u000d\u000a" in "ports": it takes "rpm" and "clearance".)"},
        {R"({"edges": {"a\u0000": "1"}})", R"(Unknown key "a\u0000" in "edges": it takes "exhaust", "transfer" and "intake".)"},
        {R"({"ignition": {"\u0000": "1"}})", R"(Unknown key "\u0000" in "ignition": it takes "distance".)"},
        {R"({"read": "1", "read": "2\u0000"})", R"(The key "read" appears twice in one object.)"},
        {R"({"read": "1", "a\u0000b": 1, "a\u0000b": 2})", R"(The key "a\u0000b" appears twice in one object.)"},
    };
    for (const auto& [line, error] : faelle) {
        const json answer = ask(line);
        EXPECT_EQ(answer.value("error", ""), error) << line;
    }
}

// Whether an answer holds figures only: no text of it a NaN or an infinity as numbers are written.
bool endlich(const json& value) {
    if (value.is_string()) {
        const std::string& t = value.get_ref<const std::string&>();
        return t.find("Nan") == std::string::npos && t.find("Inf") == std::string::npos;
    }
    for (const auto& v : value) if (!endlich(v)) return false;
    return true;
}

// Every number of the tuner's request kinds, each in turn given the texts below, gets either
// finite figures or an error naming that input. The key is a path into the request.
TEST(Batch, EveryNumberGetsFiguresOrNamesItself) {
    const json felder = {{"ein_hub", "44"},       {"ein_bohr", "38"},      {"ein_pleuel", "85"},
                         {"ein_kolben", "50"},    {"ein_schraenkung", "2"}, {"kolbenstand", "0"},
                         {"ein_abstand_a", "26"}, {"ein_abstand_u", "35"}, {"ein_abstand_e", "69"}};
    const std::vector<std::string> motor = {"ein_hub", "ein_pleuel", "ein_schraenkung"};
    const std::vector<std::string> kanten = {"ein_kolben", "kolbenstand", "ein_abstand_a", "ein_abstand_u",
                                             "ein_abstand_e"};
    struct Art {
        json anfrage;
        std::vector<std::string> zahlen;  // "/table/from", or a field's name
    };
    const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Art arten[] = {
        {{{"table", {{"from", "0"}, {"to", "360"}, {"step", "45"}}}},
         mit({"/table/from", "/table/to", "/table/step"}, motor)},
        {{{"ports", {{"rpm", "9000"}, {"clearance", "5.8"}}}},
         mit(mit({"/ports/rpm", "/ports/clearance", "ein_bohr"}, motor), kanten)},
        {{{"edges", {{"exhaust", "192"}, {"transfer", "130"}, {"intake", "150"}}}},
         mit(mit({"/edges/exhaust", "/edges/transfer", "/edges/intake", "ein_kolben", "kolbenstand"}, motor), {})},
        {{{"ignition", {{"distance", "1.504"}}}}, mit({"/ignition/distance"}, motor)},
        {{{"timearea",
           {{"rpm", "11500"},
            {"exhaust", {{"ports", "1"}, {"width", "27"}, {"radius", "3"}, {"height", "25"}}},
            {"transfer", {{"ports", "2"}, {"width", "15"}}},
            {"intake", {{"ports", "1"}, {"developed_width", "30"}, {"radius", "2"}}}}}},
         mit(mit({"/timearea/rpm", "/timearea/exhaust/ports", "/timearea/exhaust/width", "/timearea/exhaust/radius",
                  "/timearea/exhaust/height", "/timearea/transfer/ports", "/timearea/transfer/width",
                  "/timearea/intake/ports", "/timearea/intake/developed_width", "/timearea/intake/radius", "ein_bohr"},
                 motor),
             kanten)},
    };
    // Inputs that are judged together, where a failure names the one its message explains: the
    // table's range (an end before the start, too many steps), the crank (one that cannot turn
    // names the rod), an edge's travel (d + k, the intake's less K), a window beside its bore.
    const std::vector<std::string> gruppen[] = {
        {"from", "to", "step"},
        motor,
        kanten,
        {"exhaust.width", "exhaust.radius", "ein_bohr"},
        {"transfer.width", "ein_bohr"},
        {"intake.developed_width", "intake.radius", "ein_bohr"},
    };
    const char* texte[] = {"0", "-0", "1e-300", "1e300", "inf", "-inf", "nan"};
    for (const Art& art : arten) {
        for (const std::string& zahl : art.zahlen) {
            for (const char* text : texte) {
                json anfrage = art.anfrage;
                anfrage["fields"] = felder;
                std::string name = zahl;
                if (zahl.front() == '/') {
                    anfrage[json::json_pointer(zahl)] = text;
                    // The key an error names: the request's own, or a port kind's "exhaust.radius".
                    const auto zweite = zahl.find('/', 1);
                    name = zahl.substr(zweite + 1);
                    std::replace(name.begin(), name.end(), '/', '.');
                } else {
                    anfrage["fields"][zahl] = text;
                }
                const json antwort = ask(anfrage.dump());
                const std::string fall = name + " = " + text + ": " + antwort.dump();
                if (antwort.contains("error")) {
                    const std::string input = antwort.value("input", "");
                    const auto in = [](const std::vector<std::string>& g, const std::string& n) {
                        return std::find(g.begin(), g.end(), n) != g.end();
                    };
                    bool verwandt = false;
                    for (const auto& g : gruppen) verwandt = verwandt || (in(g, name) && in(g, input));
                    EXPECT_TRUE(input == name || verwandt) << fall;
                } else {
                    EXPECT_TRUE(endlich(antwort)) << fall;
                }
            }
        }
    }
}

TEST(Batch, ClicksUpToTheLimit) {
    const auto request = [](std::size_t clicks) {
        std::string line = R"({"fields": {}, "clicks": ["button_S51Click")";
        for (std::size_t i = 1; i < clicks; ++i) line += R"(, "button_HubraumClick")";
        return line + R"(], "decimal": ",", "thousands": "."})";
    };
    const json most = ask(request(batch::max_clicks));
    ASSERT_TRUE(most.contains("fields")) << most.dump();
    EXPECT_EQ(most.at("fields").at("aus_hubraum"), "49,92");
    EXPECT_EQ(ask(request(batch::max_clicks + 1)),
              json({{"error", "A request holds at most 256 clicks; this one holds 257."}}));
}

// Hostile lines, each with the one answer it gets.
TEST(Batch, HostileLinesGetOneError) {
    using namespace std::string_literals;
    const std::string separator_error =
        "cannot be a separator: a digit, \"+\", \"-\", an ASCII letter or a control character.";
    const std::string nul_error =
        "The line holds a NUL byte, which is not valid JSON (within a text, write \\u0000).";
    const std::string long_name = std::string(64, 'k');
    struct Case {
        const char* name;
        std::string line;
        std::string error;
    };
    const Case cases[] = {
        {"NUL before garbage", "{\"read\":\"1\"}\0garbage"s, nul_error},
        {"NUL between requests", "{\"read\":\"1\"}\0{\"read\":\"2\"}"s, nul_error},
        {"NUL only", "\0"s, nul_error},
        {"digit as decimal", R"({"read": "44", "decimal": "4"})",
         "The value of \"decimal\" " + separator_error},
        {"minus as decimal", R"({"read": "-5", "decimal": "-"})",
         "The value of \"decimal\" " + separator_error},
        {"plus as thousands", R"({"read": "5", "thousands": "+"})",
         "The value of \"thousands\" " + separator_error},
        {"exponent letter", R"({"read": "1e5", "decimal": "e"})",
         "The value of \"decimal\" " + separator_error},
        {"capital exponent letter", R"({"read": "1", "thousands": "E"})",
         "The value of \"thousands\" " + separator_error},
        {"letter of Inf", R"({"read": "1", "decimal": "I"})", "The value of \"decimal\" " + separator_error},
        {"letter of Nan", R"({"read": "1", "thousands": "n"})",
         "The value of \"thousands\" " + separator_error},
        {"other letter", R"({"write": "3ff8000000000000", "pattern": "%5.2f", "decimal": "x"})",
         "The value of \"decimal\" " + separator_error},
        {"tab", R"({"read": "1", "thousands": "\t"})", "The value of \"thousands\" " + separator_error},
        {"code 0", R"({"read": "1", "decimal": "\u0000"})", "The value of \"decimal\" " + separator_error},
        {"code 31", R"({"fields": {}, "decimal": "\u001f"})", "The value of \"decimal\" " + separator_error},
        {"duplicate key", R"({"read": "1", "read": "2"})", "The key \"read\" appears twice in one object."},
        {"duplicate field", R"({"fields": {"ein_hub": "1", "ein_bohr": "2", "ein_hub": "3"}})",
         "The key \"ein_hub\" appears twice in one object."},
        {"long key", R"({"read": "1", ")" + std::string(50000, 'k') + R"(": 1})",
         "Unknown key \"" + long_name + "…\"."},
        {"key of 64 characters", R"({"read": "1", ")" + long_name + R"(": 1})",
         "Unknown key \"" + long_name + "\"."},
        {"key of 65 two-byte characters", R"({"read": "1", ")" + repeated("ä", 65) + R"(": 1})",
         "Unknown key \"" + repeated("ä", 64) + "…\"."},
        {"long duplicate key",
         R"({"read": "1", ")" + std::string(70, 'k') + R"(": 1, ")" + std::string(70, 'k') + R"(": 2})",
         "The key \"" + long_name + "…\" appears twice in one object."},
        {"long field name", R"({"fields": {")" + std::string(100, 'k') + R"(": "1"}})",
         "Unknown field \"" + long_name + "…\"."},
        {"long handler", R"({"fields": {}, "clicks": [")" + std::string(100, 'k') + R"("]})",
         "Unknown handler \"" + long_name + "…\"."},
        {"long pattern", R"({"write": "3ff8000000000000", "pattern": ")" + std::string(100, 'k') + R"("})",
         "Unknown pattern \"" + long_name + "…\": use \"%5.2f\" or \"%5.3f\"."},
        {"deep nesting in a value",
         R"({"read": )" + std::string(500000, '[') + std::string(500000, ']') + "}",
         "The value of \"read\" must be a string."},
        {"deep nesting in a field",
         R"({"fields": {"ein_hub": )" + std::string(100000, '[') + std::string(100000, ']') + "}}",
         "The text of field \"ein_hub\" must be a string."},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.line), json({{"error", c.error}})) << c.name;
}

// Separators of real regional settings, and equal ones, which keep the rule of equal separators.
TEST(Batch, RegionalSeparatorsStayAccepted) {
    struct Case {
        const char* decimal;
        const char* thousands;
        const char* text;
    };
    const Case cases[] = {
        {",", ".", "1000,5"},
        {".", ",", "1000.5"},
        {".", "'", "1000.5"},
        {",", " ", "1000,5"},
        {",", "\u00a0", "1000,5"},
        {",", "\u202f", "1000,5"},
        {"\u066b", "\u066c", "1000\u066b5"},
        {"\u00b7", "\u2009", "1000\u00b75"},
        {".", ".", "1000.5"},
        {",", ",", "1000,5"},
    };
    for (const Case& c : cases) {
        const json request = {{"read", c.text}, {"decimal", c.decimal}, {"thousands", c.thousands}};
        EXPECT_EQ(ask(request.dump()), json({{"number", "4008fa20000000000000"}})) << request.dump();
    }
}

// Input fed to a session in chunks of `chunk` bytes, then its end: the answer lines.
std::vector<std::string> session_answers(const std::string& input, std::size_t chunk) {
    batch::Session session(calc::englisch);
    std::string answers;
    for (std::size_t i = 0; i < input.size(); i += chunk)
        session.feed(std::string_view(input).substr(i, chunk), answers);
    session.finish(answers);
    std::vector<std::string> lines;
    std::istringstream stream(answers);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Lines at and over the limit of 1 MiB, the same whichever way the input is cut into chunks.
TEST(Batch, SessionBoundsEveryLine) {
    const std::size_t max = batch::max_line_length;
    const std::string request = R"({"read": "1"})";
    const std::string at_limit =
        request + std::string(max - request.size(), ' ');  // blanks are JSON whitespace
    const std::string number = R"({"number":"3fff8000000000000000"})";
    const std::string too_long = R"({"error":"The line is longer than 1048576 bytes."})";
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"at the limit", at_limit + "\n" + request + "\n", {number, number}},
        {"at the limit with CR LF", at_limit + "\r\n" + request + "\r\n", {number, number}},
        {"at the limit, CR, last", request + "\n" + at_limit + "\r", {number, number}},
        {"one byte over", at_limit + " \n" + request + "\n", {too_long, number}},
        {"one byte over, a CR inside", at_limit + "\r \n" + request, {too_long, number}},
        {"far over", std::string(3 * max, 'x') + "\n" + request + "\n", {too_long, number}},
        {"far over, last", request + "\n" + std::string(3 * max, 'x'), {number, too_long}},
        {"far over, several",
         std::string(2 * max, '[') + "\n\n" + std::string(max + 1, 'x') + "\n",
         {too_long, R"({"error":"The line is not valid JSON."})", too_long}},
        {"empty input", "", {}},
    };
    for (const Case& c : cases)
        for (const std::size_t chunk :
             {std::size_t{1}, std::size_t{4093}, std::size_t{1} << 16, c.input.size() + 1})
            EXPECT_EQ(session_answers(c.input, chunk), c.answers) << c.name << ", chunks of " << chunk;
}

// An over-long line is answered as soon as it passes the limit, before its newline arrives.
TEST(Batch, SessionAnswersOverLongLineAtOnce) {
    batch::Session session(calc::englisch);
    std::string answers;
    session.feed(std::string(batch::max_line_length, 'x') + "\r", answers);
    EXPECT_EQ(answers, "");  // the CR may still be the line break's
    session.feed("x", answers);
    EXPECT_EQ(answers, "{\"error\":\"The line is longer than 1048576 bytes.\"}\n");
    answers.clear();
    session.feed(std::string(5 * batch::max_line_length, 'x'), answers);
    session.feed("\n{\"read\": \"2\"}\n", answers);
    EXPECT_EQ(answers, "{\"number\":\"40008000000000000000\"}\n");
}

// With a drain, the answers are handed on whole lines at a time as soon as they pass the bound,
// within one chunk; what the drain has not taken stays for the caller.
TEST(Batch, SessionHandsOnAnswersAtTheBound) {
    const std::string request = R"({"read": "1"})" "\n";
    const std::string number = R"({"number":"3fff8000000000000000"})" "\n";
    const std::string too_long = R"({"error":"The line is longer than 64 bytes."})" "\n";
    std::vector<std::string> drained;
    const auto drain = [&](std::string& answers) {
        drained.push_back(answers);
        answers.clear();
    };
    batch::Session session(calc::englisch, 64, drain, 2 * number.size());
    std::string answers;
    session.feed(repeated(request, 5) + std::string(100, 'x') + "\n" + request, answers);
    EXPECT_EQ(drained, (std::vector<std::string>{number + number, number + number, number + too_long}));
    EXPECT_EQ(answers, number);
}

// A table answer is given up to max_table_answer bytes, counted as the line is written (a
// decimal separator that JSON or the one-line rule escapes included); one row more is refused.
TEST(Batch, TableAnswerUpToItsLimit) {
    const json refused = {{"error", "The table's answer would be longer than 1048576 bytes: ask for fewer rows."}};
    for (const char* decimal : {",", "\"", "\u2028"}) {
        // Rows of angles from..to by 1°, each number of a 1e250 mm stroke some 250 digits long.
        const auto table = [&](int from, int to) {
            const json request = {
                {"table", {{"from", std::to_string(from)}, {"to", std::to_string(to)}, {"step", "1"}}},
                {"fields", {{"ein_hub", "1e250"}, {"ein_pleuel", "2e250"}, {"ein_schraenkung", "3e248"}}},
                {"decimal", decimal}};
            return batch::antworten(request.dump(), calc::englisch);
        };
        // The most rows from 0° on that are answered; the answers grow with the rows.
        int answered = 1, too_many = static_cast<int>(calc::gradtabelle_max_zeilen) + 1;
        while (too_many - answered > 1) {
            const int rows = (answered + too_many) / 2;
            (json::parse(table(0, rows - 1)).contains("table") ? answered : too_many) = rows;
        }
        const std::string most = table(0, answered - 1);
        ASSERT_TRUE(json::parse(most).contains("table")) << decimal;
        EXPECT_LE(most.size(), batch::max_table_answer) << decimal;
        // The next row, as a table of its own, less the 12 bytes around it and with a comma.
        const std::size_t next_row = table(answered, answered).size() - 12 + 1;
        EXPECT_GT(most.size() + next_row, batch::max_table_answer) << decimal;
        EXPECT_EQ(json::parse(table(0, answered)), refused) << decimal;
    }
}

// An answer in German and in English: the same keys, field names and numbers, only the texts of
// the messages differ; varnholt-batch's own refusals in German with their values put in.
TEST(BatchLanguage, AnswersDifferOnlyInTheirMessages) {
    const std::string fields = R"("fields": {"ein_hub": "44", "ein_bohr": "38", "ein_pleuel": "85", )"
                               R"("ein_kolben": "50", "ein_schraenkung": "2", "ein_abstand_a": "26", )"
                               R"("ein_abstand_u": "35", "ein_abstand_e": "69"}, "decimal": ",")";
    const std::string requests[] = {
        R"({"fields": {"ein_hub": "x"}, "clicks": ["button_S51Click", "button_HubraumClick", "button_clearClick"]})",
        R"({"fields": {"ein_bohr": ""}, "clicks": ["button_HubraumClick"]})",
        R"({"ports": {"rpm": "9000", "clearance": "5,8"}, )" + fields + "}",
        R"({"timearea": {"rpm": "11500", "exhaust": {"width": "27", "radius": "3"}}, )" + fields + "}",
        R"({"pipe": {"rpm": "11500", "class": "mx", "stages": "3", "port_area": "1045", "seam": "8"}, )" + fields + "}",
        R"({"pipe": {"rpm": "11500", "class": "mx", "stages": "2", "proportions": ["1", "1", "1", "1", "1"],)"
        R"( "port_area": "1045"}, )" + fields + "}",
        R"({"table": {"from": "0", "to": "3", "step": "0,5"}, )" + fields + "}",
        R"({"edges": {"exhaust": "192"}, )" + fields + "}",
        R"({"ignition": {"distance": "-1"}, )" + fields + "}",
    };
    // A number's text, in either language the same: digits, signs, separators, blanks, "Nan", "Inf".
    const auto number_text = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of(" +-.,0123456789eE") == std::string::npos;
    };
    // The answer with every other text left out.
    const auto shape = [&](const auto& self, const json& j) -> json {
        if (j.is_object()) {
            json out = json::object();
            for (const auto& [key, value] : j.items()) out[key] = self(self, value);
            return out;
        }
        if (j.is_array()) {
            json out = json::array();
            for (const json& v : j) out.push_back(self(self, v));
            return out;
        }
        return j.is_string() && !number_text(j.get<std::string>()) ? json("text") : j;
    };
    for (const std::string& request : requests) {
        const json english = ask(request);
        numtext::sprache_waehlen(numtext::Sprache::deutsch);
        const json german = ask(request);
        numtext::sprache_waehlen(numtext::Sprache::englisch);
        EXPECT_EQ(shape(shape, german), shape(shape, english)) << request;
    }

    struct Case {
        std::string line, english, german;
    };
    const Case cases[] = {
        {R"({"read": "1", "colour": "red"})", R"(Unknown key "colour".)", R"(Unbekannter Schlüssel "colour".)"},
        {R"({"fields": {}, "clicks": ["x"]})", R"(Unknown handler "x".)", R"(Unbekannter Handler "x".)"},
        {R"({"ports": {}, "table": {}})",
         R"(A request needs exactly one of "read", "write", "fields", "table", "ports", "edges", "ignition", )"
         R"("timearea" and "pipe" ("table", "ports", "edges", "ignition", "timearea" and "pipe" may come with "fields").)",
         R"(Eine Anfrage braucht genau einen von "read", "write", "fields", "table", "ports", "edges", "ignition", )"
         R"("timearea" und "pipe" (zu "table", "ports", "edges", "ignition", "timearea" und "pipe" darf "fields" kommen).)"},
        {R"({"read": "1", "decimal": "5"})",
         R"(The value of "decimal" cannot be a separator: a digit, "+", "-", an ASCII letter or a control character.)",
         R"(Der Wert von "decimal" kann kein Trennzeichen sein: eine Ziffer, "+", "-", ein ASCII-Buchstabe oder ein )"
         R"(Steuerzeichen.)"},
        {R"({"timearea": {"intake": {"wide": "1"}}})",
         R"(Unknown key "wide" in "intake": it takes "ports", "width", "developed_width", "radius" and "height".)",
         R"(Unbekannter Schlüssel "wide" in "intake": er nimmt "ports", "width", "developed_width", "radius" und )"
         R"("height".)"},
        {R"({"fields": {}, "clicks": [)" + repeated(R"("button_S51Click", )", 256) + R"("button_S51Click"]})",
         "A request holds at most 256 clicks; this one holds 257.",
         "Eine Anfrage enthält höchstens 256 Klicks; diese enthält 257."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.line), json({{"error", c.english}})) << c.line;
        numtext::sprache_waehlen(numtext::Sprache::deutsch);
        EXPECT_EQ(ask(c.line), json({{"error", c.german}})) << c.line;
        numtext::sprache_waehlen(numtext::Sprache::englisch);
    }
    numtext::sprache_waehlen(numtext::Sprache::deutsch);
    batch::Session session(calc::englisch, 8, {});
    std::string answers;
    session.feed("{\"read\": \"12345\"}\n", answers);
    numtext::sprache_waehlen(numtext::Sprache::englisch);
    EXPECT_EQ(answers, "{\"error\":\"Die Zeile ist länger als 8 Bytes.\"}\n");
}

// The whole program over its standard input: one answer a line, in order, a malformed line
// among them answered with an error and the rest still answered.
TEST(Batch, ProcessAnswersLineByLine) {
    const std::string input =
        R"({"read": "41,4", "decimal": ",", "thousands": "."})" "\n"
        "{broken\n"
        // A Ctrl+Z byte is no end of input (as a Windows C runtime reading text would take it).
        "\x1a{\"read\": \"1\"}\n"
        R"({"write": "3ff8000000000000", "pattern": "%5.2f", "decimal": ","})" "\r\n"
        R"({"fields": {}, "clicks": ["button_601Click", "button_abstand_beispielClick", "button_abstand_berechnenClick"], "decimal": ",", "thousands": "."})"
        "\n";
    const auto lines = run_process(input, "varnholt_batch_lines.jsonl", "de");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(json::parse(lines[0]), json({{"number", "4004a59999999999999a"}}));
    EXPECT_TRUE(json::parse(lines[1]).contains("error"));
    EXPECT_TRUE(json::parse(lines[2]).contains("error"));
    EXPECT_EQ(json::parse(lines[3]), json({{"text", " 1,50"}}));
    const json f = json::parse(lines[4]).at("fields");
    EXPECT_EQ(f.at("aus_sz_a"), "");
    EXPECT_EQ(f.at("hinweis"), "Bitte (korrekte) Werte bei \"Abstand von OT in SZ\" eingeben.");
}

// The calculator's tables through the process: reading (values computed independently with
// exact rational arithmetic), writing, and the three calculations with their failure rows; with
// varnholt-batch's own answer where it refuses what the calculator takes. The calculator's
// messages in the tables are German; varnholt-batch's own refusals there are English, its source:
// the process answers those in German as the same request is answered here in German.
TEST(Batch, TablesThroughTheProcess) {
    std::ifstream table(VARNHOLT_BATCH_TABLES);
    ASSERT_TRUE(table) << VARNHOLT_BATCH_TABLES;
    std::vector<json> expectations;
    std::string input;
    for (std::string line; std::getline(table, line);) {
        const json row = json::parse(line);
        input += row.at("request").dump() + "\n";
        expectations.push_back(row);
    }
    const auto answers = run_process(input, "varnholt_batch_tables.jsonl", "de");
    ASSERT_EQ(answers.size(), expectations.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const json answer = json::parse(answers[i]);
        const json& row = expectations[i];
        const json& expect = row.contains("batch_expect") ? row.at("batch_expect") : row.at("expect");
        const std::string request = row.at("request").dump();
        if (row.contains("batch_expect") && expect.contains("error")) {
            EXPECT_EQ(ask(request), expect) << request;
            numtext::sprache_waehlen(numtext::Sprache::deutsch);
            const json german = ask(request);
            numtext::sprache_waehlen(numtext::Sprache::englisch);
            EXPECT_EQ(answer, german) << request;
            EXPECT_NE(german, expect) << request;
        } else if (expect.contains("fields")) {
            ASSERT_TRUE(answer.contains("fields")) << request << " -> " << answers[i];
            for (const auto& [name, text] : expect.at("fields").items())
                EXPECT_EQ(answer.at("fields").at(name), text) << request << ": " << name;
        } else {
            EXPECT_EQ(answer, expect) << request;
        }
    }
}

#ifndef _WIN32
// Where varnholt-batch's standard output goes. A reader gone is a pipe whose reading end is
// closed before the program starts, with SIGPIPE as a shell leaves it (the default, which ends a
// program) or as many parents set it (ignored); a reader leaving reads a few bytes from a pipe
// of one page and then closes it, so that a longer text cannot have been written whole.
enum class Output { pipe, dev_full, closed, reader_gone, reader_gone_sigpipe_ignored, reader_leaves };

struct Outcome {
    int status = -1;  // the exit status, or -1 when the process did not exit
    int signal = 0;   // the signal that ended it, or 0
    std::string out;
    std::string err;
    long peak_kib = 0;  // the peak resident memory
};

std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The bytes a reader leaving takes before it closes the pipe.
constexpr std::size_t bytes_before_leaving = 10;

// Variables set in the program's environment, or taken from it where the value is null.
using Environment = std::vector<std::pair<const char*, const char*>>;
const Environment english_messages = {{"LANGUAGE", "en"}};

// Runs varnholt-batch with `args` on the standard input `input` (an open file, or closed when
// negative), its output as `output` says. A `data_limit` (bytes) limits the memory it may take.
// Its messages are English unless `environment` says otherwise.
Outcome run_batch(const std::vector<std::string>& args, int input, Output output, rlim_t data_limit = 0,
                  const Environment& environment = english_messages) {
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    const bool reader_gone = output == Output::reader_gone || output == Output::reader_gone_sigpipe_ignored;
    if (reader_gone) ::close(out[0]);
    if (output == Output::reader_leaves && ::fcntl(out[1], F_SETPIPE_SZ, 4096) < 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, output == Output::reader_gone_sigpipe_ignored ? SIG_IGN : SIG_DFL);
        for (const auto& [name, value] : environment) {
            if (value != nullptr) ::setenv(name, value, 1);
            else ::unsetenv(name);
        }
        if (data_limit != 0) {
            const rlimit limit{data_limit, data_limit};
            ::setrlimit(RLIMIT_DATA, &limit);
        }
        if (input >= 0) ::dup2(input, 0);
        else ::close(0);
        if (output == Output::pipe || output == Output::reader_leaves || reader_gone) ::dup2(out[1], 1);
        if (output == Output::dev_full) ::dup2(::open("/dev/full", O_WRONLY), 1);
        if (output == Output::closed) ::close(1);
        ::dup2(err[1], 2);
        // No end of the pipes stays open in the program but its standard output and error: a
        // reading end of its own would keep the reader from ever being gone.
        for (const int fd : {out[0], out[1], err[0], err[1]})
            if (fd > 2 && !(reader_gone && fd == out[0])) ::close(fd);
        std::vector<char*> argv{const_cast<char*>(VARNHOLT_BATCH_EXE)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(VARNHOLT_BATCH_EXE, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Outcome run;
    if (output == Output::reader_leaves) {
        char buffer[bytes_before_leaving];
        for (std::size_t got = 0; got < sizeof buffer;) {
            const ssize_t n = ::read(out[0], buffer + got, sizeof buffer - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
            run.out.append(buffer + got - static_cast<std::size_t>(n), static_cast<std::size_t>(n));
        }
        ::close(out[0]);
    } else if (!reader_gone) {
        run.out = read_all(out[0]);
    }
    run.err = read_all(err[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.peak_kib = usage.ru_maxrss;
    return run;
}

// A file holding `text`, open for reading.
int input_file(const std::string& text, const std::string& name) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return ::open(path.c_str(), O_RDONLY);
}

TEST(BatchProcess, CommandLine) {
    const int input = input_file("", "varnholt_batch_empty.jsonl");
    const Outcome help = run_batch({"--help"}, input, Output::pipe);
    EXPECT_EQ(help.status, 0);
    for (const char* word :
         {"Usage: varnholt-batch", "{\"read\":", "{\"write\":", "{\"fields\":", "LC_NUMERIC", "1 MiB"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    EXPECT_EQ(help.err, "");

    const Outcome version = run_batch({"--version"}, input, Output::pipe);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "varnholt-batch " VARNHOLT_VERSION "\n"
                           "Copyright (C) 2026 the Varnholt developers\n"
                           "License GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");

    struct Case {
        std::vector<std::string> args;
        std::string first_line;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "varnholt-batch: unknown option \"--frobnicate\""},
        {{"-h"}, "varnholt-batch: unknown option \"-h\""},
        {{"requests.jsonl"}, "varnholt-batch: no arguments are taken, \"requests.jsonl\" is one"},
        {{"--help", "--version"}, "varnholt-batch: takes one option at most"},
    };
    for (const Case& c : cases) {
        const Outcome run = run_batch(c.args, input, Output::pipe);
        EXPECT_EQ(run.status, 2) << c.first_line;
        EXPECT_EQ(run.out, "") << c.first_line;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.first_line);
        EXPECT_NE(run.err.find("Usage: varnholt-batch"), std::string::npos) << c.first_line;
    }
    ::close(input);
}

// The messages in German, by --lang or from the environment, and --lang refused with any other
// value: the first line of standard error, or of standard output for the help.
TEST(BatchProcess, MessagesInEitherLanguage) {
    const int input = input_file("{\"read\": \"1\", \"colour\": \"red\"}\n", "varnholt_batch_colour.jsonl");
    const Environment german_lang = {{"LANGUAGE", nullptr}, {"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr},
                                     {"LANG", "de_DE.UTF-8"}};
    struct Case {
        std::vector<std::string> args;
        Environment environment;
        int status;
        std::string first_line;
    };
    const Case cases[] = {
        {{"--lang", "de", "--frob"}, english_messages, 2, "varnholt-batch: unbekannte Option \"--frob\""},
        {{"x"}, german_lang, 2, "varnholt-batch: nimmt keine Argumente, \"x\" ist eines"},
        {{"--lang", "de", "--help", "--version"}, english_messages, 2, "varnholt-batch: nimmt höchstens eine Option"},
        {{"--lang", "de", "--lang", "en"}, english_messages, 2, "varnholt-batch: --lang zweimal angegeben"},
        {{"--lang", "fr"}, english_messages, 2, "varnholt-batch: --lang takes de or en, not \"fr\""},
        {{"--lang", "fr"}, german_lang, 2, "varnholt-batch: --lang nimmt de oder en, nicht \"fr\""},
        {{"--lang"}, english_messages, 2, "varnholt-batch: --lang takes de or en, not \"\""},
        {{"--lang", "de", "--help"}, english_messages, 0, "Aufruf: varnholt-batch [--lang de|en] [--help | --version]"},
        {{"--help"}, german_lang, 0, "Aufruf: varnholt-batch [--lang de|en] [--help | --version]"},
        {{"--help", "--lang", "en"}, german_lang, 0, "Usage: varnholt-batch [--lang de|en] [--help | --version]"},
        {{"--lang", "de"}, english_messages, 0, R"({"error":"Unbekannter Schlüssel \"colour\"."})"},
        {{}, german_lang, 0, R"({"error":"Unbekannter Schlüssel \"colour\"."})"},
        {{"--lang", "en"}, german_lang, 0, R"({"error":"Unknown key \"colour\"."})"},
    };
    for (const Case& c : cases) {
        ::lseek(input, 0, SEEK_SET);
        const Outcome run = run_batch(c.args, input, Output::pipe, 0, c.environment);
        const std::string& text = c.status == 0 ? run.out : run.err;
        EXPECT_EQ(run.status, c.status) << c.first_line;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first_line);
    }
    // The help in German names every field and click with its German meaning, and no English one
    // of the head is left.
    const Outcome hilfe = run_batch({"--lang", "de", "--help"}, input, Output::pipe);
    for (const char* words : {"Die 27 Felder, nach Namen.", "  ein_hub           mm   Hub H\n", "Die 10 Klicks:",
                              "      Zurücksetzen: leert jedes Feld außer kolbenstand und hinweis\n", "Zahlentexte:",
                              "      schreibt aus_hub_effektiv aus_hubraum aus_zzp aus_zzp_ms, dann hinweis\n"})
        EXPECT_NE(hilfe.out.find(words), std::string::npos) << words;
    for (const char* words : {"Usage", "The Varnholt calculator", "Exit status", "fields, by name", "Inputs, which",
                              "Number texts", "reads ", "preset:"})
        EXPECT_EQ(hilfe.out.find(words), std::string::npos) << words;
    ::close(input);
}

// A failed write ends the program at once with a message and the exit status 1, never by a
// signal: it does not compute on through input whose answers nobody gets. A text written whole
// before its reader leaves was not lost, and the program ends as usual.
TEST(BatchProcess, FailedWriteEndsTheProgram) {
    std::string requests;
    while (requests.size() < 4 * 1024 * 1024) requests += "{\"read\": \"41,4\", \"decimal\": \",\"}\n";
    const std::string write_failed = "varnholt-batch: cannot write to standard output: ";
    struct Case {
        std::vector<std::string> args;  // none: the requests on standard input
        Output output;
        const char* name;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{}, Output::dev_full, "answers to /dev/full", 1, write_failed + "No space left on device\n"},
        {{}, Output::closed, "answers to a closed output", 1, write_failed + "Bad file descriptor\n"},
        {{}, Output::reader_gone, "answers, reader gone", 1, write_failed + "Broken pipe\n"},
        {{}, Output::reader_gone_sigpipe_ignored, "answers, reader gone, SIGPIPE ignored", 1,
         write_failed + "Broken pipe\n"},
        {{}, Output::reader_leaves, "answers, reader leaving", 1, write_failed + "Broken pipe\n"},
        {{"--help"}, Output::reader_gone, "--help, reader gone", 1, write_failed + "Broken pipe\n"},
        {{"--help"}, Output::reader_leaves, "--help, reader leaving", 1, write_failed + "Broken pipe\n"},
        {{"--help"}, Output::dev_full, "--help to /dev/full", 1, write_failed + "No space left on device\n"},
        {{"--version"}, Output::reader_gone, "--version, reader gone", 1, write_failed + "Broken pipe\n"},
        {{"--version"}, Output::reader_leaves, "--version, reader leaving after it is written", 0, ""},
    };
    for (const Case& c : cases) {
        const int input = input_file(c.args.empty() ? requests : "", "varnholt_batch_many.jsonl");
        const Outcome run = run_batch(c.args, input, c.output);
        EXPECT_EQ(run.signal, 0) << c.name;
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        if (c.output == Output::reader_leaves) {
            EXPECT_EQ(run.out.size(), bytes_before_leaving) << c.name;
        }
        // The input file's offset is shared with the process: it stopped well before the end.
        if (c.args.empty()) {
            EXPECT_LT(::lseek(input, 0, SEEK_CUR), static_cast<off_t>(requests.size())) << c.name;
        }
        ::close(input);
    }
}

// Input that cannot be read is a failure, not an empty input.
TEST(BatchProcess, FailedReadIsAFailure) {
    const int directory = ::open("/", O_RDONLY);
    struct Case {
        int input;
        const char* reason;
    };
    for (const Case& c : {Case{directory, "Is a directory"}, Case{-1, "Bad file descriptor"}}) {
        const Outcome run = run_batch({}, c.input, Output::pipe);
        EXPECT_EQ(run.status, 1) << c.reason;
        EXPECT_EQ(run.err, std::string("varnholt-batch: cannot read standard input: ") + c.reason + "\n");
    }
    ::close(directory);
}

// A sanitizer keeps freed memory aside, and reserves more than any limit leaves room for.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

// Many requests with long answers in one read take about the memory of one: their answers are
// written as they pass answers_held, not all at the end of the read.
TEST(BatchProcess, ManyLongAnswersInOneRead) {
    if (sanitized) GTEST_SKIP() << "the sanitizer keeps freed memory";
    // Some 460 kB of answer each, 50 of them in one read of the input.
    const std::string request =
        R"({"table": {"from": "0", "to": "360", "step": "0,05"}, "decimal": ",",)"
        R"( "fields": {"ein_hub": "1e20", "ein_pleuel": "2e20", "ein_schraenkung": "1e19"}})" "\n";
    const auto peak_kib = [&](int requests) {
        const int input = input_file(repeated(request, requests), "varnholt_batch_long_answers.jsonl");
        const Outcome run = run_batch({}, input, Output::pipe);
        ::close(input);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), requests);
        EXPECT_EQ(run.out.find("error"), std::string::npos);
        return run.peak_kib;
    };
    const long one = peak_kib(1);
    const long many = peak_kib(50);
    EXPECT_LT(many - one, 4 * 1024) << "peak memory: " << one << " KiB for one request, " << many << " for 50";
}

// Memory that runs out is a failure: the answers completed before are written, then the message,
// and the exit status is 1; nothing after is answered.
TEST(BatchProcess, OutOfMemoryIsAFailure) {
    if (sanitized) GTEST_SKIP() << "the sanitizer reserves more memory than the limit leaves";
    // A line of some 350,000 clicks takes tens of MB as JSON before the click limit refuses it.
    std::string clicks = R"({"fields": {}, "clicks": [)";
    while (clicks.size() < batch::max_line_length - 8) clicks += R"("",)";
    clicks += R"(""]})";
    const int input = input_file("{\"read\": \"1\"}\n{\"read\": \"2\"}\n" + clicks + "\n{\"read\": \"3\"}\n",
                                 "varnholt_batch_hungry.jsonl");
    const Outcome run = run_batch({}, input, Output::pipe, 16 << 20);
    ::close(input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "{\"number\":\"3fff8000000000000000\"}\n{\"number\":\"40008000000000000000\"}\n");
    EXPECT_EQ(run.err, "varnholt-batch: out of memory: a request could not be answered\n");
}

// An over-long last line without a newline gets its one error, and the run still succeeds.
TEST(BatchProcess, OverLongLastLine) {
    const int input = input_file("{\"read\": \"1\"}\n" + std::string(3 * batch::max_line_length, '1'),
                                 "varnholt_batch_long.jsonl");
    const Outcome run = run_batch({}, input, Output::pipe);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        "{\"number\":\"3fff8000000000000000\"}\n{\"error\":\"The line is longer than 1048576 bytes.\"}\n");
    EXPECT_EQ(run.err, "");
    ::close(input);
}

// A parent that leaves both pipes non-blocking, as Node and some CI runners do, and that writes
// its requests in small bursts and reads the answers slowly: varnholt-batch waits for its input
// and for room in its output, answers every request whole and ends as usual.
TEST(BatchProcess, NonBlockingPipesBothWays) {
    const std::string answer_a = R"({"number":"4004a59999999999999a"})";
    const std::string answer_b = R"({"text":" 1,50"})";
    std::string requests;
    std::string expected;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        requests += i % 2 == 0 ? R"({"read": "41,4", "decimal": ","})" "\n"
                               : R"({"write": "3ff8000000000000", "pattern": "%5.2f", "decimal": ","})" "\n";
        expected += (i % 2 == 0 ? answer_a : answer_b) + "\n";
    }
    int in[2];
    int out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    for (const int fd : {in[0], in[1], out[0], out[1]}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
        ::execl(VARNHOLT_BATCH_EXE, VARNHOLT_BATCH_EXE, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // A program that ends early closes its input: that is a failure here, not a signal.
    const auto previous = ::signal(SIGPIPE, SIG_IGN);
    std::size_t written = 0;
    std::string answers;
    bool input_open = true;
    for (;;) {
        if (input_open) {
            const std::size_t burst = std::min<std::size_t>(requests.size() - written, 3000);
            const ssize_t n = ::write(in[1], requests.data() + written, burst);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (written == requests.size() || (n < 0 && errno == EPIPE)) {
                ::close(in[1]);
                input_open = false;
            }
        }
        char buffer[2048];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n == 0) break;
        if (n > 0) answers.append(buffer, static_cast<std::size_t>(n));
        else EXPECT_EQ(errno, EAGAIN);
        ::usleep(100);  // the slow reader: the answers pile up and fill the pipe
    }
    ::close(out[0]);
    ::signal(SIGPIPE, previous);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(answers.size(), expected.size());
    EXPECT_TRUE(answers == expected) << "the answers differ from the requests' answers";
}
#endif

}  // namespace
