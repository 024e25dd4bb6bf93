#include "files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "numtext/utf8.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace diagramm {

namespace {

// Why a file that is there is no regular one.
QString keine_datei(const QString& datei) {
    if (QFileInfo(datei).isDir()) return QCoreApplication::translate("Dateien", "das ist ein Ordner");
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(datei).constData(), &st) == 0) {
        if (S_ISFIFO(st.st_mode)) return QCoreApplication::translate("Dateien", "das ist keine gewöhnliche Datei, sondern eine FIFO");
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return QCoreApplication::translate("Dateien", "das ist keine gewöhnliche Datei, sondern ein Gerät");
        if (S_ISSOCK(st.st_mode)) return QCoreApplication::translate("Dateien", "das ist keine gewöhnliche Datei, sondern ein Socket");
    }
#endif
    return QCoreApplication::translate("Dateien", "das ist keine gewöhnliche Datei");
}

// A target that is there must be a regular file (or a link to one): anything else is never
// replaced by one.
QString ziel_pruefen(const QString& datei) {
    const QFileInfo info(datei);
    if (!info.exists() || info.isFile()) return {};
    return not_written(datei, keine_datei(datei));
}

// Whether what was written into the temporary file reached it: its buffer flushed, every error
// seen, and on Unix synced to disk, where a file system may report a full disk only then.
QString ganz(QSaveFile& f) {
    if (!f.flush()) {
        // A short write keeps the rest in the buffer, without a reason; writing it again gives
        // the system's (a full disk, say).
        f.flush();
        return f.errorString();
    }
    if (f.error() != QFileDevice::NoError) return f.errorString();
#ifdef Q_OS_UNIX
    int r = 0;
    do r = ::fsync(f.handle());
    while (r != 0 && errno == EINTR);
    if (r != 0 && errno != EINVAL) return qt_error_string(errno);
#endif
    return {};
}

#ifdef _WIN32
// UTF-16 in UTF-8, a lone surrogate in the three bytes UTF-8 would give it.
std::string utf8(const wchar_t* text) {
    std::string bytes;
    for (const wchar_t* w = text; *w != 0; ++w) {
        char32_t c = static_cast<char16_t>(*w);
        const char32_t next = static_cast<char16_t>(w[1]);
        if (c >= 0xD800 && c < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
            ++w;
        }
        bytes += calc::Utf8Char(c).utf8();
    }
    return bytes;
}
#endif

// The length of the character of valid UTF-8 the text begins with, or 0: no surrogate, nothing
// beyond U+10FFFF, no longer form than the shortest.
std::size_t utf8_character(std::string_view text) {
    if (text.empty() || !calc::starts_character(text[0])) return 0;
    const auto c = calc::first_character(text);
    if (!c || c->code > 0x10FFFF || (c->code >= 0xD800 && c->code < 0xE000)) return 0;
    return calc::Utf8Char(c->code).utf8() == text.substr(0, c->length) ? c->length : 0;
}

}  // namespace

#ifdef _WIN32
const std::string_view not_unicode = "is not valid UTF-16";
#else
const std::string_view not_unicode = "is not valid UTF-8";
#endif

QString name_not_unicode() { return QCoreApplication::translate("Dateien", "sein Name ist kein gültiges UTF-8"); }

std::vector<std::string> program_arguments([[maybe_unused]] int argc, [[maybe_unused]] char* argv[]) {
    std::vector<std::string> args;
#ifdef _WIN32
    int n = 0;
    if (wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n)) {
        for (int i = 1; i < n; ++i) args.push_back(utf8(w[i]));
        LocalFree(w);
        return args;
    }
#endif
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

std::optional<QString> argument_path(std::string_view argument) {
    const QByteArray bytes(argument.data(), static_cast<qsizetype>(argument.size()));
    // A leading byte order mark is a character of the name, which QFile::decodeName would drop.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString pfad = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
#ifdef _WIN32
    if (pfad.toUtf8() != bytes) return std::nullopt;
#else
    // The bytes Qt opens the file under.
    if (QFile::encodeName(pfad) != bytes) return std::nullopt;
#endif
    return pfad;
}

