// The Steuerdiagramm's lengths in inches: every length it writes is the millimetres' value
// divided by 25,4 and rounded to one decimal more (tests/engine/inch_check.h, exact in whole
// numbers); every other figure is the millimetres' text; an input typed in inches is kept as the
// exact millimetres, and a length in millimetres is shown in inches and back unchanged.
#include <gtest/gtest.h>

#include <string>

#include "engine/evaluation.h"
#include "engine/export_text.h"
#include "tests/engine/inch_check.h"

using calc::Laengeneinheit;
using diagramm::Eingabe;

namespace {

// The S51 with the windows and a pipe: every figure computed.
diagramm::Motor voller_motor(calc::Separators sep) {
    diagramm::Motor m = diagramm::start_motor(sep);
    const std::pair<Eingabe, const char*> werte[] = {
        {Eingabe::drehzahl, "9000"},           {Eingabe::brennraum, "5,8"},          {Eingabe::auslass_anzahl, "1"},
        {Eingabe::auslass_breite, "28"},       {Eingabe::auslass_hoehe, "12"},       {Eingabe::auslass_radius, "3"},
        {Eingabe::ueberstroemer_anzahl, "2"},  {Eingabe::ueberstroemer_breite, "12"}, {Eingabe::ueberstroemer_hoehe, "8"},
        {Eingabe::einlass_anzahl, "1"},        {Eingabe::einlass_breite, "26"},      {Eingabe::einlass_hoehe, "20"},
        {Eingabe::soll_a, "190"},              {Eingabe::soll_u, "125"},             {Eingabe::soll_e, "140"},
        {Eingabe::sta_ziel, "15"},             {Eingabe::zuendabstand, "2,5"},       {Eingabe::auspuffklasse, "Motocross"},
        {Eingabe::sta_ziel_u, "15"},           {Eingabe::sta_ziel_e, "15"},          {Eingabe::sta_ziel_v, "15"},
        {Eingabe::kanallaenge, "30"},          {Eingabe::quetschspalt, "1"},         {Eingabe::quetschbreite, "8"},
        {Eingabe::kurbelgehaeuse, "400"},      {Eingabe::dichtung, "-0,1"},          {Eingabe::ziel_effektiv, "6,5"},
        {Eingabe::ziel_geometrisch, "10"},
    };
    for (const auto& [e, text] : werte) {
        std::string t = text;
        if (sep.dezimal.utf8() == ".")
            for (char& c : t)
                if (c == ',') c = '.';
        m[e] = t;
    }
    return m;
}

int stellen(calc::Muster muster) { return static_cast<int>(muster) + 2; }

TEST(Inches, EveryLengthIsTheMillimetresDividedExactly) {
    for (const calc::Separators sep : {calc::deutsch, calc::englisch}) {
        const diagramm::Motor m = voller_motor(sep);
        const diagramm::Auswertung mm = diagramm::auswerten(m, sep, "1");
        const diagramm::Auswertung zoll = diagramm::auswerten(m, sep, "1", Laengeneinheit::zoll);
        ASSERT_TRUE(calc::ist_hinweis_text(mm.hinweis)) << mm.hinweis;
        int laengen = 0;
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) {
            SCOPED_TRACE(k.zeile.quelle);
            const auto& wert = mm.werte[static_cast<std::size_t>(k.id)];
            ASSERT_TRUE(wert.has_value());
            if (!diagramm::ist_laenge(k.einheit)) {
                EXPECT_EQ(zoll.text(k.id), mm.text(k.id));
                continue;
            }
            ++laengen;
            EXPECT_EQ(zoll_pruefung::gerundet(*wert, zoll.text(k.id), stellen(k.muster), sep), "");
        }
        EXPECT_EQ(laengen, 12);
        // The degree table's rows, as the window and the CSV write them.
        const std::string csv = diagramm::gradtabelle_csv_text(zoll, sep);
        EXPECT_NE(csv.find("ohne Schränkung (in)"), std::string::npos);
        ASSERT_FALSE(zoll.gradtabelle.zeilen().empty());
        for (const calc::GradZeile& z : zoll.gradtabelle.zeilen()) {
            const calc::GradZeileText t = calc::gradzeile_text(z, sep, Laengeneinheit::zoll);
            EXPECT_EQ(zoll_pruefung::gerundet(z.s_0, t.s_0, 4, sep), "") << z.winkel;
            EXPECT_EQ(zoll_pruefung::gerundet(z.s_e, t.s_e, 4, sep), "") << z.winkel;
            EXPECT_NE(csv.find(t.s_e.substr(t.s_e.find_first_not_of(' '))), std::string::npos);
        }
        // The pipe's sections and patterns, by the table the tab and the CSV show.
        ASSERT_TRUE(zoll.auspuff.has_value());
        const auto abschnitte = diagramm::abschnitt_zeilen(zoll);
        const auto abwicklungen = diagramm::abwicklung_zeilen(zoll);
        ASSERT_EQ(abschnitte.size(), zoll.auspuff->abschnitte.size());
        for (std::size_t i = 0; i < abschnitte.size(); ++i) {
            const calc::Rohrabschnitt& r = zoll.auspuff->abschnitte[i];
            const calc::Abwicklung& w = zoll.auspuff->abwicklungen[i];
            SCOPED_TRACE(r.name);
            EXPECT_EQ(zoll_pruefung::gerundet(r.laenge, abschnitte[i][1], 2, sep), "");
            EXPECT_EQ(zoll_pruefung::gerundet(r.d_ein, abschnitte[i][2], 2, sep), "");
            EXPECT_EQ(zoll_pruefung::gerundet(r.d_aus, abschnitte[i][3], 2, sep), "");
            EXPECT_EQ(abschnitte[i][4], diagramm::abschnitt_zeilen(mm)[i][4]);
            if (w.form == calc::Form::kegel) {
                EXPECT_EQ(zoll_pruefung::gerundet(w.r_innen, abwicklungen[i][1], 2, sep), "");
                EXPECT_EQ(zoll_pruefung::gerundet(w.r_aussen, abwicklungen[i][2], 2, sep), "");
            } else {
                EXPECT_EQ(zoll_pruefung::gerundet(w.breite, abwicklungen[i][4], 2, sep), "");
                EXPECT_EQ(zoll_pruefung::gerundet(w.laenge, abwicklungen[i][5], 2, sep), "");
            }
        }
        const std::string rohr = diagramm::auspuff_csv_text(zoll, sep);
        for (const char* kopf : {"Länge (in)", "d ein (in)", "r innen (in)", "Zuschnitt Länge (in)"})
            EXPECT_NE(rohr.find(kopf), std::string::npos) << kopf;
        EXPECT_EQ(rohr.find("(mm)"), std::string::npos);
        // The target edges: in the unit shown, and in millimetres for the input that takes them.
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(zoll.sollkanten[i] && mm.sollkanten[i]);
            EXPECT_EQ(zoll.sollkanten[i]->kante_mm, mm.sollkanten[i]->kante);
            const auto kante = static_cast<double>(*calc::zahl_lesen(mm.sollkanten[i]->kante_mm, sep));
            EXPECT_EQ(zoll_pruefung::gerundet(kante, zoll.sollkanten[i]->kante, 4, sep), "") << kante;
        }
        // The areas stay in mm², the inputs' CSV writes lengths in inches.
        EXPECT_EQ(diagramm::flaechen_csv_text(zoll, sep), diagramm::flaechen_csv_text(mm, sep));
        const std::string eingaben = diagramm::eingaben_csv_text("S51", m, sep, Laengeneinheit::zoll);
        const std::string t = sep.dezimal.utf8() == "," ? "Hub;1,7323;in\r\n" : "Hub,1.7323,in\r\n";
        EXPECT_NE(eingaben.find(t), std::string::npos) << eingaben;
        EXPECT_EQ(diagramm::eingaben_csv_text("S51", m, sep), diagramm::eingaben_csv_text("S51", m, sep, Laengeneinheit::mm));
    }
}

