// varnholt-diagramm: the Steuerdiagramm window, or its exports from the command line.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/version.h"
#include "diagramm/command_line.h"
#include "platform/files.h"
#include "diagramm/exports/exports.h"
#include "diagramm/window/window.h"
#include "engine/engine_file.h"
#include "diagramm/window/window_handover.h"
#include "platform/platform.h"
#include "platform/start.h"

#ifdef _WIN32
#include <windows.h>
#endif


namespace {

constexpr std::string_view hilfe = R"(Usage: varnholt-diagramm [ENGINE.json]
       varnholt-diagramm ENGINE.json [--sheet FILE.pdf] [--wheel DIAMETER FILE.pdf
                         [--wheel-options LIST] [--wheel-hole DIAMETER]]
                         [--circle FILE.svg] [--table STEP FILE.csv]
                         [--pipe-patterns FILE.pdf] [--pipe-dxf FILE.dxf]
                         [--pipe-table FILE.csv]
       varnholt-diagramm --handover NAME
       varnholt-diagramm --help | --version

Without an export option, opens the Steuerdiagramm window, with ENGINE.json when given (else
the engine last opened or saved, or the S51 preset). With any export option, writes those
files from the engine file and opens no window:

  --sheet FILE.pdf          the A4 sheet: inputs, figures, timing circle, piston travel and
                            degree table (by the STEP of --table where given, else by 1)
  --wheel DIAMETER FILE.pdf a degree wheel at true scale, DIAMETER in mm (100 to 300),
                            numbered 0 to 360 in the direction of rotation, on the
                            smallest of A4, A3 and A2 that holds it
  --wheel-options LIST      the wheel's options, LIST of these words, comma-separated:
                              both-ways  numbered 0 to 180 each way of TDC, v. OT / n. OT
                              arrow      an arrow for the direction of rotation
                              mirrored   counter-clockwise, for a wheel read from the other
                                         side of the crank (the texts stay readable)
                              events     the port events as short ticks on the rim
                              a4-parts   on A4, a larger wheel in parts with alignment marks
  --wheel-hole DIAMETER     a centre hole of DIAMETER mm, drawn as a cut line (0: none; at
                            most 30 % of the wheel's diameter)
  --circle FILE.svg         the timing circle (where built with Qt SVG)
  --table STEP FILE.csv     the degree table, STEP 0.5, 1, 2 or 5 degrees (written with the
                            regional decimal separator: 0,5 under German settings)
  --pipe-patterns FILE.pdf  the expansion chamber's flat patterns at true scale on A4, a
                            larger part in tiles with alignment marks, a 100 mm check bar
                            on every page
  --pipe-dxf FILE.dxf       the same patterns as DXF for a cutter, in millimetres, one
                            closed outline a part on its section's layer
  --pipe-table FILE.csv     the pipe's sections and patterns as CSV
The pipe is the engine file's ("pipe.class" and the other "pipe." keys, "rpm" the speed);
its lengths count from the piston face at the exhaust port (L_t), and from the flange.

--handover NAME opens the window with the engine the main window (varnholt) handed over in the
file NAME of the user's runtime folder, and removes that file: F2 in the main window does this,
and F2 here ("An Hauptfenster übergeben") hands the engine back.

The exports are all written or none: each goes to a temporary file first, and they replace
their files only when every one of them is whole. An option takes the arguments after it as
they are (--sheet -x.pdf writes "-x.pdf"), but never one beginning with "--"; after "--" an
argument is the engine file. Numbers on the command line and in the exports use the decimal
separator of the regional settings. Exit status: 0 on success, 1 when a file cannot be read or
written or a calculation fails (no export is then written), 2 for a bad command line.
)";


using diagramm::CommandLine;

[[noreturn]] void falsch(const std::string& grund) {
    std::fprintf(stderr, "varnholt-diagramm: %s\nTry 'varnholt-diagramm --help'.\n", grund.c_str());
    std::exit(2);
}

QString datei(const std::string& pfad) { return QString::fromLocal8Bit(pfad.c_str()); }

int melden(const QString& text) {
    std::fprintf(stderr, "varnholt-diagramm: %s\n", text.toLocal8Bit().constData());
    return 1;
}

int exportieren(const CommandLine& auftrag) {
    const calc::Separators sep = ui::regional_separators();
    // The numbers of the command line, checked before any file is read.
    diagramm::Gradscheibenoptionen scheibe;
    if (auftrag.scheibe) {
        const auto d = calc::zahl_lesen(auftrag.scheibe->first, sep);
        if (!d || !(*d >= diagramm::gradscheibe_min_mm && *d <= diagramm::gradscheibe_max_mm))
            falsch("--wheel: the diameter is a number from 100 to 300 (mm), not '" + auftrag.scheibe->first + "'");
        scheibe.durchmesser_mm = static_cast<double>(*d);
    }
    if (auftrag.scheibe_optionen)
        if (const std::string grund = diagramm::gradscheibe_schalter_lesen(*auftrag.scheibe_optionen, scheibe);
            !grund.empty())
            falsch(grund);
    if (auftrag.scheibe_loch) {
        const auto d = calc::zahl_lesen(*auftrag.scheibe_loch, sep);
        if (!d || !(*d >= 0 && *d <= diagramm::mittelloch_max_mm(scheibe.durchmesser_mm)))
            falsch("--wheel-hole: the hole's diameter is a number from 0 to 30 % of the wheel's (mm), not '" +
                   *auftrag.scheibe_loch + "'");
        scheibe.mittelloch_mm = static_cast<double>(*d);
    }
    const auto schritte = diagramm::schritte(sep);
    std::string schritt = schritte[1];
    if (auftrag.tabelle) {
        const auto s = calc::zahl_lesen(auftrag.tabelle->first, sep);
        const double werte[] = {0.5, 1, 2, 5};
        bool gefunden = false;
        for (std::size_t i = 0; i < 4; ++i)
            if (s && *s == werte[i]) {
                schritt = schritte[i];
                gefunden = true;
            }
        if (!gefunden) falsch("--table: the step is " + schritte[0] + ", 1, 2 or 5, not '" + auftrag.tabelle->first + "'");
    }

    const QString motor = datei(*auftrag.motor);
    diagramm::Motordatei m;
    if (const QString grund = diagramm::motordatei_laden(motor, sep, m); !grund.isEmpty())
        return melden(QStringLiteral("%1: %2").arg(motor, grund));
    const diagramm::Auswertung a = diagramm::auswerten(m.motor, sep, schritt);
    if (a.hinweis != calc::hinweis_text)
        return melden(QStringLiteral("%1: %2").arg(motor, QString::fromStdString(a.hinweis)));
    const diagramm::Blatt blatt =
        diagramm::blatt_fuer(QString::fromStdString(m.name), m.motor, a, QString::fromStdString(schritt));
    // All or nothing: every export into its temporary file, and the files renamed onto their
    // targets only when all of them are whole.
    std::vector<diagramm::OutputFile> ausgaben;
    if (auftrag.blatt)
        ausgaben.push_back({datei(*auftrag.blatt), [&](QIODevice& ziel) { return diagramm::blatt_pdf(ziel, blatt); }});
    if (auftrag.scheibe)
        ausgaben.push_back({datei(auftrag.scheibe->second),
                            [&](QIODevice& ziel) { return diagramm::gradscheibe_pdf(ziel, blatt, scheibe); }});
    if (auftrag.kreis)
        ausgaben.push_back({datei(*auftrag.kreis), [&](QIODevice& ziel) { return diagramm::steuerkreis_svg(ziel, blatt); }});
    if (auftrag.tabelle)
        ausgaben.push_back(
            {datei(auftrag.tabelle->second), [&](QIODevice& ziel) { return diagramm::gradtabelle_csv(ziel, blatt); }});
    // The pipe's exports need the pipe: without it, none is written.
    if ((auftrag.muster_pdf || auftrag.muster_dxf || auftrag.auspuff_tabelle) && !a.auspuff)
        return melden(QStringLiteral("%1: %2").arg(motor, QString::fromStdString(a.auspuff_fehler)));
    if (auftrag.muster_pdf)
        ausgaben.push_back(
            {datei(*auftrag.muster_pdf), [&](QIODevice& ziel) { return diagramm::auspuff_muster_pdf(ziel, blatt); }});
    if (auftrag.muster_dxf)
        ausgaben.push_back(
            {datei(*auftrag.muster_dxf), [&](QIODevice& ziel) { return diagramm::auspuff_muster_dxf(ziel, blatt); }});
    if (auftrag.auspuff_tabelle)
        ausgaben.push_back(
            {datei(*auftrag.auspuff_tabelle), [&](QIODevice& ziel) { return diagramm::auspuff_csv(ziel, blatt); }});
    const QString fehler = diagramm::schreiben(ausgaben);
    return fehler.isEmpty() ? 0 : melden(fehler);
}

}  // namespace

