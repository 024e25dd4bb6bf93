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
