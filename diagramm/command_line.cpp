#include "command_line.h"

#include <QDir>
#include <QFileInfo>
#include <string_view>

#include "platform/command_line.h"
#include "platform/files.h"
#include "numtext/texts.h"

namespace diagramm {

namespace {

// read_command_line has refused every name that argument_path does not take.
QString pfad(const std::string& datei) { return argument_path(datei).value_or(QString()); }

// The canonical path of a file, or for one not yet there (also behind a dangling link) its
// folder's canonical path and its name.
QString kanonisch(const std::string& datei) {
    QFileInfo info(pfad(datei));
    for (int links = 0; info.isSymLink() && !info.exists() && links < 40; ++links)
        info = QFileInfo(info.symLinkTarget());
    if (info.exists()) return info.canonicalFilePath();
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (ordner.isEmpty() ? QDir::cleanPath(info.absolutePath()) : ordner) + QLatin1Char('/') + info.fileName();
}

bool gleich(const QString& a, const QString& b) {
#ifdef _WIN32
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

// What an export's option needs after it, its value and its file: the wheel's diameter, else the
// table's step (the two exports with a value).
std::string_view wert_und_datei(const Export& e) {
    return e.scheibe ? numtext::translate("Diagramm-Befehlszeile", "a diameter and a file")
                     : numtext::translate("Diagramm-Befehlszeile", "a step and a file");
}

}  // namespace

bool CommandLine::exporte() const {
    for (const std::optional<Exportdatei>& d : dateien)
        if (d) return true;
    return false;
}

const std::optional<Exportdatei>& CommandLine::datei(std::string_view option) const {
    static const std::optional<Exportdatei> keine;
    const Export* e = export_option(option);
    return e != nullptr ? dateien[static_cast<std::size_t>(e - diagramm::exporte.data())] : keine;
}

std::string_view hilfe() {
    return numtext::translate("Diagramm-Befehlszeile", R"(Usage: varnholt-diagramm [--lang de|en] [ENGINE.json]
       varnholt-diagramm ENGINE.json [--sheet FILE.pdf] [--wheel DIAMETER FILE.pdf
                         [--wheel-options LIST] [--wheel-hole DIAMETER]]
                         [--circle FILE.svg] [--table STEP FILE.csv]
                         [--pipe-patterns FILE.pdf] [--pipe-dxf FILE.dxf]
                         [--pipe-table FILE.csv] [--port-map FILE.pdf]
                         [--port-map-svg FILE.svg] [--port-map-dxf FILE.dxf]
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
                            (4 in where the lengths are in inches) on every page
  --pipe-dxf FILE.dxf       the same patterns as DXF for a cutter, in millimetres, one
                            closed outline a part on its section's layer
  --pipe-table FILE.csv     the pipe's sections and patterns as CSV
  --port-map FILE.pdf       the port map, the liner unrolled with every window, at true
                            scale on A4 landscape, a larger map in tiles with alignment
                            marks, a check bar across and one down on every page
  --port-map-svg FILE.svg   the port map scaled (where built with Qt SVG)
  --port-map-dxf FILE.dxf   the port map as DXF R12 in millimetres for marking the liner:
                            the windows' outlines on the layer CUT, marks on MARK, texts on
                            TEXT
The port map needs the bore, the crank drive and at least one window.
The pipe is the engine file's ("pipe.class" and the other "pipe." keys, "rpm" the speed);
its lengths count from the piston face at the exhaust port (L_t), and from the flange.
The exports write their lengths in the engine file's unit, millimetres or inches ("unit": "in"
in the file); --wheel and --wheel-hole take millimetres.

--handover NAME opens the window with the engine the main window (varnholt) handed over in the
file NAME of the user's runtime folder, and removes that file: F2 in the main window does this,
and F2 here ("An Hauptfenster übergeben") hands the engine back.

The exports are all written or none: each goes to a temporary file first, and they replace
their files only when every one of them is whole. An option takes the arguments after it as
they are (--sheet -x.pdf writes "-x.pdf"), but never one beginning with "--"; after "--" an
argument is the engine file. Numbers on the command line and in the exports use the decimal
separator of the regional settings. Exit status: 0 on success, 1 when a file cannot be read or
written or a calculation fails (no export is then written), 2 for a bad command line.

--lang de|en, with any of these, writes the window, the exports and these messages in German or
English. Without it the window keeps the language chosen in its menu (else the system's), and
the exports and messages follow LANGUAGE, LC_ALL, LC_MESSAGES or LANG (on Windows the display
language).
)");
}

CommandLine read_command_line(const std::vector<std::string>& args) {
    CommandLine a;
    std::vector<std::string> eigene;  // the program's own arguments, to tell --help alone
    bool nur_dateien = false;
    const auto falsch = [&](std::string_view grund) {
        if (a.fehler.empty()) a.fehler = grund;
    };
    for (std::size_t i = 0; i < args.size() && a.fehler.empty(); ++i) {
        const std::string& arg = args[i];
        if (nur_dateien || arg.size() < 2 || arg[0] != '-') {
            eigene.push_back(arg);
            if (a.motor) falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "one engine file at most, not '%1' and '%2'"), {*a.motor, arg}));
            a.motor = arg;
            continue;
        }
        if (arg == "--") {
            nur_dateien = true;
            continue;
        }
        const ui::QtOption qt = ui::qt_option(arg);
        if (qt == ui::QtOption::with_value) {
            if (i + 1 >= args.size()) {
                falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 needs a value"), {arg}));
                break;
            }
            a.qt.push_back(arg);
            a.qt.push_back(args[++i]);
            continue;
        }
        if (qt == ui::QtOption::alone) {
            a.qt.push_back(arg);
            continue;
        }
        if (arg == "--lang") {
            if (a.sprache) falsch(numtext::translate("Diagramm-Befehlszeile", "--lang given twice"));
            else falsch(ui::lang_refusal(i + 1 < args.size() ? args[++i].c_str() : nullptr));
            a.sprache = true;
            continue;
        }
        eigene.push_back(arg);
        // The values of one of our options: the next n arguments, none of them an option "--...".
        const auto werte = [&](std::size_t n, std::string_view was) -> std::optional<std::vector<std::string>> {
            std::vector<std::string> w;
            for (std::size_t k = 1; k <= n; ++k) {
                if (i + k >= args.size()) {
                    falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 needs %2"), {arg, was}));
                    return std::nullopt;
                }
                if (args[i + k].rfind("--", 0) == 0) {
                    falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 needs %2, not the option %3"), {arg, was, args[i + k]}));
                    return std::nullopt;
                }
                w.push_back(args[i + k]);
            }
            i += n;
            return w;
        };
        const auto einmal = [&](bool schon) {
            if (schon) falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 given twice"), {arg}));
            return !schon;
        };
        if (const Export* e = export_option(arg)) {
            std::optional<Exportdatei>& ziel = a.dateien[static_cast<std::size_t>(e - exporte.data())];
            if (einmal(ziel.has_value())) {
                if (e->wert.empty()) {
                    if (const auto w = werte(1, numtext::translate("Diagramm-Befehlszeile", "a file"))) ziel = Exportdatei{{}, (*w)[0]};
                } else if (const auto w = werte(2, wert_und_datei(*e))) {
                    ziel = Exportdatei{(*w)[0], (*w)[1]};
                }
            }
        } else if (arg == "--wheel-options") {
            if (einmal(a.scheibe_optionen.has_value()))
                if (const auto w = werte(1, numtext::translate("Diagramm-Befehlszeile", "a list"))) a.scheibe_optionen = (*w)[0];
        } else if (arg == "--wheel-hole") {
            if (einmal(a.scheibe_loch.has_value()))
                if (const auto w = werte(1, numtext::translate("Diagramm-Befehlszeile", "a diameter"))) a.scheibe_loch = (*w)[0];
        } else if (arg == "--handover") {
            if (einmal(a.uebergabe.has_value()))
                if (const auto w = werte(1, numtext::translate("Diagramm-Befehlszeile", "a file name"))) a.uebergabe = (*w)[0];
        } else if (arg == "--help") {
            a.hilfe = true;
        } else if (arg == "--version") {
            a.version = true;
        } else {
            falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "unknown option %1"), {arg}));
        }
    }
    if (a.fehler.empty() && (a.hilfe || a.version) && eigene.size() > 1)
        falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 stands alone"), {a.hilfe ? "--help" : "--version"}));
    if (a.fehler.empty() && !a.datei("--wheel") && (a.scheibe_optionen || a.scheibe_loch))
        falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 needs --wheel"), {a.scheibe_optionen ? "--wheel-options" : "--wheel-hole"}));
    if (a.fehler.empty() && a.uebergabe && (a.motor || a.exporte()))
        falsch(numtext::translate("Diagramm-Befehlszeile", "--handover opens the window with the handed-over engine alone"));
    if (a.fehler.empty() && a.exporte() && !a.motor) falsch(numtext::translate("Diagramm-Befehlszeile", "the exports need an engine file"));
    // A name that no text holds is refused before any file is read: Qt would take another file's.
    const auto name_pruefen = [&](const std::optional<std::string>& datei, std::string_view was) {
        if (datei && !argument_path(*datei))
#ifdef _WIN32
            // Windows hands the arguments over in UTF-16.
            falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 '%2' is not valid UTF-16"),
                                      {was, visible_argument(*datei)}));
