#include "batch.h"

#include <clocale>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "calc/commands.h"
#include "calc/fields.h"

namespace batch {

namespace {

// Ordered, so that answers list the fields in their natural order.
using json = nlohmann::ordered_json;

struct Refusal {
    std::string what;
};

[[noreturn]] void refuse(std::string what) { throw Refusal{std::move(what)}; }

// The one character of a UTF-8 string, or nothing when it holds none or more than one.
std::optional<char32_t> single_character(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b = static_cast<unsigned char>(s[0]);
    std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (length != s.size()) return std::nullopt;
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return c;
}

const std::string& string_value(const json& value, const char* key) {
    if (!value.is_string()) refuse(std::string("The value of \"") + key + "\" must be a string.");
    return value.get_ref<const std::string&>();
}

char32_t separator(const json& request, const char* key, char32_t fallback) {
    const auto it = request.find(key);
    if (it == request.end()) return fallback;
    const auto c = single_character(string_value(*it, key));
    if (!c) refuse(std::string("The value of \"") + key + "\" must be exactly one character.");
    return *c;
}

std::optional<std::uint64_t> hex64(std::string_view s) {
    if (s.size() != 16) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : s) {
        int digit = 0;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        v = (v << 4) | static_cast<std::uint64_t>(digit);
    }
    return v;
}

json answer_read(const json& request, calc::Separators sep) {
    const auto number = calc::zahl_lesen(string_value(request["read"], "read"), sep);
    if (!number) return {{"number", nullptr}};
    return {{"number", extended_hex(*number)}};
}

json answer_write(const json& request, calc::Separators sep) {
    const auto bits = hex64(string_value(request["write"], "write"));
    if (!bits) refuse("The value of \"write\" must be 16 hex digits, the bits of a double.");
    const auto pattern = request.find("pattern");
    if (pattern == request.end()) refuse("A \"write\" request needs a \"pattern\".");
    const auto muster = calc::muster_by_name(string_value(*pattern, "pattern"));
    if (!muster) refuse("Unknown pattern \"" + pattern->get<std::string>() + "\": use \"%5.2f\" or \"%5.3f\".");
    double value = 0;
    std::memcpy(&value, &*bits, sizeof value);
    return {{"text", calc::zahl_schreiben(value, *muster, sep)}};
}

json answer_fields(const json& request, calc::Separators sep) {
    const json& given = request["fields"];
    if (!given.is_object()) refuse("The value of \"fields\" must be an object of field texts.");
    calc::MemoryFields fields;
    for (const auto& [name, text] : given.items()) {
        const auto field = calc::field_by_name(name);
        if (!field) refuse("Unknown field \"" + name + "\".");
        if (!text.is_string()) refuse("The text of field \"" + name + "\" must be a string.");
        fields.set_text(*field, text.get_ref<const std::string&>());
    }
    const auto clicks = request.find("clicks");
    if (clicks != request.end()) {
        if (!clicks->is_array()) refuse("The value of \"clicks\" must be an array of handler names.");
        std::vector<calc::Befehl> befehle;
        for (const json& click : *clicks) {
            if (!click.is_string()) refuse("Every click must be a handler name as a string.");
            const auto befehl = calc::befehl_by_name(click.get_ref<const std::string&>());
            if (!befehl) refuse("Unknown handler \"" + click.get<std::string>() + "\".");
            befehle.push_back(*befehl);
        }
        for (const calc::Befehl befehl : befehle) befehl(fields, sep);
    }
    json out = json::object();
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto f = static_cast<calc::Field>(i);
        out[std::string(calc::field_name(f))] = fields.text(f);
    }
    return {{"fields", std::move(out)}};
}

json answer(std::string_view line, calc::Separators defaults) {
    json request = json::parse(line, nullptr, false);
    if (request.is_discarded()) refuse("The line is not valid JSON.");
    if (!request.is_object()) refuse("The request must be a JSON object.");

    int kinds = 0;
    for (const auto& [key, value] : request.items()) {
        if (key == "read" || key == "write" || key == "fields") ++kinds;
        else if (key != "decimal" && key != "thousands" && key != "pattern" && key != "clicks")
            refuse("Unknown key \"" + key + "\".");
    }
    if (kinds != 1) refuse("A request needs exactly one of \"read\", \"write\" and \"fields\".");
    if (request.contains("pattern") && !request.contains("write"))
        refuse("Only a \"write\" request takes a \"pattern\".");
    if (request.contains("clicks") && !request.contains("fields"))
        refuse("Only a \"fields\" request takes \"clicks\".");

    const calc::Separators sep{separator(request, "decimal", defaults.dezimal),
                               separator(request, "thousands", defaults.tausender)};
    if (request.contains("read")) return answer_read(request, sep);
    if (request.contains("write")) return answer_write(request, sep);
    return answer_fields(request, sep);
}

std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

std::string antworten(std::string_view line, calc::Separators defaults) {
    try {
        return dump(answer(line, defaults));
    } catch (const Refusal& r) {
        return dump(json{{"error", r.what}});
    } catch (const std::exception& e) {
        return dump(json{{"error", std::string("The request could not be answered: ") + e.what()}});
    }
}

std::string extended_hex(long double v) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &v, sizeof v);
    // Little endian: significand in bytes 0..7, sign and exponent in bytes 8..9.
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(20);
    for (int i = 9; i >= 0; --i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0xF];
    }
    return hex;
}

calc::Separators regional_separators() {
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conv = std::localeconv();
    calc::Separators sep;
    const auto first = [](const char* s, char32_t fallback) {
        if (s == nullptr || *s == '\0') return fallback;
        const auto b = static_cast<unsigned char>(*s);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const auto c = single_character(std::string_view(s).substr(0, n));
        return c ? *c : fallback;
    };
    sep.dezimal = first(conv->decimal_point, U'.');
    sep.tausender = first(conv->thousands_sep, U',');
    return sep;
}

}  // namespace batch
