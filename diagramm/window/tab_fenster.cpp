// The tab "Zeitquerschnitt"'s further windows: each a row of the table "weitere_fenster", its kind
// chosen in its first cell, its texts in the others; the engine keeps them (Motor::fenster()).
// Below them each window's events and time-area, and solving a window's edge or width backwards
// for its kind's target STA.
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "diagramm/exports/exports.h"
#include "diagramm/pictures/qtext.h"
#include "diagramm/window/tabs.h"
#include "diagramm/window/window.h"
#include "engine/evaluation.h"

using diagramm::q;

namespace {

// A length column's input as shown and as typed, by a length input of the form (which converts
// as every length does).
constexpr diagramm::Eingabe laenge = diagramm::Eingabe::auslass_breite;

QString kanal_text(calc::Kanal k) { return q(std::string_view(diagramm::kanal_namen[static_cast<std::size_t>(k)])); }

}  // namespace

void DiagrammWindow::fenster_kopf_setzen() {
    QTableWidget* t = form_.weitere_fenster;
    QStringList kopf{tr("Kanal")};
    for (const diagramm::FensterspalteInfo& i : diagramm::fensterspalten) {
        const std::string_view einheit = diagramm::einheit_text(i.einheit, zustand_.einheit);
        kopf << (einheit.empty() ? q(std::string_view(i.caption))
                                 : QStringLiteral("%1 (%2)").arg(q(std::string_view(i.caption)), q(einheit)));
    }
    t->setColumnCount(static_cast<int>(kopf.size()));
    t->setHorizontalHeaderLabels(kopf);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->verticalHeader()->setVisible(false);
    form_.loesen_unbekannte->clear();
    form_.loesen_unbekannte->addItems({tr("die Kante"), tr("die Breite")});
    // Never narrower than its longer choice, in the language shown.
    form_.loesen_unbekannte->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form_.loesen_unbekannte->setMinimumWidth(form_.loesen_unbekannte->sizeHint().width());
    form_.fenster_tafel->setColumnCount(8);
    form_.fenster_tafel->setHorizontalHeaderLabels({tr("Kanal"), tr("Fenster"), tr("öffnet (°KW)"), tr("schließt (°KW)"),
                                                    tr("Dauer (°KW)"), tr("Winkelquerschnitt (mm²·°)"),
                                                    tr("STA (ms·mm²/cm³)"), tr("n für Soll-STA (1/min)")});
    form_.fenster_tafel->verticalHeader()->setVisible(false);
    // Columns sized where a text grows beyond the longest so far (fenster_ergebnisse_zeigen), not
    // measured again at every keystroke.
    form_.fenster_tafel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    form_.fenster_tafel->setProperty("laengen", QVariant());
    form_.fenster_tafel->resizeColumnsToContents();
}

