#include "plot_scales.h"

#include <algorithm>
#include <cmath>

namespace diagramm {

namespace {

// The most steps of the grid: so many lines and labels at most, whatever the stroke.
constexpr double raster_schritte = 20;

// 2 or 5 mm for the strokes of small engines; beyond, the least of 1, 2 and 5 times a power of
// ten (10 at least) that leaves at most raster_schritte steps.
void raster_setzen(Skala& k, double hub) {
    if (hub <= 80) {
        k.ziffer = hub <= 30 ? 2 : 5;
        k.zehner = 0;
    } else {
        k.ziffer = 1;
        k.zehner = std::max(1, static_cast<int>(std::floor(std::log10(hub / raster_schritte))));
        for (int n = 0; n < 3 && hub / (k.ziffer * std::pow(10.0, k.zehner)) > raster_schritte; ++n) {
            if (k.ziffer == 5) ++k.zehner;
            k.ziffer = k.ziffer == 1 ? 2 : k.ziffer == 2 ? 5 : 1;
        }
    }
    k.raster = k.ziffer * std::pow(10.0, k.zehner);
}

// In inches the least of 1, 2 and 5 times a power of ten (0.1 in at least) that leaves at most
// 15 steps, as many as the millimetres' small strokes take.
void zoll_raster_setzen(Skala& k, double hub) {
    const double e = std::floor(std::log10(hub / 15));
    k.zehner = e > -1 ? (e < 300 ? static_cast<int>(e) : 300) : -1;
    k.ziffer = 1;
    for (int n = 0; n < 3 && hub / (k.ziffer * std::pow(10.0, k.zehner)) > 15; ++n) {
        if (k.ziffer == 5) ++k.zehner;
        k.ziffer = k.ziffer == 1 ? 2 : k.ziffer == 2 ? 5 : 1;
    }
    k.raster = k.ziffer * std::pow(10.0, k.zehner);
}

}  // namespace

Skala kolbenweg_skala(const Auswertung& a) {
    Skala k{};
    k.gezeichnet = a.triebwerk.has_value() && a.weg.size() >= 2;
    k.einheit = a.einheit;
    const double hub = static_cast<double>(calc::in_einheit(k.gezeichnet ? a.h_eff : 50, a.einheit));
    if (a.einheit == calc::Laengeneinheit::zoll) zoll_raster_setzen(k, hub);
    else raster_setzen(k, hub);
    k.y_max = std::max(k.raster, std::ceil(hub / k.raster) * k.raster);
    // Near the largest double the last whole step would pass it: the scale ends at the stroke.
    if (!std::isfinite(k.y_max)) k.y_max = hub;
    k.schritte = static_cast<int>(std::floor(k.y_max / k.raster + 1e-9));
    return k;
}

Flaechenskala flaechen_skala(const Auswertung& a, double u, double w, double hoehe, double breite,
                             std::size_t zeilen) {
    const auto groesste_zwischen = [&](double von, double bis) {
        double g = 0;
        for (const calc::OffeneFlaeche& f : a.flaechen)
            if (f.winkel >= von && f.winkel <= bis)
                for (const auto& wert : {f.auslass, f.ueberstroemer, f.einlass})
                    if (wert && std::isfinite(*wert)) g = std::max(g, *wert);
        return g;
    };
    const double groesste = groesste_zwischen(-1, 361);
    // Left, right or middle: the span of crank angle under the legend, with a unit's room.
    double links = (w - u - breite) / w;
    double darunter = groesste;
    if (zeilen > 0 && w > 0 && breite + 2 * u < w) {
        for (const double lage : {(w - u - breite) / w, u / w, (w - breite) / 2 / w}) {
            const double unter = groesste_zwischen(lage * 360 - 360 * u / w, (lage + (breite + u) / w) * 360);
            if (unter < darunter) {
                darunter = unter;
                links = lage;
            }
        }
    }
    const double legende = zeilen == 0 ? 0 : 0.8 * u + 3.4 * u * static_cast<double>(zeilen) + 0.6 * u;
    const double frei = hoehe > 0 ? std::clamp(1 - legende / hoehe, 0.5, 1.0) : 1.0;
    const double bedarf = std::max(groesste, darunter / frei);
    Flaechenskala k{groesste > 0, 0, 0, links};
    const double hoechste = k.gezeichnet ? bedarf : 100;
    const double zehner = std::pow(10.0, std::floor(std::log10(hoechste / 8)));
    k.raster = zehner;
    for (const double ziffer : {1.0, 2.0, 5.0, 10.0})
        if (hoechste / (ziffer * zehner) <= 8) {
            k.raster = ziffer * zehner;
            break;
        }
    k.schritte = std::max(1, static_cast<int>(std::ceil(hoechste / k.raster - 1e-9)));
    return k;
}

}  // namespace diagramm
