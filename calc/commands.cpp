#include "commands.h"

#include <array>
#include <string>
#include <utility>

#include "calc/base_calculation.h"
#include "calc/distances_to_timings.h"
#include "calc/timings_to_distances.h"

namespace calc {

namespace {

// A preset text: whole digits, and where it has a fraction, D and the fraction's digits.
std::string preset_text(std::string_view ganz, std::string_view bruch, Separators sep) {
    std::string text(ganz);
    if (!bruch.empty()) {
        text.append(sep.dezimal.utf8());
        text.append(bruch);
    }
    return text;
}

struct Motor {
    std::string_view hub, hub_bruch, bohr, pleuel, kolben, kolben_bruch, schraenkung, zuendwinkel;
};

void voreinstellung(FieldHolder& fields, const Motor& m, Separators sep) {
    fields.set_text(Field::ein_hub, preset_text(m.hub, m.hub_bruch, sep));
    fields.set_text(Field::ein_bohr, m.bohr);
    fields.set_text(Field::ein_pleuel, m.pleuel);
    fields.set_text(Field::ein_kolben, preset_text(m.kolben, m.kolben_bruch, sep));
    fields.set_text(Field::ein_schraenkung, m.schraenkung);
    fields.set_text(Field::ein_zuendwinkel, m.zuendwinkel);
}

// An example: three inputs filled in, then three results emptied.
struct Beispiel {
    std::array<std::pair<Field, std::string_view>, 3> eingaben;
    std::array<Field, 3> geleert;
};

void beispiel(FieldHolder& fields, const Beispiel& b) {
    for (const auto& [field, text] : b.eingaben) fields.set_text(field, text);
    for (const Field field : b.geleert) fields.set_text(field, "");
}

constexpr Beispiel steuerzeiten{
    {{{Field::ein_SZ_A, "175"}, {Field::ein_SZ_U, "120"}, {Field::ein_SZ_E, "150"}}},
    {Field::aus_abstand_a, Field::aus_abstand_u, Field::aus_abstand_e}};
constexpr Beispiel abstaende{
    {{{Field::ein_abstand_a, "26"}, {Field::ein_abstand_u, "35"}, {Field::ein_abstand_e, "69"}}},
    {Field::aus_sz_a, Field::aus_sz_u, Field::aus_sz_e}};

constexpr Motor NS1{"41", "4", "48", "91", "50", "", "0", "19"};
constexpr Motor M601{"73", "", "72", "153", "88", "6", "0", "19"};
constexpr Motor S50{"39", "5", "40", "95", "57", "", "0", "19"};
constexpr Motor S51{"44", "", "38", "85", "50", "", "2", "19"};

constexpr std::array<Handler, 10> all_handlers{{
    {"button_HubraumClick", basis_berechnen,
     "base calculation: effective stroke, displacement and the ignition points"},
    {"button_S50Click", voreinstellung_S50, "preset: the S50's stroke, bore, rod, piston, offset and ignition angle"},
    {"button_S51Click", voreinstellung_S51, "preset: the S51's stroke, bore, rod, piston, offset and ignition angle"},
    {"button_SZ_berechnenClick", steuerzeiten_in_abstand,
     "port timings to the port edges' distances before TDC, without and with offset"},
    {"button_SZ_BeispielClick", sz_beispiel,
     "example timings 175, 120, 150; empties the distances without offset"},
    {"button_abstand_beispielClick", abstand_beispiel,
     "example distances 26, 35, 69; empties the timings computed from them"},
    {"button_abstand_berechnenClick", abstand_in_steuerzeiten,
     "the port edges' distances before TDC to port timings, without offset"},
    {"button_clearClick", zuruecksetzen, "reset: empties every field but kolbenstand and hinweis"},
    {"button_601Click", voreinstellung_601, "preset: the 601's stroke, bore, rod, piston, offset and ignition angle"},
    {"button_NS1Click", voreinstellung_NS1, "preset: the NS1's stroke, bore, rod, piston, offset and ignition angle"},
}};

}  // namespace

void voreinstellung_NS1(FieldHolder& fields, Separators sep) { voreinstellung(fields, NS1, sep); }
void voreinstellung_601(FieldHolder& fields, Separators sep) { voreinstellung(fields, M601, sep); }
void voreinstellung_S50(FieldHolder& fields, Separators sep) { voreinstellung(fields, S50, sep); }
void voreinstellung_S51(FieldHolder& fields, Separators sep) { voreinstellung(fields, S51, sep); }

void sz_beispiel(FieldHolder& fields, Separators) { beispiel(fields, steuerzeiten); }
void abstand_beispiel(FieldHolder& fields, Separators) { beispiel(fields, abstaende); }

void zuruecksetzen(FieldHolder& fields, Separators) {
    // Field order is the reset order; kolbenstand and hinweis keep their texts.
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto f = static_cast<Field>(i);
        if (f != Field::kolbenstand && f != Field::hinweis) fields.set_text(f, "");
    }
}

std::span<const Handler> handlers() { return all_handlers; }

std::optional<Command> command_by_name(std::string_view handler_name) {
    for (const Handler& h : all_handlers)
        if (h.name == handler_name) return h.command;
    return std::nullopt;
}

}  // namespace calc
