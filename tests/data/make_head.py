#!/usr/bin/env python3
"""Writes head.json: the head's and the crankcase's figures of three engines at 30 digits, for
tests/tuner/kopf_test.cpp to compare kopf_rechnen with.

Everything is derived here on its own, from the closed forms of docs/head.md: the travel from the
crank's geometry, its rate by mpmath.diff, the exhaust's closing by mpmath.findroot, the squish
velocity's maximum where mpmath.findroot finds its rate zero. As in make_timearea.py, sine and
cosine in the travel are shifted by the working pi 3.1415926535 and every volume takes that pi,
as the program's figures are defined by them.

Usage: make_head.py [--check]; with --check, fails unless head.json is what it would write.
make_tables.py takes head() for its "head" rows.
"""
import json
import sys
from pathlib import Path

import mpmath as mp

P = mp.mpf(3.1415926535)  # the double of the working pi
DIGITS = 25


def kurbel(H, L, e):
    r = H / 2
    beta = mp.acos(e / (r + L))
    oben = mp.sqrt((r + L) ** 2 - e ** 2)

    def weg(phi):
        theta = beta - phi * mp.pi / 180
        zapfen_y = r * mp.cos(theta - P / 2)
        zapfen_x = -r * mp.cos(P - theta)
        return oben - (zapfen_y + mp.sqrt(L ** 2 - (e - zapfen_x) ** 2))

    ut = mp.findroot(lambda p: mp.diff(weg, p), 180 + 2 * e)
    h_eff = oben - mp.sqrt((L - r) ** 2 - e ** 2)
    return weg, ut, h_eff


def mpf(v):
    return mp.mpf(v)


def zahl(v):
    return mp.nstr(v, DIGITS, strip_zeros=False)


def figures(c, weg, ut, h_eff, V_cl, h):
    """The compression and squish figures of the chamber V_cl (cm³) and the clearance h (mm)."""
    B, n = mpf(c["bore"]), mpf(c["rpm"])
    A_B = P / 4 * B ** 2
    V = A_B * h_eff / 1000
    out = {"chamber_volume": zahl(V_cl), "squish_clearance": zahl(h), "geometric_cr": zahl((V + V_cl) / V_cl)}
    x_zu = c.get("x_close")
    if x_zu is not None:
        V_t = A_B * mpf(x_zu) / 1000
        out["trapped_cr"] = zahl((V_t + V_cl) / V_cl)
        out["trapped_volume"] = zahl(V_t + V_cl)
        schliesst = mp.findroot(lambda p: weg(p) - mpf(x_zu), (ut, 360), solver="anderson")
        anfang = 360 - schliesst
    else:
        anfang = 360 - ut
    # The band: its inner diameter and area, the wedge its angle adds.
    R = B / 2
    if "band_width" in c:
        rb = R - mpf(c["band_width"])
        A_q = A_B - P * rb ** 2
    else:
        rb = R * mp.sqrt(1 - mpf(c["squish_ratio"]))
        A_q = mpf(c["squish_ratio"]) * A_B
    tan_a = mp.tan(mpf(c.get("band_angle", 0)) * mp.pi / 180)
    W = P / 3 * tan_a * (R - rb) ** 2 * (R + 2 * rb)
    V_mm3 = V_cl * 1000
    zaehler = A_q * (V_mm3 - A_B * h) - A_B * W

    def geschwindigkeit(vor_ot):
        phi = 360 - vor_ot
        x = weg(phi)
        dx_dt = mp.diff(weg, phi) * 6 * n
        return -dx_dt * zaehler / ((V_mm3 + A_B * x) * P * 2 * rb * (x + h + (R - rb) * tan_a)) / 1000

    kurve = [(k, geschwindigkeit(mpf(k))) for k in range(int(mp.floor(anfang)), -1, -1)]
    k_best = max(kurve, key=lambda p: p[1])[0]
    winkel = mp.findroot(lambda t: mp.diff(geschwindigkeit, t), mpf(k_best))
    out["curve"] = [[k, zahl(v)] for k, v in kurve]
    out["msv"] = zahl(geschwindigkeit(winkel))
    out["msv_angle"] = zahl(winkel)
    return out, V, A_q / A_B, A_B


