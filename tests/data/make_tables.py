#!/usr/bin/env python3
"""Writes tables.jsonl: requests to varnholt-batch and the answers they must get.

Expected read values are computed here with exact rational arithmetic (the nearest 80-bit value,
ties to even), independently of the program. Expected texts are those of the calculator's
tables. Each line: {"request": {...}, "expect": {...}}; for a "fields" request, "expect" lists
only the fields that matter.
"""
import json
import struct
from fractions import Fraction

DE = {"decimal": ",", "thousands": "."}
EN = {"decimal": ".", "thousands": ","}


def ext_hex(x, negative=False):
    """The extended value nearest to the rational x >= 0, as 20 hex digits."""
    sign = 0x8000 if negative else 0
    if x == 0:
        return f"{sign:04x}{0:016x}"
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    if e + 16383 <= 0:  # subnormal: fixed scale 2^-16445
        scaled = x * Fraction(2) ** (16382 + 63)
        biased = 0
    else:
        scaled = x * Fraction(2) ** (63 - e)
        biased = e + 16383
    m = round(scaled)  # Python rounds Fractions half to even
    if m == 2 ** 64:
        m //= 2
        biased += 1
    if biased >= 0x7FFF:
        return f"{sign | 0x7FFF:04x}{1 << 63:016x}"
    return f"{sign | biased:04x}{m:016x}"


def dec(s):
    return Fraction(s)


lines = []


def read(text, seps, expected):
    lines.append({"request": {"read": text, **seps}, "expect": {"number": expected}})


# Reading, German settings.
read("41,4", DE, ext_hex(dec("41.4")))
read(" \t41,4\t ", DE, ext_hex(dec("41.4")))
read("+7", DE, ext_hex(Fraction(7)))
read("-0", DE, ext_hex(Fraction(0), negative=True))
read(",", DE, ext_hex(Fraction(0)))
read("E5", DE, ext_hex(Fraction(0)))
read("1e3", DE, ext_hex(Fraction(1000)))
read("2,5E-1", DE, ext_hex(Fraction(1, 4)))
read("1e+", DE, ext_hex(Fraction(1)))
for bad in ["1e", "1.5", "1.000,5", "1,2,3", "", "   ", "-", "- 5", "--5", "5 6", "12a", "12\u00a0",
            "Infinity", "7" * 256]:
    read(bad, DE, None)
read("inf", DE, "7fff8000000000000000")
read("-INF", DE, "ffff8000000000000000")
read("nan", DE, "7fffc000000000000000")
read("NaN", DE, "7fffc000000000000000")
read("1e5000", DE, "7fff8000000000000000")
read("1e400", DE, ext_hex(Fraction(10) ** 400))
read("1e-400", DE, ext_hex(Fraction(1, 10 ** 400)))
read("7" * 255, DE, ext_hex(Fraction(int("7" * 255))))
# English settings; a blank as T.
read("41.4", EN, ext_hex(dec("41.4")))
read("41,4", EN, None)
read("1,000", EN, None)
read(" 5", {"decimal": ",", "thousands": " "}, None)


def write(value, pattern, seps, expected):
    bits = struct.pack(">d", value).hex()
    lines.append({"request": {"write": bits, "pattern": pattern, **seps}, "expect": {"text": expected}})


for value, pattern, text in [
    (1.5, "%5.2f", " 1,50"), (-0.1234, "%5.3f", "-0,123"), (12345.678, "%5.2f", "12345,68"),
    (297.2196, "%5.2f", "297,22"), (0.125, "%5.2f", " 0,13"), (-0.125, "%5.2f", "-0,13"),
    (0.0625, "%5.3f", "0,063"), (2.675, "%5.2f", " 2,67"), (1000.0485, "%5.3f", "1000,049"),
    (-0.001, "%5.2f", "-0,00"), (-0.0, "%5.3f", "-0,000"), (0.0, "%5.2f", " 0,00"), (0.0, "%5.3f", "0,000"),
    (1e25, "%5.2f", "10000000000000000906000000,00"), (1e300, "%5.2f", "1,0E+0300"),
    (float("inf"), "%5.2f", " +Inf"), (float("inf"), "%5.3f", " +Inf"), (float("nan"), "%5.2f", "  Nan"),
]:
    write(value, pattern, {"decimal": ","}, text)
write(1.5, "%5.2f", {"decimal": "."}, " 1.50")


def fields(given, clicks, expect, seps=DE):
    lines.append({"request": {"fields": given, "clicks": clicks, **seps}, "expect": {"fields": expect}})


BASE = "button_HubraumClick"
MSG_BASE = 'Bitte (korrekte) Werte bei "Basiseingaben" eingeben'
for (H, B, L, e, z), (he, hr, zzp, zzp_ms) in [
    (("41,4", "48", "91", "0", "19"), ("41,40", "74,92", "1,378", "1,378")),
    (("73", "72", "153", "0", "19"), ("73,00", "297,22", "2,451", "2,451")),
    (("39,5", "40", "95", "0", "19"), ("39,50", "49,64", "1,294", "1,294")),
    (("44", "38", "85", "2", "19"), ("44,01", "49,92", "1,501", "1,504")),
    (("44", "38", "85", "0", "19"), ("44,00", "49,90", "1,501", "1,501")),
    (("44", "38", "85", "2", "-19"), ("44,01", "49,92", "1,501", "1,499")),
    (("44", "38", "85", "-2", "19"), ("44,01", "49,92", "1,501", "1,499")),
    (("44", "38", "85", "2", "0"), ("44,01", "49,92", "0,000", "0,000")),
    (("44", "38", "85", "2", "180"), ("44,01", "49,92", "44,000", "44,012")),
    (("44", "38", "85", "2", "379"), ("44,01", "49,92", "1,501", "1,504")),
    (("44", "38", "85", "63", "19"), ("86,49", "98,09", "1,501", "1,990")),
    (("44", "0", "85", "2", "19"), ("44,01", " 0,00", "1,501", "1,504")),
    (("200", "38", "85", "0", "19"), ("170,00", "192,80", "11,930", "11,930")),
]:
    fields({"ein_hub": H, "ein_bohr": B, "ein_pleuel": L, "ein_schraenkung": e, "ein_zuendwinkel": z}, [BASE],
           {"aus_hub_effektiv": he, "aus_hubraum": hr, "aus_zzp": zzp, "aus_zzp_ms": zzp_ms, "hinweis": "Hinweise"})
