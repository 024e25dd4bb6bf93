// The key by which a varnholt-batch request holds an input that a failure names, as the tests
// read the requests: a field's name, or the request's own key ("rpm", "exhaust.radius", "seam").
#pragma once

#include <string>
#include <utility>

#include "tuner/tuner_fault.h"
#include "calc/fields.h"

namespace {

// The key by which a request holds an input: a field's name, or the request's own key.
inline std::string input_key(calc::Eingabe e) {
    using calc::Eingabe;
    if (const auto feld = calc::eingabe_feld(e)) return std::string(calc::field_name(*feld));
    const std::pair<Eingabe, const char*> keys[] = {
        {Eingabe::drehzahl, "rpm"},    {Eingabe::brennraum, "clearance"}, {Eingabe::soll_a, "exhaust"},
        {Eingabe::soll_u, "transfer"}, {Eingabe::soll_e, "intake"},       {Eingabe::zuendabstand, "distance"},
        {Eingabe::von, "from"},        {Eingabe::bis, "to"},              {Eingabe::schritt, "step"},
        // The expansion chamber's inputs.
        {Eingabe::auspuffklasse, "class"},
        {Eingabe::diffusorstufen, "stages"},
        {Eingabe::anteile, "proportions"},
        {Eingabe::abgastemperatur, "temperature"},
        {Eingabe::schallgeschwindigkeit, "speed_of_sound"},
        {Eingabe::auslassflaeche, "port_area"},
        {Eingabe::kanallaenge, "port_length"},
        {Eingabe::nahtzugabe, "seam"},
        {Eingabe::blechdicke, "thickness"}};
    for (const auto& [eingabe, key] : keys)
        if (eingabe == e) return key;
    // A port kind's window inputs, five a kind: "exhaust.ports", ..., "intake.height".
    const auto i = static_cast<int>(e) - static_cast<int>(Eingabe::auslass_anzahl);
    if (i >= 0 && i < 15) {
        const char* kinds[] = {"exhaust", "transfer", "intake"};
        const char* angaben[] = {"ports", "width", "developed_width", "radius", "height"};
        return std::string(kinds[i / 5]) + "." + angaben[i % 5];
    }
    return {};
}

}  // namespace
