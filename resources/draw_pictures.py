#!/usr/bin/env python3
"""Draws the program's two pictures with nothing but the standard library.

kolben.png / kolben.ico: 100 x 100, 24 bits per pixel, no transparency: a piston seen from the
side (crown with three ring grooves, skirt with the pin bore), black outline, grey shadow, white
ground. bild.png: 88 x 31 with an alpha channel: a crank, rod and piston on a clear ground.

Also writes hicolor/NxN.png, the piston at the icon theme's sizes for the Linux package. Run it
from this folder to write the files anew.
"""
import math
import struct
import zlib

WHITE, BLACK, GREY, LIGHT = (255, 255, 255), (0, 0, 0), (150, 150, 150), (225, 225, 225)


def canvas(w, h, colour):
    return [[colour for _ in range(w)] for _ in range(h)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(y0, 0), min(y1, len(img))):
        for x in range(max(x0, 0), min(x1, len(img[0]))):
            img[y][x] = colour


def outline(img, x0, y0, x1, y1, colour, t=2):
    rect(img, x0, y0, x1, y0 + t, colour)
    rect(img, x0, y1 - t, x1, y1, colour)
    rect(img, x0, y0, x0 + t, y1, colour)
    rect(img, x1 - t, y0, x1, y1, colour)


def disc(img, cx, cy, r, colour):
    for y in range(len(img)):
        for x in range(len(img[0])):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                img[y][x] = colour


def ring(img, cx, cy, r, t, colour):
    for y in range(len(img)):
        for x in range(len(img[0])):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r - t <= d <= r:
                img[y][x] = colour


def line(img, x0, y0, x1, y1, t, colour):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        disc_at(img, x, y, t / 2, colour)


def disc_at(img, cx, cy, r, colour):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if 0 <= y < len(img) and 0 <= x < len(img[0]) and (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                img[y][x] = colour


def png(path, img, alpha):
    h, w = len(img), len(img[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    colour_type = 6 if alpha else 2
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def ico(path, img):
    """One 24-bit image: a BMP without file header, height doubled for the (empty) AND mask."""
    h, w = len(img), len(img[0])
    row_bytes = (w * 3 + 3) // 4 * 4
    pixels = b"".join(
        b"".join(bytes((b, g, r)) for (r, g, b) in row) + b"\0" * (row_bytes - w * 3) for row in reversed(img))
    mask_row = ((w + 31) // 32) * 4
    mask = b"\0" * (mask_row * h)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 24, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    data = header + pixels + mask
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1))
        f.write(struct.pack("<BBBBHHII", w, h, 0, 0, 1, 24, len(data), 6 + 16))
        f.write(data)


def piston():
    img = canvas(100, 100, WHITE)
    # Shadow, offset to the lower right.
    rect(img, 26, 14, 82, 92, GREY)
    # Body: crown (top) and skirt, light grey inside a black outline.
    rect(img, 20, 8, 76, 86, LIGHT)
    outline(img, 20, 8, 76, 86, BLACK, 3)
    # Three ring grooves below the crown.
    for y in (18, 25, 32):
        rect(img, 20, y, 76, y + 2, BLACK)
    # Pin bore in the skirt.
    disc(img, 48, 60, 10, WHITE)
    ring(img, 48, 60, 10, 3, BLACK)
    return img


def crank_picture():
    clear = (0, 0, 0, 0)
    img = canvas(88, 31, clear)
    blue, dark = (40, 70, 140, 255), (20, 20, 20, 255)
    # Crank circle with its pin, the rod, and the piston at the right.
    ring(img, 14, 15.5, 12, 2, dark)
    disc(img, 14, 15.5, 2.5, dark)
    pin = (14 + 12 * math.cos(math.radians(-35)), 15.5 + 12 * math.sin(math.radians(-35)))
    disc(img, pin[0], pin[1], 2.5, blue)
    line(img, pin[0], pin[1], 52, 15.5, 3, blue)
    rect(img, 50, 6, 84, 26, (200, 200, 200, 255))
    outline(img, 50, 6, 84, 26, dark, 2)
    for x in (70, 74, 78):
        rect(img, x, 6, x + 1, 26, dark)
    disc(img, 56, 15.5, 3, dark)
    return img


def scaled(img, size):
    """Area-averaged resampling of a square picture to size x size."""
    n = len(img)
    out = []
    for y in range(size):
        row = []
        y0, y1 = y * n / size, (y + 1) * n / size
        for x in range(size):
            x0, x1 = x * n / size, (x + 1) * n / size
            acc, total = [0.0, 0.0, 0.0], 0.0
            for sy in range(int(y0), min(n, int(math.ceil(y1)))):
                wy = min(y1, sy + 1) - max(y0, sy)
                for sx in range(int(x0), min(n, int(math.ceil(x1)))):
                    w = wy * (min(x1, sx + 1) - max(x0, sx))
                    for c in range(3):
                        acc[c] += img[sy][sx][c] * w
                    total += w
            row.append(tuple(int(round(a / total)) for a in acc))
        out.append(row)
    return out


if __name__ == "__main__":
    p = piston()
    png("kolben.png", p, alpha=False)
    ico("kolben.ico", p)
    png("bild.png", crank_picture(), alpha=True)
    # The desktop icon theme's sizes, for the Linux package.
    for size in (32, 48, 64, 128, 256):
        png(f"hicolor/{size}x{size}.png", scaled(p, size), alpha=False)
