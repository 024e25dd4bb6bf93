// The Steuerdiagramm's side of the engine both windows share (platform/handover.h): the engine
// the main window hands over at start, and the window's engine handed back to the main window.
#pragma once

#include <QString>

class DiagrammWindow;

namespace diagramm {

// The engine of the file the main window handed over (--handover NAME) into the window, the file
// removed; it is not among the recent files. A file that cannot be read leaves the window's
// engine and says why in the hint line. Returns the reason, or an empty text.
QString open_handover(DiagrammWindow& fenster, const QString& name);

// The window's engine to the main window that runs, or to a new one ("An Hauptfenster
// übergeben"). Returns the reason of a failure, or an empty text.
QString hand_to_main_window(const DiagrammWindow& fenster);

}  // namespace diagramm
