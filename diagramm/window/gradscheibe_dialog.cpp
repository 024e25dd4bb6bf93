#include "gradscheibe_dialog.h"

#include <QPushButton>
#include <cmath>

#include "diagramm/pictures/qtext.h"
#include "platform/settings.h"

namespace diagramm {

namespace {

// A number as it is typed: with the separator, to 0.01 mm, without trailing zeros.
QString zahl_text(double wert, calc::Separators sep) {
    QString text = qtext(calc::zahl_schreiben(wert, calc::Muster::f5_2, sep));
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (!text.isEmpty() && !text.back().isDigit()) text.chop(1);
    return text;
}

}  // namespace

GradscheibeDialog::GradscheibeDialog(calc::Separators sep, QWidget* parent) : QDialog(parent), sep_(sep) {
    setupUi(this);
    connect(durchmesser, &QSpinBox::valueChanged, this, &GradscheibeDialog::pruefen);
    connect(mittelloch, &QLineEdit::textChanged, this, &GradscheibeDialog::pruefen);
    pruefen();
}

void GradscheibeDialog::setzen(const Gradscheibenoptionen& o) {
    durchmesser->setValue(static_cast<int>(std::lround(o.durchmesser_mm)));
    zaehlung->setCurrentIndex(o.zaehlung == Zaehlung::beidseitig ? 1 : 0);
    drehpfeil->setChecked(o.drehpfeil);
    gespiegelt->setChecked(o.gespiegelt);
    mittelloch->setText(o.mittelloch_mm > 0 ? zahl_text(o.mittelloch_mm, sep_) : QString());
    steuerzeiten->setChecked(o.steuerzeiten_am_rand);
    papier->setCurrentIndex(o.papier == Papier::a4_teile ? 1 : 0);
}

std::optional<Gradscheibenoptionen> GradscheibeDialog::optionen() const {
    Gradscheibenoptionen o;
    o.durchmesser_mm = durchmesser->value();
    o.zaehlung = zaehlung->currentIndex() == 1 ? Zaehlung::beidseitig : Zaehlung::bis_360;
    o.drehpfeil = drehpfeil->isChecked();
    o.gespiegelt = gespiegelt->isChecked();
    o.steuerzeiten_am_rand = steuerzeiten->isChecked();
    o.papier = papier->currentIndex() == 1 ? Papier::a4_teile : Papier::ein_blatt;
    const QString loch = mittelloch->text().trimmed();
    if (!loch.isEmpty()) {
        const auto wert = calc::zahl_lesen(loch.toStdString(), sep_);
        if (!wert || !(*wert >= 0 && *wert <= mittelloch_max_mm(o.durchmesser_mm))) return std::nullopt;
        o.mittelloch_mm = static_cast<double>(*wert);
    }
    return o;
}

void GradscheibeDialog::pruefen() {
    const bool gut = optionen().has_value();
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(gut);
    hinweis->setText(
        gut ? QString()
            : tr("Das Mittelloch ist leer oder eine Zahl von 0 bis %1 mm (30 % des Durchmessers).")
                  .arg(zahl_text(mittelloch_max_mm(durchmesser->value()), sep_)));
}

std::optional<Gradscheibenoptionen> GradscheibeDialog::fragen(QWidget* parent, calc::Separators sep) {
    GradscheibeDialog dialog(sep, parent);
    dialog.setzen(gradscheibe());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const auto o = dialog.optionen();
    if (o) gradscheibe_merken(*o);
    return o;
}

}  // namespace diagramm
