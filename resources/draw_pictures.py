#!/usr/bin/env python3
"""Draws the program's pictures with nothing but the standard library.

kolben.png / kolben.ico: 100 x 100, 24 bits per pixel, no transparency: a piston seen from the
side (crown with three ring grooves, skirt with the pin bore), black outline, grey shadow, white
ground. bild.png: 88 x 31 with an alpha channel: a crank, rod and piston on a clear ground.

The same piston as the desktop's icon, on a clear ground and with a translucent shadow, so that
it sits on a dark panel as well as on a light one: hicolor/NxN.png at the icon theme's sizes and
hicolor/scalable.svg for the Linux package, and shortcut.ico (16 to 256 px) for the Windows
installer's shortcuts and its entry among the installed programs. Each size is drawn afresh
with its edges on whole pixels, not scaled down from a larger one, so that small sizes stay sharp.

Run it to write the files beside it anew; with --check it writes nothing and fails when a
committed file differs from what it draws.
"""
import math
import pathlib
import struct
import sys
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


def png(img, alpha):
    """The PNG file of a picture given as rows of RGB (alpha=False) or RGBA tuples."""
    h, w = len(img), len(img[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    colour_type = 6 if alpha else 2
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(img):
    """One 24-bit image: a BMP without file header, height doubled for the (empty) AND mask."""
    h, w = len(img), len(img[0])
    row_bytes = (w * 3 + 3) // 4 * 4
    pixels = b"".join(
        b"".join(bytes((b, g, r)) for (r, g, b) in row) + b"\0" * (row_bytes - w * 3) for row in reversed(img))
    mask_row = ((w + 31) // 32) * 4
    mask = b"\0" * (mask_row * h)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 24, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    data = header + pixels + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 0, 0, 1, 24, len(data), 6 + 16) + data


def ico_with_alpha(images):
    """Several RGBA sizes in one icon file: 32-bit BMPs whose AND mask marks the clear pixels (for
    the shell's oldest code paths), and the 256 px size as PNG, as Windows stores it."""
    entries = []
    for img in images:
        h, w = len(img), len(img[0])
        if w >= 256:
            data = png(img, alpha=True)
        else:
            pixels = b"".join(b"".join(bytes((b, g, r, a)) for (r, g, b, a) in row) for row in reversed(img))
            mask_row = ((w + 31) // 32) * 4
            mask = bytearray()
            for row in reversed(img):
                bits = bytearray(mask_row)
                for x, p in enumerate(row):
                    if p[3] == 0:
                        bits[x // 8] |= 0x80 >> (x % 8)
                mask += bits
            header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
            data = header + pixels + bytes(mask)
        entries.append((w, h, data))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for w, h, data in entries:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in entries)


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


# The icon's piston, in the coordinates of the 100 x 100 picture above: the body's outer edge,
# the outline's width, the ring grooves (top edge, height), the pin bore (centre, outer radius,
# ring width) and the shadow's offset.
BODY = (20, 8, 76, 86)
OUTLINE = 3
GROOVES = ((18, 2), (25, 2), (32, 2))
BORE = (48, 60, 10, 3)
SHADOW = 6
SHADOW_RGBA = (0, 0, 0, 90)
LIGHT_RGBA, BLACK_RGBA, WHITE_RGBA = LIGHT + (255,), BLACK + (255,), WHITE + (255,)


def icon_shapes(size):
    """The piston's shapes at one pixel size, painted in order: rectangles ("rect", x0, y0, x1, y1)
    with their edges on whole pixels and every line at least one pixel wide, and rings and discs
    ("disc", cx, cy, r), ("ring", cx, cy, r, width) drawn with smooth edges. Below 24 px two
    grooves, a pixel apart, take the place of three, which would run into one black band."""
    k = size / 100

    def px(v):
        return int(math.floor(v * k + 0.5))

    def width(v):
        return max(1, px(v))

    x0, y0, x1, y1 = (px(v) for v in BODY)
    t = width(OUTLINE)
    s = width(SHADOW)
    shapes = [("rect", x0 + s, y0 + s, x1 + s, y1 + s, SHADOW_RGBA),
              ("rect", x0, y0, x1, y1, LIGHT_RGBA)]
    for (a, b, c, d) in ((x0, y0, x1, y0 + t), (x0, y1 - t, x1, y1), (x0, y0, x0 + t, y1), (x1 - t, y0, x1, y1)):
        shapes.append(("rect", a, b, c, d, BLACK_RGBA))
    grooves = GROOVES if size >= 24 else GROOVES[:2]
    top = max(px(GROOVES[0][0]), y0 + t + 1)
    step = max(px(GROOVES[1][0] - GROOVES[0][0]), width(GROOVES[0][1]) + 1)
    for i, (_, height) in enumerate(grooves):
        y = top + i * step
        shapes.append(("rect", x0, y, x1, y + width(height), BLACK_RGBA))
    _, cy, r, ring_width = BORE  # centred between the body's edges as they fall on pixels
    radius = max(r * k, 2.5)
    shapes.append(("disc", (x0 + x1) / 2, cy * k, radius, WHITE_RGBA))
    shapes.append(("ring", (x0 + x1) / 2, cy * k, radius, max(ring_width * k, 1.0), BLACK_RGBA))
    return shapes


def disc_coverage(x, y, cx, cy, r, n=8):
    """The share of pixel (x, y) inside the circle, by n x n samples near its edge."""
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if d <= r - 0.75:
        return 1.0
    if d >= r + 0.75:
        return 0.0
    inside = 0
    for i in range(n):
        for j in range(n):
            if (x + (i + 0.5) / n - cx) ** 2 + (y + (j + 0.5) / n - cy) ** 2 <= r * r:
                inside += 1
    return inside / (n * n)


def coverage(shape, x, y):
    kind = shape[0]
    if kind == "rect":
        _, x0, y0, x1, y1, _ = shape
        return max(0, min(x1, x + 1) - max(x0, x)) * max(0, min(y1, y + 1) - max(y0, y))
    if kind == "disc":
        _, cx, cy, r, _ = shape
        return disc_coverage(x, y, cx, cy, r)
    _, cx, cy, r, w, _ = shape
    return disc_coverage(x, y, cx, cy, r) - disc_coverage(x, y, cx, cy, r - w)


def render(shapes, size):
    """Paints the shapes, each over the ones before, on a clear square; straight (not
    premultiplied) RGBA of 8 bits."""
    img = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0.0  # premultiplied
            for shape in shapes:
                c = coverage(shape, x, y)
                if c <= 0:
                    continue
                sr, sg, sb, sa = shape[-1]
                alpha = c * sa / 255
                r = sr / 255 * alpha + r * (1 - alpha)
                g = sg / 255 * alpha + g * (1 - alpha)
                b = sb / 255 * alpha + b * (1 - alpha)
                a = alpha + a * (1 - alpha)
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a * 255), round(g / a * 255), round(b / a * 255), round(a * 255)))
        img.append(row)
    return img


