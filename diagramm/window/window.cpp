#include "window.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUndoStack>
#include <QScrollBar>
#include <QPainter>
#include <array>
#include <optional>

#include "calc/commands.h"
#include "diagramm/pictures/colours.h"
#include "diagramm/window/degree_table_model.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "diagramm/window/gradscheibe_dialog.h"
#include "engine/engine_file.h"
#include "engine/export_text.h"
#include "diagramm/window/cell_delegate.h"
#include "diagramm/window/tabs.h"
#include "diagramm/window/window_handover.h"
#include "platform/language.h"
#include "platform/platform.h"


using diagramm::Auswertung;

namespace {

using diagramm::q;


const QStringList vorgaben = {QStringLiteral("NS1"), QStringLiteral("601"), QStringLiteral("S50"), QStringLiteral("S51")};

const char* const neuer_motor = QT_TRANSLATE_NOOP("DiagrammWindow", "Neuer Motor");

// The name of an engine that is one of the presets, or a new one (named in either language): saved
// under a file's name, it takes that name.
bool vorgabe_name(const QString& name) {
    return name.isEmpty() || vorgaben.contains(name) || name == QString::fromUtf8(neuer_motor) ||
           name == QCoreApplication::translate("DiagrammWindow", neuer_motor);
}

constexpr int name_feld = 1000;

}  // namespace

// One change of the engine: the states before and after. Typing into one field, key after key,
// is one change; the first redo is the change itself, already shown.
class Aenderung final : public QUndoCommand {
public:
    Aenderung(DiagrammWindow& fenster, Zustand vorher, Zustand nachher, int feld, const QString& text)
        : QUndoCommand(text), fenster_(fenster), vorher_(std::move(vorher)), nachher_(std::move(nachher)), feld_(feld) {}
    int id() const override { return feld_; }
    bool mergeWith(const QUndoCommand* anderer) override {
        nachher_ = static_cast<const Aenderung*>(anderer)->nachher_;
        return true;
    }
    void undo() override { fenster_.zustand_zeigen(vorher_); }
    void redo() override {
        if (gezeigt_) gezeigt_ = false;
        else fenster_.zustand_zeigen(nachher_);
    }

private:
    DiagrammWindow& fenster_;
    Zustand vorher_, nachher_;
    int feld_;
    bool gezeigt_ = true;
};

