// The dialog that asks for a degree wheel's options before it is written as PDF: its controls
// come from gradscheibe_dialog.ui; OK stays off while the centre hole is no number in its range.
#pragma once

#include <QDialog>
#include <optional>

#include "numtext/number_text.h"
#include "engine/gradscheibenoptionen.h"
#include "ui_gradscheibe_dialog.h"

namespace diagramm {

class GradscheibeDialog : public QDialog, public Ui::GradscheibeDialog {
    Q_OBJECT

public:
    // The hole's diameter is read and written with the separators sep.
    explicit GradscheibeDialog(calc::Separators sep, QWidget* parent = nullptr);

    void setzen(const Gradscheibenoptionen& o);
    // The options the controls show, or nothing while the hole's text is no diameter the wheel takes.
    std::optional<Gradscheibenoptionen> optionen() const;

    // Asks with the options last chosen and keeps those chosen now; nothing when cancelled.
    static std::optional<Gradscheibenoptionen> fragen(QWidget* parent, calc::Separators sep);

private:
    void pruefen();
    calc::Separators sep_;
};

}  // namespace diagramm
