// {"head": {"rpm": "11500", "chamber_volume": "9,5", "squish_clearance": "1", "band_width": "8",
//           "band_angle": "0", "crankcase_volume": "500", "carb_constant": "0,8",
//           "gasket_delta": "-0,1", "exhaust": [...]}, "fields": {...}}
// -> {"head": {"geometric_cr": ..., "trapped_cr": ..., "msv": ..., ..., "what_if": {...}}}: the
// head's compression and squish, the crankcase's and the carburettor's figures (tuner/kopf.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "batch/request.h"
#include "numtext/texts.h"
#include "tuner/kopf.h"

namespace batch {

namespace {

struct HeadKey {
    const char* key;
    calc::Kopfangabe angabe;
};
// The request's keys of the head's inputs, in the order of calc::Kopfangabe.
constexpr std::array<HeadKey, 12> head_keys = {{
    {"chamber_volume", calc::Kopfangabe::brennraum},
    {"squish_clearance", calc::Kopfangabe::quetschspalt},
    {"band_width", calc::Kopfangabe::quetschbreite},
    {"squish_ratio", calc::Kopfangabe::quetschanteil},
    {"band_angle", calc::Kopfangabe::quetschwinkel},
    {"rpm", calc::Kopfangabe::drehzahl},
    {"crankcase_volume", calc::Kopfangabe::kurbelgehaeuse},
    {"crankcase_volume_bdc", calc::Kopfangabe::kurbelgehaeuse_ut},
    {"carb_constant", calc::Kopfangabe::vergaserkonstante},
    {"gasket_delta", calc::Kopfangabe::dichtung},
    {"trapped_cr_target", calc::Kopfangabe::ziel_effektiv},
    {"geometric_cr_target", calc::Kopfangabe::ziel_geometrisch},
}};

const char* key_of(calc::Kopfangabe a) {
    for (const HeadKey& k : head_keys)
        if (k.angabe == a) return k.key;
    return "";
}

// A key's number: empty where not given, a NaN where its text does not read.
std::optional<calc::Ext> wert(const std::array<std::string, head_keys.size()>& texte, calc::Kopfangabe a,
                              calc::Separators sep) {
    return given_number(texte[static_cast<std::size_t>(a)], sep);
}

// A number the head needs: one not given is one that does not read, which its check names.
calc::Ext noetig(const std::optional<calc::Ext>& zahl) { return zahl.value_or(std::numeric_limits<long double>::quiet_NaN()); }

answer_json werte(const calc::Kopfwerte& w, calc::Separators sep) {
    using calc::Muster;
    const auto f = [&](double v, Muster m) { return calc::zahl_schreiben(v, m, sep); };
    answer_json out = {{"chamber_volume", f(w.brennraum, Muster::f5_3)},
                       {"squish_clearance", f(w.quetschspalt, Muster::f5_3)},
                       {"geometric_cr", f(w.geometrisch, Muster::f5_2)}};
    if (w.effektiv) {
        out["trapped_cr"] = f(*w.effektiv, Muster::f5_2);
        out["trapped_volume"] = f(*w.gefangen, Muster::f5_3);
    }
    out["msv"] = f(w.msv, Muster::f5_2);
    out["msv_angle"] = f(w.msv_vor_ot, Muster::f5_2);
    answer_json kurve = answer_json::array();
    for (const calc::Quetschpunkt& p : w.kurve) kurve.push_back({f(p.vor_ot, Muster::f5_1), f(p.c, Muster::f5_2)});
    out["squish_curve"] = std::move(kurve);
    if (const auto hinweis = calc::msv_hinweis(w.msv, sep)) out["msv_hint"] = *hinweis;
    return out;
}

answer_json umbau(const calc::Kopfumbau& u, calc::Separators sep) {
    return {{"chamber_volume", calc::zahl_schreiben(u.brennraum, calc::Muster::f5_3, sep)},
            {"turn_depth", calc::zahl_schreiben(u.tiefe, calc::Muster::f5_3, sep)},
            {"squish_clearance", calc::zahl_schreiben(u.quetschspalt, calc::Muster::f5_3, sep)}};
}

}  // namespace

answer_json answer_head(const Request& request, calc::Separators sep) {
    const json& head = *request.of(Kind::head);
    if (!head.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "head" must be an object with "rpm", "chamber_volume", )"
                                             R"("squish_clearance" and "band_width" or "squish_ratio".)"));
    std::array<std::string, head_keys.size()> texte;
    json windows = json::object();
    for (auto it = head.begin(); it != head.end(); ++it) {
        const std::string& key = it.key();
        const auto k = std::find_if(head_keys.begin(), head_keys.end(), [&](const HeadKey& h) { return key == h.key; });
        if (k != head_keys.end()) texte[static_cast<std::size_t>(k - head_keys.begin())] = string_value(*it, k->key);
        else if (key == "exhaust" || key == "transfer") windows[key] = *it;
        else
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "head": it takes "rpm", "chamber_volume", )"
                                                 R"("squish_clearance", "band_width", "squish_ratio", "band_angle", )"
                                                 R"("crankcase_volume", "crankcase_volume_bdc", "carb_constant", )"
                                                 R"("gasket_delta", "trapped_cr_target", "geometric_cr_target", )"
                                                 R"("exhaust" and "transfer".)"),
                   {cite(key)});
    }
    using A = calc::Kopfangabe;
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep);
    calc::KopfZahlen z;
    z.triebwerk = calc::triebwerk_pruefen(felder);
    z.bohrung = calc::endlich(felder[calc::Eingabe::bohrung], calc::basis_meldung(), calc::Eingabe::bohrung);
    // The last of exhaust and transfer to close: the smallest travel among their windows, each
    // kind's field edge where it has no windows and the field reads. No exhaust, no trapped charge.
    const auto feldweg = [&](calc::Eingabe abstand) -> std::optional<calc::Ext> {
        const auto d = felder[abstand];
        const auto k = felder[calc::Eingabe::kolbenstand];
        if (!d || !k || !std::isfinite(d->value()) || !std::isfinite(k->value())) return std::nullopt;
        return calc::kantenweg(calc::Kanal::auslass, *d, *k, 0);
    };
    std::optional<calc::Ext> x_a, x_u;
    if (!windows.empty()) {
        const TimeareaTexts t = timearea_texts(windows);
        const Zylinder c = cylinder_numbers(t, felder, sep, calc::Laengeneinheit::mm);
        const auto kleinste = [](const std::vector<calc::KanalFenster>& liste, std::optional<calc::Ext>& x) {
            for (const calc::KanalFenster& w : liste)
                if (!x || w.x.value() < x->value()) x = w.x;
        };
        kleinste(c.zahlen.kanaele[0], x_a);
        kleinste(c.zahlen.kanaele[1], x_u);
    }
    if (!windows.contains("exhaust")) x_a = feldweg(calc::Eingabe::abstand_a);
    if (!windows.contains("transfer")) x_u = feldweg(calc::Eingabe::abstand_u);
    if (x_a) z.x_zu = x_u && x_u->value() > 0 && x_u->value() < x_a->value() ? *x_u : *x_a;

    z.brennraum = noetig(wert(texte, A::brennraum, sep));
    z.quetschspalt = noetig(wert(texte, A::quetschspalt, sep));
    z.quetschbreite = wert(texte, A::quetschbreite, sep);
    z.quetschanteil = wert(texte, A::quetschanteil, sep);
    z.quetschwinkel = wert(texte, A::quetschwinkel, sep).value_or(0);
    z.drehzahl = noetig(wert(texte, A::drehzahl, sep));
    z.kurbelgehaeuse = wert(texte, A::kurbelgehaeuse, sep);
    z.kurbelgehaeuse_ut = wert(texte, A::kurbelgehaeuse_ut, sep);
    z.vergaserkonstante = wert(texte, A::vergaserkonstante, sep).value_or(calc::vergaserkonstante_vorgabe);
    z.dichtung = wert(texte, A::dichtung, sep);
    z.ziel_effektiv = wert(texte, A::ziel_effektiv, sep);
    z.ziel_geometrisch = wert(texte, A::ziel_geometrisch, sep);

    calc::Kopf k;
    try {
        k = calc::kopf_rechnen(z);
    } catch (const calc::KopfFault& f) {
        return {{"error", f.what()}, {"input", key_of(f.angabe)}};
    }
    using calc::Muster;
    answer_json out = werte(k.werte, sep);
    if (!z.x_zu) out["trapped_hint"] = calc::ohne_auslass_hinweis();
    out["squish_ratio"] = calc::zahl_schreiben(k.quetschanteil, Muster::f5_3, sep);
    out["band_diameter"] = calc::zahl_schreiben(k.quetschdurchmesser, Muster::f5_2, sep);
    if (k.kurbelgehaeuse) out["crankcase_cr"] = calc::zahl_schreiben(*k.kurbelgehaeuse, Muster::f5_3, sep);
    out["carb_bore"] = calc::zahl_schreiben(k.vergaser, Muster::f5_1, sep);
    out["carb_speed"] = calc::zahl_schreiben(k.gasgeschwindigkeit, Muster::f5_1, sep);
    if (k.fuer_effektiv) out["for_trapped_cr"] = umbau(*k.fuer_effektiv, sep);
    if (k.fuer_geometrisch) out["for_geometric_cr"] = umbau(*k.fuer_geometrisch, sep);
    if (k.mit_dichtung) out["what_if"] = werte(*k.mit_dichtung, sep);
    return {{"head", std::move(out)}};
}

}  // namespace batch
