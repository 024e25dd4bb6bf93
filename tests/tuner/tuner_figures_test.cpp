// The tuner's figures against the calculations the window already has: the degree table against
// the base calculation at every angle, the port events against the two port groups. Their
// independently computed cases are in tests/data/tables.jsonl (tables_test.cpp).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "batch/reading.h"
#include "calc/base_calculation.h"
#include "tuner/degree_table.h"
#include "calc/distances_to_timings.h"
#include "calc/kurbeltrieb.h"
#include "tuner/port_events.h"
#include "calc/timings_to_distances.h"

using calc::Field;

namespace {

struct Engine {
    const char* H;
    const char* L;
    const char* e;
};

// The four presets and odd engines: negative and large offsets, short and long rods.
const std::vector<Engine> engines = {
    {"41.4", "91", "0"}, {"73", "153", "0"},    {"39.5", "95", "0"},   {"44", "85", "2"},
    {"44", "85", "-2"},  {"50", "90", "7.3"},   {"30", "60", "-4.5"},  {"54", "100", "0.01"},
    {"12.7", "25.4", "3"}, {"86", "120", "15"},
};

// A double as a text that reads back as exactly that value: 26 significant digits pin it far
// inside the half unit of the extended format.
std::string exact_text(double v) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 25).ptr;
    return std::string(buffer, end);
}

constexpr double P_basis = calc::pi_wert_basis;

// The crank drive's three fields of an engine.
calc::MemoryFields crank_fields(const Engine& engine) {
    calc::MemoryFields fields;
    fields.set_text(Field::ein_hub, engine.H);
    fields.set_text(Field::ein_pleuel, engine.L);
    fields.set_text(Field::ein_schraenkung, engine.e);
    return fields;
}

// The fields and a range text read as varnholt-batch reads them.
calc::Feldzahlen zahlen(const calc::FieldHolder& fields) { return batch::field_numbers(fields, calc::englisch); }
std::optional<calc::Ext> zahl(const char* text) { return batch::number(text, calc::englisch); }

// The base calculation counts its ignition angle before TDC, the table its angles after TDC: a
// row at phi is, bit for bit, the base calculation at -phi with the offset, and at phi (or -phi,
// the same) without it.
TEST(DegreeTable, EveryRowIsTheBaseCalculationAtItsAngleBeforeTdc) {
    for (const Engine& engine : engines) {
        calc::MemoryFields fields = crank_fields(engine);
        fields.set_text(Field::ein_bohr, "38");
        const auto rows = calc::gradtabelle(zahlen(fields), zahl("0"), zahl("360"), zahl("0.05"));
        ASSERT_EQ(rows.size(), 7201u);
        for (const calc::GradZeile& row : rows) {
            fields.set_text(Field::ein_zuendwinkel, exact_text(-row.winkel));
            calc::basis_berechnen(fields, calc::englisch);
            ASSERT_EQ(fields.text(Field::hinweis), calc::hinweis_text()) << engine.H << " " << row.winkel;
            ASSERT_EQ(calc::zahl_schreiben(row.s_e, calc::Muster::f5_3, calc::englisch),
                      fields.text(Field::aus_zzp_ms)) << engine.H << " " << engine.e << " at " << row.winkel;
            // The stored value too, by the base calculation's own steps (its beta computed anew).
            const calc::Triebwerk t = calc::triebwerk_pruefen(zahlen(fields));
            ASSERT_EQ(row.s_e, calc::zuendpunkt_mit_schraenkung(t.H, t.L, t.e, P_basis, calc::winkel_rad(-row.winkel)))
                << engine.H << " " << engine.e << " at " << row.winkel;
            fields.set_text(Field::ein_zuendwinkel, exact_text(row.winkel));
            calc::basis_berechnen(fields, calc::englisch);
            ASSERT_EQ(calc::zahl_schreiben(row.s_0, calc::Muster::f5_3, calc::englisch), fields.text(Field::aus_zzp))
                << engine.H << " " << engine.e << " at " << row.winkel;
        }
    }
}

