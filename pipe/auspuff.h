// The expansion chamber (Resonanzauspuff) of the engine's own exhaust timing and port, by the
// empirical design method, and its cones unrolled into flat patterns to cut from sheet.
//
// The tuned length L_t = a₀·θ / (12·N) m runs from the piston face at the exhaust port to the
// baffle's small end: θ the exhaust duration (°KW) from the port events with the offset, N the
// speed (1/min), a₀ = √(γ·R·T) the speed of sound in the exhaust gas, γ = 1,4, R = 287 J/(kg·K),
// T the mean gas temperature in kelvin (typed in °C, or the class's; or a₀ typed). L_t is cut
// into header (the port included), two or three diffuser stages, belly and baffle by the
// published proportions; the tailpipe is as long as the baffle and lies beyond L_t.
//
// The diameters follow from the port's equivalent diameter EXD = √(4·A/π): the header widens
// from EXD to D₁ = K₁·EXD, the belly is D_b = K₂·EXD, the tailpipe D_t = K₀·EXD. Between D₁ and
// D_b the diffuser is an exponential horn over its whole length, D(x) = D₁·(D_b/D₁)^(x/L_diff),
// taken at the stage boundaries: each stage a cone, steeper than the one before.
//
// A cone frustum of end diameters d < D and length l unrolls to an annular sector of slant
// s = √(l² + ((D − d)/2)²), radii R₁ = s·d/(D − d) and R₂ = R₁ + s and angle 360°·(D/2)/R₂, with
// d and D the mean diameters (each plus the sheet thickness); a cylinder to a rectangle.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tuner/tuner_fault.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "tuner/laengen.h"
#include "tuner/timearea.h"

