#include "fenster.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QPainter>
#include <array>
#include <optional>

#include "calc/commands.h"
#include "diagramm/bilder.h"
#include "diagramm/degree_table_model.h"
#include "diagramm/dateien.h"
#include "diagramm/einstellungen.h"
#include "diagramm/motordatei.h"
#include "diagramm/cell_delegate.h"
#include "diagramm/uebergabe.h"
#include "ui/platform.h"


using diagramm::Auswertung;

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList texte(const std::vector<std::string_view>& liste) {
    QStringList out;
    for (const std::string_view s : liste) out << q(s);
    return out;
}

}  // namespace

DiagrammFenster::DiagrammFenster(QWidget* parent) : QMainWindow(parent), trennzeichen_(ui::regional_separators()) {
    setupUi(this);
    // The form's 12 pt are the main window's 16 pixels at 96 dpi, and grow with the screen's dpi.
    ui::formular_vervollstaendigen(this, ui::FontSize::form_points);
    gradmodell_ = new DegreeTableModel(this);
    gradtabelle->setModel(gradmodell_);
    gradtabelle->verticalHeader()->hide();
    // Columns as wide as their headers once, rather than measured over every row at each change.
    gradtabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    {
        const QFontMetrics m(gradtabelle->font());
        const int weit = m.horizontalAdvance(QStringLiteral("ohne Schränkung")) + 3 * m.averageCharWidth();
        gradtabelle->setColumnWidth(0, m.horizontalAdvance(QStringLiteral("360,00")) + 3 * m.averageCharWidth());
        gradtabelle->setColumnWidth(1, weit);
        gradtabelle->setColumnWidth(2, weit);
        gradtabelle->verticalHeader()->setDefaultSectionSize(m.height() + 6);
        gradtabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        gradtabelle->setMinimumWidth(m.horizontalAdvance(QStringLiteral("360,00")) + 2 * weit +
                                     9 * m.averageCharWidth());
    }
    // The figure tables' rows and columns, as the list of figures gives them.
    {
        const diagramm::Tafelform form = diagramm::tafelform(diagramm::Tafel::kennwerte);
        kennwerte->setRowCount(static_cast<int>(form.zeilen.size()));
        kennwerte->setVerticalHeaderLabels(texte(form.zeilen));
        const diagramm::Tafelform zeiten = diagramm::tafelform(diagramm::Tafel::steuerzeiten);
        steuerzeiten->setRowCount(static_cast<int>(zeiten.zeilen.size()));
        steuerzeiten->setColumnCount(static_cast<int>(zeiten.spalten.size()));
        steuerzeiten->setVerticalHeaderLabels(texte(zeiten.zeilen));
        steuerzeiten->setHorizontalHeaderLabels(texte(zeiten.spalten));
    }
    for (QTableWidget* t : {kennwerte, steuerzeiten}) {
        // Sized once for the widest figure, rather than measured again at every keystroke.
        const QFontMetrics m(t->font());
        const int zahl = m.horizontalAdvance(QStringLiteral("-0000,000")) + 2 * m.averageCharWidth();
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setDefaultSectionSize(m.height() + 4);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        for (int c = 0; c < t->columnCount(); ++c)
            t->setColumnWidth(c, t == kennwerte && c == 1
                                     ? m.horizontalAdvance(QStringLiteral("°KW n. OT")) + 2 * m.averageCharWidth()
                                     : zahl);
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(c == 1 && t == kennwerte ? Qt::AlignLeft | Qt::AlignVCenter
                                                                : Qt::AlignRight | Qt::AlignVCenter);
                t->setItem(r, c, item);
            }
    }
    for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
        if (k.tafel == diagramm::Tafel::kennwerte)
            kennwerte->item(static_cast<int>(diagramm::tafelplatz(k.id).zeile), 1)->setText(q(k.einheit));
    for (QTableWidget* t : {kennwerte, steuerzeiten}) {
        // As large as their fixed rows and columns, taken once: sized to their contents, they
        // would lay out the whole window again at every changed figure.
        const QSize passend = t->sizeHint();
        t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
        t->setFixedHeight(passend.height());
        int breite = t->verticalHeader()->sizeHint().width() + 2 * t->frameWidth();
        for (int c = 0; c < t->columnCount(); ++c) breite += t->columnWidth(c);
        t->setMinimumWidth(std::max(breite, passend.width()));
    }
    // The inputs scroll up and down, never sideways: their column is as wide as its widest row.
    eingaben_bereich->setMinimumWidth(eingaben_inhalt->minimumSizeHint().width() +
                                      eingaben_bereich->verticalScrollBar()->sizeHint().width());
    for (QAbstractItemView* t : std::initializer_list<QAbstractItemView*>{kennwerte, steuerzeiten, gradtabelle})
        t->setItemDelegate(new CellDelegate(t));
    schritte_fuellen();
    schritt->setCurrentIndex(1);

    steuerkreis->setPainter(
        [this](QPainter& p, const QRectF& r, diagramm::Layer layer) {
            diagramm::steuerkreis_malen(p, r, auswertung_, trennzeichen_, layer);
        },
        [this] { return diagramm::steuerkreis_grund(auswertung_); });
    kolbenweg->setPainter(
        [this](QPainter& p, const QRectF& r, diagramm::Layer layer) {
            diagramm::kolbenweg_malen(p, r, auswertung_, trennzeichen_, layer);
        },
        [this] { return diagramm::kolbenweg_grund(auswertung_); });

    for (const diagramm::EingabeInfo& e : diagramm::eingaben)
        connect(eingabe(e.id), &QLineEdit::textChanged, this, &DiagrammFenster::neu_berechnen);
    connect(schritt, &QComboBox::currentIndexChanged, this, &DiagrammFenster::neu_berechnen);
    connect(button_NS1, &QPushButton::clicked, this, &DiagrammFenster::button_NS1Click);
    connect(button_601, &QPushButton::clicked, this, &DiagrammFenster::button_601Click);
    connect(button_S50, &QPushButton::clicked, this, &DiagrammFenster::button_S50Click);
    connect(button_S51, &QPushButton::clicked, this, &DiagrammFenster::button_S51Click);
    connect(button_beispiel, &QPushButton::clicked, this, &DiagrammFenster::button_beispielClick);
    connect(aktion_oeffnen, &QAction::triggered, this, &DiagrammFenster::aktion_oeffnenTriggered);
    connect(aktion_speichern, &QAction::triggered, this, &DiagrammFenster::aktion_speichernTriggered);
    connect(aktion_blatt, &QAction::triggered, this, &DiagrammFenster::aktion_blattTriggered);
    connect(aktion_gradscheibe, &QAction::triggered, this, &DiagrammFenster::aktion_gradscheibeTriggered);
    connect(aktion_svg, &QAction::triggered, this, &DiagrammFenster::aktion_svgTriggered);
    connect(aktion_csv, &QAction::triggered, this, &DiagrammFenster::aktion_csvTriggered);
    connect(aktion_hauptfenster, &QAction::triggered, this, &DiagrammFenster::aktion_hauptfensterTriggered);
    zuletzt_menue();
    aktion_svg->setEnabled(diagramm::svg_export);

    motor_setzen(diagramm::start_motor(trennzeichen_), QStringLiteral("S51"));
}

