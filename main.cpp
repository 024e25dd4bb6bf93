#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

#include "calc/version.h"
#include "platform/handover.h"
#include "platform/start.h"
#include "ui/unit1.h"

namespace {

constexpr std::string_view usage = R"(Usage: varnholt [--help | --version] [Qt's options, such as -style NAME]

Opens the Varnholt window, a calculator for the crank drive and the piston-controlled ports of
two-stroke engines: type the engine's measures and press a group's "Berechnen" (or Enter in one
of its fields) for the effective stroke, the displacement, the ignition points, the port edges'
distances before TDC and the port timings. Results that no longer belong to the inputs are
drawn grey until they are computed again.

Numbers are read and written with the decimal and thousands separators of the regional settings
(LC_ALL, LC_NUMERIC, LANG; on Windows the user's regional format).

  --help     print this help and exit
  --version  print the version and exit

F2 or the window's context menu opens the Steuerdiagramm (varnholt-diagramm) with this window's
engine, and F2 there hands it back. "--handover NAME" is how the Steuerdiagramm starts this
window with its engine: NAME is the engine file it wrote, which is read and removed.

"man varnholt" tells the whole of it; varnholt-batch is the same calculator without a window.
)";


// --help and --version print and end the program before Qt opens a display, so they work
// without one. Every other argument is Qt's.
std::string text_to_print(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help") return std::string(usage);
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--version") return calc::version_text("varnholt");
    return {};
}

// The engine file the Steuerdiagramm hands over ("--handover NAME"), taken out of the arguments
// that Qt sees; an empty text without one.
std::string handover_argument(int& argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) != "--handover") continue;
        std::string name = argv[i + 1];
        for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
        argc -= 2;
        return name;
    }
    return {};
}

int print(std::string_view text) {
#ifdef _WIN32
    // A program with a window has no console of its own: the text goes to the console it was
    // started from, unless its output is already sent somewhere.
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS) &&
        std::freopen("CONOUT$", "w", stdout) == nullptr)
        return 1;
#endif
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::string text = text_to_print(argc, argv); !text.empty()) return print(text);
    const std::string uebergabe = handover_argument(argc, argv);
    QApplication application(argc, argv);
    ui::qt_uebersetzung_laden(application);
    // uic compiles the form description into TForm1: a window without its form cannot exist.
    TForm1 Form1;
    ui::an_startplatz(Form1);
    // Engines the Steuerdiagramm hands back while the window is open, when no other window takes them.
    const ui::EngineMailbox postfach(ui::handoff_place().folder,
                                     [&Form1](const ui::HandedFile& datei) { Form1.motor_uebernehmen(datei); });
    Form1.show();
    if (!uebergabe.empty()) Form1.motor_uebernehmen(ui::take_handover(ui::handover_name(uebergabe)));
    return QApplication::exec();
}
