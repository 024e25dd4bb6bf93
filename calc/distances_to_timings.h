// Distances of the port edges before TDC (mm) to port timings (°KW), without offset.
#pragma once

#include "numtext/extended.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "numtext/texts.h"

namespace calc {

inline std::string_view abstand_meldung() {
    return numtext::translate("Rechnung", "Bitte (korrekte) Werte bei \"Abstand von OT in SZ\" eingeben.");
}

// Reads ein_pleuel, ein_hub, ein_kolben, then each distance followed by kolbenstand; writes
// aus_sz_a, aus_sz_u, aus_sz_e only when all three timings were computed, then hinweis.
void abstand_in_steuerzeiten(FieldHolder& fields, Separators sep);

// The cosine of the crank angle at which the crown has travelled x from TDC, stored:
// C(x) = 1 - (x²/2 - x·L) / ((x - L - H/2)·(H/2)), C(0) = 1, C(H) = -1.
double kosinus_aus_weg(double L, double H, Ext x);
// Exhaust and transfer: twice the angle from the edge to BDC, with the working pi P for the half
// turn; intake: twice the angle from TDC to the edge. Both in °KW, stored.
double steuerzeit_auslass(double P, double c);
double steuerzeit_einlass(double c);

}  // namespace calc
