#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "diagramm/exports/exports.h"
#include "diagramm/window/tabs.h"

namespace diagramm {

namespace {

// The widest unit of the one-column tables, in the language in effect: the unit column of each
// is as wide, so that the two tables line up.
int einheit_breite(const QFontMetrics& m) {
    int breite = 0;
    for (const KennzahlInfo& k : kennzahlen)
        if (einspaltig(k.tafel)) breite = std::max(breite, m.horizontalAdvance(q(k.einheit)));
    return breite;
}

}  // namespace

void spalten_breiten(QTableWidget* t, Spalten art) {
    const QFontMetrics m(t->font());
    const int zahl = m.horizontalAdvance(QStringLiteral("-0000,000")) + 2 * m.averageCharWidth();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(m.height() + 4);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const auto kopf = [&](int c) { return m.horizontalAdvance(t->horizontalHeaderItem(c)->text()); };
    for (int c = 0; c < t->columnCount(); ++c)
        t->setColumnWidth(
            c, art == Spalten::mit_einheit && c == 1
                   ? einheit_breite(m) + 2 * m.averageCharWidth()
               : art == Spalten::rohrabschnitte
                   ? std::max(m.horizontalAdvance(QStringLiteral("000,00 !")), kopf(c)) + m.averageCharWidth()
               : art == Spalten::zuschnitte
                   ? std::max(m.horizontalAdvance(QStringLiteral("0000,0")), kopf(c)) + m.averageCharWidth()
               : art == Spalten::zeitquerschnitte
                   ? std::max(m.horizontalAdvance(QStringLiteral("-000000,000")), kopf(c)) + 2 * m.averageCharWidth()
                   : zahl);
}

void tafel_zellen(QTableWidget* t, Spalten art) {
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(c == 1 && art == Spalten::mit_einheit ? Qt::AlignLeft | Qt::AlignVCenter
                                                                         : Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, item);
        }
}

void tafel_festlegen(QTableWidget* t) {
    // As large as their fixed rows and columns, taken once for each language: sized to their
    // contents, they would lay out the whole window again at every changed figure.
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    const QSize passend = t->sizeHint();
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    t->setFixedHeight(passend.height());
    int breite = t->verticalHeader()->sizeHint().width() + 2 * t->frameWidth();
    for (int c = 0; c < t->columnCount(); ++c) breite += t->columnWidth(c);
    t->setFixedWidth(breite);
}

void kennzahl_tafel(QTableWidget* t, Tafel tafel, Spalten art) {
    const Tafelform form = tafelform(tafel);
    t->setRowCount(static_cast<int>(form.zeilen.size()));
    if (!einspaltig(tafel)) t->setColumnCount(static_cast<int>(form.spalten.size()));
    tafel_zellen(t, art);
    kennzahl_texte(t, tafel, art);
}

void kennzahl_texte(QTableWidget* t, Tafel tafel, Spalten art, calc::Laengeneinheit einheit) {
    const Tafelform form = tafelform(tafel);
    t->setVerticalHeaderLabels(texte(form.zeilen));
    if (!einspaltig(tafel)) t->setHorizontalHeaderLabels(texte(form.spalten));
    spalten_breiten(t, art);
    for (const KennzahlInfo& k : kennzahlen) {
        if (k.tafel != tafel) continue;
        const Tafelplatz platz = tafelplatz(k.id);
        const int r = static_cast<int>(platz.zeile);
        if (einspaltig(tafel)) t->item(r, 1)->setText(q(einheit_text(k.einheit, einheit)));
        for (int c = 0; c < t->columnCount(); ++c)
            if (einspaltig(tafel) || c == static_cast<int>(platz.spalte)) t->item(r, c)->setToolTip(q(k.erklaerung));
    }
    tafel_festlegen(t);
}

}  // namespace diagramm
