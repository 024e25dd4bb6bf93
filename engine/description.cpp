#include "description.h"

#include <algorithm>

namespace diagramm {

namespace {

// kennzahl_info indexes the list by the enumeration.
constexpr bool in_ordnung() {
    for (std::size_t i = 0; i < kennzahlen.size(); ++i)
        if (static_cast<std::size_t>(kennzahlen[i].id) != i) return false;
    return true;
}
static_assert(in_ordnung(), "the figures in the order of Kennzahl");

template <typename T>
std::size_t stelle(std::vector<T>& liste, T wert) {
    const auto it = std::find(liste.begin(), liste.end(), wert);
    if (it != liste.end()) return static_cast<std::size_t>(it - liste.begin());
    liste.push_back(wert);
    return liste.size() - 1;
}

}  // namespace

const EingabeInfo* eingabe_info(Eingabe e) {
    for (const EingabeInfo& i : eingaben)
        if (i.id == e) return &i;
    return nullptr;
}

const EingabeInfo* eingabe_info(std::string_view name) {
    for (const EingabeInfo& i : eingaben)
        if (i.name == name) return &i;
    return nullptr;
}

const calc::KlassenWerte* klasse_aus_text(std::string_view text) {
    // An engine keeps the name it was given: in German, or in the language chosen then.
    for (std::size_t i = 0; i < klassen_namen.size(); ++i)
        if (text == klassen_namen[i].quelle || text == klassen_namen[i].text()) return &calc::klassen[i];
    return nullptr;
}

const calc::KlassenWerte* klasse_aus_name(std::string_view name) { return calc::klasse_nach_name(name); }

std::string_view abschnitt_name(std::string_view name) {
    for (const auto& [von, nach] : abschnitte)
        if (von == name) return nach.text();
    return name;
}

std::vector<std::string> zahlen_teilen(std::string_view text) {
    std::vector<std::string> teile;
    std::string teil;
    for (const char c : text) {
        if (c == ';' || c == ' ' || c == '\t') {
            if (!teil.empty()) teile.push_back(std::move(teil));
            teil.clear();
        } else {
            teil.push_back(c);
        }
    }
    if (!teil.empty()) teile.push_back(std::move(teil));
    return teile;
}

calc::MemoryFields Motor::felder() const {
    calc::MemoryFields f;
    for (const EingabeInfo& i : eingaben)
        if (const auto feld = calc::eingabe_feld(i.id)) f.set_text(*feld, (*this)[i.id]);
    return f;
}

void Motor::felder_setzen(const calc::FieldHolder& felder) {
    for (const EingabeInfo& i : eingaben)
        if (const auto feld = calc::eingabe_feld(i.id)) (*this)[i.id] = felder.text(*feld);
}

namespace {

// A table's captions as their sources: two figures share a row or column by their German caption,
// whatever the translation.
Tafelform tafelform_quellen(Tafel tafel) {
    Tafelform form;
    for (const KennzahlInfo& k : kennzahlen) {
        if (k.tafel != tafel) continue;
        if (einspaltig(tafel)) {
            form.zeilen.push_back(k.zeile.quelle);
        } else {
            stelle(form.zeilen, std::string_view(k.zeile.quelle));
            stelle(form.spalten, std::string_view(k.spalte.quelle));
        }
    }
    return form;
}

}  // namespace

Tafelform tafelform(Tafel tafel) {
    Tafelform form = tafelform_quellen(tafel);
    for (auto* liste : {&form.zeilen, &form.spalten})
        for (std::string_view& text : *liste) text = Beschreibung(text.data()).text();
    return form;
}

Tafelplatz tafelplatz(Kennzahl gesucht) {
    const KennzahlInfo& info = kennzahl_info(gesucht);
    Tafelform form;
    std::size_t zeile = 0;
    for (const KennzahlInfo& k : kennzahlen) {
        if (k.tafel != info.tafel) continue;
        if (einspaltig(info.tafel)) {
            if (k.id == gesucht) return {zeile, 0};
            ++zeile;
        } else {
            const std::size_t z = stelle(form.zeilen, std::string_view(k.zeile.quelle));
            const std::size_t s = stelle(form.spalten, std::string_view(k.spalte.quelle));
            if (k.id == gesucht) return {z, s};
        }
    }
    return {0, 0};
}

std::string kennzahl_text(const Kennwerte& werte, Kennzahl k, calc::Separators sep) {
    const auto& wert = werte[static_cast<std::size_t>(k)];
    return wert ? ohne_minus_null(calc::zahl_schreiben(*wert, kennzahl_info(k).muster, sep)) : std::string();
}

std::string ohne_minus_null(std::string text) {
    const std::size_t minus = text.find('-');
    if (minus != std::string::npos && text.find_first_of("123456789") == std::string::npos) {
        // Where the sign stood a blank, so that the text keeps its width.
        text.erase(minus, 1);
        if (minus == 0 || text[minus - 1] == ' ') text.insert(0, " ");
    }
    return text;
}

std::string in_diesem_fenster(std::string_view meldung) {
    std::string text(meldung);
    const std::pair<std::string_view, std::string_view> gruppen[] = {
        {numtext::translate("Beschreibung", "\"Basiseingaben\""), numtext::translate("Beschreibung", "\"Motor\"")},
        {numtext::translate("Beschreibung", "\"Abstand von OT in SZ\""),
         numtext::translate("Beschreibung", "\"Abstand der Kanten vor OT\"")}};
    for (const auto& [von, nach] : gruppen)
        for (std::size_t i = text.find(von); i != std::string::npos; i = text.find(von, i + nach.size()))
            text.replace(i, von.size(), nach);
    // The main window's messages end in a full stop; this window's hints do not.
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace diagramm
