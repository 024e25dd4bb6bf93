// The head's figures against the independent reference of tests/data/make_head.py (30 digits, by
// mpmath), the squish velocity's laws, and the refusals naming their input.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "numtext/texts.h"
#include "tuner/kopf.h"

using json = nlohmann::json;

namespace {

long double zahl(const json& v) { return std::stold(v.get<std::string>()); }

std::optional<calc::Ext> wenn(const json& c, const char* key) {
    if (!c.contains(key)) return std::nullopt;
    return calc::Ext(zahl(c.at(key)));
}

calc::KopfZahlen kopf(const json& c) {
    calc::KopfZahlen z;
    z.triebwerk = calc::triebwerk_pruefen(zahl(c.at("stroke")), zahl(c.at("rod")), zahl(c.at("offset")));
    z.bohrung = zahl(c.at("bore"));
    z.x_zu = wenn(c, "x_close");
    z.brennraum = zahl(c.at("chamber_volume"));
    z.quetschspalt = zahl(c.at("squish_clearance"));
    z.quetschbreite = wenn(c, "band_width");
    z.quetschanteil = wenn(c, "squish_ratio");
    z.quetschwinkel = wenn(c, "band_angle").value_or(0);
    z.drehzahl = zahl(c.at("rpm"));
    z.kurbelgehaeuse = wenn(c, "crankcase_volume");
    z.kurbelgehaeuse_ut = wenn(c, "crankcase_volume_bdc");
    z.vergaserkonstante = zahl(c.at("carb_constant"));
    z.dichtung = wenn(c, "gasket_delta");
    z.ziel_effektiv = wenn(c, "target_trapped_cr");
    z.ziel_geometrisch = wenn(c, "target_geometric_cr");
    return z;
}

// Within 1e-12 of the reference's figure (the velocities near TDC, which vanish there, within
// 1e-12 m/s beside it).
void nahe(double got, const json& expected, const char* was, long double absolut = 0) {
    const long double e = zahl(expected);
    EXPECT_LE(std::abs(got - e), 1e-12L * std::abs(e) + absolut) << was << ": " << got << " against " << e;
}

void werte_wie(const calc::Kopfwerte& w, const json& r) {
    nahe(w.brennraum, r.at("chamber_volume"), "chamber_volume");
    nahe(w.quetschspalt, r.at("squish_clearance"), "squish_clearance");
    nahe(w.geometrisch, r.at("geometric_cr"), "geometric_cr");
    ASSERT_EQ(w.effektiv.has_value(), r.contains("trapped_cr"));
    if (w.effektiv) {
        nahe(*w.effektiv, r.at("trapped_cr"), "trapped_cr");
        nahe(*w.gefangen, r.at("trapped_volume"), "trapped_volume");
    }
    const json& kurve = r.at("curve");
    ASSERT_EQ(w.kurve.size(), kurve.size());
    for (std::size_t i = 0; i < kurve.size(); ++i) {
        EXPECT_EQ(w.kurve[i].vor_ot, kurve[i][0].get<double>());
        nahe(w.kurve[i].c, kurve[i][1], "curve", 1e-12L);
    }
    nahe(w.msv, r.at("msv"), "msv");
    // Brent's method finds the angle to half the digits; the maximum is flat there.
    EXPECT_NEAR(w.msv_vor_ot, static_cast<double>(zahl(r.at("msv_angle"))), 1e-7) << "msv_angle";
}

json referenz() {
    std::ifstream file(VARNHOLT_HEAD, std::ios::binary);
    return json::parse(file);
}

}  // namespace

TEST(Kopf, EveryFigureAsTheReference) {
    const json faelle = referenz();
    ASSERT_EQ(faelle.size(), 3u);
    for (const json& fall : faelle) {
        const json& c = fall.at("engine");
        SCOPED_TRACE(c.at("name").get<std::string>());
        const calc::Kopf k = calc::kopf_rechnen(kopf(c));
        werte_wie(k.werte, fall.at("figures"));
        nahe(k.quetschanteil, fall.at("squish_ratio"), "squish_ratio");
        ASSERT_EQ(k.kurbelgehaeuse.has_value(), fall.contains("crankcase_cr"));
        if (k.kurbelgehaeuse) nahe(*k.kurbelgehaeuse, fall.at("crankcase_cr"), "crankcase_cr");
        nahe(k.vergaser, fall.at("carb_bore"), "carb_bore");
        nahe(k.gasgeschwindigkeit, fall.at("carb_speed"), "carb_speed");
        ASSERT_EQ(k.mit_dichtung.has_value(), fall.contains("what_if"));
        if (k.mit_dichtung) {
            werte_wie(*k.mit_dichtung, fall.at("what_if"));
            // A thinner gasket raises both ratios and the MSV, and the maximum comes nearer TDC.
            EXPECT_GT(k.mit_dichtung->geometrisch, k.werte.geometrisch);
            EXPECT_GT(*k.mit_dichtung->effektiv, *k.werte.effektiv);
            EXPECT_GT(k.mit_dichtung->msv, k.werte.msv);
            EXPECT_LT(k.mit_dichtung->msv_vor_ot, k.werte.msv_vor_ot);
        }
        const std::pair<const char*, const std::optional<calc::Kopfumbau>*> ziele[] = {
            {"target_geometric_cr", &k.fuer_geometrisch}, {"target_trapped_cr", &k.fuer_effektiv}};
        for (const auto& [key, umbau] : ziele) {
            ASSERT_EQ(umbau->has_value(), fall.contains(key)) << key;
            if (!*umbau) continue;
            nahe((*umbau)->brennraum, fall.at(key).at("chamber_volume"), key);
            nahe((*umbau)->tiefe, fall.at(key).at("depth"), key);
            nahe((*umbau)->quetschspalt, fall.at(key).at("squish_clearance"), key);
        }
    }
}