std::string visible_argument(std::string_view argument) {
    std::string text;
    for (std::size_t i = 0; i < argument.size();) {
        if (const std::size_t n = utf8_character(argument.substr(i)); n > 0) {
            text += argument.substr(i, n);
            i += n;
            continue;
        }
        char escape[8];
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(argument[k]); };
#ifdef _WIN32
        // A lone surrogate of the UTF-16 command line, as program_arguments put it.
        if (i + 2 < argument.size() && byte(i) == 0xED && byte(i + 1) >= 0xA0 && (byte(i + 2) & 0xC0) == 0x80) {
            std::snprintf(escape, sizeof escape, "\\u%04X",
                          0xD000u | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu));
            text += escape;
            i += 3;
            continue;
        }
#endif
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte(i)));
        text += escape;
        ++i;
    }
    return text;
}

QString undecodable_on_path([[maybe_unused]] const QString& pfad) {
#ifdef Q_OS_UNIX
    QString ordner = QStringLiteral("/");
    for (const QString& teil : QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const std::string eigene = QFile::encodeName(teil).toStdString();
        if (DIR* d = ::opendir(QFile::encodeName(ordner).constData())) {
            std::string gefunden;
            while (const dirent* e = ::readdir(d)) {
                const std::string_view name(e->d_name);
                if (name != eigene && !argument_path(name) &&
                    QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))) == teil) {
                    gefunden = visible_argument(name);
                    break;
                }
            }
            ::closedir(d);
            // UTF-8 now, read as argument_path reads it: a leading byte order mark kept.
            if (!gefunden.empty()) return argument_path(gefunden).value_or(QString());
        }
        ordner = QDir(ordner).filePath(teil);
    }
#endif
    return {};
}

QString not_written(const QString& datei, const QString& grund) {
    return QCoreApplication::translate("Dateien", "„%1“ kann nicht geschrieben werden: %2").arg(QFileInfo(datei).fileName(), grund);
}

QString schreiben(const std::vector<OutputFile>& ausgaben) {
    for (const OutputFile& a : ausgaben)
        if (QString fehler = ziel_pruefen(a.datei); !fehler.isEmpty()) return fehler;
    // Each file in its temporary file first; a failure removes them all.
    std::vector<std::unique_ptr<QSaveFile>> dateien;
    const auto aufgeben = [&](QString fehler) {
        for (auto& f : dateien) f->cancelWriting();
        dateien.clear();
        if (ausgaben.size() > 1) fehler += QCoreApplication::translate("Dateien", " (keine der Dateien ist geschrieben)");
        return fehler;
    };
    for (const OutputFile& a : ausgaben) {
        dateien.push_back(std::make_unique<QSaveFile>(a.datei));
        QSaveFile& f = *dateien.back();
        if (!f.open(QIODevice::WriteOnly)) return aufgeben(not_written(a.datei, f.errorString()));
        QString fehler = a.schreiben(f);
        if (fehler.isEmpty()) fehler = ganz(f);
        if (!fehler.isEmpty()) return aufgeben(not_written(a.datei, fehler));
    }
    // Every file is whole: now they replace their targets, one rename each.
    QStringList geschrieben;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        QSaveFile& f = *dateien[i];
        if (!f.commit()) {
            QString fehler = not_written(ausgaben[i].datei, f.errorString());
            for (std::size_t j = i + 1; j < dateien.size(); ++j) dateien[j]->cancelWriting();
            if (!geschrieben.isEmpty())
                fehler += QCoreApplication::translate("Dateien", " (schon geschrieben: %1)").arg(geschrieben.join(QStringLiteral(", ")));
            else if (ausgaben.size() > 1) fehler += QCoreApplication::translate("Dateien", " (keine der Dateien ist geschrieben)");
            return fehler;
        }
        geschrieben << QFileInfo(ausgaben[i].datei).fileName();
    }
    return {};
}

