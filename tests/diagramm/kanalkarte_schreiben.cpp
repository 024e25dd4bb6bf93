// Writes the hand-made port map of kanalkarte_beispiel.h as karte.pdf and karte.dxf into the
// folder named on the command line, and prints the map and the PDF's pages as JSON for
// kanalkarte_test.py to measure them against; with "leer" after it, a map without windows
// instead, which each export refuses. A failed export is printed on standard error, exit status 1.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "diagramm/exports/kanalkarte_export.h"
#include "diagramm/pictures/kanalkarte.h"
#include "tests/diagramm/kanalkarte_beispiel.h"

int main(int argc, char* argv[]) {
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "leer") == 0)) {
        std::fprintf(stderr, "usage: kanalkarte_schreiben FOLDER [leer]\n");
        return 2;
    }
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    calc::Kanalkarte karte = testdaten::kanalkarte_125();
    if (argc == 3) karte.fenster.clear();
    for (const QString& fehler :
         {diagramm::kanalkarte_pdf(ordner.filePath(QStringLiteral("karte.pdf")), karte, QStringLiteral("Prüf-125")),
          diagramm::kanalkarte_dxf(ordner.filePath(QStringLiteral("karte.dxf")), karte)})
        if (!fehler.isEmpty()) {
            std::fprintf(stderr, "%s\n", fehler.toUtf8().constData());
            return 1;
        }
    nlohmann::json fenster = nlohmann::json::array();
    for (const calc::KartenFenster& f : karte.fenster)
        fenster.push_back({{"name", f.name},
                           {"kanal", static_cast<int>(f.kanal)},
                           {"lage", f.lage},
                           {"breite", f.breite},
                           {"steg", f.steg},
                           {"kante", f.kante},
                           {"hoehe", f.hoehe ? nlohmann::json(*f.hoehe) : nlohmann::json()}});
    nlohmann::json seiten = nlohmann::json::array();
    for (const diagramm::KartenSeite& s : diagramm::kanalkarte_seiten(karte))
        seiten.push_back({{"ursprung", {s.ursprung.x(), s.ursprung.y()}}, {"zeilen", s.zeilen}, {"spalten", s.spalten}});
    std::printf("%s\n", nlohmann::json{{"bohrung", karte.bohrung},
                                       {"krone_ot", karte.krone_ot},
                                       {"unten", diagramm::karten_tiefe(karte).unten},
                                       {"fenster", fenster},
                                       {"seiten", seiten}}
                            .dump()
                            .c_str());
    return 0;
}
