// {"timearea": {"rpm": "11500", "exhaust": {"ports": "1", "width": "27", "radius": "3", "height": "25"},
//               "transfer": {...}, "intake": {"developed_width": "30"}}, "fields": {...}}
// -> {"timearea": {"exhaust": {"angle_area": ..., "sta": ...}, "transfer": ..., "intake": ...,
//     "blowdown": ...}}: each port kind's angle-area ("%5.2f", mm²·°) and, with "rpm", its
// specific time-area ("%5.3f", ms·mm²/cm³); the blowdown with the exhaust. A port kind given as
// a list of windows, each at its own edge, answers its sum and its "windows" one by one.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/distances_to_timings.h"
#include "tuner/timearea.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

namespace {

// Fills the placeholder for the port keys in both refusals of timearea_texts. Its "and" is a word
// to translate, while the quoted keys must stay as a request spells them.
std::string_view port_keys() { return numtext::translate("Anfrage", R"("exhaust", "transfer" and "intake")"); }

// The position of a key is the index of its kind in listen, liste, kanaele and the tables of
// cylinder_numbers, so all of them must keep the order exhaust 0, transfer 1, intake 2.
constexpr const char* kind_keys_of[] = {"exhaust", "transfer", "intake"};
// The first three keep the order of kind_keys_of and "blowdown" follows as 3; the position is the
// index into sta_ziele here and into sta_ziel in cylinder_numbers.
constexpr const char* target_keys[] = {"exhaust", "transfer", "intake", "blowdown"};

// Gathers the windows as texts, in the order of the request; cylinder_numbers turns them into
// numbers. The order counts, because a window without a name is named by its place in the list. An
// empty list is refused, so a kind given as a list has at least one window.
std::vector<ListWindowTexts> list_windows(const json& list, const std::string& name) {
    if (list.empty())
        refuse(numtext::translate("Anfrage", "The list %1 must hold at least one window."), {cite(name)});
    std::vector<ListWindowTexts> out;
    for (const json& window : list) {
        if (!window.is_object())
            refuse(numtext::translate("Anfrage", R"(Each window of %1 must be an object with "ports", "width" or )"
                                                 R"("developed_width", "radius", "height", "far_radius", "bridge", )"
                                                 R"("name", "edge" and "position".)"),
                   {cite(name)});
        ListWindowTexts t;
        for (auto it = window.begin(); it != window.end(); ++it) {
            const std::string& key = it.key();
            // Picks the member that takes this key's text, with nullptr for an unknown key. The
            // first five belong to the window shape that port_windows reads too; the others exist
            // for windows in a list.
            std::string* text = key == "ports"             ? &t.fenster.anzahl
                                : key == "width"           ? &t.fenster.breite
                                : key == "developed_width" ? &t.fenster.abwicklung
                                : key == "radius"          ? &t.fenster.radius
                                : key == "height"          ? &t.fenster.hoehe
                                : key == "far_radius"      ? &t.radius_fern
                                : key == "bridge"          ? &t.steg
                                : key == "name"            ? &t.name
                                : key == "edge"            ? &t.kante
                                : key == "position"        ? &t.lage
                                                           : nullptr;
            // Must come before the assignment below, which writes through the pointer.
            if (text == nullptr)
                refuse(numtext::translate("Anfrage", R"(Unknown key %1 in a window of %2: it takes "ports", "width", )"
                                                     R"("developed_width", "radius", "height", "far_radius", )"
                                                     R"("bridge", "name", "edge" and "position".)"),
                       {cite(key), cite(name)});
            *text = string_value(*it, key.c_str());
        }
        out.push_back(std::move(t));
    }
    return out;
}

void targets(const json& value, TimeareaTexts& e) {
    if (!value.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "sta_target" must be an object with any of "exhaust", )"
                                             R"("transfer", "intake" and "blowdown".)"));
    for (auto it = value.begin(); it != value.end(); ++it) {
        const auto k = std::find(std::begin(target_keys), std::end(target_keys), it.key());
        if (k == std::end(target_keys))
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "sta_target": it takes "exhaust", "transfer", )"
                                                 R"("intake" and "blowdown".)"),
                   {cite(it.key())});
        // The distance from the start of target_keys is the slot: "intake" goes to 2, "blowdown"
        // to 3.
        e.sta_ziele[static_cast<std::size_t>(k - std::begin(target_keys))] = string_value(*it, it.key().c_str());
    }
}

}  // namespace

