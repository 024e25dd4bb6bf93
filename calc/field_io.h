// Reading and writing numbers in fields, and the frame of a calculation, the way every
// calculation does it.
#pragma once

#include "numtext/extended.h"
#include "calc/fields.h"
#include "numtext/number_text.h"

namespace calc {

// Reads a field's text as a number; a text that is not a number fails the calculation.
Ext lesen(const FieldHolder& fields, Field field, Separators sep);

// Writes a stored double into an output field by its pattern, replacing the whole text.
void schreiben(FieldHolder& fields, Field field, double wert, Muster muster, Separators sep);

// Runs a calculation's steps in the extended mode under the fault rule: hinweis shows "Hinweise"
// when they run to their end, the calculation's message when one fails; results written before
// the failure stay.
template <typename Steps>
void run_calculation(FieldHolder& fields, std::string_view meldung, Steps steps) {
    enter_extended_mode();
    try {
        steps();
        fields.set_text(Field::hinweis, hinweis_text());
    } catch (const CalculationFault&) {
        fields.set_text(Field::hinweis, meldung);
    }
}

}  // namespace calc