struct Eingabefall {
    Eingabe e;
    const char* zoll;  // typed in inches
    const char* mm;    // the engine keeps
};
const Eingabefall eingabefaelle[] = {
    {Eingabe::hub, "1,5", "38,1"},          {Eingabe::hub, "2", "50,8"},
    {Eingabe::bohrung, ",5", "12,7"},        {Eingabe::schraenkung, "-0,0625", "-1,5875"},
    {Eingabe::kolbenstand, "-0", "0"},       {Eingabe::pleuel, " 4,1234 ", "104,73436"},
    {Eingabe::abstand_e, "", ""},            {Eingabe::hub, "abc", "abc"},
    {Eingabe::hub, "1.5", "1.5"},            {Eingabe::hub, "1.000,5", "1.000,5"},
    {Eingabe::hub, "1e1", "254,0000"},      {Eingabe::hub, "1,5e-1", "3,8100"},
    {Eingabe::zuendwinkel, "1,5", "1,5"},    {Eingabe::drehzahl, "9000", "9000"},
    {Eingabe::auslassflaeche, "1,5", "1,5"}, {Eingabe::nahtzugabe, "0,25", "6,35"},
};

TEST(Inches, TypedInchesAreKeptAsExactMillimetres) {
    for (const Eingabefall& f : eingabefaelle) {
        SCOPED_TRACE(f.zoll);
        EXPECT_EQ(diagramm::eingabe_in_mm(f.e, f.zoll, Laengeneinheit::zoll, calc::deutsch), f.mm);
        EXPECT_EQ(diagramm::eingabe_in_mm(f.e, f.zoll, Laengeneinheit::mm, calc::deutsch), f.zoll);
        EXPECT_EQ(diagramm::eingabe_zeigen(f.e, f.zoll, Laengeneinheit::mm, calc::deutsch), f.zoll);
    }
    // Shown in inches with four decimals; the millimetres typed are what the engine keeps.
    const diagramm::Motor m = diagramm::start_motor(calc::deutsch);
    for (const diagramm::EingabeInfo& i : diagramm::eingaben) {
        const std::string gezeigt = diagramm::eingabe_zeigen(i.id, m[i.id], Laengeneinheit::zoll, calc::deutsch);
        if (!diagramm::ist_laenge(i.einheit) || calc::leer(m[i.id])) {
            EXPECT_EQ(gezeigt, m[i.id]) << i.name;
            continue;
        }
        EXPECT_EQ(zoll_pruefung::gerundet(static_cast<double>(*calc::zahl_lesen(m[i.id], calc::deutsch)), gezeigt, 4,
                                          calc::deutsch),
                  "")
            << i.name;
    }
    EXPECT_EQ(diagramm::einheit_text(diagramm::eingabe_info(Eingabe::zuendabstand)->einheit, Laengeneinheit::zoll), "in v. OT");
}

}  // namespace
