#include "diagramm/pictures/zeitquerschnitt.h"
#include "diagramm/window/tabs.h"

namespace diagramm {

void zeitquerschnitt_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep) {
    kennzahl_tafel(f.zeitquerschnitte, Tafel::zeitquerschnitte, Spalten::zeitquerschnitte);
    PictureView* bild = f.flaechenbild;
    bild->setPainter([&a, &sep](QPainter& p, const QRectF& r, Layer layer) { flaechen_malen(p, r, a, sep, layer); },
                     [&a, bild] { return flaechen_grund(a, QRectF(bild->rect())); });
}

}  // namespace diagramm
