// The calculator's tables of cases, tests/data/tables.jsonl (written by make_tables.py), run
// straight through the calculator: texts read and written, and clicks on an in-memory field
// holder. The process test runs the same rows through varnholt-batch.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/commands.h"
#include "calc/fields.h"
#include "calc/number_text.h"
#include "calc/utf8.h"

using nlohmann::json;

namespace {

struct Row {
    std::string name;
    json request;
    json expect;
};

const std::vector<Row>& table() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> read;
        std::ifstream file(VARNHOLT_TABLES, std::ios::binary);
        for (std::string line; std::getline(file, line);) {
            const json row = json::parse(line);
            read.push_back({row.at("case").get<std::string>(), row.at("request"), row.at("expect")});
        }
        return read;
    }();
    return rows;
}

std::vector<const Row*> rows_with(const char* kind) {
    std::vector<const Row*> rows;
    for (const Row& row : table())
        if (row.request.contains(kind)) rows.push_back(&row);
    EXPECT_FALSE(rows.empty()) << "no \"" << kind << "\" rows in " << VARNHOLT_TABLES;
    return rows;
}

std::string text(const json& request, const char* key) { return request.at(key).get<std::string>(); }

char32_t separator(const json& request, const char* key) {
    const std::string s = text(request, key);
    const auto c = calc::first_character(s);
    EXPECT_TRUE(c && c->length == s.size()) << key << " must be one character: \"" << s << "\"";
    return c ? c->code : U'?';
}

calc::Separators separators(const json& request) {
    return {separator(request, "decimal"), separator(request, "thousands")};
}

// The 80-bit value of 20 hex digits: sign and exponent, then the 64-bit significand.
long double extended(const std::string& hex) {
    std::uint16_t sign_exponent = 0;
    std::uint64_t significand = 0;
    std::from_chars(hex.data(), hex.data() + 4, sign_exponent, 16);
    std::from_chars(hex.data() + 4, hex.data() + 20, significand, 16);
    // Little endian: the significand in bytes 0..7, sign and exponent in bytes 8..9.
    long double v = 0;
    std::memcpy(&v, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&v) + sizeof significand, &sign_exponent, sizeof sign_exponent);
    return v;
}

bool same_bits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(Tables, EveryRowReadsWritesOrCalculates) {
    ASSERT_GT(table().size(), 100u) << VARNHOLT_TABLES;
    for (const Row& row : table()) {
        const int kinds = int{row.request.contains("read")} + int{row.request.contains("write")} +
                          int{row.request.contains("fields")};
        EXPECT_EQ(kinds, 1) << row.name;
    }
}

TEST(Tables, Reading) {
    for (const Row* row : rows_with("read")) {
        const auto got = calc::zahl_lesen(text(row->request, "read"), separators(row->request));
        const json& expected = row->expect.at("number");
        ASSERT_EQ(got.has_value(), !expected.is_null()) << row->name;
        if (got) {
            EXPECT_TRUE(same_bits(*got, extended(expected.get<std::string>())))
                << row->name << ": " << std::setprecision(21) << *got << ", expected " << expected;
        }
    }
}

TEST(Tables, Writing) {
    for (const Row* row : rows_with("write")) {
        const std::string hex = text(row->request, "write");
        std::uint64_t bits = 0;
        std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        const auto muster = calc::muster_by_name(text(row->request, "pattern"));
        ASSERT_TRUE(muster.has_value()) << row->name;
        EXPECT_EQ(calc::zahl_schreiben(std::bit_cast<double>(bits), *muster, separators(row->request)),
                  text(row->expect, "text"))
            << row->name;
    }
}

TEST(Tables, Calculations) {
    for (const Row* row : rows_with("fields")) {
        calc::MemoryFields fields;
        for (const auto& [name, given] : row->request.at("fields").items())
            fields.set_text(calc::field_by_name(name).value(), given.get<std::string>());
        const calc::Separators sep = separators(row->request);
        for (const json& click : row->request.at("clicks"))
            calc::befehl_by_name(click.get<std::string>()).value()(fields, sep);
        for (const auto& [name, expected] : row->expect.at("fields").items())
            EXPECT_EQ(fields.text(calc::field_by_name(name).value()), expected.get<std::string>())
                << row->name << ", " << name;
    }
}

}  // namespace