def head(c):
    """Every figure of the engine c, at 34 digits whatever the caller's precision."""
    with mp.workdps(34):
        return figuren(c)


def figuren(c):
    H, L, e = mpf(c["stroke"]), mpf(c["rod"]), mpf(c["offset"])
    weg, ut, h_eff = kurbel(H, L, e)
    V_cl, h = mpf(c["chamber_volume"]), mpf(c["squish_clearance"])
    werte, V, anteil, A_B = figures(c, weg, ut, h_eff, V_cl, h)
    out = {"engine": c, "figures": werte, "squish_ratio": zahl(anteil)}
    if "crankcase_volume" in c:
        ot = mpf(c["crankcase_volume"])
        out["crankcase_cr"] = zahl(ot / (ot - V))
    if "crankcase_volume_bdc" in c:
        u = mpf(c["crankcase_volume_bdc"])
        out["crankcase_cr"] = zahl((u + V) / u)
    K, n = mpf(c["carb_constant"]), mpf(c["rpm"])
    D = K * mp.sqrt(V / 1000 * n)
    out["carb_bore"] = zahl(D)
    out["carb_speed"] = zahl(V * 1e-6 * n / 60 / (P / 4 * (D / 1000) ** 2))
    if "gasket_delta" in c:
        d = mpf(c["gasket_delta"])
        out["what_if"] = figures(c, weg, ut, h_eff, V_cl + A_B * d / 1000, h + d)[0]
    for key, schwept in (("target_geometric_cr", V), ("target_trapped_cr", A_B * mpf(c.get("x_close", 0)) / 1000)):
        if key in c:
            neu = schwept / (mpf(c[key]) - 1)
            tiefe = (V_cl - neu) * 1000 / A_B
            out[key] = {"chamber_volume": zahl(neu), "depth": zahl(tiefe), "squish_clearance": zahl(h - tiefe)}
    return out


if __name__ == "__main__":
    engines = [
        {"name": "racing 125, flat band", "stroke": "54.5", "bore": "54", "rod": "110", "offset": "0",
         "x_close": "27.5", "chamber_volume": "9.5", "squish_clearance": "1", "band_width": "8", "rpm": "11500",
         "crankcase_volume": "500", "carb_constant": "0.8", "gasket_delta": "-0.1", "target_trapped_cr": "8.5",
         "target_geometric_cr": "14"},
        {"name": "racing 125 with offset, angled band by ratio", "stroke": "54.5", "bore": "54", "rod": "110",
         "offset": "1.5", "x_close": "27.25", "chamber_volume": "9.5", "squish_clearance": "1.1",
         "squish_ratio": "0.5", "band_angle": "12", "rpm": "12000", "crankcase_volume_bdc": "420",
         "carb_constant": "0.9", "gasket_delta": "-0.1"},
        {"name": "S51 without exhaust", "stroke": "44", "bore": "38", "rod": "85", "offset": "2",
         "chamber_volume": "5.8", "squish_clearance": "1.2", "band_width": "6", "rpm": "7000",
         "carb_constant": "0.65", "target_geometric_cr": "11"},
    ]

    faelle = [head(c) for c in engines]
    text = (json.dumps(faelle, indent=1) + "\n").encode("utf-8")
    datei = Path(__file__).with_name("head.json")
    if sys.argv[1:] == ["--check"]:
        if datei.read_bytes() != text:
            sys.exit(f"{datei} is not what make_head.py writes: run it and commit the file")
        print(len(faelle), "engines, the reference is up to date")
    else:
        datei.write_bytes(text)
        print(len(faelle), "engines")
