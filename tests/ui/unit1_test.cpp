#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <limits>
#include <private/qlocale_p.h>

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

// The system locale as it would be after the desktop's regional settings changed.
void switch_system_locale(const char* name) {
    qputenv("LC_ALL", name);
    { QSystemLocale stale_marker; }  // marks Qt's cached system locale as stale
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
        switch_system_locale("de_DE.UTF-8");
        form_ = new TForm1;
        form_->move(533, 176);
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
        QCOMPARE(form_->pos(), QPoint(533, 176));
        QVERIFY(!form_->windowIcon().isNull());
        QCOMPARE(form_->windowIcon().availableSizes().value(0), QSize(100, 100));
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(215, 228, 242));
        const auto* box1 = find("GroupBox1");
        QVERIFY(box1->autoFillBackground());
        QCOMPARE(box1->palette().color(QPalette::Window), QColor(215, 228, 242));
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
            QVERIFY(!button->isDefault() && !button->autoDefault());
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
#ifndef _WIN32
            // The font that is drawn must be Arial's metric twin, not some fallback.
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
        switch_system_locale("en_US.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(form_, &change);
        QCOMPARE(form_->trennzeichen().dezimal, U'.');
        QCOMPARE(text("aus_hubraum"), QString("49,92"));  // texts already there stay
        click("button_NS1");
        QCOMPARE(text("ein_hub"), QString("41.4"));
        click("button_Hubraum");
        QCOMPARE(text("aus_hubraum"), QString("74.92"));
    }

    void separators_from_locales() {
        const auto de = ui::regionale_trennzeichen(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(de.dezimal, U',');
        QCOMPARE(de.tausender, U'.');
        const auto en = ui::regionale_trennzeichen(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(en.dezimal, U'.');
        QCOMPARE(en.tausender, U',');
        const auto fr = ui::regionale_trennzeichen(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(fr.dezimal, U',');
        QCOMPARE(fr.tausender, U'\u202f');
        QCOMPARE(ui::systemfarbe("clWhite"), QColor(255, 255, 255));
        QVERIFY(!ui::systemfarbe("clNoSuchColour").isValid());
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "unit1_test.moc"
