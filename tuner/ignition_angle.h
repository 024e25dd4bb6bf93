// The ignition angle for a distance before TDC: the inverse of aus_zzp and aus_zzp_ms, for a
// service manual that gives the timing in mm.
#pragma once

#include <string_view>

#include "tuner/port_events.h"
#include "numtext/texts.h"

namespace calc {

inline std::string_view zuendabstand_meldung() {
    return numtext::translate("Tuner", "Bitte einen (korrekten) Abstand vor OT zwischen 0 und dem Hub eingeben");
}

struct Zuendwinkel {
    double mit;   // °KW before TDC with the offset: aus_zzp_ms gives the distance there
    double ohne;  // °KW before TDC without it: aus_zzp gives the distance there
};

// The angles before TDC, each the root (to the nearest double) of the base calculation's formula
// for the ignition point, unstored, on the half turn from TDC back to BDC: up to 360° less BDC
// with the offset, 180° without. A distance below 0, or beyond the stroke or the effective
// stroke, throws TunerFault naming the distance.
Zuendwinkel zuendwinkel_fuer_abstand(const Triebwerk& t, Ext abstand);

// The same from ein_hub, ein_pleuel and ein_schraenkung of the fields; a distance (mm) that is not
// a finite number (nothing: its text did not read) throws TunerFault naming it.
Zuendwinkel zuendwinkel_fuer_abstand(const Feldzahlen& felder, const std::optional<Ext>& abstand);

}  // namespace calc
