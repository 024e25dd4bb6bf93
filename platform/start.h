// The program's start, shared by main, the start-up probe and the tests: Qt's own texts in the
// user's language, and the window's place on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QCoreApplication;
class QWidget;

namespace ui {

// Where the window opens, as designed: its frame's top-left corner on the desktop.
inline constexpr QPoint entwurfsplatz{533, 176};

// Loads Qt's translation of its own texts (the edit fields' context menu and the like) for the
// system's language, where one is installed: beside the program in translations/ (Windows), or
// in Qt's translations folder. The window's captions are fixed German texts and stay as they are.
void qt_uebersetzung_laden(QCoreApplication& application);

// The place for a window frame of the given size: the designed place, moved just enough to lie
// within the screen's available area; at the area's top-left corner where the frame is larger.
QPoint startplatz(QSize rahmen, QRect verfuegbar);

// The window's size at start: its designed size, made smaller where its frame would not fit in
// the screen's available area, so that every control can be reached by scrolling.
QSize startgroesse(QSize fenster, QMargins rahmen, QRect verfuegbar);

// Moves the window to its start place on the screen that holds the designed place, at its start
// size.
void an_startplatz(QWidget& window);

}  // namespace ui
