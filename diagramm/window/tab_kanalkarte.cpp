#include "diagramm/pictures/kanalkarte.h"
#include "diagramm/window/tabs.h"

namespace diagramm {

namespace {
const calc::Kanalkarte keine_karte;
const calc::Kanalkarte& karte(const Auswertung& a) { return a.kanalkarte ? *a.kanalkarte : keine_karte; }
}  // namespace

void kanalkarte_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep) {
    f.kanalkarte->setPainter(
        [&a, &sep](QPainter& p, const QRectF& r, Layer layer) { kanalkarte_malen(p, r, karte(a), sep, a.einheit, layer); },
        [&a, &sep] { return kanalkarte_grund(karte(a), sep, a.einheit); });
}

}  // namespace diagramm
