#!/usr/bin/env python3
"""Writes timearea.json: the time-area of a racing 125's cylinder, window by window, at 30 digits,
for tests/tuner/cylinder_test.cpp to compare zylinder_rechnen with.

Everything is derived here on its own: the travel from the crank's geometry, each window's open
area by integrating its width w(z) (corners at both edges, a bridge's two halves) with mpmath.quad,
its events by mpmath.findroot, its angle-area by mpmath.quad over its open span, cut where the
area has a kink. Two things follow the program's definitions rather than the textbook's, as its
figures are defined by them: sine and cosine in the travel are shifted by the working pi
3.1415926535 (the base calculation's), and the displacement is that pi·B²/4 times the stroke
between the dead centres.

Usage: make_timearea.py [--check]; with --check, fails unless timearea.json is what it would write.
"""
import json
import sys
from pathlib import Path

import mpmath as mp

mp.mp.dps = 34
P = mp.mpf(3.1415926535)  # the double of the working pi
DIGITS = 25


def kurbel(H, L, e):
    H, L, e = mp.mpf(H), mp.mpf(L), mp.mpf(e)
    r = H / 2
    # At TDC crank and rod stand in one line from the crank centre to the piston pin, which is e
    # beside the centre: the line's angle from the offset's direction, and the pin's height.
    beta = mp.acos(e / (r + L))
    oben = mp.sqrt((r + L) ** 2 - e ** 2)

    def weg(phi):
        # The crank pin phi after TDC, at theta from the offset's direction; sine and cosine by the
        # working pi, as the program writes them: cos(theta - P/2) and -cos(P - theta).
        theta = beta - phi * mp.pi / 180
        zapfen_y = r * mp.cos(theta - P / 2)
        zapfen_x = -r * mp.cos(P - theta)
        bolzen = zapfen_y + mp.sqrt(L ** 2 - (e - zapfen_x) ** 2)
        return oben - bolzen

    ut = mp.findroot(lambda p: mp.diff(weg, p), 180 + 2 * e)
    # The stroke between the dead centres: the pin's height with crank and rod in one line, less
    # its height with the rod folded back over the crank.
    h_eff = oben - mp.sqrt((L - r) ** 2 - e ** 2)
    return weg, ut, h_eff


def breitenfunktion(w, rho, h, rho_f):
    """The width z mm from the timing edge, and the z where it has a kink."""
    def breite(z):
        b = w
        if rho > 0 and z < rho:
            b -= 2 * (rho - mp.sqrt(rho ** 2 - (rho - z) ** 2))
        if rho_f > 0 and z > h - rho_f:
            b -= 2 * (rho_f - mp.sqrt(rho_f ** 2 - (z - (h - rho_f)) ** 2))
        return b

    knicke = sorted({z for z in [rho, h - rho_f if h is not None else None] if z is not None and z > 0})
    return breite, knicke


class Fenster:
    def __init__(self, kind, name, ports, edge, B, width=None, developed=None, radius=0, height=None,
                 far_radius=0, bridge=0):
        B = mp.mpf(B)
        self.kind, self.name, self.n = kind, name, ports
        self.x = mp.mpf(edge)
        if width is not None:
            ganz = mp.mpf(width)
            halb = (ganz - mp.mpf(bridge)) / 2
        else:
            # An arc w_dev on the bore's circle of radius B/2 spans 2·w_dev/B; its chord B·sin(w_dev/B).
            ganz = B * mp.sin(mp.mpf(developed) / B)
            halb = B / 2 * (mp.sin(mp.mpf(developed) / B) - mp.sin(mp.mpf(bridge) / B))
        self.teile = 2 if bridge else 1
        self.w = halb if bridge else ganz
        self.rho, self.rho_f = mp.mpf(radius), mp.mpf(far_radius)
        self.h = None if height is None else mp.mpf(height)
        self.breite, self.knicke = breitenfunktion(self.w, self.rho, self.h, self.rho_f)
        self.input = dict(name=name, ports=ports, edge=edge, width=width, developed_width=developed,
                          radius=radius, height=height, far_radius=far_radius, bridge=bridge)

    def flaeche(self, y):
        """All its windows' open area where y mm are uncovered."""
        if y <= 0:
            return mp.mpf(0)
        if self.h is not None:
            y = min(y, self.h)
        punkte = [mp.mpf(0)] + [z for z in self.knicke if z < y] + [y]
        return self.n * self.teile * mp.quad(self.breite, punkte)

    def frei(self, s):
        return self.x - s if self.kind == "intake" else s - self.x