CheckedDevice::CheckedDevice(QIODevice& ziel) : ziel_(ziel) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedDevice::readData(char*, qint64) { return -1; }

qint64 CheckedDevice::writeData(const char* daten, qint64 n) {
    if (!fehler_.isEmpty()) return -1;
    // A short write is tried again for the rest, which then fails with the true reason.
    for (qint64 fertig = 0; fertig < n;) {
        const qint64 k = ziel_.write(daten + fertig, n - fertig);
        if (k <= 0) {
            // A file whose buffer went out only in part keeps no reason ("Unknown error"):
            // flushing the rest again fails with the system's (a full disk, say).
            if (auto* datei = qobject_cast<QFileDevice*>(&ziel_)) datei->flush();
            fehler_ = ziel_.errorString();
            if (fehler_.isEmpty()) fehler_ = QCoreApplication::translate("Dateien", "Schreibfehler");
            setErrorString(fehler_);
            return -1;
        }
        fertig += k;
    }
    return n;
}

QString bytes_schreiben(QIODevice& ziel, const QByteArray& bytes) {
    CheckedDevice aus(ziel);
    aus.write(bytes);
    return aus.fehler();
}

QString lesen(const QString& datei, qint64 hoechstens, QByteArray& inhalt) {
    const QFileInfo info(datei);
    if (info.exists() && !info.isFile()) return keine_datei(datei);
    QFile f;
#ifdef Q_OS_UNIX
    // Non-blocking: a FIFO put in the file's place after the look above is not waited on.
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return qt_error_string(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return keine_datei(datei);
    }
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return f.errorString();
    }
#else
    f.setFileName(datei);
    if (!f.open(QIODevice::ReadOnly)) return f.errorString();
#endif
    inhalt = f.read(hoechstens);
    if (f.error() != QFileDevice::NoError) return f.errorString();
    return {};
}

QString dateiname(const QString& name, const QString& endung) {
    const qsizetype platz = 255 - endung.toUtf8().size();
    QString stamm;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size();) {
        QString zeichen(name.at(i));
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            zeichen += name.at(i + 1);
        i += zeichen.size();
        const char16_t c = zeichen.at(0).unicode();
        if (c < 0x20 || c == 0x7f || (zeichen.at(0).isSurrogate() && zeichen.size() == 1) ||
            QStringLiteral("/\\:*?\"<>|").contains(zeichen.at(0)))
            zeichen = QStringLiteral("_");
        bytes += zeichen.toUtf8().size();
        if (bytes > platz) break;
        stamm += zeichen;
    }
    if (stamm.trimmed().isEmpty()) stamm = QCoreApplication::translate("Dateien", "Motor");
    return stamm + endung;
}

QString load_engine_file(const QString& datei, calc::Separators sep, EngineFile& motor) {
    QByteArray inhalt;
    if (QString grund = lesen(datei, static_cast<qint64>(engine_file_max_bytes) + 1, inhalt); !grund.isEmpty())
        return grund;
    try {
        motor = read_engine_file(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), sep);
    } catch (const EngineFileError& e) {
        return QString::fromUtf8(e.what());
    }
    if (motor.name.empty()) motor.name = QFileInfo(datei).completeBaseName().toStdString();
    return {};
}

QString save_engine_file(const QString& datei, const EngineFile& motor, calc::Separators sep) {
    QByteArray inhalt;
    try {
        inhalt = QByteArray::fromStdString(write_engine_file(motor, sep));
    } catch (const EngineFileError& e) {
        return QCoreApplication::translate("Dateien", "Der Motor kann nicht gespeichert werden: %1").arg(QString::fromUtf8(e.what()));
    }
    return schreiben({{datei, [&](QIODevice& ziel) { return bytes_schreiben(ziel, inhalt); }}});
}

}  // namespace diagramm
