// The Steuerdiagramm window and its exports, on Qt's offscreen platform with German separators:
// the figures against varnholt-batch's answers, live update, failing inputs, engine files, the
// exports read back, and the command line.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "calc/base_calculation.h"
#include "calc/commands.h"
#include "diagramm/bilder.h"
#include "diagramm/bildflaeche.h"
#include "diagramm/exporte.h"
#include "diagramm/fenster.h"
#include "diagramm/motordatei.h"

namespace {

// One request to varnholt-batch, its answer.
QJsonObject batch(const QJsonObject& anfrage) {
    QProcess p;
    p.start(QStringLiteral(VARNHOLT_BATCH_EXE), QStringList{});
    p.write(QJsonDocument(anfrage).toJson(QJsonDocument::Compact) + "\n");
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QJsonObject felder_json(const DiagrammFenster& f) {
    QJsonObject o;
    for (const std::string_view e : diagramm::eingaben) {
        if (e == "rpm" || e == "clearance") continue;
        o.insert(QString::fromUtf8(e.data(), static_cast<qsizetype>(e.size())), f.eingabe(e)->text());
    }
    return o;
}

QString zelle(const QTableWidget* t, int r, int c) { return t->item(r, c)->text(); }
QString trimmed(const QJsonValue& v) { return v.toString().trimmed(); }

// Runs varnholt-diagramm; its exit code, and its output and error streams.
struct Lauf {
    int code;
    QString aus, fehler;
};
Lauf diagramm_exe(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VARNHOLT_DIAGRAMM_EXE), args);
    if (!p.waitForFinished(60000)) return {-1, {}, {}};
    // Line ends as the platform writes text: "\r\n" on Windows.
    const auto text = [](const QByteArray& b) { return QString::fromUtf8(b).remove(QLatin1Char('\r')); };
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, text(p.readAllStandardOutput()),
            text(p.readAllStandardError())};
}

