// One engine for both windows: the main window (varnholt) and the Steuerdiagramm
// (varnholt-diagramm) hand their engine to each other as an engine file, the Steuerdiagramm's own
// format ({"varnholt": 1, "name": ..., "fields": {...}}, numbers with "."), read and written by
// engine/engine_file alone: what one program writes the other reads with the same reader, its
// size limit and its messages. Here are the files, the mailbox and the starting of the programs.
//
// - The main window writes its engine into a file and starts varnholt-diagramm beside itself
//   with "--handover FILE", which reads and removes it.
// - The Steuerdiagramm drops its engine into the mailbox of the main window that runs (the one
//   holding the mailbox's lock), which takes it at once; where none runs, it starts varnholt
//   beside itself with "--handover FILE".
// Files and mailbox lie in the user's own folder: the runtime folder on Linux ($XDG_RUNTIME_DIR),
// the temporary folder on Windows (%TEMP%). Only Qt Core: the Windows build's Qt has no network.
#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/fields.h"

namespace ui {

// The main window's fields an engine carries: the base inputs, the over- or under-stand and the
// edges of the lower group.
inline constexpr std::array<calc::Field, 10> motor_felder{
    calc::Field::ein_hub,         calc::Field::ein_bohr,        calc::Field::ein_pleuel,  calc::Field::ein_kolben,
    calc::Field::ein_schraenkung, calc::Field::ein_zuendwinkel, calc::Field::kolbenstand, calc::Field::ein_abstand_a,
    calc::Field::ein_abstand_u,   calc::Field::ein_abstand_e};

// The name an engine from the main window goes under, unless it is one the window took unchanged:
// "Motor aus dem Hauptfenster", in the language of the moment.
std::string hauptfenster_name();

// Why an engine cannot be handed over or taken, in the language of the moment.
struct HandoffError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The engine last taken from the Steuerdiagramm: its name, and its texts as they were taken.
struct TakenEngine {
    std::string name;
    std::array<std::string, motor_felder.size()> texte;
};

// The name to hand the fields over under: the taken engine's while every field still holds its
// text, else hauptfenster_name().
std::string engine_name(const TakenEngine& taken, const calc::FieldHolder& felder);

// The engine file of the fields, whose texts are in the separators sep, as the Steuerdiagramm
// writes one: the inputs the main window has not are empty. An empty edge goes as the main window
// computed it with the offset (aus_abstand_*_ms), if it did. A text that is not a number throws
// HandoffError naming its field; an empty one stays empty.
std::string engine_file(const calc::FieldHolder& felder, calc::Separators sep, std::string_view name);

// Reads an engine file into the fields, in the separators sep, each as if typed; a field the file
// leaves out becomes empty, as the Steuerdiagramm reads it. Keys of the Steuerdiagramm's own (the
// engine speed, the clearance volume) are checked and stay there. A file the Steuerdiagramm
// would refuse throws HandoffError with the same reason and changes no field. Returns what was
// taken.
TakenEngine take_engine_file(std::string_view inhalt, calc::Separators sep, calc::FieldHolder& felder);

// The folder both programs hand engines over in, or empty where the user has none of their own.
QString handoff_folder();

// Where this process hands engines over and how it starts the other program: handoff_folder()
// and start_beside unless a test puts its own folder and a starter that records.
struct HandoffPlace {
    QString folder;
    std::function<bool(const QString& program, const QStringList& arguments)> start;
};
const HandoffPlace& handoff_place();
void set_handoff_place(HandoffPlace place);

// The path of a program in this program's folder (with ".exe" on Windows).
QString program_beside(const QString& name);
// Starts a program of this folder, detached, with an argument list (no shell).
bool start_beside(const QString& name, const QStringList& arguments);

// Starts the program (varnholt or varnholt-diagramm) with the engine file: written into a file
// readable by the user alone, in the handoff folder or else the temporary one, and handed over
// as "--handover NAME". Returns the reason of a failure,
// after which no file is left behind, or an empty text.
QString start_with_engine(const QString& program, const std::string& inhalt);

// An engine file handed over: its bytes, or why they could not be read.
struct HandedFile {
    std::string inhalt;
    QString fehler;
};

// Reads the file handed over with --handover and removes it. The argument is the file's bare name
// (varnholt-motor-XXXXXX.json, plain ASCII whatever the user's folders are called, which
// Windows' narrow command line would garble), looked up in the handoff folder, then the
// temporary one; any other argument is refused, so that no file of the user's is ever removed.
HandedFile take_handover(const QString& name);

// The name of "--handover NAME" as take_handover takes it, from NAME's bytes in argv: as the
// system gave them where they are UTF-8 (on Windows from the UTF-16 command line, which the ANSI
// code page of argv may have garbled into another name), else written visibly ("\xFE"), which
// no handed-over name matches.
QString handover_name(const std::string& argument);

// The main window's engine to a new Steuerdiagramm, under engine_name. Returns the reason of a
// failure (a text that is no number, a file that cannot be written, a program that does not
// start), or an empty text.
QString to_steuerdiagramm(const calc::FieldHolder& felder, calc::Separators sep, const TakenEngine& taken);

// The Steuerdiagramm's engine to the main window that runs, or a new main window with it.
// Returns the reason of a failure, or an empty text.
QString to_main_window(const std::string& inhalt);

// The main window's mailbox: taken when no other main window holds it, and every engine file
// dropped into it handed to `take`, in the order they came, and removed. Files left from
// before are removed unread: their sender is long gone.
class EngineMailbox final : public QObject {
public:
    EngineMailbox(const QString& folder, std::function<void(const HandedFile&)> take);
    ~EngineMailbox() override;
    bool open() const { return open_; }
    // Takes what lies in the mailbox now.
    void check();

private:
    QString box_;
    std::unique_ptr<QLockFile> lock_;
    QFileSystemWatcher watcher_;
    std::function<void(const HandedFile&)> take_;
    bool open_ = false;
};

}  // namespace ui
