"""What the reference scripts of the tests share: the 80-bit value nearest to an exact rational,
written as varnholt-batch writes values, and the comparison of varnholt-batch's answers with the
answers the scripts compute themselves."""
import json
import subprocess
from fractions import Fraction

INF = "7fff8000000000000000"
NAN = "7fffc000000000000000"


def ext_hex(x, negative=False):
    """The extended value nearest to the rational x >= 0 (ties to even), as 20 hex digits."""
    sign = 0x8000 if negative else 0
    if x == 0:
        return f"{sign:04x}{0:016x}"
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    last = max(e - 63, -16445)  # the exponent of the last significand bit
    scaled = x / Fraction(2) ** last
    m = round(scaled)  # Python rounds a Fraction half to even
    if m == 2 ** 64:
        m //= 2
        last += 1
    # A subnormal that rounds up to 2^63 units is the smallest normal value, exponent 1.
    biased = last + 63 + 16383 if m >> 63 else 0
    if biased >= 0x7FFF:
        return f"{sign | 0x7FFF:04x}{1 << 63:016x}"
    return f"{sign | biased:04x}{m:016x}"


def compare_answers(command, requests, expected, key):
    """Sends the requests to varnholt-batch (command: its argument list, e.g. under Wine), one a
    line, and compares each answer's `key` with the expected value; prints the first ten that
    differ and a count. Returns the exit status: 0 when every answer is as expected."""
    run = subprocess.run(command, input=("\n".join(requests) + "\n").encode(), capture_output=True, check=True)
    answers = [line.rstrip("\r") for line in run.stdout.decode().split("\n")[:-1]]
    if len(answers) != len(requests):
        print(f"{len(answers)} answers to {len(requests)} requests")
        return 1
    wrong = [(r, json.loads(a).get(key), e) for r, a, e in zip(requests, answers, expected)
             if json.loads(a).get(key) != e]
    for request, got, want in wrong[:10]:
        print(f"{request}: got {got!r}, rules give {want!r}")
    print(f"{len(requests) - len(wrong)} passed, {len(wrong)} failed")
    return 1 if wrong else 0