DiagrammFenster::~DiagrammFenster() = default;

QLineEdit* DiagrammFenster::eingabe(diagramm::Eingabe e) const {
    const diagramm::EingabeInfo* info = diagramm::eingabe_info(e);
    return info != nullptr ? findChild<QLineEdit*>(q(info->name)) : nullptr;
}

diagramm::Motor DiagrammFenster::motor() const {
    diagramm::Motor m;
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) m[e.id] = eingabe(e.id)->text().toStdString();
    return m;
}

void DiagrammFenster::motor_setzen(const diagramm::Motor& m, const QString& name) {
    setzt_ = true;
    // The engine's inputs; the questions asked beside it stay as typed.
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        if (e.ablage == diagramm::Ablage::keine) continue;
        QLineEdit* edit = eingabe(e.id);
        edit->setText(QString::fromStdString(m[e.id]));
        edit->setCursorPosition(0);
    }
    setzt_ = false;
    name_ = name;
    setWindowTitle(QStringLiteral("Varnholt Steuerdiagramm – ") + name_);
    neu_berechnen();
}

QString DiagrammFenster::schritt_text() const { return schritt->currentText(); }

void DiagrammFenster::schritte_fuellen() {
    const int index = schritt->currentIndex();
    const QSignalBlocker still(schritt);
    schritt->clear();
    for (const std::string& s : diagramm::schritte(trennzeichen_)) schritt->addItem(QString::fromStdString(s));
    schritt->setCurrentIndex(index < 0 ? 1 : index);
}

