// varnholt-diagramm's command line: its version and help, the exports it writes and those it
// refuses, the arguments as it reads them, the pipe's exports, and outputs that overlap.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "diagramm/command_line.h"
#include "numtext/texts.h"
#include "diagramm/exports/export_table.h"
#include "diagramm/exports/exports.h"
#include "engine/engine_file.h"
#include "platform/files.h"
#include "tests/diagramm/fixture.h"

#ifdef Q_OS_LINUX
extern char** environ;

namespace {

// Runs varnholt-diagramm in a folder with arguments as bytes, which QProcess cannot pass: its exit
// code and its error stream.
Lauf diagramm_bytes(const QByteArray& ordner, const QList<QByteArray>& args) {
    QList<QByteArray> alle{QFile::encodeName(QStringLiteral(VARNHOLT_DIAGRAMM_EXE))};
    alle << args;
    std::vector<char*> argv;
    for (QByteArray& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray fehler = ordner + "/stderr.txt";
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    int status = 0;
    if (r != 0 || ::waitpid(pid, &status, 0) != pid) return {-1, {}, {}};
    QFile f(QFile::decodeName(fehler));
    const QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, text};
}

// A file by its bytes, which Qt may not be able to name; its bytes, or nothing where it is not there.
std::optional<QByteArray> bytes_von(const QByteArray& pfad) {
    const int fd = ::open(pfad.constData(), O_RDONLY);
    if (fd < 0) return std::nullopt;
    QByteArray inhalt;
    char puffer[4096];
    for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;) inhalt.append(puffer, n);
    ::close(fd);
    return inhalt;
}

bool bytes_anlegen(const QByteArray& pfad, const QByteArray& inhalt) {
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool ganz = ::write(fd, inhalt.constData(), static_cast<size_t>(inhalt.size())) == inhalt.size();
    return ::close(fd) == 0 && ganz;
}

}  // namespace
#endif

class CommandLineTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    void befehlszeile() {
        const Lauf version = diagramm_exe({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.aus, QStringLiteral("varnholt-diagramm " VARNHOLT_VERSION "\n"
                                             "Copyright (C) 2026 the Varnholt developers\n"
                                             "License GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                                             "This is free software: you are free to change and redistribute it.\n"
                                             "There is NO WARRANTY, to the extent permitted by law.\n"));
        const Lauf deutsch = diagramm_exe({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--version")});
        QCOMPARE(deutsch.code, 0);
        QVERIFY(deutsch.aus.contains(QStringLiteral("Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.")));
        const Lauf hilfe = diagramm_exe({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")});
        QCOMPARE(hilfe.code, 0);
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel DIAMETER FILE.pdf")));
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel-options LIST")));
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel-hole DIAMETER")));
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel and --wheel-hole take millimetres")));
        // Every export's option, as the table of exports has them.
        for (const diagramm::Export& e : diagramm::exporte)
            if (!e.option.empty()) QVERIFY2(hilfe.aus.contains(diagramm::q(e.option) + QLatin1Char(' ')), e.option.data());

        const QString motor = pfad(QStringLiteral("S51.json"));
        QFile f(motor);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(diagramm::write_engine_file({"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch)));
        f.close();
        struct Fall {
            QStringList args;
            int code;
        };
        const Fall faelle[] = {
            {{QStringLiteral("--frob")}, 2},
            {{QStringLiteral("--sheet"), pfad(QStringLiteral("a.pdf"))}, 2},          // no engine
            {{motor, QStringLiteral("--wheel"), QStringLiteral("99"), pfad(QStringLiteral("w.pdf"))}, 2},
            {{motor, QStringLiteral("--table"), QStringLiteral("3"), pfad(QStringLiteral("t.csv"))}, 2},
            {{motor, QStringLiteral("--wheel"), QStringLiteral("200"), pfad(QStringLiteral("w.pdf")), QStringLiteral("--wheel-options"),
              QStringLiteral("arrow,frob")}, 2},
            {{motor, QStringLiteral("--wheel"), QStringLiteral("200"), pfad(QStringLiteral("w.pdf")), QStringLiteral("--wheel-hole"),
              QStringLiteral("61")}, 2},  // beyond 30 % of the diameter
            {{motor, QStringLiteral("--wheel-options"), QStringLiteral("arrow")}, 2},  // without --wheel
            {{motor, QStringLiteral("--table")}, 2},
            {{pfad(QStringLiteral("fehlt.json")), QStringLiteral("--circle"), pfad(QStringLiteral("c.svg"))}, 1},
            {{motor, QStringLiteral("--table"), QStringLiteral("1"), pfad(QStringLiteral("fehlt/t.csv"))}, 1},
            {{motor, QStringLiteral("--sheet"), pfad(QStringLiteral("cli.pdf")), QStringLiteral("--wheel"), QStringLiteral("120"),
              pfad(QStringLiteral("cli-w.pdf")), QStringLiteral("--table"), QStringLiteral("0,5"), pfad(QStringLiteral("cli.csv"))},
             0},
            {{motor, QStringLiteral("--circle"), pfad(QStringLiteral("cli.svg"))}, diagramm::svg_export ? 0 : 1},
        };
        for (const Fall& fall : faelle) {
            const Lauf l = diagramm_exe(fall.args);
            QVERIFY2(l.code == fall.code, qPrintable(fall.args.join(' ') + " -> " + QString::number(l.code) + ": " + l.fehler));
            if (fall.code != 0) QVERIFY(!l.fehler.isEmpty());
        }
        for (const char* name : {"cli.pdf", "cli-w.pdf", "cli.csv"}) QVERIFY(QFileInfo(pfad(QString::fromLatin1(name))).size() > 0);
        QCOMPARE(QFileInfo(pfad(QStringLiteral("cli.svg"))).size() > 0, diagramm::svg_export);
        QFile csv(pfad(QStringLiteral("cli.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().count("\r\n"), 722);
        // An engine that fails a calculation writes nothing.
        auto kaputt = diagramm::start_motor(calc::deutsch);
        kaputt[diagramm::Eingabe::abstand_a] = "50";
        QFile k(pfad(QStringLiteral("kaputt.json")));
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write(QByteArray::fromStdString(diagramm::write_engine_file({"S51", kaputt}, calc::deutsch)));
        k.close();
        const Lauf l = diagramm_exe({k.fileName(), QStringLiteral("--sheet"), pfad(QStringLiteral("nie.pdf"))});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("Auslass")), qPrintable(l.fehler));
        QVERIFY(!QFile::exists(pfad(QStringLiteral("nie.pdf"))));
    }

    // An export onto the engine file or onto another export's file is refused (exit 2), also
    // when the names differ but the files do not.
    void ausgaben_ueberschneiden_sich() {
        const QString ordner = pfad(QStringLiteral("schnitt"));
        QVERIFY(QDir().mkpath(ordner + QStringLiteral("/unter")));
        const QByteArray inhalt = QByteArray::fromStdString(
            diagramm::write_engine_file({"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch));
        QVERIFY(anlegen(ordner + QStringLiteral("/E.json"), inhalt));
        QVERIFY(anlegen(ordner + QStringLiteral("/x.pdf"), "altes Blatt"));
        QList<QStringList> faelle = {
            {QStringLiteral("E.json"), QStringLiteral("--table"), QStringLiteral("1"), QStringLiteral("E.json")},
            {QStringLiteral("E.json"), QStringLiteral("--table"), QStringLiteral("1"), QStringLiteral("unter/../E.json")},
            {QStringLiteral("E.json"), QStringLiteral("--sheet"), ordner + QStringLiteral("/E.json")},
            {QStringLiteral("E.json"), QStringLiteral("--sheet"), QStringLiteral("x.pdf"), QStringLiteral("--wheel"),
             QStringLiteral("200"), QStringLiteral("x.pdf")},
            {QStringLiteral("E.json"), QStringLiteral("--sheet"), QStringLiteral("neu.pdf"), QStringLiteral("--table"),
             QStringLiteral("1"), QStringLiteral("./unter/../neu.pdf")},
        };
#ifdef Q_OS_UNIX
        // A link to the engine file, and a dangling one to another export's file.
        QVERIFY(QFile::link(ordner + QStringLiteral("/E.json"), ordner + QStringLiteral("/verweis.json")));
        QVERIFY(QFile::link(ordner + QStringLiteral("/neu.pdf"), ordner + QStringLiteral("/unter/neu-verweis.pdf")));
        faelle << QStringList{QStringLiteral("E.json"), QStringLiteral("--circle"), QStringLiteral("verweis.json")}
               << QStringList{QStringLiteral("E.json"), QStringLiteral("--sheet"), QStringLiteral("unter/neu-verweis.pdf"),
                              QStringLiteral("--table"), QStringLiteral("1"), QStringLiteral("neu.pdf")};
#endif
        for (const QStringList& args : faelle) {
            const Lauf l = diagramm_exe(QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + args, ordner);
            QVERIFY2(l.code == 2, qPrintable(args.join(' ') + " -> " + QString::number(l.code) + ": " + l.fehler));
            QVERIFY2(l.fehler.contains(QStringLiteral("engine file")) || l.fehler.contains(QStringLiteral("the same file")),
                     qPrintable(l.fehler));
        }
        QCOMPARE(bytes(ordner + QStringLiteral("/E.json")), inhalt);
        QCOMPARE(bytes(ordner + QStringLiteral("/x.pdf")), QByteArray("altes Blatt"));
        QVERIFY(!QFile::exists(ordner + QStringLiteral("/neu.pdf")));
    }

    // The command line as the program reads it: what each argument becomes, or the true message.
    void befehlszeile_gelesen_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("erwartet");
        const auto z = [](const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); };
        QTest::newRow("Datei mit Strich") << z("E.json --sheet -x.pdf --circle c.svg") << "E.json | sheet -x.pdf | circle c.svg";
        QTest::newRow("-reverse") << z("-reverse E.json") << "E.json | qt -reverse";
        QTest::newRow("-platform") << z("-platform offscreen E.json --table 1 t.csv") << "E.json | table 1 t.csv | qt -platform offscreen";
        QTest::newRow("--platform") << z("E.json --platform offscreen") << "E.json | qt --platform offscreen";
        QTest::newRow("-style=") << z("-style=fusion E.json") << "E.json | qt -style=fusion";
        QTest::newRow("-style") << z("-style fusion -stylesheet s.qss -qwindowtitle T E.json")
                                << "E.json | qt -style fusion -stylesheet s.qss -qwindowtitle T";
        QTest::newRow("Qt-Wert wie Datei") << z("-display :1 --sheet -reverse E.json") << "E.json | sheet -reverse | qt -display :1";
        QTest::newRow("Durchmesser negativ") << z("E.json --wheel -200 w.pdf") << "E.json | wheel -200 w.pdf";
        QTest::newRow("nach --") << z("--sheet s.pdf -- -x.json") << "-x.json | sheet s.pdf";
        QTest::newRow("--help") << z("--help") << " | help";
        QTest::newRow("--help mit Qt") << z("-reverse --help") << " | help | qt -reverse";
        QTest::newRow("Wert fehlt") << z("E.json --sheet") << "error: --sheet needs a file";
        QTest::newRow("Option statt Datei") << z("E.json --sheet --circle c.svg") << "error: --sheet needs a file, not the option --circle";
        QTest::newRow("Scheibe ohne Datei") << z("E.json --wheel 200") << "error: --wheel needs a diameter and a file";
        QTest::newRow("Tabelle, Option") << z("E.json --table 1 --sheet s.pdf") << "error: --table needs a step and a file, not the option --sheet";
        QTest::newRow("Qt-Wert fehlt") << z("E.json -platform") << "error: -platform needs a value";
        QTest::newRow("unbekannt") << z("-x E.json") << "error: unknown option -x";
        QTest::newRow("unbekannt lang") << z("E.json --frob") << "error: unknown option --frob";
        QTest::newRow("zwei Motoren") << z("E.json F.json") << "error: one engine file at most, not 'E.json' and 'F.json'";
        QTest::newRow("zweimal") << z("E.json --sheet a.pdf --sheet b.pdf") << "error: --sheet given twice";
        QTest::newRow("kein Motor") << z("--sheet a.pdf") << "error: the exports need an engine file";
        QTest::newRow("--help nicht allein") << z("--help E.json") << "error: --help stands alone";
        QTest::newRow("Auspuff") << z("E.json --pipe-patterns m.pdf --pipe-dxf m.dxf --pipe-table m.csv")
                                 << "E.json | pipe-patterns m.pdf | pipe-dxf m.dxf | pipe-table m.csv";
        QTest::newRow("Auspuff ohne Datei") << z("E.json --pipe-dxf") << "error: --pipe-dxf needs a file";
    }
    void befehlszeile_gelesen() {
        QFETCH(QStringList, args);
        QFETCH(QString, erwartet);
        std::vector<std::string> a;
        for (const QString& s : args) a.push_back(s.toStdString());
        // The command line's messages are English at their source, as expected here.
        numtext::sprache_waehlen(numtext::Sprache::englisch);
        const diagramm::CommandLine auftrag = diagramm::read_command_line(a);
        numtext::sprache_waehlen(numtext::Sprache::deutsch);
        QString gelesen;
        if (!auftrag.fehler.empty()) {
            gelesen = QStringLiteral("error: ") + QString::fromStdString(auftrag.fehler);
        } else {
            QStringList teile{QString::fromStdString(auftrag.motor.value_or(""))};
            // Each export asked for by its option without the dashes, its value and its file.
            for (std::size_t i = 0; i < diagramm::exporte.size(); ++i)
                if (const auto& d = auftrag.dateien[i])
                    teile << QString::fromStdString(std::string(diagramm::exporte[i].option.substr(2)) +
                                                    (diagramm::exporte[i].wert.empty() ? "" : " " + d->wert) + " " + d->datei);
            if (auftrag.hilfe) teile << QStringLiteral("help");
            QStringList qt;
            for (const std::string& q : auftrag.qt) qt << QString::fromStdString(q);
            if (!qt.isEmpty()) teile << QStringLiteral("qt ") + qt.join(QLatin1Char(' '));
            gelesen = teile.join(QStringLiteral(" | "));
        }
        QCOMPARE(gelesen, erwartet);
    }

    // File names as bytes: one that is not UTF-8 is refused, for the engine file, each export and
    // the handover alike, written visibly; U+FFFD itself and a byte order mark are names as any.
    void namen_als_bytes_data() {
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<QString>("erwartet");
        const QString falsch = QLatin1Char(' ') + QString::fromStdString(std::string(diagramm::not_unicode));
        QTest::newRow("Motor") << QByteArrayList{"E\xFE.json", "--sheet", "s.pdf"}
                               << QStringLiteral("the engine file's name 'E\\xFE.json'") + falsch;
        QTest::newRow("Motor im Fenster") << QByteArrayList{"\xC0\xAF.json"}
                                          << QStringLiteral("the engine file's name '\\xC0\\xAF.json'") + falsch;
        QTest::newRow("Übergabe") << QByteArrayList{"--handover", "varnholt-motor-\x80.json"}
                                  << QStringLiteral("--handover: the file name 'varnholt-motor-\\x80.json'") + falsch;
        for (const diagramm::Export& e : diagramm::exporte) {
            if (e.option.empty()) continue;
            QByteArrayList args{"E.json", QByteArray(e.option.data(), static_cast<qsizetype>(e.option.size()))};
            if (!e.wert.empty()) args << "1";
            const QByteArray endung(e.endung.data(), static_cast<qsizetype>(e.endung.size()));
            QTest::newRow(e.option.data()) << (args << "n\xED\xA0\x80" + endung)
                                           << QString::fromUtf8(e.option.data(), static_cast<qsizetype>(e.option.size())) +
                                                  QStringLiteral(": the file name '") +
                                                  QString::fromStdString(diagramm::visible_argument("n\xED\xA0\x80" + endung.toStdString())) +
                                                  QLatin1Char('\'') + falsch;
        }
        QTest::newRow("U+FFFD selbst") << QByteArrayList{"E\xEF\xBF\xBD.json", "--table", "1", "rep\xEF\xBF\xBD.csv"} << QString();
        QTest::newRow("Bytereihenfolgemarke") << QByteArrayList{"\xEF\xBB\xBF" "E.json", "--sheet", "\xEF\xBB\xBFs.pdf"} << QString();
    }
    void namen_als_bytes() {
        QFETCH(QByteArrayList, args);
        QFETCH(QString, erwartet);
        std::vector<std::string> a;
        for (const QByteArray& s : args) a.push_back(s.toStdString());
        // The command line's messages are English at their source, as expected here.
        numtext::sprache_waehlen(numtext::Sprache::englisch);
        const diagramm::CommandLine auftrag = diagramm::read_command_line(a);
        numtext::sprache_waehlen(numtext::Sprache::deutsch);
        QCOMPARE(QString::fromStdString(auftrag.fehler), erwartet);
#ifdef Q_OS_UNIX
        // The bytes Qt opens the file under: the argument's own.
        if (erwartet.isEmpty() && auftrag.motor) QCOMPARE(QFile::encodeName(*diagramm::argument_path(*auftrag.motor)), args[0]);
#else
        if (erwartet.isEmpty() && auftrag.motor) QCOMPARE(diagramm::argument_path(*auftrag.motor)->toUtf8(), args[0]);
#endif
    }

#ifdef Q_OS_LINUX
    // The same through the program (Linux alone: names as bytes): refused, exit 2, before any file
    // is read, the file of the name decoded with U+FFFD untouched and none of the name written;
    // the name of U+FFFD itself writes its own file, not its neighbour's.
    void namen_als_bytes_ausgefuehrt() {
        const QString ordner = pfad(QStringLiteral("bytes"));
        QVERIFY(QDir().mkpath(ordner));
        const QByteArray o = QFile::encodeName(ordner);
        const QByteArray motor = QByteArray::fromStdString(diagramm::write_engine_file({"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch));
        QVERIFY(bytes_anlegen(o + "/E.json", motor));
        QVERIFY(bytes_anlegen(o + "/E\xEF\xBF\xBD.json", motor));
        QVERIFY(bytes_anlegen(o + "/rep\xEF\xBF\xBD.csv", "alt"));
        Lauf l = diagramm_bytes(o, {"--lang", "en", o + "/E.json", "--table", "1", o + "/rep\xFE.csv"});
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(QStringLiteral("--table: the file name '") + ordner + QStringLiteral("/rep\\xFE.csv' is not valid UTF-8")),
                 qPrintable(l.fehler));
        QCOMPARE(bytes_von(o + "/rep\xEF\xBF\xBD.csv"), std::optional<QByteArray>("alt"));
        QVERIFY(!bytes_von(o + "/rep\xFE.csv"));
        // Every export of a name that is not UTF-8, and an engine file of one.
        for (const QByteArray& name : {QByteArray("a\x80"), QByteArray("\xC0\xAF"), QByteArray("\xF5")}) {
            for (const diagramm::Export& e : diagramm::exporte) {
                if (e.option.empty()) continue;
                QByteArrayList args{"E.json", QByteArray(e.option.data(), static_cast<qsizetype>(e.option.size()))};
                if (!e.wert.empty()) args << (e.scheibe ? "200" : "1");
                args << name + ".x";
                l = diagramm_bytes(o, QByteArrayList{"--lang", "en", o + "/E.json"} + args.mid(1));
                QVERIFY2(l.code == 2 && l.fehler.contains(QStringLiteral("is not valid UTF-8")), qPrintable(l.fehler));
                QVERIFY(!bytes_von(o + '/' + name + ".x"));
            }
            l = diagramm_bytes(o, {"--lang", "en", o + "/E" + name + ".json", "--sheet", o + "/s.pdf"});
            QCOMPARE(l.code, 2);
            QVERIFY2(l.fehler.contains(QStringLiteral("the engine file's name '")), qPrintable(l.fehler));
            QVERIFY(!bytes_von(o + "/s.pdf"));
        }
        // U+FFFD itself: its own files, the neighbour of the other bytes as it was.
        QVERIFY(bytes_anlegen(o + "/rep\xFE.csv", "nachbar"));
        l = diagramm_bytes(o, {o + "/E\xEF\xBF\xBD.json", "--table", "1", o + "/rep\xEF\xBF\xBD.csv"});
        QVERIFY2(l.code == 0, qPrintable(l.fehler));
        QVERIFY(bytes_von(o + "/rep\xEF\xBF\xBD.csv")->startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes_von(o + "/rep\xFE.csv"), std::optional<QByteArray>("nachbar"));
        QCOMPARE(::unlink((o + "/rep\xFE.csv").constData()), 0);
    }
#endif

    // Names beyond ASCII and beyond the ANSI code page of Windows (Ω, ł, 🔧) for the engine file and
    // every export: each written under its own name, on Windows too, where argv would garble them.
    void namen_ausserhalb_ascii() {
        const QString ordner = pfad(QStringLiteral("namen"));
        QVERIFY(QDir().mkpath(ordner));
        diagramm::Motor m = diagramm::start_motor(calc::deutsch);
        m[diagramm::Eingabe::drehzahl] = "11500";
        m[diagramm::Eingabe::auspuffklasse] = "Motocross";
        m[diagramm::Eingabe::auslassflaeche] = "1045";
        // An exhaust window, for the port map.
        m[diagramm::Eingabe::auslass_breite] = "26";
        m[diagramm::Eingabe::auslass_hoehe] = "15";
        const QString stamm = QStringLiteral("Łódź Ω \U0001F527");
        if (!anlegen(ordner + QLatin1Char('/') + stamm + QStringLiteral(".json"),
                     QByteArray::fromStdString(diagramm::write_engine_file({"S51", m}, calc::deutsch))))
            QSKIP("the file system holds no such name here (Wine under a locale that is not installed)");
        QStringList args{stamm + QStringLiteral(".json")}, dateien;
        for (const diagramm::Export& e : diagramm::exporte) {
            if (e.option.empty() || (e.svg && !diagramm::svg_export)) continue;
            args << QString::fromUtf8(e.option.data(), static_cast<qsizetype>(e.option.size()));
            if (!e.wert.empty()) args << (e.scheibe ? QStringLiteral("200") : QStringLiteral("1"));
            dateien << stamm + QString::fromUtf8(e.endung.data(), static_cast<qsizetype>(e.endung.size()));
            args << dateien.back();
        }
        const Lauf l = diagramm_exe(args, ordner);
        QVERIFY2(l.code == 0, qPrintable(l.fehler));
        for (const QString& d : dateien) QVERIFY2(QFileInfo(ordner + QLatin1Char('/') + d).size() > 0, qPrintable(d));
        QCOMPARE(QDir(ordner).entryList(QDir::Files).size(), dateien.size() + 1);
    }

    // The pipe's exports from the command line: the patterns as PDF and DXF and the table as CSV,
    // with the sheet; where the pipe fails or is not asked for, none of them and no sheet.
    void auspuff_exporte_befehlszeile() {
        const QString ordner = pfad(QStringLiteral("rohr"));
        QVERIFY(QDir().mkpath(ordner));
        diagramm::Motor m = diagramm::start_motor(calc::deutsch);
        m[diagramm::Eingabe::drehzahl] = "11500";
        m[diagramm::Eingabe::auspuffklasse] = "Motocross";
        m[diagramm::Eingabe::auslassflaeche] = "1045";
        m[diagramm::Eingabe::nahtzugabe] = "8";
        const auto anlegen_motor = [&](const QString& name, const diagramm::Motor& motor) {
            return anlegen(ordner + QLatin1Char('/') + name,
                           QByteArray::fromStdString(diagramm::write_engine_file({"S51", motor}, calc::deutsch)));
        };
        QVERIFY(anlegen_motor(QStringLiteral("E.json"), m));
        const QStringList exporte = {QStringLiteral("--sheet"),         QStringLiteral("b.pdf"),
                                     QStringLiteral("--pipe-patterns"), QStringLiteral("m.pdf"),
                                     QStringLiteral("--pipe-dxf"),      QStringLiteral("m.dxf"),
                                     QStringLiteral("--pipe-table"),    QStringLiteral("m.csv")};
        Lauf l = diagramm_exe(QStringList{QStringLiteral("E.json")} + exporte, ordner);
        QVERIFY2(l.code == 0, qPrintable(l.fehler));
        QVERIFY(bytes(ordner + QStringLiteral("/m.pdf")).startsWith("%PDF"));
        const QByteArray dxf = bytes(ordner + QStringLiteral("/m.dxf"));
        QVERIFY(dxf.contains("LWPOLYLINE") && dxf.contains("Gegenkonus") && dxf.contains("Teil 1 von 1"));
        const QStringList csv = QString::fromUtf8(bytes(ordner + QStringLiteral("/m.csv")).mid(3))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 7);
        QVERIFY2(csv[0].startsWith(QStringLiteral("Abschnitt;Länge (mm);d ein (mm)")), qPrintable(csv[0]));
        QCOMPARE(csv[3].section(QLatin1Char(';'), 0, 5),
                 QStringLiteral("Diffusor 2;104,7;79,4;100,3;11,38;Kegelwinkel außerhalb 5° bis 9°"));
        for (const char* name : {"b.pdf", "m.pdf", "m.dxf", "m.csv"}) QVERIFY(QFile::remove(ordner + QLatin1Char('/') + QLatin1String(name)));
        // A port longer than the header, and no class at all: nothing written, the reason named.
        diagramm::Motor lang = m;
        lang[diagramm::Eingabe::kanallaenge] = "500";
        diagramm::Motor ohne = m;
        ohne[diagramm::Eingabe::auspuffklasse].clear();
        QVERIFY(anlegen_motor(QStringLiteral("lang.json"), lang));
        QVERIFY(anlegen_motor(QStringLiteral("ohne.json"), ohne));
        // The reasons by their ASCII letters: on Windows the message reaches standard error in
        // the ANSI code page, not in UTF-8.
        for (const auto& [datei, grund] : {std::pair{QStringLiteral("lang.json"), QStringLiteral("(korrekte) Kanall")},
                                          std::pair{QStringLiteral("ohne.json"), QStringLiteral("Motorklasse")}}) {
            l = diagramm_exe(QStringList{datei} + exporte, ordner);
            QCOMPARE(l.code, 1);
            QVERIFY2(l.fehler.contains(grund), qPrintable(l.fehler));
            for (const char* name : {"b.pdf", "m.pdf", "m.dxf", "m.csv"})
                QVERIFY(!QFile::exists(ordner + QLatin1Char('/') + QLatin1String(name)));
        }
        // Without a pipe asked for, the sheet alone is written as before.
        l = diagramm_exe({QStringLiteral("ohne.json"), QStringLiteral("--sheet"), QStringLiteral("b.pdf")}, ordner);
        QCOMPARE(l.code, 0);
    }

    // The same through the program: a file beginning with "-" is written, Qt's -reverse takes no
    // engine file, and a negative diameter is named as such.
    void befehlszeile_ausgefuehrt() {
        const QString ordner = pfad(QStringLiteral("zeile"));
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(anlegen(ordner + QStringLiteral("/E.json"), QByteArray::fromStdString(diagramm::write_engine_file(
                                                                  {"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch))));
        Lauf l = diagramm_exe({QStringLiteral("E.json"), QStringLiteral("--sheet"), QStringLiteral("-x.pdf"), QStringLiteral("--table"),
                               QStringLiteral("1"), QStringLiteral("t.csv")},
                              ordner);
        QCOMPARE(l.code, 0);
        QVERIFY(bytes(ordner + QStringLiteral("/-x.pdf")).startsWith("%PDF"));
        QVERIFY(bytes(ordner + QStringLiteral("/t.csv")).startsWith("\xEF\xBB\xBF"));
        l = diagramm_exe({QStringLiteral("-reverse"), QStringLiteral("E.json"), QStringLiteral("--table"), QStringLiteral("2"),
                          QStringLiteral("r.csv")},
                         ordner);
        QCOMPARE(l.code, 0);
        QVERIFY(QFile::exists(ordner + QStringLiteral("/r.csv")));
        l = diagramm_exe({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("E.json"), QStringLiteral("--wheel"),
                          QStringLiteral("-200"), QStringLiteral("w.pdf")},
                         ordner);
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(QStringLiteral("the diameter is a number from 100 to 300 (mm), not '-200'")), qPrintable(l.fehler));
        QVERIFY(!QFile::exists(ordner + QStringLiteral("/w.pdf")));
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
