#!/usr/bin/env python3
"""Checks the icons an unpacked package installs into the hicolor theme: each size that is
expected is there, is a PNG of that size with an alpha channel, shows something, and has clear
corners (a square of background would show as a box on any panel but a white one); the scalable
icon is an SVG that parses, with a square view box. Argument: the unpacked package's root."""
import pathlib
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def read_png(path):
    """The width, height and rows of RGBA tuples of an 8-bit PNG, grey or RGB, with alpha."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"colour type {colour}, depth {depth}, interlace {interlace}: no alpha channel")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        previous = line
        if channels == 2:
            rows.append([(line[i], line[i], line[i], line[i + 1]) for i in range(0, stride, 2)])
        else:
            rows.append([tuple(line[i:i + 4]) for i in range(0, stride, 4)])
    return width, height, rows


def main():
    root = pathlib.Path(sys.argv[1]) / "usr/share/icons/hicolor"
    faults = []
    for size in SIZES:
        path = root / f"{size}x{size}/apps/varnholt.png"
        try:
            width, height, rows = read_png(path)
        except (OSError, ValueError) as e:
            faults.append(f"{path}: {e}")
            continue
        if (width, height) != (size, size):
            faults.append(f"{path}: {width} x {height}")
            continue
        corners = [rows[0][0], rows[0][-1], rows[-1][0], rows[-1][-1]]
        if any(p[3] != 0 for p in corners):
            faults.append(f"{path}: corners not clear: {corners}")
        if not any(p[3] == 255 for row in rows for p in row):
            faults.append(f"{path}: no opaque pixel")
    svg = root / "scalable/apps/varnholt.svg"
    try:
        element = ElementTree.parse(svg).getroot()
        box = element.get("viewBox", "").split()
        if element.tag != "{http://www.w3.org/2000/svg}svg" or len(box) != 4 or box[2] != box[3]:
            faults.append(f"{svg}: not an SVG with a square view box")
    except (OSError, ElementTree.ParseError) as e:
        faults.append(f"{svg}: {e}")
    extra = sorted(p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_file()
                   and p.parent.parent.name not in {f"{s}x{s}" for s in SIZES} | {"scalable"})
    if extra:
        faults.append(f"icons at sizes the theme does not use: {extra}")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"icons ok: {len(SIZES)} sizes with clear corners and a scalable one")


if __name__ == "__main__":
    main()
