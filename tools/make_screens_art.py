#!/usr/bin/env python3
"""Draws the pictures of the runner's game screens (start, in-game, lose and win screens) into
content/UI/Art/Screens/, in the toolkit's look (tools/make_ui_art.py): colour pictures with a 4 px
dark outline, soft highlights, drawn at canvas resolution (one canvas unit per picture pixel).

| picture    | size      | used for                                                              |
|------------|-----------|-----------------------------------------------------------------------|
| Coin       | 96 x 96   | a flying coin of the win screen's award, the coin beside amounts      |
| VideoBadge | 120 x 96  | "watch a video" on the start-money upgrade and the five-fold award    |
| CashUp     | 128 x 128 | the start-money upgrade: a stack of notes under a gold arrow          |
| Hand       | 160 x 160 | the start screen's "drag to steer" hint                               |
| SadHippo   | 300 x 260 | the lose screen                                                       |
| CoinPile   | 320 x 220 | the win screen's gold                                                 |
| Restart    | 128 x 128 | white line icon (14 px strokes, as the toolkit's icons): a circling arrow |
| Ribbon     | 320 x 160 | sliced, border [100, 40, 100, 40]; grey so an Image colour tints it;  |
|            |           | a title band with folded, notched tails (its face is y 12..116)       |

Run from the repository root: python3 tools/make_screens_art.py
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, arc, capsule, circle, ellipse, encode_png, grow, intersect, move, pill, polygon, rect, ring, rotate,
    shade, star, stroke, subtract, union, vertical, write_file)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "Art", "Screens")

WHITE = (1.0, 1.0, 1.0)
OUTLINE = 4
GOLD = (1.0, 0.78, 0.18)
GOLD_LIGHT = (1.0, 0.92, 0.5)
GOLD_DARK = (0.88, 0.52, 0.06)
GOLD_LINE = (0.55, 0.3, 0.04)
LILAC = (0.66, 0.58, 0.86)
LILAC_DARK = (0.3, 0.22, 0.46)
INK = (0.16, 0.12, 0.24)


def outlined(c, silhouette, colour, width=OUTLINE):
    c.fill(grow(silhouette, width), colour)


def sparkle(c, cx, cy, s, opacity=0.95):
    shape = grow(polygon([(cx, cy - s), (cx + s * 0.22, cy - s * 0.22), (cx + s, cy), (cx + s * 0.22, cy + s * 0.22),
                          (cx, cy + s), (cx - s * 0.22, cy + s * 0.22), (cx - s, cy), (cx - s * 0.22, cy - s * 0.22)]),
                 0.5)
    c.fill(shape, WHITE, opacity)


def coin_at(c, cx, cy, r, tilt=1.0, outline=True):
    """A gold coin of radius r; tilt < 1 squashes it vertically, showing its rim below."""
    ry = r * tilt
    rim = ellipse(cx, cy + r * 0.12 * (1.0 - tilt) + 1, r, ry)
    body = ellipse(cx, cy, r, ry)
    if outline:
        outlined(c, union(rim, body), GOLD_LINE)
    c.fill(rim, GOLD_DARK)
    c.fill(body, vertical(cy - ry, (1.0, 0.76, 0.18), cy + ry, (0.92, 0.55, 0.06)))
    face = ellipse(cx, cy - ry * 0.04, r * 0.78, ry * 0.78)
    c.fill(face, vertical(cy - ry, GOLD_LIGHT, cy + ry, (1.0, 0.72, 0.16)))
    c.fill(ring(face, max(2.0, r * 0.07)), (0.93, 0.6, 0.09), 0.85)
    emblem = star(cx, cy, r * 0.46, r * 0.2)
    if tilt < 1.0:
        emblem = intersect(emblem, ellipse(cx, cy, r * 0.5, ry * 0.5))
    c.fill(grow(emblem, 1.5), (1.0, 0.96, 0.72), 0.9)
    c.fill(arc(cx, cy, r * 0.86, 200, 250, max(3.0, r * 0.11)), WHITE, 0.7)


# ---------------------------------------------------------------------------------------------------


def coin(c):
    coin_at(c, 48, 48, 42)
    sparkle(c, 70, 24, 11)


def video_badge(c):
    badge = rect(6, 6, 114, 90, 22)
    outlined(c, badge, (0.5, 0.08, 0.18))
    c.fill(badge, vertical(6, (1.0, 0.42, 0.52), 90, (0.86, 0.16, 0.32)))
    c.fill(intersect(grow(badge, -6), rect(0, 0, 120, 40)), WHITE, 0.22)
    screen = rect(22, 22, 80, 74, 12)
    c.fill(screen, WHITE)
    c.fill(grow(polygon([(42, 36), (42, 60), (62, 48)]), 3), (0.86, 0.16, 0.32))
    c.fill(grow(polygon([(84, 40), (100, 30), (100, 66), (84, 56)]), 3), WHITE)


def cash_up(c):
    green, green_dark, line = (0.46, 0.82, 0.42), (0.26, 0.6, 0.26), (0.1, 0.3, 0.12)
    notes = [rect(10, 66 - k * 12, 100, 106 - k * 12, 8) for k in range(3)]
    outlined(c, union(*notes), line)
    for k, note in enumerate(notes):
        c.fill(note, vertical(note.box[1], shade(green, 1.1), note.box[3], green_dark if k == 0 else green))
        inner = grow(note, -6)
        c.fill(ring(inner, 3), (0.85, 1.0, 0.8), 0.6)
        cx, cy = 55, (note.box[1] + note.box[3]) / 2
        c.fill(ellipse(cx, cy, 11, 11), (0.85, 1.0, 0.8), 0.85)
        c.fill(ellipse(cx, cy, 5, 5), green_dark)
    arrow = grow(polygon([(104, 10), (126, 40), (113, 40), (113, 74), (95, 74), (95, 40), (82, 40)]), 1.5)
    outlined(c, arrow, GOLD_LINE)
    c.fill(arrow, vertical(8, GOLD_LIGHT, 76, GOLD_DARK))


def hand(c):
    """A white gloved hand pointing up, with arrows to the left and right for a sideways drag."""
    palm = rect(50, 78, 112, 140, 22)
    finger = capsule(72, 30, 72, 92, 13)
    knuckles = union(capsule(92, 74, 92, 96, 11), capsule(108, 82, 108, 102, 10))
    thumb = capsule(50, 100, 36, 86, 11)
    glove = union(palm, finger, knuckles, thumb)
    c.shadow(glove, 0.3, 4, dy=4)
    outlined(c, glove, (0.22, 0.24, 0.36))
    c.fill(glove, vertical(20, WHITE, 140, (0.86, 0.88, 0.94)))
    c.fill(rect(52, 128, 110, 150, 8), (0.26, 0.6, 0.98))
    c.fill(capsule(66, 40, 66, 64, 3.5), WHITE, 0.8)
    for side in (-1, 1):
        x = 80 + side * 58
        tip = x + side * 14
        c.fill(grow(polygon([(x, 52), (x, 84), (tip, 68)]), 3), (1.0, 1.0, 1.0), 0.95)
        c.fill(grow(polygon([(x, 52), (x, 84), (tip, 68)]), 1), (0.26, 0.6, 0.98))


def sad_hippo(c):
    lilac, muzzle = LILAC, (0.8, 0.74, 0.95)
    ears = union(circle(70, 54, 26), circle(230, 54, 26))
    head = ellipse(150, 112, 102, 82)
    snout = ellipse(150, 178, 116, 62)
    silhouette = union(ears, head, snout)
    c.shadow(silhouette, 0.25, 8, dy=8)
    outlined(c, silhouette, LILAC_DARK, 6)
    c.fill(ears, lilac)
    c.fill(union(circle(70, 54, 13), circle(230, 54, 13)), (0.95, 0.66, 0.75))
    c.fill(head, vertical(30, shade(lilac, 1.12), 190, lilac))
    c.fill(snout, vertical(120, muzzle, 240, shade(muzzle, 0.9)))
    for x in (112, 188):
        c.fill(circle(x, 98, 20), WHITE)
        c.fill(circle(x, 104, 11), INK)
        c.fill(circle(x + 4, 99, 4), WHITE)
    # Brows turned up in the middle: worried.
    c.fill(capsule(92, 70, 124, 58, 5), LILAC_DARK)
    c.fill(capsule(208, 70, 176, 58, 5), LILAC_DARK)
    for x in (124, 176):
        c.fill(ellipse(x, 166, 11, 15), LILAC_DARK)
    c.fill(arc(150, 232, 30, 230, 310, 7), LILAC_DARK)
    tear = union(circle(196, 150, 10), grow(polygon([(188, 146), (204, 146), (196, 124)]), 1))
    c.fill(tear, (0.45, 0.75, 1.0))
    c.fill(circle(193, 148, 3.5), WHITE, 0.8)


def coin_pile(c):
    coins = [(70, 176, 44), (160, 184, 48), (250, 176, 44), (115, 140, 44), (205, 140, 44), (160, 100, 46)]
    for x, y, r in coins:
        coin_at(c, x, y, r, tilt=0.55)
    coin_at(c, 250, 78, 40, tilt=1.0)
    coin_at(c, 76, 92, 30, tilt=0.85)
    sparkle(c, 280, 36, 16)
    sparkle(c, 40, 56, 11)
    sparkle(c, 190, 60, 9)


def restart(c):
    cx, cy, r, end = 64, 68, 40, 215
    loop = arc(cx, cy, r, 305, end, 14)
    # The head sits on the loop's end, pointing on along it (clockwise).
    a = math.radians(end)
    ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = math.cos(a + math.pi / 2), math.sin(a + math.pi / 2)
    nx, ny = -ty, tx
    tip = (ex + tx * 20, ey + ty * 20)
    base = (ex - tx * 6, ey - ty * 6)
    head = grow(polygon([tip, (base[0] + nx * 17, base[1] + ny * 17), (base[0] - nx * 17, base[1] - ny * 17)]), 3)
    c.fill(union(loop, head), WHITE)


def ribbon(c):
    face = rect(60, 12, 260, 116, 18)
    left_tail = polygon([(0, 44), (84, 44), (84, 150), (0, 150), (28, 97)])
    right_tail = polygon([(320, 44), (236, 44), (236, 150), (320, 150), (292, 97)])
    tails = union(left_tail, right_tail)
    c.shadow(union(face, tails), 0.22, 5, dy=5)
    c.fill(tails, vertical(44, (0.72,) * 3, 150, (0.62,) * 3))
    # The folds, where the band turns behind itself.
    c.fill(polygon([(60, 116), (84, 116), (84, 140)]), (0.45,) * 3)
    c.fill(polygon([(260, 116), (236, 116), (236, 140)]), (0.45,) * 3)
    c.fill(face, vertical(12, (0.94,) * 3, 116, (0.84,) * 3))
    c.fill(intersect(grow(face, -8), rect(0, 0, 320, 52)), WHITE, 0.35, soft=6)
    c.fill(ring(grow(face, -7), 3), WHITE, 0.45)


PICTURES = {
    "Coin": (96, 96, coin),
    "VideoBadge": (120, 96, video_badge),
    "CashUp": (128, 128, cash_up),
    "Hand": (160, 160, hand),
    "SadHippo": (300, 260, sad_hippo),
    "CoinPile": (320, 220, coin_pile),
    "Restart": (128, 128, restart),
    "Ribbon": (320, 160, ribbon),
}


def draw(name):
    width, height, painter = PICTURES[name]
    canvas = Canvas(width, height)
    painter(canvas)
    return name, width, height, canvas.rgba()


def main(argv):
    if argv:
        print("usage: make_screens_art.py", file=sys.stderr)
        return 2
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        pictures = pool.map(draw, list(PICTURES))
    for name, width, height, rgba in pictures:
        write_file(os.path.join(OUT, name + ".png"), encode_png(width, height, rgba))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
