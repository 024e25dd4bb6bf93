// Port timings (°KW) to the distances of the port edges before TDC (mm), without and with offset.
#pragma once

#include "numtext/extended.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "numtext/texts.h"

namespace calc {

inline std::string_view steuerzeiten_meldung() {
    return numtext::translate("Rechnung", "Bitte (korrekte) Werte \"Steuerzeiten in Abstand vor OT\" eingeben");
}

// Reads ein_schraenkung, ein_pleuel, ein_hub, kolbenstand, ein_SZ_A, ein_SZ_U, ein_SZ_E and
// ein_kolben; writes the column without offset, then the column with offset, then hinweis. A
// column is written only when all three of its distances were computed.
void steuerzeiten_in_abstand(FieldHolder& fields, Separators sep);

// The steps of one port, each result stored as a double. The exhaust and transfer edges lie at
// 180° - t/2 from TDC, the intake edge at t/2 (radians, from the exact pi).
double winkel_auslass(double t);
double winkel_einlass(double t);
// The piston's distance below TDC at crank angle a, less k, plus K_x (K for the intake, else 0).
double abstand_ohne_schraenkung(double L, double H, double k, double a, double K_x);
// The same with the cylinder axis offset by e, with the working pi P; beta as beta_winkel gives it.
double abstand_mit_schraenkung(double L, double H, double e, double k, double P, double a, double K_x,
                               Ext beta);

}  // namespace calc
