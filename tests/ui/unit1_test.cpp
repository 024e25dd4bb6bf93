#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSet>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <private/qlocale_p.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "calc/commands.h"
#include "ui/platform.h"
#include "ui/start.h"
#include "ui/unit1.h"

namespace {

struct Control {
    const char* name;
    const char* kind;    // QGroupBox, QPushButton, QLineEdit, QLabel
    const char* parent;  // TForm1 or the group box; inside a group box relative to its client area
    int x, y, w, h;      // labels: w, h as designed with Arial
    const char* text;    // caption, title or text at start
    bool tab_stop;
};

// Every control of the window, as designed.
const Control controls[] = {
    {"GroupBox1", "QGroupBox", "TForm1", 24, 16, 300, 270, "Basiseingaben", false},
    {"GroupBox2", "QGroupBox", "TForm1", 464, 96, 500, 190, "Steuerzeiten in Abstand vor OT", false},
    {"GroupBox3", "QGroupBox", "TForm1", 464, 304, 500, 150, "Abstand vor OT in SZ (ohne Schränkung)", false},
    {"GroupBox4", "QGroupBox", "TForm1", 24, 304, 400, 190, "Ausgabe", false},
    {"GroupBox5", "QGroupBox", "TForm1", 464, 16, 500, 70, "Kolbenüber-/unterstand", false},
    {"button_Hubraum", "QPushButton", "TForm1", 312, 328, 100, 25, "Berechnen", true},
    {"button_S50", "QPushButton", "TForm1", 336, 192, 75, 25, "S50", true},
    {"button_S51", "QPushButton", "TForm1", 336, 224, 75, 25, "S51", true},
    {"button_SZ_berechnen", "QPushButton", "TForm1", 984, 192, 100, 25, "Berechnen", true},
    {"button_SZ_Beispiel", "QPushButton", "TForm1", 984, 160, 100, 25, "Beispiel", true},
    {"button_abstand_beispiel", "QPushButton", "TForm1", 984, 352, 100, 25, "Beispiel", true},
    {"button_abstand_berechnen", "QPushButton", "TForm1", 984, 384, 100, 25, "Berechnen", true},
    {"hinweis", "QLineEdit", "TForm1", 464, 471, 500, 23, "Hinweise", true},
    {"button_clear", "QPushButton", "TForm1", 976, 469, 120, 25, "Zurücksetzen", true},
    {"Label28", "QLabel", "TForm1", 384, 48, 33, 18, "V0.4", false},
    {"button_601", "QPushButton", "TForm1", 336, 160, 75, 25, "601", true},
    {"button_NS1", "QPushButton", "TForm1", 336, 128, 75, 25, "NS1", true},
    // Basiseingaben
    {"Label1", "QLabel", "GroupBox1", 24, 16, 28, 18, "Hub", false},
    {"ein_hub", "QLineEdit", "GroupBox1", 127, 8, 80, 26, "", true},
    {"Label6", "QLabel", "GroupBox1", 216, 16, 26, 18, "mm", false},
    {"Label2", "QLabel", "GroupBox1", 24, 56, 58, 18, "Bohrung", false},
    {"ein_bohr", "QLineEdit", "GroupBox1", 127, 48, 80, 26, "", true},
    {"Label7", "QLabel", "GroupBox1", 216, 56, 26, 18, "mm", false},
    {"Label3", "QLabel", "GroupBox1", 24, 96, 81, 18, "Pleuellänge", false},
    {"ein_pleuel", "QLineEdit", "GroupBox1", 127, 88, 80, 26, "", true},
    {"Label8", "QLabel", "GroupBox1", 216, 96, 26, 18, "mm", false},
    {"Label4", "QLabel", "GroupBox1", 24, 136, 87, 18, "Kolbenlänge", false},
    {"ein_kolben", "QLineEdit", "GroupBox1", 127, 128, 80, 26, "", true},
    {"Label9", "QLabel", "GroupBox1", 216, 136, 26, 18, "mm", false},
    {"Label30", "QLabel", "GroupBox1", 24, 176, 82, 18, "Schränkung", false},
    {"ein_schraenkung", "QLineEdit", "GroupBox1", 127, 168, 80, 26, "", true},
    {"Label31", "QLabel", "GroupBox1", 216, 176, 26, 18, "mm", false},
    {"Label40", "QLabel", "GroupBox1", 24, 215, 77, 18, "Zündwinkel", false},
    {"ein_zuendwinkel", "QLineEdit", "GroupBox1", 127, 207, 80, 26, "", true},
    {"Label39", "QLabel", "GroupBox1", 217, 215, 28, 18, "°Kw", false},
    // Kolbenüber-/unterstand
    {"kolbenstand", "QLineEdit", "GroupBox5", 120, 8, 80, 26, "0", true},
    {"Label43", "QLabel", "GroupBox5", 216, 16, 26, 18, "mm", false},
    {"Label44", "QLabel", "GroupBox5", 280, 0, 156, 18, "Kolben läuft über OT: +", false},
    {"Label45", "QLabel", "GroupBox5", 280, 24, 155, 18, "Kolben läuft unter OT: -", false},
    // Steuerzeiten in Abstand vor OT
    {"Label35", "QLabel", "GroupBox2", 262, 8, 82, 36, "      ohne \nSchränkung", false},
    {"Label36", "QLabel", "GroupBox2", 406, 8, 82, 36, "        mit \nSchränkung", false},
    {"Label10", "QLabel", "GroupBox2", 24, 56, 55, 18, "Auslass", false},
    {"ein_SZ_A", "QLineEdit", "GroupBox2", 120, 48, 80, 26, "", true},
    {"Label16", "QLabel", "GroupBox2", 216, 56, 28, 18, "°Kw", false},
    {"aus_abstand_a", "QLineEdit", "GroupBox2", 264, 48, 80, 26, "", true},
    {"Label13", "QLabel", "GroupBox2", 360, 56, 26, 18, "mm", false},
    {"aus_abstand_a_ms", "QLineEdit", "GroupBox2", 408, 48, 80, 26, "", true},
    {"Label11", "QLabel", "GroupBox2", 24, 96, 87, 18, "Überströmer", false},
    {"ein_SZ_U", "QLineEdit", "GroupBox2", 120, 88, 80, 26, "", true},
    {"Label17", "QLabel", "GroupBox2", 214, 96, 28, 18, "°Kw", false},
    {"aus_abstand_u", "QLineEdit", "GroupBox2", 264, 88, 80, 26, "", true},
    {"Label14", "QLabel", "GroupBox2", 360, 96, 26, 18, "mm", false},
    {"aus_abstand_u_ms", "QLineEdit", "GroupBox2", 408, 88, 80, 26, "", true},
    {"Label12", "QLabel", "GroupBox2", 24, 136, 51, 18, "Einlass", false},
    {"ein_SZ_E", "QLineEdit", "GroupBox2", 120, 128, 80, 26, "", true},
    {"Label18", "QLabel", "GroupBox2", 216, 136, 28, 18, "°Kw", false},
    {"aus_abstand_e", "QLineEdit", "GroupBox2", 264, 128, 80, 26, "", true},
    {"Label15", "QLabel", "GroupBox2", 360, 136, 26, 18, "mm", false},
    {"aus_abstand_e_ms", "QLineEdit", "GroupBox2", 408, 128, 80, 26, "", true},
    // Abstand vor OT in SZ (ohne Schränkung)
    {"Label19", "QLabel", "GroupBox3", 24, 16, 55, 18, "Auslass", false},
    {"ein_abstand_a", "QLineEdit", "GroupBox3", 120, 8, 80, 26, "", true},
    {"Label22", "QLabel", "GroupBox3", 216, 16, 26, 18, "mm", false},
    {"aus_sz_a", "QLineEdit", "GroupBox3", 264, 8, 80, 26, "", true},
    {"Label25", "QLabel", "GroupBox3", 360, 16, 28, 18, "°Kw", false},
    {"Label20", "QLabel", "GroupBox3", 24, 56, 87, 18, "Überströmer", false},
    {"ein_abstand_u", "QLineEdit", "GroupBox3", 120, 48, 80, 26, "", true},
    {"Label23", "QLabel", "GroupBox3", 216, 56, 26, 18, "mm", false},
    {"aus_sz_u", "QLineEdit", "GroupBox3", 264, 48, 80, 26, "", true},
    {"Label26", "QLabel", "GroupBox3", 360, 56, 28, 18, "°Kw", false},
    {"Label21", "QLabel", "GroupBox3", 24, 96, 51, 18, "Einlass", false},
    {"ein_abstand_e", "QLineEdit", "GroupBox3", 120, 88, 80, 26, "", true},
    {"Label24", "QLabel", "GroupBox3", 216, 96, 26, 18, "mm", false},
    {"aus_sz_e", "QLineEdit", "GroupBox3", 264, 88, 80, 26, "", true},
    {"Label27", "QLabel", "GroupBox3", 360, 96, 28, 18, "°Kw", false},
    // Ausgabe
    {"Label32", "QLabel", "GroupBox4", 24, 16, 63, 18, "Hubraum", false},
    {"aus_hubraum", "QLineEdit", "GroupBox4", 127, 8, 80, 26, "", true},
    {"Label5", "QLabel", "GroupBox4", 216, 16, 26, 18, "cm³", false},
    {"Label33", "QLabel", "GroupBox4", 24, 55, 95, 18, "effektiver Hub", false},
    {"aus_hub_effektiv", "QLineEdit", "GroupBox4", 127, 47, 80, 26, "", true},
    {"Label34", "QLabel", "GroupBox4", 216, 55, 26, 18, "mm", false},
    {"Label37", "QLabel", "GroupBox4", 24, 96, 95, 18, "Zündzeitpunkt", false},
    {"aus_zzp", "QLineEdit", "GroupBox4", 127, 88, 80, 26, "", true},
    {"Label38", "QLabel", "GroupBox4", 217, 96, 154, 18, "mm, ohne Schränkung", false},
    {"Label41", "QLabel", "GroupBox4", 24, 136, 95, 18, "Zündzeitpunkt", false},
    {"aus_zzp_ms", "QLineEdit", "GroupBox4", 127, 128, 80, 26, "", true},
    {"Label42", "QLabel", "GroupBox4", 217, 133, 141, 18, "mm, mit Schränkung", false},
};

const char* const tab_walk[] = {
    "ein_hub", "ein_bohr", "ein_pleuel", "ein_kolben", "ein_schraenkung", "ein_zuendwinkel",
    "ein_SZ_A", "ein_SZ_U", "ein_SZ_E", "aus_abstand_a", "aus_abstand_u", "aus_abstand_e",
    "aus_abstand_a_ms", "aus_abstand_u_ms", "aus_abstand_e_ms", "ein_abstand_a", "ein_abstand_u",
    "ein_abstand_e", "aus_sz_a", "aus_sz_u", "aus_sz_e", "aus_hubraum", "aus_hub_effektiv",
    "aus_zzp", "aus_zzp_ms", "button_Hubraum", "button_S50", "button_S51", "button_SZ_berechnen",
    "button_SZ_Beispiel", "button_abstand_beispiel", "button_abstand_berechnen", "hinweis",
    "button_clear", "button_601", "button_NS1", "kolbenstand", "ein_hub"};

// WCAG's contrast ratio of two colours, from 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget without a background of its own is drawn on.
QColor background_behind(const QWidget* w) {
    for (w = w->parentWidget(); !w->isWindow() && !w->autoFillBackground(); w = w->parentWidget()) {}
    return w->palette().color(QPalette::Window);
}

// A dark desktop theme, as Qt's GTK theme gives it under Adwaita:dark.
QPalette dark_palette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return p;
}

