// Starts like the program (through the same start-up code) and ends at the first expose of its window, at once, so that what is
// counted is the cost up to the first expose and not the teardown. Built twice: with the
// real window TForm1 (and the Steuerdiagramm window), and with a bare window of the same size that shows one label in the same
// Arial font, so that both pay for loading fonts.
#include <QApplication>
#include <cstdlib>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include "platform/start.h"
#ifdef PROBE_REAL_WINDOW
#include "ui/unit1.h"
#endif
#ifdef PROBE_DIAGRAMM
#include "diagramm/window/window.h"
#endif

namespace {

class QuitAtFirstExpose : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) std::_Exit(0);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QuitAtFirstExpose quit;
#ifdef PROBE_REAL_WINDOW
    ui::qt_uebersetzung_laden(application);
    TForm1 window;
    ui::an_startplatz(window);
#elif defined(PROBE_DIAGRAMM)
    ui::qt_uebersetzung_laden(application);
    DiagrammWindow window;
#else
    QWidget window;
    window.setGeometry(QRect(ui::entwurfsplatz, QSize(1100, 510)));
    QLabel label(QStringLiteral("Basiseingaben"), &window);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    label.setFont(arial);
    label.move(24, 16);
#endif
    window.show();
    window.windowHandle()->installEventFilter(&quit);
    return QApplication::exec();
}
