// What the form description cannot say and Qt does not give: regional separators, system colours
// by name and the palette made of them, the Arial font's pixel size, labels sized to their text.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "numtext/number_text.h"

class QLabel;
class QWidget;

namespace ui {

// D and T of the user's regional settings, from the same source as varnholt-batch's
// (calc::regional_separators): on Linux the C library's LC_NUMERIC, not Qt's locale data.
calc::Separators regional_separators();

// A system colour by its name (clBtnFace, clBtnText, clGrayText, clWindow, clWindowText,
// clGradientInactiveCaption, clWhite): the system's own on Windows, elsewhere the value it has in
// Windows' default theme. An invalid colour for other names.
QColor systemfarbe(const QString& name);

// The window's palette from the same source as the colours by name, so that text and background
// always belong together, whatever the desktop's theme: window and button clBtnFace, base (the
// field colour) clWindow, window text and text clWindowText, button text clBtnText. The other
// roles are the theme's.
QPalette systempalette(QPalette theme);

// Completes a form built by uic, once, right after setupUi:
// - the form takes the system palette;
// - on Windows, the form hears of a change of the regional settings as a LocaleChange event;
// - a label whose dynamic property "bild" names a PNG resource shows it, and a window with one
//   takes it as its icon;
// - widgets whose dynamic property "systemFarbe" names a system colour get that colour (the
//   field colour of an edit field, else the background);
// - with FontSize::arial_16_pixels, every widget that sets the Arial font itself gets it 16
//   pixels high (.ui fonts hold points): the main window's controls are placed by the pixel;
//   with FontSize::form_points the form's points stay, for a form whose layouts grow with the
//   text on a screen of more dots per inch;
// - labels with text take the size of their text, as labels that size themselves do.
enum class FontSize { arial_16_pixels, form_points };
void formular_vervollstaendigen(QWidget* form, FontSize size = FontSize::arial_16_pixels);

// The size of a label's text in its font: the size a label that sizes itself takes.
QSize text_size(const QLabel* label);

// Gives every label of the form with text the size of its text: at the form's start, and again
// when its texts change language.
void size_labels_to_text(QWidget* form);

}  // namespace ui
