// Renders the main window as it looks at start, after the S51 preset and a base calculation,
// to the PNG file named on the command line (offscreen platform, German separators).
#include <QApplication>
#include <QPushButton>
#include <QStyleHints>
#include <cstdio>

#include "ui/unit1.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_window OUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    // A steady cursor, so that the picture does not depend on when it is taken.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    TForm1 form;
    form.show();
    form.button_S51Click();
    form.button_HubraumClick();
    form.button_SZ_BeispielClick();
    form.button_SZ_berechnenClick();
    form.button_abstand_beispielClick();
    form.button_abstand_berechnenClick();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
