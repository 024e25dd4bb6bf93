// Files under faults, from the window, the exports and the command line: a file that cannot be
// written named, devices that fail writes, a full disk (a small tmpfs where the test may mount
// one), several files written all or none, and targets that are no regular files.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <map>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "diagramm/exports/exports.h"
#include "platform/settings.h"
#include "engine/engine_file.h"
#include "platform/files.h"
#include "platform/handover.h"
#include "tests/diagramm/fixture.h"

namespace {

// Runs `tun` and answers the message box it shows: the box's text, or empty when none showed.
QString meldung_bei(const std::function<void()>& tun) {
    QString text;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                text = box->text();
                box->accept();
            }
    });
    t.start();
    tun();
    return text;
}

// A device that takes `platz` bytes and then fails every write, as a full disk does.
class VollesGeraet final : public QIODevice {
public:
    explicit VollesGeraet(qint64 platz) : platz_(platz) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override {
        if (platz_ == 0) {
            setErrorString(QStringLiteral("Testgerät voll"));
            return -1;
        }
        const qint64 k = std::min(n, platz_);
        platz_ -= k;
        return k;
    }

private:
    qint64 platz_;
};

// A tmpfs of 1 MiB mounted on a folder, unmounted at the end; none where mount is not permitted.
struct KleinesDateisystem {
    QString ordner;
    bool da = false;
    explicit KleinesDateisystem(const QString& o) : ordner(o) {
#ifdef Q_OS_LINUX
        QDir().mkpath(ordner);
        QProcess p;
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=1m"), QStringLiteral("tmpfs"), ordner});
        da = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
#endif
    }
    ~KleinesDateisystem() {
        if (da) QProcess::execute(QStringLiteral("umount"), {ordner});
    }
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;
    // Fills it but for `frei` bytes, with a file of its own each time.
    bool fuellen(qint64 frei, const QString& name) const {
        QFile f(ordner + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return frei == 0;
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size()) {
        }
        return f.resize(std::max<qint64>(0, f.size() - frei));
    }
};

}  // namespace

class FilesTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    void export_fehlschlag_nennt_datei() {
        DiagrammWindow f;
        const QString datei = pfad(QStringLiteral("fehlt/S51.csv"));
        const QString fehler = diagramm::gradtabelle_csv(datei, f.blatt());
        QVERIFY2(fehler.contains(QStringLiteral("„S51.csv“ kann nicht geschrieben werden")), qPrintable(fehler));
        // A good file stays as it was when an export onto it cannot be finished.
        const QString alt = pfad(QStringLiteral("alt.csv"));
        QFile a(alt);
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write("gut");
        a.close();
        QFile::setPermissions(ordner_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool schreibbar = QFileInfo(ordner_.path()).isWritable() && QFile(pfad(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
        if (!schreibbar) {
            QVERIFY(!diagramm::gradtabelle_csv(alt, f.blatt()).isEmpty());
            QFile b(alt);
            QVERIFY(b.open(QIODevice::ReadOnly));
            QCOMPARE(b.readAll(), QByteArray("gut"));
        }
        QFile::setPermissions(ordner_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::remove(pfad(QStringLiteral("probe")));
    }

    // Every export into a device that fails after 1000 bytes reports the device's reason: the
    // PDF writer's, the SVG generator's and the plain writes alike.
    void export_in_volles_geraet_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("Blatt") << 0;
        QTest::newRow("Gradscheibe") << 1;
        QTest::newRow("Steuerkreis") << 2;
        QTest::newRow("Gradtabelle") << 3;
        QTest::newRow("Motordatei") << 4;
    }
    void export_in_volles_geraet() {
        QFETCH(int, art);
        if (art == 2 && !diagramm::svg_export) QSKIP("built without Qt SVG");
        DiagrammWindow f;
        const diagramm::Blatt b = f.blatt();
        VollesGeraet geraet(1000);
        const QString fehler = art == 0   ? diagramm::blatt_pdf(geraet, b)
                               : art == 1 ? diagramm::gradscheibe_pdf(geraet, b, {.durchmesser_mm = 200})
                               : art == 2 ? diagramm::steuerkreis_svg(geraet, b)
                               : art == 3 ? diagramm::gradtabelle_csv(geraet, b)
                                          : diagramm::bytes_schreiben(geraet, QByteArray(2000, ' '));
        QCOMPARE(fehler, QStringLiteral("Testgerät voll"));
    }

    // A full disk during each export, a save and a handover: the old file keeps its bytes, the
    // failure is named with its file and the system's reason (exit 1, a message box in the
    // window), no temporary file is left, and the failed save is not remembered as the last engine.
    void voller_datentraeger() {
        const KleinesDateisystem fs(pfad(QStringLiteral("klein")));
        if (!fs.da) QSKIP("no tmpfs can be mounted here (mount needs root)");
        const QString motor = pfad(QStringLiteral("S51.json"));
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::write_engine_file(
                                   {"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch))));
        const auto in = [&](const char* name) { return fs.ordner + QLatin1Char('/') + QLatin1String(name); };
        QCOMPARE(diagramm_exe({motor, QStringLiteral("--sheet"), in("alt.pdf"), QStringLiteral("--wheel"), QStringLiteral("200"),
                               in("alt-scheibe.pdf"), QStringLiteral("--table"), QStringLiteral("1"), in("alt.csv")})
                     .code,
                 0);
        if (diagramm::svg_export) QCOMPARE(diagramm_exe({motor, QStringLiteral("--circle"), in("alt.svg")}).code, 0);
        // An engine with a pipe, for its patterns and table.
        const QString rohr = pfad(QStringLiteral("rohr.json"));
        diagramm::Motor mit_rohr = diagramm::start_motor(calc::deutsch);
        mit_rohr[diagramm::Eingabe::auspuffklasse] = "Motocross";
        mit_rohr[diagramm::Eingabe::drehzahl] = "11500";
        mit_rohr[diagramm::Eingabe::auslassflaeche] = "1045";
        QVERIFY(anlegen(rohr, QByteArray::fromStdString(diagramm::write_engine_file({"S51", mit_rohr}, calc::deutsch))));
        QCOMPARE(diagramm_exe({rohr, QStringLiteral("--pipe-patterns"), in("alt-muster.pdf"), QStringLiteral("--pipe-dxf"),
                               in("alt.dxf"), QStringLiteral("--pipe-table"), in("alt-rohr.csv")})
                     .code,
                 0);
        DiagrammWindow fenster;
        QVERIFY(fenster.motor_speichern(in("alt.json")));
        QVERIFY(fenster.motor_speichern(motor));  // the last engine: one on a disk with room
        const QString anderswo = pfad(QStringLiteral("anderswo.pdf"));
        QVERIFY(anlegen(anderswo, "altes Blatt"));
        const QStringList dateien = QDir(fs.ordner).entryList(QDir::Files);
        std::map<QString, QByteArray> vorher;
        for (const QString& d : dateien) vorher[d] = bytes(in(d.toUtf8().constData()));
        const auto unveraendert = [&](const char* fall) {
            QCOMPARE(QDir(fs.ordner).entryList(QDir::Files).filter(QStringLiteral("alt")), dateien.filter(QStringLiteral("alt")));
            for (const auto& [d, b] : vorher) QVERIFY2(bytes(in(d.toUtf8().constData())) == b, qPrintable(d + " " + fall));
            QCOMPARE(bytes(anderswo), QByteArray("altes Blatt"));
        };

        // The system's reason, never Qt's "Unknown error" of a buffer that went out in part.
        const QString voll = qt_error_string(ENOSPC);
        // The reason as the program writes it: its exports follow the environment's language,
        // German here, with Qt's own texts in German where Qt's translation is installed.
        QString voll_programm = voll;
        QTranslator qt_deutsch;
        if (qt_deutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            const QString deutsch = qt_deutsch.translate("QIODevice", "No space left on device");
            if (!deutsch.isEmpty()) voll_programm = deutsch;
        }
        struct Fall {
            const char* name;
            QStringList args;
            const char* datei;
            bool mit_rohr = false;
        };
        const Fall faelle[] = {
            {"Blatt", {QStringLiteral("--sheet"), in("alt.pdf")}, "alt.pdf"},
            {"Gradscheibe", {QStringLiteral("--wheel"), QStringLiteral("150"), in("alt-scheibe.pdf")}, "alt-scheibe.pdf"},
            {"Steuerkreis", {QStringLiteral("--circle"), in("alt.svg")}, "alt.svg"},
            {"Gradtabelle", {QStringLiteral("--table"), QStringLiteral("0,5"), in("alt.csv")}, "alt.csv"},
            // All or nothing: the sheet elsewhere, on a disk with room, is not written either.
            {"Blatt und Gradtabelle", {QStringLiteral("--sheet"), anderswo, QStringLiteral("--table"), QStringLiteral("0,5"), in("alt.csv")},
             "alt.csv"},
            {"Schnittmuster PDF", {QStringLiteral("--pipe-patterns"), in("alt-muster.pdf")}, "alt-muster.pdf", true},
            {"Schnittmuster DXF", {QStringLiteral("--pipe-dxf"), in("alt.dxf")}, "alt.dxf", true},
        };
        // 4 and 8 KiB free: each export writes part of itself before the disk is full, a buffer
        // going out whole or in part.
        for (const qint64 frei : {4096, 8192}) {
            QFile::remove(in("fuellung"));
            QVERIFY(fs.fuellen(frei, QStringLiteral("fuellung")));
            for (const Fall& fall : faelle) {
                if (QByteArray(fall.name) == "Steuerkreis" && !diagramm::svg_export) continue;
                const Lauf l = diagramm_exe(QStringList{fall.mit_rohr ? rohr : motor} + fall.args);
                QVERIFY2(l.code == 1, qPrintable(QString::fromLatin1(fall.name) + ": " + QString::number(l.code) + " " + l.fehler));
                QVERIFY2(l.fehler.contains(QStringLiteral("„%1“ kann nicht geschrieben werden: %2")
                                               .arg(QLatin1String(fall.datei), voll_programm)),
                         qPrintable(QString::fromLatin1(fall.name) + ": " + l.fehler));
                unveraendert(fall.name);
            }
        }
        QVERIFY(diagramm_exe({motor, QStringLiteral("--sheet"), anderswo, QStringLiteral("--table"), QStringLiteral("0,5"), in("alt.csv")})
                    .fehler.contains(QStringLiteral("keine der Dateien ist geschrieben")));

        // In-process, 1000 bytes a write through the checked device: its file's buffer goes out in part.
        const auto in_teilen = [](QIODevice& d) {
            diagramm::CheckedDevice aus(d);
            for (int i = 0; i < 40; ++i) aus.write(QByteArray(1000, 'x'));
            return aus.fehler();
        };
        QCOMPARE(diagramm::schreiben({{in("teile.bin"), in_teilen}}),
                 QStringLiteral("„teile.bin“ kann nicht geschrieben werden: %1").arg(voll));
        QVERIFY(!QFileInfo::exists(in("teile.bin")));
        // An engine handed over into a folder on the full disk: the reason, and no file left behind.
        ui::set_handoff_place({in("uebergabe"), [](const QString&, const QStringList&) { return true; }});
        const QString uebergabe = ui::start_with_engine(QStringLiteral("varnholt"), std::string(20000, ' '));
        QVERIFY2(uebergabe.endsWith(QStringLiteral("“ kann nicht geschrieben werden: %1").arg(voll)), qPrintable(uebergabe));
        QCOMPARE(QDir(in("uebergabe")).entryList(QDir::Files | QDir::Hidden), QStringList());

        // Full: the window's save and export.
        QVERIFY(fs.fuellen(0, QStringLiteral("fuellung2")));
        fenster.form().ein_hub->setText(QStringLiteral("45"));
        bool gespeichert = true;
        const QString meldung = meldung_bei([&] { gespeichert = fenster.motor_speichern(in("alt.json")); });
        QVERIFY(!gespeichert);
        QCOMPARE(meldung, QStringLiteral("„alt.json“ kann nicht geschrieben werden: %1").arg(voll));
        QCOMPARE(diagramm::gradtabelle_csv(in("alt.csv"), fenster.blatt()),
                 QStringLiteral("„alt.csv“ kann nicht geschrieben werden: %1").arg(voll));
        unveraendert("Fenster");
        // The pipe's table, smaller than the 4 KiB above, onto the full disk.
        const Lauf tabelle = diagramm_exe({rohr, QStringLiteral("--pipe-table"), in("alt-rohr.csv")});
        QCOMPARE(tabelle.code, 1);
        QVERIFY2(tabelle.fehler.contains(QStringLiteral("„alt-rohr.csv“ kann nicht geschrieben werden: %1").arg(voll_programm)),
                 qPrintable(tabelle.fehler));
        unveraendert("Auspuff CSV");
        QCOMPARE(diagramm::recent_files().value(0), QFileInfo(motor).absoluteFilePath());
    }

#ifdef Q_OS_LINUX
    // A name that is not UTF-8, chosen in the window's file dialogs, which show it with U+FFFD:
    // refused and named, neither the file of U+FFFD opened nor one written beside it.
    void dialog_name_nicht_utf8() {
        const QByteArray o = QFile::encodeName(ordner_.path());
        const auto anlegen_bytes = [](const QByteArray& datei, const QByteArray& inhalt) {
            const int fd = ::open(datei.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const bool ganz = fd >= 0 && ::write(fd, inhalt.constData(), static_cast<size_t>(inhalt.size())) == inhalt.size();
            return fd >= 0 && ::close(fd) == 0 && ganz;
        };
        diagramm::Motor anders = diagramm::start_motor(calc::deutsch);
        anders[diagramm::Eingabe::hub] = "47";
        const QByteArray motor = QByteArray::fromStdString(diagramm::write_engine_file({"S51", anders}, calc::deutsch));
        QVERIFY(anlegen_bytes(o + "/rep\xFE.json", motor));
        QVERIFY(anlegen_bytes(o + "/rep\xEF\xBF\xBD.json", motor));
        QVERIFY(anlegen_bytes(o + "/neu\xC0\xAF.json", "alt"));
        const QString ersatz(QChar(0xFFFD));
        // Answers the file dialog with `datei`, and the message box; the box's text.
        const auto gewaehlt = [&](const QString& datei, const std::function<void()>& tun) {
            QString text;
            QTimer t;
            t.setInterval(10);
            QObject::connect(&t, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                        text = box->text();
                        box->accept();
                    } else if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog != nullptr && dialog->isVisible()) {
                        // The save dialog takes the name from its line edit.
                        dialog->selectFile(datei);
                        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                            name->setText(QFileInfo(datei).fileName());
                        static_cast<QDialog*>(dialog)->accept();
                    }
                }
            });
            t.start();
            tun();
            return text;
        };
        DiagrammWindow f;
        const QString hub = f.form().ein_hub->text();
        QCOMPARE(gewaehlt(pfad(QStringLiteral("rep") + ersatz + QStringLiteral(".json")), [&] { f.aktion_oeffnenTriggered(); }),
                 QStringLiteral("„rep\\xFE.json“ kann nicht geöffnet werden: sein Name ist kein gültiges UTF-8"));
        QCOMPARE(f.form().ein_hub->text(), hub);
        bool gespeichert = true;
        QCOMPARE(gewaehlt(pfad(QStringLiteral("neu") + ersatz + ersatz + QStringLiteral(".json")),
                          [&] { gespeichert = f.aktion_speichern_unterTriggered(); }),
                 QStringLiteral("„neu\\xC0\\xAF.json“ kann nicht geschrieben werden: sein Name ist kein gültiges UTF-8"));
        QVERIFY(!gespeichert);
        QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("neu") + ersatz + ersatz + QStringLiteral(".json"))));
        // Qt cannot remove what it cannot name.
        for (const char* name : {"/rep\xFE.json", "/neu\xC0\xAF.json"}) QCOMPARE(::unlink((o + name).constData()), 0);
    }
