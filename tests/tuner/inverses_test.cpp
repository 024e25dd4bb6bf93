// The inverses a tuner computes by hand: the edge for a target duration and the ignition angle for
// a distance, each round trip through the calculation it inverts, as the user would make it with
// the printed texts. Their independently computed cases are in tests/data/tables.jsonl.
#include <gtest/gtest.h>

#include <string>

#include "batch/reading.h"
#include "calc/base_calculation.h"
#include "tuner/ignition_angle.h"
#include "calc/kurbeltrieb.h"
#include "tuner/port_events.h"
#include "tuner/target_edges.h"

using calc::Field;

namespace {

struct Engine {
    const char* H;
    const char* L;
    const char* e;
    const char* k;
};

// Both signs of the offset and of the piston's stand, short and long rods.
const Engine engines[] = {
    {"44", "85", "2", "0"},     {"44", "85", "-2", "0,3"},  {"54,5", "100", "1,5", "-0,3"}, {"41,4", "91", "0", "0"},
    {"39,5", "95", "-1", "-0,5"}, {"50", "90", "7,3", "0,2"}, {"73", "153", "4", "-1,2"},   {"30", "60", "-4,5", "0,1"},
};

calc::MemoryFields engine_fields(const Engine& m) {
    calc::MemoryFields fields;
    fields.set_text(Field::ein_hub, m.H);
    fields.set_text(Field::ein_bohr, "40");
    fields.set_text(Field::ein_pleuel, m.L);
    fields.set_text(Field::ein_kolben, "52");
    fields.set_text(Field::ein_schraenkung, m.e);
    fields.set_text(Field::kolbenstand, m.k);
    return fields;
}

// Edges answered for target durations, typed as the edge distances, give those durations again
// within 0,005°, after the three-decimal rounding of the edges.
TEST(TargetEdges, RoundTripThroughThePortEvents) {
    for (const Engine& m : engines) {
        for (double a = 160; a <= 205; a += 5) {
            for (double u = 112; u <= 136; u += 6) {
                for (double ein = 120; ein <= 240; ein += 40) {
                    calc::MemoryFields fields = engine_fields(m);
                    const auto kante = [&](calc::Kanal kanal, double dauer) {
                        return calc::zahl_schreiben(
                            calc::kante_fuer_steuerzeit(
                                batch::field_numbers(fields, calc::deutsch), kanal,
                                batch::number(calc::zahl_schreiben(dauer, calc::Muster::f5_2, calc::deutsch),
                                              calc::deutsch)),
                            calc::Muster::f5_3, calc::deutsch);
                    };
                    fields.set_text(Field::ein_abstand_a, kante(calc::Kanal::auslass, a));
                    fields.set_text(Field::ein_abstand_u, kante(calc::Kanal::ueberstroemer, u));
                    fields.set_text(Field::ein_abstand_e, kante(calc::Kanal::einlass, ein));
                    const calc::Steuerzeiten z =
                        calc::steuerzeiten_berechnen(batch::field_numbers(fields, calc::deutsch));
                    EXPECT_NEAR(z.auslass.dauer, a, 0.005) << m.H << " " << m.e << " " << m.k;
                    EXPECT_NEAR(z.ueberstroemer.dauer, u, 0.005) << m.H << " " << m.e << " " << m.k;
                    EXPECT_NEAR(z.einlass.dauer, ein, 0.005) << m.H << " " << m.e << " " << m.k;
                }
            }
        }
    }
}

// Unrounded, the edge puts the port's events exactly that far apart: the roots of the port events
// land on the neighbouring doubles of the target.
TEST(TargetEdges, TheEdgesTravelGivesTheDurationToTheLastDigits) {
    for (const Engine& m : engines) {
        const calc::MemoryFields fields = engine_fields(m);
        const calc::Triebwerk t = calc::triebwerk_pruefen(batch::field_numbers(fields, calc::deutsch));
        const double h_eff = calc::hub_effektiv(t.H, t.L, t.e);
        const double ut = calc::ut_winkel(t);
        for (const calc::Kanal kanal : {calc::Kanal::auslass, calc::Kanal::ueberstroemer, calc::Kanal::einlass}) {
            for (const double dauer : {20.0, 95.5, 174.0, 200.25, 300.0}) {
                const calc::Ext x = calc::weg_fuer_dauer(kanal, t, ut, dauer);
                EXPECT_NEAR(calc::steuerzeit_berechnen(kanal, t, h_eff, ut, x).dauer, dauer, 1e-9) << m.e << " " << dauer;
            }
        }
    }
}

TEST(TargetEdges, DurationsNoEdgeGivesNameThePort) {
    const calc::MemoryFields fields = engine_fields(engines[0]);
    const std::pair<calc::Kanal, calc::Eingabe> ports[] = {{calc::Kanal::auslass, calc::Eingabe::soll_a},
                                                           {calc::Kanal::ueberstroemer, calc::Eingabe::soll_u},
                                                           {calc::Kanal::einlass, calc::Eingabe::soll_e}};
    for (const auto& [kanal, name] : ports) {
        for (const char* dauer : {"0", "-10", "360", "400", "inf", "nan", ""}) {
            try {
                calc::kante_fuer_steuerzeit(batch::field_numbers(fields, calc::deutsch), kanal,
                                            batch::number(dauer, calc::deutsch));
                ADD_FAILURE() << static_cast<int>(name) << " " << dauer;
            } catch (const calc::TunerFault& f) {
                EXPECT_EQ(f.eingabe, name) << dauer;
                EXPECT_NE(std::string(f.what()).find(calc::steuerzeit_ziel_meldung(kanal).substr(0, 20)),
                          std::string::npos);
            }
        }
    }
}

// The angle answered for aus_zzp_ms's distance, typed back as the ignition angle, gives that
// distance again to its three decimals; the same for aus_zzp.
TEST(IgnitionAngle, RoundTripThroughTheBaseCalculation) {
    for (const Engine& m : engines) {
        for (double z = 0.5; z < 60; z += 1.37) {
            calc::MemoryFields fields = engine_fields(m);
            fields.set_text(Field::ein_zuendwinkel, calc::zahl_schreiben(z, calc::Muster::f5_2, calc::deutsch));
            calc::basis_berechnen(fields, calc::deutsch);
            const std::string zzp_ms = fields.text(Field::aus_zzp_ms);
            const std::string zzp = fields.text(Field::aus_zzp);

            const calc::Zuendwinkel mit = calc::zuendwinkel_fuer_abstand(batch::field_numbers(fields, calc::deutsch),
                                                                         batch::number(zzp_ms, calc::deutsch));
            fields.set_text(Field::ein_zuendwinkel, calc::zahl_schreiben(mit.mit, calc::Muster::f5_3, calc::deutsch));
            calc::basis_berechnen(fields, calc::deutsch);
            EXPECT_EQ(fields.text(Field::aus_zzp_ms), zzp_ms) << m.H << " " << m.e << " at " << z;

            const calc::Zuendwinkel ohne = calc::zuendwinkel_fuer_abstand(batch::field_numbers(fields, calc::deutsch),
                                                                          batch::number(zzp, calc::deutsch));
            fields.set_text(Field::ein_zuendwinkel, calc::zahl_schreiben(ohne.ohne, calc::Muster::f5_3, calc::deutsch));
            calc::basis_berechnen(fields, calc::deutsch);
            EXPECT_EQ(fields.text(Field::aus_zzp), zzp) << m.H << " " << m.e << " at " << z;
        }
    }
}

TEST(IgnitionAngle, DistancesOutsideTheStrokeAreRefused) {
    const calc::MemoryFields fields = engine_fields(engines[0]);
    for (const char* abstand : {"-0,001", "44,02", "1e300", "inf", "nan", "", "1.5"}) {
        EXPECT_THROW(calc::zuendwinkel_fuer_abstand(batch::field_numbers(fields, calc::deutsch),
                                                    batch::number(abstand, calc::deutsch)),
                     calc::TunerFault)
            << abstand;
    }
    // The whole stroke is BDC, both ways.
    const calc::Zuendwinkel ut =
        calc::zuendwinkel_fuer_abstand(batch::field_numbers(fields, calc::deutsch), batch::number("44", calc::deutsch));
    EXPECT_NEAR(ut.ohne, 180, 1e-6);
}

}  // namespace
