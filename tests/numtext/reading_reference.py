#!/usr/bin/env python3
"""Checks varnholt-batch's number reading against a second implementation of the same rules,
written here from the rules with exact rational arithmetic: the rounding to 28 significant digits
on the decimal digits, then the nearest 80-bit value (ties to even) of the exact fraction.
Usage: reading_reference.py COMMAND... (the command that runs varnholt-batch, e.g. under Wine)

Inputs, each under a decimal point (thousands ",") and with the point turned into a comma (a
decimal comma, thousands "."): every string of the decimal-string corpus; the exact midpoints
between neighbouring 80-bit values, normal and subnormal, which are ties when they have at most
28 significant digits and are decided by the 28-digit rounding when they have more; and texts
one unit of the last digit on either side of such midpoints.
"""
import json
import random
import re
import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from extended_reference import INF, NAN, compare_answers, ext_hex  # noqa: E402

CORPUS = Path(__file__).resolve().parent.parent / "data" / "decimal-strings.txt"
SEPARATORS = [(".", ","), (",", ".")]
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)  # subnormal midpoints have some 16,000 digits


NUMBER = re.compile(r"([+-]?)([0-9]*)(?:P([0-9]*))?(?:[eE](?:([0-9]+)|([+-])([0-9]*)))?")


def read(text, d, t):
    """The rules for reading a number text, with decimal separator d and thousands separator t;
    the value as 20 hex digits, or None when the text is not a number."""
    if t != d and t in text:
        return None
    if d != "." and "." in text:
        return None
    point = text.find(d)
    begin, end = 0, len(text)
    while begin < end and begin != point and ord(text[begin]) <= 32:
        begin += 1
    while end > begin and (point < 0 or end > point + 1) and ord(text[end - 1]) <= 32:
        end -= 1
    rest = text[begin:end]
    if len(rest) > 255:
        return None
    # The first D becomes "P", the only place a point can stand; a second D stays a stray one.
    if point >= begin and point < end:
        rest = rest[:point - begin] + "P" + rest[point - begin + 1:]
    negative = rest.startswith("-")
    word = rest[1:] if rest[:1] in ("+", "-") else rest
    if word.lower() == "inf":
        return ("ffff" if negative else "7fff") + "8000000000000000"
    if word.lower() == "nan":
        return NAN
    m = NUMBER.fullmatch(rest)
    if not m or rest in ("", "+", "-"):
        return None
    integer, fraction = m.group(2), m.group(3) or ""
    if m.group(4) is not None:
        exponent = int(m.group(4))
    elif m.group(5) is not None:
        exponent = int(m.group(6) or "0") * (-1 if m.group(5) == "-" else 1)
    else:
        exponent = 0
    digits = (integer + fraction).lstrip("0")
    scale = exponent - len(fraction)
    if not digits.rstrip("0"):
        return ext_hex(Fraction(0), negative)
    stripped = digits.rstrip("0")
    scale += len(digits) - len(stripped)
    digits = stripped
    if len(digits) > 28:
        kept, dropped = int(digits[:28]), digits[28:]
        if dropped[0] > "5" or (dropped[0] == "5" and (dropped[1:].strip("0") or kept % 2 == 1)):
            kept += 1
        scale += len(digits) - 28
        digits = str(kept)
    # Far outside the range, without building huge fractions.
    if scale + len(digits) - 1 > 4932:
        return ("ffff" if negative else "7fff") + "8000000000000000"
    if scale + len(digits) < -4960:
        return ext_hex(Fraction(0), negative)
    return ext_hex(Fraction(int(digits)) * Fraction(10) ** scale, negative)


def decimal(x):
    """The exact decimal text of a rational whose denominator is a power of two."""
    places = x.denominator.bit_length() - 1
    digits = str(x.numerator * 5 ** places).rjust(places + 1, "0")
    return (digits[:-places] + "." + digits[-places:]) if places else digits


def bump(text, delta):
    """The text with its last digit one unit up or down (texts that end in 0 or 9 are left)."""
    last = text[-1]
    if not last.isdigit() or last in "09":
        return None
    return text[:-1] + str(int(last) + delta)


def midpoints():
    rng = random.Random(20)
    texts = []
    # Integers past 2^64, where the midpoints are short.
    for _ in range(3000):
        m = rng.getrandbits(64) | (1 << 63)
        texts.append(str((2 * m + 1) << rng.randint(0, 30)))
    # Fractions, normal and subnormal: many digits, so the 28-digit rounding decides.
    for _ in range(2000):
        m = rng.getrandbits(64) | (1 << 63)
        e = rng.choice([rng.randint(-80, 0), rng.randint(-16445 - 64, -16380)])
        if e < -16445:  # subnormal: the last bit is fixed at 2^-16445
            m >>= -16445 - e
            e = -16445
        x = Fraction(2 * m + 1) / Fraction(2) ** (1 - e)
        text = decimal(x)
        if len(text) > 255:  # its first 40 significant digits, in the exponent form
            n, places = x.numerator * 5 ** (x.denominator.bit_length() - 1), x.denominator.bit_length() - 1
            digits = str(n)
            text = digits[:40] + "e" + str(len(digits) - 40 - places)
        texts.append(text)
    near = []
    for text in texts:
        for delta in (1, -1):
            b = bump(text, delta)
            if b:
                near.append(b)
    return texts + near


def main():
    corpus = CORPUS.read_text().split("\n")
    texts = [line for line in corpus if line] + midpoints()
    requests, expected = [], []
    for text in texts:
        for d, t in SEPARATORS:
            given = text.replace(".", d)
            requests.append(json.dumps({"read": given, "decimal": d, "thousands": t}))
            expected.append(read(given, d, t))
    return compare_answers(sys.argv[1:], requests, expected, "number")


if __name__ == "__main__":
    sys.exit(main())
