// The request kinds of varnholt-batch in one list: the key that names a kind in a request and in
// its answer, whether "fields" may come with it, and its lines in the usage. The parser, the
// dispatch, the usage, the fuzz targets' answer shapes and the tests take the kinds from here.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "numtext/texts.h"

namespace batch {

enum class Kind { read, write, fields, table, ports, edges, ignition, timearea, pipe, solve, head };

struct KindInfo {
    Kind kind;
    std::string_view key;     // in the request
    std::string_view answer;  // the key of its answer
    bool with_fields;         // a request of this kind may hold "fields" too
};

inline constexpr std::array<KindInfo, 11> kinds = {{
    {Kind::read, "read", "number", false},
    {Kind::write, "write", "text", false},
    {Kind::fields, "fields", "fields", false},
    {Kind::table, "table", "table", true},
    {Kind::ports, "ports", "ports", true},
    {Kind::edges, "edges", "edges", true},
    {Kind::ignition, "ignition", "ignition", true},
    {Kind::timearea, "timearea", "timearea", true},
    {Kind::pipe, "pipe", "pipe", true},
    {Kind::solve, "solve", "solve", true},
    {Kind::head, "head", "head", true},
}};

constexpr const KindInfo& kind_info(Kind kind) { return kinds[static_cast<std::size_t>(kind)]; }

// A kind's lines in --help, each indented, in the language chosen.
inline std::string_view kind_usage(Kind kind) {
    switch (kind) {
    case Kind::read:
        return numtext::translate("Batchhilfe",
            R"(  read    the 80-bit value of a number text, as 20 hex digits (null: not a number)
            {"read": "41,4", "decimal": ",", "thousands": "."}
)");
    case Kind::write:
        return numtext::translate("Batchhilfe",
            R"(  write   the bits of a double as text, with pattern "%5.2f" or "%5.3f"
            {"write": "3ff8000000000000", "pattern": "%5.2f", "decimal": ","}
)");
    case Kind::fields:
        return numtext::translate("Batchhilfe",
            R"(  fields  texts for any of the fields below, then button handlers to run in order; the
          answer holds the texts of all of them
            {"fields": {"ein_hub": "44"}, "clicks": ["button_S51Click", "button_HubraumClick"]}
)");
    case Kind::table:
        return numtext::translate("Batchhilfe",
            R"(  table   the degree table: for each angle from "from" to "to" by "step" (°KW after TDC),
          the piston's distance before TDC without and with the offset (mm), as the window
          shows them for that ignition angle; reads ein_hub, ein_pleuel, ein_schraenkung
            {"table": {"from": "0", "to": "360", "step": "0,5"}, "fields": {"ein_hub": "44",
             "ein_pleuel": "85", "ein_schraenkung": "2"}, "decimal": ","}
            -> {"table": [[" 0,00", "0,000", "0,000"], [" 0,50", "0,001", "0,001"], ...]}
)");
    case Kind::ports:
        return numtext::translate("Batchhilfe",
            R"(  ports   the port events with the offset from the edge distances ein_abstand_a/_u/_e and
          ein_hub, ein_pleuel, ein_kolben, ein_schraenkung, kolbenstand: "bdc", "exhaust",
          "transfer", "intake" (each "opens", "closes", "duration" in °KW after TDC) and
          "blowdown"; with "rpm" (1/min) "blowdown_ms", with "clearance" (cm³, and ein_bohr)
          "compression" and "trapped_compression"
            {"ports": {"rpm": "9000", "clearance": "5,8"}, "fields": {...}, "decimal": ","}
)");
    case Kind::edges:
        return numtext::translate("Batchhilfe",
            R"(  edges   the edge distance before TDC (as ein_abstand_*: the intake's with ein_kolben, all
          less kolbenstand) that gives each target duration (°KW) with the offset
            {"edges": {"exhaust": "192", "transfer": "130", "intake": "150"}, "fields": {...}}
            -> {"edges": {"exhaust": "22,570", "transfer": "33,678", "intake": "69,009"}}
)");
    case Kind::ignition:
        return numtext::translate("Batchhilfe",
            R"(  ignition  the ignition angle before TDC for a distance before TDC (mm), with and without
          the offset: {"ignition": {"distance": "1,504"}, "fields": {...}}
            -> {"ignition": {"angle": "19,003", "angle_without_offset": "19,020"}}
)");
    case Kind::timearea:
        return numtext::translate("Batchhilfe",
            R"(  timearea  for any of "exhaust", "transfer" and "intake": "ports" windows (1 if left out) of
          "width" (the chord, mm) or "developed_width" (along the wall, mm), with "radius" at
          the timing edge's corners (mm, 0) and "height" (mm, none); each port kind's
          "angle_area" n·∫a dφ over its open span (mm²·°, "%5.2f") and, with "rpm" (1/min), its
          "sta" AA/(6·rpm·V), V the displacement (ms·mm²/cm³, "%5.3f"); with the exhaust the
          "blowdown" up to the transfer opening. Reads ein_hub, ein_bohr, ein_pleuel,
          ein_schraenkung, kolbenstand, the ports' ein_abstand_* and for the intake ein_kolben
            {"timearea": {"rpm": "11500", "exhaust": {"width": "27", "radius": "3"}},
             "fields": {...}, "decimal": ","}
            -> {"timearea": {"exhaust": {"angle_area": "55110,89", "sta": "16,001"},
                "blowdown": {"angle_area": "3288,87", "sta": "0,955"}}}
          A port kind may be a list of windows, each with the keys above and "far_radius"
          (the far edge's corners), "bridge" (its width, measured as the window's), "name",
          "edge" (its timing edge, mm from the cylinder top as ein_abstand_*; the field's if
          left out) and "position" (° around the bore); the kind then answers its sum and
          "windows", each with "name", "opens", "closes" (°KW after TDC), "angle_area" and
          "sta". The blowdown runs to the first transfer window's opening. "sta_target" with
          any of "exhaust", "transfer", "intake", "blowdown" (in "sta_unit": "ms·mm²/cm³" or
          "s/m") adds each one's "target_rpm", the speed at which it is met
            {"timearea": {"rpm": "11500", "exhaust": [{"name": "main", "width": "38",
             "bridge": "4", "edge": "27"}, {"name": "aux", "ports": "2", "width": "12",
             "edge": "29"}]}, "fields": {...}}
)");
    case Kind::pipe:
        return numtext::translate("Batchhilfe",
            R"(  pipe    the expansion chamber for the exhaust duration of the fields (ein_hub, ein_pleuel,
          ein_schraenkung, kolbenstand, ein_abstand_a) at "rpm" (1/min), for the "class" road,
          enduro, mx or gp with 2 or 3 "stages": the "speed_of_sound" (m/s; from "temperature"
          in °C, or the class's), the "tuned_length" L_t = a0·duration/(12·rpm) from the piston
          face at the exhaust port (mm; with "port_length" in the cylinder also
          "flange_length"), and each section's "length", "d_in", "d_out" (mm, "%5.1f") and
          "angle" (°, "%5.2f") from the "port_area" (mm²) or the full area of an "exhaust" as
          timearea takes it (with "height", and ein_bohr); "proportions", "seam" and
          "thickness" (mm) optional; and the flat "patterns", one a section
            {"pipe": {"rpm": "11500", "class": "mx", "stages": "2", "port_area": "1045"},
             "fields": {...}, "decimal": ","}
            -> {"pipe": {"speed_of_sound": "592,3", "tuned_length": "747,9", ...,
                "sections": [{"name": "header", ...}, ...], "patterns": [...]}}
)");
    case Kind::solve:
        return numtext::translate("Batchhilfe",
            R"(  solve   the one unknown of a window, its "edge" (mm from the cylinder top, "%5.3f") or
          its "width" (as it is given, chord or developed, "%5.2f"), at which its "kind"'s STA
          ("exhaust", "transfer", "intake" or "blowdown", all its windows summed) is
          "target_sta" (in "sta_unit", "ms·mm²/cm³" or "s/m") at "rpm"; "window" names it
          in its kind's list (the blowdown's: an exhaust window), the windows as timearea
          takes them. The answer is rounded to the digits written and meets the target to
          the digits it was typed with; its "opens" and "closes" (°KW after TDC) and "sta"
            {"solve": {"rpm": "11500", "kind": "exhaust", "window": "main",
             "target_sta": "16,5", "unknown": "edge", "exhaust": [{"name": "main", ...}]},
             "fields": {...}, "decimal": ","}
            -> {"solve": {"edge": "27,025", "opens": "82,423", "closes": "277,577",
                "width": "38,00", "sta": "16,500"}}
)");
    case Kind::head:
        return numtext::translate("Batchhilfe",
            R"(  head    the cylinder head and crankcase at "rpm" (1/min) from "chamber_volume" (cm³, all
          above the crown at TDC), "squish_clearance" (mm, with the gasket) and the band's
          "band_width" (mm) or "squish_ratio", "band_angle" (°, 0): "geometric_cr" and, with
          an exhaust, "trapped_cr" ("%5.2f") and "trapped_volume" (cm³); "msv" (m/s) and
          "msv_angle" (° BTDC) with the "squish_curve" by the degree, "squish_ratio";
          "crankcase_cr" from "crankcase_volume" (at TDC) or "crankcase_volume_bdc"; the
          "carb_bore" (mm) K·√(V·rpm), V in litres, K "carb_constant" (0,8), with its mean
          "carb_speed" (m/s). "gasket_delta" (mm) answers the figures again as "what_if";
          "trapped_cr_target" or "geometric_cr_target" the chamber and "turn_depth" for it.
          The exhaust closes at its highest window: "exhaust" (and "transfer") as timearea
          takes them, or the fields' edges. Reads ein_hub, ein_bohr, ein_pleuel,
          ein_schraenkung, kolbenstand, ein_abstand_a, ein_abstand_u
            {"head": {"rpm": "11500", "chamber_volume": "9,5", "squish_clearance": "1",
             "band_width": "8", "gasket_delta": "-0,1"}, "fields": {...}, "decimal": ","}
            -> {"head": {"geometric_cr": "14,14", "trapped_cr": " 7,63", "msv": "30,66", ...}}
)");
    }
    return {};
}

// "a", "b" and "c", the keys of the kinds with (or without) with_fields, in the language chosen.
// The refusal of a request without one kind lists those it always listed, so that its answer
// stays the same; "solve" and "head" are in the usage.
inline std::string kind_keys(bool only_with_fields) {
    std::string out, last;
    for (const KindInfo& k : kinds) {
        if ((only_with_fields && !k.with_fields) || k.kind == Kind::solve || k.kind == Kind::head) continue;
        if (!last.empty()) out += (out.empty() ? "" : ", ") + last;
        last = '"' + std::string(k.key) + '"';
    }
    return out.empty() ? last : numtext::einsetzen(numtext::translate("Anfrage", "%1 and %2"), {out, last});
}

}  // namespace batch