// Sorts the request's keys into texts without converting a number, so that answer_timearea can
// choose its way of calculating by which members are filled. An unknown key is refused rather than
// skipped.
TimeareaTexts timearea_texts(const json& timearea) {
    if (!timearea.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "timearea" must be an object with "rpm" and any of %1.)"),
               {port_keys()});
    TimeareaTexts e;
    for (auto it = timearea.begin(); it != timearea.end(); ++it) {
        const std::string& key = it.key();
        const auto kind = std::find(std::begin(kind_keys_of), std::end(kind_keys_of), key);
        // The test for an array must precede the branches by name: "transfer" with a list goes to
        // listen[1], with an object to ueberstroemer. Without that order a list would reach
        // port_windows, which refuses everything but an object.
        if (key == "rpm") e.drehzahl = string_value(*it, "rpm");
        else if (kind != std::end(kind_keys_of) && it->is_array())
            e.listen[static_cast<std::size_t>(kind - std::begin(kind_keys_of))] = list_windows(*it, key);
        else if (key == "exhaust") e.auslass = port_windows(*it, key);
        else if (key == "transfer") e.ueberstroemer = port_windows(*it, key);
        else if (key == "intake") e.einlass = port_windows(*it, key);
        else if (key == "sta_target") targets(*it, e);
        else if (key == "sta_unit") e.sta_einheit = string_value(*it, "sta_unit");
        else
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "timearea": it takes "rpm", %2, "sta_target" )"
                                                 R"(and "sta_unit".)"),
                   {cite(key), port_keys()});
    }
    return e;
}

// An empty text stands for a request without "sta_unit" and takes the default, ms·mm²/cm³. The
// last return is reached for "s/m" alone.
calc::StaEinheit sta_unit(const std::string& text) {
    if (text.empty() || text == "ms·mm²/cm³") return calc::StaEinheit::ms_mm2_cm3;
    if (text != "s/m")
        refuse(numtext::translate("Anfrage", R"(The "sta_unit" must be "ms·mm²/cm³" or "s/m", not %1.)"), {cite(text)});
    return calc::StaEinheit::s_m;
}