#ifdef _WIN32
// A Windows program without a console of its own writes nowhere when started from a command
// prompt: its help, version and messages go to the prompt's console when it has one and the
// streams are not redirected.
void konsole_anhaengen() {
    const HANDLE aus = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((aus != nullptr && aus != INVALID_HANDLE_VALUE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (std::freopen("CONOUT$", "w", stdout) == nullptr || std::freopen("CONOUT$", "w", stderr) == nullptr) return;
}
#endif

int main(int argc, char* argv[]) {
#ifdef _WIN32
    if (argc > 1) konsole_anhaengen();
#endif
    const CommandLine auftrag =
        diagramm::read_command_line(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{});
    if (!auftrag.fehler.empty()) falsch(auftrag.fehler);
    if (auftrag.hilfe) {
        std::fputs(hilfe.data(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (auftrag.version) {
        std::fputs(calc::version_text("varnholt-diagramm").c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (auftrag.exporte())
        if (const std::string grund = diagramm::clashing_files(auftrag); !grund.empty()) falsch(grund);
    // Qt sees its own options and nothing else: no file of ours is taken for one of its values.
    std::vector<std::string> qt_args{argc > 0 && argv[0] != nullptr ? argv[0] : "varnholt-diagramm"};
    qt_args.insert(qt_args.end(), auftrag.qt.begin(), auftrag.qt.end());
    std::vector<char*> qt_argv;
    for (std::string& a : qt_args) qt_argv.push_back(a.data());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(qt_args.size());
    // The exports need no display: without one they are drawn on Qt's offscreen platform.
    if (auftrag.exporte() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(qt_argc, qt_argv.data());
    if (auftrag.exporte()) return exportieren(auftrag);

    ui::qt_uebersetzung_laden(application);
    DiagrammFenster fenster;
    if (auftrag.uebergabe) {
        diagramm::uebergabe_oeffnen(fenster, datei(*auftrag.uebergabe));
    } else if (auftrag.motor) {
        fenster.motor_oeffnen(datei(*auftrag.motor));
    } else {
        fenster.zuletzt_oeffnen();
    }
    fenster.show();
    return QApplication::exec();
}
