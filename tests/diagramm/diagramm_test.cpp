// The Steuerdiagramm window and its exports, on Qt's offscreen platform with German separators:
// the figures against varnholt-batch's answers, live update, failing inputs, engine files, the
// exports read back, the command line, and files under faults: a full disk (a small tmpfs where
// the test may mount one), devices that fail writes, targets that are no regular files.
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>
#include <numbers>
#include <functional>
#include <limits>
#include <map>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "calc/base_calculation.h"
#include "calc/commands.h"
#include "diagramm/pictures/pictures.h"
#include "diagramm/command_line.h"
#include "diagramm/window/picture_view.h"
#include "platform/files.h"
#include "diagramm/window/settings.h"
#include "diagramm/exports/exports.h"
#include "diagramm/window/window.h"
#include "diagramm/window/gradscheibe_dialog.h"
#include "engine/engine_file.h"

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
    for (const diagramm::EingabeInfo& e : diagramm::eingaben)
        if (e.ablage == diagramm::Ablage::felder)
            o.insert(QString::fromUtf8(e.schluessel.data(), static_cast<qsizetype>(e.schluessel.size())),
                     f.eingabe(e.id)->text());
    return o;
}

QString zelle(const QTableWidget* t, int r, int c) { return t->item(r, c)->text(); }

// Brings the tab that holds a widget to the front, as a user's click on it does.
void zeigen(DiagrammFenster& f, const QWidget* w) {
    for (int i = 0; i < f.form().ansichten->count(); ++i)
        if (f.form().ansichten->widget(i)->isAncestorOf(w)) f.form().ansichten->setCurrentIndex(i);
}

using K = diagramm::Kennzahl;

// A figure's cell in the window, where the list of figures puts it.
QString kennwert(const DiagrammFenster& f, K k) {
    const diagramm::Tafelplatz platz = diagramm::tafelplatz(k);
    const diagramm::Tafel tafel = diagramm::kennzahl_info(k).tafel;
    return zelle(f.tafel(tafel), static_cast<int>(platz.zeile),
                 diagramm::einspaltig(tafel) ? 0 : static_cast<int>(platz.spalte));
}

// Windows for each port kind, a chord, a developed width, corner radii, a height and two windows
// among them, and a target STA: every time-area figure computed; and a pipe of the motocross class
// with its port's length, its area the exhaust window's: with a speed, every pipe figure too.
const std::pair<diagramm::Eingabe, const char*> beispiel_fenster[] = {
    {diagramm::Eingabe::auspuffklasse, "Motocross"},
    {diagramm::Eingabe::kanallaenge, "30"},
    {diagramm::Eingabe::auslass_breite, "26"},
    {diagramm::Eingabe::auslass_radius, "3"},
    {diagramm::Eingabe::auslass_hoehe, "15"},
    {diagramm::Eingabe::ueberstroemer_anzahl, "2"},
    {diagramm::Eingabe::ueberstroemer_abwicklung, "14"},
    {diagramm::Eingabe::ueberstroemer_radius, "2"},
    {diagramm::Eingabe::einlass_breite, "24"},
    {diagramm::Eingabe::einlass_radius, "4"},
    {diagramm::Eingabe::sta_ziel, "14"}};
void fenster_eingeben(DiagrammFenster& f) {
    for (const auto& [e, text] : beispiel_fenster) f.eingabe(e)->setText(QString::fromUtf8(text));
}

// The time-area figures of the rows given (0 Auslass, 1 Überströmer, 2 Einlass, 3 Vorauslass) and
// of the columns given (0 angle-area, 1 STA, 2 speed for the target).
QList<int> zeitquerschnitt_zahlen(std::initializer_list<int> zeilen, std::initializer_list<int> spalten = {0, 1, 2}) {
    QList<int> out;
    for (const int z : zeilen)
        for (const int sp : spalten) out << static_cast<int>(K::auslass_winkelflaeche) + 3 * z + sp;
    return out;
}

// The figures of the ports given, each port's opening, closing and duration.
QList<int> kanal_zahlen(std::initializer_list<int> kanaele) {
    QList<int> out;
    for (const int k : kanaele)
        for (int e = 0; e < 3; ++e) out << static_cast<int>(K::auslass_oeffnet) + 3 * k + e;
    return out;
}
QList<int> zahlen(std::initializer_list<K> kennwerte, std::initializer_list<int> kanaele) {
    QList<int> out = kanal_zahlen(kanaele);
    for (const K k : kennwerte) out << static_cast<int>(k);
    return out;
}
QString trimmed(const QJsonValue& v) { return v.toString().trimmed(); }

// The pipe's figures.
QList<int> auspuff_zahlen() {
    QList<int> out;
    for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
        if (k.tafel == diagramm::Tafel::auspuff) out << static_cast<int>(k.id);
    return out;
}

// Runs varnholt-diagramm; its exit code, and its output and error streams.
struct Lauf {
    int code;
    QString aus, fehler;
};
Lauf diagramm_exe(const QStringList& args, const QString& ordner = {}) {
    QProcess p;
    if (!ordner.isEmpty()) p.setWorkingDirectory(ordner);
    p.start(QStringLiteral(VARNHOLT_DIAGRAMM_EXE), args);
    if (!p.waitForFinished(60000)) return {-1, {}, {}};
    // Line ends as the platform writes text: "\r\n" on Windows.
    const auto text = [](const QByteArray& b) { return QString::fromUtf8(b).remove(QLatin1Char('\r')); };
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, text(p.readAllStandardOutput()),
            text(p.readAllStandardError())};
}

bool programm_da(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

QByteArray bytes(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

bool anlegen(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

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

// Runs `tun` and answers the degree wheel's dialog it shows by `antworten` (keys and clicks, which
// must close it): whether the dialog showed.
bool gradscheibe_dialog_bei(const std::function<void()>& tun,
                            const std::function<void(diagramm::GradscheibeDialog&)>& antworten) {
    bool gezeigt = false;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<diagramm::GradscheibeDialog*>(w); d != nullptr && d->isVisible() && !gezeigt) {
                gezeigt = true;
                antworten(*d);
                if (d->isVisible()) d->reject();
            }
    });
    t.start();
    tun();
    return gezeigt;
}

// A rectangle (mm) of a PDF's page rendered in grey at 600 dpi; pixel (i, j) begins at page mm
// ((x0 + i) / px_mm, (y0 + j) / px_mm).
constexpr double px_mm = 600 / 25.4;
struct Gerendert {
    QImage bild;
    int x0 = 0, y0 = 0;
};
Gerendert rendern(const QString& pdf, int seite, const QRectF& mm, const QString& bild) {
    const int x0 = static_cast<int>(std::floor(mm.left() * px_mm)), y0 = static_cast<int>(std::floor(mm.top() * px_mm));
    const int w = static_cast<int>(std::ceil(mm.right() * px_mm)) - x0, h = static_cast<int>(std::ceil(mm.bottom() * px_mm)) - y0;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
             QString::number(seite), QStringLiteral("-x"), QString::number(x0), QStringLiteral("-y"), QString::number(y0),
             QStringLiteral("-W"), QString::number(w), QStringLiteral("-H"), QString::number(h), pdf, bild});
    if (!p.waitForFinished(120000)) return {};
    return {QImage(bild + QStringLiteral(".png")), x0, y0};
}

// Where a scan from `von` (page mm) along the unit step `richtung` first meets a line (the wheel's
// ring), within 10 mm: the darkness-weighted middle of its pixels, each pixel's darkness standing
// for its middle, in page mm along the scan; NaN where it meets none.
double linie_treffen(const QString& pdf, int seite, QPointF von, QPoint richtung, const QString& bild) {
    const bool waagrecht = richtung.y() == 0;
    const QRectF strecke = QRectF(von, von + QPointF(richtung) * 10.0).normalized();
    const Gerendert g = rendern(pdf, seite, waagrecht ? strecke.adjusted(0, -0.1, 0, 0.1) : strecke.adjusted(-0.1, 0, 0.1, 0), bild);
    if (g.bild.isNull()) return std::nan("");
    const int n = waagrecht ? g.bild.width() : g.bild.height();
    const auto grau = [&](int k) {
        return waagrecht ? qGray(g.bild.pixel(k, g.bild.height() / 2)) : qGray(g.bild.pixel(g.bild.width() / 2, k));
    };
    const int schritt = waagrecht ? richtung.x() : richtung.y();
    int k = schritt > 0 ? 0 : n - 1;
    while (k >= 0 && k < n && grau(k) > 160) k += schritt;
    if (k < 0 || k >= n) return std::nan("");
    double summe = 0, gewicht = 0;
    for (int i = k - 3 * schritt; i != k + 9 * schritt; i += schritt) {
        if (i < 0 || i >= n) continue;
        const double dunkel = 255 - grau(i);
        summe += dunkel * (i + 0.5);
        gewicht += dunkel;
    }
    return (summe / gewicht + (waagrecht ? g.x0 : g.y0)) / px_mm;
}

