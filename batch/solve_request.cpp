// {"solve": {"rpm": "11500", "kind": "exhaust", "window": "main", "target_sta": "16,5",
//            "unknown": "edge", "exhaust": [...], "transfer": [...]}, "fields": {...}}
// -> {"solve": {"edge": ..., "opens": ..., "closes": ..., "width": ..., "sta": ...}}: the window's
// edge (mm from the cylinder top, "%5.3f") or width ("%5.2f") at which its kind's STA is the
// target, rounded to the digits written, with its events and the STA it gives.
#include <algorithm>
#include <string>

#include "batch/request.h"
#include "engine/solve.h"
#include "numtext/texts.h"

namespace batch {

namespace {

constexpr const char* solve_kinds[] = {"exhaust", "transfer", "intake", "blowdown"};

// The decimals a number was typed with: the digits after its decimal separator.
int decimals(std::string_view text, calc::Separators sep) {
    const std::string_view d = sep.dezimal.utf8();
    const auto at = text.find(d);
    if (at == std::string_view::npos) return 0;
    int n = 0;
    for (std::size_t i = at + d.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++n;
    return n;
}

}  // namespace

answer_json answer_solve(const Request& request, calc::Separators sep) {
    const json& solve = *request.of(Kind::solve);
    if (!solve.is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "solve" must be an object with "rpm", "kind", "window", )"
                                             R"("target_sta", "unknown" and the windows.)"));
    json windows = json::object();
    std::string kind, window, target, unknown;
    for (auto it = solve.begin(); it != solve.end(); ++it) {
        const std::string& key = it.key();
        std::string* text = key == "kind"         ? &kind
                            : key == "window"     ? &window
                            : key == "target_sta" ? &target
                            : key == "unknown"    ? &unknown
                                                  : nullptr;
        if (text != nullptr) *text = string_value(*it, key.c_str());
        else if (key == "rpm" || key == "sta_unit" || key == "exhaust" || key == "transfer" || key == "intake")
            windows[key] = *it;
        else
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "solve": it takes "rpm", "kind", "window", )"
                                                 R"("target_sta", "sta_unit", "unknown", "exhaust", "transfer" )"
                                                 R"(and "intake".)"),
                   {cite(key)});
    }
    const auto k = std::find(std::begin(solve_kinds), std::end(solve_kinds), kind);
    if (k == std::end(solve_kinds))
        refuse(numtext::translate("Anfrage", R"(The "kind" of "solve" must be "exhaust", "transfer", "intake" or )"
                                             R"("blowdown".)"));
    const auto art = static_cast<calc::Zielart>(k - std::begin(solve_kinds));
    if (unknown != "edge" && unknown != "width")
        refuse(numtext::translate("Anfrage", R"(The "unknown" of "solve" must be "edge" or "width".)"));
    const calc::Unbekannte unbekannte = unknown == "edge" ? calc::Unbekannte::kante : calc::Unbekannte::breite;

    const TimeareaTexts texts = timearea_texts(windows);
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep);
    const Zylinder c = cylinder_numbers(texts, felder, sep, calc::Laengeneinheit::mm);
    // The blowdown's unknown is an exhaust window's.
    const std::size_t i = art == calc::Zielart::vorauslass ? 0 : static_cast<std::size_t>(art);
    const std::string_view von = solve_kinds[i];
    const auto& liste = c.zahlen.kanaele[i];
    if (liste.empty())
        refuse(numtext::translate("Anfrage", R"(The "solve" request has no windows of %1.)"), {cite(von)});
    // Without a name, a kind of one window.
    std::size_t j = 0;
    if (!window.empty() || liste.size() > 1) {
        const auto w = std::find_if(liste.begin(), liste.end(), [&](const calc::KanalFenster& f) { return f.name == window; });
        if (w == liste.end())
            refuse(numtext::translate("Anfrage", R"(No window named %1 among the windows of %2.)"), {cite(window), cite(von)});
        j = static_cast<std::size_t>(w - liste.begin());
    }
    const auto ziel = number(target, sep);
    if (!ziel) throw calc::TunerFault(calc::sta_ziel_meldung(), calc::sta_ziel_eingabe(art));
    if (!c.zahlen.drehzahl) throw calc::TunerFault(calc::drehzahl_meldung(), calc::Eingabe::drehzahl);

    diagramm::Rueckwaerts r;
    try {
        r = diagramm::rueckwaerts_rechnen(c.zahlen, art, j, unbekannte, *ziel, c.einheit, decimals(target, sep),
                                          *c.zahlen.drehzahl, c.k, c.K);
    } catch (const calc::TunerFault& f) {
        if (f.fenster < 0) throw;
        return window_fault(f, c.zahlen);
    }
    return {{"solve",
             {{"edge", calc::zahl_schreiben(r.kante, calc::Muster::f5_3, sep)},
              {"opens", calc::zahl_schreiben(r.zeit.oeffnet, calc::Muster::f5_3, sep)},
              {"closes", calc::zahl_schreiben(r.zeit.schliesst, calc::Muster::f5_3, sep)},
              {"width", calc::zahl_schreiben(r.breite, calc::Muster::f5_2, sep)},
              {"sta", calc::zahl_schreiben(r.sta, calc::Muster::f5_3, sep)}}}};
}

}  // namespace batch
