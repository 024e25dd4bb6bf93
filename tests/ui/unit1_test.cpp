#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStyleOption>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <private/qguiapplication_p.h>
#include <private/qlocale_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "calc/commands.h"
#include "calc/calculations.h"
#include "platform/handover.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "platform/start.h"
#include "ui/unit1.h"

namespace {

// One row of the design table that controls_as_designed() walks. Positions must match exactly, and
// so must the sizes of group boxes, buttons and fields; a label's size is held to a tolerance,
// because it follows the text as the font at hand draws it.
struct Control {
    // The object name, by which find() looks the control up; a name the window does not have ends
    // the whole test program.
    const char* name;
    const char* kind;    // QGroupBox, QPushButton, QLineEdit, QLabel
    const char* parent;  // TForm1 or the group box; inside a group box relative to its client area
    int x, y, w, h;      // labels: w, h as designed with Arial
    const char* text;    // caption, title or text at start
    // Compared with the TabFocus bit of the focus policy. Where Tab goes from here is not in this
    // table but in tab_walk.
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

// A closed ring: the 27 fields and 10 buttons once each, then ein_hub again, which shows that the
// last control leads back to the first. The order goes down the columns and not along the rows of
// the table above: after ein_SZ_A comes ein_SZ_U, not aus_abstand_a beside it.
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
    // Relative luminance, from 0 for black to 1 for white. The channels are stored gamma-encoded
    // and must be made linear before they are weighted; without this step mid greys would count as
    // far too bright. For #353535 a channel is 53/255 = 0.208, which becomes about 0.036, and
    // since the three weights add up to 1, that is the luminance of the grey too.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // Sorting by brightness makes the ratio independent of the order of the arguments. The text
    // #eeeeee on the window #353535 of dark_palette() gives (0.855 + 0.05) / (0.036 + 0.05), about
    // 10.6; the added 0.05 also keeps the division defined for black.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget without a background of its own is drawn on.
QColor background_behind(const QWidget* w) {
    // Climbs from the parent to the first ancestor that fills its own background, or to the window
    // if none does. The widget itself is skipped, so it must have a parent; the loop needs no null
    // check after that, because the topmost ancestor is a window and ends it.
    for (w = w->parentWidget(); !w->isWindow() && !w->autoFillBackground(); w = w->parentWidget()) {}
    return w->palette().color(QPalette::Window);
}

// A dark desktop theme, as Qt's GTK theme gives it under Adwaita:dark.
QPalette dark_palette() {
    // Light text on dark surfaces throughout. A window that kept its own pale background but took
    // the text colour from here would be unreadable: #eeeeee on (215, 228, 242) has a contrast of
    // about 1.1, and readable_under_a_dark_theme() asks for 4.5.
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return p;
}

// The two settings the tests switch between. They differ in both separators, with the comma and
// the point swapped, so a text written under one setting shows which one it was.
enum class Regional { deutsch, englisch };

// Switches the desktop's regional settings as a user would. On Windows: the user's decimal and
// thousands separators (HKCU\Control Panel\International), then the message with which Windows
// announces the change. SetLocaleInfoW writes the same registry values and, unlike a bare
// registry write, is seen at once by this process under Wine too, which keeps its own copy.
// On Linux: the environment of a new session, with Qt's cached system locale marked stale.
void switch_system_locale(Regional regional) {
    // Remembers the last switch, so that the call in init() before each test costs nothing when
    // the setting is right already. It is empty at first, so the call in main() does switch. Code
    // that changes LC_ALL by another way must put it back itself: this variable would not know of
    // the change, and the next call for the same setting would return without doing anything.
    static std::optional<Regional> current;
    if (current == regional) return;
    current = regional;
    const bool deutsch = regional == Regional::deutsch;
#ifdef _WIN32
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, deutsch ? L"," : L".");
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, deutsch ? L"." : L",");
    DWORD_PTR result = 0;
    // The broadcast waits for the windows that receive it, up to 5000 ms for one that is slow, and
    // passes over those that hang. The settings are written before it, so that a window that reads
    // them on this message finds the new ones.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                        5000, &result);
#else
    // Must come before the stale marker below: the next query of the system locale reads the
    // environment anew and has to find the new value there.
    qputenv("LC_ALL", deutsch ? "de_DE.UTF-8" : "en_US.UTF-8");
    { QSystemLocale stale_marker; }  // marks Qt's cached system locale as stale
#endif
}

// Switches the regional settings and tells the window, as the desktop does on Windows; Linux
// desktops announce nothing that Qt hears, so there the event comes from here.
void switch_locale_of(QWidget* form, Regional regional) {
    // The setting comes first and the event second, since the window may read the setting while it
    // handles the event. The event is sent even if the setting was right already and this call
    // returned early.
    switch_system_locale(regional);
#ifdef _WIN32
    (void)form;
#else
    // sendEvent() delivers at once and returns after the handler, so the caller can check the
    // window on the next line without running the event loop.
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form, &change);
#endif
}

// A string_view need not end in a null character, so its length is passed along instead of being
// searched for.
QString latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// The value changes that screen readers are told of, while a test listens.
QList<std::pair<QObject*, QString>> value_changes;
// Qt's accessibility takes a plain function pointer as its update handler, which cannot capture
// anything; that is why the list it appends to is a global. The cast below rests on the type
// check: events of type ValueChanged are QAccessibleValueChangeEvent objects, others are not.
void note_value_change(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged)
        value_changes.append({event->object(), static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
}

// The programs the window would start, recorded instead; a start fails while start_fails is set.
struct Start {
    // The program as the window named it, before anything is looked up: the tests expect the bare
    // "varnholt-diagramm" and "varnholt".
    QString program;
    QStringList arguments;
};
// Grows with each start and is not emptied by init(), so a test that counts starts clears it
// first. handed_over() also depends on this, as it accepts exactly one entry.
QList<Start> starts;
// A test sets this just around the call it is meant for and resets it before its first check,
// because a failed check leaves the test function at once and would otherwise pass the flag on to
// later tests.
bool start_fails = false;
// Stands in for the starting of a program and answers as that would: true for started, false for
// failed. A failed start is recorded too, so the tests can tell "tried and failed" (one entry)
// from "not tried" (none).
bool record_start(const QString& program, const QStringList& arguments) {
    starts.append({program, arguments});
    return !start_fails;
}

// Answers the next popup menu as a user does: notes its entries and clicks the one named.
std::unique_ptr<QTimer> answer_menu(const QString& entry, QStringList& shown) {
    // The timer has to be running before the menu opens, because the click that opens a menu may
    // not return until the menu is closed. The caller keeps the returned timer and the list behind
    // shown alive until then: the callback writes to the list by reference, and destroying the
    // timer ends the polling.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, entry, &shown] {
        // Fires every 10 ms and does nothing while no popup menu is open. Once there is one, the
        // timer stops before the click, so that no second round can answer the menu again while
        // the first is still being handled.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        t->stop();
        // The texts are collected in a loop of their own, complete before the click, since the
        // click closes the menu and the test wants to see the entries that were offered as well as
        // the one chosen.
        for (QAction* action : menu->actions()) shown << action->text();
        for (QAction* action : menu->actions())
            if (action->text() == entry)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
    timer->start();
    return timer;
}

// The engine file the window handed over in the one start recorded, read and removed as the
// Steuerdiagramm reads it.
QJsonObject handed_over() {
    // Anything but a single start with "--handover" and a file name gives an empty object, and so
    // does a file that cannot be taken. The tests then fail on a missing value rather than on an
    // index out of range.
    if (starts.size() != 1 || starts[0].arguments.size() != 2 || starts[0].arguments[0] != "--handover") return {};
    // Taking the file also removes it, so this works once for each start; a second call for the
    // same start would get an error and return an empty object.
    const ui::HandedFile file = ui::take_handover(starts[0].arguments[1]);
    if (!file.fehler.isEmpty()) return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(file.inhalt)).object();
}

