#include <QCoreApplication>

#include "diagramm/pictures/quetschung.h"
#include "diagramm/window/tabs.h"
#include "diagramm/pictures/qtext.h"

namespace diagramm {

void kopf_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep) {
    f.kopf_kennwerte->setColumnCount(2);
    kennzahl_tafel(f.kopf_werte, Tafel::kopf, Spalten::zeitquerschnitte);
    kennzahl_tafel(f.kopf_kennwerte, Tafel::kopf_kennwerte, Spalten::mit_einheit);
    kopf_texte(f);
    f.quetschbild->setPainter(
        [&a, &sep](QPainter& p, const QRectF& r, Layer layer) { quetschung_malen(p, r, a, sep, layer); },
        [] { return QString(); });
}

void kopf_texte(Ui::DiagrammWindow& f) {
    f.kopf_kennwerte->setHorizontalHeaderLabels({QCoreApplication::translate("DiagrammWindow", "Wert"),
                                                 QCoreApplication::translate("DiagrammWindow", "Einheit")});
}

void kopf_zeigen(Ui::DiagrammWindow& f, const Auswertung& a) {
    const QString zeile = !a.kopf && !a.kopf_hinweis.empty() ? QCoreApplication::translate("DiagrammWindow", "Kein Kopf: %1").arg(qtext(a.kopf_hinweis))
                          : !a.kopf ? QCoreApplication::translate("DiagrammWindow", "Kein Kopf: bitte einen Quetschspalt und die Breite oder den Flächenanteil der Quetschkante eingeben")
                                  : a.kopf_hinweis.empty() ? QCoreApplication::translate("DiagrammWindow", "Die MSV liegt im üblichen Band von 15 bis 20 m/s.")
                                                           : qtext(a.kopf_hinweis);
    if (f.kopf_hinweis->text() != zeile) f.kopf_hinweis->setText(zeile);
}

}  // namespace diagramm