void DiagrammFenster::neu_berechnen() {
    if (setzt_) return;
    auswertung_ = diagramm::auswerten(motor(), trennzeichen_, schritt_text().toStdString());
    const Auswertung& a = auswertung_;

    const QColor text = palette().color(QPalette::Text);
    const QColor grau = diagramm::grau();
    // Each cell only where it changes: every change costs the view a repaint of the cell.
    const auto zelle = [&](QTableWidget* t, int r, int c, const QString& wert, bool da) {
        QTableWidgetItem* item = t->item(r, c);
        if (item->text() != wert) item->setText(wert);
        if (item->foreground().color() != (da ? text : grau)) item->setForeground(da ? text : grau);
    };
    for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) {
        const std::string wert = a.text(k.id);
        const bool da = !wert.empty();
        const diagramm::Tafelplatz platz = diagramm::tafelplatz(k.id);
        const int r = static_cast<int>(platz.zeile);
        const QString zahl = da ? diagramm::qtext(wert) : QStringLiteral("–");
        if (k.tafel == diagramm::Tafel::kennwerte) {
            zelle(kennwerte, r, 0, zahl, da);
            zelle(kennwerte, r, 1, kennwerte->item(r, 1)->text(), da);
        } else {
            zelle(steuerzeiten, r, static_cast<int>(platz.spalte), zahl, da);
        }
    }
    QLabel* const sollkanten[] = {kante_soll_a, kante_soll_u, kante_soll_e};
    for (std::size_t i = 0; i < 3; ++i) {
        QString zeile;
        if (const auto& k = a.sollkanten[i]) {
            zeile = QStringLiteral("Kante %1 mm v. OT").arg(diagramm::qtext(k->kante).trimmed());
            if (!k->aenderung.empty()) {
                const QString um = diagramm::qtext(k->aenderung).trimmed();
                zeile += um == diagramm::qtext(calc::zahl_schreiben(0.0, calc::Muster::f5_3, trennzeichen_)).trimmed()
                            ? QStringLiteral(", wie jetzt")
                            : QStringLiteral(", %1 mm %2").arg(um, k->hoeher ? QStringLiteral("höher") : QStringLiteral("tiefer"));
            }
        }
        if (sollkanten[i]->text() != zeile) sollkanten[i]->setText(zeile);
    }
    {
        const QString winkel = a.zuendwinkel_mit.empty()
                                 ? QString()
                                 : QStringLiteral("= %1 °KW v. OT (ohne Schränkung %2)")
                                       .arg(diagramm::qtext(a.zuendwinkel_mit).trimmed(),
                                            diagramm::qtext(a.zuendwinkel_ohne).trimmed());
        if (zuendwinkel_aus_abstand->text() != winkel) zuendwinkel_aus_abstand->setText(winkel);
    }
    gradmodell_->setzen(a.gradtabelle, trennzeichen_);
    gradtabelle->setEnabled(!a.gradtabelle.empty());
    // Only when it changes: every setText repaints the label.
    if (const QString neu = q(a.hinweis); hinweis->text() != neu) hinweis->setText(neu);
    // The inputs that fail, marked for the eye and for a screen reader.
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        const bool falsch = std::find(a.fehler.begin(), a.fehler.end(), e.id) != a.fehler.end();
        QLineEdit* edit = eingabe(e.id);
        const QString beschreibung = falsch ? q(a.hinweis) : QString();
        if (edit->accessibleDescription() != beschreibung) edit->setAccessibleDescription(beschreibung);
        if (edit->property("falsch").toBool() != falsch) {
            QPalette pal = palette();
            if (falsch) pal.setColor(QPalette::Base, QColor(255, 225, 225));
            edit->setPalette(pal);
            edit->setProperty("falsch", falsch);
        }
    }
    steuerkreis->update();
    kolbenweg->update();
}

