#!/usr/bin/env python3
"""Draws the benchmark window's pictures beside this script:

- "Benchmark1.png": an RGB panorama of 3840 x 768 pixels (a mountain range
  under an evening sky, a lake with reflections, a village of small houses),
  with smooth areas, fine detail and strong edges, so that each operator of
  the benchmark has something to work on;
- "Tacho.png": the 63 x 63 gauge face (a dial with a red, yellow and green
  scale from -120 to +120 degrees); the window draws the needle itself;
- "Star000.png" ... "Star100.png": 16 x 16 stars filled to 0, 25, 50, 75 and
  100 per cent from the left.

Needs only the Python standard library; run it again after changing a shape.
The windows library embeds the pictures under ":/images/".
"""
import math
import os
import random
import struct
import zlib

WIDTH, HEIGHT = 3840, 768
HORIZON = 430


def png(rows, channels):
    """PNG bytes of rows of 8-bit pixels with 3 (RGB) or 4 (RGBA) channels."""
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    colour_type = 2 if channels == 3 else 6
    header = struct.pack(">IIBBBBB", len(rows[0]) // channels, len(rows), 8, colour_type, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def ridge(x, seed, scale, octaves):
    """A mountain profile: a sum of sines with fixed phases."""
    h = 0.0
    amp = 1.0
    freq = 1.0 / scale
    for o in range(octaves):
        h += amp * math.sin(x * freq * 2 * math.pi + seed * (o + 1) * 1.7)
        amp *= 0.5
        freq *= 2.1
    return h


def panorama():
    rnd = random.Random(7)
    far = [HORIZON - 150 - 70 * ridge(x, 1.0, 900.0, 6) for x in range(WIDTH)]
    near = [HORIZON - 60 - 50 * ridge(x, 2.3, 500.0, 7) for x in range(WIDTH)]
    # Houses along the shore: left edge, width, height, roof colour.
    houses = []
    x = 40
    while x < WIDTH - 60:
        w = rnd.randint(24, 60)
        houses.append((x, w, rnd.randint(20, 46), rnd.choice([(150, 40, 30), (90, 60, 50), (60, 70, 90)])))
        x += w + rnd.randint(30, 260)
    house_at = [None] * WIDTH
    for h in houses:
        for xx in range(h[0], h[0] + h[1]):
            house_at[xx] = h
    # Fixed noise for grass and water ripples.
    noise = [rnd.randint(-12, 12) for _ in range(4096)]

    rows = []
    for y in range(HEIGHT):
        row = bytearray(WIDTH * 3)
        sky_t = y / HORIZON
        for x in range(WIDTH):
            if y < HORIZON:
                # Sky: deep blue at the top, warm glow near the horizon, a sun.
                r = 40 + 200 * sky_t * sky_t
                g = 60 + 120 * sky_t
                b = 140 + 60 * (1 - sky_t)
                dx, dy = x - 2600, y - 330
                d2 = dx * dx + dy * dy
                if d2 < 3600:
                    r, g, b = 255, 240, 190
                elif d2 < 40000:
                    glow = 1 - d2 / 40000.0
                    r += 60 * glow
                    g += 40 * glow
                if y > far[x]:
                    shade = (y - far[x]) / 200.0
                    r, g, b = 90 - 30 * shade, 100 - 30 * shade, 130 - 20 * shade
                    if y < far[x] + 18 and far[x] < HORIZON - 170:
                        r, g, b = 235, 238, 245  # snow on the high peaks
                if y > near[x]:
                    n = noise[(x * 7 + y * 13) & 4095]
                    r, g, b = 40 + n, 70 + n + (y - near[x]) * 0.2, 35 + n
                h = house_at[x]
                if h and y > HORIZON - h[2] and y <= HORIZON:
                    top = HORIZON - h[2]
                    roof = y < top + 10
                    if roof:
                        r, g, b = h[3]
                    else:
                        r, g, b = 210, 200, 180
                        if (x - h[0]) % 14 in (4, 5, 6, 7) and (y - top) % 14 in (5, 6, 7, 8):
                            r, g, b = 250, 220, 120  # lit windows
            else:
                # Lake: a darkened mirror of the scene with ripples.
                my = 2 * HORIZON - y
                ripple = int(3 * math.sin(y * 0.9 + x * 0.013))
                sx = min(max(x + ripple, 0), WIDTH - 1)
                depth = (y - HORIZON) / (HEIGHT - HORIZON)
                if my > near[sx]:
                    r, g, b = 30, 55, 40
                elif my > far[sx]:
                    r, g, b = 70, 80, 110
                else:
                    t = max(my, 0) / HORIZON
                    r, g, b = 40 + 200 * t * t, 60 + 120 * t, 140 + 60 * (1 - t)
                k = 0.55 - 0.25 * depth
                n = noise[(x * 3 + y * 29) & 4095] * 0.5
                r, g, b = r * k + 10 + n, g * k + 20 + n, b * k + 45 + n
            i = 3 * x
            row[i] = clamp(r)
            row[i + 1] = clamp(g)
            row[i + 2] = clamp(b)
        rows.append(bytes(row))
    return rows


def supersample(size, colour_of, samples=4):
    """RGBA rows of a small picture; colour_of(x, y) gives (r, g, b, a) in 0..1 or None."""
    rows = []
    n = samples * samples
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0] * 4
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_of(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples)
                    if c:
                        for i in range(3):
                            acc[i] += c[i] * c[3]
                        acc[3] += c[3]
            if acc[3] > 0:
                row += bytes(clamp(255 * acc[i] / acc[3] + 0.5) for i in range(3))
                row.append(clamp(255 * acc[3] / n + 0.5))
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    return rows


def tacho():
    size = 63
    c = size / 2.0

    def colour(x, y):
        dx, dy = x - c, y - c
        r = math.hypot(dx, dy)
        if r > 31:
            return None
        if r > 29:
            return (0.75, 0.75, 0.78, 1.0)  # rim
        # Angle clockwise from straight up, in degrees.
        a = math.degrees(math.atan2(dx, -dy))
        if 22 < r < 28 and -120 <= a <= 120:
            f = (a + 120) / 120.0
            if f < 1:
                col = (1.0, f, 0.0)
            else:
                col = (2.0 - f, 1.0, 0.0)
            # Ticks every 30 degrees.
            if abs(((a + 120) % 30) - 15) > 13.5:
                return (0.95, 0.95, 0.95, 1.0)
            return col + (1.0,)
        if r < 3:
            return (0.2, 0.2, 0.2, 1.0)
        return (0.10, 0.10, 0.12, 0.85)

    return supersample(size, colour)


def star(fill):
    size = 16
    c = size / 2.0
    outer, inner = 7.6, 3.1
    points = []
    for i in range(10):
        a = math.pi / 5 * i - math.pi / 2
        rad = outer if i % 2 == 0 else inner
        points.append((c + rad * math.cos(a), c + 0.5 + rad * math.sin(a)))

    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    edge = 0.5 + (size - 1) * fill

    def colour(x, y):
        if not inside(x, y):
            return None
        if x < edge and fill > 0:
            return (1.0, 0.78, 0.10, 1.0)
        return (0.55, 0.55, 0.58, 1.0)

    return supersample(size, colour)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "Benchmark1.png"), "wb") as f:
        f.write(png(panorama(), 3))
    with open(os.path.join(here, "Tacho.png"), "wb") as f:
        f.write(png(tacho(), 4))
    for percent in (0, 25, 50, 75, 100):
        with open(os.path.join(here, "Star%03d.png" % percent), "wb") as f:
            f.write(png(star(percent / 100.0), 4))


if __name__ == "__main__":
    main()
