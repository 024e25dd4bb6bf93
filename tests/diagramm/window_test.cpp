// The Steuerdiagramm window on Qt's offscreen platform with German separators: the figures
// against varnholt-batch's answers, live update, failing inputs and the hint line, undo and the
// engine as a document, the recent files, how the window fits, reads and is worked by keyboard, and
// its texts in English.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>
#include <QTranslator>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "calc/base_calculation.h"
#include "calc/commands.h"
#include "diagramm/pictures/auspuff_seitenansicht.h"
#include "diagramm/pictures/kolbenweg.h"
#include "diagramm/pictures/steuerkreis.h"
#include "diagramm/pictures/zeitquerschnitt.h"
#include "diagramm/window/picture_view.h"
#include "platform/settings.h"
#include "engine/engine_file.h"
#include "diagramm/exports/exports.h"
#include "platform/files.h"
#include "platform/language.h"
#include "tests/diagramm/fixture.h"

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

QJsonObject felder_json(const DiagrammWindow& f) {
    QJsonObject o;
    for (const diagramm::EingabeInfo& e : diagramm::eingaben)
        if (e.ablage == diagramm::Ablage::felder)
            o.insert(QString::fromUtf8(e.schluessel.data(), static_cast<qsizetype>(e.schluessel.size())),
                     f.eingabe(e.id)->text());
    return o;
}

// Brings the tab that holds a widget to the front, as a user's click on it does.
void zeigen(DiagrammWindow& f, const QWidget* w) {
    for (int i = 0; i < f.form().ansichten->count(); ++i)
        if (f.form().ansichten->widget(i)->isAncestorOf(w)) f.form().ansichten->setCurrentIndex(i);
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
// Every text the window shows, by widget and what it is: captions, titles, tooltips, accessible
// names, tab titles and the tables' headers.
std::map<QString, QString> fenster_texte(const DiagrammWindow& f) {
    std::map<QString, QString> t;
    t[QStringLiteral("titel")] = f.windowTitle();
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        t[n + QStringLiteral(".tip")] = w->toolTip();
        t[n + QStringLiteral(".name")] = w->accessibleName();
        if (const auto* l = qobject_cast<const QLabel*>(w)) t[n + QStringLiteral(".text")] = l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) t[n + QStringLiteral(".text")] = b->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) t[n + QStringLiteral(".text")] = g->title();
        if (const auto* m = qobject_cast<const QMenu*>(w)) t[n + QStringLiteral(".text")] = m->title();
        if (const auto* b = qobject_cast<const QTextBrowser*>(w)) t[n + QStringLiteral(".text")] = b->toPlainText();
        if (const auto* r = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < r->count(); ++i) t[n + QStringLiteral(".tab%1").arg(i)] = r->tabText(i);
        if (const auto* v = qobject_cast<const QTableView*>(w))
            for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
                for (int i = 0; i < (o == Qt::Horizontal ? v->model()->columnCount() : v->model()->rowCount()); ++i)
                    for (const int rolle : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        t[n + (o == Qt::Horizontal ? QStringLiteral(".kopf%1.%2") : QStringLiteral(".zeile%1.%2"))
                                  .arg(i)
                                  .arg(rolle)] = v->model()->headerData(i, o, rolle).toString();
    }
    for (const QAction* a : f.findChildren<QAction*>())
        if (!a->objectName().isEmpty()) {
            t[a->objectName() + QStringLiteral(".text")] = a->text();
            t[a->objectName() + QStringLiteral(".tip")] = a->toolTip();
        }
    return t;
}

// Chosen in the menu, as the user does; the window gets its LanguageChange once the events run.
void sprache(QAction* aktion) {
    aktion->trigger();
    QCoreApplication::processEvents();
}

// German again and the choice forgotten at the end of a test, also of one that fails.
struct SpracheZurueck {
    ~SpracheZurueck() {
        ui::sprache_merken(ui::Sprachwahl::system);
        ui::sprache_anwenden(numtext::Sprache::deutsch);
        QCoreApplication::processEvents();
    }
};

QList<int> auspuff_zahlen() {
    QList<int> out;
    for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
        if (k.tafel == diagramm::Tafel::auspuff) out << static_cast<int>(k.id);
    return out;
}

}  // namespace

