// The dialog that asks for a degree wheel's options before it is written as PDF: its controls
// come from gradscheibe_dialog.ui; OK stays off while the centre hole is no number in its range.
#pragma once

#include <QDialog>
#include <optional>

#include "numtext/number_text.h"
#include "tuner/laengen.h"
#include "engine/gradscheibenoptionen.h"
#include "ui_gradscheibe_dialog.h"

namespace diagramm {

class GradscheibeDialog : public QDialog, public Ui::GradscheibeDialog {
    Q_OBJECT

public:
    // The diameters are read and written in the unit, the hole's with the separators sep; the
    // options keep millimetres.
    explicit GradscheibeDialog(calc::Separators sep, calc::Laengeneinheit einheit = calc::Laengeneinheit::mm,
                               QWidget* parent = nullptr);

    void setzen(const Gradscheibenoptionen& o);
    // The options the controls show, or nothing while the hole's text is no diameter the wheel takes.
    std::optional<Gradscheibenoptionen> optionen() const;

    // Asks with the options last chosen and keeps those chosen now; nothing when cancelled.
    static std::optional<Gradscheibenoptionen> fragen(QWidget* parent, calc::Separators sep,
                                                      calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

private:
    void pruefen();
    double durchmesser_mm() const;
    calc::Separators sep_;
    calc::Laengeneinheit einheit_;
    // The options setzen showed and how the diameters read then.
    std::optional<Gradscheibenoptionen> bisher_;
    double bisher_durchmesser_ = 0;
    QString bisher_loch_;
};

}  // namespace diagramm
