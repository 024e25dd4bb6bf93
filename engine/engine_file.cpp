/*
 * Turns an engine (its name, length unit, inputs and further windows) into JSON text and back; it
 * works on strings only and opens no file. Reading checks size, syntax, repeated keys and version
 * first, then passes the values to aus_datei, fenster_aus_datei or einheit_aus_datei; writing goes
 * the other way through in_datei and fenster_in_datei. Numbers stay texts in both directions: they
 * are checked by parsing, but only their decimal separator is exchanged, so no digit is lost to
 * rounding. The table eingaben decides through its Ablage whether an input lies in "fields" or
 * beside it. Whatever does not fit ends in ablehnen, which throws EngineFileError, so no half-read
 * engine is returned.
 */
#include "engine_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "numtext/quoting.h"
#include "numtext/texts.h"

namespace diagramm {

namespace {

using json = nlohmann::json;

// The separators of the file: "." and no thousands separator (a "," is refused).
constexpr calc::Separators datei_trennzeichen{U'.', U','};

// Replaces every von by nach. An empty von is not allowed: it would match at every position and
// the loop would not end.
std::string ersetzen(std::string text, std::string_view von, std::string_view nach) {
    if (von == nach) return text;
    // The search goes on behind the inserted nach, so a nach that contains von is not replaced
    // again.
    for (std::size_t i = text.find(von); i != std::string::npos; i = text.find(von, i + nach.size()))
        text.replace(i, von.size(), nach);
    return text;
}


// Callers rely on [[noreturn]]: they test a pointer for null, refuse in that branch and use the
// pointer right after it without an else.
[[noreturn]] void ablehnen(const std::string& grund) { throw EngineFileError(grund); }

// The text within n bytes, cut where a UTF-8 character begins, never inside one.
std::string_view kuerzen(std::string_view text, std::size_t n) {
    // Past this test n is smaller than the size, so text[n], the first byte to be cut off, can be
    // read. Bytes of the form 10xxxxxx continue a character: "aä" is 61 C3 A4, and with n = 2 the
    // byte A4 moves n back to 1, leaving "a" instead of half an "ä".
    if (text.size() <= n) return text;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

// German quotation marks in German, straight ones in English.
std::string zitat(std::string_view text) {
    return calc::zitat(text, numtext::sprache() == numtext::Sprache::deutsch ? calc::Anfuehrung::deutsche
                                                                              : calc::Anfuehrung::gerade);
}

// A refusal with its values put in.
[[noreturn]] void ablehnen(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
    ablehnen(numtext::einsetzen(vorlage, werte));
}

// Cuts spaces and tabs at both ends and keeps those inside; a text of nothing else becomes empty.
std::string getrimmt_text(std::string_view text) {
    const std::size_t a = text.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return std::string(text.substr(a, text.find_last_not_of(" \t") - a + 1));
}

// A text of the file as the window's text; a failure names the input by its caption.
std::string aus_datei(const json& wert, const EingabeInfo& eingabe, calc::Separators sep) {
    const std::string name(eingabe.caption);
    // The caption and the key are both named, since someone editing the file by hand sees only the
    // key.
    if (!wert.is_string()) ablehnen(numtext::translate("Motordatei", "%1 (%2) ist kein Text"), {name, zitat(eingabe.schluessel)});
    const std::string& text = wert.get_ref<const std::string&>();
    // A blank text means "not given" and is accepted for every kind of input, before any check of
    // its form.
    if (calc::leer(text)) return {};
    if (eingabe_art(eingabe.id) == Art::klasse) {
        const calc::KlassenWerte* k = klasse_aus_name(text);
        if (k == nullptr)
            ablehnen(numtext::translate("Motordatei", "%1 (%2): %3 ist keine Motorklasse (road, enduro, mx oder gp)"),
                     {name, zitat(eingabe.schluessel), zitat(text)});
        // The position of k within calc::klassen picks the displayed name, so klassen_namen must
        // keep the same order as calc::klassen.
        return std::string(klassen_namen[static_cast<std::size_t>(k - calc::klassen.data())]);
    }
    if (eingabe_art(eingabe.id) == Art::einheit) {
        if (!sta_einheit_aus_text(text))
            ablehnen(numtext::translate("Motordatei", "%1 (%2): %3 ist weder „ms·mm²/cm³“ noch „s/m“"),
                     {name, zitat(eingabe.schluessel), zitat(text)});
        return text;
    }
    if (eingabe_art(eingabe.id) == Art::zahlen) {
        std::string zahlen;
        // Each part is checked alone, so the message quotes the wrong number and not the whole
        // list. With a decimal comma in the window, the parts "1.5" and "2" become "1,5; 2"; the
        // semicolon keeps the list apart from the comma inside a number.
        for (const std::string& teil : zahlen_teilen(text)) {
            if (!calc::zahl_lesen(teil, datei_trennzeichen))
                ablehnen(numtext::translate("Motordatei", "%1 (%2): %3 ist keine Zahl mit Punkt als Dezimaltrennzeichen"),
                         {name, zitat(eingabe.schluessel), zitat(teil)});
            zahlen += (zahlen.empty() ? "" : "; ") + ersetzen(teil, ".", sep.dezimal.utf8());
        }
        return zahlen;
    }
    // The check has to come before the replacement, because it reads the text with the file's
    // separators and not with those of the window.
    if (!calc::zahl_lesen(text, datei_trennzeichen))
        ablehnen(numtext::translate("Motordatei", "%1 (%2): %3 ist keine Zahl mit Punkt als Dezimaltrennzeichen"),
                 {name, zitat(eingabe.schluessel), zitat(text)});
    return ersetzen(text, ".", sep.dezimal.utf8());
}

// A text of the window as the file's text.
std::string in_datei(const std::string& text, const EingabeInfo& eingabe, calc::Separators sep) {
    // This return also protects the trimming below: for a text of blanks alone von would be npos,
    // and substr would throw std::out_of_range.
    if (calc::leer(text)) return {};
    if (eingabe_art(eingabe.id) == Art::klasse) {
        const std::size_t von = text.find_first_not_of(" \t");
        const calc::KlassenWerte* k = klasse_aus_text(text.substr(von, text.find_last_not_of(" \t") - von + 1));
        if (k == nullptr) ablehnen(numtext::translate("Motordatei", "%1: %2 ist keine Motorklasse"), {eingabe.caption, zitat(text)});
        // The file gets the name of the class entry and not the text of the window, because
        // aus_datei looks the class up by name.
        return std::string(k->name);
    }
    if (eingabe_art(eingabe.id) == Art::einheit) {
        if (!sta_einheit_aus_text(text)) ablehnen(std::string(sta_einheit_meldung()));
        return getrimmt_text(text);
    }
    if (eingabe_art(eingabe.id) == Art::zahlen) {
        // The numbers separated by blanks, each with ".".
        std::string zahlen;
        for (const std::string& teil : zahlen_teilen(text)) {
            if (!calc::zahl_lesen(teil, sep)) ablehnen(numtext::translate("Motordatei", "%1: %2 ist keine Zahl"), {eingabe.caption, zitat(teil)});
            // The reverse of aus_datei: the window's "1,5; 2" is stored as "1.5 2".
            zahlen += (zahlen.empty() ? "" : " ") + ersetzen(teil, sep.dezimal.utf8(), ".");
        }
        return zahlen;
    }
    if (!calc::zahl_lesen(text, sep)) ablehnen(numtext::translate("Motordatei", "%1: %2 ist keine Zahl"), {eingabe.caption, zitat(text)});
    return ersetzen(text, sep.dezimal.utf8(), ".");
}

// A further window of the file: {"kind": "exhaust", "name": "...", "edge": "29", ...}, its
// numbers with "."; a key or kind this version does not know is refused.
FensterEintrag fenster_aus_datei(const json& wert, std::size_t n, calc::Separators sep) {
    // n counts from 0 and the messages from 1, so the first window is reported as 1.
    const std::string nummer = std::to_string(n + 1);
    if (!wert.is_object()) ablehnen(numtext::translate("Motordatei", "das Fenster %1 in „windows“ ist kein Objekt"), {nummer});
    FensterEintrag f;
    // f.kanal holds some value even when the file names none; only this flag shows that "kind" was
    // present. The keys may come in any order, so it is tested after the loop.
    bool mit_kanal = false;
    for (const auto& [schluessel, text] : wert.items()) {
        if (!text.is_string())
            ablehnen(numtext::translate("Motordatei", "das Fenster %1 in „windows“: %2 ist kein Text"), {nummer, zitat(schluessel)});
        const std::string& t = text.get_ref<const std::string&>();
        if (schluessel == "kind") {
            const auto k = kanal_aus_schluessel(t);
            if (!k)
                ablehnen(numtext::translate("Motordatei", "das Fenster %1 in „windows“: %2 ist kein Kanal (exhaust, transfer oder intake)"),
                         {nummer, zitat(t)});
            f.kanal = *k;
            mit_kanal = true;
            continue;
        }
        const FensterspalteInfo* spalte = nullptr;
        for (const FensterspalteInfo& i : fensterspalten)
            if (i.schluessel == schluessel) spalte = &i;
        if (spalte == nullptr)
            ablehnen(numtext::translate("Motordatei", "das Fenster %1 in „windows“: unbekannter Schlüssel %2"), {nummer, zitat(schluessel)});
        // The name is free text, so it is taken before the number check, and an overlong one is
        // shortened instead of refused.
        if (spalte->id == Fensterspalte::name) {
            f[spalte->id] = kuerzen(t, name_max_bytes);
            continue;
        }
        if (!calc::leer(t) && !calc::zahl_lesen(t, datei_trennzeichen))
            ablehnen(numtext::translate("Motordatei", "das Fenster %1 in „windows“: %2 ist keine Zahl mit Punkt als Dezimaltrennzeichen"),
                     {nummer, zitat(t)});
        // A blank number is kept as an empty text, the same state as a column the file leaves out.
        f[spalte->id] = calc::leer(t) ? std::string() : ersetzen(t, ".", sep.dezimal.utf8());
    }
    if (!mit_kanal) ablehnen(numtext::translate("Motordatei", "das Fenster %1 in „windows“ nennt keinen Kanal („kind“)"), {nummer});
    return f;
}

// The counterpart of fenster_aus_datei. ordered_json keeps the order of insertion, so "kind" comes
// first and the columns follow in the order of fensterspalten. Blank columns are left out, and
// reading leaves them empty again.
nlohmann::ordered_json fenster_in_datei(const FensterEintrag& f, calc::Separators sep) {
    nlohmann::ordered_json j;
    j["kind"] = std::string(kanal_schluessel(f.kanal));
    for (const FensterspalteInfo& i : fensterspalten) {
        const std::string& t = f[i.id];
        if (calc::leer(t)) continue;
        if (i.id == Fensterspalte::name) {
            j[std::string(i.schluessel)] = t;
            continue;
        }
        if (!calc::zahl_lesen(t, sep))
            ablehnen(numtext::translate("Motordatei", "%1: %2 ist keine Zahl"), {i.caption, zitat(t)});
        j[std::string(i.schluessel)] = ersetzen(t, sep.dezimal.utf8(), ".");
    }
    return j;
}

// The input the file keeps under a key, in "fields" or beside it.
const EingabeInfo* abgelegt(std::string_view schluessel, Ablage ablage) {
    // The place counts as much as the key: an input that belongs in "fields" is not found beside
    // it, and the caller then refuses the key as unknown. The result points into eingaben and is
    // not to be freed.
    for (const EingabeInfo& e : eingaben)
        if (e.ablage == ablage && e.schluessel == schluessel) return &e;
    return nullptr;
}

// The unit the lengths are shown in: "mm" or "in".
calc::Laengeneinheit einheit_aus_datei(const json& wert) {
    if (!wert.is_string()) ablehnen(std::string(numtext::translate("Laengeneinheit", "„unit“ ist kein Text")));
    const std::string& text = wert.get_ref<const std::string&>();
    const std::optional<calc::Laengeneinheit> einheit = calc::einheit_nach_name(text);
    if (!einheit)
        ablehnen(numtext::einsetzen(numtext::translate("Laengeneinheit", "„unit“ ist %1 statt „mm“ oder „in“"),
                                    {zitat(text)}));
    return *einheit;
}

}  // namespace

// Reads the text of a file; sep holds the separators of the window, into which the numbers are
// put. The size is tested first, so that an oversized text is never parsed.
EngineFile read_engine_file(std::string_view inhalt, calc::Separators sep) {
    if (inhalt.size() > engine_file_max_bytes) ablehnen(std::string(numtext::translate("Motordatei", "zu groß für eine Motordatei")));
    // Every object's keys, to refuse a key that appears twice rather than take one of them.
    std::vector<std::set<std::string>> objekte;
    std::optional<std::string> doppelt;
    // The parser calls this for each event. The sets form a stack, one for each open object, so a
    // key in "fields" may also occur outside it, while {"a": 1, "a": 2} fails at the second
    // insert. Only the first repeated key is remembered, and returning true keeps every value in
    // the result.
    const auto notieren = [&](int, json::parse_event_t ereignis, json& wert) {
        if (ereignis == json::parse_event_t::object_start) objekte.emplace_back();
        if (ereignis == json::parse_event_t::object_end && !objekte.empty()) objekte.pop_back();
        if (ereignis == json::parse_event_t::key && !objekte.empty() &&
            !objekte.back().insert(wert.get<std::string>()).second && !doppelt)
            doppelt = wert.get<std::string>();
        return true;
    };
    json j;
    try {
        j = json::parse(inhalt.begin(), inhalt.end(), notieren);
    } catch (const json::exception&) {
        ablehnen(std::string(numtext::translate("Motordatei", "keine Motordatei von Varnholt (kein gültiges JSON)")));
    }
    if (!j.is_object() || !j.contains("varnholt")) ablehnen(std::string(numtext::translate("Motordatei", "keine Motordatei von Varnholt")));
    // Reported only now, after "varnholt" was found, so that other JSON with a repeated key is
    // still called no engine file.
    if (doppelt) ablehnen(numtext::translate("Motordatei", "der Schlüssel %1 steht zweimal darin"), {zitat(*doppelt)});
    const json& version = j["varnholt"];
    // Only a JSON integer counts: 1.0 and "1" are refused, as are 0 and negative numbers.
    if (!version.is_number_integer() || version.get<long long>() < 1)
        ablehnen(std::string(numtext::translate("Motordatei", "keine Motordatei von Varnholt (\"varnholt\" ist keine Version)")));
    if (version.get<long long>() > engine_file_version)
        ablehnen(numtext::translate("Motordatei", "Version %1 einer Motordatei, die erst eine neuere Version von Varnholt liest"),
                 {std::to_string(version.get<long long>())});

    // Every input empty until the file gives it: the kolbenstand's "0" at start included.
    EngineFile datei{{}, Motor{}};
    // One target STA for every kind, as files of earlier versions keep it.
    std::optional<std::string> ein_ziel;
    for (const auto& [schluessel, wert] : j.items()) {
        if (schluessel == "varnholt") continue;
        if (schluessel == "sta_target") {
            // Kept aside and handed out after the loop, because the targets of the single kinds
            // may not have been read yet.
            ein_ziel = aus_datei(wert, *eingabe_info(Eingabe::sta_ziel), sep);
            continue;
        }
        if (schluessel == "windows") {
            if (!wert.is_array()) ablehnen(std::string(numtext::translate("Motordatei", "„windows“ ist keine Liste")));
            // The windows keep their order from the file, since each is appended in turn.
            for (std::size_t n = 0; n < wert.size(); ++n) datei.motor.fenster().push_back(fenster_aus_datei(wert[n], n, sep));
            continue;
        }
        if (schluessel == "name") {
            if (!wert.is_string()) ablehnen(std::string(numtext::translate("Motordatei", "„name“ ist kein Text")));
            datei.name = kuerzen(wert.get_ref<const std::string&>(), name_max_bytes);
        } else if (schluessel == "unit") {
            datei.einheit = einheit_aus_datei(wert);
        } else if (const EingabeInfo* e = abgelegt(schluessel, Ablage::schluessel)) {
            datei.motor[e->id] = aus_datei(wert, *e, sep);
        } else if (schluessel == "fields") {
            if (!wert.is_object()) ablehnen(std::string(numtext::translate("Motordatei", "„fields“ ist kein Objekt")));
            for (const auto& [feld, text] : wert.items()) {
                const EingabeInfo* f = abgelegt(feld, Ablage::felder);
                if (f == nullptr) ablehnen(numtext::translate("Motordatei", "unbekanntes Feld %1"), {zitat(feld)});
                datei.motor[f->id] = aus_datei(text, *f, sep);
            }
        } else {
            ablehnen(numtext::translate("Motordatei", "unbekannter Schlüssel %1"), {zitat(schluessel)});
        }
    }
    // The common target fills only targets that are still empty, so one given for a single kind
    // wins: "sta_target" "10" with sta_ziel_u "12" leaves 12 there and puts 10 into the other
    // three.
    if (ein_ziel)
        for (const Eingabe e : {Eingabe::sta_ziel, Eingabe::sta_ziel_u, Eingabe::sta_ziel_e, Eingabe::sta_ziel_v})
            if (datei.motor[e].empty()) datei.motor[e] = *ein_ziel;
    return datei;
}

// Builds the text of the file, with sep as the separators of the window's numbers. An input that
// cannot be read is refused here too, so no text is returned for it.
std::string write_engine_file(const EngineFile& datei, calc::Separators sep) {
    nlohmann::ordered_json j;
    j["varnholt"] = engine_file_version;
    j["name"] = datei.name;
    // Only where it is not millimetres, so that such a file stays as earlier versions wrote it.
    if (datei.einheit != calc::Laengeneinheit::mm) j["unit"] = calc::einheit_name(datei.einheit);
    nlohmann::ordered_json felder = nlohmann::ordered_json::object();
    for (const EingabeInfo& e : eingaben)
        if (e.ablage == Ablage::felder) felder[std::string(e.schluessel)] = in_datei(datei.motor[e.id], e, sep);
    j["fields"] = std::move(felder);
    // The inputs that earlier versions did not know only where they are given, and one target
    // for every kind as "sta_target": a file of theirs is written again byte for byte.
    constexpr Eingabemenge neuere = menge(
        {Eingabe::soll_a, Eingabe::soll_u, Eingabe::soll_e, Eingabe::zuendabstand, Eingabe::auslass_radius_fern,
         Eingabe::auslass_steg, Eingabe::auslass_lage, Eingabe::ueberstroemer_radius_fern, Eingabe::ueberstroemer_steg,
         Eingabe::ueberstroemer_lage, Eingabe::einlass_radius_fern, Eingabe::einlass_steg, Eingabe::einlass_lage,
         Eingabe::sta_ziel, Eingabe::sta_ziel_u, Eingabe::sta_ziel_e, Eingabe::sta_ziel_v, Eingabe::sta_einheit,
         Eingabe::ueberstroemer_ziel_hoch, Eingabe::ueberstroemer_ziel_seite, Eingabe::quetschspalt, Eingabe::quetschbreite,
         Eingabe::quetschanteil, Eingabe::quetschwinkel, Eingabe::kurbelgehaeuse, Eingabe::kurbelgehaeuse_ut,
         Eingabe::vergaserkonstante, Eingabe::dichtung, Eingabe::ziel_effektiv, Eingabe::ziel_geometrisch});
    const Motor& m = datei.motor;
    // The texts are compared, not the values, so "10" and "10.0" count as different targets. Four
    // empty targets are equal as well and give an empty "sta_target".
    const bool ein_ziel = m[Eingabe::sta_ziel] == m[Eingabe::sta_ziel_u] && m[Eingabe::sta_ziel] == m[Eingabe::sta_ziel_e] &&
                          m[Eingabe::sta_ziel] == m[Eingabe::sta_ziel_v];
    for (const EingabeInfo& e : eingaben) {
        if (e.ablage != Ablage::schluessel) continue;
        if (e.id == Eingabe::sta_ziel && ein_ziel) {
            j["sta_target"] = in_datei(m[e.id], e, sep);
            continue;
        }
        // These three equal the "sta_target" already covering them, and read_engine_file fills
        // them from it.
        if (ein_ziel && (e.id == Eingabe::sta_ziel_u || e.id == Eingabe::sta_ziel_e || e.id == Eingabe::sta_ziel_v))
            continue;
        if (enthaelt(neuere, e.id) && calc::leer(m[e.id])) continue;
        j[std::string(e.schluessel)] = in_datei(m[e.id], e, sep);
    }
    if (!datei.motor.fenster().empty()) {
        nlohmann::ordered_json liste = nlohmann::ordered_json::array();
        for (const FensterEintrag& f : datei.motor.fenster()) liste.push_back(fenster_in_datei(f, sep));
        j["windows"] = std::move(liste);
    }
    try {
        // dump throws on text that is not valid UTF-8. The names of the engine and of the windows
        // are put in unchecked, so a bad one shows only here.
        return j.dump(2) + "\n";
    } catch (const nlohmann::json::exception&) {
        ablehnen(std::string(numtext::translate("Motordatei", "der Name ist kein gültiger UTF-8-Text")));
    }
}

}  // namespace diagramm