DiagrammWindow::DiagrammWindow(QWidget* parent) : QMainWindow(parent), trennzeichen_(ui::regional_separators()) {
    form_.setupUi(this);
    // The form's 12 pt are the main window's 16 pixels at 96 dpi, and grow with the screen's dpi.
    ui::formular_vervollstaendigen(this, ui::FontSize::form_points);
    gradmodell_ = new DegreeTableModel(this);
    diagramm::gradtabelle_einrichten(form_, gradmodell_);
    diagramm::kennwerte_einrichten(form_);
    diagramm::steuerkreis_einrichten(form_, auswertung_, trennzeichen_);
    diagramm::kolbenweg_einrichten(form_, auswertung_, trennzeichen_);
    diagramm::zeitquerschnitt_einrichten(form_, auswertung_, trennzeichen_);
    fenster_kopf_setzen();
    connect(form_.weitere_fenster, &QTableWidget::cellChanged, this, &DiagrammWindow::fenster_geaendert);
    diagramm::kanalkarte_einrichten(form_, auswertung_, trennzeichen_);
    diagramm::auspuff_einrichten(form_, auswertung_, trennzeichen_);
    diagramm::kopf_einrichten(form_, auswertung_, trennzeichen_);
    diagramm::erklaerungen_einrichten(form_);
    // Every input shows a long number whole, at any size of the window.
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        QLineEdit* edit = eingabe(e.id);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000,000")) +
                              2 * edit->fontMetrics().averageCharWidth());
        // The windows' three columns no wider than that, so that the tab fits beside the inputs;
        // the class list's edit takes the list's width, which its longest name sets.
        const bool schmal = e.id != diagramm::Eingabe::anteile && e.id != diagramm::Eingabe::auspuffklasse &&
                            e.id != diagramm::Eingabe::sta_einheit;
        if ((form_.gruppe_fenster->isAncestorOf(edit) || form_.gruppe_auspuff->isAncestorOf(edit) ||
             form_.gruppe_kopf->isAncestorOf(edit)) &&
            schmal)
            edit->setMaximumWidth(edit->minimumWidth());
    }
    // The proportions take five or six numbers.
    form_.anteile->setMinimumWidth(form_.anteile->fontMetrics().horizontalAdvance(QStringLiteral("0,1; 0,41; 0,14; 0,11; 0,24")));
    // The inputs scroll up and down, never sideways: their column is as wide as its widest row.
    form_.eingaben_bereich->setMinimumWidth(form_.eingaben_inhalt->minimumSizeHint().width() +
                                      form_.eingaben_bereich->verticalScrollBar()->sizeHint().width());
    for (QAbstractItemView* t : std::initializer_list<QAbstractItemView*>{
             form_.kennwerte, form_.steuerzeiten, form_.zeitquerschnitte, form_.gradtabelle, form_.auspuff_kennwerte, form_.auspuff_abschnitte,
             form_.auspuff_abwicklungen, form_.kopf_werte, form_.kopf_kennwerte})
        t->setItemDelegate(new CellDelegate(t));
    diagramm::schritte_fuellen(form_, trennzeichen_);
    form_.schritt->setCurrentIndex(1);

    aenderungen_ = new QUndoStack(this);
    connect(aenderungen_, &QUndoStack::cleanChanged, this, &DiagrammWindow::titel_setzen);
    connect(aenderungen_, &QUndoStack::canUndoChanged, form_.aktion_rueckgaengig, &QAction::setEnabled);
    connect(aenderungen_, &QUndoStack::canRedoChanged, form_.aktion_wiederholen, &QAction::setEnabled);
    form_.aktion_rueckgaengig->setEnabled(false);
    form_.aktion_wiederholen->setEnabled(false);
    connect(form_.aktion_rueckgaengig, &QAction::triggered, aenderungen_, &QUndoStack::undo);
    connect(form_.aktion_wiederholen, &QAction::triggered, aenderungen_, &QUndoStack::redo);
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        QLineEdit* edit = eingabe(e.id);
        connect(edit, &QLineEdit::textChanged, this,
                [this, e] { eingabe_geaendert(static_cast<int>(e.id), tr("Eingabe „%1“").arg(q(e.caption))); });
        edit->installEventFilter(this);
    }
    form_.eingabe_name->installEventFilter(this);
    connect(form_.eingabe_name, &QLineEdit::textChanged, this, [this] { eingabe_geaendert(name_feld, tr("Name")); });
    for (QAbstractItemView* t :
         std::initializer_list<QAbstractItemView*>{form_.kennwerte, form_.steuerzeiten, form_.zeitquerschnitte, form_.gradtabelle,
                                                   form_.auspuff_kennwerte, form_.auspuff_abschnitte, form_.auspuff_abwicklungen,
                                                   form_.kopf_werte, form_.kopf_kennwerte})
        t->installEventFilter(this);
    connect(form_.schritt, &QComboBox::currentIndexChanged, this, &DiagrammWindow::neu_berechnen);
    // The exports' entries of the "Datei" menu, from the table of exports.
    for (const diagramm::Export& e : diagramm::exporte) {
        auto* aktion = findChild<QAction*>(QStringLiteral("aktion_") + q(e.name));
        aktion->setEnabled(!e.svg || diagramm::svg_export);
        connect(aktion, &QAction::triggered, this, [this, &e] { exportieren(e); });
    }
    // The unit of the lengths: the document's, chosen in "Bearbeiten".
    form_.menu_bearbeiten->addSeparator();
    laengen_menu_ = form_.menu_bearbeiten->addMenu(QString());
    auto* einheiten = new QActionGroup(this);
    for (const calc::Laengeneinheit e : {calc::Laengeneinheit::mm, calc::Laengeneinheit::zoll}) {
        QAction* aktion = laengen_menu_->addAction(QString());
        aktion->setCheckable(true);
        einheiten->addAction(aktion);
        connect(aktion, &QAction::triggered, this, [this, e] { einheit_setzen(e); });
        laengen_[e == calc::Laengeneinheit::zoll ? 1 : 0] = aktion;
    }
    for (const diagramm::EingabeInfo& e : diagramm::eingaben)
        if (diagramm::ist_laenge(e.einheit)) {
            // The units' labels of the length inputs: the input's own, or the windows' column.
            const QString name = e.name.find("_breite") != std::string_view::npos      ? QStringLiteral("fenster_breite")
                                 : e.name.find("_abwicklung") != std::string_view::npos ? QStringLiteral("fenster_abwicklung")
                                 : e.name.find("_radius") != std::string_view::npos     ? QStringLiteral("fenster_radius")
                                 : e.name.find("_hoehe") != std::string_view::npos      ? QStringLiteral("fenster_hoehe")
                                                                                        : q(e.name);
            for (QLabel* label : findChildren<QLabel*>(QStringLiteral("einheit_") + name))
                label->setProperty("laenge", QString::fromUtf8(e.einheit.quelle));
        }
    texte_setzen();
    zuletzt_menue();
    // The language, for both windows: the choice kept, and the texts of every window at once.
    auto* sprachen = new QActionGroup(this);
    const std::pair<QAction*, ui::Sprachwahl> wahlen[] = {{form_.aktion_deutsch, ui::Sprachwahl::deutsch},
                                                          {form_.aktion_englisch, ui::Sprachwahl::englisch},
                                                          {form_.aktion_systemsprache, ui::Sprachwahl::system}};
    for (const auto& [aktion, wahl] : wahlen) {
        sprachen->addAction(aktion);
        aktion->setChecked(wahl == ui::gewaehlte_sprache());
        connect(aktion, &QAction::triggered, this, [wahl] {
            ui::sprache_merken(wahl);
            ui::sprache_anwenden(ui::sprache_fuer(wahl));
        });
    }

    // The start: S51, nothing to save, its lengths in the unit last chosen.
    zustand_zeigen({diagramm::start_motor(trennzeichen_), QStringLiteral("S51"), QString(), diagramm::laengeneinheit()});
}