// Applies a language as the language menu does, with the window's LanguageChange handled.
void apply(numtext::Sprache sprache) {
    ui::sprache_anwenden(sprache);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Every text of the window the user reads or hears, with where it stands: captions, titles,
// accessible names and descriptions, tooltips, the hint and the context menu.
QList<std::pair<QString, QString>> shown_texts(QWidget* form) {
    QList<std::pair<QString, QString>> texts;
    const auto note = [&](const QObject* o, const char* what, const QString& text) {
        if (!text.isEmpty()) texts.append({o->objectName() + "." + what, text});
    };
    note(form, "windowTitle", form->windowTitle());
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) note(w, "text", label->text());
        if (const auto* button = qobject_cast<const QPushButton*>(w)) note(w, "text", button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) note(w, "title", box->title());
        if (w->objectName() == "hinweis") note(w, "text", static_cast<const QLineEdit*>(w)->text());
        note(w, "accessibleName", w->accessibleName());
        note(w, "accessibleDescription", w->accessibleDescription());
        note(w, "toolTip", w->toolTip());
    }
    for (const QAction* action : form->actions()) {
        note(action, "text", action->text());
        note(action, "toolTip", action->toolTip());
        if (action->menu() != nullptr)
            for (const QAction* entry : action->menu()->actions()) note(action, "entry", entry->text());
    }
    return texts;
}

// The context menu's language submenu.
QMenu* language_menu(QWidget* form) {
    for (const QAction* action : form->actions())
        if (action->menu() != nullptr) return action->menu();
    qFatal("no language menu");
}

}  // namespace

class Unit1Test : public QObject {
    Q_OBJECT

private:
    // Owned here: created in init(), deleted in cleanup(), null in between. A few tests build a
    // second window of their own, because it has to be constructed under another palette or font.
    TForm1* form_ = nullptr;

