#!/usr/bin/env python3
"""The port map's PDF and DXF, measured by readers of their own.

kanalkarte_schreiben writes a hand-made map (a racing 125) and prints its figures. The PDF is
rendered by pdftoppm at 600 dpi: the circumference π·B between its marks, and the main exhaust's
timing edge and far edge below the crown at TDC, each to 0,1 mm. The DXF is read with ezdxf: it
stays R12, its audit finds no error and nothing to fix, the windows' LINE and ARC outlines on CUT
close (an open far edge by its line on MARK), and its extents and its geometry span π·B.

usage: kanalkarte_test.py WORK_FOLDER [EMULATOR] PROGRAM
"""
import json
import math
import os
import pathlib
import shutil
import subprocess
import sys
from collections import Counter

import ezdxf

DPI = 600
PX_MM = DPI / 25.4


def render(pdf, stem):
    subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, stem], check=True)
    data = pathlib.Path(stem + ".pgm").read_bytes()
    fields = data.split(maxsplit=4)
    w, h = int(fields[1]), int(fields[2])
    return w, h, fields[4]


def middles(profile, threshold):
    """The darkness-weighted middles of the dark runs of a profile (px)."""
    found, run = [], []
    for i, d in enumerate(list(profile) + [0]):
        if d > threshold:
            run.append(i)
        elif run:
            lo, hi = max(0, run[0] - 3), min(len(profile), run[-1] + 4)
            weight = sum(profile[k] for k in range(lo, hi))
            found.append(sum((k + 0.5) * profile[k] for k in range(lo, hi)) / weight)
            run = []
    return found


def check_pdf(pdf, figures, stem):
    w, h, pixels = render(pdf, stem)
    dark = lambda x, y: 255 - pixels[y * w + x]
    (ox, oy), = [s["ursprung"] for s in figures["seiten"]]
    u = math.pi * figures["bohrung"]
    # The circumference's marks below the frame, 7 mm under it, beneath the dimension line.
    y = round((oy + figures["unten"] + 7.0) * PX_MM)
    x0, x1 = round((ox - u / 2 - 3) * PX_MM), round((ox + u / 2 + 3) * PX_MM)
    row = [sum(dark(x, y + d) for d in range(-3, 4)) / 7 for x in range(x0, x1)]
    marks = middles(row, 100)
    assert len(marks) == 2, f"{len(marks)} marks below the frame"
    measured = (marks[1] - marks[0]) / PX_MM
    assert abs(measured - u) < 0.1, f"π·B measured {measured:.3f} mm, drawn {u:.3f} mm"
    print(f"PDF: π·B {measured:.2f} mm, drawn {u:.2f} mm")
    # Down the main exhaust's left half: the crown at TDC, the timing edge, the far edge.
    ex = next(f for f in figures["fenster"] if f["kanal"] == 0 and f["hoehe"])
    xc = ox + ex["lage"] / 360 * u - (ex["breite"] + ex["steg"]) / 4
    xs = range(round((xc - 1) * PX_MM), round((xc + 1) * PX_MM))
    crown = figures["krone_ot"]
    ys = range(round((oy + crown - 2) * PX_MM), round((oy + ex["kante"] + ex["hoehe"] + 2) * PX_MM))
    column = [sum(dark(x, yy) for x in xs) / len(xs) for yy in ys]
    lines = [ys[0] + m for m in middles(column, 110)]
    depth = lambda want: min(lines, key=lambda l: abs((l / PX_MM - oy) - want)) / PX_MM - oy
    top = depth(crown)
    for name, want in (("timing edge", ex["kante"]), ("far edge", ex["kante"] + ex["hoehe"])):
        got = depth(want) - top
        assert abs(got - (want - crown)) < 0.1, f"{name} {got:.3f} mm below the crown, drawn {want - crown} mm"
        print(f"PDF: {name} {got:.2f} mm below the crown at TDC")


def check_dxf(path, figures):
    doc = ezdxf.readfile(path)
    assert doc.dxfversion == "AC1009", doc.dxfversion
    auditor = doc.audit()
    assert not auditor.has_errors and not auditor.has_fixes, \
        f"audit: {[e.message for e in auditor.errors]} {[f.message for f in auditor.fixes]}"
    assert doc.header["$INSUNITS"] == 4, "not in millimetres"
    msp = doc.modelspace()
    assert {e.dxftype() for e in msp} <= {"LINE", "ARC", "TEXT"}, {e.dxftype() for e in msp}
    # Every text within the code page: an R12 reader shows \U+XXXX for anything beyond it.
    coded = [e.dxf.text for e in msp if e.dxftype() == "TEXT" and "\\U+" in e.dxf.text]
    assert not coded, f"texts beyond the code page: {coded}"
    u = math.pi * figures["bohrung"]
    ext = doc.header["$EXTMAX"][0] - doc.header["$EXTMIN"][0]
    assert abs(ext - u) < 1e-6, f"extents {ext} mm across, not π·B {u}"
    key = lambda p: (round(p[0], 6), round(p[1], 6))
    ends, xs = Counter(), []

    def add(a, b):
        ends[key(a)] += 1
        ends[key(b)] += 1
        xs.extend([a[0], b[0]])

    for e in msp.query("LINE ARC[layer=='CUT']"):
        if e.dxftype() == "LINE":
            add(e.dxf.start, e.dxf.end)
        else:
            add(e.start_point, e.end_point)
    # The open far edges: MARK lines whose both ends are loose ends of the outlines.
    loose = {p for p, n in ends.items() if n == 1}
    for e in msp.query("LINE[layer=='MARK']"):
        if key(e.dxf.start) in loose and key(e.dxf.end) in loose:
            add(e.dxf.start, e.dxf.end)
    assert all(n == 2 for n in ends.values()), f"outlines open at {[p for p, n in ends.items() if n != 2]}"
    assert abs(min(xs) + u / 2) < 1e-6 and abs(max(xs) - u / 2) < 1e-6, f"outlines from {min(xs)} to {max(xs)}"
    print(f"DXF: {len(ends)} corners, every outline closed, across {max(xs) - min(xs):.3f} mm")


def main():
    work = pathlib.Path(sys.argv[1])
    program = sys.argv[2:]
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    figures = json.loads(subprocess.run(program + [str(work)], capture_output=True, text=True, env=env,
                                        check=True).stdout)
    check_pdf(str(work / "karte.pdf"), figures, str(work / "seite"))
    check_dxf(str(work / "karte.dxf"), figures)
    # A map without windows is refused, with the reason, and nothing is written.
    leer = work / "leer"
    leer.mkdir()
    run = subprocess.run(program + [str(leer), "leer"], capture_output=True, text=True, env=env)
    assert run.returncode == 1 and "keine Kanalkarte" in run.stderr and not any(leer.iterdir()), run.stderr
    print("refused:", run.stderr.strip().splitlines()[-1])


if __name__ == "__main__":
    main()
