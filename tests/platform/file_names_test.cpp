// The file name offered for an engine's name.

#include <QTest>

#include "platform/files.h"

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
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
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
