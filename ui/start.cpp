#include "start.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

void qt_uebersetzung_laden(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    const QString folders[] = {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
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

void an_startplatz(QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(entwurfsplatz);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // The native window, created now rather than at show, knows its frame where the platform
    // can tell it before the window is mapped (Windows; not every X11 window manager).
    window.winId();
    const QMargins frame = window.windowHandle()->frameMargins();
    const QRect available = screen->availableGeometry();
    window.move(startplatz(window.size().grownBy(frame), available));
    window.resize(startgroesse(window.size(), frame, available));
}

}  // namespace ui
