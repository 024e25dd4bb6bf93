// The engine file: a JSON object {"varnholt": 1, "name": "S51", "fields": {"ein_hub": "44", ...},
// "rpm": "9000", "clearance": "5.8"}, its keys as engine/description.h gives them. Its number texts
// have "." as the decimal separator and no thousands separator whatever the user's settings, so
// that a file reads the same on every machine; the window's texts are converted to and from the
// regional separators. The pipe's class is kept by the request's name ("pipe.class": "mx", the
// window's "Motocross"), its proportions as numbers separated by blanks ("0.1 0.41 ...", the
// window's "0,1; 0,41; ...").
// The one reader and writer of the file: the Steuerdiagramm opens and saves with it, and both
// programs hand their engine to each other through it (platform/handover), so that one program
// refuses what the other would, in the same words.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/evaluation.h"
#include "tuner/laengen.h"

namespace diagramm {

inline constexpr int engine_file_version = 1;
// A file larger than this is no engine file.
inline constexpr std::size_t engine_file_max_bytes = 1 << 20;
// The longest name kept, in bytes of UTF-8.
inline constexpr std::size_t name_max_bytes = 255;

// Why a file is refused, in German, e.g. "keine Motordatei von Varnholt".
struct EngineFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The lengths stay in millimetres whatever unit the window shows them in; the unit shown is kept
// beside them ("unit": "in"), and a file without it shows millimetres.
struct EngineFile {
    std::string name;
    Motor motor;
    calc::Laengeneinheit einheit = calc::Laengeneinheit::mm;
};

// Reads a file's bytes. Inputs the file leaves out are empty; a name longer than 255 bytes is cut
// at the last whole UTF-8 character within them. A file that is not JSON, not an engine file, of
// a later version, or holds a key or text this version does not take, throws MotordateiFehler,
// and nothing is read.
EngineFile read_engine_file(std::string_view inhalt, calc::Separators sep);

// The file for an engine whose texts are in the separators sep. A text that is not a number
// (other than an empty one) throws MotordateiFehler naming its input.
std::string write_engine_file(const EngineFile& datei, calc::Separators sep);

}  // namespace diagramm