    // Searches the whole tree below the window by object name and type, so a control inside a
    // group box is found without naming the box. With a wrong name or a wrong type the program
    // ends through qFatal(), which spares the callers a null check; a pointer returned from here
    // can be used directly.
    template <typename T = QWidget>
    T* find(const char* name) {
        T* w = form_->findChild<T*>(QString::fromLatin1(name));
        if (w == nullptr) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    // Sends mouse events instead of calling the slot, so the connection from the button to its
    // handler is tested along with the handler. Tests that need just the result call the form's
    // ...Click() methods.
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

private slots:
    // Every test shows the window: where the platform can show none, stop at once rather than
    // wait for each test's window in vain.
    void initTestCase() {
        QWidget probe;
        probe.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&probe), "the platform shows no window");
    }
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
        // An icon that failed to load would be null or would have no sizes; value(0) then gives an
        // invalid size and the comparison fails instead of reading past the end of an empty list.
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
        // The palette entry alone does not paint anything: a group box shows its background colour
        // where it also fills its background, so both are checked.
        QVERIFY(box1->autoFillBackground());
        QCOMPARE(box1->palette().color(QPalette::Window), background);
        QCOMPARE(find("aus_abstand_a")->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void controls_as_designed_data() {
        // One row for each control, named after it, so a failure names the control. The row
        // carries an index into the table, an int that QTest can store without registering a type
        // of our own.
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(controls)); ++i) QTest::newRow(controls[i].name) << i;
    }
    void controls_as_designed() {
        QFETCH(int, index);
        const Control& c = controls[index];
        QWidget* w = find(c.name);
        // Compares the exact class name, as text. A subclass with its own Q_OBJECT would fail
        // here, although find() would accept it.
        QCOMPARE(w->metaObject()->className(), c.kind);
        QWidget* parent = w->parentWidget();
        if (QString(c.parent) != "TForm1") {
            // Inside a group box: its client area, 2 pixels in and 21 below the box's top.
            QCOMPARE(parent->parentWidget()->objectName(), QString(c.parent));
            const auto* box = parent->parentWidget();
            // The frame takes 2 pixels at the left, right and bottom and 21 at the top, hence 4
            // off the width and 23 off the height. GroupBox1 with 300 x 270 has a client area of
            // 296 x 247 at (2, 21). The positions in the table are relative to this inner widget,
            // which is why a control's parent is that widget and the box is one level further up.
            QCOMPARE(parent->geometry(), QRect(2, 21, box->width() - 4, box->height() - 23));
        } else {
            // On the window's client area, which lies at the window's top-left corner while its
            // contents are not scrolled.
            QCOMPARE(parent->objectName(), QString("TForm1_client"));
            QCOMPARE(parent->mapTo(form_, QPoint(0, 0)), QPoint(0, 0));
        }
        QCOMPARE(w->pos(), QPoint(c.x, c.y));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Labels take the size of their text, near the size measured with Arial (Liberation
            // Sans draws a few percent wider under Qt's hinting).
            QCOMPARE(label->text(), QString::fromUtf8(c.text));
            // The size is tied to the text exactly, through the same function that measures it;
            // the two checks below then keep it near the design. The width may differ by 2 pixels
            // plus a twelfth, rounded down: 4 pixels for "mm" with 26, 15 pixels for Label44 with
            // 156.
            QCOMPARE(label->size(), ui::text_size(label));
            QVERIFY2(std::abs(label->width() - c.w) <= 2 + c.w / 12, qPrintable(QString::number(label->width())));
            QVERIFY2(std::abs(label->height() - c.h) <= 3, qPrintable(QString::number(label->height())));
        } else {
            QCOMPARE(w->size(), QSize(c.w, c.h));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(edit->text(), QString::fromUtf8(c.text));
            QVERIFY(!edit->isReadOnly());
            QCOMPARE(edit->maxLength(), 1024);  // far above any number text, which reading cuts at 255
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), QString::fromUtf8(c.text));
            // Enter on the focused button presses it; no button is the window's default.
            QVERIFY(!button->isDefault() && button->autoDefault());
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) QCOMPARE(box->title(), QString::fromUtf8(c.text));
        // Labels and group boxes must not take the focus by Tab, or the walk in tab_walk would
        // stop at them.
        QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), c.tab_stop);
    }

    // The label around the picture is 90 x 34, slightly larger than the picture's 88 x 31.
    // Unscaled and aligned to the top left, the picture keeps its own pixels and the spare ones
    // stay at the right and the bottom; through its alpha channel the window's background shows.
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

    // Two different questions are asked of a font: which family was requested, and which one
    // QFontInfo says was found for it. A missing font passes the first and fails the second, and
    // would then upset the label sizes and the comparison with the picture.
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
        // The hint field is the exception that follows the system font;
        // the_hint_shows_its_message_whole() relies on it.
        QVERIFY(find("hinweis")->font().family() != "Arial");
    }

    void initial_texts() {
        for (const QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
            const QString expected = edit->objectName() == "kolbenstand" ? "0"
                                     : edit->objectName() == "hinweis"   ? "Hinweise"
                                                                         : "";
            QCOMPARE(edit->text(), expected);
        }
        // Guards the loop above, which would also pass if fields were missing or if there were
        // none.
        QCOMPARE(form_->findChildren<QLineEdit*>().size(), 27);
    }

    // Tab moves the focus within the active window, so the window is activated and waited for
    // before the first key. The key goes to whichever widget has the focus at that moment, so a
    // wrong step shows at the first control that is out of order.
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

    // Escape anywhere, and Enter in a field that is no group's input (results, the hint, the
    // over-stand, whose group has no "Berechnen"), compute nothing and change nothing.
    void escape_and_enter_outside_the_inputs_do_nothing() {
        // With the preset in the fields a calculation would succeed and fill the empty results, so
        // one started by mistake changes the texts compared at the end. With empty inputs it could
        // pass less noticed.
        click("button_S51");
        auto* edit = find<QLineEdit>("ein_hub");
        edit->setFocus();
        QStringList before;
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) before << e->text();
        for (QLineEdit* e : form_->findChildren<QLineEdit*>()) {
            QTest::keyClick(e, Qt::Key_Escape);
            // Enter in these fields does run a calculation, which
            // enter_runs_the_groups_calculation() covers, so they get just Escape here.
            if (e->objectName().startsWith("ein_")) continue;
            QTest::keyClick(e, Qt::Key_Return);
            QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
        }
        QStringList after;
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) after << e->text();
        QCOMPARE(after, before);
        // Escape closes a dialog; this window must still be there.
        QVERIFY(form_->isVisible());
    }

    void enter_on_a_focused_button_presses_it() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        // Each of the three presets sets another stroke (44, 41,4 and 39,5), so the text of
        // ein_hub tells which button was pressed, and a press without effect leaves the value of
        // the round before.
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
        // A bore of 1e10 makes the result far wider than its field of 80 pixels: a quarter of pi
        // times 1e20 times the effective stroke of 44.013, divided by 1000, is about 3.457e18,
        // with 22 characters in all. If the view stayed at the end of such a text, the leading
        // digits would be hidden and the number would look much smaller.
        bohrung->setText("1e10");
        click("button_Hubraum");
        auto* hubraum = find<QLineEdit>("aus_hubraum");
        QCOMPARE(hubraum->text(), QString("3456777712673551360,00"));
        QVERIFY(hubraum->fontMetrics().horizontalAdvance(hubraum->text()) > hubraum->width());
        // Shown from its first character: the cursor, and with it the visible part, at the start.
        QCOMPARE(hubraum->cursorPosition(), 0);
        // The cursor's place on the screen, within the first 20 of the 80 pixels, shows that the
        // visible part starts at the beginning; the cursor position alone says nothing about
        // scrolling.
        QVERIFY(hubraum->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < hubraum->width() / 4);
        // Presets, examples and reset too, also where the user typed last.
        auto* hub = find<QLineEdit>("ein_hub");
        hub->setFocus();
        // Typing leaves the cursor behind the last digit, the state from which the preset has to
        // bring it back to the start.
        QTest::keyClicks(hub, "123456789");
        click("button_NS1");
        QCOMPARE(hub->cursorPosition(), 0);
    }

    void readable_under_a_dark_theme() {
        const QPalette theme = QApplication::palette();
        // The dark palette is in force just while the window is built, when it takes over its
        // colours. The old one is back before the first check, since a failed check returns at
        // once and would leave the following tests with the dark palette.
        QApplication::setPalette(dark_palette());
        const auto form = std::make_unique<TForm1>();
        QApplication::setPalette(theme);
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            // A label without text draws nothing that would have to be readable.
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
        // Qt hands the menu over to the caller, which has to delete it; the unique_ptr does so on
        // an early return as well.
        const std::unique_ptr<QMenu> menu(find<QLineEdit>("ein_hub")->createStandardContextMenu());
        QStringList texts;
        // An entry's text may carry its shortcut after a tab; the part in front is what the
        // translation is compared with.
        for (const QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
        QVERIFY2(texts.contains("&Kopieren") && texts.contains("Einf&ügen"), qPrintable(texts.join(" | ")));
    }

    void every_field_and_button_has_its_own_accessible_name() {
        QSet<QString> names;
        int named = 0;
        // Walks the tree as a screen reader sees it instead of the widget tree. It is a
        // std::function because the lambda calls itself. A failed check inside leaves the current
        // call, not the test: the failure is recorded and the walk goes on with the next sibling.
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            const QAccessible::Role role = node->role();
            if (role == QAccessible::EditableText || role == QAccessible::PushButton) {
                const QString name = node->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(node->object()->objectName()));
                // Two controls with the same name could not be told apart by ear. Three buttons
                // are all captioned "Berechnen", so the caption alone would fail here.
                QVERIFY2(!names.contains(name), qPrintable(name));
                names.insert(name);
                ++named;
            }
            for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(form_));
        // 27 fields and 10 buttons. A control hidden from accessibility, or reported in another
        // role, would be passed over by the walk and shows as a smaller number.
        QCOMPARE(named, 27 + 10);
        QVERIFY(names.contains("Steuerzeiten: Auslass, Abstand mit Schränkung, mm"));
        QVERIFY(names.contains("Berechnen: Ausgabe"));
    }

    // Run also on a small and a scaled screen (see tests/CMakeLists.txt).
    void window_stays_on_the_screen() {
        const QRect available = form_->screen()->availableGeometry();
        const QRect frame = form_->frameGeometry();
        const QString where = QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        QVERIFY2(available.contains(frame), qPrintable(where));
        // A rectangle equals its intersection with the available area exactly when it lies wholly
        // inside. If the frame has room at the designed place, it must be there; otherwise any
        // place is accepted that keeps it on the screen.
        if (QRect(ui::entwurfsplatz, frame.size()).intersected(available) == QRect(ui::entwurfsplatz, frame.size()))
            QCOMPARE(frame.topLeft(), ui::entwurfsplatz);
        // A window smaller than designed starts at the corner of the available area, and a side
        // that was cut must fill that area with its frame. A side that kept its full length need
        // not: a screen 1024 wide and 740 high cuts the width to 1020 but leaves the height at
        // 510.
        if (form_->size() != QSize(1100, 510)) {
            // Made smaller only where the area is smaller, and then as large as the area.
            QCOMPARE(frame.topLeft(), available.topLeft());
            QVERIFY2(form_->width() == 1100 || frame.width() == available.width(), qPrintable(where));
            QVERIFY2(form_->height() == 510 || frame.height() == available.height(), qPrintable(where));
        }
    }

    void start_place_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        // The designed place where nothing pushes the window away from it. The other rows show
        // what does: a left edge at 600 moves it right to 600, a width of 1280 moves it left to
        // 1280 - 1104 = 176, and a height of 600 moves it up to 600 - 514 = 86.
        QTest::newRow("room for it") << QRect(0, 0, 1920, 1080) << QPoint(533, 176);
        QTest::newRow("a panel on the left") << QRect(600, 0, 1320, 1080) << QPoint(600, 176);
        QTest::newRow("narrow: pushed left") << QRect(0, 0, 1280, 1024) << QPoint(176, 176);
        QTest::newRow("low: pushed up") << QRect(0, 0, 1920, 600) << QPoint(533, 86);
        QTest::newRow("just fits") << QRect(0, 0, 1104, 514) << QPoint(0, 0);
        // If the frame fits in one direction but not in the other, both coordinates go to the
        // corner: 1000 is too narrow for 1104, and y becomes 20, although 176 would have fitted.
        // The next row is the same with the height.
        QTest::newRow("too narrow") << QRect(10, 20, 1000, 1000) << QPoint(10, 20);
        QTest::newRow("too low") << QRect(10, 20, 1920, 500) << QPoint(10, 20);
        QTest::newRow("second screen right") << QRect(1920, 0, 1920, 1080) << QPoint(1920, 176);
    }
    void start_place() {  // a frame of 1104 x 514
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(ui::startplatz(QSize(1104, 514), available), place);
    }

    void start_size_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::newRow("room for it") << QRect(0, 0, 1920, 1080) << QSize(1100, 510);
        QTest::newRow("just fits") << QRect(0, 0, 1104, 534) << QSize(1100, 510);
        // The frame adds 2 + 2 pixels to the width and 22 + 2 to the height, and each side is
        // limited on its own: 1024 - 4 = 1020 is less than 1100 and is taken, while 740 - 24 = 716
        // leaves the height at 510. The "just fits" row is the limit, 1100 + 4 by 510 + 24.
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 740) << QSize(1020, 510);
        QTest::newRow("scaled 200 % on 1920 x 1080") << QRect(0, 0, 960, 510) << QSize(956, 486);
        QTest::newRow("low") << QRect(0, 0, 1920, 400) << QSize(1100, 376);
    }
    void start_size() {  // a frame 2 pixels wide, with a title bar 22 pixels high
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(ui::startgroesse(QSize(1100, 510), QMargins(2, 22, 2, 2), available), size);
    }

    // The controls have fixed places, so a larger window gains empty space and nothing moves or
    // stretches. The events are processed before the comparison, so that a layout that reacts
    // later would still be caught.
    void resize_moves_nothing() {
        QList<QRect> before;
        const auto children = find("TForm1_client")->findChildren<QWidget*>();
        for (const QWidget* w : children) before << w->geometry();
        form_->resize(1600, 900);
        QApplication::processEvents();
        for (int i = 0; i < children.size(); ++i) QCOMPARE(children[i]->geometry(), before[i]);
    }

    void base_button_lies_above_the_output_group() {
        // The button lies within the rectangle of GroupBox4 (24 to 424 across, 304 to 494 down)
        // but is its sibling, not its child. The stacking order decides which of the two gets the
        // mouse; with the group on top the button would be covered and could not be clicked.
        auto* button = find<QPushButton>("button_Hubraum");
        QCOMPARE(form_->childAt(button->geometry().center()), button);
    }

    void s51_then_base_calculation() {
        click("button_S51");
        click("button_Hubraum");
        // The effective stroke is a little more than the 44 mm of the preset because of its offset
        // of 2 mm: the square root of 107² - 2² less that of 63² - 2² is 44.013. With the bore of
        // 38 mm this gives 49916 mm³, shown as 49,92 cm³.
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
        // The results were empty in the new window and stay so: a failed calculation puts its
        // message into the hint and writes none of the three.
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
        // The example writes new timings and empties this result, but leaves the one with offset,
        // which then belongs to the earlier run. stale_results_are_grey() has a row for exactly
        // this state.
        QCOMPARE(text("aus_abstand_a"), QString());
        QCOMPARE(text("aus_abstand_a_ms"), QString("25,987"));

        find<QLineEdit>("kolbenstand")->setText("0,5");
        find<QLineEdit>("ein_pleuel")->setText("x");
        click("button_Hubraum");
        const QString message = text("hinweis");
        QCOMPARE(message, QString("Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben"));
        click("button_clear");
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) {
            // The reset spares two fields, the over-stand and the hint, so the message of the
            // failed calculation is still readable after it.
            if (e->objectName() == "kolbenstand") QCOMPARE(e->text(), QString("0,5"));
            else if (e->objectName() == "hinweis") QCOMPARE(e->text(), message);
            else QCOMPARE(e->text(), QString());
        }
        // kolbenstand still holds a number: type the rest again and compute.
        click("button_S51");
        click("button_abstand_beispiel");
        click("button_abstand_berechnen");
        // With an over-stand of 0 the same preset and example give 174,210, as
        // enter_runs_the_groups_calculation() expects. The different angle proves that the 0,5
        // survived both the reset and the preset and entered the calculation; a success also sets
        // the hint back to "Hinweise".
        QCOMPARE(text("aus_sz_a"), QString("171,556"));
        QCOMPARE(text("hinweis"), QString("Hinweise"));
    }

    void typed_output_text_stays_until_replaced() {
        // A preset writes inputs alone. Text in a result field or the hint, even typed by the
        // user, stays until a calculation or a reset replaces it.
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
        // The switch converts nothing: a text written with a comma keeps it, while the preset and
        // the calculation below write with a point. Both kinds can therefore stand side by side
        // for a while.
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
        // These 14 texts and the "earlier" put into the 13 result fields cover all 27, so no round
        // depends on what the round before left in the same window. The input values are none of
        // the presets', and the hint starts with a text that no command writes, so a write as well
        // as an omitted write can be seen.
        const std::pair<calc::Field, const char*> start[] = {
            {calc::Field::ein_hub, "50"},          {calc::Field::ein_bohr, "40"},
            {calc::Field::ein_pleuel, "100"},      {calc::Field::ein_kolben, "60"},
            {calc::Field::ein_schraenkung, "1"},   {calc::Field::ein_zuendwinkel, "20"},
            {calc::Field::kolbenstand, "0,5"},     {calc::Field::ein_SZ_A, "170"},
            {calc::Field::ein_SZ_U, "110"},        {calc::Field::ein_SZ_E, "140"},
            {calc::Field::ein_abstand_a, "20"},    {calc::Field::ein_abstand_u, "30"},
            {calc::Field::ein_abstand_e, "60"},    {calc::Field::hinweis, "vorher"}};
        // The list of handlers comes from the calculation code, so a new command is tested without
        // a change here, provided that its button exists in the window; find() ends the program if
        // it does not.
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
            // A handler is named after its button with "Click" appended: button_S51Click belongs
            // to button_S51. Cutting the ending off gives the name to look up.
            const std::string button(handler.name.substr(0, handler.name.size() - std::string_view("Click").size()));
            click(button.c_str());
            // The same command on the in-memory fields, with the window's own separators, so a
            // difference can come from the window's wiring and not from the arithmetic or the
            // number format.
            handler.command(expected, form_->trennzeichen());
            for (std::size_t i = 0; i < calc::field_count; ++i) {
                const auto field = static_cast<calc::Field>(i);
                const std::string name(calc::field_name(field));
                QCOMPARE(text(name.c_str()).toStdString(), expected.text(field));
            }
        }
    }

    // Enter and the keypad's Enter in an input field run the "Berechnen" of the field's group,
    // and the focus stays in the field.
    void enter_runs_the_groups_calculation_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("result");  // the one group whose results are filled
        const std::pair<const char*, std::vector<const char*>> groups[] = {
            {"aus_hubraum", {"ein_hub", "ein_bohr", "ein_pleuel", "ein_kolben", "ein_schraenkung", "ein_zuendwinkel"}},
            {"aus_abstand_a", {"ein_SZ_A", "ein_SZ_U", "ein_SZ_E"}},
            {"aus_sz_a", {"ein_abstand_a", "ein_abstand_u", "ein_abstand_e"}},
        };
        // Twelve input fields with two keys each make 24 rows. The third column names one result
        // to stand for its group, the one that must be filled while those of the other two groups
        // stay empty.
        for (const auto& [result, fields] : groups)
            for (const char* field : fields)
                for (const bool keypad : {false, true})
                    QTest::newRow(qPrintable(QString(field) + (keypad ? " keypad Enter" : " Return")))
                        << field << keypad << result;
    }
    void enter_runs_the_groups_calculation() {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        QFETCH(QString, result);
        // Inputs for all three groups, so each of the three calculations could succeed. If Enter
        // ran the wrong one, or more than one, a result would appear where an empty text is
        // expected.
        form_->button_S51Click();
        form_->button_SZ_BeispielClick();
        form_->button_abstand_beispielClick();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        auto* edit = find<QLineEdit>(qPrintable(field));
        edit->setFocus();
        if (keypad) QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        else QTest::keyClick(edit, Qt::Key_Return);
        const QMap<QString, QString> filled = {
            {"aus_hubraum", "49,92"}, {"aus_abstand_a", "25,850"}, {"aus_sz_a", "174,210"}};
        // Goes through one result of each group: the row's own must hold its value, the other two
        // must be empty.
        for (auto it = filled.begin(); it != filled.end(); ++it)
            QCOMPARE(text(qPrintable(it.key())), it.key() == result ? it.value() : QString());
        QCOMPARE(text("hinweis"), QString("Hinweise"));
        // If the calculation took the focus away, the user could not correct the value and press
        // Enter again.
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text(qPrintable(field)));
    }

    // Which results are drawn grey after a sequence of clicks, typing and a change of the
    // regional settings: "click:button", "type:field=text", "locale:englisch".
    void stale_results_are_grey_data() {
        // Steps are plain strings, "kind:what", so a row reads as the user's actions in order; the
        // second column lists the fields expected in grey, in any order.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("grey");
        const QStringList base = {"aus_hubraum", "aus_hub_effektiv", "aus_zzp", "aus_zzp_ms"};
        const QStringList distances = {"aus_abstand_a", "aus_abstand_u", "aus_abstand_e",
                                       "aus_abstand_a_ms", "aus_abstand_u_ms", "aus_abstand_e_ms"};
        const QStringList s51 = {"click:button_S51", "click:button_Hubraum"};
        QTest::newRow("at start") << QStringList{} << QStringList{};
        // A mark belongs to a result that no longer fits the inputs, and an empty field has no
        // result that could be out of date.
        QTest::newRow("typed at start: nothing to mark") << QStringList{"type:ein_hub=44"} << QStringList{};
        QTest::newRow("computed") << s51 << QStringList{};
        QTest::newRow("another preset") << s51 + QStringList{"click:button_NS1"} << base;
        QTest::newRow("computed again") << s51 + QStringList{"click:button_NS1", "click:button_Hubraum"} << QStringList{};
        QTest::newRow("a failure part-way")
            << s51 + QStringList{"type:ein_hub=45", "type:ein_zuendwinkel=x", "click:button_Hubraum"}
            << QStringList{"aus_zzp", "aus_zzp_ms"};
        // The bore enters the displacement and nothing else, so changing it leaves the effective
        // stroke and both ignition points valid. The marks follow what a result was computed from,
        // not the group as a whole.
        QTest::newRow("the bore typed") << s51 + QStringList{"type:ein_bohr=40"} << QStringList{"aus_hubraum"};
        // The inputs are compared by what they are now, not by whether they were touched: with 38
        // back in the field the result fits again and turns black.
        QTest::newRow("the bore typed back") << s51 + QStringList{"type:ein_bohr=40", "type:ein_bohr=38"} << QStringList{};
        QTest::newRow("a result typed over") << s51 + QStringList{"type:aus_zzp=1,6"} << QStringList{"aus_zzp"};
        const QStringList ports = {"click:button_S51", "click:button_SZ_Beispiel", "click:button_SZ_berechnen"};
        // Changing the over-stand makes all six distances out of date at once, although its field
        // stands in a group of its own.
        QTest::newRow("the over-stand typed") << ports + QStringList{"type:kolbenstand=0,5"} << distances;
        QTest::newRow("the example after other timings")
            << QStringList{"click:button_S51", "type:ein_SZ_A=180", "type:ein_SZ_U=120", "type:ein_SZ_E=150",
                           "click:button_SZ_berechnen", "click:button_SZ_Beispiel"}
            << QStringList{"aus_abstand_a_ms"};
        QTest::newRow("reset") << ports + s51 + QStringList{"type:kolbenstand=1", "click:button_clear"} << QStringList{};
        // NS1 is used because its stroke has a decimal comma. With the point as the separator
        // "41,4" is no longer the number the results came from, and they turn grey. The values of
        // S51 are whole numbers and read the same under both settings.
        QTest::newRow("other separators") << QStringList{"click:button_NS1", "click:button_Hubraum", "locale:englisch"}
                                          << base;
    }
    void stale_results_are_grey() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, grey);
        for (const QString& step : steps) {
            // Everything after the first colon. A typing step is cut once more at "=", into the
            // field's name and the text to type.
            const QString what = step.section(':', 1);
            if (step.startsWith("click:")) {
                click(qPrintable(what));
            } else if (step.startsWith("type:")) {
                auto* edit = find<QLineEdit>(qPrintable(what.section('=', 0, 0)));
                edit->setFocus();
                // Selecting and deleting first makes the keys replace the old text instead of
                // adding to it.
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, what.section('=', 1));
            } else {
                switch_locale_of(form_, Regional::englisch);
            }
        }
        const QColor grau = ui::systemfarbe("clGrayText");
        const QColor schwarz = ui::systemfarbe("clWindowText");
        QStringList shown_grey;
        for (const QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
            const QColor colour = edit->palette().color(QPalette::Text);
            // A colour other than the two would be counted as "not grey" and hide a mistake, so it
            // fails on its own. The spoken description must agree with the colour, as a screen
            // reader cannot convey grey.
            QVERIFY2(colour == grau || colour == schwarz, qPrintable(edit->objectName()));
            QCOMPARE(edit->accessibleDescription().endsWith(", veraltet"), colour == grau);
            if (colour == grau) shown_grey << edit->objectName();
        }
        // Both lists are sorted, as the fields are found in the order of the widget tree and the
        // rows are written by meaning.
        shown_grey.sort();
        grey.sort();
        QCOMPARE(shown_grey, grey);
        switch_locale_of(form_, Regional::deutsch);
    }

    // The issue's own example: a failure part-way leaves a new displacement beside old ignition
    // points, which are grey until the calculation writes them again.
    void results_of_an_earlier_run_are_grey_until_written_again() {
        const QColor grau = ui::systemfarbe("clGrayText");
        click("button_S51");
        click("button_Hubraum");
        find<QLineEdit>("ein_hub")->setText("45");
        find<QLineEdit>("ein_zuendwinkel")->setText("x");
        click("button_Hubraum");
        QCOMPARE(text("aus_hubraum"), QString("51,05"));
        QCOMPARE(text("aus_zzp"), QString("1,501"));
        QVERIFY(find<QLineEdit>("aus_hubraum")->palette().color(QPalette::Text) != grau);
        QCOMPARE(find<QLineEdit>("aus_zzp")->palette().color(QPalette::Text), grau);
        find<QLineEdit>("ein_zuendwinkel")->setText("19");
        // Correcting the ignition angle is not enough: the ignition point still dates from a
        // stroke of 44, while the field now says 45. The next calculation gives 1,542 in place of
        // 1,501 and takes the mark off.
        QCOMPARE(find<QLineEdit>("aus_zzp")->palette().color(QPalette::Text), grau);
        click("button_Hubraum");
        QCOMPARE(text("aus_zzp"), QString("1,542"));
        QVERIFY(find<QLineEdit>("aus_zzp")->palette().color(QPalette::Text) != grau);
#ifndef _WIN32
        // The grey, as Windows' default theme has it, is readable on the fields' white. (On
        // Windows the colours are the user's.)
        QVERIFY(contrast(grau, ui::systemfarbe("clWindow")) >= 4.5);
#endif
    }

    // On a screen large enough the window is drawn pixel for pixel as in its picture, rendered
    // by render_window from the same clicks.
    void drawn_as_in_the_picture() {
#ifdef _WIN32
        QSKIP("The picture is Linux's; Windows draws its own controls");
#else
        if (form_->size() != QSize(1100, 510)) QSKIP("the screen is too small for the window");
        // An active window is drawn differently from an inactive one, with the cursor and the
        // focus shown, so the picture can match in just one of the two states.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        form_->button_S51Click();
        form_->button_HubraumClick();
        form_->button_SZ_BeispielClick();
        form_->button_SZ_berechnenClick();
        form_->button_abstand_beispielClick();
        form_->button_abstand_berechnenClick();
        QApplication::processEvents();
        const QImage picture = QImage(VARNHOLT_WINDOW_PICTURE).convertToFormat(QImage::Format_RGB32);
        // A missing or unreadable file gives a null image, also after the conversion, and would
        // otherwise appear as a difference in size.
        QVERIFY(!picture.isNull());
        const QImage shown = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Has to hold before the loop below, which uses one pair of coordinates for both images
        // and would reach outside the smaller one.
        QCOMPARE(shown.size(), picture.size());
        // One for each pixel that differs, so the failure message gives the extent of the change:
        // a handful hints at a moved edge, thousands at another font. An intended change of the
        // drawing needs the picture rendered anew.
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != picture.pixel(x, y);
        QCOMPARE(differing, 0);
#endif
    }

    // Run also on the small and scaled screens (see tests/CMakeLists.txt): where the window is
    // smaller than designed, its contents scroll, and every control can be reached, also by Tab.
    void contents_scroll_where_the_window_is_smaller() {
        auto* scroll = find<QScrollArea>("TForm1_scroll");
        QWidget* viewport = scroll->viewport();
        // The full size needs no scroll bars. They would take space from the view, and the
        // comparison with the picture would fail as well.
        if (form_->size() == QSize(1100, 510)) {
            QCOMPARE(viewport->size(), QSize(1100, 510));
            QVERIFY(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible());
            return;
        }
        QVERIFY(scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible());
        // The whole control must be visible, not a part of it: its rectangle, converted to the
        // coordinates of the view, has to lie inside the view.
        const auto in_view = [&](const QWidget* w) {
            return QRect(QPoint(0, 0), viewport->size()).contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
        };
        QList<QWidget*> controls = find("TForm1_client")->findChildren<QWidget*>();
        int reached = 0;
        for (QWidget* w : controls) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPushButton*>(w)) continue;
            const QPoint centre = w->mapTo(scroll->widget(), w->rect().center());
            // Asks for the centre with margins of half the size plus one pixel, which covers the
            // whole control despite the rounding of odd sizes: for a field 80 wide, 41 pixels to
            // either side.
            scroll->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1, w->height() / 2 + 1);
            QVERIFY2(in_view(w), qPrintable(w->objectName() + QString(" %1,%2 in %3x%4").arg(w->mapTo(viewport, QPoint(0, 0)).x()).arg(w->mapTo(viewport, QPoint(0, 0)).y()).arg(viewport->width()).arg(viewport->height())));
            ++reached;
        }
        QCOMPARE(reached, 27 + 10);
        // By keyboard: from the top-left corner, Tab to "Zurücksetzen" brings it into view.
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        auto* hint = find<QLineEdit>("hinweis");
        hint->setFocus();
        // Without this the check after Tab would prove nothing. The button ends at 976 + 120 =
        // 1096, so a view 1020 wide does not show it from the left edge.
        QVERIFY(!in_view(find("button_clear")));
        QTest::keyClick(hint, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("button_clear"));
        QVERIFY(in_view(find("button_clear")));
    }

    // A paste of 10 MB is cut to the field's 1024 characters, and the next click reads what the
    // field holds: a text too long to be a number.
    void a_huge_paste_is_bounded() {
        const QString huge(10 * 1024 * 1024, QLatin1Char('9'));
        auto* hub = find<QLineEdit>("ein_hub");
        hub->setText(huge);
        QCOMPARE(hub->text().size(), 1024);
#ifndef _WIN32
        // Through the clipboard, as a user pastes. (Under Wine the clipboard is the X server's
        // selection, which this test leaves alone.)
        hub->clear();
        QApplication::clipboard()->setText(huge);
        hub->setFocus();
        hub->paste();
        QCOMPARE(hub->text().size(), 1024);
        auto* bohr = find<QLineEdit>("ein_bohr");
        bohr->setFocus();
        QTest::keyClick(bohr, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bohr->text().size(), 1024);
        QApplication::clipboard()->clear();
#endif
        // The preset fills the other inputs with good values, so the failure below can come from
        // the stroke alone.
        click("button_S51");
        hub->setText(huge);
        click("button_Hubraum");
        QCOMPARE(text("hinweis"), QString("Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben"));
        QCOMPARE(hub->text().size(), 1024);
    }

    void window_and_results_described_for_screen_readers() {
        QCOMPARE(QAccessible::queryAccessibleInterface(form_)->role(), QAccessible::Window);
        int described = 0;
        for (const calc::Calculation& c : calc::calculations()) {
            // Drops "Click", five characters, from the handler's name to get the button, whose
            // accessible name the description of each result then quotes. The relation is taken
            // from the calculations themselves, so a result added there must be described in the
            // window too.
            const QString button = latin1(c.handler).chopped(5);
            const QString expected = "Ergebnis von „" + find(qPrintable(button))->accessibleName() + "“";
            for (const calc::Output& o : c.outputs) {
                QAccessibleInterface* field = QAccessible::queryAccessibleInterface(find(qPrintable(latin1(calc::field_name(o.field)))));
                QCOMPARE(field->text(QAccessible::Description), expected);
                ++described;
            }
        }
        // The number of result fields in the window. It guards against a loop that passes because
        // a calculation lists too few outputs.
        QCOMPARE(described, 13);
        QVERIFY(QAccessible::queryAccessibleInterface(find("ein_hub"))->text(QAccessible::Description).isEmpty());
        QCOMPARE(find("aus_hubraum")->accessibleDescription(), QString("Ergebnis von „Berechnen: Ausgabe“"));
    }

    void the_hint_announces_a_failure() {
        auto* hint = find<QLineEdit>("hinweis");
        // As when a screen reader listens: the platform's accessibility switched on.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        const bool active = platform->isActive();
        // Without a screen reader the platform's accessibility may be off, and updates would then
        // not reach the handler. The former state is kept and put back below.
        platform->setActive(true);
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(note_value_change);
        value_changes.clear();
        click("button_S51");
        click("button_Hubraum");
        // Stored rather than checked here, because a failed check would leave the test with the
        // handler still installed and the accessibility still switched on.
        const bool quiet_on_success = value_changes.isEmpty();
        find<QLineEdit>("ein_pleuel")->setText("x");
        click("button_Hubraum");
        click("button_Hubraum");  // the same message again is news again
        QAccessible::installUpdateHandler(before);
        platform->setActive(active);
        QVERIFY(quiet_on_success);
        const QString message = "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben";
        // Two identical entries, one for each failed click. The text in the field does not change
        // the second time, so the announcement must not depend on a change of text.
        const QList<std::pair<QObject*, QString>> told = {{hint, message}, {hint, message}};
        QCOMPARE(value_changes, told);
    }

    // Under a large system font, which only the hint field follows, its message is wider than
    // the field: shown from its start, and whole in its tooltip and accessible description.
    void the_hint_shows_its_message_whole() {
        const QFont system_font = QApplication::font();
        QFont large = system_font;
        large.setPixelSize(28);
        // The window takes over the application's font while it is built; the old font is back
        // before the first check, so that an early return cannot leave it to other tests.
        QApplication::setFont(large);
        const auto form = std::make_unique<TForm1>();
        QApplication::setFont(system_font);
        auto* hint = form->findChild<QLineEdit*>("hinweis");
        QCOMPARE(hint->toolTip(), QString("Hinweise"));
        form->findChild<QLineEdit*>("ein_hub")->setText("x");
        form->button_HubraumClick();
        const QString message = "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben";
        QCOMPARE(hint->text(), message);
        // Makes sure that the message really is too wide here; otherwise the checks of the tooltip
        // and the cursor would say nothing about a cut text.
        QVERIFY(hint->fontMetrics().horizontalAdvance(message) > hint->width());
        QCOMPARE(hint->toolTip(), message);
        QCOMPARE(hint->cursorPosition(), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(hint)->text(QAccessible::Description), message);
    }

    // F2, wherever the focus is, and the window's context menu start the Steuerdiagramm beside
    // the program with the base inputs, the stand and the lower group's edges, in "." whatever
    // the regional settings; nothing is computed or changed.
    void f2_and_the_context_menu_open_the_steuerdiagramm_data() {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<bool>("menu");
        QTest::newRow("F2, German separators") << true << false;
        QTest::newRow("F2, English separators") << false << false;
        QTest::newRow("context menu") << true << true;
    }
    void f2_and_the_context_menu_open_the_steuerdiagramm() {
        QFETCH(bool, deutsch);
        QFETCH(bool, menu);
        switch_locale_of(form_, deutsch ? Regional::deutsch : Regional::englisch);
        click("button_S51");
        click("button_abstand_beispiel");
        find<QLineEdit>("kolbenstand")->setText(deutsch ? "-0,3" : "-0.3");
        find<QLineEdit>("ein_abstand_e")->clear();  // no intake edge: a reed-valve engine
        QStringList before;
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) before << e->text();
        starts.clear();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        if (menu) {
            // A right click on the window's background, between the groups, through the window
            // as the platform delivers it.
            QStringList shown;
            const auto answer = answer_menu("Steuerdiagramm öffnen", shown);
            QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                              find("TForm1_client")->mapTo(form_, QPoint(440, 200)));
            QCOMPARE(shown, (QStringList{"Steuerdiagramm öffnen", "Sprache / Language"}));
        } else {
            auto* bohr = find<QLineEdit>("ein_bohr");
            bohr->setFocus();
            QTest::keyClick(bohr, Qt::Key_F2);
        }
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, QString("varnholt-diagramm"));
        const QString name = starts[0].arguments.value(1);
        QVERIFY2(QFile::exists(QDir(ui::handoff_place().folder).filePath(name)), qPrintable(name));
        const QJsonObject file = handed_over();
        QCOMPARE(file.value("varnholt").toInt(), 1);
        QCOMPARE(file.value("name").toString(), QString("Motor aus dem Hauptfenster"));
        const QJsonObject fields{{"ein_hub", "44"},       {"ein_bohr", "38"},       {"ein_pleuel", "85"},
                                 {"ein_kolben", "50"},    {"ein_schraenkung", "2"}, {"ein_zuendwinkel", "19"},
                                 {"kolbenstand", "-0.3"}, {"ein_abstand_a", "26"},  {"ein_abstand_u", "35"},
                                 {"ein_abstand_e", ""}};
        QCOMPARE(file.value("fields").toObject(), fields);
        QVERIFY(!QFile::exists(QDir(ui::handoff_place().folder).filePath(name)));
        QStringList after;
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>()) after << e->text();
        QCOMPARE(after, before);
        switch_locale_of(form_, Regional::deutsch);
    }

    // A field that is no number, or a Steuerdiagramm that does not start: the hint says so, and
    // no file is left behind.
    void the_hint_says_why_no_steuerdiagramm_opened_data() {
        QTest::addColumn<QString>("hub");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("hint");
        QTest::newRow("no number") << "4x" << false << "Steuerdiagramm nicht geöffnet: Hub: „4x“ ist keine Zahl";
        QTest::newRow("does not start") << "44" << true
                                        << "Steuerdiagramm nicht geöffnet: „" +
                                               QDir::toNativeSeparators(ui::program_beside("varnholt-diagramm")) +
                                               "“ lässt sich nicht starten";
    }
    void the_hint_says_why_no_steuerdiagramm_opened() {
        QFETCH(QString, hub);
        QFETCH(bool, fails);
        QFETCH(QString, hint);
        click("button_S51");
        find<QLineEdit>("ein_hub")->setText(hub);
        starts.clear();
        start_fails = fails;
        form_->aktion_steuerdiagrammTriggered();
        start_fails = false;
        QCOMPARE(starts.size(), fails ? 1 : 0);
        QCOMPARE(text("hinweis"), hint);
        QCOMPARE(QDir(ui::handoff_place().folder).entryList({"varnholt-motor-*"}, QDir::Files), QStringList{});
    }

    // An engine from the Steuerdiagramm goes into the fields as if typed, in the regional
    // separators: nothing is computed, and the results it no longer fits are grey. It goes back
    // under its name while the fields are as taken.
    void an_engine_handed_back_is_taken_as_typed_data() {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("German separators") << true;
        QTest::newRow("English separators") << false;
    }
    void an_engine_handed_back_is_taken_as_typed() {
        QFETCH(bool, deutsch);
        switch_locale_of(form_, deutsch ? Regional::deutsch : Regional::englisch);
        click("button_S51");
        click("button_Hubraum");
        const QString hubraum = text("aus_hubraum");
        // The engine given here has all that matters in one text: an exponent, a blank, a negative
        // number, and several fields left out. What is left out or blank must empty its field, or
        // values of the preset would mix with those of the new engine.
        form_->motor_uebernehmen({R"({"varnholt": 1, "name": "NS1 getunt",
            "fields": {"ein_hub": "41.4", "ein_bohr": "1.5e1", "ein_kolben": "50", "ein_schraenkung": " ",
                       "kolbenstand": "-0.25", "ein_abstand_a": "27.5"},
            "rpm": "9500", "clearance": "6.1"})",
                                  {}});
        const QString d = deutsch ? "," : ".";
        QCOMPARE(text("ein_hub"), "41" + d + "4");
        // The text is kept as it was written and just its separator is exchanged: "1.5e1" becomes
        // "1,5e1", not 15.
        QCOMPARE(text("ein_bohr"), "1" + d + "5e1");
        QCOMPARE(text("kolbenstand"), "-0" + d + "25");
        QCOMPARE(text("ein_abstand_a"), "27" + d + "5");
        for (const char* left_out :
             {"ein_pleuel", "ein_schraenkung", "ein_zuendwinkel", "ein_abstand_u", "ein_abstand_e"})
            QVERIFY2(text(left_out).isEmpty(), left_out);
        QCOMPARE(text("aus_hubraum"), hubraum);
        QCOMPARE(text("hinweis"), QString("Hinweise"));
        QCOMPARE(find<QLineEdit>("aus_hubraum")->palette().color(QPalette::Text), ui::systemfarbe("clGrayText"));

        starts.clear();
        form_->aktion_steuerdiagrammTriggered();
        // The fields are as they were taken, so the engine keeps its name. Some of them are empty,
        // such as the conrod length, and that does not stop the hand-over; a text that is no
        // number would.
        QCOMPARE(handed_over().value("name").toString(), QString("NS1 getunt"));
        auto* hub = find<QLineEdit>("ein_hub");
        hub->setFocus();
        // A single typed digit makes it another engine, and the next hand-over carries the general
        // name.
        QTest::keyClick(hub, Qt::Key_5);
        starts.clear();
        form_->aktion_steuerdiagrammTriggered();
        QCOMPARE(handed_over().value("name").toString(), QString("Motor aus dem Hauptfenster"));
        switch_locale_of(form_, Regional::deutsch);
    }

    // A file that cannot be read or is no engine file changes no field, and the hint says why.
    void a_broken_engine_file_is_refused_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("why");
        QTest::newRow("not read") << ""
                                  << "keine Datei"
                                  << "keine Datei";
        QTest::newRow("no JSON") << "{\"varnholt\": 1,"
                                 << ""
                                 << "kein gültiges JSON";
        QTest::newRow("no engine file") << "{\"name\": \"S51\"}"
                                        << ""
                                        << "keine Motordatei von Varnholt";
        QTest::newRow("later version") << "{\"varnholt\": 2}"
                                       << ""
                                       << "Version 2 einer Motordatei";
        QTest::newRow("comma") << "{\"varnholt\": 1, \"fields\": {\"ein_bohr\": \"38\", \"ein_hub\": \"41,4\"}}"
                               << ""
                               << "Hub („ein_hub“): „41,4“ ist keine Zahl mit Punkt als Dezimaltrennzeichen";
        QTest::newRow("number, not text") << "{\"varnholt\": 1, \"fields\": {\"kolbenstand\": 1}}"
                                          << ""
                                          << "Kolbenüber-/unterstand („kolbenstand“) ist kein Text";
    }
    void a_broken_engine_file_is_refused() {
        QFETCH(QString, content);
        QFETCH(QString, error);
        QFETCH(QString, why);
        click("button_S51");
        form_->motor_uebernehmen({content.toStdString(), error});
        QCOMPARE(text("ein_hub"), QString("44"));
        QCOMPARE(text("ein_bohr"), QString("38"));
        QCOMPARE(text("kolbenstand"), QString("0"));
        QVERIFY2(text("hinweis").startsWith("Motor aus dem Steuerdiagramm nicht übernommen: ") &&
                     text("hinweis").contains(why),
                 qPrintable(text("hinweis")));
    }

    // The Steuerdiagramm's engine goes into the mailbox of the main window that holds it, which
    // takes it at once; with none, a new main window is started with the file.
    void the_mailbox_takes_what_the_steuerdiagramm_hands_back() {
        const QString folder = ui::handoff_place().folder;
        starts.clear();
        {
            ui::EngineMailbox postfach(folder, [this](const ui::HandedFile& file) { form_->motor_uebernehmen(file); });
            // Opening claims the mailbox for this window, and it stays claimed until the object is
            // destroyed at the end of the block. Deliveries go to the function given to the
            // constructor.
            QVERIFY(postfach.open());
            // A second main window finds it taken.
            QVERIFY(!ui::EngineMailbox(folder, [](const ui::HandedFile&) {}).open());
            // Two engines in a row, before the event loop runs and the window can look into the
            // mailbox. Both are accepted, and the second must win: 39,5 in the end, with no file
            // left over.
            QCOMPARE(ui::to_main_window(R"({"varnholt": 1, "fields": {"ein_hub": "41.4"}})"), QString());
            QCOMPARE(ui::to_main_window(R"({"varnholt": 1, "fields": {"ein_hub": "39.5"}})"), QString());
            // Waits with the event loop running, since the window takes its mail there and not
            // within the call that delivers it.
            QTRY_COMPARE(text("ein_hub"), QString("39,5"));
            QVERIFY(starts.isEmpty());
            QCOMPARE(QDir(folder + "/hauptfenster").entryList(QDir::Files), QStringList{});
        }
        // The mailbox is closed now, so the same call takes the other way: it writes a file and
        // starts a main window with its name. The test then plays that new window and takes the
        // file.
        QCOMPARE(ui::to_main_window(R"({"varnholt": 1, "fields": {"ein_hub": "44"}})"), QString());
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, QString("varnholt"));
        QCOMPARE(starts[0].arguments.value(0), QString("--handover"));
        form_->motor_uebernehmen(ui::take_handover(starts[0].arguments.value(1)));
        QCOMPARE(text("ein_hub"), QString("44"));
        QCOMPARE(QDir(folder).entryList({"varnholt-motor-*"}, QDir::Files), QStringList{});
    }

    // --handover takes the bare name of a file the other window wrote, and no other file: it is
    // never a path, and a file of the user's is never read nor removed.
    void only_a_handed_over_file_is_taken_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        const QString folder = ui::handoff_place().folder;
        QTest::newRow("another name") << "S51.json"
                                      << "„S51.json“ ist kein übergebener Motor";
        QTest::newRow("a path") << folder + "/varnholt-motor-abc123.json"
                                << "„" + folder + "/varnholt-motor-abc123.json“ ist kein übergebener Motor";
        QTest::newRow("up a folder") << "../varnholt-motor-abc123.json"
                                     << "„../varnholt-motor-abc123.json“ ist kein übergebener Motor";
        QTest::newRow("gone") << "varnholt-motor-gone12.json"
                              << "„varnholt-motor-gone12.json“ ist nicht mehr da";
    }
    void only_a_handed_over_file_is_taken() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        const QString folder = ui::handoff_place().folder;
        // The folder may not exist yet, depending on which tests ran before. Two files are laid in
        // it, one with a foreign name and one with a proper name, so that a refusal cannot be due
        // to a missing file: the "a path" row points at a file that does exist.
        QVERIFY(QDir().mkpath(folder));
        for (const QString& kept : {QString("S51.json"), QString("varnholt-motor-abc123.json")}) {
            QFile file(QDir(folder).filePath(kept));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"varnholt\": 1}");
        }
        const ui::HandedFile file = ui::take_handover(name);
        QCOMPARE(file.fehler, why);
        QVERIFY(file.inhalt.empty());
        QVERIFY(QFile::exists(QDir(folder).filePath("S51.json")));
        // Cleans up and checks in one: removing succeeds just if the file is still there, so
        // neither was taken by the refused name.
        QVERIFY(QFile::remove(QDir(folder).filePath("S51.json")));
        QVERIFY(QFile::remove(QDir(folder).filePath("varnholt-motor-abc123.json")));
    }

    // The context menu's "Sprache / Language" switches the open window at once and keeps the
    // choice. In English no German text of the window remains but names and units, which are
    // the same in both; German comes back text for text.
    void the_language_menu_switches_the_window() {
        click("button_S51");
        click("button_Hubraum");
        click("button_NS1");  // the base results out of date: their descriptions say so
        const auto deutsch = shown_texts(form_);
        QMenu* menu = language_menu(form_);
        QCOMPARE(menu->menuAction()->text(), QString("Sprache / Language"));
        QStringList entries, checked;
        for (const QAction* entry : menu->actions()) {
            entries << entry->text();
            if (entry->isChecked()) checked << entry->text();
        }
        QCOMPARE(entries, (QStringList{"Deutsch", "English", "wie das System / as the system"}));
        QCOMPARE(checked, QStringList{"wie das System / as the system"});
        const auto choose = [&](int i) {
            menu->actions().at(i)->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        };

        choose(1);
        QCOMPARE(ui::gewaehlte_sprache(), ui::Sprachwahl::englisch);
        QCOMPARE(ui::aktuelle_sprache(), numtext::Sprache::englisch);
        QVERIFY(menu->actions().at(1)->isChecked() && !menu->actions().at(2)->isChecked());
        const auto english = shown_texts(form_);
        QCOMPARE(english.size(), deutsch.size());
        const QSet<QString> same = {"Varnholt", "S50", "S51", "601", "NS1", "V0.4", "VH-Team", "mm", "cm³",
                                    "Sprache / Language", "Deutsch", "English", "wie das System / as the system"};
        QSet<QString> german;
        for (const auto& [where, text] : deutsch)
            if (!same.contains(text)) german.insert(text);
        for (int i = 0; i < english.size(); ++i) {
            QCOMPARE(english[i].first, deutsch[i].first);
            const QString& text = english[i].second;
            QVERIFY2(!german.contains(text), qPrintable(english[i].first + ": " + text));
            QVERIFY2(!text.contains("Schränkung") && !text.contains("Steuer"), qPrintable(english[i].first + ": " + text));
        }
        QCOMPARE(find<QLabel>("Label3")->text(), QString("Rod length"));
        QCOMPARE(find<QLineEdit>("aus_hubraum")->accessibleDescription(), QString("Result of \"Calculate: output\", out of date"));

        choose(0);
        QCOMPARE(ui::gewaehlte_sprache(), ui::Sprachwahl::deutsch);
        QCOMPARE(shown_texts(form_), deutsch);
        choose(2);
        QCOMPARE(ui::gewaehlte_sprache(), ui::Sprachwahl::system);
        QCOMPARE(ui::aktuelle_sprache(), numtext::Sprache::deutsch);  // the tests' system is German
    }

    // On a change of language the standing "Hinweise" follows; a message stays as it was made.
    void the_hint_keeps_its_message_data() {
        QTest::addColumn<QString>("hub");  // typed before the base calculation, if any
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("english");
        QTest::newRow("standing") << QString() << "Hinweise"
                                  << "Notes";
        QTest::newRow("a calculation's message") << "x" << "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben"
                                                 << "Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben";
    }
    void the_hint_keeps_its_message() {
        QFETCH(QString, hub);
        QFETCH(QString, deutsch);
        QFETCH(QString, english);
        if (!hub.isEmpty()) {
            find<QLineEdit>("ein_hub")->setText(hub);
            click("button_Hubraum");
        }
        QCOMPARE(text("hinweis"), deutsch);
        apply(numtext::Sprache::englisch);
        QCOMPARE(text("hinweis"), english);
        QCOMPARE(find("hinweis")->toolTip(), english);
        apply(numtext::Sprache::deutsch);
        QCOMPARE(text("hinweis"), deutsch);
    }

    // Every caption (labels, the notes beside kolbenstand, group titles, buttons) fits the room
    // the form gives it, in German and English, at 96 dpi and at 150 %. A 150 % screen is taken
    // as Qt paints on one: the font at 1.5 times its pixel size, hinted at that size, on the
    // geometry scaled by 1.5. Measured so in this one run rather than under QT_SCALE_FACTOR,
    // whose font metrics stay those of the unscaled font and would miss the hinting.
    void captions_fit_their_controls_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<double>("scale");
        QTest::newRow("German, 96 dpi") << false << 1.0;
        QTest::newRow("German, 150 %") << false << 1.5;
        QTest::newRow("English, 96 dpi") << true << 1.0;
        QTest::newRow("English, 150 %") << true << 1.5;
    }
    void captions_fit_their_controls() {
        QFETCH(bool, englisch);
        QFETCH(double, scale);
        if (englisch) apply(numtext::Sprache::englisch);
        const auto scaled = [scale](const QRect& r) {
            return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
        };
        const auto metrics = [scale](QFont font) {
            if (font.pixelSize() > 0) font.setPixelSize(qRound(font.pixelSize() * scale));
            else font.setPointSizeF(font.pointSizeF() * scale);
            return QFontMetrics(font);
        };
        // A label's text from its place; every other control as it lies.
        const auto extent = [&](const QWidget* w) {
            const auto* label = qobject_cast<const QLabel*>(w);
            if (label == nullptr || label->text().isEmpty()) return scaled(w->geometry());
            return QRectF(scaled(w->geometry()).topLeft(), QSizeF(metrics(w->font()).size(0, label->text())));
        };
        QStringList faults;
        for (const QLabel* label : form_->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const QRectF text = extent(label);
            const QWidget* parent = label->parentWidget();
            const QString what = label->objectName() + " " + label->text() + ": " + QString::number(text.width());
            if (scale == 1.0 && label->size() != ui::text_size(label)) faults << what + " not sized to its text";
            if (!QRectF(0, 0, parent->width() * scale, parent->height() * scale).contains(text))
                faults << what + " leaves its group";
            for (const QObject* o : parent->children()) {
                const auto* other = qobject_cast<const QWidget*>(o);
                if (other != nullptr && other != label && !other->isWindow() && extent(other).intersects(text))
                    faults << what + " runs into " + other->objectName();
            }
        }
        for (QPushButton* button : form_->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int need = metrics(button->font()).horizontalAdvance(button->text());
            if (need > contents.width() * scale)
                faults << button->objectName() + " " + button->text() + ": " + QString::number(need) + " > " +
                              QString::number(contents.width() * scale);
        }
        for (QGroupBox* box : form_->findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // The title indented on both sides alike.
            const double need = metrics(box->font()).horizontalAdvance(box->title()) + 2 * title.left() * scale;
            if (need > box->width() * scale)
                faults << box->objectName() + " " + box->title() + ": " + QString::number(need);
        }
        if (englisch) apply(numtext::Sprache::deutsch);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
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
        // Read while the French setting is in force and compared after it is undone. LC_ALL must
        // be put back by hand, because switch_system_locale() still believes that German is set
        // and would skip the next switch to it.
        const auto fr = ui::regional_separators();
        qputenv("LC_ALL", "de_DE.UTF-8");
        QCOMPARE(fr.dezimal, U',');
        QCOMPARE(fr.tausender, U'\u202f');
#endif
        QCOMPARE(ui::systemfarbe("clWhite"), QColor(255, 255, 255));
        // An unknown name gives an invalid colour, which can be told from a real black.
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
    // Engines handed over in a folder of the test's own, and no program started; the language
    // chosen kept in settings of the test's own.
    const QTemporaryDir handoff;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QDir(handoff.path()).filePath("settings"));
    ui::set_handoff_place({QDir(handoff.path()).filePath("varnholt"), record_start});
    // A steady cursor, as in the window's picture.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    ui::qt_uebersetzung_laden(application);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "unit1_test.moc"
