#include <optional>
#include <vector>

#include "numtext/quoting.h"
#include "numtext/texts.h"
#include "numtext/utf8.h"
#include "batch/request.h"

namespace batch {

namespace {

// Builds a request from the parser's events as nlohmann's own DOM parser does, with two
// differences: it notes the first key that appears twice in one object, and it stores a container
// more than two levels below the values of the request's keys as null. No request holds one there
// (field texts, handler names and a timearea request's port kinds' inputs are strings, the
// deepest the windows of a kind given as a list), and so deep nesting costs no memory.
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
    // The request object, the values of its keys, the values within those (the port kinds of
    // a timearea request) and theirs (the windows of a kind's list) get their contents.
    static constexpr std::size_t filled_levels = 4;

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

}  // namespace

void refuse(std::string_view what) { throw Refusal{std::string(what)}; }

void refuse(std::string_view what, std::initializer_list<std::string_view> values) {
    throw Refusal{numtext::einsetzen(what, values)};
}

std::string cite(std::string_view text) { return calc::zitat(text, calc::Anfuehrung::gerade); }

const std::string& string_value(const json& value, const char* key) {
    if (!value.is_string())
        refuse(numtext::translate("Anfrage", "The value of \"%1\" must be a string."), {key});
    return value.get_ref<const std::string&>();
}

json parse_request(std::string_view line) {
    // nlohmann's reader takes a NUL byte for the end of its input; a raw one is never JSON.
    if (line.find('\0') != std::string_view::npos)
        refuse(numtext::translate(
            "Anfrage", "The line holds a NUL byte, which is not valid JSON (within a text, write \\u0000)."));
    json request;
    RequestBuilder builder(request);
    if (!json::sax_parse(line, &builder)) refuse(numtext::translate("Anfrage", "The line is not valid JSON."));
    if (builder.duplicate())
        refuse(numtext::translate("Anfrage", "The key %1 appears twice in one object."), {cite(*builder.duplicate())});
    if (!request.is_object()) refuse(numtext::translate("Anfrage", "The request must be a JSON object."));
    return request;
}

Request request_keys(const json& object) {
    Request r;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        const json** slot = key == "pattern"     ? &r.pattern
                            : key == "clicks"    ? &r.clicks
                            : key == "decimal"   ? &r.decimal
                            : key == "thousands" ? &r.thousands
                            : key == "unit"      ? &r.unit
                                                 : nullptr;
        for (const KindInfo& k : kinds)
            if (key == k.key) slot = &r.kind[static_cast<std::size_t>(k.kind)];
        if (slot == nullptr) refuse(numtext::translate("Anfrage", "Unknown key %1."), {cite(key)});
        *slot = &*it;
    }
    return r;
}

}  // namespace batch
