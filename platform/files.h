// The engine files and the exports on disk: a file is read only when it is a regular one, never
// waiting on a FIFO or a device, and written whole or not at all.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_file.h"

namespace diagramm {

// „S51.csv“ kann nicht geschrieben werden: <grund>
QString not_written(const QString& datei, const QString& grund);

// Writes a file's bytes into an open device; returns the reason of a failure, or an empty text.
using Writer = std::function<QString(QIODevice&)>;

struct OutputFile {
    QString datei;
    Writer schreiben;
};

// Writes every file under a temporary name beside its target, each write, the flush and the
// sync to disk checked, and renames them onto their targets only when all of them are whole: a
// failure leaves every target as it was. A target that is there and is no regular file (a
// folder, a device, a FIFO) is refused before anything is written. Returns the reason of the
// first failure, naming its file, or an empty text.
QString schreiben(const std::vector<OutputFile>& ausgaben);

// Passes every write on to another device and keeps the reason of the first one that does not
// go through whole: QPdfWriter, QSvgGenerator and QTextStream do not look at what a write returns.
class CheckedDevice final : public QIODevice {
public:
    explicit CheckedDevice(QIODevice& ziel);
    // The reason of the first failed write, or an empty text.
    const QString& fehler() const { return fehler_; }

protected:
    qint64 readData(char* daten, qint64 n) override;
    qint64 writeData(const char* daten, qint64 n) override;

private:
    QIODevice& ziel_;
    QString fehler_;
};

// Writes bytes into a device, checked; the reason of a failure, or an empty text.
QString bytes_schreiben(QIODevice& ziel, const QByteArray& bytes);

// Reads at most `hoechstens` bytes of a regular file into `inhalt`. A folder, a FIFO or a device
// is refused by its type before it is opened, and opened without waiting should it have become
// one in between. Returns the reason of a refusal or failure, or an empty text.
QString lesen(const QString& datei, qint64 hoechstens, QByteArray& inhalt);

// Reads an engine file from disk, for the window and the command line alike. An engine file
// without a name takes the file's base name. Returns the reason of a refusal, or an empty text.
QString load_engine_file(const QString& datei, calc::Separators sep, EngineFile& motor);

// Writes an engine into a file, whole or not at all. Returns the reason of a failure naming the
// file, or why the engine cannot be saved (a text that is not a number), or an empty text.
QString save_engine_file(const QString& datei, const EngineFile& motor, calc::Separators sep);

// The arguments after the program's name as the system gave them: on Unix argv's bytes; on
// Windows the UTF-16 command line in UTF-8 (argv there is in the ANSI code page, which cannot
// hold every name; argc and argv only where the command line cannot be read), a lone surrogate
// in the three bytes it would have, which argument_path refuses.
std::vector<std::string> program_arguments(int argc, char* argv[]);

// The file an argument of program_arguments names, as Qt opens it; nothing where no text names
// it: bytes that are not UTF-8 (Qt would open the name decoded with U+FFFD and encoded again,
// another file's).
std::optional<QString> argument_path(std::string_view argument);

// An argument written visibly: its UTF-8 as it is, every other byte as \xFE.
std::string visible_argument(std::string_view argument);

// Why argument_path refuses an argument: "is not valid UTF-8" (UTF-16 on Windows).
extern const std::string_view not_unicode;

// A file or folder on the path whose name the system holds in bytes that are not UTF-8 and that
// Qt shows as the path's text all the same (each such byte as U+FFFD), as a file dialog hands it
// over: under the path another file would be opened or written. Its name written visibly
// (visible_argument), or an empty text; always empty on Windows, whose names are UTF-16.
QString undecodable_on_path(const QString& pfad);

// Why such a file is refused in the window: „rep\xFE.csv“ kann nicht ...: <this>, in the
// language of the moment.
QString name_not_unicode();

// The file name offered for an engine's name and an ending such as ".json": characters a file
// name cannot hold (control characters such as NUL, / \ : * ? " < > |) become "_", and the name
// is cut at a character so that it fits 255 bytes with its ending; "Motor" ("Engine" in English)
// for an empty name.
QString dateiname(const QString& name, const QString& endung);

}  // namespace diagramm
