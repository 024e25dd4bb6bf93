// Everything the Steuerdiagramm shows, computed at once from the engine's texts: the figures as
// texts (exactly as the main window and varnholt-batch write them), the values the pictures are
// drawn from, and the hint naming the first input that fails. No Qt: the window, the exports and
// the tests share it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pipe/auspuff.h"
#include "tuner/degree_table.h"
#include "calc/fields.h"
#include "numtext/number_text.h"
#include "tuner/port_events.h"
#include "tuner/timearea.h"
#include "pipe/umriss.h"
#include "tuner/kanalkarte.h"
#include "tuner/kopf.h"
#include "engine/description.h"

namespace diagramm {

// S51 with the lower group's example distances: what the window shows when it knows no engine.
Motor start_motor(calc::Separators sep);

// The step texts of the degree table (0,5, 1, 2 and 5 °KW) with the decimal separator.
std::array<std::string, 4> schritte(calc::Separators sep);

struct Kanalbild {
    calc::Steuerzeit zeit;
    calc::SteuerzeitText text;
};

struct Auswertung {
    // Every figure of the lists in engine/description.h where it is computed, and the separators its
    // texts are written with.
    Kennwerte werte;
    calc::Separators sep;
    // The unit the lengths are written in; the values stay millimetres.
    calc::Laengeneinheit einheit = calc::Laengeneinheit::mm;
    // A figure's text by its pattern; empty where it is not computed.
    std::string text(Kennzahl k) const { return kennzahl_text(werte, k, sep, einheit); }

    // The crank drive, where stroke, rod and offset read and fit together: the effective stroke,
    // and the piston's travel below TDC (mm) without and with the offset from 0 to 360 °KW by 2°.
    std::optional<calc::Triebwerk> triebwerk;
    double h_eff = 0;
    std::vector<calc::GradZeile> weg;
    std::optional<double> zuendwinkel;  // °KW before TDC, where it reads

    std::optional<double> ut;
    std::string ut_text;
    // Auslass, Überströmer, Einlass: the events where the port opens and closes, and the travel
    // at which its edge lies (crown for the first two, skirt for the intake), where it reads.
    std::array<std::optional<Kanalbild>, 3> kanaele;
    std::array<std::optional<double>, 3> kanten;

    // For each target duration asked for: the edge before TDC as ein_abstand_* holds it, and how
    // far the present edge must move to get there (positive: towards TDC, the port raised).
    struct Sollkante {
        std::string kante;     // in the unit shown
        std::string kante_mm;  // as the input takes it: the engine keeps millimetres
        std::string aenderung;  // empty where the present edge does not read
        bool hoeher = false;
    };
    std::array<std::optional<Sollkante>, 3> sollkanten;
    // The ignition angle before TDC for the distance asked for, with and without the offset.
    std::string zuendwinkel_mit, zuendwinkel_ohne;

    // The open area (mm², all windows) of each port kind computed, at every whole degree from 0
    // to 360 °KW after TDC: for the picture, the sheet and the CSV by the degree.
    std::vector<calc::OffeneFlaeche> flaechen;

    // The time-area of every window and each kind's sum, where the crank drive and the bore read;
    // the numbers it was computed from (for solving backwards) and where each kind's windows come
    // from: -1 the form's window, else the place in Motor::fenster().
    std::optional<calc::ZylinderQuerschnitte> zylinder;
    std::optional<calc::ZylinderZahlen> zylinder_zahlen;
    std::array<std::vector<int>, 3> fenster_herkunft;
    // Each window's open area at the angles of flaechen, [kind][window][angle].
    std::array<std::vector<std::vector<double>>, 3> fenster_flaechen;
    // The further windows (places in Motor::fenster()) that fail.
    std::vector<std::size_t> fehlerhafte_fenster;

    // The port map: every window on the unrolled liner, where the bore, the crank drive and at
    // least one window read.
    std::optional<calc::Kanalkarte> kanalkarte;

    // The pipe, where a class is chosen and the speed given and it computes, and its texts as
    // varnholt-batch's pipe request writes them.
    std::optional<calc::Auspuff> auspuff;
    std::optional<calc::AuspuffTexte> auspuff_texte;
    // Why there is no pipe (no class, no speed, or the hint's message of its failure), else empty:
    // the pipe's exports refuse with it.
    std::string auspuff_fehler;

    // The head and the crankcase, where a squish clearance is typed and the head computes; the
    // hints of its MSV outside the usual band and of a head without an exhaust edge; without a
    // head, what it lacks.
    std::optional<calc::Kopf> kopf;
    std::string kopf_hinweis;

    // The degree table's rows as numbers, each computed when first asked for, and written by
    // calc::gradzeile_text where it is shown: a keystroke computes and writes only the rows in view.
    calc::Gradtabelle gradtabelle;

    // Where the trapped compression counts from: the exhaust, or a transfer port that lies higher
    // and closes after it.
    calc::Kanal verdichtung_ab = calc::Kanal::auslass;
    // What is implausible without failing (a negative blowdown), for the hint.
    std::string warnung;
    // "Hinweise", the message for the first input that fails, naming it, or else the warning.
    std::string hinweis;
    // The inputs that fail, in the form's order.
    std::vector<Eingabe> fehler;
};

inline constexpr std::array<Beschreibung, 3> kanal_namen = {QT_TRANSLATE_NOOP("Beschreibung", "Auslass"),
                                                            QT_TRANSLATE_NOOP("Beschreibung", "Überströmer"),
                                                            QT_TRANSLATE_NOOP("Beschreibung", "Einlass")};

// The parts to cut of a pipe's patterns: each cone's annular sector part by part (with the seam
// flap), each cylinder's rectangle, labelled with its section's German name and "Teil k von n";
// or, where an outline cannot be made, the German reason and no parts.
struct Schnittteile {
    std::vector<calc::Schnittteil> teile;
    std::string fehler;
};
Schnittteile schnittteile(const calc::Auspuff& rohr);

// schritt: the degree table's step as a text (one of schritte()); the table runs from 0 to 360.
// The engine's texts are in millimetres; einheit is the unit its length texts are written in.
Auswertung auswerten(const Motor& motor, calc::Separators sep, std::string_view schritt,
                     calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

// Solving a window's edge or width backwards for its kind's target STA at the engine's speed, as
// the window's inputs give them: the answer written with the digits the inputs take (the edge's
// distance from the cylinder top with three decimals, a width with two), checked so that its STA,
// written with as many decimals as the target was typed with, is the target; where the digit found
// does not give it, the neighbouring one that does. text: the answer or why there is none, in the
// unit of the lengths shown; wert_mm: the input's new text in millimetres.
struct RueckwaertsErgebnis {
    bool ok = false;
    std::string text;
    std::string wert_mm;
};
RueckwaertsErgebnis rueckwaerts_aus_motor(const Motor& motor, const Auswertung& a, calc::Zielart art,
                                          std::size_t fenster, calc::Unbekannte unbekannte, calc::Separators sep,
                                          calc::Laengeneinheit einheit);

}  // namespace diagramm
