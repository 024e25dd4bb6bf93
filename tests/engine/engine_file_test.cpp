// The engine file, which the Steuerdiagramm opens and saves and both programs hand each other:
// a file as version 0.5 writes it read back to the letter and written again byte for byte, the
// main window's hand-over of 0.5 read, and every refusal with its whole message.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_file.h"

using diagramm::Eingabe;

namespace {

// An engine saved by the Steuerdiagramm of version 0.5, every kind of input in it.
const std::string datei_05 = R"({
  "varnholt": 1,
  "name": "NS1 „getunt“",
  "fields": {
    "ein_hub": "41.4",
    "ein_bohr": "45",
    "ein_pleuel": "85",
    "ein_kolben": "",
    "ein_schraenkung": "-1.5",
    "ein_zuendwinkel": "1.85e1",
    "kolbenstand": "-0.3",
    "ein_abstand_a": "27.25",
    "ein_abstand_u": "35",
    "ein_abstand_e": ""
  },
  "rpm": "9500",
  "clearance": "6.1",
  "exhaust.ports": "2",
  "exhaust.width": "14.5",
  "exhaust.developed_width": "",
  "exhaust.radius": "2",
  "exhaust.height": "16",
  "transfer.ports": "",
  "transfer.width": "",
  "transfer.developed_width": "14.5",
  "transfer.radius": "",
  "transfer.height": "",
  "intake.ports": "",
  "intake.width": "",
  "intake.developed_width": "",
  "intake.radius": "",
  "intake.height": "",
  "sta_target": "13.2",
  "pipe.class": "gp",
  "pipe.stages": "3",
  "pipe.proportions": "0.1 0.275 0.183 0.092 0.11 0.24",
  "pipe.temperature": "620.5",
  "pipe.speed_of_sound": "",
  "pipe.port_area": "",
  "pipe.port_length": "40",
  "pipe.seam": "5",
  "pipe.thickness": "1"
}
)";

// Its inputs under German separators; every other one is empty.
const std::vector<std::pair<Eingabe, std::string>> gelesen_05{
    {Eingabe::hub, "41,4"},
    {Eingabe::bohrung, "45"},
    {Eingabe::pleuel, "85"},
    {Eingabe::schraenkung, "-1,5"},
    {Eingabe::zuendwinkel, "1,85e1"},
    {Eingabe::kolbenstand, "-0,3"},
    {Eingabe::abstand_a, "27,25"},
    {Eingabe::abstand_u, "35"},
    {Eingabe::drehzahl, "9500"},
    {Eingabe::brennraum, "6,1"},
    {Eingabe::auslass_anzahl, "2"},
    {Eingabe::auslass_breite, "14,5"},
    {Eingabe::auslass_radius, "2"},
    {Eingabe::auslass_hoehe, "16"},
    {Eingabe::ueberstroemer_abwicklung, "14,5"},
    // One target STA, as 0.5 kept it, is every kind's.
    {Eingabe::sta_ziel, "13,2"},
    {Eingabe::sta_ziel_u, "13,2"},
    {Eingabe::sta_ziel_e, "13,2"},
    {Eingabe::sta_ziel_v, "13,2"},
    {Eingabe::auspuffklasse, "Straßenrennen"},
    {Eingabe::diffusorstufen, "3"},
    {Eingabe::anteile, "0,1; 0,275; 0,183; 0,092; 0,11; 0,24"},
    {Eingabe::abgastemperatur, "620,5"},
    {Eingabe::kanallaenge, "40"},
    {Eingabe::nahtzugabe, "5"},
    {Eingabe::blechdicke, "1"},
};

diagramm::Motor motor_aus(const std::vector<std::pair<Eingabe, std::string>>& texte) {
    diagramm::Motor m;
    for (const auto& [e, text] : texte) m[e] = text;
    return m;
}

