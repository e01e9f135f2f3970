#!/usr/bin/env python3
"""Draws the hippos' avatar layers, the roster and potion art, the asset coins and the devserver's
hippo pictures.

Avatar layers: content/HIPPO/<layer>/<value>.png, layer 1..13, value 1..6, drawn on a 512 x 512
canvas and written at 256 x 256 (a card shows them at about that size, and a decoded layer then holds
256 KB instead of 1 MB), all on the same canvas so the layers of one avatar stack exactly (layer 1 opaque, the rest transparent). An
avatar code picks one value per layer; the game draws them back to front:

| layer | what                  | values 1..6                                                          |
|-------|-----------------------|----------------------------------------------------------------------|
| 1     | background            | sky, sunset, mint dots, night, pink rays, lavender diamonds          |
| 2     | back accessory        | curly tail, angel wings, bat wings, jetpack, cape, butterfly wings   |
| 3     | body (with the muzzle | purple-grey, lilac, pink, peach, mint, sky blue                      |
|       | and the ears' shape)  |                                                                      |
| 4     | belly and pattern     | plain belly, dark spots, forehead stripes, heart mark, light spots,  |
|       |                       | freckles                                                             |
| 5     | clothes               | tee, hoodie, suit, scarf, overalls, jersey                           |
| 6     | ears (inside, extras) | plain, gold hoops, bow, flower, ear tag, ear muffs                   |
| 7     | eyes                  | round, sleepy, star, angry, happy arcs, wink                         |
| 8     | eyebrows              | thin, bushy, cross, worried, unibrow, dots                           |
| 9     | nose and nostrils     | ovals, big round, heart, slits, nose ring, bubble                    |
| 10    | mouth                 | smile, laugh, buck teeth, smirk, surprised, tongue out               |
| 11    | cheeks, face marks    | blush, freckles, war paint, hearts, plaster, stars                   |
| 12    | eyewear               | round glasses, sunglasses, heart shades, monocle, goggles, star      |
| 13    | hat                   | cap, crown, beanie, cowboy, party hat, halo                          |

Layers drawn over the body use translucent white and black where they lighten or darken it, so they
suit every body colour.

Roster and potion art (content/UI/Art/Roster/), drawn at canvas size:

| picture            | size      | what it is                                                        |
|--------------------|-----------|-------------------------------------------------------------------|
| potion_stamina     | 256 x 256 | a round bottle of golden liquid with a bolt                       |
| potion_health      | 256 x 256 | a round bottle of red liquid with a heart                         |
| card_frame         | 256 x 256 | white rounded frame (radius 48, 16 px wide) with a soft shadow,   |
|                    |           | empty inside; sliced, border [64, 64, 64, 64]                     |
| arrow_left / right | 128 x 128 | round white button with a lilac arrow                             |
| bar_back           | 112 x 56  | dark pill track; sliced, border [28, 24, 28, 24]                  |
| bar_health_fill    | 96 x 44   | red pill with a highlight; sliced, border [22, 18, 22, 18]        |
| bar_stamina_fill   | 96 x 44   | golden pill with a highlight; sliced, border [22, 18, 22, 18]     |
| adv_tag            | 200 x 72  | golden ribbon with a star (the special hippo's tag)               |
| in_use_badge       | 128 x 128 | green round badge with a white check                              |

Asset coins (content/UI/Art/Assets/, 256 x 256): zep (violet, Z), usdc (blue, dollar sign), bnb
(golden, diamonds).

devserver pictures (devserver/pictures/, 256 x 256, embedded in the devserver at build time):
hippo_1..8 full hippos and avatar_1..8 profile pictures (head and shoulders, zoomed), composited
from the layers above, and the two potions (the roster's potion pictures).

Run from the repository root: python3 tools/make_hippo_art.py
"""
import math
import multiprocessing
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, arc, capsule, circle, ellipse, grow, intersect, move, pill, polygon, rect, ring, rotate, shade,
    star, stroke, subtract, union, vertical, write_file)

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")
DEVSERVER = os.path.join(HERE, "..", "devserver", "pictures")

SIZE = 512
LAYERS = 13
VALUES = 6

WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)
INK = (0.16, 0.12, 0.24)
GOLD = (1.0, 0.78, 0.18)
GOLD_LIGHT = (1.0, 0.92, 0.5)
GOLD_DARK = (0.8, 0.5, 0.06)
GOLD_LINE = (0.5, 0.3, 0.02)
PINK = (0.98, 0.55, 0.68)
RED = (0.92, 0.26, 0.3)
BLUE = (0.26, 0.56, 0.96)
GREEN = (0.3, 0.76, 0.36)
VIOLET = (0.56, 0.45, 0.98)
LINE = 5  # outline width of the hippo's parts

# The hippo's parts on the 512 canvas, shared by every layer so they stack.
HEAD = ellipse(256, 198, 128, 100)
MUZZLE = ellipse(256, 282, 148, 80)
EARS = (circle(148, 124, 32), circle(364, 124, 32))
TORSO = ellipse(256, 408, 160, 100)
FEET = (ellipse(182, 478, 52, 30), ellipse(330, 478, 52, 30))
ARMS = (rotate(ellipse(108, 400, 36, 64), 22, 108, 400), rotate(ellipse(404, 400, 36, 64), -22, 404, 400))
FACE = union(HEAD, MUZZLE, *EARS)
EYES = ((204, 190), (308, 190))
NOSTRILS = ((222, 252), (290, 252))
CHEEKS = ((146, 290), (366, 290))
MOUTH_Y = 318


def outlined(c, shape, colour, line=LINE, line_colour=None, opacity=1.0):
    """The shape with a dark outline of its own colour (or line_colour) around it."""
    c.fill(grow(shape, line), line_colour or shade(colour if not callable(colour) else INK, 0.45), opacity)
    c.fill(shape, colour, opacity)


def gloss(c, cx, cy, r, start=200, end=250, width=10, opacity=0.45):
    c.fill(arc(cx, cy, r, start, end, width), WHITE, opacity)


def heart(cx, cy, s):
    """A heart about 2 * s wide, centred on (cx, cy)."""
    lobes = union(circle(cx - s * 0.5, cy - s * 0.25, s * 0.55), circle(cx + s * 0.5, cy - s * 0.25, s * 0.55))
    tip = polygon([(cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 0.95)])
    return union(lobes, tip)


def on_face_top(shape):
    """The part of a shape on the upper head (not on the muzzle)."""
    return intersect(subtract(shape, grow(MUZZLE, 2)), HEAD)


# ---------------------------------------------------------------------------------------------------
# Layer 1: backgrounds (opaque)


def bg_sky(c):
    c.fill(rect(0, 0, SIZE, SIZE), vertical(0, (0.36, 0.7, 1.0), SIZE, (0.78, 0.92, 1.0)))
    for cx, cy, s in ((90, 90, 1.0), (420, 150, 0.8), (380, 60, 0.5), (70, 300, 0.6)):
        cloud = union(ellipse(cx, cy, 56 * s, 26 * s), circle(cx - 20 * s, cy - 14 * s, 26 * s),
                      circle(cx + 18 * s, cy - 20 * s, 30 * s))
        c.fill(cloud, WHITE, 0.92)
    c.fill(ellipse(256, 620, 420, 200), (0.42, 0.78, 0.38))


