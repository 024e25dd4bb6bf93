#include "batch.h"

#include <clocale>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "calc/commands.h"
#include "calc/fields.h"
#include "calc/utf8.h"

namespace batch {

namespace {

// Requests are read into sorted maps: inserting a key costs log n, where the insertion-ordered
// map would search all keys before it. Answers are ordered, to list the fields in their order.
using json = nlohmann::json;
using answer_json = nlohmann::ordered_json;

struct Refusal {
    std::string what;
};

[[noreturn]] void refuse(std::string what) { throw Refusal{std::move(what)}; }

// A text of the request as an error quotes it: its first 64 code points, "…" after a longer one,
// so that an answer stays small whatever the request holds.
std::string cite(std::string_view text) {
    const std::string_view shown = calc::first_characters(text, 64);
    std::string out = "\"";
    out.append(shown);
    if (shown.size() < text.size()) out += "…";
    out += '"';
    return out;
}

// Builds a request from the parser's events as nlohmann's own DOM parser does, with two
// differences: it notes the first key that appears twice in one object, and it stores a container
// below the values of the request's keys as null. No request holds one there (field texts and
// handler names are strings), and so deep nesting costs no memory.
class RequestBuilder {
public:
    explicit RequestBuilder(json& root) : root_(root) {}

    const std::optional<std::string>& duplicate() const { return duplicate_; }

    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(json::number_integer_t v) { return add(v); }
    bool number_unsigned(json::number_unsigned_t v) { return add(v); }
    bool number_float(json::number_float_t v, const std::string&) { return add(v); }
    bool string(std::string& v) { return add(v); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

    bool key(std::string& k) {
        if (depth_ != filled_.size()) return true;
        json& object = *filled_.back();
        if (!duplicate_ && object.contains(k)) duplicate_ = k;
        slot_ = &object[k];
        return true;
    }

private:
    // The request object and the values of its keys get their contents.
    static constexpr std::size_t filled_levels = 2;

    bool add(json value) {
        place(std::move(value));
        return true;
    }

    // Stores a value in the innermost open container, unless that one is not kept.
    json* place(json value) {
        if (depth_ != filled_.size()) return nullptr;
        if (filled_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& container = *filled_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool open(json::value_t type) {
        const bool filled = depth_ == filled_.size() && depth_ < filled_levels;
        json* stored = place(filled ? json(type) : json());
        if (filled) filled_.push_back(stored);
        ++depth_;
        return true;
    }

    bool close() {
        if (depth_ == filled_.size()) filled_.pop_back();
        --depth_;
        return true;
    }

    json& root_;
    std::vector<json*> filled_;  // the open containers that get contents, innermost last
    std::size_t depth_ = 0;      // all open containers
    json* slot_ = nullptr;       // the value of the last key of the innermost filled object
    std::optional<std::string> duplicate_;
};

// The one character of a UTF-8 string, or nothing when it holds none or more than one.
std::optional<char32_t> single_character(std::string_view s) {
    const auto c = calc::first_character(s);
    if (!c || c->length != s.size()) return std::nullopt;
    return c->code;
}

const std::string& string_value(const json& value, const char* key) {
    if (!value.is_string()) refuse(std::string("The value of \"") + key + "\" must be a string.");
    return value.get_ref<const std::string&>();
}

// Digits, signs, letters (those of exponents, "Inf" and "Nan" among them) and control characters
// are part of number texts or trimmed from them: none of them can separate digits.
bool can_separate(char32_t c) {
    const bool ascii_letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return c >= 0x20 && !(c >= U'0' && c <= U'9') && c != U'+' && c != U'-' && !ascii_letter;
}

char32_t separator(const json* value, const char* key, char32_t fallback) {
    if (value == nullptr) return fallback;
    const auto c = single_character(string_value(*value, key));
    if (!c) refuse(std::string("The value of \"") + key + "\" must be exactly one character.");
    if (!can_separate(*c))
        refuse(std::string("The value of \"") + key +
               "\" cannot be a separator: a digit, \"+\", \"-\", an ASCII letter or a control character.");
    return *c;
}

#ifdef _WIN32
// The first character of one of the user's regional settings, which Windows gives in UTF-16;
// `fallback` when the setting is empty or cannot be read.
char32_t user_setting(LCTYPE type, char32_t fallback) {
    wchar_t text[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 16) <= 1) return fallback;
    const char32_t first = text[0];
    if (first < 0xD800 || first > 0xDFFF) return first;
    const char32_t second = text[1];
    if (first > 0xDBFF || second < 0xDC00 || second > 0xDFFF) return fallback;  // an unpaired half
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}
#endif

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

// The values of a request's keys, null for the keys it does not hold.
struct Request {
    const json* read = nullptr;
    const json* write = nullptr;
    const json* fields = nullptr;
    const json* pattern = nullptr;
    const json* clicks = nullptr;
    const json* decimal = nullptr;
    const json* thousands = nullptr;
};

Request request_keys(const json& object) {
    Request r;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        const json** slot = key == "read"        ? &r.read
                            : key == "write"     ? &r.write
                            : key == "fields"    ? &r.fields
                            : key == "pattern"   ? &r.pattern
                            : key == "clicks"    ? &r.clicks
                            : key == "decimal"   ? &r.decimal
                            : key == "thousands" ? &r.thousands
                                                 : nullptr;
        if (slot == nullptr) refuse("Unknown key " + cite(key) + ".");
        *slot = &*it;
    }
    return r;
}

answer_json answer_read(const Request& request, calc::Separators sep) {
    const auto number = calc::zahl_lesen(string_value(*request.read, "read"), sep);
    if (!number) return {{"number", nullptr}};
    return {{"number", extended_hex(*number)}};
}

answer_json answer_write(const Request& request, calc::Separators sep) {
    const auto bits = hex64(string_value(*request.write, "write"));
    if (!bits) refuse("The value of \"write\" must be 16 hex digits, the bits of a double.");
    if (request.pattern == nullptr) refuse("A \"write\" request needs a \"pattern\".");
    const std::string& pattern = string_value(*request.pattern, "pattern");
    const auto muster = calc::muster_by_name(pattern);
    if (!muster) refuse("Unknown pattern " + cite(pattern) + ": use \"%5.2f\" or \"%5.3f\".");
    double value = 0;
    std::memcpy(&value, &*bits, sizeof value);
    return {{"text", calc::zahl_schreiben(value, *muster, sep)}};
}

answer_json answer_fields(const Request& request, calc::Separators sep) {
    const json& given = *request.fields;
    if (!given.is_object()) refuse("The value of \"fields\" must be an object of field texts.");
    calc::MemoryFields fields;
    for (const auto& [name, text] : given.items()) {
        const auto field = calc::field_by_name(name);
        if (!field) refuse("Unknown field " + cite(name) + ".");
        if (!text.is_string()) refuse("The text of field " + cite(name) + " must be a string.");
        fields.set_text(*field, text.get_ref<const std::string&>());
    }
    if (const json* clicks = request.clicks) {
        if (!clicks->is_array()) refuse("The value of \"clicks\" must be an array of handler names.");
        std::vector<calc::Befehl> befehle;
        for (const json& click : *clicks) {
            if (!click.is_string()) refuse("Every click must be a handler name as a string.");
            const auto befehl = calc::befehl_by_name(click.get_ref<const std::string&>());
            if (!befehl) refuse("Unknown handler " + cite(click.get_ref<const std::string&>()) + ".");
            befehle.push_back(*befehl);
        }
        for (const calc::Befehl befehl : befehle) befehl(fields, sep);
    }
    answer_json out = answer_json::object();
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto f = static_cast<calc::Field>(i);
        out[std::string(calc::field_name(f))] = fields.text(f);
    }
    return {{"fields", std::move(out)}};
}

answer_json answer(std::string_view line, calc::Separators defaults) {
    // nlohmann's reader takes a NUL byte for the end of its input; a raw one is never JSON.
    if (line.find('\0') != std::string_view::npos)
        refuse("The line holds a NUL byte, which is not valid JSON (within a text, write \\u0000).");
    json request;
    RequestBuilder builder(request);
    if (!json::sax_parse(line, &builder)) refuse("The line is not valid JSON.");
    if (builder.duplicate()) refuse("The key " + cite(*builder.duplicate()) + " appears twice in one object.");
    if (!request.is_object()) refuse("The request must be a JSON object.");

    const Request r = request_keys(request);
    if ((r.read != nullptr) + (r.write != nullptr) + (r.fields != nullptr) != 1)
        refuse("A request needs exactly one of \"read\", \"write\" and \"fields\".");
    if (r.pattern != nullptr && r.write == nullptr) refuse("Only a \"write\" request takes a \"pattern\".");
    if (r.clicks != nullptr && r.fields == nullptr) refuse("Only a \"fields\" request takes \"clicks\".");

    const calc::Separators sep{separator(r.decimal, "decimal", defaults.dezimal),
                               separator(r.thousands, "thousands", defaults.tausender)};
    if (r.read != nullptr) return answer_read(r, sep);
    if (r.write != nullptr) return answer_write(r, sep);
    return answer_fields(r, sep);
}

std::string dump(const answer_json& j) { return j.dump(-1, ' ', false, answer_json::error_handler_t::replace); }

}  // namespace

std::string antworten(std::string_view line, calc::Separators defaults) {
    try {
        return dump(answer(line, defaults));
    } catch (const Refusal& r) {
        return dump(answer_json{{"error", r.what}});
    } catch (const std::exception& e) {
        return dump(answer_json{{"error", std::string("The request could not be answered: ") + e.what()}});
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
#ifdef _WIN32
    // MinGW's C library gives localeconv() in the ANSI code page, which cannot hold every
    // separator; Windows gives the user's settings in UTF-16.
    return {user_setting(LOCALE_SDECIMAL, U'.'), user_setting(LOCALE_STHOUSAND, U',')};
#else
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conv = std::localeconv();
    calc::Separators sep;
    const auto first = [](const char* s, char32_t fallback) {
        if (s == nullptr) return fallback;
        const auto c = calc::first_character(s);  // nothing when empty or cut short
        return c ? c->code : fallback;
    };
    sep.dezimal = first(conv->decimal_point, U'.');
    sep.tausender = first(conv->thousands_sep, U',');
    return sep;
#endif
}

}  // namespace batch
