// The window's 27 edit fields as a field holder: the seam between the window and the calculator.
#pragma once

#include <array>

#include "calc/fields.h"

class QLineEdit;
class QWidget;

namespace ui {

// Finds the fields by their object names. Every text written is shown from its first character,
// so that a long result is not mistaken for its tail.
class WidgetFields final : public calc::FieldHolder {
public:
    explicit WidgetFields(const QWidget* form);
    std::string text(calc::Field f) const override;
    void set_text(calc::Field f, std::string_view text) override;

private:
    std::array<QLineEdit*, calc::field_count> edits_{};
};

}  // namespace ui
