// {"edges": {"exhaust": "192", "transfer": "130", "intake": "150"}, "fields": {...}}
// -> {"edges": {"exhaust": ..., "transfer": ..., "intake": ...}}: for each port asked for, the
// edge distance before TDC ("%5.3f", as ein_abstand_* holds it: the intake's including K, all
// less kolbenstand) at which the port is open exactly that many °KW with the offset.
#include <optional>
#include <string>

#include "tuner/target_edges.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

namespace {

struct Port {
    const char* key;
    calc::Kanal kanal;
};
constexpr Port ports[] = {{"exhaust", calc::Kanal::auslass},
                          {"transfer", calc::Kanal::ueberstroemer},
                          {"intake", calc::Kanal::einlass}};

}  // namespace

answer_json answer_edges(const Request& request, calc::Separators sep) {
    const json& edges = *request.of(Kind::edges);
    if (!edges.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "edges" must be an object with "exhaust", "transfer" )"
                                             R"(and "intake" where wanted.)"));
    std::optional<std::string> dauer[3];
    for (auto it = edges.begin(); it != edges.end(); ++it) {
        std::size_t i = 0;
        while (i < 3 && it.key() != ports[i].key) ++i;
        if (i == 3)
            refuse(numtext::translate(
                       "Anfrage", R"(Unknown key %1 in "edges": it takes "exhaust", "transfer" and "intake".)"),
                   {cite(it.key())});
        dauer[i] = string_value(*it, ports[i].key);
    }
    const calc::Laengeneinheit einheit = request_unit(request);
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep, einheit);
    answer_json out = answer_json::object();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!dauer[i]) continue;
        const double d = calc::kante_fuer_steuerzeit(felder, ports[i].kanal, number(*dauer[i], sep));
        out[ports[i].key] = calc::laenge_schreiben(d, calc::Muster::f5_3, einheit, sep);
    }
    return {{"edges", std::move(out)}};
}

}  // namespace batch
