#include "handover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <array>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "engine/engine_file.h"
#include "platform/files.h"

namespace ui {

namespace {

const QString mailbox_name = QStringLiteral("hauptfenster");

// The folder, made readable by the user alone where it is new. Whether it is there.
bool ordner_anlegen(const QString& ordner) {
    return QFileInfo(ordner).isDir() || QDir().mkdir(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Writes the bytes into an open file and closes it; the reason of a failure, or an empty text.
// Written through the checked device and flushed again after a failure: a write or a buffer that
// goes out in part keeps no reason of its own, writing the rest again gives the system's.
QString schreiben(QFile& datei, const std::string& inhalt) {
    if (QString fehler = diagramm::bytes_schreiben(datei, QByteArray::fromStdString(inhalt)); !fehler.isEmpty())
        return fehler;
    if (!datei.flush()) {
        datei.flush();
        return datei.errorString();
    }
    datei.close();
    return datei.error() == QFileDevice::NoError ? QString() : datei.errorString();
}

// Reads a regular file, at most one byte more than an engine file may have: the engine file's
// reader refuses a larger one. The reason of a failure, or an empty text.
QString lesen(const QString& pfad, std::string& inhalt) {
    if (!QFileInfo(pfad).isFile()) return QCoreApplication::translate("Uebergabe", "keine Datei");
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return datei.errorString();
    const QByteArray bytes = datei.read(static_cast<qint64>(diagramm::engine_file_max_bytes) + 1);
    if (datei.error() != QFileDevice::NoError) return datei.errorString();
    inhalt.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return {};
}

// Whether a main window holds the mailbox of the folder: its lock is held by a process that runs.
bool hauptfenster_laeuft(const QString& ordner) {
    QLockFile probe(QDir(ordner).filePath(mailbox_name + QStringLiteral(".lock")));
    // Held for as long as the window is open: only a lock whose process has gone is stale.
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

// Drops an engine file into the mailbox: written under ".teil", which the main window passes
// over, and renamed to ".json" when whole. The reason of a failure, or an empty text.
QString einwerfen(const QString& box, const std::string& inhalt) {
    // The time in nanoseconds first: the main window takes the files in the order of their names.
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    const QString zeit = QStringLiteral("%1").arg(static_cast<qint64>(ns.count()), 20, 10, QLatin1Char('0'));
    QTemporaryFile datei(QDir(box).filePath(QStringLiteral("motor-%1-XXXXXX.teil").arg(zeit)));
    if (!datei.open()) return datei.errorString();
    if (QString fehler = schreiben(datei, inhalt); !fehler.isEmpty()) return fehler;
    QString fertig = datei.fileName();
    fertig.replace(fertig.size() - 5, 5, QStringLiteral(".json"));
    if (!datei.rename(fertig)) return datei.errorString();
    // Renamed, it is the mailbox's: no longer removed with this object.
    datei.setAutoRemove(false);
    return {};
}

bool uebergabe_name(const QString& name) {
    static const QRegularExpression muster(QStringLiteral("^varnholt-motor-[A-Za-z0-9]+\\.json$"));
    return muster.match(name).hasMatch();
}

}  // namespace

std::string hauptfenster_name() {
    return QCoreApplication::translate("Uebergabe", "Motor aus dem Hauptfenster").toStdString();
}

std::string engine_name(const TakenEngine& taken, const calc::FieldHolder& felder) {
    for (std::size_t i = 0; i < motor_felder.size(); ++i)
        if (felder.text(motor_felder[i]) != taken.texte[i]) return hauptfenster_name();
    return taken.name.empty() ? hauptfenster_name() : taken.name;
}

std::string engine_file(const calc::FieldHolder& felder, calc::Separators sep, std::string_view name) {
    // The ten fields; the Steuerdiagramm's other inputs stay empty.
    diagramm::EngineFile datei{std::string(name), {}};
    datei.motor.felder_setzen(felder);
    // An edge left empty goes as the main window computed it from the timings, with the offset
    // as the Steuerdiagramm reckons its edges; where nothing is computed either, it stays empty.
    constexpr std::array<std::pair<diagramm::Eingabe, calc::Field>, 3> kanten{{
        {diagramm::Eingabe::abstand_a, calc::Field::aus_abstand_a_ms},
        {diagramm::Eingabe::abstand_u, calc::Field::aus_abstand_u_ms},
        {diagramm::Eingabe::abstand_e, calc::Field::aus_abstand_e_ms}}};
    for (const auto& [kante, berechnet] : kanten)
        if (datei.motor[kante].empty()) datei.motor[kante] = felder.text(berechnet);
    try {
        return diagramm::write_engine_file(datei, sep);
    } catch (const diagramm::EngineFileError& e) {
        throw HandoffError(e.what());
    }
}

TakenEngine take_engine_file(std::string_view inhalt, calc::Separators sep, calc::FieldHolder& felder) {
    // The whole file is read before any field changes.
    diagramm::EngineFile datei;
    try {
        datei = diagramm::read_engine_file(inhalt, sep);
    } catch (const diagramm::EngineFileError& e) {
        throw HandoffError(e.what());
    }
    const calc::MemoryFields gelesen = datei.motor.felder();
    for (const calc::Field f : motor_felder) felder.set_text(f, gelesen.text(f));
    TakenEngine taken{std::move(datei.name), {}};
    // As the fields hold them now: an edit keeps at most its own length of a text.
    for (std::size_t i = 0; i < motor_felder.size(); ++i) taken.texte[i] = felder.text(motor_felder[i]);
    return taken;
}

QString handoff_folder() {
#ifdef _WIN32
    // Windows' runtime location is the home folder; the temporary folder is the user's own.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
    // $XDG_RUNTIME_DIR, or the folder Qt makes in its place: the user's alone.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    return basis.isEmpty() ? QString() : QDir(basis).filePath(QStringLiteral("varnholt"));
}

namespace {

// Looked up at the first hand-over, not before: a test sets its own without touching the user's.
std::optional<HandoffPlace>& gesetzter_platz() {
    static std::optional<HandoffPlace> platz;
    return platz;
}

}  // namespace

const HandoffPlace& handoff_place() {
    std::optional<HandoffPlace>& platz = gesetzter_platz();
    if (!platz) platz = HandoffPlace{handoff_folder(), start_beside};
    return *platz;
}

void set_handoff_place(HandoffPlace place) { gesetzter_platz() = std::move(place); }

QString program_beside(const QString& name) {
#ifdef _WIN32
    const QString endung = QStringLiteral(".exe");
#else
    const QString endung;
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name + endung);
}

bool start_beside(const QString& name, const QStringList& arguments) {
    return QProcess::startDetached(program_beside(name), arguments);
}

QString start_with_engine(const QString& program, const std::string& inhalt) {
    QString ordner = handoff_place().folder;
    if (ordner.isEmpty() || !ordner_anlegen(ordner)) ordner = QDir::tempPath();
    // Made readable by the user alone, under a name no other file has; removed unless handed over.
    QTemporaryFile datei(QDir(ordner).filePath(QStringLiteral("varnholt-motor-XXXXXX.json")));
    if (!datei.open())
        return QCoreApplication::translate("Uebergabe", "„%1“ kann nicht angelegt werden: %2")
            .arg(QDir::toNativeSeparators(ordner), datei.errorString());
    if (const QString fehler = schreiben(datei, inhalt); !fehler.isEmpty())
        return QCoreApplication::translate("Uebergabe", "„%1“ kann nicht geschrieben werden: %2")
            .arg(QDir::toNativeSeparators(datei.fileName()), fehler);
    if (!handoff_place().start(program, {QStringLiteral("--handover"), QFileInfo(datei.fileName()).fileName()}))
        return QCoreApplication::translate("Uebergabe", "„%1“ lässt sich nicht starten").arg(QDir::toNativeSeparators(program_beside(program)));
    datei.setAutoRemove(false);
    return {};
}

HandedFile take_handover(const QString& name) {
    HandedFile datei;
    if (!uebergabe_name(name)) {
        datei.fehler = QCoreApplication::translate("Uebergabe", "„%1“ ist kein übergebener Motor").arg(name);
        return datei;
    }
    for (const QString& ordner : {handoff_place().folder, QDir::tempPath()}) {
        if (ordner.isEmpty()) continue;
        const QString pfad = QDir(ordner).filePath(name);
        if (!QFileInfo::exists(pfad)) continue;
        datei.fehler = lesen(pfad, datei.inhalt);
        QFile::remove(pfad);
        return datei;
    }
    datei.fehler = QCoreApplication::translate("Uebergabe", "„%1“ ist nicht mehr da").arg(name);
    return datei;
}

QString handover_name(const std::string& argument) {
    std::string name = argument;
#ifdef _WIN32
    // The value after the first "--handover", as main takes it from argv.
    const std::vector<std::string> args = diagramm::program_arguments(0, nullptr);
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--handover") {
            name = args[i + 1];
            break;
        }
#endif
    if (const std::optional<QString> pfad = diagramm::argument_path(name)) return *pfad;
    return diagramm::argument_path(diagramm::visible_argument(name)).value_or(QString());
}

QString to_steuerdiagramm(const calc::FieldHolder& felder, calc::Separators sep, const TakenEngine& taken) {
    std::string inhalt;
    try {
        inhalt = engine_file(felder, sep, engine_name(taken, felder));
    } catch (const HandoffError& e) {
        return QCoreApplication::translate("Uebergabe", "Steuerdiagramm nicht geöffnet: %1").arg(QString::fromUtf8(e.what()));
    }
    if (const QString fehler = start_with_engine(QStringLiteral("varnholt-diagramm"), inhalt); !fehler.isEmpty())
        return QCoreApplication::translate("Uebergabe", "Steuerdiagramm nicht geöffnet: %1").arg(fehler);
    return {};
}

QString to_main_window(const std::string& inhalt) {
    const QString ordner = handoff_place().folder;
    if (!ordner.isEmpty() && hauptfenster_laeuft(ordner)) {
        if (const QString fehler = einwerfen(QDir(ordner).filePath(mailbox_name), inhalt); !fehler.isEmpty())
            return QCoreApplication::translate("Uebergabe", "Der Motor kann nicht an das Hauptfenster übergeben werden: %1").arg(fehler);
        return {};
    }
    if (const QString fehler = start_with_engine(QStringLiteral("varnholt"), inhalt); !fehler.isEmpty())
        return QCoreApplication::translate("Uebergabe", "Das Hauptfenster kann nicht geöffnet werden: %1").arg(fehler);
    return {};
}

EngineMailbox::EngineMailbox(const QString& folder, std::function<void(const HandedFile&)> take)
    : take_(std::move(take)) {
    if (folder.isEmpty() || !ordner_anlegen(folder)) return;
    box_ = QDir(folder).filePath(mailbox_name);
    if (!ordner_anlegen(box_)) return;
    lock_ = std::make_unique<QLockFile>(box_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    // Another main window has it: engines go to that one.
    if (!lock_->tryLock(0)) return;
    QDir box(box_);
    for (const QString& alt : box.entryList({QStringLiteral("motor-*")}, QDir::Files)) box.remove(alt);
    // Unwatched, the mailbox is no one's: the Steuerdiagramm then starts a window of its own.
    if (!watcher_.addPath(box_)) {
        lock_->unlock();
        return;
    }
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &EngineMailbox::check);
    open_ = true;
}

EngineMailbox::~EngineMailbox() = default;

void EngineMailbox::check() {
    if (!open_) return;
    QDir box(box_);
    // By name, which begins with the time the file was dropped.
    for (const QString& name : box.entryList({QStringLiteral("motor-*.json")}, QDir::Files, QDir::Name)) {
        HandedFile datei;
        datei.fehler = lesen(box.filePath(name), datei.inhalt);
        box.remove(name);
        take_(datei);
    }
}

}  // namespace ui
