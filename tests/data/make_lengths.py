#!/usr/bin/env python3
"""Writes lengths.jsonl, the table of lengths in inches that tests/tuner/laengen_test.cpp reads.

Each line is one case:
  {"case", "mm", "pattern", "decimal", "in"}: the double nearest to the text "mm" (millimetres),
      written in inches with the millimetres' pattern; "in" is the exact quotient mm / 25.4
      rounded to one decimal more than the pattern, ties away from zero, as zahl_schreiben lays
      a number out (sign, separator, at least 5 characters). Beyond 2^50 units of the last
      decimal ("nearest double": true) it is the double nearest the extended quotient, written
      with its exact digits.
  {"case", "text", "decimal", "mm"}: an input in inches read as millimetres: the extended value
      nearest to 127/5 times the extended value nearest to the text, as 20 hex digits (null: not
      a number).
Computed here with exact rationals, independently of the program.

Usage: make_lengths.py [--check]; with --check, fails unless lengths.jsonl is what it would write.
"""
import json
import math
import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from extended_reference import INF, NAN, ext_hex  # noqa: E402

INCH = Fraction(127, 5)
DECIMALS = {"%5.1f": 2, "%5.2f": 3, "%5.3f": 4}


def round_away(x, decimals):
    """x (>= 0) to a whole number of units of the last decimal, ties away from zero."""
    scaled = x * 10 ** decimals
    n = math.floor(scaled)
    return n + 1 if scaled - n >= Fraction(1, 2) else n


def laid_out(negative, units, decimals, sep):
    digits = str(units).rjust(decimals + 1, "0")
    text = ("-" if negative else "") + digits[:-decimals] + sep + digits[-decimals:]
    return text.rjust(5)


def ext_value(hex_digits):
    """The rational an extended value's 20 hex digits stand for (finite ones)."""
    bits = int(hex_digits, 16)
    sign, biased, m = bits >> 79, (bits >> 64) & 0x7FFF, bits & (2 ** 64 - 1)
    value = Fraction(m) * Fraction(2) ** (max(biased, 1) - 16383 - 63)
    return -value if sign else value


def significant(x, n):
    """x (> 0) rounded to n significant digits, ties to even."""
    shift = n - len(str(math.floor(x))) if x >= 1 else n + 1
    while x * Fraction(10) ** shift >= 10 ** n:
        shift -= 1
    while x * Fraction(10) ** shift < 10 ** (n - 1):
        shift += 1
    return Fraction(round(x * Fraction(10) ** shift)) / Fraction(10) ** shift


def nearest_double(x):
    """The double nearest to a rational, ties to even (Python's float of a Fraction)."""
    return Fraction(float(x))


def write_case(name, mm_text, pattern, sep=","):
    mm = float(mm_text)
    decimals = DECIMALS[pattern]
    row = {"case": name, "mm": repr(mm), "pattern": pattern, "decimal": sep}
    if math.isnan(mm):
        row["in"] = "  Nan"
    elif math.isinf(mm):
        row["in"] = "+Inf" if mm > 0 else "-Inf"
        row["in"] = row["in"].rjust(5)
    else:
        negative = math.copysign(1, mm) < 0
        quotient = abs(Fraction(mm)) / INCH
        units = round_away(quotient, decimals)
        if units >= 2 ** 50:
            # The double nearest the extended quotient; its digits are exact within 21, and the
            # first dropped one is no 4 (zahl_schreiben's raise after a 4 does not come in).
            double = nearest_double(ext_value(ext_hex(quotient)))
            kept = significant(double, 21)
            assert math.floor(kept * 10 ** (decimals + 1)) % 10 != 4
            units = round_away(kept, decimals)
            row["nearest double"] = True
        row["in"] = laid_out(negative, units, decimals, sep)
    rows.append(row)


