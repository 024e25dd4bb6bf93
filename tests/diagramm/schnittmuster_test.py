#!/usr/bin/env python3
"""The patterns' DXF and PDF, measured by readers of their own against closed forms.

schnittmuster_schreiben writes a fixed set of parts and prints their figures. The DXF is read
with ezdxf: units, one closed polyline per part on its section's layer, its corner count, every
arc's radius and centre from its bulge, the outline's length. The PDF is rendered by pdftoppm at
254 dpi (10 px/mm): a rectangle part's outline and the 100 mm check bar (4 in, 101,6 mm, where
the patterns are in inches) measured to 0,1 mm, and
the large part on more than one page, with its alignment marks and tile names.

usage: schnittmuster_test.py WORK_FOLDER [EMULATOR] PROGRAM
"""
import json
import math
import os
import pathlib
import shutil
import subprocess
import sys

import ezdxf
from ezdxf.math import bulge_to_arc

PX_MM = 10  # 254 dpi


def closed_form(part):
    """Corner count, radii and outline length of a part from its figures alone."""
    h = part["naht"]
    if part["art"] == "rechteck":
        return 4, set(), 2 * (part["breite"] + h + part["laenge"])
    ri, ra, theta = part["r_innen"], part["r_aussen"], math.radians(part["winkel"])
    a_i, a_a = math.asin(h / ri), math.asin(h / ra)
    quarters = lambda t: max(1, math.ceil(t / (math.pi / 2) - 1e-9))
    corners = 2 + quarters(theta + a_i) + quarters(theta + a_a)
    length = (theta * (ra + ri) + ra * a_a + ri * a_i + (ra - ri)
              + math.sqrt(ra * ra - h * h) - math.sqrt(ri * ri - h * h))
    return corners, {ri, ra}, length


def check_dxf(path, parts):
    doc = ezdxf.readfile(path)
    assert doc.header["$INSUNITS"] == 4, "not in millimetres"
    msp = doc.modelspace()
    outlines = list(msp.query("LWPOLYLINE"))
    assert len(outlines) == len(parts), f"{len(outlines)} outlines for {len(parts)} parts"
    for part, pl in zip(parts, outlines):
        name = part["abschnitt"]
        corners, radii, length = closed_form(part)
        assert pl.dxf.layer == name, f"{name}: on layer {pl.dxf.layer}"
        assert pl.closed, f"{name}: not closed"
        assert len(pl) == corners, f"{name}: {len(pl)} corners, not {corners}"
        points = list(pl.get_points("xyb"))
        total, centres = 0.0, []
        for (x, y, b), (x2, y2, _) in zip(points, points[1:] + points[:1]):
            if b == 0:
                total += math.hypot(x2 - x, y2 - y)
                continue
            centre, start, end, r = bulge_to_arc((x, y), (x2, y2), b)
            assert min(abs(r - q) for q in radii) < 1e-9 * r, f"{name}: an arc of radius {r}"
            total += r * ((end - start) % math.tau)
            centres.append(centre)
        assert abs(total - length) < 1e-9 * length, f"{name}: outline {total} mm, not {length} mm"
        # The arcs of a cone's pattern all turn about its apex.
        for c in centres:
            assert c.isclose(centres[0], abs_tol=1e-6), f"{name}: arcs about {c} and {centres[0]}"
        texts = [t.dxf.text for t in msp.query(f'TEXT[layer=="{name}"]')]
        label = f"{name}, Teil {part['teil']} von {part['teile']}"
        assert label in texts and "Naht" in texts, f"{name}: texts {texts}"
    print(f"DXF: {len(parts)} closed outlines measured against their closed forms")


def render(pdf, page, stem):
    """Page `page` of the PDF in grey at 10 px/mm: (width, height, pixel rows)."""
    subprocess.run(["pdftoppm", "-r", "254", "-gray", "-f", str(page), "-l", str(page), "-singlefile",
                    pdf, stem], check=True)
    data = pathlib.Path(stem + ".pgm").read_bytes()
    fields = data.split(maxsplit=4)  # P5, width, height, 255, pixels
    w, h = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return w, h, [pixels[y * w:(y + 1) * w] for y in range(h)]


def lines_along(profile, threshold):
    """The middles of the dark runs in a darkness profile, each weighted by its darkness (px)."""
    middles, run = [], []
    for i, d in enumerate(profile + [0]):
        if d > threshold:
            run.append(i)
        elif run:
            lo, hi = max(0, run[0] - 3), min(len(profile), run[-1] + 4)
            weight = sum(profile[k] for k in range(lo, hi))
            middles.append(sum((k + 0.5) * profile[k] for k in range(lo, hi)) / weight)
            run = []
    return middles


