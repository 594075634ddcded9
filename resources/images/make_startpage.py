#!/usr/bin/env python3
"""Draws the start-page pictures "verdaneback.png" and "cinavoback.png" (a
lens iris of six blades on a transparent ground) beside this script.

Needs only the Python standard library; run it again after changing a shape.
The build copies the pictures into the program folder's "images" folder.
"""
import math
import os
import sys

# The PNG writer is shared with the cursor pictures.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cursors"))
from make_cursors import png  # noqa: E402

SIZE = 360
SAMPLES = 3
BLADES = 6


def iris(x, y, hue):
    """Colour (r, g, b, a in 0..1) of one sample; a = 0 outside the picture."""
    cx = cy = SIZE / 2.0
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    outer, rim, opening = 0.46 * SIZE, 0.405 * SIZE, 0.15 * SIZE
    if r > outer:
        return None
    if r > rim:
        shade = 0.55 + 0.25 * (dy / outer)
        return tuple(c * shade for c in (0.62, 0.60, 0.58)) + (1.0,)
    # The opening is a hexagon; the blades are twisted sectors around it.
    angle = math.atan2(dy, dx)
    sector = 2.0 * math.pi / BLADES
    local = (angle + math.pi) % sector - sector / 2.0
    hexagon = opening * math.cos(sector / 2.0) / math.cos(local)
    if r < hexagon:
        glow = 1.0 - r / hexagon
        return (0.20 + 0.55 * glow * hue[0], 0.20 + 0.55 * glow * hue[1], 0.22 + 0.55 * glow * hue[2], 1.0)
    twist = angle + 0.9 * (r - hexagon) / (rim - hexagon)
    blade = int(((twist + math.pi) % (2.0 * math.pi)) / sector) % BLADES
    shade = 0.30 + 0.05 * blade + 0.10 * (1.0 - r / rim)
    edge = ((twist + math.pi) % sector) / sector
    if edge < 0.06:
        shade *= 0.6
    return (shade * hue[0] + 0.08, shade * hue[1] + 0.08, shade * hue[2] + 0.08, 1.0)


def render(hue):
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = iris(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, hue)
                    if c:
                        for i in range(3):
                            acc[i] += c[i]
                        acc[3] += 1.0
            if acc[3]:
                row += bytes(min(255, int(255 * acc[i] / acc[3] + 0.5)) for i in range(3))
                row.append(int(255 * acc[3] / n + 0.5))
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    with open(path, "wb") as f:
        f.write(png(rows))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "verdaneback.png"), render((0.55, 0.85, 0.70)))
    write_png(os.path.join(here, "cinavoback.png"), render((0.90, 0.65, 0.45)))


if __name__ == "__main__":
    main()
