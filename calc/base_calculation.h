// Effective stroke, displacement and the ignition point without and with offset.
#pragma once

#include "fields.h"
#include "number_text.h"

namespace calc {

inline constexpr std::string_view basis_meldung = "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben";

// Reads ein_pleuel, ein_hub, ein_bohr, ein_schraenkung and later ein_zuendwinkel; writes
// aus_hub_effektiv, aus_hubraum, aus_zzp, aus_zzp_ms and hinweis. On a failure the results
// written so far stay and hinweis shows the message.
void basis_berechnen(FieldHolder& fields, Separators sep);

}  // namespace calc
