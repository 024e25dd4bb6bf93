// The failure of a bench figure (degree table, port events, blowdown, compression): its German
// message, and the input that caused it where that is known.
#pragma once

#include <string>
#include <string_view>

#include "extended.h"

namespace calc {

// A stroke, rod, piston length or bore that is not above 0: the base calculation takes some such
// engines by its formulas, the bench figures refuse them, naming the input.
inline constexpr std::string_view laenge_meldung = "Bitte eine Länge über 0 eingeben";
// A rod so much longer than the stroke that the effective stroke vanishes in the arithmetic.
inline constexpr std::string_view pleuel_zu_lang_meldung =
    "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben: die Pleuellänge ist für diesen Hub zu lang";

struct BenchFault : CalculationFault {
    // eingabe: a field name ("ein_hub"), or one of the inputs beside the fields ("from", "to",
    // "step", "rpm", "clearance"); empty when the failure has no one input (an arithmetic fault).
    BenchFault(std::string_view meldung, std::string_view name)
        : CalculationFault(std::string(meldung)), eingabe(name) {}
    std::string eingabe;
};

}  // namespace calc
