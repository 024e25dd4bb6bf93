// The Steuerdiagramm window: its controls and their click bindings come from diagramm.ui, held as
// form(); each tab is set up by its own function (tabs.h). Every change of an input recomputes
// everything (auswerten) and redraws the pictures at once.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

#include "engine/evaluation.h"
#include "diagramm/exports/export_table.h"
#include "ui_diagramm.h"

class QAbstractItemView;
class QLineEdit;
class QUndoStack;
class DegreeTableModel;

// What the window holds of an engine as a document: its inputs (lengths in millimetres), its name,
// its file (empty: not yet saved) and the unit its lengths are shown in. Every change of it is a
// step that can be undone.
struct Zustand {
    diagramm::Motor motor;
    QString name;
    QString datei;
    calc::Laengeneinheit einheit = calc::Laengeneinheit::mm;
    friend bool operator==(const Zustand&, const Zustand&) = default;
};

class DiagrammWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit DiagrammWindow(QWidget* parent = nullptr);
    ~DiagrammWindow() override;

    // The form's controls, by their object names.
    Ui::DiagrammWindow& form() { return form_; }
    const Ui::DiagrammWindow& form() const { return form_; }

    calc::Separators trennzeichen() const { return trennzeichen_; }
    const diagramm::Auswertung& auswertung() const { return auswertung_; }
    const QString& motor_name() const { return zustand_.name; }
    const QString& motor_datei() const { return zustand_.datei; }
    // The engine's texts, lengths in millimetres whatever unit the inputs show.
    diagramm::Motor motor() const;
    calc::Laengeneinheit einheit() const { return zustand_.einheit; }
    // Shows the lengths in another unit: one change, undoable; the engine's texts stay.
    void einheit_setzen(calc::Laengeneinheit einheit);
    // The texts of an engine in the window, with its name: one change, undoable; recomputes once.
    void motor_setzen(const diagramm::Motor& motor, const QString& name);
    // The engine's changes, to undo and redo; clean where it was last saved or opened.
    QUndoStack* aenderungen() const { return aenderungen_; }
    // Where there are unsaved changes, asks "Änderungen an „…“ speichern?" and saves, discards or
    // cancels. Returns whether to go on (saved or discarded).
    bool aenderungen_sichern();
    // Shows a state without recording it as a change: for undo and redo.
    void zustand_zeigen(const Zustand& zustand);
    // The edit field of an input.
    QLineEdit* eingabe(diagramm::Eingabe e) const;
    // The table widget a figure stands in.
    QTableWidget* tafel(diagramm::Tafel t) const;
    QString schritt_text() const;
    // Everything an export needs, as the window shows it now.
    diagramm::Blatt blatt() const;

    // Opens an engine file; on a refusal shows why and changes nothing. Returns whether it opened.
    bool motor_oeffnen(const QString& datei, bool melden = true);
    // At start: the engine last opened or saved. Where that file is gone or cannot be read, the
    // S51 stays and the hint line says so, until the next change.
    void zuletzt_oeffnen();
    // Saves the engine in the window into a file, whole or not at all; a failure is shown with
    // the file and its reason, and the file is then not remembered. Returns whether it saved; a
    // saved engine is the window's document in that file, without unsaved changes.
    bool motor_speichern(const QString& datei);
    // A hint of the window's own (a file that could not be opened) in the hint line, in place of
    // the evaluation's until the next change; made again when the language changes.
    void hinweis_halten(std::function<QString()> text);

public slots:
    void neu_berechnen();
    // Bound in diagramm.ui to the buttons and the menu's actions of the same names.
    void button_NS1Click();
    void button_601Click();
    void button_S50Click();
    void button_S51Click();
    void button_beispielClick();
    void button_soll_uebernehmenClick();
    // The further windows: a new row (of the selected row's kind), the selected rows removed; and
    // solving a window's edge or width backwards for its kind's target STA, and taking the answer.
    void button_fenster_neuClick();
    void button_fenster_wegClick();
    void button_loesenClick();
    void button_loesung_uebernehmenClick();
    void aktion_neuTriggered();
    void aktion_oeffnenTriggered();
    // In place where the engine has a file, else as "Speichern unter". Returns whether it saved.
    bool aktion_speichernTriggered();
    bool aktion_speichern_unterTriggered();
    void aktion_erklaerungenTriggered();
    void aktion_hauptfensterTriggered();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QString laden(const QString& datei);
    void vorgabe(void (*befehl)(calc::FieldHolder&, calc::Separators), const QString& name);
    Zustand zustand() const;
    // A new state as one change, with its text in the undo history.
    void uebernehmen(const Zustand& neu, const QString& was);
    void eingabe_geaendert(int feld, const QString& was);
    void titel_setzen();
    // The units beside the length inputs and in the figure tables, in the unit shown.
    void einheiten_zeigen();
    // The texts the code sets on the form's controls, in the language in effect.
    void texte_setzen();
    // The selected cells as tab-separated text, rows by line ends, onto the clipboard.
    void kopieren(const QAbstractItemView* tabelle);
    void gemeldet(const QString& text);
    void remember_recent(const QString& datei);
    void zuletzt_menue();
    void fehler_melden(const QString& text);
    QString exportdatei(const QString& titel, const QString& endung, const QString& filter);
    // Asks for the file of an export (and the wheel's options first) and writes it; a failure is
    // shown with the file and reason.
    void exportieren(const diagramm::Export& e);

    // The further windows' table from the state shown; each window's figures and the windows to
    // solve for from the evaluation; a cell or kind edited as one change.
    void fenster_zeigen();
    void fenster_ergebnisse_zeigen();
    void fenster_geaendert(int zeile, int spalte);
    void fenster_kanal_geaendert(int zeile, int kanal);
    void fenster_kopf_setzen();

    Ui::DiagrammWindow form_;
    // What "Übernehmen" takes: the input (or the further window's column) and its new text.
    std::function<void(Zustand&)> loesung_;
    calc::Separators trennzeichen_;
    diagramm::Auswertung auswertung_;
    mutable std::array<QLineEdit*, diagramm::eingabe_anzahl> edits_{};  // by calc::Eingabe, as found
    Zustand zustand_;
    QUndoStack* aenderungen_;
    DegreeTableModel* gradmodell_;
    bool setzt_ = false;
    std::function<QString()> gehalten_;
    QMenu* laengen_menu_ = nullptr;
    std::array<QAction*, 2> laengen_{};  // mm, Zoll
};