DiagrammWindow::~DiagrammWindow() {
    // The undo history goes first, while the window is whole: clearing it signals a clean state,
    // which would otherwise reach a window already half destroyed.
    aenderungen_->disconnect(this);
    delete aenderungen_;
}

QTableWidget* DiagrammWindow::tafel(diagramm::Tafel t) const {
    return t == diagramm::Tafel::kennwerte        ? form_.kennwerte
           : t == diagramm::Tafel::steuerzeiten   ? form_.steuerzeiten
           : t == diagramm::Tafel::auspuff        ? form_.auspuff_kennwerte
           : t == diagramm::Tafel::kopf           ? form_.kopf_werte
           : t == diagramm::Tafel::kopf_kennwerte ? form_.kopf_kennwerte
                                                  : form_.zeitquerschnitte;
}

QLineEdit* DiagrammWindow::eingabe(diagramm::Eingabe e) const {
    const auto i = static_cast<std::size_t>(e);
    if (i >= edits_.size()) return nullptr;
    // Looked up by name once: a keystroke asks for every input's edit several times, and a search
    // of the widget tree by name costs as much as all the figures.
    if (edits_[i] == nullptr) {
        const diagramm::EingabeInfo* info = diagramm::eingabe_info(e);
        if (info == nullptr) return nullptr;
        // The class is chosen from a list or typed: its edit is the combo box's.
        if (auto* liste = findChild<QComboBox*>(q(info->name))) edits_[i] = liste->lineEdit();
        else edits_[i] = findChild<QLineEdit*>(q(info->name));
    }
    return edits_[i];
}

diagramm::Motor DiagrammWindow::motor() const {
    diagramm::Motor m;
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        const std::string text = eingabe(e.id)->text().toStdString();
        // A length shown as it was made from the engine's text keeps that text; one typed is
        // taken in the unit shown.
        const std::string& bisher = zustand_.motor[e.id];
        m[e.id] = text == diagramm::eingabe_zeigen(e.id, bisher, zustand_.einheit, trennzeichen_)
                      ? bisher
                      : diagramm::eingabe_in_mm(e.id, text, zustand_.einheit, trennzeichen_);
    }
    m.fenster() = zustand_.motor.fenster();
    return m;
}

void DiagrammWindow::motor_setzen(const diagramm::Motor& m, const QString& name) {
    uebernehmen({m, name, zustand_.datei, zustand_.einheit}, tr("Motor „%1“").arg(name));
}

void DiagrammWindow::einheit_setzen(calc::Laengeneinheit einheit) {
    diagramm::laengeneinheit_merken(einheit);
    Zustand neu = zustand_;
    neu.einheit = einheit;
    uebernehmen(neu, tr("Längen in %1").arg(q(calc::einheit_zeichen(einheit))));
}

Zustand DiagrammWindow::zustand() const { return {motor(), form_.eingabe_name->text(), zustand_.datei, zustand_.einheit}; }

