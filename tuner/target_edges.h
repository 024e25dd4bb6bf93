// The edge a port needs for a target timing with the offset: the inverse of the port events.
//
// For a duration t of the exhaust or transfer port, the crown passes its edge at the same travel
// at the opening phi and at the closing phi + t, on either side of BDC; phi is the root of
// s(phi + t) = s(phi), which falls across [max(0, BDC - t), min(BDC, 360 - t)]. For the intake,
// opened by the skirt around TDC, the closing psi after TDC is the root of s(psi) =
// s(psi + 360 - t) on [max(0, t + BDC - 360), min(BDC, t)]. Both are found by bisection to the
// nearest double, with the travel of the port events; the edge is the travel there.
#pragma once

#include <string_view>

#include "tuner/port_events.h"

namespace calc {

// The message for a duration that is not a number, not above 0 or not below a whole turn, and
// for one no edge can give on this crank drive, naming the port.
constexpr std::string_view steuerzeit_ziel_meldung(Kanal kanal) {
    switch (kanal) {
    case Kanal::auslass:
        return numtext::translate("Tuner", "Bitte bei \"Auslass\" eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben");
    case Kanal::ueberstroemer:
        return numtext::translate("Tuner", "Bitte bei \"Überströmer\" eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben");
    case Kanal::einlass:
        break;
    }
    return numtext::translate("Tuner", "Bitte bei \"Einlass\" eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben");
}

// The travel below TDC (mm, unstored) at which the crown (exhaust, transfer) or the skirt's lower
// edge (intake) opens and closes the port exactly dauer °KW apart, with ut as ut_winkel gives it.
// Throws TunerFault naming the port's target duration.
Ext weg_fuer_dauer(Kanal kanal, const Triebwerk& t, double ut, Ext dauer);

// The edge distance before TDC for the duration dauer (°KW) with the piston's stand k and length
// K (taken for the intake only), as ein_abstand_* holds it: the travel less k, the intake's plus
// K; stored.
double kante_fuer_steuerzeit(Kanal kanal, const Triebwerk& t, Ext k, Ext K, Ext dauer);

// The same as ein_abstand_* holds it: the travel less k, the intake's plus K; stored. From
// ein_hub, ein_pleuel, ein_schraenkung, kolbenstand and, for the intake, ein_kolben; a field or a
// duration that is not a finite number (nothing: its text did not read) throws TunerFault naming it.
double kante_fuer_steuerzeit(const Feldzahlen& felder, Kanal kanal, const std::optional<Ext>& dauer);

}  // namespace calc
