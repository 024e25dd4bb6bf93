#include "fields.h"

namespace calc {

namespace {

constexpr std::size_t index(Field f) { return static_cast<std::size_t>(f); }

struct Description {
    std::string_view meaning, unit;
};

// "Before TDC": how far below the cylinder's top face an edge lies, the face the piston's crown
// stands over (k > 0) or under (k < 0) at TDC.
constexpr std::array<Description, field_count> descriptions = {{
    {"stroke H", "mm"},
    {"bore B", "mm"},
    {"connecting-rod length L, centre to centre", "mm"},
    {"piston length K, crown edge to the skirt's lower edge", "mm"},
    {"offset e of the cylinder axis from the crankshaft centre", "mm"},
    {"ignition angle z before TDC", "deg"},
    {"displacement, from the effective stroke", "cm3"},
    {"effective stroke: the piston's travel from TDC to BDC", "mm"},
    {"ignition point: the piston's distance before TDC at angle z, without offset", "mm"},
    {"ignition point: the piston's distance before TDC at angle z, with offset", "mm"},
    {"piston over-stand k at TDC: crown above the cylinder's top face +, below -", "mm"},
    {"exhaust port timing", "deg"},
    {"transfer port timing", "deg"},
    {"intake port timing", "deg"},
    {"exhaust port's upper edge before TDC, without offset", "mm"},
    {"transfer port's upper edge before TDC, without offset", "mm"},
    {"intake port's lower edge before TDC, without offset", "mm"},
    {"exhaust port's upper edge before TDC, with offset", "mm"},
    {"transfer port's upper edge before TDC, with offset", "mm"},
    {"intake port's lower edge before TDC, with offset", "mm"},
    {"exhaust port's upper edge before TDC", "mm"},
    {"transfer port's upper edge before TDC", "mm"},
    {"intake port's lower edge before TDC", "mm"},
    {"exhaust port timing from ein_abstand_a, without offset", "deg"},
    {"transfer port timing from ein_abstand_u, without offset", "deg"},
    {"intake port timing from ein_abstand_e, without offset", "deg"},
    {"\"Hinweise\", or the message of the last calculation that failed", ""},
}};

}  // namespace

constexpr const char* hinweis_quelle = QT_TRANSLATE_NOOP("Rechnung", "Hinweise");

std::string_view hinweis_text() { return numtext::translate("Rechnung", hinweis_quelle); }

bool ist_hinweis_text(std::string_view text) {
    if (text == hinweis_quelle) return true;
    const auto t = numtext::detail::uebersetzung("Rechnung", hinweis_quelle);
    return t && text == t->text;
}

std::string_view field_name(Field f) { return field_names[index(f)]; }

std::optional<Field> field_by_name(std::string_view name) {
    for (std::size_t i = 0; i < field_count; ++i)
        if (field_names[i] == name) return static_cast<Field>(i);
    return std::nullopt;
}

std::string_view initial_text(Field f) {
    switch (f) {
        case Field::kolbenstand: return "0";
        case Field::hinweis: return hinweis_text();
        default: return {};
    }
}

std::string_view field_meaning(Field f) { return descriptions[index(f)].meaning; }

std::string_view field_unit(Field f) { return descriptions[index(f)].unit; }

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