void DiagrammWindow::zustand_zeigen(const Zustand& z) {
    setzt_ = true;
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        QLineEdit* edit = eingabe(e.id);
        const QString text = QString::fromStdString(diagramm::eingabe_zeigen(e.id, z.motor[e.id], z.einheit, trennzeichen_));
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    }
    if (form_.eingabe_name->text() != z.name) form_.eingabe_name->setText(z.name);
    setzt_ = false;
    const bool andere_einheit = z.einheit != zustand_.einheit;
    zustand_ = z;
    fenster_zeigen();
    laengen_[z.einheit == calc::Laengeneinheit::zoll ? 1 : 0]->setChecked(true);
    if (andere_einheit) einheiten_zeigen();
    titel_setzen();
    neu_berechnen();
}

void DiagrammWindow::einheiten_zeigen() {
    const calc::Laengeneinheit einheit = zustand_.einheit;
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString laenge = label->property("laenge").toString();
        if (laenge.isEmpty()) continue;
        const QString text = einheit == calc::Laengeneinheit::zoll
                                 ? q(diagramm::einheit_text(laenge == QStringLiteral("mm") ? diagramm::Beschreibung("mm")
                                                                                          : diagramm::Beschreibung("mm v. OT"),
                                                            einheit))
                             : laenge == QStringLiteral("mm") ? QStringLiteral("mm")
                                                              : tr("mm v. OT");
        if (label->text() != text) label->setText(text);
    }
    diagramm::kennwerte_texte(form_, einheit);
    diagramm::auspuff_texte(form_, einheit);
    gradmodell_->einheit_setzen(einheit);
    diagramm::gradtabelle_breiten(form_);
    diagramm::erklaerungen_einrichten(form_, einheit);
}

void DiagrammWindow::uebernehmen(const Zustand& neu, const QString& was) {
    if (neu == zustand_) return;
    const Zustand vorher = zustand_;
    zustand_zeigen(neu);
    aenderungen_->push(new Aenderung(*this, vorher, neu, -1, was));
}

void DiagrammWindow::eingabe_geaendert(int feld, const QString& was) {
    if (setzt_) return;
    const Zustand neu = zustand();
    if (neu == zustand_) return;
    const Zustand vorher = zustand_;
    zustand_ = neu;
    if (feld == name_feld) titel_setzen();
    else neu_berechnen();
    aenderungen_->push(new Aenderung(*this, vorher, neu, feld, was));
}

void DiagrammWindow::titel_setzen() {
    const QString datei = zustand_.datei.isEmpty() ? QString() : QStringLiteral(" – ") + QFileInfo(zustand_.datei).fileName();
    setWindowTitle(tr("%1%2[*] – Varnholt Steuerdiagramm").arg(zustand_.name, datei));
    setWindowModified(!aenderungen_->isClean());
}

QString DiagrammWindow::schritt_text() const { return form_.schritt->currentText(); }

void DiagrammWindow::neu_berechnen() {
    if (setzt_) return;
    gehalten_ = nullptr;
    auswertung_ = diagramm::auswerten(motor(), trennzeichen_, schritt_text().toStdString(), zustand_.einheit);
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
        if (diagramm::einspaltig(k.tafel)) {
            QTableWidget* t = tafel(k.tafel);
            zelle(t, r, 0, zahl, da);
            zelle(t, r, 1, t->item(r, 1)->text(), da);
        } else {
            zelle(tafel(k.tafel), r, static_cast<int>(platz.spalte), zahl, da);
        }
    }
    QLabel* const sollkanten[] = {form_.kante_soll_a, form_.kante_soll_u, form_.kante_soll_e};
    for (std::size_t i = 0; i < 3; ++i) {
        QString zeile;
        if (const auto& k = a.sollkanten[i]) {
            const bool zoll = a.einheit == calc::Laengeneinheit::zoll;
            zeile = (zoll ? tr("Kante %1 in v. OT") : tr("Kante %1 mm v. OT")).arg(diagramm::qtext(k->kante).trimmed());
            if (!k->aenderung.empty()) {
                const QString um = diagramm::qtext(k->aenderung).trimmed();
                const QString null = diagramm::qtext(calc::laenge_schreiben(0.0, calc::Muster::f5_3, a.einheit, trennzeichen_));
                zeile += um == null.trimmed() ? tr(", wie jetzt")
                         : k->hoeher          ? (zoll ? tr(", %1 in höher") : tr(", %1 mm höher")).arg(um)
                                              : (zoll ? tr(", %1 in tiefer") : tr(", %1 mm tiefer")).arg(um);
            }
        }
        if (sollkanten[i]->text() != zeile) sollkanten[i]->setText(zeile);
    }
    {
        const QString winkel = a.zuendwinkel_mit.empty()
                                 ? QString()
                                 : tr("= %1 °KW v. OT (ohne Schränkung %2)")
                                       .arg(diagramm::qtext(a.zuendwinkel_mit).trimmed(),
                                            diagramm::qtext(a.zuendwinkel_ohne).trimmed());
        if (form_.zuendwinkel_aus_abstand->text() != winkel) form_.zuendwinkel_aus_abstand->setText(winkel);
    }
    const bool soll_da = std::any_of(a.sollkanten.begin(), a.sollkanten.end(), [](const auto& k) { return k.has_value(); });
    if (form_.button_soll_uebernehmen->isEnabled() != soll_da) form_.button_soll_uebernehmen->setEnabled(soll_da);
    gradmodell_->setzen(a.gradtabelle, trennzeichen_);
    form_.gradtabelle->setEnabled(!a.gradtabelle.empty());
    // Only when it changes: every setText repaints the label.
    if (const QString neu = q(a.hinweis); form_.hinweis->text() != neu) form_.hinweis->setText(neu);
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
    fenster_ergebnisse_zeigen();
    diagramm::auspuff_zeigen(form_, a, text);
    diagramm::kopf_zeigen(form_, a);
    form_.steuerkreis->update();
    form_.kolbenweg->update();
    form_.flaechenbild->update();
    form_.kanalkarte->update();
    form_.auspuffbild->update();
}

void DiagrammWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        trennzeichen_ = ui::regional_separators();
        diagramm::schritte_fuellen(form_, trennzeichen_);
        neu_berechnen();
    }
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts and the code's anew; the engine's texts are made by a new evaluation.
        // The inputs, the tab in front and the undo history stay as they are.
        form_.retranslateUi(this);
        texte_setzen();
        fenster_kopf_setzen();
        fenster_zeigen();
        diagramm::auspuff_texte(form_, zustand_.einheit);
        diagramm::kopf_texte(form_);
        diagramm::kennwerte_texte(form_, zustand_.einheit);
        gradmodell_->sprache_gewechselt();
        diagramm::gradtabelle_breiten(form_);
        diagramm::erklaerungen_einrichten(form_, zustand_.einheit);
        if (zustand_.einheit != calc::Laengeneinheit::mm) einheiten_zeigen();
        titel_setzen();
        auto gehalten = std::move(gehalten_);
        neu_berechnen();
        if (gehalten) hinweis_halten(std::move(gehalten));
    }
    QMainWindow::changeEvent(event);
}

void DiagrammWindow::hinweis_halten(std::function<QString()> text) {
    form_.hinweis->setText(text());
    gehalten_ = std::move(text);
}

void DiagrammWindow::texte_setzen() {
    for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
        // The definition where the tuner works: on the field and on its caption.
        eingabe(e.id)->setToolTip(q(e.erklaerung));
        if (auto* label = findChild<QLabel*>(QStringLiteral("label_") + q(e.name))) label->setToolTip(q(e.erklaerung));
    }
    form_.auspuffklasse->lineEdit()->setAccessibleName(form_.auspuffklasse->accessibleName());
    form_.sta_einheit->lineEdit()->setAccessibleName(form_.sta_einheit->accessibleName());
    // Empty is the figures' own unit.
    form_.sta_einheit->lineEdit()->setPlaceholderText(QStringLiteral("ms·mm²/cm³"));
    laengen_menu_->setTitle(tr("&Längen"));
    laengen_[0]->setText(q(calc::einheit_titel(calc::Laengeneinheit::mm)));
    laengen_[1]->setText(q(calc::einheit_titel(calc::Laengeneinheit::zoll)));
    for (QPushButton* b : {form_.button_NS1, form_.button_601, form_.button_S50, form_.button_S51})
        b->setToolTip(tr("Setzt Hub, Bohrung, Pleuellänge, Kolbenlänge, Schränkung und Zündwinkel des %1. Kanten, "
                         "Kolbenstand, Drehzahl und Brennraumvolumen bleiben"
                         "; sind es eigene, heißt der Motor danach „%1 mit eigenen Kanten“. Rückgängig mit Strg+Z.")
                          .arg(b->objectName().mid(7)));
    form_.button_beispiel->setToolTip(tr("Setzt die Beispielkanten 26, 35 und 69 mm. Rückgängig mit Strg+Z."));
    for (const diagramm::Export& e : diagramm::exporte)
        findChild<QAction*>(QStringLiteral("aktion_") + q(e.name))->setText(diagramm::export_menu(e));
}