bool programm_da(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

// A paint engine that draws nothing and counts the painter's drawing calls. Far beyond any
// picture's count it stops the test, rather than let a loop without end run on.
class CountingEngine final : public QPaintEngine {
public:
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::size_t calls = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawEllipse(const QRectF&) override { count(); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { count(); }
    void drawLines(const QLineF*, int) override { count(); }
    void drawPath(const QPainterPath&) override { count(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { count(); }
    void drawPoints(const QPointF*, int) override { count(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { count(); }
    void drawRects(const QRectF*, int) override { count(); }
    void drawTextItem(const QPointF&, const QTextItem&) override { count(); }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { count(); }

private:
    void count() {
        if (++calls > 1'000'000) qFatal("more than a million drawing calls for one picture");
    }
};

// A page of 1200 dpi, as the PDF writer's, that only counts what is drawn on it.
class CountingDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::size_t calls() const { return engine_.calls; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight: return 20000;
            case PdmWidthMM:
            case PdmHeightMM: return 423;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 1200;
            case PdmDepth: return 32;
            case PdmNumColors: return std::numeric_limits<int>::max();
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(m);
    }

private:
    mutable CountingEngine engine_;
};

// The drawing calls of one picture painted on a counting device.
std::size_t drawing_calls(const std::function<void(QPainter&)>& paint) {
    CountingDevice device;
    QPainter p(&device);
    paint(p);
    p.end();
    return device.calls();
}

}  // namespace

class DiagrammTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner_;
    QString pfad(const QString& name) const { return ordner_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        // The recent files in a folder of the test's own, not the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pfad(QStringLiteral("einstellungen")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pfad(QStringLiteral("einstellungen")));
    }

    void start_zeigt_s51_mit_beispielkanten() {
        DiagrammFenster f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Varnholt Steuerdiagramm – S51"));
        QCOMPARE(f.ein_hub->text(), QStringLiteral("44"));
        QCOMPARE(f.ein_abstand_a->text(), QStringLiteral("26"));
        QCOMPARE(f.hinweis->text(), QStringLiteral("Hinweise"));
        QVERIFY(f.auswertung().triebwerk.has_value());
        for (const auto& k : f.auswertung().kanaele) QVERIFY(k.has_value());
    }

    void zahlen_wie_varnholt_batch_data() {
        QTest::addColumn<QString>("vorgabe");
        for (const char* v : {"NS1", "601", "S50", "S51"}) QTest::newRow(v) << QString::fromLatin1(v);
    }
    void zahlen_wie_varnholt_batch() {
        QFETCH(QString, vorgabe);
        DiagrammFenster f;
        f.findChild<QPushButton*>(QStringLiteral("button_") + vorgabe)->click();
        f.button_beispiel->click();
        // The example intake edge lies above the 601's long piston: one that the skirt uncovers.
        if (vorgabe == QLatin1String("601")) f.ein_abstand_e->setText(QStringLiteral("110"));
        f.drehzahl->setText(QStringLiteral("9000"));
        f.brennraum->setText(QStringLiteral("5,8"));
        f.schritt->setCurrentIndex(2);  // 2 °KW
        QCOMPARE(f.hinweis->text(), QStringLiteral("Hinweise"));

        const QJsonObject felder = felder_json(f);
        const QJsonObject basis = batch({{"fields", felder}, {"clicks", QJsonArray{"button_HubraumClick"}}, {"decimal", ","},
                                         {"thousands", "."}})["fields"].toObject();
        QCOMPARE(zelle(f.kennwerte, 0, 0), trimmed(basis["aus_hub_effektiv"]));
        QCOMPARE(zelle(f.kennwerte, 1, 0), trimmed(basis["aus_hubraum"]));
        QCOMPARE(zelle(f.kennwerte, 2, 0), trimmed(basis["aus_zzp"]));
        QCOMPARE(zelle(f.kennwerte, 3, 0), trimmed(basis["aus_zzp_ms"]));

        const QJsonObject ports = batch({{"ports", QJsonObject{{"rpm", "9000"}, {"clearance", "5,8"}}}, {"fields", felder},
                                         {"decimal", ","}, {"thousands", "."}})["ports"].toObject();
        QVERIFY2(!ports.isEmpty(), "varnholt-batch answered no ports");
        QCOMPARE(zelle(f.kennwerte, 4, 0), trimmed(ports["bdc"]));
        QCOMPARE(zelle(f.kennwerte, 5, 0), trimmed(ports["blowdown"]));
        QCOMPARE(zelle(f.kennwerte, 6, 0), trimmed(ports["blowdown_ms"]));
        QCOMPARE(zelle(f.kennwerte, 7, 0), trimmed(ports["compression"]));
        QCOMPARE(zelle(f.kennwerte, 8, 0), trimmed(ports["trapped_compression"]));
        const char* kanaele[] = {"exhaust", "transfer", "intake"};
        for (int k = 0; k < 3; ++k) {
            const QJsonObject p = ports[QLatin1String(kanaele[k])].toObject();
            QCOMPARE(zelle(f.steuerzeiten, k, 0), trimmed(p["opens"]));
            QCOMPARE(zelle(f.steuerzeiten, k, 1), trimmed(p["closes"]));
            QCOMPARE(zelle(f.steuerzeiten, k, 2), trimmed(p["duration"]));
        }

        const QJsonArray tabelle = batch({{"table", QJsonObject{{"from", "0"}, {"to", "360"}, {"step", "2"}}}, {"fields", felder},
                                          {"decimal", ","}, {"thousands", "."}})["table"].toArray();
        const QAbstractItemModel* m = f.gradtabelle->model();
        QCOMPARE(m->rowCount(), static_cast<int>(tabelle.size()));
        QCOMPARE(m->rowCount(), 181);
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(m->index(r, c).data().toString(), trimmed(tabelle[r].toArray()[c]));
    }

    void tippen_rechnet_sofort() {
        DiagrammFenster f;
        f.show();
        const QString vorher = zelle(f.kennwerte, 0, 0);
        const QString zeile10 = f.gradtabelle->model()->index(10, 2).data().toString();
        f.ein_hub->setFocus();
        f.ein_hub->selectAll();
        QTest::keyClicks(f.ein_hub, QStringLiteral("50,5"));
        calc::MemoryFields erwartet;
        calc::voreinstellung_S51(erwartet, calc::deutsch);
        erwartet.set_text(calc::Field::ein_hub, "50,5");
        calc::basis_berechnen(erwartet, calc::deutsch);
        QCOMPARE(zelle(f.kennwerte, 0, 0), QString::fromStdString(erwartet.text(calc::Field::aus_hub_effektiv)).trimmed());
        QVERIFY(zelle(f.kennwerte, 0, 0) != vorher);
        QVERIFY(f.gradtabelle->model()->index(10, 2).data().toString() != zeile10);
        // The table keeps its place while the user types.
        f.gradtabelle->scrollTo(f.gradtabelle->model()->index(180, 0), QAbstractItemView::PositionAtTop);
        const int oben = f.gradtabelle->rowAt(0);
        QVERIFY(oben > 100);
        f.ein_hub->setFocus();
        QTest::keyClick(f.ein_hub, Qt::Key_1);
        QCOMPARE(f.gradtabelle->rowAt(0), oben);
        // The step changes the table at once.
        f.schritt->setCurrentIndex(0);
        QCOMPARE(f.gradtabelle->model()->rowCount(), 721);
        QCOMPARE(f.gradtabelle->model()->index(1, 0).data().toString(), QStringLiteral("0,50"));
    }

    // The pictures as the window shows them, the kept ground with the figures drawn on it, are
    // the pictures painted whole: also when the stroke changes the travel plot's scale and back
    // (a kept ground taken again), and for an engine that cannot be drawn.
    void bilder_wie_ganz_gemalt() {
        DiagrammFenster f;
        f.resize(1200, 800);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto vergleichen = [&](const char* fall) {
            for (Bildflaeche* b : {f.steuerkreis, f.kolbenweg}) {
                const QImage gezeigt = b->grab().toImage();
                QImage ganz(gezeigt.size(), gezeigt.format());
                ganz.setDevicePixelRatio(gezeigt.devicePixelRatio());
                ganz.fill(b->palette().color(QPalette::Base));
                QPainter p(&ganz);
                if (b == f.steuerkreis) diagramm::steuerkreis_malen(p, QRectF(b->rect()), f.auswertung(), f.trennzeichen());
                else diagramm::kolbenweg_malen(p, QRectF(b->rect()), f.auswertung(), f.trennzeichen());
                p.end();
                QVERIFY2(gezeigt == ganz, qPrintable(b->objectName() + QStringLiteral(" ") + QLatin1String(fall)));
            }
        };
        for (const char* hub : {"44", "45", "44", "72"}) {
            f.ein_hub->setText(QString::fromLatin1(hub));
            vergleichen(hub);
        }
        f.ein_pleuel->setText(QStringLiteral("x"));
        vergleichen("x");
    }

    // The tables' cells look exactly as the style draws them: figures, units, grey dashes for
    // what cannot be computed.
    void zellen_wie_der_stil() {
        DiagrammFenster f;
        f.resize(1200, 800);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (const char* pleuel : {"85", "x"}) {
            f.ein_pleuel->setText(QString::fromLatin1(pleuel));
            for (QAbstractItemView* t : std::initializer_list<QAbstractItemView*>{f.kennwerte, f.steuerzeiten, f.gradtabelle}) {
                const QImage eigen = t->viewport()->grab().toImage();
                QAbstractItemDelegate* zellen = t->itemDelegate();
                QStyledItemDelegate stil;
                t->setItemDelegate(&stil);
                const QImage gestaltet = t->viewport()->grab().toImage();
                t->setItemDelegate(zellen);
                QVERIFY2(eigen == gestaltet, qPrintable(t->objectName() + QStringLiteral(" ") + QLatin1String(pleuel)));
            }
        }
    }

    // A failing input names itself in the hint and leaves what does not depend on it.
    void fehlende_eingabe_laesst_den_rest_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis_enthaelt");
        QTest::addColumn<QList<int>>("kennwerte_da");  // rows of the figures that stand
        QTest::addColumn<QList<int>>("kanaele_da");
        QTest::addColumn<bool>("tabelle_da");
        QTest::newRow("Bohrung") << "ein_bohr" << "x" << "Bohrung: Bitte (korrekte) Werte bei \"Basiseingaben\" eingeben"
                                 << QList<int>{0, 2, 3, 4, 5, 6} << QList<int>{0, 1, 2} << true;
        QTest::newRow("Zündwinkel") << "ein_zuendwinkel" << "" << "Zündwinkel: Bitte (korrekte) Werte bei \"Basiseingaben\""
                                    << QList<int>{0, 1, 4, 5, 6, 7, 8} << QList<int>{0, 1, 2} << true;
        QTest::newRow("Hub") << "ein_hub" << "4,4,4" << "Hub: " << QList<int>{} << QList<int>{} << false;
        QTest::newRow("Einlass") << "ein_abstand_e" << "abc" << "Einlass: Bitte (korrekte) Werte bei \"Abstand von OT in SZ\""
                                 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{0, 1} << true;
        QTest::newRow("Auslass über OT") << "ein_abstand_a" << "-1" << "Auslass" << QList<int>{0, 1, 2, 3, 4} << QList<int>{1, 2}
                                         << true;
        QTest::newRow("Drehzahl") << "drehzahl" << "-5" << "Drehzahl" << QList<int>{0, 1, 2, 3, 4, 5, 7, 8}
                                  << QList<int>{0, 1, 2} << true;
    }
    void fehlende_eingabe_laesst_den_rest() {
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(QString, hinweis_enthaelt);
        QFETCH(QList<int>, kennwerte_da);
        QFETCH(QList<int>, kanaele_da);
        QFETCH(bool, tabelle_da);
        DiagrammFenster f;
        f.drehzahl->setText(QStringLiteral("9000"));
        f.brennraum->setText(QStringLiteral("5,8"));
        QLineEdit* edit = f.findChild<QLineEdit*>(eingabe);
        QVERIFY(edit != nullptr);
        edit->setText(text);
        QVERIFY2(f.hinweis->text().contains(hinweis_enthaelt), qPrintable(f.hinweis->text()));
        for (int r = 0; r < 9; ++r)
            QCOMPARE(zelle(f.kennwerte, r, 0) != QStringLiteral("–"), kennwerte_da.contains(r));
        for (int k = 0; k < 3; ++k) QCOMPARE(zelle(f.steuerzeiten, k, 0) != QStringLiteral("–"), kanaele_da.contains(k));
        QCOMPARE(f.gradtabelle->model()->rowCount() > 0, tabelle_da);
        QCOMPARE(edit->accessibleDescription(), f.hinweis->text());
        // Put right, everything is back.
        edit->setText(eingabe == QLatin1String("drehzahl") ? QStringLiteral("9000")
                                                           : QString::fromStdString(diagramm::start_motor(calc::deutsch)
                                                                                        .felder.text(*calc::field_by_name(eingabe.toStdString()))));
        if (eingabe == QLatin1String("ein_zuendwinkel")) edit->setText(QStringLiteral("19"));
        QCOMPARE(f.hinweis->text(), QStringLiteral("Hinweise"));
    }

    void bedienbar_mit_tastatur() {
        DiagrammFenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Every control a user reaches has an accessible name.
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractItemView*>(w) || w->inherits("Bildflaeche"))
                if (w->focusPolicy() != Qt::NoFocus || w->inherits("Bildflaeche"))
                    QVERIFY2(!w->accessibleName().isEmpty() || w->window() != &f,
                             qPrintable(w->objectName() + " " + w->metaObject()->className()));
        }
        // The mnemonics: one letter each, none taken twice, none the menu's.
        std::map<QChar, QString> buchstaben{{QChar(u'd'), QStringLiteral("Datei")}};
        const auto merken = [&](const QString& text, const QString& wer) {
            const qsizetype i = text.indexOf(QLatin1Char('&'));
            if (i < 0) return;
            const QChar b = text.at(i + 1).toLower();
            QVERIFY2(buchstaben.count(b) == 0, qPrintable(wer + " and " + buchstaben[b] + " share " + b));
            buchstaben[b] = wer;
        };
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->buddy() != nullptr) merken(l->text(), l->objectName());
        for (QPushButton* b : f.findChildren<QPushButton*>()) merken(b->text(), b->objectName());
        QVERIFY(buchstaben.size() > 20);
        // Tab walks the inputs in the order of the form.
        const QStringList reihe = {"ein_hub", "ein_bohr", "ein_pleuel", "ein_kolben", "ein_schraenkung", "ein_zuendwinkel",
                                   "kolbenstand", "ein_abstand_a", "ein_abstand_u", "ein_abstand_e", "drehzahl", "brennraum",
                                   "button_NS1", "button_601", "button_S50", "button_S51", "button_beispiel"};
        f.ein_hub->setFocus();
        for (const QString& name : reihe) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Alt + the letter of "Bohrung" goes to its field.
        QTest::keyClick(&f, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.ein_bohr);
    }

    void motordatei_hin_und_zurueck() {
        // Written under German settings, read under English ones: the numbers are the same.
        diagramm::Motordatei m{"NS1 getunt", {}};
        calc::voreinstellung_NS1(m.motor.felder, calc::deutsch);
        m.motor.felder.set_text(calc::Field::ein_abstand_a, "27,25");
        m.motor.drehzahl = "9500";
        m.motor.brennraum = "6,1";
        const std::string text = diagramm::motordatei_schreiben(m, calc::deutsch);
        QVERIFY(text.find("\"ein_hub\": \"41.4\"") != std::string::npos);
        QVERIFY(text.find("\"clearance\": \"6.1\"") != std::string::npos);
        QVERIFY(text.find(',') == text.find(",\n"));  // no comma other than JSON's own
        const auto zurueck = diagramm::motordatei_lesen(text, calc::englisch);
        QCOMPARE(zurueck.name, std::string("NS1 getunt"));
        QCOMPARE(zurueck.motor.felder.text(calc::Field::ein_hub), std::string("41.4"));
        QCOMPARE(zurueck.motor.felder.text(calc::Field::ein_abstand_a), std::string("27.25"));
        QCOMPARE(zurueck.motor.brennraum, std::string("6.1"));
        QCOMPARE(diagramm::motordatei_lesen(text, calc::deutsch).motor.felder.text(calc::Field::ein_kolben), std::string("50"));
        // A text that is not a number is not saved.
        m.motor.felder.set_text(calc::Field::ein_bohr, "48mm");
        QVERIFY_THROWS_EXCEPTION(diagramm::MotordateiFehler, diagramm::motordatei_schreiben(m, calc::deutsch));
    }

    void motordatei_abgelehnt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");
        QTest::newRow("kein JSON") << QByteArray("{\"varnholt\": 1, ") << "kein gültiges JSON";
        QTest::newRow("fremd") << QByteArray("{\"name\": \"S51\"}") << "keine Motordatei";
        QTest::newRow("Liste") << QByteArray("[1, 2]") << "keine Motordatei";
        QTest::newRow("zu neu") << QByteArray("{\"varnholt\": 2, \"fields\": {}}") << "Version 2";
        QTest::newRow("Version kein Wert") << QByteArray("{\"varnholt\": \"1\"}") << "keine Version";
        QTest::newRow("fremdes Feld") << QByteArray("{\"varnholt\": 1, \"fields\": {\"aus_hubraum\": \"50\"}}") << "aus_hubraum";
        QTest::newRow("Komma") << QByteArray("{\"varnholt\": 1, \"fields\": {\"ein_hub\": \"41,4\"}}") << "Punkt";
        QTest::newRow("Zahl statt Text") << QByteArray("{\"varnholt\": 1, \"fields\": {\"ein_hub\": 44}}") << "kein Text";
        QTest::newRow("doppelt") << QByteArray("{\"varnholt\": 1, \"rpm\": \"1\", \"rpm\": \"2\"}") << "zweimal";
        QTest::newRow("zu groß") << QByteArray(2 << 20, ' ') << "zu groß";
    }
    void motordatei_abgelehnt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QFile datei(pfad(QStringLiteral("kaputt.json")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        datei.close();
        DiagrammFenster f;
        f.ein_hub->setText(QStringLiteral("45"));
        QVERIFY(!f.motor_oeffnen(datei.fileName(), false));
        QCOMPARE(f.ein_hub->text(), QStringLiteral("45"));
        QCOMPARE(f.motor_name(), QStringLiteral("S51"));
        try {
            diagramm::motordatei_lesen(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), calc::deutsch);
            QFAIL("read");
        } catch (const diagramm::MotordateiFehler& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(grund), e.what());
        }
    }

    void zuletzt_geoeffnet_beim_start() {
        const QString datei = pfad(QStringLiteral("601.json"));
        diagramm::Motordatei m{"601", {}};
        calc::voreinstellung_601(m.motor.felder, calc::deutsch);
        calc::abstand_beispiel(m.motor.felder, calc::deutsch);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(diagramm::motordatei_schreiben(m, calc::deutsch)));
        f.close();
        {
            DiagrammFenster fenster;
            QVERIFY(fenster.motor_oeffnen(datei, false));
            QCOMPARE(fenster.ein_kolben->text(), QStringLiteral("88,6"));
        }
        QCOMPARE(zuletzt_geoeffnet().value(0), QFileInfo(datei).absoluteFilePath());
        DiagrammFenster danach;
        QCOMPARE(danach.menu_zuletzt->actions().size(), zuletzt_geoeffnet().size());
        QVERIFY(danach.menu_zuletzt->actions().value(0)->text().contains(QStringLiteral("601.json")));
    }

    // Lengths from the smallest to the largest a double holds, and edges and an ignition angle far
    // beyond the stroke: each picture, the wheel and the sheet take about as many drawing calls as
    // for the S51, whatever the numbers.
    void bilder_begrenzt_data() {
        QTest::addColumn<QString>("exponent");  // of every length, as a power of ten; empty: the S51's
        QTest::addColumn<QStringList>("abweichend");  // field names and texts, in pairs
        QTest::newRow("1e-300") << "-300" << QStringList{};
        QTest::newRow("1e6") << "6" << QStringList{};
        QTest::newRow("1e18") << "18" << QStringList{};
        QTest::newRow("1e300") << "300" << QStringList{};
        QTest::newRow("Kanten und Zündwinkel weit weg")
            << "" << QStringList{"ein_abstand_a", "-1e300", "ein_abstand_u", "1e300", "ein_abstand_e", "1e18",
                                 "ein_zuendwinkel", "1e300"};
    }
    void bilder_begrenzt() {
        QFETCH(QString, exponent);
        QFETCH(QStringList, abweichend);
        const calc::Separators sep = calc::deutsch;
        const auto blatt = [&](const diagramm::Motor& m) {
            return diagramm::Blatt{QStringLiteral("Motor"), m, diagramm::auswerten(m, sep, "1"), sep,
                                   QStringLiteral("1"), QStringLiteral("0.4"), QStringLiteral("01.01.2026")};
        };
        const auto zaehlen = [&](const diagramm::Blatt& b) {
            const QRectF kreis(0, 0, 800, 800), plot(0, 0, 1600, 600);
            return std::array<std::size_t, 4>{
                drawing_calls([&](QPainter& p) { diagramm::steuerkreis_malen(p, kreis, b.auswertung, sep); }),
                drawing_calls([&](QPainter& p) { diagramm::kolbenweg_malen(p, plot, b.auswertung, sep); }),
                drawing_calls([&](QPainter& p) {
                    diagramm::gradscheibe_malen(p, QPointF(1500, 1500), 250, b.auswertung, sep);
                }),
                drawing_calls([&](QPainter& p) { diagramm::blatt_malen(p, b, [] {}); })};
        };
        diagramm::Motor s51 = diagramm::start_motor(sep);
        s51.drehzahl = "6500";
        s51.brennraum = "5,8";
        const auto gewohnt = zaehlen(blatt(s51));

        diagramm::Motor m = s51;
        if (!exponent.isEmpty()) {
            // Stroke, bore and piston of the length, the rod twice as long, the offset a twentieth,
            // the edges within the stroke.
            const int e = exponent.toInt();
            const auto laenge = [&](int ziffern, int verschoben) {
                return QStringLiteral("%1e%2").arg(ziffern).arg(e + verschoben).toStdString();
            };
            const std::pair<calc::Field, std::string> felder[] = {
                {calc::Field::ein_hub, laenge(1, 0)},         {calc::Field::ein_bohr, laenge(1, 0)},
                {calc::Field::ein_pleuel, laenge(2, 0)},      {calc::Field::ein_kolben, laenge(1, 0)},
                {calc::Field::ein_schraenkung, laenge(5, -2)}, {calc::Field::ein_abstand_a, laenge(6, -1)},
                {calc::Field::ein_abstand_u, laenge(8, -1)},  {calc::Field::ein_abstand_e, laenge(16, -1)}};
            for (const auto& [feld, text] : felder) m.felder.set_text(feld, text);
        }
        for (qsizetype i = 0; i + 1 < abweichend.size(); i += 2)
            m.felder.set_text(*calc::field_by_name(abweichend[i].toStdString()), abweichend[i + 1].toStdString());
        const diagramm::Blatt b = blatt(m);
        // The crank drive is drawn, the travel plot's scale following the stroke, and so are the
        // ports of edges within the stroke.
        QVERIFY(b.auswertung.triebwerk.has_value());
        if (!exponent.isEmpty())
            for (const auto& k : b.auswertung.kanaele) QVERIFY(k.has_value());
        const auto gezaehlt = zaehlen(b);
        // The window's way, in pixels, comes to an end as well.
        QImage bild(1600, 800, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&bild);
        diagramm::steuerkreis_malen(p, QRectF(0, 0, 800, 800), b.auswertung, sep);
        diagramm::kolbenweg_malen(p, QRectF(800, 0, 800, 400), b.auswertung, sep);
        p.end();
        const char* namen[] = {"Steuerkreis", "Kolbenweg", "Gradscheibe", "Blatt"};
        for (std::size_t i = 0; i < gezaehlt.size(); ++i)
            QVERIFY2(gezaehlt[i] <= 2 * gewohnt[i],
                     qPrintable(QStringLiteral("%1: %2 drawing calls, the S51's %3")
                                    .arg(QLatin1String(namen[i]))
                                    .arg(gezaehlt[i])
                                    .arg(gewohnt[i])));
    }

    void svg_hat_einen_bogen_je_kanal() {
        if (!diagramm::svg_export) QSKIP("built without Qt SVG");
        DiagrammFenster f;
        const QString datei = pfad(QStringLiteral("S51.svg"));
        QCOMPARE(diagramm::steuerkreis_svg(datei, f.blatt()), QString());
        QFile svg(datei);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        // The stroke of every group, and the paths drawn thick in a port's colour.
        QList<QString> striche;
        std::map<QString, int> boegen;
        QString texte;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
                const double breite = xml.attributes().value(QLatin1String("stroke-width")).toDouble();
                striche.push_back(breite > 10 ? xml.attributes().value(QLatin1String("stroke")).toString() : QString());
            } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
                striche.pop_back();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("path") && !striche.isEmpty() &&
                       !striche.back().isEmpty()) {
                ++boegen[striche.back()];
            } else if (xml.isCharacters()) {
                texte += xml.text();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (std::size_t k = 0; k < 3; ++k)
            QVERIFY2(boegen[diagramm::kanal_farbe(k).name()] >= 1, qPrintable(diagramm::kanal_farbe(k).name()));
        for (const QString& t : {QStringLiteral("AÖ 92,535°"), QStringLiteral("UT 179,252°"), QStringLiteral("OT")})
            QVERIFY2(texte.contains(t), qPrintable(t));
    }

    void csv_mit_regionalen_trennzeichen() {
        DiagrammFenster f;
        f.schritt->setCurrentIndex(3);  // 5 °KW
        const QString datei = pfad(QStringLiteral("S51.csv"));
        QCOMPARE(diagramm::gradtabelle_csv(datei, f.blatt()), QString());
        QFile csv(datei);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray roh = csv.readAll();
        QVERIFY(roh.startsWith("\xEF\xBB\xBF"));
        const QStringList zeilen = QString::fromUtf8(roh.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1 + 73);
        QCOMPARE(zeilen[0], QStringLiteral("°KW;ohne Schränkung (mm);mit Schränkung (mm)"));
        const QStringList letzte = zeilen.back().split(QLatin1Char(';'));
        QCOMPARE(letzte.size(), 3);
        QCOMPARE(letzte[0], QStringLiteral("360,00"));
        QCOMPARE(zeilen[2].split(QLatin1Char(';'))[2], f.gradtabelle->model()->index(1, 2).data().toString());
        // With "." as the decimal separator the columns are parted by ",".
        diagramm::Blatt b = f.blatt();
        b.sep = calc::englisch;
        b.auswertung = diagramm::auswerten(b.motor, calc::englisch, "5");
        const QStringList englisch = QString::fromUtf8(diagramm::gradtabelle_csv_text(b).mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(englisch[0], QStringLiteral("°KW,ohne Schränkung (mm),mit Schränkung (mm)"));
        QCOMPARE(englisch[2].split(QLatin1Char(','))[0], QStringLiteral("5.00"));
    }

    void pdf_blatt_traegt_die_zahlen() {
        if (!programm_da(QStringLiteral("pdftotext"))) QSKIP("pdftotext (poppler-utils) is not installed");
        DiagrammFenster f;
        f.drehzahl->setText(QStringLiteral("9000"));
        f.brennraum->setText(QStringLiteral("5,8"));
        const QString datei = pfad(QStringLiteral("S51.pdf"));
        QCOMPARE(diagramm::blatt_pdf(datei, f.blatt()), QString());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QStringList erwartet = {QStringLiteral("Steuerdiagramm S51"), QStringLiteral("Drucken"), QStringLiteral("Gradtabelle")};
        erwartet.clear();
        erwartet << QStringLiteral("Steuerdiagramm S51") << QStringLiteral("Gradtabelle") << QStringLiteral("Varnholt 0.4");
        for (int r = 0; r < 9; ++r) erwartet << zelle(f.kennwerte, r, 0);
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) erwartet << zelle(f.steuerzeiten, k, c);
        for (const QString& t : erwartet) QVERIFY2(text.contains(t), qPrintable(t));
        // The degree table's last row, on the one page a 1° step needs beyond the first.
        QVERIFY(text.contains(QStringLiteral("360,00")));
    }

    // The wheel's outer circle, rendered at 600 dpi, measures the diameter to within 0.1 mm.
    void gradscheibe_in_originalgroesse_data() {
        QTest::addColumn<double>("durchmesser");
        QTest::addColumn<double>("seitenbreite");
        QTest::newRow("150 mm auf A4") << 150.0 << 210.0;
        QTest::newRow("250 mm auf A3") << 250.0 << 297.0;
    }
    void gradscheibe_in_originalgroesse() {
        QFETCH(double, durchmesser);
        QFETCH(double, seitenbreite);
        if (!programm_da(QStringLiteral("pdftoppm"))) QSKIP("pdftoppm (poppler-utils) is not installed");
        DiagrammFenster f;
        const QString datei = pfad(QStringLiteral("scheibe.pdf"));
        QCOMPARE(diagramm::gradscheibe_pdf(datei, f.blatt(), durchmesser), QString());
        // One band of pixel rows that crosses the ring at 87.5° and 272.5°, between two ticks.
        constexpr int dpi = 600;
        constexpr double winkel = 87.5 * 3.14159265358979323846 / 180;
        const double px_mm = dpi / 25.4;
        const double r = durchmesser / 2;
        const int zeile = static_cast<int>(std::lround((10 + r - r * std::cos(winkel)) * px_mm));
        const QString bild = pfad(QStringLiteral("band"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-y"),
                                             QString::number(zeile - 2), QStringLiteral("-H"), QStringLiteral("5"),
                                             QStringLiteral("-W"), QString::number(static_cast<int>(seitenbreite * px_mm)),
                                             datei, bild});
        QVERIFY(p.waitForFinished(120000));
        QImage band(bild + QStringLiteral(".png"));
        QVERIFY(!band.isNull());
        QCOMPARE(std::lround(band.width() / px_mm), std::lround(seitenbreite));
        // The ring's line from the left and from the right, nothing outside it: the
        // darkness-weighted middle of its pixels (each pixel's darkness standing for its middle).
        const auto mitte_der_linie = [&](int von, int schritt) {
            int x = von;
            while (qGray(band.pixel(x, 2)) > 160) x += schritt;
            double summe = 0, gewicht = 0;
            for (int i = x - 3 * schritt; i != x + 9 * schritt; i += schritt) {
                const double dunkel = 255 - qGray(band.pixel(i, 2));
                summe += dunkel * (i + 0.5);
                gewicht += dunkel;
            }
            return summe / gewicht;
        };
        const double sehne = (mitte_der_linie(band.width() - 1, -1) - mitte_der_linie(0, 1)) / px_mm;
        const double gemessen = sehne / std::sin(winkel);
        qInfo("Gradscheibe %.0f mm: gemessen %.3f mm", durchmesser, gemessen);
        QVERIFY2(std::abs(gemessen - durchmesser) < 0.1, qPrintable(QString::number(gemessen, 'f', 3)));
    }

    void export_fehlschlag_nennt_datei() {
        DiagrammFenster f;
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

        const QString motor = pfad(QStringLiteral("S51.json"));
        QFile f(motor);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(diagramm::motordatei_schreiben({"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch)));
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
        kaputt.felder.set_text(calc::Field::ein_abstand_a, "50");
        QFile k(pfad(QStringLiteral("kaputt.json")));
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write(QByteArray::fromStdString(diagramm::motordatei_schreiben({"S51", kaputt}, calc::deutsch)));
        k.close();
        const Lauf l = diagramm_exe({k.fileName(), QStringLiteral("--sheet"), pfad(QStringLiteral("nie.pdf"))});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("Auslass")), qPrintable(l.fehler));
        QVERIFY(!QFile::exists(pfad(QStringLiteral("nie.pdf"))));
    }
};

QTEST_MAIN(DiagrammTest)
#include "diagramm_test.moc"