// The table the window shows computes a row when it is first asked for: in any order, each row
// is bit for bit the row of the whole table, and a table that would fault anywhere is refused
// whole, as gradtabelle refuses it.
TEST(DegreeTable, RowsOnDemandAreTheTablesRows) {
    for (const Engine& engine : engines) {
        const calc::MemoryFields fields = crank_fields(engine);
        const auto ganz = calc::gradtabelle(zahlen(fields), zahl("0"), zahl("360"), zahl("0.05"));
        const calc::Gradtabelle bei_bedarf(zahlen(fields), zahl("0"), zahl("360"), zahl("0.05"));
        ASSERT_EQ(bei_bedarf.size(), ganz.size());
        for (std::size_t i = ganz.size(); i-- > 0;) {
            ASSERT_EQ(bei_bedarf[i].winkel, ganz[i].winkel);
            ASSERT_EQ(bei_bedarf[i].s_0, ganz[i].s_0) << engine.H << " " << engine.e << " row " << i;
            ASSERT_EQ(bei_bedarf[i].s_e, ganz[i].s_e) << engine.H << " " << engine.e << " row " << i;
        }
        const calc::Gradtabelle alle(zahlen(fields), zahl("0"), zahl("360"), zahl("0.05"));
        ASSERT_EQ(alle.zeilen().size(), ganz.size());
        EXPECT_EQ(alle.zeilen().back().s_e, ganz.back().s_e);
    }
    // A rod shorter than half the stroke (the base calculation takes the crank drive, some rows
    // fault), one exactly half the stroke and the offset, and a crank drive the base calculation
    // refuses.
    for (const Engine& r : {Engine{"44", "10", "0"}, Engine{"44", "24", "2"}, Engine{"44", "85", "70"}}) {
        const calc::MemoryFields fields = crank_fields(r);
        std::string ganz_meldung, bei_bedarf_meldung;
        std::vector<calc::GradZeile> ganz;
        try {
            ganz = calc::gradtabelle(zahlen(fields), zahl("0"), zahl("360"), zahl("1"));
        } catch (const calc::TunerFault& f) {
            ganz_meldung = f.what();
        }
        try {
            const calc::Gradtabelle bei_bedarf(zahlen(fields), zahl("0"), zahl("360"), zahl("1"));
            ASSERT_EQ(bei_bedarf.zeilen().size(), ganz.size()) << r.L;
            for (std::size_t i = 0; i < ganz.size(); ++i) ASSERT_EQ(bei_bedarf[i].s_e, ganz[i].s_e) << r.L;
        } catch (const calc::TunerFault& f) {
            bei_bedarf_meldung = f.what();
        }
        EXPECT_EQ(bei_bedarf_meldung, ganz_meldung) << r.H << " " << r.L << " " << r.e;
    }
    EXPECT_THROW(calc::Gradtabelle(zahlen(crank_fields({"44", "10", "0"})), zahl("0"), zahl("360"), zahl("1")),
                 calc::TunerFault);
}

TEST(DegreeTable, AnglesComeFromTheirIndex) {
    // 0.1 added up 3600 times drifts; from + i·step does not.
    const auto winkel = calc::gradtabelle_winkel(calc::Ext(0.0L), calc::Ext(360.0L), calc::Ext(0.1L));
    ASSERT_EQ(winkel.size(), 3601u);
    EXPECT_EQ(winkel.back(), 360.0);
    EXPECT_EQ(winkel[1234], static_cast<double>(1234 * 0.1L));
    // The end within a relative 1e-9 of the step counts; a little more off the grid does not.
    EXPECT_EQ(calc::gradtabelle_winkel(0.0L, 1.0L - 1e-10L, 0.1L).size(), 11u);
    EXPECT_EQ(calc::gradtabelle_winkel(0.0L, 1.0L - 1e-8L, 0.1L).size(), 10u);
    EXPECT_EQ(calc::gradtabelle_winkel(5.0L, 5.0L, 1.0L).size(), 1u);
    EXPECT_THROW(calc::gradtabelle_winkel(0.0L, 1e30L, 1.0L), calc::TunerFault);
    EXPECT_THROW(calc::gradtabelle_winkel(0.0L, 1e300L, 1e296L), calc::TunerFault);
}

// The lower group's exhaust and transfer timings are low by 360·(1 - P/π) through its working pi.
const double lower_group_shift = 360.0 * (1.0 - calc::pi_wert_abstand / static_cast<double>(calc::exact_pi));

TEST(PortEvents, WithoutOffsetTheLowerGroupBarItsShift) {
    for (const auto& [H, L] : {std::pair{44.0, 85.0}, {41.4, 91.0}, {73.0, 153.0}, {39.5, 95.0}}) {
        const calc::Triebwerk t{H, L, 0.0};
        const double h_eff = calc::hub_effektiv(t.H, t.L, t.e);
        const double ut = calc::ut_winkel(t);
        EXPECT_EQ(ut, 180.0);
        for (double x = 0.05; x < H; x += 0.37) {
            const auto port = calc::steuerzeit_berechnen(calc::Kanal::auslass, t, h_eff, ut, x);
            const double lower = calc::steuerzeit_auslass(calc::pi_wert_abstand, calc::kosinus_aus_weg(L, H, x));
            EXPECT_NEAR(port.dauer - lower, lower_group_shift, 1e-8) << H << " at " << x;
            EXPECT_NEAR(port.oeffnet + port.schliesst, 360.0, 1e-8) << "symmetric about BDC at " << x;

            const auto intake = calc::steuerzeit_berechnen(calc::Kanal::einlass, t, h_eff, ut, x);
            EXPECT_NEAR(intake.dauer, calc::steuerzeit_einlass(calc::kosinus_aus_weg(L, H, x)), 1e-8) << x;
            EXPECT_NEAR(intake.oeffnet + intake.schliesst, 360.0, 1e-8) << "symmetric about TDC at " << x;
        }
    }
    EXPECT_NEAR(lower_group_shift, 0.000304, 5e-7);
}

