// The Steuerdiagramm's tab "Zeitquerschnitt" with further windows, on Qt's offscreen platform with
// German separators: windows added and typed into the table, undone change by change; a failing
// window marked and named while the rest stands; solving an edge or width backwards and taking
// it; an engine with further windows and targets saved and opened again; and the racing
// cylinder's figures against varnholt-batch's timearea request.

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <cmath>

#include "diagramm/exports/export_table.h"
#include "engine/engine_file.h"
#include "platform/language.h"
#include "tests/diagramm/fixture.h"

namespace {

// The racing 125 of two exhaust windows beside the main one, a second transfer pair and a boost
// port, every kind with a target STA.
const char* const renn125 = R"({"varnholt": 1, "name": "Renn 125",
 "fields": {"ein_hub": "54.5", "ein_bohr": "54", "ein_pleuel": "110", "ein_kolben": "70", "ein_schraenkung": "0",
  "ein_zuendwinkel": "18", "kolbenstand": "0", "ein_abstand_a": "27", "ein_abstand_u": "40.5", "ein_abstand_e": "101"},
 "rpm": "11500", "clearance": "8",
 "exhaust.width": "38", "exhaust.radius": "4", "exhaust.height": "20", "exhaust.far_radius": "6", "exhaust.bridge": "4",
 "transfer.ports": "2", "transfer.width": "16", "transfer.radius": "2", "transfer.height": "12", "transfer.position": "75",
 "intake.width": "36", "intake.radius": "5", "intake.height": "25",
 "exhaust.sta_target": "15", "transfer.sta_target": "9", "intake.sta_target": "12", "blowdown.sta_target": "0.6",
 "windows": [
  {"kind": "exhaust", "name": "Hilfsauslass links", "edge": "29", "width": "12", "radius": "2", "height": "12", "position": "-48"},
  {"kind": "exhaust", "name": "Hilfsauslass rechts", "edge": "29", "width": "12", "radius": "2", "height": "12", "position": "48"},
  {"kind": "transfer", "name": "Überströmer B", "edge": "41", "ports": "2", "width": "14", "radius": "2", "height": "12", "position": "105"},
  {"kind": "transfer", "name": "Boost C", "edge": "41.5", "developed_width": "18", "radius": "3", "far_radius": "2", "height": "9", "position": "180", "aim_up": "55"}
 ]})";

// The columns of the further windows' table: the kind first, then fensterspalten.
int spalte(diagramm::Fensterspalte s) { return static_cast<int>(s) + 1; }
// The columns of the results' table.
enum Tafelspalte { kanal, name, oeffnet, schliesst, dauer, winkelflaeche, sta, drehzahl };

QJsonObject batch(const QJsonObject& anfrage) {
    QProcess p;
    p.start(QStringLiteral(VARNHOLT_BATCH_EXE), QStringList{});
    p.write(QJsonDocument(anfrage).toJson(QJsonDocument::Compact) + "\n");
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Types a text into a cell of a table as a user does: the cell's editor opened, the text
// typed over what it held, Enter.
void tippen(QTableWidget* t, int zeile, int spalte, const QString& text) {
    t->setFocus();
    t->setCurrentCell(zeile, spalte);
    t->editItem(t->item(zeile, spalte));
    auto* editor = qobject_cast<QLineEdit*>(t->indexWidget(t->currentIndex()));
    QVERIFY2(editor != nullptr, "no editor opened");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text and closes its editor once the events run.
    QCoreApplication::processEvents();
}

QComboBox* kanalwahl(const DiagrammWindow& f, int zeile) {
    return qobject_cast<QComboBox*>(f.form().weitere_fenster->cellWidget(zeile, 0));
}

// The results' rows as texts, a row's cells by column.
QList<QStringList> tafel(const DiagrammWindow& f) {
    QList<QStringList> out;
    const QTableWidget* t = f.form().fenster_tafel;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList zeile;
        for (int c = 0; c < t->columnCount(); ++c) zeile << (t->item(r, c) ? t->item(r, c)->text() : QString());
        out << zeile;
    }
    return out;
}
// The row of a window (or a kind's sum, "alle Fenster") by its kind and name.
QStringList tafelzeile(const DiagrammWindow& f, const QString& kanal, const QString& name) {
    for (const QStringList& z : tafel(f))
        if (z[Tafelspalte::kanal] == kanal && z[Tafelspalte::name] == name) return z;
    return {};
}