// The middle of an alignment mark about `bei` (page mm): the darkness-weighted middle of the
// pixels within 4.5 mm, where the mark alone is drawn.
QPointF marke_messen(const QString& pdf, int seite, QPointF bei, const QString& bild) {
    const Gerendert g = rendern(pdf, seite, QRectF(bei - QPointF(4.5, 4.5), QSizeF(9, 9)), bild);
    double sx = 0, sy = 0, gewicht = 0;
    for (int j = 0; j < g.bild.height(); ++j)
        for (int i = 0; i < g.bild.width(); ++i) {
            const double dunkel = 255 - qGray(g.bild.pixel(i, j));
            sx += dunkel * (g.x0 + i + 0.5);
            sy += dunkel * (g.y0 + j + 0.5);
            gewicht += dunkel;
        }
    return gewicht > 0 ? QPointF(sx, sy) / gewicht / px_mm : QPointF(std::nan(""), std::nan(""));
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
        QCOMPARE(f.windowTitle(), QStringLiteral("S51[*] – Varnholt Steuerdiagramm"));
        QVERIFY(!f.isWindowModified());
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("44"));
        QCOMPARE(f.form().ein_abstand_a->text(), QStringLiteral("26"));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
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
        f.form().button_beispiel->click();
        // The example intake edge lies above the 601's long piston: one that the skirt uncovers.
        if (vorgabe == QLatin1String("601")) f.form().ein_abstand_e->setText(QStringLiteral("110"));
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().brennraum->setText(QStringLiteral("5,8"));
        f.form().schritt->setCurrentIndex(2);  // 2 °KW
        fenster_eingeben(f);
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));

        const QJsonObject felder = felder_json(f);
        const QJsonObject basis = batch({{"fields", felder}, {"clicks", QJsonArray{"button_HubraumClick"}}, {"decimal", ","},
                                         {"thousands", "."}})["fields"].toObject();
        QCOMPARE(kennwert(f, K::hub_effektiv), trimmed(basis["aus_hub_effektiv"]));
        QCOMPARE(kennwert(f, K::hubraum), trimmed(basis["aus_hubraum"]));
        QCOMPARE(kennwert(f, K::zzp), trimmed(basis["aus_zzp"]));
        QCOMPARE(kennwert(f, K::zzp_ms), trimmed(basis["aus_zzp_ms"]));

        const QJsonObject ports = batch({{"ports", QJsonObject{{"rpm", "9000"}, {"clearance", "5,8"}}}, {"fields", felder},
                                         {"decimal", ","}, {"thousands", "."}})["ports"].toObject();
        QVERIFY2(!ports.isEmpty(), "varnholt-batch answered no ports");
        QCOMPARE(kennwert(f, K::ut), trimmed(ports["bdc"]));
        QCOMPARE(kennwert(f, K::vorauslass), trimmed(ports["blowdown"]));
        QCOMPARE(kennwert(f, K::vorauslass_ms), trimmed(ports["blowdown_ms"]));
        QCOMPARE(kennwert(f, K::verdichtung), trimmed(ports["compression"]));
        QCOMPARE(kennwert(f, K::verdichtung_effektiv), trimmed(ports["trapped_compression"]));
        const char* kanaele[] = {"exhaust", "transfer", "intake"};
        for (int k = 0; k < 3; ++k) {
            const QJsonObject p = ports[QLatin1String(kanaele[k])].toObject();
            const int erste = static_cast<int>(K::auslass_oeffnet) + 3 * k;
            QCOMPARE(kennwert(f, K(erste)), trimmed(p["opens"]));
            QCOMPARE(kennwert(f, K(erste + 1)), trimmed(p["closes"]));
            QCOMPARE(kennwert(f, K(erste + 2)), trimmed(p["duration"]));
        }

        // The time-areas: the same windows asked of the timearea request.
        const QJsonObject fenster = {
            {"exhaust", QJsonObject{{"width", "26"}, {"radius", "3"}, {"height", "15"}}},
            {"transfer", QJsonObject{{"ports", "2"}, {"developed_width", "14"}, {"radius", "2"}}},
            {"intake", QJsonObject{{"width", "24"}, {"radius", "4"}}}};
        QJsonObject anfrage = fenster;
        anfrage.insert("rpm", "9000");
        const QJsonObject quer =
            batch({{"timearea", anfrage}, {"fields", felder}, {"decimal", ","}, {"thousands", "."}})["timearea"]
                .toObject();
        QVERIFY2(!quer.isEmpty(), "varnholt-batch answered no timearea");
        const char* zeilen[] = {"exhaust", "transfer", "intake", "blowdown"};
        for (int z = 0; z < 4; ++z) {
            const QJsonObject t = quer[QLatin1String(zeilen[z])].toObject();
            const int erste = static_cast<int>(K::auslass_winkelflaeche) + 3 * z;
            QCOMPARE(kennwert(f, K(erste)), trimmed(t["angle_area"]));
            QCOMPARE(kennwert(f, K(erste + 1)), trimmed(t["sta"]));
            // The speed for the target 14: where the STA, inversely as the speed, is 14.
            const double sta = t["sta"].toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            const double n = kennwert(f, K(erste + 2)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            QVERIFY2(std::abs(n - 9000 * sta / 14) <= 9000 * 0.0005 / 14 + 0.005,
                     qPrintable(kennwert(f, K(erste + 2))));
        }

        // The pipe: the same engine, speed and exhaust window asked of the pipe request.
        const QJsonObject rohr =
            batch({{"pipe", QJsonObject{{"rpm", "9000"}, {"class", "mx"}, {"stages", "2"}, {"port_length", "30"},
                                        {"exhaust", fenster["exhaust"]}}},
                   {"fields", felder},
                   {"decimal", ","},
                   {"thousands", "."}})["pipe"]
                .toObject();
        QVERIFY2(!rohr.isEmpty(), "varnholt-batch answered no pipe");
        QCOMPARE(kennwert(f, K::schallgeschwindigkeit), trimmed(rohr["speed_of_sound"]));
        QCOMPARE(kennwert(f, K::auspuff_steuerzeit), trimmed(rohr["duration"]));
        QCOMPARE(kennwert(f, K::resonanzlaenge), trimmed(rohr["tuned_length"]));
        QCOMPARE(kennwert(f, K::flanschlaenge), trimmed(rohr["flange_length"]));
        QCOMPARE(kennwert(f, K::auslassflaeche), trimmed(rohr["port_area"]));
        const QJsonArray abschnitte = rohr["sections"].toArray();
        const QJsonArray muster = rohr["patterns"].toArray();
        QCOMPARE(abschnitte.size(), 6);
        QCOMPARE(muster.size(), 6);
        QCOMPARE(kennwert(f, K::exd), trimmed(abschnitte[0].toObject()["d_in"]));
        const QStringList namen = {QStringLiteral("Krümmer"),    QStringLiteral("Diffusor 1"), QStringLiteral("Diffusor 2"),
                                   QStringLiteral("Mittelteil"), QStringLiteral("Gegenkonus"), QStringLiteral("Endrohr")};
        for (int i = 0; i < 6; ++i) {
            // With two stages the third diffuser's row is hidden.
            const int r = i < 3 ? i : i + 1;
            QVERIFY(!f.form().auspuff_abschnitte->isRowHidden(r));
            QCOMPARE(f.form().auspuff_abschnitte->verticalHeaderItem(r)->text(), namen[i]);
            const QJsonObject a = abschnitte[i].toObject();
            QCOMPARE(zelle(f.form().auspuff_abschnitte, r, 0), trimmed(a["length"]));
            QCOMPARE(zelle(f.form().auspuff_abschnitte, r, 1), trimmed(a["d_in"]));
            QCOMPARE(zelle(f.form().auspuff_abschnitte, r, 2), trimmed(a["d_out"]));
            QCOMPARE(zelle(f.form().auspuff_abschnitte, r, 3),
                     trimmed(a["angle"]) + (a.contains("warning") ? QStringLiteral(" !") : QString()));
            QCOMPARE(f.form().auspuff_abschnitte->item(r, 3)->toolTip(), a["warning"].toString());
            const QJsonObject w = muster[i].toObject();
            const char* spalten[] = {"r_inner", "r_outer", "sector", "width", "length", "parts"};
            for (int c = 0; c < 6; ++c) QCOMPARE(zelle(f.form().auspuff_abwicklungen, r, c), trimmed(w[QLatin1String(spalten[c])]));
        }
        QVERIFY(f.form().auspuff_abschnitte->isRowHidden(3));

        const QJsonArray tabelle = batch({{"table", QJsonObject{{"from", "0"}, {"to", "360"}, {"step", "2"}}}, {"fields", felder},
                                          {"decimal", ","}, {"thousands", "."}})["table"].toArray();
        const QAbstractItemModel* m = f.form().gradtabelle->model();
        QCOMPARE(m->rowCount(), static_cast<int>(tabelle.size()));
        QCOMPARE(m->rowCount(), 181);
        // The same texts, but a zero never signed ("-0,000" as "0,000").
        const QRegularExpression minus_null(QStringLiteral("^-(0,0+)$"));
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(m->index(r, c).data().toString(), trimmed(tabelle[r].toArray()[c]).replace(minus_null, QStringLiteral("\\1")));
    }

    // The main window's upper group places the edges for its timings with the offset where the
    // port closes (intake: opens) at 180° + t/2 (360° - t/2) after TDC; typed into this window,
    // those edges close there again, to the rounding of their three decimals, while the openings
    // move with the offset.
    void kanten_des_hauptfensters_schliessen_wo_es_sie_setzte() {
        calc::MemoryFields haupt;
        for (const char* klick : {"button_S51Click", "button_SZ_BeispielClick", "button_SZ_berechnenClick"})
            calc::command_by_name(klick).value()(haupt, calc::deutsch);
        QCOMPARE(QString::fromStdString(haupt.text(calc::Field::aus_abstand_a_ms)), QStringLiteral("25,987"));
        DiagrammFenster f;
        f.form().ein_abstand_a->setText(QString::fromStdString(haupt.text(calc::Field::aus_abstand_a_ms)));
        f.form().ein_abstand_u->setText(QString::fromStdString(haupt.text(calc::Field::aus_abstand_u_ms)));
        f.form().ein_abstand_e->setText(QString::fromStdString(haupt.text(calc::Field::aus_abstand_e_ms)));
        const auto zwei = [](const QString& text) { return QString::number(text.toDouble(), 'f', 2); };
        const auto grad = [&](int r, int c) { return zwei(zelle(f.form().steuerzeiten, r, c).replace(',', '.')); };
        QCOMPARE(grad(0, 1), QStringLiteral("267.50"));  // 180 + 175/2
        QCOMPARE(grad(1, 1), QStringLiteral("240.00"));  // 180 + 120/2
        QCOMPARE(grad(2, 0), QStringLiteral("285.00"));  // 360 - 150/2
        // The exhaust opens later than 180 - t/2 and is open less than t.
        QCOMPARE(grad(0, 0), QStringLiteral("93.19"));
        QCOMPARE(grad(0, 2), QStringLiteral("174.31"));
    }

    // The inverses in the window: a target duration gives its edge and how far the present one
    // must move, a distance gives its ignition angle, each as varnholt-batch answers them; a
    // target no edge can give is named in the hint, and the rest stays.
    void sollkanten_und_zuendabstand() {
        DiagrammFenster f;
        f.show();
        f.form().soll_a->setFocus();
        QTest::keyClicks(f.form().soll_a, QStringLiteral("192"));
        QTest::keyClicks(f.form().soll_u, QStringLiteral("130"));
        QTest::keyClicks(f.form().soll_e, QStringLiteral("150"));
        QTest::keyClicks(f.form().zuendabstand, QStringLiteral("1,504"));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        QJsonObject felder = felder_json(f);
        const QJsonObject kanten = batch({{"edges", QJsonObject{{"exhaust", "192"}, {"transfer", "130"}, {"intake", "150"}}},
                                          {"fields", felder}, {"decimal", ","}, {"thousands", "."}})["edges"].toObject();
        QCOMPARE(kanten["exhaust"].toString(), QStringLiteral("22,570"));
        QCOMPARE(f.form().kante_soll_a->text(), QStringLiteral("Kante 22,570 mm v. OT, 3,430 mm höher"));
        QCOMPARE(f.form().kante_soll_u->text(), QStringLiteral("Kante %1 mm v. OT, 1,322 mm höher").arg(trimmed(kanten["transfer"])));
        QCOMPARE(f.form().kante_soll_e->text(), QStringLiteral("Kante %1 mm v. OT, 0,009 mm tiefer").arg(trimmed(kanten["intake"])));
        const QJsonObject zuendung = batch({{"ignition", QJsonObject{{"distance", "1,504"}}}, {"fields", felder},
                                            {"decimal", ","}, {"thousands", "."}})["ignition"].toObject();
        QCOMPARE(f.form().zuendwinkel_aus_abstand->text(), QStringLiteral("= %1 °KW v. OT (ohne Schränkung %2)")
                                                        .arg(trimmed(zuendung["angle"]), trimmed(zuendung["angle_without_offset"])));
        QCOMPARE(trimmed(zuendung["angle"]), QStringLiteral("19,003"));

        f.form().soll_u->setText(QStringLiteral("360"));
        QVERIFY(f.form().hinweis->text().startsWith(QStringLiteral("Soll-Steuerzeit Überströmer: ")));
        QVERIFY(f.form().soll_u->property("falsch").toBool());
        QVERIFY(f.form().kante_soll_u->text().isEmpty());
        QVERIFY(!f.form().kante_soll_a->text().isEmpty());
        QCOMPARE(zelle(f.form().steuerzeiten, 0, 0), QStringLiteral("93,223"));
        f.form().zuendabstand->setText(QStringLiteral("50"));
        QVERIFY(f.form().zuendwinkel_aus_abstand->text().isEmpty());
        QVERIFY(f.form().zuendabstand->property("falsch").toBool());
    }

    void tippen_rechnet_sofort() {
        DiagrammFenster f;
        f.show();
        const QString vorher = zelle(f.form().kennwerte, 0, 0);
        const QString zeile10 = f.form().gradtabelle->model()->index(10, 2).data().toString();
        f.form().ein_hub->setFocus();
        f.form().ein_hub->selectAll();
        QTest::keyClicks(f.form().ein_hub, QStringLiteral("50,5"));
        calc::MemoryFields erwartet;
        calc::voreinstellung_S51(erwartet, calc::deutsch);
        erwartet.set_text(calc::Field::ein_hub, "50,5");
        calc::basis_berechnen(erwartet, calc::deutsch);
        QCOMPARE(zelle(f.form().kennwerte, 0, 0), QString::fromStdString(erwartet.text(calc::Field::aus_hub_effektiv)).trimmed());
        QVERIFY(zelle(f.form().kennwerte, 0, 0) != vorher);
        QVERIFY(f.form().gradtabelle->model()->index(10, 2).data().toString() != zeile10);
        // The table keeps its place while the user types.
        zeigen(f, f.form().gradtabelle);
        f.form().gradtabelle->scrollTo(f.form().gradtabelle->model()->index(180, 0), QAbstractItemView::PositionAtTop);
        const int oben = f.form().gradtabelle->rowAt(0);
        QVERIFY(oben > 100);
        f.form().ein_hub->setFocus();
        QTest::keyClick(f.form().ein_hub, Qt::Key_1);
        QCOMPARE(f.form().gradtabelle->rowAt(0), oben);
        // The step changes the table at once.
        f.form().schritt->setCurrentIndex(0);
        QCOMPARE(f.form().gradtabelle->model()->rowCount(), 721);
        QCOMPARE(f.form().gradtabelle->model()->index(1, 0).data().toString(), QStringLiteral("0,50"));
    }

    // The pictures as the window shows them, the kept ground with the figures drawn on it, are
    // the pictures painted whole: also when the stroke changes the travel plot's scale and back
    // (a kept ground taken again), and for an engine that cannot be drawn.
    void bilder_wie_ganz_gemalt() {
        DiagrammFenster f;
        f.resize(1200, 800);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        fenster_eingeben(f);
        f.form().drehzahl->setText(QStringLiteral("9000"));  // the pipe's side view drawn
        const auto vergleichen = [&](const char* fall) {
            for (PictureView* b : {f.form().steuerkreis, f.form().kolbenweg, f.form().flaechenbild, f.form().auspuffbild}) {
                zeigen(f, b);
                const QImage gezeigt = b->grab().toImage();
                QImage ganz(gezeigt.size(), gezeigt.format());
                ganz.setDevicePixelRatio(gezeigt.devicePixelRatio());
                ganz.fill(b->palette().color(QPalette::Base));
                QPainter p(&ganz);
                if (b == f.form().steuerkreis)
                    diagramm::steuerkreis_malen(p, QRectF(b->rect()), f.auswertung(), f.trennzeichen());
                else if (b == f.form().kolbenweg)
                    diagramm::kolbenweg_malen(p, QRectF(b->rect()), f.auswertung(), f.trennzeichen());
                else if (b == f.form().flaechenbild)
                    diagramm::flaechen_malen(p, QRectF(b->rect()), f.auswertung(), f.trennzeichen());
                else diagramm::auspuff_malen(p, QRectF(b->rect()), f.auswertung(), f.trennzeichen());
                p.end();
                QVERIFY2(gezeigt == ganz, qPrintable(b->objectName() + QStringLiteral(" ") + QLatin1String(fall)));
            }
        };
        for (const char* hub : {"44", "45", "44", "72"}) {
            f.form().ein_hub->setText(QString::fromLatin1(hub));
            vergleichen(hub);
        }
        // A wider exhaust window, the open areas' scale taken anew.
        f.form().auslass_breite->setText(QStringLiteral("38"));
        vergleichen("38");
        f.form().ein_pleuel->setText(QStringLiteral("x"));
        vergleichen("x");
    }

    // The labels of the pictures, drawn on the screen as runs of the font's glyphs, are pixel for
    // pixel what drawText makes of them, at scale 1 and 2, for the window's pictures and the wheel.
    void bildtexte_wie_drawtext_data() {
        QTest::addColumn<qreal>("skala");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }
    void bildtexte_wie_drawtext() {
        QFETCH(qreal, skala);
        DiagrammFenster f;
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().ein_abstand_u->setText(QStringLiteral("27"));  // labels close together
        const QSize groesse(560, 420);
        const auto malen = [&](int bild) {
            QImage i(groesse * skala, QImage::Format_ARGB32_Premultiplied);
            i.setDevicePixelRatio(skala);
            i.fill(Qt::white);
            QPainter p(&i);
            const QRectF r(QPointF(0, 0), groesse);
            if (bild == 0) diagramm::steuerkreis_malen(p, r, f.auswertung(), f.trennzeichen());
            else diagramm::kolbenweg_malen(p, r, f.auswertung(), f.trennzeichen());
            return i;
        };
        for (int bild = 0; bild < 2; ++bild) {
            const QImage glyphen = malen(bild);
            diagramm::allow_glyph_runs(false);
            const QImage texte = malen(bild);
            diagramm::allow_glyph_runs(true);
            QVERIFY2(glyphen == texte, bild == 0 ? "Steuerkreis" : "Kolbenweg");
        }
    }

    // The tables' cells look exactly as the style draws them: figures, units, grey dashes for
    // what cannot be computed.
    void zellen_wie_der_stil() {
        DiagrammFenster f;
        f.resize(1200, 800);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (const char* pleuel : {"85", "x"}) {
            f.form().ein_pleuel->setText(QString::fromLatin1(pleuel));
            for (QAbstractItemView* t : std::initializer_list<QAbstractItemView*>{f.form().kennwerte, f.form().steuerzeiten, f.form().gradtabelle}) {
                zeigen(f, t);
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
        QTest::addColumn<QList<int>>("da");  // the figures that stand
        QTest::addColumn<bool>("tabelle_da");
        const auto basis = {K::hub_effektiv, K::hubraum, K::zzp, K::zzp_ms};
        const auto alle = {K::hub_effektiv, K::hubraum,       K::zzp,         K::zzp_ms,
                           K::ut,           K::vorauslass,    K::vorauslass_ms, K::verdichtung,
                           K::verdichtung_effektiv};
        // The exhaust's width in % of the bore takes only the bore and the exhaust's windows.
        const QList<int> breite = {static_cast<int>(K::auslassbreite)};
        const QList<int> quer = zeitquerschnitt_zahlen({0, 1, 2, 3}) + breite;
        QTest::newRow("Bohrung") << "ein_bohr" << "x" << "Bohrung: Bitte (korrekte) Werte bei \"Motor\" eingeben"
                                 << zahlen({K::hub_effektiv, K::zzp, K::zzp_ms, K::ut, K::vorauslass, K::vorauslass_ms},
                                           {0, 1, 2})
                                 << true;
        QTest::newRow("Zündwinkel") << "ein_zuendwinkel"
                                    << ""
                                    << "Zündwinkel: Bitte (korrekte) Werte bei \"Motor\""
                                    << zahlen({K::hub_effektiv, K::hubraum, K::ut, K::vorauslass, K::vorauslass_ms,
                                               K::verdichtung, K::verdichtung_effektiv},
                                              {0, 1, 2}) +
                                           quer + auspuff_zahlen()
                                    << true;
        QTest::newRow("Hub") << "ein_hub"
                             << "4,4,4"
                             << "Hub: " << zahlen({}, {}) + breite << false;
        // The base figures keep the main window's rules; nothing of the tuner's figures takes a negative stroke.
        QTest::newRow("Hub negativ") << "ein_hub"
                                     << "-44"
                                     << "Hub: Bitte eine Länge über 0 eingeben" << zahlen(basis, {}) + breite << false;
        QTest::newRow("Einlass") << "ein_abstand_e"
                                 << "abc"
                                 << "Einlass: Bitte (korrekte) Werte bei \"Abstand der Kanten vor OT\""
                                 << zahlen(alle, {0, 1}) + zeitquerschnitt_zahlen({0, 1, 3}) + breite + auspuff_zahlen()
                                 << true;
        // The geometric compression needs no exhaust edge.
        QTest::newRow("Auslass über OT") << "ein_abstand_a"
                                         << "-1"
                                         << "Auslass"
                                         << zahlen(
                                                {K::hub_effektiv, K::hubraum, K::zzp, K::zzp_ms, K::ut, K::verdichtung},
                                                {1, 2}) +
                                                zeitquerschnitt_zahlen({1, 2}) + breite
                                         << true;
        QTest::newRow("Drehzahl") << "drehzahl"
                                  << "-5"
                                  << "Drehzahl"
                                  << zahlen({K::hub_effektiv, K::hubraum, K::zzp, K::zzp_ms, K::ut, K::vorauslass,
                                             K::verdichtung, K::verdichtung_effektiv},
                                            {0, 1, 2}) +
                                         zeitquerschnitt_zahlen({0, 1, 2, 3}, {0, 2}) + breite
                                  << true;
        // The piston's length takes the intake only, which its skirt opens; one beyond the double
        // range names itself too.
        QTest::newRow("Kolbenlänge 0") << "ein_kolben"
                                       << "0"
                                       << "Kolbenlänge: Bitte eine Länge über 0 eingeben"
                                       << zahlen(alle, {0, 1}) + zeitquerschnitt_zahlen({0, 1, 3}) + breite +
                                              auspuff_zahlen()
                                       << true;
        QTest::newRow("Kolbenlänge 1e400")
            << "ein_kolben"
            << "1e400"
            << "Kolbenlänge: " << zahlen(alle, {0, 1}) + zeitquerschnitt_zahlen({0, 1, 3}) + breite + auspuff_zahlen()
            << true;
        QTest::newRow("Brennraum 1e-4000")
            << "brennraum"
            << "1e-4000"
            << "Brennraumvolumen"
            << zahlen({K::hub_effektiv, K::hubraum, K::zzp, K::zzp_ms, K::ut, K::vorauslass, K::vorauslass_ms},
                      {0, 1, 2}) +
                   quer + auspuff_zahlen()
            << true;
        // A window's failure takes its port kind and the blowdown, a target STA's its column.
        QTest::newRow("Auslass Eckenradius")
            << "auslass_radius"
            << "13,5"
            << "Auslass Eckenradius: Bitte bei \"Auslass\" einen (korrekten) Eckenradius"
            << zahlen(alle, {0, 1, 2}) + zeitquerschnitt_zahlen({1, 2}) << true;
        QTest::newRow("Einlass Fensterhöhe")
            << "einlass_hoehe"
            << "0"
            << "Einlass Fensterhöhe: Bitte bei \"Einlass\""
            << zahlen(alle, {0, 1, 2}) + zeitquerschnitt_zahlen({0, 1, 3}) + breite + auspuff_zahlen() << true;
        QTest::newRow("Soll-STA") << "sta_ziel"
                                  << "0"
                                  << "Soll-STA"
                                  << zahlen(alle, {0, 1, 2}) + zeitquerschnitt_zahlen({0, 1, 2, 3}, {0, 1}) + breite +
                                         auspuff_zahlen()
                                  << true;
        // Each pipe input that fails names itself and takes the pipe's figures alone.
        const struct {
            const char* name;
            const char* eingabe;
            const char* text;
            const char* hinweis;
        } rohr[] = {
            {"Motorklasse", "auspuffklasse", "Moped",
             "Motorklasse: Bitte Straße, Enduro, Motocross oder Straßenrennen wählen"},
            {"Diffusorstufen", "diffusorstufen", "4", "Bitte 2 oder 3 Diffusorstufen eingeben"},
            {"Anteile Anzahl", "anteile", "0,5; 0,5", "Bitte bei \"Anteile\" für 2 Stufen 5 Anteile über 0 eingeben"},
            {"Anteile Summe", "anteile", "0,1 0,41 0,14 0,11 0,25", "Anteile eingeben, die zusammen 1 ergeben"},
            {"Abgastemperatur", "abgastemperatur", "-300", "Abgastemperatur über -273,15 °C"},
            {"Schallgeschwindigkeit", "schallgeschwindigkeit", "0", "Schallgeschwindigkeit über 0"},
            {"Auslassfläche", "auslassflaeche", "-5", "Auslassfläche über 0"},
            {"Kanallänge", "kanallaenge", "100", "Kanallänge von 0 bis unter die Länge des Krümmers"},
            {"Nahtzugabe", "nahtzugabe", "-1", "Nahtzugabe"},
            {"Blechdicke", "blechdicke", "x", "Blechdicke: Bitte beim \"Auspuff\" eine Zahl eingeben"},
        };
        for (const auto& r : rohr)
            QTest::newRow(r.name) << r.eingabe << QString::fromUtf8(r.text) << QString::fromUtf8(r.hinweis)
                                  << zahlen(alle, {0, 1, 2}) + quer << true;
    }
    // Every input left empty, at a value that fails and at a text that is no finite number: every
    // figure that does not depend on it stays. An empty piston length or intake edge is an engine
    // whose intake the piston does not control, and is no failure.
    void jede_eingabe_laesst_was_sie_nicht_braucht() {
        DiagrammFenster f;
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().brennraum->setText(QStringLiteral("5,8"));
        const std::map<diagramm::Eingabe, QString> versagt = {
            {diagramm::Eingabe::hub, "0"},
            {diagramm::Eingabe::bohrung, "0"},
            {diagramm::Eingabe::pleuel, "-85"},
            {diagramm::Eingabe::kolben, "0"},
            {diagramm::Eingabe::schraenkung, "90"},
            {diagramm::Eingabe::zuendwinkel, "1e400"},
            {diagramm::Eingabe::kolbenstand, "50"},
            {diagramm::Eingabe::abstand_a, "60"},
            {diagramm::Eingabe::abstand_u, "-1"},
            {diagramm::Eingabe::abstand_e, "500"},
            {diagramm::Eingabe::drehzahl, "0"},
            {diagramm::Eingabe::brennraum, "-5,8"},
            {diagramm::Eingabe::soll_a, "360"},
            {diagramm::Eingabe::soll_u, "0"},
            {diagramm::Eingabe::soll_e, "-5"},
            {diagramm::Eingabe::zuendabstand, "99"},
            // The windows: a count not whole or below 1, a chord beyond the bore, a developed
            // width beyond half the circumference or beside a chord, a radius beyond half the
            // width, a height not above 0; a target STA not above 0.
            {diagramm::Eingabe::auslass_anzahl, "0"},
            {diagramm::Eingabe::auslass_breite, "0"},
            {diagramm::Eingabe::auslass_abwicklung, "10"},
            {diagramm::Eingabe::auslass_radius, "-1"},
            {diagramm::Eingabe::auslass_hoehe, "0"},
            {diagramm::Eingabe::ueberstroemer_anzahl, "1,5"},
            {diagramm::Eingabe::ueberstroemer_breite, "50"},
            {diagramm::Eingabe::ueberstroemer_abwicklung, "200"},
            {diagramm::Eingabe::ueberstroemer_radius, "8"},
            {diagramm::Eingabe::ueberstroemer_hoehe, "-2"},
            {diagramm::Eingabe::einlass_anzahl, "0"},
            {diagramm::Eingabe::einlass_breite, "100"},
            {diagramm::Eingabe::einlass_abwicklung, "5"},
            {diagramm::Eingabe::einlass_radius, "13"},
            {diagramm::Eingabe::einlass_hoehe, "0"},
            {diagramm::Eingabe::sta_ziel, "-1"},
            // The pipe: an unknown class, a stage count, proportions that do not sum to 1, a
            // temperature below absolute zero and both a temperature and a speed of sound, an area
            // not above 0, a port longer than the header, a negative seam and thickness.
            {diagramm::Eingabe::auspuffklasse, "Moped"},
            {diagramm::Eingabe::diffusorstufen, "2,5"},
            {diagramm::Eingabe::anteile, "0,2; 0,2; 0,2; 0,2; 0,3"},
            {diagramm::Eingabe::abgastemperatur, "-274"},
            {diagramm::Eingabe::schallgeschwindigkeit, "-1"},
            {diagramm::Eingabe::auslassflaeche, "0"},
            {diagramm::Eingabe::kanallaenge, "500"},
            {diagramm::Eingabe::nahtzugabe, "-1"},
            {diagramm::Eingabe::blechdicke, "-0,5"}};
        fenster_eingeben(f);
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) QVERIFY(kennwert(f, k.id) != QStringLiteral("–"));
        for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
            QLineEdit* edit = f.eingabe(e.id);
            const QString vorher = edit->text();
            for (const QString& text : {QString(), versagt.at(e.id), QStringLiteral("nan")}) {
                edit->setText(text);
                for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
                    if (!diagramm::enthaelt(k.braucht, e.id))
                        QVERIFY2(kennwert(f, k.id) != QStringLiteral("–"),
                                 qPrintable(QString::fromUtf8(e.caption.data()) + " „" + text + "“: " +
                                            QString::fromUtf8(k.zeile.data()) + " " + QString::fromUtf8(k.spalte.data())));
                if (text.isEmpty())
                    QVERIFY2(edit->property("falsch").toBool() == !e.frei, qPrintable(f.form().hinweis->text()));
                if (text == QLatin1String("nan"))
                    QVERIFY2(edit->property("falsch").toBool(), qPrintable(QString::fromUtf8(e.caption.data()) + " " + kennwert(f, K::zzp)));
            }
            edit->setText(vorher);
        }
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
    }

    // Implausible but computable: a transfer edge above the exhaust edge is named in the hint, and
    // the trapped compression counts from the transfer port, which closes last: as much as with
    // the exhaust edge at that height. A "." under German settings is answered with which
    // separator to take.
    void unplausibel_und_falsches_komma() {
        DiagrammFenster f;
        f.form().brennraum->setText(QStringLiteral("5,8"));
        f.form().ein_abstand_a->setText(QStringLiteral("20"));
        const QString ab_20 = kennwert(f, K::verdichtung_effektiv);
        f.form().ein_abstand_a->setText(QStringLiteral("26"));
        f.form().ein_abstand_u->setText(QStringLiteral("20"));
        QVERIFY2(f.form().hinweis->text().startsWith(QStringLiteral("Achtung: der Überströmer öffnet vor dem Auslass (Vorauslass -")),
                 qPrintable(f.form().hinweis->text()));
        QVERIFY(!f.form().ein_abstand_u->property("falsch").toBool());
        QCOMPARE(kennwert(f, K::verdichtung_effektiv), ab_20);
        f.form().ein_abstand_u->setText(QStringLiteral("35"));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        f.form().ein_pleuel->setText(QStringLiteral("85.5"));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Pleuellänge: „85.5“ ist hier keine Zahl: bitte „,“ als "
                                                   "Dezimaltrennzeichen eingeben, wie es die Ländereinstellungen vorgeben"));
    }

    void fehlende_eingabe_laesst_den_rest() {
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(QString, hinweis_enthaelt);
        QFETCH(QList<int>, da);
        QFETCH(bool, tabelle_da);
        DiagrammFenster f;
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().brennraum->setText(QStringLiteral("5,8"));
        fenster_eingeben(f);
        QLineEdit* edit = f.eingabe(diagramm::eingabe_info(eingabe.toStdString())->id);
        QVERIFY(edit != nullptr);
        const QString vorher = edit->text();
        edit->setText(text);
        QVERIFY2(f.form().hinweis->text().contains(hinweis_enthaelt), qPrintable(f.form().hinweis->text()));
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
            QVERIFY2((kennwert(f, k.id) != QStringLiteral("–")) == da.contains(static_cast<int>(k.id)),
                     qPrintable(QString::number(static_cast<int>(k.id))));
        QCOMPARE(f.form().gradtabelle->model()->rowCount() > 0, tabelle_da);
        QCOMPARE(edit->accessibleDescription(), f.form().hinweis->text());
        QVERIFY(edit->property("falsch").toBool());
        // Put right, everything is back.
        edit->setText(vorher);
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) QVERIFY(kennwert(f, k.id) != QStringLiteral("–"));
    }

    // The engine as a document: its name and file in the title with the mark of unsaved changes,
    // undo and redo of typing and presets, saving in place, and no change lost unasked.
    void motor_als_dokument() {
        DiagrammFenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto strg = [&](Qt::Key taste, Qt::KeyboardModifiers mehr = {}) {
            QTest::keyClick(QApplication::focusWidget(), taste, Qt::ControlModifier | mehr);
        };
        // Answers the question the next modal box asks, and keeps its text.
        QString gefragt;
        const auto antworten = [&](QMessageBox::StandardButton knopf) {
            QTimer::singleShot(0, &f, [&gefragt, knopf] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) return;
                gefragt = box->text();
                box->button(knopf)->click();
            });
        };
        f.form().ein_hub->setFocus();
        QTest::keyClick(f.form().ein_hub, Qt::Key_End);
        QTest::keyClicks(f.form().ein_hub, QStringLiteral("5"));
        QVERIFY(f.isWindowModified());
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("445"));
        strg(Qt::Key_Z);
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("44"));
        QVERIFY(!f.isWindowModified());
        strg(Qt::Key_Z, Qt::ShiftModifier);
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("445"));

        // Saved as a file, an engine still named after its preset takes the file's name; the
        // name goes into the file, the title, the sheet and the names offered for the exports.
        const QString datei = pfad(QStringLiteral("Tuner54.json"));
        QVERIFY(f.motor_speichern(datei));
        QCOMPARE(f.form().eingabe_name->text(), QStringLiteral("Tuner54"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Tuner54 – Tuner54.json[*] – Varnholt Steuerdiagramm"));
        QVERIFY(!f.isWindowModified());
        QCOMPARE(f.blatt().name, QStringLiteral("Tuner54"));
        diagramm::Motordatei gelesen;
        QCOMPARE(diagramm::motordatei_laden(datei, calc::deutsch, gelesen), QString());
        QCOMPARE(gelesen.name, std::string("Tuner54"));
        // Ctrl+S saves in place, asking for no file.
        f.form().ein_bohr->setFocus();
        f.form().ein_bohr->selectAll();
        QTest::keyClicks(f.form().ein_bohr, QStringLiteral("39,5"));
        QVERIFY(f.isWindowModified());
        strg(Qt::Key_S);
        QVERIFY(!f.isWindowModified());
        QCOMPARE(diagramm::motordatei_laden(datei, calc::deutsch, gelesen), QString());
        QCOMPARE(gelesen.motor[diagramm::Eingabe::bohrung], std::string("39,5"));
        QCOMPARE(f.form().statuszeile->currentMessage(), QStringLiteral("„Tuner54.json“ gespeichert"));

        // A preset sets the crank and keeps the tuner's edges and name; undone, all is back.
        f.form().ein_abstand_a->setText(QStringLiteral("27"));
        f.form().button_S50->click();
        calc::MemoryFields s50;
        calc::voreinstellung_S50(s50, calc::deutsch);
        QCOMPARE(f.form().ein_hub->text(), QString::fromStdString(s50.text(calc::Field::ein_hub)));
        QCOMPARE(f.form().ein_abstand_a->text(), QStringLiteral("27"));
        QCOMPARE(f.form().eingabe_name->text(), QStringLiteral("Tuner54"));
        f.form().aktion_rueckgaengig->trigger();
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("445"));

        // Closing with unsaved changes asks; "Abbrechen" keeps the window, "Verwerfen" closes it.
        antworten(QMessageBox::Cancel);
        QVERIFY(!f.close());
        QCOMPARE(gefragt, QStringLiteral("Änderungen an „Tuner54“ speichern?"));
        QVERIFY(f.isVisible());
        // "Neu" asks too, and then starts an empty engine without a file.
        antworten(QMessageBox::Discard);
        f.form().aktion_neu->trigger();
        QCOMPARE(f.form().ein_hub->text(), QString());
        QCOMPARE(f.form().kolbenstand->text(), QStringLiteral("0"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Neuer Motor[*] – Varnholt Steuerdiagramm"));
        QVERIFY(!f.isWindowModified());
        // Undo takes the engine back; it is then unsaved, and closing asks again.
        f.form().aktion_rueckgaengig->trigger();
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("445"));
        antworten(QMessageBox::Discard);
        QVERIFY(f.close());
    }

    // The Erklärungen tab: every input and figure by its name, a unit in brackets only where it
    // has one (a window count has none).
    void erklaerungen_jede_eingabe() {
        DiagrammFenster f;
        const QString text = f.form().erklaerungen->toPlainText();
        for (const diagramm::EingabeInfo& e : diagramm::eingaben)
            QVERIFY2(text.contains(QString::fromUtf8(e.caption.data(), static_cast<qsizetype>(e.caption.size()))),
                     e.caption.data());
        QVERIFY(text.contains(QStringLiteral("Auslass Fensteranzahl\n")));
        QVERIFY(text.contains(QStringLiteral("Hub (mm)")));
        QVERIFY(!text.contains(QStringLiteral("()")));
    }

    // Presets name the result honestly: over the example edges the engine is the preset, over
    // the tuner's own edges it says so.
    void vorgabe_ehrlich_benannt() {
        DiagrammFenster f;
        f.form().button_S50->click();
        QCOMPARE(f.form().eingabe_name->text(), QStringLiteral("S50"));
        f.form().ein_abstand_u->setText(QStringLiteral("34"));
        f.form().button_NS1->click();
        QCOMPARE(f.form().eingabe_name->text(), QStringLiteral("NS1 mit eigenen Kanten"));
        QCOMPARE(f.form().ein_abstand_u->text(), QStringLiteral("34"));
        QVERIFY(f.form().button_NS1->toolTip().contains(QStringLiteral("Kanten, Kolbenstand, Drehzahl und Brennraumvolumen bleiben")));
        // The edges for the target timings are taken over as one change.
        f.form().soll_a->setText(QStringLiteral("180"));
        QVERIFY(f.form().button_soll_uebernehmen->isEnabled());
        const QString kante = f.form().kante_soll_a->text().section(QLatin1Char(' '), 1, 1);
        f.form().button_soll_uebernehmen->click();
        QCOMPARE(f.form().ein_abstand_a->text(), kante);
        // The edge as shown, to 0,001 mm: the duration within a hundredth of a degree.
        QVERIFY2(std::abs(kennwert(f, K::auslass_dauer).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() - 180) < 0.01,
                 qPrintable(kennwert(f, K::auslass_dauer)));
        f.form().aktion_rueckgaengig->trigger();
        QCOMPARE(f.form().ein_abstand_a->text(), QStringLiteral("26"));
    }

    // Ctrl+A, Ctrl+C in a table copies the whole selection as tab-separated text, with the
    // regional decimal separator, the rows named.
    void tabelle_kopieren() {
        DiagrammFenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.form().kennwerte->setFocus();
        QTest::keyClick(f.form().kennwerte, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.form().kennwerte, Qt::Key_C, Qt::ControlModifier);
        const QStringList zeilen = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 11);
        QCOMPARE(zeilen[0], QStringLiteral("\tWert\tEinheit"));
        QCOMPARE(zeilen[1], QStringLiteral("Hub effektiv\t44,01\tmm"));
        zeigen(f, f.form().gradtabelle);
        f.form().gradtabelle->setFocus();
        QTest::keyClick(f.form().gradtabelle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.form().gradtabelle, Qt::Key_C, Qt::ControlModifier);
        const QStringList grad = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(grad.size(), 362);
        QCOMPARE(grad[1], QStringLiteral("0,00\t0,000\t0,000"));
    }

    // The window fits a 1024×768 screen with a window manager's frame, at its minimum every input
    // shows a long number whole, and two fit side by side on a 1920-pixel screen.
    void passt_auf_1024x768() {
        DiagrammFenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY2(f.width() <= 1010 && f.height() <= 720, qPrintable(QStringLiteral("%1×%2").arg(f.width()).arg(f.height())));
        const QSize klein = f.minimumSizeHint();
        QVERIFY2(klein.width() <= 940 && klein.height() <= 700, qPrintable(QStringLiteral("%1×%2").arg(klein.width()).arg(klein.height())));
        f.resize(klein);
        QApplication::processEvents();
        for (const diagramm::EingabeInfo& e : diagramm::eingaben) {
            const QLineEdit* edit = f.eingabe(e.id);
            QVERIFY2(edit->width() >= edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000,000")), e.name.data());
        }
    }

    // Each class's name stands whole in the class list's edit, in the window as it opens (the
    // cursor at its end lies a whole text's width from its start: the edit did not scroll).
    void klassen_ganz_lesbar() {
        DiagrammFenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.form().ansichten->setCurrentWidget(f.form().tab_auspuff);
        QApplication::processEvents();
        QLineEdit* edit = f.form().auspuffklasse->lineEdit();
        for (const std::string_view name : diagramm::klassen_namen) {
            const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            edit->setText(text);
            edit->setCursorPosition(0);
            edit->repaint();
            const int anfang = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            edit->setCursorPosition(static_cast<int>(text.size()));
            edit->repaint();
            const int ende = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            QVERIFY2(ende - anfang >= edit->fontMetrics().horizontalAdvance(text) - 1, name.data());
        }
    }

    // No tab cuts its contents off at the side, in the window as it opens: where a tab scrolls
    // only up and down, its contents are no wider than its view.
    void tabs_ganz_breit() {
        DiagrammFenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < f.form().ansichten->count(); ++i) {
            f.form().ansichten->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QScrollArea* bereich : f.form().ansichten->widget(i)->findChildren<QScrollArea*>()) {
                if (bereich->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
                const int inhalt = bereich->widget()->minimumSizeHint().width();
                QVERIFY2(inhalt <= bereich->viewport()->width(),
                         qPrintable(QStringLiteral("%1: %2 px in %3 px")
                                        .arg(bereich->objectName())
                                        .arg(inhalt)
                                        .arg(bereich->viewport()->width())));
            }
        }
    }

    void bedienbar_mit_tastatur() {
        DiagrammFenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Every control a user reaches has an accessible name.
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractItemView*>(w) || w->inherits("PictureView"))
                if (w->focusPolicy() != Qt::NoFocus || w->inherits("PictureView"))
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
                                   "kolbenstand", "zuendabstand", "ein_abstand_a", "ein_abstand_u", "ein_abstand_e",
                                   "soll_a", "soll_u", "soll_e", "drehzahl", "brennraum",
                                   "button_NS1", "button_601", "button_S50", "button_S51", "button_beispiel"};
        f.form().ein_hub->setFocus();
        for (const QString& name : reihe) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Alt + the letter of "Bohrung" goes to its field.
        QTest::keyClick(&f, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.form().ein_bohr);
    }

    void motordatei_hin_und_zurueck() {
        // Written under German settings, read under English ones: the numbers are the same.
        diagramm::Motordatei m{"NS1 getunt", {}};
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
        const std::string text = diagramm::motordatei_schreiben(m, calc::deutsch);
        QVERIFY(text.find("\"pipe.class\": \"gp\"") != std::string::npos);
        QVERIFY(text.find("\"pipe.proportions\": \"0.1 0.275 0.183 0.092 0.11 0.24\"") != std::string::npos);
        QVERIFY(text.find("\"pipe.temperature\": \"620.5\"") != std::string::npos);
        QVERIFY(text.find("\"transfer.developed_width\": \"14.5\"") != std::string::npos);
        QVERIFY(text.find("\"sta_target\": \"13.2\"") != std::string::npos);
        QVERIFY(text.find("\"ein_hub\": \"41.4\"") != std::string::npos);
        QVERIFY(text.find("\"clearance\": \"6.1\"") != std::string::npos);
        QVERIFY(text.find(',') == text.find(",\n"));  // no comma other than JSON's own
        const auto zurueck = diagramm::motordatei_lesen(text, calc::englisch);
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
        // A class or a proportion that is not one is not saved.
        m.motor[diagramm::Eingabe::auspuffklasse] = "Moped";
        QVERIFY_THROWS_EXCEPTION(diagramm::MotordateiFehler, diagramm::motordatei_schreiben(m, calc::deutsch));
        m.motor[diagramm::Eingabe::auspuffklasse] = "Enduro";
        m.motor[diagramm::Eingabe::anteile] = "0,1; x";
        QVERIFY_THROWS_EXCEPTION(diagramm::MotordateiFehler, diagramm::motordatei_schreiben(m, calc::deutsch));
        QCOMPARE(diagramm::motordatei_lesen(text, calc::deutsch).motor[diagramm::Eingabe::kolben], std::string("50"));
        // A text that is not a number is not saved.
        m.motor[diagramm::Eingabe::bohrung] = "48mm";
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
        QTest::newRow("Motorklasse") << QByteArray("{\"varnholt\": 1, \"pipe.class\": \"Motocross\"}")
                                     << "keine Motorklasse (road, enduro, mx oder gp)";
        QTest::newRow("Anteile") << QByteArray("{\"varnholt\": 1, \"pipe.proportions\": \"0.1 0,41\"}") << "„0,41“";
    }
    void motordatei_abgelehnt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QFile datei(pfad(QStringLiteral("kaputt.json")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        datei.close();
        DiagrammFenster f;
        f.form().ein_hub->setText(QStringLiteral("45"));
        QVERIFY(!f.motor_oeffnen(datei.fileName(), false));
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("45"));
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
        calc::MemoryFields felder;
        calc::voreinstellung_601(felder, calc::deutsch);
        calc::abstand_beispiel(felder, calc::deutsch);
        m.motor.felder_setzen(felder);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(diagramm::motordatei_schreiben(m, calc::deutsch)));
        f.close();
        {
            DiagrammFenster fenster;
            QVERIFY(fenster.motor_oeffnen(datei, false));
            QCOMPARE(fenster.form().ein_kolben->text(), QStringLiteral("88,6"));
        }
        QCOMPARE(diagramm::zuletzt_geoeffnet().value(0), QFileInfo(datei).absoluteFilePath());
        DiagrammFenster danach;
        QCOMPARE(danach.form().menu_zuletzt->actions().size(), diagramm::zuletzt_geoeffnet().size());
        QVERIFY(danach.form().menu_zuletzt->actions().value(0)->text().contains(QStringLiteral("601.json")));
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
                    diagramm::gradscheibe_malen(p, QPointF(1500, 1500), {.durchmesser_mm = 250}, b.auswertung, sep);
                }),
                drawing_calls([&](QPainter& p) { diagramm::blatt_malen(p, b, [] {}); })};
        };
        diagramm::Motor s51 = diagramm::start_motor(sep);
        s51[diagramm::Eingabe::drehzahl] = "6500";
        s51[diagramm::Eingabe::brennraum] = "5,8";
        const auto gewohnt = zaehlen(blatt(s51));

        diagramm::Motor m = s51;
        if (!exponent.isEmpty()) {
            // Stroke, bore and piston of the length, the rod twice as long, the offset a twentieth,
            // the edges within the stroke.
            const int e = exponent.toInt();
            const auto laenge = [&](int ziffern, int verschoben) {
                return QStringLiteral("%1e%2").arg(ziffern).arg(e + verschoben).toStdString();
            };
            using E = diagramm::Eingabe;
            const std::pair<E, std::string> felder[] = {
                {E::hub, laenge(1, 0)},         {E::bohrung, laenge(1, 0)},    {E::pleuel, laenge(2, 0)},
                {E::kolben, laenge(1, 0)},      {E::schraenkung, laenge(5, -2)}, {E::abstand_a, laenge(6, -1)},
                {E::abstand_u, laenge(8, -1)},  {E::abstand_e, laenge(16, -1)}};
            for (const auto& [eingabe, text] : felder) m[eingabe] = text;
        }
        for (qsizetype i = 0; i + 1 < abweichend.size(); i += 2)
            m[diagramm::eingabe_info(abweichend[i].toStdString())->id] = abweichend[i + 1].toStdString();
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
        for (const QString& t : {QStringLiteral("AÖ 93,223°"), QStringLiteral("UT 180,748°"), QStringLiteral("OT")})
            QVERIFY2(texte.contains(t), qPrintable(t));
    }

    // The open area by the degree: a row for each whole degree, a column for each port kind
    // computed; the exhaust closed before it opens, and at BDC open to its height, the window's
    // rectangle less its two corners: 26 · 15 − (2 − π/2) · 3².
    void flaechen_csv_je_grad() {
        DiagrammFenster f;
        fenster_eingeben(f);
        const QStringList zeilen = QString::fromUtf8(diagramm::flaechen_csv_text(f.blatt()).mid(3))
                                       .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1 + 361);
        QCOMPARE(zeilen[0], QStringLiteral("°KW;Auslass (mm²);Überströmer (mm²);Einlass (mm²)"));
        QCOMPARE(zeilen[1 + 90], QStringLiteral("90;0,000;0,000;0,000"));
        QCOMPARE(zeilen[1 + 180].section(QLatin1Char(';'), 0, 1),
                 QStringLiteral("180;") +
                     QString::number(26 * 15 - (2 - std::numbers::pi / 2) * 9, 'f', 3).replace('.', ','));
        QVERIFY(zeilen[1].section(QLatin1Char(';'), 3, 3) != QStringLiteral("0,000"));  // the intake open at TDC
        QCOMPARE(kennwert(f, K::auslassbreite), QStringLiteral("68,42"));               // 26 mm of the bore's 38
        QCOMPARE(zeilen.back().section(QLatin1Char(';'), 0, 0), QStringLiteral("360"));
        // Without an intake edge, no intake column; without windows, the header alone.
        f.form().ein_abstand_e->clear();
        QCOMPARE(QString::fromUtf8(diagramm::flaechen_csv_text(f.blatt()).mid(3)).section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("°KW;Auslass (mm²);Überströmer (mm²)"));
        for (const auto& [e, text] : beispiel_fenster) f.eingabe(e)->clear();
        QCOMPARE(QString::fromUtf8(diagramm::flaechen_csv_text(f.blatt()).mid(3)), QStringLiteral("°KW\r\n"));
    }

    // The open-area plot as SVG: a path in each port kind's colour, and the legend's figures.
    void flaechen_als_svg() {
        if (!diagramm::svg_export) QSKIP("built without Qt SVG");
        DiagrammFenster f;
        fenster_eingeben(f);
        QBuffer puffer;
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        QCOMPARE(diagramm::flaechen_svg(puffer, f.blatt()), QString());
        const QString svg = QString::fromUtf8(puffer.data());
        for (std::size_t k = 0; k < 3; ++k)
            QVERIFY2(svg.contains(QStringLiteral("fill=\"") + diagramm::kanal_farbe(k).name()),
                     qPrintable(diagramm::kanal_farbe(k).name()));
        QVERIFY(svg.contains(QStringLiteral("Vorauslass (getönt) ") + kennwert(f, K::vorauslass_winkelflaeche)));
        QVERIFY(svg.contains(QStringLiteral("<title>Offene Fläche S51</title>")));
    }

    void csv_mit_regionalen_trennzeichen() {
        DiagrammFenster f;
        f.form().schritt->setCurrentIndex(3);  // 5 °KW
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
        QCOMPARE(zeilen[2].split(QLatin1Char(';'))[2], f.form().gradtabelle->model()->index(1, 2).data().toString());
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
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().brennraum->setText(QStringLiteral("5,8"));
        fenster_eingeben(f);
        const QString datei = pfad(QStringLiteral("S51.pdf"));
        QCOMPARE(diagramm::blatt_pdf(datei, f.blatt()), QString());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QStringList erwartet = {QStringLiteral("Steuerdiagramm S51"), QStringLiteral("Drucken"), QStringLiteral("Gradtabelle")};
        erwartet.clear();
        erwartet << QStringLiteral("Steuerdiagramm S51") << QStringLiteral("Gradtabelle")
                 << QStringLiteral("Varnholt " VARNHOLT_VERSION) << QStringLiteral("Seite 1 von 4")
                 << QStringLiteral("Seite 2 von 4") << QStringLiteral("Seite 3 von 4") << QStringLiteral("Seite 4 von 4")
                 << QStringLiteral("Zeitquerschnitt S51") << QStringLiteral("Vorauslass") << QStringLiteral("Auspuff S51")
                 << QStringLiteral("L_t wird von der Kolbenoberkante am Auslass gemessen")
                 << QStringLiteral("ab Kolbenoberkante am Auslass") << QStringLiteral("Gegenkonus")
                 << QStringLiteral("Endrohr") << QStringLiteral("Zuschnitte");
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) erwartet << kennwert(f, k.id);
        for (const QString& t : erwartet) QVERIFY2(text.contains(t), qPrintable(t));
        // The degree table's last row, on the one page a 1° step needs beyond the first.
        QVERIFY(text.contains(QStringLiteral("360,00")));
    }

    // The wheel's outer circle, rendered at 600 dpi, measures the diameter to within 0.1 mm at every
    // option: a chord across the ring between two ticks, scanned from outside the ring on one page
    // or, on A4 in parts, on two, laid together by the alignment mark they share; on four parts
    // also a chord across the other seam.
    void gradscheibe_in_originalgroesse_data() {
        QTest::addColumn<double>("durchmesser");
        QTest::addColumn<QString>("schalter");  // as --wheel-options
        QTest::addColumn<double>("loch");
        QTest::addColumn<double>("seitenbreite");
        QTest::addColumn<int>("seiten");
        QTest::newRow("150 mm auf A4") << 150.0 << "" << 0.0 << 210.0 << 1;
        QTest::newRow("250 mm auf A3") << 250.0 << "" << 0.0 << 297.0 << 1;
        QTest::newRow("200 mm beidseitig, Pfeil, Striche, Loch") << 200.0 << "both-ways,arrow,events" << 40.0 << 297.0 << 1;
        QTest::newRow("250 mm gespiegelt") << 250.0 << "mirrored" << 0.0 << 297.0 << 1;
        QTest::newRow("190 mm, A4 in Teilen: ein Blatt") << 190.0 << "a4-parts" << 0.0 << 210.0 << 1;
        QTest::newRow("200 mm auf A4 in zwei Teilen") << 200.0 << "a4-parts" << 0.0 << 210.0 << 2;
        QTest::newRow("300 mm auf A4 in vier Teilen, alles")
            << 300.0 << "both-ways,arrow,mirrored,events,a4-parts" << 90.0 << 210.0 << 4;
    }
    void gradscheibe_in_originalgroesse() {
        QFETCH(double, durchmesser);
        QFETCH(QString, schalter);
        QFETCH(double, loch);
        QFETCH(double, seitenbreite);
        QFETCH(int, seiten);
        if (!programm_da(QStringLiteral("pdftoppm")) || !programm_da(QStringLiteral("pdfinfo")))
            QSKIP("pdftoppm and pdfinfo (poppler-utils) are not installed");
        diagramm::Gradscheibenoptionen o{.durchmesser_mm = durchmesser, .mittelloch_mm = loch};
        if (!schalter.isEmpty()) QCOMPARE(diagramm::gradscheibe_schalter_lesen(schalter.toStdString(), o), std::string());
        DiagrammFenster f;
        const QString datei = pfad(QStringLiteral("scheibe.pdf"));
        QCOMPARE(diagramm::gradscheibe_pdf(datei, f.blatt(), o), QString());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {datei});
        QVERIFY(info.waitForFinished(60000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QCOMPARE(QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(text).captured(1).toInt(), seiten);
        const double breite_pt = QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x")).match(text).captured(1).toDouble();
        QCOMPARE(std::lround(breite_pt / 72 * 25.4), std::lround(seitenbreite));

        const std::vector<diagramm::GradscheibenSeite> layout = diagramm::gradscheibe_seiten(o);
        QCOMPARE(static_cast<int>(layout.size()), seiten);
        const double r = durchmesser / 2, pi = 3.14159265358979323846;
        const QString bild = pfad(QStringLiteral("ausschnitt"));
        struct Sehne {
            double winkel;  // °KW from TDC of its right or upper end, between two ticks
            bool senkrecht;
        };
        std::vector<Sehne> sehnen{{87.5, false}};
        if (layout.back().zeile > 0) sehnen.push_back({20.5, true});
        for (const Sehne& sehne : sehnen) {
            const double w = sehne.winkel * pi / 180;
            // The chord's two ends in the wheel's coordinates (mm from its centre, y down), each
            // scanned for from 5 mm outside the ring inwards, on the first page that holds it.
            double ende[2];
            int seite[2];
            for (int e = 0; e < 2; ++e) {
                const double v = e == 0 ? -1 : 1;
                const QPointF start = sehne.senkrecht ? QPointF(r * std::sin(w), v * (r * std::cos(w) + 5))
                                                      : QPointF(v * (r * std::sin(w) + 5), -r * std::cos(w));
                seite[e] = -1;
                for (std::size_t k = 0; k < layout.size() && seite[e] < 0; ++k)
                    if (layout[k].ausschnitt.translated(-layout[k].mitte).contains(start)) seite[e] = static_cast<int>(k);
                QVERIFY(seite[e] >= 0);
                const QPoint richtung = sehne.senkrecht ? QPoint(0, -static_cast<int>(v)) : QPoint(-static_cast<int>(v), 0);
                ende[e] = linie_treffen(datei, seite[e] + 1, layout[static_cast<std::size_t>(seite[e])].mitte + start, richtung, bild);
                QVERIFY2(!std::isnan(ende[e]), "no ring found");
            }
            // On two parts: each end measured from the mark both parts carry, which the user lays
            // one over the other; the mark lies where the part's wheel puts it.
            double sehne_mm = ende[1] - ende[0];
            if (seite[0] != seite[1]) {
                const diagramm::GradscheibenSeite& a = layout[static_cast<std::size_t>(seite[0])];
                const diagramm::GradscheibenSeite& b = layout[static_cast<std::size_t>(seite[1])];
                const auto gemeinsam = std::find_if(a.passmarken.begin(), a.passmarken.end(), [&](QPointF m) {
                    return std::find(b.passmarken.begin(), b.passmarken.end(), m) != b.passmarken.end();
                });
                QVERIFY(gemeinsam != a.passmarken.end());
                const QPointF ma = marke_messen(datei, seite[0] + 1, a.mitte + *gemeinsam, bild);
                const QPointF mb = marke_messen(datei, seite[1] + 1, b.mitte + *gemeinsam, bild);
                for (const QPointF abweichung : {ma - a.mitte - *gemeinsam, mb - b.mitte - *gemeinsam})
                    QVERIFY2(std::hypot(abweichung.x(), abweichung.y()) < 0.1,
                             qPrintable(QStringLiteral("mark off by %1, %2 mm").arg(abweichung.x()).arg(abweichung.y())));
                sehne_mm = (ende[1] - (sehne.senkrecht ? mb.y() : mb.x())) - (ende[0] - (sehne.senkrecht ? ma.y() : ma.x()));
            }
            const double gemessen = sehne_mm / (sehne.senkrecht ? std::cos(w) : std::sin(w));
            qInfo("Gradscheibe %.0f mm, %s: gemessen %.3f mm", durchmesser, sehne.senkrecht ? "senkrecht" : "waagrecht",
                  gemessen);
            QVERIFY2(std::abs(gemessen - durchmesser) < 0.1, qPrintable(QString::number(gemessen, 'f', 3)));
        }
    }

    // What the wheel says, read back by pdftotext, when written from the command line: numbered 0
    // to 360, or both ways with the events on the far side counted before TDC; mirrored with the
    // exhaust opening left of TDC; its options and its parts named below it.
    // Ports open only briefly: the labels of each event on the timing circle stay apart.
    void kurze_steuerzeiten_lesbar() {
        if (!programm_da(QStringLiteral("pdftotext"))) QSKIP("pdftotext (poppler-utils) is not installed");
        diagramm::Motor m = diagramm::start_motor(calc::deutsch);
        m[diagramm::Eingabe::abstand_a] = "42";
        m[diagramm::Eingabe::abstand_u] = "43,5";
        m[diagramm::Eingabe::abstand_e] = "51";
        const auto a = diagramm::auswerten(m, calc::deutsch, "1");
        QVERIFY(kennzahl_text(a.werte, K::ueberstroemer_dauer, calc::deutsch).size() > 0);
        const QString datei = pfad(QStringLiteral("kurz.pdf"));
        QCOMPARE(diagramm::blatt_pdf(datei, diagramm::blatt_fuer(QStringLiteral("Kurz"), m, a, QStringLiteral("1"))), QString());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"), datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        // Each event's label: its abbreviation and the angle after it.
        const QRegularExpression wort(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        std::vector<std::pair<QString, QRectF>> woerter;
        for (auto it = wort.globalMatch(html); it.hasNext();) {
            const auto w = it.next();
            woerter.emplace_back(w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                       QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())));
        }
        std::vector<std::pair<QString, QRectF>> marken;
        const QStringList namen = {"AÖ", "AS", "ÜÖ", "ÜS", "EÖ", "ES"};
        for (std::size_t i = 0; i + 1 < woerter.size(); ++i)
            if (namen.contains(woerter[i].first))
                marken.emplace_back(woerter[i].first, woerter[i].second.united(woerter[i + 1].second));
        QCOMPARE(marken.size(), std::size_t{6});
        for (std::size_t i = 0; i < marken.size(); ++i)
            for (std::size_t j = i + 1; j < marken.size(); ++j)
                QVERIFY2(!marken[i].second.adjusted(0.2, 0.2, -0.2, -0.2).intersects(marken[j].second),
                         qPrintable(marken[i].first + " / " + marken[j].first));
    }

    void gradscheibe_beschriftet_data() {
        QTest::addColumn<QStringList>("args");  // after the engine file
        QTest::addColumn<QStringList>("enthalten");
        QTest::addColumn<QStringList>("fehlt");
        QTest::addColumn<QString>("auslass_oeffnet");  // the side of "AÖ"
        QTest::newRow("0 bis 360") << QStringList{QStringLiteral("--wheel"), QStringLiteral("150")}
                                   << QStringList{QStringLiteral("350"), QStringLiteral("267,465°")}
                                   << QStringList{QStringLiteral("n."), QStringLiteral("Teil")} << "rechts";
        QTest::newRow("beidseitig, gespiegelt, Loch")
            << QStringList{QStringLiteral("--wheel"), QStringLiteral("150"), QStringLiteral("--wheel-options"),
                           QStringLiteral("both-ways,mirrored"), QStringLiteral("--wheel-hole"), QStringLiteral("40,5")}
            << QStringList{QStringLiteral("92,535°"), QStringLiteral("n."), QStringLiteral("gespiegelt,"), QStringLiteral("40,50")}
            << QStringList{QStringLiteral("350"), QStringLiteral("267,465°")} << "links";
        QTest::newRow("A4 in Teilen")
            << QStringList{QStringLiteral("--wheel"), QStringLiteral("250"), QStringLiteral("--wheel-options"), QStringLiteral("a4-parts")}
            << QStringList{QStringLiteral("Teil"), QStringLiteral("(unten"), QStringLiteral("Passkreuze")} << QStringList{} << "";
    }
    void gradscheibe_beschriftet() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, enthalten);
        QFETCH(QStringList, fehlt);
        QFETCH(QString, auslass_oeffnet);
        if (!programm_da(QStringLiteral("pdftotext"))) QSKIP("pdftotext (poppler-utils) is not installed");
        const QString motor = pfad(QStringLiteral("S51.json"));
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::motordatei_schreiben(
                                   {"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch))));
        const QString datei = pfad(QStringLiteral("beschriftet.pdf"));
        args.insert(2, datei);
        const Lauf l = diagramm_exe(QStringList{motor} + args);
        QVERIFY2(l.code == 0, qPrintable(l.fehler));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        std::map<QString, double> links;  // each word's left edge, the last one of a word
        const QRegularExpression wort(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
        for (auto it = wort.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            links[m.captured(2)] = m.captured(1).toDouble();
        }
        for (const QString& w : enthalten) QVERIFY2(links.count(w) == 1, qPrintable(w));
        for (const QString& w : fehlt) QVERIFY2(links.count(w) == 0, qPrintable(w));
        if (!auslass_oeffnet.isEmpty()) {
            const double breite = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\"")).match(html).captured(1).toDouble();
            QVERIFY(links.count(QStringLiteral("AÖ")) == 1);
            QCOMPARE(links[QStringLiteral("AÖ")] < breite / 2 ? QStringLiteral("links") : QStringLiteral("rechts"), auslass_oeffnet);
        }
    }

    // The wheel's dialog as a user answers it: the diameter's range in its label, OK off while the
    // hole is beyond 30 % of the diameter, the choices kept and shown the next time, also when the
    // window's "Gradscheibe als PDF…" opens it and Escape cancels.
    void gradscheibe_dialog() {
        QSettings einstellungen(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm"));
        einstellungen.remove(QStringLiteral("gradscheibe"));
        einstellungen.remove(QStringLiteral("durchmesser"));
        QString label, hinweis;
        bool ok_bei_zu_grossem_loch = true;
        std::optional<diagramm::Gradscheibenoptionen> zuerst, antwort;
        QVERIFY(gradscheibe_dialog_bei([&] { antwort = diagramm::GradscheibeDialog::fragen(nullptr, calc::deutsch); },
                                       [&](diagramm::GradscheibeDialog& d) {
                                           label = d.label_durchmesser->text();
                                           zuerst = d.optionen();
                                           d.durchmesser->selectAll();
                                           QTest::keyClicks(d.durchmesser, QStringLiteral("250"));
                                           QTest::keyClick(d.zaehlung, Qt::Key_Down);
                                           QTest::keyClick(d.drehpfeil, Qt::Key_Space);
                                           QTest::keyClick(d.gespiegelt, Qt::Key_Space);
                                           QTest::keyClicks(d.mittelloch, QStringLiteral("80"));
                                           ok_bei_zu_grossem_loch = d.knoepfe->button(QDialogButtonBox::Ok)->isEnabled();
                                           hinweis = d.hinweis->text();
                                           QTest::keyClick(d.mittelloch, Qt::Key_Backspace);
                                           QTest::keyClick(d.mittelloch, Qt::Key_Backspace);
                                           QTest::keyClicks(d.mittelloch, QStringLiteral("22,5"));
                                           QTest::keyClick(d.steuerzeiten, Qt::Key_Space);
                                           QTest::keyClick(d.papier, Qt::Key_Down);
                                           QTest::mouseClick(d.knoepfe->button(QDialogButtonBox::Ok), Qt::LeftButton);
                                       }));
        QVERIFY2(label.contains(QStringLiteral("100 bis 300 mm")), qPrintable(label));
        QVERIFY(zuerst == diagramm::Gradscheibenoptionen{});
        QVERIFY(!ok_bei_zu_grossem_loch);
        QVERIFY2(hinweis.contains(QStringLiteral("bis 75 mm")), qPrintable(hinweis));
        const diagramm::Gradscheibenoptionen erwartet{250,  diagramm::Zaehlung::beidseitig, true, true, 22.5, true,
                                                      diagramm::Papier::a4_teile};
        QVERIFY(antwort == erwartet);
        QVERIFY(diagramm::gradscheibe() == erwartet);

        DiagrammFenster f;
        std::optional<diagramm::Gradscheibenoptionen> im_fenster;
        QVERIFY(gradscheibe_dialog_bei([&] { f.form().aktion_gradscheibe->trigger(); },
                                       [&](diagramm::GradscheibeDialog& d) {
                                           im_fenster = d.optionen();
                                           QTest::keyClick(&d, Qt::Key_Escape);
                                       }));
        QVERIFY(im_fenster == erwartet);
        QVERIFY(diagramm::gradscheibe() == erwartet);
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
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel-options LIST")));
        QVERIFY(hilfe.aus.contains(QStringLiteral("--wheel-hole DIAMETER")));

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
        k.write(QByteArray::fromStdString(diagramm::motordatei_schreiben({"S51", kaputt}, calc::deutsch)));
        k.close();
        const Lauf l = diagramm_exe({k.fileName(), QStringLiteral("--sheet"), pfad(QStringLiteral("nie.pdf"))});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("Auslass")), qPrintable(l.fehler));
        QVERIFY(!QFile::exists(pfad(QStringLiteral("nie.pdf"))));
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
        DiagrammFenster f;
        const diagramm::Blatt b = f.blatt();
        VollesGeraet geraet(1000);
        const QString fehler = art == 0   ? diagramm::blatt_pdf(geraet, b)
                               : art == 1 ? diagramm::gradscheibe_pdf(geraet, b, {.durchmesser_mm = 200})
                               : art == 2 ? diagramm::steuerkreis_svg(geraet, b)
                               : art == 3 ? diagramm::gradtabelle_csv(geraet, b)
                                          : diagramm::bytes_schreiben(geraet, QByteArray(2000, ' '));
        QCOMPARE(fehler, QStringLiteral("Testgerät voll"));
    }

    // A full disk during each export and during a save: the old file keeps its bytes, the failure
    // is named with its file (exit 1, a message box in the window), no temporary file is left,
    // and the failed save is not remembered as the last engine.
    void voller_datentraeger() {
        const KleinesDateisystem fs(pfad(QStringLiteral("klein")));
        if (!fs.da) QSKIP("no tmpfs can be mounted here (mount needs root)");
        const QString motor = pfad(QStringLiteral("S51.json"));
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::motordatei_schreiben(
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
        QVERIFY(anlegen(rohr, QByteArray::fromStdString(diagramm::motordatei_schreiben({"S51", mit_rohr}, calc::deutsch))));
        QCOMPARE(diagramm_exe({rohr, QStringLiteral("--pipe-patterns"), in("alt-muster.pdf"), QStringLiteral("--pipe-dxf"),
                               in("alt.dxf"), QStringLiteral("--pipe-table"), in("alt-rohr.csv")})
                     .code,
                 0);
        DiagrammFenster fenster;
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

        // 4 KiB free: each export writes part of itself before the disk is full.
        QVERIFY(fs.fuellen(4096, QStringLiteral("fuellung")));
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
        for (const Fall& fall : faelle) {
            if (QByteArray(fall.name) == "Steuerkreis" && !diagramm::svg_export) continue;
            const Lauf l = diagramm_exe(QStringList{fall.mit_rohr ? rohr : motor} + fall.args);
            QVERIFY2(l.code == 1, qPrintable(QString::fromLatin1(fall.name) + ": " + QString::number(l.code) + " " + l.fehler));
            QVERIFY2(l.fehler.contains(QStringLiteral("„%1“ kann nicht geschrieben werden: ").arg(QLatin1String(fall.datei))),
                     qPrintable(l.fehler));
            unveraendert(fall.name);
        }
        QVERIFY(diagramm_exe({motor, QStringLiteral("--sheet"), anderswo, QStringLiteral("--table"), QStringLiteral("0,5"), in("alt.csv")})
                    .fehler.contains(QStringLiteral("keine der Dateien ist geschrieben")));

        // Full: the window's save and export.
        QVERIFY(fs.fuellen(0, QStringLiteral("fuellung2")));
        fenster.form().ein_hub->setText(QStringLiteral("45"));
        bool gespeichert = true;
        const QString meldung = meldung_bei([&] { gespeichert = fenster.motor_speichern(in("alt.json")); });
        QVERIFY(!gespeichert);
        QVERIFY2(meldung.startsWith(QStringLiteral("„alt.json“ kann nicht geschrieben werden: ")), qPrintable(meldung));
        QVERIFY(diagramm::gradtabelle_csv(in("alt.csv"), fenster.blatt()).startsWith(QStringLiteral("„alt.csv“ kann nicht")));
        unveraendert("Fenster");
        // The pipe's table, smaller than the 4 KiB above, onto the full disk.
        const Lauf tabelle = diagramm_exe({rohr, QStringLiteral("--pipe-table"), in("alt-rohr.csv")});
        QCOMPARE(tabelle.code, 1);
        QVERIFY2(tabelle.fehler.contains(QStringLiteral("„alt-rohr.csv“ kann nicht geschrieben werden: ")), qPrintable(tabelle.fehler));
        unveraendert("Auspuff CSV");
        QCOMPARE(diagramm::zuletzt_geoeffnet().value(0), QFileInfo(motor).absoluteFilePath());
    }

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
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::motordatei_schreiben(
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
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::motordatei_schreiben(
                                   {"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch))));
        const Lauf l = diagramm_exe({motor, QStringLiteral("--table"), QStringLiteral("1"), ziel});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(grund), qPrintable(l.fehler));
        QCOMPARE(art(ziel), vorher);
        DiagrammFenster f;
        const QStringList zuletzt = diagramm::zuletzt_geoeffnet();
        bool gespeichert = true;
        const QString meldung = meldung_bei([&] { gespeichert = f.motor_speichern(ziel); });
        QVERIFY(!gespeichert);
        QVERIFY2(meldung.contains(QFileInfo(ziel).fileName()) && meldung.contains(grund), qPrintable(meldung));
        QCOMPARE(art(ziel), vorher);
        QCOMPARE(diagramm::zuletzt_geoeffnet(), zuletzt);
        // Nor is one read as an engine.
        QVERIFY(!f.motor_oeffnen(ziel, false));
    }

    // An export onto the engine file or onto another export's file is refused (exit 2), also
    // when the names differ but the files do not.
    void ausgaben_ueberschneiden_sich() {
        const QString ordner = pfad(QStringLiteral("schnitt"));
        QVERIFY(QDir().mkpath(ordner + QStringLiteral("/unter")));
        const QByteArray inhalt = QByteArray::fromStdString(
            diagramm::motordatei_schreiben({"S51", diagramm::start_motor(calc::deutsch)}, calc::deutsch));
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
                           QByteArray::fromStdString(diagramm::motordatei_schreiben({"S51", motor}, calc::deutsch)));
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
        QVERIFY(anlegen(ordner + QStringLiteral("/E.json"), QByteArray::fromStdString(diagramm::motordatei_schreiben(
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

    // A remembered engine that is gone, broken, a folder or a FIFO: the start does not wait, shows
    // the S51 and says so once in the hint line.
    void zuletzt_nicht_lesbar_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("fehlt") << QStringLiteral("weg.json") << QByteArray();
        QTest::newRow("kaputt") << QStringLiteral("leer.json") << QByteArray("");
        QTest::newRow("Ordner") << QStringLiteral("ordner.json") << QByteArray("ordner");
#ifdef Q_OS_UNIX
        QTest::newRow("FIFO") << QStringLiteral("fifo.json") << QByteArray("fifo");
#endif
    }
    void zuletzt_nicht_lesbar() {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        const QString datei = pfad(name);
        QFile::remove(datei);
        if (inhalt == "ordner") QVERIFY(QDir().mkpath(datei));
#ifdef Q_OS_UNIX
        else if (inhalt == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
#endif
        else if (name != QLatin1String("weg.json")) QVERIFY(anlegen(datei, inhalt));
        QSettings s(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm"));
        s.setValue(QStringLiteral("zuletzt"), QStringList{datei});
        s.sync();
        DiagrammFenster f;
        f.zuletzt_oeffnen();
        QCOMPARE(f.motor_name(), QStringLiteral("S51"));
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("44"));
        QVERIFY2(f.form().hinweis->text().contains(QStringLiteral("„%1“ kann nicht geöffnet werden").arg(name)) &&
                     f.form().hinweis->text().contains(QStringLiteral("S51")),
                 qPrintable(f.form().hinweis->text()));
        f.form().ein_hub->setText(QStringLiteral("45"));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        s.remove(QStringLiteral("zuletzt"));
    }

    // A settings file with thousands of recent files: at most 8 are read and offered.
    void zuletzt_hoechstens_acht() {
        QStringList viele;
        for (int i = 0; i < 20000; ++i) viele << pfad(QStringLiteral("m%1.json").arg(i));
        {
            QSettings s(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm"));
            s.setValue(QStringLiteral("zuletzt"), viele);
        }
        QCOMPARE(diagramm::zuletzt_geoeffnet(), viele.mid(0, 8));
        DiagrammFenster f;
        QCOMPARE(f.form().menu_zuletzt->actions().size(), 8);
        QSettings(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm")).remove(QStringLiteral("zuletzt"));
    }

    // An engine's name goes into the SVG's title as text: an XML parser reads the file whole, with
    // no element of the name's making and the name's text less what XML cannot hold.
    void svg_mit_feindlichem_namen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Skript") << QStringLiteral("</title><script>x</script><title>")
                                << QStringLiteral("Steuerkreis </title><script>x</script><title>");
        QTest::newRow("Zeichen") << QStringLiteral("a & b < c > \"d\"") << QStringLiteral("Steuerkreis a & b < c > \"d\"");
        QTest::newRow("Steuerzeichen") << QString::fromUtf8("a\x01" "b\x1b[0m\x7f\tc\xef\xbf\xbe")
                                       << QString::fromUtf8("Steuerkreis ab[0m\x7f\tc");
        QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << QStringLiteral("Steuerkreis ab");
        QTest::newRow("Ersatz allein") << QString(QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"))
                                       << QStringLiteral("Steuerkreis xy");
    }
    void svg_mit_feindlichem_namen() {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        if (!diagramm::svg_export) QSKIP("built without Qt SVG");
        DiagrammFenster f;
        diagramm::Blatt b = f.blatt();
        b.name = name;
        const QString datei = pfad(QStringLiteral("feind.svg"));
        QCOMPARE(diagramm::steuerkreis_svg(datei, b), QString());
        QFile svg(datei);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QStringList titel_gelesen;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                QVERIFY2(xml.name() != QLatin1String("script"), "a script element");
                if (xml.name() == QLatin1String("title")) titel_gelesen << xml.readElementText();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(titel_gelesen, QStringList{titel});
        // The PDF takes the same name.
        QCOMPARE(diagramm::blatt_pdf(pfad(QStringLiteral("feind.pdf")), b), QString());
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
        const std::string text = diagramm::motordatei_schreiben({name.toStdString(), {}}, calc::deutsch);
        const std::string gelesen = diagramm::motordatei_lesen(text, calc::deutsch).name;
        QCOMPARE(static_cast<int>(gelesen.size()), bytes);
        QVERIFY(name.toStdString().rfind(gelesen, 0) == 0);
        QCOMPARE(QString::fromStdString(gelesen).toStdString(), gelesen);  // whole UTF-8 characters
    }

    // Inputs the file leaves out are empty, the kolbenstand's start text "0" included.
    void motordatei_fehlende_eingaben_leer() {
        const auto m = diagramm::motordatei_lesen(R"({"varnholt": 1, "fields": {"ein_hub": "44"}})", calc::deutsch);
        QCOMPARE(m.motor[diagramm::Eingabe::hub], std::string("44"));
        for (const diagramm::EingabeInfo& e : diagramm::eingaben)
            if (e.id != diagramm::Eingabe::hub) QVERIFY2(m.motor[e.id].empty(), e.name.data());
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
};

QTEST_MAIN(DiagrammTest)
#include "diagramm_test.moc"
