// The command line of varnholt-diagramm, read by the program itself: its own options and the
// engine file, and Qt's options, which go to Qt and nowhere else.
//
// An option of the program takes the arguments after it as they are, so "--sheet -x.pdf" writes
// the file "-x.pdf"; one that begins with "--" is never taken as a value but refused as a
// missing one ("--sheet --circle c.svg": "--sheet needs a file"), so that no option swallows the
// next. Qt's options (-platform NAME, -style NAME, -reverse, ... with one dash or two) are known
// by name, each with or without its value; any other argument beginning with "-" is an unknown
// option, and after "--" every argument is a file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagramm/exports/export_table.h"

namespace diagramm {

// An export asked for: the value its option takes before the file (--wheel's diameter, --table's
// step; else empty) and its file.
struct Exportdatei {
    std::string wert, datei;
};

// What --help prints, in the language chosen.
std::string_view hilfe();

struct CommandLine {
    std::optional<std::string> motor;
    // The exports asked for, by their row of the table of exports.
    std::array<std::optional<Exportdatei>, export_anzahl> dateien;
    // The wheel's --wheel-options list and --wheel-hole diameter, as given.
    std::optional<std::string> scheibe_optionen, scheibe_loch;
    // The name of the engine file the main window handed over (--handover), read and removed.
    std::optional<std::string> uebergabe;
    bool hilfe = false, version = false;
    // Qt's options with their values, in their order: the arguments QApplication gets.
    std::vector<std::string> qt;
    // Why the command line is refused (exit 2), or empty. Its language is numtext's, chosen before.
    std::string fehler;
    // Whether --lang was given (its value sets the language before the command line is read).
    bool sprache = false;
    bool exporte() const;
    // The export of a command-line option ("--wheel"), where it is asked for.
    const std::optional<Exportdatei>& datei(std::string_view option) const;
};

// The arguments after the program's name, as program_arguments gives them (platform/files.h). A
// file name that argument_path does not take is refused, written visibly ("rep\xFE.csv").
CommandLine read_command_line(const std::vector<std::string>& args);

// Why the exports' files clash, or empty: an export onto the engine file, or two exports onto
// one file, compared by their canonical paths (for a file not yet there: its folder's canonical
// path and its name).
std::string clashing_files(const CommandLine& auftrag);

}  // namespace diagramm
