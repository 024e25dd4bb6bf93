/*
 * Hooks into Qt's accessibility in two ways: a factory that answers lookups for TForm1 widgets,
 * and a value change event sent by hand.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace ui {

namespace {

QAccessibleInterface* window_interface(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("TForm1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null passes the object on to Qt's other factories and its defaults.
    return nullptr;
}

}  // namespace

void install_window_role() {
    static const bool installed = [] {
        QAccessible::installFactory(window_interface);
        return true;
    }();
    (void)installed;
}

void announce(QLineEdit* field) {
    QAccessibleValueChangeEvent event(field, field->text());
    QAccessible::updateAccessibility(&event);
}

}  // namespace ui
