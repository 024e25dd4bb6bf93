// The tab "Zeitquerschnitt"'s further windows: each a row of the table "weitere_fenster", its kind
// chosen in its first cell, its texts in the others; the engine keeps them (Motor::fenster()).
#include "diagramm/window/tabs.h"
#include "diagramm/window/window.h"

void DiagrammWindow::button_fenster_neuClick() {}
void DiagrammWindow::button_fenster_wegClick() {}
void DiagrammWindow::button_loesenClick() {}
void DiagrammWindow::button_loesung_uebernehmenClick() {}
