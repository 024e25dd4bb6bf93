// The window's result fields marked by whether they still belong to the inputs: a result that
// does not is drawn in the system's grey text colour (clGrayText) and described as out of date
// to screen readers, until its calculation writes it again. Every result field is described as
// the result of its calculation, by the accessible name of that calculation's button.
#pragma once

#include <QObject>
#include <QPalette>
#include <QString>
#include <array>

#include "calc/commands.h"
#include "calc/fields.h"
#include "calc/stale_results.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

class ResultMarks final : public QObject {
    Q_OBJECT

public:
    // Watches every edit field of the form for changes of its text. The fields and separators
    // are the window's, and outlive this.
    ResultMarks(QWidget* form, calc::FieldHolder& fields, const calc::Separators& sep);

    // Runs a command on the fields, then marks the results anew.
    void run(calc::Command befehl);
    // Marks the results anew: after a text was typed or the separators changed.
    void update();
    // Describes the results anew in the language of the moment, after the buttons' accessible
    // names were translated.
    void retranslate();

private:
    struct Mark {
        QLineEdit* edit = nullptr;  // null for fields that are no calculation's output
        const QPushButton* button = nullptr;  // the calculation's, which names it
        QPalette current, stale;
        QString description;
        bool shown_stale = false;
    };
    // The field's accessible description: its calculation's, and whether it is out of date.
    static void describe(const Mark& mark);

    calc::FieldHolder& fields_;
    const calc::Separators& sep_;
    calc::StaleResults results_;
    std::array<Mark, calc::field_count> marks_{};
    bool running_ = false;
};

}  // namespace ui