void DiagrammWindow::vorgabe(void (*befehl)(calc::FieldHolder&, calc::Separators), const QString& name) {
    Zustand neu = zustand_;
    calc::MemoryFields felder = neu.motor.felder();
    befehl(felder, trennzeichen_);
    neu.motor.felder_setzen(felder);
    // A preset sets the crank; the edges and the stand stay. Where they are the example's, the
    // engine is the preset; where they are the tuner's, a preset's name would not be honest.
    calc::MemoryFields beispiel;
    calc::abstand_beispiel(beispiel, trennzeichen_);
    bool eigene = neu.motor[diagramm::Eingabe::kolbenstand] != "0";
    for (const diagramm::Eingabe e : {diagramm::Eingabe::abstand_a, diagramm::Eingabe::abstand_u, diagramm::Eingabe::abstand_e})
        eigene = eigene || neu.motor[e] != beispiel.text(*calc::eingabe_feld(e));
    if (vorgabe_name(neu.name)) neu.name = eigene ? tr("%1 mit eigenen Kanten").arg(name) : name;
    uebernehmen(neu, tr("Vorgabe %1").arg(name));
}

void DiagrammWindow::button_NS1Click() { vorgabe(calc::voreinstellung_NS1, QStringLiteral("NS1")); }
void DiagrammWindow::button_601Click() { vorgabe(calc::voreinstellung_601, QStringLiteral("601")); }
void DiagrammWindow::button_S50Click() { vorgabe(calc::voreinstellung_S50, QStringLiteral("S50")); }
void DiagrammWindow::button_S51Click() { vorgabe(calc::voreinstellung_S51, QStringLiteral("S51")); }

void DiagrammWindow::button_beispielClick() {
    Zustand neu = zustand_;
    calc::MemoryFields felder = neu.motor.felder();
    calc::abstand_beispiel(felder, trennzeichen_);
    neu.motor.felder_setzen(felder);
    uebernehmen(neu, tr("Beispielkanten"));
}

void DiagrammWindow::button_soll_uebernehmenClick() {
    Zustand neu = zustand_;
    const diagramm::Eingabe kanten[] = {diagramm::Eingabe::abstand_a, diagramm::Eingabe::abstand_u,
                                        diagramm::Eingabe::abstand_e};
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto& k = auswertung_.sollkanten[i]) neu.motor[kanten[i]] = diagramm::qtext(k->kante_mm).trimmed().toStdString();
    uebernehmen(neu, tr("Kanten für die Soll-Steuerzeiten"));
}

void DiagrammWindow::fehler_melden(const QString& text) {
    QMessageBox::critical(this, tr("Varnholt Steuerdiagramm"), text);
}

// Why an engine file cannot be opened, or empty when it opened.
QString DiagrammWindow::laden(const QString& datei) {
    diagramm::EngineFile m;
    if (const QString grund = diagramm::load_engine_file(datei, trennzeichen_, m); !grund.isEmpty()) return grund;
    uebernehmen({m.motor, QString::fromStdString(m.name), QFileInfo(datei).absoluteFilePath(), m.einheit},
                tr("Öffnen „%1“").arg(QFileInfo(datei).fileName()));
    aenderungen_->setClean();
    titel_setzen();
    remember_recent(datei);
    return {};
}

bool DiagrammWindow::motor_oeffnen(const QString& datei, bool melden) {
    const QString grund = laden(datei);
    if (!grund.isEmpty() && melden)
        fehler_melden(tr("„%1“ kann nicht geöffnet werden: %2").arg(QFileInfo(datei).fileName(), grund));
    return grund.isEmpty();
}

void DiagrammWindow::zuletzt_oeffnen() {
    const QStringList zuletzt = diagramm::recent_files();
    if (zuletzt.isEmpty()) return;
    if (const QString grund = laden(zuletzt.front()); !grund.isEmpty())
        hinweis_halten([datei = QFileInfo(zuletzt.front()).fileName(), grund, name = zustand_.name] {
            return tr("Der zuletzt geöffnete Motor „%1“ kann nicht geöffnet werden: %2. Gezeigt ist die %3.")
                .arg(datei, grund, name);
        });
}

