#include "handover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

namespace ui {

namespace {

using json = nlohmann::json;

// The separators of the file: "." and no thousands separator.
constexpr calc::Separators datei_trennzeichen = calc::englisch;

// The fields as the hint names them.
constexpr std::array<std::string_view, motor_felder.size()> feldnamen{
    "Hub",
    "Bohrung",
    "Pleuellänge",
    "Kolbenlänge",
    "Schränkung",
    "Zündwinkel",
    "Kolbenüber-/unterstand",
    "Abstand Auslass",
    "Abstand Überströmer",
    "Abstand Einlass",
};

const QString mailbox_name = QStringLiteral("hauptfenster");

std::string ersetzen(std::string text, std::string_view von, std::string_view nach) {
    if (von == nach) return text;
    for (std::size_t i = text.find(von); i != std::string::npos; i = text.find(von, i + nach.size()))
        text.replace(i, von.size(), nach);
    return text;
}

bool leer(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::string zitat(std::string_view text) {
    constexpr std::size_t n = 64;
    std::size_t ende = std::min(text.size(), n);
    while (ende > 0 && ende < text.size() && !calc::starts_character(text[ende])) --ende;
    return "„" + std::string(text.substr(0, ende)) + (ende < text.size() ? "…" : "") + "“";
}

[[noreturn]] void ablehnen(const std::string& grund) { throw HandoffError(grund); }

// The folder, made readable by the user alone where it is new. Whether it is there.
bool ordner_anlegen(const QString& ordner) {
    return QFileInfo(ordner).isDir() || QDir().mkdir(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Writes the bytes into an open file and closes it; the reason of a failure, or an empty text.
QString schreiben(QFile& datei, const std::string& inhalt) {
    const auto n = static_cast<qint64>(inhalt.size());
    if (datei.write(inhalt.data(), n) != n || !datei.flush()) return datei.errorString();
    datei.close();
    return datei.error() == QFileDevice::NoError ? QString() : datei.errorString();
}

// Reads at most engine_file_max_bytes of a regular file; the reason of a refusal, or an empty text.
QString lesen(const QString& pfad, std::string& inhalt) {
    if (!QFileInfo(pfad).isFile()) return QStringLiteral("keine Datei");
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return datei.errorString();
    const QByteArray bytes = datei.read(static_cast<qint64>(engine_file_max_bytes) + 1);
    if (datei.error() != QFileDevice::NoError) return datei.errorString();
    if (bytes.size() > static_cast<qsizetype>(engine_file_max_bytes))
        return QStringLiteral("zu groß für eine Motordatei");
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

std::string engine_name(const TakenEngine& taken, const calc::FieldHolder& felder) {
    for (std::size_t i = 0; i < motor_felder.size(); ++i)
        if (felder.text(motor_felder[i]) != taken.texte[i]) return std::string(hauptfenster_name);
    return taken.name.empty() ? std::string(hauptfenster_name) : taken.name;
}

std::string engine_file(const calc::FieldHolder& felder, calc::Separators sep, std::string_view name) {
    nlohmann::ordered_json j;
    j["varnholt"] = 1;
    j["name"] = std::string(name);
    nlohmann::ordered_json f = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < motor_felder.size(); ++i) {
        const std::string text = felder.text(motor_felder[i]);
        std::string wert;
        if (!leer(text)) {
            if (!calc::zahl_lesen(text, sep))
                ablehnen(zitat(text) + " bei " + std::string(feldnamen[i]) + " ist keine Zahl");
            // A number holds no thousands separator: its one separator is the decimal one.
            wert = ersetzen(text, sep.dezimal.utf8(), ".");
        }
        f[std::string(calc::field_name(motor_felder[i]))] = wert;
    }
    j["fields"] = std::move(f);
    try {
        return j.dump(2) + "\n";
    } catch (const json::exception&) {
        ablehnen("der Name ist kein gültiger UTF-8-Text");
    }
}

TakenEngine take_engine_file(std::string_view inhalt, calc::Separators sep, calc::FieldHolder& felder) {
    if (inhalt.size() > engine_file_max_bytes) ablehnen("zu groß für eine Motordatei");
    json j;
    try {
        j = json::parse(inhalt.begin(), inhalt.end());
    } catch (const json::exception&) {
        ablehnen("keine Motordatei von Varnholt (kein gültiges JSON)");
    }
    if (!j.is_object() || !j.contains("varnholt")) ablehnen("keine Motordatei von Varnholt");
    const json& version = j["varnholt"];
    if (!version.is_number_integer() || version.get<long long>() < 1)
        ablehnen("keine Motordatei von Varnholt (\"varnholt\" ist keine Version)");
    if (version.get<long long>() > 1)
        ablehnen("Version " + std::to_string(version.get<long long>()) +
                 " einer Motordatei, die erst eine neuere Version von Varnholt liest");
    TakenEngine taken;
    if (j.contains("name")) {
        if (!j["name"].is_string()) ablehnen("„name“ ist kein Text");
        taken.name = j["name"].get<std::string>();
    }
    const json leer_objekt = json::object();
    const json& f = j.contains("fields") ? j["fields"] : leer_objekt;
    if (!f.is_object()) ablehnen("„fields“ ist kein Objekt");
    // Every text checked before any field changes.
    for (std::size_t i = 0; i < motor_felder.size(); ++i) {
        const std::string schluessel(calc::field_name(motor_felder[i]));
        if (!f.contains(schluessel)) continue;
        const json& wert = f[schluessel];
        if (!wert.is_string()) ablehnen(std::string(feldnamen[i]) + " ist kein Text");
        const std::string& text = wert.get_ref<const std::string&>();
        if (leer(text)) continue;
        if (!calc::zahl_lesen(text, datei_trennzeichen))
            ablehnen(std::string(feldnamen[i]) + ": " + zitat(text) +
                     " ist keine Zahl mit Punkt als Dezimaltrennzeichen");
        taken.texte[i] = ersetzen(text, ".", sep.dezimal.utf8());
    }
    for (std::size_t i = 0; i < motor_felder.size(); ++i) felder.set_text(motor_felder[i], taken.texte[i]);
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
        return QStringLiteral("„%1“ kann nicht angelegt werden: %2")
            .arg(QDir::toNativeSeparators(ordner), datei.errorString());
    if (const QString fehler = schreiben(datei, inhalt); !fehler.isEmpty())
        return QStringLiteral("„%1“ kann nicht geschrieben werden: %2")
            .arg(QDir::toNativeSeparators(datei.fileName()), fehler);
    if (!handoff_place().start(program, {QStringLiteral("--handover"), QFileInfo(datei.fileName()).fileName()}))
        return QStringLiteral("„%1“ lässt sich nicht starten").arg(QDir::toNativeSeparators(program_beside(program)));
    datei.setAutoRemove(false);
    return {};
}

HandedFile take_handover(const QString& name) {
    HandedFile datei;
    if (!uebergabe_name(name)) {
        datei.fehler = QStringLiteral("„%1“ ist kein übergebener Motor").arg(name);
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
    datei.fehler = QStringLiteral("„%1“ ist nicht mehr da").arg(name);
    return datei;
}

QString to_steuerdiagramm(const calc::FieldHolder& felder, calc::Separators sep, const TakenEngine& taken) {
    std::string inhalt;
    try {
        inhalt = engine_file(felder, sep, engine_name(taken, felder));
    } catch (const HandoffError& e) {
        return QStringLiteral("Steuerdiagramm nicht geöffnet: %1").arg(QString::fromUtf8(e.what()));
    }
    if (const QString fehler = start_with_engine(QStringLiteral("varnholt-diagramm"), inhalt); !fehler.isEmpty())
        return QStringLiteral("Steuerdiagramm nicht geöffnet: %1").arg(fehler);
    return {};
}

QString to_main_window(const std::string& inhalt) {
    const QString ordner = handoff_place().folder;
    if (!ordner.isEmpty() && hauptfenster_laeuft(ordner)) {
        if (const QString fehler = einwerfen(QDir(ordner).filePath(mailbox_name), inhalt); !fehler.isEmpty())
            return QStringLiteral("Der Motor kann nicht an das Hauptfenster übergeben werden: %1").arg(fehler);
        return {};
    }
    if (const QString fehler = start_with_engine(QStringLiteral("varnholt"), inhalt); !fehler.isEmpty())
        return QStringLiteral("Das Hauptfenster kann nicht geöffnet werden: %1").arg(fehler);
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