void strg_z() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }

// Every text the tab's inputs and further windows show.
QStringList eingaben_und_fenster(const DiagrammWindow& f) {
    QStringList out;
    for (const diagramm::EingabeInfo& e : diagramm::eingaben)
        out << QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size())) + QLatin1Char('=') + f.eingabe(e.id)->text();
    const QTableWidget* t = f.form().weitere_fenster;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList zeile{kanalwahl(f, r)->currentText()};
        for (int c = 1; c < t->columnCount(); ++c) zeile << t->item(r, c)->text();
        out << zeile.join(QLatin1Char('|'));
    }
    return out;
}

// With German separators: a comma as the decimal point.
double zahl(QString text) { return text.replace(QLatin1Char('.'), QString()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

}  // namespace

class ZeitquerschnittTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    // Further windows added by the button and typed into the table: each window's row and its
    // kind's sum; every change is one step of undo, and undone to the saved state the window is
    // unmodified again.
    void fenster_tippen_und_rueckgaengig() {
        DiagrammWindow f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.form().ansichten->setCurrentWidget(f.form().tab_zeitquerschnitt);
        f.form().drehzahl->setText(QStringLiteral("9000"));
        QVERIFY(f.motor_speichern(pfad(QStringLiteral("fenster.json"))));
        QVERIFY(!f.isWindowModified());
        QTableWidget* t = f.form().weitere_fenster;
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(f.form().fenster_tafel->rowCount(), 0);

        f.form().button_fenster_neu->click();
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(kanalwahl(f, 0)->currentText(), QStringLiteral("Auslass"));
        tippen(t, 0, spalte(diagramm::Fensterspalte::name), QStringLiteral("Haupt"));
        tippen(t, 0, spalte(diagramm::Fensterspalte::kante), QStringLiteral("26"));
        tippen(t, 0, spalte(diagramm::Fensterspalte::breite), QStringLiteral("24"));
        // A window without its own edge takes its kind's.
        f.form().button_fenster_neu->click();
        kanalwahl(f, 1)->setCurrentIndex(1);
        tippen(t, 1, spalte(diagramm::Fensterspalte::anzahl), QStringLiteral("2"));
        tippen(t, 1, spalte(diagramm::Fensterspalte::breite), QStringLiteral("12,5"));
        QVERIFY(f.isWindowModified());
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        QCOMPARE(f.motor().fenster().size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(f.motor().fenster()[1][diagramm::Fensterspalte::breite]), QStringLiteral("12,5"));

        // The rows: each kind's window and its sum, and the blowdown.
        const QList<QStringList> zeilen = tafel(f);
        QStringList namen;
        for (const QStringList& z : zeilen) namen << z[Tafelspalte::kanal] + QLatin1Char(':') + z[Tafelspalte::name];
        QCOMPARE(namen, QStringList({QStringLiteral("Auslass:Haupt"), QStringLiteral("Auslass:alle Fenster"),
                                     QStringLiteral("Überströmer:Überströmer 3"), QStringLiteral("Überströmer:alle Fenster"),
                                     QStringLiteral("Vorauslass:alle Auslassfenster")}));
        // One window a kind: the sum is the window; the edge 26 is the kind's, so are the events.
        for (const int r : {0, 2}) {
            for (const int c : {Tafelspalte::oeffnet, Tafelspalte::schliesst, Tafelspalte::winkelflaeche, Tafelspalte::sta})
                QCOMPARE(zeilen[r + 1][c], zeilen[r][c]);
            QVERIFY(zahl(zeilen[r][Tafelspalte::sta]) > 0);
        }
        QCOMPARE(zeilen[0][Tafelspalte::oeffnet], kennwert(f, K::auslass_oeffnet));
        QCOMPARE(zeilen[2][Tafelspalte::oeffnet], kennwert(f, K::ueberstroemer_oeffnet));
        QCOMPARE(f.form().loesen_fenster->count(), 3);

        // Undone step by step: the width, the count, the kind, the row, and so on back.
        t->setFocus();
        strg_z();
        QCOMPARE(t->item(1, spalte(diagramm::Fensterspalte::breite))->text(), QString());
        QCOMPARE(t->item(1, spalte(diagramm::Fensterspalte::anzahl))->text(), QStringLiteral("2"));
        QCOMPARE(tafelzeile(f, QStringLiteral("Überströmer"), QStringLiteral("alle Fenster")), QStringList());
        strg_z();
        QCOMPARE(t->item(1, spalte(diagramm::Fensterspalte::anzahl))->text(), QString());
        strg_z();
        QCOMPARE(kanalwahl(f, 1)->currentText(), QStringLiteral("Auslass"));
        strg_z();
        QCOMPARE(t->rowCount(), 1);
        strg_z();
        QCOMPARE(t->item(0, spalte(diagramm::Fensterspalte::breite))->text(), QString());
        QCOMPARE(f.form().fenster_tafel->rowCount(), 0);
        strg_z();
        strg_z();
        QCOMPARE(t->item(0, spalte(diagramm::Fensterspalte::name))->text(), QString());
        QVERIFY(f.isWindowModified());
        strg_z();
        QCOMPARE(t->rowCount(), 0);
        QVERIFY(!f.isWindowModified());
    }

    // A further window that fails (wider than the bore, a text that is no number) is marked and
    // named in the hint; the kind's other windows and the other kinds are still computed.
    void fehlerhaftes_fenster_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("breiter als die Bohrung")
            << spalte(diagramm::Fensterspalte::breite) << QStringLiteral("60")
            << QStringLiteral("Bitte bei \"Hilfsauslass rechts\" eine (korrekte) Fensterbreite über 0 bis zur Bohrung eingeben");
        QTest::newRow("keine Zahl") << spalte(diagramm::Fensterspalte::hoehe) << QStringLiteral("12x")
                                    << QStringLiteral("Bitte bei \"Hilfsauslass rechts\" für Höhe eine Zahl eingeben");
    }
    void fehlerhaftes_fenster() {
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QString, hinweis);
        DiagrammWindow f;
        QVERIFY(anlegen(pfad(QStringLiteral("r125.json")), renn125));
        QVERIFY(f.motor_oeffnen(pfad(QStringLiteral("r125.json")), false));
        const QStringList ueberstroemer = tafelzeile(f, QStringLiteral("Überströmer"), QStringLiteral("alle Fenster"));
        const QStringList links = tafelzeile(f, QStringLiteral("Auslass"), QStringLiteral("Hilfsauslass links"));
        QVERIFY(!links.isEmpty());
        QTableWidget* t = f.form().weitere_fenster;
        t->item(1, spalte)->setText(text);
        QVERIFY2(f.form().hinweis->text().contains(hinweis), qPrintable(f.form().hinweis->text()));
        for (int c = 1; c < t->columnCount(); ++c) {
            QCOMPARE(t->item(1, c)->background().color(), QColor(255, 225, 225));
            QCOMPARE(t->item(0, c)->background().style(), Qt::NoBrush);
        }
        QCOMPARE(tafelzeile(f, QStringLiteral("Auslass"), QStringLiteral("Hilfsauslass rechts")), QStringList());
        QCOMPARE(tafelzeile(f, QStringLiteral("Auslass"), QStringLiteral("Hilfsauslass links")), links);
        QCOMPARE(tafelzeile(f, QStringLiteral("Überströmer"), QStringLiteral("alle Fenster")), ueberstroemer);
        QVERIFY(kennwert(f, K::einlass_sta) != QStringLiteral("–"));
        // Put right, the mark goes.
        f.aenderungen()->undo();
        QCOMPARE(t->item(1, spalte)->background().style(), Qt::NoBrush);
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
    }

    // Solving backwards for the exhaust's target: the answer names the edge (or width) found,
    // "Übernehmen" writes it where the window has it (the form's input, or the further window's
    // column), and the exhaust's STA then, written with the target's decimals, is the target.
    void rueckwaerts_loesen_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<int>("unbekannte");  // 0 the edge, 1 the width
        QTest::addColumn<QString>("eingabe");  // the form's input written, or empty
        QTest::addColumn<int>("zeile");        // else the further window's row
        QTest::addColumn<int>("spalte");
        QTest::newRow("Kante des Auslasses") << QStringLiteral("Auslass: Auslass") << 0 << QStringLiteral("ein_abstand_a") << -1 << -1;
        QTest::newRow("Breite des Auslasses") << QStringLiteral("Auslass: Auslass") << 1 << QStringLiteral("auslass_breite") << -1 << -1;
        QTest::newRow("Kante eines Hilfsauslasses")
            << QStringLiteral("Auslass: Hilfsauslass rechts") << 0 << QString() << 1 << spalte(diagramm::Fensterspalte::kante);
        QTest::newRow("Breite eines Hilfsauslasses")
            << QStringLiteral("Auslass: Hilfsauslass links") << 1 << QString() << 0 << spalte(diagramm::Fensterspalte::breite);
    }
    void rueckwaerts_loesen() {
        QFETCH(QString, fenster);
        QFETCH(int, unbekannte);
        QFETCH(QString, eingabe);
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        DiagrammWindow f;
        QVERIFY(anlegen(pfad(QStringLiteral("r125.json")), renn125));
        QVERIFY(f.motor_oeffnen(pfad(QStringLiteral("r125.json")), false));
        f.form().sta_ziel->setText(QStringLiteral("16,25"));
        const int wahl = f.form().loesen_fenster->findText(fenster);
        QVERIFY2(wahl >= 0, qPrintable(fenster));
        f.form().loesen_fenster->setCurrentIndex(wahl);
        f.form().loesen_unbekannte->setCurrentIndex(unbekannte);
        QVERIFY(!f.form().button_loesung_uebernehmen->isEnabled());
        f.form().button_loesen->click();
        QVERIFY(f.form().button_loesung_uebernehmen->isEnabled());
        const QString antwort = f.form().loesung_text->text();
        QVERIFY2(antwort.contains(QStringLiteral("STA 16,25")), qPrintable(antwort));
        const auto wo = [&] {
            return eingabe.isEmpty() ? f.form().weitere_fenster->item(zeile, spalte)->text()
                                     : f.findChild<QLineEdit*>(eingabe)->text();
        };
        const QString vorher = wo();
        f.form().button_loesung_uebernehmen->click();
        QVERIFY(!f.form().button_loesung_uebernehmen->isEnabled());
        const QString neu = wo();
        QVERIFY(neu != vorher);
        // The answer names the value written, as the inputs take it.
        QVERIFY2(antwort.contains(neu + QStringLiteral(" mm")), qPrintable(antwort + QStringLiteral(" / ") + neu));
        const QString summe = tafelzeile(f, QStringLiteral("Auslass"), QStringLiteral("alle Fenster"))[Tafelspalte::sta];
        QCOMPARE(QString::number(zahl(summe), 'f', 2), QStringLiteral("16.25"));
        // One change: undone, the value is as before.
        f.aenderungen()->undo();
        QCOMPARE(wo(), vorher);
    }

    // An engine with further windows and the four targets in another unit saved from the window
    // and opened in another: every input, every window and every figure come back, and saved
    // again the file is the same byte for byte.
    void motordatei_mit_fenstern() {
        DiagrammWindow f;
        QVERIFY(anlegen(pfad(QStringLiteral("r125.json")), renn125));
        QVERIFY(f.motor_oeffnen(pfad(QStringLiteral("r125.json")), false));
        f.form().sta_einheit->setCurrentIndex(1);
        f.form().sta_ziel->setText(QStringLiteral("0,016"));
        f.form().sta_ziel_u->setText(QStringLiteral("0,009"));
        f.form().sta_ziel_e->setText(QStringLiteral("0,012"));
        f.form().sta_ziel_v->setText(QStringLiteral("0,0006"));
        f.form().weitere_fenster->item(3, spalte(diagramm::Fensterspalte::ziel_seite))->setText(QStringLiteral("-10"));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        const QString erste = pfad(QStringLiteral("erste.json")), zweite = pfad(QStringLiteral("zweite.json"));
        QVERIFY(f.motor_speichern(erste));
        DiagrammWindow g;
        QVERIFY(g.motor_oeffnen(erste, false));
        QVERIFY(!g.isWindowModified());
        QCOMPARE(eingaben_und_fenster(g), eingaben_und_fenster(f));
        QCOMPARE(g.form().weitere_fenster->rowCount(), 4);
        QCOMPARE(tafel(g), tafel(f));
        QCOMPARE(g.form().fenster_tafel->rowCount(), 11);
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen) QCOMPARE(kennwert(g, k.id), kennwert(f, k.id));
        QVERIFY(g.motor_speichern(zweite));
        QCOMPARE(bytes(zweite), bytes(erste));
    }

    // The racing cylinder typed in as its engine file, and asked of varnholt-batch as a timearea
    // request with the same windows as lists: the same events, angle-areas and STAs, window by
    // window and each kind's sum, and the blowdown.
    void renn125_wie_varnholt_batch() {
        DiagrammWindow f;
        QVERIFY(anlegen(pfad(QStringLiteral("r125.json")), renn125));
        QVERIFY(f.motor_oeffnen(pfad(QStringLiteral("r125.json")), false));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        const QJsonObject datei = QJsonDocument::fromJson(renn125).object();
        QJsonObject felder = datei["fields"].toObject();
        for (auto it = felder.begin(); it != felder.end(); ++it) it.value() = it.value().toString().replace('.', ',');
        // Each kind's list: the form's window under the kind's name at the field's edge, then the
        // further windows of the kind.
        const char* kinds[] = {"exhaust", "transfer", "intake"};
        const char* abstand[] = {"ein_abstand_a", "ein_abstand_u", "ein_abstand_e"};
        const QStringList kanaele = {QStringLiteral("Auslass"), QStringLiteral("Überströmer"), QStringLiteral("Einlass")};
        QJsonObject anfrage{{"rpm", "11500"}};
        for (int k = 0; k < 3; ++k) {
            const QString kind = QLatin1String(kinds[k]);
            QJsonObject form{{"name", kanaele[k]}, {"edge", felder[QLatin1String(abstand[k])]}};
            for (auto it = datei.begin(); it != datei.end(); ++it)
                if (it.key().startsWith(kind + QLatin1Char('.')) && !it.key().endsWith(QLatin1String("sta_target")))
                    form.insert(it.key().mid(kind.size() + 1), it.value().toString().replace('.', ','));
            QJsonArray liste{form};
            for (const QJsonValue& w : datei["windows"].toArray()) {
                QJsonObject o = w.toObject();
                if (o["kind"].toString() != kind) continue;
                o.remove("kind");
                o.remove("aim_up");
                for (auto it = o.begin(); it != o.end(); ++it) it.value() = it.value().toString().replace('.', ',');
                liste.append(o);
            }
            anfrage.insert(kind, liste);
        }
        const QJsonObject quer =
            batch({{"timearea", anfrage}, {"fields", felder}, {"decimal", ","}, {"thousands", "."}})["timearea"].toObject();
        QVERIFY2(!quer.isEmpty(), "varnholt-batch answered no timearea");
        int fenster = 0;
        for (int k = 0; k < 3; ++k) {
            const QJsonObject antwort = quer[QLatin1String(kinds[k])].toObject();
            for (const QJsonValue& w : antwort["windows"].toArray()) {
                const QJsonObject o = w.toObject();
                const QStringList z = tafelzeile(f, kanaele[k], o["name"].toString());
                QVERIFY2(!z.isEmpty(), qPrintable(o["name"].toString()));
                QCOMPARE(z[Tafelspalte::oeffnet], o["opens"].toString().trimmed());
                QCOMPARE(z[Tafelspalte::schliesst], o["closes"].toString().trimmed());
                QCOMPARE(z[Tafelspalte::winkelflaeche], o["angle_area"].toString().trimmed());
                QCOMPARE(z[Tafelspalte::sta], o["sta"].toString().trimmed());
                ++fenster;
            }
            const QStringList summe = tafelzeile(f, kanaele[k], QStringLiteral("alle Fenster"));
            QCOMPARE(summe[Tafelspalte::winkelflaeche], antwort["angle_area"].toString().trimmed());
            QCOMPARE(summe[Tafelspalte::sta], antwort["sta"].toString().trimmed());
        }
        QCOMPARE(fenster, 7);
        const QJsonObject vorauslass = quer["blowdown"].toObject();
        const QStringList v = tafelzeile(f, QStringLiteral("Vorauslass"), QStringLiteral("alle Auslassfenster"));
        QCOMPARE(v[Tafelspalte::winkelflaeche], vorauslass["angle_area"].toString().trimmed());
        QCOMPARE(v[Tafelspalte::sta], vorauslass["sta"].toString().trimmed());
        // The figures of the tab's table are the sums.
        QCOMPARE(kennwert(f, K::auslass_sta), quer["exhaust"].toObject()["sta"].toString().trimmed());
        QCOMPARE(kennwert(f, K::vorauslass_sta), vorauslass["sta"].toString().trimmed());
    }

    // The sheet's time-area page holds the tab's table of windows, each row on a line of its own,
    // and the inputs given beside the windows: the far corners, the bridge and the targets.
    void blatt_mit_fenstern() {
        if (!programm_da(QStringLiteral("pdftotext"))) QSKIP("pdftotext (poppler-utils) is not installed");
        DiagrammWindow f;
        QVERIFY(anlegen(pfad(QStringLiteral("r125.json")), renn125));
        QVERIFY(f.motor_oeffnen(pfad(QStringLiteral("r125.json")), false));
        const QString datei = pfad(QStringLiteral("r125.pdf"));
        QCOMPARE(diagramm::blatt_pdf(datei, f.blatt()), QString());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        const auto gefunden = [&](const QStringList& teile) {
            for (const QString& z : zeilen) {
                qsizetype ab = 0;
                for (const QString& t : teile)
                    if (ab >= 0) ab = t.isEmpty() ? ab : z.indexOf(t, ab);
                if (ab >= 0) return true;
            }
            return false;
        };
        const QList<QStringList> reihen = tafel(f);
        QCOMPARE(reihen.size(), 11);
        for (QStringList r : reihen) {
            r.removeLast();  // the speed for the target is the table's of the kinds
            QVERIFY2(gefunden(r), qPrintable(r.join(QLatin1Char(' '))));
        }
        for (const QStringList& r : {QStringList{QStringLiteral("Eckenradius fern (mm)"), QStringLiteral("6")},
                                     QStringList{QStringLiteral("Steg (mm)"), QStringLiteral("4")},
                                     QStringList{QStringLiteral("Lage (°)"), QStringLiteral("75")},
                                     QStringList{QStringLiteral("Soll-STA Überströmer (ms·mm²/cm³)"), QStringLiteral("9")},
                                     QStringList{QStringLiteral("Soll-STA Vorauslass (ms·mm²/cm³)"), QStringLiteral("0,6")}})
            QVERIFY2(gefunden(r), qPrintable(r.join(QLatin1Char(' '))));
    }

    // In English the kinds, the sums and the table's headers are English, and German again after.
    void fenster_englisch() {
        DiagrammWindow f;
        QVERIFY(anlegen(pfad(QStringLiteral("r125.json")), renn125));
        QVERIFY(f.motor_oeffnen(pfad(QStringLiteral("r125.json")), false));
        const QList<QStringList> deutsch = tafel(f);
        ui::sprache_anwenden(numtext::Sprache::englisch);
        QCoreApplication::processEvents();
        QCOMPARE(kanalwahl(f, 2)->currentText(), QStringLiteral("Transfer"));
        QCOMPARE(f.form().weitere_fenster->horizontalHeaderItem(spalte(diagramm::Fensterspalte::kante))->text(),
                 QStringLiteral("Edge BTDC (mm)"));
        QVERIFY(!tafelzeile(f, QStringLiteral("Exhaust"), QStringLiteral("all windows")).isEmpty());
        QVERIFY(!tafelzeile(f, QStringLiteral("Blowdown"), QStringLiteral("all exhaust windows")).isEmpty());
        QCOMPARE(f.form().fenster_tafel->horizontalHeaderItem(Tafelspalte::oeffnet)->text(), QStringLiteral("opens (°CA)"));
        ui::sprache_anwenden(numtext::Sprache::deutsch);
        QCoreApplication::processEvents();
        QCOMPARE(tafel(f), deutsch);
        QCOMPARE(kanalwahl(f, 2)->currentText(), QStringLiteral("Überströmer"));
    }
};

QTEST_MAIN(ZeitquerschnittTest)
#include "zeitquerschnitt_test.moc"
