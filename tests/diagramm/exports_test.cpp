// The exports read back: the timing circle and the open areas as SVG, the tables as CSV with
// the regional separators, the sheet's PDF with every figure, and an engine's hostile name.

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "diagramm/exports/export_table.h"
#include "diagramm/exports/kanalkarte_export.h"
#include "diagramm/exports/exports.h"
#include "diagramm/exports/schnittmuster.h"
#include "diagramm/pictures/kanalkarte.h"
#include "diagramm/pictures/colours.h"
#include "platform/language.h"
#include "tests/diagramm/fixture.h"

// Writes each kind of export from a filled-in window or a sheet built by hand, then reads the
// result back by a second route: an XML reader, a split at the separators, pdftotext or a small
// DXF scan. An export returns an empty string on success and the reason otherwise, so a comparison
// with QString() means it was written. Each slot builds its own window or engine, so the slots do
// not depend on one another's order. The one shared state is the application's language, which the
// English test switches and sets back. Private helpers at the end turn exported bytes into
// searchable text or check their coordinates.
class ExportsTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    void svg_hat_einen_bogen_je_kanal() {
        if (!diagramm::svg_export) QSKIP("built without Qt SVG");
        DiagrammWindow f;
        const QString datei = pfad(QStringLiteral("S51.svg"));
        QCOMPARE(diagramm::steuerkreis_svg(datei, f.blatt()), QString());
        QFile svg(datei);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        // The stroke of every group, and the paths drawn thick in a port's colour.
        QList<QString> striche;
        // Counts the paths by colour name; a colour never met reads as 0 below, so the check fails
        // there with the colour's name as its message.
        std::map<QString, int> boegen;
        QString texte;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
                // A group without a stroke-width gives an empty value, which converts to 0 and so
                // counts as thin.
                const double breite = xml.attributes().value(QLatin1String("stroke-width")).toDouble();
                // A thin group is pushed too, as an empty string, so that each closing tag takes
                // off just its own entry. Only the innermost group decides whether a path counts.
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
        // atEnd() is also true after a parse error, so a broken file would leave the loop quietly;
        // only this check tells it from one read to its end.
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
        DiagrammWindow f;
        fenster_eingeben(f);
        // mid(3) takes off the three bytes of the UTF-8 byte order mark. SkipEmptyParts drops the
        // empty piece after the last line end, so that back() is a real row.
        const QStringList zeilen = QString::fromUtf8(diagramm::flaechen_csv_text(f.blatt()).mid(3))
                                       .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The header and the degrees 0 to 360, both ends included: the row of degree n stands at
        // index 1 + n.
        QCOMPARE(zeilen.size(), 1 + 361);
        QCOMPARE(zeilen[0], QStringLiteral("°KW;Auslass (mm²);Überströmer (mm²);Einlass (mm²)"));
        QCOMPARE(zeilen[1 + 90], QStringLiteral("90;0,000;0,000;0,000"));
        // Fields 0 and 1 come back joined by their semicolon. The two rounded corners take (2 −
        // 1.5708) · 9 = 3.863 off 390, so the text expected is "180;386,137"; QString::number
        // writes a point, hence the replacement by a comma.
        QCOMPARE(zeilen[1 + 180].section(QLatin1Char(';'), 0, 1),
                 QStringLiteral("180;") +
                     QString::number(26 * 15 - (2 - std::numbers::pi / 2) * 9, 'f', 3).replace('.', ','));
        QVERIFY(zeilen[1].section(QLatin1Char(';'), 3, 3) != QStringLiteral("0,000"));  // the intake open at TDC
        QCOMPARE(kennwert(f, K::auslassbreite), QStringLiteral("68,42"));               // 26 mm of the bore's 38
        QCOMPARE(zeilen.back().section(QLatin1Char(';'), 0, 0), QStringLiteral("360"));
        // Without an intake edge, no intake column; without windows, the header alone.
        f.form().ein_abstand_e->clear();
        // blatt() is called anew after each change to the form, since a sheet taken earlier need
        // not show the cleared field.
        QCOMPARE(QString::fromUtf8(diagramm::flaechen_csv_text(f.blatt()).mid(3)).section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("°KW;Auslass (mm²);Überströmer (mm²)"));
        for (const auto& [e, text] : beispiel_fenster) f.eingabe(e)->clear();
        // The whole text is compared here, line end included, so that a single degree row after
        // the header would fail.
        QCOMPARE(QString::fromUtf8(diagramm::flaechen_csv_text(f.blatt()).mid(3)), QStringLiteral("°KW\r\n"));
    }

    // The open-area plot as SVG: a path in each port kind's colour, and the legend's figures.
    void flaechen_als_svg() {
        if (!diagramm::svg_export) QSKIP("built without Qt SVG");
        DiagrammWindow f;
        fenster_eingeben(f);
        QBuffer puffer;
        // The export writes to an open device here instead of a file name; the buffer keeps the
        // bytes for the search.
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        QCOMPARE(diagramm::flaechen_svg(puffer, f.blatt()), QString());
        const QString svg = QString::fromUtf8(puffer.data());
        for (std::size_t k = 0; k < 3; ++k)
            QVERIFY2(svg.contains(QStringLiteral("fill=\"") + diagramm::kanal_farbe(k).name()),
                     qPrintable(diagramm::kanal_farbe(k).name()));
        // The figure comes from the same window as the plot, so legend and key figure must agree
        // in value and in format.
        QVERIFY(svg.contains(QStringLiteral("Vorauslass (getönt) ") + kennwert(f, K::vorauslass_winkelflaeche)));
        QVERIFY(svg.contains(QStringLiteral("<title>Offene Fläche S51</title>")));
    }

    void csv_mit_regionalen_trennzeichen() {
        DiagrammWindow f;
        f.form().schritt->setCurrentIndex(3);  // 5 °KW
        const QString datei = pfad(QStringLiteral("S51.csv"));
        QCOMPARE(diagramm::gradtabelle_csv(datei, f.blatt()), QString());
        QFile csv(datei);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray roh = csv.readAll();
        QVERIFY(roh.startsWith("\xEF\xBB\xBF"));
        const QStringList zeilen = QString::fromUtf8(roh.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Steps of 5° from 0 to 360 give 360 / 5 + 1 = 73 rows, and the header comes on top.
        QCOMPARE(zeilen.size(), 1 + 73);
        QCOMPARE(zeilen[0], QStringLiteral("°KW;ohne Schränkung (mm);mit Schränkung (mm)"));
        const QStringList letzte = zeilen.back().split(QLatin1Char(';'));
        // Three fields show that the decimal commas within the numbers do not part the columns.
        QCOMPARE(letzte.size(), 3);
        QCOMPARE(letzte[0], QStringLiteral("360,00"));
        // The header shifts the file by one line: zeilen[2] is the model's row 1, at 5°, and field
        // 2 the column with offset. The file must show the very text the table shows.
        QCOMPARE(zeilen[2].split(QLatin1Char(';'))[2], f.form().gradtabelle->model()->index(1, 2).data().toString());
        // With "." as the decimal separator the columns are parted by ",".
        diagramm::Blatt b = f.blatt();
        // The sheet is a copy, so the window keeps its German separators. The separators are set
        // on the sheet and handed to the evaluation as well, so that both parts of the sheet
        // agree.
        b.sep = calc::englisch;
        b.auswertung = diagramm::auswerten(b.motor, calc::englisch, "5");
        const QStringList englisch = QString::fromUtf8(diagramm::gradtabelle_csv_text(b).mid(3)).split(QStringLiteral("\r\n"));
        // Only the separators have changed, not the language: the headings stay German while the
        // commas now part them.
        QCOMPARE(englisch[0], QStringLiteral("°KW,ohne Schränkung (mm),mit Schränkung (mm)"));
        QCOMPARE(englisch[2].split(QLatin1Char(','))[0], QStringLiteral("5.00"));
    }

    void pdf_blatt_traegt_die_zahlen() {
        // The PDF is read by an outside program; where it is not installed the test is skipped,
        // not failed.
        if (!programm_da(QStringLiteral("pdftotext"))) QSKIP("pdftotext (poppler-utils) is not installed");
        DiagrammWindow f;
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().brennraum->setText(QStringLiteral("5,8"));
        fenster_eingeben(f);
        const QString datei = pfad(QStringLiteral("S51.pdf"));
        QCOMPARE(diagramm::blatt_pdf(datei, f.blatt()), QString());
        QProcess p;
        // The last "-" sends the text to standard output, and -layout keeps what stands side by
        // side on the page on one line of text.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QStringList erwartet = {QStringLiteral("Steuerdiagramm S51"), QStringLiteral("Drucken"), QStringLiteral("Gradtabelle")};
        erwartet.clear();
        // The page captions fix the sheet's length for these inputs: a page more or less changes
        // "von 4" and fails here. The version is joined to the program's name by the preprocessor,
        // so this text follows the build.
        erwartet << QStringLiteral("Steuerdiagramm S51") << QStringLiteral("Gradtabelle")
                 << QStringLiteral("Varnholt " VARNHOLT_VERSION) << QStringLiteral("Seite 1 von 4")
                 << QStringLiteral("Seite 2 von 4") << QStringLiteral("Seite 3 von 4") << QStringLiteral("Seite 4 von 4")
                 << QStringLiteral("Zeitquerschnitt S51") << QStringLiteral("Vorauslass") << QStringLiteral("Auspuff S51")
                 << QStringLiteral("L_t wird von der Kolbenoberkante am Auslass gemessen")
                 << QStringLiteral("ab Kolbenoberkante am Auslass") << QStringLiteral("Gegenkonus")
                 << QStringLiteral("Endrohr") << QStringLiteral("Zuschnitte");
        // The figures are taken from the window by walking the table of key figures, so a figure
        // added to that table is looked for in the PDF without a change here.
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) erwartet << kennwert(f, k.id);
        for (const QString& t : erwartet) QVERIFY2(text.contains(t), qPrintable(t));
        // The degree table's last row, on the one page a 1° step needs beyond the first.
        QVERIFY(text.contains(QStringLiteral("360,00")));
    }

    // An engine's name goes into the SVG's title as text: an XML parser reads the file whole, with
    // no element of the name's making and the name's text less what XML cannot hold.
    void svg_mit_feindlichem_namen_data() {
        // The column names must match the names given to QFETCH in the test itself. Each row pairs
        // a name with the title expected, the fixed word "Steuerkreis" and a blank included.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        // Copied unescaped, this name would close the title, add an element and open a second
        // title; escaped, the parser gives it back letter for letter.
        QTest::newRow("Skript") << QStringLiteral("</title><script>x</script><title>")
                                << QStringLiteral("Steuerkreis </title><script>x</script><title>");
        QTest::newRow("Zeichen") << QStringLiteral("a & b < c > \"d\"") << QStringLiteral("Steuerkreis a & b < c > \"d\"");
        // The literal is split after \x01 because a hex escape takes in every hex digit that
        // follows, and b is one. XML 1.0 admits neither U+0001, the escape character nor U+FFFE,
        // the last three bytes, so these go; the tab and U+007F are admitted and stay.
        QTest::newRow("Steuerzeichen") << QString::fromUtf8("a\x01" "b\x1b[0m\x7f\tc\xef\xbf\xbe")
                                       << QString::fromUtf8("Steuerkreis ab[0m\x7f\tc");
        // A QString can hold a NUL as an ordinary character, so the name has three characters, and
        // the export must drop the middle one without ending the title there.
        QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << QStringLiteral("Steuerkreis ab");
        // A high surrogate must be followed by a low one to make a character. Before a plain y it
        // stands for nothing that XML or UTF-8 can hold, so it is dropped and both neighbours
        // stay.
        QTest::newRow("Ersatz allein") << QString(QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"))
                                       << QStringLiteral("Steuerkreis xy");
    }
    void svg_mit_feindlichem_namen() {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        if (!diagramm::svg_export) QSKIP("built without Qt SVG");
        DiagrammWindow f;
        diagramm::Blatt b = f.blatt();
        // The name is set on the sheet itself, past the form, so that it reaches the export
        // exactly as the row gives it.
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
                // readElementText() raises an error when it meets a child element, so markup that
                // got into the title also shows in hasError() below.
                if (xml.name() == QLatin1String("title")) titel_gelesen << xml.readElementText();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The whole list is compared: exactly one title, with exactly this text. A name that
        // managed to close the title early would leave a shorter text or a second entry.
        QCOMPARE(titel_gelesen, QStringList{titel});
        // The PDF takes the same name.
        QCOMPARE(diagramm::blatt_pdf(pfad(QStringLiteral("feind.pdf")), b), QString());
    }

    // Every number of the pipe and of the exhaust's windows typed as 0, -0, a tiny, a huge, an
    // infinite or no number: the pipe either is refused, naming an input (the typed one where it
    // is the pipe's own) by every export of it, or holds finite figures within 10 m, and then every
    // export writes it, the DXF no coordinate that is not finite and no part larger than 10 m.
    void auspuff_entartet_gezeichnet_oder_abgelehnt() {
        using E = diagramm::Eingabe;
        // The pipe's own inputs. When one of these leads to a refusal, that very input must be
        // among those named.
        const E eigene[] = {E::drehzahl,   E::diffusorstufen, E::anteile,     E::abgastemperatur, E::schallgeschwindigkeit,
                            E::auslassflaeche, E::kanallaenge, E::nahtzugabe, E::blechdicke};
        // The exhaust window's inputs, which reach the pipe by way of the window. A refusal must
        // name some input, but not necessarily the one typed.
        const E fenster[] = {E::auslass_anzahl, E::auslass_breite, E::auslass_abwicklung, E::auslass_radius,
                             E::auslass_hoehe};
        const char* texte[] = {"0", "-0", "1e-300", "1e300", "inf", "-inf", "nan"};
        // The starting point of every case is an engine with the example's windows and a speed, so
        // that a refusal can be laid to the one input changed.
        diagramm::Motor motor = diagramm::start_motor(calc::deutsch);
        for (const auto& [e, text] : beispiel_fenster) motor[e] = text;
        motor[E::drehzahl] = "11500";
        const double grenze = static_cast<double>(calc::auspuff_grenze_mm);
        // Counts the cases where a pipe was made. Without the check at the end, a calculation that
        // refused everything would pass.
        int gezeichnet = 0;
        using Export = QString (*)(QIODevice&, const diagramm::Blatt&);
        // The order matters: the entries are told apart by index below, 0 and 1 for the PDF and
        // the DXF, 3 for the SVG. A new export belongs at the end, or the indices must follow.
        const Export exporte[] = {&diagramm::auspuff_muster_pdf, &diagramm::auspuff_muster_dxf, &diagramm::auspuff_csv,
                                  &diagramm::auspuff_svg};
        // The two lists differ in length, 9 and 5, and so in type; as spans they share one type
        // and fit the conditional. With seven texts for each input this makes 14 · 7 = 98 cases.
        for (const bool eigen : {true, false})
            for (const E e : eigen ? std::span<const E>(eigene) : std::span<const E>(fenster))
                for (const char* text : texte) {
                    // A fresh copy for each case, so that one bad value never carries over into
                    // the next.
                    diagramm::Motor m = motor;
                    m[e] = text;
                    // A string_view need not end in a NUL, hence the explicit size in the
                    // conversion.
                    const std::string_view name = diagramm::eingabe_info(e)->name;
                    const QString fall = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                                         QStringLiteral(" = ") + QLatin1String(text);
                    const diagramm::Blatt b = diagramm::blatt_fuer(
                        QStringLiteral("S51"), m, diagramm::auswerten(m, calc::deutsch, "1"), QStringLiteral("1"));
                    const diagramm::Auswertung& a = b.auswertung;
                    if (!a.auspuff) {
                        const QString warum = fall + QStringLiteral(": ") + QString::fromStdString(a.auspuff_fehler);
                        // A refusal needs both parts: a reason in words and at least one input
                        // listed as faulty.
                        QVERIFY2(!a.auspuff_fehler.empty() && !a.fehler.empty(), qPrintable(warum));
                        if (eigen)
                            QVERIFY2(std::find(a.fehler.begin(), a.fehler.end(), e) != a.fehler.end(), qPrintable(warum));
                        for (const Export schreiben : exporte) {
                            QBuffer aus;
                            aus.open(QIODevice::WriteOnly);
                            // Refusing means a message and not a single byte on the device, so no
                            // half-written pattern is left behind.
                            QVERIFY2(!schreiben(aus, b).isEmpty() && aus.data().isEmpty(), qPrintable(fall));
                        }
                        continue;
                    }
                    ++gezeichnet;
                    // The model itself is checked before its exports: lengths, diameters and
                    // angles. NaN and the infinities fail isfinite(), while a -0 passes x >= 0.
                    for (const calc::Rohrabschnitt& r : a.auspuff->abschnitte)
                        for (const double x : {r.laenge, r.d_ein, r.d_aus, r.winkel})
                            QVERIFY2(std::isfinite(x) && x >= 0 && x <= grenze, qPrintable(fall));
                    QBuffer dxf;
                    dxf.open(QIODevice::WriteOnly);
                    QCOMPARE(diagramm::auspuff_muster_dxf(dxf, b), QString());
                    masse_pruefen(dxf.data(), fall);
                    for (const Export schreiben : exporte) {
                        if (schreiben == exporte[3] && !diagramm::svg_export) continue;
                        QBuffer aus;
                        aus.open(QIODevice::WriteOnly);
                        QCOMPARE(schreiben(aus, b), QString());
                        // The PDF's pages and the DXF's coordinates are numbers of their own.
                        if (schreiben == exporte[0] || schreiben == exporte[1]) continue;
                        // For the CSV and the SVG a search of the text is enough. It is put in
                        // lower case first, so that any spelling of nan or inf is found.
                        const QString t = QString::fromUtf8(aus.data()).toLower();
                        QVERIFY2(!t.contains(QStringLiteral("nan")) && !t.contains(QStringLiteral("inf")),
                                 qPrintable(fall));
                    }
                }
        QVERIFY(gezeichnet > 0);
    }

    // An engine without windows has no port map: each of the map's exports refuses with the
    // reason and writes no file.
    void kanalkarte_ohne_fenster_abgelehnt() {
        const diagramm::Motor m = diagramm::start_motor(calc::deutsch);
        const diagramm::Blatt b =
            diagramm::blatt_fuer(QStringLiteral("S51"), m, diagramm::auswerten(m, calc::deutsch, "1"), QStringLiteral("1"));
        // The start engine has no windows of its own, which the rest of the test relies on; this
        // fails first if that ever changes.
        QVERIFY(!b.auswertung.kanalkarte.has_value());
        for (const char* name : {"kanalkarte_pdf", "kanalkarte_svg", "kanalkarte_dxf"}) {
            const diagramm::Export& e = *diagramm::export_namens(name);
            // Only the SVG is passed over in a build without Qt SVG; the PDF and the DXF are still
            // tried.
            if (e.svg && !diagramm::svg_export) continue;
            const QString datei = pfad(QStringLiteral("leer") + diagramm::export_endung(e));
            const QString fehler = diagramm::export_schreiben(datei, e, b);
            // The message may say more than the reason, so it is searched and not compared whole.
            QVERIFY2(fehler.contains(diagramm::keine_kanalkarte()), qPrintable(fehler));
            QVERIFY2(!QFile::exists(datei), name);
        }
    }

    // With English applied, every export and the pictures in it are English: no German source text
    // of exports_en.ts remains (a text with values checked piece by piece between them), and a few
    // English words are there; switched back, the same export is German again.
    void exporte_englisch() {
        struct Fall {
            const char* name;
            bool pdf;  // read by pdftotext
            std::function<QByteArray(const diagramm::Blatt&)> schreiben;
            QStringList englisch, deutsch;
            // Words of the engine's tables on the export, which engine/ translates.
            QStringList vom_motor = {};
        };
        // Turns an export to a device into one that returns its bytes. A refusal comes back as the
        // message's own text, which is how the case without parts gets its words to search.
        const auto geraet = [](const std::function<QString(QIODevice&)>& schreiben) {
            QBuffer puffer;
            puffer.open(QIODevice::WriteOnly);
            const QString fehler = schreiben(puffer);
            return fehler.isEmpty() ? puffer.data() : fehler.toUtf8();
        };
        // These options outlive the cases below, whose functions hold them by reference. The wheel
        // of 280 mm is wider than an A4 sheet's 210 mm, so it is spread over sheets; its case
        // expects four parts and the words for joining them, the mirroring and the centre hole.
        diagramm::Gradscheibenoptionen teile;
        teile.durchmesser_mm = 280;
        teile.zaehlung = diagramm::Zaehlung::beidseitig;
        teile.drehpfeil = true;
        teile.papier = diagramm::Papier::a4_teile;
        teile.mittelloch_mm = 20;
        teile.gespiegelt = true;
        const std::vector<Fall> faelle = {
            {"Blatt",
             true,
             [&](const diagramm::Blatt& b) { return geraet([&](QIODevice& d) { return diagramm::blatt_pdf(d, b); }); },
             {"Port-timing diagram S51", "Port timings with offset (°CA)", "Page 4 of 4", "Time-area S51",
              "Exhaust width", "Expansion chamber S51", "Piston travel below TDC", "with offset", "Ignition", "without",
              "Blowdown (shaded)"},
             {"Steuerdiagramm S51", "Seite 4 von 4"},
             {"Auslass", "Überströmer", "Einlass", "OT", "UT", "v. OT", "n. OT", "°KW", "ZZP", "mit", "ohne",
              "mit Schränkung", "ohne Schränkung", "von", "Teile"}},
            {"Gradscheibe in Teilen",
             true,
             [&](const diagramm::Blatt& b) {
                 return geraet([&](QIODevice& d) { return diagramm::gradscheibe_pdf(d, b, teile); });
             },
             {"Print at actual size", "part 4 of 4", "bottom right", "onto part 2", "mirrored", "centre hole", "BTDC",
              "EO"},
             {"Drucken in Originalgröße", "v. OT"}},
            {"Schnittmuster PDF",
             true,
             [&](const diagramm::Blatt& b) {
                 return geraet([&](QIODevice& d) { return diagramm::auspuff_muster_pdf(d, b); });
             },
             {"Cone pattern S51", "Page 1 of", "Sheet A1 of", "Seam", "registration mark", "onto A1"},
             {"Schnittmuster S51", "Naht"}},
            {"Schnittmuster DXF",
             false,
             [&](const diagramm::Blatt& b) {
                 // A DXF is plain text and is searched as written, with no reader between.
                 return geraet([&](QIODevice& d) { return diagramm::auspuff_muster_dxf(d, b); });
             },
             {", part 1 of 1", "Seam"},
             {", Teil 1 von 1", "Naht"}},
            {"Steuerkreis SVG",
             false,
             [&](const diagramm::Blatt& b) {
                 // Only the text between the tags is searched, so element names and attribute
                 // values cannot pass for words of either language.
                 return svg_texte(geraet([&](QIODevice& d) { return diagramm::steuerkreis_svg(d, b); }));
             },
             {"Timing circle S51", "EO 93,223°", "IC", "BDC 180,748°", "from the offset", "TDC", "Rotation", "Exhaust"},
             {"AÖ 93,223°", "Steuerkreis S51"}},
            {"Offene Fläche SVG",
             false,
             [&](const diagramm::Blatt& b) {
                 return svg_texte(geraet([&](QIODevice& d) { return diagramm::flaechen_svg(d, b); }));
             },
             {"Open area S51", "Blowdown (shaded)", "Crank angle after TDC (°CA)", "Open area of all windows"},
             {"Vorauslass (getönt)"}},
            {"Auspuff SVG",
             false,
             [&](const diagramm::Blatt& b) {
                 return svg_texte(geraet([&](QIODevice& d) { return diagramm::auspuff_svg(d, b); }));
             },
             {"Expansion chamber S51", "from the piston crown at the exhaust port", "from the cylinder flange"},
             {"ab Zylinderflansch"}},
            {"Kanalkarte PDF",
             true,
             [&](const diagramm::Blatt& b) {
                 return geraet([&](QIODevice& d) { return diagramm::kanalkarte_pdf(d, b); });
             },
             {"Port map S51", "below the cylinder top, seen from inside", "Print at actual size", "TDC", "BDC",
              "skirt TDC", "EO", "TO", "IO", "BTDC"},
             {"Kanalkarte S51", "AÖ", "Hemd OT"},
             {"Auslass", "Überströmer", "Einlass"}},
            {"Kanalkarte SVG",
             false,
             [&](const diagramm::Blatt& b) {
                 return svg_texte(geraet([&](QIODevice& d) { return diagramm::kanalkarte_svg(d, b); }));
             },
             {"Port map: liner unrolled, seen from inside", "TDC", "BDC", "EO", "TO", "IO", "BTDC"},
             {"Kanalkarte: Laufbuchse abgewickelt", "AÖ", "v. OT"},
             {"Auslass", "Überströmer", "Einlass"}},
            {"Kanalkarte DXF",
             false,
             [&](const diagramm::Blatt& b) {
                 return geraet([&](QIODevice& d) { return diagramm::kanalkarte_dxf(d, b); });
             },
             {"TDC", "BDC", "skirt BDC", "EO", "TO", "IO", "BTDC"},
             {"Hemd UT", "v. OT"},
             {"Auslass", "Überströmer", "Einlass"}},
            {"Schnittmuster ohne Teile",
             false,
             [&](const diagramm::Blatt&) {
                 // An empty list of parts makes the export refuse. The text searched is then the
                 // refusal itself, so this case covers the translation of an error message.
                 return geraet([&](QIODevice& d) { return diagramm::schnittmuster_pdf(d, {}, QStringLiteral("S51")); });
             },
             {"there are no blanks to cut"},
             {"es gibt keine Schnittteile"}},
        };
        DiagrammWindow f;
        f.form().drehzahl->setText(QStringLiteral("11500"));
        fenster_eingeben(f);
        // One sheet, taken before the first switch, serves both languages: what changes between
        // the two readings must therefore be translated while the export is being written.
        const diagramm::Blatt b = f.blatt();
        const auto deutsche = deutsche_quellen();
        // An .ts file that was not found gives an empty list, and the search for German remains
        // would then pass without having looked for anything.
        QVERIFY(deutsche.size() > 50);
        const bool pdftotext = programm_da(QStringLiteral("pdftotext"));
        // A failed check returns from the test at once. The destructor still runs then and gives
        // the following tests their German back.
        struct Zurueck {
            ~Zurueck() { ui::sprache_anwenden(numtext::Sprache::deutsch); }
        } zurueck;
        // The menu's captions and the file names proposed.
        for (const numtext::Sprache sprache : {numtext::Sprache::englisch, numtext::Sprache::deutsch}) {
            // A caption equals its source exactly when the language is German. In English, every
            // entry of the table must differ from its source, so an export added without a
            // translation fails here under its own name.
            ui::sprache_anwenden(sprache);
            for (const diagramm::Export& e : diagramm::exporte)
                QVERIFY2((diagramm::export_menu(e) == diagramm::q(e.menu)) == (sprache == numtext::Sprache::deutsch),
                         e.name.data());
        }
        ui::sprache_anwenden(numtext::Sprache::englisch);
        const diagramm::Export& scheibe = *diagramm::export_namens("gradscheibe");
        QCOMPARE(diagramm::export_titel(scheibe), QStringLiteral("Degree wheel as PDF"));
        QCOMPARE(diagramm::export_endung(scheibe), QStringLiteral(" Degree wheel.pdf"));
        for (const Fall& fall : faelle) {
            // Without pdftotext only the PDF cases drop out; the SVG and DXF cases run on.
            if (fall.pdf && !pdftotext) continue;
            // Sets the language first and writes afterwards, and leaves that language on.
            // simplified() turns line ends and runs of blanks into single blanks, so a phrase
            // broken over two lines is still found.
            const auto lesen = [&](numtext::Sprache sprache) {
                ui::sprache_anwenden(sprache);
                const QByteArray roh = fall.schreiben(b);
                return fall.pdf ? pdf_text(roh) : QString::fromUtf8(roh).simplified();
            };
            const QString englisch = lesen(numtext::Sprache::englisch);
            for (const QString& wort : fall.englisch)
                QVERIFY2(englisch.contains(wort), qPrintable(QStringLiteral("%1: no \"%2\"").arg(fall.name, wort)));
            for (const QString& stueck : deutsche) {
                // The exemption is by the whole piece: allowing "mit" does not allow a longer
                // piece that contains it.
                if (fall.vom_motor.contains(stueck)) continue;
                // The piece must stand alone, with no letter on either side: "mit" is found in
                // "mit Schränkung" but not in "limit". \p{L} counts umlauts as letters, and
                // escape() keeps the dots and brackets of pieces such as "v. OT" from acting as a
                // pattern.
                const QRegularExpression wort(QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(stueck) +
                                              QStringLiteral("(?!\\p{L})"));
                QVERIFY2(!englisch.contains(wort),
                         qPrintable(QStringLiteral("%1: German \"%2\"").arg(fall.name, stueck)));
            }
            // Writing in German after English shows that no English text was kept from the reading
            // before.
            const QString deutsch = lesen(numtext::Sprache::deutsch);
            for (const QString& wort : fall.deutsch)
                QVERIFY2(deutsch.contains(wort),
                         qPrintable(QStringLiteral("%1, German again: no \"%2\"").arg(fall.name, wort)));
        }
    }

private:
    // The German sources of the exports' translations, in the pieces between their values, each
    // piece as it is not in its translation; pieces without a word left out.
    static QStringList deutsche_quellen() {
        QFile ts(QFINDTESTDATA("../../translations/exports_en.ts"));
        if (!ts.open(QIODevice::ReadOnly)) return {};
        QXmlStreamReader xml(&ts);
        QStringList stuecke;
        // Holds the latest source read; in a .ts message the source stands before its translation,
        // so the two belong together when the translation is reached.
        QString quelle;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("source")) quelle = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            const QString uebersetzung = xml.readElementText().simplified();
            // The values' places are cut out, as the export has figures there: a source like
            // "Seite %1 von %2" gives "Seite", "von" and an empty piece.
            for (const QString& s : quelle.split(QRegularExpression(QStringLiteral("%\\d")))) {
                // An ampersand marks a menu's shortcut key and does not appear in an export. The
                // copy is needed because remove() changes the string it is called on.
                const QString stueck = QString(s).remove(QLatin1Char('&')).simplified();
                // Two letters in a row make a word here. A piece that also stands in the
                // translation is left out, since finding it in the English export would prove
                // nothing, and a piece already listed is not added twice.
                if (stueck.contains(QRegularExpression(QStringLiteral("\\p{L}{2}"))) &&
                    !uebersetzung.contains(stueck) && !stuecke.contains(stueck))
                    stuecke << stueck;
            }
        }
        return stuecke;
    }

    // The text of a PDF as pdftotext reads it, its blanks and line ends as single blanks.
    static QString pdf_text(const QByteArray& pdf) {
        QProcess p;
        // Both names are "-": the PDF goes in by standard input and the text comes out by standard
        // output, with no file between.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")});
        p.write(pdf);
        // Closing the channel tells pdftotext that the PDF is complete; without it the program
        // would go on waiting for input. If it does not finish within a minute the text is empty,
        // and the caller's search for its words fails.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

    // An SVG's texts: its title, its description and its labels.
    static QByteArray svg_texte(const QByteArray& svg) {
        QXmlStreamReader xml(svg);
        QString texte;
        // The blank after each run of text keeps neighbouring labels apart; joined, they would
        // read as one word and escape the search for words standing alone.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::Characters) texte += xml.text().toString() + QLatin1Char(' ');
        return texte.toUtf8();
    }

    // Every coordinate of a DXF finite, every outline (LWPOLYLINE) within 10 m each way, and
    // everything within the row of at most 20 parts.
    static void masse_pruefen(const QByteArray& text, const QString& fall) {
        // A DXF is a sequence of line pairs, a group code and then its value, so the loop below
        // goes in twos.
        const QList<QByteArray> zeilen = text.split('\n');
        const double grenze = static_cast<double>(calc::auspuff_grenze_mm);
        bool umriss = false;
        int teile = 0;
        double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
        // Checks the box of the entity just ended, if it was an outline. It runs at each code 0,
        // which begins the next entity or the end marker, so the last outline is checked as well.
        const auto schliessen = [&] {
            if (umriss)
                QVERIFY2(x_max - x_min <= grenze && y_max - y_min <= grenze,
                         qPrintable(fall + QStringLiteral(": a part %1 by %2 mm").arg(x_max - x_min).arg(y_max - y_min)));
        };
        for (qsizetype i = 0; i + 1 < zeilen.size(); i += 2) {
            const int code = zeilen[i].trimmed().toInt();
            const QByteArray wert = zeilen[i + 1].trimmed();
            if (code == 0) {
                schliessen();
                umriss = wert == "LWPOLYLINE";
                if (umriss) ++teile;
                // The box starts inside out, from +infinity down to -infinity, so the first vertex
                // sets all four sides and nothing of the entity before remains.
                x_min = y_min = std::numeric_limits<double>::infinity();
                x_max = y_max = -x_min;
                continue;
            }
            // Only these codes carry the numbers checked: 10 and 20 a point's x and y, 11 and 21 a
            // second point, 42 the bulge of an arc in an outline. Other values, such as layer
            // names, need not be numbers at all.
            if (code != 10 && code != 20 && code != 11 && code != 21 && code != 42) continue;
            bool gelesen = false;
            const double v = wert.toDouble(&gelesen);
            QVERIFY2(gelesen && std::isfinite(v), qPrintable(fall + QStringLiteral(": ") + QString::fromLatin1(wert)));
            // With the limit of 10,000 mm this allows 20 · 10,020 = 200,400 mm either way: twenty
            // of the largest parts in a row, each with 20 mm to spare.
            QVERIFY2(std::fabs(v) <= 20 * (grenze + 20), qPrintable(fall));
            // The bulge is a ratio and not a place, so it must be finite but does not widen the
            // box. The same goes for points outside an outline, such as those of a seam or a
            // label.
            if (!umriss || code == 42) continue;
            if (code == 10) x_min = std::min(x_min, v), x_max = std::max(x_max, v);
            else if (code == 20) y_min = std::min(y_min, v), y_max = std::max(y_max, v);
        }
        // A file without a single outline would pass every check above, so at least one part must
        // have been drawn.
        QVERIFY2(teile > 0, qPrintable(fall));
    }
};

// Supplies main() and runs the private slots one after another. A slot whose name ends in _data is
// not a test itself but fills the rows for the slot of the same name. The moc file is included
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(ExportsTest)
#include "exports_test.moc"
