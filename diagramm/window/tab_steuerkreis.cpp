#include "diagramm/pictures/steuerkreis.h"
#include "diagramm/window/tabs.h"

namespace diagramm {

void steuerkreis_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep) {
    f.steuerkreis->setPainter(
        [&a, &sep](QPainter& p, const QRectF& r, Layer layer) { steuerkreis_malen(p, r, a, sep, layer); },
        [&a] { return steuerkreis_grund(a); });
}

}  // namespace diagramm
