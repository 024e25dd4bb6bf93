// The pictures, drawn without the window: their labels as drawText makes them, as many drawing
// calls as for the S51 whatever the numbers, and the timing circle's labels apart on the sheet.

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "diagramm/exports/exports.h"
#include "diagramm/pictures/gradscheibe.h"
#include "diagramm/pictures/kanalkarte.h"
#include "diagramm/pictures/kolbenweg.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/steuerkreis.h"
#include "diagramm/pictures/zeitquerschnitt.h"
#include "platform/language.h"
#include "tests/diagramm/fixture.h"

namespace {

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


// A racing 125 with auxiliary exhausts, two pairs of transfers and a boost port across the intake's
// side, one with an aim: a crowded port map.
diagramm::Motor renn_125() {
    diagramm::Motor m;
    const std::pair<const char*, const char*> felder[] = {
        {"ein_hub", "54,5"}, {"ein_bohr", "54"}, {"ein_pleuel", "110"}, {"ein_kolben", "70"},
        {"ein_schraenkung", "0"}, {"ein_zuendwinkel", "18"}, {"kolbenstand", "0"}, {"ein_abstand_a", "27"},
        {"ein_abstand_u", "40,5"}, {"ein_abstand_e", "101"}, {"drehzahl", "11500"}, {"brennraum", "8"},
        {"auslass_breite", "38"}, {"auslass_radius", "4"}, {"auslass_hoehe", "20"}, {"auslass_radius_fern", "6"},
        {"auslass_steg", "4"}, {"ueberstroemer_anzahl", "2"}, {"ueberstroemer_breite", "16"},
        {"ueberstroemer_radius", "2"}, {"ueberstroemer_hoehe", "12"}, {"ueberstroemer_lage", "75"},
        {"einlass_breite", "36"}, {"einlass_radius", "5"}, {"einlass_hoehe", "25"}};
    for (const auto& [name, text] : felder) m[diagramm::eingabe_info(name)->id] = text;
    using S = diagramm::Fensterspalte;
    const auto fenster = [&](calc::Kanal kanal, std::initializer_list<std::pair<S, const char*>> spalten) {
        diagramm::FensterEintrag e;
        e.kanal = kanal;
        for (const auto& [spalte, text] : spalten) e[spalte] = text;
        m.fenster().push_back(e);
    };
    for (const char* seite : {"-48", "48"})
        fenster(calc::Kanal::auslass, {{S::name, seite[0] == '-' ? "Hilfsauslass links" : "Hilfsauslass rechts"},
                                       {S::kante, "29"}, {S::breite, "12"}, {S::radius, "2"}, {S::hoehe, "12"},
                                       {S::lage, seite}});
    fenster(calc::Kanal::ueberstroemer, {{S::name, "Überströmer B"}, {S::kante, "41"}, {S::anzahl, "2"},
                                         {S::breite, "14"}, {S::radius, "2"}, {S::hoehe, "12"}, {S::lage, "105"},
                                         {S::ziel_seite, "-10"}});
    fenster(calc::Kanal::ueberstroemer, {{S::name, "Boost C"}, {S::kante, "41,5"}, {S::abwicklung, "18"},
                                         {S::radius, "3"}, {S::radius_fern, "2"}, {S::hoehe, "9"}, {S::lage, "180"},
                                         {S::ziel_hoch, "55"}});
    return m;
}

}  // namespace

class PicturesTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    // The labels of the pictures, drawn on the screen as runs of the font's glyphs, are pixel for
    // pixel what drawText makes of them, at scale 1 and 2, for the window's pictures and the wheel.
    void bildtexte_wie_drawtext_data() {
        QTest::addColumn<qreal>("skala");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }
    void bildtexte_wie_drawtext() {
        QFETCH(qreal, skala);
        DiagrammWindow f;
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

    // The kept grounds carry labels: their keys differ by the language, so that a ground painted in
    // German is not shown after a switch to English, and are the same again after the switch back.
    void grund_je_sprache() {
        DiagrammWindow f;
        const diagramm::Auswertung& a = f.auswertung();
        const auto schluessel = [&] {
            return QStringList{diagramm::steuerkreis_grund(a), diagramm::kolbenweg_grund(a),
                               diagramm::flaechen_grund(a, QRectF(0, 0, 800, 300))};
        };
        const QStringList deutsch = schluessel();
        ui::sprache_anwenden(numtext::Sprache::englisch);
        const QStringList englisch = schluessel();
        ui::sprache_anwenden(numtext::Sprache::deutsch);
        for (qsizetype i = 0; i < deutsch.size(); ++i) QVERIFY2(deutsch[i] != englisch[i], qPrintable(deutsch[i]));
        QCOMPARE(schluessel(), deutsch);
    }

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

    // The crowded port map, in the window's and a screen's sizes and in both languages: every
    // window labelled, a transfer's aim in its label, and no two labels on top of each other.
    void kanalkarte_marken_getrennt() {
        const diagramm::Auswertung a = diagramm::auswerten(renn_125(), calc::deutsch, "1");
        QVERIFY(a.kanalkarte.has_value());
        const calc::Kanalkarte& k = *a.kanalkarte;
        QCOMPARE(k.fenster.size(), std::size_t{9});
        struct Zurueck {
            ~Zurueck() { ui::sprache_anwenden(numtext::Sprache::deutsch); }
        } zurueck;
        for (const numtext::Sprache sprache : {numtext::Sprache::deutsch, numtext::Sprache::englisch}) {
            ui::sprache_anwenden(sprache);
            const bool deutsch = sprache == numtext::Sprache::deutsch;
            for (const calc::KartenFenster& f : k.fenster) {
                const QStringList zeilen = diagramm::fenster_zeilen(f, calc::deutsch);
                const QString ziel = f.name == "Boost C"         ? (deutsch ? "Ziel ↑55°" : "aim ↑55°")
                                     : f.name == "Überströmer B" ? (deutsch ? "Ziel ↔-10°" : "aim ↔-10°")
                                                                 : "";
                QCOMPARE(zeilen.size(), ziel.isEmpty() ? 2 : 3);
                if (!ziel.isEmpty()) QCOMPARE(zeilen.last(), ziel);
            }
            for (const QSize groesse : {QSize(560, 420), QSize(1024, 768), QSize(1920, 1080)}) {
                QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
                QPainter p(&bild);
                std::vector<QRectF> kaesten;
                diagramm::kanalkarte_malen(p, QRectF(QPointF(0, 0), groesse), k, calc::deutsch,
                                           calc::Laengeneinheit::mm, diagramm::Layer::all, &kaesten);
                p.end();
                QVERIFY(kaesten.size() > k.fenster.size());
                for (std::size_t i = 0; i < kaesten.size(); ++i) {
                    QVERIFY(QRectF(QPointF(0, 0), groesse).contains(kaesten[i]));
                    for (std::size_t j = i + 1; j < kaesten.size(); ++j)
                        QVERIFY2(!kaesten[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(kaesten[j]),
                                 qPrintable(QStringLiteral("%1×%2: labels %3 and %4 overlap")
                                                .arg(groesse.width())
                                                .arg(groesse.height())
                                                .arg(i)
                                                .arg(j)));
                }
            }
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
