// The main window: every control, property and click binding comes from unit1.ui; the ten
// handlers hand the window's fields to the calculator's commands, and the results that no longer
// belong to the inputs are marked. F2 and the context menu hand the engine to the Steuerdiagramm,
// which can hand one back; the context menu also chooses the language of both windows.
#pragma once

#include <QWidget>

#include "calc/commands.h"
#include "platform/handover.h"
#include "ui/result_marks.h"
#include "ui/widget_fields.h"
#include "ui_unit1.h"

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The separators in force: read at start and again when the desktop's settings change.
    calc::Separators trennzeichen() const { return trennzeichen_; }

    // An engine handed over by the Steuerdiagramm: its fields into the edits as if typed, without
    // a calculation, and the window to the front. A file refused is named in the hint field.
    void motor_uebernehmen(const ui::HandedFile& datei);

public slots:
    void button_HubraumClick();
    void button_S50Click();
    void button_S51Click();
    void button_SZ_berechnenClick();
    void button_SZ_BeispielClick();
    void button_abstand_beispielClick();
    void button_abstand_berechnenClick();
    void button_clearClick();
    void button_601Click();
    void button_NS1Click();
    void aktion_steuerdiagrammTriggered();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ausfuehren(calc::Command befehl);
    // A message of the hand-over in the hint field, announced; nothing for an empty one.
    void melden(const QString& meldung);
    // The submenu "Sprache / Language" of the context menu, its choice the one kept.
    void sprachmenue_anlegen();
    // Every text of the form and its code in the language now installed.
    void uebersetzen();

    ui::WidgetFields felder_;
    calc::Separators trennzeichen_;
    ui::ResultMarks ergebnisse_;
    ui::TakenEngine uebernommen_;
    // The hint field's text while no message stands there, in the language it was made in.
    QString hinweis_stehend_;
};
