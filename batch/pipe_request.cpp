// {"pipe": {"rpm": "11500", "class": "mx", "stages": "2", "port_area": "1045"}, "fields": {...}}
// -> {"pipe": {"speed_of_sound": ..., "tuned_length": ..., "duration": ..., "port_area": ...,
//     "sections": [{"name", "length", "d_in", "d_out", "angle"}, ...],
//     "patterns": [{"name", "r_inner", "r_outer", "sector", "parts"} or {"name", "width", "length",
//     "parts"}, ...]}}: the expansion chamber for the exhaust duration of the fields, lengths and
// diameters by "%5.1f" (mm), angles and sectors by "%5.2f" (°), the speed of sound by "%5.1f"
// (m/s); with "port_length" the "flange_length", and a section outside its angles a "warning".
#include <string>

#include "pipe/auspuff.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

namespace {

std::string_view pipe_keys() {
    return numtext::translate("Anfrage", R"("rpm", "class", "stages", "proportions", "temperature", "speed_of_sound", )"
                                         R"("port_area", "exhaust", "port_length", "seam" and "thickness")");
}

std::vector<std::string> proportions(const json& value) {
    if (!value.is_array())
        refuse(numtext::translate(
            "Anfrage", R"(The value of "proportions" must be an array of texts, header to baffle.)"));
    std::vector<std::string> out;
    for (const json& p : value) out.push_back(string_value(p, "proportions"));
    return out;
}

}  // namespace

PipeTexts pipe_texts(const json& pipe) {
    if (!pipe.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "pipe" must be an object with %1.)"), {pipe_keys()});
    PipeTexts e;
    for (auto it = pipe.begin(); it != pipe.end(); ++it) {
        const std::string& key = it.key();
        std::string* text = key == "rpm"              ? &e.drehzahl
                            : key == "class"          ? &e.klasse
                            : key == "stages"         ? &e.stufen
                            : key == "temperature"    ? &e.temperatur
                            : key == "speed_of_sound" ? &e.schallgeschwindigkeit
                            : key == "port_area"      ? &e.auslassflaeche
                            : key == "port_length"    ? &e.kanallaenge
                            : key == "seam"           ? &e.nahtzugabe
                            : key == "thickness"      ? &e.blechdicke
                                                      : nullptr;
        if (text != nullptr) *text = string_value(*it, key.c_str());
        else if (key == "proportions") e.anteile = proportions(*it);
        else if (key == "exhaust") e.auslass = port_windows(*it, key);
        else
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "pipe": it takes %2.)"),
                   {cite(key), pipe_keys()});
    }
    return e;
}

answer_json answer_pipe(const Request& request, calc::Separators sep) {
    const calc::Laengeneinheit einheit = request_unit(request);
    const calc::AuspuffEingaben eingaben = pipe_numbers(pipe_texts(*request.of(Kind::pipe)), sep, einheit);
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep, einheit);
    const calc::AuspuffTexte t = calc::auspuff_texte(felder, sep, eingaben, einheit);
    answer_json out = {{"speed_of_sound", t.schallgeschwindigkeit}, {"tuned_length", t.resonanzlaenge}};
    if (t.flanschlaenge) out["flange_length"] = *t.flanschlaenge;
    out["duration"] = t.steuerzeit;
    out["port_area"] = t.auslassflaeche;
    answer_json sections = answer_json::array();
    for (const calc::RohrabschnittText& a : t.abschnitte) {
        answer_json s = {
            {"name", a.name}, {"length", a.laenge}, {"d_in", a.d_ein}, {"d_out", a.d_aus}, {"angle", a.winkel}};
        if (a.warnung) s["warning"] = *a.warnung;
        sections.push_back(std::move(s));
    }
    answer_json patterns = answer_json::array();
    for (const calc::AbwicklungText& w : t.abwicklungen) {
        if (w.form == calc::Form::kegel)
            patterns.push_back({{"name", w.name},
                                {"r_inner", w.r_innen},
                                {"r_outer", w.r_aussen},
                                {"sector", w.winkel},
                                {"parts", w.teile}});
        else patterns.push_back({{"name", w.name}, {"width", w.breite}, {"length", w.laenge}, {"parts", w.teile}});
    }
    out["sections"] = std::move(sections);
    out["patterns"] = std::move(patterns);
    return {{"pipe", std::move(out)}};
}

}  // namespace batch
