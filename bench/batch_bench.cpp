// The worst lines for varnholt-batch that we know: the work for one line must stay within a small
// multiple of its length, whatever its shape. Each benchmark answers one line of at most 1 MiB.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/request.h"
#include "batch/session.h"

namespace {

// A fields request of up to 1 MiB: the texts given, then `clicks` clicks, the handlers in turn.
std::string fields_line(const std::string& fields, std::size_t clicks, const std::vector<std::string>& handlers) {
    std::string line = R"({"fields": {)" + fields + R"(}, "clicks": [)";
    for (std::size_t i = 0; i < clicks; ++i) {
        if (i > 0) line += ',';
        line += '"' + handlers[i % handlers.size()] + '"';
    }
    line += R"(], "decimal": ",", "thousands": "."})";
    return line;
}

void answer(benchmark::State& state, const std::string& line) {
    if (line.size() > batch::max_line_length) state.SkipWithError("the line is longer than 1 MiB");
    for (auto _ : state) benchmark::DoNotOptimize(batch::antworten(line, calc::deutsch));
    state.SetBytesProcessed(static_cast<long>(state.iterations() * line.size()));
    state.counters["bytes"] = static_cast<double>(line.size());
}

const std::vector<std::string> calculations = {"button_HubraumClick", "button_SZ_berechnenClick",
                                               "button_abstand_berechnenClick"};
const std::string s51 = R"("ein_hub": "44", "ein_bohr": "38", "ein_pleuel": "85", "ein_kolben": "50",)"
                        R"( "ein_schraenkung": "2", "ein_zuendwinkel": "19", "ein_SZ_A": "175", "ein_SZ_U": "120",)"
                        R"( "ein_SZ_E": "150", "ein_abstand_a": "26", "ein_abstand_u": "35", "ein_abstand_e": "69")";

// Every input the calculations read padded to fill the line with blanks, which reading trims, and
// the most clicks of the three calculations.
void padded_fields_most_clicks(benchmark::State& state) {
    const std::string clicks_only = fields_line("", batch::max_clicks, calculations);
    const std::size_t room = (batch::max_line_length - clicks_only.size() - 1000) / 12;
    std::string fields;
    for (const char* name : {"ein_hub", "ein_bohr", "ein_pleuel", "ein_kolben", "ein_schraenkung", "ein_zuendwinkel",
                             "ein_SZ_A", "ein_SZ_U", "ein_SZ_E", "ein_abstand_a", "ein_abstand_u", "ein_abstand_e"}) {
        if (!fields.empty()) fields += ", ";
        fields += std::string("\"") + name + "\": \"" + std::string(room - 10, ' ') + "44\"";
    }
    answer(state, fields_line(fields, batch::max_clicks, calculations));
}
BENCHMARK(padded_fields_most_clicks)->Unit(benchmark::kMillisecond);

// The most clicks, each a calculation that runs to its end, alternating with the examples and a
// preset, which write the inputs anew so that they are read again.
void most_clicks_reading_again(benchmark::State& state) {
    answer(state, fields_line(s51, batch::max_clicks,
                              {"button_S51Click", "button_SZ_BeispielClick", "button_HubraumClick",
                               "button_SZ_berechnenClick", "button_abstand_beispielClick",
                               "button_abstand_berechnenClick"}));
}
BENCHMARK(most_clicks_reading_again)->Unit(benchmark::kMillisecond);

// A line full of clicks, far more than a request may hold: refused.
void clicks_past_the_limit(benchmark::State& state) {
    answer(state, fields_line(s51, (batch::max_line_length - 2000) / 27, {"button_SZ_berechnenClick"}));
}
BENCHMARK(clicks_past_the_limit)->Unit(benchmark::kMillisecond);

// Every field a number that only the exact conversion reads, near the smallest subnormal.
void hardest_numbers_most_clicks(benchmark::State& state) {
    std::string fields;
    for (const char* name : {"ein_hub", "ein_bohr", "ein_pleuel", "ein_kolben", "ein_schraenkung", "ein_zuendwinkel",
                             "kolbenstand", "ein_SZ_A", "ein_SZ_U", "ein_SZ_E", "ein_abstand_a", "ein_abstand_u",
                             "ein_abstand_e"}) {
        if (!fields.empty()) fields += ", ";
        fields += std::string("\"") + name + "\": \"1,234567890123456789012345678e-4940\"";
    }
    answer(state, fields_line(fields, batch::max_clicks, calculations));
}
BENCHMARK(hardest_numbers_most_clicks)->Unit(benchmark::kMillisecond);

// One read of the slowest text to convert: 28 digits near the smallest subnormal.
void hardest_read(benchmark::State& state) {
    answer(state, R"({"read": "1,234567890123456789012345678e-4940", "decimal": ","})");
}
BENCHMARK(hardest_read)->Unit(benchmark::kMicrosecond);

// The slowest timearea request we know: every port kind's edge a hair from a dead centre, where
// the travel's rounding is all there is to integrate, so that every piece is halved as deep as
// the integration goes; the exhaust with both a radius and a height to cut at.
void timearea_at_the_dead_centres(benchmark::State& state) {
    answer(state, R"({"timearea": {"rpm": "9000", "exhaust": {"ports": "2", "width": "30", "radius": "15",)"
                  R"( "height": "1e-9"}, "transfer": {"width": "30", "radius": "3", "height": "2"},)"
                  R"( "intake": {"width": "30", "radius": "1", "height": "1e-9"}},)"
                  R"( "fields": {"ein_hub": "44", "ein_bohr": "38", "ein_pleuel": "85", "ein_kolben": "50",)"
                  R"( "ein_schraenkung": "2", "kolbenstand": "0", "ein_abstand_a": "43,9999",)"
                  R"( "ein_abstand_u": "44,0117", "ein_abstand_e": "50,0000000001"}, "decimal": ","})");
}
BENCHMARK(timearea_at_the_dead_centres)->Unit(benchmark::kMillisecond);

// A session fed a 1 MiB line of blanks inside a read request, then a short request.
void session_longest_read(benchmark::State& state) {
    const std::string line = R"({"read": ")" + std::string(batch::max_line_length - 20, ' ') + "41,4\"}\n";
    for (auto _ : state) {
        batch::Session session(calc::deutsch);
        std::string answers;
        session.feed(line, answers);
        benchmark::DoNotOptimize(answers);
    }
    state.SetBytesProcessed(static_cast<long>(state.iterations() * line.size()));
}
BENCHMARK(session_longest_read)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