std::string grad(double v) { return calc::zahl_schreiben(v, calc::Muster::f5_3, calc::deutsch); }

// The upper group places an exhaust or transfer edge for a timing t where the crown stands at
// t/2 after BDC of a symmetric engine, 180 + t/2 after TDC, and the intake edge where the skirt
// stands t/2 before TDC, with the offset: the events of those edges close (intake: open) there
// again. Their other end shows the asymmetry that the offset brings.
TEST(PortEvents, TheUpperGroupsEdgesCloseWhereItPlacedThem) {
    for (const double e : {2.0, -2.0, 5.5}) {
        for (const double k : {0.0, 0.5, -1.0}) {
            const double H = 44, L = 85, K = 50;
            const calc::Triebwerk t{H, L, e};
            const double h_eff = calc::hub_effektiv(t.H, t.L, t.e);
            const double ut = calc::ut_winkel(t);
            const calc::Ext beta = calc::beta_winkel(H, L, e);
            for (double timing = 1.3; timing < 359; timing += 1.7) {
                if (180 + timing / 2 > ut) {
                    const double m = calc::abstand_mit_schraenkung(L, H, e, k, P_basis, calc::winkel_auslass(timing), 0,
                                                                   beta);
                    const auto port = calc::steuerzeit_berechnen(calc::Kanal::auslass, t, h_eff, ut, calc::Ext(m) + k);
                    EXPECT_EQ(grad(port.schliesst), grad(180 + timing / 2)) << e << " " << k << " " << timing;
                    // Away from TDC, where the offset tilts the rod most, the opening is not mirrored.
                    if (timing > 60 && timing < 300) {
                        EXPECT_NE(grad(port.oeffnet), grad(180 - timing / 2)) << timing;
                    }
                }
                if (360 - timing / 2 > ut) {
                    const double m = calc::abstand_mit_schraenkung(L, H, e, k, P_basis, calc::winkel_einlass(timing), K,
                                                                   beta);
                    const auto intake = calc::steuerzeit_berechnen(calc::Kanal::einlass, t, h_eff, ut, calc::Ext(m) + k - K);
                    EXPECT_EQ(grad(intake.oeffnet), grad(360 - timing / 2)) << e << " " << k << " " << timing;
                }
            }
        }
    }
}

TEST(PortEvents, OffsetMovesBottomDeadCentreByTheRodAngles) {
    // A positive offset makes the stroke down longer than half a turn: BDC after 180. The figure
    // for -e mirrors the one for e about 180.
    const double plus = calc::ut_winkel({44.0, 85.0, 2.0});
    const double minus = calc::ut_winkel({44.0, 85.0, -2.0});
    EXPECT_GT(plus, 180.0);
    EXPECT_NEAR(plus + minus, 360.0, 1e-12);
    // At BDC the travel is the effective stroke (to the 1e-10 that the working pi of the travel's
    // formula leaves), and no angle near it goes further.
    const calc::Triebwerk t{44.0, 85.0, 2.0};
    const long double at_ut = calc::kolbenweg(t, plus).value();
    EXPECT_NEAR(static_cast<double>(at_ut), calc::hub_effektiv(t.H, t.L, t.e), 1e-9);
    EXPECT_GE(at_ut, calc::kolbenweg(t, plus - 0.01L).value());
    EXPECT_GE(at_ut, calc::kolbenweg(t, plus + 0.01L).value());
}

TEST(PortEvents, OptionalFiguresOnlyWithTheirInputs) {
    EXPECT_FALSE(calc::vorauslass_ms(20, batch::given_number("", calc::deutsch)));
    EXPECT_FALSE(calc::vorauslass_ms(20, batch::given_number("  \t", calc::deutsch)));
    // 20 °KW at 10000/min: 60000 °KW a second, a third of a millisecond.
    EXPECT_EQ(grad(*calc::vorauslass_ms(20, batch::given_number("10000", calc::deutsch))), "0,333");
    for (const char* bad : {"0", "-9000", "inf", "nan", "9000x"}) {
        EXPECT_THROW(calc::vorauslass_ms(20, batch::given_number(bad, calc::deutsch)), calc::TunerFault) << bad;
    }
}

}  // namespace