def ereignisse(weg, ut, x):
    """Where the travel passes x going down (before BDC) and going up (after it)."""
    ab = mp.findroot(lambda p: weg(p) - x, (mp.mpf(0) + mp.mpf(10) ** -20, ut), solver="anderson")
    auf = mp.findroot(lambda p: weg(p) - x, (ut, mp.mpf(360)), solver="anderson")
    return ab, auf


def spanne(f, weg, ut):
    ab, auf = ereignisse(weg, ut, f.x)
    if f.kind == "intake":
        # Open while the skirt is above its edge: from the way up across TDC.
        return auf, mp.mpf(360), ab + 360, ab, auf
    return ab, ut, auf, ab, auf


def winkelflaeche(f, weg, ut, von=None, bis=None):
    anfang, totpunkt, ende, ab, auf = spanne(f, weg, ut)
    von = anfang if von is None else von
    bis = ende if bis is None else bis
    # The kinks: where y passes each kink of the width and the height, on both sides of the dead centre.
    schnitte = {totpunkt}
    for z in f.knicke + ([f.h] if f.h is not None else []):
        dx = -z if f.kind == "intake" else z
        a, b = ereignisse(weg, ut, f.x + dx)
        schnitte |= {b, a + 360} if f.kind == "intake" else {a, b}
    punkte = [von] + sorted(p for p in schnitte if von < p < bis) + [bis]
    return mp.quad(lambda p: f.flaeche(f.frei(weg(p))), punkte)


def zylinder(e):
    H, L, B = 54.5, 110, 54
    weg, ut, h_eff = kurbel(H, L, e)
    V = P / 4 * h_eff * mp.mpf(B) ** 2 / 1000
    N = mp.mpf(11500)
    fenster = [
        Fenster("exhaust", "main", 1, 27.0, B, width=38, bridge=4, radius=4, far_radius=6, height=20),
        Fenster("exhaust", "aux", 2, 29.0, B, width=12, radius=2, height=12),
        Fenster("transfer", "A", 2, 40.5, B, width=16, radius=2),
        Fenster("transfer", "B", 2, 41.0, B, width=14),
        Fenster("transfer", "C", 1, 41.5, B, developed=18, radius=3, far_radius=2, height=9),
        Fenster("intake", "intake", 1, 31.0, B, width=36, radius=5, height=25),
    ]

    def sta(aa):
        return aa / (6 * N * V) * 1000

    def zahl(v):
        return mp.nstr(v, DIGITS, strip_zeros=False)

    ueberstroemer_auf = min(ereignisse(weg, ut, f.x)[0] for f in fenster if f.kind == "transfer")
    out = {"stroke": "54.5", "rod": "110", "offset": str(e), "bore": str(B), "rpm": "11500",
           "windows": [], "kinds": {}}
    summen = {}
    vorauslass = mp.mpf(0)
    for f in fenster:
        aa = winkelflaeche(f, weg, ut)
        anfang, _, ende, ab, auf = spanne(f, weg, ut)
        opens, closes = (auf, ab) if f.kind == "intake" else (ab, auf)
        out["windows"].append({"kind": f.kind, **{k: v for k, v in f.input.items() if v is not None},
                               "opens": zahl(opens), "closes": zahl(closes),
                               "angle_area": zahl(aa), "sta": zahl(sta(aa))})
        summen[f.kind] = summen.get(f.kind, 0) + aa
        if f.kind == "exhaust" and anfang < ueberstroemer_auf:
            vorauslass += winkelflaeche(f, weg, ut, bis=ueberstroemer_auf)
    for kind, aa in summen.items():
        out["kinds"][kind] = {"angle_area": zahl(aa), "sta": zahl(sta(aa))}
    out["kinds"]["blowdown"] = {"angle_area": zahl(vorauslass), "sta": zahl(sta(vorauslass))}
    return out


faelle = [zylinder(e) for e in (0, 1.5)]
text = (json.dumps(faelle, indent=1) + "\n").encode("utf-8")
datei = Path(__file__).with_name("timearea.json")
if sys.argv[1:] == ["--check"]:
    if datei.read_bytes() != text:
        sys.exit(f"{datei} is not what make_timearea.py writes: run it and commit the file")
    print(len(faelle), "cylinders, the reference is up to date")
else:
    datei.write_bytes(text)
    print(len(faelle), "cylinders")
