// One engine for both windows: what the main window writes the Steuerdiagramm reads and the
// other way round, under either window's separators; the windows driven as a user drives them
// (F2, the menu); the command line's --handover; and both programs taking a file handed over.
// German separators and Qt's offscreen platform, as the Steuerdiagramm's other tests have them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "calc/commands.h"
#include "diagramm/command_line.h"
#include "numtext/texts.h"
#include "platform/settings.h"
#include "diagramm/window/window.h"
#include "engine/engine_file.h"
#include "diagramm/window/window_handover.h"
#include "platform/handover.h"
#include "ui/unit1.h"

namespace {

// The programs the windows would start, recorded instead.
struct Start {
    QString program;
    QStringList arguments;
};
QList<Start> starts;
bool record_start(const QString& program, const QStringList& arguments) {
    starts.append({program, arguments});
    return true;
}

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

calc::Separators trennzeichen(bool deutsch) { return deutsch ? calc::deutsch : calc::englisch; }

// A text in the separators `von` as it reads in the separators `nach`.
std::string umgeschrieben(std::string text, calc::Separators von, calc::Separators nach) {
    for (char& c : text)
        if (c == von.dezimal.utf8()[0]) c = nach.dezimal.utf8()[0];
    return text;
}

diagramm::Eingabe eingabe_von(calc::Field f) { return diagramm::eingabe_info(calc::field_name(f))->id; }

QLineEdit* feld(const TForm1& fenster, calc::Field f) { return fenster.findChild<QLineEdit*>(q(calc::field_name(f))); }

QStringList dateien(const QString& ordner) { return QDir(ordner).entryList({QStringLiteral("*.json")}, QDir::Files); }

// A program of the build started on the offscreen platform, ended when the test is done with it.
struct Programm {
    QProcess prozess;
    Programm(const QString& exe, const QStringList& args, const QProcessEnvironment& umgebung) {
        prozess.setProcessEnvironment(umgebung);
        prozess.start(exe, args);
    }
    ~Programm() {
        prozess.kill();
        prozess.waitForFinished(10000);
    }
};

}  // namespace

class UebergabeTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner_;
    QString uebergabe_ordner() const { return ordner_.filePath(QStringLiteral("varnholt")); }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           ordner_.filePath(QStringLiteral("einstellungen")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           ordner_.filePath(QStringLiteral("einstellungen")));
        ui::set_handoff_place({uebergabe_ordner(), record_start});
    }
    void init() { starts.clear(); }

    void beide_trennzeichen_data() {
        QTest::addColumn<bool>("schreibt_deutsch");
        QTest::addColumn<bool>("liest_deutsch");
        QTest::newRow("deutsch, deutsch") << true << true;
        QTest::newRow("deutsch, englisch") << true << false;
        QTest::newRow("englisch, deutsch") << false << true;
        QTest::newRow("englisch, englisch") << false << false;
    }

    // The main window's engine file, read by the Steuerdiagramm's own reader: every field, empty
    // ones, signs and exponents in the reader's separators; what the main window has not, empty.
    void hauptfenster_schreibt_steuerdiagramm_liest_data() { beide_trennzeichen_data(); }
    void hauptfenster_schreibt_steuerdiagramm_liest() {
        QFETCH(bool, schreibt_deutsch);
        QFETCH(bool, liest_deutsch);
        const calc::Separators von = trennzeichen(schreibt_deutsch), nach = trennzeichen(liest_deutsch);
        calc::MemoryFields felder;
        calc::voreinstellung_NS1(felder, von);
        calc::abstand_beispiel(felder, von);
        felder.set_text(calc::Field::kolbenstand, umgeschrieben("-0,3", calc::deutsch, von));
        felder.set_text(calc::Field::ein_zuendwinkel, umgeschrieben("1,85e1", calc::deutsch, von));
        felder.set_text(calc::Field::ein_abstand_e, "");
        const std::string datei = ui::engine_file(felder, von, "NS1 „getunt“");
        const diagramm::EngineFile m = diagramm::read_engine_file(datei, nach);
        QCOMPARE(m.name, std::string("NS1 „getunt“"));
        for (const calc::Field f : ui::motor_felder)
            QCOMPARE(m.motor[eingabe_von(f)], umgeschrieben(felder.text(f), von, nach));
        QCOMPARE(m.motor[diagramm::Eingabe::hub], liest_deutsch ? std::string("41,4") : std::string("41.4"));
        QVERIFY(m.motor[diagramm::Eingabe::drehzahl].empty() && m.motor[diagramm::Eingabe::brennraum].empty());
    }

    // The Steuerdiagramm's engine file, read by the main window: its ten fields in the main
    // window's separators, the rest left to the Steuerdiagramm, the other fields untouched.
    void steuerdiagramm_schreibt_hauptfenster_liest_data() { beide_trennzeichen_data(); }
    void steuerdiagramm_schreibt_hauptfenster_liest() {
        QFETCH(bool, schreibt_deutsch);
        QFETCH(bool, liest_deutsch);
        const calc::Separators von = trennzeichen(schreibt_deutsch), nach = trennzeichen(liest_deutsch);
        diagramm::EngineFile m{"Tuner54", diagramm::start_motor(von)};
        m.motor[diagramm::Eingabe::hub] = umgeschrieben("54,5", calc::deutsch, von);
        m.motor[diagramm::Eingabe::kolbenstand] = umgeschrieben("-0,3", calc::deutsch, von);
        m.motor[diagramm::Eingabe::abstand_e] = "";
        m.motor[diagramm::Eingabe::drehzahl] = "9500";
        m.motor[diagramm::Eingabe::brennraum] = umgeschrieben("6,1", calc::deutsch, von);
        const std::string datei = diagramm::write_engine_file(m, von);
        calc::MemoryFields felder;
        felder.set_text(calc::Field::ein_SZ_A, "175");
        const ui::TakenEngine genommen = ui::take_engine_file(datei, nach, felder);
        QCOMPARE(genommen.name, std::string("Tuner54"));
        for (const calc::Field f : ui::motor_felder)
            QCOMPARE(felder.text(f), umgeschrieben(m.motor[eingabe_von(f)], von, nach));
        QCOMPARE(felder.text(calc::Field::ein_hub), liest_deutsch ? std::string("54,5") : std::string("54.5"));
        QCOMPARE(felder.text(calc::Field::ein_SZ_A), std::string("175"));
    }

    // One largest engine file for both programs: a file handed over of the largest size the
    // Steuerdiagramm opens is taken, one byte more is refused by both with the same reason.
    void eine_groesste_motordatei_data() {
        QTest::addColumn<int>("mehr");
        QTest::newRow("so groß wie erlaubt") << 0;
        QTest::newRow("ein Byte zu groß") << 1;
    }
    void eine_groesste_motordatei() {
        QFETCH(int, mehr);
        std::string inhalt = R"({"varnholt": 1, "fields": {"ein_hub": "44"}})";
        inhalt.resize(diagramm::engine_file_max_bytes + static_cast<std::size_t>(mehr), ' ');
        QVERIFY(QDir().mkpath(uebergabe_ordner()));
        QFile datei(QDir(uebergabe_ordner()).filePath(QStringLiteral("varnholt-motor-gross.json")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(inhalt.data(), static_cast<qint64>(inhalt.size())), static_cast<qint64>(inhalt.size()));
        datei.close();
        const ui::HandedFile genommen = ui::take_handover(QStringLiteral("varnholt-motor-gross.json"));
        QCOMPARE(genommen.fehler, QString());
        calc::MemoryFields felder;
        felder.set_text(calc::Field::ein_hub, "41");
        if (mehr == 0) {
            ui::take_engine_file(genommen.inhalt, calc::deutsch, felder);
            QCOMPARE(felder.text(calc::Field::ein_hub), std::string("44"));
            QCOMPARE(diagramm::read_engine_file(genommen.inhalt, calc::deutsch).motor[diagramm::Eingabe::hub],
                     std::string("44"));
            return;
        }
        try {
            ui::take_engine_file(genommen.inhalt, calc::deutsch, felder);
            QFAIL("taken");
        } catch (const ui::HandoffError& e) {
            QCOMPARE(std::string(e.what()), std::string("zu groß für eine Motordatei"));
        }
        QCOMPARE(felder.text(calc::Field::ein_hub), std::string("41"));
        try {
            diagramm::read_engine_file(genommen.inhalt, calc::deutsch);
            QFAIL("read");
        } catch (const diagramm::EngineFileError& e) {
            QCOMPARE(std::string(e.what()), std::string("zu groß für eine Motordatei"));
        }
    }

    // F2 in the main window: the Steuerdiagramm it starts shows the main window's engine, the
    // file is gone once read, and it is not among the recent files.
    void hauptfenster_oeffnet_das_steuerdiagramm() {
        TForm1 hauptfenster;
        hauptfenster.button_601Click();
        hauptfenster.button_abstand_beispielClick();
        feld(hauptfenster, calc::Field::kolbenstand)->setText(QStringLiteral("-0,3"));
        hauptfenster.show();
        hauptfenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hauptfenster));
        QTest::keyClick(feld(hauptfenster, calc::Field::ein_hub), Qt::Key_F2);
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, QStringLiteral("varnholt-diagramm"));
        QCOMPARE(starts[0].arguments.value(0), QStringLiteral("--handover"));
        const QString name = starts[0].arguments.value(1);

        DiagrammWindow fenster;
        QCOMPARE(diagramm::open_handover(fenster, name), QString());
        for (const calc::Field f : ui::motor_felder)
            QCOMPARE(fenster.eingabe(eingabe_von(f))->text(), feld(hauptfenster, f)->text());
        QCOMPARE(fenster.form().ein_kolben->text(), QStringLiteral("88,6"));
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Motor aus dem Hauptfenster[*] – Varnholt Steuerdiagramm"));
        QVERIFY(fenster.form().drehzahl->text().isEmpty());
        QCOMPARE(diagramm::recent_files(), QStringList{});
        QCOMPARE(dateien(uebergabe_ordner()), QStringList{});
        // Taken once: a second time the hint says it is gone, and the engine stays.
        QVERIFY(!diagramm::open_handover(fenster, name).isEmpty());
        QVERIFY2(fenster.form().hinweis->text().contains(QStringLiteral("nicht mehr da")),
                 qPrintable(fenster.form().hinweis->text()));
        QCOMPARE(fenster.form().ein_kolben->text(), QStringLiteral("88,6"));
    }

    // F2 after the timings were turned into distances: an edge left empty goes as computed with
    // the offset, one typed stays the tuner's; none of them arrives empty and marked.
    void hauptfenster_gibt_berechnete_kanten() {
        TForm1 hauptfenster;
        hauptfenster.button_S51Click();
        hauptfenster.button_SZ_BeispielClick();
        hauptfenster.button_SZ_berechnenClick();
        feld(hauptfenster, calc::Field::ein_abstand_a)->setText(QStringLiteral("27"));
        feld(hauptfenster, calc::Field::ein_abstand_u)->clear();
        feld(hauptfenster, calc::Field::ein_abstand_e)->clear();
        QVERIFY(!feld(hauptfenster, calc::Field::aus_abstand_u_ms)->text().isEmpty());
        QVERIFY(feld(hauptfenster, calc::Field::aus_abstand_u_ms)->text() != feld(hauptfenster, calc::Field::aus_abstand_u)->text());
        hauptfenster.show();
        hauptfenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hauptfenster));
        QTest::keyClick(feld(hauptfenster, calc::Field::ein_hub), Qt::Key_F2);
        QCOMPARE(starts.size(), 1);

        DiagrammWindow fenster;
        QCOMPARE(diagramm::open_handover(fenster, starts[0].arguments.value(1)), QString());
        QCOMPARE(fenster.form().ein_abstand_a->text(), QStringLiteral("27"));
        QCOMPARE(fenster.form().ein_abstand_u->text(), feld(hauptfenster, calc::Field::aus_abstand_u_ms)->text().trimmed());
        QCOMPARE(fenster.form().ein_abstand_e->text(), feld(hauptfenster, calc::Field::aus_abstand_e_ms)->text().trimmed());
        for (const diagramm::Eingabe e : {diagramm::Eingabe::abstand_a, diagramm::Eingabe::abstand_u, diagramm::Eingabe::abstand_e})
            QVERIFY(std::find(fenster.auswertung().fehler.begin(), fenster.auswertung().fehler.end(), e) ==
                    fenster.auswertung().fehler.end());
        // The main window itself is as it was: its edges still empty.
        QVERIFY(feld(hauptfenster, calc::Field::ein_abstand_u)->text().isEmpty());
    }

    // F2 in the Steuerdiagramm while a main window runs: the main window takes the engine at
    // once, as typed, computing nothing; no program is started.
    void steuerdiagramm_gibt_dem_laufenden_hauptfenster() {
        TForm1 hauptfenster;
        const ui::EngineMailbox postfach(uebergabe_ordner(), [&hauptfenster](const ui::HandedFile& datei) {
            hauptfenster.motor_uebernehmen(datei);
        });
        QVERIFY(postfach.open());
        DiagrammWindow fenster;
        fenster.form().button_NS1->click();
        fenster.form().button_beispiel->click();
        fenster.form().kolbenstand->setText(QStringLiteral("-0,3"));
        fenster.form().ein_abstand_e->clear();
        fenster.form().drehzahl->setText(QStringLiteral("9500"));
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QTest::keyClick(fenster.form().ein_bohr, Qt::Key_F2);
        QTRY_COMPARE(feld(hauptfenster, calc::Field::ein_hub)->text(), QStringLiteral("41,4"));
        for (const calc::Field f : ui::motor_felder)
            QCOMPARE(feld(hauptfenster, f)->text(), fenster.eingabe(eingabe_von(f))->text());
        QVERIFY(feld(hauptfenster, calc::Field::aus_hubraum)->text().isEmpty());
        QCOMPARE(feld(hauptfenster, calc::Field::hinweis)->text(), QStringLiteral("Hinweise"));
        QVERIFY(starts.isEmpty());
    }

    // With no main window, "An Hauptfenster übergeben" in the menu starts one with the engine,
    // which goes back under its name while unchanged.
    void steuerdiagramm_ohne_hauptfenster_startet_eines() {
        DiagrammWindow fenster;
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QTest::keyClick(&fenster, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_H);
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, QStringLiteral("varnholt"));
        QCOMPARE(starts[0].arguments.value(0), QStringLiteral("--handover"));

        TForm1 hauptfenster;
        hauptfenster.motor_uebernehmen(ui::take_handover(starts[0].arguments.value(1)));
        for (const calc::Field f : ui::motor_felder)
            QCOMPARE(feld(hauptfenster, f)->text(), fenster.eingabe(eingabe_von(f))->text());
        QCOMPARE(feld(hauptfenster, calc::Field::hinweis)->text(), QStringLiteral("Hinweise"));
        starts.clear();
        hauptfenster.aktion_steuerdiagrammTriggered();
        QCOMPARE(starts.size(), 1);
        const ui::HandedFile zurueck = ui::take_handover(starts[0].arguments.value(1));
        QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(zurueck.inhalt))
                     .object()
                     .value(QStringLiteral("name"))
                     .toString(),
                 QStringLiteral("S51"));
    }

    // A text that is no number is named, and nothing is handed over.
    void keine_zahl_wird_nicht_uebergeben() {
        DiagrammWindow fenster;
        fenster.form().ein_hub->setText(QStringLiteral("4x"));
        QCOMPARE(diagramm::hand_to_main_window(fenster),
                 QStringLiteral("Der Motor kann nicht übergeben werden: Hub: „4x“ ist keine Zahl"));
        QVERIFY(starts.isEmpty());
        QCOMPARE(dateien(uebergabe_ordner()), QStringList{});
    }

    void befehlszeile_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("allein") << "--handover varnholt-motor-a1.json"
                                << "varnholt-motor-a1.json";
        QTest::newRow("mit Qt") << "-reverse --handover varnholt-motor-a1.json"
                                << "varnholt-motor-a1.json";
        QTest::newRow("ohne Namen") << "--handover"
                                    << "error: --handover needs a file name";
        QTest::newRow("zweimal") << "--handover a --handover b"
                                 << "error: --handover given twice";
        QTest::newRow("mit Motor") << "E.json --handover a"
                                   << "error: --handover opens the window with the handed-over engine alone";
        QTest::newRow("mit Export") << "--handover a --sheet s.pdf"
                                    << "error: --handover opens the window with the handed-over engine alone";
    }
    void befehlszeile() {
        QFETCH(QString, args);
        QFETCH(QString, erwartet);
        std::vector<std::string> a;
        for (const QString& s : args.split(QLatin1Char(' '))) a.push_back(s.toStdString());
        // The command line's messages are English at their source, as expected here.
        numtext::sprache_waehlen(numtext::Sprache::englisch);
        const diagramm::CommandLine auftrag = diagramm::read_command_line(a);
        numtext::sprache_waehlen(numtext::Sprache::deutsch);
        const QString gelesen = auftrag.fehler.empty()
                                    ? QString::fromStdString(auftrag.uebergabe.value_or("?"))
                                    : QStringLiteral("error: ") + QString::fromStdString(auftrag.fehler);
        QCOMPARE(gelesen, erwartet);
    }

    // The main window's --handover NAME as bytes: UTF-8 taken as it is, other bytes written
    // visibly and refused as no handed-over name, never taken for the file of U+FFFD.
    void uebergabe_name_als_bytes() {
        QCOMPARE(ui::handover_name("varnholt-motor-a1.json"), QStringLiteral("varnholt-motor-a1.json"));
        QCOMPARE(ui::handover_name("varnholt-motor-\xEF\xBF\xBD.json"), QStringLiteral("varnholt-motor-\uFFFD.json"));
        const QString name = ui::handover_name("varnholt-motor-\xFE.json");
        QCOMPARE(name, QStringLiteral("varnholt-motor-\\xFE.json"));
        QCOMPARE(ui::take_handover(name).fehler, QStringLiteral("„varnholt-motor-\\xFE.json“ ist kein übergebener Motor"));
    }

    // The programs themselves: varnholt and varnholt-diagramm take the file named by --handover
    // from the user's runtime folder, and a running varnholt takes what is dropped into its
    // mailbox.
    void programme_nehmen_die_uebergabe() {
#ifdef _WIN32
        QSKIP("The runtime folder is Linux's; on Windows the programs hand over in the temporary folder");
#else
        const QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        const QString ordner = QDir(laufzeit.path()).filePath(QStringLiteral("varnholt"));
        ui::set_handoff_place({ordner, record_start});
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), laufzeit.path());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const std::string motor = R"({"varnholt": 1, "name": "S51", "fields": {"ein_hub": "44"}})";

        QCOMPARE(ui::start_with_engine(QStringLiteral("varnholt-diagramm"), motor), QString());
        const QString fuer_diagramm = starts.value(0).arguments.value(1);
        QVERIFY(QFile::exists(QDir(ordner).filePath(fuer_diagramm)));
        {
            const Programm diagramm(QStringLiteral(VARNHOLT_DIAGRAMM_EXE),
                                    {QStringLiteral("--handover"), fuer_diagramm}, umgebung);
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QDir(ordner).filePath(fuer_diagramm)), 30000);
        }

        QCOMPARE(ui::start_with_engine(QStringLiteral("varnholt"), motor), QString());
        const QString fuer_hauptfenster = starts.value(1).arguments.value(1);
        const Programm hauptfenster(QStringLiteral(VARNHOLT_EXE), {QStringLiteral("--handover"), fuer_hauptfenster},
                                    umgebung);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QDir(ordner).filePath(fuer_hauptfenster)), 30000);
        // It holds the mailbox now: the next engine goes there, and it takes it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(ordner).filePath(QStringLiteral("hauptfenster.lock"))), 30000);
        QCOMPARE(ui::to_main_window(motor), QString());
        QCOMPARE(starts.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(dateien(QDir(ordner).filePath(QStringLiteral("hauptfenster"))), QStringList{}, 30000);
        QCOMPARE(hauptfenster.prozess.state(), QProcess::Running);
        ui::set_handoff_place({uebergabe_ordner(), record_start});
#endif
    }
};

QTEST_MAIN(UebergabeTest)
#include "handover_test.moc"