def bg_sunset(c):
    c.fill(rect(0, 0, SIZE, SIZE), vertical(0, (0.98, 0.5, 0.42), SIZE, (1.0, 0.86, 0.5)))
    c.fill(circle(256, 330, 170), (1.0, 0.95, 0.65), 0.5)
    c.fill(circle(256, 330, 120), vertical(210, (1.0, 0.98, 0.75), 450, (1.0, 0.72, 0.3)))
    for k, y in enumerate((400, 430, 462, 494)):
        c.fill(rect(0, y, SIZE, y + 12 + k * 2), (0.96, 0.52, 0.5), 0.55)


def bg_mint_dots(c):
    c.fill(rect(0, 0, SIZE, SIZE), vertical(0, (0.62, 0.93, 0.82), SIZE, (0.42, 0.82, 0.72)))
    for j in range(7):
        for i in range(7):
            x = 40 + i * 72 + (36 if j % 2 else 0)
            y = 36 + j * 72
            c.fill(circle(x, y, 13), WHITE, 0.45)


def bg_night(c):
    c.fill(rect(0, 0, SIZE, SIZE), vertical(0, (0.1, 0.12, 0.32), SIZE, (0.3, 0.24, 0.52)))
    moon = subtract(circle(418, 96, 48), circle(440, 80, 42))
    c.fill(moon, (1.0, 0.94, 0.66))
    for x, y, s in ((60, 60, 12), (150, 40, 8), (90, 170, 7), (300, 50, 9), (460, 230, 8), (40, 280, 9),
                    (470, 380, 11), (60, 440, 7), (200, 120, 5), (350, 150, 6)):
        c.fill(star(x, y, s, s * 0.45), (1.0, 0.96, 0.75))


