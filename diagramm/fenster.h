// The Steuerdiagramm window: its controls come from diagramm.ui; every change of an input
// recomputes everything (auswerten) and redraws the pictures at once.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "diagramm/auswertung.h"
#include "diagramm/exporte.h"
#include "ui_diagramm.h"

class QAbstractTableModel;
class QLineEdit;
class DegreeTableModel;

class DiagrammFenster : public QMainWindow, public Ui::DiagrammFenster {
    Q_OBJECT

public:
    explicit DiagrammFenster(QWidget* parent = nullptr);
    ~DiagrammFenster() override;

    calc::Separators trennzeichen() const { return trennzeichen_; }
    const diagramm::Auswertung& auswertung() const { return auswertung_; }
    const QString& motor_name() const { return name_; }
    diagramm::Motor motor() const;
    // The texts of an engine in the window, with its name; recomputes once.
    void motor_setzen(const diagramm::Motor& motor, const QString& name);
    // The edit field of an input.
    QLineEdit* eingabe(diagramm::Eingabe e) const;
    QString schritt_text() const;
    // Everything an export needs, as the window shows it now.
    diagramm::Blatt blatt() const;

    // Opens an engine file; on a refusal shows why and changes nothing. Returns whether it opened.
    bool motor_oeffnen(const QString& datei, bool melden = true);
    // At start: the engine last opened or saved. Where that file is gone or cannot be read, the
    // S51 stays and the hint line says so, until the next change.
    void zuletzt_oeffnen();
    // Saves the engine in the window into a file, whole or not at all; a failure is shown with
    // the file and its reason, and the file is then not remembered. Returns whether it saved.
    bool motor_speichern(const QString& datei);

public slots:
    void neu_berechnen();
    void button_NS1Click();
    void button_601Click();
    void button_S50Click();
    void button_S51Click();
    void button_beispielClick();
    void aktion_oeffnenTriggered();
    void aktion_speichernTriggered();
    void aktion_blattTriggered();
    void aktion_gradscheibeTriggered();
    void aktion_svgTriggered();
    void aktion_csvTriggered();
    void aktion_hauptfensterTriggered();

protected:
    void changeEvent(QEvent* event) override;

private:
    QString laden(const QString& datei);
    void vorgabe(void (*befehl)(calc::FieldHolder&, calc::Separators), const QString& name);
    void zuletzt_merken(const QString& datei);
    void zuletzt_menue();
    void schritte_fuellen();
    void fehler_melden(const QString& text);
    QString exportdatei(const QString& titel, const QString& endung, const QString& filter);
    // Asks for the file of an export and writes it; a failure is shown with the file and reason.
    void exportieren(const QString& titel, const QString& endung, const QString& filter,
                     const std::function<QString(const QString&)>& schreiben);

    calc::Separators trennzeichen_;
    diagramm::Auswertung auswertung_;
    QString name_;
    DegreeTableModel* gradmodell_;
    bool setzt_ = false;
};
