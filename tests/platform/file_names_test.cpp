// The file name offered for an engine's name, and file names as the command line and the file
// dialogs give them; the files' and the hand-over's messages in German and English.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/files.h"
#include "platform/handover.h"
#include "platform/language.h"

namespace {

std::string b(const QByteArray& bytes) { return bytes.toStdString(); }

// A message of the files or the hand-over, made in a folder of its own, as the user reads it.
struct Meldung {
    const char* was;
    std::function<QString(const QDir& ordner)> machen;
    const char* deutsch;
    const char* english;
    // Where a part is Qt's own or a path of the machine: the message's start or end.
    enum { ganz, anfang, ende } teil = ganz;
};

const Meldung meldungen[] = {
    {"not written", [](const QDir&) { return diagramm::not_written(QStringLiteral("/x/S51.csv"), QStringLiteral("Grund")); },
     "„S51.csv“ kann nicht geschrieben werden: Grund", "\"S51.csv\" cannot be written: Grund"},
    {"a folder read", [](const QDir& d) { QByteArray b; return diagramm::lesen(d.path(), 10, b); }, "das ist ein Ordner",
     "that is a folder"},
    {"a folder written over", [](const QDir& d) { return diagramm::save_engine_file(d.path(), {}, {}); },
     "kann nicht geschrieben werden: das ist ein Ordner", "cannot be written: that is a folder", Meldung::ende},
    {"none of two written",
     [](const QDir& d) {
         const diagramm::Writer nichts = [](QIODevice&) { return QString(); };
         return diagramm::schreiben({{d.filePath(QStringLiteral("a.csv")), nichts}, {d.filePath(QStringLiteral("-/b.csv")), nichts}});
     },
     " (keine der Dateien ist geschrieben)", " (none of the files is written)", Meldung::ende},
    {"no name", [](const QDir&) { return diagramm::dateiname(QString(), QStringLiteral(".json")); }, "Motor.json", "Engine.json"},
    {"name not UTF-8", [](const QDir&) { return diagramm::name_not_unicode(); }, "sein Name ist kein gültiges UTF-8",
     "its name is not valid UTF-8"},
    {"the main window's engine", [](const QDir&) { return QString::fromStdString(ui::hauptfenster_name()); },
     "Motor aus dem Hauptfenster", "Engine from the main window"},
    {"not handed over", [](const QDir&) { return ui::take_handover(QStringLiteral("S51.json")).fehler; },
     "„S51.json“ ist kein übergebener Motor", "\"S51.json\" is not an engine handed over"},
    {"gone", [](const QDir&) { return ui::take_handover(QStringLiteral("varnholt-motor-weg123.json")).fehler; },
     "„varnholt-motor-weg123.json“ ist nicht mehr da", "\"varnholt-motor-weg123.json\" no longer exists"},
    {"no main window starts", [](const QDir&) { return ui::to_main_window("{}"); },
     "Das Hauptfenster kann nicht geöffnet werden: „", "The main window cannot be opened: \"", Meldung::anfang},
};

}  // namespace

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    // The messages in the language applied, and in German again after it.
    void meldungen_in_beiden_sprachen_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(meldungen)); ++i) QTest::newRow(meldungen[i].was) << i;
    }
    void meldungen_in_beiden_sprachen() {
        QFETCH(int, index);
        const Meldung& m = meldungen[index];
        QTemporaryDir tmp;
        const QDir ordner(tmp.path());
        // The hand-over in the folder, with a start that fails.
        ui::set_handoff_place({ordner.filePath(QStringLiteral("varnholt")), [](const QString&, const QStringList&) { return false; }});
        for (const auto sprache : {numtext::Sprache::englisch, numtext::Sprache::deutsch}) {
            ui::sprache_anwenden(sprache);
            const QString text = m.machen(ordner);
            const QString erwartet = QString::fromUtf8(sprache == numtext::Sprache::deutsch ? m.deutsch : m.english);
            const bool passt = m.teil == Meldung::anfang ? text.startsWith(erwartet)
                               : m.teil == Meldung::ende ? text.endsWith(erwartet)
                                                         : text == erwartet;
            QVERIFY2(passt, qPrintable(text));
        }
    }

    // The file name offered for an engine: what a file name cannot hold becomes "_", NUL too.
    void dateiname_fuer_den_motor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("datei");
        QTest::newRow("S51") << QStringLiteral("S51") << QStringLiteral("S51.json");
        QTest::newRow("Zeichen") << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j") << QStringLiteral("a_b_c_d_e_f_g_h_i_j.json");
        QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << QStringLiteral("a_b.json");
        QTest::newRow("Steuerzeichen") << QStringLiteral("a\nb\x7f") << QStringLiteral("a_b_.json");
        QTest::newRow("leer") << QStringLiteral("  ") << QStringLiteral("Motor.json");
        QTest::newRow("lang") << QString(300, u'ä') << QString(125, u'ä') + QStringLiteral(".json");
    }
    void dateiname_fuer_den_motor() {
        QFETCH(QString, name);
        QFETCH(QString, datei);
        QCOMPARE(diagramm::dateiname(name, QStringLiteral(".json")), datei);
        QVERIFY(datei.toUtf8().size() <= 255);
    }

    // A name on the command line is taken as its bytes where they are UTF-8, and refused where no
    // text holds them (Qt would decode them with U+FFFD and open another file): refused written
    // visibly, each byte that is not UTF-8 as \xFE.
    void argument_als_datei_data() {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("genommen");
        QTest::addColumn<QString>("sichtbar");
        QTest::newRow("ASCII") << QByteArray("S51.json") << true << QStringLiteral("S51.json");
        QTest::newRow("Umlaute") << QByteArray("M\xC3\xBCller \xCE\xA9.csv") << true << QStringLiteral("Müller Ω.csv");
        QTest::newRow("U+FFFD selbst") << QByteArray("rep\xEF\xBF\xBD.csv") << true << QStringLiteral("rep\uFFFD.csv");
        QTest::newRow("Bytereihenfolgemarke") << QByteArray("\xEF\xBB\xBFS51.json") << true << QStringLiteral("\uFEFFS51.json");
        QTest::newRow("außerhalb der BMP") << QByteArray("\xF0\x9F\x94\xA7.pdf") << true << QStringLiteral("\U0001F527.pdf");
        QTest::newRow("einzelnes Byte") << QByteArray("rep\xFE.csv") << false << QStringLiteral("rep\\xFE.csv");
        QTest::newRow("Folgebyte allein") << QByteArray("a\x80" "b.pdf") << false << QStringLiteral("a\\x80b.pdf");
        QTest::newRow("überlang") << QByteArray("\xC0\xAF.csv") << false << QStringLiteral("\\xC0\\xAF.csv");
        QTest::newRow("überlang, drei Bytes") << QByteArray("\xE0\x80\xAF.csv") << false << QStringLiteral("\\xE0\\x80\\xAF.csv");
        QTest::newRow("abgeschnitten") << QByteArray("x\xE2\x82") << false << QStringLiteral("x\\xE2\\x82");
        QTest::newRow("über U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false << QStringLiteral("\\xF4\\x90\\x80\\x80");
        QTest::newRow("Latin-1") << QByteArray("M\xFCller.json") << false << QStringLiteral("M\\xFCller.json");
#ifdef _WIN32
        // A lone surrogate of the UTF-16 command line.
        QTest::newRow("Ersatzzeichen allein") << QByteArray("\xED\xA0\x80.csv") << false << QStringLiteral("\\uD800.csv");
#else
        QTest::newRow("Ersatzzeichen in UTF-8") << QByteArray("\xED\xA0\x80.csv") << false << QStringLiteral("\\xED\\xA0\\x80.csv");
#endif
    }
    void argument_als_datei() {
        QFETCH(QByteArray, argument);
        QFETCH(bool, genommen);
        QFETCH(QString, sichtbar);
        const std::optional<QString> datei = diagramm::argument_path(b(argument));
        QCOMPARE(datei.has_value(), genommen);
        if (datei) {
            QCOMPARE(*datei, sichtbar);
#ifdef Q_OS_UNIX
            QCOMPARE(QFile::encodeName(*datei), argument);
#endif
        }
        QCOMPARE(diagramm::visible_argument(b(argument)), sichtbar.toStdString());
    }

#ifdef Q_OS_UNIX
    // A file dialog shows a name that is not UTF-8 with U+FFFD: a path of that text whose folder
    // holds such a name is refused, naming the file or folder; one of U+FFFD itself without such
    // a neighbour is not.
    void name_aus_dem_dialog() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QByteArray wurzel = QFile::encodeName(ordner.path());
        const auto anlegen = [&](const QByteArray& name, bool ist_ordner) {
            const QByteArray pfad = wurzel + '/' + name;
            if (ist_ordner) return ::mkdir(pfad.constData(), 0700) == 0;
            const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            return fd >= 0 && ::close(fd) == 0;
        };
        QVERIFY(anlegen("rep\xFE.csv", false));
        QVERIFY(anlegen("ord\xC0\xAF", true));
        QVERIFY(anlegen("echt\xEF\xBF\xBD.csv", false));
        const QDir d(ordner.path());
        const QString ersatz(QChar(0xFFFD));
        QCOMPARE(diagramm::undecodable_on_path(d.filePath(QStringLiteral("rep") + ersatz + QStringLiteral(".csv"))),
                 QStringLiteral("rep\\xFE.csv"));
        QCOMPARE(diagramm::undecodable_on_path(d.filePath(QStringLiteral("ord") + ersatz + ersatz + QStringLiteral("/S51.json"))),
                 QStringLiteral("ord\\xC0\\xAF"));
        QCOMPARE(diagramm::undecodable_on_path(d.filePath(QStringLiteral("echt") + ersatz + QStringLiteral(".csv"))), QString());
        QCOMPARE(diagramm::undecodable_on_path(d.filePath(QStringLiteral("neu") + ersatz + QStringLiteral(".csv"))), QString());
        QCOMPARE(diagramm::undecodable_on_path(d.filePath(QStringLiteral("S51.json"))), QString());
        // Beside its own file the valid name is refused too: the dialog showed both alike.
        QVERIFY(anlegen("rep\xEF\xBF\xBD.csv", false));
        QCOMPARE(diagramm::undecodable_on_path(d.filePath(QStringLiteral("rep") + ersatz + QStringLiteral(".csv"))),
                 QStringLiteral("rep\\xFE.csv"));
        // Qt cannot remove what it cannot name.
        QCOMPARE(::unlink((wurzel + "/rep\xFE.csv").constData()), 0);
        QCOMPARE(::rmdir((wurzel + "/ord\xC0\xAF").constData()), 0);
    }
#endif
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