def bg_pink_rays(c):
    c.fill(rect(0, 0, SIZE, SIZE), (1.0, 0.7, 0.82))

    def rays(x, y):
        a = math.degrees(math.atan2(y - 300, x - 256)) % 360
        if int(a // 15) % 2:
            return None
        return (1.0, 0.84, 0.9, 1.0)

    c.paint(rays)
    c.fill(circle(256, 300, 200), (1.0, 0.9, 0.94), 0.35)


def bg_lavender_diamonds(c):
    c.fill(rect(0, 0, SIZE, SIZE), vertical(0, (0.78, 0.72, 0.98), SIZE, (0.64, 0.56, 0.92)))
    for j in range(9):
        for i in range(9):
            if (i + j) % 2:
                continue
            x, y = i * 64, j * 64
            c.fill(polygon([(x, y - 26), (x + 26, y), (x, y + 26), (x - 26, y)]), WHITE, 0.25)


# ---------------------------------------------------------------------------------------------------
# Layer 2: back accessories (behind the body)


def back_tail(c):
    tail = stroke([(396, 470), (440, 458), (462, 430), (450, 406), (428, 412)], 18)
    c.fill(grow(tail, LINE), INK)
    c.fill(tail, (0.55, 0.5, 0.62))
    c.fill(circle(430, 410, 14), (0.4, 0.36, 0.46))


def wing(cx, cy, side, feathers=4):
    parts = []
    for k in range(feathers):
        length = 150 - k * 22
        parts.append(rotate(ellipse(cx + side * length * 0.5, cy + k * 28, length * 0.55, 24),
                            side * (-18 + k * 14), cx, cy + k * 28))
    return union(*parts)


def back_angel(c):
    for side, x in ((-1, 150), (1, 362)):
        w = wing(x, 300, side)
        c.fill(grow(w, LINE), (0.55, 0.62, 0.78))
        c.fill(w, vertical(260, WHITE, 420, (0.86, 0.9, 0.98)))
        for k in range(3):
            c.fill(capsule(x + side * 20, 306 + k * 28, x + side * (110 - k * 22), 300 + k * 30, 2.5),
                   (0.7, 0.76, 0.9))


def back_bat(c):
    for side, x in ((-1, 150), (1, 362)):
        tip = x + side * 170
        pts = [(x, 280), (tip, 230), (tip - side * 10, 300), (tip - side * 40, 290), (tip - side * 50, 350),
               (tip - side * 90, 330), (tip - side * 100, 390), (x, 400)]
        w = polygon(pts)
        c.fill(grow(w, LINE), (0.15, 0.08, 0.2))
        c.fill(w, vertical(230, (0.5, 0.3, 0.6), 400, (0.3, 0.16, 0.4)))
        for px, py in pts[2:7:2]:
            c.fill(capsule(x, 300, px, py, 3), (0.18, 0.1, 0.24), 0.8)


def back_jetpack(c):
    for x, side in ((80, -1), (432, 1)):
        tank = rotate(rect(x - 34, 200, x + 34, 372, 30), side * 8, x, 286)
        outlined(c, tank, vertical(200, (0.85, 0.88, 0.92), 372, (0.55, 0.6, 0.68)), line_colour=(0.2, 0.22, 0.3))
        c.fill(rotate(rect(x - 34, 250, x + 34, 266, 0), side * 8, x, 286), RED)
        fx = x - side * 12
        flame = union(ellipse(fx, 392, 24, 34), polygon([(fx - 22, 392), (fx + 22, 392), (fx + side * 6, 456)]))
        c.fill(flame, (1.0, 0.55, 0.15))
        c.fill(ellipse(fx, 396, 12, 22), (1.0, 0.92, 0.4))
        gloss(c, x - 4, 250, 26, 200, 250, 8)


def back_cape(c):
    cape = polygon([(120, 280), (392, 280), (500, 508), (12, 508)])
    c.fill(grow(cape, LINE), (0.4, 0.05, 0.1))
    c.fill(cape, vertical(300, (0.95, 0.25, 0.3), 500, (0.7, 0.1, 0.18)))
    for x in (60, 452):
        c.fill(capsule(256 + (x - 256) * 0.5, 300, x, 496, 4), (0.55, 0.06, 0.14), 0.6)
    c.fill(union(circle(150, 300, 14), circle(362, 300, 14)), GOLD)


def back_butterfly(c):
    for side in (-1, 1):
        upper = rotate(ellipse(256 + side * 150, 270, 100, 70), side * -30, 256 + side * 150, 270)
        lower = rotate(ellipse(256 + side * 140, 400, 70, 56), side * 30, 256 + side * 140, 400)
        w = union(upper, lower)
        c.fill(grow(w, LINE), (0.35, 0.1, 0.45))
        c.fill(w, vertical(200, (0.5, 0.85, 1.0), 460, (0.85, 0.5, 1.0)))
        c.fill(circle(256 + side * 190, 250, 26), WHITE, 0.7)
        c.fill(circle(256 + side * 170, 410, 18), (1.0, 0.85, 0.3), 0.9)


# ---------------------------------------------------------------------------------------------------
# Layer 3: the body (with the muzzle and the outer ears)

BODY_COLOURS = (
    (0.6, 0.56, 0.7),  # purple-grey
    (0.7, 0.6, 0.92),  # lilac
    (0.97, 0.64, 0.78),  # pink
    (1.0, 0.74, 0.64),  # peach
    (0.56, 0.88, 0.76),  # mint
    (0.56, 0.76, 0.98),  # sky blue
)


def body(c, colour):
    line = shade(colour, 0.42)
    light = shade(colour, 1.18)
    dark = shade(colour, 0.86)
    lower = union(TORSO, *ARMS, *FEET)
    c.shadow(lower, 0.22, 8, dy=8)
    c.fill(grow(lower, LINE), line)
    c.fill(TORSO, vertical(300, light, 508, dark))
    for arm in ARMS:
        c.fill(arm, vertical(330, colour, 470, dark))
    for foot, x in zip(FEET, (182, 330)):
        c.fill(foot, vertical(448, colour, 508, dark))
        for dx in (-22, 0, 22):
            c.fill(ellipse(x + dx, 490, 9, 7), shade(colour, 1.35))
    c.fill(grow(FACE, LINE), line)
    c.fill(union(*EARS), colour)
    c.fill(HEAD, vertical(98, light, 300, colour))
    c.fill(MUZZLE, vertical(202, shade(colour, 1.3), 362, shade(colour, 1.08)))
    c.fill(arc(220, 160, 80, 200, 250, 14), WHITE, 0.35)
    c.fill(arc(256, 282, 130, 210, 240, 10), WHITE, 0.3)


def body_value(k):
    return lambda c: body(c, BODY_COLOURS[k])


# ---------------------------------------------------------------------------------------------------
# Layer 4: belly and pattern

BELLY = ellipse(256, 430, 96, 64)
SKIN = union(HEAD, TORSO, *ARMS, *FEET)


def belly(c):
    c.fill(BELLY, WHITE, 0.32)


def pattern_plain(c):
    belly(c)
    for foot, x in zip(FEET, (182, 330)):
        c.fill(intersect(ellipse(x, 470, 34, 14), foot), WHITE, 0.3)


def spots(c, colour, opacity, points):
    for x, y, r in points:
        s = circle(x, y, r)
        c.fill(intersect(s, subtract(SKIN, grow(MUZZLE, 2))), colour, opacity)


# Places that no hat, eyewear or clothes cover: the sides of the head, the lower arms, the feet.
SPOTS = ((146, 206, 14), (368, 200, 11), (350, 226, 7), (90, 430, 13), (118, 448, 8), (424, 424, 12),
         (160, 484, 9), (340, 488, 11), (176, 158, 9))


def pattern_dark_spots(c):
    belly(c)
    spots(c, BLACK, 0.3, SPOTS)


def pattern_stripes(c):
    belly(c)
    for side in (-1, 1):
        for k in range(3):
            y = 168 + k * 20
            x = 256 + side * 128
            c.fill(intersect(capsule(x, y, x - side * 26, y + 6, 5), subtract(HEAD, grow(MUZZLE, 2))), BLACK, 0.32)
        for k in range(3):
            x = 256 + side * (138 + k * 8)
            c.fill(intersect(capsule(x - 30, 420 + k * 18, x + 30, 420 + k * 18, 5), union(*ARMS)), BLACK, 0.3)


def pattern_heart(c):
    belly(c)
    c.fill(heart(372, 206, 15), WHITE, 0.75)
    c.fill(heart(256, 432, 30), WHITE, 0.5)
    for foot, x in zip(FEET, (182, 330)):
        c.fill(heart(x, 470, 10), WHITE, 0.6)


def pattern_light_spots(c):
    belly(c)
    spots(c, WHITE, 0.6, SPOTS)


def pattern_freckles(c):
    belly(c)
    for x, y in ((236, 224), (256, 218), (276, 224), (246, 236), (266, 236)):
        c.fill(circle(x, y, 4.5), (0.5, 0.26, 0.14), 0.55)
    for side in (-1, 1):
        for dx, dy in ((0, 0), (10, 14), (-6, 22)):
            c.fill(circle(256 + side * (140 + dx), 196 + dy, 4), (0.5, 0.26, 0.14), 0.5)


# ---------------------------------------------------------------------------------------------------
# Layer 5: clothes (on the torso and arms, never over the face)

NECK_GAP = union(grow(FACE, LINE), *(grow(foot, LINE) for foot in FEET))


def clothes_area(top=320, arms=True):
    area = union(TORSO, *ARMS) if arms else TORSO
    return subtract(intersect(area, rect(0, top, SIZE, SIZE)), NECK_GAP)


def sleeves(top=330, bottom=400):
    return subtract(intersect(union(*ARMS), rect(0, top, SIZE, bottom)), NECK_GAP)


def clothes_tee(c):
    shirt = union(clothes_area(arms=False), sleeves())
    outlined(c, grow(shirt, 0), vertical(320, (0.98, 0.36, 0.36), 508, (0.8, 0.2, 0.26)),
             line=4, line_colour=(0.45, 0.08, 0.12))
    c.fill(star(256, 430, 40, 18), WHITE, 0.95)


def clothes_hoodie(c):
    top = union(clothes_area(top=310), sleeves(300, 470))
    outlined(c, top, vertical(310, (0.55, 0.62, 0.74), 508, (0.4, 0.46, 0.58)), line=4,
             line_colour=(0.18, 0.2, 0.3))
    hood = subtract(intersect(ellipse(256, 356, 150, 40), TORSO), NECK_GAP)
    c.fill(hood, (0.45, 0.5, 0.62))
    pocket = rect(186, 430, 326, 490, 18)
    c.fill(grow(pocket, 3), (0.25, 0.28, 0.38))
    c.fill(pocket, (0.5, 0.57, 0.7))
    for x in (230, 282):
        c.fill(capsule(x, 370, x, 414, 3.5), WHITE)
        c.fill(circle(x, 416, 6), WHITE)


def clothes_suit(c):
    jacket = union(clothes_area(top=310), sleeves(300, 470))
    outlined(c, jacket, vertical(310, (0.26, 0.28, 0.36), 508, (0.14, 0.15, 0.2)), line=4, line_colour=BLACK)
    shirt = subtract(intersect(polygon([(200, 340), (312, 340), (256, 470)]), TORSO), NECK_GAP)
    c.fill(shirt, WHITE)
    tie = union(polygon([(256, 370), (236, 356), (236, 384)]), polygon([(256, 370), (276, 356), (276, 384)]))
    c.fill(grow(tie, 3), (0.4, 0.05, 0.1))
    c.fill(tie, RED)
    c.fill(circle(256, 370, 7), (0.75, 0.12, 0.18))
    for y in (420, 450):
        c.fill(circle(256, y, 5), (0.7, 0.7, 0.75))


def clothes_scarf(c):
    band = subtract(intersect(ellipse(256, 360, 150, 34), TORSO), grow(MUZZLE, 2))
    tail = rotate(rect(300, 360, 340, 470, 10), -10, 320, 360)
    scarf = union(band, tail)

    def stripes(x, y):
        return (0.95, 0.3, 0.32) if int((x + y) / 22) % 2 else (1.0, 0.95, 0.9)

    c.fill(grow(scarf, 4), (0.45, 0.08, 0.12))
    c.fill(scarf, stripes)
    for k in range(4):
        x = 306 + k * 10
        c.fill(capsule(x + 18 - k * 2, 470, x + 14 - k * 2, 488, 3), (0.95, 0.3, 0.32))


def clothes_overalls(c):
    bib = subtract(intersect(union(rect(188, 370, 324, 520, 16), rect(0, 440, SIZE, SIZE)), TORSO), NECK_GAP)
    outlined(c, bib, vertical(370, (0.3, 0.5, 0.86), 508, (0.2, 0.36, 0.7)), line=4, line_colour=(0.08, 0.16, 0.36))
    for side in (-1, 1):
        strap = subtract(capsule(256 + side * 60, 380, 256 + side * 112, 322, 11), NECK_GAP)
        c.fill(grow(strap, 3), (0.08, 0.16, 0.36))
        c.fill(strap, (0.3, 0.5, 0.86))
        c.fill(circle(256 + side * 58, 386, 9), GOLD)
        c.fill(circle(256 + side * 58, 386, 4), GOLD_DARK)
    c.fill(rect(226, 400, 286, 436, 8), (0.22, 0.4, 0.76))
    c.fill(stroke([(188, 446), (324, 446)], 3), (0.9, 0.8, 0.4), 0.8)


def clothes_jersey(c):
    shirt = clothes_area(top=320, arms=False)
    outlined(c, shirt, vertical(320, (0.3, 0.8, 0.42), 508, (0.16, 0.6, 0.3)), line=4, line_colour=(0.05, 0.3, 0.12))
    for arm in ARMS:
        c.fill(intersect(ring(TORSO, 12), grow(arm, 6)), WHITE)
    seven = stroke([(226, 388), (286, 388), (246, 476)], 18)
    c.fill(grow(seven, 5), (0.05, 0.3, 0.12))
    c.fill(seven, WHITE)
    c.fill(intersect(ring(clothes_area(top=320, arms=False), 8), rect(0, 300, SIZE, 380)), WHITE)


# ---------------------------------------------------------------------------------------------------
# Layer 6: ears (their insides and extras)

EAR_INSIDE = (circle(148, 126, 17), circle(364, 126, 17))


def ears_inside(c):
    c.fill(union(*EAR_INSIDE), PINK, 0.9)


def ears_plain(c):
    ears_inside(c)


def ears_hoops(c):
    ears_inside(c)
    for x in (122, 390):
        c.fill(grow(ring(circle(x, 170, 20), 8), 2), GOLD_LINE)
        c.fill(ring(circle(x, 170, 19), 7), GOLD)


def ears_bow(c):
    ears_inside(c)
    cx, cy = 136, 96
    bow = union(polygon([(cx, cy), (cx - 50, cy - 30), (cx - 50, cy + 30)]),
                polygon([(cx, cy), (cx + 50, cy - 30), (cx + 50, cy + 30)]))
    outlined(c, bow, (1.0, 0.45, 0.65), line=4, line_colour=(0.5, 0.1, 0.3))
    c.fill(circle(cx, cy, 13), (0.9, 0.3, 0.5))


def ears_flower(c):
    ears_inside(c)
    cx, cy = 384, 98
    for k in range(6):
        a = math.radians(k * 60)
        petal = circle(cx + 24 * math.cos(a), cy + 24 * math.sin(a), 16)
        outlined(c, petal, WHITE, line=3, line_colour=(0.6, 0.6, 0.7))
    outlined(c, circle(cx, cy, 14), GOLD, line=3, line_colour=GOLD_LINE)


def ears_tag(c):
    ears_inside(c)
    tag = rotate(rect(370, 140, 416, 196, 9), -14, 393, 140)
    outlined(c, tag, (1.0, 0.84, 0.2), line=4, line_colour=GOLD_LINE)
    c.fill(circle(393, 150, 6), GOLD_LINE)
    c.fill(capsule(384, 172, 402, 168, 3), GOLD_LINE)


def ears_muffs(c):
    c.fill(arc(256, 160, 124, 200, 340, 12), (0.4, 0.4, 0.5))
    for x, y in ((148, 124), (364, 124)):
        puff = union(*(circle(x + 12 * math.cos(math.radians(a)), y + 12 * math.sin(math.radians(a)), 26)
                       for a in range(0, 360, 60)))
        outlined(c, puff, vertical(y - 40, (1.0, 0.85, 0.92), y + 40, (0.98, 0.62, 0.78)), line=4,
                 line_colour=(0.6, 0.25, 0.4))


# ---------------------------------------------------------------------------------------------------
# Layer 7: eyes


def round_eye(c, x, y, look=4):
    outlined(c, ellipse(x, y, 25, 28), WHITE, line=4, line_colour=INK)
    c.fill(circle(x + look, y + 5, 15), INK)
    c.fill(circle(x + look + 6, y - 2, 6), WHITE)


def eyes_round(c):
    for x, y in EYES:
        round_eye(c, x, y)


def eyes_sleepy(c):
    for x, y in EYES:
        lower = intersect(ellipse(x, y, 23, 26), rect(x - 30, y, x + 30, y + 30))
        c.fill(grow(lower, 4), INK)
        c.fill(lower, WHITE)
        c.fill(intersect(circle(x, y + 8, 12), lower), INK)
        c.fill(capsule(x - 26, y, x + 26, y, 5), INK)
        for dx in (-14, 0, 14):
            c.fill(capsule(x + dx, y + 2, x + dx * 1.3, y + 10 + abs(dx) * -0.2, 2), INK)


def eyes_star(c):
    for x, y in EYES:
        s = star(x, y, 28, 13)
        c.fill(grow(s, 4), GOLD_LINE)
        c.fill(s, vertical(y - 28, GOLD_LIGHT, y + 24, GOLD))
        c.fill(circle(x - 6, y - 6, 4), WHITE)


def eyes_angry(c):
    for (x, y), side in zip(EYES, (1, -1)):
        cut = rotate(rect(x - 40, y - 60, x + 40, y - 6), side * 24, x, y - 6)
        eye = subtract(ellipse(x, y, 23, 26), cut)
        c.fill(grow(eye, 4), INK)
        c.fill(eye, WHITE)
        c.fill(intersect(circle(x + side * 4, y + 6, 11), eye), (0.7, 0.1, 0.15))
        c.fill(rotate(capsule(x - 28, y - 6, x + 28, y - 6, 5), side * 24, x, y - 6), INK)


def eyes_happy(c):
    for x, y in EYES:
        c.fill(arc(x, y + 10, 20, 200, 340, 10), INK)


def eyes_wink(c):
    round_eye(c, *EYES[0])
    x, y = EYES[1]
    c.fill(stroke([(x - 20, y - 14), (x + 16, y), (x - 20, y + 14)], 10), INK)


# ---------------------------------------------------------------------------------------------------
# Layer 8: eyebrows

BROW_Y = 142
BROW_INK = (0.24, 0.16, 0.22)


def brows_thin(c):
    for x, _ in EYES:
        c.fill(arc(x, BROW_Y + 20, 24, 225, 315, 5), BROW_INK)


def brows_bushy(c):
    for x, _ in EYES:
        c.fill(capsule(x - 20, BROW_Y, x + 20, BROW_Y - 4, 9), BROW_INK)
        for dx in (-14, 0, 14):
            c.fill(circle(x + dx, BROW_Y - 6, 8), BROW_INK)


def brows_cross(c):
    for (x, _), side in zip(EYES, (1, -1)):
        c.fill(capsule(x - side * 22, BROW_Y - 12, x + side * 18, BROW_Y + 6, 6.5), BROW_INK)


def brows_worried(c):
    for (x, _), side in zip(EYES, (1, -1)):
        c.fill(capsule(x - side * 22, BROW_Y + 2, x + side * 18, BROW_Y - 14, 5.5), BROW_INK)


def brows_unibrow(c):
    c.fill(stroke([(180, BROW_Y), (206, BROW_Y - 8), (256, BROW_Y), (306, BROW_Y - 8), (332, BROW_Y)], 12),
           BROW_INK)


def brows_dots(c):
    for x, _ in EYES:
        c.fill(ellipse(x - 4, BROW_Y - 4, 12, 8), BROW_INK)


# ---------------------------------------------------------------------------------------------------
# Layer 9: nose and nostrils

NOSE_INK = (0.28, 0.16, 0.26)


def nose_ovals(c):
    for (x, y), side in zip(NOSTRILS, (-1, 1)):
        c.fill(rotate(ellipse(x, y, 10, 15), side * 14, x, y), NOSE_INK)


def nose_round(c):
    for x, y in NOSTRILS:
        c.fill(circle(x, y, 17), NOSE_INK)
        c.fill(circle(x - 5, y - 6, 5), WHITE, 0.5)


def nose_heart(c):
    h = heart(256, 236, 22)
    outlined(c, h, (1.0, 0.5, 0.64), line=4, line_colour=(0.55, 0.15, 0.3))
    c.fill(circle(248, 226, 5), WHITE, 0.7)
    for (x, y), side in zip(NOSTRILS, (-1, 1)):
        c.fill(ellipse(x + side * 14, y + 10, 7, 10), NOSE_INK)


def nose_slits(c):
    for (x, y), side in zip(NOSTRILS, (-1, 1)):
        c.fill(capsule(x - side * 10, y - 14, x + side * 6, y + 12, 4.5), NOSE_INK)


def nose_ring(c):
    nose_ovals(c)
    c.fill(grow(arc(256, 262, 20, 20, 160, 7), 2), GOLD_LINE)
    c.fill(arc(256, 262, 20, 20, 160, 7), GOLD)


def nose_bubble(c):
    nose_ovals(c)
    bubble = circle(318, 276, 26)
    c.fill(bubble, (0.7, 0.9, 1.0), 0.45)
    c.fill(ring(bubble, 4), (0.5, 0.75, 0.95), 0.9)
    c.fill(circle(308, 266, 7), WHITE, 0.9)


# ---------------------------------------------------------------------------------------------------
# Layer 10: mouth

MOUTH_INK = (0.3, 0.12, 0.22)
MOUTH_INSIDE = (0.55, 0.16, 0.3)
TONGUE = (0.98, 0.5, 0.6)


def mouth_smile(c):
    c.fill(arc(256, MOUTH_Y - 30, 44, 30, 150, 8), MOUTH_INK)


def open_mouth(c, depth=36):
    inside = intersect(ellipse(256, MOUTH_Y - 4, 50, depth), rect(190, MOUTH_Y - 4, 322, MOUTH_Y + 60))
    c.fill(grow(inside, 4), MOUTH_INK)
    c.fill(inside, MOUTH_INSIDE)
    return inside


def mouth_laugh(c):
    inside = open_mouth(c)
    c.fill(intersect(ellipse(256, MOUTH_Y + 30, 30, 14), inside), TONGUE)


def mouth_teeth(c):
    c.fill(arc(256, MOUTH_Y - 36, 52, 30, 150, 8), MOUTH_INK)
    for x in (240, 272):
        tooth = rect(x - 14, MOUTH_Y + 8, x + 14, MOUTH_Y + 40, 6)
        outlined(c, tooth, WHITE, line=4, line_colour=MOUTH_INK)


def mouth_smirk(c):
    c.fill(stroke([(220, MOUTH_Y + 4), (262, MOUTH_Y + 6), (290, MOUTH_Y - 6)], 8), MOUTH_INK)
    c.fill(circle(296, MOUTH_Y - 10, 5), MOUTH_INK)


def mouth_surprised(c):
    o = ellipse(256, MOUTH_Y + 6, 20, 26)
    c.fill(grow(o, 4), MOUTH_INK)
    c.fill(o, MOUTH_INSIDE)


def mouth_tongue(c):
    c.fill(arc(256, MOUTH_Y - 30, 44, 30, 150, 8), MOUTH_INK)
    tongue = intersect(ellipse(270, MOUTH_Y + 20, 20, 24), rect(240, MOUTH_Y + 12, 300, MOUTH_Y + 60))
    c.fill(grow(tongue, 4), MOUTH_INK)
    c.fill(tongue, TONGUE)
    c.fill(capsule(270, MOUTH_Y + 20, 270, MOUTH_Y + 34, 2), (0.8, 0.3, 0.4))


# ---------------------------------------------------------------------------------------------------
# Layer 11: cheeks and face marks


def cheeks_blush(c):
    for x, y in CHEEKS:
        c.fill(ellipse(x, y, 24, 14), (1.0, 0.42, 0.6), 0.55)


def cheeks_freckles(c):
    for x, y in CHEEKS:
        for dx, dy in ((-12, -6), (4, -10), (14, 4), (-4, 6)):
            c.fill(circle(x + dx, y + dy, 4.5), (0.5, 0.26, 0.16), 0.65)


def cheeks_paint(c):
    for (x, y), side in zip(CHEEKS, (-1, 1)):
        for dy in (-12, 6):
            c.fill(capsule(x - 18, y + dy, x + 18, y + dy - side * 4, 5), (0.2, 0.5, 0.95), 0.95)


def cheeks_hearts(c):
    for x, y in CHEEKS:
        outlined(c, heart(x, y, 14), RED, line=3, line_colour=(0.45, 0.06, 0.12))


def cheeks_plaster(c):
    x, y = CHEEKS[1]
    band = rotate(rect(x - 30, y - 11, x + 30, y + 11, 9), -30, x, y)
    c.fill(grow(band, 3), (0.62, 0.44, 0.32))
    c.fill(band, (0.98, 0.85, 0.7))
    c.fill(rotate(rect(x - 10, y - 9, x + 10, y + 9, 3), -30, x, y), (0.92, 0.72, 0.56))
    c.fill(ellipse(*CHEEKS[0], 22, 13), (1.0, 0.42, 0.6), 0.45)


def cheeks_stars(c):
    for x, y in CHEEKS:
        s = star(x, y, 18, 8)
        c.fill(grow(s, 3), GOLD_LINE)
        c.fill(s, GOLD)


# ---------------------------------------------------------------------------------------------------
# Layer 12: eyewear


def bridge(c, colour, y=178, width=7):
    c.fill(arc(256, y + 16, 22, 220, 320, width), colour)


def temples(c, colour, y=176):
    c.fill(capsule(178, y, 140, y - 10, 4), colour)
    c.fill(capsule(334, y, 372, y - 10, 4), colour)


def wear_round(c):
    temples(c, INK)
    for x, y in EYES:
        lens = circle(x, y, 34)
        c.fill(lens, (0.8, 0.92, 1.0), 0.3)
        c.fill(ring(lens, 7), INK)
        c.fill(arc(x, y, 24, 200, 240, 5), WHITE, 0.8)
    bridge(c, INK)


def wear_sun(c):
    temples(c, BLACK, 172)
    lenses = union(*(rect(x - 40, y - 24, x + 40, y + 26, 18) for x, y in EYES))
    c.fill(grow(lenses, 4), BLACK)
    c.fill(lenses, vertical(156, (0.2, 0.2, 0.28), 210, (0.05, 0.05, 0.1)))
    c.fill(capsule(232, 166, 280, 166, 6), BLACK)
    for x, y in EYES:
        c.fill(capsule(x - 24, y - 10, x - 10, y - 16, 4), WHITE, 0.6)


def wear_hearts(c):
    temples(c, (0.55, 0.05, 0.15), 172)
    for x, y in EYES:
        h = heart(x, y + 2, 34)
        c.fill(grow(h, 4), (0.55, 0.05, 0.15))
        c.fill(h, (0.95, 0.2, 0.35), 0.6)
        c.fill(circle(x - 14, y - 10, 6), WHITE, 0.7)
    bridge(c, (0.55, 0.05, 0.15))


def wear_monocle(c):
    x, y = EYES[1]
    lens = circle(x, y, 34)
    c.fill(lens, (0.85, 0.95, 1.0), 0.25)
    c.fill(grow(ring(lens, 7), 2), GOLD_LINE)
    c.fill(ring(lens, 7), GOLD)
    chain = [(x + 24 + k * 6, y + 26 + k * 14 + (k % 2) * 2) for k in range(10)]
    for px, py in chain:
        c.fill(ring(circle(px, py, 5), 2.5), GOLD_DARK)


def wear_goggles(c):
    c.fill(capsule(120, 170, 392, 170, 12), (0.25, 0.25, 0.32))
    frame = union(*(rect(x - 44, y - 30, x + 44, y + 30, 26) for x, y in EYES))
    c.fill(grow(frame, 4), (0.1, 0.1, 0.14))
    c.fill(frame, (0.3, 0.3, 0.38))
    for x, y in EYES:
        lens = rect(x - 34, y - 21, x + 34, y + 21, 18)
        c.fill(lens, vertical(y - 21, (1.0, 0.8, 0.3), y + 21, (1.0, 0.45, 0.2)), 0.6)
        c.fill(capsule(x - 20, y - 8, x - 4, y - 14, 4), WHITE, 0.7)


def wear_star(c):
    temples(c, (0.6, 0.1, 0.5), 170)
    for x, y in EYES:
        s = star(x, y + 2, 44, 22)
        c.fill(grow(s, 4), (0.6, 0.1, 0.5))
        c.fill(s, (1.0, 0.4, 0.8), 0.55)
    bridge(c, (0.6, 0.1, 0.5), 180)


# ---------------------------------------------------------------------------------------------------
# Layer 13: hats


def hat_cap(c):
    crown = intersect(ellipse(256, 120, 100, 76), rect(0, 40, SIZE, 120))
    brim = ellipse(326, 118, 96, 12)
    c.fill(grow(union(crown, brim), 4), (0.45, 0.06, 0.1))
    c.fill(brim, (0.78, 0.14, 0.2))
    c.fill(crown, vertical(48, (1.0, 0.36, 0.36), 128, (0.86, 0.2, 0.26)))
    c.fill(circle(256, 50, 9), (0.78, 0.14, 0.2))
    c.fill(capsule(256, 52, 256, 126, 2.5), (0.6, 0.1, 0.14), 0.7)
    c.fill(circle(220, 96, 18), WHITE)
    c.fill(star(220, 96, 12, 5), RED)


def hat_crown(c):
    crown = polygon([(180, 120), (166, 38), (210, 76), (256, 20), (302, 76), (346, 38), (332, 120)])
    c.fill(grow(crown, 5), GOLD_LINE)
    c.fill(crown, vertical(26, GOLD_LIGHT, 128, GOLD_DARK))
    c.fill(rect(180, 98, 332, 120, 6), GOLD_DARK)
    for x, colour in ((214, (0.3, 0.75, 1.0)), (256, RED), (298, GREEN)):
        c.fill(circle(x, 109, 8), colour)
    for x, y in ((166, 38), (256, 20), (346, 38)):
        c.fill(circle(x, y, 9), RED)


def hat_beanie(c):
    dome = intersect(ellipse(256, 118, 116, 90), rect(0, 20, SIZE, 118))
    band = rect(136, 98, 376, 128, 14)
    c.fill(grow(union(dome, band), 4), (0.08, 0.2, 0.45))

    def knit(x, y):
        return (0.28, 0.5, 0.95) if int(x / 16) % 2 else (0.22, 0.42, 0.86)

    c.fill(dome, knit)
    c.fill(band, vertical(98, (0.95, 0.95, 1.0), 128, (0.8, 0.84, 0.95)))
    pom = circle(256, 28, 24)
    c.fill(grow(pom, 4), (0.08, 0.2, 0.45))
    c.fill(pom, (1.0, 0.95, 0.8))


def hat_cowboy(c):
    brim = ellipse(256, 110, 190, 24)
    top = union(rect(176, 30, 336, 110, 30), ellipse(256, 32, 70, 18))
    top = subtract(top, ellipse(256, 26, 30, 14))
    c.fill(grow(union(brim, top), 4), (0.3, 0.16, 0.06))
    c.fill(brim, vertical(86, (0.72, 0.48, 0.24), 134, (0.55, 0.34, 0.16)))
    c.fill(top, vertical(22, (0.8, 0.56, 0.3), 110, (0.62, 0.4, 0.2)))
    c.fill(rect(176, 86, 336, 102, 0), (0.35, 0.18, 0.08))
    c.fill(star(256, 94, 12, 5), GOLD)


def hat_party(c):
    cone = polygon([(196, 122), (316, 122), (276, 10)])

    def stripes(x, y):
        return (0.3, 0.82, 0.95) if int((y - x * 0.5) / 20) % 2 else (1.0, 0.55, 0.75)

    c.fill(grow(cone, 4), (0.3, 0.1, 0.35))
    c.fill(cone, stripes)
    for x, y in ((236, 100), (270, 70), (290, 112)):
        c.fill(circle(x, y, 5), GOLD)
    pom = circle(276, 12, 16)
    c.fill(grow(pom, 3), (0.3, 0.1, 0.35))
    c.fill(pom, GOLD)


def hat_halo(c):
    halo = ellipse(256, 52, 96, 24)
    c.fill(halo, (1.0, 0.95, 0.6), 0.35)
    band = subtract(halo, ellipse(256, 52, 76, 12))
    c.fill(grow(band, 3), GOLD_DARK)
    c.fill(band, vertical(28, GOLD_LIGHT, 76, GOLD))
    for x, y in ((150, 30), (366, 36)):
        c.fill(star(x, y, 12, 5, 4), GOLD_LIGHT)


LAYER_VALUES = {
    1: (bg_sky, bg_sunset, bg_mint_dots, bg_night, bg_pink_rays, bg_lavender_diamonds),
    2: (back_tail, back_angel, back_bat, back_jetpack, back_cape, back_butterfly),
    3: tuple(body_value(k) for k in range(VALUES)),
    4: (pattern_plain, pattern_dark_spots, pattern_stripes, pattern_heart, pattern_light_spots, pattern_freckles),
    5: (clothes_tee, clothes_hoodie, clothes_suit, clothes_scarf, clothes_overalls, clothes_jersey),
    6: (ears_plain, ears_hoops, ears_bow, ears_flower, ears_tag, ears_muffs),
    7: (eyes_round, eyes_sleepy, eyes_star, eyes_angry, eyes_happy, eyes_wink),
    8: (brows_thin, brows_bushy, brows_cross, brows_worried, brows_unibrow, brows_dots),
    9: (nose_ovals, nose_round, nose_heart, nose_slits, nose_ring, nose_bubble),
    10: (mouth_smile, mouth_laugh, mouth_teeth, mouth_smirk, mouth_surprised, mouth_tongue),
    11: (cheeks_blush, cheeks_freckles, cheeks_paint, cheeks_hearts, cheeks_plaster, cheeks_stars),
    12: (wear_round, wear_sun, wear_hearts, wear_monocle, wear_goggles, wear_star),
    13: (hat_cap, hat_crown, hat_beanie, hat_cowboy, hat_party, hat_halo),
}


# ---------------------------------------------------------------------------------------------------
# Roster, potion and asset art


def bottle(c, liquid, liquid_dark, emblem):
    glass = union(circle(128, 156, 82), rect(100, 40, 156, 110, 10))
    c.shadow(glass, 0.25, 6, dy=6)
    c.fill(grow(glass, 5), (0.2, 0.22, 0.34))
    c.fill(glass, (0.86, 0.93, 1.0))
    fluid = intersect(circle(128, 156, 70), rect(0, 118, 256, 256))
    c.fill(fluid, vertical(118, liquid, 226, liquid_dark))
    c.fill(ellipse(128, 120, 62, 10), shade(liquid, 1.2))
    cork = rect(94, 20, 162, 50, 10)
    c.fill(grow(cork, 4), (0.3, 0.18, 0.08))
    c.fill(cork, vertical(20, (0.85, 0.6, 0.38), 50, (0.65, 0.42, 0.24)))
    c.fill(arc(128, 156, 58, 195, 245, 12), WHITE, 0.7)
    emblem(c)


def potion_stamina(c):
    def bolt(c):
        b = polygon([(138, 126), (104, 176), (126, 176), (116, 216), (154, 160), (132, 160), (146, 126)])
        c.fill(grow(b, 4), GOLD_LINE)
        c.fill(b, WHITE)

    bottle(c, (1.0, 0.84, 0.24), (0.95, 0.6, 0.08), bolt)


def potion_health(c):
    def emblem(c):
        h = heart(128, 172, 32)
        c.fill(grow(h, 4), (0.45, 0.05, 0.1))
        c.fill(h, WHITE)

    bottle(c, (0.98, 0.36, 0.4), (0.78, 0.14, 0.22), emblem)


def card_frame(c):
    outer = rect(8, 8, 248, 248, 48)
    inner = rect(24, 24, 232, 232, 34)
    c.shadow(subtract(outer, inner), 0.25, 5, dy=4)
    c.fill(subtract(outer, inner), vertical(8, WHITE, 248, (0.9, 0.9, 0.97)))
    c.fill(ring(inner, 3), (0.72, 0.66, 0.9))


def arrow(c, side):
    disc = circle(64, 62, 54)
    c.shadow(disc, 0.25, 4, dy=4)
    c.fill(grow(disc, 3), (0.62, 0.56, 0.84))
    c.fill(disc, vertical(8, WHITE, 116, (0.9, 0.9, 0.97)))
    x0 = 64 + side * 14
    chevron = stroke([(x0, 36), (x0 - side * 26, 62), (x0, 88)], 16)
    c.fill(chevron, (0.5, 0.4, 0.86))


def bar_back(c):
    track = pill(2, 2, 110, 54)
    c.fill(track, vertical(2, (0.2, 0.18, 0.3), 54, (0.3, 0.28, 0.42)))
    c.fill(intersect(ring(track, 5), rect(0, 0, 112, 20)), BLACK, 0.25)


def bar_fill(c, colour):
    face = pill(2, 2, 94, 42)
    c.fill(grow(face, 0), shade(colour, 0.7))
    c.fill(pill(2, 2, 94, 37), vertical(2, shade(colour, 1.15), 37, colour))
    c.fill(pill(14, 8, 82, 16), WHITE, 0.45)


def adv_tag(c):
    ribbon = polygon([(4, 8), (196, 8), (180, 36), (196, 64), (4, 64), (20, 36)])
    c.fill(grow(ribbon, 0), GOLD_LINE)
    c.fill(grow(ribbon, -4), vertical(8, GOLD_LIGHT, 64, GOLD_DARK))
    s = star(100, 36, 24, 10)
    c.fill(grow(s, 3), GOLD_LINE)
    c.fill(s, WHITE)


def in_use_badge(c):
    disc = circle(64, 64, 56)
    c.shadow(disc, 0.25, 4, dy=3)
    c.fill(grow(disc, 4), (0.1, 0.4, 0.14))
    c.fill(disc, vertical(8, (0.46, 0.88, 0.42), 120, (0.24, 0.66, 0.26)))
    c.fill(stroke([(38, 66), (56, 84), (90, 46)], 16), WHITE)


def coin(c, face, face_light, line, mark):
    disc = circle(128, 128, 116)
    c.fill(grow(disc, 6), line)
    c.fill(disc, vertical(12, face, 244, shade(face, 0.75)))
    inner = circle(128, 124, 92)
    c.fill(inner, vertical(32, face_light, 216, face))
    c.fill(ring(inner, 8), shade(face, 0.7), 0.7)
    mark(c)
    c.fill(arc(128, 124, 76, 200, 250, 14), WHITE, 0.7)


def coin_zep(c):
    def mark(c):
        z = stroke([(88, 84), (168, 84), (88, 168), (168, 168)], 26)
        c.fill(move(grow(z, 4), 0, 6), (0.2, 0.12, 0.45), 0.45)
        c.fill(z, WHITE)

    coin(c, VIOLET, (0.74, 0.68, 1.0), (0.2, 0.12, 0.45), mark)


def coin_usdc(c):
    def mark(c):
        c.fill(arc(128, 126, 64, 120, 240, 12), WHITE)
        c.fill(arc(128, 126, 64, 300, 60, 12), WHITE)
        s = stroke([(152, 96), (112, 96), (106, 120), (150, 130), (146, 156), (104, 156)], 16)
        c.fill(s, WHITE)
        c.fill(capsule(128, 78, 128, 174, 7), WHITE)

    coin(c, (0.2, 0.46, 0.9), (0.45, 0.68, 1.0), (0.06, 0.18, 0.45), mark)


def coin_bnb(c):
    def mark(c):
        def diamond(x, y, r):
            return polygon([(x, y - r), (x + r, y), (x, y + r), (x - r, y)])

        shapes = [diamond(128, 124, 26)] + [diamond(128 + dx, 124 + dy, 14)
                                             for dx, dy in ((-48, 0), (48, 0), (0, -48), (0, 48))]
        for s in shapes:
            c.fill(grow(s, 3), (0.55, 0.36, 0.02))
            c.fill(s, WHITE)

    coin(c, (0.98, 0.74, 0.12), (1.0, 0.88, 0.45), (0.5, 0.32, 0.02), mark)


FLAT_PICTURES = {
    ("UI/Art/Roster", "potion_stamina"): (256, 256, potion_stamina),
    ("UI/Art/Roster", "potion_health"): (256, 256, potion_health),
    ("UI/Art/Roster", "card_frame"): (256, 256, card_frame),
    ("UI/Art/Roster", "arrow_left"): (128, 128, lambda c: arrow(c, 1)),
    ("UI/Art/Roster", "arrow_right"): (128, 128, lambda c: arrow(c, -1)),
    ("UI/Art/Roster", "bar_back"): (112, 56, bar_back),
    ("UI/Art/Roster", "bar_health_fill"): (96, 44, lambda c: bar_fill(c, (0.95, 0.3, 0.36))),
    ("UI/Art/Roster", "bar_stamina_fill"): (96, 44, lambda c: bar_fill(c, (1.0, 0.74, 0.16))),
    ("UI/Art/Roster", "adv_tag"): (200, 72, adv_tag),
    ("UI/Art/Roster", "in_use_badge"): (128, 128, in_use_badge),
    ("UI/Art/Assets", "zep"): (256, 256, coin_zep),
    ("UI/Art/Assets", "usdc"): (256, 256, coin_usdc),
    ("UI/Art/Assets", "bnb"): (256, 256, coin_bnb),
}

# The devserver's hippos and profile pictures: one value per layer, 1-based.
DEVSERVER_HIPPOS = (
    (1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
    (2, 2, 3, 4, 4, 3, 5, 1, 3, 2, 1, 3, 5),
    (3, 6, 5, 5, 6, 4, 1, 2, 1, 3, 2, 1, 3),
    (4, 3, 1, 2, 2, 5, 4, 3, 4, 4, 3, 2, 4),
    (5, 4, 6, 3, 5, 6, 2, 5, 6, 6, 6, 5, 2),
    (6, 5, 4, 6, 3, 2, 3, 6, 5, 5, 4, 4, 6),
    (1, 2, 3, 1, 2, 1, 6, 4, 2, 1, 5, 6, 2),
    (4, 6, 2, 5, 1, 4, 5, 2, 1, 3, 1, 1, 1),
)


# ---------------------------------------------------------------------------------------------------
# Output


def encode_png(width, height, rgba, opaque=False):
    """PNG bytes with a filter chosen per row (smaller than unfiltered rows for gradients)."""
    channels = 3 if opaque else 4
    if opaque:
        pixels = bytearray(width * height * 3)
        pixels[0::3], pixels[1::3], pixels[2::3] = rgba[0::4], rgba[1::4], rgba[2::4]
    else:
        pixels = rgba
    stride = width * channels
    out = bytearray()
    previous = bytes(stride)
    for y in range(height):
        row = bytes(pixels[y * stride:(y + 1) * stride])
        candidates = (
            (0, row),
            (1, bytes((row[i] - (row[i - channels] if i >= channels else 0)) & 255 for i in range(stride))),
            (2, bytes((row[i] - previous[i]) & 255 for i in range(stride))),
        )
        kind, data = min(candidates, key=lambda c: sum(v if v < 128 else 256 - v for v in c[1]))
        out.append(kind)
        out += data
        previous = row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2 if opaque else 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(out), 9)) +
            chunk(b"IEND", b""))


