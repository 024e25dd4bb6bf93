/*
 * Loads and stores the program's remembered values by string keys in one QSettings store. Each
 * function opens its own short-lived settings object, and no value is cached here, so a getter
 * sees what the last setter wrote. The degree wheel's diameter has a key of its own, which the
 * wheel's options read and write through the diameter's functions. Reading the wheel's options
 * checks the stored numbers' ranges, while the plain diameter getter hands on what it finds.
 */
#include "settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

namespace diagramm {

namespace {

constexpr int zuletzt_max = 8;

// QSettings can be neither copied nor moved; returning the temporary directly builds it in place
// at the caller.
QSettings einstellungen() { return QSettings(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm")); }

}  // namespace

QStringList recent_files() {
    QStringList liste = einstellungen().value(QStringLiteral("zuletzt")).toStringList();
    liste.removeAll(QString());
    if (liste.size() > zuletzt_max) liste.resize(zuletzt_max);
    return liste;
}

void remember_recent(const QString& datei) {
    QStringList liste = recent_files();
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    // Removed before it is prepended, so a file opened again moves to the front instead of
    // appearing twice. With 8 other files in the list, the new one makes 9 and the oldest drops
    // out.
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

void remember_folder(const QString& datei) {
    einstellungen().setValue(QStringLiteral("ordner"), QFileInfo(datei).absolutePath());
}

// The 200 stands in only for a missing key; stored text that is no number gives 0.
int durchmesser() { return einstellungen().value(QStringLiteral("durchmesser"), 200).toInt(); }

void durchmesser_merken(int mm) { einstellungen().setValue(QStringLiteral("durchmesser"), mm); }

calc::Laengeneinheit laengeneinheit() {
    const std::string name = einstellungen().value(QStringLiteral("laengen")).toString().toStdString();
    return calc::einheit_nach_name(name).value_or(calc::Laengeneinheit::mm);
}

void laengeneinheit_merken(calc::Laengeneinheit einheit) {
    einstellungen().setValue(QStringLiteral("laengen"), QString::fromUtf8(calc::einheit_name(einheit)));
}

Gradscheibenoptionen gradscheibe() {
    const QSettings e = einstellungen();
    Gradscheibenoptionen o;
    // The diameter must be settled first, because the largest centre hole allowed depends on it. A
    // value out of range leaves the struct's own default in place.
    const int d = durchmesser();
    if (d >= gradscheibe_min_mm && d <= gradscheibe_max_mm) o.durchmesser_mm = d;
    if (e.value(QStringLiteral("gradscheibe/zaehlung")).toString() == QLatin1String("beidseitig"))
        o.zaehlung = Zaehlung::beidseitig;
    o.drehpfeil = e.value(QStringLiteral("gradscheibe/drehpfeil"), false).toBool();
    o.gespiegelt = e.value(QStringLiteral("gradscheibe/gespiegelt"), false).toBool();
    const double loch = e.value(QStringLiteral("gradscheibe/mittelloch"), 0.0).toDouble();
    if (loch > 0 && loch <= mittelloch_max_mm(o.durchmesser_mm)) o.mittelloch_mm = loch;
    o.steuerzeiten_am_rand = e.value(QStringLiteral("gradscheibe/steuerzeiten_am_rand"), false).toBool();
    if (e.value(QStringLiteral("gradscheibe/papier")).toString() == QLatin1String("a4_teile"))
        o.papier = Papier::a4_teile;
    return o;
}

void gradscheibe_merken(const Gradscheibenoptionen& o) {
    // Kept in whole millimetres: 199.6 is stored as 200.
    durchmesser_merken(static_cast<int>(std::lround(o.durchmesser_mm)));
    QSettings e = einstellungen();
    e.setValue(QStringLiteral("gradscheibe/zaehlung"),
               o.zaehlung == Zaehlung::beidseitig ? QStringLiteral("beidseitig") : QStringLiteral("bis_360"));
    e.setValue(QStringLiteral("gradscheibe/drehpfeil"), o.drehpfeil);
    e.setValue(QStringLiteral("gradscheibe/gespiegelt"), o.gespiegelt);
    e.setValue(QStringLiteral("gradscheibe/mittelloch"), o.mittelloch_mm);
    e.setValue(QStringLiteral("gradscheibe/steuerzeiten_am_rand"), o.steuerzeiten_am_rand);
    e.setValue(QStringLiteral("gradscheibe/papier"),
               o.papier == Papier::a4_teile ? QStringLiteral("a4_teile") : QStringLiteral("ein_blatt"));
}

}  // namespace diagramm
