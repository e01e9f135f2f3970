#!/usr/bin/env python3
"""Draws the wallet screens' pictures into content/UI/Art/Wallet/.

Each picture carries its own colours (the screens show them untinted) and is drawn at canvas
resolution, one picture pixel per canvas unit, except Backdrop, which is stretched.

| picture      | size      | what                                                                 |
|--------------|-----------|----------------------------------------------------------------------|
| Backdrop     | 360 x 640 | sky over green hills with two clouds; stretched over the whole screen |
| WalletNew    | 240 x 240 | the hippo's lilac wallet with a coin and a green "+" badge            |
| WalletImport | 240 x 240 | the wallet with a phrase note slipping in and a blue arrow badge      |
| Shield       | 144 x 144 | blue shield with a gold rim and a white lock, for "keep it secret"    |
| Key          | 240 x 240 | a gold key with a sparkle, for the private key                        |
| CopyTip      | 400 x 136 | the copy confirmation's dark bubble (a 16 px shadow margin around it) |
| CopyTipPointer | 72 x 48 | its pointer: the top 8 px overlap the bubble's lower edge, the tip 8 px above the bottom |

The pointer is a picture of its own so that a bubble kept inside the screen can still point at the
button under it. The confirmation fades by setting its pictures' colour to white with a falling
alpha, which is why these carry their colour (the palette's "tip").

Run from the repository root: python3 tools/make_wallet_art.py
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, capsule, circle, ellipse, encode_png, grow, intersect, move, polygon, rect, ring, rotate, shade, star,
    stroke, subtract, union, vertical, write_file)
from make_ui_art import GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, gloss_arc, outlined, pointer, sparkle  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "Art", "Wallet")

WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)
SKY_TOP = (0.29, 0.62, 0.92)  # palette skyTop
SKY = (0.45, 0.76, 0.96)  # palette sky
GRASS = (0.49, 0.83, 0.42)  # palette grass
GRASS_DARK = (0.31, 0.66, 0.27)  # palette grassDark
TIP = (0.22, 0.24, 0.34)  # palette tip
LILAC = (0.64, 0.54, 0.92)
LILAC_DARK = (0.3, 0.22, 0.48)
GO = (0.36, 0.8, 0.3)
GO_LINE = (0.1, 0.4, 0.16)
INFO = (0.26, 0.6, 0.98)
INFO_LINE = (0.08, 0.28, 0.6)


def backdrop(c):
    w, h = c.width, c.height
    c.fill(rect(0, 0, w, h), vertical(0, SKY_TOP, h * 0.62, (0.66, 0.86, 0.98)))
    for cx, cy, s in ((300, 34, 0.7), (62, 196, 0.9)):
        puff = union(ellipse(cx, cy, 52 * s, 22 * s), circle(cx - 18 * s, cy - 14 * s, 24 * s),
                     circle(cx + 16 * s, cy - 20 * s, 30 * s))
        c.fill(move(puff, 0, 5), (0.72, 0.86, 0.97), 0.6)
        c.fill(puff, WHITE, 0.92)
    back = union(ellipse(60, h * 0.74, 230, 90), ellipse(330, h * 0.72, 210, 80))
    c.fill(intersect(back, rect(-200, 0, w + 200, h)), shade(GRASS, 0.88))
    front = ellipse(w * 0.5, h * 1.02, w * 0.95, h * 0.24)
    c.fill(intersect(front, rect(-200, 0, w + 200, h)), vertical(h * 0.8, GRASS, h, GRASS_DARK))


def wallet(c, ox, oy):
    """The wallet body, 176 x 132, its top-left corner at (ox, oy); returns its silhouette."""
    body = rect(ox, oy, ox + 176, oy + 132, 26)
    flap = rect(ox + 96, oy + 42, ox + 188, oy + 98, 20)
    outlined(c, union(body, flap), LILAC_DARK)
    c.fill(body, vertical(oy, shade(LILAC, 1.12), oy + 132, shade(LILAC, 0.86)))
    c.fill(rect(ox + 14, oy + 14, ox + 162, oy + 30, 8), WHITE, 0.28)
    c.fill(ring(rect(ox + 10, oy + 10, ox + 166, oy + 122, 18), 3), LILAC_DARK, 0.25)
    c.fill(flap, vertical(oy + 42, (0.56, 0.44, 0.86), oy + 98, (0.44, 0.33, 0.74)))
    c.fill(circle(ox + 150, oy + 70, 13), vertical(oy + 57, GOLD_LIGHT, oy + 83, GOLD_DARK))
    c.fill(ring(circle(ox + 150, oy + 70, 13), 3), GOLD_LINE, 0.7)
    return union(body, flap)


def coin(c, cx, cy, r):
    outlined(c, circle(cx, cy, r), GOLD_LINE)
    c.fill(circle(cx, cy, r), vertical(cy - r, GOLD, cy + r, GOLD_DARK))
    c.fill(circle(cx, cy - 2, r * 0.74), vertical(cy - r, GOLD_LIGHT, cy + r, GOLD))
    c.fill(grow(star(cx, cy, r * 0.44, r * 0.2), 1.5), GOLD_DARK)
    gloss_arc(c, cx, cy - 2, r * 0.6, 200, 250, 5, 0.8)


def badge(c, cx, cy, colour, line):
    disc = circle(cx, cy, 36)
    outlined(c, disc, line)
    c.fill(disc, vertical(cy - 36, shade(colour, 1.25), cy + 36, shade(colour, 0.85)))
    gloss_arc(c, cx, cy, 28, 200, 250, 6, 0.55)


def wallet_new(c):
    coin(c, 150, 58, 34)
    coin(c, 96, 70, 28)
    wallet(c, 16, 70)
    badge(c, 190, 188, GO, GO_LINE)
    c.fill(union(capsule(190, 170, 190, 206, 7), capsule(172, 188, 208, 188, 7)), WHITE)
    sparkle(c, 40, 40, 13)


def wallet_import(c):
    note = rotate(rect(58, 14, 178, 118, 12), -12, 118, 66)
    outlined(c, note, (0.4, 0.42, 0.5))
    c.fill(note, vertical(14, WHITE, 118, (0.9, 0.92, 0.96)))
    for i, (x0, x1) in enumerate(((78, 158), (78, 140), (78, 150))):
        c.fill(rotate(capsule(x0, 38 + i * 20, x1, 38 + i * 20, 4), -12, 118, 66), (0.64, 0.67, 0.76))
    wallet(c, 16, 86)
    badge(c, 190, 188, INFO, INFO_LINE)
    c.fill(union(stroke([(190, 168), (190, 204)], 13), stroke([(175, 192), (190, 207), (205, 192)], 13)), WHITE)
    sparkle(c, 206, 40, 12)


def shield(c):
    outline = union(rect(22, 14, 122, 70, 18),
                    polygon([(22, 50), (122, 50), (118, 88), (72, 132), (26, 88)]))
    outline = grow(outline, 2)
    outlined(c, outline, (0.55, 0.3, 0.04))
    c.fill(outline, vertical(14, GOLD_LIGHT, 132, GOLD_DARK))
    face = grow(outline, -9)
    c.fill(face, vertical(20, shade(INFO, 1.2), 124, shade(INFO, 0.78)))
    c.fill(intersect(face, rect(0, 0, 72, 144)), WHITE, 0.12)
    body = rect(50, 62, 94, 100, 8)
    shackle = subtract(ring(circle(72, 60, 16), 7), rect(40, 60, 104, 90))
    c.fill(union(body, shackle), WHITE)
    c.fill(union(circle(72, 76, 5.5), capsule(72, 78, 72, 88, 3)), shade(INFO, 0.78))


def key(c):
    bow = circle(72, 84, 50)
    shaft = rect(104, 74, 214, 100, 8)
    bits = union(rect(160, 94, 178, 134, 5), rect(190, 94, 208, 124, 5))
    silhouette = rotate(union(bow, shaft, bits), 32, 120, 120)
    outlined(c, silhouette, GOLD_LINE)
    c.fill(silhouette, vertical(20, GOLD_LIGHT, 220, GOLD_DARK))
    hole = rotate(circle(60, 84, 17), 32, 120, 120)
    c.fill(grow(hole, 4), GOLD_LINE)
    inner = rotate(ring(circle(72, 84, 42), 5), 32, 120, 120)
    c.fill(inner, GOLD_DARK, 0.6)
    c.fill(rotate(capsule(112, 80, 196, 80, 3.5), 32, 120, 120), WHITE, 0.55)
    sparkle(c, 200, 44, 16)
    sparkle(c, 44, 196, 10, 0.8)


def key_hole(c):
    """Key's bow has a hole: clear the pixels inside it."""
    hole = rotate(circle(60, 84, 17), 32, 120, 120)
    x0, y0, x1, y1 = (int(v) for v in hole.box)
    for y in range(max(0, y0 - 2), min(c.height, y1 + 3)):
        for x in range(max(0, x0 - 2), min(c.width, x1 + 3)):
            a = max(0.0, min(1.0, 0.5 - hole.dist(x + 0.5, y + 0.5)))
            if a > 0.0:
                i = (y * c.width + x) * 4
                for k in range(4):
                    c.px[i + k] *= 1.0 - a


