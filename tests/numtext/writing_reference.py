#!/usr/bin/env python3
"""Checks varnholt-batch's number writing against a second implementation of the same rules,
written here from the rules with exact decimal arithmetic (Python's Decimal holds every double's
expansion exactly). Usage: writing_reference.py PATH_TO_VARNHOLT_BATCH

Inputs: random bit patterns (every kind of double), ordinary values, values with few decimals,
values just below and above a rounding tie, and doubles for which the second raising case
(a dropped 4, nines, then an 8 or 9 second-last) decides the last written digit.
"""
import json
import random
import struct
import sys
from decimal import Decimal, getcontext
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from extended_reference import compare_answers  # noqa: E402

getcontext().prec = 2000


def kept_digits(x):
    """The exact expansion of |x| rounded to 21 significant digits (ties to even, zeros made by
    a carry dropped), and the number of digits before the point."""
    if x == 0:
        return "", 0
    sign, digit_tuple, exponent = Decimal(abs(x)).as_tuple()
    full = "".join(map(str, digit_tuple))
    stripped = full.rstrip("0")
    exponent += len(full) - len(stripped)
    full = stripped.lstrip("0")
    point = len(full) + exponent
    if len(full) > 21:
        first, rest = full[21], full[22:]
        up = first > "5" or (first == "5" and (rest.strip("0") != "" or int(full[20]) % 2 == 1))
        kept = list(full[:21])
        if up:
            i = 21
            while i > 0 and kept[i - 1] == "9":
                i -= 1
            if i == 0:
                kept = ["1"]
                point += 1
            else:
                kept = kept[:i]
                kept[i - 1] = str(int(kept[i - 1]) + 1)
        full = "".join(kept)
    return full, point


def at(kept, i):
    return int(kept[i]) if 0 <= i < len(kept) else 0


def raise_last(kept, i):
    """Whether the last written digit goes up when the kept digits are cut before index i."""
    first = at(kept, i)
    if first >= 5:
        return True
    n = len(kept)
    if first != 4 or i < 0 or n - 3 < i + 1:
        return False
    return all(kept[j] == "9" for j in range(i + 1, n - 2)) and kept[n - 2] in "89"


def write(x, p, d=","):
    """The text of the double x with p decimals and the decimal separator d."""
    if x != x:
        return "  Nan"
    if x in (float("inf"), float("-inf")):
        return " +Inf" if x > 0 else " -Inf"
    negative = struct.pack(">d", x)[0] & 0x80 != 0
    kept, point = kept_digits(x)
    int_len = max(point, 1)
    run = ["0"] * (int_len + p)
    for j, c in enumerate(kept):
        if 0 <= int_len - point + j < int_len + p:
            run[int_len - point + j] = c
    if raise_last(kept, point + p):
        i = len(run)
        while i > 0 and run[i - 1] == "9":
            run[i - 1] = "0"
            i -= 1
        if i == 0:
            run.insert(0, "1")
        else:
            run[i - 1] = str(int(run[i - 1]) + 1)
    int_digits = len(run) - p
    sign = "-" if negative else ""
    if len(sign) + int_digits + 1 + p > 255:
        a, b, n = at(kept, 0), at(kept, 1), point - 1
        if raise_last(kept, 2):
            a, b = (a, b + 1) if b < 9 else ((a + 1, 0) if a < 9 else (1, 0))
            n += 1 if (a, b) == (1, 0) and at(kept, 0) == 9 else 0
        return f"{sign}{a}{d}{b}E{'+' if n >= 0 else '-'}{abs(n):04d}"
    return (sign + "".join(run[:int_digits]) + d + "".join(run[int_digits:])).rjust(5)


# Doubles whose third decimal is raised by the second case (found by searching x.xxx5 values).
SECOND_CASE = [1011.7985, 1006.5485, 1011.0485, 1018.6735, 1003.2985, 1020.2985, 1014.5485, 1021.1735, 1011.5485, 1001.4235, 1003.9235, 1009.7985, 1007.6735, 1007.9235, 1019.1735, 1016.9235, 1010.0485, 1021.9235, 1005.4235, 1021.4235, 1022.4235]


def inputs():
    rng = random.Random(7)
    values = list(SECOND_CASE) + [-v for v in SECOND_CASE]
    for _ in range(20000):
        r = rng.random()
        if r < 0.3:
            values.append(struct.unpack(">d", struct.pack(">Q", rng.getrandbits(64)))[0])
        elif r < 0.6:
            values.append(rng.uniform(-1000, 1000))
        elif r < 0.8:
            values.append(round(rng.uniform(-100, 100), rng.randint(0, 6)))
        else:
            tie = rng.choice([0.0005, 0.00049999999999, 0.005, 0.0049999999999])
            values.append((rng.randint(0, 99999) / 1000 + tie) * rng.choice([1, -1]))
    return values


def main():
    values = inputs()
    requests, expected = [], []
    for v in values:
        for pattern, p in (("%5.2f", 2), ("%5.3f", 3)):
            requests.append(json.dumps({"write": struct.pack(">d", v).hex(), "pattern": pattern, "decimal": ","}))
            expected.append(write(v, p))
    return compare_answers([sys.argv[1]], requests, expected, "text")


if __name__ == "__main__":
    sys.exit(main())
