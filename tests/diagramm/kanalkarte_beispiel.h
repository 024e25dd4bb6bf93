// A hand-made port map for the tests and renders: a racing 125 with a bridged main exhaust, two
// auxiliary exhausts without a far edge, five transfers (the boost port across the seam) and a
// piston-port intake at the back, also across the seam.
#pragma once

#include "tuner/kanalkarte.h"

namespace testdaten {

inline calc::Kanalkarte kanalkarte_125() {
    using calc::Kanal;
    calc::Kanalkarte k;
    k.bohrung = 54;
    k.krone_ot = 0.0;
    k.krone_ut = 54.5;
    const auto fenster = [&](Kanal kanal, const char* name, double lage, double breite, double kante,
                             std::optional<double> hoehe, double radius, double radius_fern, double oeffnet,
                             double steg = 0) {
        calc::KartenFenster f;
        f.kanal = kanal;
        f.name = name;
        f.lage = lage;
        f.breite = breite;
        f.kante = kante;
        f.hoehe = hoehe;
        f.radius = radius;
        f.radius_fern = radius_fern;
        f.steg = steg;
        const double schliesst = kanal == Kanal::einlass ? 360 - oeffnet : 360 - oeffnet;
        f.zeit = calc::Steuerzeit{oeffnet, schliesst, kanal == Kanal::einlass ? 360 - (oeffnet - schliesst) : schliesst - oeffnet};
        k.fenster.push_back(f);
    };
    fenster(Kanal::auslass, "Auslass", 0, 38, 27.0, 20, 4, 6, 84.1, 4);
    fenster(Kanal::auslass, "Nebenauslass", 48, 12, 29.0, std::nullopt, 3, 0, 87.9);
    fenster(Kanal::auslass, "Nebenauslass", -48, 12, 29.0, std::nullopt, 3, 0, 87.9);
    fenster(Kanal::ueberstroemer, "Überströmer A", 75, 13, 40.5, 12, 2, 3, 113.6);
    fenster(Kanal::ueberstroemer, "Überströmer A", -75, 13, 40.5, 12, 2, 3, 113.6);
    fenster(Kanal::ueberstroemer, "Überströmer B", 105, 14, 41.0, 12, 2, 3, 115.2);
    fenster(Kanal::ueberstroemer, "Überströmer B", -105, 14, 41.0, 12, 2, 3, 115.2);
    fenster(Kanal::ueberstroemer, "Überströmer C", 180, 18, 41.5, 11, 2, 3, 116.9);
    fenster(Kanal::einlass, "Einlass", 180, 40, 101.0, 25, 5, 5, 285.0);
    return k;
}

}  // namespace testdaten
