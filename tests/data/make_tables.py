#!/usr/bin/env python3
"""Writes tables.jsonl, the tables of cases of the calculator: number texts read and written, and
the three calculations with their failure rows. The calculator's tests (tests/calc) run every row
directly, the process test (tests/batch) runs every row through varnholt-batch.

Each line: {"case": name, "request": {...}, "expect": {...}}, the request as varnholt-batch takes
it, with both separators named. For a "fields" request, "expect" lists only the fields that
matter. Expected read values are computed here with exact rational arithmetic (the nearest 80-bit
value, ties to even), independently of the program.

Usage: make_tables.py [--check]; with --check, fails unless tables.jsonl is what it would write.
"""
import json
import struct
import sys
from fractions import Fraction

import mpmath as mp
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from extended_reference import INF, NAN, ext_hex  # noqa: E402
from make_head import head  # noqa: E402

DE = {"decimal": ",", "thousands": "."}
EN = {"decimal": ".", "thousands": ","}
ARABIC = {"decimal": "\u066b", "thousands": "\u066c"}

rows = []


# batch_expect: varnholt-batch's answer where it differs from the calculator's, for a request
# that the calculator takes and varnholt-batch refuses.
def row(name, request, expect, batch_expect=None):
    rows.append({"case": name, "request": request, "expect": expect})
    if batch_expect is not None:
        rows[-1]["batch_expect"] = batch_expect


ZERO = ext_hex(Fraction(0))
MINUS_ZERO = ext_hex(Fraction(0), negative=True)


def value(decimal):
    return ext_hex(abs(Fraction(decimal)), negative=decimal.startswith("-"))


# Reading: name, text, separators, expected value (None: not a number).
for name, text, seps, expected in [
    ("decimal comma", "41,4", DE, value("41.4")),
    ("blanks and tabs at both ends", " \t41,4\t ", DE, value("41.4")),
    ("plus sign", "+7", DE, value("7")),
    ("negative zero", "-0", DE, MINUS_ZERO),
    ("lone comma", ",", DE, ZERO),
    ("exponent alone", "E5", DE, ZERO),
    ("exponent", "1e3", DE, value("1000")),
    ("fraction and exponent", "2,5E-1", DE, value("0.25")),
    ("exponent sign without digits", "1e+", DE, value("1")),
    ("exponent minus without digits", "1e-", DE, value("1")),
    ("exponent letter alone after digits", "1e", DE, None),
    ("point under a comma", "1.5", DE, None),
    ("thousands grouping", "1.000,5", DE, None),
    ("second comma", "1,2,3", DE, None),
    ("empty", "", DE, None),
    ("blanks only", "   ", DE, None),
    ("sign alone", "-", DE, None),
    ("blank after sign", "- 5", DE, None),
    ("two signs", "--5", DE, None),
    ("blank inside", "5 6", DE, None),
    ("letter", "12a", DE, None),
    ("non-breaking space is not trimmed", "12\u00a0", DE, None),
    ("inf", "inf", DE, INF),
    ("-INF", "-INF", DE, "ffff8000000000000000"),
    ("nan", "nan", DE, NAN),
    ("NaN", "NaN", DE, NAN),
    ("-nan is a NaN", "-nAn", DE, NAN),
    ("Infinity", "Infinity", DE, None),
    ("beyond the extended range", "1e5000", DE, INF),
    ("beyond the double range", "1e400", DE, value("1e400")),
    ("below the double range", "1e-400", DE, value("1e-400")),
    ("below the smallest subnormal", "-1e-5000", DE, MINUS_ZERO),
    ("subnormal extended", "1e-4940", DE, value("1e-4940")),
    ("huge exponent digits", "1e99999999999999999999999", DE, INF),
    ("zero with huge exponent", "0e99999999999999999999999", DE, ZERO),
    ("exponent then comma", "1e5,", DE, None),
    ("point under English settings", "41.4", EN, value("41.4")),
    ("comma under English settings", "41,4", EN, None),
    ("grouped thousands under English settings", "1,000", EN, None),
    ("NUL inside", "1\0" "2", DE, None),
    ("NUL at the end is trimmed", "12\0", DE, value("12")),
    ("blank as T refuses blanks at the ends", " 5", {"decimal": ",", "thousands": " "}, None),
    ("blank as T, no blank", "5,5", {"decimal": ",", "thousands": " "}, value("5.5")),
    ("T equal to D: first is the point", "1,5", {"decimal": ",", "thousands": ","}, value("1.5")),
    ("T equal to D: second fails", "1,5,", {"decimal": ",", "thousands": ","}, None),
    ("non-ASCII decimal separator", "3\u066b25", ARABIC, value("3.25")),
    ("narrow no-break space as T", "1\u202f000", {"decimal": ",", "thousands": "\u202f"}, None),
    # The 29th digit, a 5 followed by zeros, is a tie: the 28th stays even.
    ("29 digits round the 28th to even", "1" + "0" * 27 + "50", DE, value("1e29")),
    ("255 characters", "7" * 255, DE, value("7" * 255)),
    ("255 characters after trimming", "  " + "7" * 255 + "\n", DE, value("7" * 255)),
    ("256 characters", "7" * 256, DE, None),
    ("254 digits and a two-byte separator are 255 characters", "1" * 127 + "\u066b" + "1" * 127, ARABIC,
     value("1" * 127 + "." + "1" * 127)),
]:
    row(name, {"read": text, **seps}, {"number": expected})

# The calculator takes any character as a separator; varnholt-batch refuses those that are part
# of number texts or trimmed from them.
row("tab as D is not trimmed", {"read": "\t5", "decimal": "\t", "thousands": ","}, {"number": value("0.5")},
    {"error": "The value of \"decimal\" cannot be a separator: a digit, \"+\", \"-\", an ASCII letter or a control "
              "character."})

# Writing: name, value, pattern, separators, expected text.
inf = float("inf")
for name, x, pattern, seps, text in [
    ("1.5", 1.5, "%5.2f", DE, " 1,50"),
    ("-0.1234", -0.1234, "%5.3f", DE, "-0,123"),
    ("12345.678", 12345.678, "%5.2f", DE, "12345,68"),
    ("297.2196", 297.2196, "%5.2f", DE, "297,22"),
    ("0.125 is a tie: away from zero", 0.125, "%5.2f", DE, " 0,13"),
    ("-0.125", -0.125, "%5.2f", DE, "-0,13"),
    ("0.0625 is a tie", 0.0625, "%5.3f", DE, "0,063"),
    ("2.675 is below the tie", 2.675, "%5.2f", DE, " 2,67"),
    ("1000.0485: first dropped 4, then nines, 9 second-last", 1000.0485, "%5.3f", DE, "1000,049"),
    ("-0.001 keeps its sign", -0.001, "%5.2f", DE, "-0,00"),
    ("negative zero", -0.0, "%5.3f", DE, "-0,000"),
    ("zero, two decimals", 0.0, "%5.2f", DE, " 0,00"),
    ("zero, three decimals", 0.0, "%5.3f", DE, "0,000"),
    ("1e25: 21 digits with the carry's zeros dropped", 1e25, "%5.2f", DE, "10000000000000000906000000,00"),
    ("1e300 in the exponent form", 1e300, "%5.2f", DE, "1,0E+0300"),
    ("positive infinity", inf, "%5.2f", DE, " +Inf"),
    ("positive infinity, three decimals", inf, "%5.3f", DE, " +Inf"),
    ("negative infinity", -inf, "%5.3f", DE, " -Inf"),
    ("NaN", float("nan"), "%5.3f", DE, "  Nan"),
    ("NaN, two decimals", float("nan"), "%5.2f", DE, "  Nan"),
    ("negative value of three characters has no blank", -1.0, "%5.2f", DE, "-1,00"),
    ("ten needs no blank", 10.0, "%5.2f", DE, "10,00"),
    ("9.999 rounds up to 10", 9.999, "%5.2f", DE, "10,00"),
    ("9.995 is the double 9.99499999999999921840...", 9.995, "%5.2f", DE, " 9,99"),
    ("smallest subnormal", 4.9406564584124654e-324, "%5.3f", DE, "0,000"),
    ("largest double", sys.float_info.max, "%5.3f", DE, "1,8E+0308"),
    ("9.96e300 carries into the exponent", 9.96e300, "%5.2f", DE, "1,0E+0301"),
    ("-1.5e-300", -1.5e-300, "%5.2f", DE, "-0,00"),
    ("a point stands where the comma stood", 1.5, "%5.2f", EN, " 1.50"),
    ("a point in 1000.0485", 1000.0485, "%5.3f", EN, "1000.049"),
    ("a point in the exponent form", 1e300, "%5.2f", EN, "1.0E+0300"),
    # A separator of two bytes is one character: no blank is added to "1٫50".
    ("a two-byte separator is one character", 1.5, "%5.2f", ARABIC, " 1\u066b50"),
]:
    bits = struct.pack(">d", x).hex()
    row(name, {"write": bits, "pattern": pattern, **seps}, {"text": text})

# The calculations. Every output field holds "earlier" before the click, so that a field the run
# does not reach is seen as such; fields the calculation must not read hold no number.
EARLIER = "earlier"
OK = "Hinweise"
OUTPUTS = ["aus_hubraum", "aus_hub_effektiv", "aus_zzp", "aus_zzp_ms", "aus_abstand_a", "aus_abstand_u",
           "aus_abstand_e", "aus_abstand_a_ms", "aus_abstand_u_ms", "aus_abstand_e_ms", "aus_sz_a", "aus_sz_u",
           "aus_sz_e"]


def calculation(name, click, inputs, unread, expect, seps=DE):
    name = {"button_HubraumClick": "base", "button_SZ_berechnenClick": "timings to distances",
            "button_abstand_berechnenClick": "distances to timings"}[click] + ": " + name
    given = {**{f: EARLIER for f in OUTPUTS}, **{f: "not read" for f in unread}, **inputs}
    row(name, {"fields": given, "clicks": [click], **seps}, {"fields": expect})


