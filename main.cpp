#include <QApplication>

#include "ui/start.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::qt_uebersetzung_laden(application);
    // uic compiles the form description into TForm1: a window without its form cannot exist.
    TForm1 Form1;
    ui::an_startplatz(Form1);
    Form1.show();
    return QApplication::exec();
}
