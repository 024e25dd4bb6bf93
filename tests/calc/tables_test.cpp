// The calculator's tables of cases, tests/data/tables.jsonl (written by make_tables.py), run
// straight through the calculator: texts read and written, and clicks on an in-memory field
// holder. The process test runs the same rows through varnholt-batch.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/commands.h"
#include "batch/kinds.h"
#include "batch/reading.h"
#include "batch/request.h"
#include "tuner/degree_table.h"
#include "tuner/ignition_angle.h"
#include "tuner/target_edges.h"
#include "tuner/timearea.h"
#include "pipe/auspuff.h"
#include "tuner/port_events.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "numtext/utf8.h"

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

// The kind of a request, by varnholt-batch's list of kinds: "fields" alone when it holds no
// other kind's key (table, ports, edges and ignition requests hold fields too).
const batch::KindInfo& kind_of(const json& request) {
    for (const batch::KindInfo& k : batch::kinds)
        if (k.kind != batch::Kind::fields && request.contains(k.key)) return k;
    return batch::kind_info(batch::Kind::fields);
}

std::vector<const Row*> rows_with(const char* kind) {
    std::vector<const Row*> rows;
    for (const Row& row : table())
        if (kind_of(row.request).key == kind) rows.push_back(&row);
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
        int kinds = 0;
        for (const batch::KindInfo& k : batch::kinds)
            kinds += k.kind != batch::Kind::fields && row.request.contains(k.key);
        EXPECT_EQ(kinds + int{kinds == 0 && row.request.contains("fields")}, 1) << row.name;
    }
}

void check_reading(const Row& row) {
    const auto got = calc::zahl_lesen(text(row.request, "read"), separators(row.request));
    const json& expected = row.expect.at("number");
    ASSERT_EQ(got.has_value(), !expected.is_null());
    if (got) {
        EXPECT_TRUE(same_bits(*got, extended(expected.get<std::string>())))
            << std::setprecision(21) << *got << ", expected " << expected;
    }
}

void check_writing(const Row& row) {
    const std::string hex = text(row.request, "write");
    std::uint64_t bits = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    const auto muster = calc::muster_nach_name(text(row.request, "pattern"));
    ASSERT_TRUE(muster.has_value());
    EXPECT_EQ(calc::zahl_schreiben(std::bit_cast<double>(bits), *muster, separators(row.request)),
              text(row.expect, "text"));
}

calc::MemoryFields given_fields(const json& request) {
    calc::MemoryFields fields;
    for (const auto& [name, given] : request.at("fields").items())
        fields.set_text(calc::field_by_name(name).value(), given.get<std::string>());
    return fields;
}

// The fields' numbers, as varnholt-batch reads a request's fields.
calc::Feldzahlen given_numbers(const json& request) {
    return batch::field_numbers(given_fields(request), separators(request));
}

void check_calculation(const Row& row) {
    calc::MemoryFields fields = given_fields(row.request);
    const calc::Separators sep = separators(row.request);
    for (const json& click : row.request.at("clicks"))
        calc::command_by_name(click.get<std::string>()).value()(fields, sep);
    for (const auto& [name, expected] : row.expect.at("fields").items())
        EXPECT_EQ(fields.text(calc::field_by_name(name).value()), expected.get<std::string>()) << name;
}

// A failed tuner's figure as varnholt-batch answers it: the message, and the input where known.
json failure(const calc::TunerFault& f) {
    json out{{"error", f.what()}};
    if (const std::string key(batch::input_key(f.eingabe)); !key.empty()) out["input"] = key;
    return out;
}

json port(const calc::SteuerzeitText& t) {
    return {{"opens", t.oeffnet}, {"closes", t.schliesst}, {"duration", t.dauer}};
}

void check_port_events(const Row& row) {
    const batch::PortsTexts options = batch::ports_texts(row.request.at("ports"));
    json got;
    try {
        const calc::Separators sep = separators(row.request);
        const auto t =
            calc::steuerdiagramm_texte(given_numbers(row.request), sep, batch::given_number(options.drehzahl, sep),
                                       batch::given_number(options.brennraum, sep));
        got = {{"bdc", t.ut}, {"exhaust", port(t.auslass)}, {"transfer", port(t.ueberstroemer)},
               {"intake", port(t.einlass)}, {"blowdown", t.vorauslass}};
        if (t.vorauslass_ms) got["blowdown_ms"] = *t.vorauslass_ms;
        if (t.verdichtung) got["compression"] = *t.verdichtung;
        if (t.verdichtung_effektiv) got["trapped_compression"] = *t.verdichtung_effektiv;
        got = {{"ports", got}};
    } catch (const calc::TunerFault& f) {
        got = failure(f);
    }
    EXPECT_EQ(got, row.expect);
}

