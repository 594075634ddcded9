#!/usr/bin/env python3
"""Draws the program's 16 x 16 theme icons and writes them as PNG files into
silk/16x16/ beside this script, together with the theme's index.theme.

Needs nothing beyond the Python standard library. The pictures are simple
shapes (signed distance functions, 4 x 4 samples per pixel) in a few flat
colours; run the script again after changing a shape. The PNG files are kept
in the repository and compiled into the program as the icon theme "silk"
(resource folder ":/icons/silk").
"""
import math
import os
import sys

# The distance primitives are shared with the cursor pictures.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cursors"))
from make_cursors import cut, disc, png, poly, ring, seg, union  # noqa: E402

SIZE = 16
SAMPLES = 4

# --- palette ---------------------------------------------------------------
INK = (52, 52, 56)
PAPER = (244, 244, 240)
BLUE = (66, 133, 214)
GREEN = (70, 160, 80)
RED = (210, 70, 60)
ORANGE = (230, 150, 40)
YELLOW = (240, 200, 60)
GREY = (150, 150, 150)
PURPLE = (140, 90, 190)
TEAL = (40, 160, 160)
BROWN = (170, 120, 70)


# --- more distance primitives (negative inside) ------------------------------

def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def frame(x0, y0, x1, y1, w=1.0):
    outer, inner = box(x0, y0, x1, y1), box(x0 + w, y0 + w, x1 - w, y1 - w)
    return lambda x, y: max(outer(x, y), -inner(x, y))


