#include "unit1.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <utility>

#include "calc/base_calculation.h"
#include "calc/calculations.h"
#include "calc/distances_to_timings.h"
#include "calc/timings_to_distances.h"
#include "ui/accessibility.h"
#include "platform/language.h"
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
    hinweis_stehend_ = hinweis->text();
    sprachmenue_anlegen();
}

void TForm1::sprachmenue_anlegen() {
    // The same in both languages, so that whoever cannot read the one finds the other.
    auto* menu = new QMenu(this);
    menu->menuAction()->setText(QStringLiteral("Sprache / Language"));
    auto* gruppe = new QActionGroup(menu);
    const std::pair<const char*, ui::Sprachwahl> wahlen[] = {{"Deutsch", ui::Sprachwahl::deutsch},
                                                             {"English", ui::Sprachwahl::englisch},
                                                             {"wie das System / as the system", ui::Sprachwahl::system}};
    for (const auto& [text, wahl] : wahlen) {
        QAction* eintrag = menu->addAction(QString::fromUtf8(text));
        eintrag->setCheckable(true);
        eintrag->setData(static_cast<int>(wahl));
        gruppe->addAction(eintrag);
        connect(eintrag, &QAction::triggered, this, [wahl] {
            ui::sprache_merken(wahl);
            ui::sprache_anwenden(ui::sprache_fuer(wahl));
        });
    }
    // The Steuerdiagramm may have chosen since: its choice is checked.
    const auto markieren = [gruppe] {
        for (QAction* eintrag : gruppe->actions())
            eintrag->setChecked(eintrag->data().toInt() == static_cast<int>(ui::gewaehlte_sprache()));
    };
    markieren();
    connect(menu, &QMenu::aboutToShow, this, markieren);
    addAction(menu->menuAction());
}

void TForm1::uebersetzen() {
    const QString hinweis_vorher = hinweis->text();
    retranslateUi(this);
    ui::size_labels_to_text(this);
    // The standing text follows the language; a message stays as it was made.
    const QString stehend = hinweis->text();
    if (hinweis_vorher != hinweis_stehend_) felder_.set_text(calc::Field::hinweis, hinweis_vorher.toStdString());
    hinweis_stehend_ = stehend;
    ergebnisse_.retranslate();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        trennzeichen_ = ui::regional_separators();
        ergebnisse_.update();
    }
    if (event->type() == QEvent::LanguageChange) uebersetzen();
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
    if (!fehler.isEmpty()) melden(tr("Motor aus dem Steuerdiagramm nicht übernommen: %1").arg(fehler));
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void TForm1::melden(const QString& meldung) {
    if (meldung.isEmpty()) return;
    felder_.set_text(calc::Field::hinweis, meldung.toStdString());
    ui::announce(hinweis);
}
