#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch.h"

using nlohmann::json;

namespace {

// Runs lines through the varnholt-batch process and returns its answer lines.
std::vector<std::string> run_process(const std::string& input, const std::string& name) {
    const std::string input_path = testing::TempDir() + name;
    {
        std::ofstream file(input_path, std::ios::binary);
        file << input;
    }
#ifdef _WIN32
    const std::string command = std::string("\"\"") + VARNHOLT_BATCH_EXE + "\" < \"" + input_path + "\"\"";
#else
    const std::string command = std::string("LC_ALL=C ") + VARNHOLT_BATCH_EXE + " < " + input_path;
#endif
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    std::istringstream lines(output);
    std::vector<std::string> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    return answers;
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

// The whole program over its standard input: one answer a line, in order, a malformed line
// among them answered with an error and the rest still answered.
TEST(Batch, ProcessAnswersLineByLine) {
    const std::string input =
        R"({"read": "41,4", "decimal": ",", "thousands": "."})" "\n"
        "{broken\n"
        R"({"write": "3ff8000000000000", "pattern": "%5.2f", "decimal": ","})" "\n"
        R"({"fields": {}, "clicks": ["button_601Click", "button_abstand_beispielClick", "button_abstand_berechnenClick"], "decimal": ",", "thousands": "."})"
        "\n";
    const auto lines = run_process(input, "varnholt_batch_lines.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(json::parse(lines[0]), json({{"number", "4004a59999999999999a"}}));
    EXPECT_TRUE(json::parse(lines[1]).contains("error"));
    EXPECT_EQ(json::parse(lines[2]), json({{"text", " 1,50"}}));
    const json f = json::parse(lines[3]).at("fields");
    EXPECT_EQ(f.at("aus_sz_a"), "");
    EXPECT_EQ(f.at("hinweis"), "Bitte (korrekte) Werte bei \"Abstand von OT in SZ\" eingeben.");
}

// The calculator's tables through the process: reading (values computed independently with
// exact rational arithmetic), writing, and the three calculations with their failure rows.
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
    const auto answers = run_process(input, "varnholt_batch_tables.jsonl");
    ASSERT_EQ(answers.size(), expectations.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const json answer = json::parse(answers[i]);
        const json& expect = expectations[i].at("expect");
        const std::string request = expectations[i].at("request").dump();
        if (expect.contains("fields")) {
            ASSERT_TRUE(answer.contains("fields")) << request << " -> " << answers[i];
            for (const auto& [name, text] : expect.at("fields").items())
                EXPECT_EQ(answer.at("fields").at(name), text) << request << ": " << name;
        } else {
            EXPECT_EQ(answer, expect) << request;
        }
    }
}

}  // namespace