void DiagrammWindow::fenster_zeigen() {
    QTableWidget* t = form_.weitere_fenster;
    const std::vector<diagramm::FensterEintrag>& liste = zustand_.motor.fenster();
    const QSignalBlocker halt(t);
    t->setRowCount(static_cast<int>(liste.size()));
    for (std::size_t r = 0; r < liste.size(); ++r) {
        const auto zeile = static_cast<int>(r);
        auto* kanal = qobject_cast<QComboBox*>(t->cellWidget(zeile, 0));
        if (kanal == nullptr) {
            kanal = new QComboBox(t);
            // Its width made from its kinds' names whenever they change (another language).
            kanal->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            t->setCellWidget(zeile, 0, kanal);
            connect(kanal, &QComboBox::currentIndexChanged, this, [this, kanal](int k) {
                for (int z = 0; z < form_.weitere_fenster->rowCount(); ++z)
                    if (form_.weitere_fenster->cellWidget(z, 0) == kanal) fenster_kanal_geaendert(z, k);
            });
        }
        {
            const QSignalBlocker halt_kanal(kanal);
            const QStringList namen{kanal_text(calc::Kanal::auslass), kanal_text(calc::Kanal::ueberstroemer),
                                    kanal_text(calc::Kanal::einlass)};
            if (kanal->count() != 3 || kanal->itemText(0) != namen[0]) {
                kanal->clear();
                kanal->addItems(namen);
            }
            kanal->setCurrentIndex(static_cast<int>(liste[r].kanal));
        }
        for (std::size_t s = 0; s < diagramm::fensterspalten_anzahl; ++s) {
            const diagramm::FensterspalteInfo& i = diagramm::fensterspalten[s];
            const std::string& text = liste[r].texte[s];
            const QString zeigen =
                q(i.laenge ? diagramm::eingabe_zeigen(laenge, text, zustand_.einheit, trennzeichen_) : text);
            const int spalte = static_cast<int>(s) + 1;
            QTableWidgetItem* item = t->item(zeile, spalte);
            if (item == nullptr) t->setItem(zeile, spalte, item = new QTableWidgetItem);
            if (item->text() != zeigen) item->setText(zeigen);
        }
    }
    // With windows, the kind's column as wide as its lists and the table as high as up to ten
    // rows: every window in view without scrolling the table (the empty table as the form has it).
    if (liste.empty()) {
        t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        t->setMinimumHeight(120);
        t->setMaximumHeight(160);
        return;
    }
    int kanal_breite = t->horizontalHeader()->sectionSizeHint(0);
    for (int r = 0; r < t->rowCount(); ++r)
        if (const QWidget* w = t->cellWidget(r, 0)) kanal_breite = std::max(kanal_breite, w->sizeHint().width());
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    t->horizontalHeader()->resizeSection(0, kanal_breite);
    int hoehe = 2 * t->frameWidth() + t->horizontalHeader()->sizeHint().height() + t->horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < std::min(t->rowCount(), 10); ++r) hoehe += t->rowHeight(r);
    t->setFixedHeight(std::max(160, hoehe));
}

void DiagrammWindow::fenster_geaendert(int zeile, int spalte) {
    if (spalte < 1 || zeile < 0 || static_cast<std::size_t>(zeile) >= zustand_.motor.fenster().size()) return;
    const auto s = static_cast<std::size_t>(spalte - 1);
    const diagramm::FensterspalteInfo& i = diagramm::fensterspalten[s];
    const std::string text = form_.weitere_fenster->item(zeile, spalte)->text().toStdString();
    Zustand neu = zustand_;
    std::string& ziel = neu.motor.fenster()[static_cast<std::size_t>(zeile)].texte[s];
    const std::string bisher = ziel;
    // A length shown as it was made from the engine's text keeps that text.
    ziel = !i.laenge ? text
           : text == diagramm::eingabe_zeigen(laenge, bisher, zustand_.einheit, trennzeichen_)
               ? bisher
               : diagramm::eingabe_in_mm(laenge, text, zustand_.einheit, trennzeichen_);
    uebernehmen(neu, tr("Fenster ändern"));
}

void DiagrammWindow::fenster_kanal_geaendert(int zeile, int kanal) {
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= zustand_.motor.fenster().size() || kanal < 0) return;
    Zustand neu = zustand_;
    neu.motor.fenster()[static_cast<std::size_t>(zeile)].kanal = static_cast<calc::Kanal>(kanal);
    uebernehmen(neu, tr("Fenster ändern"));
}

void DiagrammWindow::button_fenster_neuClick() {
    Zustand neu = zustand_;
    diagramm::FensterEintrag f;
    const int r = form_.weitere_fenster->currentRow();
    if (r >= 0 && static_cast<std::size_t>(r) < neu.motor.fenster().size())
        f.kanal = neu.motor.fenster()[static_cast<std::size_t>(r)].kanal;
    neu.motor.fenster().push_back(f);
    uebernehmen(neu, tr("Fenster hinzufügen"));
    form_.weitere_fenster->setCurrentCell(form_.weitere_fenster->rowCount() - 1, 1);
}

void DiagrammWindow::button_fenster_wegClick() {
    std::vector<int> zeilen;
    for (const QModelIndex& i : form_.weitere_fenster->selectionModel()->selectedIndexes()) zeilen.push_back(i.row());
    if (zeilen.empty() && form_.weitere_fenster->currentRow() >= 0) zeilen.push_back(form_.weitere_fenster->currentRow());
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    if (zeilen.empty()) return;
    Zustand neu = zustand_;
    auto& liste = neu.motor.fenster();
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it)
        if (static_cast<std::size_t>(*it) < liste.size()) liste.erase(liste.begin() + *it);
    uebernehmen(neu, tr("Fenster entfernen"));
}