// The reason the reader gives, or "gelesen" where it takes the file.
std::string grund(const std::string& inhalt) {
    try {
        diagramm::read_engine_file(inhalt, calc::deutsch);
        return "gelesen";
    } catch (const diagramm::EngineFileError& e) {
        return e.what();
    }
}

}  // namespace

TEST(EngineFile, DateiDerVersion05WirdGelesenWieGeschrieben) {
    const diagramm::EngineFile m = diagramm::read_engine_file(datei_05, calc::deutsch);
    EXPECT_EQ(m.name, "NS1 „getunt“");
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        std::string erwartet;
        for (const auto& [id, text] : gelesen_05)
            if (id == e.id) erwartet = text;
        EXPECT_EQ(m.motor[e.id], erwartet) << e.name;
    }
    EXPECT_EQ(m.motor, motor_aus(gelesen_05));
    // Written again, under either separators, it is the same file.
    EXPECT_EQ(diagramm::write_engine_file(m, calc::deutsch), datei_05);
    EXPECT_EQ(diagramm::write_engine_file(diagramm::read_engine_file(datei_05, calc::englisch), calc::englisch),
              datei_05);
}

// The main window of 0.5 hands over its name and its ten fields alone.
TEST(EngineFile, UebergabeDesHauptfenstersDerVersion05) {
    const std::string uebergabe = R"({
  "varnholt": 1,
  "name": "Motor aus dem Hauptfenster",
  "fields": {
    "ein_hub": "44",
    "ein_bohr": "38",
    "ein_pleuel": "85",
    "ein_kolben": "50",
    "ein_schraenkung": "2",
    "ein_zuendwinkel": "19",
    "kolbenstand": "-0.3",
    "ein_abstand_a": "26",
    "ein_abstand_u": "35",
    "ein_abstand_e": ""
  }
}
)";
    const diagramm::EngineFile m = diagramm::read_engine_file(uebergabe, calc::deutsch);
    EXPECT_EQ(m.name, "Motor aus dem Hauptfenster");
    EXPECT_EQ(m.motor, motor_aus({{Eingabe::hub, "44"},
                                  {Eingabe::bohrung, "38"},
                                  {Eingabe::pleuel, "85"},
                                  {Eingabe::kolben, "50"},
                                  {Eingabe::schraenkung, "2"},
                                  {Eingabe::zuendwinkel, "19"},
                                  {Eingabe::kolbenstand, "-0,3"},
                                  {Eingabe::abstand_a, "26"},
                                  {Eingabe::abstand_u, "35"}}));
}

// A text of blanks alone is an input left empty, whichever blanks the number reading trims: in
// a number field, the proportions and the class alike.
TEST(EngineFile, LeereTexteSindNichtAngegeben) {
    for (const std::string leer : {" ", "\\t", "\\r\\n", " \\u000b\\f ", "\\u0001"}) {
        const std::string datei = R"({"varnholt": 1, "fields": {"ein_hub": ")" + leer + R"("}, "rpm": ")" + leer +
                                  R"(", "pipe.proportions": ")" + leer + R"(", "pipe.class": ")" + leer + R"("})";
        const diagramm::EngineFile m = diagramm::read_engine_file(datei, calc::deutsch);
        EXPECT_EQ(m.motor, motor_aus({})) << leer;
    }
}

