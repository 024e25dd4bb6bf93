#include "description.h"

#include <algorithm>
#include <cmath>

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

std::string kennzahl_text(const Kennwerte& werte, Kennzahl k, calc::Separators sep, calc::Laengeneinheit einheit) {
    const auto& wert = werte[static_cast<std::size_t>(k)];
    if (!wert) return {};
    const KennzahlInfo& info = kennzahl_info(k);
    if (!ist_laenge(info.einheit)) einheit = calc::Laengeneinheit::mm;
    return ohne_minus_null(calc::laenge_schreiben(*wert, info.muster, einheit, sep));
}

bool ist_laenge(const Beschreibung& einheit) {
    const std::string_view quelle = einheit.quelle;
    return quelle == "mm" || quelle == "mm v. OT";
}

std::string_view einheit_text(const Beschreibung& einheit, calc::Laengeneinheit laenge) {
    if (laenge == calc::Laengeneinheit::mm || !ist_laenge(einheit)) return einheit.text();
    if (std::string_view(einheit.quelle) == "mm") return calc::einheit_zeichen(laenge);
    return numtext::translate("Beschreibung", "in v. OT");
}

namespace {

bool ist_laenge(Eingabe e) {
    const EingabeInfo* info = eingabe_info(e);
    return info != nullptr && ist_laenge(info->einheit);
}

std::string getrimmt(std::string_view text) {
    const std::size_t a = text.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return std::string(text.substr(a, text.find_last_not_of(" \t") - a + 1));
}

// The digits of a plain decimal ("-1,25": minus, "125", two decimals), or nothing for a text with
// a thousands separator, an exponent or anything else.
struct Dezimal {
    bool minus = false;
    std::string ziffern;
    std::size_t stellen = 0;
};
std::optional<Dezimal> dezimal(std::string_view text, calc::Separators sep) {
    Dezimal d;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        d.minus = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string_view komma = sep.dezimal.utf8();
    bool nach_komma = false;
    while (!text.empty()) {
        if (!nach_komma && !komma.empty() && text.starts_with(komma)) {
            nach_komma = true;
            text.remove_prefix(komma.size());
            continue;
        }
        if (text.front() < '0' || text.front() > '9') return std::nullopt;
        d.ziffern += text.front();
        if (nach_komma) ++d.stellen;
        text.remove_prefix(1);
    }
    if (d.ziffern.empty()) return std::nullopt;
    return d;
}

}  // namespace

std::string eingabe_zeigen(Eingabe e, std::string_view mm_text, calc::Laengeneinheit einheit, calc::Separators sep) {
    if (einheit == calc::Laengeneinheit::mm || !ist_laenge(e)) return std::string(mm_text);
    const std::optional<long double> mm = calc::zahl_lesen(mm_text, sep);
    if (!mm || !std::isfinite(*mm)) return std::string(mm_text);
    return getrimmt(ohne_minus_null(calc::laenge_schreiben(static_cast<double>(*mm), calc::Muster::f5_3, einheit, sep)));
}

std::string eingabe_in_mm(Eingabe e, std::string_view text, calc::Laengeneinheit einheit, calc::Separators sep) {
    if (einheit == calc::Laengeneinheit::mm || !ist_laenge(e)) return std::string(text);
    const std::string getrimmter = getrimmt(text);
    const std::optional<long double> zoll = calc::zahl_lesen(getrimmter, sep);
    if (!zoll || !std::isfinite(*zoll)) return std::string(text);
    const std::optional<Dezimal> d = dezimal(getrimmter, sep);
    if (!d) {
        // Thousands separators or an exponent: the value, to a tenth of a micrometre.
        return getrimmt(calc::zahl_schreiben(static_cast<double>(calc::mm_aus_zoll(*zoll)), calc::Muster::f5_4, sep));
    }
    // digits · 254 with one decimal more: 25,4 mm exactly for each inch.
    std::string produkt(d->ziffern.size() + 3, '0');
    int uebertrag = 0;
    for (std::size_t i = 0; i < produkt.size(); ++i) {
        const int ziffer = i < d->ziffern.size() ? d->ziffern[d->ziffern.size() - 1 - i] - '0' : 0;
        int summe = uebertrag;
        summe += ziffer * 254;
        produkt[produkt.size() - 1 - i] = static_cast<char>('0' + summe % 10);
        uebertrag = summe / 10;
    }
    std::size_t stellen = d->stellen + 1;
    while (stellen > 0 && produkt.back() == '0') {
        produkt.pop_back();
        --stellen;
    }
    std::string ganz = produkt.substr(0, produkt.size() - stellen);
    ganz.erase(0, std::min(ganz.find_first_not_of('0'), ganz.size()));
    if (ganz.empty()) ganz = "0";
    const bool null = ganz == "0" && stellen == 0;
    std::string mm = (d->minus && !null ? "-" : "") + ganz;
    if (stellen > 0) mm += std::string(sep.dezimal.utf8()) + produkt.substr(produkt.size() - stellen);
    return mm;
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

std::string_view kanal_schluessel(calc::Kanal k) {
    return k == calc::Kanal::auslass ? "exhaust" : k == calc::Kanal::ueberstroemer ? "transfer" : "intake";
}

std::optional<calc::Kanal> kanal_aus_schluessel(std::string_view text) {
    for (const calc::Kanal k : {calc::Kanal::auslass, calc::Kanal::ueberstroemer, calc::Kanal::einlass})
        if (kanal_schluessel(k) == text) return k;
    return std::nullopt;
}

std::optional<calc::StaEinheit> sta_einheit_aus_text(std::string_view text) {
    const std::size_t a = text.find_first_not_of(" \t");
    if (a == std::string_view::npos) return calc::StaEinheit::ms_mm2_cm3;
    text = text.substr(a, text.find_last_not_of(" \t") - a + 1);
    if (text == "s/m") return calc::StaEinheit::s_m;
    if (text == "ms·mm²/cm³") return calc::StaEinheit::ms_mm2_cm3;
    return std::nullopt;
}

}  // namespace diagramm
