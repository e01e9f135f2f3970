#!/usr/bin/env python3
"""Draws the pictures of the ad-mediation stand-in's views into content/Sdk/Art/: the full-screen
rewarded ad, the banner and the medium rectangle advertise "Hippo Splash", a made-up game of a pink
hippo in a pool, in colours of their own (turquoise and magenta), so an ad never looks like a screen
of the game.

| picture  | size      | used for                                                          |
|----------|-----------|-------------------------------------------------------------------|
| Poster   | 720 x 960 | the rewarded ad's picture (shown at 1.5 x)                        |
| AppIcon  | 160 x 160 | the advertised game's icon, on every view                         |
| Ring     | 160 x 160 | the countdown ring (a radial fill runs it out)                    |
| Disc     | 160 x 160 | the dark disc behind the ring                                     |
| Close    | 96 x 96   | the close button, once the ad has been watched                    |
| Cta      | 160 x 112 | sliced, border [56, 56, 56, 56]: the ad's own "Play free" button  |
| Stars    | 280 x 56  | five rating stars                                                 |

Run from the repository root: python3 tools/make_ads_art.py
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, arc, capsule, circle, ellipse, encode_png, grow, intersect, move, pill, polygon, rect, ring, rotate,
    shade, star, stroke, subtract, union, vertical, write_file)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Sdk", "Art")

WHITE = (1.0, 1.0, 1.0)
PINK = (1.0, 0.55, 0.72)
PINK_DARK = (0.62, 0.16, 0.36)
PINK_LIGHT = (1.0, 0.78, 0.86)
TEAL = (0.12, 0.78, 0.8)
TEAL_DARK = (0.04, 0.42, 0.55)
MAGENTA = (0.86, 0.2, 0.62)
INK = (0.14, 0.08, 0.16)


def hippo_head(c, cx, cy, s):
    """The advertised game's pink hippo peeking out, centred at (cx, cy), s its scale (1 = 100 px wide)."""
    ears = union(circle(cx - 36 * s, cy - 40 * s, 13 * s), circle(cx + 36 * s, cy - 40 * s, 13 * s))
    head = ellipse(cx, cy - 8 * s, 46 * s, 38 * s)
    snout = ellipse(cx, cy + 22 * s, 54 * s, 30 * s)
    silhouette = union(ears, head, snout)
    c.fill(grow(silhouette, 4 * s), PINK_DARK)
    c.fill(ears, PINK)
    c.fill(union(circle(cx - 36 * s, cy - 40 * s, 6 * s), circle(cx + 36 * s, cy - 40 * s, 6 * s)), MAGENTA, 0.6)
    c.fill(head, vertical(cy - 46 * s, shade(PINK, 1.15), cy + 30 * s, PINK))
    c.fill(snout, vertical(cy, PINK_LIGHT, cy + 52 * s, shade(PINK_LIGHT, 0.9)))
    for side in (-1, 1):
        x = cx + side * 18 * s
        c.fill(circle(x, cy - 14 * s, 10 * s), WHITE)
        c.fill(circle(x + 2 * s, cy - 12 * s, 5.5 * s), INK)
        c.fill(circle(x + 4 * s, cy - 15 * s, 2 * s), WHITE)
        c.fill(ellipse(cx + side * 16 * s, cy + 18 * s, 5 * s, 7 * s), PINK_DARK)
    c.fill(arc(cx, cy + 26 * s, 16 * s, 30, 150, 4 * s), PINK_DARK)


def swim_ring(c, cx, cy, rx, ry, width):
    """A striped swim ring seen from the side, around the hippo's neck."""
    outer = ellipse(cx, cy, rx, ry)
    band = subtract(outer, ellipse(cx, cy - ry * 0.15, rx - width, ry - width * 0.6))
    c.fill(grow(band, 4), PINK_DARK)

    def stripes(x, y):
        a = math.atan2((y - cy) / ry, (x - cx) / rx)
        return WHITE if int((a + math.pi) / (math.pi / 4)) % 2 == 0 else (1.0, 0.86, 0.2)

    c.fill(band, stripes)
    c.fill(intersect(band, rect(cx - rx, cy - ry, cx + rx, cy - ry * 0.35)), WHITE, 0.35)


def waves(c, y, amplitude, length, colour, opacity=1.0, width=None, phase=0.0):
    width = width or c.width

    def field(x, yy):
        top = y + amplitude * math.sin((x / length + phase) * 2 * math.pi)
        if yy < top - 1:
            return None
        a = min(1.0, yy - top + 1.0)
        return colour + (a * opacity,)

    c.paint(field, (0, y - amplitude - 2, width, c.height))


