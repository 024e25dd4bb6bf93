// Renders the Steuerdiagramm window, its timing circle in front, as it looks at start (S51 with the example edges, Drehzahl
// and Brennraumvolumen filled in, the main window's example timings as targets and the S51's
// ignition point in mm) to the PNG file named on the command line; with a field's
// object name and a text after it, with that text typed into that field.
#include <QApplication>
#include <QLineEdit>
#include <cstdio>

#include "diagramm/fenster.h"

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: render_diagramm OUT.png [FIELD TEXT]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    DiagrammFenster fenster;
    fenster.motor_setzen(diagramm::start_motor(fenster.trennzeichen()), QStringLiteral("S51"));
    fenster.drehzahl->setText(QStringLiteral("6500"));
    fenster.brennraum->setText(QStringLiteral("5,8"));
    fenster.soll_a->setText(QStringLiteral("175"));
    fenster.soll_u->setText(QStringLiteral("120"));
    fenster.soll_e->setText(QStringLiteral("150"));
    fenster.zuendabstand->setText(QStringLiteral("1,504"));
    if (argc == 4) fenster.findChild<QLineEdit*>(QString::fromLocal8Bit(argv[2]))->setText(QString::fromLocal8Bit(argv[3]));
    // The timing circle's tab, the picture a tuner looks at first.
    fenster.ansichten->setCurrentWidget(fenster.tab_steuerkreis);
    fenster.resize(1000, 700);
    fenster.show();
    QApplication::processEvents();
    return fenster.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