BASE_MSG = 'Bitte (korrekte) Werte bei "Basiseingaben" eingeben'
E = EARLIER
for name, (H, B, L, e, z), (he, hr, zzp, zzp_ms), hinweis in [
    ("NS1", ("41,4", "48", "91", "0", "19"), ("41,40", "74,92", "1,378", "1,378"), OK),
    ("601", ("73", "72", "153", "0", "19"), ("73,00", "297,22", "2,451", "2,451"), OK),
    ("S50", ("39,5", "40", "95", "0", "19"), ("39,50", "49,64", "1,294", "1,294"), OK),
    ("S51", ("44", "38", "85", "2", "19"), ("44,01", "49,92", "1,501", "1,504"), OK),
    ("S51 e=0", ("44", "38", "85", "0", "19"), ("44,00", "49,90", "1,501", "1,501"), OK),
    ("S51 z=-19", ("44", "38", "85", "2", "-19"), ("44,01", "49,92", "1,501", "1,499"), OK),
    ("S51 e=-2", ("44", "38", "85", "-2", "19"), ("44,01", "49,92", "1,501", "1,499"), OK),
    ("S51 z=0", ("44", "38", "85", "2", "0"), ("44,01", "49,92", "0,000", "0,000"), OK),
    ("S51 z=180", ("44", "38", "85", "2", "180"), ("44,01", "49,92", "44,000", "44,012"), OK),
    ("S51 z=379", ("44", "38", "85", "2", "379"), ("44,01", "49,92", "1,501", "1,504"), OK),
    ("S51 e=63", ("44", "38", "85", "63", "19"), ("86,49", "98,09", "1,501", "1,990"), OK),
    ("S51 B=0", ("44", "0", "85", "2", "19"), ("44,01", " 0,00", "1,501", "1,504"), OK),
    ("stroke above twice the rod", ("200", "38", "85", "0", "19"), ("170,00", "192,80", "11,930", "11,930"), OK),
    # An infinite bore gives an infinite displacement, written as "+Inf"; the run goes on.
    ("an infinite bore passes while defined", ("44", "inf", "85", "2", "19"), ("44,01", " +Inf", "1,501", "1,504"), OK),
    # Failures: results written before the failing step stay.
    ("reading an empty rod length fails", ("44", "38", "", "2", "19"), (E, E, E, E), BASE_MSG),
    ("reading a stroke that is not a number fails", ("44a", "38", "85", "2", "19"), (E, E, E, E), BASE_MSG),
    ("reading a bore with a point fails", ("44", "3.8", "85", "2", "19"), (E, E, E, E), BASE_MSG),
    ("effective stroke: root of a negative number at e=64", ("44", "38", "85", "64", "19"), (E, E, E, E), BASE_MSG),
    ("displacement overflows when stored", ("44", "1e200", "85", "2", "19"), ("44,01", E, E, E), BASE_MSG),
    ("reading an empty ignition angle fails", ("44", "38", "85", "2", ""), ("44,01", "49,92", E, E), BASE_MSG),
    ("ignition point without offset: root of a negative number at z=90", ("200", "38", "85", "0", "90"), ("170,00", "192,80", E, E), BASE_MSG),
    ("ignition point with offset: root of a negative x3", ("200", "38", "85", "15", "50"), ("184,39", "209,12", "83,887", E), BASE_MSG),
    ("ignition point with offset: 0/0", ("0", "38", "0", "0", "19"), (" 0,00", " 0,00", "0,000", E), BASE_MSG),
    ("a NaN fails at the first square", ("nan", "38", "85", "2", "19"), (E, E, E, E), BASE_MSG),
    ("a NaN bore passes to the displacement", ("44", "NaN", "85", "2", "19"), ("44,01", "  Nan", "1,501", "1,504"), OK),
    ("a NaN angle fails at the square of its cosine", ("44", "38", "85", "2", "nan"), ("44,01", "49,92", E, E),
     BASE_MSG),
    ("1e400 read, then stored: overflow", ("44", "38", "85", "2", "1e400"), ("44,01", "49,92", E, E), BASE_MSG),
]:
    calculation(name, "button_HubraumClick",
                {"ein_hub": H, "ein_bohr": B, "ein_pleuel": L, "ein_schraenkung": e, "ein_zuendwinkel": z,
                 "hinweis": "before"},
                ["ein_kolben", "kolbenstand"],
                {"aus_hub_effektiv": he, "aus_hubraum": hr, "aus_zzp": zzp, "aus_zzp_ms": zzp_ms, "hinweis": hinweis})
calculation("English settings use a point", "button_HubraumClick",
            {"ein_hub": "41.4", "ein_bohr": "48", "ein_pleuel": "91", "ein_schraenkung": "0", "ein_zuendwinkel": "19"},
            [], {"aus_hubraum": "74.92", "aus_zzp": "1.378", "hinweis": OK}, EN)

TIMINGS_MSG = 'Bitte (korrekte) Werte "Steuerzeiten in Abstand vor OT" eingeben'
DISTANCES = ["aus_abstand_a", "aus_abstand_u", "aus_abstand_e", "aus_abstand_a_ms", "aus_abstand_u_ms",
             "aus_abstand_e_ms"]
for name, (H, L, K, e, k, tA, tU, tE), out, hinweis in [
    ("NS1", ("41,4", "91", "50", "0", "0", "175", "120", "150"),
     ("23,984", "32,833", "67,566", "23,984", "32,833", "67,566"), OK),
    ("601", ("73", "153", "88,6", "0", "0", "175", "120", "150"),
     ("42,501", "58,051", "119,771", "42,501", "58,051", "119,771"), OK),
    ("S50", ("39,5", "95", "57", "0", "0", "175", "120", "150"),
     ("22,683", "31,177", "73,573", "22,683", "31,177", "73,573"), OK),
    ("S51", ("44", "85", "50", "2", "0", "175", "120", "150"),
     ("25,850", "35,163", "69,005", "25,987", "35,324", "69,102"), OK),
    ("S51 k=0,5", ("44", "85", "50", "2", "0,5", "175", "120", "150"),
     ("25,350", "34,663", "68,505", "25,487", "34,824", "68,602"), OK),
    ("S51 k=-1", ("44", "85", "50", "2", "-1", "175", "120", "150"),
     ("26,850", "36,163", "70,005", "26,987", "36,324", "70,102"), OK),
    ("S51 e=-2", ("44", "85", "50", "-2", "0", "175", "120", "150"),
     ("25,850", "35,163", "69,005", "25,728", "35,021", "68,918"), OK),
    ("S51 180/0/360", ("44", "85", "50", "2", "0", "180", "0", "360"),
     ("24,896", "44,000", "94,000", "25,028", "44,012", "94,012"), OK),
    ("NS1 180/0/360", ("41,4", "91", "50", "0", "0", "180", "0", "360"),
     ("23,086", "41,400", "91,400", "23,086", "41,400", "91,400"), OK),
    ("S51 K=0", ("44", "85", "0", "2", "0", "175", "120", "150"),
     ("25,850", "35,163", "19,005", "25,987", "35,324", "19,102"), OK),
    # Failures: a column is written whole or not at all.
    ("K empty, read last", ("44", "85", "", "2", "0", "175", "120", "150"), (E,) * 6, TIMINGS_MSG),
    ("kolbenstand empty", ("44", "85", "50", "2", "", "175", "120", "150"), (E,) * 6, TIMINGS_MSG),
    ("a timing beyond the double range", ("44", "85", "50", "2", "0", "1e400", "120", "150"), (E,) * 6,
     TIMINGS_MSG),
    ("e=200: inverse cosine outside", ("44", "85", "50", "200", "0", "175", "120", "150"),
     ("25,850", "35,163", "69,005", E, E, E), TIMINGS_MSG),
    ("e=100: root of x3", ("44", "85", "50", "100", "0", "175", "120", "150"),
     ("25,850", "35,163", "69,005", E, E, E), TIMINGS_MSG),
    ("rod too short for the stroke", ("44", "20", "50", "0", "0", "175", "120", "150"), (E,) * 6, TIMINGS_MSG),
    ("H=L=0, e=0: 0/0", ("0", "0", "50", "0", "0", "175", "120", "150"),
     ("0,000", "0,000", "50,000", E, E, E), TIMINGS_MSG),
    ("H=L=0, e=2: division by zero", ("0", "0", "50", "2", "0", "175", "120", "150"),
     ("0,000", "0,000", "50,000", E, E, E), TIMINGS_MSG),
]:
    calculation(name, "button_SZ_berechnenClick",
                {"ein_hub": H, "ein_pleuel": L, "ein_kolben": K, "ein_schraenkung": e, "kolbenstand": k,
                 "ein_SZ_A": tA, "ein_SZ_U": tU, "ein_SZ_E": tE},
                ["ein_bohr", "ein_zuendwinkel"],
                {**dict(zip(DISTANCES, out)), "hinweis": hinweis})

DISTANCES_MSG = 'Bitte (korrekte) Werte bei "Abstand von OT in SZ" eingeben.'
for name, (H, L, K, k, dA, dU, dE), out, hinweis in [
    ("NS1", ("41,4", "91", "50", "0", "26", "35", "69"), ("163,535", "103,327", "157,741"), OK),
    ("S50", ("39,5", "95", "57", "0", "26", "35", "69"), ("155,012", "87,535", "123,449"), OK),
    ("S51", ("44", "85", "50", "0", "26", "35", "69"), ("174,210", "121,124", "149,974"), OK),
    ("601: intake distance below K", ("73", "153", "88,6", "0", "26", "35", "69"), (E, E, E), DISTANCES_MSG),
    ("S51 k=0,5", ("44", "85", "50", "0,5", "26", "35", "69"), ("171,556", "117,641", "152,495"), OK),
    ("S51 k=-0,5", ("44", "85", "50", "-0,5", "26", "35", "69"), ("176,844", "124,522", "147,451"), OK),
    ("edge at TDC; intake at K", ("44", "85", "50", "0", "0", "0", "50"), ("360,000", "360,000", "0,000"), OK),
    ("NS1 beyond 2L", ("41,4", "91", "50", "0", "200", "200", "250"), ("181,743", "181,743", "178,256"), OK),
    ("kolbenstand empty", ("44", "85", "50", "", "26", "35", "69"), (E, E, E), DISTANCES_MSG),
    ("negative travel", ("44", "85", "50", "0", "-1", "35", "69"), (E, E, E), DISTANCES_MSG),
    ("travel beyond the stroke", ("41,4", "91", "50", "0", "42", "35", "69"), (E, E, E), DISTANCES_MSG),
    ("stroke of 0", ("0", "85", "50", "0", "26", "35", "69"), (E, E, E), DISTANCES_MSG),
    ("travel where the denominator vanishes", ("44", "85", "50", "0", "107", "35", "69"), (E, E, E),
     DISTANCES_MSG),
]:
    calculation(name, "button_abstand_berechnenClick",
                {"ein_hub": H, "ein_pleuel": L, "ein_kolben": K, "kolbenstand": k,
                 "ein_abstand_a": dA, "ein_abstand_u": dU, "ein_abstand_e": dE},
                ["ein_bohr", "ein_schraenkung", "ein_zuendwinkel", "ein_SZ_A"],
                {"aus_sz_a": out[0], "aus_sz_u": out[1], "aus_sz_e": out[2], "hinweis": hinweis})