class WindowTest : public DiagrammFixture {
    Q_OBJECT

private slots:
    void start_zeigt_s51_mit_beispielkanten() {
        DiagrammWindow f;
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
        DiagrammWindow f;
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

        // The head of one engine: the same inputs asked of the head request.
        if (vorgabe == QLatin1String("S51")) {
            kopf_eingeben(f);
            QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
            QJsonObject kopf{{"rpm", "9000"}, {"chamber_volume", "5,8"}};
            for (const auto& [e, text] : beispiel_kopf)
                kopf.insert(QString::fromUtf8(diagramm::eingabe_info(e)->schluessel.substr(5)), QString::fromUtf8(text));
            const QJsonObject h =
                batch({{"head", kopf}, {"fields", felder}, {"decimal", ","}, {"thousands", "."}})["head"].toObject();
            QVERIFY2(!h.isEmpty(), "varnholt-batch answered no head");
            const QJsonObject was = h["what_if"].toObject();
            const std::pair<K, const char*> werte[] = {
                {K::kopf_brennraum, "chamber_volume"}, {K::kopf_quetschspalt, "squish_clearance"},
                {K::kopf_geometrisch, "geometric_cr"}, {K::kopf_effektiv, "trapped_cr"},
                {K::kopf_gefangen, "trapped_volume"},  {K::kopf_msv, "msv"},
                {K::kopf_msv_winkel, "msv_angle"}};
            for (const auto& [k, schluessel] : werte) {
                QCOMPARE(kennwert(f, k), trimmed(h[QLatin1String(schluessel)]));
                QCOMPARE(kennwert(f, K(static_cast<int>(k) + 1)), trimmed(was[QLatin1String(schluessel)]));
            }
            QCOMPARE(kennwert(f, K::quetschanteil), trimmed(h["squish_ratio"]));
            QCOMPARE(kennwert(f, K::quetschdurchmesser), trimmed(h["band_diameter"]));
            QCOMPARE(kennwert(f, K::kurbelgehaeuse_verdichtung), trimmed(h["crankcase_cr"]));
            QCOMPARE(kennwert(f, K::vergaser), trimmed(h["carb_bore"]));
            QCOMPARE(kennwert(f, K::vergaser_geschwindigkeit), trimmed(h["carb_speed"]));
            const std::pair<K, const char*> umbau[] = {{K::fuer_effektiv_brennraum, "for_trapped_cr"},
                                                       {K::fuer_geometrisch_brennraum, "for_geometric_cr"}};
            for (const auto& [k, schluessel] : umbau) {
                const QJsonObject u = h[QLatin1String(schluessel)].toObject();
                QCOMPARE(kennwert(f, k), trimmed(u["chamber_volume"]));
                QCOMPARE(kennwert(f, K(static_cast<int>(k) + 1)), trimmed(u["turn_depth"]));
                QCOMPARE(kennwert(f, K(static_cast<int>(k) + 2)), trimmed(u["squish_clearance"]));
            }
            QCOMPARE(f.form().kopf_hinweis->text(),
                     h.contains("msv_hint") ? h["msv_hint"].toString() : QStringLiteral("Die MSV liegt im üblichen Band von 15 bis 20 m/s."));
        }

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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        f.form().brennraum->setText(QStringLiteral("x"));
        vergleichen("x");
    }

