#!/usr/bin/env python3
"""Generates the program's own system texture set.

Every file of the set (the table kRuns in windows/textures/CTextureFiles.cpp,
read from there so that the two never differ) is written as a small
Deflate-compressed 8-bit RGB TIFF named after the table's ".dat" name with
".tif". The pictures are at most 128 pixels on their longer side, with the
aspect of the slot; the texture loader stretches them to the slot's size.

Their content follows what the operators read of a slot: grey structures
for format code 0 (the second channel counts), colour with pure magenta as
the transparent part for code 1, colour for code 2, grey for code 3. The
patterns are drawn procedurally from a seed per file, so the output is the
same on every run.

usage: make_textures.py TABLE_SOURCE OUTPUT_FOLDER
"""
import math
import os
import random
import re
import struct
import sys
import zlib

MAX_SIDE = 128
MAGENTA = (255, 0, 255)


def read_table(source):
    """The runs of the C++ table, expanded into (group, name, w, h, code)."""
    text = open(source, encoding="utf-8").read()
    runs = re.findall(
        r'\{"(\w+)", (\d+), "(\w+)", (\d+), (\d+), (\d+), (\d+), (\d+), (true|false)\}', text)
    entries = []
    for group, _slot, prefix, count, digits, w, h, code, _bits in runs:
        count, digits, w, h, code = int(count), int(digits), int(w), int(h), int(code)
        if count == 0:
            entries.append((group, prefix + ".dat", w, h, code))
        else:
            for k in range(count):
                entries.append((group, "%s%0*d.dat" % (prefix, digits, k + 1), w, h, code))
    return entries


def write_tiff(path, width, height, rows):
    """An RGB 8-bit TIFF with one Deflate strip."""
    raw = b"".join(rows)
    data = zlib.compress(raw, 9)
    entries = []
    bps_offset = 8 + len(data)
    bps_offset += bps_offset & 1
    ifd_offset = bps_offset + 6
    tags = [
        (256, 3, 1, width),
        (257, 3, 1, height),
        (258, 3, 3, bps_offset),
        (259, 3, 1, 8),          # Adobe Deflate
        (262, 3, 1, 2),          # RGB
        (273, 4, 1, 8),          # the strip right after the header
        (277, 3, 1, 3),
        (278, 3, 1, height),
        (279, 4, 1, len(data)),
        (284, 3, 1, 1),
    ]
    for tag, kind, count, value in tags:
        if kind == 3 and count == 1:
            entries.append(struct.pack("<HHIHH", tag, kind, count, value, 0))
        else:
            entries.append(struct.pack("<HHII", tag, kind, count, value))
    with open(path, "wb") as f:
        f.write(struct.pack("<2sHI", b"II", 42, ifd_offset))
        f.write(data)
        if (8 + len(data)) & 1:
            f.write(b"\0")
        f.write(struct.pack("<HHH", 8, 8, 8))
        f.write(struct.pack("<H", len(entries)))
        f.write(b"".join(entries))
        f.write(struct.pack("<I", 0))


def clamp(v):
    return 0 if v < 0 else (255 if v > 255 else int(v))


class Noise:
    """Smooth value noise on a periodic lattice (tiles seamlessly)."""

    def __init__(self, rnd, cells):
        self.cells = cells
        self.grid = [[rnd.random() for _ in range(cells)] for _ in range(cells)]

    def row(self, v, us):
        c = self.cells
        fy = v * c
        y0 = int(fy) % c
        y1 = (y0 + 1) % c
        ty = fy - int(fy)
        ty = ty * ty * (3 - 2 * ty)
        g0, g1 = self.grid[y0], self.grid[y1]
        out = []
        for u in us:
            fx = u * c
            x0 = int(fx) % c
            x1 = (x0 + 1) % c
            tx = fx - int(fx)
            tx = tx * tx * (3 - 2 * tx)
            a = g0[x0] + (g0[x1] - g0[x0]) * tx
            b = g1[x0] + (g1[x1] - g1[x0]) * tx
            out.append(a + (b - a) * ty)
        return out


