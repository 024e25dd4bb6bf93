#include "fields.h"

namespace calc {

namespace {

constexpr std::size_t index(Field f) { return static_cast<std::size_t>(f); }

}  // namespace

std::string_view field_name(Field f) { return field_names[index(f)]; }

std::optional<Field> field_by_name(std::string_view name) {
    for (std::size_t i = 0; i < field_count; ++i)
        if (field_names[i] == name) return static_cast<Field>(i);
    return std::nullopt;
}

std::string_view initial_text(Field f) {
    switch (f) {
        case Field::kolbenstand: return "0";
        case Field::hinweis: return hinweis_text;
        default: return {};
    }
}

MemoryFields::MemoryFields() {
    for (std::size_t i = 0; i < field_count; ++i) texts_[i] = initial_text(static_cast<Field>(i));
}

std::string MemoryFields::text(Field f) const { return texts_[index(f)]; }

void MemoryFields::set_text(Field f, std::string_view text) {
    texts_[index(f)] = text;
    read_[index(f)].done = false;
}

std::optional<long double> MemoryFields::zahl(Field f, Separators sep) const {
    Read& r = read_[index(f)];
    if (!r.done || r.sep.dezimal != sep.dezimal || r.sep.tausender != sep.tausender) {
        r = {true, sep, zahl_lesen(texts_[index(f)], sep)};
    }
    return r.zahl;
}

}  // namespace calc