def arc(cx, cy, radius, r, a0, a1):
    """Ring segment from angle a0 to a1 (degrees, counter-clockwise, y up)."""
    def d(x, y):
        a = math.degrees(math.atan2(-(y - cy), x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        inside = lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
        if inside:
            return abs(math.hypot(x - cx, y - cy) - radius) - r
        pts = [(cx + radius * math.cos(math.radians(t)), cy - radius * math.sin(math.radians(t))) for t in (lo, hi)]
        return min(math.hypot(x - px, y - py) for px, py in pts) - r
    return d


# --- a 3 x 5 pixel font for digits and a few letters --------------------------

FONT = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    "A": ["010", "101", "111", "101", "101"], "i": ["010", "000", "010", "010", "010"],
    "+": ["000", "010", "111", "010", "000"], "?": ["111", "001", "011", "000", "010"],
    "p": ["110", "101", "110", "100", "100"], "E": ["111", "100", "110", "100", "111"],
}


def text(chars, x0, y0, cell=1.0):
    """Pixel letters with their top left corner at (x0, y0); each font pixel is cell wide."""
    rects = []
    x0, y0 = math.floor(x0), math.floor(y0)  # letters sit on whole pixels
    for k, ch in enumerate(chars):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    px = x0 + (k * 4 + col) * cell
                    py = y0 + row * cell
                    rects.append(box(px, py, px + cell, py + cell))
    return union(*rects)


# --- motifs --------------------------------------------------------------------

def page():
    return [(poly([(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)]), INK),
            (poly([(4, 2), (9.5, 2), (12, 4.5), (12, 14), (4, 14)]), PAPER)]


def folder(color=YELLOW):
    return [(box(1, 4, 15, 14, 1), BROWN), (box(2, 3, 7, 6, 0.8), BROWN), (box(2, 6, 14, 13, 0.5), color)]


def floppy(color=BLUE):
    return [(box(2, 2, 14, 14, 1), color), (box(4.5, 2, 11.5, 6.5), PAPER), (box(9, 3, 10.5, 5.5), INK),
            (box(4, 9, 12, 14), PAPER)]


def picture():
    return [(box(1, 3, 15, 13), INK), (box(2, 4, 14, 12), (150, 200, 240)),
            (poly([(2, 12), (6, 7), (9, 10), (11, 8), (14, 12)]), GREEN), (disc(11.5, 6, 1.3), YELLOW)]


def arrow_right(color, y=8.0, x0=3.0, x1=13.0):
    return [(union(seg(x0, y, x1 - 3, y, 1.1), poly([(x1 - 4, y - 3.5), (x1 + 0.5, y), (x1 - 4, y + 3.5)])), color)]


def arrow_down(color):
    return [(union(seg(8, 2, 8, 9, 1.2), poly([(3.5, 8), (12.5, 8), (8, 13.5)])), color), (box(3, 13.5, 13, 15), color)]


def bars(colors=(BLUE, GREEN, ORANGE)):
    return [(box(2, 9, 5, 15), colors[0]), (box(6.5, 4, 9.5, 15), colors[1]), (box(11, 7, 14, 15), colors[2]),
            (box(1, 14.5, 15, 15.5), INK)]


def badge(letter, color, fg=(255, 255, 255)):
    return [(disc(8, 8, 7), color), (text(letter, 6.5, 3.5, 1.0), fg)] if len(letter) == 1 else []


def swatch(color, label=None):
    layers = [(box(1, 1, 15, 15, 2), INK), (box(2, 2, 14, 14, 1.5), color)]
    if label:
        layers.append((box(4.5, 3.5, 11.5, 12.5, 1), (255, 255, 255)))
        layers.append((text(label, 6.5, 5.5, 1.0) if len(label) == 1 else text(label, 4.5, 5.5, 1.0), INK))
    return layers


def undo_arrow(color):
    return [(arc(8, 9, 4.5, 1.1, 270, 180), color), (poly([(0.5, 8), (7, 8), (3.5, 12.5)]), color)]


def window(x0, y0, x1, y1, color=BLUE):
    return [(box(x0, y0, x1, y1), INK), (box(x0 + 1, y0 + 2.5, x1 - 1, y1 - 1), PAPER), (box(x0 + 1, y0 + 1, x1 - 1, y0 + 2.5), color)]


def gear(color=GREY):
    teeth = [seg(8 + 5 * math.cos(math.radians(a)), 8 + 5 * math.sin(math.radians(a)),
                 8 + 7 * math.cos(math.radians(a)), 8 + 7 * math.sin(math.radians(a)), 1.3) for a in range(0, 360, 45)]
    return [(cut(union(disc(8, 8, 5.2), *teeth), disc(8, 8, 2)), color)]


def letter_a(color=INK, cell=2.0):
    return [(text("A", 2, 3, cell), color)]


# --- the icon set ---------------------------------------------------------------

def icons():
    s = {}
    s["newProject"] = [(box(1, 2, 15, 14, 1), INK), (box(2, 3, 14, 13, 0.5), PAPER), (poly([(8, 4), (13, 8), (3, 8)]), RED),
                       (box(4.5, 8, 11.5, 12), ORANGE), (box(7, 9.5, 9, 12), BROWN)]
    s["openProject"] = folder() + [(poly([(9, 7), (14, 10), (9, 13)]), GREEN)]
    for n, c in zip("123", (BLUE, GREEN, ORANGE)):
        s["Example" + n] = page() + [(text(n, 7, 6, 1.0), c)]
    s["saveProject"] = floppy()
    s["saveProjectAs"] = floppy(TEAL) + [(seg(9, 12, 14, 7, 1), ORANGE)]
    s["loadImage"] = picture() + [(disc(4, 11, 3), GREEN), (seg(4, 9, 4, 13, 0.7), PAPER), (seg(2, 11, 6, 11, 0.7), PAPER)]
    s["batchbrowser"] = [(box(1, 1, 7, 7), BLUE), (box(9, 1, 15, 7), GREEN), (box(1, 9, 7, 15), ORANGE), (box(9, 9, 15, 15), PURPLE)]
    # The batch window: a stack of three pictures, and its card menu.
    s["batch"] = [(box(5, 1, 15, 9, 0.5), GREY), (box(3, 4, 13, 12, 0.5), BLUE), (box(1, 7, 11, 15, 0.5), PAPER),
                  (frame(1, 7, 11, 15, 0.8), INK), (poly([(2.5, 14), (5.5, 10), (8.5, 14)]), GREEN)]
    s["BatchSeriesLoad"] = folder() + [(poly([(9, 7), (14, 10), (9, 13)]), BLUE)]
    s["BatchSeriesDeactivate"] = picture() + [(disc(12, 12, 3.5), GREY), (seg(10, 12, 14, 12, 0.8), PAPER)]
    s["BatchSeriesDelete"] = picture() + [(seg(9.5, 9.5, 14.5, 14.5, 1.1), RED), (seg(9.5, 14.5, 14.5, 9.5, 1.1), RED)]
    # The card menu's image entries: into a new series, cut, paste, remove.
    s["BatchSeriesNew"] = picture() + [(disc(12, 12, 3.5), GREEN), (seg(10, 12, 14, 12, 0.8), PAPER),
                                       (seg(12, 10, 12, 14, 0.8), PAPER)]
    s["BatchImageCut"] = [(seg(4, 2, 10.5, 11, 1.0), GREY), (seg(12, 2, 5.5, 11, 1.0), GREY),
                          (disc(4.5, 12.5, 2.4), RED), (disc(4.5, 12.5, 1.2), PAPER),
                          (disc(11.5, 12.5, 2.4), RED), (disc(11.5, 12.5, 1.2), PAPER)]
    s["BatchImagePaste"] = [(box(2, 2, 12, 15, 1), BROWN), (box(3.5, 4, 10.5, 14), PAPER), (box(4.5, 1, 9.5, 4, 0.8), GREY),
                            (box(7, 7, 15, 15), INK), (box(8, 8, 14, 14), (150, 200, 240)),
                            (poly([(8, 14), (10.5, 10.5), (14, 14)]), GREEN)]
    s["BatchImageDelete"] = [(box(1, 3, 11, 11), INK), (box(2, 4, 10, 10), (150, 200, 240)),
                             (poly([(2, 10), (5, 6.5), (8, 10)]), GREEN),
                             (seg(9.5, 9.5, 14.5, 14.5, 1.1), RED), (seg(9.5, 14.5, 14.5, 9.5, 1.1), RED)]
    s["History"] = [(disc(8, 8, 7), INK), (disc(8, 8, 6), PAPER), (seg(8, 8, 8, 4, 0.8), INK), (seg(8, 8, 11, 9.5, 0.8), RED)]
    s["saveResultImage"] = picture() + [(box(8, 8, 15, 15, 1), BLUE), (box(10, 8, 13, 10.5), PAPER)]
    s["ErgebnisbildDrucken"] = [(box(4, 1, 12, 6), PAPER), (frame(4, 1, 12, 6, 0.8), INK), (box(1, 6, 15, 12, 1), GREY),
                                (box(4, 10, 12, 15), PAPER), (frame(4, 10, 12, 15, 0.8), INK), (disc(13, 8, 0.8), GREEN)]
    s["Clipboard"] = [(box(2, 2, 14, 15, 1), BROWN), (box(3.5, 4, 12.5, 14), PAPER), (box(5.5, 1, 10.5, 4, 0.8), GREY),
                      (seg(5, 7, 11, 7, 0.5), INK), (seg(5, 9.5, 11, 9.5, 0.5), INK), (seg(5, 12, 9, 12, 0.5), INK)]
    s["sendResultImageToOrmanda"] = [(disc(8, 8, 7), TEAL)] + arrow_right(PAPER)
    s["sendResultImageTo_menu"] = window(1, 2, 11, 12, GREEN) + arrow_right(ORANGE, 11, 6, 15)
    s["UndoSpeichern"] = undo_arrow(GREEN) + [(disc(12.5, 12.5, 2.5), BLUE)]
    s["UndoLaden"] = undo_arrow(BLUE)
    for level in range(10):
        label = "%02d" % (level + 1)
        s["UndoLaden%s" % label] = undo_arrow(BLUE) + [(box(6, 8, 16, 16, 1), INK), (text(label, 7.5, 9.5, 1.0), PAPER)]
    s["UndoLaden10p"] = undo_arrow(BLUE) + [(box(6, 8, 16, 16, 1), RED), (text("+", 9.5, 9.5, 1.0), PAPER)]
    s["Timeline"] = [(seg(1.5, 8, 14.5, 8, 0.8), INK), (disc(3.5, 8, 2), BLUE), (disc(8, 8, 2), GREEN), (disc(12.5, 8, 2), ORANGE)]
    s["TimelineLoad"] = [(box(2, 10, 14, 15, 1), INK)] + arrow_down(BLUE)
    s["TimelineEdit"] = [(box(2, 12.5, 14, 14.5), GREY), (seg(4, 11, 12, 3, 1.6), ORANGE), (seg(3.2, 11.8, 4.2, 10.8, 1.6), INK)]
    s["TimelineDelete"] = [(seg(3.5, 3.5, 12.5, 12.5, 1.6), RED), (seg(12.5, 3.5, 3.5, 12.5, 1.6), RED)]
    s["SequencePlayer"] = [(box(1, 2, 15, 14, 1), INK), (poly([(6, 5), (11.5, 8), (6, 11)]), GREEN)]
    s["SequencePlay"] = [(poly([(4, 2), (13, 8), (4, 14)]), GREEN)]
    s["SequenceForward"] = [(poly([(2, 3), (8, 8), (2, 13)]), BLUE), (poly([(8, 3), (14, 8), (8, 13)]), BLUE)]
    s["SequenceBackward"] = [(poly([(14, 3), (8, 8), (14, 13)]), BLUE), (poly([(8, 3), (2, 8), (8, 13)]), BLUE)]
    s["SequenceFlipFlop"] = [(seg(3, 8, 13, 8, 1.2), INK), (poly([(1, 8), (5, 4.5), (5, 11.5)]), BLUE),
                             (poly([(15, 8), (11, 4.5), (11, 11.5)]), BLUE)]
    s["SequenceEnableBlend"] = [(box(1, 3, 10, 13, 1), BLUE), (box(6, 3, 15, 13, 1), ORANGE),
                                (box(6, 3, 10, 13), GREEN)]
    s["panorama"] = [(box(0.5, 5, 15.5, 11), INK), (box(1.5, 6, 14.5, 10), (150, 200, 240)),
                     (poly([(1.5, 10), (5, 7), (8, 9), (11, 6.5), (14.5, 10)]), GREEN)]
    s["CompareWindow"] = [(box(1, 2, 8, 14), BLUE), (box(8, 2, 15, 14), ORANGE), (seg(8, 1, 8, 15, 0.6), INK)]
    s["ProgramQuit"] = [(arc(8, 8.5, 5.5, 1.2, 120, 60), RED), (seg(8, 1.5, 8, 8, 1.2), RED)]
    s["postProcessing"] = [(seg(4, 2, 4, 14, 0.6), INK), (seg(8, 2, 8, 14, 0.6), INK), (seg(12, 2, 12, 14, 0.6), INK),
                           (box(2.5, 9, 5.5, 11.5, 0.5), ORANGE), (box(6.5, 4, 9.5, 6.5, 0.5), GREEN), (box(10.5, 7, 13.5, 9.5, 0.5), BLUE)]
    s["rawdevelopment"] = [(disc(8, 8, 7), INK), (disc(8, 8, 5.5), GREY),
                           (poly([(8 + 4 * math.cos(math.radians(a)), 8 + 4 * math.sin(math.radians(a))) for a in range(0, 360, 60)]), INK),
                           (disc(8, 8, 2), (120, 180, 230))]
    s["rawdevelopmentSmall"] = [(disc(8, 8, 6), INK), (disc(8, 8, 4.5), GREY), (disc(8, 8, 1.8), (120, 180, 230))]
    s["ResetWindowPositions"] = window(1, 1, 10, 9) + window(6, 7, 15, 15, GREEN)
    s["properties"] = gear()
    s["GlobalReset"] = [(arc(8, 8, 5.5, 1.2, 110, 420 - 360), RED), (poly([(1, 4), (7, 3), (4, 8.5)]), RED)]
    s["GlobalReset_Interface"] = window(1, 2, 15, 14, BLUE) + [(arc(8, 9.5, 3, 0.9, 110, 60), RED)]
    s["GlobalReset_Calc"] = gear() + [(arc(8, 8, 2.6, 0.9, 110, 60), RED)]
    s["Web"] = [(disc(8, 8, 7), BLUE), (ring(8, 8, 3, 0.6), PAPER), (seg(1, 8, 15, 8, 0.6), PAPER), (seg(8, 1, 8, 15, 0.6), PAPER),
                (ring(8, 8, 7, 0.7), INK)]
    s["Statistic"] = bars()
    s["Benchmark"] = [(arc(8, 10, 6, 1.3, 0, 180), INK), (arc(8, 10, 6, 1.3, 0, 60), RED), (seg(8, 10, 12, 5, 1), ORANGE),
                      (disc(8, 10, 1.6), INK)]
    s["UpdateCheck"] = arrow_down(GREEN)
    s["About"] = [(disc(8, 8, 7), BLUE), (text("i", 6.5, 3, 1.1), PAPER)]
    s["ShortCutWindow"] = [(box(1, 4, 15, 13, 1.5), INK), (box(2.5, 5.5, 5, 7.5), PAPER), (box(6.5, 5.5, 9, 7.5), PAPER),
                           (box(10.5, 5.5, 13.5, 7.5), PAPER), (box(4, 9.5, 12, 11.5), PAPER)]
    s["RawFormatWindow"] = [(box(2, 1, 14, 15, 1), INK), (box(3, 2, 13, 14), PAPER)] + \
        [(seg(5, y, 11, y, 0.55), GREY) for y in (4.5, 7, 9.5, 12)] + [(disc(4.5, 4.5, 0.7), ORANGE)]
    s["help"] = [(disc(8, 8, 7), GREEN), (text("?", 6.5, 3.5, 1.1), PAPER)]
    s["showExifInfo"] = [(box(1, 4, 15, 14, 1.5), INK), (box(5, 2, 11, 5, 1), INK), (ring(8, 9, 3, 1), PAPER), (disc(12.5, 6.5, 0.8), ORANGE)]
    s["histogramm"] = [(box(0.5, 1, 15.5, 15), INK)] + [(box(1.5 + i, 14 - h, 2.5 + i, 14), c) for i, (h, c) in
                                                         enumerate([(2, GREY), (4, GREY), (7, GREY), (10, GREY), (11, GREY), (9, GREY), (6, GREY),
                                                                    (4, GREY), (5, GREY), (8, GREY), (10, GREY), (7, GREY), (3, GREY)])]
    s["HideInterface"] = [(frame(1, 2, 15, 14, 1.3), INK)] + arrow_right(BLUE, 8, 3, 13)
    s["StyleSheetFree"] = [(box(1, 1, 15, 15, 2), INK), (poly([(2, 2), (14, 2), (2, 14)]), RED), (poly([(14, 2), (14, 14), (2, 14)]), BLUE),
                           (disc(8, 8, 3), YELLOW)]
    presets = [(0x63, 0x5F, 0x67), (0x67, 0x67, 0x5F), (0x67, 0x67, 0x67), (0xBF, 0xBF, 0xBF), (0x5F, 0x5F, 0x67),
               (0x6F, 0x5F, 0x5F), (0x6F, 0x67, 0x5F)]
    for i, color in enumerate(presets):
        s["StyleSheet%d" % (i + 1)] = swatch(color, str(i + 1))
    for i in range(5):
        s["FontSize%d" % (i + 1)] = letter_a(INK, 1.0) + [(box(9, 8, 16, 16, 1), BLUE), (text(str(i + 1), 11, 9.5, 1.0), PAPER)]
    s["StyleMenu"] = swatch(ORANGE)
    s["FontMenu"] = letter_a(INK, 2.0)
    s["FontFamilyMenu"] = letter_a(PURPLE, 2.0)
    s["FontFamilyMenu_Reset"] = letter_a(GREY, 2.0) + [(arc(11, 11, 3, 0.9, 110, 60), RED)]
    s["FontFamilyMenu_Entry"] = letter_a(INK, 1.0)
    s["menuProject"] = folder(ORANGE)
    s["AddonImport"] = [(box(2, 6, 14, 15, 1), PURPLE), (box(6, 4, 10, 7, 1), PURPLE)] + [(poly([(5, 9), (11, 9), (8, 13)]), PAPER)]
    s["AddonRemove"] = [(box(2, 6, 14, 15, 1), PURPLE), (box(6, 4, 10, 7, 1), PURPLE), (seg(5, 10.5, 11, 10.5, 1), RED)]
    s["AddonInfo"] = [(box(2, 6, 14, 15, 1), PURPLE), (box(6, 4, 10, 7, 1), PURPLE), (text("i", 6.5, 8, 1.0), PAPER)]
    s["NeutralLogo"] = [(disc(8, 8, 7), TEAL), (poly([(4, 11.5), (8, 3.5), (12, 11.5)]), PAPER), (disc(8, 9.5, 1.5), TEAL)]
    s["NeutralLogoNews"] = s["NeutralLogo"] + [(disc(13, 3, 3), RED), (text("i", 11.5, 0.5, 1.0), PAPER)]
    # Preview tool bar and exposure cards.
    s["PreviewMode"] = [(box(1, 3, 15, 13), INK), (box(2, 4, 14, 12), (150, 200, 240)), (box(2, 4, 8, 8), GREEN)]
    s["PreviewMode_off"] = [(box(1, 3, 15, 13), INK), (box(2, 4, 14, 12), (150, 200, 240)), (box(2, 4, 14, 12), GREY),
                            (box(2, 4, 8, 8), PAPER)]
    s["RealtimeMode"] = [(poly([(9, 1), (3, 9), (7.5, 9), (6, 15), (13, 6), (8.5, 6)]), YELLOW)]
    s["RealtimeMode_off"] = [(poly([(9, 1), (3, 9), (7.5, 9), (6, 15), (13, 6), (8.5, 6)]), GREY)]
    s["RealtimeModeRefresh"] = [(arc(8, 8, 5.5, 1.3, 100, 60), GREEN), (poly([(1.5, 4), (7, 2.5), (5, 8)]), GREEN)]
    s["BorderPixel"] = [(box(1, 1, 15, 15), INK), (box(2, 2, 14, 14), GREY), (box(3, 3, 7, 7), RED), (box(9, 9, 13, 13), BLUE)]
    s["Zoom1to1"] = [(ring(6.5, 6.5, 4.5, 1.1), INK), (seg(10, 10, 14.5, 14.5, 1.4), INK), (text("1", 5.5, 4, 1.0), BLUE)]
    s["ZoomFit2Screen"] = [(frame(1, 2, 15, 14, 1.1), INK)] + [(poly(t), BLUE) for t in (
        [(3, 4), (7, 4), (3, 7.5)], [(13, 4), (9, 4), (13, 7.5)], [(3, 12), (7, 12), (3, 8.5)], [(13, 12), (9, 12), (13, 8.5)])]
    s["Geometrie"] = [(frame(2, 2, 14, 14, 1), INK), (seg(2, 14, 14, 2, 0.8), ORANGE), (disc(8, 8, 1.6), BLUE)]
    s["ImageCrop"] = [(seg(4, 1, 4, 12, 1.1), INK), (seg(4, 12, 15, 12, 1.1), INK), (seg(1, 4, 12, 4, 1.1), INK),
                      (seg(12, 4, 12, 15, 1.1), INK), (box(5, 5, 11, 11), (150, 200, 240))]
    s["Mirror"] = [(poly([(7, 3), (7, 13), (1.5, 13)]), BLUE), (poly([(9, 3), (9, 13), (14.5, 13)]), GREY),
                   (seg(8, 1, 8, 15, 0.5), INK)]
    s["Flip"] = [(poly([(3, 7), (13, 7), (13, 1.5)]), BLUE), (poly([(3, 9), (13, 9), (13, 14.5)]), GREY),
                 (seg(1, 8, 15, 8, 0.5), INK)]
    s["RotateLeft"] = [(arc(8, 9, 5, 1.2, 0, 180), BLUE), (poly([(0.5, 8), (6.5, 8), (3.5, 12.5)]), BLUE)]
    s["RotateRight"] = [(arc(8, 9, 5, 1.2, 0, 180), BLUE), (poly([(9.5, 8), (15.5, 8), (12.5, 12.5)]), BLUE)]
    s["ExposureDelete"] = [(seg(4, 4, 12, 12, 1.4), RED), (seg(12, 4, 4, 12, 1.4), RED)]
    s["KontextMenuToDefault"] = [(arc(8, 8, 5.5, 1.2, 110, 60), GREY), (poly([(1, 4), (7, 3), (4, 8.5)]), GREY)]
    # Progress window buttons and the line edit's clear button.
    s["ProgressContinue"] = [(disc(8, 8, 7), GREEN), (poly([(6, 4.5), (12, 8), (6, 11.5)]), PAPER)]
    s["ProgressStop"] = [(disc(8, 8, 7), RED), (box(5, 5, 11, 11, 0.5), PAPER)]
    s["ProgressWait"] = [(seg(4, 2, 12, 2, 0.8), INK), (seg(4, 14, 12, 14, 0.8), INK),
                         (poly([(4.5, 2.5), (11.5, 2.5), (8, 8), (11.5, 13.5), (4.5, 13.5), (8, 8)]), ORANGE),
                         (poly([(6, 4), (10, 4), (8, 7)]), PAPER)]
    s["LineeditClear"] = [(disc(8, 8, 6), GREY), (seg(5.5, 5.5, 10.5, 10.5, 1), PAPER), (seg(10.5, 5.5, 5.5, 10.5, 1), PAPER)]
    # Group arrows of the collapsible boxes; orange when the group holds changed values.
    s["CollapsableArrowUp"] = [(poly([(3, 11), (8, 5), (13, 11)]), INK)]
    s["CollapsableArrowDown"] = [(poly([(3, 5), (8, 11), (13, 5)]), INK)]
    s["CollapsableArrowUp_Changed"] = [(poly([(3, 11), (8, 5), (13, 11)]), ORANGE)]
    s["CollapsableArrowDown_Changed"] = [(poly([(3, 5), (8, 11), (13, 5)]), ORANGE)]
    # Operator dock: order of the series, fusion modes, export buttons, depth map.
    s["ExposureSeriesInvertOrder"] = [(seg(5, 3, 5, 13, 1), BLUE), (poly([(2, 6), (5, 1.5), (8, 6)]), BLUE),
                                      (seg(11, 3, 11, 13, 1), ORANGE), (poly([(8, 10), (11, 14.5), (14, 10)]), ORANGE)]
    for n, count in (("FusionSum", 1), ("FusionSum2", 2), ("FusionSum3", 3)):
        s[n] = [(seg(3, 3, 12, 3, 0.8), INK), (seg(3, 3, 8, 8, 0.8), INK), (seg(8, 8, 3, 13, 0.8), INK),
                (seg(3, 13, 12, 13, 0.8), INK)] + [(disc(13, 5 + 3 * i, 1.2), BLUE) for i in range(count)]
    s["FusionSharp"] = [(poly([(8, 1), (14, 8), (8, 15), (2, 8)]), TEAL), (poly([(8, 4), (11, 8), (8, 12), (5, 8)]), PAPER)]
    s["HDRMode1"] = [(box(0.5, 2, 15.5, 14, 1.5), BLUE), (text("32", 4.5, 5.5, 1.0), PAPER)]
    s["HDRMode2"] = [(box(0.5, 2, 15.5, 14, 1.5), PURPLE), (text("64", 4.5, 5.5, 1.0), PAPER)]
    s["PluginSendTo"] = window(1, 3, 10, 13, BLUE) + arrow_right(GREEN, 8, 7, 15)
    s["PluginCancel"] = [(disc(8, 8, 7), RED), (seg(5, 5, 11, 11, 1.2), PAPER), (seg(11, 5, 5, 11, 1.2), PAPER)]
    s["TiefenkarteSpeichern"] = floppy(GREY) + [(box(9, 9, 15, 15), INK), (box(10, 10, 12, 14), (90, 90, 90)),
                                                (box(12, 10, 14, 14), (200, 200, 200))]
    # Presets dock: add-on tags, the variant browser, the combining window.
    s["AddonItem"] = [(box(2, 6, 14, 15, 1), PURPLE), (box(6, 4, 10, 7, 1), PURPLE), (seg(2.5, 9, 13.5, 9, 0.5), PAPER)]
    s["AddonItemPart"] = [(box(2, 6, 14, 15, 1), PURPLE), (box(6, 4, 10, 7, 1), PURPLE), (box(8, 9.5, 13, 14), GREY),
                          (seg(2.5, 9, 13.5, 9, 0.5), PAPER)]
    s["HDRBrowser"] = [(box(1, 1, 15, 15, 1), INK)] + [(box(2 + 4.5 * i, 2 + 4.5 * j, 5.5 + 4.5 * i, 5.5 + 4.5 * j), c)
                                                      for i in range(3) for j, c in enumerate((BLUE, GREEN, ORANGE))]
    s["PresetCombine"] = [(box(1, 1, 10, 10, 1.5), INK), (box(2, 2, 9, 9, 1), BLUE), (box(6, 6, 15, 15, 1.5), INK),
                          (box(7, 7, 14, 14, 1), ORANGE)]
    s["PresetCombineAdd"] = [(disc(8, 8, 7), GREEN), (seg(8, 4, 8, 12, 1.1), PAPER), (seg(4, 8, 12, 8, 1.1), PAPER)]
    # Post-processing dock: list menus, stack buttons, compare and display buttons.
    def listing(dots):
        return [(seg(6, y, 14, y, 0.7), INK) for y in (3.5, 8, 12.5)] + [(disc(3, y, 1.5), c) for y, c in zip((3.5, 8, 12.5), dots)]

    def stack(colors):
        return [(poly([(8, y - 2.5), (15, y), (8, y + 2.5), (1, y)]), c) for y, c in zip((12, 8, 4), colors)]

    s["FilterListAllActive"] = listing((GREEN, GREEN, GREEN))
    s["FilterListAllInActive"] = listing((GREY, GREY, GREY))
    s["StacklistAllActive"] = stack((GREEN, GREEN, GREEN))
    s["StacklistAllInActive"] = stack((GREY, GREY, GREY))
    s["StacklistOnlythis"] = stack((GREY, GREEN, GREY))
    s["StacklistUptothis"] = stack((GREEN, GREEN, GREY))
    s["KontextMenuActive"] = [(disc(8, 8, 7), GREEN), (union(seg(4.5, 8, 7, 10.5, 1), seg(7, 10.5, 11.5, 5, 1)), PAPER)]
    s["KontextMenuInactive"] = [(disc(8, 8, 7), GREY), (seg(4.5, 8, 11.5, 8, 1.1), PAPER)]
    s["KontextMenuTop"] = [(box(2, 1, 14, 2.8), INK), (union(seg(8, 14, 8, 7, 1.2), poly([(3.5, 8), (12.5, 8), (8, 3)])), BLUE)]
    s["KontextMenuBottom"] = [(box(2, 13.2, 14, 15), INK), (union(seg(8, 2, 8, 9, 1.2), poly([(3.5, 8), (12.5, 8), (8, 13)])), BLUE)]
    s["KontextMenuDelete"] = [(seg(4, 4, 12, 12, 1.4), RED), (seg(12, 4, 4, 12, 1.4), RED)]
    s["KontextMenuDeleteAll"] = [(seg(3, y, 13, y, 0.6), GREY) for y in (3, 6, 9, 12)] + \
        [(seg(6, 6, 14, 14, 1.3), RED), (seg(14, 6, 6, 14, 1.3), RED)]
    s["KontextMenuDuplicate"] = [(box(1, 1, 10, 10, 1), INK), (box(2, 2, 9, 9, 0.5), PAPER), (box(6, 6, 15, 15, 1), INK),
                                 (box(7, 7, 14, 14, 0.5), (150, 200, 240))]
    s["KontextMenuTMadd"] = [(seg(8, 2, 8, 14, 1.4), GREEN), (seg(2, 8, 14, 8, 1.4), GREEN)]
    s["Layer_xx_impossible"] = stack((GREY, GREY, GREY)) + [(seg(2, 14, 14, 2, 1.1), RED)]
    s["Copy2Original"] = page() + [(box(1, 8, 9, 15, 0.5), BLUE)] + arrow_right(GREEN, 5, 5, 15)
    s["RadarCompareWindow"] = [(disc(8, 8, 7), (30, 60, 40)), (ring(8, 8, 4.5, 0.45), GREEN), (ring(8, 8, 2, 0.45), GREEN),
                               (seg(8, 8, 13, 3, 0.8), (140, 230, 140)), (disc(5, 10.5, 1), ORANGE)]
    s["RadiusDisplay"] = [(ring(8, 8, 6, 0.8), INK), (seg(8, 8, 13.5, 8, 0.7), RED), (disc(8, 8, 1.3), RED)]
    s["StencilView"] = [(box(1, 3, 15, 13), INK), (box(2, 4, 14, 12), (150, 200, 240)),
                        (poly([(2, 12), (6, 7), (9, 10), (11, 8), (14, 12)]), GREEN), (box(2, 4, 8.5, 12), GREY),
                        (frame(2, 4, 8.5, 12, 0.7), RED)]
    s["SP_open"] = folder(GREEN) + [(seg(6, 12, 12, 6, 1), RED), (disc(12.5, 5.5, 1.3), ORANGE)]
    s["AnimWeb"] = [(disc(8, 8, 7), BLUE), (ring(8, 8, 7, 0.7), INK), (seg(1, 8, 15, 8, 0.5), PAPER),
                    (poly([(6, 4.5), (12, 8), (6, 11.5)]), ORANGE)]
    # Texture choice buttons for the three window widths: finer cells for wider windows.
    for name, cells in (("TextureSelect_050", 2), ("TextureSelect_100", 3), ("TextureSelect_150", 4)):
        step = 14.0 / cells
        s[name] = [(box(1, 1, 15, 15), INK)] + [
            (box(1 + i * step, 1 + j * step, 1 + (i + 1) * step, 1 + (j + 1) * step), BROWN if (i + j) % 2 else YELLOW)
            for i in range(cells) for j in range(cells)]
    # Options window and position picker.
    s["SetDefault"] = undo_arrow(BLUE) + [(box(10, 10, 15, 15, 1), GREEN)]
    s["RenameExternalEditor"] = [(box(1, 5, 15, 11, 1), INK), (box(2, 6, 14, 10, 0.5), PAPER),
                                 (seg(4, 8, 9, 8, 0.7), BLUE), (seg(11, 3, 11, 13, 0.7), INK)]
    s["RenameExternalEditorNo"] = [(box(1, 5, 15, 11, 1), GREY), (box(2, 6, 14, 10, 0.5), PAPER),
                                   (seg(4, 8, 9, 8, 0.7), GREY), (seg(3, 13, 13, 3, 1), RED)]
    s["PfeilRechts"] = arrow_right(INK, 8.0, 1.5, 14.5)
    s["Pipette"] = [(seg(3, 13, 10, 6, 1.1), GREY), (seg(10, 6, 13, 3, 2), INK), (disc(2.5, 13.5, 1.3), BLUE)]
    s["PositionPicker"] = [(ring(8, 8, 5, 0.8), RED), (seg(8, 1, 8, 5, 0.7), INK), (seg(8, 11, 8, 15, 0.7), INK),
                           (seg(1, 8, 5, 8, 0.7), INK), (seg(11, 8, 15, 8, 0.7), INK), (disc(8, 8, 1.2), RED)]
    # LUT workshop: a LUT is a small colour cube of three by three cells.
    def lut_cells(x0=2.0, y0=2.0, step=3.0):
        cells = [(box(x0 - 0.7, y0 - 0.7, x0 + 3 * step + 0.7, y0 + 3 * step + 0.7, 0.8), INK)]
        colours = ((RED, ORANGE, YELLOW), (PURPLE, GREY, GREEN), (BLUE, TEAL, PAPER))
        cells += [(box(x0 + i * step, y0 + j * step, x0 + (i + 1) * step - 0.4, y0 + (j + 1) * step - 0.4),
                   colours[j][i]) for i in range(3) for j in range(3)]
        return cells

    def eye(open_):
        layers = [(union(arc(8, 13, 7, 0.8, 25, 155), arc(8, 3, 7, 0.8, 205, 335)), INK)]
        if open_:
            layers.append((disc(8, 8, 2.6), BLUE))
        else:
            layers.append((seg(3, 13, 13, 3, 0.9), RED))
        return layers

    s["LUTReset"] = lut_cells() + undo_arrow(RED)
    s["LUTCreateFromImage"] = picture() + lut_cells(9, 9, 2.0)
    s["LUTView"] = eye(True)
    s["LUTShowValuesOn"] = eye(True)
    s["LUTShowValuesOff"] = eye(False)
    s["LUTCreateNew"] = lut_cells() + [(disc(12, 12, 3.6), GREEN), (seg(12, 10, 12, 14, 0.8), PAPER),
                                       (seg(10, 12, 14, 12, 0.8), PAPER)]
    s["LUTLoadFromFile"] = folder() + lut_cells(8, 7, 2.0)
    s["LUTPrevImage"] = [(union(seg(13, 8, 6, 8, 1.1), poly([(7, 4.5), (2.5, 8), (7, 11.5)])), INK)]
    s["LUTNextImage"] = arrow_right(INK)
    for size in ("17", "25", "32", "64"):
        s["LUTSize" + size] = [(box(1, 2, 15, 14, 1.5), TEAL), (text(size, 1.5, 5, 1.0), PAPER)]
    s["LUTType1"] = badge("1", ORANGE)
    s["LUTType2"] = badge("2", PURPLE)
    s["LUTExport"] = floppy(TEAL)

    def database(mark):
        layers = [(box(2, 3, 11, 14, 2), BROWN), (box(3, 4, 10, 6, 1), YELLOW)]
        return layers + mark

    s["LUTAddToDatabase"] = database([(disc(12, 12, 3.6), GREEN), (seg(12, 10, 12, 14, 0.8), PAPER),
                                      (seg(10, 12, 14, 12, 0.8), PAPER)])
    s["LUTDelFromDatabase"] = database([(disc(12, 12, 3.6), RED), (seg(10, 12, 14, 12, 0.8), PAPER)])
    s["LUTResetParameter"] = [(box(2, 7, 14, 9), GREY), (disc(10, 8, 2.2), BLUE)] + undo_arrow(RED)
    s["LUTResetBalance"] = [(box(2, 7, 14, 9), GREY), (disc(8, 8, 2.2), ORANGE)] + undo_arrow(RED)
    s["LUTResetProtect"] = [(poly([(8, 1.5), (14, 4), (13, 10), (8, 14.5), (3, 10), (2, 4)]), GREEN)] + undo_arrow(RED)
    # The dock's hidden groups: colour filters, film types, structure and
    # optimiser assistants, colour tones.
    s["FarbfilterToDefault"] = [(disc(8, 8, 6.5), GREY)] + undo_arrow(RED)
    for name, colour in (("weiss", (255, 255, 255)), ("rot", RED), ("orange", ORANGE), ("gelb", YELLOW),
                         ("grun", GREEN), ("cyan", TEAL), ("blau", BLUE), ("violett", PURPLE)):
        s["Farbfilter_" + name] = [(disc(8, 8, 7), INK), (disc(8, 8, 6), colour), (disc(6, 6, 1.6), PAPER)]
    s["FilmTypeToDefault"] = [(box(2, 1, 14, 15, 1), INK), (box(4, 3, 12, 13), GREY)] + undo_arrow(RED)
    s["FilmTypPre"] = [(box(7, 1, 15, 15, 1), INK), (box(8.5, 3, 13.5, 13), GREY)] + arrow_right(ORANGE, 8, 0.5, 7)
    s["FilmTypPost"] = [(box(1, 1, 9, 15, 1), INK), (box(2.5, 3, 7.5, 13), GREY)] + arrow_right(ORANGE, 8, 9, 15.5)
    structure = (("01_Wiese", GREEN), ("02_Altstadt", BROWN), ("03_Strand", YELLOW), ("04_Blume", RED),
                 ("05_Wald", (40, 110, 50)), ("06_Wuste", ORANGE), ("07_Schneeberg", PAPER), ("08_Sharpness", INK),
                 ("09_Luminanz", GREY), ("10_Saturation", PURPLE))
    for name, colour in structure:
        s["StrukturTyp_" + name] = [(box(1, 1, 15, 15, 1), INK), (box(2, 2, 14, 8), (150, 200, 240)),
                                    (box(2, 8, 14, 14), colour)]
    s["StructureShowDetection"] = [(box(1, 1, 15, 15, 1), INK), (box(2, 2, 8, 8), GREEN), (box(8, 2, 14, 8), BLUE),
                                   (box(2, 8, 8, 14), ORANGE), (box(8, 8, 14, 14), PURPLE)]
    s["StrukturSetValue"] = [(box(2, 7, 14, 9), GREY), (disc(8, 8, 3), BLUE)]
    s["ResetOptimizer"] = [(poly([(8, 1), (10, 6), (15, 8), (10, 10), (8, 15), (6, 10), (1, 8), (6, 6)]), YELLOW)] \
        + undo_arrow(RED)
    s["OptimizerEntrauschen"] = [(disc(4, 4, 1.2), GREY), (disc(11, 5, 1.2), GREY), (disc(6, 11, 1.2), GREY),
                                 (seg(3, 14, 14, 3, 1), BLUE)]
    s["OptimizerTonwert"] = bars((GREY, INK, GREY))
    s["OptimizerKlarheity"] = [(disc(8, 8, 7), INK), (cut(disc(8, 8, 6), box(8, 1, 15, 15)), PAPER)]
    s["OptimizerColor"] = bars((RED, GREEN, BLUE))
    s["OptimizerScharf"] = [(poly([(8, 1), (13, 15), (3, 15)]), INK), (poly([(8, 4), (11, 13), (5, 13)]), ORANGE)]
    tones = ((230, 150, 110), (90, 130, 220), (150, 200, 90), (90, 200, 200), (100, 190, 140), (170, 110, 200),
             (220, 200, 90), (220, 110, 90))
    for k, colour in enumerate(tones, 1):
        s["Farbtonung%d" % k] = [(box(1, 1, 15, 15, 2), INK), (box(2, 2, 14, 14, 1.5), colour),
                                 (box(2, 2, 8, 14, 1.5), GREY)]
    # Layer state of a stack entry: normal, any mode, the red, green and blue
    # channel modes, each also with an active mask (a dashed corner frame).
    for state, colour in (("00_normal", GREY), ("01_lighten", YELLOW), ("02_lighten", RED), ("03_lighten", GREEN),
                          ("04_lighten", BLUE)):
        layers = [(box(1, 5, 11, 15, 1), INK), (box(2, 6, 10, 14, 0.5), PAPER), (box(5, 1, 15, 11, 1), INK),
                  (box(6, 2, 14, 10, 0.5), colour)]
        s["Layer_" + state] = layers
        s["Layer_" + state + "+selective"] = layers + [(disc(12, 12, 3.5), INK), (disc(12, 12, 2.5), ORANGE)]
    # Compare dock: split orientations (before blue, after orange; flipped
    # exchanges them), the side flip and the luminance zone modes.
    for flipped in (False, True):
        a, b = (ORANGE, BLUE) if flipped else (BLUE, ORANGE)
        tail = "Flipped" if flipped else ""
        s["CompareVertikal" + tail] = [(box(1, 2, 8, 14), a), (box(8, 2, 15, 14), b), (seg(8, 1, 8, 15, 0.6), INK)]
        s["CompareHorizontal" + tail] = [(box(1, 2, 15, 8), a), (box(1, 8, 15, 14), b), (seg(0.5, 8, 15.5, 8, 0.6), INK)]
        s["CompareDiagonal1" + tail] = [(box(1, 2, 15, 14), b), (poly([(1, 2), (15, 2), (1, 14)]), a),
                                        (seg(15, 2, 1, 14, 0.6), INK)]
        s["CompareDiagonal2" + tail] = [(box(1, 2, 15, 14), b), (poly([(1, 2), (15, 14), (1, 14)]), a),
                                        (seg(1, 2, 15, 14, 0.6), INK)]
    s["CompareBufferFlip"] = [(box(1, 4, 7, 12), BLUE), (box(9, 4, 15, 12), ORANGE),
                              (seg(3, 2, 13, 2, 0.7), INK), (seg(3, 14, 13, 14, 0.7), INK)]
    s["CompareLuminanceSelectOnOff"] = bars((GREY, INK, GREY)) + [(disc(12, 4, 2.5), YELLOW)]
    for k in range(1, 4):
        s["CompareLuminanceSelect%d" % k] = [(box(1, 5, 15, 11), GREY), (text(str(k), 6, 5.5, 1.0), INK)]
    # Super-resolution compare window: display modes (original blue,
    # processed green; split or side by side), radar, loupe and its placement.
    for mode, (a, b, gap) in enumerate(((GREEN, BLUE, False), (BLUE, GREEN, False), (GREEN, BLUE, True),
                                        (BLUE, GREEN, True))):
        if gap:
            s["SRCompare_DisplayType_%d" % mode] = [(box(0.5, 3, 7.5, 13), a), (box(8.5, 3, 15.5, 13), b)]
        else:
            s["SRCompare_DisplayType_%d" % mode] = [(box(1, 3, 8, 13), a), (box(8, 3, 15, 13), b),
                                                   (seg(8, 2, 8, 14, 0.6), INK)]
    s["SRCompare_Radar"] = [(box(1, 1, 15, 15, 1), INK), (box(2, 2, 14, 14, 0.5), GREY), (frame(5, 5, 11, 10, 0.8), PAPER)]
    s["SRCompare_Zoom"] = [(disc(6.5, 6.5, 5), INK), (disc(6.5, 6.5, 3.8), PAPER), (seg(10, 10, 14.5, 14.5, 1.4), INK)]
    s["SRCompare_ZoomMode1"] = [(disc(8, 8, 6), INK), (disc(8, 8, 4.8), PAPER), (disc(8, 8, 1.2), RED)]
    s["SRCompare_ZoomMode2"] = [(disc(10, 10, 5), INK), (disc(10, 10, 3.8), PAPER), (disc(3, 3, 1.2), RED)]
    # Age periods of the history viewer: a calendar sheet with the period.
    for key, label in (("1", "1"), ("7", "7"), ("30", "30"), ("90", "90"), ("365", "12"), ("all", "+")):
        s["HistoryDays_" + key] = [(box(1, 2, 15, 15, 1), INK), (box(2, 5, 14, 14, 0.5), PAPER),
                                   (box(1, 2, 15, 5, 1), RED),
                                   (text(label, 8 - 2.0 * len(label), 7, 1.0), INK)]
    # Crop window: aspect reset, centre crop, helper lines, subtitle box, size and position.
    crop_frame = [(frame(1, 1, 15, 15, 1), INK)]
    s["CropFormatReset"] = crop_frame + [(arc(8, 8, 4, 0.9, 110, 420 - 360), RED), (poly([(3, 5), (7.5, 4), (5, 8.5)]), RED)]
    s["CropMode_Center"] = crop_frame + [(seg(4, 8, 12, 8, 0.7), BLUE), (seg(8, 4, 8, 12, 0.7), BLUE), (disc(8, 8, 1.6), ORANGE)]
    s["CropHelplines_None"] = crop_frame
    s["CropHelplines_GoldenerSchnitt"] = crop_frame + [(seg(6.3, 2, 6.3, 14, 0.5), ORANGE), (seg(9.7, 2, 9.7, 14, 0.5), ORANGE),
                                                      (seg(2, 6.3, 14, 6.3, 0.5), ORANGE), (seg(2, 9.7, 14, 9.7, 0.5), ORANGE)]
    s["CropHelplines_Drittel"] = crop_frame + [(seg(5.7, 2, 5.7, 14, 0.5), BLUE), (seg(10.3, 2, 10.3, 14, 0.5), BLUE),
                                              (seg(2, 5.7, 14, 5.7, 0.5), BLUE), (seg(2, 10.3, 14, 10.3, 0.5), BLUE)]
    s["CropHelplines_GoldenSpiral"] = crop_frame + [(arc(10, 10, 7, 0.6, 90, 180), ORANGE), (arc(10, 10, 3.5, 0.6, 0, 90), ORANGE),
                                                   (seg(10, 2, 10, 14, 0.4), GREY)]
    s["CropHelpLines_Center"] = crop_frame + [(arc(8, 8, 3, 0.9, 0, 359.9), GREEN),
                                             (seg(3, 3, 5.5, 5.5, 0.5), GREEN), (seg(13, 13, 10.5, 10.5, 0.5), GREEN)]
    s["CropHelplines_flipX"] = [(seg(8, 1, 8, 15, 0.5), GREY), (poly([(7, 4), (2, 8), (7, 12)]), BLUE), (poly([(9, 4), (14, 8), (9, 12)]), ORANGE)]
    s["CropHelplines_flipY"] = [(seg(1, 8, 15, 8, 0.5), GREY), (poly([(4, 7), (8, 2), (12, 7)]), BLUE), (poly([(4, 9), (8, 14), (12, 9)]), ORANGE)]
    s["CropTextBackground"] = [(box(1, 9, 15, 15, 1), GREY), (seg(3, 12, 13, 12, 0.8), PAPER), (frame(1, 1, 15, 15, 1), INK)]
    s["CropTextSmall"] = [(text("A", 6, 6, 1.0), INK)]
    s["CropTextMedium"] = [(text("A", 5, 4, 1.5), INK)]
    s["CropTextLarge"] = [(text("A", 4, 1, 2.0), INK)]
    s["CropTextBottom"] = crop_frame + [(seg(4, 12, 12, 12, 1), BLUE)]
    s["CropTextTop"] = crop_frame + [(seg(4, 4, 12, 4, 1), BLUE)]
    # Geometry painter: sets (a soft ellipse) added, inverted, copied, deleted,
    # shown and stepped through.
    def shape_set(color, x=8.0, y=8.0, r=5.0):
        return [(disc(x, y, r + 1), INK), (disc(x, y, r), color)]
    s["GeometryAddPositive"] = shape_set(GREEN, 7, 9) + [(seg(12, 1.5, 12, 7.5, 0.8), INK), (seg(9, 4.5, 15, 4.5, 0.8), INK)]
    s["GeometryAddNegative"] = shape_set(RED, 7, 9) + [(seg(9, 4.5, 15, 4.5, 0.8), INK)]
    s["GeometryInvert"] = [(disc(8, 8, 6.5), INK), (cut(disc(8, 8, 5.5), box(8, 1, 15, 15)), GREEN),
                           (cut(disc(8, 8, 5.5), box(1, 1, 8, 15)), RED)]
    s["GeometryInvertAll"] = [(disc(5.5, 8, 4.5), INK), (disc(5.5, 8, 3.5), GREEN), (disc(10.5, 8, 4.5), INK),
                              (disc(10.5, 8, 3.5), RED)]
    s["GeometryDuplicate"] = shape_set(GREY, 6, 6, 4) + shape_set(GREEN, 10, 10, 4)
    s["GeometrySingleDelete"] = shape_set(GREY) + [(seg(3, 3, 13, 13, 1.2), RED), (seg(13, 3, 3, 13, 1.2), RED)]
    s["GeometryShowNone"] = [(box(1, 2, 15, 14, 1), INK), (box(2, 3, 14, 13, 0.5), PAPER)]
    s["GeometryShowSingle"] = [(box(1, 2, 15, 14, 1), INK), (box(2, 3, 14, 13, 0.5), PAPER), (disc(8, 8, 3.5), GREEN)]
    s["GeometryShowAll"] = [(box(1, 2, 15, 14, 1), INK), (box(2, 3, 14, 13, 0.5), PAPER), (disc(5.5, 6.5, 2.5), GREEN),
                            (disc(10.5, 9.5, 2.5), RED), (disc(5.5, 11, 1.5), GREEN)]
    s["GeometrySelectNext"] = shape_set(GREY, 5, 8, 3.5) + arrow_right(GREEN, 8.0, 9.0, 15.0)
    s["GeometrySelectPrevious"] = shape_set(GREY, 11, 8, 3.5) + [(poly([(1, 8), (5, 4.5), (5, 11.5)]), GREEN),
                                                                  (box(4.5, 7, 7.5, 9), GREEN)]
    # Stencil painter: a destination circle, its source and what acts on them.
    def stencil_pair(color=GREEN):
        return [(ring(10.5, 10.5, 4, 0.8), INK), (ring(5, 5, 3.5, 0.8), color), (seg(7.5, 7.5, 8, 8, 0.6), color)]
    s["StencilShowVariation"] = [(box(1, 1, 15, 15, 1), INK), (box(2, 2, 14, 14, 0.5), GREY),
                                 (seg(4, 12, 12, 4, 0.6), PAPER), (disc(10, 11, 1.2), PAPER)]
    s["StencilActive"] = stencil_pair(GREEN)
    s["StencilShowSources"] = stencil_pair(ORANGE) + [(disc(5, 5, 1.2), ORANGE)]
    s["StencilNew"] = [(ring(7, 9, 5, 0.8), INK), (seg(13, 1, 13, 7, 0.8), GREEN), (seg(10, 4, 16, 4, 0.8), GREEN)]
    s["StencilRecalcAll"] = stencil_pair(BLUE) + [(arc(8, 8, 7, 0.8, 200, 340), BLUE)]
    s["StencilDeleteAll"] = stencil_pair(GREY) + [(seg(2, 2, 14, 14, 1.2), RED), (seg(14, 2, 2, 14, 1.2), RED)]
    s["StencilBestMatch"] = stencil_pair(GREEN) + [(poly([(4, 1), (5, 3.5), (7.5, 4), (5, 5), (4, 7.5), (3, 5), (0.5, 4), (3, 3.5)]), YELLOW)]
    s["StencilDelete"] = [(ring(8, 8, 5, 0.8), INK), (seg(4, 4, 12, 12, 1.2), RED), (seg(12, 4, 4, 12, 1.2), RED)]
    # Colour module: layers of colour replacement, their picks, masks and files.
    def cm_wheel():
        return [(arc(8, 8, 5.5, 1.3, 0, 120), RED), (arc(8, 8, 5.5, 1.3, 120, 240), GREEN),
                (arc(8, 8, 5.5, 1.3, 240, 360), BLUE)]

    def cm_layers(color=BLUE):
        return [(box(2, 9, 14, 13, 1), INK), (box(2, 6, 14, 10, 1), GREY), (box(2, 3, 14, 7, 1), color)]
    pipette = [(seg(3, 13, 10, 6, 1.1), GREY), (seg(10, 6, 13, 3, 2), INK)]
    s["CM_Realtime_on"] = [(ring(8, 8, 6, 1), GREEN), (seg(8, 8, 8, 4, 0.9), GREEN), (seg(8, 8, 11, 8, 0.9), GREEN)]
    s["CM_Realtime_off"] = [(ring(8, 8, 6, 1), GREY), (seg(8, 8, 8, 4, 0.9), GREY), (seg(8, 8, 11, 8, 0.9), GREY)]
    s["CM_PickMaskColor"] = [(box(1, 1, 15, 15, 1), INK), (cut(box(2, 2, 14, 14), box(8, 2, 14, 14)), PAPER)]
    s["CM_OpenLayer"] = [(poly([(5, 3), (12, 8), (5, 13)]), INK)]
    s["CM_CloseLayer"] = [(poly([(3, 5), (13, 5), (8, 12)]), INK)]
    s["CM_PickFromImage"] = picture() + [(seg(7, 14, 12, 9, 1.1), GREY), (seg(12, 9, 15, 6, 1.8), INK)]
    s["CM_Arrow"] = arrow_right(INK)
    s["CM_PickColor"] = cm_wheel() + pipette
    s["CM_DeleteLayer"] = cm_layers(GREY) + [(seg(9, 1, 15, 7, 1.1), RED), (seg(15, 1, 9, 7, 1.1), RED)]
    s["CM_LayerMoveUp"] = [(poly([(2, 12), (8, 4), (14, 12)]), INK)]
    s["CM_LayerMoveDown"] = [(poly([(2, 4), (8, 12), (14, 4)]), INK)]
    s["CM_Invert"] = [(disc(8, 8, 6.5), INK), (cut(disc(8, 8, 5.5), box(8, 1, 15, 15)), PAPER)]
    s["CM_Copy"] = [(box(1, 1, 10, 11, 0.5), INK), (box(2, 2, 9, 10), PAPER), (box(6, 5, 15, 15, 0.5), INK),
                    (box(7, 6, 14, 14), BLUE)]
    s["CM_Paste"] = [(box(2, 2, 14, 15, 1), BROWN), (box(5, 1, 11, 4, 0.5), INK), (box(6, 6, 15, 15, 0.5), INK),
                     (box(7, 7, 14, 14), PAPER)]
    s["CM_ShowMask"] = [(box(1, 2, 15, 14, 1), INK), (box(2, 3, 14, 13), PAPER), (disc(8, 8, 4), RED)]
    s["CM_ShowMask_disabled"] = [(box(1, 2, 15, 14, 1), GREY), (box(2, 3, 14, 13), PAPER), (disc(8, 8, 4), GREY)]
    s["CM_SaveMask"] = floppy(BLUE) + [(disc(8, 11, 2.5), RED)]
    s["CM_SourceShowValues_on"] = [(box(2, 3, 14, 5), RED), (box(2, 7, 11, 9), GREEN), (box(2, 11, 8, 13), BLUE)]
    s["CM_SourceShowValues_off"] = [(box(2, 3, 14, 5), GREY), (box(2, 7, 11, 9), GREY), (box(2, 11, 8, 13), GREY)]
    s["CM_DestParamCopy"] = [(disc(4, 8, 3), RED)] + arrow_right(INK, 8.0, 7.0, 13.0) + [(disc(13.5, 8, 2), BLUE)]
    s["CM_Reset"] = undo_arrow(RED)
    s["CM_NewLayer"] = cm_layers(GREEN) + [(seg(12, 0.5, 12, 6.5, 0.8), INK), (seg(9, 3.5, 15, 3.5, 0.8), INK)]
    s["CM_save_layers"] = cm_layers(BLUE) + [(box(9, 9, 16, 16, 1), INK), (box(10.5, 9.5, 14.5, 12), PAPER)]
    s["CM_load_layers"] = cm_layers(BLUE) + folder(YELLOW)[1:2] + [(box(9, 10, 16, 16, 0.5), YELLOW)]
    s["CM_open"] = folder(YELLOW) + cm_wheel()[:1]
    # Video dock: playing, copying, mirroring, the timeline and the position steps.
    def film(color=INK):
        return [(box(1, 3, 15, 13, 1), color), (box(3, 5, 13, 11), PAPER)] + \
            [(box(x, 3.6, x + 1, 4.4), PAPER) for x in (2.5, 6.5, 10.5)] + \
            [(box(x, 11.6, x + 1, 12.4), PAPER) for x in (2.5, 6.5, 10.5)]
    s["loadVideo"] = film() + [(poly([(6, 6), (11, 8), (6, 10)]), GREEN)]
    s["saveVideo"] = film(BLUE) + [(box(8, 8, 15, 15, 1), BLUE), (box(10, 8, 13, 10.5), PAPER)]
    s["VideoUI_Play"] = [(poly([(4, 2), (13, 8), (4, 14)]), GREEN)]
    s["VideoUI_PlayResult"] = [(poly([(3, 2), (12, 8), (3, 14)]), BLUE), (disc(13, 13, 2.5), GREEN)]
    s["VideoUI_Audio"] = [(box(2, 6, 5, 10), INK), (poly([(5, 6), (9, 2.5), (9, 13.5), (5, 10)]), INK),
                          (arc(9, 8, 3.5, 0.6, -50, 50), BLUE), (arc(9, 8, 6, 0.6, -50, 50), BLUE)]
    s["VideoUI_Meta"] = page() + [(text("i", 7, 6, 1.0), BLUE)]
    s["VideoUI_Mirror"] = [(seg(8, 1, 8, 15, 0.5), GREY), (poly([(7, 4), (2, 8), (7, 12)]), BLUE),
                           (poly([(9, 4), (14, 8), (9, 12)]), ORANGE)]
    s["VideoUI_Flip"] = [(seg(1, 8, 15, 8, 0.5), GREY), (poly([(4, 7), (8, 2), (12, 7)]), BLUE),
                         (poly([(4, 9), (8, 14), (12, 9)]), ORANGE)]
    s["VideoExpandTimeline"] = [(box(1, 5, 15, 11, 1), INK), (box(2, 6, 4.5, 10), PAPER), (box(6.75, 6, 9.25, 10), PAPER),
                                (box(11.5, 6, 14, 10), PAPER), (seg(8, 1, 8, 4, 0.7), GREEN), (seg(8, 12, 8, 15, 0.7), GREEN)]
    s["VideoUI_Save"] = floppy(GREEN)
    steps = {
        "toStart": [(box(2, 3, 4, 13), None), (poly([(13, 3), (5, 8), (13, 13)]), None)],
        "toLeft1sec": [(poly([(14, 3), (8, 8), (14, 13)]), None), (poly([(8, 3), (2, 8), (8, 13)]), None)],
        "toLeft1fps": [(poly([(11, 3), (4, 8), (11, 13)]), None)],
        "toCenter": [(box(7, 2, 9, 14), None), (disc(8, 8, 3), None)],
        "toRight1fps": [(poly([(5, 3), (12, 8), (5, 13)]), None)],
        "toRight1sec": [(poly([(2, 3), (8, 8), (2, 13)]), None), (poly([(8, 3), (14, 8), (8, 13)]), None)],
        "toEnd": [(box(12, 3, 14, 13), None), (poly([(3, 3), (11, 8), (3, 13)]), None)],
    }
    for name, shapes in steps.items():
        s["VideoUI_" + name] = [(shape, BLUE) for shape, _ in shapes]
        s["VideoUI_" + name + "_disabled"] = [(shape, GREY) for shape, _ in shapes]
    # RAW development dialog: the confirm button and the nine image types.
    s["Continue"] = [(disc(8, 8, 7), GREEN)] + arrow_right(PAPER, 8.0, 4.0, 12.0)
    sky = (150, 200, 240)
    s["ImageType_01_Landschaft"] = [(box(1, 2, 15, 14), sky), (poly([(1, 14), (6, 7), (10, 11), (12, 9), (15, 14)]), GREEN),
                                    (disc(11.5, 5, 1.6), YELLOW)]
    s["ImageType_02_Architektur"] = [(box(1, 2, 15, 14), sky), (box(3, 6, 7, 14), GREY), (box(8, 3, 13, 14), INK),
                                     (box(9, 5, 10, 6), YELLOW), (box(11, 8, 12, 9), YELLOW)]
    s["ImageType_03_Nachtaufnahme"] = [(box(1, 2, 15, 14), (30, 40, 80)), (disc(11, 6, 2.5), YELLOW),
                                       (disc(12.2, 5.2, 2.2), (30, 40, 80)), (disc(4, 5, 0.6), PAPER)]
    s["ImageType_04_Portrait"] = [(box(2, 1, 14, 15), sky), (disc(8, 6, 3), ORANGE), (poly([(3, 15), (8, 9.5), (13, 15)]), BLUE)]
    s["ImageType_05_Gewoelbe"] = [(box(1, 2, 15, 14), GREY), (arc(8, 14, 5.5, 1.3, 0, 180), BROWN),
                                  (seg(2.5, 14, 2.5, 8, 1.3), BROWN), (seg(13.5, 14, 13.5, 8, 1.3), BROWN)]
    s["ImageType_06_Innenraum"] = [(box(1, 2, 15, 14), PAPER), (frame(1, 2, 15, 14, 1), INK), (box(4, 5, 9, 10), sky),
                                   (frame(4, 5, 9, 10, 0.6), BROWN), (box(10, 9, 14, 13), ORANGE)]
    s["ImageType_07_Botanik"] = [(seg(8, 15, 8, 7, 1), GREEN), (disc(8, 5, 3), RED), (disc(8, 5, 1.2), YELLOW),
                                 (poly([(8, 11), (12, 8), (11, 11)]), GREEN)]
    s["ImageType_08_Gewaesser"] = [(box(1, 2, 15, 14), sky), (box(1, 9, 15, 14), BLUE), (seg(3, 11, 7, 11, 0.6), PAPER),
                                   (seg(9, 12.5, 13, 12.5, 0.6), PAPER)]
    s["ImageType_09_Makroaufnahme"] = [(ring(6.5, 6.5, 4.5, 1.1), INK), (seg(10, 10, 14.5, 14.5, 1.4), INK),
                                       (disc(6.5, 6.5, 2), GREEN)]
    # RAW adjust window: the command that opens it and its profile bar.
    s["RAWadjust"] = [(disc(8, 8, 7), INK), (disc(8, 8, 5.5), GREY), (seg(4, 11, 12, 5, 1.2), ORANGE),
                      (disc(12, 5, 1.8), ORANGE)]
    profile = [(box(2, 1, 12, 15, 1), PAPER), (frame(2, 1, 12, 15, 1), INK), (seg(4.5, 5, 9.5, 5, 0.6), GREY),
               (seg(4.5, 8, 9.5, 8, 0.6), GREY)]
    s["RawProfileNew"] = profile + [(seg(12.5, 9, 12.5, 15, 1), GREEN), (seg(9.5, 12, 15.5, 12, 1), GREEN)]
    s["RAWunbearbeitet"] = [(box(1, 3, 15, 13, 1), GREY), (box(3, 5, 13, 11), PAPER), (seg(4, 10, 12, 6, 0.8), INK)]
    s["RAWreset"] = profile + [(arc(12, 11, 3, 0.9, 0, 270), BLUE), (poly([(15.5, 11), (13, 13), (16, 14)]), BLUE)]
    s["RAWsave"] = floppy(BLUE)
    s["AutoProfile"] = [(disc(8, 8, 7), TEAL), (text("A", 5.5, 4.5, 1.4), PAPER)]
    s["RAWProfileActivate"] = profile + [(seg(9, 12, 11, 14.5, 1), GREEN), (seg(11, 14.5, 15, 9, 1), GREEN)]
    s["RAWProfileRename"] = profile + [(seg(8, 15, 15, 8, 1.3), ORANGE), (disc(8, 15, 0.9), INK)]
    s["RAWProfileDelete"] = profile + [(seg(10, 10, 15, 15, 1), RED), (seg(15, 10, 10, 15, 1), RED)]
    # RAW adjust window: a group back to its defaults.
    s["RAWToDefault"] = undo_arrow(ORANGE) + [(box(10, 10, 15, 15, 1), GREY)]
    # RAW adjust category selector: all groups, then one numbered disc per group.
    s["Raw_Cat00_All"] = [(box(1, 1, 7, 7, 1), BLUE), (box(9, 1, 15, 7, 1), GREEN), (box(1, 9, 7, 15, 1), ORANGE),
                          (box(9, 9, 15, 15, 1), RED)]
    cat_colours = {"01_WhiteBalance": GREY, "02_DeNoise": TEAL, "03_ColorBalance": PURPLE, "04_Luminance": YELLOW,
                   "05_Detail": INK, "06_Color": RED, "07_Palette": ORANGE, "08_Verzeichnung": BLUE,
                   "09_General": BROWN, "10_FX": GREEN, "11_Colorfilter": PURPLE}
    for key, colour in cat_colours.items():
        number = key.split("_")[0]
        s["Raw_Cat" + key] = [(disc(8, 8, 7), colour), (text(number[0], 3.5, 5.5, 1.0), PAPER),
                              (text(number[1], 9.5, 5.5, 1.0), PAPER)]
    # RAW adjust pickers: colour reset, horizon line, angle arc, help grid.
    s["Reset"] = undo_arrow(GREEN) + [(disc(12.5, 12.5, 2), INK)]
    s["RAWhorizon"] = [(seg(1, 11, 15, 11, 0.8), GREY), (seg(2, 13, 14, 6, 1.2), BLUE)]
    s["RAWShowAngle"] = [(seg(2, 14, 15, 14, 1), INK), (seg(2, 14, 12, 4, 1), INK), (arc(2, 14, 8, 0.8, 0, 45), ORANGE)]
    s["RAWadjust_grid"] = [(frame(1, 1, 15, 15, 1), INK), (seg(5.7, 1, 5.7, 15, 0.7), GREY),
                           (seg(10.3, 1, 10.3, 15, 0.7), GREY), (seg(1, 5.7, 15, 5.7, 0.7), GREY),
                           (seg(1, 10.3, 15, 10.3, 0.7), GREY)]
    # Selective painter: paint modes, then the mask operations bar.
    def brush_tip(color):
        return [(seg(13, 2, 7, 8, 1.3), BROWN), (disc(5.5, 10, 3), color)]
    s["SP_paint_add"] = brush_tip(GREEN) + [(seg(2, 2, 2, 6, 0.7), GREEN), (seg(0, 4, 4, 4, 0.7), GREEN)]
    s["SP_paint_add_clip"] = brush_tip(GREEN) + [(seg(2, 2, 2, 6, 0.7), GREEN), (seg(0, 4, 4, 4, 0.7), GREEN),
                                                 (seg(1, 15, 15, 15, 0.6), INK)]
    s["SP_paint_sub"] = brush_tip(RED) + [(seg(0, 4, 4, 4, 0.7), RED)]
    s["SP_paint_sub_clip"] = brush_tip(RED) + [(seg(0, 4, 4, 4, 0.7), RED), (seg(1, 15, 15, 15, 0.6), INK)]
    s["SP_paint_smooth"] = brush_tip(BLUE) + [(arc(5.5, 10, 5, 0.5, 200, 340), BLUE)]
    s["SP_paint_pick"] = [(seg(3, 13, 10, 6, 1.2), INK), (disc(11.5, 4.5, 2.5), INK), (disc(3, 13, 1.3), ORANGE)]
    s["SP_paint_fill"] = [(poly([(2, 8), (8, 2), (14, 8), (8, 14)]), GREY), (poly([(4, 9), (12, 9), (8, 13)]), BLUE),
                          (disc(14, 13, 1.6), BLUE)]
    # Selective painter: brush modes (fill, raycast) and pick modes (colour, luminance).
    s["SP_mode_fill"] = [(disc(8, 8, 5.5), BLUE), (ring(8, 8, 6.5, 0.8), INK)]
    s["SP_mode_raycast"] = [(disc(8, 8, 1.8), ORANGE), (seg(8, 1, 8, 5, 0.8), INK), (seg(8, 11, 8, 15, 0.8), INK),
                            (seg(1, 8, 5, 8, 0.8), INK), (seg(11, 8, 15, 8, 0.8), INK),
                            (seg(3, 3, 5.5, 5.5, 0.8), INK), (seg(10.5, 10.5, 13, 13, 0.8), INK),
                            (seg(13, 3, 10.5, 5.5, 0.8), INK), (seg(5.5, 10.5, 3, 13, 0.8), INK)]
    # Selective painter: the mask-type buttons (standard effects, composite,
    # texture, 3D, colour filter, colourize).
    s["SP_ModeEffects"] = [(box(2, 2, 14, 14, 1.5), BLUE), (disc(5.5, 5.5, 1.6), YELLOW), (disc(10.5, 10.5, 1.6), PAPER)]
    s["SP_ModeComposite"] = [(box(1, 1, 10, 10), BLUE), (box(6, 6, 15, 15), ORANGE), (frame(6, 6, 15, 15, 0.6), INK)]
    s["SP_ModeTexture"] = [(box(1, 1, 15, 15), BROWN)] + [(box(x, y, x + 3, y + 3), YELLOW)
                                                         for x in (2, 9) for y in (2, 9)] \
                          + [(box(x, y, x + 3, y + 3), INK) for x, y in ((5.5, 5.5), (12, 5.5), (5.5, 12), (12, 12))
                             if x + 3 <= 15 and y + 3 <= 15]
    s["SP_Mode3D"] = [(poly([(2, 5), (8, 2), (14, 5), (8, 8)]), TEAL), (poly([(2, 5), (8, 8), (8, 15), (2, 12)]), BLUE),
                      (poly([(8, 8), (14, 5), (14, 12), (8, 15)]), INK)]
    s["SP_ModeColorFilter"] = [(poly([(1, 2), (15, 2), (9.5, 8.5), (9.5, 14), (6.5, 15), (6.5, 8.5)]), PURPLE),
                               (poly([(3.5, 3.5), (12.5, 3.5), (9, 7), (7, 7)]), PAPER)]
    s["SP_ModeColorize"] = [(seg(3, 13, 11, 5, 2.2), BROWN), (disc(12, 4, 2.6), RED), (disc(4, 13, 1.8), GREEN)]
    s["SP_create_fromcolor"] = [(arc(8, 8, 5, 2.4, 0, 120), RED), (arc(8, 8, 5, 2.4, 120, 240), GREEN),
                                (arc(8, 8, 5, 2.4, 240, 360), BLUE), (seg(9, 9, 15, 15, 1.0), INK)]
    s["SP_create_fromluminance"] = [(box(1, 5, 8, 11), INK), (box(8, 5, 15, 11), PAPER), (frame(1, 5, 15, 11, 0.6), INK),
                                    (disc(8, 8, 1.6), YELLOW)]
    # Selective painter: composite picture buttons, the colour wheel's grating,
    # the texture database and the texture thumbnails' small buttons.
    s["SP_Tiling"] = [(box(1, 1, 7.5, 7.5), BLUE), (box(8.5, 1, 15, 7.5), TEAL), (box(1, 8.5, 7.5, 15), TEAL),
                      (box(8.5, 8.5, 15, 15), BLUE)]
    s["SP_AspectLock"] = [(frame(1, 4, 15, 13, 1.2), INK), (box(6, 6.5, 10, 11), ORANGE), (ring(8, 6.5, 1.6, 0.6), ORANGE)]
    s["SP_ComposingMirror"] = [(poly([(1, 13), (7, 3), (7, 13)]), BLUE), (poly([(15, 13), (9, 3), (9, 13)]), GREY),
                               (seg(8, 1, 8, 15, 0.5), INK)]
    s["SP_ComposingFlip"] = [(poly([(3, 1), (13, 7), (3, 7)]), BLUE), (poly([(3, 15), (13, 9), (3, 9)]), GREY),
                             (seg(1, 8, 15, 8, 0.5), INK)]
    s["SP_3D_ColorCircle"] = [(arc(8, 8, 5, 2, 0, 120), RED), (arc(8, 8, 5, 2, 120, 240), BLUE),
                              (arc(8, 8, 5, 2, 240, 360), GREEN), (disc(8, 8, 2), PAPER)]
    tdb = [(box(2, 2, 14, 5, 1), BROWN), (box(2, 6.5, 14, 9.5, 1), BROWN), (box(2, 11, 14, 14, 1), BROWN)]
    s["SP_tdb"] = tdb
    for name, mark, color in (("SP_tdb_load", arrow_down, GREEN), ("SP_tdb_save", None, BLUE),
                              ("SP_tdb_default", None, RED)):
        extra = {"SP_tdb_load": [(poly([(9, 9), (15, 9), (12, 14)]), color)],
                 "SP_tdb_save": [(box(9, 9, 15, 15, 1), color), (box(10.5, 9, 13.5, 11.5), PAPER)],
                 "SP_tdb_default": [(ring(12, 12, 2.6, 0.8), color)]}[name]
        s[name] = tdb + extra
        s[name + "_disabled"] = [(layer, GREY) for layer, _ in tdb + extra]
    s["SP_ToDefault"] = [(box(2, 2, 14, 14, 1), GREY)] + undo_arrow(RED)
    s["SP_texture_additional"] = [(disc(8, 8, 7), INK), (disc(8, 8, 6), GREY), (text("+", 6.5, 5.5, 1.0), PAPER)]
    s["SP_texture_hide"] = [(disc(8, 8, 7), INK), (disc(8, 8, 6), GREY), (box(4.5, 7.2, 11.5, 8.8), PAPER)]
    s["SP_texture_Load"] = folder(YELLOW)
    s["SP_texture_Save"] = floppy(BLUE)
    s["SP_texture_Delete"] = [(box(4, 4, 12, 15, 0.5), GREY), (box(3, 2.5, 13, 4), INK), (seg(6.5, 6, 6.5, 13, 0.6), INK),
                              (seg(9.5, 6, 9.5, 13, 0.6), INK)]
    s["SP_Undo"] = undo_arrow(BLUE)
    s["SP_Redo"] = [(arc(8, 9, 4.5, 1.1, 0, 270), BLUE), (poly([(15.5, 8), (9, 8), (12.5, 12.5)]), BLUE)]
    s["SP_MaskInvert"] = [(box(2, 2, 14, 14, 1), INK), (box(3, 3, 8, 13), PAPER), (box(8, 3, 13, 13), GREY)]
    s["SP_MaskClear"] = [(box(2, 2, 14, 14, 1), INK), (box(3, 3, 13, 13), PAPER), (seg(4, 4, 12, 12, 1.1), RED),
                         (seg(12, 4, 4, 12, 1.1), RED)]
    for name, r, color in (("SP_ErodeSmall", 4.5, ORANGE), ("SP_ErodeLarge", 3, RED)):
        s[name] = [(ring(8, 8, 6.5, 0.5), GREY), (disc(8, 8, r), color)]
    for name, r, color in (("SP_DilateSmall", 5, TEAL), ("SP_DilateLarge", 6.5, GREEN)):
        s[name] = [(ring(8, 8, 3.5, 0.5), INK), (disc(8, 8, r), color), (disc(8, 8, 2), INK)]
    s["SP_SmoothLight"] = [(disc(8, 8, 6), GREY), (disc(8, 8, 4), PAPER)]
    s["SP_SmoothStrong"] = [(disc(8, 8, 6.5), GREY), (disc(8, 8, 5), (200, 200, 200)), (disc(8, 8, 3), PAPER)]
    s["SP_MaskCopy"] = [(box(1, 1, 10, 10, 1), INK), (box(2, 2, 9, 9), GREY), (box(6, 6, 15, 15, 1), INK),
                        (box(7, 7, 14, 14), PAPER)]
    paste = [(box(2, 3, 14, 15, 1), BROWN), (box(5, 1, 11, 4, 0.5), INK), (box(4, 5, 12, 13), PAPER)]
    s["SP_MaskPaste"] = paste
    s["SP_MaskPaste_Max"] = paste + [(poly([(5, 11), (11, 11), (8, 6)]), GREEN)]
    s["SP_MaskPaste_Min"] = paste + [(poly([(5, 7), (11, 7), (8, 12)]), RED)]
    s["SP_MaskPaste_MaxSubMin"] = paste + [(seg(5, 9, 11, 9, 1), ORANGE)]
    s["SP_save_mask"] = floppy(BLUE) + [(box(5, 10, 11, 13), GREY)]
    s["SP_load_mask"] = folder(YELLOW) + [(box(6, 8, 11, 12), GREY)]
    # Selective painter: zoom, mask state, layer slots, the sub-type menu and
    # the texture thumbnails' small buttons.
    s["SP_1zu1"] = [(box(1, 3, 15, 13, 1), INK), (box(2, 4, 14, 12), PAPER), (text("1", 2.5, 5.5, 1.0), INK),
                    (box(7.2, 6.5, 8.8, 7.8), INK), (box(7.2, 9.2, 8.8, 10.5), INK), (text("1", 10, 5.5, 1.0), INK)]
    s["SP_MaskActive"] = [(disc(8, 8, 6.5), INK), (disc(8, 8, 5.5), GREEN), (disc(6.5, 6.5, 1.5), PAPER)]
    s["SP_MaskInActive"] = [(ring(8, 8, 5.5, 0.8), GREY)]
    s["SP_RemoveMask"] = [(box(2, 2, 14, 14, 1), INK), (box(3, 3, 13, 13), GREY), (box(4, 7, 12, 9), RED)]
    s["SP_ToDefault"] = [(box(2, 2, 14, 14, 1), GREY)] + undo_arrow(RED)
    s["SP_KontextMenu_First"] = [(box(3, 2, 13, 3.5), INK), (poly([(8, 4), (13, 11), (3, 11)]), BLUE),
                                 (box(6.5, 10, 9.5, 14.5), BLUE)]
    s["SP_KontextMenu_Up"] = [(poly([(8, 2), (14, 10), (2, 10)]), BLUE), (box(6, 9, 10, 14.5), BLUE)]
    s["SP_KontextMenu_Down"] = [(poly([(8, 14), (14, 6), (2, 6)]), BLUE), (box(6, 1.5, 10, 7), BLUE)]
    s["SP_KontextMenu_Last"] = [(box(3, 12.5, 13, 14), INK), (poly([(8, 12), (13, 5), (3, 5)]), BLUE),
                                (box(6.5, 1.5, 9.5, 6), BLUE)]
    s["SP_KontextMenu_Rename"] = [(box(1, 5, 15, 11, 1), INK), (box(2, 6, 14, 10), PAPER),
                                  (seg(4, 8, 9, 8, 0.8), GREY), (seg(11, 4, 11, 12, 0.7), INK)]
    s["SP_texture_additional"] = [(disc(8, 8, 7), INK), (disc(8, 8, 6), GREY), (text("+", 6.5, 5.5, 1.0), PAPER)]
    s["SP_texture_hide"] = [(disc(8, 8, 7), INK), (disc(8, 8, 6), GREY), (box(4.5, 7.2, 11.5, 8.8), PAPER)]
    s["SP_texture_Load"] = folder(YELLOW)
    s["SP_texture_Save"] = floppy(BLUE)
    s["SP_texture_Delete"] = [(box(4, 4, 12, 15, 0.5), GREY), (box(3, 2.5, 13, 4), INK), (seg(6.5, 6, 6.5, 13, 0.6), INK),
                              (seg(9.5, 6, 9.5, 13, 0.6), INK)]
    return s


# --- preset pictures ------------------------------------------------------------------
# The style preset pickers show larger pictures under theme names: 56 gradient
# swatches of 64 x 64 and sample pictures of one small landscape in the grain
# and tone-mapping styles. They are drawn per pixel (no shapes, no samples).

GRADIENT_COLOURS = [((20, 20, 20), (250, 250, 250)), ((30, 60, 160), (250, 220, 120)), ((150, 20, 40), (250, 190, 60)),
                    ((10, 90, 60), (200, 240, 150)), ((80, 30, 130), (240, 120, 170)), ((0, 110, 150), (240, 250, 250)),
                    ((120, 70, 30), (240, 210, 170)), ((210, 60, 30), (40, 40, 120))]


def gradient_swatch(kind, low, high, size=64):
    def mix(t):
        t = min(max(t, 0.0), 1.0)
        return tuple(int(a + (b - a) * t + 0.5) for a, b in zip(low, high))
    c = (size - 1) / 2.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x / (size - 1), y / (size - 1)
            if kind == 0:
                t = u
            elif kind == 1:
                t = v
            elif kind == 2:
                t = (u + v) / 2
            elif kind == 3:
                t = (1 - u + v) / 2
            elif kind == 4:
                t = math.hypot(x - c, y - c) / (c * math.sqrt(2))
            elif kind == 5:
                t = 1 - abs(2 * u - 1)
            else:
                t = 0.5 + 0.5 * math.sin(2 * math.pi * u)
            row.append(mix(t) + (255,))
        rows.append(row)
    return rows


def landscape(u, v):
    """Linear RGB (0..1) of a small scene: sky, sun, hills, lake."""
    sun = math.hypot(u - 0.72, v - 0.28)
    hill = 0.55 + 0.08 * math.sin(6.0 * u + 0.5) + 0.04 * math.sin(17.0 * u)
    if v > 0.78:  # the lake mirrors the sky, darker
        w = 1.0 - (v - 0.78) / 0.22
        return (0.15 + 0.25 * w, 0.30 + 0.25 * w, 0.45 + 0.3 * w)
    if v > hill:
        d = (v - hill) / 0.3
        return (0.18 - 0.08 * d, 0.42 - 0.15 * d, 0.12 - 0.04 * d)
    if sun < 0.06:
        return (1.6, 1.45, 1.0)
    glow = max(0.0, 0.5 - sun) * 0.8
    return (0.35 + 0.5 * v + glow, 0.55 + 0.3 * v + glow * 0.8, 0.95 - 0.2 * v + glow * 0.3)


def styled(rgb, style):
    r, g, b = rgb
    luma = 0.3 * r + 0.59 * g + 0.11 * b
    if style == 1:  # vivid
        r, g, b = (luma + 1.6 * (c - luma) for c in (r, g, b))
    elif style == 2:  # soft and light
        r, g, b = (0.35 + 0.6 * c for c in (r, g, b))
    elif style == 3:  # dramatic: dark sky, hard contrast
        r, g, b = (0.5 + 1.8 * (c - 0.5) for c in (r, g, b))
    elif style == 4:  # warm monochrome
        r, g, b = luma * 1.1, luma * 0.95, luma * 0.75
    # Reinhard-style compression of the bright sun, then gamma.
    return tuple(int(255 * (max(0.0, c) / (1.0 + max(0.0, c) * 0.3) * 1.3) ** (1 / 1.8) + 0.5) for c in (r, g, b))


def sample_picture(width, height, style, grain=0):
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            rgb = styled(landscape(x / (width - 1), y / (height - 1)), style)
            if grain:
                # A fixed hash as grain: the same on every run of the script.
                n = ((x * 73856093) ^ (y * 19349663)) & 0xFFFF
                n = ((n * 2654435761) >> 12) % (2 * grain + 1) - grain
                rgb = tuple(min(255, max(0, c + n)) for c in rgb)
            row.append(tuple(min(255, c) for c in rgb) + (255,))
        rows.append(row)
    return rows


def pictures():
    p = {}
    for k in range(56):
        low, high = GRADIENT_COLOURS[k % 8]
        p["Gradient%02d" % (k + 1)] = lambda kind=k // 8, low=low, high=high: gradient_swatch(kind, low, high)
    p["graindefault_01"] = lambda: sample_picture(480, 360, 0)
    p["graindefault_02"] = lambda: sample_picture(480, 360, 0, grain=10)
    for k in range(5):
        p["TMStyle%02d" % (k + 1)] = lambda style=k: sample_picture(360, 240, style)
    return p


# --- rendering -----------------------------------------------------------------------

def render(layers):
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for shape, c in layers:
                        if shape(x, y) <= 0:
                            colour = c
                    if colour:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            n = SAMPLES * SAMPLES
            if a:
                row.append((int(r / a + 0.5), int(g / a + 0.5), int(b / a + 0.5), int(255 * a / n + 0.5)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    with open(path, "wb") as f:
        f.write(png([bytes(v for p in row for v in p) for row in pixels]))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder_path = os.path.join(here, "silk", "16x16")
    os.makedirs(folder_path, exist_ok=True)
    for name, layers in sorted(icons().items()):
        write_png(os.path.join(folder_path, name + ".png"), render(layers))
    for name, draw in sorted(pictures().items()):
        write_png(os.path.join(folder_path, name + ".png"), draw())
    with open(os.path.join(here, "silk", "index.theme"), "w") as f:
        f.write("[Icon Theme]\nName=silk\nComment=Icons drawn for this program\nDirectories=16x16\n\n"
                "[16x16]\nSize=16\nType=Fixed\n")


if __name__ == "__main__":
    main()
