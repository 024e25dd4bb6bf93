// The exports in one table, in the order of the "Datei" menu: each one's name (its menu action is
// "aktion_" and the name), its caption there, what the file name proposed ends with after the
// engine's name, its command-line option and its writer. The menu, the command line and the tests
// take them from here; the --help text names each option.
#pragma once

#include <QIODevice>
#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

#include "diagramm/exports/exports.h"

namespace diagramm {

struct Export {
    std::string_view name;
    std::string_view menu;    // with its mnemonic and ellipsis, "&Blatt als PDF…" (export_menu translates it)
    std::string_view endung;  // " Gradscheibe.pdf": the file dialog's filter takes its suffix (export_endung)
    std::string_view option;  // "--sheet", or empty where the menu alone has it
    // What the option takes before its file, as its refusal names it ("a diameter"), or empty.
    std::string_view wert;
    // Needs the pipe: the window says why there is none before it asks for a file, and the command
    // line then writes none of the exports.
    bool auspuff;
    bool svg;      // needs Qt SVG: disabled in the menu and refused where the program is built without
    bool scheibe;  // takes the wheel's options, which the window asks for in its dialog first
    QString (*schreiben)(QIODevice& ziel, const Blatt& blatt, const Gradscheibenoptionen& o);
};

inline constexpr std::size_t export_anzahl = 14;
extern const std::array<Export, export_anzahl> exporte;

// The row of a name or of a command-line option, or nothing.
const Export* export_namens(std::string_view name);
const Export* export_option(std::string_view option);
// The menu's caption and the file name's ending in the language in effect: the table's texts are
// German, marked for the translation in the context "Export".
QString export_menu(const Export& e);
QString export_endung(const Export& e);
// The file dialog's title (the caption without its mnemonic and ellipsis) and filter, "PDF (*.pdf)".
QString export_titel(const Export& e);
QString export_filter(const Export& e);

// Into a file, whole or not at all: the reason of a failure, naming the file.
QString export_schreiben(const QString& datei, const Export& e, const Blatt& blatt, const Gradscheibenoptionen& o = {});
QString blatt_pdf(const QString& datei, const Blatt& blatt);
QString gradscheibe_pdf(const QString& datei, const Blatt& blatt, const Gradscheibenoptionen& o);
QString steuerkreis_svg(const QString& datei, const Blatt& blatt);
QString flaechen_svg(const QString& datei, const Blatt& blatt);
QString gradtabelle_csv(const QString& datei, const Blatt& blatt);
QString flaechen_csv(const QString& datei, const Blatt& blatt);
QString eingaben_csv(const QString& datei, const Blatt& blatt);
QString auspuff_muster_pdf(const QString& datei, const Blatt& blatt);
QString auspuff_muster_dxf(const QString& datei, const Blatt& blatt);
QString auspuff_csv(const QString& datei, const Blatt& blatt);
QString auspuff_svg(const QString& datei, const Blatt& blatt);

}  // namespace diagramm
