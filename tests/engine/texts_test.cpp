// The engine's texts in English: with English chosen a failure, a warning, a refusal, a caption and
// an export come out in English with their values put in as the regional settings write them, and
// in German again once German is chosen back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/base_calculation.h"
#include "engine/engine_file.h"
#include "engine/evaluation.h"
#include "engine/export_text.h"
#include "numtext/texts.h"

using diagramm::Eingabe;

namespace {

diagramm::Auswertung mit(std::initializer_list<std::pair<Eingabe, std::string>> aenderungen) {
    diagramm::Motor m = diagramm::start_motor(calc::deutsch);
    for (const auto& [e, text] : aenderungen) m[e] = text;
    return diagramm::auswerten(m, calc::deutsch, "1");
}

std::string basis_hinweis(const char* hub) {
    calc::MemoryFields f;
    for (const auto& [feld, text] : {std::pair{calc::Field::ein_hub, hub}, {calc::Field::ein_bohr, "38"},
                                     {calc::Field::ein_pleuel, "85"}, {calc::Field::ein_schraenkung, "0"},
                                     {calc::Field::ein_zuendwinkel, "19"}})
        f.set_text(feld, text);
    calc::basis_berechnen(f, calc::deutsch);
    return f.text(calc::Field::hinweis);
}

std::string dateifehler(const char* inhalt) {
    try {
        diagramm::read_engine_file(inhalt, calc::deutsch);
    } catch (const diagramm::EngineFileError& e) {
        return e.what();
    }
    return {};
}

std::string erste_zeile(const std::string& csv) { return csv.substr(3, csv.find('\r') - 3); }

struct Fall {
    const char* was;
    std::function<std::string()> text;
    std::string deutsch, englisch;
};

class EnglishTexts : public ::testing::Test {
protected:
    void TearDown() override { numtext::sprache_waehlen(numtext::Sprache::deutsch); }
};

TEST_F(EnglishTexts, ComeOutInTheLanguageChosenAndBack) {
    const Fall faelle[] = {
        {"the base calculation's failure", [] { return basis_hinweis("x"); },
         "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben", "Please enter (valid) values at \"Basic inputs\""},
        {"the base calculation's success", [] { return basis_hinweis("44"); }, "Hinweise", "Notes"},
        {"the other decimal separator", [] { return mit({{Eingabe::hub, "39.5"}}).hinweis; },
         "Hub: „39.5“ ist hier keine Zahl: bitte „,“ als Dezimaltrennzeichen eingeben, wie es die "
         "Ländereinstellungen vorgeben",
         "Stroke: \"39.5\" is no number here: please enter \",\" as the decimal separator, as the regional "
         "settings have it"},
        {"the transfer before the exhaust",
         [] { return mit({{Eingabe::abstand_a, "30"}, {Eingabe::abstand_u, "28,5"}}).warnung; },
         "Achtung: der Überströmer öffnet vor dem Auslass (Vorauslass -4,247 °KW): seine Kante liegt über der "
         "Auslasskante. Die effektive Verdichtung zählt ab dem Überströmer, der zuletzt schließt.",
         "Warning: the transfer opens before the exhaust (blowdown -4,247 °CA): its edge lies above the exhaust "
         "edge. The trapped compression counts from the transfer, which closes last."},
        {"a window's failure",
         [] { return mit({{Eingabe::auslass_breite, "30"}, {Eingabe::auslass_hoehe, "0"}}).hinweis; },
         "Auslass Fensterhöhe: Bitte bei \"Auslass\" eine (korrekte) Fensterhöhe über 0 eingeben",
         "Exhaust window height: Please enter a (valid) window height above 0 at \"Exhaust\""},
        {"the pipe's proportions",
         [] {
             return mit({{Eingabe::drehzahl, "7000"}, {Eingabe::auspuffklasse, "Straße"},
                         {Eingabe::auslassflaeche, "400"}, {Eingabe::anteile, "0,5 0,5"}})
                 .auspuff_fehler;
         },
         "Bitte bei \"Anteile\" für 2 Stufen 5 Anteile über 0 eingeben",
         "Please enter 5 proportions above 0 for 2 stages at \"Proportions\""},
        {"the engine file's refusal", [] { return dateifehler(R"({"varnholt": 1, "fields": {"ein_hub": "x"}})"); },
         "Hub („ein_hub“): „x“ ist keine Zahl mit Punkt als Dezimaltrennzeichen",
         "Stroke (\"ein_hub\"): \"x\" is no number with a point as the decimal separator"},
        {"a unit", [] { return std::string(diagramm::eingabe_info(Eingabe::zuendwinkel)->einheit); }, "°KW v. OT",
         "°CA BTDC"},
        {"the port events' columns",
         [] {
             std::string t;
             for (const std::string_view s : diagramm::tafelform(diagramm::Tafel::steuerzeiten).spalten)
                 t += std::string(s) + "|";
             return t;
         },
         "öffnet|schließt|Dauer|", "opens|closes|duration|"},
        {"the degree table's header", [] { return erste_zeile(diagramm::gradtabelle_csv_text(mit({}), calc::deutsch)); },
         "°KW;ohne Schränkung (mm);mit Schränkung (mm)", "°CA;without offset (mm);with offset (mm)"},
    };
    for (const numtext::Sprache s : {numtext::Sprache::englisch, numtext::Sprache::deutsch}) {
        numtext::sprache_waehlen(s);
        for (const Fall& f : faelle)
            EXPECT_EQ(f.text(), s == numtext::Sprache::deutsch ? f.deutsch : f.englisch) << f.was;
    }
}

TEST_F(EnglishTexts, TheHintIsKnownInEitherLanguage) {
    numtext::sprache_waehlen(numtext::Sprache::englisch);
    const std::string englisch = basis_hinweis("44");
    numtext::sprache_waehlen(numtext::Sprache::deutsch);
    EXPECT_TRUE(calc::ist_hinweis_text(englisch));
    EXPECT_TRUE(calc::ist_hinweis_text(basis_hinweis("44")));
    EXPECT_FALSE(calc::ist_hinweis_text(basis_hinweis("x")));
}

}  // namespace