def draw_layer(job):
    layer, value = job
    c = Canvas(SIZE, SIZE)
    LAYER_VALUES[layer][value - 1](c)
    return layer, value, c.rgba()


def halve(rgba, size):
    """Straight-alpha RGBA bytes of size x size, box-filtered to half size with the colours weighted by
    their alpha, so transparent pixels do not darken the edges."""
    half = size // 2
    out = bytearray(half * half * 4)
    for y in range(half):
        for x in range(half):
            acc = [0, 0, 0]
            alpha = 0
            for yy in (2 * y, 2 * y + 1):
                for xx in (2 * x, 2 * x + 1):
                    i = (yy * size + xx) * 4
                    a = rgba[i + 3]
                    acc[0] += rgba[i] * a
                    acc[1] += rgba[i + 1] * a
                    acc[2] += rgba[i + 2] * a
                    alpha += a
            o = (y * half + x) * 4
            if alpha:
                for k in range(3):
                    out[o + k] = min(255, (acc[k] + alpha // 2) // alpha)
            out[o + 3] = (alpha + 2) // 4
    return bytes(out)


LAYER_SIZE = SIZE // 2


def draw_flat(key):
    w, h, draw = FLAT_PICTURES[key]
    c = Canvas(w, h)
    draw(c)
    return key, w, h, c.rgba()


def composite(layers, drawn):
    """Straight-alpha RGBA of the layers stacked back to front."""
    out = [0.0] * (SIZE * SIZE * 4)
    for layer, value in enumerate(layers, start=1):
        rgba = drawn[(layer, value)]
        for i in range(0, SIZE * SIZE * 4, 4):
            a = rgba[i + 3] / 255.0
            if a == 0.0:
                continue
            k = 1.0 - a
            out[i] = rgba[i] / 255.0 * a + out[i] * k
            out[i + 1] = rgba[i + 1] / 255.0 * a + out[i + 1] * k
            out[i + 2] = rgba[i + 2] / 255.0 * a + out[i + 2] * k
            out[i + 3] = a + out[i + 3] * k
    return out


def downscale(px, x0, y0, span, size):
    """The square (x0, y0, span) of a premultiplied 512 picture, box-filtered to size x size, as opaque
    RGBA bytes."""
    out = bytearray(size * size * 4)
    step = span / size
    for y in range(size):
        for x in range(size):
            sx0, sy0 = int(x0 + x * step), int(y0 + y * step)
            sx1, sy1 = max(sx0 + 1, int(x0 + (x + 1) * step)), max(sy0 + 1, int(y0 + (y + 1) * step))
            acc = [0.0, 0.0, 0.0]
            n = 0
            for yy in range(sy0, min(sy1, SIZE)):
                for xx in range(sx0, min(sx1, SIZE)):
                    i = (yy * SIZE + xx) * 4
                    acc[0] += px[i]
                    acc[1] += px[i + 1]
                    acc[2] += px[i + 2]
                    n += 1
            o = (y * size + x) * 4
            for k in range(3):
                out[o + k] = max(0, min(255, int(round(acc[k] / max(n, 1) * 255))))
            out[o + 3] = 255
    return bytes(out)


def devserver_picture(job):
    index, kind, drawn = job
    px = composite(DEVSERVER_HIPPOS[index - 1], drawn)
    if kind == "hippo":
        return kind, index, downscale(px, 0, 0, SIZE, 256)
    return kind, index, downscale(px, 66, 0, 380, 256)


def main(argv):
    if argv:
        print("usage: make_hippo_art.py", file=sys.stderr)
        return 2
    jobs = [(layer, value) for layer in range(1, LAYERS + 1) for value in range(1, VALUES + 1)]
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        layers = pool.map(draw_layer, jobs)
        flats = pool.map(draw_flat, list(FLAT_PICTURES))
        drawn = {(layer, value): rgba for layer, value, rgba in layers}
        needed = {(layer, v) for hippo in DEVSERVER_HIPPOS for layer, v in enumerate(hippo, start=1)}
        subset = {k: drawn[k] for k in needed}
        server = pool.map(devserver_picture,
                          [(i, kind, subset) for i in range(1, len(DEVSERVER_HIPPOS) + 1) for kind in ("hippo", "avatar")])
        small = pool.starmap(halve, [(rgba, SIZE) for _, _, rgba in layers])
        pngs = pool.starmap(encode_png,
                            [(LAYER_SIZE, LAYER_SIZE, rgba, layer == 1) for (layer, _, _), rgba in zip(layers, small)])
        flat_pngs = pool.starmap(encode_png, [(w, h, rgba) for _, w, h, rgba in flats])
        server_pngs = pool.starmap(encode_png, [(256, 256, rgba, True) for _, _, rgba in server])
    for (layer, value, _), png in zip(layers, pngs):
        write_file(os.path.join(CONTENT, "HIPPO", str(layer), "%d.png" % value), png)
    for ((folder, name), _, _, _), png in zip(flats, flat_pngs):
        write_file(os.path.join(CONTENT, folder, name + ".png"), png)
    for (kind, index, _), png in zip(server, server_pngs):
        write_file(os.path.join(DEVSERVER, "%s_%d.png" % (kind, index)), png)
    for ((folder, name), _, _, _), png in zip(flats, flat_pngs):
        if name.startswith("potion_"):
            write_file(os.path.join(DEVSERVER, name + ".png"), png)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
