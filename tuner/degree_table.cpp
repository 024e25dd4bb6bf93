#include "degree_table.h"

#include <cmath>

#include "calc/base_calculation.h"
#include "calc/field_io.h"
#include "calc/kurbeltrieb.h"
#include "tuner/port_events.h"
#include "numtext/texts.h"

namespace calc {

namespace {

std::string_view schritt_meldung() {
    return numtext::translate("Gradtabelle", "Bitte bei \"Gradtabelle\" eine Schrittweite über 0 eingeben");
}
std::string_view ende_meldung() {
    return numtext::translate("Gradtabelle", "Bitte bei \"Gradtabelle\" ein Ende nicht vor dem Anfang eingeben");
}
std::string_view zeilen_meldung() {
    return numtext::translate("Gradtabelle", "Die Gradtabelle hat höchstens 7201 Zeilen: bitte eine größere Schrittweite eingeben");
}

// Room for the last angle: it counts when it lies within a relative 1e-9 of the step on the grid.
constexpr long double auf_dem_raster = 1e-9L;

}  // namespace

std::vector<double> gradtabelle_winkel(Ext von, Ext bis, Ext schritt) {
    enter_extended_mode();
    const long double v = von.value();
    const long double b = bis.value();
    const long double s = schritt.value();
    if (!std::isfinite(v)) throw TunerFault(gradtabelle_meldung(), Eingabe::von);
    if (!std::isfinite(b)) throw TunerFault(gradtabelle_meldung(), Eingabe::bis);
    if (!std::isfinite(s) || !(s > 0)) throw TunerFault(schritt_meldung(), Eingabe::schritt);
    if (b < v) throw TunerFault(ende_meldung(), Eingabe::bis);

    // The number of steps from von to bis; an infinite quotient (a tiny step) is too many too.
    const long double schritte = (b - v) / s;
    if (!(schritte < static_cast<long double>(gradtabelle_max_zeilen - 1) + 1 - auf_dem_raster)) {
        throw TunerFault(zeilen_meldung(), Eingabe::schritt);
    }
    const auto zeilen = static_cast<std::size_t>(std::floor(schritte + auf_dem_raster)) + 1;

    std::vector<double> winkel;
    winkel.reserve(zeilen);
    try {
        // Each angle from von and its index, never by adding steps up.
        for (std::size_t i = 0; i < zeilen; ++i) {
            winkel.push_back(speichern(von + Ext(static_cast<long double>(i)) * schritt));
        }
    } catch (const CalculationFault&) {
        throw TunerFault(gradtabelle_meldung(), Eingabe::von);  // beyond the double range
    }
    return winkel;
}

Ext in_der_umdrehung(Ext grad) {
    // fmodl is exact: the remainder of two extended values is one itself.
    const long double g = grad.value();
    return std::fabs(g) > 360 ? Ext(std::fmod(g, 360.0L)) : grad;
}

namespace {

// One row; beta as beta_winkel gives it, the same for every angle (the base calculation gets the
// same value anew). The base calculation counts its angle before TDC: phi after TDC is its angle
// -phi, which changes nothing without the offset; both within the turn.
GradZeile zeile(Ext H, Ext L, Ext e, Ext beta, double phi) {
    const Ext umdrehung = in_der_umdrehung(Ext(phi));
    const double a = winkel_rad(umdrehung);
    const double a_vor_ot = winkel_rad(Ext(-umdrehung.value()));
    return {phi, zuendpunkt_ohne_schraenkung(H, L, a),
            zuendpunkt_mit_schraenkung(H, L, e, pi_wert_basis, a_vor_ot, beta)};
}

// beta for a crank drive that turns and that the base calculation accepts: any other has no
// table.
Ext beta_pruefen(Ext H, Ext L, Ext e) {
    kurbel_pruefen(H, L, e);
    try {
        hub_effektiv(H, L, e);
        return beta_winkel(H, L, e);
    } catch (const CalculationFault&) {
        throw TunerFault(basis_meldung(), Eingabe::keine);
    }
}

// Whether no row can fault: both square roots stay above 0 for every angle when the rod reaches
// past half the stroke and the offset, by a margin far beyond the rounding of the terms (a cosine
// is at most 1 and rounding keeps order), and lengths below a kilometre keep every value inside
// the double range.
bool ohne_fehler(Ext H, Ext L, Ext e) {
    const long double h = H.value(), l = L.value(), s = e.value();
    constexpr long double grenze = 1e6L;
    return h > 0 && h < grenze && l < grenze && s > -grenze && s < grenze &&
           l >= (h / 2 + (s < 0 ? -s : s)) * (1 + 1e-9L);
}

// The inputs of a table from the fields and the range.
struct Gelesen {
    Ext H, L, e;
    std::vector<double> winkel;
};

// An infinity or a NaN is taken here: the table's own checks refuse it.
Gelesen pruefen(const Feldzahlen& felder, const std::optional<Ext>& von, const std::optional<Ext>& bis,
                const std::optional<Ext>& schritt) {
    const auto zahl = [](const std::optional<Ext>& z, std::string_view meldung, Eingabe name) {
        if (!z) throw TunerFault(meldung, name);
        return *z;
    };
    const Ext L = zahl(felder[Eingabe::pleuel], basis_meldung(), Eingabe::pleuel);
    const Ext H = zahl(felder[Eingabe::hub], basis_meldung(), Eingabe::hub);
    const Ext e = zahl(felder[Eingabe::schraenkung], basis_meldung(), Eingabe::schraenkung);
    (void)triebwerk_pruefen(H, L, e);
    const Ext v = zahl(von, gradtabelle_meldung(), Eingabe::von);
    const Ext b = zahl(bis, gradtabelle_meldung(), Eingabe::bis);
    const Ext s = zahl(schritt, gradtabelle_meldung(), Eingabe::schritt);
    return {H, L, e, gradtabelle_winkel(v, b, s)};
}

}  // namespace

std::vector<GradZeile> gradtabelle(Ext H, Ext L, Ext e, const std::vector<double>& winkel) {
    enter_extended_mode();
    const Ext beta = beta_pruefen(H, L, e);
    std::vector<GradZeile> zeilen;
    zeilen.reserve(winkel.size());
    try {
        for (const double phi : winkel) zeilen.push_back(zeile(H, L, e, beta, phi));
    } catch (const CalculationFault&) {
        throw TunerFault(basis_meldung(), Eingabe::keine);
    }
    return zeilen;
}

std::vector<GradZeile> gradtabelle(const Feldzahlen& felder, const std::optional<Ext>& von,
                                   const std::optional<Ext>& bis, const std::optional<Ext>& schritt) {
    const Gelesen g = pruefen(felder, von, bis, schritt);
    return gradtabelle(g.H, g.L, g.e, g.winkel);
}

Gradtabelle::Gradtabelle(Ext H, Ext L, Ext e, std::vector<double> winkel)
    : H_(H), L_(L), e_(e), winkel_(std::move(winkel)) {
    enter_extended_mode();
    if (!ohne_fehler(H, L, e)) {
        zeilen_ = gradtabelle(H, L, e, winkel_);
        da_.assign(zeilen_.size(), true);
        return;
    }
    beta_ = beta_pruefen(H, L, e);
    zeilen_.resize(winkel_.size());
    da_.assign(winkel_.size(), false);
}

Gradtabelle::Gradtabelle(const Feldzahlen& felder, const std::optional<Ext>& von, const std::optional<Ext>& bis,
                         const std::optional<Ext>& schritt)
    : Gradtabelle([&] {
          Gelesen g = pruefen(felder, von, bis, schritt);
          return Gradtabelle(g.H, g.L, g.e, std::move(g.winkel));
      }()) {}

const GradZeile& Gradtabelle::operator[](std::size_t i) const {
    if (!da_[i]) {
        enter_extended_mode();
        zeilen_[i] = zeile(H_, L_, e_, beta_, winkel_[i]);
        da_[i] = true;
    }
    return zeilen_[i];
}

const std::vector<GradZeile>& Gradtabelle::zeilen() const {
    for (std::size_t i = 0; i < size(); ++i) (void)(*this)[i];
    return zeilen_;
}

GradZeileText gradzeile_text(const GradZeile& zeile, Separators sep, Laengeneinheit einheit) {
    return {zahl_schreiben(zeile.winkel, Muster::f5_2, sep), laenge_schreiben(zeile.s_0, Muster::f5_3, einheit, sep),
            laenge_schreiben(zeile.s_e, Muster::f5_3, einheit, sep)};
}

}  // namespace calc
