// The Steuerdiagramm window from a keystroke to its redrawn pixels, with the degree table at
// 0,5 °KW (721 rows), as a ratio to the time of 2,000 base calculations: the counter
// "per_2000_base" is a keystroke's CPU time divided by theirs, and should stay at or under 1.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <ctime>

#include "calc/base_calculation.h"
#include "calc/commands.h"
#include "diagramm/fenster.h"

namespace {

// The CPU time of this thread, in seconds: the ratio holds on a machine that other work shares.
double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 2,000 base calculations on the S51, in CPU seconds.
double basisrechnungen_2000(calc::MemoryFields& f) {
    const double start = cpu_sekunden();
    for (int i = 0; i < 2000; ++i) {
        calc::basis_berechnen(f, calc::deutsch);
        benchmark::DoNotOptimize(f);
    }
    return cpu_sekunden() - start;
}

void base_calculations_2000(benchmark::State& state) {
    calc::MemoryFields f;
    calc::voreinstellung_S51(f, calc::deutsch);
    for (auto _ : state)
        for (int i = 0; i < 2000; ++i) {
            calc::basis_berechnen(f, calc::deutsch);
            benchmark::DoNotOptimize(f);
        }
}
BENCHMARK(base_calculations_2000)->Unit(benchmark::kMillisecond);

// One keystroke in the stroke field: the text changes, everything is recomputed, and the event
// loop paints what changed (the field, both pictures, the figures and the visible rows of the
// degree table), as it does after a key press. After each keystroke, outside the timing, 2,000
// base calculations: the ratio of the two sums holds while the machine's speed drifts.
void keystroke_to_redrawn_window(benchmark::State& state) {
    DiagrammFenster fenster;
    fenster.resize(1400, 860);
    fenster.schritt->setCurrentIndex(0);  // 0,5 °KW
    fenster.show();
    QApplication::processEvents();
    calc::MemoryFields f;
    calc::voreinstellung_S51(f, calc::deutsch);
    // Whole numbers, which read alike under every regional setting.
    const QString texte[] = {QStringLiteral("44"), QStringLiteral("45")};
    int i = 0;
    double taste = 0, basis = 0;
    for (auto _ : state) {
        const double start = cpu_sekunden();
        fenster.ein_hub->setText(texte[i++ % 2]);
        QApplication::processEvents();
        taste += cpu_sekunden() - start;
        state.PauseTiming();
        basis += basisrechnungen_2000(f);
        state.ResumeTiming();
    }
    if (fenster.gradtabelle->model()->rowCount() != 721) state.SkipWithError("the degree table is not at 0,5");
    state.counters["per_2000_base"] = taste / basis;
}
BENCHMARK(keystroke_to_redrawn_window)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
