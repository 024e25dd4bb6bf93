#include <QHeaderView>
#include <algorithm>

#include "diagramm/window/degree_table_model.h"
#include "diagramm/window/tabs.h"

namespace diagramm {

void gradtabelle_einrichten(Ui::DiagrammWindow& f, DegreeTableModel* modell) {
    QTableView* t = f.gradtabelle;
    t->setModel(modell);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics m(t->font());
    t->verticalHeader()->setDefaultSectionSize(m.height() + 6);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gradtabelle_breiten(f);
}

void gradtabelle_breiten(Ui::DiagrammWindow& f) {
    // Columns as wide as their headers' longest line once, rather than measured over every row at
    // each change.
    QTableView* t = f.gradtabelle;
    const QFontMetrics m(t->font());
    int kopf = 0;
    for (const int c : {1, 2})
        for (const QString& zeile : t->model()->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            kopf = std::max(kopf, m.horizontalAdvance(zeile));
    const int weit = kopf + 3 * m.averageCharWidth();
    t->setColumnWidth(0, m.horizontalAdvance(QStringLiteral("360,00")) + 3 * m.averageCharWidth());
    t->setColumnWidth(1, weit);
    t->setColumnWidth(2, weit);
    t->setMinimumWidth(m.horizontalAdvance(QStringLiteral("360,00")) + 2 * weit + 9 * m.averageCharWidth());
}

void schritte_fuellen(Ui::DiagrammWindow& f, calc::Separators sep) {
    const int index = f.schritt->currentIndex();
    const QSignalBlocker still(f.schritt);
    f.schritt->clear();
    for (const std::string& s : schritte(sep)) f.schritt->addItem(QString::fromStdString(s));
    f.schritt->setCurrentIndex(index < 0 ? 1 : index);
}

}  // namespace diagramm