# Presets under a decimal point write their fractions with it, and compute; the 601 with the
# example distances fails.
row("NS1 preset under a decimal point", {"fields": {}, "clicks": ["button_NS1Click", "button_HubraumClick"], **EN},
    {"fields": {"ein_hub": "41.4", "aus_hubraum": "74.92", "hinweis": OK}})
row("601 preset with the example distances",
    {"fields": {}, "clicks": ["button_601Click", "button_abstand_beispielClick", "button_abstand_berechnenClick"],
     **DE},
    {"fields": {"aus_sz_a": "", "aus_sz_e": "", "hinweis": DISTANCES_MSG}})


# The tuner's figures: port events with the offset, blowdown, compression and the degree table,
# computed here with mpmath at 50 digits from the exact values the program works on (texts read
# to 80 bits, sums stored to doubles), by their geometry rather than the program's steps.
mp.mp.dps = 50


def nearest(x, bits):
    """x rounded to `bits` significant bits, ties to even (no exponent limits needed here)."""
    x = Fraction(x)
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    scale = Fraction(2) ** (bits - 1 - e)
    return sign * Fraction(round(x * scale)) / scale


def ext(text):
    """The 80-bit value of a decimal text (German or English separators)."""
    return nearest(Fraction(text.replace(",", ".")), 64)


def dbl(x):
    return nearest(x, 53)


def mpf(x):
    return mp.mpf(x.numerator) / x.denominator


P = mpf(dbl(Fraction("3.1415926535")))


def fixed(x, decimals, sep=","):
    """x with `decimals` decimals, at least 5 wide; refuses a value too near a rounding tie for
    the program's double to be sure of the same digits."""
    scaled = x * 10 ** decimals
    fraction = scaled - mp.floor(scaled)
    assert abs(fraction - mp.mpf("0.5")) > mp.mpf("1e-7"), f"{x} lies too near a tie"
    digits = int(mp.nint(scaled)) if x >= 0 else -int(mp.nint(-scaled))
    sign = "-" if digits < 0 or (digits == 0 and x < 0) else ""
    whole, part = divmod(abs(digits), 10 ** decimals)
    return f"{sign}{whole}{sep}{part:0{decimals}d}".rjust(5)


class Crank:
    def __init__(self, H, L, e):
        self.H, self.L, self.e = mpf(ext(H)), mpf(ext(L)), mpf(ext(e))
        r = self.H / 2
        self.beta = mp.acos(self.e / (r + self.L))
        self.h_eff = mp.sqrt((r + self.L) ** 2 - self.e ** 2) - mp.sqrt((self.L - r) ** 2 - self.e ** 2)
        # The crank pin points away from the piston pin at BDC: angles run after TDC in the
        # direction of rotation, and a positive offset puts BDC after 180°.
        self.bdc = mp.degrees(mp.pi - mp.acos(self.e / (self.L - r)) + self.beta)
        assert all(self.travel(self.bdc) > self.travel(self.bdc + d) for d in (-1e-3, 1e-3)), "BDC is no maximum"

    def travel(self, phi):
        """The crown's distance below its TDC position at phi °KW after TDC: the ignition
        point's formula with offset, which counts its angle before TDC, at -phi, the working pi
        where the program's formula has it."""
        return self.before_tdc(-phi)

    def before_tdc(self, z):
        r, a = self.H / 2, mp.radians(z)
        x1 = mp.cos(self.beta + a - P / 2) * r
        x2 = mp.sqrt((r + self.L) ** 2 - self.e ** 2)
        x3 = mp.sqrt(self.L ** 2 - (mp.cos(P - a - self.beta) * r + self.e) ** 2)
        return x2 - x3 - x1

    def crossing(self, x, lo, hi):
        """The angle in [lo, hi] where the monotone travel passes x."""
        rising = self.travel(hi) > self.travel(lo)
        for _ in range(200):
            mid = (lo + hi) / 2
            if (self.travel(mid) < x) == rising:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2


CRANK_MSG = ('Bitte (korrekte) Werte bei "Basiseingaben" eingeben: die Pleuellänge ist für Hub und Schränkung zu '
             'kurz, die Kurbel dreht nicht durch')


def crank_fault(H, L, e):
    """The failure of a crank that cannot turn: the rod shorter than half the stroke and the offset,
    so that at some angle it no longer spans the crank pin's distance from the axis."""
    H, L, e = ext(H), ext(L), ext(e)
    return {"error": CRANK_MSG, "input": "ein_pleuel"} if H > 0 and L > 0 and L < H / 2 + abs(e) else None


PORTS_MSG = {
    "a_open": 'Bitte (korrekte) Werte bei "Auslass" eingeben: die Kante liegt unter dem Kolben in UT, der Auslass öffnet nie',
    "a_close": 'Bitte (korrekte) Werte bei "Auslass" eingeben: die Kante liegt über dem Kolben in OT, der Auslass schließt nie',
    "u_open": 'Bitte (korrekte) Werte bei "Überströmer" eingeben: die Kante liegt unter dem Kolben in UT, der Überströmer öffnet nie',
    "u_close": 'Bitte (korrekte) Werte bei "Überströmer" eingeben: die Kante liegt über dem Kolben in OT, der Überströmer schließt nie',
    "e_open": 'Bitte (korrekte) Werte bei "Einlass" eingeben: der Kolbenschaft gibt die Kante nie frei, der Einlass öffnet nie',
    "e_close": 'Bitte (korrekte) Werte bei "Einlass" eingeben: der Kolbenschaft deckt die Kante nie ab, der Einlass schließt nie',
}
PORT_FIELDS = {"a": "ein_abstand_a", "u": "ein_abstand_u", "e": "ein_abstand_e"}


