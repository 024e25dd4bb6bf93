#include "help.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/calculations.h"
#include "calc/commands.h"
#include "calc/fields.h"
#include "numtext/texts.h"

namespace batch {

namespace {

enum class Role { input, result, hint };

// A field's meaning in the language chosen: calc::field_meaning's English, or its German.
std::string_view meaning(calc::Field f) {
    const std::string_view meanings[] = {
        numtext::translate("Felder", "stroke H"),
        numtext::translate("Felder", "bore B"),
        numtext::translate("Felder", "connecting-rod length L, centre to centre"),
        numtext::translate("Felder", "piston length K, crown edge to the skirt's lower edge"),
        numtext::translate("Felder", "offset e of the cylinder axis from the crankshaft centre"),
        numtext::translate("Felder", "ignition angle z before TDC"),
        numtext::translate("Felder", "displacement, from the effective stroke"),
        numtext::translate("Felder", "effective stroke: the piston's travel from TDC to BDC"),
        numtext::translate("Felder", "ignition point: the piston's distance before TDC at angle z, without offset"),
        numtext::translate("Felder", "ignition point: the piston's distance before TDC at angle z, with offset"),
        numtext::translate("Felder", "piston over-stand k at TDC: crown above the cylinder's top face +, below -"),
        numtext::translate("Felder", "exhaust port timing"),
        numtext::translate("Felder", "transfer port timing"),
        numtext::translate("Felder", "intake port timing"),
        numtext::translate("Felder", "exhaust port's upper edge before TDC, without offset"),
        numtext::translate("Felder", "transfer port's upper edge before TDC, without offset"),
        numtext::translate("Felder", "intake port's lower edge before TDC, without offset"),
        numtext::translate("Felder", "exhaust port's upper edge before TDC, with offset"),
        numtext::translate("Felder", "transfer port's upper edge before TDC, with offset"),
        numtext::translate("Felder", "intake port's lower edge before TDC, with offset"),
        numtext::translate("Felder", "exhaust port's upper edge before TDC"),
        numtext::translate("Felder", "transfer port's upper edge before TDC"),
        numtext::translate("Felder", "intake port's lower edge before TDC"),
        numtext::translate("Felder", "exhaust port timing from ein_abstand_a, without offset"),
        numtext::translate("Felder", "transfer port timing from ein_abstand_u, without offset"),
        numtext::translate("Felder", "intake port timing from ein_abstand_e, without offset"),
        numtext::translate("Felder", "\"Hinweise\", or the message of the last calculation that failed"),
    };
    static_assert(std::size(meanings) == calc::field_count);
    return meanings[static_cast<std::size_t>(f)];
}

// What a click does in the language chosen: its handler's English description, or its German.
std::string_view description(const calc::Handler& h) {
    if (h.name == "button_HubraumClick")
        return numtext::translate("Klicks", "base calculation: effective stroke, displacement and the ignition points");
    if (h.name == "button_S50Click")
        return numtext::translate("Klicks", "preset: the S50's stroke, bore, rod, piston, offset and ignition angle");
    if (h.name == "button_S51Click")
        return numtext::translate("Klicks", "preset: the S51's stroke, bore, rod, piston, offset and ignition angle");
    if (h.name == "button_SZ_berechnenClick")
        return numtext::translate("Klicks",
                                  "port timings to the port edges' distances before TDC, without and with offset");
    if (h.name == "button_SZ_BeispielClick")
        return numtext::translate("Klicks", "example timings 175, 120, 150; empties the distances without offset");
    if (h.name == "button_abstand_beispielClick")
        return numtext::translate("Klicks", "example distances 26, 35, 69; empties the timings computed from them");
    if (h.name == "button_abstand_berechnenClick")
        return numtext::translate("Klicks", "the port edges' distances before TDC to port timings, without offset");
    if (h.name == "button_clearClick")
        return numtext::translate("Klicks", "reset: empties every field but kolbenstand and hinweis");
    if (h.name == "button_601Click")
        return numtext::translate("Klicks", "preset: the 601's stroke, bore, rod, piston, offset and ignition angle");
    if (h.name == "button_NS1Click")
        return numtext::translate("Klicks", "preset: the NS1's stroke, bore, rod, piston, offset and ignition angle");
    return h.description;
}

Role role_of(calc::Field f) {
    if (f == calc::Field::hinweis) return Role::hint;
    return calc::calculation_writing(f) != nullptr ? Role::result : Role::input;
}

std::vector<calc::Field> fields_with(Role role) {
    std::vector<calc::Field> fields;
    for (std::size_t i = 0; i < calc::field_count; ++i)
        if (role_of(static_cast<calc::Field>(i)) == role) fields.push_back(static_cast<calc::Field>(i));
    return fields;
}

std::string names(const std::vector<calc::Field>& fields) {
    std::string text;
    for (const calc::Field f : fields) {
        if (!text.empty()) text += ' ';
        text += calc::field_name(f);
    }
    return text;
}

// What a calculation reads and writes, from the table of calculations; nothing for other clicks.
struct ReadsWrites {
    std::string reads, writes;
};
std::optional<ReadsWrites> reads_writes(const calc::Handler& handler) {
    const calc::Calculation* c = calc::calculation_of(handler.command);
    if (c == nullptr) return std::nullopt;
    std::vector<calc::Field> outputs;
    for (const calc::Output& o : c->outputs) outputs.push_back(o.field);
    return ReadsWrites{names(calc::inputs_of(*c)), names(outputs)};
}

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text);
    s.resize(std::max(width, s.size() + 1), ' ');
    return s;
}

