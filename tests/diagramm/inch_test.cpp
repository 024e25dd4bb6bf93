// The Steuerdiagramm window with its lengths in inches: the inputs and the figures shown in inches
// (each length figure the exact quotient mm / 25,4 rounded, tests/engine/inch_check.h), an input
// typed in inches kept as millimetres, the switch one change to undo, back to the millimetres'
// texts exactly, and the engine file noting the unit while it keeps millimetres.
#include <QBuffer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUndoStack>

#include "diagramm/exports/export_table.h"
#include "diagramm/pictures/auspuff_seitenansicht.h"
#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/kolbenweg.h"
#include "diagramm/window/gradscheibe_dialog.h"
#include "engine/engine_file.h"
#include "platform/settings.h"
#include "tests/diagramm/fixture.h"
#include "tests/engine/inch_check.h"

using calc::Laengeneinheit;
using diagramm::Eingabe;

class InchTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    void switchedToInchesAndBack() {
        DiagrammWindow f;
        fenster_eingeben(f);
        f.eingabe(Eingabe::drehzahl)->setText(QStringLiteral("9000"));
        const diagramm::Motor mm_motor = f.motor();
        std::map<int, QString> mm_texte, mm_kennwerte;
        for (const diagramm::EingabeInfo& e : diagramm::eingaben) mm_texte[static_cast<int>(e.id)] = f.eingabe(e.id)->text();
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) mm_kennwerte[static_cast<int>(k.id)] = kennwert(f, k.id);
        const int schritte = f.aenderungen()->count();
        f.aenderungen()->setClean();

        f.einheit_setzen(Laengeneinheit::zoll);
        QCOMPARE(f.aenderungen()->count(), schritte + 1);
        QVERIFY(f.isWindowModified());
        QCOMPARE(f.eingabe(Eingabe::hub)->text(), QStringLiteral("1,7323"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("einheit_ein_hub"))->text(), QStringLiteral("in"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("einheit_zuendabstand"))->text(), QStringLiteral("in v. OT"));
        QVERIFY(f.motor() == mm_motor);
        int laengen = 0;
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) {
            const QString text = kennwert(f, k.id);
            const auto& wert = f.auswertung().werte[static_cast<std::size_t>(k.id)];
            if (!diagramm::ist_laenge(k.einheit) || !wert) {
                QCOMPARE(text, mm_kennwerte[static_cast<int>(k.id)]);
                continue;
            }
            ++laengen;
            QCOMPARE(zoll_pruefung::gerundet(*wert, text.toStdString(), static_cast<int>(k.muster) + 2, calc::deutsch),
                     std::string());
        }
        QCOMPARE(laengen, 6);
        QVERIFY(f.tafel(diagramm::Tafel::kennwerte)->item(0, 1)->text() == QStringLiteral("in"));
        for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
            const QString text = f.eingabe(e.id)->text();
            if (!diagramm::ist_laenge(e.einheit) || text.isEmpty()) {
                QCOMPARE(text, mm_texte[static_cast<int>(e.id)]);
                continue;
            }
            const auto mm = calc::zahl_lesen(mm_texte[static_cast<int>(e.id)].toStdString(), calc::deutsch);
            QCOMPARE(zoll_pruefung::gerundet(static_cast<double>(*mm), text.toStdString(), 4, calc::deutsch), std::string());
        }

        // Typed in inches: the engine takes the exact millimetres; undo shows the inches made before.
        f.eingabe(Eingabe::hub)->setText(QStringLiteral("1,75"));
        QCOMPARE(f.motor()[Eingabe::hub], std::string("44,45"));
        QCOMPARE(kennwert(f, K::hub_effektiv).trimmed(), QStringLiteral("1,751"));
        const QString datei = pfad(QStringLiteral("zoll.json"));
        QVERIFY(f.motor_speichern(datei));
        const diagramm::EngineFile gelesen = diagramm::read_engine_file(bytes(datei).toStdString(), calc::deutsch);
        QCOMPARE(gelesen.einheit, Laengeneinheit::zoll);
        QCOMPARE(gelesen.motor[Eingabe::hub], std::string("44,45"));
        // The save as one change, then the typing.
        f.aenderungen()->undo();
        QCOMPARE(f.eingabe(Eingabe::hub)->text(), QStringLiteral("1,7500"));
        f.aenderungen()->undo();
        QCOMPARE(f.eingabe(Eingabe::hub)->text(), QStringLiteral("1,7323"));
        f.aenderungen()->undo();
        QCOMPARE(f.einheit(), Laengeneinheit::mm);
        for (const diagramm::EingabeInfo& e : diagramm::eingaben) QCOMPARE(f.eingabe(e.id)->text(), mm_texte[static_cast<int>(e.id)]);
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) QCOMPARE(kennwert(f, k.id), mm_kennwerte[static_cast<int>(k.id)]);
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("einheit_ein_hub"))->text(), QStringLiteral("mm"));
        // A new engine takes the unit chosen last.
        f.einheit_setzen(Laengeneinheit::zoll);
        QCOMPARE(diagramm::laengeneinheit(), Laengeneinheit::zoll);
        f.einheit_setzen(Laengeneinheit::mm);
        QCOMPARE(diagramm::laengeneinheit(), Laengeneinheit::mm);
    }

    // The degree wheel's dialog in inches: its range in whole tenths within 100 to 300 mm, the
    // diameters shown in inches, those left alone kept in millimetres, those typed converted, the
    // hole's limit the one shown.
    void wheelDialogInInches() {
        diagramm::GradscheibeDialog d(calc::deutsch, Laengeneinheit::zoll);
        QCOMPARE(d.label_durchmesser->text(), QStringLiteral("&Durchmesser (4,0 bis 11,8 in):"));
        const diagramm::Gradscheibenoptionen bisher{.durchmesser_mm = 250, .mittelloch_mm = 22.5};
        d.setzen(bisher);
        QCOMPARE(d.durchmesser->text(), QStringLiteral("9,8 in"));
        QCOMPARE(d.mittelloch->text(), QStringLiteral("0,886"));
        QVERIFY(d.optionen() == bisher);
        d.durchmesser->setValue(8);
        d.mittelloch->setText(QStringLiteral("1,5"));
        QCOMPARE(d.optionen()->durchmesser_mm, 203.2);
        QCOMPARE(d.optionen()->mittelloch_mm, 38.1);
        d.mittelloch->setText(QStringLiteral("2,401"));
        QVERIFY(!d.optionen() && !d.knoepfe->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(d.hinweis->text(), QStringLiteral("Das Mittelloch ist leer oder eine Zahl von 0 bis 2,400 in (30 % des Durchmessers)."));
        d.mittelloch->setText(QStringLiteral("2,4"));
        QCOMPARE(d.optionen()->mittelloch_mm, 60.96);
    }

    // The wheel's PDF of a window in inches names its diameters in inches, each the exact quotient
    // rounded to the three decimals shown, and its check bar is 4 in; no millimetres are named.
    void wheelPdfInInches() {
        if (!programm_da(QStringLiteral("pdftotext"))) QSKIP("pdftotext (poppler-utils) is not installed");
        DiagrammWindow f;
        f.einheit_setzen(Laengeneinheit::zoll);
        const QString datei = pfad(QStringLiteral("scheibe.pdf"));
        QCOMPARE(diagramm::gradscheibe_pdf(datei, f.blatt(), {.durchmesser_mm = 250, .mittelloch_mm = 40.5}), QString());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        const auto m = QRegularExpression(QStringLiteral("Ø ([\\d.,]+) in, Mittelloch Ø ([\\d.,]+) in")).match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text.right(200)));
        QCOMPARE(zoll_pruefung::gerundet(250, m.captured(1).toStdString(), 3, f.blatt().sep), std::string());
        QCOMPARE(zoll_pruefung::gerundet(40.5, m.captured(2).toStdString(), 3, f.blatt().sep), std::string());
        QVERIFY2(text.contains(QStringLiteral("\n4 in\n")) && !text.contains(QStringLiteral("mm")), qPrintable(text.right(200)));
        f.einheit_setzen(Laengeneinheit::mm);
    }

    // The piston travel's plot and the pipe's side view in each unit, read back by pdftotext: the
    // axis in the unit with its steps, each edge's label the edge in the unit (in inches the exact
    // quotient rounded to three decimals), the pipe's lengths in the unit; the travel's kept
    // ground keyed by the unit.
    void picturesInTheUnit_data() {
        QTest::addColumn<Laengeneinheit>("einheit");
        QTest::addColumn<QString>("achse");
        QTest::addColumn<QString>("schritt");
        QTest::newRow("mm") << Laengeneinheit::mm << "Kolbenweg unter OT (mm)" << "\n5\n";
        QTest::newRow("in") << Laengeneinheit::zoll << "Kolbenweg unter OT (in)" << "\n0,2\n";
    }
    void picturesInTheUnit() {
        QFETCH(Laengeneinheit, einheit);
        QFETCH(QString, achse);
        QFETCH(QString, schritt);
        if (!programm_da(QStringLiteral("pdftotext"))) QSKIP("pdftotext (poppler-utils) is not installed");
        diagramm::Motor m = diagramm::start_motor(calc::deutsch);
        m[Eingabe::drehzahl] = "11500";
        m[Eingabe::auspuffklasse] = "Motocross";
        m[Eingabe::auslassflaeche] = "1045";
        const diagramm::Auswertung a = diagramm::auswerten(m, calc::deutsch, "1", einheit);
        QVERIFY(a.auspuff.has_value());
        const QString datei = pfad(QStringLiteral("bilder.pdf"));
        {
            QPdfWriter w(datei);
            QPainter p(&w);
            diagramm::kolbenweg_malen(p, QRectF(0, 0, w.width(), w.height() / 2.0), a, calc::deutsch);
            diagramm::auspuff_malen(p, QRectF(0, w.height() / 2.0, w.width(), w.height() / 4.0), a, calc::deutsch);
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(achse) && text.contains(schritt), qPrintable(text));
        const QString zeichen = diagramm::q(calc::einheit_zeichen(einheit));
        int kanten = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto gefunden =
                QRegularExpression(diagramm::kanal_name(k) + QStringLiteral(" ([\\d,]+) ") + zeichen).match(text);
            QVERIFY2(gefunden.hasMatch(), qPrintable(diagramm::kanal_name(k)));
            const std::string zahl = gefunden.captured(1).toStdString();
            if (einheit == Laengeneinheit::zoll)
                QCOMPARE(zoll_pruefung::gerundet(*a.kanten[k], zahl, 3, calc::deutsch), std::string());
            else QCOMPARE(zahl, calc::zahl_schreiben(*a.kanten[k], calc::Muster::f5_2, calc::deutsch));
            ++kanten;
        }
        QCOMPARE(kanten, 3);
        QVERIFY2(text.contains(QStringLiteral("L_t %1 %2 ab Kolbenoberkante").arg(diagramm::q(a.auspuff_texte->resonanzlaenge).trimmed(), zeichen)),
                 qPrintable(text));
        const diagramm::Auswertung in_mm = diagramm::auswerten(m, calc::deutsch, "1");
        QCOMPARE(diagramm::kolbenweg_grund(a) == diagramm::kolbenweg_grund(in_mm), einheit == Laengeneinheit::mm);
    }
};

QTEST_MAIN(InchTest)
#include "inch_test.moc"
