// The outlines of flat patterns to cut from sheet: an unrolled cone (an annular sector) and an
// unrolled cylinder (a rectangle), each with a seam allowance along one straight edge. An outline
// is closed and made of straight edges and circular arcs, as a DXF polyline holds it: a corner
// and the bulge of the edge to the next corner, bulge = tan(θ/4) for an arc through θ,
// positive where it turns counter-clockwise, 0 for a straight edge. Millimetres, y upwards.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace calc {

struct Punkt {
    double x = 0, y = 0;
};

struct Ecke {
    double x = 0, y = 0;
    double bulge = 0;  // of the edge from this corner to the next
};

// A closed outline, counter-clockwise: the last corner's edge runs to the first. No arc spans
// more than 90°, so that every bulge lies within ±tan(22,5°).
struct Umriss {
    std::vector<Ecke> ecken;
    // The seam side: the edge from ecken[naht] to the next corner (the flap's outer edge, or the
    // straight edge itself without an allowance).
    std::size_t naht = 0;
    double zugabe = 0;  // the seam allowance: the flap's width (mm)
    // The part's own straight edge under the flap, where the allowance begins (a fold or overlap
    // line); the seam side itself without an allowance.
    Punkt falz[2];
    Punkt mitte;  // a point inside the part, for its label
};

// An outline, or the German reason it cannot be made (then the outline is empty).
struct UmrissErgebnis {
    Umriss umriss;
    std::string fehler;
};

// An unrolled cone frustum: the annular sector between the radii r_innen < r_aussen (mm) about
// the apex at the origin, from 0° to winkel (°, at most 360) counter-clockwise. The seam flap,
// naht mm wide (0: none), lies along the straight edge at 0°, below it: bounded by that edge, a
// parallel at y = −naht, and the two arcs carried on down to it. The flap must not reach the
// part's other end, so a sector of nearly 360° takes a narrower one, or must be split.
UmrissErgebnis ringsektor(double r_innen, double r_aussen, double winkel, double naht);

// An unrolled cylinder: breite along x (the circumference) by laenge along y (the axis), with the
// seam flap, naht mm wide, along the left side of length laenge, where the rolled sheet closes:
// [−naht, breite] × [0, laenge].
UmrissErgebnis rechteck(double breite, double laenge, double naht);

// The arc of an edge with a bulge (not 0) from a to b: its centre, radius, the angle of a seen
// from the centre (radians) and the signed angle it turns through.
struct Bogen {
    Punkt mitte;
    double radius = 0, anfang = 0, winkel = 0;
};
Bogen bogen(const Ecke& a, const Ecke& b);

// The enclosed area (mm², positive counter-clockwise) and the length of the outline (mm), each
// edge's arc taken exactly.
double flaeche(const Umriss& u);
double umfang(const Umriss& u);

// The smallest upright rectangle about the outline, its arcs included.
struct Rahmen {
    double links = 0, unten = 0, rechts = 0, oben = 0;
    double breite() const { return rechts - links; }
    double hoehe() const { return oben - unten; }
};
Rahmen grenzen(const Umriss& u);

// The outline turned counter-clockwise by grad about the origin, and moved by (dx, dy).
Umriss gedreht(const Umriss& u, double grad);
Umriss verschoben(const Umriss& u, double dx, double dy);

// The outline turned (in whole degrees) so that its rectangle is the smallest, and moved so that
// that rectangle's lower left corner lies at the origin: as a part is laid on the sheet.
Umriss ausgerichtet(const Umriss& u);

// Where the seam side's label goes: abstand mm inside the middle of the seam edge, along the edge
// (degrees counter-clockwise, turned to read upright: above −90, up to 90).
struct Beschriftung {
    Punkt ort;
    double winkel = 0;
};
Beschriftung naht_beschriftung(const Umriss& u, double abstand);

// One part of a pattern as it is cut and labelled.
struct Schnittteil {
    Umriss umriss;
    std::string abschnitt;    // the section it belongs to (UTF-8), e.g. "Diffusor 1"
    int teil = 1, teile = 1;  // "Teil 1 von 2": a sector over 360° is cut in teile parts
};

}  // namespace calc
