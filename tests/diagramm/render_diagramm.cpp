// Renders the Steuerdiagramm window as it looks at start (S51 with the example edges, Drehzahl
// and Brennraumvolumen filled in) to the PNG file named on the command line.
#include <QApplication>
#include <QLineEdit>
#include <cstdio>

#include "diagramm/fenster.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_diagramm OUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    DiagrammFenster fenster;
    fenster.motor_setzen(diagramm::start_motor(fenster.trennzeichen()), QStringLiteral("S51"));
    fenster.drehzahl->setText(QStringLiteral("6500"));
    fenster.brennraum->setText(QStringLiteral("5,8"));
    fenster.resize(1400, 860);
    fenster.show();
    QApplication::processEvents();
    return fenster.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
