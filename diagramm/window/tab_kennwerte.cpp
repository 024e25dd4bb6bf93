#include "diagramm/window/tabs.h"

namespace diagramm {

void kennwerte_einrichten(Ui::DiagrammWindow& f) {
    kennzahl_tafel(f.kennwerte, Tafel::kennwerte, Spalten::mit_einheit);
    kennzahl_tafel(f.steuerzeiten, Tafel::steuerzeiten, Spalten::zahlen);
}

}  // namespace diagramm
