// The failure of a tuner's figure (degree table, port events, blowdown, compression, the inverses):
// its German message, and the input that caused it where that is known.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/extended.h"
#include "calc/fields.h"
#include "numtext/texts.h"

namespace calc {

// A stroke, rod, piston length or bore that is not above 0: the base calculation takes some such
// engines by its formulas, the tuner's figures refuse them, naming the input.
inline std::string_view laenge_meldung() {
    return numtext::translate("Tuner", "Bitte eine Länge über 0 eingeben");
}
// A rod so much longer than the stroke that the effective stroke vanishes in the arithmetic.
inline std::string_view pleuel_zu_lang_meldung() {
    return numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben: die Pleuellänge ist für diesen Hub zu lang");
}
// A rod shorter than half the stroke and the offset: the crank cannot turn, and no travel exists.
inline std::string_view pleuel_zu_kurz_meldung() {
    return numtext::translate("Tuner", "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben: die Pleuellänge ist für Hub und Schränkung zu kurz, "
        "die Kurbel dreht nicht durch");
}

// The inputs of the tuner's figures: the ten engine fields of the main window, and the inputs
// beside them. A failure names one of them; the callers name them in their own words (a
// request's key, a window's caption).
enum class Eingabe : unsigned char {
    keine,  // the failure has no one input (an arithmetic fault)
    hub,
    bohrung,
    pleuel,
    kolben,
    schraenkung,
    zuendwinkel,
    kolbenstand,
    abstand_a,
    abstand_u,
    abstand_e,
    drehzahl,      // 1/min
    brennraum,     // cm³
    soll_a,        // target durations, °KW
    soll_u,
    soll_e,
    zuendabstand,  // an ignition point as a distance before TDC, mm
    von,           // the degree table's range and step
    bis,
    schritt,
    // The windows of each port kind for the time-area: their count, chord or developed width,
    // corner radius and height.
    auslass_anzahl,
    auslass_breite,
    auslass_abwicklung,
    auslass_radius,
    auslass_hoehe,
    auslass_radius_fern,
    auslass_steg,
    auslass_lage,
    ueberstroemer_anzahl,
    ueberstroemer_breite,
    ueberstroemer_abwicklung,
    ueberstroemer_radius,
    ueberstroemer_hoehe,
    ueberstroemer_radius_fern,
    ueberstroemer_steg,
    ueberstroemer_lage,
    einlass_anzahl,
    einlass_breite,
    einlass_abwicklung,
    einlass_radius,
    einlass_hoehe,
    einlass_radius_fern,
    einlass_steg,
    einlass_lage,
    // The target specific time-areas of the exhaust, the transfer, the intake and the blowdown (in
    // the unit sta_einheit names: ms·mm²/cm³, or s/m where it says so).
    sta_ziel,
    sta_ziel_u,
    sta_ziel_e,
    sta_ziel_v,
    sta_einheit,
    // The transfer's aim, upwards and sideways (°): kept and shown, not computed.
    ueberstroemer_ziel_hoch,
    ueberstroemer_ziel_seite,
    // One of the further windows of a port kind (the failure says which: TunerFault::fenster).
    fensterliste,
    // The expansion chamber: the engine class, its diffuser stages and typed section proportions,
    // the exhaust gas temperature (°C) or the speed of sound (m/s), the exhaust port's area (mm²)
    // and its length in the cylinder (mm), the seam allowance and sheet thickness of the patterns.
    auspuffklasse,
    diffusorstufen,
    anteile,
    abgastemperatur,
    schallgeschwindigkeit,
    auslassflaeche,
    kanallaenge,
    nahtzugabe,
    blechdicke,
    // The cylinder head and the crankcase (tuner/kopf.h): the squish clearance (mm), the band's
    // width (mm) or its share of the bore's area, its angle (°), the crankcase's volume at TDC or
    // at BDC (cm³), the carburettor's constant, a gasket's change (mm) and two target ratios.
    quetschspalt,
    quetschbreite,
    quetschanteil,
    quetschwinkel,
    kurbelgehaeuse,
    kurbelgehaeuse_ut,
    vergaserkonstante,
    dichtung,
    ziel_effektiv,
    ziel_geometrisch,
};

// What a port kind's window inputs are, in the order of Eingabe: count, chord, developed width,
// the corner radius at the timing edge, height, the corner radius at the far edge, a bridge's
// width and the window's place around the bore.
enum class Fensterangabe { anzahl, breite, abwicklung, radius, hoehe, radius_fern, steg, lage };

// Each port kind's window inputs follow its count in the order of Fensterangabe: the time-area
// and the evaluation find them by counting from the count.
constexpr bool fenster_in_ordnung() {
    const auto nach = [](Eingabe erste, Eingabe e, Fensterangabe a) {
        return static_cast<int>(e) - static_cast<int>(erste) == static_cast<int>(a);
    };
    using F = Fensterangabe;
    return nach(Eingabe::auslass_anzahl, Eingabe::auslass_breite, F::breite) &&
           nach(Eingabe::auslass_anzahl, Eingabe::auslass_abwicklung, F::abwicklung) &&
           nach(Eingabe::auslass_anzahl, Eingabe::auslass_radius, F::radius) &&
           nach(Eingabe::auslass_anzahl, Eingabe::auslass_hoehe, F::hoehe) &&
           nach(Eingabe::ueberstroemer_anzahl, Eingabe::ueberstroemer_breite, F::breite) &&
           nach(Eingabe::ueberstroemer_anzahl, Eingabe::ueberstroemer_abwicklung, F::abwicklung) &&
           nach(Eingabe::ueberstroemer_anzahl, Eingabe::ueberstroemer_radius, F::radius) &&
           nach(Eingabe::ueberstroemer_anzahl, Eingabe::ueberstroemer_hoehe, F::hoehe) &&
           nach(Eingabe::einlass_anzahl, Eingabe::einlass_breite, F::breite) &&
           nach(Eingabe::einlass_anzahl, Eingabe::einlass_abwicklung, F::abwicklung) &&
           nach(Eingabe::einlass_anzahl, Eingabe::einlass_radius, F::radius) &&
           nach(Eingabe::einlass_anzahl, Eingabe::einlass_hoehe, F::hoehe) &&
           nach(Eingabe::auslass_anzahl, Eingabe::auslass_lage, F::lage) &&
           nach(Eingabe::ueberstroemer_anzahl, Eingabe::ueberstroemer_lage, F::lage) &&
           nach(Eingabe::einlass_anzahl, Eingabe::einlass_lage, F::lage);
}
static_assert(fenster_in_ordnung(), "a port kind's window inputs in the order of Fensterangabe");

// The engine field that holds an input, or nothing for an input beside the fields.
constexpr std::optional<Field> eingabe_feld(Eingabe e) {
    switch (e) {
    case Eingabe::hub: return Field::ein_hub;
    case Eingabe::bohrung: return Field::ein_bohr;
    case Eingabe::pleuel: return Field::ein_pleuel;
    case Eingabe::kolben: return Field::ein_kolben;
    case Eingabe::schraenkung: return Field::ein_schraenkung;
    case Eingabe::zuendwinkel: return Field::ein_zuendwinkel;
    case Eingabe::kolbenstand: return Field::kolbenstand;
    case Eingabe::abstand_a: return Field::ein_abstand_a;
    case Eingabe::abstand_u: return Field::ein_abstand_u;
    case Eingabe::abstand_e: return Field::ein_abstand_e;
    default: return std::nullopt;
    }
}

struct TunerFault : CalculationFault {
    TunerFault(std::string_view meldung, Eingabe e) : CalculationFault(std::string(meldung)), eingabe(e) {}
    Eingabe eingabe;
    // Which window failed, where a port kind has several: its kind (0 exhaust, 1 transfer, 2
    // intake) and its place in the kind's list; −1 where the failure is no one window's.
    int fenster_kanal = -1;
    int fenster = -1;
};

// The ten engine fields' numbers as the edge that holds their texts read them, by their input:
// nothing where a text is not a number, an infinity or a NaN as it reads.
class Feldzahlen {
public:
    std::optional<Ext>& operator[](Eingabe e) { return zahlen_.at(index(e)); }
    const std::optional<Ext>& operator[](Eingabe e) const { return zahlen_.at(index(e)); }

private:
    static std::size_t index(Eingabe e) { return static_cast<std::size_t>(e) - static_cast<std::size_t>(Eingabe::hub); }
    std::array<std::optional<Ext>, 10> zahlen_{};
};

// A number that the tuner's figures take: one that did not read (nothing), an infinity or a NaN
// throws TunerFault with the message, naming the input.
inline Ext endlich(const std::optional<Ext>& zahl, std::string_view meldung, Eingabe eingabe) {
    if (!zahl || !std::isfinite(zahl->value())) throw TunerFault(meldung, eingabe);
    return *zahl;
}

}  // namespace calc