// The model's laws: nothing flows at TDC, the velocity is proportional to the speed, and so the
// angle of its maximum does not move with it.
TEST(Kopf, SquishZeroAtTdcLinearInSpeed) {
    for (const json& fall : referenz()) {
        const calc::KopfZahlen z = kopf(fall.at("engine"));
        EXPECT_LT(std::abs(calc::quetschgeschwindigkeit(z, 360)), 1e-6);
        calc::KopfZahlen doppelt = z;
        doppelt.drehzahl = z.drehzahl * 2;
        for (const long double phi : {300.0L, 340.0L, 350.0L, 355.5L}) {
            const double c = calc::quetschgeschwindigkeit(z, phi);
            EXPECT_NEAR(calc::quetschgeschwindigkeit(doppelt, phi), 2 * c, 1e-14 * c);
        }
        const calc::Kopf a = calc::kopf_rechnen(z), b = calc::kopf_rechnen(doppelt);
        EXPECT_NEAR(b.werte.msv, 2 * a.werte.msv, 1e-13 * a.werte.msv);
        EXPECT_NEAR(b.werte.msv_vor_ot, a.werte.msv_vor_ot, 1e-7);
    }
}

TEST(Kopf, BadInputNamesItsField) {
    const calc::KopfZahlen gut = kopf(referenz().at(0).at("engine"));
    using A = calc::Kopfangabe;
    const struct {
        const char* fall;
        std::function<void(calc::KopfZahlen&)> aendern;
        A angabe;
    } faelle[] = {
        {"clearance 0", [](calc::KopfZahlen& z) { z.quetschspalt = 0; }, A::quetschspalt},
        {"clearance above the stroke", [](calc::KopfZahlen& z) { z.quetschspalt = 54.6L; }, A::quetschspalt},
        {"band as wide as the bore's radius", [](calc::KopfZahlen& z) { z.quetschbreite = 27; }, A::quetschbreite},
        {"band and ratio", [](calc::KopfZahlen& z) { z.quetschanteil = 0.5L; }, A::quetschanteil},
        {"ratio 1", [](calc::KopfZahlen& z) { z.quetschbreite.reset(); z.quetschanteil = 1; }, A::quetschanteil},
        {"angle 90", [](calc::KopfZahlen& z) { z.quetschwinkel = 90; }, A::quetschwinkel},
        {"chamber 0", [](calc::KopfZahlen& z) { z.brennraum = 0; }, A::brennraum},
        {"chamber below the gap", [](calc::KopfZahlen& z) { z.brennraum = 2; }, A::brennraum},
        {"rpm 0", [](calc::KopfZahlen& z) { z.drehzahl = 0; }, A::drehzahl},
        {"rpm NaN", [](calc::KopfZahlen& z) { z.drehzahl = std::nanl(""); }, A::drehzahl},
        {"crankcase below the displacement", [](calc::KopfZahlen& z) { z.kurbelgehaeuse = 120; }, A::kurbelgehaeuse},
        {"carb constant 0", [](calc::KopfZahlen& z) { z.vergaserkonstante = 0; }, A::vergaserkonstante},
        {"gasket leaving no clearance", [](calc::KopfZahlen& z) { z.dichtung = -1; }, A::dichtung},
        {"target ratio 1", [](calc::KopfZahlen& z) { z.ziel_geometrisch = 1; }, A::ziel_geometrisch},
        {"target turning the clearance away", [](calc::KopfZahlen& z) { z.ziel_effektiv = 12; }, A::ziel_effektiv},
        {"trapped target without exhaust", [](calc::KopfZahlen& z) { z.x_zu.reset(); }, A::ziel_effektiv},
    };
    for (const auto& f : faelle) {
        calc::KopfZahlen z = gut;
        f.aendern(z);
        try {
            calc::kopf_rechnen(z);
            ADD_FAILURE() << f.fall << ": not refused";
        } catch (const calc::KopfFault& e) {
            EXPECT_EQ(e.angabe, f.angabe) << f.fall << ": " << e.what();
        }
    }
}

// In English the refusals and hints are English, and German again after switching back.
TEST(Kopf, MessagesInEnglish) {
    calc::KopfZahlen z = kopf(referenz().at(0).at("engine"));
    z.quetschspalt = 0;
    const auto meldung = [&] {
        try {
            calc::kopf_rechnen(z);
        } catch (const calc::KopfFault& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    numtext::sprache_waehlen(numtext::Sprache::englisch);
    const std::string englisch = meldung();
    const std::string hinweis = calc::msv_hinweis(30.66, {}).value_or("");
    const std::string ohne = std::string(calc::ohne_auslass_hinweis());
    numtext::sprache_waehlen(numtext::Sprache::deutsch);
    EXPECT_EQ(englisch, "Please enter a (correct) squish clearance above 0 and at most the stroke");
    EXPECT_NE(hinweis.find("30.66 m/s"), std::string::npos) << hinweis;
    EXPECT_EQ(hinweis.find("Quetsch"), std::string::npos) << hinweis;
    EXPECT_EQ(ohne.find("Auslass"), std::string::npos) << ohne;
    EXPECT_EQ(meldung(), "Bitte einen (korrekten) Quetschspalt über 0 und höchstens so groß wie der Hub eingeben");
}