#else
            falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 '%2' is not valid UTF-8"),
                                      {was, visible_argument(*datei)}));
#endif
    };
    name_pruefen(a.motor, numtext::translate("Diagramm-Befehlszeile", "the engine file's name"));
    for (std::size_t i = 0; i < exporte.size(); ++i)
        if (a.dateien[i]) name_pruefen(a.dateien[i]->datei, numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1: the file name"), {exporte[i].option}));
    name_pruefen(a.uebergabe, numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1: the file name"), {"--handover"}));
    return a;
}

std::string clashing_files(const CommandLine& a) {
    struct Datei {
        std::string option, datei;
        QString pfad;
    };
    std::vector<Datei> dateien;
    for (std::size_t i = 0; i < exporte.size(); ++i)
        if (a.dateien[i]) dateien.push_back({std::string(exporte[i].option), a.dateien[i]->datei, {}});
    for (Datei& d : dateien) d.pfad = kanonisch(d.datei);
    const QString motor = a.motor ? kanonisch(*a.motor) : QString();
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (a.motor && gleich(dateien[i].pfad, motor))
            return numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1: '%2' is the engine file"), {dateien[i].option, dateien[i].datei});
        for (std::size_t j = 0; j < i; ++j)
            if (gleich(dateien[i].pfad, dateien[j].pfad))
                return numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile", "%1 and %2 write the same file '%3'"), {dateien[j].option, dateien[i].option, dateien[i].datei});
    }
    return {};
}

}  // namespace diagramm
