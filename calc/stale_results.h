// Which results no longer belong to the inputs now in the fields. Every text a calculation
// writes stays until something replaces it, also when the calculation fails part-way or the
// inputs change afterwards; this says which of those texts are out of date.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculations.h"
#include "calc/commands.h"
#include "calc/fields.h"
#include "numtext/number_text.h"

namespace calc {

class StaleResults {
public:
    // Runs a command on the fields and notes what it wrote: a calculation's outputs that it
    // wrote now belong to the inputs they were computed from; those it did not reach in this
    // run belong to none. An output that any other command sets belongs to none either.
    void run(Command command, FieldHolder& fields, Separators sep);

    // An output field is stale when it holds a text that is not its calculation's result for
    // the inputs as they read now: its calculation did not write it in its last run, or wrote it
    // from inputs of which one now reads another value (or none), or the text was changed since.
    // An empty field is never stale: there is nothing to mark. Fields that are no calculation's
    // output are never stale.
    bool stale(Field output, const FieldHolder& fields, Separators sep) const;

private:
    // What an output was written from: its text then, and the values its inputs read as then,
    // in the order of the output's inputs (nothing for a text that was not a number).
    struct Written {
        std::string text;
        std::vector<std::optional<long double>> inputs;
    };
    std::array<std::optional<Written>, field_count> written_{};
};

}  // namespace calc
