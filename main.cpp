#include <QApplication>

#include "ui/unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // uic compiles the form description into TForm1: a window without its form cannot exist.
    TForm1 Form1;
    Form1.move(533, 176);  // the form's place on the screen; uic keeps only its size
    Form1.show();
    return QApplication::exec();
}
