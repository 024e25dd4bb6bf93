// The Gradscheibe: its PDF measured at 600 dpi against its diameter, its labels read back from
// the command line's PDF, and its dialog as a user answers it.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diagramm/exports/exports.h"
#include "diagramm/window/gradscheibe_dialog.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "engine/engine_file.h"
#include "tests/diagramm/fixture.h"

namespace {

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

}  // namespace

class GradscheibeTest : public DiagrammFixture {
    Q_OBJECT

private slots:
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
        DiagrammWindow f;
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
        QVERIFY(anlegen(motor, QByteArray::fromStdString(diagramm::write_engine_file(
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

        DiagrammWindow f;
        std::optional<diagramm::Gradscheibenoptionen> im_fenster;
        QVERIFY(gradscheibe_dialog_bei([&] { f.form().aktion_gradscheibe->trigger(); },
                                       [&](diagramm::GradscheibeDialog& d) {
                                           im_fenster = d.optionen();
                                           QTest::keyClick(&d, Qt::Key_Escape);
                                       }));
        QVERIFY(im_fenster == erwartet);
        QVERIFY(diagramm::gradscheibe() == erwartet);
    }

    // In English the dialog's form and its hint are English, and German again after.
    void gradscheibe_dialog_englisch() {
        ui::sprache_anwenden(numtext::Sprache::englisch);
        std::vector<QString> englisch;
        {
            diagramm::GradscheibeDialog d(calc::deutsch);
            d.mittelloch->setText(QStringLiteral("80"));
            englisch = {d.windowTitle(), d.label_durchmesser->text(), d.hinweis->text()};
        }
        ui::sprache_anwenden(numtext::Sprache::deutsch);
        diagramm::GradscheibeDialog d(calc::deutsch);
        d.mittelloch->setText(QStringLiteral("80"));
        const std::vector<QString> deutsch = {d.windowTitle(), d.label_durchmesser->text(), d.hinweis->text()};
        QCOMPARE(englisch, (std::vector<QString>{QStringLiteral("Degree wheel as PDF"), QStringLiteral("&Diameter (100 to 300 mm):"),
                                                 QStringLiteral("The centre hole is empty or a number from 0 to 60 mm (30 % of the diameter).")}));
        QCOMPARE(deutsch, (std::vector<QString>{QStringLiteral("Gradscheibe als PDF"), QStringLiteral("&Durchmesser (100 bis 300 mm):"),
                                                QStringLiteral("Das Mittelloch ist leer oder eine Zahl von 0 bis 60 mm (30 % des Durchmessers).")}));
    }
};

QTEST_MAIN(GradscheibeTest)
#include "gradscheibe_test.moc"