    // The tables' cells look exactly as the style draws them: figures, units, grey dashes for
    // what cannot be computed.
    void zellen_wie_der_stil() {
        DiagrammWindow f;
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

    // Every input left empty, at a value that fails and at a text that is no finite number: every
    // figure that does not depend on it stays. An empty piston length or intake edge is an engine
    // whose intake the piston does not control, and is no failure.
    void jede_eingabe_laesst_was_sie_nicht_braucht() {
        DiagrammWindow f;
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().brennraum->setText(QStringLiteral("5,8"));
        kopf_eingeben(f);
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
            {diagramm::Eingabe::auslass_radius_fern, "-1"},
            {diagramm::Eingabe::auslass_steg, "-1"},
            {diagramm::Eingabe::auslass_lage, "Mitte"},
            {diagramm::Eingabe::ueberstroemer_radius_fern, "-1"},
            {diagramm::Eingabe::ueberstroemer_steg, "-1"},
            {diagramm::Eingabe::ueberstroemer_lage, "Mitte"},
            {diagramm::Eingabe::einlass_radius_fern, "-1"},
            {diagramm::Eingabe::einlass_steg, "-1"},
            {diagramm::Eingabe::einlass_lage, "Mitte"},
            {diagramm::Eingabe::ueberstroemer_ziel_hoch, "steil"},
            {diagramm::Eingabe::ueberstroemer_ziel_seite, "seitlich"},
            {diagramm::Eingabe::sta_ziel, "-1"},
            {diagramm::Eingabe::sta_ziel_u, "-1"},
            {diagramm::Eingabe::sta_ziel_e, "-1"},
            {diagramm::Eingabe::sta_ziel_v, "-1"},
            {diagramm::Eingabe::sta_einheit, "kg"},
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
            {diagramm::Eingabe::blechdicke, "-0,5"},
            // The head: a clearance not above 0, a band beyond the bore's radius, a ratio beside
            // the width, an angle of 90°, a crankcase below the displacement and both volumes, a
            // constant of 0, a gasket leaving no clearance, targets not above 1.
            {diagramm::Eingabe::quetschspalt, "0"},
            {diagramm::Eingabe::quetschbreite, "30"},
            {diagramm::Eingabe::quetschanteil, "0,5"},
            {diagramm::Eingabe::quetschwinkel, "90"},
            {diagramm::Eingabe::kurbelgehaeuse, "10"},
            {diagramm::Eingabe::kurbelgehaeuse_ut, "300"},
            {diagramm::Eingabe::vergaserkonstante, "0"},
            {diagramm::Eingabe::dichtung, "-5"},
            {diagramm::Eingabe::ziel_effektiv, "1"},
            {diagramm::Eingabe::ziel_geometrisch, "0,5"}};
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
        DiagrammWindow f;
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
        // A window's failure takes its port kind and the blowdown, a target STA its kind's speed.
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
                                  << zahlen(alle, {0, 1, 2}) + zeitquerschnitt_zahlen({0}, {0, 1}) +
                                         zeitquerschnitt_zahlen({1, 2, 3}) + breite +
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
    void fehlende_eingabe_laesst_den_rest() {
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(QString, hinweis_enthaelt);
        QFETCH(QList<int>, da);
        QFETCH(bool, tabelle_da);
        DiagrammWindow f;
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
        // Put right, everything is back: all but the head's, which is not typed here.
        edit->setText(vorher);
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
            if (k.tafel != diagramm::Tafel::kopf && k.tafel != diagramm::Tafel::kopf_kennwerte)
                QVERIFY(kennwert(f, k.id) != QStringLiteral("–"));
    }

    // A head input that fails is named in the hint and takes only its own figures; the head's
    // hint in English, too.
    void kopf_eingabe_versagt_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis_enthaelt");
        QTest::addColumn<QList<int>>("weg");
        const QList<int> kopf_alle = [] {
            QList<int> l;
            for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
                if (k.tafel == diagramm::Tafel::kopf || k.tafel == diagramm::Tafel::kopf_kennwerte) l << static_cast<int>(k.id);
            return l;
        }();
        QList<int> dichtung;
        for (int k = static_cast<int>(K::kopf_brennraum_dichtung); k <= static_cast<int>(K::kopf_msv_winkel_dichtung); k += 2)
            dichtung << k;
        QTest::newRow("Quetschspalt") << "quetschspalt" << "0" << "Quetschspalt über 0" << kopf_alle;
        QTest::newRow("Quetschkantenbreite") << "quetschbreite" << "19" << "Quetschkantenbreite über 0" << kopf_alle;
        QTest::newRow("Kurbelgehäuse") << "kurbelgehaeuse" << "40" << "Kurbelgehäusevolumen in OT über dem Hubraum"
                                       << QList<int>{static_cast<int>(K::kurbelgehaeuse_verdichtung)};
        QTest::newRow("Vergaserkonstante") << "vergaserkonstante" << "x" << "Vergaserkonstante"
                                           << QList<int>{static_cast<int>(K::vergaser), static_cast<int>(K::vergaser_geschwindigkeit)};
        QTest::newRow("Dichtung") << "dichtung" << "-1" << "Änderung der Kopfdichtung" << dichtung;
        QTest::newRow("Soll effektiv") << "ziel_effektiv" << "1" << "Ziel-Verdichtungsverhältnis über 1"
                                       << QList<int>{static_cast<int>(K::fuer_effektiv_brennraum), static_cast<int>(K::fuer_effektiv_tiefe),
                                                     static_cast<int>(K::fuer_effektiv_quetschspalt)};
    }
    void kopf_eingabe_versagt() {
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(QString, hinweis_enthaelt);
        QFETCH(QList<int>, weg);
        SpracheZurueck zurueck;
        DiagrammWindow f;
        f.form().drehzahl->setText(QStringLiteral("9000"));
        f.form().brennraum->setText(QStringLiteral("5,8"));
        fenster_eingeben(f);
        kopf_eingeben(f);
        QLineEdit* edit = f.eingabe(diagramm::eingabe_info(eingabe.toStdString())->id);
        edit->setText(text);
        QVERIFY2(f.form().hinweis->text().contains(hinweis_enthaelt), qPrintable(f.form().hinweis->text()));
        QVERIFY(edit->property("falsch").toBool());
        for (const diagramm::KennzahlInfo& k : diagramm::kennzahlen)
            QVERIFY2((kennwert(f, k.id) == QStringLiteral("–")) == weg.contains(static_cast<int>(k.id)),
                     qPrintable(QString::fromUtf8(k.zeile.data()) + " " + QString::fromUtf8(k.spalte.data())));
        // In English the tab, the hint of the MSV and the plot's texts are English.
        sprache(f.form().aktion_englisch);
        QCOMPARE(f.form().ansichten->tabText(f.form().ansichten->indexOf(f.form().tab_kopf)), QStringLiteral("Head and crankcase"));
        const QString hinweis = f.form().kopf_hinweis->text();
        QVERIFY2(hinweis.startsWith(QStringLiteral("The maximum squish velocity")) || hinweis.startsWith(QStringLiteral("No head:")) ||
                     hinweis.startsWith(QStringLiteral("The MSV lies")),
                 qPrintable(hinweis));
    }