def grey_rows(kind, rnd, w, h):
    """Grey structures (format codes 0 and 3)."""
    us = [(x + 0.5) / w for x in range(w)]
    fine = Noise(rnd, 16)
    coarse = Noise(rnd, 4)
    freq = rnd.randint(4, 12)
    rows = []
    for y in range(h):
        v = (y + 0.5) / h
        n1 = fine.row(v, us)
        n2 = coarse.row(v, us)
        if kind in ("Fabric", "linen"):
            vals = [128 + 60 * math.sin(2 * math.pi * freq * u) * math.sin(2 * math.pi * freq * v) + 50 * (a - 0.5)
                    for u, a in zip(us, n1)]
        elif kind == "crack":
            vals = [255 - 230 * max(0.0, 1 - abs(a - 0.5) * 25) for a in n2]
        elif kind == "metal":
            vals = [110 + 90 * a + 30 * b for a, b in zip(fine.row(v * 0.05, us), n2)]
        elif kind == "wave":
            vals = [128 + 110 * math.sin(2 * math.pi * (freq * v + 0.3 * b)) for b in n2]
        elif kind in ("puzzle",):
            vals = [60 if (u * freq) % 1 < 0.04 or (v * freq) % 1 < 0.04 else 200 + 30 * a for u, a in zip(us, n1)]
        elif kind in ("bubble", "Bokeh", "bokeh", "pbrush", "Aquarell", "moon"):
            vals = []
            for u, a in zip(us, n1):
                d = math.hypot(u - 0.5, v - 0.5) * 2
                if kind == "pbrush":
                    d = math.hypot((u - 0.5) * 1.2, (v - 0.5) * 3)
                edge = max(0.0, 1 - d)
                if kind == "bubble":
                    vals.append(255 * edge ** 0.3 * (0.3 + 0.7 * d))
                elif kind == "moon":
                    vals.append((200 + 55 * a - 90 * (coarse.row(v, [u])[0] > 0.6)) if d < 0.9 else 0)
                else:
                    vals.append(255 * min(1.0, edge * 4) * (0.7 + 0.3 * a))
        elif kind == "Staub":
            vals = [255 if a > 0.93 else 0 for a in n1]
        else:  # paper, stone, structure, cubes, obscura and the rest: cloudy grain
            vals = [40 + 150 * b + 60 * a for a, b in zip(n1, n2)]
        rows.append(bytes(clamp(q) for val in vals for q in (val, val, val)))
    return rows


def colour_rows(kind, rnd, w, h, code):
    """Colour pictures; with code 1 magenta marks what stays transparent."""
    us = [(x + 0.5) / w for x in range(w)]
    noise = Noise(rnd, 8)
    hue = [rnd.randint(0, 255) for _ in range(3)]
    second = [rnd.randint(0, 255) for _ in range(3)]
    stripes = rnd.randint(2, 5)
    rows = []
    for y in range(h):
        v = (y + 0.5) / h
        n = noise.row(v, us)
        px = []
        for u, a in zip(us, n):
            d = math.hypot(u - 0.5, v - 0.5) * 2
            if kind == "flag":
                c = hue if int(v * stripes) % 2 == 0 else second
            elif kind in ("motiv_", "hwmotiv", "theme"):
                c = hue if d < 0.6 + 0.2 * a else (MAGENTA if code == 1 else second)
            elif kind == "frame":
                inner = 0.08 < u < 0.92 and 0.1 < v < 0.9
                c = MAGENTA if inner else (20, 20, 20)
            elif kind in ("vignette", "border"):
                c = MAGENTA if d < 0.7 else tuple(clamp(x * (1.4 - d)) for x in hue)
            elif kind in ("firework", "spot", "glow", "light"):
                t = max(0.0, 1 - d) ** 2
                c = tuple(clamp(x * t + 255 * t * t * a) for x in hue)
            elif kind == "laser":
                t = max(0.0, 1 - abs(v - 0.5 - 0.3 * (u - 0.5)) * 20)
                c = tuple(clamp(x * t) for x in hue)
            elif kind == "window":
                cell = (u * 3) % 1 < 0.85 and (v * 4) % 1 < 0.85
                c = tuple(clamp(x * (0.6 + 0.4 * a)) for x in (255, 240, 200)) if cell else (0, 0, 0)
            elif kind == "harmonic":
                c = hue if u < 0.34 else (second if u < 0.67 else tuple((p + q) // 2 for p, q in zip(hue, second)))
            elif kind == "snow":
                c = (255, 255, 255) if a > 0.8 else MAGENTA
            else:  # lierr, tone, fog, chalk, double and the rest: soft colour gradients
                t = 0.5 * u + 0.5 * a
                c = tuple(clamp(p + (q - p) * t) for p, q in zip(hue, second))
            if code == 2:
                c = tuple(x // 2 for x in c)
            px.extend(c)
        rows.append(bytes(px))
    return rows


def picture_size(w, h):
    scale = min(1.0, MAX_SIDE / max(w, h))
    return max(1, round(w * scale)), max(1, round(h * scale))


def kind_of(name):
    base = name[:-4].split("_", 1)[1]
    return base.rstrip("0123456789") or base


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    entries = read_table(sys.argv[1])
    out = sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for index, (group, name, w, h, code) in enumerate(entries):
        rnd = random.Random(index * 7919 + len(name))
        pw, ph = picture_size(w, h)
        kind = kind_of(name)
        if code in (0, 3):
            rows = grey_rows(kind, rnd, pw, ph)
        else:
            rows = colour_rows(kind, rnd, pw, ph, code)
        target = os.path.join(out, name[:-4] + ".tif")
        write_tiff(target + ".part", pw, ph, rows)
        os.replace(target + ".part", target)
    # The build's mark that the set is complete.
    with open(os.path.join(out, "textures.stamp"), "w") as f:
        f.write("%d\n" % len(entries))


if __name__ == "__main__":
    main()
