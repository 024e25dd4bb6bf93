// The program's start, shared by main, the start-up probe and the tests: the texts in the
// user's language, and the window's place on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "numtext/texts.h"

class QCoreApplication;
class QWidget;

namespace ui {

// Where the window opens, as designed: its frame's top-left corner on the desktop.
inline constexpr QPoint entwurfsplatz{533, 176};

// Sets the language of the windows' texts at start: the one a command line's --lang orders, else
// the choice kept in the settings, else the system's (see language.h).
void qt_uebersetzung_laden(QCoreApplication& application, std::optional<numtext::Sprache> befohlen = std::nullopt);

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
