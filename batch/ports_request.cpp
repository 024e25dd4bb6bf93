// {"ports": {"rpm": "9000", "clearance": "5,8"}, "fields": {...}}
// -> {"ports": {"bdc": ..., "exhaust": {"opens", "closes", "duration"}, "transfer": {...},
//     "intake": {...}, "blowdown": ..., "blowdown_ms": ..., "compression": ...,
//     "trapped_compression": ...}}: the port events with the offset, the exhaust lead and the
// compression ratios; the last three only with "rpm" and "clearance".
#include <string>

#include "tuner/port_events.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

namespace {

answer_json port(const calc::SteuerzeitText& t) {
    return {{"opens", t.oeffnet}, {"closes", t.schliesst}, {"duration", t.dauer}};
}

}  // namespace

PortsTexts ports_texts(const json& ports) {
    if (!ports.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "ports" must be an object, with "rpm" and "clearance" )"
                                             R"(where wanted.)"));
    PortsTexts z;
    for (auto it = ports.begin(); it != ports.end(); ++it) {
        const std::string& key = it.key();
        if (key == "rpm") z.drehzahl = string_value(*it, "rpm");
        else if (key == "clearance") z.brennraum = string_value(*it, "clearance");
        else
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "ports": it takes "rpm" and "clearance".)"),
                   {cite(key)});
    }
    return z;
}

answer_json answer_ports(const Request& request, calc::Separators sep) {
    const PortsTexts zusatz = ports_texts(*request.of(Kind::ports));
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep, request_unit(request));
    const calc::SteuerdiagrammTexte t = calc::steuerdiagramm_texte(felder, sep, given_number(zusatz.drehzahl, sep),
                                                                   given_number(zusatz.brennraum, sep));
    answer_json out = {{"bdc", t.ut},
                       {"exhaust", port(t.auslass)},
                       {"transfer", port(t.ueberstroemer)},
                       {"intake", port(t.einlass)},
                       {"blowdown", t.vorauslass}};
    if (t.vorauslass_ms) out["blowdown_ms"] = *t.vorauslass_ms;
    if (t.verdichtung) out["compression"] = *t.verdichtung;
    if (t.verdichtung_effektiv) out["trapped_compression"] = *t.verdichtung_effektiv;
    return {{"ports", std::move(out)}};
}

}  // namespace batch
