/*
 * Finishes a form after its construction and gives the calculation text access to its edit fields.
 * The finishing pass reads dynamic properties and fonts widget by widget, then sizes the labels,
 * since their size depends on the final font. The field holder looks its widgets up by name once
 * and afterwards reaches them by enum value.
 */
#include "platform.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <stdexcept>

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace ui {

namespace {

// Goes through UCS-4 so that a character outside the BMP stays whole instead of being cut to half
// a surrogate pair.
char32_t first_character(const QString& s, char32_t fallback) {
    const auto ucs4 = s.toUcs4();
    return ucs4.isEmpty() ? fallback : static_cast<char32_t>(ucs4.front());
}

constexpr int arial_pixels = 16;

// A PNG read by Qt's own reader with the format fixed: left to guess, Qt would load every image
// plugin to ask whether it knows the file, which costs more than reading the picture.
QPixmap png_resource(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QSize text_size(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QString& text = label->text();
    // One line needs only its advance, which is cheaper to find than a laid-out block.
    if (!text.contains(QLatin1Char('\n'))) return {metrics.horizontalAdvance(text), metrics.height()};
    // With line breaks the width is that of the widest line, and the height covers all lines.
    return metrics.size(0, text);
}

calc::Separators regionale_trennzeichen(const QLocale& locale) {
    return {first_character(locale.decimalPoint(), U'.'), first_character(locale.groupSeparator(), U',')};
}

QColor systemfarbe(const QString& name) {
    if (name == QLatin1String("clWhite")) return QColor(255, 255, 255);
    if (name == QLatin1String("clGradientInactiveCaption")) {
#ifdef _WIN32
        // A COLORREF holds red in its lowest byte, the reverse of QRgb, so the channels are taken
        // out one by one.
        const DWORD c = GetSysColor(COLOR_GRADIENTINACTIVECAPTION);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
#else
        return QColor(215, 228, 242);
#endif
    }
    return {};
}

void formular_vervollstaendigen(QWidget* form) {
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    // findChildren leaves out the form itself, which may carry an icon, a colour or a font of its
    // own.
    widgets.prepend(form);
    for (QWidget* w : widgets) {
        const QVariant bild = w->property("bild");
        if (bild.isValid()) {
            const QPixmap pixmap = png_resource(bild.toString());
            if (auto* label = qobject_cast<QLabel*>(w)) label->setPixmap(pixmap);
            else w->setWindowIcon(QIcon(pixmap));
        }
        const QVariant farbe = w->property("systemFarbe");
        if (farbe.isValid()) {
            QPalette palette = w->palette();
            const bool edit = qobject_cast<QLineEdit*>(w) != nullptr;
            palette.setColor(edit ? QPalette::Base : QPalette::Window, systemfarbe(farbe.toString()));
            w->setPalette(palette);
            // A plain child widget does not paint its Window colour unless told to; an edit field
            // paints its Base itself.
            if (!edit) w->setAutoFillBackground(true);
        }
        if (w->testAttribute(Qt::WA_SetFont) && w->font().family() == QLatin1String("Arial")) {
            QFont font = w->font();
            font.setPixelSize(arial_pixels);
            w->setFont(font);
        }
    }
    // Sized after every font is final.
    for (QLabel* label : form->findChildren<QLabel*>())
        if (!label->text().isEmpty()) label->resize(text_size(label));
}

// Stores each edit at its field's enum value and throws on a missing one, so text and set_text
// index without a null check. The form keeps ownership and must outlive this object.
WidgetFields::WidgetFields(const QWidget* form) {
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto name = calc::field_name(static_cast<calc::Field>(i));
        edits_[i] = form->findChild<QLineEdit*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        if (edits_[i] == nullptr) throw std::logic_error("the form has no edit field " + std::string(name));
    }
}

std::string WidgetFields::text(calc::Field f) const { return edits_[static_cast<std::size_t>(f)]->text().toStdString(); }

// The text is taken as UTF-8, as text gives it; setText emits textChanged on a change, but not
// textEdited.
void WidgetFields::set_text(calc::Field f, std::string_view text) {
    edits_[static_cast<std::size_t>(f)]->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ui
