// The shape of every answer varnholt-batch gives: an object with one key, the answer of one
// request kind of batch/kinds.h or an error.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "batch/kinds.h"
#include "tuner/degree_table.h"
#include "calc/fields.h"

namespace fuzz_batch {

using json = nlohmann::json;

inline bool is_text(const json& v) { return v.is_string(); }

// An object holding exactly the keys `always`, and of `optional` any, each a text.
inline bool texts(const json& v, std::initializer_list<std::string_view> always,
                  std::initializer_list<std::string_view> optional = {}) {
    if (!v.is_object()) return false;
    std::size_t found = 0;
    for (const std::string_view key : always) {
        if (!v.contains(key) || !v.at(std::string(key)).is_string()) return false;
        ++found;
    }
    for (const std::string_view key : optional) {
        if (!v.contains(key)) continue;
        if (!v.at(std::string(key)).is_string()) return false;
        ++found;
    }
    return found == v.size();
}

// {"number": 20 hex digits, or null where the text is not a number}
inline bool number_value(const json& v) {
    if (v.is_null()) return true;
    if (!v.is_string()) return false;
    const auto& hex = v.get_ref<const std::string&>();
    return hex.size() == 20 &&
           std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// {"fields": every field's text}
inline bool fields_value(const json& v) {
    if (!v.is_object() || v.size() != calc::field_count) return false;
    return std::all_of(std::begin(calc::field_names), std::end(calc::field_names),
                       [&](std::string_view name) { return v.contains(name) && v.at(std::string(name)).is_string(); });
}

// {"table": rows of angle, travel without and with the offset}
inline bool table_value(const json& v) {
    if (!v.is_array() || v.empty() || v.size() > calc::gradtabelle_max_zeilen) return false;
    return std::all_of(v.begin(), v.end(), [](const json& row) {
        return row.is_array() && row.size() == 3 && std::all_of(row.begin(), row.end(), is_text);
    });
}

// {"ports": BDC, the three ports' events, the blowdown; with rpm and clearance three more}
inline bool ports_value(const json& v) {
    const auto port = [&](const char* name) {
        return v.contains(name) && texts(v.at(name), {"opens", "closes", "duration"});
    };
    if (!v.is_object() || !port("exhaust") || !port("transfer") || !port("intake")) return false;
    json rest = v;
    for (const char* name : {"exhaust", "transfer", "intake"}) rest.erase(name);
    return texts(rest, {"bdc", "blowdown"}, {"blowdown_ms", "compression", "trapped_compression"});
}

// {"edges": the edge of each port asked for}
inline bool edges_value(const json& v) { return texts(v, {}, {"exhaust", "transfer", "intake"}); }

// {"ignition": the angles before TDC with and without the offset}
inline bool ignition_value(const json& v) { return texts(v, {"angle", "angle_without_offset"}); }

// {"timearea": for each port kind asked for, and the blowdown with the exhaust, the angle-area
// and, with a speed, the specific time-area}
inline bool timearea_value(const json& v) {
    if (!v.is_object() || v.contains("blowdown") != v.contains("exhaust")) return false;
    for (const auto& [key, figure] : v.items()) {
        if (key != "exhaust" && key != "transfer" && key != "intake" && key != "blowdown") return false;
        // A kind given as a list has its windows too.
        json rest = figure;
        if (rest.is_object() && rest.contains("windows")) {
            const json& windows = rest.at("windows");
            if (key == "blowdown" || !windows.is_array() || windows.empty()) return false;
            for (const json& w : windows)
                if (!texts(w, {"name", "opens", "closes", "angle_area"}, {"sta"})) return false;
            rest.erase("windows");
        }
        if (!texts(rest, {"angle_area"}, {"sta", "target_rpm"})) return false;
    }
    return true;
}

// {"solve": the window's edge, events and width, and the kind's STA with them}
inline bool solve_value(const json& v) { return texts(v, {"edge", "opens", "closes", "width", "sta"}); }

// {"head": the figures, the squish curve as [angle, velocity] pairs and, with a gasket's
// change, the same again under "what_if"}
inline bool head_figures(const json& v) {
    if (!v.is_object() || !v.contains("squish_curve") || !v.at("squish_curve").is_array()) return false;
    for (const json& p : v.at("squish_curve"))
        if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) return false;
    json rest = v;
    rest.erase("squish_curve");
    for (const char* umbau : {"for_trapped_cr", "for_geometric_cr"}) {
        if (!rest.contains(umbau)) continue;
        if (!texts(rest.at(umbau), {"chamber_volume", "turn_depth", "squish_clearance"})) return false;
        rest.erase(umbau);
    }
    if (rest.contains("what_if")) {
        if (!head_figures(rest.at("what_if"))) return false;
        rest.erase("what_if");
    }
    return texts(rest, {"chamber_volume", "squish_clearance", "geometric_cr", "msv", "msv_angle"},
                 {"trapped_cr", "trapped_volume", "msv_hint", "trapped_hint", "squish_ratio", "band_diameter",
                  "crankcase_cr", "carb_bore", "carb_speed"});
}
inline bool head_value(const json& v) {
    return head_figures(v) && v.contains("squish_ratio") && v.contains("carb_bore");
}

// {"pipe": the figures, 6 or 7 sections (2 or 3 diffuser stages) and a pattern each: a cone's
// sector or a cylinder's rectangle}
inline bool pipe_value(const json& v) {
    if (!v.is_object() || !v.contains("sections") || !v.contains("patterns")) return false;
    const json& sections = v.at("sections");
    const json& patterns = v.at("patterns");
    if (!sections.is_array() || !patterns.is_array() || sections.size() != patterns.size() ||
        (sections.size() != 6 && sections.size() != 7))
        return false;
    for (const json& s : sections)
        if (!texts(s, {"name", "length", "d_in", "d_out", "angle"}, {"warning"})) return false;
    for (const json& p : patterns)
        if (!texts(p, {"name", "r_inner", "r_outer", "sector", "parts"}) &&
            !texts(p, {"name", "width", "length", "parts"}))
            return false;
    json rest = v;
    rest.erase("sections");
    rest.erase("patterns");
    return texts(rest, {"speed_of_sound", "tuned_length", "duration", "port_area"}, {"flange_length"});
}

// The shape of a kind's answer; a kind added to the list without one fails to compile here.
constexpr bool (*answer_shape(batch::Kind kind))(const json&) {
    switch (kind) {
    case batch::Kind::read:
        return number_value;
    case batch::Kind::write:
        return is_text;
    case batch::Kind::fields:
        return fields_value;
    case batch::Kind::table:
        return table_value;
    case batch::Kind::ports:
        return ports_value;
    case batch::Kind::edges:
        return edges_value;
    case batch::Kind::ignition:
        return ignition_value;
    case batch::Kind::timearea:
        return timearea_value;
    case batch::Kind::pipe:
        return pipe_value;
    case batch::Kind::solve:
        return solve_value;
    case batch::Kind::head:
        return head_value;
    }
    return nullptr;
}

// Whether an answer line is one JSON object of one of the kinds' shapes, or an error: its
// message, and where a calculation names it, the input it could not take.
inline bool valid_answer(std::string_view line) {
    if (line.find('\n') != std::string_view::npos) return false;
    const json answer = json::parse(line, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return false;
    if (answer.contains("error")) return texts(answer, {"error"}, {"input", "window"});
    if (answer.size() != 1) return false;
    const std::string& key = answer.begin().key();
    return std::any_of(batch::kinds.begin(), batch::kinds.end(), [&](const batch::KindInfo& kind) {
        return kind.answer == key && answer_shape(kind.kind)(answer.begin().value());
    });
}

}  // namespace fuzz_batch
