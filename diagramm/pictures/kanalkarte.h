// The port map (calc::Kanalkarte): the liner unrolled at one scale across and down, every window
// at its place with its corner radii, the crown and skirt at TDC and BDC, each timing edge with
// its timing. The window's tab and the SVG paint it into a rectangle; the PDF and the DXF take its
// outlines and its drawing at true scale.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "diagramm/pictures/ground.h"
#include "numtext/number_text.h"
#include "tuner/kanalkarte.h"
#include "tuner/laengen.h"

class QPainter;

namespace diagramm {

// Whether there is a map to draw: a bore above 0 and at least one window.
bool kanalkarte_da(const calc::Kanalkarte& k);

// A piece of an outline on the map, in mm: x along the wall from the exhaust's axis (the map runs
// from −π·B/2 to π·B/2), y upwards with 0 at the cylinder top (a depth d below it is y = −d). A
// line from a to b, or an arc about mitte of radius r from the angle anfang counter-clockwise by
// winkel (°), with its ends a and b.
struct Kartenstueck {
    QPointF a, b;
    bool bogen = false;
    QPointF mitte;
    double r = 0, anfang = 0, winkel = 0;
};

// A window's outline: the outlines of its parts (two beside a bridge), each at its place and, where
// it straddles the map's ends, at both ends, cut there and closed along the end. Where the far edge
// is not given, the parts stop at their open end and offen holds the lines across it (drawn dashed).
struct Fensterumriss {
    std::vector<std::vector<Kartenstueck>> teile;
    std::vector<Kartenstueck> offen;
};
Fensterumriss fenster_umriss(const calc::Kanalkarte& k, const calc::KartenFenster& f);

// The depths the map shows, mm below the cylinder top: from above the crown at TDC (and every
// window's top) to below the lowest of the crown at BDC, the skirt and the windows' lower edges.
struct Kartentiefe {
    double oben, unten;
};
Kartentiefe karten_tiefe(const calc::Kanalkarte& k);

// Where the map lies on a painter: device units per mm (the same across and down), and the device
// point of the exhaust's axis at the cylinder top; the letters' height and the lines' width.
struct Kartenmasse {
    double massstab;
    QPointF null;
    double schrift;
    double linie;
};

// The map drawn at those measures: frame (−180° to 180°, ticks every 30°), depth axis, grid, the
// exhaust's axis, crown and skirt lines, windows, labels, and the circumference π·B between its
// marks below the frame. Its labels' boxes, in device units, where kaesten is given.
void karte_zeichnen(QPainter& p, const Kartenmasse& m, const calc::Kanalkarte& k, calc::Separators sep,
                    calc::Laengeneinheit einheit, Layer layer = Layer::all, std::vector<QRectF>* kaesten = nullptr);

// The room the drawing takes around the frame, in letter heights: left (the depth axis), top (the
// degrees), right (the crown's and skirt's names) and bottom (the circumference).
inline constexpr double rand_links = 4.5, rand_oben = 3.2, rand_rechts = 7.5, rand_unten = 4.2;

// The measures that fit the map into r, with a title line above.
Kartenmasse karte_in(const QRectF& r, const calc::Kanalkarte& k);

// What the picture's ground depends on besides its rectangle: equal keys, equal grounds.
QString kanalkarte_grund(const calc::Kanalkarte& k, calc::Separators sep, calc::Laengeneinheit einheit);

// The map fitted into r with its title; where there is no map, a hint of what it needs. Its
// labels' boxes where kaesten is given (for the test that none overlap).
void kanalkarte_malen(QPainter& p, const QRectF& r, const calc::Kanalkarte& k, calc::Separators sep,
                      calc::Laengeneinheit einheit, Layer layer = Layer::all, std::vector<QRectF>* kaesten = nullptr);

// A window's timing as its label shows it: "AÖ 84,1°" for the exhaust and the transfers (after
// TDC), "EÖ 75,0° v. OT" for the intake; empty where the piston never opens it.
QString fenster_zeit(const calc::KartenFenster& f, calc::Separators sep);

// A transfer's aim as its label shows it: "Ziel ↑55° ↔10°" (up, sideways), only the angles given;
// empty where neither is.
QString fenster_ziel(const calc::KartenFenster& f, calc::Separators sep);

// A window's label, line by line: its name, its timing and its aim where it has them.
QStringList fenster_zeilen(const calc::KartenFenster& f, calc::Separators sep);

// The reason a map's export is refused where there is none.
QString keine_kanalkarte();

}  // namespace diagramm
