// The 27 fields of the calculator: 26 number fields and the hint field `hinweis`. Every value
// lives as the text of one field; a holder gives access to the 27 texts by name.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/number_text.h"
#include "numtext/texts.h"

namespace calc {

enum class Field : std::size_t {
    ein_hub,
    ein_bohr,
    ein_pleuel,
    ein_kolben,
    ein_schraenkung,
    ein_zuendwinkel,
    aus_hubraum,
    aus_hub_effektiv,
    aus_zzp,
    aus_zzp_ms,
    kolbenstand,
    ein_SZ_A,
    ein_SZ_U,
    ein_SZ_E,
    aus_abstand_a,
    aus_abstand_u,
    aus_abstand_e,
    aus_abstand_a_ms,
    aus_abstand_u_ms,
    aus_abstand_e_ms,
    ein_abstand_a,
    ein_abstand_u,
    ein_abstand_e,
    aus_sz_a,
    aus_sz_u,
    aus_sz_e,
    hinweis,
};

// The fields' names, in the order of Field; the count of fields follows from them.
inline constexpr std::string_view field_names[] = {
    "ein_hub",          "ein_bohr",         "ein_pleuel",       "ein_kolben",       "ein_schraenkung",
    "ein_zuendwinkel",  "aus_hubraum",      "aus_hub_effektiv", "aus_zzp",          "aus_zzp_ms",
    "kolbenstand",      "ein_SZ_A",         "ein_SZ_U",         "ein_SZ_E",         "aus_abstand_a",
    "aus_abstand_u",    "aus_abstand_e",    "aus_abstand_a_ms", "aus_abstand_u_ms", "aus_abstand_e_ms",
    "ein_abstand_a",    "ein_abstand_u",    "ein_abstand_e",    "aus_sz_a",         "aus_sz_u",
    "aus_sz_e",         "hinweis",
};
inline constexpr std::size_t field_count = std::size(field_names);
static_assert(field_count == static_cast<std::size_t>(Field::hinweis) + 1, "one name for every field");
static_assert(std::ranges::none_of(field_names, [](std::string_view name) { return name.empty(); }),
              "no field name is empty");

// The text every calculation leaves in `hinweis` when it runs to its end, in the language chosen.
std::string_view hinweis_text();
// Whether a hint is that text in either language: the language may have changed since the
// calculation ran.
bool ist_hinweis_text(std::string_view text);

std::string_view field_name(Field f);
std::optional<Field> field_by_name(std::string_view name);
// The field's text at start: "0" for `kolbenstand`, "Hinweise" for `hinweis`, else empty.
std::string_view initial_text(Field f);

// What a field holds, in English words for the people who drive the calculator from other
// programs (varnholt-batch's help and manual page): its meaning, and its unit ("mm", "cm3",
// "deg" for degrees of crank angle; empty for `hinweis`).
std::string_view field_meaning(Field f);
std::string_view field_unit(Field f);

// Texts are UTF-8.
class FieldHolder {
public:
    virtual ~FieldHolder() = default;
    virtual std::string text(Field f) const = 0;
    virtual void set_text(Field f, std::string_view text) = 0;
    // The field's text read by zahl_lesen. A holder may keep what it read until the text or the
    // separators change.
    virtual std::optional<long double> zahl(Field f, Separators sep) const { return zahl_lesen(text(f), sep); }
};

// The texts in memory. Each text is read at most once for the same separators, however often the
// calculations read the field: the work of a run of clicks does not grow with the length of the
// texts that they read.
class MemoryFields final : public FieldHolder {
public:
    MemoryFields();
    std::string text(Field f) const override;
    void set_text(Field f, std::string_view text) override;
    std::optional<long double> zahl(Field f, Separators sep) const override;

private:
    struct Read {
        bool done = false;
        Separators sep;
        std::optional<long double> zahl;
    };

    std::array<std::string, field_count> texts_;
    mutable std::array<Read, field_count> read_;
};

}  // namespace calc
