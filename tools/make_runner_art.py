#!/usr/bin/env python3
"""Draws the runner's 3D pictures into content/Textures/.

| picture        | size      | where it goes                                                          |
|----------------|-----------|------------------------------------------------------------------------|
| Curb           | 32 x 64   | the road's edges: a red and a white stripe, one picture per 1.6 units  |
| Bill1..4       | 256 x 128 | loose notes, the paper tails (green, blue, salmon, gold)               |
| Bundle1..4     | 256 x 128 | the same notes in a bundle with a paper band, the paper stacks         |
| GateGlyphs     | 512 x 512 | 4 x 4 cells of 128 px: 0-9, +, -, x, / of DejaVu Sans Bold, white with |
|                |           | a dark outline; cell (col, row from the top) at offset [col / 4,       |
|                |           | 0.75 - row / 4] with scale [0.25, 0.25]                                |
| Checker        | 64 x 64   | finish line: 2 x 2 squares                                             |
| ScoreReach     | 64 x 64   | a score marker reached: gold with an orange edge at both ends, so the  |
|                |           | lit markers stay apart                                                 |

Every picture that tiles tiles seamlessly; the output is the same on every run.

Run from the repository root: python3 tools/make_runner_art.py
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402
import ttfglyphs  # noqa: E402
from artlib import Canvas, circle, ellipse, encode_png, grow, rect, ring, subtract, write_file  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "content", "Textures")
FONT = os.path.join(HERE, "..", "content", "Fonts", "DejaVuSans-Bold.ttf")

# Gate glyphs in atlas order; the minus is an en dash, which sits at the height of the plus.
GLYPHS = "0123456789+\u2013\u00d7\u00f7"


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def save(canvas, name, matte=(1.0, 1.0, 1.0)):
    write_file(os.path.join(OUT, name + ".png"), encode_png(canvas.width, canvas.height, canvas.rgba(matte)))


# ---------------------------------------------------------------------------------------------------
# Curb: two stripes along the road's edge, tiled along it (the road itself is a plain colour: a
# textured road cost the software rasteriser a sixth of a frame).

def curb():
    w, h = 32, 64
    c = Canvas(w, h)
    c.fill(rect(-2, -2, w + 2, h / 2), (0.95, 0.3, 0.33), soft=0.8)
    c.fill(rect(-2, h / 2, w + 2, h + 2), (0.99, 0.99, 1.0), soft=0.8)
    # Soft bevels along both edges.
    for x0, x1 in ((-2, 3), (w - 3, w + 2)):
        c.fill(rect(x0, -2, x1, h + 2), (0.0, 0.0, 0.0), opacity=0.08)
    save(c, "Curb")


# ---------------------------------------------------------------------------------------------------
# Paper money

BILLS = {
    1: dict(paper=(0.62, 0.86, 0.56), ink=(0.16, 0.5, 0.24)),
    2: dict(paper=(0.6, 0.8, 0.98), ink=(0.14, 0.36, 0.7)),
    3: dict(paper=(1.0, 0.72, 0.62), ink=(0.74, 0.28, 0.18)),  # not violet: it would sit on a lilac hippo
    4: dict(paper=(1.0, 0.86, 0.42), ink=(0.7, 0.42, 0.06)),
}


def glyph_shape(font, text, cx, cy, em):
    """Text of the font centred on (cx, cy) by its outline's box, as one shape."""
    polylines, x = [], 0.0
    for ch in text:
        placed, advance = ttfglyphs.place(font, ch, x, 0.0, em)
        polylines += placed
        x += advance
    xs = [p[0] for poly in polylines for p in poly]
    ys = [p[1] for poly in polylines for p in poly]
    dx = cx - (min(xs) + max(xs)) / 2
    dy = cy - (min(ys) + max(ys)) / 2
    return ttfglyphs.outline_shape([[(px + dx, py + dy) for px, py in poly] for poly in polylines])


