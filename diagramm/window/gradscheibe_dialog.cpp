#include "gradscheibe_dialog.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "diagramm/pictures/qtext.h"
#include "platform/settings.h"

namespace diagramm {

namespace {

// A length as it is typed: with the separator, to 0.01 mm or 0.001 in, without trailing zeros.
QString zahl_text(double mm, calc::Laengeneinheit einheit, calc::Separators sep) {
    QString text = qtext(calc::laenge_schreiben(mm, calc::Muster::f5_2, einheit, sep));
    if (einheit == calc::Laengeneinheit::zoll) text = text.trimmed();
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (!text.isEmpty() && !text.back().isDigit()) text.chop(1);
    return text;
}

// The largest centre hole in the unit, as the hint shows it: in inches rounded down to the
// hint's 0.001 in, so that the figure shown is taken.
double loch_grenze(double durchmesser_mm, calc::Laengeneinheit einheit) {
    const double mm = mittelloch_max_mm(durchmesser_mm);
    if (einheit == calc::Laengeneinheit::mm) return mm;
    return std::floor(static_cast<double>(calc::zoll_aus_mm(mm)) * 1000 + 1e-6) / 1000;
}

}  // namespace

GradscheibeDialog::GradscheibeDialog(calc::Separators sep, calc::Laengeneinheit einheit, QWidget* parent)
    : QDialog(parent), sep_(sep), einheit_(einheit) {
    setupUi(this);
    if (einheit_ == calc::Laengeneinheit::zoll) {
        // The range in whole tenths of an inch within 100 to 300 mm.
        const double von = std::ceil(static_cast<double>(calc::zoll_aus_mm(gradscheibe_min_mm)) * 10) / 10;
        const double bis = std::floor(static_cast<double>(calc::zoll_aus_mm(gradscheibe_max_mm)) * 10) / 10;
        durchmesser->setDecimals(1);
        durchmesser->setRange(von, bis);
        durchmesser->setSingleStep(0.1);
        durchmesser->setSuffix(QLatin1Char(' ') + qtext(calc::einheit_zeichen(einheit_)));
        const auto zahl = [&](double zoll) { return qtext(calc::zahl_schreiben(zoll, calc::Muster::f5_1, sep_)).trimmed(); };
        label_durchmesser->setText(tr("&Durchmesser (%1 bis %2 in):").arg(zahl(von), zahl(bis)));
        label_mittelloch->setText(tr("&Mittelloch Ø (in, leer: keins):"));
    }
    connect(durchmesser, &QDoubleSpinBox::valueChanged, this, &GradscheibeDialog::pruefen);
    connect(mittelloch, &QLineEdit::textChanged, this, &GradscheibeDialog::pruefen);
    pruefen();
}

void GradscheibeDialog::setzen(const Gradscheibenoptionen& o) {
    if (einheit_ == calc::Laengeneinheit::zoll)
        durchmesser->setValue(static_cast<double>(calc::zoll_aus_mm(o.durchmesser_mm)));
    else durchmesser->setValue(static_cast<double>(std::lround(o.durchmesser_mm)));
    zaehlung->setCurrentIndex(o.zaehlung == Zaehlung::beidseitig ? 1 : 0);
    drehpfeil->setChecked(o.drehpfeil);
    gespiegelt->setChecked(o.gespiegelt);
    mittelloch->setText(o.mittelloch_mm > 0 ? zahl_text(o.mittelloch_mm, einheit_, sep_) : QString());
    steuerzeiten->setChecked(o.steuerzeiten_am_rand);
    papier->setCurrentIndex(o.papier == Papier::a4_teile ? 1 : 0);
    bisher_ = o;
    bisher_durchmesser_ = durchmesser->value();
    bisher_loch_ = mittelloch->text();
}

double GradscheibeDialog::durchmesser_mm() const {
    if (einheit_ == calc::Laengeneinheit::mm) return durchmesser->value();
    // A diameter left as it was shown keeps its millimetres, which the inches only round.
    if (bisher_ && durchmesser->value() == bisher_durchmesser_) return bisher_->durchmesser_mm;
    return std::clamp(static_cast<double>(calc::mm_aus_zoll(durchmesser->value())), gradscheibe_min_mm,
                      gradscheibe_max_mm);
}

std::optional<Gradscheibenoptionen> GradscheibeDialog::optionen() const {
    Gradscheibenoptionen o;
    const bool zoll = einheit_ == calc::Laengeneinheit::zoll;
    o.durchmesser_mm = durchmesser_mm();
    o.zaehlung = zaehlung->currentIndex() == 1 ? Zaehlung::beidseitig : Zaehlung::bis_360;
    o.drehpfeil = drehpfeil->isChecked();
    o.gespiegelt = gespiegelt->isChecked();
    o.steuerzeiten_am_rand = steuerzeiten->isChecked();
    o.papier = papier->currentIndex() == 1 ? Papier::a4_teile : Papier::ein_blatt;
    const QString loch = mittelloch->text().trimmed();
    if (!loch.isEmpty()) {
        const auto wert = calc::zahl_lesen(loch.toStdString(), sep_);
        // In inches the text's double against the limit shown, itself a double.
        const long double gelesen = zoll ? static_cast<double>(wert.value_or(0)) : wert.value_or(0);
        if (!wert || !(gelesen >= 0 && gelesen <= loch_grenze(o.durchmesser_mm, einheit_))) return std::nullopt;
        // In inches a figure left as it was shown keeps its millimetres, which the inches only round.
        if (!zoll) o.mittelloch_mm = static_cast<double>(*wert);
        else if (bisher_ && mittelloch->text() == bisher_loch_ && bisher_->mittelloch_mm <= mittelloch_max_mm(o.durchmesser_mm))
            o.mittelloch_mm = bisher_->mittelloch_mm;
        else
            o.mittelloch_mm = std::min(static_cast<double>(calc::mm_aus_zoll(*wert)), mittelloch_max_mm(o.durchmesser_mm));
    }
    return o;
}

void GradscheibeDialog::pruefen() {
    const bool gut = optionen().has_value();
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(gut);
    if (gut) {
        hinweis->clear();
        return;
    }
    const double grenze = loch_grenze(durchmesser_mm(), einheit_);
    hinweis->setText(
        einheit_ == calc::Laengeneinheit::zoll
            ? tr("Das Mittelloch ist leer oder eine Zahl von 0 bis %1 in (30 % des Durchmessers).")
                  .arg(qtext(calc::zahl_schreiben(grenze, calc::Muster::f5_3, sep_)).trimmed())
            : tr("Das Mittelloch ist leer oder eine Zahl von 0 bis %1 mm (30 % des Durchmessers).")
                  .arg(zahl_text(grenze, calc::Laengeneinheit::mm, sep_)));
}

std::optional<Gradscheibenoptionen> GradscheibeDialog::fragen(QWidget* parent, calc::Separators sep,
                                                              calc::Laengeneinheit einheit) {
    GradscheibeDialog dialog(sep, einheit, parent);
    dialog.setzen(gradscheibe());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const auto o = dialog.optionen();
    if (o) gradscheibe_merken(*o);
    return o;
}

}  // namespace diagramm
