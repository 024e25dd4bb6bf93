// A racing cylinder's windows against the independent reference of tests/data/make_timearea.py
// (30 digits, by mpmath), and a cylinder of one window a kind against the single-window figures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tuner/port_events.h"
#include "tuner/timearea.h"

using json = nlohmann::json;

namespace {

long double zahl(const json& v) { return std::stold(v.is_string() ? v.get<std::string>() : v.dump()); }

std::optional<calc::Ext> wenn(const json& w, const char* key) {
    if (!w.contains(key) || zahl(w.at(key)) == 0) return std::nullopt;
    return calc::Ext(zahl(w.at(key)));
}

constexpr const char* arten[] = {"exhaust", "transfer", "intake"};

calc::ZylinderZahlen zylinder(const json& fall) {
    calc::ZylinderZahlen z{calc::triebwerk_pruefen(zahl(fall.at("stroke")), zahl(fall.at("rod")), zahl(fall.at("offset"))),
                           zahl(fall.at("bore")), {}, std::nullopt, calc::Ext(zahl(fall.at("rpm"))), {},
                           calc::StaEinheit::ms_mm2_cm3};
    for (const json& w : fall.at("windows")) {
        const std::size_t i = std::find(std::begin(arten), std::end(arten), w.at("kind").get<std::string>()) - arten;
        const calc::FensterZahlen f{calc::Ext(zahl(w.at("ports"))), wenn(w, "width"), wenn(w, "developed_width"),
                                    wenn(w, "radius"), wenn(w, "height"), wenn(w, "far_radius"), wenn(w, "bridge")};
        const calc::Ext x = zahl(w.at("edge"));
        z.kanaele[i].push_back({w.at("name").get<std::string>(), f, x, calc::Eingabe::fensterliste});
        if (i == 1 && (!z.vorauslass_x || x.value() < z.vorauslass_x->value())) z.vorauslass_x = x;
    }
    return z;
}

// Within 1e-12 of the reference's figure.
void nahe(double got, const json& expected, const char* was) {
    const long double e = zahl(expected);
    EXPECT_LE(std::abs(got - e), 1e-12L * std::abs(e)) << was << ": " << got << " against " << e;
}

}  // namespace

TEST(Cylinder, EveryWindowAsTheReference) {
    std::ifstream file(VARNHOLT_TIMEAREA, std::ios::binary);
    const json faelle = json::parse(file);
    ASSERT_EQ(faelle.size(), 2u);
    for (const json& fall : faelle) {
        SCOPED_TRACE("offset " + fall.at("offset").dump());
        const calc::ZylinderQuerschnitte q = calc::zylinder_rechnen(zylinder(fall));
        std::size_t zaehler[3] = {};
        for (const json& w : fall.at("windows")) {
            const std::size_t i = std::find(std::begin(arten), std::end(arten), w.at("kind").get<std::string>()) - arten;
            ASSERT_TRUE(q.kanaele[i]);
            const calc::FensterQuerschnitt& f = q.kanaele[i]->fenster.at(zaehler[i]++);
            SCOPED_TRACE(f.name);
            nahe(f.zeit.oeffnet, w.at("opens"), "opens");
            nahe(f.zeit.schliesst, w.at("closes"), "closes");
            nahe(f.winkelflaeche, w.at("angle_area"), "angle_area");
            nahe(*f.sta, w.at("sta"), "sta");
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const json& k = fall.at("kinds").at(arten[i]);
            nahe(q.kanaele[i]->summe.winkelflaeche, k.at("angle_area"), arten[i]);
            nahe(*q.kanaele[i]->summe.sta, k.at("sta"), arten[i]);
        }
        ASSERT_TRUE(q.vorauslass);
        nahe(q.vorauslass->winkelflaeche, fall.at("kinds").at("blowdown").at("angle_area"), "blowdown");
        nahe(*q.vorauslass->sta, fall.at("kinds").at("blowdown").at("sta"), "blowdown");
    }
}

TEST(Cylinder, OneWindowAKindAsTheSingleWindowFigures) {
    const calc::Triebwerk t = calc::triebwerk_pruefen(54.5L, 110, 1.5L);
    const std::array<calc::FensterZahlen, 3> f = {
        calc::FensterZahlen{1, 38, std::nullopt, 4, 20, 6, 4},
        calc::FensterZahlen{2, std::nullopt, 18, 3, 9, 2, std::nullopt},
        calc::FensterZahlen{std::nullopt, 36, std::nullopt, 5, 25}};
    const std::array<calc::Ext, 3> x = {27, calc::Ext(40.5L), 31};
    calc::ZeitquerschnittZahlen alt{t, 54, {f[0], f[1], f[2]}, {x[0], x[1], x[2]}, calc::Ext(11500), std::nullopt, true};
    calc::ZylinderZahlen neu{t, 54, {}, x[1], calc::Ext(11500), {}, calc::StaEinheit::ms_mm2_cm3};
    for (std::size_t i = 0; i < 3; ++i) neu.kanaele[i].push_back({"", f[i], x[i], calc::Eingabe::fensterliste});
    const calc::Zeitquerschnitte a = calc::zeitquerschnitte_rechnen(alt);
    const calc::ZylinderQuerschnitte n = calc::zylinder_rechnen(neu);
    const std::optional<calc::Zeitquerschnitt>* alte[] = {&a.auslass, &a.ueberstroemer, &a.einlass};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*alte[i])->winkelflaeche, n.kanaele[i]->summe.winkelflaeche) << i;
        EXPECT_EQ((*alte[i])->sta, n.kanaele[i]->summe.sta) << i;
    }
    EXPECT_EQ(a.vorauslass->winkelflaeche, n.vorauslass->winkelflaeche);
    EXPECT_EQ(a.vorauslass->sta, n.vorauslass->sta);
}
