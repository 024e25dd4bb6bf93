// The Steuerdiagramm's inputs and figures in one table each: what an input is called, its unit,
// where the engine file keeps it and what the hint says when it is not a number; what a figure is
// called, its unit, the table it stands in and the pattern it is written by. The window's figure
// tables, the sheet, the engine file, the command line and the tests are built from these lists,
// so that a new figure is written down once: its value in calc, its place in the evaluation
// (engine/evaluation.cpp), and its line here. No Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pipe/auspuff.h"
#include "calc/base_calculation.h"
#include "tuner/tuner_fault.h"
#include "calc/distances_to_timings.h"
#include "calc/fields.h"
#include "tuner/ignition_angle.h"
#include "numtext/number_text.h"
#include "tuner/target_edges.h"
#include "tuner/timearea.h"
#include "numtext/texts.h"
#include "tuner/laengen.h"

namespace diagramm {

using calc::Eingabe;

// Where an engine file keeps an input: under its name in "fields" (the main window's fields), as
// a key of its own beside them, or not at all (the tuner's questions, asked anew each time).
enum class Ablage { felder, schluessel, keine };

// The sheet's page an input is listed on: the first with the engine's, the time-area's, the pipe's
// or the head's.
enum class Blattseite { motor, zeitquerschnitt, auspuff, kopf };

// A text of these tables: its German source, translated in the context "Beschreibung" each time
// it is read. A table writes a source to translate as QT_TRANSLATE_NOOP("Beschreibung", "...").
struct Beschreibung : numtext::Text {
    constexpr Beschreibung(const char* q) : numtext::Text{"Beschreibung", q} {}
};

struct EingabeInfo {
    Eingabe id;
    std::string_view name;        // the edit's object name in the form
    // The engine file's key, where it keeps the input: varnholt-batch's request names it so too,
    // the pipe's inputs within "pipe" ("pipe.seam" is the pipe request's "seam").
    std::string_view schluessel;
    Beschreibung caption;  // as the hint names it
    Beschreibung einheit;
    // The hint after "caption: " for a text that is not a number; for an input that may stay
    // empty (frei), its own message, which names it.
    std::string_view (*meldung)();
    Ablage ablage;
    bool frei;  // empty means not asked, rather than missing
    Beschreibung erklaerung;  // its definition and sign, for the tooltip and the help
    Blattseite seite = Blattseite::motor;
};

// This window's groups, as its hints name them.
inline std::string_view motor_meldung() {
    return numtext::translate("Beschreibung", "Bitte (korrekte) Werte bei \"Motor\" eingeben");
}
inline std::string_view kanten_meldung() {
    return numtext::translate("Beschreibung", "Bitte (korrekte) Werte bei \"Abstand der Kanten vor OT\" eingeben");
}

// A message of the calculations in this window's words: its groups named as this window names them.
std::string in_diesem_fenster(std::string_view meldung);

// The window's inputs in the order of the form: the hint names the first of them that fails.
// The piston's length and the intake edge may stay empty: an engine whose intake the piston does
// not control (reed or rotary valve).
// A port kind's window inputs' hints, as the time-area's failures word them.
inline std::string_view fenster_anzahl_meldung(calc::Kanal k) {
    return k == calc::Kanal::auslass         ? numtext::translate("Beschreibung", "Bitte bei \"Auslass\" eine ganze Anzahl Fenster ab 1 eingeben")
           : k == calc::Kanal::ueberstroemer ? numtext::translate("Beschreibung", "Bitte bei \"Überströmer\" eine ganze Anzahl Fenster ab 1 eingeben")
                                             : numtext::translate("Beschreibung", "Bitte bei \"Einlass\" eine ganze Anzahl Fenster ab 1 eingeben");
}
inline std::string_view fenster_mass_meldung(calc::Kanal k) {
    return k == calc::Kanal::auslass         ? numtext::translate("Beschreibung", "Bitte bei \"Auslass\" (korrekte) Fenstermaße eingeben")
           : k == calc::Kanal::ueberstroemer ? numtext::translate("Beschreibung", "Bitte bei \"Überströmer\" (korrekte) Fenstermaße eingeben")
                                             : numtext::translate("Beschreibung", "Bitte bei \"Einlass\" (korrekte) Fenstermaße eingeben");
}

// The window inputs of the tab "Zeitquerschnitt", five a port kind, and the target STA. A port
// kind is computed where one of its two widths is typed. The engine file keeps them beside the
// fields under the keys of varnholt-batch's timearea request ("exhaust.ports").

// The engine classes as the window names them, in the order of calc::klassen.
inline constexpr std::array<Beschreibung, 4> klassen_namen = {QT_TRANSLATE_NOOP("Beschreibung", "Straße"), QT_TRANSLATE_NOOP("Beschreibung", "Enduro"), QT_TRANSLATE_NOOP("Beschreibung", "Motocross"), QT_TRANSLATE_NOOP("Beschreibung", "Straßenrennen")};
// The class of a window's text (its German name), or nothing.
const calc::KlassenWerte* klasse_aus_text(std::string_view text);
// The class of a request's name ("mx"), or nothing.
const calc::KlassenWerte* klasse_aus_name(std::string_view name);
// The pipe's sections in their order, of a diffuser of three stages: calc's name and the German
// one, as the window's tables, the sheet and the patterns name them.
inline constexpr std::array<std::pair<std::string_view, Beschreibung>, 7> abschnitte = {{
    {"header", QT_TRANSLATE_NOOP("Beschreibung", "Krümmer")}, {"diffuser1", QT_TRANSLATE_NOOP("Beschreibung", "Diffusor 1")}, {"diffuser2", QT_TRANSLATE_NOOP("Beschreibung", "Diffusor 2")}, {"diffuser3", QT_TRANSLATE_NOOP("Beschreibung", "Diffusor 3")},
    {"belly", QT_TRANSLATE_NOOP("Beschreibung", "Mittelteil")}, {"baffle", QT_TRANSLATE_NOOP("Beschreibung", "Gegenkonus")}, {"tailpipe", QT_TRANSLATE_NOOP("Beschreibung", "Endrohr")}}};
// A section's German name, for a machine name of calc ("diffuser1" is "Diffusor 1").
std::string_view abschnitt_name(std::string_view name);

// What an input's text holds: a number, the engine class's name, or numbers separated by ";" or
// blanks (the pipe's proportions).
enum class Art { zahl, klasse, zahlen, einheit };
constexpr Art eingabe_art(Eingabe e) {
    return e == Eingabe::auspuffklasse ? Art::klasse
           : e == Eingabe::anteile     ? Art::zahlen
           : e == Eingabe::sta_einheit ? Art::einheit
                                       : Art::zahl;
}
// The unit of the target STAs as the engine keeps it: "s/m", or empty for ms·mm²/cm³; nothing for
// any other text.
std::optional<calc::StaEinheit> sta_einheit_aus_text(std::string_view text);
// The numbers of a text of Art::zahlen, in their order.
std::vector<std::string> zahlen_teilen(std::string_view text);

inline std::string_view klasse_meldung() {
    return numtext::translate("Beschreibung", "Motorklasse: Bitte Straße, Enduro, Motocross oder Straßenrennen wählen");
}
inline std::string_view sta_einheit_meldung() {
    return numtext::translate("Beschreibung", "Einheit der Soll-STA: Bitte ms·mm²/cm³ oder s/m wählen");
}
inline std::string_view auspuff_zahl_meldung() {
    return numtext::translate("Beschreibung", "Bitte beim \"Auspuff\" eine Zahl eingeben");
}
inline std::string_view kopf_zahl_meldung() {
    return numtext::translate("Beschreibung", "Bitte beim Tab „Kopf und Kurbelgehäuse“ eine Zahl eingeben");
}

inline constexpr auto eingaben = std::to_array<EingabeInfo>({
    {Eingabe::hub, "ein_hub", "ein_hub", QT_TRANSLATE_NOOP("Beschreibung", "Hub"), "mm", motor_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Hub der Kurbelwelle: zweimal der Kurbelradius. Ohne Schränkung der Kolbenweg von OT nach UT.")},
    {Eingabe::bohrung, "ein_bohr", "ein_bohr", QT_TRANSLATE_NOOP("Beschreibung", "Bohrung"), "mm", motor_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Zylinderdurchmesser. Mit dem effektiven Hub ergibt er den Hubraum.")},
    {Eingabe::pleuel, "ein_pleuel", "ein_pleuel", QT_TRANSLATE_NOOP("Beschreibung", "Pleuellänge"), "mm", motor_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Abstand der Mitten von Kolbenbolzen und Hubzapfen.")},
    {Eingabe::kolben, "ein_kolben", "ein_kolben", QT_TRANSLATE_NOOP("Beschreibung", "Kolbenlänge"), "mm", motor_meldung, Ablage::felder, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Von der Kolbenoberkante bis zur Unterkante des Kolbenhemds, die den Einlass steuert. Leer: ein Motor, dessen Einlass nicht der Kolben steuert (Membran- oder Drehschieber).")},
    {Eingabe::schraenkung, "ein_schraenkung", "ein_schraenkung", QT_TRANSLATE_NOOP("Beschreibung", "Schränkung"), "mm", motor_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Der seitliche Versatz der Zylinderachse gegen die Kurbelwellenmitte. Positiv: zu der Seite, zu der der Hubzapfen nach OT läuft; der Weg nach unten dauert dann länger als eine halbe Umdrehung, UT liegt nach 180°.")},
    {Eingabe::zuendwinkel, "ein_zuendwinkel", "ein_zuendwinkel", QT_TRANSLATE_NOOP("Beschreibung", "Zündwinkel"), QT_TRANSLATE_NOOP("Beschreibung", "°KW v. OT"), motor_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Zündzeitpunkt in °KW vor OT. Gezeigt werden die Abstände des Kolbens vor OT dazu, ohne und mit Schränkung.")},
    {Eingabe::kolbenstand, "kolbenstand", "kolbenstand", QT_TRANSLATE_NOOP("Beschreibung", "Kolbenüber-/unterstand"), "mm", motor_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie weit die Kolbenoberkante in OT über (+) oder unter (−) der Zylinderoberkante steht, wie im Hauptfenster. Die Kanten zählen von der Zylinderoberkante; der Kolbenweg bis zur Kante ist Abstand plus Kolbenstand.")},
    {Eingabe::abstand_a, "ein_abstand_a", "ein_abstand_a", QT_TRANSLATE_NOOP("Beschreibung", "Auslass"), "mm", kanten_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Von der Zylinderoberkante bis zur oberen Kante des Auslasses, gemessen wie mit dem Tiefenmaß.")},
    {Eingabe::abstand_u, "ein_abstand_u", "ein_abstand_u", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"), "mm", kanten_meldung, Ablage::felder, false,
     QT_TRANSLATE_NOOP("Beschreibung", "Von der Zylinderoberkante bis zur oberen Kante der Überströmer.")},
    {Eingabe::abstand_e, "ein_abstand_e", "ein_abstand_e", QT_TRANSLATE_NOOP("Beschreibung", "Einlass"), "mm", kanten_meldung, Ablage::felder, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Von der Zylinderoberkante bis zur unteren Kante des Einlasses, die die Kolbenunterkante freigibt. Leer: kein kolbengesteuerter Einlass.")},
    {Eingabe::drehzahl, "drehzahl", "rpm", QT_TRANSLATE_NOOP("Beschreibung", "Drehzahl"), QT_TRANSLATE_NOOP("Beschreibung", "1/min"), calc::drehzahl_meldung, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Drehzahl für den Vorauslass in ms (freiwillig).")},
    {Eingabe::brennraum, "brennraum", "clearance", QT_TRANSLATE_NOOP("Beschreibung", "Brennraumvolumen"), QT_TRANSLATE_NOOP("Beschreibung", "cm³"), calc::brennraum_meldung, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Das Volumen über dem Kolben in OT, mit dem Spalt eines Unterstands (freiwillig). Mit ihm werden die Verdichtungen gezeigt.")},
    {Eingabe::soll_a, "soll_a", "exhaust.target_timing", QT_TRANSLATE_NOOP("Beschreibung", "Soll-Steuerzeit Auslass"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"),
     [] { return calc::steuerzeit_ziel_meldung(calc::Kanal::auslass); }, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie lange der Auslass offen sein soll, in °KW mit Schränkung: gezeigt wird die Kante dafür und wie weit die jetzige zu verlegen ist.")},
    {Eingabe::soll_u, "soll_u", "transfer.target_timing", QT_TRANSLATE_NOOP("Beschreibung", "Soll-Steuerzeit Überströmer"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"),
     [] { return calc::steuerzeit_ziel_meldung(calc::Kanal::ueberstroemer); }, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie lange die Überströmer offen sein sollen, in °KW mit Schränkung.")},
    {Eingabe::soll_e, "soll_e", "intake.target_timing", QT_TRANSLATE_NOOP("Beschreibung", "Soll-Steuerzeit Einlass"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"),
     [] { return calc::steuerzeit_ziel_meldung(calc::Kanal::einlass); }, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie lange der Einlass offen sein soll, in °KW mit Schränkung (über OT gezählt).")},
    {Eingabe::zuendabstand, "zuendabstand", "ignition_distance", "ZZP-Abstand", QT_TRANSLATE_NOOP("Beschreibung", "mm v. OT"),
     calc::zuendabstand_meldung, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Ein Zündzeitpunkt, den ein Handbuch in mm vor OT angibt: gezeigt wird der Zündwinkel dazu.")},
    {Eingabe::auslass_anzahl, "auslass_anzahl", "exhaust.ports", QT_TRANSLATE_NOOP("Beschreibung", "Auslass Fensteranzahl"), "", [] { return fenster_anzahl_meldung(calc::Kanal::auslass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie viele gleiche Fenster der Kanal hat (leer: 1). Die Winkelquerschnitte zählen alle zusammen."), Blattseite::zeitquerschnitt},
    {Eingabe::auslass_breite, "auslass_breite", "exhaust.width", QT_TRANSLATE_NOOP("Beschreibung", "Auslass Fensterbreite"), "mm", [] { return fenster_mass_meldung(calc::Kanal::auslass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Fensters als Sehne, gerade quer durch die Bohrung gemessen (projiziert), bis zur Bohrung. Leer lassen, wo die abgewickelte Breite gegeben ist; ohne beide wird der Kanal nicht gerechnet."), Blattseite::zeitquerschnitt},
    {Eingabe::auslass_abwicklung, "auslass_abwicklung", "exhaust.developed_width", QT_TRANSLATE_NOOP("Beschreibung", "Auslass abgewickelte Breite"), "mm",
     [] { return fenster_mass_meldung(calc::Kanal::auslass); }, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Fensters entlang der Zylinderwand (wie auf einer Abwicklung gemessen), statt der Sehne: w = B·sin(w_abgew/B), bis zum halben Bohrungsumfang."), Blattseite::zeitquerschnitt},
    {Eingabe::auslass_radius, "auslass_radius", "exhaust.radius", QT_TRANSLATE_NOOP("Beschreibung", "Auslass Eckenradius"), "mm", [] { return fenster_mass_meldung(calc::Kanal::auslass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Radius der beiden Ecken an der steuernden Kante des Fensters, von 0 bis zur halben Breite (leer: 0)."), Blattseite::zeitquerschnitt},
    {Eingabe::auslass_hoehe, "auslass_hoehe", "exhaust.height", QT_TRANSLATE_NOOP("Beschreibung", "Auslass Fensterhöhe"), "mm", [] { return fenster_mass_meldung(calc::Kanal::auslass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Höhe des Fensters von der steuernden Kante bis zur anderen, über 0: weiter öffnet es nicht. Leer: das "
     "Fenster begrenzt nie."), Blattseite::zeitquerschnitt},
    {Eingabe::auslass_radius_fern, "auslass_radius_fern", "exhaust.far_radius", QT_TRANSLATE_NOOP("Beschreibung", "Auslass Eckenradius fern"), "mm", [] { return fenster_mass_meldung(calc::Kanal::auslass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Radius der beiden Ecken an der fernen Kante des Fensters (mit einer Fensterhöhe), von 0 bis zur halben Breite; beide Eckenradien zusammen bis zur Höhe (leer: 0)."), Blattseite::zeitquerschnitt},
    {Eingabe::auslass_steg, "auslass_steg", "exhaust.bridge", QT_TRANSLATE_NOOP("Beschreibung", "Auslass Steg"), "mm", [] { return fenster_mass_meldung(calc::Kanal::auslass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Stegs in der Mitte des Fensters, gemessen wie die Fensterbreite (Sehne oder abgewickelt): das Fenster sind zwei Hälften, jede mit den Eckenradien (leer: kein Steg)."), Blattseite::zeitquerschnitt},
    {Eingabe::auslass_lage, "auslass_lage", "exhaust.position", QT_TRANSLATE_NOOP("Beschreibung", "Auslass Lage"), "°", [] { return fenster_mass_meldung(calc::Kanal::auslass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Winkel der Fenstermitte um die Bohrung von der Auslassachse aus, von innen gesehen nach rechts positiv (0° Auslass, ±90° die Seiten, 180° gegenüber). Mehrere gleiche Fenster liegen gleichmäßig von +Lage bis −Lage. Nur für die Kanalkarte (leer: Auslass 0°, Überströmer ±90°, Einlass 180°)."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_anzahl, "ueberstroemer_anzahl", "transfer.ports", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Fensteranzahl"), "", [] { return fenster_anzahl_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie viele gleiche Fenster der Kanal hat (leer: 1). Die Winkelquerschnitte zählen alle zusammen."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_breite, "ueberstroemer_breite", "transfer.width", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Fensterbreite"), "mm", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Fensters als Sehne, gerade quer durch die Bohrung gemessen (projiziert), bis zur Bohrung. Leer lassen, wo die abgewickelte Breite gegeben ist; ohne beide wird der Kanal nicht gerechnet."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_abwicklung, "ueberstroemer_abwicklung", "transfer.developed_width", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer abgewickelte Breite"), "mm",
     [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); }, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Fensters entlang der Zylinderwand (wie auf einer Abwicklung gemessen), statt der Sehne: w = B·sin(w_abgew/B), bis zum halben Bohrungsumfang."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_radius, "ueberstroemer_radius", "transfer.radius", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Eckenradius"), "mm", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Radius der beiden Ecken an der steuernden Kante des Fensters, von 0 bis zur halben Breite (leer: 0)."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_hoehe, "ueberstroemer_hoehe", "transfer.height", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Fensterhöhe"), "mm", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Höhe des Fensters von der steuernden Kante bis zur anderen, über 0: weiter öffnet es nicht. Leer: das "
     "Fenster begrenzt nie."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_radius_fern, "ueberstroemer_radius_fern", "transfer.far_radius", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Eckenradius fern"), "mm", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Radius der beiden Ecken an der fernen Kante des Fensters (mit einer Fensterhöhe), von 0 bis zur halben Breite; beide Eckenradien zusammen bis zur Höhe (leer: 0)."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_steg, "ueberstroemer_steg", "transfer.bridge", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Steg"), "mm", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Stegs in der Mitte des Fensters, gemessen wie die Fensterbreite (Sehne oder abgewickelt): das Fenster sind zwei Hälften, jede mit den Eckenradien (leer: kein Steg)."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_lage, "ueberstroemer_lage", "transfer.position", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Lage"), "°", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Winkel der Fenstermitte um die Bohrung von der Auslassachse aus, von innen gesehen nach rechts positiv (0° Auslass, ±90° die Seiten, 180° gegenüber). Mehrere gleiche Fenster liegen gleichmäßig von +Lage bis −Lage. Nur für die Kanalkarte (leer: Auslass 0°, Überströmer ±90°, Einlass 180°)."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_anzahl, "einlass_anzahl", "intake.ports", QT_TRANSLATE_NOOP("Beschreibung", "Einlass Fensteranzahl"), "", [] { return fenster_anzahl_meldung(calc::Kanal::einlass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie viele gleiche Fenster der Kanal hat (leer: 1). Die Winkelquerschnitte zählen alle zusammen."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_breite, "einlass_breite", "intake.width", QT_TRANSLATE_NOOP("Beschreibung", "Einlass Fensterbreite"), "mm", [] { return fenster_mass_meldung(calc::Kanal::einlass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Fensters als Sehne, gerade quer durch die Bohrung gemessen (projiziert), bis zur Bohrung. Leer lassen, wo die abgewickelte Breite gegeben ist; ohne beide wird der Kanal nicht gerechnet."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_abwicklung, "einlass_abwicklung", "intake.developed_width", QT_TRANSLATE_NOOP("Beschreibung", "Einlass abgewickelte Breite"), "mm",
     [] { return fenster_mass_meldung(calc::Kanal::einlass); }, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Fensters entlang der Zylinderwand (wie auf einer Abwicklung gemessen), statt der Sehne: w = B·sin(w_abgew/B), bis zum halben Bohrungsumfang."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_radius, "einlass_radius", "intake.radius", QT_TRANSLATE_NOOP("Beschreibung", "Einlass Eckenradius"), "mm", [] { return fenster_mass_meldung(calc::Kanal::einlass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Radius der beiden Ecken an der steuernden Kante des Fensters, von 0 bis zur halben Breite (leer: 0)."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_hoehe, "einlass_hoehe", "intake.height", QT_TRANSLATE_NOOP("Beschreibung", "Einlass Fensterhöhe"), "mm", [] { return fenster_mass_meldung(calc::Kanal::einlass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Höhe des Fensters von der steuernden Kante bis zur anderen, über 0: weiter öffnet es nicht. Leer: das "
     "Fenster begrenzt nie."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_radius_fern, "einlass_radius_fern", "intake.far_radius", QT_TRANSLATE_NOOP("Beschreibung", "Einlass Eckenradius fern"), "mm", [] { return fenster_mass_meldung(calc::Kanal::einlass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Radius der beiden Ecken an der fernen Kante des Fensters (mit einer Fensterhöhe), von 0 bis zur halben Breite; beide Eckenradien zusammen bis zur Höhe (leer: 0)."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_steg, "einlass_steg", "intake.bridge", QT_TRANSLATE_NOOP("Beschreibung", "Einlass Steg"), "mm", [] { return fenster_mass_meldung(calc::Kanal::einlass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite eines Stegs in der Mitte des Fensters, gemessen wie die Fensterbreite (Sehne oder abgewickelt): das Fenster sind zwei Hälften, jede mit den Eckenradien (leer: kein Steg)."), Blattseite::zeitquerschnitt},
    {Eingabe::einlass_lage, "einlass_lage", "intake.position", QT_TRANSLATE_NOOP("Beschreibung", "Einlass Lage"), "°", [] { return fenster_mass_meldung(calc::Kanal::einlass); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Winkel der Fenstermitte um die Bohrung von der Auslassachse aus, von innen gesehen nach rechts positiv (0° Auslass, ±90° die Seiten, 180° gegenüber). Mehrere gleiche Fenster liegen gleichmäßig von +Lage bis −Lage. Nur für die Kanalkarte (leer: Auslass 0°, Überströmer ±90°, Einlass 180°)."), Blattseite::zeitquerschnitt},
    {Eingabe::sta_ziel, "sta_ziel", "exhaust.sta_target", QT_TRANSLATE_NOOP("Beschreibung", "Soll-STA Auslass"), QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::sta_ziel_meldung, Ablage::schluessel,
     true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt, den der Auslass (alle Fenster) erreichen soll (freiwillig): gezeigt wird die Drehzahl, bei der er ihn hat, N = AA / (6 · V · STA_soll)."), Blattseite::zeitquerschnitt},
    {Eingabe::sta_ziel_u, "sta_ziel_u", "transfer.sta_target", QT_TRANSLATE_NOOP("Beschreibung", "Soll-STA Überströmer"), QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::sta_ziel_meldung, Ablage::schluessel,
     true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt, den die Überströmer (alle Fenster) erreichen sollen (freiwillig): gezeigt wird die Drehzahl, bei der sie ihn haben."), Blattseite::zeitquerschnitt},
    {Eingabe::sta_ziel_e, "sta_ziel_e", "intake.sta_target", QT_TRANSLATE_NOOP("Beschreibung", "Soll-STA Einlass"), QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::sta_ziel_meldung, Ablage::schluessel,
     true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt, den der Einlass (alle Fenster) erreichen soll (freiwillig): gezeigt wird die Drehzahl, bei der er ihn hat."), Blattseite::zeitquerschnitt},
    {Eingabe::sta_ziel_v, "sta_ziel_v", "blowdown.sta_target", QT_TRANSLATE_NOOP("Beschreibung", "Soll-STA Vorauslass"), QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::sta_ziel_meldung, Ablage::schluessel,
     true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt, den der Vorauslass erreichen soll (freiwillig): gezeigt wird die Drehzahl, bei der er ihn hat."), Blattseite::zeitquerschnitt},
    {Eingabe::sta_einheit, "sta_einheit", "sta_unit", QT_TRANSLATE_NOOP("Beschreibung", "Einheit der Soll-STA"), "", sta_einheit_meldung, Ablage::schluessel,
     true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Einheit, in der die Soll-STA eingegeben werden: ms·mm²/cm³ oder s/m (1 ms·mm²/cm³ = 0,001 s/m). Die Zeitquerschnitte werden in ms·mm²/cm³ gezeigt."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_ziel_hoch, "ueberstroemer_ziel_hoch", "transfer.aim_up", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Zielwinkel nach oben"), "°", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie steil der Überströmer nach oben zielt, in ° gegen die Waagerechte: gezeigt und behalten, nicht gerechnet."), Blattseite::zeitquerschnitt},
    {Eingabe::ueberstroemer_ziel_seite, "ueberstroemer_ziel_seite", "transfer.aim_side", QT_TRANSLATE_NOOP("Beschreibung", "Überströmer Zielwinkel seitlich"), "°", [] { return fenster_mass_meldung(calc::Kanal::ueberstroemer); },
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wohin der Überströmer seitlich zielt, in ° gegen die Richtung zur Bohrungsmitte: gezeigt und behalten, nicht gerechnet."), Blattseite::zeitquerschnitt},
    // The tab QT_TRANSLATE_NOOP("Beschreibung", "Auspuff"): the pipe is computed where a class is chosen. The engine file keeps its
    // inputs beside the fields under the pipe request's keys, "pipe.class" with the request's
    // names (road, enduro, mx, gp).
    {Eingabe::auspuffklasse, "auspuffklasse", "pipe.class", QT_TRANSLATE_NOOP("Beschreibung", "Motorklasse"), "", klasse_meldung, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Motorklasse, nach der der Resonanzauspuff ausgelegt wird: sie gibt die mittlere Abgastemperatur (Straße 350 °C, Enduro 500 °C, Motocross 600 °C, Straßenrennen 650 °C) und die Durchmesser als Vielfache des EXD. Leer: kein Auspuff."), Blattseite::auspuff},
    {Eingabe::diffusorstufen, "diffusorstufen", "pipe.stages", QT_TRANSLATE_NOOP("Beschreibung", "Diffusorstufen"), "", auspuff_zahl_meldung,
     Ablage::schluessel, true, QT_TRANSLATE_NOOP("Beschreibung", "Wie viele Kegel der Diffusor hat, 2 oder 3 (leer: 2)."), Blattseite::auspuff},
    {Eingabe::anteile, "anteile", "pipe.proportions", QT_TRANSLATE_NOOP("Beschreibung", "Anteile"), QT_TRANSLATE_NOOP("Beschreibung", "von L_t"), auspuff_zahl_meldung, Ablage::schluessel,
     true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Längen von Krümmer, Diffusorstufen, Mittelteil und Gegenkonus als Anteile von L_t, durch „;“ oder Leerzeichen getrennt, zusammen 1. Leer: die veröffentlichten (2 Stufen 0,10; 0,41; 0,14; 0,11; 0,24)."), Blattseite::auspuff},
    {Eingabe::abgastemperatur, "abgastemperatur", "pipe.temperature", QT_TRANSLATE_NOOP("Beschreibung", "Abgastemperatur"), "°C", auspuff_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die mittlere Abgastemperatur; a₀ = √(1,4 · 287 · (T + 273,15)) m/s. Leer: die der Motorklasse."), Blattseite::auspuff},
    {Eingabe::schallgeschwindigkeit, "schallgeschwindigkeit", "pipe.speed_of_sound", QT_TRANSLATE_NOOP("Beschreibung", "Schallgeschwindigkeit"), "m/s",
     auspuff_zahl_meldung, Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Schallgeschwindigkeit a₀ im Abgas, statt einer Temperatur. Leer: aus der Temperatur."), Blattseite::auspuff},
    {Eingabe::auslassflaeche, "auslassflaeche", "pipe.port_area", QT_TRANSLATE_NOOP("Beschreibung", "Auslassfläche"), QT_TRANSLATE_NOOP("Beschreibung", "mm²"), auspuff_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Fläche des Auslasses ganz offen, für EXD = √(4 · A / π). Leer: die volle Fläche der Auslassfenster vom Tab „Zeitquerschnitt“ (dort mit Fensterhöhe)."), Blattseite::auspuff},
    {Eingabe::kanallaenge, "kanallaenge", "pipe.port_length", QT_TRANSLATE_NOOP("Beschreibung", "Kanallänge"), "mm", auspuff_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Länge des Auslasskanals im Zylinder, von der Bohrung bis zum Flansch: L_t ab Flansch ist L_t weniger sie (freiwillig)."), Blattseite::auspuff},
    {Eingabe::nahtzugabe, "nahtzugabe", "pipe.seam", QT_TRANSLATE_NOOP("Beschreibung", "Nahtzugabe"), "mm", auspuff_zahl_meldung, Ablage::schluessel,
     true, QT_TRANSLATE_NOOP("Beschreibung", "Die Zugabe für die Naht an einer geraden Kante jedes Zuschnitts (leer: 0)."), Blattseite::auspuff},
    {Eingabe::blechdicke, "blechdicke", "pipe.thickness", QT_TRANSLATE_NOOP("Beschreibung", "Blechdicke"), "mm", auspuff_zahl_meldung, Ablage::schluessel,
     true, QT_TRANSLATE_NOOP("Beschreibung", "Die Dicke des Blechs: abgewickelt wird der mittlere Durchmesser, d + t (leer: 0)."), Blattseite::auspuff},
    // The tab "Kopf und Kurbelgehäuse": the head is computed where a squish clearance is typed. The
    // engine file keeps its inputs beside the fields under the head request's keys in "head".
    {Eingabe::quetschspalt, "quetschspalt", "head.squish_clearance", QT_TRANSLATE_NOOP("Beschreibung", "Quetschspalt"), "mm", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Abstand zwischen Kolbenboden und Quetschkante in OT, gemessen wie mit Lötzinn. Mit ihm werden Kopf und Kurbelgehäuse gerechnet."), Blattseite::kopf},
    {Eingabe::quetschbreite, "quetschbreite", "head.band_width", QT_TRANSLATE_NOOP("Beschreibung", "Quetschkantenbreite"), "mm", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Breite der Quetschkante von der Bohrung nach innen, über 0 und unter dem halben Bohrungsdurchmesser. Leer lassen, wo der Flächenanteil gegeben ist."), Blattseite::kopf},
    {Eingabe::quetschanteil, "quetschanteil", "head.squish_ratio", QT_TRANSLATE_NOOP("Beschreibung", "Quetschflächenanteil"), "", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Fläche der Quetschkante als Anteil der Bohrungsfläche, über 0 und unter 1, statt ihrer Breite."), Blattseite::kopf},
    {Eingabe::quetschwinkel, "quetschwinkel", "head.band_angle", QT_TRANSLATE_NOOP("Beschreibung", "Quetschkantenwinkel"), "°", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie weit die Quetschkante gegen den flachen Kolbenboden geneigt ist, von 0 bis unter 90° (leer: 0, flach)."), Blattseite::kopf},
    {Eingabe::kurbelgehaeuse, "kurbelgehaeuse", "head.crankcase_volume", QT_TRANSLATE_NOOP("Beschreibung", "Kurbelgehäusevolumen OT"), QT_TRANSLATE_NOOP("Beschreibung", "cm³"), kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Das Volumen unter dem Kolben in OT, über dem Hubraum: mit ihm wird die Kurbelgehäuseverdichtung gezeigt (freiwillig)."), Blattseite::kopf},
    {Eingabe::kurbelgehaeuse_ut, "kurbelgehaeuse_ut", "head.crankcase_volume_bdc", QT_TRANSLATE_NOOP("Beschreibung", "Kurbelgehäusevolumen UT"), QT_TRANSLATE_NOOP("Beschreibung", "cm³"), kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Das Volumen unter dem Kolben in UT, statt dem in OT (freiwillig)."), Blattseite::kopf},
    {Eingabe::vergaserkonstante, "vergaserkonstante", "head.carb_constant", QT_TRANSLATE_NOOP("Beschreibung", "Vergaserkonstante"), "", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "K in D = K · √(V · N), V der Hubraum in Litern, N die Drehzahl der höchsten Leistung: üblich 0,65 bis 0,9 (leer: 0,8)."), Blattseite::kopf},
    {Eingabe::dichtung, "dichtung", "head.gasket_delta", QT_TRANSLATE_NOOP("Beschreibung", "Dichtung Δ"), "mm", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Eine Kopfdichtung, die um so viel dicker ist (negativ: dünner): gezeigt werden die Werte damit neben den heutigen (freiwillig)."), Blattseite::kopf},
    {Eingabe::ziel_effektiv, "ziel_effektiv", "head.trapped_cr_target", QT_TRANSLATE_NOOP("Beschreibung", "Soll-Verdichtung effektiv"), "", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Eine effektive Verdichtung, die der Kopf haben soll: gezeigt werden das Brennraumvolumen dafür und wie tief der Kopf abzudrehen ist (freiwillig)."), Blattseite::kopf},
    {Eingabe::ziel_geometrisch, "ziel_geometrisch", "head.geometric_cr_target", QT_TRANSLATE_NOOP("Beschreibung", "Soll-Verdichtung geometrisch"), "", kopf_zahl_meldung,
     Ablage::schluessel, true,
     QT_TRANSLATE_NOOP("Beschreibung", "Eine geometrische Verdichtung, die der Kopf haben soll: gezeigt werden das Brennraumvolumen dafür und wie tief der Kopf abzudrehen ist (freiwillig)."), Blattseite::kopf},
});

// The description of an input; the degree table's range and step, which the window sets itself,
// and keine have none.
const EingabeInfo* eingabe_info(Eingabe e);
// An input by its object name in the form.
const EingabeInfo* eingabe_info(std::string_view name);

// The inputs beside the form: no one input, and the degree table's range and step, which the
// window sets itself. Every input stands in eingaben or here, once.
inline constexpr std::array<Eingabe, 5> eingaben_ausser_form = {Eingabe::keine, Eingabe::von, Eingabe::bis,
                                                                Eingabe::schritt, Eingabe::fensterliste};
// How many inputs there are, for tables indexed by an input.
inline constexpr std::size_t eingabe_anzahl = eingaben.size() + eingaben_ausser_form.size();

// The two lists hold each input once, and together every number from 0 to eingabe_anzahl - 1.
constexpr bool eingaben_vollstaendig() {
    std::array<bool, eingabe_anzahl> da{};
    const auto eintragen = [&](Eingabe e) {
        const auto i = static_cast<std::size_t>(e);
        if (i >= da.size() || da[i]) return false;
        da[i] = true;
        return true;
    };
    for (const EingabeInfo& i : eingaben)
        if (!eintragen(i.id)) return false;
    for (const Eingabe e : eingaben_ausser_form)
        if (!eintragen(e)) return false;
    return true;
}
static_assert(eingaben_vollstaendig(), "every input in eingaben or eingaben_ausser_form, once");
static_assert(eingabe_anzahl <= 128, "Eingabemenge holds 128 inputs");

// A port kind's further windows, each at its own height and place (auxiliary exhausts, transfers
// A, B, C, a boost port), beside the kind's first window of the form. Each as typed, its texts by
// column; the engine file and varnholt-batch's timearea request keep them under these keys.
enum class Fensterspalte : unsigned char {
    name,
    kante,       // the timing edge, mm from the cylinder top as ein_abstand_* measures it
    steuerzeit,  // or the duration (°KW with the offset) that computes the edge
    anzahl,
    breite,
    abwicklung,
    radius,
    radius_fern,
    hoehe,
    lage,
    steg,
    ziel_hoch,
    ziel_seite,
};
inline constexpr std::size_t fensterspalten_anzahl = 13;
struct FensterspalteInfo {
    Fensterspalte id;
    std::string_view schluessel;
    Beschreibung caption;  // the column's heading
    Beschreibung einheit;
    bool laenge;  // shown in the unit of the lengths
};
inline constexpr std::array<FensterspalteInfo, fensterspalten_anzahl> fensterspalten = {{
    {Fensterspalte::name, "name", QT_TRANSLATE_NOOP("Beschreibung", "Name"), "", false},
    {Fensterspalte::kante, "edge", QT_TRANSLATE_NOOP("Beschreibung", "Kante v. OT"), "mm", true},
    {Fensterspalte::steuerzeit, "timing", QT_TRANSLATE_NOOP("Beschreibung", "oder Steuerzeit"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), false},
    {Fensterspalte::anzahl, "ports", QT_TRANSLATE_NOOP("Beschreibung", "Anzahl"), "", false},
    {Fensterspalte::breite, "width", QT_TRANSLATE_NOOP("Beschreibung", "Breite (Sehne)"), "mm", true},
    {Fensterspalte::abwicklung, "developed_width", QT_TRANSLATE_NOOP("Beschreibung", "oder abgewickelt"), "mm", true},
    {Fensterspalte::radius, "radius", QT_TRANSLATE_NOOP("Beschreibung", "Eckenradius"), "mm", true},
    {Fensterspalte::radius_fern, "far_radius", QT_TRANSLATE_NOOP("Beschreibung", "Eckenradius fern"), "mm", true},
    {Fensterspalte::hoehe, "height", QT_TRANSLATE_NOOP("Beschreibung", "Höhe"), "mm", true},
    {Fensterspalte::lage, "position", QT_TRANSLATE_NOOP("Beschreibung", "Lage"), "°", false},
    {Fensterspalte::steg, "bridge", QT_TRANSLATE_NOOP("Beschreibung", "Steg"), "mm", true},
    {Fensterspalte::ziel_hoch, "aim_up", QT_TRANSLATE_NOOP("Beschreibung", "Ziel nach oben"), "°", false},
    {Fensterspalte::ziel_seite, "aim_side", QT_TRANSLATE_NOOP("Beschreibung", "Ziel seitlich"), "°", false},
}};
struct FensterEintrag {
    calc::Kanal kanal = calc::Kanal::auslass;
    std::array<std::string, fensterspalten_anzahl> texte;
    std::string& operator[](Fensterspalte s) { return texte[static_cast<std::size_t>(s)]; }
    const std::string& operator[](Fensterspalte s) const { return texte[static_cast<std::size_t>(s)]; }
    friend bool operator==(const FensterEintrag&, const FensterEintrag&) = default;
};
// The kinds as the engine file and the requests name them: "exhaust", "transfer", "intake".
std::string_view kanal_schluessel(calc::Kanal k);
std::optional<calc::Kanal> kanal_aus_schluessel(std::string_view text);

// The engine as the window holds it: the text of every input as typed, by its identity, and the
// further windows of its port kinds.
class Motor {
public:
    std::string& operator[](Eingabe e) { return texte_[static_cast<std::size_t>(e)]; }
    const std::string& operator[](Eingabe e) const { return texte_[static_cast<std::size_t>(e)]; }
    std::vector<FensterEintrag>& fenster() { return fenster_; }
    const std::vector<FensterEintrag>& fenster() const { return fenster_; }
    friend bool operator==(const Motor&, const Motor&) = default;

    // The engine fields as the main window's commands take them, and their texts taken back.
    calc::MemoryFields felder() const;
    void felder_setzen(const calc::FieldHolder& felder);

private:
    std::array<std::string, eingabe_anzahl> texte_;
    std::vector<FensterEintrag> fenster_;
};

// The figures. Those of the table "Kennwerte" first, then the port events, port by port.
enum class Kennzahl : unsigned char {
    hub_effektiv,
    hubraum,
    zzp,
    zzp_ms,
    ut,
    vorauslass,
    vorauslass_ms,
    verdichtung,
    verdichtung_effektiv,
    auslass_oeffnet,
    auslass_schliesst,
    auslass_dauer,
    ueberstroemer_oeffnet,
    ueberstroemer_schliesst,
    ueberstroemer_dauer,
    einlass_oeffnet,
    einlass_schliesst,
    einlass_dauer,
    auslass_winkelflaeche,
    auslass_sta,
    auslass_drehzahl_ziel,
    ueberstroemer_winkelflaeche,
    ueberstroemer_sta,
    ueberstroemer_drehzahl_ziel,
    einlass_winkelflaeche,
    einlass_sta,
    einlass_drehzahl_ziel,
    vorauslass_winkelflaeche,
    vorauslass_sta,
    vorauslass_drehzahl_ziel,
    auslassbreite,
    schallgeschwindigkeit,
    auspuff_steuerzeit,
    resonanzlaenge,
    flanschlaenge,
    auslassflaeche,
    exd,
    // The head's figures today and with the gasket's change, then its own ones.
    kopf_brennraum,
    kopf_brennraum_dichtung,
    kopf_quetschspalt,
    kopf_quetschspalt_dichtung,
    kopf_geometrisch,
    kopf_geometrisch_dichtung,
    kopf_effektiv,
    kopf_effektiv_dichtung,
    kopf_gefangen,
    kopf_gefangen_dichtung,
    kopf_msv,
    kopf_msv_dichtung,
    kopf_msv_winkel,
    kopf_msv_winkel_dichtung,
    quetschanteil,
    quetschdurchmesser,
    kurbelgehaeuse_verdichtung,
    vergaser,
    vergaser_geschwindigkeit,
    fuer_effektiv_brennraum,
    fuer_effektiv_tiefe,
    fuer_effektiv_quetschspalt,
    fuer_geometrisch_brennraum,
    fuer_geometrisch_tiefe,
    fuer_geometrisch_quetschspalt,
};

// The tables the figures stand in: "Kennwerte" with a row for each figure (its caption, value and
// unit), the port events with a row for each port and a column for each event, and the time-areas
// with a row for each port kind and the blowdown.
// The pipe's figures stand in a table of one value column as "Kennwerte" does.
// The head's figures stand in a table of a row for each and a column for today and the gasket's
// change, its own ones (crankcase, carburettor, the inverse) in one of one value column.
enum class Tafel { kennwerte, steuerzeiten, zeitquerschnitte, auspuff, kopf, kopf_kennwerte };
constexpr bool einspaltig(Tafel t) { return t == Tafel::kennwerte || t == Tafel::auspuff || t == Tafel::kopf_kennwerte; }

// A set of inputs, one bit each, in two words: there are more inputs than one word holds.
struct Eingabemenge {
    std::array<std::uint64_t, 2> bits{};
    constexpr Eingabemenge operator|(Eingabemenge o) const { return {{bits[0] | o.bits[0], bits[1] | o.bits[1]}}; }
    constexpr Eingabemenge operator&(Eingabemenge o) const { return {{bits[0] & o.bits[0], bits[1] & o.bits[1]}}; }
    friend constexpr bool operator==(Eingabemenge, Eingabemenge) = default;
};
constexpr Eingabemenge menge(std::initializer_list<Eingabe> liste) {
    Eingabemenge m;
    for (const Eingabe e : liste) {
        const auto i = static_cast<unsigned>(e);
        m.bits[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    return m;
}
constexpr bool enthaelt(Eingabemenge m, Eingabe e) {
    const auto i = static_cast<unsigned>(e);
    return ((m.bits[i / 64] >> (i % 64)) & 1U) != 0;
}

// What the figures depend on: the crank drive, and what each adds.
inline constexpr Eingabemenge kurbeltrieb = menge({Eingabe::hub, Eingabe::pleuel, Eingabe::schraenkung});
inline constexpr Eingabemenge auslass_kante = kurbeltrieb | menge({Eingabe::kolbenstand, Eingabe::abstand_a});
inline constexpr Eingabemenge ueberstroemer_kante = kurbeltrieb | menge({Eingabe::kolbenstand, Eingabe::abstand_u});
inline constexpr Eingabemenge einlass_kante =
    kurbeltrieb | menge({Eingabe::kolbenstand, Eingabe::kolben, Eingabe::abstand_e});
// A port kind's windows, read against the bore.
inline constexpr Eingabemenge auslass_fenster =
    menge({Eingabe::bohrung, Eingabe::auslass_anzahl, Eingabe::auslass_breite, Eingabe::auslass_abwicklung,
           Eingabe::auslass_radius, Eingabe::auslass_hoehe, Eingabe::auslass_radius_fern,
           Eingabe::auslass_steg, Eingabe::fensterliste});
inline constexpr Eingabemenge ueberstroemer_fenster =
    menge({Eingabe::bohrung, Eingabe::ueberstroemer_anzahl, Eingabe::ueberstroemer_breite,
           Eingabe::ueberstroemer_abwicklung, Eingabe::ueberstroemer_radius, Eingabe::ueberstroemer_hoehe, Eingabe::ueberstroemer_radius_fern,
           Eingabe::ueberstroemer_steg, Eingabe::fensterliste});
inline constexpr Eingabemenge einlass_fenster =
    menge({Eingabe::bohrung, Eingabe::einlass_anzahl, Eingabe::einlass_breite, Eingabe::einlass_abwicklung,
           Eingabe::einlass_radius, Eingabe::einlass_hoehe, Eingabe::einlass_radius_fern,
           Eingabe::einlass_steg, Eingabe::fensterliste});
inline constexpr Eingabemenge auslass_aa = auslass_kante | auslass_fenster;
inline constexpr Eingabemenge ueberstroemer_aa = ueberstroemer_kante | ueberstroemer_fenster;
inline constexpr Eingabemenge einlass_aa = einlass_kante | einlass_fenster;
inline constexpr Eingabemenge vorauslass_aa = auslass_aa | ueberstroemer_kante;
inline constexpr Eingabemenge sta = menge({Eingabe::drehzahl});
// The pipe: the exhaust's duration, the speed and its own inputs, and the exhaust's windows where
// its area is not typed.
inline constexpr Eingabemenge auspuff_eingaben =
    menge({Eingabe::drehzahl, Eingabe::auspuffklasse, Eingabe::diffusorstufen, Eingabe::anteile,
           Eingabe::abgastemperatur, Eingabe::schallgeschwindigkeit, Eingabe::auslassflaeche, Eingabe::kanallaenge,
           Eingabe::nahtzugabe, Eingabe::blechdicke});
inline constexpr Eingabemenge auspuff = auslass_kante | auslass_fenster | auspuff_eingaben;
// The head: the crank drive, the bore, chamber and squish band, the speed, and the edges and
// windows the exhaust's closing comes from; each further input adds its own figures.
inline constexpr Eingabemenge kopf_grund =
    auslass_aa | ueberstroemer_aa |
    menge({Eingabe::brennraum, Eingabe::drehzahl, Eingabe::quetschspalt, Eingabe::quetschbreite, Eingabe::quetschanteil,
           Eingabe::quetschwinkel});
inline constexpr Eingabemenge kopf_dichtung = kopf_grund | menge({Eingabe::dichtung});
inline constexpr Eingabemenge sta_soll = menge({Eingabe::sta_ziel, Eingabe::sta_ziel_u, Eingabe::sta_ziel_e,
                                                Eingabe::sta_ziel_v, Eingabe::sta_einheit});

struct KennzahlInfo {
    Kennzahl id;
    Tafel tafel;
    Beschreibung zeile;    // the row's caption
    Beschreibung spalte;   // the column's caption in a table of several columns
    Beschreibung einheit;
    calc::Muster muster;
    // The inputs it is computed from: it stands whatever any other input holds.
    Eingabemenge braucht;
    Beschreibung erklaerung;  // its definition, for the tooltip and the help
};

inline constexpr auto kennzahlen = std::to_array<KennzahlInfo>({
    {Kennzahl::hub_effektiv, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Hub effektiv"), "", "mm", calc::Muster::f5_2,
     kurbeltrieb,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Kolbenweg zwischen den Totpunkten mit Schränkung: √((H/2 + L)² − e²) − √((L − H/2)² − e²), wie im Hauptfenster.")},
    {Kennzahl::hubraum, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Hubraum"), "", QT_TRANSLATE_NOOP("Beschreibung", "cm³"), calc::Muster::f5_2,
     kurbeltrieb | menge({Eingabe::bohrung}),
     QT_TRANSLATE_NOOP("Beschreibung", "π/4 · Bohrung² · effektiver Hub, wie im Hauptfenster.")},
    {Kennzahl::zzp, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "ZZP ohne Schränkung"), "", QT_TRANSLATE_NOOP("Beschreibung", "mm v. OT"), calc::Muster::f5_3,
     menge({Eingabe::hub, Eingabe::pleuel, Eingabe::zuendwinkel}),
     QT_TRANSLATE_NOOP("Beschreibung", "Der Abstand des Kolbens vor OT beim Zündwinkel, ohne Schränkung gerechnet.")},
    {Kennzahl::zzp_ms, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "ZZP mit Schränkung"), "", QT_TRANSLATE_NOOP("Beschreibung", "mm v. OT"), calc::Muster::f5_3,
     kurbeltrieb | menge({Eingabe::zuendwinkel}),
     QT_TRANSLATE_NOOP("Beschreibung", "Der Abstand des Kolbens vor OT beim Zündwinkel mit Schränkung: der Kolbenweg bei 360° − Zündwinkel nach OT.")},
    {Kennzahl::ut, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "UT"), "", QT_TRANSLATE_NOOP("Beschreibung", "°KW n. OT"), calc::Muster::f5_3,
     kurbeltrieb,
     QT_TRANSLATE_NOOP("Beschreibung", "Der untere Totpunkt in °KW nach OT in Drehrichtung: nach 180° bei positiver Schränkung.")},
    {Kennzahl::vorauslass, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Vorauslass"), "", QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     auslass_kante | ueberstroemer_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Überströmer öffnet weniger Auslass öffnet, in °KW: wie lange der Auslass allein offen ist. Negativ, wenn die Überströmerkante über der Auslasskante liegt.")},
    {Kennzahl::vorauslass_ms, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Vorauslass"), "", "ms", calc::Muster::f5_3,
     auslass_kante | ueberstroemer_kante | menge({Eingabe::drehzahl}),
     QT_TRANSLATE_NOOP("Beschreibung", "Der Vorauslass als Zeit bei der Drehzahl: °KW / (6 · n) s.")},
    {Kennzahl::verdichtung, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Verdichtung geometrisch"), "", "", calc::Muster::f5_2,
     kurbeltrieb | menge({Eingabe::bohrung, Eingabe::brennraum}),
     QT_TRANSLATE_NOOP("Beschreibung", "(V_h + V_c) / V_c mit dem Hubraum V_h und dem Brennraumvolumen V_c.")},
    {Kennzahl::verdichtung_effektiv, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Verdichtung effektiv"), "", "", calc::Muster::f5_2,
     auslass_kante | ueberstroemer_kante | menge({Eingabe::bohrung, Eingabe::brennraum}),
     QT_TRANSLATE_NOOP("Beschreibung", "(V_t + V_c) / V_c: V_t ist das Volumen von OT bis zur Kante des Kanals, der zuletzt schließt (der Auslass, oder ein höher liegender Überströmer).")},
    {Kennzahl::auslass_oeffnet, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Auslass"), QT_TRANSLATE_NOOP("Beschreibung", "öffnet"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     auslass_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo der Auslass öffnet, in °KW nach OT in Drehrichtung, mit Schränkung.")},
    {Kennzahl::auslass_schliesst, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Auslass"), QT_TRANSLATE_NOOP("Beschreibung", "schließt"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     auslass_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo der Auslass schließt, in °KW nach OT in Drehrichtung, mit Schränkung.")},
    {Kennzahl::auslass_dauer, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Auslass"), QT_TRANSLATE_NOOP("Beschreibung", "Dauer"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     auslass_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie lange der Auslass offen ist, in °KW mit Schränkung.")},
    {Kennzahl::ueberstroemer_oeffnet, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"), QT_TRANSLATE_NOOP("Beschreibung", "öffnet"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     ueberstroemer_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo der Überströmer öffnet, in °KW nach OT in Drehrichtung, mit Schränkung.")},
    {Kennzahl::ueberstroemer_schliesst, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"), QT_TRANSLATE_NOOP("Beschreibung", "schließt"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     ueberstroemer_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo der Überströmer schließt, in °KW nach OT in Drehrichtung, mit Schränkung.")},
    {Kennzahl::ueberstroemer_dauer, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"), QT_TRANSLATE_NOOP("Beschreibung", "Dauer"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     ueberstroemer_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie lange der Überströmer offen ist, in °KW mit Schränkung.")},
    {Kennzahl::einlass_oeffnet, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Einlass"), QT_TRANSLATE_NOOP("Beschreibung", "öffnet"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     einlass_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo der Einlass öffnet, in °KW nach OT in Drehrichtung, mit Schränkung.")},
    {Kennzahl::einlass_schliesst, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Einlass"), QT_TRANSLATE_NOOP("Beschreibung", "schließt"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     einlass_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo der Einlass schließt, in °KW nach OT in Drehrichtung, mit Schränkung.")},
    {Kennzahl::einlass_dauer, Tafel::steuerzeiten, QT_TRANSLATE_NOOP("Beschreibung", "Einlass"), QT_TRANSLATE_NOOP("Beschreibung", "Dauer"), QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3,
     einlass_kante,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie lange der Einlass offen ist, in °KW mit Schränkung (über OT gezählt).")},
    {Kennzahl::auslass_winkelflaeche, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Auslass"), QT_TRANSLATE_NOOP("Beschreibung", "Winkelquerschnitt"), QT_TRANSLATE_NOOP("Beschreibung", "mm²·°"), calc::Muster::f5_2,
     auslass_aa,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Winkelquerschnitt AA des Auslasses: die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.")},
    {Kennzahl::auslass_sta, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Auslass"), "STA", QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::Muster::f5_3, auslass_aa | sta,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt des Auslasses bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.")},
    {Kennzahl::auslass_drehzahl_ziel, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Auslass"), QT_TRANSLATE_NOOP("Beschreibung", "n für Soll-STA"), QT_TRANSLATE_NOOP("Beschreibung", "1/min"), calc::Muster::f5_2,
     auslass_aa | sta_soll,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Drehzahl, bei der der spezifische Zeitquerschnitt des Auslasses die Soll-STA ist: N = AA / (6 · V · STA_soll).")},
    {Kennzahl::ueberstroemer_winkelflaeche, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"), QT_TRANSLATE_NOOP("Beschreibung", "Winkelquerschnitt"), QT_TRANSLATE_NOOP("Beschreibung", "mm²·°"), calc::Muster::f5_2,
     ueberstroemer_aa,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Winkelquerschnitt AA der Überströmer: die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.")},
    {Kennzahl::ueberstroemer_sta, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"), "STA", QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::Muster::f5_3, ueberstroemer_aa | sta,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt der Überströmer bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.")},
    {Kennzahl::ueberstroemer_drehzahl_ziel, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"), QT_TRANSLATE_NOOP("Beschreibung", "n für Soll-STA"), QT_TRANSLATE_NOOP("Beschreibung", "1/min"), calc::Muster::f5_2,
     ueberstroemer_aa | sta_soll,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Drehzahl, bei der der spezifische Zeitquerschnitt der Überströmer die Soll-STA ist: N = AA / (6 · V · STA_soll).")},
    {Kennzahl::einlass_winkelflaeche, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Einlass"), QT_TRANSLATE_NOOP("Beschreibung", "Winkelquerschnitt"), QT_TRANSLATE_NOOP("Beschreibung", "mm²·°"), calc::Muster::f5_2,
     einlass_aa,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Winkelquerschnitt AA des Einlasses (über OT): die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.")},
    {Kennzahl::einlass_sta, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Einlass"), "STA", QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::Muster::f5_3, einlass_aa | sta,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt des Einlasses (über OT) bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.")},
    {Kennzahl::einlass_drehzahl_ziel, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Einlass"), QT_TRANSLATE_NOOP("Beschreibung", "n für Soll-STA"), QT_TRANSLATE_NOOP("Beschreibung", "1/min"), calc::Muster::f5_2,
     einlass_aa | sta_soll,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Drehzahl, bei der der spezifische Zeitquerschnitt des Einlasses (über OT) die Soll-STA ist: N = AA / (6 · V · STA_soll).")},
    {Kennzahl::vorauslass_winkelflaeche, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Vorauslass"), QT_TRANSLATE_NOOP("Beschreibung", "Winkelquerschnitt"), QT_TRANSLATE_NOOP("Beschreibung", "mm²·°"), calc::Muster::f5_2,
     vorauslass_aa,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Winkelquerschnitt AA des Vorauslasses (der Auslass vom Öffnen bis zum Öffnen der Überströmer): die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.")},
    {Kennzahl::vorauslass_sta, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Vorauslass"), "STA", QT_TRANSLATE_NOOP("Beschreibung", "ms·mm²/cm³"), calc::Muster::f5_3, vorauslass_aa | sta,
     QT_TRANSLATE_NOOP("Beschreibung", "Der spezifische Zeitquerschnitt des Vorauslasses (der Auslass vom Öffnen bis zum Öffnen der Überströmer) bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.")},
    {Kennzahl::vorauslass_drehzahl_ziel, Tafel::zeitquerschnitte, QT_TRANSLATE_NOOP("Beschreibung", "Vorauslass"), QT_TRANSLATE_NOOP("Beschreibung", "n für Soll-STA"), QT_TRANSLATE_NOOP("Beschreibung", "1/min"), calc::Muster::f5_2,
     vorauslass_aa | sta_soll,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Drehzahl, bei der der spezifische Zeitquerschnitt des Vorauslasses (der Auslass vom Öffnen bis zum Öffnen der Überströmer) die Soll-STA ist: N = AA / (6 · V · STA_soll).")},
    {Kennzahl::auslassbreite, Tafel::kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Auslassbreite"), "", QT_TRANSLATE_NOOP("Beschreibung", "% Bohrung"), calc::Muster::f5_2, auslass_fenster,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Sehne eines Auslassfensters in % der Bohrung: danach beurteilt man, ob die Kolbenringe sicher über das "
     "Fenster laufen.")},
    {Kennzahl::schallgeschwindigkeit, Tafel::auspuff, QT_TRANSLATE_NOOP("Beschreibung", "Schallgeschwindigkeit a₀"), "", "m/s", calc::Muster::f5_1,
     auspuff, QT_TRANSLATE_NOOP("Beschreibung", "a₀ = √(1,4 · 287 J/(kg·K) · T) mit T der Abgastemperatur in Kelvin, oder wie eingegeben.")},
    {Kennzahl::auspuff_steuerzeit, Tafel::auspuff, QT_TRANSLATE_NOOP("Beschreibung", "Steuerzeit Auslass θ"), "", QT_TRANSLATE_NOOP("Beschreibung", "°KW"), calc::Muster::f5_3, auspuff,
     QT_TRANSLATE_NOOP("Beschreibung", "Wie lange der Auslass offen ist, mit Schränkung: nach ihr wird L_t bemessen.")},
    {Kennzahl::resonanzlaenge, Tafel::auspuff, QT_TRANSLATE_NOOP("Beschreibung", "L_t ab Kolbenoberkante am Auslass"), "", "mm", calc::Muster::f5_1,
     auspuff,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Resonanzlänge L_t = a₀ · θ / (12 · N) m, gemessen von der Kolbenoberkante am Auslass (wo der Krümmer mit dem Kanal beginnt) bis zum engen Ende des Gegenkonus.")},
    {Kennzahl::flanschlaenge, Tafel::auspuff, QT_TRANSLATE_NOOP("Beschreibung", "L_t ab Zylinderflansch"), "", "mm", calc::Muster::f5_1, auspuff,
     QT_TRANSLATE_NOOP("Beschreibung", "L_t weniger der Kanallänge im Zylinder: vom Flansch bis zum engen Ende des Gegenkonus.")},
    {Kennzahl::auslassflaeche, Tafel::auspuff, QT_TRANSLATE_NOOP("Beschreibung", "Auslassfläche A"), "", QT_TRANSLATE_NOOP("Beschreibung", "mm²"), calc::Muster::f5_1, auspuff,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Fläche des Auslasses ganz offen: eingegeben, oder die der Auslassfenster bis zu ihrer Höhe.")},
    {Kennzahl::exd, Tafel::auspuff, "EXD", "", "mm", calc::Muster::f5_1, auspuff,
     QT_TRANSLATE_NOOP("Beschreibung", "Der gleichwertige Durchmesser des Auslasses, √(4 · A / π): der Krümmer beginnt mit ihm.")},
    {Kennzahl::kopf_brennraum, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Brennraumvolumen (cm³)"), QT_TRANSLATE_NOOP("Beschreibung", "heute"), "", calc::Muster::f5_3, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "Das Volumen über dem Kolben in OT; mit der Dichtung Δ um π/4 · B² · Δ größer.")},
    {Kennzahl::kopf_brennraum_dichtung, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Brennraumvolumen (cm³)"), QT_TRANSLATE_NOOP("Beschreibung", "mit Dichtung Δ"), "", calc::Muster::f5_3, kopf_dichtung,
     QT_TRANSLATE_NOOP("Beschreibung", "Das Volumen über dem Kolben in OT; mit der Dichtung Δ um π/4 · B² · Δ größer.")},
    {Kennzahl::kopf_quetschspalt, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Quetschspalt (mm)"), QT_TRANSLATE_NOOP("Beschreibung", "heute"), "", calc::Muster::f5_3, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Quetschspalt; mit der Dichtung um Δ größer.")},
    {Kennzahl::kopf_quetschspalt_dichtung, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Quetschspalt (mm)"), QT_TRANSLATE_NOOP("Beschreibung", "mit Dichtung Δ"), "", calc::Muster::f5_3, kopf_dichtung,
     QT_TRANSLATE_NOOP("Beschreibung", "Der Quetschspalt; mit der Dichtung um Δ größer.")},
    {Kennzahl::kopf_geometrisch, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Verdichtung geometrisch"), QT_TRANSLATE_NOOP("Beschreibung", "heute"), "", calc::Muster::f5_2, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "(V_h + V_c) / V_c mit dem Hubraum V_h und dem Brennraumvolumen V_c.")},
    {Kennzahl::kopf_geometrisch_dichtung, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Verdichtung geometrisch"), QT_TRANSLATE_NOOP("Beschreibung", "mit Dichtung Δ"), "", calc::Muster::f5_2, kopf_dichtung,
     QT_TRANSLATE_NOOP("Beschreibung", "(V_h + V_c) / V_c mit dem Hubraum V_h und dem Brennraumvolumen V_c.")},
    {Kennzahl::kopf_effektiv, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Verdichtung effektiv"), QT_TRANSLATE_NOOP("Beschreibung", "heute"), "", calc::Muster::f5_2, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "(V_t + V_c) / V_c: V_t ist das Volumen von OT bis zur Kante des Kanals, der zuletzt schließt.")},
    {Kennzahl::kopf_effektiv_dichtung, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Verdichtung effektiv"), QT_TRANSLATE_NOOP("Beschreibung", "mit Dichtung Δ"), "", calc::Muster::f5_2, kopf_dichtung,
     QT_TRANSLATE_NOOP("Beschreibung", "(V_t + V_c) / V_c: V_t ist das Volumen von OT bis zur Kante des Kanals, der zuletzt schließt.")},
    {Kennzahl::kopf_gefangen, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Gefangenes Volumen (cm³)"), QT_TRANSLATE_NOOP("Beschreibung", "heute"), "", calc::Muster::f5_3, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "V_t + V_c: das Volumen über dem Kolben, wenn der letzte Kanal schließt.")},
    {Kennzahl::kopf_gefangen_dichtung, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "Gefangenes Volumen (cm³)"), QT_TRANSLATE_NOOP("Beschreibung", "mit Dichtung Δ"), "", calc::Muster::f5_3, kopf_dichtung,
     QT_TRANSLATE_NOOP("Beschreibung", "V_t + V_c: das Volumen über dem Kolben, wenn der letzte Kanal schließt.")},
    {Kennzahl::kopf_msv, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "MSV (m/s)"), QT_TRANSLATE_NOOP("Beschreibung", "heute"), "", calc::Muster::f5_2, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "Die größte Geschwindigkeit des Gases, das die Quetschkante zwischen dem Schließen des Auslasses und OT nach innen verlässt, bei der Drehzahl (docs/head.md).")},
    {Kennzahl::kopf_msv_dichtung, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "MSV (m/s)"), QT_TRANSLATE_NOOP("Beschreibung", "mit Dichtung Δ"), "", calc::Muster::f5_2, kopf_dichtung,
     QT_TRANSLATE_NOOP("Beschreibung", "Die größte Geschwindigkeit des Gases, das die Quetschkante zwischen dem Schließen des Auslasses und OT nach innen verlässt, bei der Drehzahl (docs/head.md).")},
    {Kennzahl::kopf_msv_winkel, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "MSV bei (°KW v. OT)"), QT_TRANSLATE_NOOP("Beschreibung", "heute"), "", calc::Muster::f5_2, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo die Quetschgeschwindigkeit am größten ist, in °KW vor OT.")},
    {Kennzahl::kopf_msv_winkel_dichtung, Tafel::kopf, QT_TRANSLATE_NOOP("Beschreibung", "MSV bei (°KW v. OT)"), QT_TRANSLATE_NOOP("Beschreibung", "mit Dichtung Δ"), "", calc::Muster::f5_2, kopf_dichtung,
     QT_TRANSLATE_NOOP("Beschreibung", "Wo die Quetschgeschwindigkeit am größten ist, in °KW vor OT.")},
    {Kennzahl::quetschanteil, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Quetschflächenanteil"), "", "", calc::Muster::f5_3, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "Die Fläche der Quetschkante als Anteil der Bohrungsfläche.")},
    {Kennzahl::quetschdurchmesser, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Quetschkantendurchmesser"), "", "mm", calc::Muster::f5_2, kopf_grund,
     QT_TRANSLATE_NOOP("Beschreibung", "Der innere Durchmesser der Quetschkante, d = B − 2 · Breite.")},
    {Kennzahl::kurbelgehaeuse_verdichtung, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Kurbelgehäuseverdichtung"), "", "", calc::Muster::f5_3, kopf_grund | menge({Eingabe::kurbelgehaeuse, Eingabe::kurbelgehaeuse_ut}),
     QT_TRANSLATE_NOOP("Beschreibung", "V_KG,OT / V_KG,UT mit V_KG,UT = V_KG,OT − V_h.")},
    {Kennzahl::vergaser, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Vergaserdurchmesser"), "", "mm", calc::Muster::f5_1, kopf_grund | menge({Eingabe::vergaserkonstante}),
     QT_TRANSLATE_NOOP("Beschreibung", "D = K · √(V · N) nach Jennings, V in Litern, N die Drehzahl.")},
    {Kennzahl::vergaser_geschwindigkeit, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Gasgeschwindigkeit im Vergaser"), "", "m/s", calc::Muster::f5_1, kopf_grund | menge({Eingabe::vergaserkonstante}),
     QT_TRANSLATE_NOOP("Beschreibung", "Die mittlere Geschwindigkeit des Hubraums, einmal je Umdrehung durch den ganzen Querschnitt des Vergasers gesaugt.")},
    {Kennzahl::fuer_effektiv_brennraum, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Brennraum für Soll effektiv"), "", QT_TRANSLATE_NOOP("Beschreibung", "cm³"), calc::Muster::f5_3, kopf_grund | menge({Eingabe::ziel_effektiv}),
     QT_TRANSLATE_NOOP("Beschreibung", "Das Brennraumvolumen, das die Soll-Verdichtung effektiv gibt.")},
    {Kennzahl::fuer_effektiv_tiefe, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Abdrehen für Soll effektiv"), "", "mm", calc::Muster::f5_3, kopf_grund | menge({Eingabe::ziel_effektiv}),
     QT_TRANSLATE_NOOP("Beschreibung", "Wie tief der Kopf an der Bohrung abzudrehen ist (oder die Dichtung dünner); negativ: eine so viel dickere Dichtung.")},
    {Kennzahl::fuer_effektiv_quetschspalt, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Quetschspalt danach (effektiv)"), "", "mm", calc::Muster::f5_3, kopf_grund | menge({Eingabe::ziel_effektiv}),
     QT_TRANSLATE_NOOP("Beschreibung", "Der Quetschspalt nach dem Abdrehen für die Soll-Verdichtung effektiv.")},
    {Kennzahl::fuer_geometrisch_brennraum, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Brennraum für Soll geometrisch"), "", QT_TRANSLATE_NOOP("Beschreibung", "cm³"), calc::Muster::f5_3, kopf_grund | menge({Eingabe::ziel_geometrisch}),
     QT_TRANSLATE_NOOP("Beschreibung", "Das Brennraumvolumen, das die Soll-Verdichtung geometrisch gibt.")},
    {Kennzahl::fuer_geometrisch_tiefe, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Abdrehen für Soll geometrisch"), "", "mm", calc::Muster::f5_3, kopf_grund | menge({Eingabe::ziel_geometrisch}),
     QT_TRANSLATE_NOOP("Beschreibung", "Wie tief der Kopf an der Bohrung abzudrehen ist (oder die Dichtung dünner); negativ: eine so viel dickere Dichtung.")},
    {Kennzahl::fuer_geometrisch_quetschspalt, Tafel::kopf_kennwerte, QT_TRANSLATE_NOOP("Beschreibung", "Quetschspalt danach (geometrisch)"), "", "mm", calc::Muster::f5_3, kopf_grund | menge({Eingabe::ziel_geometrisch}),
     QT_TRANSLATE_NOOP("Beschreibung", "Der Quetschspalt nach dem Abdrehen für die Soll-Verdichtung geometrisch.")},
});

inline constexpr std::size_t kennzahl_anzahl = kennzahlen.size();

constexpr const KennzahlInfo& kennzahl_info(Kennzahl k) { return kennzahlen[static_cast<std::size_t>(k)]; }

// A table's layout: its rows' and columns' captions in the order of the list, and where a figure
// stands in it.
struct Tafelplatz {
    std::size_t zeile;
    std::size_t spalte;
};
struct Tafelform {
    std::vector<std::string_view> zeilen;
    std::vector<std::string_view> spalten;  // empty for "Kennwerte": one value column
};
Tafelform tafelform(Tafel tafel);
Tafelplatz tafelplatz(Kennzahl k);

// Every figure's value where it is computed.
using Kennwerte = std::array<std::optional<double>, kennzahl_anzahl>;

// A figure's text by its pattern, as the main window and varnholt-batch write it, but never
// "-0,000"; empty where it is not computed. A length in the unit shown (calc::laenge_schreiben).
std::string kennzahl_text(const Kennwerte& werte, Kennzahl k, calc::Separators sep,
                          calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

// Whether a unit of these lists is a length, "mm" or "mm v. OT": areas and volumes stay metric.
bool ist_laenge(const Beschreibung& einheit);
// A unit of these lists as shown, translated: a length's in the unit ("in", "in v. OT").
std::string_view einheit_text(const Beschreibung& einheit, calc::Laengeneinheit laenge);

// An input's text as the window shows it: the engine keeps its lengths in millimetres, so that
// switching the unit loses nothing typed; in inches a length that reads is shown with one decimal
// more than the millimetres' three. Any other input, and any text that is no number, as it is.
std::string eingabe_zeigen(Eingabe e, std::string_view mm_text, calc::Laengeneinheit einheit, calc::Separators sep);
// The text typed in the unit shown, for the engine in millimetres: the decimal typed times 25,4
// exactly ("1,5" in is "38,1"); a text that is no number as it is, so that the hint names it.
std::string eingabe_in_mm(Eingabe e, std::string_view text, calc::Laengeneinheit einheit, calc::Separators sep);

// A number text without the sign of a value that rounds to zero ("-0,000" as " 0,000").
std::string ohne_minus_null(std::string text);

}  // namespace diagramm
