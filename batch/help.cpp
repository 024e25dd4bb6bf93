#include "help.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/calculations.h"
#include "calc/commands.h"
#include "calc/fields.h"

namespace batch {

namespace {

enum class Role { input, result, hint };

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
    return ReadsWrites{names(calc::inputs_of(*c)), names(outputs) + ", then hinweis"};
}

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text);
    s.resize(std::max(width, s.size() + 1), ' ');
    return s;
}

// How number texts read, once for the usage and the man page: quotes are written as the page's
// typographic quotes there, and each sentence starts a line.
constexpr std::string_view number_texts =
    "Blanks around a number are ignored; then comes an optional sign and digits with at most one decimal "
    "separator and an optional exponent (\"41,4\", \"-0,5\", \"1,5e3\"), or \"inf\" or \"nan\" in any case, "
    "which are infinity and NaN and are computed with like any other number. A lone decimal separator, a sign "
    "with one, or an exponent alone (\"E5\") is zero. Not numbers are: the empty text, blanks only, a sign "
    "alone, a text holding the thousands separator (or a \".\" where the decimal separator is another "
    "character), and one of more than 255 characters.";

// Words filled into lines of at most `width` characters; a sentence starts a new line where
// `sentences` is set.
std::string filled(std::string_view text, std::size_t width, bool sentences) {
    std::string out, line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(' ', i);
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

}  // namespace

std::string fields_and_clicks_help() {
    std::string text = "\n";
    text += filled("Number texts: " + std::string(number_texts), 96, false);
    text += "\nThe " + std::to_string(calc::field_count) + " fields, by name. Inputs, which the calculations read:\n";
    const auto list = [&](Role role) {
        for (const calc::Field f : fields_with(role))
            text += "  " + padded(calc::field_name(f), 18) + padded(calc::field_unit(f), 5) +
                    std::string(calc::field_meaning(f)) + "\n";
    };
    list(Role::input);
    text += "Results, which they write:\n";
    list(Role::result);
    text += "The hint, which every calculation sets:\n";
    list(Role::hint);
    text += "Units: mm; cm3, cubic centimetres; deg, degrees of crank angle (\"Kw\" in the window).\n";

    text += "\nThe " + std::to_string(calc::handlers().size()) + " clicks: the handlers of the window's buttons, in their order.\n";
    for (const calc::Handler& h : calc::handlers()) {
        text += "  " + std::string(h.name) + "\n      " + std::string(h.description) + "\n";
        if (const auto rw = reads_writes(h)) text += "      reads " + rw->reads + ";\n      writes " + rw->writes + "\n";
    }
    return text;
}

std::string fields_and_clicks_man() {
    std::string text = ".SH NUMBER TEXTS\n";
    text += man_quotes(filled(number_texts, 78, true));
    text += ".SH FIELDS\nThe " + std::to_string(calc::field_count) + " fields, by name.\nInputs, which the calculations read:\n";
    const auto list = [&](Role role) {
        for (const calc::Field f : fields_with(role)) {
            text += ".TP\n.B " + std::string(calc::field_name(f)) + "\n";
            if (!calc::field_unit(f).empty()) text += "(" + std::string(calc::field_unit(f)) + ") ";
            text += man_text(calc::field_meaning(f)) + "\n";
        }
    };
    list(Role::input);
    text += ".PP\nResults, which they write:\n";
    list(Role::result);
    text += ".PP\nThe hint, which every calculation sets:\n";
    list(Role::hint);
    text += ".PP\nUnits: mm; cm3, cubic centimetres; deg, degrees of crank angle (in the window\n"
            "\\(lq\\(deKw\\(rq).\n";
    text += ".SH CLICKS\nThe " + std::to_string(calc::handlers().size()) + " clicks: the handlers of the window's buttons, in their order.\n";
    for (const calc::Handler& h : calc::handlers()) {
        text += ".TP\n.B " + std::string(h.name) + "\n" + man_text(h.description) + "\n";
        if (const auto rw = reads_writes(h))
            text += ".br\nReads " + rw->reads + ";\nwrites " + rw->writes + ".\n";
    }
    return text;
}

}  // namespace batch