def copy_tip(c):
    body = rect(16, 16, c.width - 16, 120, 44)
    c.shadow(body, 0.28, 6, dy=4)
    c.fill(body, TIP)


def copy_tip_pointer(c):
    # Its top 8 px lie over the bubble's lower edge; only the part below that edge casts a shadow.
    shape = pointer(36, 8, 52, 40)
    c.shadow(intersect(shape, rect(0, 8, 72, 48)), 0.28, 6, dy=4)
    c.fill(shape, TIP)


PICTURES = {
    "Backdrop": ((360, 640), backdrop),
    "WalletNew": ((240, 240), wallet_new),
    "WalletImport": ((240, 240), wallet_import),
    "Shield": ((144, 144), shield),
    "Key": ((240, 240), lambda c: (key(c), key_hole(c))),
    "CopyTip": ((400, 136), copy_tip),
    "CopyTipPointer": ((72, 48), copy_tip_pointer),
}


def draw(name):
    (w, h), paint = PICTURES[name]
    c = Canvas(w, h)
    paint(c)
    return name, w, h, c.rgba()


def main(argv):
    if argv:
        print("usage: make_wallet_art.py", file=sys.stderr)
        return 2
    with multiprocessing.Pool(min(6, os.cpu_count() or 1)) as pool:
        pictures = pool.map(draw, list(PICTURES))
    for name, w, h, rgba in pictures:
        write_file(os.path.join(OUT, name + ".png"), encode_png(w, h, rgba))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
