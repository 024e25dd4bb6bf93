#include "batch/reading.h"

#include <limits>

namespace batch {

calc::Feldzahlen field_numbers(const calc::FieldHolder& fields, calc::Separators sep, calc::Laengeneinheit einheit) {
    using calc::Eingabe;
    calc::Feldzahlen out;
    for (const Eingabe e :
         {Eingabe::hub, Eingabe::bohrung, Eingabe::pleuel, Eingabe::kolben, Eingabe::schraenkung, Eingabe::zuendwinkel,
          Eingabe::kolbenstand, Eingabe::abstand_a, Eingabe::abstand_u, Eingabe::abstand_e}) {
        const calc::Field feld = *calc::eingabe_feld(e);
        const std::string text = fields.text(feld);
        out[e] = calc::field_unit(feld) == "mm" ? length(text, sep, einheit) : number(text, sep);
    }
    return out;
}

std::optional<calc::Ext> number(std::string_view text, calc::Separators sep) {
    if (const auto z = calc::zahl_lesen(text, sep)) return calc::Ext(*z);
    return std::nullopt;
}

std::optional<calc::Ext> given_number(std::string_view text, calc::Separators sep) {
    if (calc::leer(text)) return std::nullopt;
    return number(text, sep).value_or(calc::Ext(std::numeric_limits<long double>::quiet_NaN()));
}

std::optional<calc::Ext> length(std::string_view text, calc::Separators sep, calc::Laengeneinheit einheit) {
    if (const auto z = calc::laenge_lesen(text, einheit, sep)) return calc::Ext(*z);
    return std::nullopt;
}

std::optional<calc::Ext> given_length(std::string_view text, calc::Separators sep, calc::Laengeneinheit einheit) {
    if (calc::leer(text)) return std::nullopt;
    return length(text, sep, einheit).value_or(calc::Ext(std::numeric_limits<long double>::quiet_NaN()));
}

calc::FensterZahlen window_numbers(const WindowTexts& t, calc::Separators sep, calc::Laengeneinheit einheit) {
    return {given_number(t.anzahl, sep), given_length(t.breite, sep, einheit), given_length(t.abwicklung, sep, einheit),
            given_length(t.radius, sep, einheit), given_length(t.hoehe, sep, einheit), std::nullopt, std::nullopt};
}

calc::ZeitquerschnittEingaben timearea_numbers(const TimeareaTexts& t, calc::Separators sep,
                                               calc::Laengeneinheit einheit) {
    const auto fenster = [&](const std::optional<WindowTexts>& w) -> std::optional<calc::FensterZahlen> {
        if (!w) return std::nullopt;
        return window_numbers(*w, sep, einheit);
    };
    return {given_number(t.drehzahl, sep), fenster(t.auslass), fenster(t.ueberstroemer), fenster(t.einlass),
            given_number(t.sta_ziel, sep), t.vorauslass};
}

calc::AuspuffEingaben pipe_numbers(const PipeTexts& t, calc::Separators sep, calc::Laengeneinheit einheit) {
    calc::AuspuffEingaben e;
    e.drehzahl = number(t.drehzahl, sep);
    e.klasse = calc::klasse_nach_name(t.klasse);
    e.stufen = number(t.stufen, sep);
    // A proportion that does not read fails as one that is not above 0.
    for (const std::string& anteil : t.anteile)
        e.anteile.push_back(number(anteil, sep).value_or(calc::Ext(std::numeric_limits<long double>::quiet_NaN())));
    e.temperatur = given_number(t.temperatur, sep);
    e.schallgeschwindigkeit = given_number(t.schallgeschwindigkeit, sep);
    e.auslassflaeche = given_number(t.auslassflaeche, sep);
    if (t.auslass) e.auslass = window_numbers(*t.auslass, sep, einheit);
    e.kanallaenge = given_length(t.kanallaenge, sep, einheit);
    e.nahtzugabe = given_length(t.nahtzugabe, sep, einheit);
    e.blechdicke = given_length(t.blechdicke, sep, einheit);
    return e;
}

}  // namespace batch