void DiagrammFenster::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        trennzeichen_ = ui::regional_separators();
        schritte_fuellen();
        neu_berechnen();
    }
    QMainWindow::changeEvent(event);
}

void DiagrammFenster::vorgabe(void (*befehl)(calc::FieldHolder&, calc::Separators), const QString& name) {
    diagramm::Motor m = motor();
    calc::MemoryFields felder = m.felder();
    befehl(felder, trennzeichen_);
    m.felder_setzen(felder);
    motor_setzen(m, name);
}

void DiagrammFenster::button_NS1Click() { vorgabe(calc::voreinstellung_NS1, QStringLiteral("NS1")); }
void DiagrammFenster::button_601Click() { vorgabe(calc::voreinstellung_601, QStringLiteral("601")); }
void DiagrammFenster::button_S50Click() { vorgabe(calc::voreinstellung_S50, QStringLiteral("S50")); }
void DiagrammFenster::button_S51Click() { vorgabe(calc::voreinstellung_S51, QStringLiteral("S51")); }
void DiagrammFenster::button_beispielClick() { vorgabe(calc::abstand_beispiel, name_); }

void DiagrammFenster::fehler_melden(const QString& text) {
    QMessageBox::critical(this, QStringLiteral("Varnholt Steuerdiagramm"), text);
}

// Why an engine file cannot be opened, or empty when it opened.
QString DiagrammFenster::laden(const QString& datei) {
    diagramm::Motordatei m;
    if (const QString grund = diagramm::motordatei_laden(datei, trennzeichen_, m); !grund.isEmpty()) return grund;
    motor_setzen(m.motor, QString::fromStdString(m.name));
    zuletzt_merken(datei);
    return {};
}

bool DiagrammFenster::motor_oeffnen(const QString& datei, bool melden) {
    const QString grund = laden(datei);
    if (!grund.isEmpty() && melden)
        fehler_melden(QStringLiteral("„%1“ kann nicht geöffnet werden: %2").arg(QFileInfo(datei).fileName(), grund));
    return grund.isEmpty();
}

void DiagrammFenster::zuletzt_oeffnen() {
    const QStringList zuletzt = diagramm::zuletzt_geoeffnet();
    if (zuletzt.isEmpty()) return;
    if (const QString grund = laden(zuletzt.front()); !grund.isEmpty())
        hinweis->setText(QStringLiteral("Der zuletzt geöffnete Motor „%1“ kann nicht geöffnet werden: %2. Gezeigt ist die %3.")
                             .arg(QFileInfo(zuletzt.front()).fileName(), grund, name_));
}

void DiagrammFenster::aktion_oeffnenTriggered() {
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Motor öffnen"), diagramm::ordner(),
                                                       QStringLiteral("Varnholt-Motor (*.json);;Alle Dateien (*)"));
    if (datei.isEmpty()) return;
    diagramm::ordner_merken(datei);
    motor_oeffnen(datei);
}

QString DiagrammFenster::exportdatei(const QString& titel, const QString& endung, const QString& filter) {
    const QString datei = QFileDialog::getSaveFileName(
        this, titel, QDir(diagramm::ordner()).filePath(diagramm::dateiname(name_, endung)), filter);
    if (!datei.isEmpty()) diagramm::ordner_merken(datei);
    return datei;
}

