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

#include "diagramm/command_line.h"
#include "diagramm/exports/exports.h"
#include "engine/engine_file.h"
#include "tests/diagramm/fixture.h"

class CommandLineTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    void befehlszeile() {
        const Lauf version = diagramm_exe({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.aus, QStringLiteral("varnholt-diagramm " VARNHOLT_VERSION "\n"
                                             "Copyright (C) 2026 the Varnholt developers\n"
                                             "License GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                                             "This is free software: you are free to change and redistribute it.\n"
                                             "There is NO WARRANTY, to the extent permitted by law.\n"));
        const Lauf hilfe = diagramm_exe({QStringLiteral("--help")});
        QCOMPARE(hilfe.code, 0);
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel DIAMETER FILE.pdf")));
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel-options LIST")));
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel-hole DIAMETER")));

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
            const Lauf l = diagramm_exe(args, ordner);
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
        const diagramm::CommandLine auftrag = diagramm::read_command_line(a);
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
        l = diagramm_exe({QStringLiteral("E.json"), QStringLiteral("--wheel"), QStringLiteral("-200"), QStringLiteral("w.pdf")}, ordner);
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(QStringLiteral("the diameter is a number from 100 to 300 (mm), not '-200'")), qPrintable(l.fehler));
        QVERIFY(!QFile::exists(ordner + QStringLiteral("/w.pdf")));
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
