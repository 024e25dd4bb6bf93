// Effective stroke, displacement and the ignition point without and with offset.
#pragma once

#include <optional>

#include "numtext/extended.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "numtext/texts.h"

namespace calc {

inline std::string_view basis_meldung() {
    return numtext::translate("Rechnung", "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben");
}

// Reads ein_pleuel, ein_hub, ein_bohr, ein_schraenkung and later ein_zuendwinkel; writes
// aus_hub_effektiv, aus_hubraum, aus_zzp, aus_zzp_ms and hinweis. On a failure the results
// written so far stay and hinweis shows the message.
void basis_berechnen(FieldHolder& fields, Separators sep);

// The same four figures from numbers, each on its own where the inputs it needs are given and
// its arithmetic holds, for a window that shows what it can: the effective stroke from stroke,
// rod and offset, the displacement from it and the bore, the ignition points from stroke, rod,
// (offset) and the ignition angle. Each figure is the double basis_berechnen writes for the
// same inputs.
struct Basiswerte {
    std::optional<double> hub_effektiv, hubraum, zzp, zzp_ms;
    bool fehler = false;  // some figure's arithmetic faulted, as the base calculation's would
};
Basiswerte basiswerte(std::optional<Ext> H, std::optional<Ext> L, std::optional<Ext> B, std::optional<Ext> e,
                      std::optional<Ext> z);

}  // namespace calc