def read_case(name, text, sep=","):
    row = {"case": name, "text": text, "decimal": sep}
    plain = text.strip().replace(sep, ".")
    if plain.lower().lstrip("+-") == "nan":
        row["mm"] = NAN
    elif plain.lower().lstrip("+-") == "inf":
        row["mm"] = ("ffff" if plain.startswith("-") else "7fff") + INF[4:]
    else:
        try:
            exact = Fraction(plain)
        except ValueError:
            exact = None
        if exact is None:
            row["mm"] = None
        else:
            negative = plain.startswith("-")
            inches = ext_value(ext_hex(abs(exact)))
            row["mm"] = ext_hex(inches * INCH, negative=negative)
    rows.append(row)


rows = []

for name, mm, pattern, *sep in [
    ("zero", "0", "%5.3f"),
    ("negative zero keeps its sign", "-0", "%5.3f"),
    ("a thousandth of a millimetre", "0.001", "%5.3f"),
    ("just over half a unit", "0.0013", "%5.3f"),
    ("the double nearest a tie, 0.00005 in", "0.00127", "%5.3f"),
    ("the double nearest a tie, 0.00015 in", "0.00381", "%5.3f"),
    ("the double nearest a tie, 1.23455 in", "31.35757", "%5.3f"),
    ("an exact tie, 5/32 in", "3.96875", "%5.3f"),
    ("an exact tie, negative", "-3.96875", "%5.3f"),
    ("an exact tie at three decimals, 5/16 in", "7.9375", "%5.2f"),
    ("an exact tie at two decimals, 5/8 in", "15.875", "%5.1f"),
    ("an exact tie at two decimals, negative", "-15.875", "%5.1f"),
    ("a tie of the millimetres' last digit", "1.0005", "%5.3f"),
    ("a tie of the millimetres' last digit, two decimals", "2.675", "%5.2f"),
    ("one inch", "25.4", "%5.3f"),
    ("ignition point", "1.504", "%5.3f"),
    ("edge before TDC", "22.57", "%5.3f"),
    ("effective stroke", "44.01", "%5.2f"),
    ("tuned length", "747.9", "%5.1f"),
    ("belly diameter", "100.3", "%5.1f"),
    ("a pattern's radius", "822.9", "%5.1f"),
    ("short of five characters", "0.5", "%5.1f"),
    ("a small negative", "-0.0001", "%5.3f"),
    ("a negative distance", "-12.345", "%5.3f"),
    ("large", "1000000000", "%5.1f"),
    ("larger", "25000000000", "%5.3f"),
    ("below 2^40 mm", "1000000000000", "%5.3f"),
    ("beyond 2^50 units: the nearest double", "10000000000000", "%5.3f"),
    ("beyond 2^50 units, two decimals", "123456789012345678", "%5.1f"),
    ("the smallest subnormal", "5e-324", "%5.3f"),
    ("a point as separator", "44.01", "%5.2f", "."),
    ("infinity", "inf", "%5.3f"),
    ("minus infinity", "-inf", "%5.1f"),
    ("not a number", "nan", "%5.2f"),
]:
    write_case(name, mm, pattern, *sep)

for name, text, *sep in [
    ("one inch", "1"),
    ("an inch and a half", "1,5"),
    ("a thousandth", "0,001"),
    ("negative", "-2"),
    ("negative zero", "-0"),
    ("exponent", "1e3"),
    ("many digits", "1,732283464566929133858267716"),
    ("blanks around", " 0,125\t"),
    ("a point as separator", "0.0625", "."),
    ("the largest that stays finite", "4,6e4930"),
    ("beyond the range", "1e4932"),
    ("subnormal", "1e-4945"),
    ("infinity", "-inf"),
    ("not a number", "nan"),
    ("no number", "1,2,3"),
    ("empty", ""),
]:
    read_case(name, text, *sep)

text = "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in rows).encode("utf-8")
table = Path(__file__).with_name("lengths.jsonl")
if sys.argv[1:] == ["--check"]:
    if table.read_bytes() != text:
        sys.exit(f"{table} is not what make_lengths.py writes: run it and commit the table")
    print(len(rows), "cases, the table is up to date")
else:
    table.write_bytes(text)
    print(len(rows), "cases")