TEST(EngineFile, VerweigertMitGrund) {
    const std::string punkt = " ist keine Zahl mit Punkt als Dezimaltrennzeichen";
    std::string groesste = R"({"varnholt": 1})";
    groesste.resize(diagramm::engine_file_max_bytes, ' ');
    const std::size_t tiefe = diagramm::engine_file_max_bytes / 2;
    const struct {
        const char* fall;
        std::string inhalt;
        std::string grund;
    } faelle[] = {
        {"leer", "", "keine Motordatei von Varnholt (kein gültiges JSON)"},
        {"kein JSON", R"({"varnholt": 1, )", "keine Motordatei von Varnholt (kein gültiges JSON)"},
        {"kein UTF-8", "{\"varnholt\": 1, \"name\": \"S\xff\"}", "keine Motordatei von Varnholt (kein gültiges JSON)"},
        {"Liste", "[1, 2]", "keine Motordatei von Varnholt"},
        {"ohne Version", R"({"name": "S51"})", "keine Motordatei von Varnholt"},
        // As deep as the largest file allows: read without running out of stack.
        {"tief geschachtelt", std::string(tiefe, '[') + std::string(tiefe, ']'), "keine Motordatei von Varnholt"},
        {"Version als Text", R"({"varnholt": "1"})", "keine Motordatei von Varnholt (\"varnholt\" ist keine Version)"},
        {"Version 0", R"({"varnholt": 0})", "keine Motordatei von Varnholt (\"varnholt\" ist keine Version)"},
        {"Version 1.0", R"({"varnholt": 1.0})", "keine Motordatei von Varnholt (\"varnholt\" ist keine Version)"},
        {"Version 2", R"({"varnholt": 2, "fields": {}})",
         "Version 2 einer Motordatei, die erst eine neuere Version von Varnholt liest"},
        {"Schlüssel zweimal", R"({"varnholt": 1, "rpm": "1", "rpm": "2"})", "der Schlüssel „rpm“ steht zweimal darin"},
        {"Feld zweimal", R"({"varnholt": 1, "fields": {"ein_hub": "44", "ein_hub": "45"}})",
         "der Schlüssel „ein_hub“ steht zweimal darin"},
        {"Name kein Text", R"({"varnholt": 1, "name": 51})", "„name“ ist kein Text"},
        {"Felder kein Objekt", R"({"varnholt": 1, "fields": []})", "„fields“ ist kein Objekt"},
        {"fremdes Feld", R"({"varnholt": 1, "fields": {"aus_hubraum": "50"}})", "unbekanntes Feld „aus_hubraum“"},
        {"Schlüssel in den Feldern", R"({"varnholt": 1, "fields": {"rpm": "9000"}})", "unbekanntes Feld „rpm“"},
        {"Feld neben den Feldern", R"({"varnholt": 1, "ein_hub": "44"})", "unbekannter Schlüssel „ein_hub“"},
        {"fremder Schlüssel", R"({"varnholt": 1, "soll_a": "180"})", "unbekannter Schlüssel „soll_a“"},
        {"Feld kein Text", R"({"varnholt": 1, "fields": {"ein_hub": 44}})", "Hub („ein_hub“) ist kein Text"},
        {"Schlüssel kein Text", R"({"varnholt": 1, "rpm": null})", "Drehzahl („rpm“) ist kein Text"},
        {"Komma im Feld", R"({"varnholt": 1, "fields": {"kolbenstand": "-0,3"}})",
         "Kolbenüber-/unterstand („kolbenstand“): „-0,3“" + punkt},
        {"Komma im Schlüssel", R"({"varnholt": 1, "clearance": "6,1"})", "Brennraumvolumen („clearance“): „6,1“" + punkt},
        {"keine Zahl", R"({"varnholt": 1, "fields": {"ein_bohr": "38 mm"}})", "Bohrung („ein_bohr“): „38 mm“" + punkt},
        {"langer Text", R"({"varnholt": 1, "fields": {"ein_hub": ")" + std::string(70, 'x') + "\"}}",
         "Hub („ein_hub“): „" + std::string(64, 'x') + "…“" + punkt},
        {"NUL im Feld", R"({"varnholt": 1, "fields": {"ein_hub": "4\u00004"}})", "Hub („ein_hub“): „4\\u00004“" + punkt},
        {"Steuerzeichen im Schlüssel", R"({"varnholt": 1, "fields": {"ein\u001b\n": "4"}})",
         "unbekanntes Feld „ein\\u001b\\u000a“"},
        {"NUL in einem Anteil", R"({"varnholt": 1, "pipe.proportions": "0.1 0\u00004"})",
         "Anteile („pipe.proportions“): „0\\u00004“" + punkt},
        {"Motorklasse deutsch", R"({"varnholt": 1, "pipe.class": "Motocross"})",
         "Motorklasse („pipe.class“): „Motocross“ ist keine Motorklasse (road, enduro, mx oder gp)"},
        {"Anteil mit Komma", R"({"varnholt": 1, "pipe.proportions": "0.1 0,41"})",
         "Anteile („pipe.proportions“): „0,41“" + punkt},
        {"so groß wie erlaubt", groesste, "gelesen"},
        {"ein Byte zu groß", groesste + " ", "zu groß für eine Motordatei"},
    };
    for (const auto& f : faelle) EXPECT_EQ(grund(f.inhalt), f.grund) << f.fall;
}

