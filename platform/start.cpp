#include "start.h"

#include "language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

void qt_uebersetzung_laden(QCoreApplication&, std::optional<numtext::Sprache> befohlen) {
    sprache_anwenden(befohlen.value_or(sprache_fuer(gewaehlte_sprache())));
}

QPoint startplatz(QSize rahmen, QRect verfuegbar) {
    if (rahmen.width() > verfuegbar.width() || rahmen.height() > verfuegbar.height())
        return verfuegbar.topLeft();
    // Pushed back from the right and bottom edges, then from the left and top, just enough.
    return {std::clamp(entwurfsplatz.x(), verfuegbar.left(), verfuegbar.left() + verfuegbar.width() - rahmen.width()),
            std::clamp(entwurfsplatz.y(), verfuegbar.top(), verfuegbar.top() + verfuegbar.height() - rahmen.height())};
}

QSize startgroesse(QSize fenster, QMargins rahmen, QRect verfuegbar) {
    return fenster.boundedTo(verfuegbar.size().shrunkBy(rahmen));
}

namespace {

QRect verfuegbar_fuer_start() {
    const QScreen* screen = QGuiApplication::screenAt(entwurfsplatz);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

void platzieren(QWidget& window, QSize fenster, QMargins frame, QRect available) {
    window.move(startplatz(fenster.grownBy(frame), available));
    window.resize(startgroesse(fenster, frame, available));
}

// Some X11 window managers tell the frame only once the window is shown: a window made just as
// large as the screen would then reach past it by its frame. Where the frame, now known, does not
// fit, the window is placed and sized once more, after it is first exposed.
class FrameCheck final : public QObject {
public:
    FrameCheck(QWidget& window, QSize fenster) : QObject(&window), window_(window), fenster_(fenster) {
        window.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            window_.windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const QRect available = verfuegbar_fuer_start();
                if (!available.contains(window_.frameGeometry()))
                    platzieren(window_, fenster_, window_.windowHandle()->frameMargins(), available);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QSize fenster_;
};

}  // namespace

void an_startplatz(QWidget& window) {
    // The native window, created now rather than at show, knows its frame where the platform
    // can tell it before the window is mapped (Windows; not every X11 window manager).
    window.winId();
    const QSize fenster = window.size();
    platzieren(window, fenster, window.windowHandle()->frameMargins(), verfuegbar_fuer_start());
    new FrameCheck(window, fenster);
}

}  // namespace ui