def poster(c):
    w, h = c.width, c.height
    c.fill(rect(0, 0, w, h), vertical(0, (1.0, 0.62, 0.42), h * 0.55, (1.0, 0.86, 0.56)))
    # Sun and its rays.
    c.fill(circle(560, 170, 150), (1.0, 0.96, 0.7), 0.35)
    c.fill(circle(560, 170, 96), vertical(80, (1.0, 0.98, 0.78), 260, (1.0, 0.8, 0.36)))
    # Palm leaves from the top left corner.
    for k, angle in enumerate((18, 40, 64)):
        leaf = rotate(ellipse(120, 0, 230, 46), angle, 0, 0)
        c.fill(leaf, (0.18, 0.62 + k * 0.06, 0.38))
        c.fill(rotate(capsule(-80, 0, 330, 0, 4), angle, 0, 0), (0.1, 0.42, 0.26), 0.8)
    # The pool: layers of waves getting lighter towards us.
    waves(c, 500, 16, 240, TEAL_DARK)
    waves(c, 560, 18, 200, (0.1, 0.62, 0.72), phase=0.3)
    hippo_head(c, 360, 600, 2.6)
    swim_ring(c, 360, 772, 190, 58, 52)
    waves(c, 796, 18, 180, TEAL, phase=0.6)
    waves(c, 870, 20, 220, (0.34, 0.88, 0.88), phase=0.1)
    # Bubbles and a pearl to collect.
    for x, y, r in ((120, 640, 20), (160, 590, 12), (600, 660, 24), (640, 600, 14), (96, 860, 16), (650, 880, 12)):
        c.fill(ring(circle(x, y, r), 4), WHITE, 0.85)
        c.fill(circle(x - r * 0.35, y - r * 0.35, r * 0.25), WHITE, 0.9)
    pearl = circle(560, 470, 30)
    c.fill(grow(pearl, 4), (0.45, 0.3, 0.5))
    c.fill(pearl, vertical(440, WHITE, 500, (0.86, 0.82, 0.96)))
    c.fill(circle(550, 460, 8), WHITE)


def app_icon(c):
    tile = rect(4, 4, 156, 156, 36)
    c.fill(tile, vertical(4, (0.2, 0.86, 0.86), 156, (0.06, 0.52, 0.66)))
    hippo_head(c, 80, 86, 1.1)
    waves(c, 118, 6, 52, (0.34, 0.92, 0.92), opacity=0.9)


def clip_to_tile(c):
    """Clears what lies outside the icon's rounded tile (the waves reach past it)."""
    tile = rect(4, 4, 156, 156, 36)
    for y in range(c.height):
        for x in range(c.width):
            d = tile.dist(x + 0.5, y + 0.5)
            keep = max(0.0, min(1.0, 0.5 - d))
            i = (y * c.width + x) * 4
            for k in range(4):
                c.px[i + k] *= keep


def app_icon_clipped(c):
    app_icon(c)
    clip_to_tile(c)


def countdown_ring(c):
    c.fill(ring(circle(80, 80, 72), 12), WHITE)


def disc(c):
    c.fill(circle(80, 80, 74), (0.0, 0.0, 0.0), 0.5)


def close(c):
    c.fill(circle(48, 48, 44), (0.0, 0.0, 0.0), 0.55)
    c.fill(ring(circle(48, 48, 44), 4), WHITE, 0.8)
    c.fill(union(capsule(32, 32, 64, 64, 6), capsule(64, 32, 32, 64, 6)), WHITE)


def cta(c):
    shape = pill(0, 0, 160, 112)
    c.fill(shape, vertical(0, (1.0, 0.45, 0.75), 112, (0.8, 0.14, 0.52)))
    c.fill(intersect(grow(shape, -6), rect(0, 0, 160, 50)), WHITE, 0.3, soft=8)


def stars(c):
    for k in range(5):
        s = star(28 + k * 56, 28, 25, 11)
        c.fill(grow(s, 3), (0.6, 0.36, 0.02))
        c.fill(s, vertical(4, (1.0, 0.92, 0.4), 52, (1.0, 0.7, 0.1)))


PICTURES = {
    "Poster": (720, 960, poster),
    "AppIcon": (160, 160, app_icon_clipped),
    "Ring": (160, 160, countdown_ring),
    "Disc": (160, 160, disc),
    "Close": (96, 96, close),
    "Cta": (160, 112, cta),
    "Stars": (280, 56, stars),
}


def draw(name):
    width, height, painter = PICTURES[name]
    canvas = Canvas(width, height)
    painter(canvas)
    return name, width, height, canvas.rgba()


def main(argv):
    if argv:
        print("usage: make_ads_art.py", file=sys.stderr)
        return 2
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        pictures = pool.map(draw, list(PICTURES))
    for name, width, height, rgba in pictures:
        write_file(os.path.join(OUT, name + ".png"), encode_png(width, height, rgba))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