def check_bar(pdf, page, stem, length, count):
    """The check bar, in the footer: its line the row with the longest dark run, its ticks 1 mm
    above it, the first and the last `length` mm apart."""
    w, h, rows = render(pdf, page, stem)
    best = (0, 0, 0)
    for y in range(2570, 2870):
        run = 0
        for x, v in enumerate(rows[y]):
            if v < 128:
                run += 1
                if run > best[0]:
                    best = (run, y, x - run + 1)
            else:
                run = 0
    _, bar_y, bar_x = best
    ticks = lines_along([255 - v for v in rows[bar_y - 10][bar_x - 20:bar_x + best[0] + 20]], 60)
    bar = (ticks[-1] - ticks[0]) / PX_MM
    assert abs(bar - length) < 0.1 and len(ticks) == count, f"check bar {bar} mm with {len(ticks)} ticks"
    print(f"PDF: check bar {bar:.2f} mm")


def check_pdf(pdf, parts, pages, stem):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    assert f"Pages: {len(pages)} " in " ".join(info.split()) + " ", info

    # The rectangle: its outline's sides, darkness-weighted, within the part's window (10 to
    # 200 mm across, 22 to 257 mm down).
    k = next(i for i, p in enumerate(parts) if p["art"] == "rechteck")
    page = next(i for i, s in enumerate(pages) if s["teil"] == k) + 1
    w, h, rows = render(pdf, page, stem)
    x0, x1, y0, y1 = 100, 2000, 220, 2570
    dark = [[255 - v for v in row[x0:x1]] for row in rows[y0:y1]]
    columns = [sum(r[i] for r in dark) for i in range(x1 - x0)]
    lines_x = lines_along(columns, 0.4 * max(columns))
    across = [sum(r) for r in dark]
    lines_y = lines_along(across, 0.4 * max(across))
    size = sorted([(lines_x[-1] - lines_x[0]) / PX_MM, (lines_y[-1] - lines_y[0]) / PX_MM])
    part = parts[k]
    expected = sorted([part["breite"] + part["naht"], part["laenge"]])
    for got, want in zip(size, expected):
        assert abs(got - want) < 0.1, f"rectangle measured {size} mm, drawn {expected} mm"
    print(f"PDF: rectangle {size[0]:.2f} x {size[1]:.2f} mm, drawn {expected[0]} x {expected[1]} mm")

    check_bar(pdf, page, stem, 100, 11)

    # The large part: on more than one page, each page with marks, each mark on two pages; on
    # one page rendered, a cross drawn at each of its marks; every tile named on its page.
    big = [s for s in pages if s["spalten"] * s["zeilen"] > 1]
    assert len(big) > 1 and all(s["passmarken"] for s in big), "the large part is not tiled with marks"
    seen = {}
    for s in big:
        for mx, my in s["passmarken"]:
            # The part's own point under the mark, the same on both pages that carry it.
            at = (round(mx - s["ursprung"][0], 6), round(s["ursprung"][1] - my, 6))
            seen[at] = seen.get(at, 0) + 1
    assert all(n == 2 for n in seen.values()), f"marks not on two pages each: {seen}"
    page = pages.index(big[0]) + 1
    w, h, rows = render(pdf, page, stem)
    for mx, my in big[0]["passmarken"]:
        for dx, dy in ((0, 0), (-3.2, 0), (3.2, 0), (0, -3.2), (0, 3.2)):
            x, y = round((mx + dx) * PX_MM), round((my + dy) * PX_MM)
            assert min(rows[j][i] for j in range(y - 2, y + 3) for i in range(x - 2, x + 3)) < 128, \
                f"no cross at {mx}, {my} mm on page {page}"
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout
    for s in big:
        column, n = "", s["spalte"] + 1
        while n:
            column, n = chr(ord("A") + (n - 1) % 26) + column, (n - 1) // 26
        assert f"Blatt {column}{s['zeile'] + 1} von" in text, f"tile {column}{s['zeile'] + 1} not named"
    print(f"PDF: the large part on {len(big)} pages, {len(seen)} marks")


def main():
    work = pathlib.Path(sys.argv[1])
    program = sys.argv[2:]
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    out = subprocess.run(program + [str(work)], capture_output=True, text=True, env=env, check=True).stdout
    figures = json.loads(out)
    parts, pages = figures["teile"], figures["seiten"]
    check_dxf(str(work / "muster.dxf"), parts)
    check_pdf(str(work / "muster.pdf"), parts, pages, str(work / "seite"))
    # In inches the bar is 4 in, 101,6 mm at true scale, in nine ticks of half an inch.
    check_bar(str(work / "muster_zoll.pdf"), 1, str(work / "seite"), 101.6, 9)

    # A target that is a folder is refused, with the reason in German, and nothing is written.
    refused = work / "verweigert"
    (refused / "muster.pdf").mkdir(parents=True)
    run = subprocess.run(program + [str(refused)], capture_output=True, text=True, env=env)
    assert run.returncode == 1 and "kann nicht geschrieben werden" in run.stderr, run.stderr
    print("refused:", run.stderr.strip().splitlines()[-1])
    # A part that would take thousands of pages is refused before any is drawn.
    run = subprocess.run(program + [str(refused), "riesig"], capture_output=True, text=True, env=env, timeout=60)
    assert run.returncode == 1 and "Seiten" in run.stderr and not (refused / "riesig.pdf").exists(), run.stderr
    print("refused:", run.stderr.strip().splitlines()[-1])


if __name__ == "__main__":
    main()
