// The three calculations as data: the command that runs each, its outputs in the order it writes
// them, and for each output the input fields its value is computed from. The window marks the
// results that no longer belong to their inputs by this table, and varnholt-batch's help names
// the fields each calculation reads and writes from it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calc/commands.h"
#include "calc/fields.h"

namespace calc {

struct Output {
    Field field;
    std::span<const Field> inputs;  // in the order of the fields
};

struct Calculation {
    std::string_view handler;  // e.g. "button_HubraumClick"
    Command command;
    std::span<const Output> outputs;  // in the order they are written; hinweis is not among them
};

// The base calculation, port timings to distances, distances to port timings.
std::span<const Calculation> calculations();

// The calculation that runs as this command, if it is one.
const Calculation* calculation_of(Command command);
// The calculation that writes this output field, if it is one.
const Calculation* calculation_writing(Field output);
// Every input field of a calculation: those of its outputs together, in the order of the fields.
std::vector<Field> inputs_of(const Calculation& calculation);

}  // namespace calc