    // The engine as a document: its name and file in the title with the mark of unsaved changes,
    // undo and redo of typing and presets, saving in place, and no change lost unasked.
    void motor_als_dokument() {
        DiagrammWindow f;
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
        diagramm::EngineFile gelesen;
        QCOMPARE(diagramm::load_engine_file(datei, calc::deutsch, gelesen), QString());
        QCOMPARE(gelesen.name, std::string("Tuner54"));
        // Ctrl+S saves in place, asking for no file.
        f.form().ein_bohr->setFocus();
        f.form().ein_bohr->selectAll();
        QTest::keyClicks(f.form().ein_bohr, QStringLiteral("39,5"));
        QVERIFY(f.isWindowModified());
        strg(Qt::Key_S);
        QVERIFY(!f.isWindowModified());
        QCOMPARE(diagramm::load_engine_file(datei, calc::deutsch, gelesen), QString());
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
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
        DiagrammWindow f;
        f.form().ein_hub->setText(QStringLiteral("45"));
        QVERIFY(!f.motor_oeffnen(datei.fileName(), false));
        QCOMPARE(f.form().ein_hub->text(), QStringLiteral("45"));
        QCOMPARE(f.motor_name(), QStringLiteral("S51"));
        try {
            diagramm::read_engine_file(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), calc::deutsch);
            QFAIL("read");
        } catch (const diagramm::EngineFileError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(grund), e.what());
        }
    }

    void zuletzt_geoeffnet_beim_start() {
        const QString datei = pfad(QStringLiteral("601.json"));
        diagramm::EngineFile m{"601", {}};
        calc::MemoryFields felder;
        calc::voreinstellung_601(felder, calc::deutsch);
        calc::abstand_beispiel(felder, calc::deutsch);
        m.motor.felder_setzen(felder);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(diagramm::write_engine_file(m, calc::deutsch)));
        f.close();
        {
            DiagrammWindow fenster;
            QVERIFY(fenster.motor_oeffnen(datei, false));
            QCOMPARE(fenster.form().ein_kolben->text(), QStringLiteral("88,6"));
        }
        QCOMPARE(diagramm::recent_files().value(0), QFileInfo(datei).absoluteFilePath());
        DiagrammWindow danach;
        QCOMPARE(danach.form().menu_zuletzt->actions().size(), diagramm::recent_files().size());
        QVERIFY(danach.form().menu_zuletzt->actions().value(0)->text().contains(QStringLiteral("601.json")));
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
        DiagrammWindow f;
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
        QCOMPARE(diagramm::recent_files(), viele.mid(0, 8));
        DiagrammWindow f;
        QCOMPARE(f.form().menu_zuletzt->actions().size(), 8);
        QSettings(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm")).remove(QStringLiteral("zuletzt"));
    }

    // The language chosen in the menu changes the open window at once, and back: its form's and its
    // code's texts, the tables' headers, and the engine's texts made anew; the inputs, the tab in
    // front, the undo history and the modified mark stay.
    void sprache_wechseln() {
        const SpracheZurueck zurueck_am_ende;
        DiagrammWindow f;
        f.form().ein_hub->setText(QStringLiteral("x"));
        f.form().soll_a->setText(QStringLiteral("175"));
        f.form().ein_hub->setText(QStringLiteral("45"));
        f.form().brennraum->setText(QStringLiteral("x"));
        f.eingabe(diagramm::Eingabe::auspuffklasse)->setText(QStringLiteral("Motocross"));
        f.form().ansichten->setCurrentWidget(f.form().tab_auspuff);
        const diagramm::Motor motor = f.motor();
        const int schritte = f.aenderungen()->count();
        QVERIFY(f.isWindowModified());
        const std::map<QString, QString> deutsch = fenster_texte(f);

        sprache(f.form().aktion_englisch);
        QVERIFY(f.form().aktion_englisch->isChecked() && !f.form().aktion_deutsch->isChecked());
        QCOMPARE(ui::gewaehlte_sprache(), ui::Sprachwahl::englisch);
        const std::map<QString, QString> englisch = fenster_texte(f);
        const auto jetzt = diagramm::auswerten(f.motor(), f.trennzeichen(), f.schritt_text().toStdString());
        const std::pair<QString, QString> faelle[] = {
            {f.form().menu_datei->title(), QStringLiteral("&File")},
            {f.form().ansichten->tabText(0), QStringLiteral("Figures")},
            {f.form().label_ein_hub->text(), QStringLiteral("&Stroke")},
            {f.windowTitle(), QStringLiteral("S51[*] – Varnholt port-timing diagram")},
            {f.form().gradtabelle->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("without offset\nmm BTDC")},
            {f.form().kante_soll_a->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("Edge")},
            {f.form().aktion_blatt->text(), QCoreApplication::translate("Export", "&Blatt als PDF…")},
            {f.form().kennwerte->verticalHeaderItem(0)->text(),
             diagramm::texte(diagramm::tafelform(diagramm::Tafel::kennwerte).zeilen).front()},
            {f.form().hinweis->text(), diagramm::q(jetzt.hinweis)},
        };
        for (const auto& [gezeigt, erwartet] : faelle) QCOMPARE(gezeigt, erwartet);
        // No text of the window's own stays German where it has an English translation.
        QTranslator uebersetzung;
        QVERIFY(uebersetzung.load(QStringLiteral(":/i18n/diagramm_en.qm")));
        for (const auto& [wo, text] : deutsch)
            for (const char* kontext : {"DiagrammWindow", "DegreeTableModel", "GradscheibeDialog"}) {
                const QString en = uebersetzung.translate(kontext, text.toUtf8().constData());
                // The hint line and the tables' rows hold the engine's texts.
                if (en.isEmpty() || en == text || wo == QLatin1String("hinweis.text") || wo.contains(QLatin1String(".zeile")))
                    continue;
                QVERIFY2(englisch.at(wo) != text, qPrintable(wo + QStringLiteral(": ") + text));
            }
        QCOMPARE(f.motor(), motor);
        QCOMPARE(f.aenderungen()->count(), schritte);
        QVERIFY(f.isWindowModified());
        QCOMPARE(f.form().ansichten->currentWidget(), f.form().tab_auspuff);

        sprache(f.form().aktion_deutsch);
        QCOMPARE(ui::gewaehlte_sprache(), ui::Sprachwahl::deutsch);
        const std::map<QString, QString> zurueck = fenster_texte(f);
        for (const auto& [wo, text] : deutsch) QCOMPARE(wo + QStringLiteral(": ") + zurueck.at(wo), wo + QStringLiteral(": ") + text);
        QCOMPARE(f.motor(), motor);
        QCOMPARE(f.aenderungen()->count(), schritte);
        QVERIFY(f.isWindowModified());
    }

    // The window's own hint (the last engine cannot be opened) is made again in the new language
    // and stays until the next change.
    void sprache_gehaltener_hinweis() {
        const SpracheZurueck zurueck_am_ende;
        QSettings s(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm"));
        s.setValue(QStringLiteral("zuletzt"), QStringList{pfad(QStringLiteral("weg.json"))});
        s.sync();
        DiagrammWindow f;
        f.zuletzt_oeffnen();
        const QString deutsch = f.form().hinweis->text();
        sprache(f.form().aktion_englisch);
        QVERIFY2(f.form().hinweis->text().startsWith(QStringLiteral("The engine opened last, \"weg.json\", cannot be opened: ")) &&
                     f.form().hinweis->text().endsWith(QStringLiteral("Showing the S51.")),
                 qPrintable(f.form().hinweis->text()));
        sprache(f.form().aktion_deutsch);
        QCOMPARE(f.form().hinweis->text(), deutsch);
        f.form().ein_hub->setText(QStringLiteral("45"));
        QCOMPARE(f.form().hinweis->text(), QStringLiteral("Hinweise"));
        s.remove(QStringLiteral("zuletzt"));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
