// Speed of the calculator: the three calculations per click, and number texts against the C
// library's own conversions on the same inputs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "batch/reading.h"
#include "calc/commands.h"
#include "calc/base_calculation.h"
#include "tuner/degree_table.h"
#include "tuner/port_events.h"
#include "tuner/target_edges.h"
#include "tuner/timearea.h"
#include "tuner/kopf.h"
#include "engine/evaluation.h"
#include "pipe/auspuff.h"
#include "numtext/number_text.h"
#include "calc/stale_results.h"

namespace {

calc::MemoryFields s51_with_examples() {
    calc::MemoryFields f;
    calc::voreinstellung_S51(f, calc::deutsch);
    calc::sz_beispiel(f, calc::deutsch);
    calc::abstand_beispiel(f, calc::deutsch);
    return f;
}

// The texts as the window holds them: every click reads each of its fields anew.
class WindowLikeFields final : public calc::FieldHolder {
public:
    explicit WindowLikeFields(calc::MemoryFields texts) : texts_(std::move(texts)) {}
    std::string text(calc::Field f) const override { return texts_.text(f); }
    void set_text(calc::Field f, std::string_view text) override { texts_.set_text(f, text); }

private:
    calc::MemoryFields texts_;
};

void calculation(benchmark::State& state, calc::Command command) {
    WindowLikeFields f(s51_with_examples());
    for (auto _ : state) {
        command(f, calc::deutsch);
        benchmark::DoNotOptimize(f);
    }
    if (!calc::ist_hinweis_text(f.text(calc::Field::hinweis))) state.SkipWithError("the calculation failed");
}
BENCHMARK_CAPTURE(calculation, base, calc::command_by_name("button_HubraumClick").value());
BENCHMARK_CAPTURE(calculation, timings_to_distances, calc::command_by_name("button_SZ_berechnenClick").value());
BENCHMARK_CAPTURE(calculation, distances_to_timings, calc::command_by_name("button_abstand_berechnenClick").value());

// The bench figures against the base calculation: a degree table of 721 rows (0 to 360 by 0,5)
// against 721 base calculations, and one ports request (six bisections), one edges request
// (three), one timearea request or one pipe request against one.
void base_calculations(benchmark::State& state) {
    calc::MemoryFields f = s51_with_examples();
    const auto count = state.range(0);
    for (auto _ : state) {
        for (long i = 0; i < count; ++i) calc::basis_berechnen(f, calc::deutsch);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(base_calculations)->Arg(1)->Arg(721);

// What the window does on every keystroke: which of the 13 results are out of date, after all
// three calculations ran, with every input holding a text of the given length (1024: the
// longest an edit field takes).
void stale_marks(benchmark::State& state) {
    calc::MemoryFields f = s51_with_examples();
    calc::StaleResults results;
    for (const char* handler : {"button_HubraumClick", "button_SZ_berechnenClick", "button_abstand_berechnenClick"})
        results.run(*calc::command_by_name(handler), f, calc::deutsch);
    const auto length = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto field = static_cast<calc::Field>(i);
        if (calc::field_name(field).substr(0, 4) == "ein_") f.set_text(field, std::string(length, '7'));
    }
    for (auto _ : state) {
        int stale = 0;
        for (std::size_t i = 0; i < calc::field_count; ++i)
            stale += results.stale(static_cast<calc::Field>(i), f, calc::deutsch);
        benchmark::DoNotOptimize(stale);
    }
}
BENCHMARK(stale_marks)->Arg(4)->Arg(1024);

void degree_table_721(benchmark::State& state) {
    const calc::MemoryFields f = s51_with_examples();
    for (auto _ : state) {
        auto rows = calc::gradtabelle(batch::field_numbers(f, calc::deutsch), batch::number("0", calc::deutsch),
                                      batch::number("360", calc::deutsch), batch::number("0,5", calc::deutsch));
        std::size_t length = 0;
        for (const calc::GradZeile& row : rows) length += calc::gradzeile_text(row, calc::deutsch).s_e.size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(degree_table_721);

void ports_request(benchmark::State& state) {
    const calc::MemoryFields f = s51_with_examples();
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::steuerdiagramm_texte(batch::field_numbers(f, calc::deutsch), calc::deutsch,
                                                            batch::given_number("9000", calc::deutsch),
                                                            batch::given_number("5,8", calc::deutsch)));
}
BENCHMARK(ports_request);

// An edges request for the three ports (three bisections for the openings), against the base
// calculations of ports_request's figure.
void edges_request(benchmark::State& state) {
    const calc::MemoryFields f = s51_with_examples();
    for (auto _ : state) {
        const calc::Feldzahlen z = batch::field_numbers(f, calc::deutsch);
        const auto dauer = [](const char* text) { return batch::number(text, calc::deutsch); };
        benchmark::DoNotOptimize(calc::kante_fuer_steuerzeit(z, calc::Kanal::auslass, dauer("192")));
        benchmark::DoNotOptimize(calc::kante_fuer_steuerzeit(z, calc::Kanal::ueberstroemer, dauer("130")));
        benchmark::DoNotOptimize(calc::kante_fuer_steuerzeit(z, calc::Kanal::einlass, dauer("150")));
    }
}
BENCHMARK(edges_request);

// A timearea request for the three port kinds and the blowdown, as docs/batch.md's example: the
// exhaust with rounded corners and a height, two transfer windows, an intake by its developed
// width; against the base calculations of ports_request's figure.
void timearea_request(benchmark::State& state) {
    const calc::MemoryFields f = s51_with_examples();
    batch::TimeareaTexts e;
    e.drehzahl = "11500";
    e.auslass = batch::WindowTexts{"1", "27", "", "3", "25"};
    e.ueberstroemer = batch::WindowTexts{"2", "15", "", "", ""};
    e.einlass = batch::WindowTexts{"1", "", "30", "", ""};
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::zeitquerschnitt_texte(batch::field_numbers(f, calc::deutsch), calc::deutsch,
                                                             batch::timearea_numbers(e, calc::deutsch)));
}
BENCHMARK(timearea_request);

// A racing 125's cylinder of ten windows, each at its own edge: a bridged main exhaust with far
// corners, two auxiliaries, two boost windows, transfers A, B and C (C with far corners) and the
// intake; every window's events and angle-area, the sums and the blowdown, by zylinder_rechnen.
calc::ZylinderZahlen zehn_fenster() {
    calc::ZylinderZahlen z{calc::triebwerk_pruefen(54.5L, 110, 1.5L), 54, {}, calc::Ext(40.5L), calc::Ext(11500), {},
                           calc::StaEinheit::ms_mm2_cm3};
    const auto fenster = [](const char* name, calc::FensterZahlen f, long double x) {
        return calc::KanalFenster{name, f, x, calc::Eingabe::fensterliste};
    };
    z.kanaele[0] = {fenster("main", {1, 38, std::nullopt, 4, 20, 6, 4}, 27),
                    fenster("aux", {2, 12, std::nullopt, 2, 12}, 29)};
    z.kanaele[1] = {fenster("A", {2, 16, std::nullopt, 2, std::nullopt}, 40.5L),
                    fenster("B", {2, 14, std::nullopt, std::nullopt, std::nullopt}, 41),
                    fenster("C", {1, std::nullopt, 18, 3, 9, 2}, 41.5L),
                    fenster("boost", {2, 8, std::nullopt, 1.5L, 6}, 42)};
    z.kanaele[2] = {fenster("intake", {std::nullopt, 36, std::nullopt, 5, 25}, 31),
                    fenster("reed", {2, 10, std::nullopt, 2, 10}, 30),
                    fenster("window", {1, 14, std::nullopt, 3, 8, 2}, 34.5L),
                    fenster("slot", {1, std::nullopt, 12, 1, 5}, 33)};
    return z;
}

void timearea_ten_windows(benchmark::State& state) {
    const calc::ZylinderZahlen z = zehn_fenster();
    for (auto _ : state) benchmark::DoNotOptimize(calc::zylinder_rechnen(z));
}
BENCHMARK(timearea_ten_windows);

// One keystroke's whole evaluation of such an engine, without the window: the form's first
// windows and the further ones as the engine holds their texts, the degree table at 0,5 °KW.
void evaluation_ten_windows(benchmark::State& state) {
    using diagramm::Eingabe;
    diagramm::Motor m;
    const std::pair<Eingabe, const char*> texte[] = {
        {Eingabe::hub, "54,5"},          {Eingabe::bohrung, "54"},          {Eingabe::pleuel, "110"},
        {Eingabe::kolben, "70"},         {Eingabe::schraenkung, "1,5"},     {Eingabe::kolbenstand, "0"},
        {Eingabe::abstand_a, "27"},      {Eingabe::abstand_u, "40,5"},      {Eingabe::abstand_e, "101"},
        {Eingabe::zuendwinkel, "18"},    {Eingabe::drehzahl, "11500"},      {Eingabe::auslass_breite, "38"},   {Eingabe::auslass_steg, "4"},
        {Eingabe::auslass_radius, "4"},  {Eingabe::auslass_radius_fern, "6"}, {Eingabe::auslass_hoehe, "20"},
        {Eingabe::ueberstroemer_anzahl, "2"}, {Eingabe::ueberstroemer_breite, "16"},
        {Eingabe::ueberstroemer_radius, "2"}, {Eingabe::einlass_breite, "36"}, {Eingabe::einlass_radius, "5"},
        {Eingabe::einlass_hoehe, "25"},
        // The head and crankcase, with a gasket's what-if: the tab's figures in every keystroke.
        {Eingabe::brennraum, "8"},       {Eingabe::quetschspalt, "0,8"},    {Eingabe::quetschbreite, "10"},
        {Eingabe::quetschwinkel, "10"},  {Eingabe::kurbelgehaeuse, "480"},  {Eingabe::dichtung, "0,2"}};
    for (const auto& [e, t] : texte) m[e] = t;
    using S = diagramm::Fensterspalte;
    const auto weiteres = [&](calc::Kanal k, std::initializer_list<std::pair<S, const char*>> spalten) {
        diagramm::FensterEintrag w;
        w.kanal = k;
        for (const auto& [s, t] : spalten) w[s] = t;
        m.fenster().push_back(w);
    };
    weiteres(calc::Kanal::auslass, {{S::name, "aux"}, {S::anzahl, "2"}, {S::breite, "12"}, {S::radius, "2"},
                                    {S::hoehe, "12"}, {S::kante, "29"}});
    weiteres(calc::Kanal::ueberstroemer, {{S::name, "B"}, {S::anzahl, "2"}, {S::breite, "14"}, {S::kante, "41"}});
    weiteres(calc::Kanal::ueberstroemer, {{S::name, "C"}, {S::abwicklung, "18"}, {S::radius, "3"},
                                          {S::radius_fern, "2"}, {S::hoehe, "9"}, {S::kante, "41,5"}});
    weiteres(calc::Kanal::ueberstroemer, {{S::name, "boost"}, {S::anzahl, "2"}, {S::breite, "8"}, {S::radius, "1,5"},
                                          {S::hoehe, "6"}, {S::kante, "42"}});
    weiteres(calc::Kanal::einlass, {{S::name, "reed"}, {S::anzahl, "2"}, {S::breite, "10"}, {S::radius, "2"},
                                    {S::hoehe, "10"}, {S::kante, "100"}});
    weiteres(calc::Kanal::einlass, {{S::name, "window"}, {S::breite, "14"}, {S::radius, "3"}, {S::radius_fern, "2"},
                                    {S::hoehe, "8"}, {S::kante, "104,5"}});
    weiteres(calc::Kanal::einlass, {{S::name, "slot"}, {S::abwicklung, "12"}, {S::radius, "1"}, {S::hoehe, "5"},
                                    {S::kante, "103"}});
    const std::string schritt = diagramm::schritte(calc::deutsch)[0];
    for (auto _ : state) {
        const diagramm::Auswertung a = diagramm::auswerten(m, calc::deutsch, schritt);
        if (!a.fehler.empty()) state.SkipWithError(a.hinweis.c_str());
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(evaluation_ten_windows)->Unit(benchmark::kMicrosecond);

// A pipe request, docs/batch.md's example (the exhaust's events, two bisections, then the closed
// forms of the sections and patterns, written as texts); against the base calculations of
// ports_request's figure.
void pipe_request(benchmark::State& state) {
    const calc::MemoryFields f = s51_with_examples();
    batch::PipeTexts e;
    e.drehzahl = "11500";
    e.klasse = "mx";
    e.stufen = "2";
    e.auslassflaeche = "1045";
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::auspuff_texte(batch::field_numbers(f, calc::deutsch), calc::deutsch,
                                                     batch::pipe_numbers(e, calc::deutsch)));
}
BENCHMARK(pipe_request);

// The head of a racing 125 (tests/data/make_head.py's first engine): both ratios, the squish
// curve by the degree with its maximum, the gasket's what-if, a target and the crankcase.
void head_figures(benchmark::State& state) {
    calc::KopfZahlen z;
    z.triebwerk = calc::triebwerk_pruefen(54.5L, 110, 0);
    z.bohrung = 54;
    z.x_zu = calc::Ext(27.5L);
    z.brennraum = 9.5L;
    z.quetschspalt = 1;
    z.quetschbreite = calc::Ext(8);
    z.drehzahl = 11500;
    z.kurbelgehaeuse = calc::Ext(500);
    z.dichtung = calc::Ext(-0.1L);
    z.ziel_effektiv = calc::Ext(8.5L);
    for (auto _ : state) benchmark::DoNotOptimize(calc::kopf_rechnen(z));
}
BENCHMARK(head_figures)->Unit(benchmark::kMicrosecond);

// Field texts as users type them, with a decimal point so that strtold reads them too.
const std::vector<std::string> texts = {"44", "38", "85", "50", "2", "19", "41.4", "88.6", "39.5",
                                        "175", "120", "150", "-0.5", "26", "35", "69", "0",
                                        "1e3", "153", "0.125", "12345.678", "297.2196"};

void read_ours(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& t : texts) benchmark::DoNotOptimize(calc::zahl_lesen(t, calc::englisch));
    state.SetItemsProcessed(static_cast<long>(state.iterations() * texts.size()));
}
BENCHMARK(read_ours);

void read_strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& t : texts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
    state.SetItemsProcessed(static_cast<long>(state.iterations() * texts.size()));
}
BENCHMARK(read_strtold);

// Results as the calculations store them.
const std::vector<double> values = {44.012345, 49.92130, 1.5011, 1.50432, 25.8501, 35.16333,
                                    69.00521, 174.2101, 121.1244, 149.9743, 0.0, -0.001,
                                    297.2196, 1000.0485, 2.675, 1e25, 12345.678, 0.125};

void write_ours(benchmark::State& state) {
    for (auto _ : state)
        for (const double v : values) benchmark::DoNotOptimize(calc::zahl_schreiben(v, calc::Muster::f5_3, calc::deutsch));
    state.SetItemsProcessed(static_cast<long>(state.iterations() * values.size()));
}
BENCHMARK(write_ours);

void write_snprintf(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state)
        for (const double v : values) {
            std::snprintf(buffer, sizeof buffer, "%.20e", v);
            benchmark::DoNotOptimize(buffer);
        }
    state.SetItemsProcessed(static_cast<long>(state.iterations() * values.size()));
}
BENCHMARK(write_snprintf);

}  // namespace

BENCHMARK_MAIN();
