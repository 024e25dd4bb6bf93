// What the request kinds of varnholt-batch share: the JSON types, refusing a request with an
// error, the keys of a request, and one answer function a kind (each in a file of its own).
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tuner/tuner_fault.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "tuner/timearea.h"
#include "batch/kinds.h"
#include "batch/reading.h"

namespace batch {

// Requests are read into sorted maps: inserting a key costs log n, where the insertion-ordered
// map would search all keys before it. Answers are ordered, to list the fields in their order.
using json = nlohmann::json;
using answer_json = nlohmann::ordered_json;

// A request that gets {"error": what}, its message in the language chosen.
struct Refusal {
    std::string what;
};

[[noreturn]] void refuse(std::string_view what);
// A refusal whose message has values put in for %1, %2 (numtext::einsetzen).
[[noreturn]] void refuse(std::string_view what, std::initializer_list<std::string_view> values);

// A text of the request as an error quotes it, by calc::zitat: its first 64 code points, "…"
// after a longer one, so that an answer stays small whatever the request holds, and a control
// character written as \u0000 and the like, so that the message reads whole.
std::string cite(std::string_view text);

// The text of a key's value; any other JSON value is refused.
const std::string& string_value(const json& value, const char* key);

// Parses one line into a JSON object, refusing what is not one (or holds a key twice).
json parse_request(std::string_view line);

// The values of a request's keys, null for the keys it does not hold: the kinds' keys by Kind,
// and the keys that go with them.
struct Request {
    std::array<const json*, kinds.size()> kind{};
    const json* pattern = nullptr;
    const json* clicks = nullptr;
    const json* decimal = nullptr;
    const json* thousands = nullptr;
    const json* unit = nullptr;

    const json* of(Kind k) const { return kind[static_cast<std::size_t>(k)]; }
};

// Sorts the keys of a request object into a Request; an unknown key is refused.
Request request_keys(const json& object);

// The separators of a request: "decimal" and "thousands" where given, else the defaults.
calc::Separators request_separators(const Request& request, calc::Separators defaults);

// The unit of a bench request's lengths, read and written: "unit" ("mm" or "in") where given,
// else millimetres. Its keys stay the same in either.
calc::Laengeneinheit request_unit(const Request& request);

// The most clicks one "fields" request runs. Each click costs a few microseconds once the field
// texts are read (each at most once), so that no line, whatever it holds, keeps the next one
// waiting for long.
inline constexpr std::size_t max_clicks = 256;

// The most bytes of a "table" answer's line. Its rows are bounded, but a row's texts grow with
// the lengths' magnitude (up to 255 characters a number): the answer stays near the size of the
// longest line rather than reaching megabytes.
inline constexpr std::size_t max_table_answer = 1'048'576;

// A field holder with the start texts and the texts of a "fields" object (null: none given).
calc::MemoryFields given_fields(const json* fields);

// An answer as its line is written, without the newline: JSON in UTF-8, with U+0085, U+2028
// and U+2029 as escapes.
std::string answer_line(const answer_json& answer);

// The key by which an error answer names the input a calculation could not take: a field's name
// ("ein_hub"), or the key of the request that holds it ("rpm", "from", "exhaust", "distance");
// empty for none.
std::string_view input_key(calc::Eingabe eingabe);

// A port kind's windows in a timearea request ("ports", "width", "developed_width", "radius",
// "height"), as a pipe request's "exhaust" takes them too; name: the key that holds them.
WindowTexts port_windows(const json& port, const std::string& name);

// The texts of a request kind's object, as its answer reads them; an unknown key, or a value that
// is not a text where one is asked, is refused.
PortsTexts ports_texts(const json& ports);
TimeareaTexts timearea_texts(const json& timearea);
PipeTexts pipe_texts(const json& pipe);

// A timearea (or solve) request's windows as a cylinder: each kind's windows at their edges, the
// blowdown's end, the speed and the targets; with the piston's stand k and length K (0 without
// an intake) by which an edge's distance is its travel. liste: the kinds given as lists.
struct Zylinder {
    calc::ZylinderZahlen zahlen;
    calc::Ext k = 0;
    calc::Ext K = 0;
    calc::StaEinheit einheit = calc::StaEinheit::ms_mm2_cm3;
    std::array<bool, 3> liste{};
};
// Throws TunerFault for the crank, the bore, the piston's stand and length and an edge field a
// window takes; refuses a "position" that is not a number and an unknown "sta_unit".
Zylinder cylinder_numbers(const TimeareaTexts& texts, const calc::Feldzahlen& felder, calc::Separators sep,
                          calc::Laengeneinheit einheit);
// "sta_unit": blank or "ms·mm²/cm³", or "s/m"; anything else is refused.
calc::StaEinheit sta_unit(const std::string& text);
// The answer to a window's failure: its message, the input (the kind's key for a window of a
// list) and the window's name.
answer_json window_fault(const calc::TunerFault& f, const calc::ZylinderZahlen& zahlen);

// One answer function a request kind.
answer_json answer_read(const Request& request, calc::Separators sep);
answer_json answer_write(const Request& request, calc::Separators sep);
answer_json answer_fields(const Request& request, calc::Separators sep);
answer_json answer_table(const Request& request, calc::Separators sep);
answer_json answer_ports(const Request& request, calc::Separators sep);
answer_json answer_edges(const Request& request, calc::Separators sep);
answer_json answer_ignition(const Request& request, calc::Separators sep);
answer_json answer_timearea(const Request& request, calc::Separators sep);
answer_json answer_pipe(const Request& request, calc::Separators sep);
answer_json answer_solve(const Request& request, calc::Separators sep);
answer_json answer_head(const Request& request, calc::Separators sep);

}  // namespace batch