void DiagrammWindow::aktion_oeffnenTriggered() {
    if (!aenderungen_sichern()) return;
    const QString datei = QFileDialog::getOpenFileName(this, tr("Motor öffnen"), diagramm::ordner(),
                                                       tr("Varnholt-Motor (*.json);;Alle Dateien (*)"));
    if (datei.isEmpty()) return;
    // The dialog shows a name that is not UTF-8 as another's: that file is not the one chosen.
    if (const QString name = diagramm::undecodable_on_path(datei); !name.isEmpty()) {
        fehler_melden(tr("„%1“ kann nicht geöffnet werden: %2").arg(name, diagramm::name_not_unicode()));
        return;
    }
    diagramm::remember_folder(datei);
    motor_oeffnen(datei);
}

QString DiagrammWindow::exportdatei(const QString& titel, const QString& endung, const QString& filter) {
    const QString datei = QFileDialog::getSaveFileName(
        this, titel, QDir(diagramm::ordner()).filePath(diagramm::dateiname(zustand_.name, endung)), filter);
    if (datei.isEmpty()) return datei;
    // The dialog shows a name that is not UTF-8 as another's: writing the name chosen would write
    // a file beside it.
    if (const QString name = diagramm::undecodable_on_path(datei); !name.isEmpty()) {
        fehler_melden(diagramm::not_written(name, diagramm::name_not_unicode()));
        return {};
    }
    diagramm::remember_folder(datei);
    return datei;
}

bool DiagrammWindow::aktion_speichernTriggered() {
    return zustand_.datei.isEmpty() ? aktion_speichern_unterTriggered() : motor_speichern(zustand_.datei);
}

