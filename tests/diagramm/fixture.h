// What the Steuerdiagramm's test programs share: a folder of their own for their files and for
// the settings, the window's figures by name, the example windows, and running varnholt-diagramm.
#pragma once

#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "diagramm/window/window.h"

inline QString zelle(const QTableWidget* t, int r, int c) { return t->item(r, c)->text(); }

using K = diagramm::Kennzahl;

// A figure's cell in the window, where the list of figures puts it.
inline QString kennwert(const DiagrammWindow& f, K k) {
    const diagramm::Tafelplatz platz = diagramm::tafelplatz(k);
    const diagramm::Tafel tafel = diagramm::kennzahl_info(k).tafel;
    return zelle(f.tafel(tafel), static_cast<int>(platz.zeile),
                 diagramm::einspaltig(tafel) ? 0 : static_cast<int>(platz.spalte));
}

// Windows for each port kind, a chord, a developed width, corner radii, a height and two windows
// among them, and a target STA: every time-area figure computed; and a pipe of the motocross class
// with its port's length, its area the exhaust window's: with a speed, every pipe figure too.
inline const std::pair<diagramm::Eingabe, const char*> beispiel_fenster[] = {
    {diagramm::Eingabe::auspuffklasse, "Motocross"},
    {diagramm::Eingabe::kanallaenge, "30"},
    {diagramm::Eingabe::auslass_breite, "26"},
    {diagramm::Eingabe::auslass_radius, "3"},
    {diagramm::Eingabe::auslass_hoehe, "15"},
    {diagramm::Eingabe::ueberstroemer_anzahl, "2"},
    {diagramm::Eingabe::ueberstroemer_abwicklung, "14"},
    {diagramm::Eingabe::ueberstroemer_radius, "2"},
    {diagramm::Eingabe::einlass_breite, "24"},
    {diagramm::Eingabe::einlass_radius, "4"},
    {diagramm::Eingabe::sta_ziel, "14"},
    {diagramm::Eingabe::sta_ziel_u, "14"},
    {diagramm::Eingabe::sta_ziel_e, "14"},
    {diagramm::Eingabe::sta_ziel_v, "14"}};
inline void fenster_eingeben(DiagrammWindow& f) {
    for (const auto& [e, text] : beispiel_fenster) f.eingabe(e)->setText(QString::fromUtf8(text));
}

// A head of the S51's size: squish band, crankcase, a gasket's change and both target ratios.
inline const std::pair<diagramm::Eingabe, const char*> beispiel_kopf[] = {
    {diagramm::Eingabe::quetschspalt, "1"},     {diagramm::Eingabe::quetschbreite, "8"},
    {diagramm::Eingabe::kurbelgehaeuse, "400"}, {diagramm::Eingabe::dichtung, "-0,1"},
    {diagramm::Eingabe::ziel_effektiv, "6,5"},  {diagramm::Eingabe::ziel_geometrisch, "10"}};
inline void kopf_eingeben(DiagrammWindow& f) {
    for (const auto& [e, text] : beispiel_kopf) f.eingabe(e)->setText(QString::fromUtf8(text));
}

// Runs varnholt-diagramm; its exit code, and its output and error streams.
struct Lauf {
    int code;
    QString aus, fehler;
};
inline Lauf diagramm_exe(const QStringList& args, const QString& ordner = {}) {
    QProcess p;
    if (!ordner.isEmpty()) p.setWorkingDirectory(ordner);
    p.start(QStringLiteral(VARNHOLT_DIAGRAMM_EXE), args);
    if (!p.waitForFinished(60000)) return {-1, {}, {}};
    // Line ends as the platform writes text: "\r\n" on Windows.
    const auto text = [](const QByteArray& b) { return QString::fromUtf8(b).remove(QLatin1Char('\r')); };
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, text(p.readAllStandardOutput()),
            text(p.readAllStandardError())};
}

inline bool programm_da(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

inline QByteArray bytes(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

inline bool anlegen(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// Each program's folder for its files, and the settings in it: the recent files and the
// wheel's choices of one program do not reach another running beside it.
class DiagrammFixture : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir ordner_;
    QString pfad(const QString& name) const { return ordner_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        // The recent files in a folder of the test's own, not the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pfad(QStringLiteral("einstellungen")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pfad(QStringLiteral("einstellungen")));
    }
};
