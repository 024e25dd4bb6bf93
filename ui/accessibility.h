// What screen readers hear of the window beyond what Qt tells them by itself.
#pragma once

class QLineEdit;

namespace ui {

// The main window reports itself as a window: Qt describes a plain top-level widget as a client
// area, which AT-SPI calls a "filler". Installed once, for every TForm1 made after.
void install_window_role();

// Announces the text of a field that has just changed without having the focus, such as the
// hint after a failed calculation: a value change, which screen readers read out.
void announce(QLineEdit* field);

}  // namespace ui
