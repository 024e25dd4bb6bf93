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
#include "diagramm/window/window.h"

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
// base calculations: the ratio of the two sums holds while the machine's speed drifts. With the
// argument 1, the three port kinds' windows are typed and the tab Zeitquerschnitt is in front:
// each keystroke also integrates their time-areas and the blowdown and redraws their plot. With 3,
// a pipe's class is chosen too and the tab Auspuff is in front: each keystroke also designs the
// pipe and redraws its tables and side view. With 4, a cylinder of ten windows, each at its own
// edge, with the tab Zeitquerschnitt in front.
void keystroke_to_redrawn_window(benchmark::State& state) {
    DiagrammWindow fenster;
    fenster.resize(1400, 860);
    fenster.form().schritt->setCurrentIndex(0);  // 0,5 °KW
    if (state.range(0) >= 1) {
        fenster.form().auslass_breite->setText(QStringLiteral("26"));
        fenster.form().auslass_radius->setText(QStringLiteral("3"));
        fenster.form().auslass_hoehe->setText(QStringLiteral("15"));
        fenster.form().ueberstroemer_anzahl->setText(QStringLiteral("2"));
        fenster.form().ueberstroemer_abwicklung->setText(QStringLiteral("14"));
        fenster.form().ueberstroemer_radius->setText(QStringLiteral("2"));
        fenster.form().einlass_breite->setText(QStringLiteral("24"));
        fenster.form().einlass_radius->setText(QStringLiteral("4"));
        fenster.form().drehzahl->setText(QStringLiteral("9000"));
        if (state.range(0) == 1) fenster.form().ansichten->setCurrentWidget(fenster.form().tab_zeitquerschnitt);
        if (state.range(0) == 3) {
            fenster.eingabe(diagramm::Eingabe::auspuffklasse)->setText(QStringLiteral("Motocross"));
            fenster.form().ansichten->setCurrentWidget(fenster.form().tab_auspuff);
        }
    }
    if (state.range(0) == 4) {
        // A cylinder of ten windows: the form's three and seven further ones (two auxiliary
        // exhausts, transfers B, C and a boost pair, two more intake windows), the tab in front.
        fenster.form().ueberstroemer_hoehe->setText(QStringLiteral("12"));
        fenster.form().auslass_steg->setText(QStringLiteral("4"));
        fenster.form().auslass_radius_fern->setText(QStringLiteral("3"));
        diagramm::Motor m = fenster.motor();
        using S = diagramm::Fensterspalte;
        const auto weiteres = [&](calc::Kanal k, std::initializer_list<std::pair<S, const char*>> spalten) {
            diagramm::FensterEintrag w;
            w.kanal = k;
            for (const auto& [s, t] : spalten) w[s] = t;
            m.fenster().push_back(w);
        };
        weiteres(calc::Kanal::auslass, {{S::anzahl, "2"}, {S::breite, "8"}, {S::radius, "2"}, {S::hoehe, "10"},
                                        {S::kante, "27"}});
        weiteres(calc::Kanal::ueberstroemer, {{S::anzahl, "2"}, {S::breite, "10"}, {S::kante, "35"}});
        weiteres(calc::Kanal::ueberstroemer, {{S::abwicklung, "12"}, {S::radius, "3"}, {S::radius_fern, "2"},
                                              {S::hoehe, "9"}, {S::kante, "36"}});
        weiteres(calc::Kanal::ueberstroemer, {{S::anzahl, "2"}, {S::breite, "6"}, {S::radius, "1"}, {S::hoehe, "6"},
                                              {S::kante, "37"}});
        weiteres(calc::Kanal::einlass, {{S::breite, "10"}, {S::radius, "2"}, {S::hoehe, "10"}, {S::kante, "68"}});
        weiteres(calc::Kanal::einlass, {{S::abwicklung, "12"}, {S::radius, "1"}, {S::hoehe, "5"}, {S::kante, "67"}});
        weiteres(calc::Kanal::einlass, {{S::breite, "8"}, {S::radius, "2"}, {S::radius_fern, "1"}, {S::hoehe, "6"},
                                        {S::kante, "69"}});
        fenster.motor_setzen(m, QStringLiteral("S51 zehn Fenster"));
        fenster.form().ansichten->setCurrentWidget(fenster.form().tab_zeitquerschnitt);
    }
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
        fenster.form().ein_hub->setText(texte[i++ % 2]);
        QApplication::processEvents();
        taste += cpu_sekunden() - start;
        state.PauseTiming();
        basis += basisrechnungen_2000(f);
        state.ResumeTiming();
    }
    if (fenster.form().gradtabelle->model()->rowCount() != 721) state.SkipWithError("the degree table is not at 0,5");
    if (state.range(0) == 4 && (!fenster.auswertung().zylinder || !fenster.auswertung().fehlerhafte_fenster.empty() ||
                                fenster.auswertung().zylinder->kanaele[1]->fenster.size() != 4))
        state.SkipWithError("the ten windows are not computed");
    if (state.range(0) == 1 && !fenster.auswertung().werte[static_cast<std::size_t>(diagramm::Kennzahl::einlass_sta)])
        state.SkipWithError("the time-areas are not computed");
    if (state.range(0) == 3 && !fenster.auswertung().auspuff) state.SkipWithError("the pipe is not computed");
    state.counters["per_2000_base"] = taste / basis;
}
BENCHMARK(keystroke_to_redrawn_window)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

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
