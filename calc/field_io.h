// Reading and writing numbers in fields, the way every calculation does it.
#pragma once

#include "extended.h"
#include "fields.h"
#include "number_text.h"

namespace calc {

// Reads a field's text as a number; a text that is not a number fails the calculation.
Ext lesen(const FieldHolder& fields, Field field, Separators sep);

// Writes a stored double into an output field by its pattern, replacing the whole text.
void schreiben(FieldHolder& fields, Field field, double wert, Muster muster, Separators sep);

}  // namespace calc