void DiagrammWindow::fenster_ergebnisse_zeigen() {
    const diagramm::Auswertung& a = auswertung_;
    // The further windows that fail, marked as the inputs are.
    QTableWidget* t = form_.weitere_fenster;
    {
        const QSignalBlocker halt(t);
        for (int r = 0; r < t->rowCount(); ++r) {
            const bool falsch = std::find(a.fehlerhafte_fenster.begin(), a.fehlerhafte_fenster.end(),
                                          static_cast<std::size_t>(r)) != a.fehlerhafte_fenster.end();
            for (int c = 1; c < t->columnCount(); ++c)
                if (QTableWidgetItem* item = t->item(r, c))
                    if (item->background().color() != (falsch ? QColor(255, 225, 225) : QColor()))
                        item->setBackground(falsch ? QBrush(QColor(255, 225, 225)) : QBrush());
        }
    }
    // Each window's row, and its kind's sum where it has several.
    QTableWidget* f = form_.fenster_tafel;
    std::vector<QStringList> zeilen;
    const auto winkel = [&](double w) { return diagramm::qtext(calc::zahl_schreiben(w, calc::Muster::f5_3, trennzeichen_)); };
    const auto zahl = [&](std::optional<double> w, calc::Muster m) {
        return w ? diagramm::qtext(calc::zahl_schreiben(*w, m, trennzeichen_)) : QStringLiteral("–");
    };
    QStringList loesbar;
    std::vector<std::pair<calc::Zielart, std::size_t>> ziele;
    if (a.zylinder && a.zylinder_zahlen) {
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& k = a.zylinder->kanaele[i];
            if (!k) continue;
            const QString kanal = kanal_text(static_cast<calc::Kanal>(i));
            for (std::size_t j = 0; j < k->fenster.size(); ++j) {
                const calc::FensterQuerschnitt& w = k->fenster[j];
                zeilen.push_back({kanal, q(w.name), winkel(w.zeit.oeffnet), winkel(w.zeit.schliesst), winkel(w.zeit.dauer),
                                  zahl(w.winkelflaeche, calc::Muster::f5_2), zahl(w.sta, calc::Muster::f5_3), QString()});
                loesbar << QStringLiteral("%1: %2").arg(kanal, q(w.name));
                ziele.emplace_back(static_cast<calc::Zielart>(i), j);
            }
            zeilen.push_back({kanal, tr("alle Fenster"), winkel(k->zeit.oeffnet), winkel(k->zeit.schliesst), winkel(k->zeit.dauer),
                              zahl(k->summe.winkelflaeche, calc::Muster::f5_2), zahl(k->summe.sta, calc::Muster::f5_3),
                              zahl(k->summe.drehzahl_ziel, calc::Muster::f5_2)});
        }
        if (a.zylinder->vorauslass && a.zylinder->kanaele[0]) {
            const auto& v = *a.zylinder->vorauslass;
            zeilen.push_back({tr("Vorauslass"), tr("alle Auslassfenster"), QString(), QString(), QString(),
                              zahl(v.winkelflaeche, calc::Muster::f5_2), zahl(v.sta, calc::Muster::f5_3),
                              zahl(v.drehzahl_ziel, calc::Muster::f5_2)});
            for (std::size_t j = 0; j < a.zylinder->kanaele[0]->fenster.size(); ++j) {
                loesbar << tr("Vorauslass: %1").arg(q(a.zylinder->kanaele[0]->fenster[j].name));
                ziele.emplace_back(calc::Zielart::vorauslass, j);
            }
        }
    }
    f->setRowCount(static_cast<int>(zeilen.size()));
    QVariantList laengen = f->property("laengen").toList();
    while (laengen.size() < f->columnCount()) laengen << 0;
    bool breiter = false;
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < zeilen[r].size(); ++c) {
            QTableWidgetItem* item = f->item(static_cast<int>(r), c);
            if (item == nullptr) {
                f->setItem(static_cast<int>(r), c, item = new QTableWidgetItem);
                if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (item->text() != zeilen[r][c]) item->setText(zeilen[r][c]);
            if (c < laengen.size() && zeilen[r][c].size() > laengen[c].toInt()) {
                laengen[c] = static_cast<int>(zeilen[r][c].size());
                breiter = true;
            }
        }
    if (breiter) {
        f->setProperty("laengen", laengen);
        f->resizeColumnsToContents();
    }
    // The windows to solve for, the one chosen kept where it still stands.
    QComboBox* wahl = form_.loesen_fenster;
    QStringList bisher;
    for (int i = 0; i < wahl->count(); ++i) bisher << wahl->itemText(i);
    if (bisher != loesbar) {
        const QString gewaehlt = wahl->currentText();
        const QSignalBlocker halt(wahl);
        wahl->clear();
        wahl->addItems(loesbar);
        if (const int i = wahl->findText(gewaehlt); i >= 0) wahl->setCurrentIndex(i);
    }
    form_.button_loesen->setEnabled(!loesbar.isEmpty());
}

