/*
 * Carries an engine between windows as engine file text: one function reads a handed text into a
 * window, the other writes a window's engine out. Both catch EngineFileError and return its
 * message as text.
 */
#include "window_handover.h"

#include <QCoreApplication>

#include "diagramm/window/window.h"
#include "engine/engine_file.h"
#include "platform/handover.h"

namespace diagramm {

// Returns an empty string once the engine is set, otherwise the bare reason.
QString open_handover(DiagrammWindow& fenster, const QString& name) {
    const ui::HandedFile datei = ui::take_handover(name);
    QString grund = datei.fehler;
    if (grund.isEmpty()) {
        try {
            const EngineFile m = read_engine_file(datei.inhalt, fenster.trennzeichen());
            fenster.motor_setzen(m.motor,
                                 QString::fromStdString(m.name.empty() ? ui::hauptfenster_name() : m.name));
            return {};
        } catch (const EngineFileError& e) {
            grund = QString::fromUtf8(e.what());
        }
    }
    // Captured by value, since the window calls this again after a language change. The single arg
    // call keeps a "%2" inside the reason from being replaced by the name.
    fenster.hinweis_halten([grund, name = fenster.motor_name()] {
        return QCoreApplication::translate("DiagrammWindow",
                                           "Der Motor aus dem Hauptfenster kann nicht geöffnet werden: %1. Gezeigt ist die %2.")
            .arg(grund, name);
    });
    return grund;
}

QString hand_to_main_window(const DiagrammWindow& fenster) {
    std::string inhalt;
    try {
        inhalt = write_engine_file({fenster.motor_name().toStdString(), fenster.motor()}, fenster.trennzeichen());
    } catch (const EngineFileError& e) {
        return QCoreApplication::translate("DiagrammWindow", "Der Motor kann nicht übergeben werden: %1").arg(QString::fromUtf8(e.what()));
    }
    return ui::to_main_window(inhalt);
}

}  // namespace diagramm