void check_degree_table(const Row& row) {
    const json& range = row.request.at("table");
    const calc::Separators sep = separators(row.request);
    json got;
    try {
        json rows = json::array();
        for (const calc::GradZeile& zeile :
             calc::gradtabelle(given_numbers(row.request), batch::number(text(range, "from"), sep),
                               batch::number(text(range, "to"), sep), batch::number(text(range, "step"), sep))) {
            const calc::GradZeileText t = calc::gradzeile_text(zeile, sep);
            rows.push_back({t.winkel, t.s_0, t.s_e});
        }
        got = {{"table", rows}};
    } catch (const calc::TunerFault& f) {
        got = failure(f);
    }
    EXPECT_EQ(got, row.expect);
}

// The edge for each target duration asked for; a failure names the port as the request does.
void check_edges(const Row& row) {
    const calc::Separators sep = separators(row.request);
    const calc::Feldzahlen felder = given_numbers(row.request);
    json got = json::object();
    const std::pair<const char*, calc::Kanal> ports[] = {
        {"exhaust", calc::Kanal::auslass}, {"transfer", calc::Kanal::ueberstroemer}, {"intake", calc::Kanal::einlass}};
    for (const auto& [key, kanal] : ports) {
        if (!row.request.at("edges").contains(key)) continue;
        try {
            const auto dauer = batch::number(text(row.request.at("edges"), key), sep);
            got[key] = calc::zahl_schreiben(calc::kante_fuer_steuerzeit(felder, kanal, dauer), calc::Muster::f5_3, sep);
        } catch (const calc::TunerFault& f) {
            got = failure(f);
            break;
        }
    }
    if (!got.contains("error")) got = {{"edges", got}};
    EXPECT_EQ(got, row.expect);
}

void check_ignition(const Row& row) {
    const calc::Separators sep = separators(row.request);
    json got;
    try {
        const calc::Zuendwinkel z = calc::zuendwinkel_fuer_abstand(
            given_numbers(row.request), batch::number(text(row.request.at("ignition"), "distance"), sep));
        got = {{"ignition",
                {{"angle", calc::zahl_schreiben(z.mit, calc::Muster::f5_3, sep)},
                 {"angle_without_offset", calc::zahl_schreiben(z.ohne, calc::Muster::f5_3, sep)}}}};
    } catch (const calc::TunerFault& f) {
        got = failure(f);
    }
    EXPECT_EQ(got, row.expect);
}

// Each port kind asked for with its windows' texts as varnholt-batch takes them, absent keys
// blank; the answer's figures as varnholt-batch writes them.
void check_timearea(const Row& row) {
    const batch::TimeareaTexts e = batch::timearea_texts(row.request.at("timearea"));
    json got;
    try {
        const calc::Separators sep = separators(row.request);
        const calc::ZeitquerschnitteTexte t =
            calc::zeitquerschnitt_texte(given_numbers(row.request), sep, batch::timearea_numbers(e, sep));
        json figures = json::object();
        const auto add = [&](const char* key, const std::optional<calc::ZeitquerschnittText>& q) {
            if (!q) return;
            figures[key] = {{"angle_area", q->winkelflaeche}};
            if (q->sta) figures[key]["sta"] = *q->sta;
        };
        add("exhaust", t.auslass);
        add("transfer", t.ueberstroemer);
        add("intake", t.einlass);
        add("blowdown", t.vorauslass);
        got = {{"timearea", figures}};
    } catch (const calc::TunerFault& f) {
        got = failure(f);
    }
    EXPECT_EQ(got, row.expect);
}

