// Time-area: whether a port is large enough for the speed. The open area of a port's windows
// integrated over the crank angle with the offset crank's travel (angle-area, mm²·°), and that per
// time and swept volume (specific time-area, ms·mm²/cm³).
//
// A port kind is n identical windows, each w wide (the chord across the bore; from a width along
// the wall, w = B·sin(w_dev/B)), with corners of radius ρ at its timing edge and, where given, a
// height h_w from the timing edge to the far edge. At φ °KW after TDC the crown has uncovered
// y = s(φ) − x of an exhaust or transfer window, the skirt y = x − s(φ) of an intake window, clipped
// to [0, h_w]: s the travel of the port events, x their travel at the edge (d + k, the intake's
// d + k − K). One window is open by
//   a(y) = ∫₀ʸ w(z) dz,  w(z) = w − 2(ρ − √(ρ² − (ρ − z)²)) below ρ, w above,
// which is a rectangle less its two corners:
//   a(y) = (w − 2ρ)·y + ρ²·(arccos(1 − t) − (1 − t)·√(t·(2 − t))),  t = y/ρ,  for y < ρ
//          (its corner term as a series below t = 0.1, where the closed form cancels),
//   a(y) = w·y − (2 − π/2)·ρ²                                       for y ≥ ρ.
// The angle-area AA = n·∫ a(y(φ)) dφ runs over the port's open span (the intake's across TDC); the
// blowdown's is the exhaust's from its opening to the transfer's opening. The specific time-area
// is STA = AA / (6·N·V), N in 1/min (6·N °KW a second) and V the displacement as the base
// calculation gives it, written in ms·mm²/cm³ (1 s·cm²/cm³ = 100 000 ms·mm²/cm³).
//
// The integrand has kinks where y passes ρ and h_w: the span is cut there (the angles found as
// the port events find theirs) and at the dead centre, and each piece is integrated by Boost.Math's
// adaptive Gauss–Kronrod rule until its estimated error is below 1e-13 of the piece.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tuner/tuner_fault.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "tuner/port_events.h"
#include "numtext/texts.h"

