// The engine files and the exports on disk: a file is read only when it is a regular one, never
// waiting on a FIFO or a device, and written whole or not at all.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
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

// The file name offered for an engine's name and an ending such as ".json": characters a file
// name cannot hold (control characters such as NUL, / \ : * ? " < > |) become "_", and the name
// is cut at a character so that it fits 255 bytes with its ending; "Motor" for an empty name.
QString dateiname(const QString& name, const QString& endung);

}  // namespace diagramm
