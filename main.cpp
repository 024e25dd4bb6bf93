#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "calc/version.h"
#include "platform/command_line.h"
#include "platform/handover.h"
#include "platform/start.h"
#include "ui/unit1.h"

namespace {

std::string_view usage() {
    return numtext::translate("Befehlszeile", R"(Usage: varnholt [--lang de|en] [--help | --version] [Qt's options, such as -style NAME]

Opens the Varnholt window, a calculator for the crank drive and the piston-controlled ports of
two-stroke engines: type the engine's measures and press a group's "Berechnen" (or Enter in one
of its fields) for the effective stroke, the displacement, the ignition points, the port edges'
distances before TDC and the port timings. Results that no longer belong to the inputs are
drawn grey until they are computed again.

Numbers are read and written with the decimal and thousands separators of the regional settings
(LC_ALL, LC_NUMERIC, LANG; on Windows the user's regional format).

  --help        print this help and exit
  --version     print the version and exit
  --lang de|en  the window and these messages in German or English; without it the window
                keeps the language chosen in its menu (else the system's), and the messages
                follow LANGUAGE, LC_ALL, LC_MESSAGES or LANG (on Windows the display language)

F2 or the window's context menu opens the Steuerdiagramm (varnholt-diagramm) with this window's
engine, and F2 there hands it back. "--handover NAME" is how the Steuerdiagramm starts this
window with its engine: NAME is the engine file it wrote, which is read and removed.

Qt's own options (-platform NAME, -style NAME, -reverse and the others "man varnholt" names)
go to Qt; any other argument is refused. Exit status: 0 when the window is closed or the help
or version is printed, 1 when the help or version cannot be written whole, 2 for a bad command
line.

"man varnholt" tells the whole of it; varnholt-batch is the same calculator without a window.
)");
}

// The command line, read before Qt opens a display, so that --help, --version and a refusal work
// without one: the program's own options, and Qt's, which go to Qt and nowhere else. Any other
// argument is refused. An option's value never begins with "--", so that no option swallows the
// next; after "--" every argument is one that is not taken.
struct CommandLine {
    bool help = false, version = false;
    // The engine file the Steuerdiagramm hands over ("--handover NAME").
    std::optional<std::string> handover;
    // Qt's options with their values, in their order.
    std::vector<char*> qt;
    // Why the command line is refused (exit 2), or empty.
    std::string error;
    // Whether --lang was given (its value sets the language before the command line is read).
    bool lang_given = false;
};

CommandLine read_command_line(int argc, char* argv[]) {
    CommandLine a;
    int own = 0;  // the program's own options, to tell --help and --version alone
    bool past_options = false;
    for (int i = 1; i < argc && a.error.empty(); ++i) {
        const std::string arg = argv[i];
        if (past_options || arg.size() < 2 || arg[0] != '-') {
            a.error = numtext::einsetzen(numtext::translate("Befehlszeile", "no file or other argument is taken, not '%1'"), {arg});
        } else if (arg == "--") {
            past_options = true;
        } else if (const ui::QtOption qt = ui::qt_option(arg); qt != ui::QtOption::none) {
            a.qt.push_back(argv[i]);
            if (qt == ui::QtOption::alone) continue;
            if (i + 1 >= argc) a.error = numtext::einsetzen(numtext::translate("Befehlszeile", "%1 needs a value"), {arg});
            else a.qt.push_back(argv[++i]);
        } else if (arg == "--handover") {
            ++own;
            if (a.handover) a.error = numtext::translate("Befehlszeile", "--handover given twice");
            else if (i + 1 >= argc) a.error = numtext::translate("Befehlszeile", "--handover needs a file name");
            else if (std::string_view(argv[i + 1]).starts_with("--"))
                a.error = numtext::einsetzen(numtext::translate("Befehlszeile", "--handover needs a file name, not the option %1"), {argv[i + 1]});
            else a.handover = argv[++i];
        } else if (arg == "--lang") {
            const char* value = i + 1 < argc ? argv[++i] : nullptr;
            if (a.lang_given) a.error = numtext::translate("Befehlszeile", "--lang given twice");
            else a.error = ui::lang_refusal(value);
            a.lang_given = true;
        } else if (arg == "--help" || arg == "--version") {
            ++own;
            (arg == "--help" ? a.help : a.version) = true;
        } else {
            a.error = numtext::einsetzen(numtext::translate("Befehlszeile", "unknown option %1"), {arg});
        }
    }
    if (a.error.empty() && (a.help || a.version) && own > 1)
        a.error = numtext::einsetzen(numtext::translate("Befehlszeile", "%1 stands alone"), {a.help ? "--help" : "--version"});
    return a;
}

#ifdef _WIN32
// A program with a window has no console of its own: what it prints goes to the console it was
// started from, for each stream that is not already sent somewhere.
void attach_console() {
    const auto none = [](DWORD stream) {
        const HANDLE handle = GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool out = none(STD_OUTPUT_HANDLE);
    const bool err = none(STD_ERROR_HANDLE);
    if ((!out && !err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (out && std::freopen("CONOUT$", "w", stdout) == nullptr) return;
    if (err && std::freopen("CONOUT$", "w", stderr) == nullptr) return;
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    // The messages' language is chosen before the command line is read, for its refusals.
    const std::optional<numtext::Sprache> lang =
        ui::choose_message_language(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    const CommandLine args = read_command_line(argc, argv);
#ifdef _WIN32
    if (!args.error.empty() || args.help || args.version) attach_console();
#endif
    if (!args.error.empty()) {
        ui::write_before_end(stderr, ui::refusal("varnholt", args.error));
        return 2;
    }
    if (args.help) return ui::print_and_end("varnholt", usage());
    if (args.version) return ui::print_and_end("varnholt", calc::version_text("varnholt"));
    const std::string uebergabe = args.handover.value_or(std::string());
    // Qt sees its own options and nothing else. QApplication keeps argc and argv for its life.
    std::vector<char*> qt_argv{argc > 0 && argv[0] != nullptr ? argv[0] : const_cast<char*>("varnholt")};
    qt_argv.insert(qt_argv.end(), args.qt.begin(), args.qt.end());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(qt_argv.size()) - 1;
    QApplication application(qt_argc, qt_argv.data());
    ui::qt_uebersetzung_laden(application, lang);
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