// Turns texts and field numbers into the input of zylinder_rechnen: first the engine's dimensions,
// then the windows kind by kind with the travel at their edges, then the end of the blowdown,
// which needs the transfer windows complete, and last the targets. Text that is wrong is refused;
// a field that is wrong throws a TunerFault naming its input.
Zylinder cylinder_numbers(const TimeareaTexts& t, const calc::Feldzahlen& felder, calc::Separators sep,
                          calc::Laengeneinheit einheit) {
    using calc::Eingabe;
    using calc::Kanal;
    calc::enter_extended_mode();
    Zylinder out;
    out.einheit = sta_unit(t.sta_einheit);
    const calc::Triebwerk triebwerk = calc::triebwerk_pruefen(felder);
    const calc::Ext B = calc::endlich(felder[Eingabe::bohrung], calc::basis_meldung(), Eingabe::bohrung);
    out.k = calc::endlich(felder[Eingabe::kolbenstand], calc::abstand_meldung(), Eingabe::kolbenstand);
    // These tables run in step with kind_keys_of: index i picks the port kind, the field with its
    // edge, the input recorded with a single window, and the single window's texts.
    constexpr Kanal kanaele[] = {Kanal::auslass, Kanal::ueberstroemer, Kanal::einlass};
    constexpr Eingabe abstaende[] = {Eingabe::abstand_a, Eingabe::abstand_u, Eingabe::abstand_e};
    constexpr Eingabe erste[] = {Eingabe::auslass_anzahl, Eingabe::ueberstroemer_anzahl, Eingabe::einlass_anzahl};
    const std::optional<WindowTexts>* objekte[] = {&t.auslass, &t.ueberstroemer, &t.einlass};
    // The piston length is read here just when an intake is asked for, singly or as a list, so
    // other requests do not fail on that field at this point.
    const bool einlass = t.einlass || t.listen[2];
    if (einlass) {
        out.K = calc::endlich(felder[Eingabe::kolben], calc::basis_meldung(), Eingabe::kolben);
        // Written as a negation, the test also holds for NaN, which a plain "<= 0" would let
        // through.
        if (!(out.K.value() > 0)) throw calc::TunerFault(calc::laenge_meldung(), Eingabe::kolben);
    }
    // The travel at the field's edge of a kind, read where a window of it takes it.
    const auto feldkante = [&](std::size_t i) {
        const calc::Ext d = calc::endlich(felder[abstaende[i]], calc::abstand_meldung(), abstaende[i]);
        return calc::kantenweg(kanaele[i], d, out.k, out.K);
    };
    // A reference into the result, so whatever is pushed or set through z below is returned with
    // out.
    calc::ZylinderZahlen& z = out.zahlen;
    z = calc::ZylinderZahlen{triebwerk, B, {}, std::nullopt, given_number(t.drehzahl, sep), {}, out.einheit};
    for (std::size_t i = 0; i < 3; ++i) {
        // A kind given as one object becomes a list of one window at the field's edge. The flag in
        // liste remembers which form was asked for, since kanaele no longer shows it;
        // answer_cylinder writes "windows" by it.
        if (*objekte[i]) {
            z.kanaele[i].push_back({std::string(calc::kanal_name(kanaele[i])), window_numbers(**objekte[i], sep, einheit),
                                    feldkante(i), erste[i]});
            out.liste[i] = false;
        }
        if (!t.listen[i]) continue;
        out.liste[i] = true;
        std::size_t n = 0;
        for (const ListWindowTexts& w : *t.listen[i]) {
            ++n;
            calc::FensterZahlen f = window_numbers(w.fenster, sep, einheit);
            // The far radius and the bridge are texts of a listed window, not of WindowTexts, so
            // window_numbers cannot supply them and they are added here.
            f.radius_fern = given_length(w.radius_fern, sep, einheit);
            f.steg = given_length(w.steg, sep, einheit);
            // The count includes windows that have a name: in a transfer list of "A", "B" and one
            // without a name, the third is called "transfer 3".
            const std::string name = w.name.empty() ? std::string(kind_keys_of[i]) + " " + std::to_string(n) : w.name;
            // The position is checked to be a finite number but takes no part in the figures;
            // neither f nor x depends on it.
            if (const auto lage = given_number(w.lage, sep); lage && !std::isfinite(lage->value()))
                refuse(numtext::translate("Anfrage", R"(The "position" of the window %1 must be a number (° around the bore).)"),
                       {cite(name)});
            // An edge that does not read is one outside the stroke, which the window's check names.
            calc::Ext x = std::numeric_limits<long double>::quiet_NaN();
            // Three outcomes: a finite edge gives its own travel, one that was given but is not
            // finite leaves x as NaN, and a window without an edge takes the field's. The field is
            // therefore not read for a list whose windows all carry an edge.
            if (const auto d = given_length(w.kante, sep, einheit)) {
                if (std::isfinite(d->value())) x = calc::kantenweg(kanaele[i], *d, out.k, out.K);
            } else {
                x = feldkante(i);
            }
            z.kanaele[i].push_back({name, f, x, calc::Eingabe::fensterliste});
        }
    }
    // The blowdown ends where the first transfer window opens: the highest transfer edge, or the
    // field's where no transfer is asked.
    if (!z.kanaele[0].empty()) {
        // x is a travel, so the highest edge has the smallest x. With transfer windows at 41, 40.5
        // and 42, the first sets 41, the second lowers it to 40.5 and the third changes nothing.
        // Without a transfer window the field's edge is needed, even though the request asks for
        // no transfer.
        if (z.kanaele[1].empty()) z.vorauslass_x = feldkante(1);
        for (const calc::KanalFenster& w : z.kanaele[1])
            if (!z.vorauslass_x || w.x.value() < z.vorauslass_x->value()) z.vorauslass_x = w.x;
    }
    // A target is written in the request's own "sta_unit" and converted before it is stored; a
    // slot without a number keeps its initial state. Slot 3 is the blowdown's.
    for (std::size_t a = 0; a < 4; ++a)
        if (const auto ziel = given_number(t.sta_ziele[a], sep)) z.sta_ziel[a] = calc::sta_in_ms(*ziel, out.einheit);
    return out;
}

// Turns a fault about one window into an answer with its name. It needs f.fenster to be zero or
// more, and z to be the figures that were calculated, because the fault holds just the kind and
// the index into kanaele.
answer_json window_fault(const calc::TunerFault& f, const calc::ZylinderZahlen& z) {
    answer_json out{{"error", f.what()}};
    const auto i = static_cast<std::size_t>(f.fenster_kanal);
    if (f.eingabe != calc::Eingabe::fensterliste) {
        // A single window's fault points at the input field, and "input" is left out where that
        // field has no key. A listed window has no field, so the kind's key stands in.
        if (const std::string_view key = input_key(f.eingabe); !key.empty()) out["input"] = key;
    } else {
        out["input"] = kind_keys_of[i];
    }
    out["window"] = z.kanaele[i].at(static_cast<std::size_t>(f.fenster)).name;
    return out;
}