// How number texts read, once for the usage and the man page: quotes are written as the page's
// typographic quotes there, and each sentence starts a line. Its line breaks are blanks, the
// lines are filled anew.
std::string_view number_texts() {
    return numtext::translate("Batchhilfe", R"(Blanks around a number are ignored; then comes an optional sign and
digits with at most one decimal separator and an optional exponent ("41,4", "-0,5", "1,5e3"), or
"inf" or "nan" in any case, which are infinity and NaN and are computed with like any other
number. A lone decimal separator, a sign with one, or an exponent alone ("E5") is zero. Not
numbers are: the empty text, blanks only, a sign alone, a text holding the thousands separator
(or a "." where the decimal separator is another character), and one of more than 255
characters.)");
}

// Words filled into lines of at most `width` characters; a sentence starts a new line where
// `sentences` is set. Words are parted by blanks or line breaks.
std::string filled(std::string_view text, std::size_t width, bool sentences) {
    std::string out, line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find_first_of(" \n", i);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(i, end - i);
        const bool new_sentence = sentences && !line.empty() && line.back() == '.';
        if (!line.empty() && (new_sentence || line.size() + 1 + word.size() > width)) {
            out += line + "\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        i = end + 1;
    }
    return out + line + "\n";
}

// The man page's form: "..." as typographic quotes, a hyphen-minus as \-.
std::string man_quotes(std::string_view text) {
    std::string out;
    bool open = true;
    for (const char c : text) {
        if (c == '"') {
            out += open ? "\\(lq" : "\\(rq";
            open = !open;
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    return out;
}

// Plain text as groff reads it: a backslash written as \e, a leading dot or quote kept from
// being read as a request, a hyphen-minus that stands for itself as \-.
std::string man_text(std::string_view text) {
    std::string out;
    if (!text.empty() && (text.front() == '.' || text.front() == '\'')) out += "\\&";
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    return out;
}

// The texts the help and the man page share.
std::string_view fields_heading() { return numtext::translate("Batchhilfe", "The %1 fields, by name."); }
std::string_view inputs_heading() { return numtext::translate("Batchhilfe", "Inputs, which the calculations read:"); }
std::string_view results_heading() { return numtext::translate("Batchhilfe", "Results, which they write:"); }
std::string_view hint_heading() { return numtext::translate("Batchhilfe", "The hint, which every calculation sets:"); }
std::string clicks_heading() {
    return numtext::einsetzen(
        numtext::translate("Batchhilfe", "The %1 clicks: the handlers of the window's buttons, in their order."),
        {std::to_string(calc::handlers().size())});
}
std::string field_count_text() {
    return numtext::einsetzen(fields_heading(), {std::to_string(calc::field_count)});
}

}  // namespace

std::string fields_and_clicks_help() {
    std::string text = "\n";
    text +=
        filled(numtext::einsetzen(numtext::translate("Batchhilfe", "Number texts: %1"), {number_texts()}), 96, false);
    text += "\n" + field_count_text() + " " + std::string(inputs_heading()) + "\n";
    const auto list = [&](Role role) {
        for (const calc::Field f : fields_with(role))
            text += "  " + padded(calc::field_name(f), 18) + padded(calc::field_unit(f), 5) + std::string(meaning(f)) +
                    "\n";
    };
    list(Role::input);
    text += std::string(results_heading()) + "\n";
    list(Role::result);
    text += std::string(hint_heading()) + "\n";
    list(Role::hint);
    text += numtext::translate(
        "Batchhilfe", "Units: mm; cm3, cubic centimetres; deg, degrees of crank angle (\"Kw\" in the window).\n");

    text += "\n" + clicks_heading() + "\n";
    for (const calc::Handler& h : calc::handlers()) {
        text += "  " + std::string(h.name) + "\n      " + std::string(description(h)) + "\n";
        if (const auto rw = reads_writes(h))
            text += "      " +
                    numtext::einsetzen(numtext::translate("Batchhilfe", "reads %1;\n      writes %2, then hinweis"),
                                       {rw->reads, rw->writes}) +
                    "\n";
    }
    return text;
}

std::string fields_and_clicks_man() {
    std::string text = ".SH NUMBER TEXTS\n";
    text += man_quotes(filled(number_texts(), 78, true));
    text += ".SH FIELDS\n" + field_count_text() + "\n" + std::string(inputs_heading()) + "\n";
    const auto list = [&](Role role) {
        for (const calc::Field f : fields_with(role)) {
            text += ".TP\n.B " + std::string(calc::field_name(f)) + "\n";
            if (!calc::field_unit(f).empty()) text += "(" + std::string(calc::field_unit(f)) + ") ";
            text += man_text(meaning(f)) + "\n";
        }
    };
    list(Role::input);
    text += ".PP\n" + std::string(results_heading()) + "\n";
    list(Role::result);
    text += ".PP\n" + std::string(hint_heading()) + "\n";
    list(Role::hint);
    text += ".PP\n";
    text += numtext::translate("Batchhilfe", R"(Units: mm; cm3, cubic centimetres; deg, degrees of crank angle (in the window
\(lq\(deKw\(rq).
)");
    text += ".SH CLICKS\n" + clicks_heading() + "\n";
    for (const calc::Handler& h : calc::handlers()) {
        text += ".TP\n.B " + std::string(h.name) + "\n" + man_text(description(h)) + "\n";
        if (const auto rw = reads_writes(h))
            text += ".br\n" +
                    numtext::einsetzen(numtext::translate("Batchhilfe", "Reads %1;\nwrites %2, then hinweis."),
                                       {rw->reads, rw->writes}) +
                    "\n";
    }
    return text;
}

}  // namespace batch
