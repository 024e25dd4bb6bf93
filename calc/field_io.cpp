#include "field_io.h"

namespace calc {

Ext lesen(const FieldHolder& fields, Field field, Separators sep) {
    const auto zahl = fields.zahl(field, sep);
    if (!zahl) throw CalculationFault("not a number");
    return Ext(*zahl);
}

void schreiben(FieldHolder& fields, Field field, double wert, Muster muster, Separators sep) {
    fields.set_text(field, zahl_schreiben(wert, muster, sep));
}

}  // namespace calc