namespace {

// Takes texts that zeitquerschnitt_texte has already written; a port kind without a result leaves
// no key in the answer.
void add(answer_json& out, const char* key, const std::optional<calc::ZeitquerschnittText>& t) {
    if (!t) return;
    answer_json figure = {{"angle_area", t->winkelflaeche}};
    if (t->sta) figure["sta"] = *t->sta;
    out[key] = std::move(figure);
}

// The counterpart of add for the cylinder's results, which arrive as numbers and are written here.
// It can also carry "target_rpm".
answer_json figure(const calc::Zeitquerschnitt& q, calc::Separators sep) {
    answer_json out = {{"angle_area", calc::zahl_schreiben(q.winkelflaeche, calc::Muster::f5_2, sep)}};
    if (q.sta) out["sta"] = calc::zahl_schreiben(*q.sta, calc::Muster::f5_3, sep);
    if (q.drehzahl_ziel) out["target_rpm"] = calc::zahl_schreiben(*q.drehzahl_ziel, calc::Muster::f5_1, sep);
    return out;
}

// Calculates everything before it builds the answer, so a TunerFault from zylinder_rechnen leaves
// no half-filled object behind; answer_timearea catches it.
answer_json answer_cylinder(const Zylinder& c, calc::Separators sep) {
    const calc::ZylinderQuerschnitte q = calc::zylinder_rechnen(c.zahlen);
    answer_json out = answer_json::object();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!q.kanaele[i]) continue;
        answer_json kind = figure(q.kanaele[i]->summe, sep);
        if (c.liste[i]) {
            answer_json windows = answer_json::array();
            for (const calc::FensterQuerschnitt& f : q.kanaele[i]->fenster) {
                answer_json w = {{"name", f.name},
                                 {"opens", calc::zahl_schreiben(f.zeit.oeffnet, calc::Muster::f5_3, sep)},
                                 {"closes", calc::zahl_schreiben(f.zeit.schliesst, calc::Muster::f5_3, sep)},
                                 {"angle_area", calc::zahl_schreiben(f.winkelflaeche, calc::Muster::f5_2, sep)}};
                if (f.sta) w["sta"] = calc::zahl_schreiben(*f.sta, calc::Muster::f5_3, sep);
                windows.push_back(std::move(w));
            }
            kind["windows"] = std::move(windows);
        }
        out[kind_keys_of[i]] = std::move(kind);
    }
    if (q.vorauslass) out["blowdown"] = figure(*q.vorauslass, sep);
    return out;
}

}  // namespace

// Reads the one-object form of a port kind, which takes five keys. Keys such as "edge" or "bridge"
// are refused here, though list_windows accepts them.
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
    const TimeareaTexts texts = timearea_texts(*request.of(Kind::timearea));
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep, einheit);
    // A list of windows or a target goes through the cylinder's figures; the single windows of
    // each kind alone as they always have.
    const bool zylinder = std::any_of(texts.listen.begin(), texts.listen.end(), [](const auto& l) { return l.has_value(); }) ||
                          std::any_of(texts.sta_ziele.begin(), texts.sta_ziele.end(), [](const auto& s) { return !s.empty(); });
    // One list or one target that is not empty sends the whole request this way, including kinds
    // given as single objects.
    if (zylinder) {
        // Stands outside the try, so faults in the fields pass to the caller unchanged, and so
        // that c still exists in the handler, which looks up the window's name in it.
        const Zylinder c = cylinder_numbers(texts, felder, sep, einheit);
        try {
            return {{"timearea", answer_cylinder(c, sep)}};
        } catch (const calc::TunerFault& f) {
            // A negative index means the fault concerns no window. It must be rethrown, since
            // window_fault would cast it to a huge unsigned index.
            if (f.fenster < 0) throw;
            return window_fault(f, c.zahlen);
        }
    }
    const calc::ZeitquerschnittEingaben eingaben = timearea_numbers(texts, sep, einheit);
    const calc::ZeitquerschnitteTexte t = calc::zeitquerschnitt_texte(felder, sep, eingaben);
    answer_json out = answer_json::object();
    add(out, "exhaust", t.auslass);
    add(out, "transfer", t.ueberstroemer);
    add(out, "intake", t.einlass);
    add(out, "blowdown", t.vorauslass);
    return {{"timearea", std::move(out)}};
}

}  // namespace batch