#endif

    // In-process, without a full disk: one export that fails leaves the others' targets as they were.
    void alles_oder_nichts() {
        QVERIFY(QDir().mkpath(pfad(QStringLiteral("alles"))));
        const QString a = pfad(QStringLiteral("alles/a.pdf")), b = pfad(QStringLiteral("alles/b.csv"));
        QVERIFY(anlegen(a, "alt a"));
        const QString fehler = diagramm::schreiben(
            {{a, [](QIODevice& d) { return diagramm::bytes_schreiben(d, "neu a"); }},
             {b, [](QIODevice& d) { return diagramm::bytes_schreiben(d, "neu b").isEmpty() ? QStringLiteral("kaputt") : QString(); }}});
        QCOMPARE(fehler, QStringLiteral("„b.csv“ kann nicht geschrieben werden: kaputt (keine der Dateien ist geschrieben)"));
        QCOMPARE(bytes(a), QByteArray("alt a"));
        QCOMPARE(QDir(pfad(QStringLiteral("alles"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.pdf")});
        // On the command line: a table that cannot be written keeps the sheet before it.
        const QString motor = pfad(QStringLiteral("S51.json"));
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::write_engine_file(
                                   {"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch))));
        const Lauf l = diagramm_exe({motor, QStringLiteral("--sheet"), a, QStringLiteral("--table"), QStringLiteral("1"),
                                     pfad(QStringLiteral("fehlt/t.csv"))});
        QCOMPARE(l.code, 1);
        QCOMPARE(bytes(a), QByteArray("alt a"));
    }

    // A device, a FIFO or a folder as the target is refused and stays what it is, on the command
    // line (exit 1, without waiting on the FIFO) and in the window (a message box).
    void ziel_keine_datei_data() {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("grund");
#ifdef Q_OS_UNIX
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) QTest::newRow("Gerät") << QStringLiteral("/dev/full") << "ein Gerät";
        QTest::newRow("FIFO") << QStringLiteral("fifo") << "eine FIFO";
#endif
        QTest::newRow("Ordner") << QStringLiteral("ordner") << "ein Ordner";
    }
    void ziel_keine_datei() {
        QFETCH(QString, ziel);
        QFETCH(QString, grund);
        const auto art = [](const QString& d) {
            const QFileInfo i(d);
            return i.isDir() ? 'd' : i.isFile() ? 'f' : i.exists() ? 's' : '-';
        };
        if (ziel == QLatin1String("ordner")) {
            ziel = pfad(QStringLiteral("ordner"));
            QVERIFY(QDir().mkpath(ziel));
        }
#ifdef Q_OS_UNIX
        if (ziel == QLatin1String("fifo")) {
            ziel = pfad(QStringLiteral("fifo"));
            QFile::remove(ziel);
            QCOMPARE(::mkfifo(QFile::encodeName(ziel).constData(), 0600), 0);
        }
#endif
        const char vorher = art(ziel);
        const QString motor = pfad(QStringLiteral("S51.json"));
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::write_engine_file(
                                   {"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch))));
        const Lauf l = diagramm_exe({motor, QStringLiteral("--table"), QStringLiteral("1"), ziel});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(grund), qPrintable(l.fehler));
        QCOMPARE(art(ziel), vorher);
        DiagrammWindow f;
        const QStringList zuletzt = diagramm::recent_files();
        bool gespeichert = true;
        const QString meldung = meldung_bei([&] { gespeichert = f.motor_speichern(ziel); });
        QVERIFY(!gespeichert);
        QVERIFY2(meldung.contains(QFileInfo(ziel).fileName()) && meldung.contains(grund), qPrintable(meldung));
        QCOMPARE(art(ziel), vorher);
        QCOMPARE(diagramm::recent_files(), zuletzt);
        // Nor is one read as an engine.
        QVERIFY(!f.motor_oeffnen(ziel, false));
    }
};

QTEST_MAIN(FilesTest)
#include "files_test.moc"
