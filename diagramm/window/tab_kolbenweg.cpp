#include "diagramm/pictures/kolbenweg.h"
#include "diagramm/window/tabs.h"

namespace diagramm {

void kolbenweg_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep) {
    f.kolbenweg->setPainter(
        [&a, &sep](QPainter& p, const QRectF& r, Layer layer) { kolbenweg_malen(p, r, a, sep, layer); },
        [&a] { return kolbenweg_grund(a); });
}

}  // namespace diagramm
