#include "unit1.h"

#include <QEvent>

#include "calc/base_calculation.h"
#include "calc/calculations.h"
#include "calc/distances_to_timings.h"
#include "calc/timings_to_distances.h"
#include "ui/accessibility.h"
#include "platform/platform.h"

namespace {

// Builds the form before the field holder looks its edit fields up by name.
QWidget* with_form(TForm1* form) {
    ui::install_window_role();
    form->setupUi(form);
    ui::formular_vervollstaendigen(form);
    return form;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      felder_(with_form(this)),
      trennzeichen_(ui::regional_separators()),
      ergebnisse_(this, felder_, trennzeichen_) {
    // The hint field follows the system font and may be too narrow for its message: the tooltip
    // holds all of it.
    hinweis->setToolTip(hinweis->text());
    connect(hinweis, &QLineEdit::textChanged, hinweis, &QWidget::setToolTip);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        trennzeichen_ = ui::regional_separators();
        ergebnisse_.update();
    }
    QWidget::changeEvent(event);
}

void TForm1::ausfuehren(calc::Command befehl) {
    ergebnisse_.run(befehl);
    // A failed calculation's message is news, also when it is the same as before.
    if (calc::calculation_of(befehl) != nullptr && !calc::ist_hinweis_text(felder_.text(calc::Field::hinweis)))
        ui::announce(hinweis);
}

void TForm1::button_HubraumClick() { ausfuehren(calc::basis_berechnen); }
void TForm1::button_S50Click() { ausfuehren(calc::voreinstellung_S50); }
void TForm1::button_S51Click() { ausfuehren(calc::voreinstellung_S51); }
void TForm1::button_SZ_berechnenClick() { ausfuehren(calc::steuerzeiten_in_abstand); }
void TForm1::button_SZ_BeispielClick() { ausfuehren(calc::sz_beispiel); }
void TForm1::button_abstand_beispielClick() { ausfuehren(calc::abstand_beispiel); }
void TForm1::button_abstand_berechnenClick() { ausfuehren(calc::abstand_in_steuerzeiten); }
void TForm1::button_clearClick() { ausfuehren(calc::zuruecksetzen); }
void TForm1::button_601Click() { ausfuehren(calc::voreinstellung_601); }
void TForm1::button_NS1Click() { ausfuehren(calc::voreinstellung_NS1); }
void TForm1::aktion_steuerdiagrammTriggered() { melden(ui::to_steuerdiagramm(felder_, trennzeichen_, uebernommen_)); }

void TForm1::motor_uebernehmen(const ui::HandedFile& datei) {
    QString fehler = datei.fehler;
    if (fehler.isEmpty()) {
        try {
            uebernommen_ = ui::take_engine_file(datei.inhalt, trennzeichen_, felder_);
        } catch (const ui::HandoffError& e) {
            fehler = QString::fromUtf8(e.what());
        }
    }
    if (!fehler.isEmpty()) melden(QStringLiteral("Motor aus dem Steuerdiagramm nicht übernommen: %1").arg(fehler));
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void TForm1::melden(const QString& meldung) {
    if (meldung.isEmpty()) return;
    felder_.set_text(calc::Field::hinweis, meldung.toStdString());
    ui::announce(hinweis);
}
