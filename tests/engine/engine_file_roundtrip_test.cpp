// The engine file, without a window: written under German settings and read under English
// ones, a name cut at a whole character, inputs the file leaves out empty.

#include <QTest>
#include <string>

#include "calc/commands.h"
#include "engine/engine_file.h"

class EngineFileTest : public QObject {
    Q_OBJECT

private slots:
    void motordatei_hin_und_zurueck() {
        // Written under German settings, read under English ones: the numbers are the same.
        diagramm::EngineFile m{"NS1 getunt", {}};
        calc::MemoryFields ns1;
        calc::voreinstellung_NS1(ns1, calc::deutsch);
        m.motor.felder_setzen(ns1);
        m.motor[diagramm::Eingabe::abstand_a] = "27,25";
        m.motor[diagramm::Eingabe::drehzahl] = "9500";
        m.motor[diagramm::Eingabe::brennraum] = "6,1";
        m.motor[diagramm::Eingabe::ueberstroemer_abwicklung] = "14,5";
        m.motor[diagramm::Eingabe::sta_ziel] = "13,2";
        m.motor[diagramm::Eingabe::auspuffklasse] = "Straßenrennen";
        m.motor[diagramm::Eingabe::anteile] = "0,1; 0,275 0,183;0,092; 0,11; 0,24";
        m.motor[diagramm::Eingabe::abgastemperatur] = "620,5";
        m.motor[diagramm::Eingabe::quetschspalt] = "0,85";
        m.motor[diagramm::Eingabe::dichtung] = "-0,1";
        const std::string text = diagramm::write_engine_file(m, calc::deutsch);
        QVERIFY(text.find("\"pipe.class\": \"gp\"") != std::string::npos);
        QVERIFY(text.find("\"pipe.proportions\": \"0.1 0.275 0.183 0.092 0.11 0.24\"") != std::string::npos);
        QVERIFY(text.find("\"pipe.temperature\": \"620.5\"") != std::string::npos);
        QVERIFY(text.find("\"transfer.developed_width\": \"14.5\"") != std::string::npos);
        QVERIFY(text.find("\"exhaust.sta_target\": \"13.2\"") != std::string::npos);
        QVERIFY(text.find("\"ein_hub\": \"41.4\"") != std::string::npos);
        QVERIFY(text.find("\"clearance\": \"6.1\"") != std::string::npos);
        QVERIFY(text.find("\"head.squish_clearance\": \"0.85\"") != std::string::npos);
        QVERIFY(text.find("\"head.gasket_delta\": \"-0.1\"") != std::string::npos);
        QVERIFY(text.find("head.band_width") == std::string::npos);  // the head's keys only where given
        QVERIFY(text.find(',') == text.find(",\n"));  // no comma other than JSON's own
        const auto zurueck = diagramm::read_engine_file(text, calc::englisch);
        QCOMPARE(zurueck.name, std::string("NS1 getunt"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::hub], std::string("41.4"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::abstand_a], std::string("27.25"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::brennraum], std::string("6.1"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::ueberstroemer_abwicklung], std::string("14.5"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::sta_ziel], std::string("13.2"));
        QVERIFY(zurueck.motor[diagramm::Eingabe::auslass_breite].empty());
        QCOMPARE(zurueck.motor[diagramm::Eingabe::auspuffklasse], std::string("Straßenrennen"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::anteile], std::string("0.1; 0.275; 0.183; 0.092; 0.11; 0.24"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::abgastemperatur], std::string("620.5"));
        QVERIFY(zurueck.motor[diagramm::Eingabe::kanallaenge].empty());
        QCOMPARE(zurueck.motor[diagramm::Eingabe::quetschspalt], std::string("0.85"));
        QCOMPARE(zurueck.motor[diagramm::Eingabe::dichtung], std::string("-0.1"));
        QVERIFY(zurueck.motor[diagramm::Eingabe::quetschbreite].empty());
        // A class or a proportion that is not one is not saved.
        m.motor[diagramm::Eingabe::auspuffklasse] = "Moped";
        QVERIFY_THROWS_EXCEPTION(diagramm::EngineFileError, diagramm::write_engine_file(m, calc::deutsch));
        m.motor[diagramm::Eingabe::auspuffklasse] = "Enduro";
        m.motor[diagramm::Eingabe::anteile] = "0,1; x";
        QVERIFY_THROWS_EXCEPTION(diagramm::EngineFileError, diagramm::write_engine_file(m, calc::deutsch));
        QCOMPARE(diagramm::read_engine_file(text, calc::deutsch).motor[diagramm::Eingabe::kolben], std::string("50"));
        // A text that is not a number is not saved.
        m.motor[diagramm::Eingabe::bohrung] = "48mm";
        QVERIFY_THROWS_EXCEPTION(diagramm::EngineFileError, diagramm::write_engine_file(m, calc::deutsch));
    }

    // A name longer than 255 bytes is cut at the last whole character within them.
    void motordatei_name_an_zeichengrenze_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");
        QTest::newRow("ä über die Grenze") << QString(254, u'a') + QStringLiteral("ä") << 254;
        QTest::newRow("ä bis zur Grenze") << QString(253, u'a') + QStringLiteral("ä") << 255;
        QTest::newRow("€ über die Grenze") << QString(253, u'a') + QStringLiteral("€") << 253;
        QTest::newRow("Emoji") << QString(252, u'a') + QString::fromUtf8("\xf0\x9f\x9a\x80") << 252;
        QTest::newRow("kurz") << QStringLiteral("S51") << 3;
    }
    void motordatei_name_an_zeichengrenze() {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        const std::string text = diagramm::write_engine_file({name.toStdString(), {}}, calc::deutsch);
        const std::string gelesen = diagramm::read_engine_file(text, calc::deutsch).name;
        QCOMPARE(static_cast<int>(gelesen.size()), bytes);
        QVERIFY(name.toStdString().rfind(gelesen, 0) == 0);
        QCOMPARE(QString::fromStdString(gelesen).toStdString(), gelesen);  // whole UTF-8 characters
    }

    // Inputs the file leaves out are empty, the kolbenstand's start text "0" included.
    void motordatei_fehlende_eingaben_leer() {
        const auto m = diagramm::read_engine_file(R"({"varnholt": 1, "fields": {"ein_hub": "44"}})", calc::deutsch);
        QCOMPARE(m.motor[diagramm::Eingabe::hub], std::string("44"));
        for (const diagramm::EingabeInfo& e : diagramm::eingaben)
            if (e.id != diagramm::Eingabe::hub) QVERIFY2(m.motor[e.id].empty(), e.name.data());
    }
};

QTEST_GUILESS_MAIN(EngineFileTest)
#include "engine_file_roundtrip_test.moc"