# Failure rows: "old" stands for the text a field had before the click.
OLD = {"aus_hub_effektiv": "old", "aus_hubraum": "old", "aus_zzp": "old", "aus_zzp_ms": "old"}
for (H, B, L, e, z), expect in [
    (("44", "38", "85", "64", "19"), {}),
    (("44", "38", "85", "2", ""), {"aus_hub_effektiv": "44,01", "aus_hubraum": "49,92"}),
    (("200", "38", "85", "0", "90"), {"aus_hub_effektiv": "170,00", "aus_hubraum": "192,80"}),
    (("200", "38", "85", "15", "50"), {"aus_hub_effektiv": "184,39", "aus_hubraum": "209,12", "aus_zzp": "83,887"}),
    (("0", "38", "0", "0", "19"), {"aus_hub_effektiv": " 0,00", "aus_hubraum": " 0,00", "aus_zzp": "0,000"}),
]:
    fields({"ein_hub": H, "ein_bohr": B, "ein_pleuel": L, "ein_schraenkung": e, "ein_zuendwinkel": z, **OLD},
           [BASE], {**OLD, **expect, "hinweis": MSG_BASE})

TIMINGS = "button_SZ_berechnenClick"
for (H, L, K, e, k, tA, tU, tE), out in [
    (("41,4", "91", "50", "0", "0", "175", "120", "150"), ("23,984", "32,833", "67,566", "23,984", "32,833", "67,566")),
    (("73", "153", "88,6", "0", "0", "175", "120", "150"), ("42,501", "58,051", "119,771", "42,501", "58,051", "119,771")),
    (("39,5", "95", "57", "0", "0", "175", "120", "150"), ("22,683", "31,177", "73,573", "22,683", "31,177", "73,573")),
    (("44", "85", "50", "2", "0", "175", "120", "150"), ("25,850", "35,163", "69,005", "25,987", "35,324", "69,102")),
    (("44", "85", "50", "2", "0,5", "175", "120", "150"), ("25,350", "34,663", "68,505", "25,487", "34,824", "68,602")),
    (("44", "85", "50", "2", "-1", "175", "120", "150"), ("26,850", "36,163", "70,005", "26,987", "36,324", "70,102")),
    (("44", "85", "50", "-2", "0", "175", "120", "150"), ("25,850", "35,163", "69,005", "25,728", "35,021", "68,918")),
    (("44", "85", "50", "2", "0", "180", "0", "360"), ("24,896", "44,000", "94,000", "25,028", "44,012", "94,012")),
    (("41,4", "91", "50", "0", "0", "180", "0", "360"), ("23,086", "41,400", "91,400", "23,086", "41,400", "91,400")),
]:
    names = ["aus_abstand_a", "aus_abstand_u", "aus_abstand_e", "aus_abstand_a_ms", "aus_abstand_u_ms", "aus_abstand_e_ms"]
    fields({"ein_hub": H, "ein_pleuel": L, "ein_kolben": K, "ein_schraenkung": e, "kolbenstand": k,
            "ein_SZ_A": tA, "ein_SZ_U": tU, "ein_SZ_E": tE}, [TIMINGS], {**dict(zip(names, out)), "hinweis": "Hinweise"})

DISTANCES = "button_abstand_berechnenClick"
for (H, L, K, k, dA, dU, dE), out in [
    (("41,4", "91", "50", "0", "26", "35", "69"), ("163,535", "103,327", "157,741")),
    (("39,5", "95", "57", "0", "26", "35", "69"), ("155,012", "87,535", "123,449")),
    (("44", "85", "50", "0", "26", "35", "69"), ("174,210", "121,124", "149,974")),
    (("44", "85", "50", "0,5", "26", "35", "69"), ("171,556", "117,641", "152,495")),
    (("44", "85", "50", "-0,5", "26", "35", "69"), ("176,844", "124,522", "147,451")),
    (("41,4", "91", "50", "0", "200", "200", "250"), ("181,743", "181,743", "178,256")),
]:
    fields({"ein_hub": H, "ein_pleuel": L, "ein_kolben": K, "kolbenstand": k,
            "ein_abstand_a": dA, "ein_abstand_u": dU, "ein_abstand_e": dE}, [DISTANCES],
           {"aus_sz_a": out[0], "aus_sz_u": out[1], "aus_sz_e": out[2], "hinweis": "Hinweise"})

# Presets under a decimal point write their fractions with it, and compute.
fields({}, ["button_NS1Click", BASE], {"ein_hub": "41.4", "aus_hubraum": "74.92", "hinweis": "Hinweise"}, EN)
fields({}, ["button_601Click", "button_abstand_beispielClick", DISTANCES],
       {"aus_sz_a": "", "hinweis": 'Bitte (korrekte) Werte bei "Abstand von OT in SZ" eingeben.'})

with open("tables.jsonl", "w", encoding="utf-8") as f:
    for line in lines:
        f.write(json.dumps(line, ensure_ascii=False) + "\n")
print(len(lines), "cases")
