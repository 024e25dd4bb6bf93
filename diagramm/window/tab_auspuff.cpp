#include <QCoreApplication>
#include <QStringList>

#include "diagramm/exports/exports.h"
#include "diagramm/pictures/auspuff_seitenansicht.h"
#include "diagramm/pictures/colours.h"
#include "diagramm/window/tabs.h"
#include "engine/export_text.h"

namespace diagramm {

namespace {

// The names of the pipe's sections, the rows of its tables.
QStringList abschnitt_namen() {
    QStringList namen;
    for (const auto& [name, deutsch] : abschnitte) namen << q(deutsch);
    return namen;
}

}  // namespace

void auspuff_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep) {
    f.auspuff_kennwerte->setColumnCount(2);
    // Room for three diffuser stages; the third diffuser's row hides with two.
    f.auspuff_abschnitte->setRowCount(7);
    f.auspuff_abschnitte->setColumnCount(4);
    f.auspuff_abwicklungen->setRowCount(7);
    f.auspuff_abwicklungen->setColumnCount(6);
    tafel_zellen(f.auspuff_abschnitte, Spalten::rohrabschnitte);
    tafel_zellen(f.auspuff_abwicklungen, Spalten::zuschnitte);
    auspuff_texte(f);
    kennzahl_tafel(f.auspuff_kennwerte, Tafel::auspuff, Spalten::mit_einheit);
    f.auspuffbild->setPainter(
        [&a, &sep](QPainter& p, const QRectF& r, Layer layer) { auspuff_malen(p, r, a, sep, layer); },
        [] { return QString(); });
}

void auspuff_texte(Ui::DiagrammWindow& f, calc::Laengeneinheit einheit) {
    const bool zoll = einheit == calc::Laengeneinheit::zoll;
    f.label_auspuff_abschnitte->setText(zoll ? QCoreApplication::translate("DiagrammWindow", "Abschnitte (in, Kegelwinkel in °)")
                                             : QCoreApplication::translate("DiagrammWindow", "Abschnitte (mm, Kegelwinkel in °)"));
    f.label_auspuff_abwicklungen->setText(
        zoll ? QCoreApplication::translate("DiagrammWindow", "Zuschnitte, abgewickelt (in, Winkel in °)")
             : QCoreApplication::translate("DiagrammWindow", "Zuschnitte, abgewickelt (mm, Winkel in °)"));
    f.auspuff_kennwerte->setHorizontalHeaderLabels({QCoreApplication::translate("DiagrammWindow", "Wert"),
                                                    QCoreApplication::translate("DiagrammWindow", "Einheit")});
    // Short headers: the units stand in the tables' captions.
    f.auspuff_abschnitte->setHorizontalHeaderLabels(
        {QCoreApplication::translate("DiagrammWindow", "Länge"), QCoreApplication::translate("DiagrammWindow", "d ein"),
         QCoreApplication::translate("DiagrammWindow", "d aus"), QCoreApplication::translate("DiagrammWindow", "Winkel")});
    f.auspuff_abschnitte->setVerticalHeaderLabels(abschnitt_namen());
    f.auspuff_abwicklungen->setHorizontalHeaderLabels(
        {QCoreApplication::translate("DiagrammWindow", "r innen"), QCoreApplication::translate("DiagrammWindow", "r außen"),
         QCoreApplication::translate("DiagrammWindow", "Winkel"), QCoreApplication::translate("DiagrammWindow", "Breite"),
         QCoreApplication::translate("DiagrammWindow", "Länge"), QCoreApplication::translate("DiagrammWindow", "Teile")});
    f.auspuff_abwicklungen->setVerticalHeaderLabels(abschnitt_namen());
    f.auspuff_bezug->setText(q(resonanzlaenge_bezug()));
    spalten_breiten(f.auspuff_abschnitte, Spalten::rohrabschnitte);
    spalten_breiten(f.auspuff_abwicklungen, Spalten::zuschnitte);
    tafel_festlegen(f.auspuff_abschnitte);
    tafel_festlegen(f.auspuff_abwicklungen);
}

void auspuff_zeigen(Ui::DiagrammWindow& f, const Auswertung& a, const QColor& text) {
    const std::vector<QStringList> rohr = zeilen_texte(abschnitt_zeilen(a));
    const std::vector<QStringList> muster = zeilen_texte(abwicklung_zeilen(a));
    const auto fuellen = [&](QTableWidget* t, const std::vector<QStringList>& zeilen, int spalten, bool warnung) {
        // The rows by section: with two stages, the third diffuser's row hides.
        const bool drei = !zeilen.empty() ? zeilen.size() == 7 : true;
        if (t->isRowHidden(3) == drei) t->setRowHidden(3, !drei);
        for (int r = 0; r < 7; ++r) {
            const int z = drei || r < 3 ? r : r - 1;
            const bool da = (drei || r != 3) && static_cast<std::size_t>(z) < zeilen.size();
            for (int c = 0; c < spalten; ++c) {
                QTableWidgetItem* item = t->item(r, c);
                const QString wert = da ? zeilen[static_cast<std::size_t>(z)][c + 1] : QStringLiteral("–");
                if (item->text() != wert) item->setText(wert);
                const bool rot = warnung && da && !zeilen[static_cast<std::size_t>(z)][5].isEmpty();
                const QColor farbe = rot ? kanal_farbe(0) : da ? text : grau();
                if (item->foreground().color() != farbe) item->setForeground(farbe);
                const QString tipp = rot ? zeilen[static_cast<std::size_t>(z)][5] : QString();
                if (item->toolTip() != tipp) item->setToolTip(tipp);
            }
        }
    };
    fuellen(f.auspuff_abschnitte, rohr, 4, true);
    fuellen(f.auspuff_abwicklungen, muster, 6, false);
    QStringList warnungen;
    for (const QStringList& z : rohr)
        if (!z[5].isEmpty()) warnungen << QStringLiteral("! %1: %2").arg(z[0], z[5]);
    const QString zeile =
        !a.auspuff ? QCoreApplication::translate("DiagrammWindow", "Kein Auspuff: %1").arg(q(a.auspuff_fehler))
                    : warnungen.join(QStringLiteral("; "));
    if (f.auspuff_warnungen->text() != zeile) f.auspuff_warnungen->setText(zeile);
}

}  // namespace diagramm
