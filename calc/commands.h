// The ten commands of the calculator's buttons, by their handlers' names: the three
// calculations, four engine presets, two examples and the reset.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calc/fields.h"
#include "numtext/number_text.h"

namespace calc {

using Command = void (*)(FieldHolder&, Separators);

struct Handler {
    std::string_view name;  // e.g. "button_HubraumClick"
    Command command;
    std::string_view description;  // what it does, in English words, for varnholt-batch's help
};

// The ten handlers in the order of the window's buttons.
std::span<const Handler> handlers();
std::optional<Command> command_by_name(std::string_view handler_name);

// Presets fill the six base inputs. Their fractions are written with the current decimal
// separator D, so that the program can read back what it filled in under any regional setting.
void voreinstellung_NS1(FieldHolder& fields, Separators sep);
void voreinstellung_601(FieldHolder& fields, Separators sep);
void voreinstellung_S50(FieldHolder& fields, Separators sep);
void voreinstellung_S51(FieldHolder& fields, Separators sep);

// Example timings 175, 120, 150; empties the distances without offset.
void sz_beispiel(FieldHolder& fields, Separators sep);
// Example distances 26, 35, 69; empties the timings.
void abstand_beispiel(FieldHolder& fields, Separators sep);
// Empties the 25 fields other than kolbenstand and hinweis.
void zuruecksetzen(FieldHolder& fields, Separators sep);

}  // namespace calc
