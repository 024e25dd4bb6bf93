#include "calculations.h"

#include <algorithm>
#include <array>

#include "calc/base_calculation.h"
#include "calc/distances_to_timings.h"
#include "calc/timings_to_distances.h"

namespace calc {

namespace {

using F = Field;

// The inputs of each result, as its formulas use them.
constexpr F hub_effektiv[] = {F::ein_hub, F::ein_pleuel, F::ein_schraenkung};
constexpr F hubraum[] = {F::ein_hub, F::ein_bohr, F::ein_pleuel, F::ein_schraenkung};
constexpr F zzp[] = {F::ein_hub, F::ein_pleuel, F::ein_zuendwinkel};
constexpr F zzp_ms[] = {F::ein_hub, F::ein_pleuel, F::ein_schraenkung, F::ein_zuendwinkel};

constexpr F abstand_a[] = {F::ein_hub, F::ein_pleuel, F::kolbenstand, F::ein_SZ_A};
constexpr F abstand_u[] = {F::ein_hub, F::ein_pleuel, F::kolbenstand, F::ein_SZ_U};
// The intake edge is passed by the skirt's lower edge: the piston length enters.
constexpr F abstand_e[] = {F::ein_hub, F::ein_pleuel, F::ein_kolben, F::kolbenstand, F::ein_SZ_E};
constexpr F abstand_a_ms[] = {F::ein_hub, F::ein_pleuel, F::ein_schraenkung, F::kolbenstand, F::ein_SZ_A};
constexpr F abstand_u_ms[] = {F::ein_hub, F::ein_pleuel, F::ein_schraenkung, F::kolbenstand, F::ein_SZ_U};
constexpr F abstand_e_ms[] = {F::ein_hub,         F::ein_pleuel, F::ein_kolben,
                              F::ein_schraenkung, F::kolbenstand, F::ein_SZ_E};

constexpr F sz_a[] = {F::ein_hub, F::ein_pleuel, F::kolbenstand, F::ein_abstand_a};
constexpr F sz_u[] = {F::ein_hub, F::ein_pleuel, F::kolbenstand, F::ein_abstand_u};
constexpr F sz_e[] = {F::ein_hub, F::ein_pleuel, F::ein_kolben, F::kolbenstand, F::ein_abstand_e};

constexpr Output basis[] = {
    {F::aus_hub_effektiv, hub_effektiv}, {F::aus_hubraum, hubraum}, {F::aus_zzp, zzp}, {F::aus_zzp_ms, zzp_ms}};
constexpr Output steuerzeiten[] = {
    {F::aus_abstand_a, abstand_a},       {F::aus_abstand_u, abstand_u},       {F::aus_abstand_e, abstand_e},
    {F::aus_abstand_a_ms, abstand_a_ms}, {F::aus_abstand_u_ms, abstand_u_ms}, {F::aus_abstand_e_ms, abstand_e_ms}};
constexpr Output abstaende[] = {{F::aus_sz_a, sz_a}, {F::aus_sz_u, sz_u}, {F::aus_sz_e, sz_e}};

constexpr std::array<Calculation, 3> all_calculations{{
    {"button_HubraumClick", basis_berechnen, basis},
    {"button_SZ_berechnenClick", steuerzeiten_in_abstand, steuerzeiten},
    {"button_abstand_berechnenClick", abstand_in_steuerzeiten, abstaende},
}};

}  // namespace

std::span<const Calculation> calculations() { return all_calculations; }

const Calculation* calculation_of(Command command) {
    for (const Calculation& c : all_calculations)
        if (c.command == command) return &c;
    return nullptr;
}

const Calculation* calculation_writing(Field output) {
    for (const Calculation& c : all_calculations)
        for (const Output& o : c.outputs)
            if (o.field == output) return &c;
    return nullptr;
}

std::vector<Field> inputs_of(const Calculation& calculation) {
    std::vector<Field> inputs;
    for (const Output& o : calculation.outputs) inputs.insert(inputs.end(), o.inputs.begin(), o.inputs.end());
    std::sort(inputs.begin(), inputs.end());
    inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
    return inputs;
}

}  // namespace calc
