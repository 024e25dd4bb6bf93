// The cylinder head and the crankcase: compression ratios and their inverses, the squish band's
// gas velocity, the crankcase's primary compression and the carburettor's bore.
//
// Compression. V_cl is the whole volume above the crown at TDC (plug fitted), V the displacement
// of the effective stroke and V_t the volume swept from TDC to the travel x_zu at which the last
// of exhaust and transfer closes, both as the base calculation writes a swept volume (its working
// pi 3.1415926535): geometric (V + V_cl)/V_cl, trapped (V_t + V_cl)/V_cl, as the ports' figures.
//
// Squish (docs/head.md derives it). One density throughout the trapped charge; the band, from
// the bore B in to the diameter d_b, holds the share V_q/V_c of the mass, V_q = A_q·(x + h) + W,
// V_c = V_cl + A_B·x, where x is the travel below TDC (the offset crank's exact travel), h the
// squish clearance, A_q the band's area, A_B = π/4·B², and W = π/3·tanα·(R − r)²·(R + 2r) the
// wedge a band angle α adds (R = B/2, r = d_b/2). What leaves the band crosses the cylinder
// surface at d_b, of area π·d_b·(x + h + (R − r)·tanα), at
//   c = −dx/dt · (A_q·(V_cl − A_B·h) − A_B·W) / (V_c · π·d_b · (x + h + (R − r)·tanα)),
// from the exhaust's closing to TDC; with α = 0 the textbook's flat band. Every π of the head's
// figures is the working pi.
//
// Crankcase: V_cc,TDC / V_cc,BDC with V_cc,BDC = V_cc,TDC − V. Carburettor (Jennings): the bore
// D = K·√(V·N), V in litres, N the speed of peak power (1/min), D in mm; its mean gas speed
// u = (V·N/60) / (π/4·D²), the displacement drawn once a turn through the bore's full area.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/number_text.h"
#include "tuner/port_events.h"
#include "tuner/tuner_fault.h"

namespace calc {

// The head's inputs beside the engine's, as its failures name them.
enum class Kopfangabe {
    brennraum,           // V_cl, cm³
    quetschspalt,        // h, mm
    quetschbreite,       // the band's width, mm
    quetschanteil,       // the band's area over the bore's
    quetschwinkel,       // α, °
    drehzahl,            // 1/min
    kurbelgehaeuse,      // V_cc at TDC, cm³
    kurbelgehaeuse_ut,   // V_cc at BDC, cm³
    vergaserkonstante,   // K
    dichtung,            // a gasket thicker by Δ, mm
    ziel_effektiv,       // a target trapped compression ratio
    ziel_geometrisch,    // a target geometric compression ratio
};

// A head figure's failure: its message and the head's input; eingabe stays Eingabe::keine, or
// the engine's input where the head's is one of them (the speed, the chamber volume).
struct KopfFault : TunerFault {
    KopfFault(std::string_view meldung, Kopfangabe a);
    Kopfangabe angabe;
};

// The usual maximum squish velocity at the speed of peak power (Blair, as docs/head.md cites it).
inline constexpr double msv_ueblich_von = 15;
inline constexpr double msv_ueblich_bis = 20;
// The carburettor constant where none is given: within Jennings' 0,65 to 0,9.
inline constexpr double vergaserkonstante_vorgabe = 0.8;

// The head's numbers; an input not given is empty, one whose text did not read a NaN.
struct KopfZahlen {
    Triebwerk triebwerk;
    Ext bohrung;
    // The travel below TDC at which the last of exhaust and transfer closes (the highest window's
    // edge); empty: no exhaust, the geometric figures only.
    std::optional<Ext> x_zu;
    Ext brennraum;
    Ext quetschspalt;
    std::optional<Ext> quetschbreite;  // exactly one of width and ratio
    std::optional<Ext> quetschanteil;
    Ext quetschwinkel = 0;
    Ext drehzahl;
    std::optional<Ext> kurbelgehaeuse;     // at most one of the two
    std::optional<Ext> kurbelgehaeuse_ut;
    Ext vergaserkonstante = vergaserkonstante_vorgabe;
    std::optional<Ext> dichtung;
    std::optional<Ext> ziel_effektiv;
    std::optional<Ext> ziel_geometrisch;
};

struct Quetschpunkt {
    double vor_ot;  // °KW before TDC
    double c;       // m/s
};

// The figures that a head's chamber and clearance give.
struct Kopfwerte {
    double brennraum;                 // V_cl, cm³
    double quetschspalt;              // h, mm
    double geometrisch;               // (V + V_cl)/V_cl
    std::optional<double> effektiv;   // (V_t + V_cl)/V_cl, with an exhaust
    std::optional<double> gefangen;   // V_t + V_cl, cm³, with an exhaust
    std::vector<Quetschpunkt> kurve;  // from the exhaust's closing (BDC without one) to TDC by 1°
    double msv;                       // the squish velocity's maximum, m/s
    double msv_vor_ot;                // its angle, °KW before TDC
};

// The chamber volume that gives a target ratio, and the head turned (or a gasket thinner) by
// tiefe at the bore to reach it; a negative depth is a gasket that much thicker. The clearance
// changes with it.
struct Kopfumbau {
    double brennraum;     // cm³
    double tiefe;         // mm
    double quetschspalt;  // h − tiefe, mm
};

struct Kopf {
    Kopfwerte werte;
    std::optional<Kopfwerte> mit_dichtung;  // the gasket thicker by Δ
    double quetschanteil;                   // A_q / A_B
    double quetschdurchmesser;              // d_b, mm
    std::optional<double> kurbelgehaeuse;   // V_cc,TDC / V_cc,BDC
    double vergaser;                        // D, mm
    double gasgeschwindigkeit;              // u, m/s
    std::optional<Kopfumbau> fuer_effektiv;
    std::optional<Kopfumbau> fuer_geometrisch;
};

// Everything of the head. Throws KopfFault: a chamber volume not above 0 or not holding the
// squish gap and the band's wedge over the bore, a clearance not above 0 or above the stroke, a
// band width not above 0 or not below the bore's radius, a ratio not inside (0, 1), both or
// neither, an angle outside [0, 90), a speed not above 0, a crankcase volume not above the
// displacement (at BDC not above 0), a constant not above 0, a gasket change leaving no clearance,
// a target ratio not above 1 or asking to turn away the whole clearance. Throws TunerFault for the
// crank drive, the bore and an exhaust edge outside the stroke (naming the exhaust's distance).
Kopf kopf_rechnen(const KopfZahlen& zahlen);

// The squish velocity (m/s) at phi °KW after TDC for the head's inputs, the gasket as given
// (no Δ); for the tests and the plot. Throws as kopf_rechnen for the squish's inputs.
double quetschgeschwindigkeit(const KopfZahlen& zahlen, long double phi);

// The hint where an MSV lies outside the usual band, naming the MSV; empty inside it.
std::optional<std::string> msv_hinweis(double msv, Separators sep);
// Why a head without an exhaust edge has no trapped figures.
std::string_view ohne_auslass_hinweis();

}  // namespace calc
