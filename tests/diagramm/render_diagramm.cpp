// Renders the Steuerdiagramm window, its timing circle in front, as it looks at start (S51 with the example edges,
// Drehzahl and Brennraumvolumen filled in, the main window's example timings as targets and the S51's ignition point in
// mm) to the PNG file named on the command line; with a field's object name and a text after it, with that text typed
// into that field, pair after pair; "tab" and a tab's object name bring that tab to the front, "zeige" and a
// widget's object name scroll its tab's area to it, "sprache" and "de" or "en" switch the open window's language,
// "einheit" and "mm" or "in" its unit of length; "datei" and an engine file opens it; "groesse" and WxH sizes the window; "kanalkarte" and "125" show the hand-made map of
// kanalkarte_beispiel.h in the port map's tab.
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <cstdio>

#include "diagramm/pictures/kanalkarte.h"
#include "diagramm/window/picture_view.h"
#include "diagramm/window/window.h"
#include "tests/diagramm/kanalkarte_beispiel.h"
#include "platform/language.h"

int main(int argc, char* argv[]) {
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: render_diagramm OUT.png [FIELD TEXT]...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    DiagrammWindow fenster;
    fenster.motor_setzen(diagramm::start_motor(fenster.trennzeichen()), QStringLiteral("S51"));
    fenster.form().drehzahl->setText(QStringLiteral("6500"));
    fenster.form().brennraum->setText(QStringLiteral("5,8"));
    fenster.form().soll_a->setText(QStringLiteral("175"));
    fenster.form().soll_u->setText(QStringLiteral("120"));
    fenster.form().soll_e->setText(QStringLiteral("150"));
    fenster.form().zuendabstand->setText(QStringLiteral("1,504"));
    // The timing circle's tab, the picture a tuner looks at first.
    fenster.form().ansichten->setCurrentWidget(fenster.form().tab_steuerkreis);
    QString zeigen;
    fenster.resize(1000, 700);
    for (int i = 2; i + 1 < argc; i += 2) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString text = QString::fromLocal8Bit(argv[i + 1]);
        if (name == QLatin1String("sprache")) {
            if (const auto sprache = ui::sprache_aus_kuerzel(text)) ui::sprache_anwenden(*sprache);
            QApplication::processEvents();
        } else if (name == QLatin1String("einheit")) {
            if (const auto einheit = calc::einheit_nach_name(text.toStdString())) fenster.einheit_setzen(*einheit);
        } else if (name == QLatin1String("groesse")) {
            const QStringList wh = text.split(QLatin1Char('x'));
            if (wh.size() == 2) fenster.resize(wh[0].toInt(), wh[1].toInt());
        } else if (name == QLatin1String("datei")) {
            fenster.motor_oeffnen(text, false);
        } else if (name == QLatin1String("tab")) {
            if (auto* tab = fenster.findChild<QWidget*>(text)) fenster.form().ansichten->setCurrentWidget(tab);
        } else if (name == QLatin1String("kanalkarte")) {
            static const calc::Kanalkarte karte = testdaten::kanalkarte_125();
            fenster.form().kanalkarte->setPainter(
                [&fenster](QPainter& p, const QRectF& r, diagramm::Layer layer) {
                    diagramm::kanalkarte_malen(p, r, karte, fenster.trennzeichen(), fenster.einheit(), layer);
                },
                [] { return QString(); });
        } else if (name == QLatin1String("zeige")) {
            zeigen = text;
        } else if (const auto* info = diagramm::eingabe_info(name.toStdString())) {
            fenster.eingabe(info->id)->setText(text);
        } else if (auto* edit = fenster.findChild<QLineEdit*>(name)) {
            edit->setText(text);
        } else {
            std::fprintf(stderr, "render_diagramm: no field %s\n", argv[i]);
            return 2;
        }
    }
    fenster.show();
    QApplication::processEvents();
    // A widget in a tab's scrolling area brought into view, whole.
    if (!zeigen.isEmpty())
        if (auto* w = fenster.findChild<QWidget*>(zeigen))
            for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
                if (auto* bereich = qobject_cast<QScrollArea*>(p)) {
                    bereich->ensureWidgetVisible(w, 0, 0);
                    QApplication::processEvents();
                    break;
                }
    return fenster.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
