/*
 * Keeps the recently opened files, a folder and a diameter between runs. Each call makes its own
 * short-lived QSettings with the same two names, so a reader and its writer are joined by nothing
 * but an equal key.
 */
#include "einstellungen.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace diagramm {

namespace {

constexpr int zuletzt_max = 8;

QSettings einstellungen() { return QSettings(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm")); }

}  // namespace

QStringList zuletzt_geoeffnet() {
    QStringList liste = einstellungen().value(QStringLiteral("zuletzt")).toStringList();
    liste.removeAll(QString());
    if (liste.size() > zuletzt_max) liste.resize(zuletzt_max);
    return liste;
}

void zuletzt_merken(const QString& datei) {
    QStringList liste = zuletzt_geoeffnet();
    // The absolute path makes one file named in two relative ways a single entry.
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    // Taken out before it is put in front: a file opened again moves up instead of standing twice.
    liste.removeAll(pfad);
    liste.prepend(pfad);
    while (liste.size() > zuletzt_max) liste.removeLast();
    einstellungen().setValue(QStringLiteral("zuletzt"), liste);
}

QString ordner() {
    return einstellungen()
        .value(QStringLiteral("ordner"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .toString();
}

void ordner_merken(const QString& datei) {
    einstellungen().setValue(QStringLiteral("ordner"), QFileInfo(datei).absolutePath());
}

int durchmesser() { return einstellungen().value(QStringLiteral("durchmesser"), 200).toInt(); }

void durchmesser_merken(int mm) { einstellungen().setValue(QStringLiteral("durchmesser"), mm); }

}  // namespace diagramm