namespace calc {

// The engine classes and what each sets: the exhaust gas temperature (°C) where none is typed,
// and the diameter factors K₀ (tailpipe), K₁ (header's end), K₂ (belly) over EXD. The road
// class has no published factors; it takes the enduro's.
enum class Klasse { strasse, enduro, motocross, strassenrennen };
struct KlassenWerte {
    Klasse klasse;
    std::string_view name;  // as a request names it: "road", "enduro", "mx", "gp"
    long double temperatur;
    long double k0;
    long double k1;
    long double k2;
};
inline constexpr std::array<KlassenWerte, 4> klassen = {{
    {Klasse::strasse, "road", 350, 0.7L, 1.125L, 2.25L},
    {Klasse::enduro, "enduro", 500, 0.7L, 1.125L, 2.25L},
    {Klasse::motocross, "mx", 600, 0.65L, 1.1L, 2.75L},
    {Klasse::strassenrennen, "gp", 650, 0.6L, 1.05L, 3.25L},
}};

// The sections' proportions of L_t, header first, baffle last (each set sums to 1).
inline constexpr std::array<long double, 5> anteile_zwei_stufen = {0.10L, 0.41L, 0.14L, 0.11L, 0.24L};
inline constexpr std::array<long double, 6> anteile_drei_stufen = {0.10L, 0.275L, 0.183L, 0.092L, 0.11L, 0.24L};

// Typed proportions are taken when their sum is 1 within this: decimal texts that sum to 1 read
// and add up in extended precision to within 1e-18 of it, and a typed set off by its last digit
// (up to eight decimals) misses it by 1e-8 or more.
inline constexpr long double anteile_toleranz = 1e-9L;

// The included cone angles (°) a diffuser stage should keep within, and the steepest baffle
// before it is flagged.
inline constexpr long double diffusor_min = 5;
inline constexpr long double diffusor_max = 9;
inline constexpr long double gegenkonus_max = 18;

// The limits of a pipe that can be built: no length, diameter, thickness, seam or pattern's part
// over 10 m (the part as it lies on the sheet), no section shorter than 0,1 mm (the table's last
// digit) or the sheet's thickness, no diameter under 0,1 mm, and no cone whose ends the table
// writes alike.
inline constexpr long double auspuff_grenze_mm = 10000;
inline constexpr long double auspuff_kuerzester_mm = 0.1L;

inline std::string_view auspuff_meldung() {
    return numtext::translate("Auspuff", "Bitte (korrekte) Werte beim \"Auspuff\" eingeben");
}
inline std::string_view diffusor_warnung() {
    return numtext::translate("Auspuff", "Kegelwinkel außerhalb 5° bis 9°");
}
inline std::string_view gegenkonus_warnung() {
    return numtext::translate("Auspuff", "Kegelwinkel über 18°");
}

// The class of a request's name ("mx"), or nothing.
const KlassenWerte* klasse_nach_name(std::string_view name);

// The pipe's inputs as numbers. The speed and the stages are asked for: nothing where their text
// is not a number. The others may be left out: nothing where they are, a NaN where a text does
// not read. Each is checked where the pipe comes to it, in this order.
struct AuspuffEingaben {
    std::optional<Ext> drehzahl;               // N, 1/min
    const KlassenWerte* klasse = nullptr;      // nothing: no known class
    std::optional<Ext> stufen;                 // diffuser stages, 2 or 3
    std::vector<Ext> anteile;                  // the sections' proportions, header to baffle; none: the published
    std::optional<Ext> temperatur;             // °C; empty: the class's
    std::optional<Ext> schallgeschwindigkeit;  // a₀, m/s, instead of a temperature
    std::optional<Ext> auslassflaeche;         // A, mm²; empty: the exhaust windows' full area
    std::optional<FensterZahlen> auslass;      // the exhaust's windows, as the time-area takes them
    std::optional<Ext> kanallaenge;            // the port's length in the cylinder, bore to flange (mm)
    std::optional<Ext> nahtzugabe;             // the seam allowance of the patterns (mm); empty: 0
    std::optional<Ext> blechdicke;             // the sheet's thickness (mm); empty: 0
};

// One section: its length along the axis (mm), the diameters at its ends (mm, in the direction
// of flow) and its included cone angle 2·atan(|d_aus − d_ein| / (2·l)) in degrees, 0 for a
// cylinder; with the warning where a diffuser stage lies outside 5° to 9° or the baffle is
// steeper than 18°.
struct Rohrabschnitt {
    std::string_view name;  // "header", "diffuser1"... "belly", "baffle", "tailpipe"
    double laenge;
    double d_ein;
    double d_aus;
    double winkel;
    std::optional<std::string_view> warnung;
};

// A section's flat pattern. A cone's is an annular sector of the cone itself, radii r_innen and
// r_aussen (mm), cut in `teile` equal parts of `winkel` degrees each; the outline adds the seam
// allowance as a flap along one straight edge of each part, which takes `nahtwinkel` degrees at
// r_aussen (its width there measured along the arc), and no part with its flap exceeds 360°.
// A cylinder's is a rectangle `breite` (the mean circumference and the seam allowance) by
// `laenge` (mm), in one part.
enum class Form { kegel, zylinder };
struct Abwicklung {
    std::string_view name;
    Form form;
    double r_innen;
    double r_aussen;
    double winkel;
    unsigned teile;
    double nahtwinkel;
    double breite;
    double laenge;
    double naht;   // the seam allowance (mm)
    double dicke;  // the sheet thickness (mm) whose mean diameters were unrolled
};

struct Auspuff {
    double steuerzeit;                    // θ, °KW, as the port events give it
    double schallgeschwindigkeit;         // a₀, m/s
    double resonanzlaenge;                // L_t, mm from the piston face at the exhaust port
    std::optional<double> flanschlaenge;  // L_t less the port's length in the cylinder, mm
    double auslassflaeche;                // A, mm²
    std::vector<Rohrabschnitt> abschnitte;
    std::vector<Abwicklung> abwicklungen;  // one a section, in the same order
};

// a₀ = √(1,4·287·(T + 273,15)) in m/s for T in °C; T at or below −273,15 °C throws TunerFault
// naming the temperature.
Ext schallgeschwindigkeit_aus_temperatur(Ext T);

// The included angle in degrees of a section with end diameters d1, d2 and length l.
Ext kegelwinkel(Ext d1, Ext d2, Ext l);

// The pattern of a cone of end diameters d1 and d2 (either may be the larger) and length l, of
// sheet t thick, with the seam allowance naht. Equal end diameters throw TunerFault naming the
// section; a seam allowance below 0 or above π·R₂ (a flap of more than half a turn, which could
// leave no room for its part), or a thickness below 0, throws TunerFault naming it.
Abwicklung kegel_abwickeln(std::string_view name, Ext d1, Ext d2, Ext l, Ext t, Ext naht);
// The rectangle of a cylinder of diameter d and length l.
Abwicklung zylinder_abwickeln(std::string_view name, Ext d, Ext l, Ext t, Ext naht);

// From ein_hub, ein_pleuel, ein_schraenkung, kolbenstand and ein_abstand_a for the exhaust
// duration, and ein_bohr where the port's area comes from its windows. Throws TunerFault: the
// port events' failures, the windows', each input's own, and a pipe beyond the limits above,
// naming the input it comes from.
Auspuff auspuff_berechnen(const Feldzahlen& felder, const AuspuffEingaben& eingaben);

// The same as texts: lengths, diameters and radii by "%5.1f" (mm), angles and sectors by "%5.2f"
// (°), the speed of sound by "%5.1f" (m/s), the duration by "%5.3f" (°KW) as the port events
// write it, the port's area by "%5.1f" (mm²).
struct RohrabschnittText {
    std::string_view name;
    std::string laenge;
    std::string d_ein;
    std::string d_aus;
    std::string winkel;
    std::optional<std::string_view> warnung;
};
struct AbwicklungText {
    std::string_view name;
    Form form;
    std::string r_innen;  // a cone's
    std::string r_aussen;
    std::string winkel;
    std::string breite;  // a cylinder's
    std::string laenge;
    std::string teile;
};
struct AuspuffTexte {
    std::string steuerzeit;
    std::string schallgeschwindigkeit;
    std::string resonanzlaenge;
    std::optional<std::string> flanschlaenge;
    std::string auslassflaeche;
    std::vector<RohrabschnittText> abschnitte;
    std::vector<AbwicklungText> abwicklungen;
};
// Lengths and diameters in the unit ("%5.1f" in mm, "%5.2f" in inches); the area stays mm².
AuspuffTexte auspuff_texte(const Feldzahlen& felder, Separators sep, const AuspuffEingaben& eingaben,
                           Laengeneinheit einheit = Laengeneinheit::mm);
// The texts of a pipe computed.
AuspuffTexte auspuff_texte(const Auspuff& auspuff, Separators sep, Laengeneinheit einheit = Laengeneinheit::mm);

}  // namespace calc
