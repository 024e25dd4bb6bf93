// The failure of a bench figure (degree table, port events, blowdown, compression): its German
// message, and the input that caused it where that is known.
#pragma once

#include <string>
#include <string_view>

#include "extended.h"

namespace calc {

struct KennzahlFehler : CalculationFault {
    // eingabe: a field name ("ein_hub"), or one of the inputs beside the fields ("from", "to",
    // "step", "rpm", "clearance"); empty when the failure has no one input (an arithmetic fault).
    KennzahlFehler(std::string_view meldung, std::string_view name)
        : CalculationFault(std::string(meldung)), eingabe(name) {}
    std::string eingabe;
};

}  // namespace calc