namespace calc {

// A port kind's windows as read: the chord whichever width was given. A window split by a bridge
// is its two halves (teile 2), each breite wide, with the corners of the whole at each half.
struct Fenster {
    Ext anzahl;
    Ext breite;
    Ext radius;
    std::optional<Ext> hoehe;
    Ext radius_fern = 0;  // the corners at the far edge, within the height
    Ext teile = 1;
};

// A port kind's windows as numbers; an input not given is empty, one that does not read is a NaN.
struct FensterZahlen {
    std::optional<Ext> anzahl;      // n, a whole number from 1; empty: 1
    std::optional<Ext> breite;      // w, the chord (mm)
    std::optional<Ext> abwicklung;  // w_dev along the wall (mm), instead of the chord
    std::optional<Ext> radius;      // ρ at the timing edge's two corners (mm); empty: 0
    std::optional<Ext> hoehe;       // h_w (mm); empty: the window never limits
    std::optional<Ext> radius_fern = std::nullopt;  // ρ_f at the far edge's two corners (mm), with a height; empty: 0
    std::optional<Ext> steg = std::nullopt;         // a bridge's width (mm), measured as the width is; empty: none
};

// Checks one port kind's windows in the bore B and gives the chord. A count that is not a whole
// number from 1, a chord not above 0 or wider than the bore, a developed width not above 0 or
// beyond half the circumference, both widths or neither, a radius below 0 or above w/2 and a
// height not above 0 (each a NaN among them) throw TunerFault with a message naming the port,
// and the input. A far radius needs a height and fits within half a width, with the timing
// edge's radius within the height; a bridge is at least 0 and leaves each half wide enough for
// its corners.
Fenster fenster_pruefen(Kanal kanal, const FensterZahlen& zahlen, Ext B);
// The same for a window by its name; the failure names the window and its input erste +
// Fensterangabe (Eingabe::fensterliste for the further windows, which have no input of their own).
Fenster fenster_pruefen(std::string_view name, Eingabe erste, const FensterZahlen& zahlen, Ext B);
// A port kind's name as its failures name it ("Auslass", "Überströmer", "Einlass").
std::string_view kanal_name(Kanal kanal);

// One window's open area a(y) in mm² where y mm of it are uncovered (clipped to [0, h_w]), a
// bridged window's two halves together, without the count. With far corners of radius ρ_f the
// width narrows above h_w − ρ_f as at the timing edge: less 2·ρ_f²·G(s/ρ_f), s = y − (h_w − ρ_f),
// G(t) = ∫₀ᵗ (1 − √(1 − τ²)) dτ = t − t·√(1 − t²)/2 − arcsin(t)/2 (as its series below t = 1/4).
Ext fensterflaeche(const Fenster& f, Ext y);

// One window's ∫ a(y(φ)) dφ over [von, bis], with y(φ) the uncovered height in mm. teilung: the
// angles inside where y passes ρ or h_w, and any others to cut at, ascending. null_am_anfang,
// null_am_ende: y is 0 at von, at bis; there a corner radius makes a grow as y^(3/2), which the
// piece takes smooth through φ = von + (bis' − von)·v² (mirrored at the end). A piece whose error
// estimate stays above 1e-13 of it throws ArithmeticFault.
Ext winkelflaeche_fenster(const Fenster& f, const std::function<Ext(long double)>& y, long double von, long double bis,
                          std::span<const long double> teilung, bool null_am_anfang, bool null_am_ende);

// The time-area request: the engine speed (1/min; empty: no STA) and the port kinds asked for.
// sta_ziel: a target STA (ms·mm²/cm³; empty: none), for the speed at which each port kind meets
// it. vorauslass: whether the exhaust brings the blowdown, which reads the transfer's edge. A
// number whose text did not read is a NaN.
struct ZeitquerschnittEingaben {
    std::optional<Ext> drehzahl;
    std::optional<FensterZahlen> auslass;
    std::optional<FensterZahlen> ueberstroemer;
    std::optional<FensterZahlen> einlass;
    std::optional<Ext> sta_ziel;
    bool vorauslass = true;
};

inline std::string_view sta_ziel_meldung() {
    return numtext::translate("Zeitquerschnitt", "Bitte eine (korrekte) Soll-STA über 0 eingeben");
}

struct Zeitquerschnitt {
    double winkelflaeche;       // AA, mm²·°
    std::optional<double> sta;  // STA, ms·mm²/cm³, with a speed
    // With a target STA: the speed at which the STA is that target, N = AA / (6·V·STA_ziel), 1/min.
    std::optional<double> drehzahl_ziel;
};

// A port kind left out is left out here; the blowdown comes with the exhaust.
struct Zeitquerschnitte {
    std::optional<Zeitquerschnitt> auslass;
    std::optional<Zeitquerschnitt> ueberstroemer;
    std::optional<Zeitquerschnitt> einlass;
    std::optional<Zeitquerschnitt> vorauslass;
};

// The time-area from numbers: the crank drive as triebwerk_pruefen gives it, the bore, the windows
// of each port kind asked for (Auslass, Überströmer, Einlass) with the travel at its edge as
// kantenweg gives it (the transfer's also with the exhaust, for the blowdown), the speed and the
// target STA where given. A speed or target that is not a finite number above 0 fails as one
// above 0 does not.
struct ZeitquerschnittZahlen {
    Triebwerk triebwerk;
    Ext bohrung;
    std::array<std::optional<FensterZahlen>, 3> fenster;
    std::array<std::optional<Ext>, 3> kante;
    std::optional<Ext> drehzahl;
    std::optional<Ext> sta_ziel;
    bool vorauslass = true;
};
// Throws TunerFault: the windows', a stroke the rod and offset leave none of, an edge the piston
// never passes (naming its distance), the speed's and the target's, a vanishing displacement (the
// bore).
Zeitquerschnitte zeitquerschnitte_rechnen(const ZeitquerschnittZahlen& zahlen);

// From ein_hub, ein_pleuel, ein_schraenkung, ein_bohr, kolbenstand, the edge of each port kind
// asked for (the transfer's too with the exhaust, for the blowdown) and ein_kolben with the intake.
// Throws TunerFault: the port events' failures, the windows', a speed not above 0 ("rpm") and a
// target STA not above 0 (Eingabe::sta_ziel).
Zeitquerschnitte zeitquerschnitte_berechnen(const Feldzahlen& felder, const ZeitquerschnittEingaben& eingaben);

// The same as texts: AA by "%5.2f", STA by "%5.3f".
struct ZeitquerschnittText {
    std::string winkelflaeche;
    std::optional<std::string> sta;
};
struct ZeitquerschnitteTexte {
    std::optional<ZeitquerschnittText> auslass;
    std::optional<ZeitquerschnittText> ueberstroemer;
    std::optional<ZeitquerschnittText> einlass;
    std::optional<ZeitquerschnittText> vorauslass;
};
ZeitquerschnitteTexte zeitquerschnitt_texte(const Feldzahlen& felder, Separators sep,
                                            const ZeitquerschnittEingaben& eingaben);

// The open area (mm², all n windows) of each port kind asked for at each angle (°KW after TDC),
// for a plot or a table by the degree; takes and fails as zeitquerschnitte_berechnen does.
struct OffeneFlaeche {
    double winkel;
    std::optional<double> auslass;
    std::optional<double> ueberstroemer;
    std::optional<double> einlass;
};
std::vector<OffeneFlaeche> offene_flaechen(const Feldzahlen& felder, const ZeitquerschnittEingaben& eingaben,
                                           std::span<const double> winkel);
// The same from numbers; the speed, the target and the blowdown are not read.
std::vector<OffeneFlaeche> offene_flaechen_rechnen(const ZeitquerschnittZahlen& zahlen, std::span<const double> winkel);

// The exhaust window's chord in % of the bore, by which porters judge the ring's safety, with
// ein_bohr of the fields; throws TunerFault for the bore as the time-area does, and as fenster_pruefen.
double auslassbreite_prozent(const Feldzahlen& felder, const FensterZahlen& auslass);
// The same from numbers: the exhaust's windows in the bore B; throws TunerFault as fenster_pruefen.
double auslassbreite_prozent(const FensterZahlen& auslass, Ext B);


// A cylinder whose port kinds are lists of windows, each at its own height: a racing cylinder's
// main and auxiliary exhausts, transfers A, B and C, a boost port. Each window opens and closes
// at its own angle; a kind's open area at any angle is the sum of its windows' (each with its
// count), its angle-area the sum of theirs, each integrated as above over its own span. The
// blowdown is the exhaust's windows' from their openings to the first transfer opening.
struct KanalFenster {
    std::string name;
    FensterZahlen zahlen;
    // The travel below TDC at which the crown (the intake's skirt) passes its timing edge, as
    // kantenweg gives it.
    Ext x;
    // The input its failures name: the first of its kind's window inputs for a kind's first
    // window (the form's), Eingabe::fensterliste for the further ones.
    Eingabe erste = Eingabe::fensterliste;
};

// Where a target STA applies: a port kind, or the blowdown.
enum class Zielart { auslass, ueberstroemer, einlass, vorauslass };
// The unit a target STA is typed in: ms·mm²/cm³, or s/m (1 ms·mm²/cm³ = 0,001 s/m).
enum class StaEinheit { ms_mm2_cm3, s_m };
// A target in its unit as ms·mm²/cm³, the unit of the figures.
Ext sta_in_ms(Ext wert, StaEinheit einheit);
// The unit's sign, "ms·mm²/cm³" or "s/m".
std::string_view sta_einheit_zeichen(StaEinheit einheit);

// The highest speed any engine runs at: a target STA that needs more is a unit mistake.
inline constexpr long double drehzahl_hoechstens = 30000;

struct ZylinderZahlen {
    Triebwerk triebwerk;
    Ext bohrung;
    std::array<std::vector<KanalFenster>, 3> kanaele;  // Auslass, Überströmer, Einlass
    // The travel at the first transfer opening (the highest transfer edge), for the blowdown;
    // empty: no blowdown.
    std::optional<Ext> vorauslass_x;
    std::optional<Ext> drehzahl;
    // The targets by Zielart, in ms·mm²/cm³, and the unit they were typed in (for the refusal).
    std::array<std::optional<Ext>, 4> sta_ziel;
    StaEinheit einheit = StaEinheit::ms_mm2_cm3;
};

struct FensterQuerschnitt {
    std::string name;
    Steuerzeit zeit;            // where its timing edge opens and closes it
    double winkelflaeche;       // its angle-area with its count, mm²·°
    std::optional<double> sta;  // with a speed
    double vorauslass = 0;      // an exhaust window's part of the blowdown, mm²·°
};
struct KanalQuerschnitt {
    std::vector<FensterQuerschnitt> fenster;
    Zeitquerschnitt summe;
    Steuerzeit zeit;  // the first opening and the last closing of its windows
};
struct ZylinderQuerschnitte {
    std::array<std::optional<KanalQuerschnitt>, 3> kanaele;
    std::optional<Zeitquerschnitt> vorauslass;
};

// The message for a target whose speed lies above what engines run, naming the kind, the
// speed and the unit it was likely meant in.
std::string sta_ziel_ausserhalb(Zielart art, double drehzahl, StaEinheit einheit);
// The input of a kind's target.
Eingabe sta_ziel_eingabe(Zielart art);

// Throws TunerFault: a window's failure (with fenster_kanal and fenster set), an edge the piston
// never passes (naming the kind's distance for its first window, the list for the others), the
// speed's, a target not above 0 or whose speed lies above 30 000 1/min (naming it), a
// vanishing displacement.
ZylinderQuerschnitte zylinder_rechnen(const ZylinderZahlen& zahlen);

// The open area (mm²) of each kind at each angle, its windows summed, and each window's in the
// order of the kinds' lists: for the plot of every window and its kind's sum.
struct ZylinderFlaechen {
    std::vector<OffeneFlaeche> summe;
    std::array<std::vector<std::vector<double>>, 3> fenster;  // [kind][window][angle]
};
ZylinderFlaechen zylinder_flaechen(const ZylinderZahlen& zahlen, std::span<const double> winkel);

// Where the crown (the intake's skirt) passes the travel x, as steuerzeit_berechnen gives it, by
// regula falsi rather than bisection alone: for the many edges of a cylinder's windows. x within
// the stroke, ut as ut_winkel gives it.
Steuerzeit fenster_steuerzeit(Kanal kanal, const Triebwerk& t, double ut, Ext x);

// Solving backwards: the one unknown of one window at which its kind's STA (all its windows
// summed) or the blowdown's is the target at the speed. The edge (the travel at the timing edge)
// or the width (the chord, or the developed width where that is how the window is given); the
// other dimensions as given.
enum class Unbekannte { kante, breite };
struct Loesung {
    Ext x;             // the travel at the timing edge found (or as given)
    Ext breite;        // the width found (or as given), as the window gives it: chord or developed
    Steuerzeit zeit;   // the window's events with it
    double sta;        // the kind's STA with it, ms·mm²/cm³
};
// art: the kind whose STA is the target (Zielart::vorauslass: the blowdown; the window then one of
// the exhaust's). fenster: the window's place in its kind's list. ziel: ms·mm²/cm³, at the speed
// drehzahl (zahlen.drehzahl is not read). Found by bracketing and bisection to the nearest
// double. A target that no edge within the stroke (no width within the bore) reaches throws
// TunerFault naming the largest (or smallest) STA reachable.
Loesung loesen(const ZylinderZahlen& zahlen, Zielart art, std::size_t fenster, Unbekannte unbekannte, Ext ziel,
               Ext drehzahl);
// The message of such a refusal: the STA reachable at most (or at least) with this unknown.
std::string unerreichbar_meldung(Zielart art, Unbekannte unbekannte, double grenze, bool hoechstens);

}  // namespace calc
