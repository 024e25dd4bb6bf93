// What the form description cannot say and Qt does not give: regional separators, system colours
// by name, the Arial font's pixel size, labels sized to their text; and a field holder over the
// window's edit fields.
#pragma once

#include <QColor>
#include <QLocale>
#include <QString>
#include <array>

#include "calc/fields.h"
#include "calc/number_text.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

// D and T: the first character of the locale's decimal point and group separator, "." and ","
// where one is empty.
calc::Separators regionale_trennzeichen(const QLocale& locale);

// A system colour by its name (clGradientInactiveCaption, clWhite): the system's own on Windows,
// elsewhere the value it has in Windows' default theme. An invalid colour for other names.
QColor systemfarbe(const QString& name);

// Completes a form built by uic, once, right after setupUi:
// - a label whose dynamic property "bild" names a PNG resource shows it, and a window with one
//   takes it as its icon;
// - widgets whose dynamic property "systemFarbe" names a system colour get that colour (the
//   field colour of an edit field, else the background);
// - every widget that sets the Arial font itself gets it 16 pixels high (.ui fonts hold points);
// - labels with text take the size of their text, as labels that size themselves do.
void formular_vervollstaendigen(QWidget* form);

// The size of a label's text in its font: the size a label that sizes itself takes.
QSize text_size(const QLabel* label);

// The 27 fields of the window, found by their object names.
class WidgetFields final : public calc::FieldHolder {
public:
    explicit WidgetFields(const QWidget* form);
    std::string text(calc::Field f) const override;
    void set_text(calc::Field f, std::string_view text) override;

private:
    std::array<QLineEdit*, calc::field_count> edits_{};
};

}  // namespace ui
