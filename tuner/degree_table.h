// The degree table: the piston's distance before TDC without and with the offset over a range of
// crank angles after TDC, by exactly the ignition-point formulas of the base calculation, which
// count their angle before TDC: a row at phi shows what aus_zzp shows for ein_zuendwinkel = phi
// and what aus_zzp_ms shows for ein_zuendwinkel = -phi (without the offset the two agree), the
// angle taken within the turn first (in_der_umdrehung), which changes nothing from -360° to 360°.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tuner/tuner_fault.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "tuner/laengen.h"
#include "numtext/texts.h"

namespace calc {

inline constexpr std::size_t gradtabelle_max_zeilen = 7201;  // 0.05° over a whole turn

inline std::string_view gradtabelle_meldung() {
    return numtext::translate("Gradtabelle", "Bitte (korrekte) Werte bei \"Gradtabelle\" eingeben");
}

// A crank angle (°KW) as the tuner's figures take it: beyond a whole turn either way, the exact
// remainder modulo 360 with its sign, computed in extended precision before any trigonometry, so
// that a huge angle keeps the crank position it stands for, whose digits its radians as a double
// (the main window's working angle) lose from about 1e15° on. From -360° to 360° the angle stays
// as it is, and so does every figure of it. An infinity becomes a NaN, which the fault rule
// refuses where it is computed with.
Ext in_der_umdrehung(Ext grad);

struct GradZeile {
    double winkel;  // °KW after TDC
    double s_0;     // mm before TDC, without offset
    double s_e;     // mm before TDC, with offset
};

// The angles von, von + schritt, ... up to bis: angle i is von + i·schritt in extended precision,
// stored; bis is included when it lies on the grid within a relative 1e-9 of schritt. Needs
// schritt > 0, bis >= von, all three finite, and at most gradtabelle_max_zeilen rows.
// Throws TunerFault naming the start, the end or the step.
std::vector<double> gradtabelle_winkel(Ext von, Ext bis, Ext schritt);

// The rows for H, L, e (as read, in extended precision). Throws TunerFault where the base
// calculation would fail: the effective stroke or a row's formula faults.
std::vector<GradZeile> gradtabelle(Ext H, Ext L, Ext e, const std::vector<double>& winkel);

// The rows for ein_hub, ein_pleuel and ein_schraenkung of the fields and the range (each nothing
// where its text is not a number). Throws TunerFault naming the input that is not a number.
std::vector<GradZeile> gradtabelle(const Feldzahlen& felder, const std::optional<Ext>& von,
                                   const std::optional<Ext>& bis, const std::optional<Ext>& schritt);

// A degree table whose rows are computed when they are first asked for, for a view that shows a
// few rows of many at each keystroke. Every row is the row gradtabelle gives. Where some row's
// formula could fault (lengths beyond any engine's), all rows are computed at once, so that such
// a table fails as a whole, as gradtabelle does.
class Gradtabelle {
public:
    Gradtabelle() = default;
    // Throws TunerFault as gradtabelle.
    Gradtabelle(Ext H, Ext L, Ext e, std::vector<double> winkel);
    // Takes the fields and the range as gradtabelle does.
    Gradtabelle(const Feldzahlen& felder, const std::optional<Ext>& von, const std::optional<Ext>& bis,
                const std::optional<Ext>& schritt);

    std::size_t size() const { return winkel_.size(); }
    bool empty() const { return winkel_.empty(); }
    const GradZeile& operator[](std::size_t i) const;
    // All rows, computed now where they were not yet.
    const std::vector<GradZeile>& zeilen() const;

private:
    Ext H_, L_, e_, beta_;
    std::vector<double> winkel_;
    mutable std::vector<GradZeile> zeilen_;
    mutable std::vector<bool> da_;
};

struct GradZeileText {
    std::string winkel;  // "%5.2f"
    std::string s_0;     // "%5.3f" (mm), "%5.4f" (in)
    std::string s_e;     // "%5.3f" (mm), "%5.4f" (in)
};

GradZeileText gradzeile_text(const GradZeile& zeile, Separators sep, Laengeneinheit einheit = Laengeneinheit::mm);

}  // namespace calc