def bill(index, banded):
    spec = BILLS[index]
    font = ttfglyphs.Font(FONT)
    w, h = 256, 128
    c = Canvas(w, h)
    paper, ink = spec["paper"], spec["ink"]
    light = mix(paper, (1, 1, 1), 0.45)

    def field(x, y):
        # A fine guilloche-like wave in the paper.
        wave = 0.5 + 0.5 * math.sin(x * 0.35 + 6 * math.sin(y * 0.07)) * math.sin(y * 0.31)
        return mix(paper, light, 0.25 * wave) + (1.0,)

    c.paint(field)
    c.fill(ring(rect(5, 5, w - 5, h - 5, 6), 4), ink, opacity=0.85)
    c.fill(ring(rect(13, 13, w - 13, h - 13, 4), 1.6), ink, opacity=0.6)
    # The medallion with the dollar sign, and the value in two corners.
    c.fill(ellipse(w / 2, h / 2, 38, 40), light)
    c.fill(ring(ellipse(w / 2, h / 2, 38, 40), 3), ink, opacity=0.8)
    c.fill(glyph_shape(font, "$", w / 2, h / 2, 64), ink)
    for cx, cy in ((40, 34), (w - 40, h - 34)):
        c.fill(glyph_shape(font, "100", cx, cy, 20), ink, opacity=0.9)
    for cx, cy in ((w - 44, 36), (44, h - 36)):
        c.fill(circle(cx, cy, 12), ink, opacity=0.35)
    if banded:
        band = (1.0, 0.97, 0.88)
        c.fill(rect(w / 2 - 22, -2, w / 2 + 22, h + 2), band)
        for x in (w / 2 - 22, w / 2 + 22):
            c.fill(rect(x - 1.5, -2, x + 1.5, h + 2), ink, opacity=0.55)
        c.fill(glyph_shape(font, "$", w / 2, h / 2, 30), ink, opacity=0.8)
    save(c, ("Bundle" if banded else "Bill") + str(index))


# ---------------------------------------------------------------------------------------------------
# Gate glyphs

CELL = 128
GLYPH_EM = 132.0  # digits stand about 95 px tall
GLYPH_OUTLINE = 9.0


def glyph_cell(index):
    """The RGBA float pixels of one glyph cell (premultiplied)."""
    font = ttfglyphs.Font(FONT)
    c = Canvas(CELL, CELL)
    ch = GLYPHS[index]
    em = GLYPH_EM if ch.isdigit() else GLYPH_EM * 1.05
    shape = glyph_shape(font, ch, CELL / 2, CELL / 2, em)
    outline = grow(shape, GLYPH_OUTLINE)
    c.fill(outline, (0.09, 0.1, 0.18), soft=1.5)
    c.fill(shape, (1.0, 1.0, 1.0), soft=1.2)
    return c.px


def gate_glyphs(cells):
    size = CELL * 4
    c = Canvas(size, size)
    for index, px in enumerate(cells):
        col, row = index % 4, index // 4
        for y in range(CELL):
            src = y * CELL * 4
            dst = ((row * CELL + y) * size + col * CELL) * 4
            c.px[dst:dst + CELL * 4] = px[src:src + CELL * 4]
    save(c, "GateGlyphs", matte=(0.09, 0.1, 0.18))


def checker():
    c = Canvas(64, 64)
    for y in range(2):
        for x in range(2):
            colour = (0.12, 0.12, 0.16) if (x + y) % 2 else (1.0, 1.0, 1.0)
            c.fill(rect(x * 32, y * 32, x * 32 + 32, y * 32 + 32), colour, soft=0.6)
    save(c, "Checker")


def score_reach():
    c = Canvas(64, 64)
    c.fill(rect(-2, -2, 66, 66), (0.98, 0.62, 0.14))
    c.fill(rect(-2, 6, 66, 58), (1.0, 0.8, 0.2), soft=1.5)
    c.fill(rect(-2, 14, 66, 50), (1.0, 0.9, 0.4), soft=6)
    save(c, "ScoreReach")


def run(job):
    kind, arg = job
    if kind == "curb":
        curb()
    elif kind == "bill":
        bill(arg, False)
    elif kind == "bundle":
        bill(arg, True)
    elif kind == "checker":
        checker()
    elif kind == "score":
        score_reach()
    elif kind == "glyph":
        return glyph_cell(arg)
    return None


if __name__ == "__main__":
    jobs = [("curb", None)] + [("bill", i) for i in BILLS] + [("bundle", i) for i in BILLS]
    jobs += [("checker", None), ("score", None)] + [("glyph", i) for i in range(len(GLYPHS))]
    with multiprocessing.Pool() as pool:
        results = pool.map(run, jobs)
    gate_glyphs([r for (kind, _), r in zip(jobs, results) if kind == "glyph"])
