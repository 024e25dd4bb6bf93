// {"ignition": {"distance": "1,504"}, "fields": {...}}
// -> {"ignition": {"angle": ..., "angle_without_offset": ...}}: the ignition angles before TDC
// ("%5.3f", °KW) at which aus_zzp_ms and aus_zzp give that distance (mm before TDC).
#include <string>

#include "tuner/ignition_angle.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

answer_json answer_ignition(const Request& request, calc::Separators sep) {
    const json& ignition = *request.of(Kind::ignition);
    if (!ignition.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "ignition" must be an object with "distance".)"));
    const std::string* abstand = nullptr;
    for (auto it = ignition.begin(); it != ignition.end(); ++it) {
        if (it.key() != "distance")
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "ignition": it takes "distance".)"),
                   {cite(it.key())});
        abstand = &string_value(*it, "distance");
    }
    if (abstand == nullptr)
        refuse(numtext::translate("Anfrage", R"("ignition" needs "distance", the distance before TDC in mm.)"));
    const calc::Laengeneinheit einheit = request_unit(request);
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep, einheit);
    const calc::Zuendwinkel z = calc::zuendwinkel_fuer_abstand(felder, length(*abstand, sep, einheit));
    return {{"ignition",
             {{"angle", calc::zahl_schreiben(z.mit, calc::Muster::f5_3, sep)},
              {"angle_without_offset", calc::zahl_schreiben(z.ohne, calc::Muster::f5_3, sep)}}}};
}

}  // namespace batch