def ports_expect(f, rpm, clearance):
    if fault := crank_fault(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"]):
        return fault
    c = Crank(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"])
    k = ext(f["kolbenstand"])
    K = dbl(ext(f["ein_kolben"]))
    travel = {p: dbl(ext(f[PORT_FIELDS[p]]) + k) for p in "aue"}  # d + k, stored
    travel["e"] = nearest(travel["e"] - K, 64)  # the skirt's lower edge, one piston length lower
    for p in "aue":
        x = mpf(travel[p])
        fails = ("e_open" if x <= 0 else "e_close" if x >= c.h_eff else None) if p == "e" else \
            (f"{p}_close" if x <= 0 else f"{p}_open" if x >= c.h_eff else None)
        if fails:
            return {"error": PORTS_MSG[fails], "input": PORT_FIELDS[p]}
    out = {"bdc": fixed(c.bdc, 3)}
    opens = {}
    for p, name in (("a", "exhaust"), ("u", "transfer"), ("e", "intake")):
        x = mpf(travel[p])
        down, up = c.crossing(x, mp.mpf(0), c.bdc), c.crossing(x, c.bdc, mp.mpf(360))
        o, cl, d = (up, down, down + 360 - up) if p == "e" else (down, up, up - down)
        opens[p] = o
        out[name] = {"opens": fixed(o, 3), "closes": fixed(cl, 3), "duration": fixed(d, 3)}
    blowdown = opens["u"] - opens["a"]
    out["blowdown"] = fixed(blowdown, 3)
    if rpm:
        out["blowdown_ms"] = fixed(blowdown / (6 * mpf(ext(rpm))) * 1000, 3)
    if clearance:
        Vc, B = mpf(ext(clearance)), mpf(ext(f["ein_bohr"]))
        area = P * B * B / 4 / 1000  # cm³ per mm of travel, by the working pi as the displacement
        out["compression"] = fixed((area * c.h_eff + Vc) / Vc, 2)
        # Trapped from the port that closes last: the higher of the exhaust and transfer edges.
        closed = min(mpf(travel["a"]), mpf(travel["u"]))
        out["trapped_compression"] = fixed((area * closed + Vc) / Vc, 2)
    return {"ports": out}


S51 = {"ein_hub": "44", "ein_bohr": "38", "ein_pleuel": "85", "ein_kolben": "50", "ein_schraenkung": "2",
       "kolbenstand": "0"}
EDGES = {"ein_abstand_a": "26", "ein_abstand_u": "35", "ein_abstand_e": "69"}
for name, fields, rpm, clearance in [
    ("ports: S51 with the example edges", {**S51, **EDGES}, "9000", "5,8"),
    ("ports: S51 without rpm and clearance", {**S51, **EDGES}, None, None),
    ("ports: no offset, symmetric about BDC", {**S51, **EDGES, "ein_schraenkung": "0"}, "6000", "6"),
    ("ports: negative offset", {**S51, **EDGES, "ein_schraenkung": "-2"}, None, None),
    ("ports: large offset", {**S51, **EDGES, "ein_schraenkung": "12,5"}, None, None),
    ("ports: over-stand k", {**S51, **EDGES, "kolbenstand": "0,5"}, None, "5,8"),
    ("ports: under-stand k", {**S51, **EDGES, "kolbenstand": "-1"}, None, None),
    ("ports: intake open over 180", {**S51, **EDGES, "ein_abstand_e": "80"}, None, None),
    ("ports: transfer edge above the exhaust edge", {**S51, **EDGES, "ein_abstand_u": "20"}, "9000", "5,8"),
    ("ports: NS1", {"ein_hub": "41,4", "ein_bohr": "48", "ein_pleuel": "91", "ein_kolben": "50",
                    "ein_schraenkung": "0", "kolbenstand": "0", **EDGES}, "7000", "7,2"),
    ("ports: 601", {"ein_hub": "73", "ein_bohr": "72", "ein_pleuel": "153", "ein_kolben": "88,6",
                    "ein_schraenkung": "0", "kolbenstand": "0", "ein_abstand_a": "40", "ein_abstand_u": "55",
                    "ein_abstand_e": "120"}, None, None),
    ("ports: edges just inside the travel", {**S51, "ein_schraenkung": "0", "ein_abstand_a": "0,001",
                                             "ein_abstand_u": "43,999", "ein_abstand_e": "50,001"}, None, None),
    ("ports: exhaust edge at TDC", {**S51, **EDGES, "ein_abstand_a": "0"}, None, None),
    ("ports: transfer edge at BDC without offset", {**S51, **EDGES, "ein_schraenkung": "0", "ein_abstand_u": "44"},
     None, None),
    ("ports: transfer edge below BDC with offset", {**S51, **EDGES, "ein_abstand_u": "44,02"}, None, None),
    ("ports: intake edge at the skirt at TDC", {**S51, **EDGES, "ein_abstand_e": "50"}, None, None),
    ("ports: intake never covered", {**S51, **EDGES, "ein_abstand_e": "95"}, None, None),
    ("ports: k moves the exhaust above the crown", {**S51, **EDGES, "kolbenstand": "-26"}, None, None),
]:
    request = {"ports": {k: v for k, v in (("rpm", rpm), ("clearance", clearance)) if v}, "fields": fields, **DE}
    row(name, request, ports_expect(fields, rpm, clearance))

row("ports: an edge not a number", {"ports": {}, "fields": {**S51, **EDGES, "ein_abstand_u": "35a"}, **DE},
    {"error": DISTANCES_MSG, "input": "ein_abstand_u"})
row("ports: rod not a number", {"ports": {}, "fields": {**S51, **EDGES, "ein_pleuel": ""}, **DE},
    {"error": BASE_MSG, "input": "ein_pleuel"})
row("ports: offset beyond L - H/2", {"ports": {}, "fields": {**S51, **EDGES, "ein_schraenkung": "64"}, **DE},
    crank_fault("44", "85", "64"))
LENGTH_MSG = "Bitte eine Länge über 0 eingeben"
for name, changed, options, expect in [
    ("ports: negative stroke and rod", {"ein_hub": "-44", "ein_pleuel": "-85"}, {}, {"error": LENGTH_MSG, "input": "ein_hub"}),
    ("ports: rod of 0", {"ein_pleuel": "0"}, {}, {"error": LENGTH_MSG, "input": "ein_pleuel"}),
    ("ports: negative piston length", {"ein_kolben": "-50"}, {}, {"error": LENGTH_MSG, "input": "ein_kolben"}),
    ("ports: bore of 0 with a clearance", {"ein_bohr": "0"}, {"clearance": "5,8"}, {"error": LENGTH_MSG, "input": "ein_bohr"}),
    ("ports: a rod the stroke vanishes beside", {"ein_pleuel": "1e300"}, {},
     {"error": 'Bitte (korrekte) Werte bei "Basiseingaben" eingeben: die Pleuellänge ist für diesen Hub zu lang',
      "input": "ein_pleuel"}),
    ("ports: a speed whose blowdown time overflows", {}, {"rpm": "1e-320"},
     {"error": "Bitte eine (korrekte) Drehzahl über 0 eingeben", "input": "rpm"}),
    ("ports: a clearance whose ratio overflows", {}, {"clearance": "1e-320"},
     {"error": "Bitte ein (korrektes) Brennraumvolumen über 0 eingeben", "input": "clearance"}),
]:
    row(name, {"ports": options, "fields": {**S51, **EDGES, **changed}, **DE}, expect)
row("ports: speed of 0", {"ports": {"rpm": "0"}, "fields": {**S51, **EDGES}, **DE},
    {"error": "Bitte eine (korrekte) Drehzahl über 0 eingeben", "input": "rpm"})
row("ports: clearance not a number", {"ports": {"clearance": "5.8"}, "fields": {**S51, **EDGES}, **DE},
    {"error": "Bitte ein (korrektes) Brennraumvolumen über 0 eingeben", "input": "clearance"})


def frac(x):
    """An mpf as the exact rational it is."""
    sign, man, exp, _ = x._mpf_
    return (-1) ** sign * Fraction(man) * Fraction(2) ** exp


def angle_text(z, sep):
    """An angle by "%5.2f", or, where that is longer than 255 characters, in the exponent form of
    two significant digits ("1,0E+0300")."""
    text = fixed(mpf(z), 2, sep)
    if len(text) <= 255:
        return text
    n = len(str(abs(int(z)))) - 1
    scaled = mpf(abs(z)) / mp.mpf(10) ** (n - 1)
    assert abs(scaled - mp.floor(scaled) - mp.mpf("0.5")) > mp.mpf("1e-7"), f"{z} lies too near a tie"
    digits = int(mp.floor(scaled + mp.mpf("0.5")))
    if digits == 100:
        digits, n = 10, n + 1
    return f"{'-' if z < 0 else ''}{digits // 10}{sep}{digits % 10}E+{n:04d}"


def table_expect(H, L, e, start, end, step, sep=","):
    if fault := crank_fault(H, L, e):
        return fault
    c = Crank(H, L, e)
    Hm, Lm, r = c.H, c.L, c.H / 2
    v, b, s = ext(start), ext(end), ext(step)
    count = int((b - v) / s + Fraction(1, 10 ** 9)) + 1
    rows_out = []
    for i in range(count):
        z = dbl(nearest(v + i * s, 64))  # from + i·step in extended precision, stored
        turn = z - 360 * int(z / 360) if abs(z) > 360 else z  # beyond a turn, the exact remainder with its sign
        a = mpf(dbl(frac(mp.pi / 180 * mpf(turn))))  # in radians, stored, as the base calculation does
        s0 = Hm / 2 + Lm - mp.cos(a) * Hm / 2 - mp.sqrt(Lm ** 2 - mp.sin(a) ** 2 * Hm ** 2 / 4)
        # With the offset the base calculation's angle before TDC is -z.
        se = mp.sqrt((r + Lm) ** 2 - c.e ** 2) - mp.sqrt(Lm ** 2 - (mp.cos(P + a - c.beta) * r + c.e) ** 2) \
            - mp.cos(c.beta - a - P / 2) * r
        rows_out.append([angle_text(z, sep), fixed(s0, 3, sep), fixed(se, 3, sep)])
    return {"table": rows_out}


for name, (H, L, e), (start, end, step) in [
    ("table: S51 around TDC", ("44", "85", "2"), ("-10", "10", "2,5")),
    ("table: S51 over a turn by 45", ("44", "85", "2"), ("0", "360", "45")),
    ("table: NS1, the end off the grid", ("41,4", "91", "0"), ("17", "20", "0,75")),
    ("table: 601, end not reached", ("73", "153", "0"), ("0", "1", "0,3")),
    ("table: S51, a tenth of a degree", ("44", "85", "2"), ("0", "2", "0,1")),
]:
    row(name, {"table": {"from": start, "to": end, "step": step}, "fields": {"ein_hub": H, "ein_pleuel": L,
                                                                            "ein_schraenkung": e}, **DE},
        table_expect(H, L, e, start, end, step))

# Huge angles: each taken within the turn by its exact remainder before the trigonometry, so
# that 1e18° is the crank at 280°, whose digits the radians of 1e18° as a double have lost.
for name, (start, end, step) in [
    ("table: 1e15 and on", ("1e15", "1000000000000090", "45")),
    ("table: 1e18", ("1e18", "1e18", "1")),
    ("table: 1e300", ("1e300", "1e300", "1")),
    ("table: -1e300", ("-1e300", "-1e300", "1")),
    ("table: 1,7e300", ("1,7e300", "1,7e300", "1")),
    ("table: 3e19", ("3e19", "3e19", "1")),
    ("table: -1e18 less a quarter turn", ("-1000000000000000090", "-1000000000000000090", "1")),
    ("table: 360 times 2^40 and 12,5", ("395824185999360", "395824185999372,5", "12,5")),
    ("table: 360 times 10^12 back by 90,25", ("-360000000000090,25", "-360000000000090,25", "1")),
    ("table: a turn and a half", ("360", "900", "22,5")),
    ("table: the tenth turn back", ("-3600", "-3240", "45")),
]:
    row(name, {"table": {"from": start, "to": end, "step": step}, "fields": {"ein_hub": "44", "ein_pleuel": "85",
                                                                            "ein_schraenkung": "2"}, **DE},
        table_expect("44", "85", "2", start, end, step))

TABLE_MSG = 'Bitte (korrekte) Werte bei "Gradtabelle" eingeben'
S51_CRANK = {"ein_hub": "44", "ein_pleuel": "85", "ein_schraenkung": "2"}
for name, (start, end, step), expect in [
    ("table: step of 0", ("0", "10", "0"),
     {"error": 'Bitte bei "Gradtabelle" eine Schrittweite über 0 eingeben', "input": "step"}),
    ("table: negative step", ("0", "10", "-1"),
     {"error": 'Bitte bei "Gradtabelle" eine Schrittweite über 0 eingeben', "input": "step"}),
    ("table: end before start", ("10", "0", "1"),
     {"error": 'Bitte bei "Gradtabelle" ein Ende nicht vor dem Anfang eingeben', "input": "to"}),
    ("table: 7202 rows", ("0", "360,05", "0,05"),
     {"error": "Die Gradtabelle hat höchstens 7201 Zeilen: bitte eine größere Schrittweite eingeben",
      "input": "step"}),
    ("table: start not a number", ("x", "10", "1"), {"error": TABLE_MSG, "input": "from"}),
    ("table: infinite end", ("0", "inf", "1"), {"error": TABLE_MSG, "input": "to"}),
]:
    row(name, {"table": {"from": start, "to": end, "step": step}, "fields": S51_CRANK, **DE}, expect)
row("table: negative stroke", {"table": {"from": "0", "to": "10", "step": "1"},
                               "fields": {**S51_CRANK, "ein_hub": "-44"}, **DE},
    {"error": LENGTH_MSG, "input": "ein_hub"})
row("table: a crank drive the base calculation refuses",
    {"table": {"from": "0", "to": "10", "step": "1"}, "fields": {**S51_CRANK, "ein_schraenkung": "64"}, **DE},
    crank_fault("44", "85", "64"))

# The inverses: the edge for a target duration with the offset, and the ignition angle for a
# distance. Each root found here by bisection at 50 digits on the geometry: the crown at the same
# height t degrees apart, the travel before TDC equal to the distance.
def bisect(f, lo, hi):
    """The root of the monotone f on [lo, hi]; an end where f is already past 0."""
    lo, hi = mp.mpf(lo), mp.mpf(hi)
    rising = f(hi) > f(lo)
    for _ in range(200):
        mid = (lo + hi) / 2
        if (f(mid) < 0) == rising:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


EDGE_KEYS = {"exhaust": "ein_SZ_A", "transfer": "ein_SZ_U", "intake": "ein_SZ_E"}
EDGE_MSG = {
    "exhaust": 'Bitte bei "Auslass" eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben',
    "transfer": 'Bitte bei "Überströmer" eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben',
    "intake": 'Bitte bei "Einlass" eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben',
}


def edges_expect(f, targets):
    if fault := crank_fault(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"]):
        return fault
    c = Crank(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"])
    k = mpf(ext(f["kolbenstand"]))
    out = {}
    for port in ("exhaust", "transfer", "intake"):
        if port not in targets:
            continue
        t = mpf(ext(targets[port]))
        if not 0 < t < 360:
            return {"error": EDGE_MSG[port], "input": port}
        if port == "intake":
            close = bisect(lambda p: c.travel(p) - c.travel(p + 360 - t), max(0, t + c.bdc - 360), min(c.bdc, t))
            out[port] = fixed(c.travel(close) + mpf(ext(f["ein_kolben"])) - k, 3)
        else:
            opens = bisect(lambda p: c.travel(p + t) - c.travel(p), max(0, c.bdc - t), min(c.bdc, 360 - t))
            out[port] = fixed(c.travel(opens) - k, 3)
    return {"edges": out}


for name, fields, targets in [
    ("edges: S51, the three ports", {**S51, "kolbenstand": "0"}, {"exhaust": "192", "transfer": "130", "intake": "150"}),
    ("edges: S51 with an over-stand, exhaust alone", {**S51, "kolbenstand": "0,3"}, {"exhaust": "175"}),
    ("edges: negative offset and under-stand", {**S51, "ein_schraenkung": "-2", "kolbenstand": "-0,4"},
     {"transfer": "124,5", "intake": "210"}),
    ("edges: no offset", {**S51, "ein_schraenkung": "0"}, {"exhaust": "180", "transfer": "120", "intake": "140"}),
    ("edges: large offset, long intake", {**S51, "ein_schraenkung": "12,5"}, {"exhaust": "200", "intake": "250"}),
    ("edges: 601", {"ein_hub": "73", "ein_pleuel": "153", "ein_kolben": "88,6", "ein_schraenkung": "0",
                    "kolbenstand": "0"}, {"exhaust": "163", "transfer": "118", "intake": "135"}),
    ("edges: a duration of 0", S51, {"exhaust": "0"}),
    ("edges: a whole turn", S51, {"intake": "360"}),
]:
    row(name, {"edges": targets, "fields": fields, **DE}, edges_expect(fields, targets))
row("edges: a duration not a number", {"edges": {"transfer": "12O"}, "fields": S51, **DE},
    {"error": EDGE_MSG["transfer"], "input": "transfer"})
row("edges: nothing asked", {"edges": {}, "fields": S51, **DE}, {"edges": {}})

IGNITION_MSG = "Bitte einen (korrekten) Abstand vor OT zwischen 0 und dem Hub eingeben"


def ignition_expect(f, distance):
    if fault := crank_fault(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"]):
        return fault
    c = Crank(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"])
    s = mpf(ext(distance))
    if not 0 <= s <= min(c.h_eff, c.H):
        return {"error": IGNITION_MSG, "input": "distance"}
    H, L = c.H, c.L

    def without(z):
        a = mp.radians(z)
        return H / 2 + L - mp.cos(a) * H / 2 - mp.sqrt(L ** 2 - mp.sin(a) ** 2 * H ** 2 / 4)

    angle = bisect(lambda z: c.before_tdc(z) - s, 0, 360 - c.bdc)
    return {"ignition": {"angle": fixed(angle, 3), "angle_without_offset": fixed(bisect(lambda z: without(z) - s, 0, 180), 3)}}


for name, fields, distance in [
    ("ignition: S51, 1,504 mm", S51, "1,504"),
    ("ignition: S51 negative offset", {**S51, "ein_schraenkung": "-2"}, "3,2"),
    ("ignition: NS1 without offset", {"ein_hub": "41,4", "ein_pleuel": "91", "ein_schraenkung": "0"}, "2,5"),
    ("ignition: large offset, far from TDC", {**S51, "ein_schraenkung": "12,5"}, "30"),
    ("ignition: at TDC", S51, "0"),
    ("ignition: below 0", S51, "-0,1"),
    ("ignition: beyond the stroke", S51, "44,5"),
]:
    row(name, {"ignition": {"distance": distance}, "fields": fields, **DE}, ignition_expect(fields, distance))
row("ignition: a distance not a number", {"ignition": {"distance": "1.5"}, "fields": S51, **DE},
    {"error": IGNITION_MSG, "input": "distance"})


# Time-area: each port kind's open area integrated over the crank angle with the offset crank's
# travel, by mpmath's tanh-sinh quadrature at 30 digits between the angles where the uncovered
# height passes 0, the corner radius and the window height (found by bisection on the geometry),
# and at the dead centre. A window w wide with corners of radius rho is open by the integral of its
# width over the uncovered height; that width, w less what each corner's quarter circle cuts off
# below rho, integrates in closed form (checked here against quadrature).
class Window:
    def __init__(self, angaben, bore):
        self.n = mpf(ext(angaben.get("ports", "1")))
        if "width" in angaben:
            self.w = mpf(ext(angaben["width"]))
        else:  # the chord of an arc w_dev long on the bore's circle, which spans 2·w_dev/B
            self.w = bore * mp.sin(mpf(ext(angaben["developed_width"])) / bore)
        self.rho = mpf(ext(angaben.get("radius", "0")))
        self.h = mpf(ext(angaben["height"])) if "height" in angaben else None

    def width(self, z):
        if z >= self.rho:
            return self.w
        return self.w - 2 * (self.rho - mp.sqrt(self.rho ** 2 - (self.rho - z) ** 2))

    def area(self, y):
        """One window's open area where y mm of it are uncovered."""
        if self.h is not None:
            y = min(y, self.h)
        if y <= 0:
            return mp.mpf(0)
        r = self.rho
        if r == 0:
            return self.w * y
        # Each corner cuts off r·z' less the circle's part above its lowest point: in the angle
        # theta from there, up to the height r(1 - cos theta), a segment r²/2·(theta - sin theta·cos theta).
        theta = mp.acos(1 - min(y, r) / r)
        corner = r * min(y, r) - r ** 2 / 2 * (theta - mp.sin(theta) * mp.cos(theta))
        return self.w * y - 2 * corner

    def levels(self):
        out = [lv for lv in (self.rho if self.rho > 0 else None, self.h) if lv is not None]
        return [lv for lv in out if self.h is None or lv <= self.h]


with mp.workdps(30):
    for angaben in ({"width": "20", "radius": "6"}, {"width": "12", "radius": "6", "height": "4"}):
        win = Window(angaben, mp.mpf(40))
        for y in (mp.mpf("0.7"), mp.mpf(3), mp.mpf(6), mp.mpf(11)):
            top = min(y, win.h) if win.h is not None else y
            exact = mp.quad(win.width, [0, min(top, win.rho), top])
            assert abs(win.area(y) - exact) < mp.mpf("1e-25") * exact, (angaben, y)

TIMEAREA_PORTS = (("exhaust", "a"), ("transfer", "u"), ("intake", "e"))


def timearea_expect(f, request, sep):
    if fault := crank_fault(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"]):
        return fault
    with mp.workdps(30):
        c = Crank(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"])
        bore = mpf(ext(f["ein_bohr"]))
        k = ext(f["kolbenstand"])
        travel = {p: mpf(dbl(ext(f[PORT_FIELDS[p]]) + k)) for _, p in TIMEAREA_PORTS}  # d + k, stored
        travel["e"] = mpf(nearest(frac(travel["e"]) - dbl(ext(f["ein_kolben"])), 64))  # one piston length lower
        volume = P * bore ** 2 / 4 * c.h_eff / 1000  # cm³, by the working pi as the displacement
        rpm = mpf(ext(request["rpm"])) if "rpm" in request else None

        def down(x):  # where the travel passes x on the way down
            return c.crossing(x, mp.mpf(0), c.bdc)

        def up(x):  # ... and on the way up
            return c.crossing(x, c.bdc, mp.mpf(360))

        def integral(win, x, intake, cuts):
            def exposed(phi):
                s = c.travel(phi)
                return win.area(x - s if intake else s - x)
            total = mp.mpf(0)
            for a, b in zip(cuts, cuts[1:]):
                value, error = mp.quad(exposed, [a, b], error=True)
                assert error < mp.mpf("1e-20") * max(value, 1), (a, b, value, error)
                total += value
            return win.n * total

        def figures(aa):
            out = {"angle_area": fixed(aa, 2, sep)}
            if rpm is not None:
                out["sta"] = fixed(aa / (6 * rpm * volume) * 1000, 3, sep)
            return out

        out = {}
        for name, p in TIMEAREA_PORTS:
            if name not in request:
                continue
            win, x, intake = Window(request[name], bore), travel[p], p == "e"
            if intake:
                span, centre = (up(x), down(x) + 360), mp.mpf(360)
                inside = [up(x - lv) for lv in win.levels() if lv < x] + \
                         [down(x - lv) + 360 for lv in win.levels() if lv < x]
            else:
                span, centre = (down(x), up(x)), c.bdc
                inside = [g(x + lv) for lv in win.levels() if x + lv < c.h_eff for g in (down, up)]
            cuts = sorted([span[0], centre, span[1]] + inside)
            out[name] = figures(integral(win, x, intake, cuts))
            if name == "exhaust":
                transfer_opens = down(travel["u"])
                cuts = sorted([span[0], transfer_opens] + [phi for phi in inside if span[0] < phi < transfer_opens])
                blowdown = integral(win, x, False, cuts) if transfer_opens > span[0] else mp.mpf(0)
        if "exhaust" in request:
            out["blowdown"] = figures(blowdown)
        return {"timearea": out}


S51_ALL = {**S51, **EDGES}
for name, fields, request, seps in [
    ("timearea: S51, the README's example", S51_ALL,
     {"rpm": "11500", "exhaust": {"ports": "1", "width": "27", "radius": "3", "height": "25"},
      "transfer": {"ports": "2", "width": "15"}, "intake": {"ports": "1", "developed_width": "30"}}, DE),
    ("timearea: negative offset, over-stand, window heights that limit", {**S51_ALL, "ein_schraenkung": "-2",
                                                                          "kolbenstand": "0,5"},
     {"rpm": "9000", "exhaust": {"width": "26", "radius": "5", "height": "12"},
      "transfer": {"ports": "2", "developed_width": "17", "radius": "2", "height": "8"},
      "intake": {"width": "30", "radius": "4", "height": "14"}}, DE),
    ("timearea: offset, under-stand, several windows, fully rounded", {**S51_ALL, "kolbenstand": "-0,4"},
     {"rpm": "12000", "exhaust": {"ports": "3", "width": "11", "radius": "1,5"},
      "transfer": {"ports": "4", "width": "9", "radius": "4,5", "height": "6"},
      "intake": {"developed_width": "25", "radius": "0,8"}}, DE),
    ("timearea: large offset, a window lower than its radius, no speed",
     {"ein_hub": "54,5", "ein_bohr": "56", "ein_pleuel": "100", "ein_kolben": "60", "ein_schraenkung": "7,3",
      "kolbenstand": "0,2", "ein_abstand_a": "30", "ein_abstand_u": "41", "ein_abstand_e": "80"},
     {"exhaust": {"width": "36", "radius": "8", "height": "6"}}, DE),
    ("timearea: 601 without offset, a point for the decimals",
     {"ein_hub": "73", "ein_bohr": "72", "ein_pleuel": "153", "ein_kolben": "88.6", "ein_schraenkung": "0",
      "kolbenstand": "0", "ein_abstand_a": "40", "ein_abstand_u": "55", "ein_abstand_e": "120"},
     {"rpm": "6000", "exhaust": {"ports": "2", "width": "24", "radius": "4"}, "transfer": {"ports": "5", "width": "14"},
      "intake": {"developed_width": "50", "radius": "6", "height": "25"}}, EN),
    ("timearea: transfer alone, the widest chord", {**S51_ALL, "ein_schraenkung": "-1,5", "kolbenstand": "-0,2"},
     {"rpm": "10000", "transfer": {"ports": "1", "width": "38"}}, DE),
    ("timearea: intake alone, a window height it never reaches", {**S51_ALL, "ein_abstand_e": "72,5"},
     {"intake": {"ports": "2", "width": "14", "radius": "7", "height": "40"}}, DE),
    ("timearea: exhaust opening after the transfer, no blowdown", {**S51_ALL, "ein_abstand_a": "36"},
     {"rpm": "8000", "exhaust": {"width": "20", "radius": "2"}}, DE),
]:
    row(name, {"timearea": request, "fields": fields, **seps}, timearea_expect(fields, request, seps["decimal"]))

for name, changed, request, expect in [
    ("timearea: a radius above half the width", {}, {"exhaust": {"width": "27", "radius": "13,6"}},
     {"error": 'Bitte bei "Auslass" einen (korrekten) Eckenradius von 0 bis zur halben Fensterbreite eingeben',
      "input": "exhaust.radius"}),
    ("timearea: a developed width beyond half the circumference", {}, {"intake": {"developed_width": "59,7"}},
     {"error": 'Bitte bei "Einlass" eine (korrekte) abgewickelte Breite über 0 bis zum halben Bohrungsumfang eingeben',
      "input": "intake.developed_width"}),
    ("timearea: no window", {}, {"transfer": {"ports": "0", "width": "12"}},
     {"error": 'Bitte bei "Überströmer" eine ganze Anzahl Fenster ab 1 eingeben', "input": "transfer.ports"}),
    ("timearea: a speed of 0", {}, {"rpm": "0", "transfer": {"width": "12"}},
     {"error": "Bitte eine (korrekte) Drehzahl über 0 eingeben", "input": "rpm"}),
    ("timearea: the blowdown's transfer edge below BDC", {"ein_abstand_u": "45"}, {"exhaust": {"width": "27"}},
     {"error": PORTS_MSG["u_open"], "input": "ein_abstand_u"}),
]:
    row(name, {"timearea": request, "fields": {**S51_ALL, **changed}, **DE}, expect)


# Solving backwards: the exhaust edge at which the STA is the target, found on the travel's
# geometry with mpmath, written with 3 decimals and, where the STA so written misses the target's
# digits, its neighbouring last digit toward the root first, then away.
def solve_expect(f, request, sep):
    with mp.workdps(30):
        c = Crank(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"])
        bore = mpf(ext(f["ein_bohr"]))
        k = ext(f["kolbenstand"])
        win = Window(request["exhaust"], bore)
        volume = P * bore ** 2 / 4 * c.h_eff / 1000
        rpm = mpf(ext(request["rpm"]))
        target_text = request["target_sta"]
        target = mpf(ext(target_text))
        places = len(target_text.split(sep)[1]) if sep in target_text else 0

        def events(d):
            # A typed edge (a Fraction) is stored as d + k; on the way to the root, d is continuous.
            x = mpf(dbl(d + k)) if isinstance(d, Fraction) else d + mpf(k)
            return x, c.crossing(x, mp.mpf(0), c.bdc), c.crossing(x, c.bdc, mp.mpf(360))

        def sta(d):
            x, opens, closes = events(d)
            cuts = sorted([opens, c.bdc, closes] +
                          [g(x + lv) for lv in win.levels() if x + lv < c.h_eff
                           for g in (lambda y: c.crossing(y, mp.mpf(0), c.bdc),
                                     lambda y: c.crossing(y, c.bdc, mp.mpf(360)))])
            aa = sum(mp.quad(lambda phi: win.area(c.travel(phi) - x), [a, b]) for a, b in zip(cuts, cuts[1:]))
            return win.n * aa / (6 * rpm * volume) * 1000

        root = mp.findroot(lambda d: sta(d) - target, mpf(ext(f["ein_abstand_a"])), solver="secant", tol=1e-20)
        written = mp.nint(root * 1000) / 1000
        toward = mp.mpf("0.001") if written < root else mp.mpf("-0.001")
        def typed(d):
            return ext(fixed(d, 3, ".").strip())

        for d in (written, written + toward, written - toward):
            s_d = sta(typed(d))
            if abs(s_d - target) < mp.mpf(10) ** -places / 2:
                break
        else:
            d, s_d = written, sta(typed(written))
        _, opens, closes = events(typed(d))
        return {"solve": {"edge": fixed(d, 3, sep), "opens": fixed(opens, 3, sep), "closes": fixed(closes, 3, sep),
                          "width": fixed(win.w, 2, sep), "sta": fixed(s_d, 3, sep)}}


for name, request in [
    ("solve: the S51's exhaust edge for an STA of 16,500",
     {"rpm": "11500", "kind": "exhaust", "target_sta": "16,500", "unknown": "edge",
      "exhaust": {"width": "27", "radius": "3"}}),
]:
    row(name, {"solve": request, "fields": S51_ALL, **DE}, solve_expect(S51_ALL, request, ","))

# Cranks that cannot turn, the rod shorter than half the stroke and the offset: every request kind
# names the rod before it judges any other input by the travel (an edge beyond an effective
# stroke that is no stroke, a distance, a duration), and a rod that just reaches turns.
for crank_name, crank in [
    ("a rod of 10 with an offset of 2", {"ein_pleuel": "10"}),
    ("a rod just short of half the stroke", {"ein_pleuel": "21,999", "ein_schraenkung": "0"}),
    ("a negative offset the rod cannot span", {"ein_pleuel": "30", "ein_schraenkung": "-8,5"}),
    ("an offset beyond L - H/2 by a hair", {"ein_schraenkung": "63,001"}),
    ("a stroke beyond twice the rod", {"ein_hub": "171", "ein_schraenkung": "0"}),
    ("a rod that just reaches", {"ein_pleuel": "24"}),
]:
    fields = {**S51_ALL, **crank}
    crank3 = (fields["ein_hub"], fields["ein_pleuel"], fields["ein_schraenkung"])
    if crank_fault(*crank3):
        row(f"ports: {crank_name}", {"ports": {"rpm": "9000", "clearance": "5,8"}, "fields": fields, **DE},
            ports_expect(fields, "9000", "5,8"))
        row(f"edges: {crank_name}", {"edges": {"exhaust": "192", "intake": "150"}, "fields": fields, **DE},
            edges_expect(fields, {"exhaust": "192", "intake": "150"}))
        row(f"ignition: {crank_name}", {"ignition": {"distance": "1,504"}, "fields": fields, **DE},
            ignition_expect(fields, "1,504"))
        request = {"rpm": "11500", "exhaust": {"width": "27", "radius": "3"}, "intake": {"width": "30"}}
        row(f"timearea: {crank_name}", {"timearea": request, "fields": fields, **DE},
            timearea_expect(fields, request, ","))
    row(f"table: {crank_name}", {"table": {"from": "0", "to": "360", "step": "45"}, "fields": fields, **DE},
        table_expect(*crank3, "0", "360", "45"))

# The expansion chamber: the tuned length from the exhaust duration (the port events' root at 50
# digits), the sections by their published proportions, the diameters from the port's equivalent
# diameter and the class's factors, the diffuser on its exponential horn, each cone's angle and
# its flat pattern, all from the decimal constants, independently of the program's steps.
PIPE_CLASSES = {"road": ("350", "0.7", "1.125", "2.25"), "enduro": ("500", "0.7", "1.125", "2.25"),
                "mx": ("600", "0.65", "1.1", "2.75"), "gp": ("650", "0.6", "1.05", "3.25")}
PIPE_PROPORTIONS = {2: ("0.10", "0.41", "0.14", "0.11", "0.24"), 3: ("0.10", "0.275", "0.183", "0.092", "0.11", "0.24")}
PIPE_NAMES = {2: ("header", "diffuser1", "diffuser2", "belly", "baffle", "tailpipe"),
              3: ("header", "diffuser1", "diffuser2", "diffuser3", "belly", "baffle", "tailpipe")}


def dec(text):
    return mpf(Fraction(text.replace(",", ".")))


# The pipe's limits: nothing over 10 m, no section or diameter under 0,1 mm.
PIPE_LIMIT, PIPE_SHORTEST = 10000, mpf(Fraction("0.1"))
PIPE_MSG = {
    "rpm": "Bitte eine (korrekte) Drehzahl über 0 eingeben",
    "temperature": "Bitte eine (korrekte) Abgastemperatur über -273,15 °C eingeben",
    "speed_of_sound": "Bitte eine (korrekte) Schallgeschwindigkeit über 0 eingeben",
    "port_area": "Bitte eine (korrekte) Auslassfläche über 0 eingeben",
    "port_length": "Bitte eine (korrekte) Kanallänge von 0 bis unter die Länge des Krümmers eingeben",
    "seam": "Bitte eine (korrekte) Nahtzugabe von 0 bis π mal dem Außenradius jedes Kegelzuschnitts eingeben",
    "thickness": "Bitte eine (korrekte) Blechdicke ab 0 eingeben",
}


class PipeRefused(Exception):
    def __init__(self, message, key):
        super().__init__(message)
        self.answer = {"error": message, "input": key}


def pipe_refuse(reason, key):
    raise PipeRefused('Bitte (korrekte) Werte beim "Auspuff" eingeben: ' + reason, key)


def pipe_number(request, key, test):
    """A typed number of the pipe's, or None; a text that is no finite number, or fails the test,
    refused with the input's own message."""
    if key not in request:
        return None
    text = request[key].replace(",", ".")
    if text.lstrip("+-") in ("inf", "nan"):
        raise PipeRefused(PIPE_MSG[key], key)
    x = mpf(Fraction(text))
    if not test(x):
        raise PipeRefused(PIPE_MSG[key], key)
    return x


def pipe_expect(f, request, sep):
    try:
        return pipe_figures(f, request, sep)
    except PipeRefused as refused:
        return refused.answer


def pipe_figures(f, request, sep):
    c = Crank(f["ein_hub"], f["ein_pleuel"], f["ein_schraenkung"])
    x = mpf(dbl(ext(f["ein_abstand_a"]) + ext(f["kolbenstand"])))
    if x <= 0 or x >= c.h_eff:
        return {"error": PORTS_MSG["a_close" if x <= 0 else "a_open"], "input": "ein_abstand_a"}
    duration = c.crossing(x, c.bdc, mp.mpf(360)) - c.crossing(x, mp.mpf(0), c.bdc)
    rpm = pipe_number(request, "rpm", lambda x: x > 0)
    temperature, k0, k1, k2 = (dec(v) for v in PIPE_CLASSES[request["class"]])
    if request["stages"].lstrip("+-") in ("inf", "nan") or dec(request["stages"]) not in (2, 3):
        raise PipeRefused("Bitte 2 oder 3 Diffusorstufen eingeben", "stages")
    stages = int(dec(request["stages"]))
    if "proportions" in request:
        shares = f"Bitte bei \"Anteile\" für {stages} Stufen {stages + 3} Anteile über 0 eingeben"
        if len(request["proportions"]) != stages + 3:
            raise PipeRefused(shares, "proportions")
        if any(v.lstrip("+-") in ("inf", "nan") or not dec(v) > 0 for v in request["proportions"]):
            raise PipeRefused(shares, "proportions")
        if abs(sum(dec(v) for v in request["proportions"]) - 1) > dec("1e-9"):
            raise PipeRefused('Bitte bei "Anteile" Anteile eingeben, die zusammen 1 ergeben', "proportions")
    p = [dec(v) for v in request.get("proportions", PIPE_PROPORTIONS[stages])]
    T = pipe_number(request, "temperature", lambda x: x > dec("-273.15"))
    a0 = pipe_number(request, "speed_of_sound", lambda x: x > 0)
    if a0 is None:
        a0 = mp.sqrt(dec("1.4") * 287 * ((temperature if T is None else T) + dec("273.15")))
    area = pipe_number(request, "port_area", lambda x: x > 0)
    area_big = area_small = "port_area"  # the input a port too large or too small comes from
    if area is None:
        win = Window(request["exhaust"], mpf(ext(f["ein_bohr"])))
        area = win.n * win.area(win.h)
        area_big = "exhaust.ports" if win.n > 1 and area / win.n <= PIPE_LIMIT ** 2 else "exhaust.height"
        area_small = ("exhaust.height" if win.h < win.w else
                      "exhaust.developed_width" if "developed_width" in request["exhaust"] else "exhaust.width")
    port_length = pipe_number(request, "port_length", lambda x: True)
    seam = pipe_number(request, "seam", lambda x: x >= 0) or mpf(0)
    t = pipe_number(request, "thickness", lambda x: x >= 0) or mpf(0)

    tuned = a0 * duration / (12 * rpm) * 1000  # m to mm
    # A length too long or short comes from the speed of sound where it lies outside 100 to
    # 2000 m/s and is typed (or its temperature), else from the speed.
    by_length = ("speed_of_sound" if "speed_of_sound" in request else "temperature" if "temperature" in request
                 else "rpm") if not 100 <= a0 <= 2000 else "rpm"
    if tuned > PIPE_LIMIT:
        pipe_refuse("die Resonanzlänge wäre über 10 m", by_length)
    if t > PIPE_LIMIT:
        pipe_refuse("die Blechdicke wäre über 10 m", "thickness")
    if seam > PIPE_LIMIT:
        pipe_refuse("die Nahtzugabe wäre über 10 m", "seam")
    if area > PIPE_LIMIT ** 2:
        pipe_refuse("die Auslassfläche wäre über 100 m²", area_big)
    lengths = [q * tuned for q in p] + [p[-1] * tuned]  # the tailpipe as long as the baffle
    for name, l in zip(PIPE_NAMES[stages], lengths):
        if l < PIPE_SHORTEST:
            shortest = min(dec(v) for v in PIPE_PROPORTIONS[stages]) * tuned
            pipe_refuse(f'der Abschnitt "{name}" wäre kürzer als 0,1 mm',
                        "proportions" if "proportions" in request and shortest >= PIPE_SHORTEST else by_length)
        if l < t:
            pipe_refuse(f'der Abschnitt "{name}" wäre kürzer als die Blechdicke', "thickness")
    if port_length is not None and not 0 <= port_length < lengths[0]:
        raise PipeRefused(PIPE_MSG["port_length"], "port_length")
    exd = mp.sqrt(4 * area / mp.pi)
    d1, db, dt = k1 * exd, k2 * exd, k0 * exd
    if db > PIPE_LIMIT:
        pipe_refuse("der Durchmesser des Mittelteils wäre über 10 m", area_big)
    if dt < PIPE_SHORTEST:
        pipe_refuse("ein Durchmesser wäre unter 0,1 mm", area_small)
    horn = sum(p[1:stages + 1])
    ends = [exd, d1] + [d1 * (db / d1) ** (sum(p[1:i + 1]) / horn) for i in range(1, stages + 1)] + [db, dt, dt]
    for i, name in enumerate(PIPE_NAMES[stages][:-1]):
        if name != "belly" and fixed(ends[i], 1) == fixed(ends[i + 1], 1):
            stage = name.startswith("diffuser") and "proportions" in request and fixed(d1, 1) != fixed(db, 1)
            pipe_refuse(f'der Abschnitt "{name}" ist kein Kegel, seine Enddurchmesser sind auf 0,1 mm gleich: '
                        'ein Zylinder', "proportions" if stage else area_small)
    out = {"speed_of_sound": fixed(a0, 1, sep), "tuned_length": fixed(tuned, 1, sep)}
    if port_length is not None:
        out["flange_length"] = fixed(tuned - port_length, 1, sep)
    out["duration"] = fixed(duration, 3, sep)
    out["port_area"] = fixed(area, 1, sep)
    sections, patterns = [], []
    for i, (name, l) in enumerate(zip(PIPE_NAMES[stages], lengths)):
        d_in, d_out = ends[i], ends[i + 1]
        angle = 2 * mp.degrees(mp.atan(abs(d_out - d_in) / (2 * l)))
        section = {"name": name, "length": fixed(l, 1, sep), "d_in": fixed(d_in, 1, sep), "d_out": fixed(d_out, 1, sep),
                   "angle": fixed(angle, 2, sep)}
        if name.startswith("diffuser") and not 5 <= angle <= 9:
            section["warning"] = "Kegelwinkel außerhalb 5° bis 9°"
        if name == "baffle" and angle > 18:
            section["warning"] = "Kegelwinkel über 18°"
        sections.append(section)
        if d_in == d_out:
            width = mp.pi * (d_in + t) + seam
            if max(width, l) > PIPE_LIMIT:
                pipe_refuse(f'das Teil "{name}" wäre über 10 m groß', area_big if d_in > l else by_length)
            patterns.append({"name": name, "width": fixed(width, 1, sep),
                             "length": fixed(l, 1, sep), "parts": "1"})
            continue
        small, large = min(d_in, d_out) + t, max(d_in, d_out) + t
        slant = mp.sqrt(l ** 2 + ((large - small) / 2) ** 2)
        r_inner = slant * small / (large - small)
        r_outer = r_inner + slant
        sector = 360 * (large / 2) / r_outer
        flap = mp.degrees(seam / r_outer)
        if flap > 180:
            raise PipeRefused(PIPE_MSG["seam"], "seam")
        # A part within R₂ and the seam of its apex fits in 10 m; a larger one is not worked out here.
        assert 2 * (r_outer + seam) <= PIPE_LIMIT, f"{name}: a sector part this large is not worked out here"
        parts = 1
        while sector / parts + flap > 360:
            parts += 1
        patterns.append({"name": name, "r_inner": fixed(r_inner, 1, sep), "r_outer": fixed(r_outer, 1, sep),
                         "sector": fixed(sector / parts, 2, sep), "parts": str(parts)})
    out["sections"], out["patterns"] = sections, patterns
    return {"pipe": out}


S51_EXHAUST = {**S51, "ein_abstand_a": "26"}
for name, fields, request, seps in [
    ("pipe: the README's example, mx, two stages", S51_EXHAUST,
     {"rpm": "11500", "class": "mx", "stages": "2", "port_area": "1045"}, DE),
    ("pipe: negative offset, gp, three stages, a typed temperature, the exhaust windows' area",
     {**S51_EXHAUST, "ein_schraenkung": "-2", "kolbenstand": "0,3"},
     {"rpm": "12500", "class": "gp", "stages": "3", "temperature": "680",
      "exhaust": {"ports": "3", "width": "11", "radius": "1,5", "height": "16"},
      "port_length": "32", "seam": "6", "thickness": "0,8"}, DE),
    ("pipe: road by a typed speed of sound, 601 without offset, a point for the decimals",
     {"ein_hub": "73", "ein_bohr": "72", "ein_pleuel": "153", "ein_schraenkung": "0", "kolbenstand": "0",
      "ein_abstand_a": "40"},
     {"rpm": "6500", "class": "road", "stages": "2", "speed_of_sound": "515.5", "port_area": "1400"}, EN),
    ("pipe: enduro, typed proportions, the typed area before the windows'", {**S51_EXHAUST, "ein_schraenkung": "7,3"},
     {"rpm": "9000", "class": "enduro", "stages": "3", "proportions": ["0,12", "0,25", "0,2", "0,09", "0,1", "0,24"],
      "port_area": "800", "exhaust": {"width": "30"}}, DE),
    ("pipe: a short header's cone and its seam in two parts", S51_EXHAUST,
     {"rpm": "10000", "class": "mx", "stages": "2", "proportions": ["0,001", "0,509", "0,14", "0,11", "0,24"],
      "port_area": "1045", "seam": "20"}, DE),
]:
    row(name, {"pipe": request, "fields": fields, **seps}, pipe_expect(fields, request, seps["decimal"]))

# Every number of the pipe request as 0, -0, a tiny, a huge, an infinite or no number: refused
# naming it, or figures within the limits; and pipes at the limits' edges.
PIPE_BASE = {"rpm": "11500", "class": "mx", "stages": "2", "port_area": "1045"}
for key in ("rpm", "temperature", "speed_of_sound", "port_area", "port_length", "seam", "thickness"):
    for text in ("0", "-0", "1e-300", "1e300", "inf", "-inf", "nan"):
        request = {**PIPE_BASE, key: text}
        row(f"pipe: {key} {text}", {"pipe": request, "fields": S51_EXHAUST, **DE},
            pipe_expect(S51_EXHAUST, request, ","))
for text in ("0", "-0", "1e-300", "1e300", "inf", "-inf", "nan"):
    for request in ({**PIPE_BASE, "stages": text},
                    {**PIPE_BASE, "proportions": [text, "0,41", "0,14", "0,11", "0,24"]}):
        which = "stages" if request["stages"] == text else "the header's proportion"
        row(f"pipe: {which} {text}", {"pipe": request, "fields": S51_EXHAUST, **DE},
            pipe_expect(S51_EXHAUST, request, ","))
for name, request in [
    ("pipe: a speed of 1, 7,6 km long", {**PIPE_BASE, "rpm": "1"}),
    ("pipe: a temperature beyond the double range", {**PIPE_BASE, "temperature": "1e4000"}),
    ("pipe: a thickness of 1e6", {**PIPE_BASE, "thickness": "1e6"}),
    ("pipe: a thickness above the header's length", {**PIPE_BASE, "thickness": "100"}),
    ("pipe: a port area of 1e-300 on sheet 1 mm thick", {**PIPE_BASE, "port_area": "1e-300", "thickness": "1"}),
    ("pipe: a port so small the header's ends are alike", {**PIPE_BASE, "port_area": "0,1"}),
    ("pipe: the smallest port the table tells apart", {**PIPE_BASE, "port_area": "0,2"}),
    ("pipe: a belly unrolled wider than 10 m", {**PIPE_BASE, "port_area": "1e7"}),
    ("pipe: a diffuser stage's share so small its ends are alike",
     {**PIPE_BASE, "proportions": ["0,1", "0,4098", "0,0002", "0,25", "0,24"]}),
    ("pipe: a header's share so small it vanishes",
     {**PIPE_BASE, "proportions": ["0,0000001", "0,5099999", "0,14", "0,11", "0,24"]}),
    ("pipe: a speed of sound of 1, a pipe of millimetres", {**PIPE_BASE, "speed_of_sound": "1"}),
    ("pipe: 1e300 exhaust windows", {**PIPE_BASE, "port_area": None, "exhaust": {"ports": "1e300", "width": "26",
                                                                               "height": "15"}}),
    ("pipe: an exhaust window 1e300 high", {**PIPE_BASE, "port_area": None, "exhaust": {"width": "26",
                                                                                     "height": "1e300"}}),
    ("pipe: an exhaust window 1e-300 high", {**PIPE_BASE, "port_area": None, "exhaust": {"width": "26",
                                                                                      "height": "1e-300"}}),
    ("pipe: an exhaust window 1e-300 wide along the wall",
     {**PIPE_BASE, "port_area": None, "exhaust": {"developed_width": "1e-300", "height": "15"}}),
]:
    request = {k: v for k, v in request.items() if v is not None}
    row(name, {"pipe": request, "fields": S51_EXHAUST, **DE}, pipe_expect(S51_EXHAUST, request, ","))

for name, changed, request, expect in [
    ("pipe: an unknown class", {}, {"rpm": "11500", "class": "sport", "stages": "2", "port_area": "1045"},
     {"error": "Bitte eine (bekannte) Motorklasse eingeben: road, enduro, mx oder gp", "input": "class"}),
    ("pipe: proportions that do not sum to 1", {},
     {"rpm": "11500", "class": "mx", "stages": "2", "proportions": ["0,1", "0,41", "0,14", "0,11", "0,23"],
      "port_area": "1045"},
     {"error": 'Bitte bei "Anteile" Anteile eingeben, die zusammen 1 ergeben', "input": "proportions"}),
    ("pipe: an exhaust window without a height", {}, {"rpm": "11500", "class": "mx", "stages": "2",
                                                      "exhaust": {"width": "27"}},
     {"error": 'Bitte eine Auslassfläche oder beim "Auslass" eine Fensterhöhe eingeben: ohne sie hat das Fenster '
               'keine volle Fläche', "input": "port_area"}),
    ("pipe: the exhaust edge below BDC", {"ein_abstand_a": "45"},
     {"rpm": "11500", "class": "mx", "stages": "2", "port_area": "1045"},
     {"error": PORTS_MSG["a_open"], "input": "ein_abstand_a"}),
]:
    row(name, {"pipe": request, "fields": {**S51_EXHAUST, **changed}, **DE}, expect)


# The head: the figures of tests/data/make_head.py, written as varnholt-batch writes them, and a
# refusal naming its key.
HEAD_HINT = ("Die maximale Quetschgeschwindigkeit von %1 m/s liegt außerhalb der bei der Drehzahl der "
             "Höchstleistung üblichen 15 bis 20 m/s (Blair)")


def head_expect(engine, request, sep):
    r = head(engine)

    def werte(w):
        n = mp.mpf
        out = {"chamber_volume": fixed(n(w["chamber_volume"]), 3, sep),
               "squish_clearance": fixed(n(w["squish_clearance"]), 3, sep),
               "geometric_cr": fixed(n(w["geometric_cr"]), 2, sep)}
        if "trapped_cr" in w:
            out["trapped_cr"] = fixed(n(w["trapped_cr"]), 2, sep)
            out["trapped_volume"] = fixed(n(w["trapped_volume"]), 3, sep)
        out["msv"] = fixed(n(w["msv"]), 2, sep)
        out["msv_angle"] = fixed(n(w["msv_angle"]), 2, sep)
        out["squish_curve"] = [[fixed(n(k), 1, sep), fixed(n(c), 2, sep)] for k, c in w["curve"]]
        if not 15 <= n(w["msv"]) <= 20:
            out["msv_hint"] = HEAD_HINT.replace("%1", fixed(n(w["msv"]), 2, sep))
        return out

    out = werte(r["figures"])
    out["squish_ratio"] = fixed(mp.mpf(r["squish_ratio"]), 3, sep)
    B, w = mp.mpf(engine["bore"]), mp.mpf(engine["band_width"])
    out["band_diameter"] = fixed(B - 2 * w, 2, sep)
    if "crankcase_cr" in r:
        out["crankcase_cr"] = fixed(mp.mpf(r["crankcase_cr"]), 3, sep)
    out["carb_bore"] = fixed(mp.mpf(r["carb_bore"]), 1, sep)
    out["carb_speed"] = fixed(mp.mpf(r["carb_speed"]), 1, sep)
    for key, answer in (("target_trapped_cr", "for_trapped_cr"), ("target_geometric_cr", "for_geometric_cr")):
        if key in r:
            t = r[key]
            out[answer] = {"chamber_volume": fixed(mp.mpf(t["chamber_volume"]), 3, sep),
                           "turn_depth": fixed(mp.mpf(t["depth"]), 3, sep),
                           "squish_clearance": fixed(mp.mpf(t["squish_clearance"]), 3, sep)}
    if "what_if" in r:
        out["what_if"] = werte(r["what_if"])
    return {"head": out}


HEAD_S51 = {"stroke": "44", "bore": "38", "rod": "85", "offset": "2", "x_close": "26", "chamber_volume": "5.8",
            "squish_clearance": "1.2", "band_width": "6", "rpm": "9000", "crankcase_volume": "250",
            "carb_constant": "0.8", "gasket_delta": "-0.1", "target_trapped_cr": "7"}
row("head: S51 with a thinner gasket and a trapped target",
    {"head": {"rpm": "9000", "chamber_volume": "5,8", "squish_clearance": "1,2", "band_width": "6",
              "crankcase_volume": "250", "gasket_delta": "-0,1", "trapped_cr_target": "7"},
     "fields": S51_ALL, **DE},
    head_expect(HEAD_S51, None, ","))
row("head: a squish clearance of 0",
    {"head": {"rpm": "9000", "chamber_volume": "5,8", "squish_clearance": "0", "band_width": "6"},
     "fields": S51_ALL, **DE},
    {"error": "Bitte einen (korrekten) Quetschspalt über 0 und höchstens so groß wie der Hub eingeben",
     "input": "squish_clearance"})

text = "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in rows).encode("utf-8")
table = Path(__file__).with_name("tables.jsonl")
if sys.argv[1:] == ["--check"]:
    if table.read_bytes() != text:
        sys.exit(f"{table} is not what make_tables.py writes: run it and commit the table")
    print(len(rows), "cases, the table is up to date")
else:
    table.write_bytes(text)
    print(len(rows), "cases")
