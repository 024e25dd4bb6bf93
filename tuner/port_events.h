// Port events with the offset: where each port opens and closes in °KW after TDC, bottom dead
// centre, the exhaust lead (blowdown) and the compression ratios.
//
// Angles are crank angles after TDC in the direction of rotation, in [0, 360). The base
// calculation counts its angle a before TDC (the ignition point), so the travel at phi after TDC
// is its formula with offset at a = -phi. A positive offset puts the cylinder axis toward the
// side where the crank pin goes after TDC: the stroke down takes longer than half a turn and BDC
// comes after 180°. The exhaust and the transfer port are open while the crown is
// below their edge (travel >= x), the intake port while the skirt's lower edge is above its edge
// (travel <= x), around TDC. Each angle is the root of the travel with the offset (the base
// calculation's formula for the ignition point with offset, by the working pi 3.1415926535),
// found by bisection on the monotone half-turn to the double nearest the root.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/base_calculation.h"
#include "tuner/tuner_fault.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "numtext/texts.h"

namespace calc {

enum class Kanal { auslass, ueberstroemer, einlass };

inline std::string_view drehzahl_meldung() {
    return numtext::translate("Tuner", "Bitte eine (korrekte) Drehzahl über 0 eingeben");
}
inline std::string_view brennraum_meldung() {
    return numtext::translate("Tuner", "Bitte ein (korrektes) Brennraumvolumen über 0 eingeben");
}

struct Steuerzeit {
    double oeffnet;    // °KW after TDC
    double schliesst;  // °KW after TDC
    double dauer;      // °KW; for the intake across TDC
};

// The crank drive as read: stroke, rod length, offset (extended precision, as the base
// calculation reads them).
struct Triebwerk {
    Ext H;
    Ext L;
    Ext e;
};

// The piston's travel below its TDC position with the offset at the crank angle phi (°KW after
// TDC), the angle converted with the exact pi and kept in extended precision.
Ext kolbenweg(const Triebwerk& t, long double phi);

// Throws TunerFault naming the rod where the crank cannot turn: a rod shorter than half the
// stroke and the offset, L < H/2 + |e|, for which the travel has no value at some angle; checked
// before any other input is judged by the travel. A stroke, rod or offset that is not a finite
// number throws the base calculation's message naming it.
void kurbel_pruefen(Ext H, Ext L, Ext e);

// The crank drive of a stroke, rod and offset as read: a stroke or rod that is not above 0
// throws TunerFault naming it, a crank that cannot turn as kurbel_pruefen.
Triebwerk triebwerk_pruefen(Ext H, Ext L, Ext e);

// The crank drive of the fields' rod, stroke and offset; throws TunerFault naming the first that
// is not a finite number, or a stroke or rod that is not above 0.
Triebwerk triebwerk_pruefen(const Feldzahlen& felder);

// The effective stroke; a crank drive the base calculation refuses throws its TunerFault, and
// one whose stroke vanishes beside the rod in the arithmetic names the rod.
double hub_effektiv_pruefen(const Triebwerk& t);

// Runs a step whose arithmetic faults are those of an impossible crank drive: a CalculationFault
// becomes the base calculation's TunerFault.
template <typename Schritt>
auto kurbeltrieb_schritt(Schritt schritt) {
    try {
        return schritt();
    } catch (const TunerFault&) {
        throw;
    } catch (const CalculationFault&) {
        throw TunerFault(basis_meldung(), Eingabe::keine);
    }
}

// The travel from TDC at which the piston passes the edge of the distance field abstand: d + k,
// stored (the intake's skirt passes its edge at this less K). Throws TunerFault naming the field
// that is not a finite number, or the exhaust's distance for a sum beyond the double range.
double weg_pruefen(const Feldzahlen& felder, Eingabe abstand);

// Bottom dead centre with the offset in °KW after TDC: pi - arccos(e/(L - H/2)) + arccos(e/(H/2 + L)),
// converted with the exact pi; 180 without offset, after 180 for a positive offset.
double ut_winkel(const Triebwerk& t);

// The travel below TDC (mm) at which a port's edge lies for the edge distance d before TDC, the
// piston's stand k and its length K: d + k, stored, where the crown opens the port (exhaust,
// transfer); for the intake, opened by the skirt's lower edge, that less the stored K. A sum or a
// length beyond the double range throws TunerFault naming the distance or the piston length.
Ext kantenweg(Kanal kanal, Ext d, Ext k, Ext K);

// The input that holds a port's edge distance.
Eingabe abstand_eingabe(Kanal kanal);

// Throws the TunerFault of steuerzeit_berechnen for a port whose edge the piston never passes at
// the travel x (not inside (0, h_eff)), naming the port's distance.
void kante_pruefen(Kanal kanal, double h_eff, Ext x);

// The events of one port whose edge the crown (exhaust, transfer) or the skirt's lower edge
// (intake) passes at the travel x (mm below TDC: d + k, for the intake d + k - K). h_eff and ut
// as hub_effektiv and ut_winkel give them. A port that never opens or never closes throws
// TunerFault naming the port's distance.
Steuerzeit steuerzeit_berechnen(Kanal kanal, const Triebwerk& t, double h_eff, double ut, Ext x);

struct Steuerzeiten {
    double ut;
    Steuerzeit auslass;
    Steuerzeit ueberstroemer;
    Steuerzeit einlass;
    double vorauslass;  // transfer opening less exhaust opening, °KW
};

struct Verdichtung {
    double geometrisch;  // (V + V_c) / V_c
    double effektiv;     // (V_t + V_c) / V_c, V_t swept from TDC to the exhaust edge
};

// The transfer opening less the exhaust opening, °KW, stored.
double vorauslass(const Steuerzeit& auslass, const Steuerzeit& ueberstroemer);

// From ein_hub, ein_pleuel, ein_schraenkung, ein_kolben, kolbenstand and the three distances
// ein_abstand_a, ein_abstand_u, ein_abstand_e (before TDC, the intake one including K, less k).
// Throws TunerFault.
Steuerzeiten steuerzeiten_berechnen(const Feldzahlen& felder);

// The exhaust lead in ms at the engine speed n (1/min): °KW / (6·n) s. A speed that is not above
// 0, or so small that the time overflows, throws TunerFault naming the speed.
double vorauslass_ms(double vorauslass, Ext n);

// The same with a speed that may not be given: nothing without one; one that is not a finite
// number (a text that did not read: a NaN) throws TunerFault naming the speed.
std::optional<double> vorauslass_ms(double vorauslass, const std::optional<Ext>& drehzahl);

// The geometric compression (V + V_c) / V_c of the effective stroke h_eff, the bore B and the
// clearance volume V_c (cm³). A bore or a volume not above 0, or a clearance so small beside the
// swept volume that the ratio overflows, throws TunerFault naming it.
double verdichtung_geometrisch(double h_eff, Ext B, Ext V_c);

// The trapped compression (V_t + V_c) / V_c, V_t swept from TDC to the exhaust edge at the travel
// x_A (as kantenweg gives it). An edge outside the stroke throws TunerFault naming the exhaust's
// distance, and the failures of verdichtung_geometrisch as there.
double verdichtung_effektiv(double h_eff, Ext B, Ext V_c, Ext x_A);

// Geometric and trapped compression with the clearance volume brennraum (cm³), from ein_hub,
// ein_pleuel, ein_schraenkung, ein_bohr, ein_abstand_a, ein_abstand_u and kolbenstand; the
// trapped volume is swept from TDC to the exhaust edge, or to the transfer edge where that lies
// higher and so closes last. Nothing without a volume; one that is not a finite number (a NaN
// where its text did not read) or not above 0 throws TunerFault naming the clearance volume.
std::optional<Verdichtung> verdichtung(const Feldzahlen& felder, const std::optional<Ext>& brennraum);

// Everything of a ports request, as the texts the window and varnholt-batch show: angles,
// durations, blowdown and its ms by "%5.3f", compression ratios by "%5.2f".
struct SteuerzeitText {
    std::string oeffnet;
    std::string schliesst;
    std::string dauer;
};
struct SteuerdiagrammTexte {
    std::string ut;
    SteuerzeitText auslass;
    SteuerzeitText ueberstroemer;
    SteuerzeitText einlass;
    std::string vorauslass;
    std::optional<std::string> vorauslass_ms;
    std::optional<std::string> verdichtung;
    std::optional<std::string> verdichtung_effektiv;
};

SteuerdiagrammTexte steuerdiagramm_texte(const Feldzahlen& felder, Separators sep, const std::optional<Ext>& drehzahl,
                                         const std::optional<Ext>& brennraum);

}  // namespace calc