// A window solved backwards as varnholt-batch answers it, which rounds it to its written digits.
void check_solve(const Row& row) {
    json got;
    try {
        const batch::answer_json answer = batch::answer_solve(batch::request_keys(row.request), separators(row.request));
        got = json::parse(answer.dump());
    } catch (const calc::TunerFault& f) {
        got = failure(f);
    }
    EXPECT_EQ(got, row.expect);
}

// The head as varnholt-batch answers it.
void check_head(const Row& row) {
    json got;
    try {
        const batch::answer_json answer = batch::answer_head(batch::request_keys(row.request), separators(row.request));
        got = json::parse(answer.dump());
    } catch (const calc::TunerFault& f) {
        got = failure(f);
    }
    EXPECT_EQ(got, row.expect);
}

// The expansion chamber with the request's texts as varnholt-batch takes them, absent keys blank;
// the answer as varnholt-batch writes it.
void check_pipe(const Row& row) {
    const batch::PipeTexts e = batch::pipe_texts(row.request.at("pipe"));
    json got;
    try {
        const calc::Separators sep = separators(row.request);
        const calc::AuspuffTexte t = calc::auspuff_texte(given_numbers(row.request), sep, batch::pipe_numbers(e, sep));
        got = {{"speed_of_sound", t.schallgeschwindigkeit}, {"tuned_length", t.resonanzlaenge}};
        if (t.flanschlaenge) got["flange_length"] = *t.flanschlaenge;
        got["duration"] = t.steuerzeit;
        got["port_area"] = t.auslassflaeche;
        got["sections"] = json::array();
        for (const calc::RohrabschnittText& a : t.abschnitte) {
            json section = {{"name", a.name}, {"length", a.laenge}, {"d_in", a.d_ein}, {"d_out", a.d_aus},
                            {"angle", a.winkel}};
            if (a.warnung) section["warning"] = *a.warnung;
            got["sections"].push_back(section);
        }
        got["patterns"] = json::array();
        for (const calc::AbwicklungText& w : t.abwicklungen)
            got["patterns"].push_back(w.form == calc::Form::kegel
                                          ? json{{"name", w.name}, {"r_inner", w.r_innen}, {"r_outer", w.r_aussen},
                                                 {"sector", w.winkel}, {"parts", w.teile}}
                                          : json{{"name", w.name}, {"width", w.breite}, {"length", w.laenge},
                                                 {"parts", w.teile}});
        got = {{"pipe", got}};
    } catch (const calc::TunerFault& f) {
        got = failure(f);
    }
    EXPECT_EQ(got, row.expect);
}

TEST(Tables, EveryKindHasRows) {
    for (const batch::KindInfo& k : batch::kinds) rows_with(std::string(k.key).c_str());
}

// One test a row, named after it, so that one wrong row does not hide the rest.
class TableRow : public testing::TestWithParam<std::size_t> {};

TEST_P(TableRow, GetsItsAnswer) {
    const Row& row = table().at(GetParam());
    SCOPED_TRACE(row.name + ": " + row.request.dump());
    switch (kind_of(row.request).kind) {
    case batch::Kind::read:
        return check_reading(row);
    case batch::Kind::write:
        return check_writing(row);
    case batch::Kind::fields:
        return check_calculation(row);
    case batch::Kind::table:
        return check_degree_table(row);
    case batch::Kind::ports:
        return check_port_events(row);
    case batch::Kind::edges:
        return check_edges(row);
    case batch::Kind::ignition:
        return check_ignition(row);
    case batch::Kind::timearea:
        return check_timearea(row);
    case batch::Kind::pipe:
        return check_pipe(row);
    case batch::Kind::solve:
        return check_solve(row);
    case batch::Kind::head:
        return check_head(row);
    }
}

// The rows' names as test names: letters and digits, the rest one "_"; a name that comes twice
// gets its row number.
std::string row_test_name(const testing::TestParamInfo<std::size_t>& info) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < table().size(); ++i) {
            std::string name;
            for (const char c : table()[i].name) {
                const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                if (plain) name += c;
                else if (!name.empty() && name.back() != '_') name += '_';
            }
            while (!name.empty() && name.back() == '_') name.pop_back();
            if (name.empty() || !seen.insert(name).second) name += "_row" + std::to_string(i + 1);
            all.push_back(name);
        }
        return all;
    }();
    return names.at(info.param);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableRow, testing::Range<std::size_t>(0, table().size()), row_test_name);

}  // namespace
