// Writes a fixed set of pattern parts as muster.pdf and muster.dxf, and as muster_zoll.pdf with
// the check bar in inches, into the folder named on the command line, and prints the parts' figures and the PDF's pages as JSON for
// schnittmuster_test.py to measure them against; with "riesig" after it, a part far too large for
// any print instead. A failed export is printed on standard error, with exit status 1.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "diagramm/exports/schnittmuster.h"

int main(int argc, char* argv[]) {
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "riesig") == 0)) {
        std::fprintf(stderr, "usage: schnittmuster_schreiben FOLDER [riesig]\n");
        return 2;
    }
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (argc == 3) {
        const std::vector<calc::Schnittteil> riesig{{calc::ringsektor(1e5, 1e6, 90, 0).umriss, "Riesig", 1, 1}};
        const QString fehler = diagramm::schnittmuster_pdf(ordner.filePath(QStringLiteral("riesig.pdf")), riesig,
                                                           QStringLiteral("Riesig"));
        std::fprintf(stderr, "%s\n", fehler.toUtf8().constData());
        return fehler.isEmpty() ? 0 : 1;
    }

    struct Ring {
        const char* abschnitt;
        double r_innen, r_aussen, winkel, naht;
        int teil, teile;
    };
    // A short cone, a diffuser too large for a page, and a whole ring cut open; a cylinder.
    const Ring ringe[] = {
        {"Krümmer", 150, 190, 40, 0, 1, 1},
        {"Diffusor 1", 150, 450, 120, 8, 1, 2},
        {"Bauch", 40, 90, 360, 0, 1, 1},
    };
    std::vector<calc::Schnittteil> teile;
    nlohmann::json figuren = nlohmann::json::array();
    for (const Ring& r : ringe) {
        teile.push_back(
            {calc::ringsektor(r.r_innen, r.r_aussen, r.winkel, r.naht).umriss, r.abschnitt, r.teil, r.teile});
        figuren.push_back({{"art", "ring"},
                           {"abschnitt", r.abschnitt},
                           {"r_innen", r.r_innen},
                           {"r_aussen", r.r_aussen},
                           {"winkel", r.winkel},
                           {"naht", r.naht},
                           {"teil", r.teil},
                           {"teile", r.teile}});
    }
    teile.push_back({calc::rechteck(94.25, 180, 10).umriss, "Endrohr", 1, 1});
    figuren.push_back({{"art", "rechteck"},
                       {"abschnitt", "Endrohr"},
                       {"breite", 94.25},
                       {"laenge", 180},
                       {"naht", 10},
                       {"teil", 1},
                       {"teile", 1}});

    nlohmann::json seiten = nlohmann::json::array();
    for (const diagramm::MusterSeite& s : diagramm::schnittmuster_seiten(teile)) {
        nlohmann::json marken = nlohmann::json::array();
        for (const QPointF& m : s.passmarken) marken.push_back({m.x(), m.y()});
        seiten.push_back({{"teil", s.teil},
                          {"zeile", s.zeile},
                          {"spalte", s.spalte},
                          {"zeilen", s.zeilen},
                          {"spalten", s.spalten},
                          {"ursprung", {s.ursprung.x(), s.ursprung.y()}},
                          {"passmarken", marken}});
    }

    for (const QString& fehler : {diagramm::schnittmuster_pdf(ordner.filePath(QStringLiteral("muster.pdf")), teile,
                                                              QStringLiteral("Prüfteile")),
                                  diagramm::schnittmuster_dxf(ordner.filePath(QStringLiteral("muster.dxf")), teile),
                                  diagramm::schnittmuster_pdf(ordner.filePath(QStringLiteral("muster_zoll.pdf")), teile,
                                                              QStringLiteral("Prüfteile"), calc::Laengeneinheit::zoll)})
        if (!fehler.isEmpty()) {
            std::fprintf(stderr, "%s\n", fehler.toUtf8().constData());
            return 1;
        }
    std::printf("%s\n", nlohmann::json{{"teile", figuren}, {"seiten", seiten}}.dump().c_str());
    return 0;
}
