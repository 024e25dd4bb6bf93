// The port map: the liner unrolled, every window at its place around the bore and its height
// below the cylinder top, for marking the ports on the liner. The numbers of the map; the
// picture and its exports draw them.
//
// Across: the bore's circumference π·B developed at the liner wall, a window's place the angle of
// its centre line from the exhaust's axis (0° the exhaust, ±90° the sides, ±180° the intake's
// side), seen from inside the bore, positive to the right. Down: millimetres below the cylinder
// top, as the edge distances are measured.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tuner/port_events.h"

namespace calc {

// One window on the liner; a window of n alike is n of these, one at each of its places.
struct KartenFenster {
    Kanal kanal;
    std::string name;
    double lage = 0;    // its centre line, ° from the exhaust's axis, in (−180, 180]
    double breite = 0;  // developed along the wall, mm
    // The timing edge, mm below the cylinder top: the upper edge of an exhaust or transfer window,
    // which the crown uncovers; the lower edge of an intake window, which the skirt uncovers.
    double kante = 0;
    // From the timing edge to the far edge (downwards for exhaust and transfer, upwards for the
    // intake), mm; empty: the window's far edge is not given, it is drawn open.
    std::optional<double> hoehe;
    double radius = 0;       // the corners at the timing edge, mm
    double radius_fern = 0;  // the corners at the far edge, mm
    double steg = 0;         // a bridge's width along the wall, centred in the window, mm; 0: none
    // Where the timing edge opens and closes the window, and where the far edge is passed (the
    // window wholly open in between), °KW after TDC; empty where the piston never passes it.
    std::optional<Steuerzeit> zeit;
    std::optional<Steuerzeit> zeit_fern;
    // A transfer's aim, as typed: upwards and sideways, °; shown, not computed.
    std::optional<double> ziel_hoch, ziel_seite;
};

struct Kanalkarte {
    double bohrung = 0;  // B, mm: the map is π·B wide
    // The crown at TDC and at BDC, mm below the cylinder top (negative: above it).
    double krone_ot = 0;
    double krone_ut = 0;
    // The skirt's lower edge at TDC and BDC, where the piston's length is given.
    std::optional<double> hemd_ot, hemd_ut;
    std::vector<KartenFenster> fenster;
};

}  // namespace calc
