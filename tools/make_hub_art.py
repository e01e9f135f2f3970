#!/usr/bin/env python3
"""Draws the hub's and the level result's pictures into content/UI/Art/Hub/ and content/UI/Art/Result/.

Hub (the hub panel on the start screen):

| picture      | size      | what it is                                                                  |
|--------------|-----------|-----------------------------------------------------------------------------|
| AvatarBack   | 176 x 176 | white rounded square under the profile picture (tinted lilac)               |
| AvatarFrame  | 176 x 176 | white rounded frame with a soft shadow, drawn over the picture; its opening |
|              |           | is the square 20..156, so a square picture there shows no corners           |
| Zep          | 128 x 128 | the ZEP token: a violet coin with a white Z                                 |
| IconSignIn   | 128 x 128 | white line icon: a calendar with a check mark                               |
| IconGuide    | 128 x 128 | white icon: an open book                                                    |
| IconCommunity| 128 x 128 | white icon: two chat bubbles                                                |
| IconStamina  | 128 x 128 | white icon: a battery with a bolt                                           |

Result (the level result panel):

| picture      | size      | what it is                                                       |
|--------------|-----------|------------------------------------------------------------------|
| Burst        | 512 x 512 | soft golden rays behind the earnings coin                        |
| ZepLarge     | 256 x 256 | the ZEP token at twice the size                                  |
| HippoHappy   | 360 x 300 | the hippo smiling (earnings granted)                             |
| HippoCrown   | 360 x 300 | the hippo with a crown (earnings granted, with a special hippo)  |
| HippoTired   | 360 x 300 | the hippo asleep with "Zz" (out of stamina)                      |
| HippoHurt    | 360 x 300 | the hippo with plasters and a sad mouth (out of health)          |
| Hourglass    | 128 x 128 | an hourglass (the stamina potion is cooling down)                |
| HeartBroken  | 128 x 128 | a cracked heart (health ran out)                                 |

White icons are tinted by their Image colour; the rest carry their own colours. Run from the
repository root: python3 tools/make_hub_art.py
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, arc, capsule, circle, ellipse, encode_png, grow, intersect, move, polygon, rect, rect4, ring, rotate,
    shade, stroke, subtract, union, vertical, write_file)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "Art")

WHITE = (1.0, 1.0, 1.0)
S = 14  # white icon line width at 128 px

VIOLET = (0.56, 0.45, 0.98)
VIOLET_LIGHT = (0.74, 0.68, 1.0)
VIOLET_DARK = (0.36, 0.26, 0.78)
VIOLET_LINE = (0.2, 0.12, 0.45)
GOLD = (1.0, 0.78, 0.18)
GOLD_LIGHT = (1.0, 0.9, 0.45)
GOLD_DARK = (0.88, 0.52, 0.06)
LILAC = (0.66, 0.58, 0.86)
LILAC_LINE = (0.3, 0.22, 0.46)
MUZZLE = (0.8, 0.74, 0.95)
PINK = (0.95, 0.66, 0.75)
INK = (0.16, 0.12, 0.24)
BLUE = (0.26, 0.6, 0.98)


def sparkle(c, cx, cy, size, opacity=0.95, colour=WHITE):
    s = size
    shape = grow(polygon([(cx, cy - s), (cx + s * 0.22, cy - s * 0.22), (cx + s, cy), (cx + s * 0.22, cy + s * 0.22),
                          (cx, cy + s), (cx - s * 0.22, cy + s * 0.22), (cx - s, cy), (cx - s * 0.22, cy - s * 0.22)]),
                 0.5)
    c.fill(shape, colour, opacity)


# ---------------------------------------------------------------------------------------------------
# Hub


def avatar_back(c):
    c.fill(rect(14, 14, 162, 162, 30))


def avatar_frame(c):
    outer = rect(8, 8, 168, 168, 40)
    opening = rect(20, 20, 156, 156, 24)
    c.shadow(outer, 0.3, 5, dy=4)
    # The shadow must not darken the picture seen through the opening.
    clear_inside(c, opening)
    c.fill(subtract(outer, opening), vertical(8, WHITE, 168, (0.9, 0.91, 0.96)))
    c.fill(subtract(grow(opening, 2), opening), (0.72, 0.68, 0.86))


def clear_inside(c, shape):
    """Erases what was painted inside the shape (the shadow under the frame's opening)."""
    x0, y0, x1, y1 = (int(v) for v in shape.box)
    for y in range(max(0, y0), min(c.height, y1 + 1)):
        for x in range(max(0, x0), min(c.width, x1 + 1)):
            a = max(0.0, min(1.0, 0.5 - shape.dist(x + 0.5, y + 0.5)))
            if a > 0.0:
                i = (y * c.width + x) * 4
                for k in range(4):
                    c.px[i + k] *= 1.0 - a


def zep(c, s=1.0):
    """The ZEP token, drawn on a 128 * s square."""
    def at(v):
        return v * s

    disc = circle(at(64), at(64), at(58))
    c.fill(grow(disc, at(4)), VIOLET_LINE)
    c.fill(disc, vertical(at(8), VIOLET, at(120), VIOLET_DARK))
    face = circle(at(64), at(62), at(46))
    c.fill(face, vertical(at(16), VIOLET_LIGHT, at(108), VIOLET))
    c.fill(ring(face, at(4)), VIOLET_DARK, 0.7)
    z = stroke([(at(44), at(42)), (at(84), at(42)), (at(44), at(84)), (at(84), at(84))], at(13))
    c.fill(move(grow(z, at(2)), 0, at(3)), VIOLET_LINE, 0.45)
    c.fill(z, WHITE)
    c.fill(arc(at(64), at(62), at(38), 200, 250, at(7)), WHITE, 0.75)
    sparkle(c, at(98), at(28), at(12))


def icon_sign_in():
    page = ring(rect(16, 28, 112, 114, 16), S)
    band = rect4(16, 28, 112, 54, 16, 16, 0, 0)
    hooks = union(capsule(44, 12, 44, 34, 7), capsule(84, 12, 84, 34, 7))
    check = stroke([(42, 82), (58, 97), (88, 66)], 13)
    return union(subtract(union(page, band), grow(hooks, 5)), hooks, check)


def icon_guide():
    left = grow(polygon([(14, 30), (58, 40), (58, 110), (14, 100)]), 4)
    right = grow(polygon([(70, 40), (114, 30), (114, 100), (70, 110)]), 4)
    lines = []
    for i in range(3):
        y = 56 + i * 16
        lines.append(capsule(26, y - 3, 48, y + 2, 3.5))
        lines.append(capsule(80, y + 2, 102, y - 3, 3.5))
    spine = capsule(64, 44, 64, 116, 4)
    return union(subtract(union(left, right), *lines), spine)


def icon_community():
    big = union(ellipse(58, 52, 48, 38), grow(polygon([(30, 76), (20, 106), (56, 86)]), 2))
    dots = [circle(38 + i * 20, 52, 7.5) for i in range(3)]
    small = union(ellipse(90, 82, 32, 26), grow(polygon([(100, 98), (114, 118), (84, 104)]), 2))
    return union(subtract(big, *dots), subtract(small, grow(big, 8)))


def icon_stamina():
    body = ring(rect(10, 34, 104, 98, 16), S)
    cap = rect(104, 52, 120, 80, 6)
    bolt = grow(polygon([(62, 44), (40, 70), (56, 70), (48, 90), (74, 62), (58, 62), (66, 44)]), 2)
    return union(body, cap, bolt)


# ---------------------------------------------------------------------------------------------------
# Result


def burst(c):
    rays = 14

    def field(x, y):
        dx, dy = x - 256, y - 256
        r = math.hypot(dx, dy) / 250.0
        if r >= 1.0:
            return None
        a = math.atan2(dy, dx) * rays / (2 * math.pi)
        ray = 0.5 + 0.5 * math.cos(a * 2 * math.pi)
        ray = ray ** 3
        fade = (1.0 - r) ** 1.6
        glow = math.exp(-r * r * 9.0)
        alpha = min(1.0, 0.8 * ray * fade + 0.7 * glow)
        colour = (1.0, 0.76 + 0.2 * glow, 0.2 + 0.6 * glow)
        return colour + (alpha,)

    c.paint(field)


def hippo(c, eyes="open", mouth="smile", cheeks=True):
    """The hippo's head on a 360 x 300 picture, a little below the middle (room for a crown)."""
    ears = union(circle(98, 74, 32), circle(262, 74, 32))
    head = ellipse(180, 146, 126, 98)
    snout = ellipse(180, 218, 138, 70)
    c.shadow(union(head, snout), 0.18, 6, dy=6)
    c.fill(grow(union(ears, head, snout), 5), LILAC_LINE)
    c.fill(ears, LILAC)
    c.fill(union(circle(98, 74, 16), circle(262, 74, 16)), PINK)
    c.fill(head, vertical(48, shade(LILAC, 1.15), 230, LILAC))
    c.fill(snout, vertical(150, MUZZLE, 288, shade(MUZZLE, 0.88)))
    c.fill(arc(150, 100, 70, 200, 250, 12), WHITE, 0.4)
    for x in (128, 232):
        if eyes == "open":
            c.fill(ellipse(x, 128, 25, 28), WHITE)
            c.fill(circle(x + 4, 133, 13), INK)
            c.fill(circle(x + 9, 126, 5), WHITE)
        elif eyes == "happy":
            c.fill(arc(x, 138, 20, 200, 340, 9), INK)
        elif eyes == "closed":
            c.fill(arc(x, 124, 20, 20, 160, 9), INK)
        elif eyes == "sad":
            c.fill(ellipse(x, 130, 22, 24), WHITE)
            c.fill(circle(x + (3 if x < 180 else -3), 137, 11), INK)
            c.fill(circle(x + (7 if x < 180 else 1), 131, 4), WHITE)
            brow = (x - 24, 100, x + 18, 90) if x < 180 else (x - 18, 90, x + 24, 100)
            c.fill(capsule(*brow, 4.5), LILAC_LINE)
    for x in (146, 214):
        c.fill(ellipse(x, 206, 11, 15), LILAC_LINE)
    if mouth == "smile":
        c.fill(arc(180, 226, 42, 25, 155, 8), LILAC_LINE)
    elif mouth == "open":
        c.fill(intersect(ellipse(180, 238, 40, 30), rect(120, 238, 240, 290, 0)), (0.55, 0.2, 0.35))
        c.fill(intersect(ellipse(180, 262, 24, 12), rect(120, 238, 240, 290, 0)), (0.95, 0.5, 0.6))
        c.fill(capsule(140, 238, 220, 238, 4), LILAC_LINE)
    elif mouth == "sad":
        c.fill(arc(180, 272, 34, 215, 325, 8), LILAC_LINE)
    elif mouth == "flat":
        c.fill(capsule(160, 252, 200, 252, 4), LILAC_LINE)
    if cheeks:
        c.fill(union(ellipse(86, 182, 18, 11), ellipse(274, 182, 18, 11)), (1.0, 0.55, 0.68), 0.55)


def hippo_happy(c):
    hippo(c, eyes="happy", mouth="open")
    sparkle(c, 52, 40, 18, colour=GOLD)
    sparkle(c, 318, 118, 14, colour=GOLD)
    sparkle(c, 312, 30, 9, colour=GOLD)


def hippo_crown(c):
    hippo(c, eyes="happy", mouth="open")
    crown = grow(polygon([(124, 62), (112, 14), (150, 36), (180, 4), (210, 36), (248, 14), (236, 62)]), 3)
    c.fill(grow(crown, 4), (0.55, 0.3, 0.02))
    c.fill(crown, vertical(4, GOLD_LIGHT, 66, GOLD_DARK))
    c.fill(rect(124, 50, 236, 64, 4), GOLD_DARK)
    for x, colour in ((150, (0.3, 0.75, 1.0)), (180, (0.95, 0.3, 0.4)), (210, (0.3, 0.85, 0.45))):
        c.fill(circle(x, 57, 6), colour)
    c.fill(circle(180, 8, 6), (0.95, 0.3, 0.4))
    sparkle(c, 60, 46, 18, colour=GOLD)
    sparkle(c, 312, 40, 16, colour=GOLD)
    sparkle(c, 322, 150, 10, colour=GOLD)


def letter_z(c, x, y, size, width):
    z = stroke([(x, y), (x + size, y), (x, y + size), (x + size, y + size)], width)
    c.fill(grow(z, 3), WHITE)
    c.fill(z, BLUE)


def hippo_tired(c):
    hippo(c, eyes="closed", mouth="flat")
    letter_z(c, 272, 34, 30, 8)
    letter_z(c, 318, 8, 20, 6)
    drop = union(circle(64, 144, 11), grow(polygon([(64, 118), (56, 140), (72, 140)]), 1))
    c.fill(grow(drop, 3), WHITE)
    c.fill(drop, (0.45, 0.75, 1.0))


def plaster(c, cx, cy, degrees):
    band = rotate(rect(cx - 44, cy - 14, cx + 44, cy + 14, 12), degrees, cx, cy)
    pad = rotate(rect(cx - 14, cy - 12, cx + 14, cy + 12, 4), degrees, cx, cy)
    c.fill(grow(band, 2), (0.7, 0.5, 0.38))
    c.fill(band, (0.98, 0.85, 0.7))
    c.fill(pad, (0.93, 0.74, 0.58))


def hippo_hurt(c):
    hippo(c, eyes="sad", mouth="sad", cheeks=False)
    plaster(c, 244, 70, 35)
    plaster(c, 244, 70, -35)
    c.fill(ellipse(104, 170, 8, 12), (0.45, 0.75, 1.0))


def hourglass(c):
    frame_colour = vertical(8, (0.82, 0.56, 0.34), 120, (0.6, 0.38, 0.2))
    top, bottom = rect(22, 8, 106, 24, 7), rect(22, 104, 106, 120, 7)
    glass = union(grow(polygon([(34, 24), (94, 24), (68, 64), (94, 104), (34, 104), (60, 64)]), 3))
    c.fill(grow(union(top, bottom, glass), 4), (0.3, 0.18, 0.1))
    c.fill(glass, (0.84, 0.94, 1.0))
    c.fill(intersect(grow(polygon([(34, 24), (94, 24), (68, 64), (60, 64)]), 0), rect(0, 40, 128, 66, 0)), GOLD)
    c.fill(grow(polygon([(64, 78), (90, 101), (38, 101)]), 2), GOLD)
    c.fill(capsule(64, 62, 64, 90, 2), GOLD_DARK)
    c.fill(top, frame_colour)
    c.fill(bottom, frame_colour)
    c.fill(capsule(44, 32, 50, 50, 3), WHITE, 0.7)


def heart_shape(cx, cy, s):
    lobes = union(circle(cx - 24 * s, cy - 10 * s, 28 * s), circle(cx + 24 * s, cy - 10 * s, 28 * s))
    tip = polygon([(cx - 50 * s, cy), (cx + 50 * s, cy), (cx, cy + 50 * s)])
    return union(lobes, grow(tip, 2 * s))


def heart_broken(c):
    heart = heart_shape(64, 62, 1.0)
    crack = stroke([(64, 24), (56, 48), (70, 62), (56, 80), (64, 112)], 7)
    c.fill(grow(heart, 4), (0.45, 0.06, 0.12))
    c.fill(heart, vertical(28, (1.0, 0.45, 0.48), 112, (0.8, 0.12, 0.2)))
    c.fill(arc(40, 52, 16, 190, 260, 6), WHITE, 0.7)
    c.fill(crack, WHITE)


# ---------------------------------------------------------------------------------------------------

# name: (folder, width, height, draw(canvas)); a white icon draws its shape in white.
PICTURES = {
    "AvatarBack": ("Hub", 176, 176, avatar_back),
    "AvatarFrame": ("Hub", 176, 176, avatar_frame),
    "Zep": ("Hub", 128, 128, zep),
    "IconSignIn": ("Hub", 128, 128, lambda c: c.fill(icon_sign_in())),
    "IconGuide": ("Hub", 128, 128, lambda c: c.fill(icon_guide())),
    "IconCommunity": ("Hub", 128, 128, lambda c: c.fill(icon_community())),
    "IconStamina": ("Hub", 128, 128, lambda c: c.fill(icon_stamina())),
    "Burst": ("Result", 512, 512, burst),
    "ZepLarge": ("Result", 256, 256, lambda c: zep(c, 2.0)),
    "HippoHappy": ("Result", 360, 300, hippo_happy),
    "HippoCrown": ("Result", 360, 300, hippo_crown),
    "HippoTired": ("Result", 360, 300, hippo_tired),
    "HippoHurt": ("Result", 360, 300, hippo_hurt),
    "Hourglass": ("Result", 128, 128, hourglass),
    "HeartBroken": ("Result", 128, 128, heart_broken),
}


def draw(name):
    folder, w, h, paint = PICTURES[name]
    c = Canvas(w, h)
    paint(c)
    return folder, name, w, h, c.rgba()


def main(argv):
    if argv:
        print("usage: make_hub_art.py", file=sys.stderr)
        return 2
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        pictures = pool.map(draw, list(PICTURES))
    for folder, name, w, h, rgba in pictures:
        write_file(os.path.join(ROOT, folder, name + ".png"), encode_png(w, h, rgba))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
