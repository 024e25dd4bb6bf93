#include "result_marks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "calc/calculations.h"
#include "platform/platform.h"

namespace ui {

namespace {

QString latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// A handler is its button's name with "Click" appended.
QString button_name(std::string_view handler) { return latin1(handler.substr(0, handler.size() - 5)); }

}  // namespace

ResultMarks::ResultMarks(QWidget* form, calc::FieldHolder& fields, const calc::Separators& sep)
    : fields_(fields), sep_(sep) {
    const QColor grey = systemfarbe(QStringLiteral("clGrayText"));
    for (const calc::Calculation& c : calc::calculations()) {
        const auto* button = form->findChild<QPushButton*>(button_name(c.handler));
        for (const calc::Output& o : c.outputs) {
            Mark& mark = marks_[static_cast<std::size_t>(o.field)];
            mark.edit = form->findChild<QLineEdit*>(latin1(calc::field_name(o.field)));
            mark.button = button;
            mark.current = mark.edit->palette();
            mark.stale = mark.current;
            mark.stale.setColor(QPalette::Text, grey);
        }
    }
    retranslate();
    // Typing, pasting, undoing: every change of a text outside a command.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!running_) update();
        });
}

void ResultMarks::run(calc::Command befehl) {
    running_ = true;
    results_.run(befehl, fields_, sep_);
    running_ = false;
    update();
}

void ResultMarks::update() {
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        Mark& mark = marks_[i];
        if (mark.edit == nullptr) continue;
        const bool stale = results_.stale(static_cast<calc::Field>(i), fields_, sep_);
        if (stale == mark.shown_stale) continue;
        mark.shown_stale = stale;
        mark.edit->setPalette(stale ? mark.stale : mark.current);
        describe(mark);
    }
}

void ResultMarks::retranslate() {
    for (Mark& mark : marks_) {
        if (mark.edit == nullptr) continue;
        mark.description = tr("Ergebnis von „%1“").arg(mark.button->accessibleName());
        describe(mark);
    }
}

void ResultMarks::describe(const Mark& mark) {
    mark.edit->setAccessibleDescription(mark.shown_stale ? mark.description + tr(", veraltet") : mark.description);
}

}  // namespace ui