bool DiagrammWindow::aktion_speichern_unterTriggered() {
    // A text that is no number is named before the user is asked for a file.
    try {
        diagramm::write_engine_file({zustand_.name.toStdString(), motor(), zustand_.einheit}, trennzeichen_);
    } catch (const diagramm::EngineFileError& e) {
        fehler_melden(tr("Der Motor kann nicht gespeichert werden: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    const QString datei = exportdatei(tr("Motor speichern unter"), QStringLiteral(".json"),
                                      tr("Varnholt-Motor (*.json)"));
    return !datei.isEmpty() && motor_speichern(datei);
}

bool DiagrammWindow::motor_speichern(const QString& datei) {
    Zustand neu = zustand_;
    neu.datei = QFileInfo(datei).absoluteFilePath();
    // An engine still named after a preset takes the name of the file it is saved as.
    if (vorgabe_name(neu.name) && neu.datei != zustand_.datei) neu.name = QFileInfo(datei).completeBaseName();
    const QString fehler = diagramm::save_engine_file(datei, {neu.name.toStdString(), neu.motor, neu.einheit}, trennzeichen_);
    if (!fehler.isEmpty()) {
        fehler_melden(fehler);
        return false;
    }
    uebernehmen(neu, tr("Speichern unter „%1“").arg(QFileInfo(datei).fileName()));
    aenderungen_->setClean();
    titel_setzen();
    remember_recent(datei);
    gemeldet(tr("„%1“ gespeichert").arg(QFileInfo(datei).fileName()));
    return true;
}

bool DiagrammWindow::aenderungen_sichern() {
    if (aenderungen_->isClean()) return true;
    QMessageBox frage(QMessageBox::Question, tr("Varnholt Steuerdiagramm"), tr("Änderungen an „%1“ speichern?").arg(zustand_.name),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    frage.button(QMessageBox::Save)->setText(tr("&Speichern"));
    frage.button(QMessageBox::Discard)->setText(tr("&Verwerfen"));
    frage.button(QMessageBox::Cancel)->setText(tr("&Abbrechen"));
    frage.setDefaultButton(QMessageBox::Save);
    switch (frage.exec()) {
    case QMessageBox::Save:
        return aktion_speichernTriggered();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void DiagrammWindow::closeEvent(QCloseEvent* event) {
    if (aenderungen_sichern()) event->accept();
    else event->ignore();
}

void DiagrammWindow::aktion_neuTriggered() {
    if (!aenderungen_sichern()) return;
    diagramm::Motor leer;
    leer[diagramm::Eingabe::kolbenstand].push_back('0');  // as at start: no stand
    uebernehmen({leer, tr(neuer_motor), QString(), diagramm::laengeneinheit()}, tr("Neu"));
    aenderungen_->setClean();
    titel_setzen();
}

void DiagrammWindow::gemeldet(const QString& text) { form_.statuszeile->showMessage(text, 10000); }

diagramm::Blatt DiagrammWindow::blatt() const {
    return diagramm::blatt_fuer(zustand_.name, motor(), auswertung_, schritt_text());
}

void DiagrammWindow::exportieren(const diagramm::Export& e) {
    // Where there is no pipe, why, before a file is asked for.
    if (e.auspuff && !auswertung_.auspuff) {
        fehler_melden(tr("Kein Auspuff: %1").arg(q(auswertung_.auspuff_fehler)));
        return;
    }
    std::optional<diagramm::Gradscheibenoptionen> scheibe = diagramm::Gradscheibenoptionen{};
    if (e.scheibe) scheibe = diagramm::GradscheibeDialog::fragen(this, trennzeichen(), zustand_.einheit);
    if (!scheibe) return;
    const QString datei = exportdatei(diagramm::export_titel(e), diagramm::export_endung(e), diagramm::export_filter(e));
    if (datei.isEmpty()) return;
    if (const QString fehler = diagramm::export_schreiben(datei, e, blatt(), *scheibe); !fehler.isEmpty())
        fehler_melden(fehler);
    else gemeldet(tr("„%1“ geschrieben").arg(QFileInfo(datei).fileName()));
}

void DiagrammWindow::aktion_erklaerungenTriggered() { form_.ansichten->setCurrentWidget(form_.tab_erklaerungen); }

bool DiagrammWindow::eventFilter(QObject* objekt, QEvent* event) {
    // Undo and redo in an input are the engine's, not the edit's own: the edit lets the keys
    // through to the window's actions.
    if (qobject_cast<QLineEdit*>(objekt) != nullptr && event->type() == QEvent::ShortcutOverride) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->matches(QKeySequence::Undo) || taste->matches(QKeySequence::Redo) ||
            form_.aktion_wiederholen->shortcut().matches(QKeySequence(taste->keyCombination())) == QKeySequence::ExactMatch) {
            event->ignore();
            return true;
        }
    }
    const auto* tabelle = qobject_cast<const QAbstractItemView*>(objekt);
    if (tabelle != nullptr && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress) kopieren(tabelle);
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(objekt, event);
}

void DiagrammWindow::kopieren(const QAbstractItemView* tabelle) {
    QModelIndexList auswahl = tabelle->selectionModel()->selectedIndexes();
    if (auswahl.isEmpty()) return;
    std::sort(auswahl.begin(), auswahl.end());
    const QAbstractItemModel* modell = tabelle->model();
    int links = auswahl.front().column(), rechts = links;
    for (const QModelIndex& i : auswahl) {
        links = std::min(links, i.column());
        rechts = std::max(rechts, i.column());
    }
    // The figure tables name their rows; over several rows the columns' captions come first.
    const bool zeilen_namen = qobject_cast<const QTableWidget*>(tabelle) != nullptr;
    QString text;
    if (auswahl.front().row() != auswahl.back().row()) {
        QStringList kopf;
        if (zeilen_namen) kopf << QString();
        for (int c = links; c <= rechts; ++c) kopf << modell->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += kopf.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    for (qsizetype i = 0; i < auswahl.size();) {
        const int zeile = auswahl[i].row();
        QStringList zellen;
        if (zeilen_namen) zellen << modell->headerData(zeile, Qt::Vertical).toString();
        for (int c = links; c <= rechts; ++c) {
            if (i < auswahl.size() && auswahl[i].row() == zeile && auswahl[i].column() == c) zellen << auswahl[i++].data().toString().trimmed();
            else zellen << QString();
        }
        text += zellen.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
    gemeldet(tr("%1 Zellen kopiert").arg(auswahl.size()));
}

void DiagrammWindow::aktion_hauptfensterTriggered() {
    if (const QString fehler = diagramm::hand_to_main_window(*this); !fehler.isEmpty()) fehler_melden(fehler);
}

void DiagrammWindow::remember_recent(const QString& datei) {
    diagramm::remember_recent(datei);
    zuletzt_menue();
}

void DiagrammWindow::zuletzt_menue() {
    form_.menu_zuletzt->clear();
    const QStringList liste = diagramm::recent_files();
    int n = 1;
    for (const QString& datei : liste) {
        QAction* a = form_.menu_zuletzt->addAction(QStringLiteral("&%1 %2").arg(n++).arg(QDir::toNativeSeparators(datei)));
        connect(a, &QAction::triggered, this, [this, datei] {
            if (aenderungen_sichern()) motor_oeffnen(datei);
        });
    }
    form_.menu_zuletzt->setEnabled(!liste.isEmpty());
}
