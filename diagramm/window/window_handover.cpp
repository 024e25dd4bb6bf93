#include "window_handover.h"

#include "diagramm/window/window.h"
#include "engine/engine_file.h"
#include "platform/handover.h"

namespace diagramm {

QString uebergabe_oeffnen(DiagrammFenster& fenster, const QString& name) {
    const ui::HandedFile datei = ui::take_handover(name);
    QString grund = datei.fehler;
    if (grund.isEmpty()) {
        try {
            const Motordatei m = motordatei_lesen(datei.inhalt, fenster.trennzeichen());
            fenster.motor_setzen(m.motor,
                                 QString::fromStdString(m.name.empty() ? std::string(ui::hauptfenster_name) : m.name));
            return {};
        } catch (const MotordateiFehler& e) {
            grund = QString::fromUtf8(e.what());
        }
    }
    fenster.form().hinweis->setText(
        QStringLiteral("Der Motor aus dem Hauptfenster kann nicht geöffnet werden: %1. Gezeigt ist die %2.")
            .arg(grund, fenster.motor_name()));
    return grund;
}

QString an_hauptfenster(const DiagrammFenster& fenster) {
    std::string inhalt;
    try {
        inhalt = motordatei_schreiben({fenster.motor_name().toStdString(), fenster.motor()}, fenster.trennzeichen());
    } catch (const MotordateiFehler& e) {
        return QStringLiteral("Der Motor kann nicht übergeben werden: %1").arg(QString::fromUtf8(e.what()));
    }
    return ui::to_main_window(inhalt);
}

}  // namespace diagramm
