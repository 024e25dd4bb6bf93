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
#include "platform/command_line.h"
#include "platform/files.h"
#include "diagramm/exports/export_table.h"
#include "diagramm/window/window.h"
#include "engine/engine_file.h"
#include "diagramm/window/window_handover.h"
#include "platform/platform.h"
#include "platform/start.h"
#include "platform/language.h"
#include "numtext/texts.h"

#ifdef _WIN32
#include <windows.h>
#endif


namespace {



using diagramm::CommandLine;

[[noreturn]] void falsch(const std::string& grund) {
    const std::string meldung = ui::refusal("varnholt-diagramm", grund);
#ifdef _WIN32
    // The arguments are UTF-8 here, the console's text is in the ANSI code page.
    const std::string text = QString::fromUtf8(meldung).toLocal8Bit().toStdString();
#else
    const std::string& text = meldung;
#endif
    std::fputs(text.c_str(), stderr);
    std::exit(2);
}

// A file of the command line, whose name read_command_line has checked.
QString datei(const std::string& pfad) { return diagramm::argument_path(pfad).value_or(QString()); }

int melden(const QString& text) {
    std::fprintf(stderr, "varnholt-diagramm: %s\n", text.toLocal8Bit().constData());
    return 1;
}

int exportieren(const CommandLine& auftrag) {
    const calc::Separators sep = ui::regional_separators();
    // The numbers of the command line, checked before any file is read.
    diagramm::Gradscheibenoptionen scheibe;
    if (const auto& rad = auftrag.datei("--wheel")) {
        const auto d = calc::zahl_lesen(rad->wert, sep);
        if (!d || !(*d >= diagramm::gradscheibe_min_mm && *d <= diagramm::gradscheibe_max_mm))
            falsch(numtext::einsetzen(numtext::translate("Diagramm-Befehlszeile",
                                                         "--wheel: the diameter is a number from 100 to 300 (mm), not '%1'"),
                                      {rad->wert}));
        scheibe.durchmesser_mm = static_cast<double>(*d);
    }
    if (auftrag.scheibe_optionen)
        if (const std::string grund = diagramm::gradscheibe_schalter_lesen(*auftrag.scheibe_optionen, scheibe);
            !grund.empty())
            falsch(grund);
    if (auftrag.scheibe_loch) {
        const auto d = calc::zahl_lesen(*auftrag.scheibe_loch, sep);
        if (!d || !(*d >= 0 && *d <= diagramm::mittelloch_max_mm(scheibe.durchmesser_mm)))
            falsch(numtext::einsetzen(
                numtext::translate("Diagramm-Befehlszeile",
                                   "--wheel-hole: the hole's diameter is a number from 0 to 30 % of the wheel's (mm), not '%1'"),
                {*auftrag.scheibe_loch}));
        scheibe.mittelloch_mm = static_cast<double>(*d);
    }
    const auto schritte = diagramm::schritte(sep);
    std::string schritt = schritte[1];
    if (const auto& tabelle = auftrag.datei("--table")) {
        const auto s = calc::zahl_lesen(tabelle->wert, sep);
        const double werte[] = {0.5, 1, 2, 5};
        bool gefunden = false;
        for (std::size_t i = 0; i < 4; ++i)
            if (s && *s == werte[i]) {
                schritt = schritte[i];
                gefunden = true;
            }
        if (!gefunden)
            falsch(numtext::einsetzen(
                numtext::translate("Diagramm-Befehlszeile", "--table: the step is %1, 1, 2 or 5, not '%2'"),
                {schritte[0], tabelle->wert}));
    }

    const QString motor = datei(*auftrag.motor);
    diagramm::EngineFile m;
    if (const QString grund = diagramm::load_engine_file(motor, sep, m); !grund.isEmpty())
        return melden(QStringLiteral("%1: %2").arg(motor, grund));
    const diagramm::Auswertung a = diagramm::auswerten(m.motor, sep, schritt, m.einheit);
    if (!calc::ist_hinweis_text(a.hinweis))
        return melden(QStringLiteral("%1: %2").arg(motor, QString::fromStdString(a.hinweis)));
    const diagramm::Blatt blatt =
        diagramm::blatt_fuer(QString::fromStdString(m.name), m.motor, a, QString::fromStdString(schritt));
    // All or nothing: every export into its temporary file, and the files renamed onto their
    // targets only when all of them are whole; the pipe's need the pipe, without it none is written.
    std::vector<diagramm::OutputFile> ausgaben;
    for (std::size_t i = 0; i < diagramm::exporte.size(); ++i) {
        const diagramm::Export& e = diagramm::exporte[i];
        if (!auftrag.dateien[i]) continue;
        if (e.auspuff && !a.auspuff) return melden(QStringLiteral("%1: %2").arg(motor, QString::fromStdString(a.auspuff_fehler)));
        ausgaben.push_back({datei(auftrag.dateien[i]->datei),
                            [&blatt, &scheibe, &e](QIODevice& ziel) { return e.schreiben(ziel, blatt, scheibe); }});
    }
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
    const std::vector<std::string> args = diagramm::program_arguments(argc, argv);
    // The messages' language is chosen before the command line is read, for its refusals.
    const std::optional<numtext::Sprache> sprache = ui::choose_message_language(args);
    const CommandLine auftrag = diagramm::read_command_line(args);
    if (!auftrag.fehler.empty()) falsch(auftrag.fehler);
    if (auftrag.hilfe) return ui::print_and_end("varnholt-diagramm", diagramm::hilfe());
    if (auftrag.version) return ui::print_and_end("varnholt-diagramm", calc::version_text("varnholt-diagramm"));
    if (auftrag.exporte())
        if (const std::string grund = diagramm::clashing_files(auftrag); !grund.empty()) falsch(grund);
    // Qt sees its own options and nothing else: no file of ours is taken for one of its values.
    std::vector<std::string> qt_args{argc > 0 && argv[0] != nullptr ? argv[0] : "varnholt-diagramm"};
#ifdef _WIN32
    // QApplication reads its options in the ANSI code page, as argv has them.
    for (const std::string& a : auftrag.qt) qt_args.push_back(QString::fromUtf8(a).toLocal8Bit().toStdString());
#else
    qt_args.insert(qt_args.end(), auftrag.qt.begin(), auftrag.qt.end());
#endif
    std::vector<char*> qt_argv;
    for (std::string& a : qt_args) qt_argv.push_back(a.data());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(qt_args.size());
    // The exports need no display: without one they are drawn on Qt's offscreen platform.
    if (auftrag.exporte() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(qt_argc, qt_argv.data());
    if (auftrag.exporte()) {
        // The exports in the messages' language, Qt's translators and the engine's texts alike.
        ui::sprache_anwenden(numtext::sprache());
        return exportieren(auftrag);
    }

    ui::qt_uebersetzung_laden(application, sprache);
    DiagrammWindow fenster;
    if (auftrag.uebergabe) {
        diagramm::open_handover(fenster, datei(*auftrag.uebergabe));
    } else if (auftrag.motor) {
        fenster.motor_oeffnen(datei(*auftrag.motor));
    } else {
        fenster.zuletzt_oeffnen();
    }
    fenster.show();
    return QApplication::exec();
}