void DiagrammWindow::button_loesenClick() {
    const diagramm::Auswertung& a = auswertung_;
    loesung_ = nullptr;
    form_.button_loesung_uebernehmen->setEnabled(false);
    const int wahl = form_.loesen_fenster->currentIndex();
    if (!a.zylinder || !a.zylinder_zahlen || wahl < 0) return;
    // The choice's kind and window, in the order fenster_ergebnisse_zeigen lists them.
    std::vector<std::pair<calc::Zielart, std::size_t>> ziele;
    for (std::size_t i = 0; i < 3; ++i)
        if (a.zylinder->kanaele[i])
            for (std::size_t j = 0; j < a.zylinder->kanaele[i]->fenster.size(); ++j)
                ziele.emplace_back(static_cast<calc::Zielart>(i), j);
    if (a.zylinder->vorauslass && a.zylinder->kanaele[0])
        for (std::size_t j = 0; j < a.zylinder->kanaele[0]->fenster.size(); ++j)
            ziele.emplace_back(calc::Zielart::vorauslass, j);
    if (static_cast<std::size_t>(wahl) >= ziele.size()) return;
    const auto [art, fenster] = ziele[static_cast<std::size_t>(wahl)];
    const auto kind = art == calc::Zielart::vorauslass ? std::size_t{0} : static_cast<std::size_t>(art);
    const calc::Eingabe ziel_eingabe = calc::sta_ziel_eingabe(art);
    const calc::Unbekannte unbekannte =
        form_.loesen_unbekannte->currentIndex() == 1 ? calc::Unbekannte::breite : calc::Unbekannte::kante;
    const diagramm::Motor m = motor();
    const diagramm::RueckwaertsErgebnis r = diagramm::rueckwaerts_aus_motor(
        m, a, art, fenster, unbekannte, trennzeichen_, zustand_.einheit);
    form_.loesung_text->setText(q(r.text));
    if (!r.ok) return;
    // What "Übernehmen" writes: the form's input of the window, or its further window's column.
    const int herkunft = a.fenster_herkunft[kind][fenster];
    const std::string wert = r.wert_mm;
    const bool breite = unbekannte == calc::Unbekannte::breite;
    const bool abgewickelt = breite && !a.zylinder_zahlen->kanaele[kind][fenster].zahlen.breite;
    loesung_ = [=](Zustand& z) {
        if (herkunft < 0) {
            const auto erste = static_cast<std::size_t>(a.zylinder_zahlen->kanaele[kind][fenster].erste);
            const calc::Eingabe e = !breite ? calc::abstand_eingabe(static_cast<calc::Kanal>(kind))
                                            : static_cast<calc::Eingabe>(erste + (abgewickelt ? 2 : 1));
            z.motor[e] = wert;
        } else {
            diagramm::FensterEintrag& f = z.motor.fenster()[static_cast<std::size_t>(herkunft)];
            if (!breite) {
                f[diagramm::Fensterspalte::kante] = wert;
                f[diagramm::Fensterspalte::steuerzeit].clear();
            } else {
                f[abgewickelt ? diagramm::Fensterspalte::abwicklung : diagramm::Fensterspalte::breite] = wert;
            }
        }
    };
    (void)ziel_eingabe;
    form_.button_loesung_uebernehmen->setEnabled(true);
}

void DiagrammWindow::button_loesung_uebernehmenClick() {
    if (!loesung_) return;
    Zustand neu = zustand_;
    loesung_(neu);
    loesung_ = nullptr;
    form_.button_loesung_uebernehmen->setEnabled(false);
    uebernehmen(neu, tr("Gelöste Kante oder Breite übernehmen"));
}