void DiagrammFenster::aktion_speichernTriggered() {
    // A text that is no number is named before the user is asked for a file.
    try {
        diagramm::motordatei_schreiben({name_.toStdString(), motor()}, trennzeichen_);
    } catch (const diagramm::MotordateiFehler& e) {
        fehler_melden(QStringLiteral("Der Motor kann nicht gespeichert werden: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    const QString datei = exportdatei(QStringLiteral("Motor speichern"), QStringLiteral(".json"),
                                      QStringLiteral("Varnholt-Motor (*.json)"));
    if (!datei.isEmpty()) motor_speichern(datei);
}

bool DiagrammFenster::motor_speichern(const QString& datei) {
    const QString fehler = diagramm::motordatei_speichern(datei, {name_.toStdString(), motor()}, trennzeichen_);
    if (!fehler.isEmpty()) {
        fehler_melden(fehler);
        return false;
    }
    zuletzt_merken(datei);
    return true;
}

diagramm::Blatt DiagrammFenster::blatt() const { return diagramm::blatt_fuer(name_, motor(), auswertung_, schritt_text()); }

void DiagrammFenster::exportieren(const QString& titel, const QString& endung, const QString& filter,
                                  const std::function<QString(const QString&)>& schreiben) {
    const QString datei = exportdatei(titel, endung, filter);
    if (datei.isEmpty()) return;
    if (const QString fehler = schreiben(datei); !fehler.isEmpty()) fehler_melden(fehler);
}

void DiagrammFenster::aktion_blattTriggered() {
    exportieren(QStringLiteral("Blatt als PDF"), QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"),
                [this](const QString& datei) { return diagramm::blatt_pdf(datei, blatt()); });
}

void DiagrammFenster::aktion_gradscheibeTriggered() {
    bool ok = false;
    const int d = QInputDialog::getInt(this, QStringLiteral("Gradscheibe als PDF"), QStringLiteral("&Durchmesser (mm):"),
                                       diagramm::durchmesser(), static_cast<int>(diagramm::gradscheibe_min_mm),
                                       static_cast<int>(diagramm::gradscheibe_max_mm), 1, &ok);
    if (!ok) return;
    diagramm::durchmesser_merken(d);
    exportieren(QStringLiteral("Gradscheibe als PDF"), QStringLiteral(" Gradscheibe.pdf"), QStringLiteral("PDF (*.pdf)"),
                [this, d](const QString& datei) { return diagramm::gradscheibe_pdf(datei, blatt(), d); });
}

void DiagrammFenster::aktion_svgTriggered() {
    exportieren(QStringLiteral("Steuerkreis als SVG"), QStringLiteral(".svg"), QStringLiteral("SVG (*.svg)"),
                [this](const QString& datei) { return diagramm::steuerkreis_svg(datei, blatt()); });
}

void DiagrammFenster::aktion_csvTriggered() {
    exportieren(QStringLiteral("Gradtabelle als CSV"), QStringLiteral(".csv"), QStringLiteral("CSV (*.csv)"),
                [this](const QString& datei) { return diagramm::gradtabelle_csv(datei, blatt()); });
}

void DiagrammFenster::aktion_hauptfensterTriggered() {
    if (const QString fehler = diagramm::an_hauptfenster(*this); !fehler.isEmpty()) fehler_melden(fehler);
}

void DiagrammFenster::zuletzt_merken(const QString& datei) {
    diagramm::zuletzt_merken(datei);
    zuletzt_menue();
}

void DiagrammFenster::zuletzt_menue() {
    menu_zuletzt->clear();
    const QStringList liste = diagramm::zuletzt_geoeffnet();
    int n = 1;
    for (const QString& datei : liste) {
        QAction* a = menu_zuletzt->addAction(QStringLiteral("&%1 %2").arg(n++).arg(QDir::toNativeSeparators(datei)));
        connect(a, &QAction::triggered, this, [this, datei] { motor_oeffnen(datei); });
    }
    menu_zuletzt->setEnabled(!liste.isEmpty());
}
