#include "fields.h"

namespace calc {

namespace {

constexpr std::array<std::string_view, field_count> names = {
    "ein_hub",          "ein_bohr",         "ein_pleuel",       "ein_kolben",      "ein_schraenkung",
    "ein_zuendwinkel",  "aus_hubraum",      "aus_hub_effektiv", "aus_zzp",         "aus_zzp_ms",
    "kolbenstand",      "ein_SZ_A",         "ein_SZ_U",         "ein_SZ_E",        "aus_abstand_a",
    "aus_abstand_u",    "aus_abstand_e",    "aus_abstand_a_ms", "aus_abstand_u_ms", "aus_abstand_e_ms",
    "ein_abstand_a",    "ein_abstand_u",    "ein_abstand_e",    "aus_sz_a",        "aus_sz_u",
    "aus_sz_e",         "hinweis",
};

constexpr std::size_t index(Field f) { return static_cast<std::size_t>(f); }

}  // namespace

std::string_view field_name(Field f) { return names[index(f)]; }

std::optional<Field> field_by_name(std::string_view name) {
    for (std::size_t i = 0; i < field_count; ++i)
        if (names[i] == name) return static_cast<Field>(i);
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
