// {"timearea": {"rpm": "11500", "exhaust": {"ports": "1", "width": "27", "radius": "3", "height": "25"},
//               "transfer": {...}, "intake": {"developed_width": "30"}}, "fields": {...}}
// -> {"timearea": {"exhaust": {"angle_area": ..., "sta": ...}, "transfer": ..., "intake": ...,
//     "blowdown": ...}}: each port kind's angle-area ("%5.2f", mm²·°) and, with "rpm", its
// specific time-area ("%5.3f", ms·mm²/cm³); the blowdown with the exhaust.
#include <optional>
#include <string>

#include "tuner/timearea.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

namespace {

std::string_view port_keys() { return numtext::translate("Anfrage", R"("exhaust", "transfer" and "intake")"); }

}  // namespace

TimeareaTexts timearea_texts(const json& timearea) {
    if (!timearea.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "timearea" must be an object with "rpm" and any of %1.)"),
               {port_keys()});
    TimeareaTexts e;
    for (auto it = timearea.begin(); it != timearea.end(); ++it) {
        const std::string& key = it.key();
        if (key == "rpm") e.drehzahl = string_value(*it, "rpm");
        else if (key == "exhaust") e.auslass = port_windows(*it, key);
        else if (key == "transfer") e.ueberstroemer = port_windows(*it, key);
        else if (key == "intake") e.einlass = port_windows(*it, key);
        else
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "timearea": it takes "rpm", %2.)"),
                   {cite(key), port_keys()});
    }
    return e;
}

namespace {

void add(answer_json& out, const char* key, const std::optional<calc::ZeitquerschnittText>& t) {
    if (!t) return;
    answer_json figure = {{"angle_area", t->winkelflaeche}};
    if (t->sta) figure["sta"] = *t->sta;
    out[key] = std::move(figure);
}

}  // namespace

WindowTexts port_windows(const json& port, const std::string& name) {
    if (!port.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of %1 must be an object with "ports", "width" or )"
                                             R"("developed_width", "radius" and "height".)"),
               {cite(name)});
    WindowTexts t;
    for (auto it = port.begin(); it != port.end(); ++it) {
        const std::string& key = it.key();
        std::string* text = key == "ports"             ? &t.anzahl
                            : key == "width"           ? &t.breite
                            : key == "developed_width" ? &t.abwicklung
                            : key == "radius"          ? &t.radius
                            : key == "height"          ? &t.hoehe
                                                       : nullptr;
        if (text == nullptr)
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in %2: it takes "ports", "width", )"
                                                 R"("developed_width", "radius" and "height".)"),
                   {cite(key), cite(name)});
        *text = string_value(*it, key.c_str());
    }
    return t;
}

answer_json answer_timearea(const Request& request, calc::Separators sep) {
    const calc::Laengeneinheit einheit = request_unit(request);
    const calc::ZeitquerschnittEingaben eingaben =
        timearea_numbers(timearea_texts(*request.of(Kind::timearea)), sep, einheit);
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep, einheit);
    const calc::ZeitquerschnitteTexte t = calc::zeitquerschnitt_texte(felder, sep, eingaben);
    answer_json out = answer_json::object();
    add(out, "exhaust", t.auslass);
    add(out, "transfer", t.ueberstroemer);
    add(out, "intake", t.einlass);
    add(out, "blowdown", t.vorauslass);
    return {{"timearea", std::move(out)}};
}

}  // namespace batch
