#!/usr/bin/env python3
"""Writes N mixed varnholt-batch requests (half reads, half writes) to standard output."""
import random
import struct
import sys

count = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
rng = random.Random(1)
texts = ["41,4", "1e3", "-0,125", " 12,5 ", "abc", "1.000,5", "73", "88,6", "174,210", "0"]
out = []
for i in range(count):
    if i % 2 == 0:
        out.append('{"read": "%s", "decimal": ",", "thousands": "."}' % rng.choice(texts))
    else:
        bits = struct.pack(">d", rng.uniform(-1000, 1000)).hex()
        out.append('{"write": "%s", "pattern": "%%5.%df", "decimal": ","}' % (bits, rng.choice([2, 3])))
sys.stdout.write("\n".join(out) + "\n")
