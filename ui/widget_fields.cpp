#include "widget_fields.h"

#include <QLineEdit>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace ui {

WidgetFields::WidgetFields(const QWidget* form) {
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto name = calc::field_name(static_cast<calc::Field>(i));
        edits_[i] = form->findChild<QLineEdit*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        if (edits_[i] == nullptr) throw std::logic_error("the form has no edit field " + std::string(name));
    }
}

std::string WidgetFields::text(calc::Field f) const { return edits_[static_cast<std::size_t>(f)]->text().toStdString(); }

void WidgetFields::set_text(calc::Field f, std::string_view text) {
    QLineEdit* edit = edits_[static_cast<std::size_t>(f)];
    edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // setText leaves the cursor, and so the visible part, at the end of the text.
    edit->setCursorPosition(0);
}

}  // namespace ui