def icon_svg():
    """The piston as a scalable icon, in the 100 x 100 picture's coordinates; lines drawn on
    the middle of the edges the raster sizes fill."""
    x0, y0, x1, y1 = BODY
    cx, cy, r, w = BORE
    h = OUTLINE / 2
    grey = "#%02x%02x%02x" % LIGHT
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">',
             '  <title>Varnholt</title>',
             f'  <rect x="{x0 + SHADOW}" y="{y0 + SHADOW}" width="{x1 - x0}" height="{y1 - y0}" '
             f'fill="#000000" fill-opacity="{SHADOW_RGBA[3] / 255:.3f}"/>',
             f'  <rect x="{x0 + h}" y="{y0 + h}" width="{x1 - x0 - OUTLINE}" height="{y1 - y0 - OUTLINE}" '
             f'fill="{grey}" stroke="#000000" stroke-width="{OUTLINE}"/>']
    for top, height in GROOVES:
        lines.append(f'  <rect x="{x0}" y="{top}" width="{x1 - x0}" height="{height}" fill="#000000"/>')
    lines.append(f'  <circle cx="{(x0 + x1) / 2:g}" cy="{cy}" r="{r - w / 2:g}" fill="#ffffff" '
                 f'stroke="#000000" stroke-width="{w}"/>')
    lines.append('</svg>')
    return "\n".join(lines) + "\n"


HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SHORTCUT_SIZES = (16, 24, 32, 48, 256)


def pictures():
    """Every file this script writes, by its path relative to this folder, with its bytes."""
    p = piston()
    files = {"kolben.png": png(p, alpha=False), "kolben.ico": ico(p), "bild.png": png(crank_picture(), alpha=True)}
    icons = {size: render(icon_shapes(size), size) for size in HICOLOR_SIZES}
    for size, img in icons.items():
        files[f"hicolor/{size}x{size}.png"] = png(img, alpha=True)
    files["hicolor/scalable.svg"] = icon_svg().encode()
    files["shortcut.ico"] = ico_with_alpha([icons[size] for size in SHORTCUT_SIZES])
    return files


if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    check = sys.argv[1:] == ["--check"]
    stale = []
    for name, data in pictures().items():
        path = here / name
        if check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(name)
        else:
            path.parent.mkdir(exist_ok=True)
            path.write_bytes(data)
    if stale:
        print("Not what draw_pictures.py draws (run it to write them anew): " + ", ".join(stale))
        sys.exit(1)