TEST(EngineFile, SchreibenVerweigertMitGrund) {
    const struct {
        const char* fall;
        Eingabe eingabe;
        std::string text;
        std::string grund;
    } faelle[] = {
        {"keine Zahl", Eingabe::hub, "4x", "Hub: „4x“ ist keine Zahl"},
        {"Punkt unter deutschen Trennzeichen", Eingabe::brennraum, "6.1", "Brennraumvolumen: „6.1“ ist keine Zahl"},
        {"keine Motorklasse", Eingabe::auspuffklasse, "Moped", "Motorklasse: „Moped“ ist keine Motorklasse"},
        {"kein Anteil", Eingabe::anteile, "0,1; x", "Anteile: „x“ ist keine Zahl"},
    };
    for (const auto& f : faelle) {
        diagramm::EngineFile datei{"S51", {}};
        datei.motor[f.eingabe] = f.text;
        try {
            diagramm::write_engine_file(datei, calc::deutsch);
            ADD_FAILURE() << f.fall << ": geschrieben";
        } catch (const diagramm::EngineFileError& e) {
            EXPECT_EQ(std::string(e.what()), f.grund) << f.fall;
        }
    }
    EXPECT_THROW(diagramm::write_engine_file({"S\xff", {}}, calc::deutsch), diagramm::EngineFileError);
}

// The unit the lengths are shown in: "unit" beside the name where it is inches, none where it is
// millimetres (as files of 0.5, which read as millimetres); the lengths stay in millimetres.
TEST(EngineFile, LaengeneinheitNebenDemNamen) {
    EXPECT_EQ(diagramm::read_engine_file(datei_05, calc::deutsch).einheit, calc::Laengeneinheit::mm);
    diagramm::EngineFile datei = diagramm::read_engine_file(datei_05, calc::deutsch);
    EXPECT_EQ(diagramm::write_engine_file(datei, calc::deutsch), datei_05);
    datei.einheit = calc::Laengeneinheit::zoll;
    const std::string zoll = diagramm::write_engine_file(datei, calc::deutsch);
    std::string erwartet = datei_05;
    erwartet.insert(erwartet.find("  \"fields\""), "  \"unit\": \"in\",\n");
    EXPECT_EQ(zoll, erwartet);
    const diagramm::EngineFile gelesen = diagramm::read_engine_file(zoll, calc::deutsch);
    EXPECT_EQ(gelesen.einheit, calc::Laengeneinheit::zoll);
    EXPECT_EQ(gelesen.motor, datei.motor);
    EXPECT_EQ(diagramm::read_engine_file(R"({"varnholt": 1, "unit": "mm"})", calc::deutsch).einheit,
              calc::Laengeneinheit::mm);

    EXPECT_EQ(grund(R"({"varnholt": 1, "unit": "inch"})"), "„unit“ ist „inch“ statt „mm“ oder „in“");
    EXPECT_EQ(grund(R"({"varnholt": 1, "unit": "IN"})"), "„unit“ ist „IN“ statt „mm“ oder „in“");
    EXPECT_EQ(grund(R"({"varnholt": 1, "unit": 25.4})"), "„unit“ ist kein Text");
}
