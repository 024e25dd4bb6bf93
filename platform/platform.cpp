#include "platform.h"

#include "numtext/regional.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QWidget>

#ifdef _WIN32
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <cwchar>
#include <windows.h>
#endif

namespace ui {

namespace {

constexpr int arial_pixels = 16;

// The system colours by name: GetSysColor's index, and the value in Windows' default theme.
struct Systemfarbe {
    const char* name;
    int index;
    QRgb standard;
};
constexpr Systemfarbe systemfarben[] = {
    {"clWindow", 5, qRgb(255, 255, 255)},
    {"clWindowText", 8, qRgb(0, 0, 0)},
    {"clBtnFace", 15, qRgb(240, 240, 240)},
    {"clGrayText", 17, qRgb(109, 109, 109)},
    {"clBtnText", 18, qRgb(0, 0, 0)},
    {"clGradientInactiveCaption", 28, qRgb(215, 228, 242)},
};
#ifdef _WIN32
static_assert(COLOR_WINDOW == 5 && COLOR_WINDOWTEXT == 8 && COLOR_BTNFACE == 15 && COLOR_GRAYTEXT == 17 &&
              COLOR_BTNTEXT == 18 && COLOR_GRADIENTINACTIVECAPTION == 28);
#endif

#ifdef _WIN32
// Windows announces a change of the regional settings with WM_SETTINGCHANGE "intl"; Qt reads the
// separators afresh on every query but tells no widget. This turns the message into the
// LocaleChange event that the form handles on every platform.
class IntlSettingsWatcher final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit IntlSettingsWatcher(QWidget* form) : QObject(form), form_(form) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~IntlSettingsWatcher() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(message);
        if (type == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0) {
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(form_, &change);
        }
        return false;
    }

private:
    QWidget* form_;
};
#endif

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
    return metrics.size(0, text);
}

calc::Separators regional_separators() { return calc::regional_separators(); }

QColor systemfarbe(const QString& name) {
    if (name == QLatin1String("clWhite")) return QColor(255, 255, 255);
    for (const Systemfarbe& farbe : systemfarben) {
        if (name != QLatin1String(farbe.name)) continue;
#ifdef _WIN32
        const DWORD c = GetSysColor(farbe.index);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
#else
        return QColor(farbe.standard);
#endif
    }
    return {};
}

QPalette systempalette(QPalette theme) {
    const QColor btn_face = systemfarbe(QStringLiteral("clBtnFace"));
    const QColor window_text = systemfarbe(QStringLiteral("clWindowText"));
    theme.setColor(QPalette::Window, btn_face);
    theme.setColor(QPalette::Button, btn_face);
    theme.setColor(QPalette::WindowText, window_text);
    theme.setColor(QPalette::Text, window_text);
    theme.setColor(QPalette::Base, systemfarbe(QStringLiteral("clWindow")));
    theme.setColor(QPalette::ButtonText, systemfarbe(QStringLiteral("clBtnText")));
    return theme;
}

void formular_vervollstaendigen(QWidget* form, FontSize size) {
    form->setPalette(systempalette(form->palette()));
#ifdef _WIN32
    new IntlSettingsWatcher(form);
#endif
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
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
            if (!edit) w->setAutoFillBackground(true);
        }
        if (size == FontSize::arial_16_pixels && w->testAttribute(Qt::WA_SetFont) &&
            w->font().family() == QLatin1String("Arial")) {
            QFont font = w->font();
            font.setPixelSize(arial_pixels);
            w->setFont(font);
        }
    }
    // Sized after every font is final.
    size_labels_to_text(form);
}

void size_labels_to_text(QWidget* form) {
    for (QLabel* label : form->findChildren<QLabel*>())
        if (!label->text().isEmpty()) label->resize(text_size(label));
}

}  // namespace ui