enum class Regional { deutsch, englisch };

// Switches the desktop's regional settings as a user would. On Windows: the user's decimal and
// thousands separators (HKCU\Control Panel\International), then the message with which Windows
// announces the change. SetLocaleInfoW writes the same registry values and, unlike a bare
// registry write, is seen at once by this process under Wine too, which keeps its own copy.
// On Linux: the environment of a new session, with Qt's cached system locale marked stale.
void switch_system_locale(Regional regional) {
    static std::optional<Regional> current;
    if (current == regional) return;
    current = regional;
    const bool deutsch = regional == Regional::deutsch;
#ifdef _WIN32
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, deutsch ? L"," : L".");
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, deutsch ? L"." : L",");
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                        5000, &result);
#else
    qputenv("LC_ALL", deutsch ? "de_DE.UTF-8" : "en_US.UTF-8");
    { QSystemLocale stale_marker; }  // marks Qt's cached system locale as stale
#endif
}

}  // namespace

class Unit1Test : public QObject {
    Q_OBJECT

private:
    TForm1* form_ = nullptr;

    template <typename T = QWidget>
    T* find(const char* name) {
        T* w = form_->findChild<T*>(QString::fromLatin1(name));
        if (w == nullptr) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

private slots:
    void init() {
        switch_system_locale(Regional::deutsch);
        form_ = new TForm1;
        ui::an_startplatz(*form_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    void cleanup() {
        delete form_;
        form_ = nullptr;
    }

    void window() {
        QCOMPARE(form_->windowTitle(), QString("Varnholt"));
        QCOMPARE(form_->size(), QSize(1100, 510));
        QCOMPARE(form_->pos(), ui::entwurfsplatz);  // the test screen has room for it
        QVERIFY(!form_->windowIcon().isNull());
        QCOMPARE(form_->windowIcon().availableSizes().value(0), QSize(100, 100));
#ifdef _WIN32
        QCOMPARE(QApplication::style()->name(), QString("windowsvista"));  // drawn as Windows draws
        const DWORD system = GetSysColor(COLOR_GRADIENTINACTIVECAPTION);
        const QColor background(GetRValue(system), GetGValue(system), GetBValue(system));
#else
        const QColor background(215, 228, 242);  // the value in Windows' default theme
#endif
        QCOMPARE(form_->palette().color(QPalette::Window), background);
        const auto* box1 = find("GroupBox1");
        QVERIFY(box1->autoFillBackground());
        QCOMPARE(box1->palette().color(QPalette::Window), background);
        QCOMPARE(find("aus_abstand_a")->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void controls_as_designed_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(controls)); ++i) QTest::newRow(controls[i].name) << i;
    }
    void controls_as_designed() {
        QFETCH(int, index);
        const Control& c = controls[index];
        QWidget* w = find(c.name);
        QCOMPARE(w->metaObject()->className(), c.kind);
        QWidget* parent = w->parentWidget();
        if (QString(c.parent) != "TForm1") {
            // Inside a group box: its client area, 2 pixels in and 21 below the box's top.
            QCOMPARE(parent->parentWidget()->objectName(), QString(c.parent));
            const auto* box = parent->parentWidget();
            QCOMPARE(parent->geometry(), QRect(2, 21, box->width() - 4, box->height() - 23));
        } else {
            QCOMPARE(parent, form_);
        }
        QCOMPARE(w->pos(), QPoint(c.x, c.y));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Labels take the size of their text, near the size measured with Arial (Liberation
            // Sans draws a few percent wider under Qt's hinting).
            QCOMPARE(label->text(), QString::fromUtf8(c.text));
            QCOMPARE(label->size(), ui::text_size(label));
            QVERIFY2(std::abs(label->width() - c.w) <= 2 + c.w / 12, qPrintable(QString::number(label->width())));
            QVERIFY2(std::abs(label->height() - c.h) <= 3, qPrintable(QString::number(label->height())));
        } else {
            QCOMPARE(w->size(), QSize(c.w, c.h));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(edit->text(), QString::fromUtf8(c.text));
            QVERIFY(!edit->isReadOnly());
            QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());  // no length limit
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), QString::fromUtf8(c.text));
            // Enter on the focused button presses it; no button is the window's default.
            QVERIFY(!button->isDefault() && button->autoDefault());
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) QCOMPARE(box->title(), QString::fromUtf8(c.text));
        QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), c.tab_stop);
    }

    void maker_mark_and_picture() {
        const auto* mark = find<QLabel>("Label29");
        QCOMPARE(mark->pos(), QPoint(371, 24));
        QVERIFY(!mark->text().isEmpty() && !mark->text().contains('\n'));
        const auto* image = find<QLabel>("Image1");
        QCOMPARE(image->geometry(), QRect(336, 80, 90, 34));
        const QPixmap picture = image->pixmap();
        QCOMPARE(picture.size(), QSize(88, 31));
        QVERIFY(picture.hasAlphaChannel());
        QVERIFY(!image->hasScaledContents());
        QCOMPARE(image->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
    }

    void fonts() {
        const char* arial[] = {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5", "button_Hubraum",
                               "button_NS1", "button_clear", "Label28", "Label29", "ein_hub", "Label42"};
        for (const char* name : arial) {
            const QFont font = find(name)->font();
            QCOMPARE(font.family(), QString("Arial"));
            QCOMPARE(font.pixelSize(), 16);
            // The font that is drawn must be Arial or its metric twin, not some fallback. Windows
            // draws a configured substitute (under Wine, Liberation Sans) under Arial's name;
            // without Arial or a substitute the family found would be another.
#ifdef _WIN32
            QCOMPARE(QFontInfo(font).family(), QString("Arial"));
#else
            QCOMPARE(QFontInfo(font).family(), QString("Liberation Sans"));
#endif
            QCOMPARE(font.bold(), QString(name) == "button_clear");
        }
        QVERIFY(find("hinweis")->font().family() != "Arial");
    }

    void initial_texts() {
        for (const QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
            const QString expected = edit->objectName() == "kolbenstand" ? "0"
                                     : edit->objectName() == "hinweis"   ? "Hinweise"
                                                                         : "";
            QCOMPARE(edit->text(), expected);
        }
        QCOMPARE(form_->findChildren<QLineEdit*>().size(), 27);
    }

    void tab_walk_is_as_designed() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        find("ein_hub")->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("ein_hub"));
        for (std::size_t i = 1; i < std::size(tab_walk); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(tab_walk[i]));
        }
    }

    void enter_and_escape_do_nothing() {
        click("button_S51");
        auto* edit = find<QLineEdit>("ein_hub");
        edit->setFocus();
        QStringList before;
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) before << e->text();
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) {
            QTest::keyClick(const_cast<QLineEdit*>(e), Qt::Key_Return);
            QTest::keyClick(const_cast<QLineEdit*>(e), Qt::Key_Enter);
            QTest::keyClick(const_cast<QLineEdit*>(e), Qt::Key_Escape);
        }
        QStringList after;
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) after << e->text();
        QCOMPARE(after, before);
        QVERIFY(form_->isVisible());
    }

    void enter_on_a_focused_button_presses_it() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        const std::pair<const char*, Qt::Key> presses[] = {
            {"button_S51", Qt::Key_Return}, {"button_NS1", Qt::Key_Enter}, {"button_S50", Qt::Key_Space}};
        for (const auto& [name, key] : presses) {
            auto* button = find<QPushButton>(name);
            button->setFocus();
            QTest::keyClick(button, key);
            QCOMPARE(text("ein_hub"), button->text() == "S51" ? QString("44") : button->text() == "NS1" ? QString("41,4") : QString("39,5"));
        }
    }

    void texts_are_shown_from_their_start() {
        click("button_S51");
        auto* bohrung = find<QLineEdit>("ein_bohr");
        bohrung->setText("1e10");
        click("button_Hubraum");
        auto* hubraum = find<QLineEdit>("aus_hubraum");
        QCOMPARE(hubraum->text(), QString("3456777712673551360,00"));
        QVERIFY(hubraum->fontMetrics().horizontalAdvance(hubraum->text()) > hubraum->width());
        // Shown from its first character: the cursor, and with it the visible part, at the start.
        QCOMPARE(hubraum->cursorPosition(), 0);
        QVERIFY(hubraum->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < hubraum->width() / 4);
        // Presets, examples and reset too, also where the user typed last.
        auto* hub = find<QLineEdit>("ein_hub");
        hub->setFocus();
        QTest::keyClicks(hub, "123456789");
        click("button_NS1");
        QCOMPARE(hub->cursorPosition(), 0);
    }

    void readable_under_a_dark_theme() {
        const QPalette theme = QApplication::palette();
        QApplication::setPalette(dark_palette());
        const auto form = std::make_unique<TForm1>();
        QApplication::setPalette(theme);
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const double ratio = contrast(label->palette().color(QPalette::WindowText), background_behind(label));
            QVERIFY2(ratio >= 4.5, qPrintable(label->objectName() + ": " + QString::number(ratio)));
        }
        for (const QGroupBox* box : form->findChildren<QGroupBox*>())
            QVERIFY(contrast(box->palette().color(QPalette::WindowText), background_behind(box)) >= 4.5);
        for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            const double ratio = contrast(edit->palette().color(QPalette::Text), edit->palette().color(QPalette::Base));
            QVERIFY2(ratio >= 4.5, qPrintable(edit->objectName() + ": " + QString::number(ratio)));
        }
        for (const QPushButton* button : form->findChildren<QPushButton*>())
            QVERIFY(contrast(button->palette().color(QPalette::ButtonText), button->palette().color(QPalette::Button)) >= 4.5);
        // The window keeps its own background and aus_abstand_a its white.
        QCOMPARE(form->palette().color(QPalette::Window), ui::systemfarbe("clGradientInactiveCaption"));
        QCOMPARE(form->findChild<QLineEdit*>("aus_abstand_a")->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void qt_texts_in_the_users_language() {
        const std::unique_ptr<QMenu> menu(find<QLineEdit>("ein_hub")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
        QVERIFY2(texts.contains("&Kopieren") && texts.contains("Einf&ügen"), qPrintable(texts.join(" | ")));
    }

    void every_field_and_button_has_its_own_accessible_name() {
        QSet<QString> names;
        int named = 0;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            const QAccessible::Role role = node->role();
            if (role == QAccessible::EditableText || role == QAccessible::PushButton) {
                const QString name = node->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(node->object()->objectName()));
                QVERIFY2(!names.contains(name), qPrintable(name));
                names.insert(name);
                ++named;
            }
            for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(form_));
        QCOMPARE(named, 27 + 10);
        QVERIFY(names.contains("Steuerzeiten: Auslass, Abstand mit Schränkung, mm"));
        QVERIFY(names.contains("Berechnen: Ausgabe"));
    }

    // Run also on a small and a scaled screen (see tests/CMakeLists.txt).
    void window_stays_on_the_screen() {
        const QRect available = form_->screen()->availableGeometry();
        const QRect frame = form_->frameGeometry();
        if (QRect(ui::entwurfsplatz, frame.size()).intersected(available) == QRect(ui::entwurfsplatz, frame.size()))
            QCOMPARE(frame.topLeft(), ui::entwurfsplatz);
        else if (frame.width() > available.width() || frame.height() > available.height())
            QCOMPARE(frame.topLeft(), available.topLeft());
        else
            QVERIFY2(available.contains(frame), qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }

    void start_place_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("room for it") << QRect(0, 0, 1920, 1080) << QPoint(533, 176);
        QTest::newRow("a panel on the left") << QRect(600, 0, 1320, 1080) << QPoint(600, 176);
        QTest::newRow("narrow: pushed left") << QRect(0, 0, 1280, 1024) << QPoint(176, 176);
        QTest::newRow("low: pushed up") << QRect(0, 0, 1920, 600) << QPoint(533, 86);
        QTest::newRow("just fits") << QRect(0, 0, 1104, 514) << QPoint(0, 0);
        QTest::newRow("too narrow") << QRect(10, 20, 1000, 1000) << QPoint(10, 20);
        QTest::newRow("too low") << QRect(10, 20, 1920, 500) << QPoint(10, 20);
        QTest::newRow("second screen right") << QRect(1920, 0, 1920, 1080) << QPoint(1920, 176);
    }
    void start_place() {  // a frame of 1104 x 514
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(ui::startplatz(QSize(1104, 514), available), place);
    }

    void resize_moves_nothing() {
        QList<QRect> before;
        const auto children = form_->findChildren<QWidget*>();
        for (const QWidget* w : children) before << w->geometry();
        form_->resize(1600, 900);
        QApplication::processEvents();
        for (int i = 0; i < children.size(); ++i) QCOMPARE(children[i]->geometry(), before[i]);
    }

    void base_button_lies_above_the_output_group() {
        auto* button = find<QPushButton>("button_Hubraum");
        QCOMPARE(form_->childAt(button->geometry().center()), button);
    }

    void s51_then_base_calculation() {
        click("button_S51");
        click("button_Hubraum");
        QCOMPARE(text("aus_hub_effektiv"), QString("44,01"));
        QCOMPARE(text("aus_hubraum"), QString("49,92"));
        QCOMPARE(text("aus_zzp"), QString("1,501"));
        QCOMPARE(text("aus_zzp_ms"), QString("1,504"));
        QCOMPARE(text("hinweis"), QString("Hinweise"));
        // Another preset changes only the inputs.
        click("button_NS1");
        QCOMPARE(text("ein_hub"), QString("41,4"));
        QCOMPARE(text("aus_hubraum"), QString("49,92"));
    }

    void preset_601_distance_example_fails() {
        click("button_601");
        click("button_abstand_beispiel");
        click("button_abstand_berechnen");
        QCOMPARE(text("aus_sz_a"), QString());
        QCOMPARE(text("aus_sz_u"), QString());
        QCOMPARE(text("aus_sz_e"), QString());
        QCOMPARE(text("hinweis"), QString("Bitte (korrekte) Werte bei \"Abstand von OT in SZ\" eingeben."));
    }

    void port_timings_example_and_reset_after_failure() {
        click("button_S51");
        click("button_SZ_Beispiel");
        click("button_SZ_berechnen");
        QCOMPARE(text("aus_abstand_a"), QString("25,850"));
        QCOMPARE(text("aus_abstand_e_ms"), QString("69,102"));
        click("button_SZ_Beispiel");
        QCOMPARE(text("aus_abstand_a"), QString());
        QCOMPARE(text("aus_abstand_a_ms"), QString("25,987"));

        find<QLineEdit>("kolbenstand")->setText("0,5");
        find<QLineEdit>("ein_pleuel")->setText("x");
        click("button_Hubraum");
        const QString message = text("hinweis");
        QCOMPARE(message, QString("Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben"));
        click("button_clear");
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) {
            if (e->objectName() == "kolbenstand") QCOMPARE(e->text(), QString("0,5"));
            else if (e->objectName() == "hinweis") QCOMPARE(e->text(), message);
            else QCOMPARE(e->text(), QString());
        }
        // kolbenstand still holds a number: type the rest again and compute.
        click("button_S51");
        click("button_abstand_beispiel");
        click("button_abstand_berechnen");
        QCOMPARE(text("aus_sz_a"), QString("171,556"));
        QCOMPARE(text("hinweis"), QString("Hinweise"));
    }

    void typed_output_text_stays_until_replaced() {
        find<QLineEdit>("aus_zzp")->setText("typed");
        find<QLineEdit>("hinweis")->setText("note");
        click("button_S51");
        QCOMPARE(text("aus_zzp"), QString("typed"));
        QCOMPARE(text("hinweis"), QString("note"));
    }

    void locale_change_switches_the_separator() {
        click("button_S51");
        click("button_Hubraum");
        QCOMPARE(text("aus_hubraum"), QString("49,92"));
        switch_system_locale(Regional::englisch);
#ifndef _WIN32
        // Linux desktops announce nothing that Qt hears: the event the form gets on Windows.
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(form_, &change);
#endif
        QCOMPARE(form_->trennzeichen().dezimal, U'.');
        QCOMPARE(text("aus_hubraum"), QString("49,92"));  // texts already there stay
        click("button_NS1");
        QCOMPARE(text("ein_hub"), QString("41.4"));
        click("button_Hubraum");
        QCOMPARE(text("aus_hubraum"), QString("74.92"));
    }

    // Every button runs its own command: from texts that every command changes in its own way, a
    // click gives the 27 texts that the same command gives on the in-memory holder. A slot wired
    // to the wrong handler, or a field of the window under another name, shows here.
    void every_button_runs_its_command() {
        const std::pair<calc::Field, const char*> start[] = {
            {calc::Field::ein_hub, "50"},          {calc::Field::ein_bohr, "40"},
            {calc::Field::ein_pleuel, "100"},      {calc::Field::ein_kolben, "60"},
            {calc::Field::ein_schraenkung, "1"},   {calc::Field::ein_zuendwinkel, "20"},
            {calc::Field::kolbenstand, "0,5"},     {calc::Field::ein_SZ_A, "170"},
            {calc::Field::ein_SZ_U, "110"},        {calc::Field::ein_SZ_E, "140"},
            {calc::Field::ein_abstand_a, "20"},    {calc::Field::ein_abstand_u, "30"},
            {calc::Field::ein_abstand_e, "60"},    {calc::Field::hinweis, "vorher"}};
        for (const calc::Handler& handler : calc::handlers()) {
            calc::MemoryFields expected;
            for (std::size_t i = 0; i < calc::field_count; ++i) {
                const auto field = static_cast<calc::Field>(i);
                if (calc::field_name(field).substr(0, 4) == "aus_") expected.set_text(field, "earlier");
            }
            for (const auto& [field, given] : start) expected.set_text(field, given);
            for (std::size_t i = 0; i < calc::field_count; ++i) {
                const auto field = static_cast<calc::Field>(i);
                const std::string name(calc::field_name(field));
                find<QLineEdit>(name.c_str())->setText(QString::fromStdString(expected.text(field)));
            }
            const std::string button(handler.name.substr(0, handler.name.size() - std::string_view("Click").size()));
            click(button.c_str());
            handler.command(expected, form_->trennzeichen());
            for (std::size_t i = 0; i < calc::field_count; ++i) {
                const auto field = static_cast<calc::Field>(i);
                const std::string name(calc::field_name(field));
                QCOMPARE(text(name.c_str()).toStdString(), expected.text(field));
            }
        }
    }

    void separators_from_locales() {
        switch_system_locale(Regional::englisch);
        const auto en = ui::regional_separators();
        QCOMPARE(en.dezimal, U'.');
        QCOMPARE(en.tausender, U',');
        switch_system_locale(Regional::deutsch);
        const auto de = ui::regional_separators();
        QCOMPARE(de.dezimal, U',');
        QCOMPARE(de.tausender, U'.');
#ifndef _WIN32
        // The C library's data for the locale, as varnholt-batch has it.
        qputenv("LC_ALL", "fr_FR.UTF-8");
        const auto fr = ui::regional_separators();
        qputenv("LC_ALL", "de_DE.UTF-8");
        QCOMPARE(fr.dezimal, U',');
        QCOMPARE(fr.tausender, U'\u202f');
#endif
        QCOMPARE(ui::systemfarbe("clWhite"), QColor(255, 255, 255));
        QVERIFY(!ui::systemfarbe("clNoSuchColour").isValid());
    }
};

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // The results on standard output even without a console (under Wine), not to the debugger.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    switch_system_locale(Regional::deutsch);  // the expected texts are German
    QApplication application(argc, argv);
    ui::qt_uebersetzung_laden(application);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "unit1_test.moc"
