// The texts of a request read into the numbers the tuner's figures and the pipe take, each text
// once, here at the edge: the fields, the texts beside them, and a port kind's windows. Whether a
// number fits is left to the figures, which name the input in their own order; a text that does
// not read only travels down as such.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fields.h"
#include "numtext/extended.h"
#include "numtext/number_text.h"
#include "pipe/auspuff.h"
#include "tuner/laengen.h"
#include "tuner/timearea.h"
#include "tuner/tuner_fault.h"

namespace batch {

// The ten engine fields' numbers: nothing where a field's text is not a number. The lengths are
// read in the unit (the bench requests' "unit"), as millimetres; the ignition angle in degrees.
calc::Feldzahlen field_numbers(const calc::FieldHolder& fields, calc::Separators sep,
                               calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

// A text that is asked for: nothing where it is not a number.
std::optional<calc::Ext> number(std::string_view text, calc::Separators sep);

// A text that may be left out: nothing where it is blank, a NaN where it is not a number.
std::optional<calc::Ext> given_number(std::string_view text, calc::Separators sep);

// The same for a length in the unit, as millimetres.
std::optional<calc::Ext> length(std::string_view text, calc::Separators sep, calc::Laengeneinheit einheit);
std::optional<calc::Ext> given_length(std::string_view text, calc::Separators sep, calc::Laengeneinheit einheit);

// A ports request's texts; a blank text is one not given.
struct PortsTexts {
    std::string drehzahl;   // "rpm"
    std::string brennraum;  // "clearance"
};

// A port kind's windows as typed; a blank text is one not given.
struct WindowTexts {
    std::string anzahl;      // "ports"; blank: 1
    std::string breite;      // "width", the chord (mm)
    std::string abwicklung;  // "developed_width" along the wall (mm), instead of the chord
    std::string radius;      // "radius" at the timing edge's corners (mm); blank: 0
    std::string hoehe;       // "height" (mm); blank: the window never limits
};
calc::FensterZahlen window_numbers(const WindowTexts& texte, calc::Separators sep,
                                   calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

// A window of a port kind given as a list: a window as above with its far corners and bridge, a
// name, its timing edge and its place around the bore; a blank text is one not given.
struct ListWindowTexts {
    WindowTexts fenster;
    std::string radius_fern;  // "far_radius" at the far edge's corners (mm); blank: 0
    std::string steg;         // "bridge" down its middle (mm, measured as its width); blank: none
    std::string name;         // "name"; blank: the kind's key and its place in the list
    std::string kante;        // "edge", mm from the cylinder top as ein_abstand_*; blank: the field's
    std::string lage;         // "position", ° around the bore; only checked to be a number
};

// A timearea request's texts; a blank text is one not given.
struct TimeareaTexts {
    std::string drehzahl;
    std::optional<WindowTexts> auslass;
    std::optional<WindowTexts> ueberstroemer;
    std::optional<WindowTexts> einlass;
    std::string sta_ziel;
    bool vorauslass = true;
    // The kinds given as lists (Auslass, Überströmer, Einlass), instead of the windows above.
    std::array<std::optional<std::vector<ListWindowTexts>>, 3> listen{};
    // "sta_target" by calc::Zielart, and its "sta_unit" ("ms·mm²/cm³" or "s/m"; blank: the first).
    std::array<std::string, 4> sta_ziele{};
    std::string sta_einheit{};
};
calc::ZeitquerschnittEingaben timearea_numbers(const TimeareaTexts& texte, calc::Separators sep,
                                               calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

// A pipe request's texts; a blank text is one not given, where the pipe lets it be.
struct PipeTexts {
    std::string drehzahl;                // "rpm"
    std::string klasse;                  // "class": "road", "enduro", "mx" or "gp"
    std::string stufen;                  // "stages": "2" or "3"
    std::vector<std::string> anteile;    // "proportions", header to baffle; none: the published
    std::string temperatur;              // "temperature", °C; blank: the class's
    std::string schallgeschwindigkeit;   // "speed_of_sound", m/s, instead of a temperature
    std::string auslassflaeche;          // "port_area", mm²; blank: the exhaust windows' full area
    std::optional<WindowTexts> auslass;  // "exhaust", as timearea takes it
    std::string kanallaenge;             // "port_length" in the cylinder (mm)
    std::string nahtzugabe;              // "seam" (mm); blank: 0
    std::string blechdicke;              // "thickness" (mm); blank: 0
};
// The lengths in the unit; the port area in mm² whatever the unit.
calc::AuspuffEingaben pipe_numbers(const PipeTexts& texte, calc::Separators sep,
                                   calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

}  // namespace batch
