#include "batch/reading.h"

#include <limits>

namespace batch {

calc::Feldzahlen field_numbers(const calc::FieldHolder& fields, calc::Separators sep) {
    using calc::Eingabe;
    calc::Feldzahlen out;
    for (const Eingabe e :
         {Eingabe::hub, Eingabe::bohrung, Eingabe::pleuel, Eingabe::kolben, Eingabe::schraenkung, Eingabe::zuendwinkel,
          Eingabe::kolbenstand, Eingabe::abstand_a, Eingabe::abstand_u, Eingabe::abstand_e})
        out[e] = number(fields.text(*calc::eingabe_feld(e)), sep);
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

calc::FensterZahlen window_numbers(const WindowTexts& t, calc::Separators sep) {
    return {given_number(t.anzahl, sep), given_number(t.breite, sep), given_number(t.abwicklung, sep),
            given_number(t.radius, sep), given_number(t.hoehe, sep)};
}

calc::ZeitquerschnittEingaben timearea_numbers(const TimeareaTexts& t, calc::Separators sep) {
    const auto fenster = [&](const std::optional<WindowTexts>& w) -> std::optional<calc::FensterZahlen> {
        if (!w) return std::nullopt;
        return window_numbers(*w, sep);
    };
    return {given_number(t.drehzahl, sep), fenster(t.auslass), fenster(t.ueberstroemer), fenster(t.einlass),
            given_number(t.sta_ziel, sep), t.vorauslass};
}

calc::AuspuffEingaben pipe_numbers(const PipeTexts& t, calc::Separators sep) {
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
    if (t.auslass) e.auslass = window_numbers(*t.auslass, sep);
    e.kanallaenge = given_number(t.kanallaenge, sep);
    e.nahtzugabe = given_number(t.nahtzugabe, sep);
    e.blechdicke = given_number(t.blechdicke, sep);
    return e;
}

}  // namespace batch
