#!/usr/bin/env python3
"""Draws the program's 32 x 32 cursor pictures (black ink with a white rim on
a transparent ground) and writes them as PNG files beside this script.

Needs nothing beyond the Python standard library. Run it again after changing
a shape; the PNG files are kept in the repository and compiled into the
program as resources under ":/cursor/". Each shape keeps its hot spot (listed
with it) on the pixel the cursor acts on.
"""
import math
import os
import struct
import zlib

SIZE = 32
SAMPLES = 4  # per axis and pixel
RIM = 1.3    # width of the white rim around the ink, in pixels


# --- signed distance primitives (negative inside) -------------------------

def seg(ax, ay, bx, by, r):
    def d(x, y):
        vx, vy = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = max(0.0, min(1.0, (wx * vx + wy * vy) / (vx * vx + vy * vy)))
        return math.hypot(wx - t * vx, wy - t * vy) - r
    return d


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, r):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - r


def poly(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            best = min(best, seg(ax, ay, bx, by, 0.0)(x, y))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def dashed_ring(cx, cy, radius, r, dashes=8):
    base = ring(cx, cy, radius, r)

    def d(x, y):
        a = math.atan2(y - cy, x - cx) % (2 * math.pi)
        if int(a / (math.pi / dashes)) % 2:
            return 10.0
        return base(x, y)
    return d


# --- the pictures -----------------------------------------------------------
# Pixel centres lie at (i + 0.5, j + 0.5); a hot spot (hx, hy) is drawn around
# the point (hx + 0.5, hy + 0.5).

STAMP = dashed_ring(24.5, 24.5, 5.5, 0.7)

arrow = poly([(1.5, 0.5), (1.5, 17.5), (5.5, 13.5), (8.5, 20.5), (11, 19.5), (8, 12.5), (13.5, 12.5)])

pipette = union(
    seg(1.0, 29.0, 4.5, 25.5, 0.8),                # the tip at the hot spot (0, 29)
    seg(4.5, 25.5, 17, 13, 1.6),                   # glass tube
    seg(14, 10, 21, 17, 1.4),                      # collar
    seg(19, 12, 24, 7, 3.0),                       # rubber bulb
    disc(25.5, 5.5, 3.5),
)

palm = poly([(4, 8), (16, 8), (17, 15), (14, 19), (6, 19), (3, 14)])
closed_hand = union(
    palm,
    disc(5.5, 8.5, 2.3), disc(9, 7, 2.3), disc(12.5, 7, 2.3), disc(16, 8.5, 2.3),  # knuckles round (9, 9)
    seg(3, 12, 1.5, 9.5, 1.6),                                                       # thumb
)
open_hand = union(
    poly([(4, 10), (16, 10), (17, 16), (14, 20), (6, 20), (3, 15)]),
    seg(5.5, 10, 5.5, 4.5, 1.4), seg(8.5, 10, 8.5, 2.5, 1.4),
    seg(11.5, 10, 11.5, 2.5, 1.4), seg(14.5, 10, 14.5, 4.5, 1.4),
    seg(4, 14, 1.2, 10.5, 1.4),
)

cross = union(
    seg(16.5, 3, 16.5, 11, 0.6), seg(16.5, 20, 16.5, 28, 0.6),
    seg(4, 15.5, 12, 15.5, 0.6), seg(21, 15.5, 29, 15.5, 0.6),
    ring(16.5, 15.5, 3.2, 0.5),
    disc(16.5, 15.5, 0.7),                        # the hot spot (16, 15) itself
)

brush = union(
    poly([(2.5, 2.5), (9, 5), (7, 7), (5, 9)]),     # the brush tip at the hot spot (2, 2)
    seg(7.5, 7.5, 11, 11, 2.4),                    # ferrule
    seg(11, 11, 22, 22, 1.3),                      # handle
)
smudge = union(
    seg(6.5, 3.5, 9, 14, 1.4),                     # fingertip at the hot spot (6, 3)
    poly([(7, 9), (13, 7), (18, 16), (12, 21), (8, 18)]),
    seg(13, 18, 19, 24, 3.0),
)
ghost = union(
    poly([(3.5, 3.5), (11, 6), (6, 11)]),          # pointer at the hot spot (3, 3)
    cut(union(disc(17, 15, 7), poly([(10, 15), (24, 15), (24, 28), (21.5, 25), (19, 28), (16.5, 25), (14, 28),
                                     (12, 25), (10, 28)])),
        union(disc(14.5, 14.5, 1.3), disc(19.5, 14.5, 1.3))),
)
eraser = union(
    poly([(6.5, 5.5), (13.5, 5.5), (21, 13), (14, 13)]),          # corner at the hot spot (6, 5)
    cut(poly([(6.5, 5.5), (14, 13), (14, 20), (6.5, 12.5)]), disc(-10, -10, 1)),
    poly([(14, 13), (21, 13), (21, 20), (14, 20)]),
)
drag = union(
    seg(12.5, 3, 12.5, 22, 0.9), seg(3, 12.5, 22, 12.5, 0.9),
    poly([(12.5, 1), (16, 5), (9, 5)]), poly([(12.5, 24), (16, 20), (9, 20)]),
    poly([(1, 12.5), (5, 9), (5, 16)]), poly([(24, 12.5), (20, 9), (20, 16)]),
    disc(12.5, 12.5, 1.8),                         # centre at the hot spot (12, 12)
)
fill = union(
    cut(poly([(12, 6), (24, 12), (19, 23), (7, 17)]), poly([(13, 9), (21, 13), (18, 20), (10, 16)])),
    seg(12, 6, 15, 2, 1.0), seg(15, 2, 19, 4, 1.0),   # handle
    seg(8, 14, 10.5, 18, 1.2),                        # pouring lip
    disc(10.5, 21.5, 1.6),                            # the drop at the hot spot (10, 21)
)

CURSORS = {
    "Cursor_Arrow.png": arrow,
    "Cursor_Pipette.png": pipette,
    "Cursor_ClosedHand.png": closed_hand,
    "Cursor_OpenHand.png": open_hand,
    "Cursor_Cross.png": cross,
    "Cursor_Paint.png": brush,
    "Cursor_PaintStamp.png": union(brush, STAMP),
    "Cursor_Smooth.png": smudge,
    "Cursor_SmoothStamp.png": union(smudge, STAMP),
    "Cursor_DeGhost.png": ghost,
    "Cursor_Clear.png": eraser,
    "Cursor_ClearStamp.png": union(eraser, STAMP),
    "Cursor_DragDirection.png": drag,
    "Cursor_Fill.png": fill,
}


# --- rendering and PNG output -------------------------------------------------

def render(shape):
    rows = []
    for j in range(SIZE):
        row = bytearray()
        for i in range(SIZE):
            ink = rim = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    d = shape(i + (sx + 0.5) / SAMPLES, j + (sy + 0.5) / SAMPLES)
                    ink += d <= 0.0
                    rim += d <= RIM
            n = SAMPLES * SAMPLES
            a_ink, a_rim = ink / n, rim / n
            # black ink over a white rim
            alpha = a_ink + a_rim * (1.0 - a_ink)
            grey = 0 if alpha == 0 else round(255 * (a_rim * (1.0 - a_ink)) / alpha)
            row += bytes((grey, grey, grey, round(255 * alpha)))
        rows.append(bytes(row))
    return rows


def png(rows):
    """PNG file bytes of RGBA rows (4 bytes a pixel); the size comes from the rows."""
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, shape in CURSORS.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(png(render(shape)))


if __name__ == "__main__":
    main()
