#!/usr/bin/env python3
"""Draws the screen toolkit's pictures into content/UI/Art/.

Tintable pictures are white and grey so an Image colour gives the accent; coin, gem, potions, star,
gift, calendar, trophy, hippo and the check badge carry their own colours. Pictures are drawn at
canvas resolution (1080 x 1920 units, one unit per picture pixel at borderScale 1).

Sliced pictures ("imageType": "Sliced"); border is [left, bottom, right, top] in picture pixels:

| picture       | size      | border           | notes                                                   |
|---------------|-----------|------------------|---------------------------------------------------------|
| Panel         | 176 x 176 | [80, 80, 80, 80] | white, radius 48; shadow in a 32 px margin on all sides |
| PanelHeader   | 112 x 96  | [48, 0, 48, 48]  | top strip of a Panel's face, radius 48 at the top only  |
| Button        | 176 x 144 | [72, 64, 72, 64] | pill; face the top 132 px, 12 px lower edge at 80 %     |
| ButtonFlat    | 176 x 144 | [72, 64, 72, 64] | flat pill                                               |
| ButtonOutline | 176 x 144 | [72, 64, 72, 64] | 6 px pill ring                                          |
| CircleButton  | 128 x 128 | [56, 56, 56, 56] | round base with a 10 px lower edge; face the top 118 px |
| Row           | 80 x 80   | [32, 32, 32, 32] | radius 28, 2 px light grey border                       |
| InputBox      | 72 x 72   | [28, 28, 28, 28] | radius 24, 4 px mid-grey border                         |
| BarTrack      | 112 x 56  | [28, 24, 28, 24] | grey pill (62-76 %), shaded inside at the top           |
| BarFill       | 96 x 44   | [22, 18, 22, 18] | Button's look, 5 px lower edge; sits 6 px inside track  |
| Tab           | 144 x 112 | [40, 16, 40, 40] | radius 36 at the top only                               |
| ToggleTrack   | 128 x 64  | [32, 24, 32, 24] | pill, shaded inside at the top                          |
| CheckBox      | 72 x 72   | [24, 24, 24, 24] | 6 px ring, radius 18                                    |
| TipBox        | 200 x 128 | [48, 72, 48, 48] | radius 28, pointer 48 x 24 at the bottom centre, shadow |
| TipBubble     | 104 x 104 | [44, 52, 44, 44] | TipBox without its pointer, for wide tips (TipPointer)  |

A Button face runs from 92 % grey at the top to 84 % at the bottom, under a soft white highlight,
so the highlight still shows through a tint; pick tints a little lighter than the face you want. A
pill keeps its round ends when borderScale = drawn height / picture height (a 96-unit Button: 96 / 144);
the label centres on the face, 6 px (times borderScale) above the rect's centre.

Simple pictures: ToggleKnob 72 x 72 (a 52 px knob centred at (36, 35), its shadow below), CheckMark 72 x 72,
TipPointer 64 x 52 (the pointer alone: its top 8 px overlap a TipBubble's lower edge, 24 px above the
bubble rect's bottom at borderScale 1; a wider TipBox would stretch its pointer), Glow 256 x 256,
Shine 256 x 256, and the icons, 128 x 128 each (Icon*.png): white line icons with 14 px strokes and
round ends, colour icons with a 4 px dark outline.

Run from the repository root: python3 tools/make_ui_art.py [--sheet FILE]
--sheet also writes a contact sheet (every picture over sky blue, tinted, at canvas and at window
scale, the sliced ones stretched, and a mock reward panel at window size) to look at while
drawing; it is not content. Its tints: green (0.36, 0.8, 0.3), blue (0.26, 0.6, 0.98), red (0.95, 0.33,
0.33), grey (0.66, 0.69, 0.76), gold (1, 0.74, 0.16), lilac (0.64, 0.54, 0.92).
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, arc, capsule, circle, draw_picture, ellipse, encode_png, grow, intersect, move, pill, polygon, rect,
    rect4, ring, rotate, shade, smooth_union, star, stroke, subtract, union, vertical, write_file)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "Art")

WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)
STROKE = 14  # icon line width at 128 px

# name: (width, height, border [left, bottom, right, top] or None)
SLICED = {
    "Panel": (176, 176, (80, 80, 80, 80)),
    "PanelHeader": (112, 96, (48, 0, 48, 48)),
    "Button": (176, 144, (72, 64, 72, 64)),
    "ButtonFlat": (176, 144, (72, 64, 72, 64)),
    "ButtonOutline": (176, 144, (72, 64, 72, 64)),
    "CircleButton": (128, 128, (56, 56, 56, 56)),
    "Row": (80, 80, (32, 32, 32, 32)),
    "InputBox": (72, 72, (28, 28, 28, 28)),
    "BarTrack": (112, 56, (28, 24, 28, 24)),
    "BarFill": (96, 44, (22, 18, 22, 18)),
    "Tab": (144, 112, (40, 16, 40, 40)),
    "ToggleTrack": (128, 64, (32, 24, 32, 24)),
    "CheckBox": (72, 72, (24, 24, 24, 24)),
    "TipBox": (200, 128, (48, 72, 48, 48)),
    "TipBubble": (104, 104, (44, 52, 44, 44)),
}
SIMPLE = {
    "ToggleKnob": (72, 72),
    "CheckMark": (72, 72),
    "TipPointer": (64, 52),
    "Glow": (256, 256),
    "Shine": (256, 256),
}
ICON_SIZE = 128

# ---------------------------------------------------------------------------------------------------
# Widget pictures


def raised(c, base, lip, face=(0.92, 0.84), edge=0.8, gloss=0.6):
    """A button body: a lower edge lip pixels tall (edge times the face's brightness) under a face
    that darkens downwards, with a soft highlight over its upper half. The face stays below white so
    the highlight shows through any tint."""
    x0, y0, x1, y1 = base.box
    h = y1 - y0 - lip
    top = intersect(base, move(base, 0, -lip))
    c.fill(base, (face[1] * edge,) * 3)
    c.fill(top, vertical(y0, (face[0],) * 3, y0 + h, (face[1],) * 3))
    if gloss > 0:
        inset = h * 0.1
        band = intersect(grow(top, -inset), rect(x0, y0, x1, y0 + h * 0.5))
        c.fill(band, WHITE, lambda x, y: gloss * max(0.0, 1.0 - (y - y0) / (h * 0.5)) ** 0.8, soft=h * 0.06)


def inset_track(c, shape, top, bottom, depth):
    """A track cut into the surface: darker just inside its top edge."""
    x0, y0, x1, y1 = shape.box
    c.fill(shape, vertical(y0, (top,) * 3, y0 + (y1 - y0) * 0.55, (bottom,) * 3))
    inner = subtract(shape, move(shape, 0, depth))
    c.fill(inner, BLACK, 0.12, soft=depth)


def panel(c):
    face = rect(32, 32, 144, 144, 48)
    c.shadow(face, 0.25, 8, dy=8)
    c.fill(face)


def panel_header(c):
    c.fill(rect4(0, 0, 112, 96, 48, 48, 0, 0))


def button(c):
    raised(c, pill(0, 0, 176, 144), 12)


def button_flat(c):
    c.fill(pill(0, 0, 176, 144))


def button_outline(c):
    c.fill(ring(pill(0, 0, 176, 144), 6))


def circle_button(c):
    raised(c, circle(64, 64, 64), 10)


def row(c):
    shape = rect(0, 0, 80, 80, 28)
    c.fill(shape)
    c.fill(ring(shape, 2), (0.86, 0.87, 0.9))


def input_box(c):
    shape = rect(0, 0, 72, 72, 24)
    c.fill(shape)
    c.fill(ring(shape, 4), (0.64, 0.65, 0.7))


def bar_track(c):
    inset_track(c, pill(0, 0, 112, 56), 0.62, 0.76, 8)


def bar_fill(c):
    raised(c, pill(0, 0, 96, 44), 5)


def tab(c):
    c.fill(rect4(0, 0, 144, 112, 36, 36, 0, 0))


def toggle_track(c):
    inset_track(c, pill(0, 0, 128, 64), 0.86, 1.0, 8)


def toggle_knob(c):
    knob = circle(36, 35, 26)
    c.shadow(knob, 0.3, 3, dy=2.5)
    c.fill(knob, vertical(9, WHITE, 61, (0.93, 0.93, 0.95)))


def check_box(c):
    c.fill(ring(rect(2, 2, 70, 70, 18), 6))


def check_mark(c):
    c.fill(stroke([(16, 38), (30, 52), (57, 22)], 11))


def pointer(cx, edge, width, tip):
    """A pointer hanging from a bubble's lower edge at y = edge, its tip rounded. It starts 8 px above
    the edge so it joins the bubble without a seam."""
    half = width * 0.5 - 4
    return grow(polygon([(cx - half, edge - 8), (cx + half, edge - 8), (cx, tip - 4)]), 4)


def tip_box(c):
    shape = union(rect(16, 16, 184, 84, 28), pointer(100, 84, 48, 108))
    c.shadow(shape, 0.22, 5, dy=4)
    c.fill(shape)


def tip_bubble(c):
    body = rect(16, 16, 88, 80, 28)
    c.shadow(body, 0.22, 5, dy=4)
    c.fill(body)


def tip_pointer(c):
    # Its top 8 px lie over the bubble; only the part below the bubble's edge casts a shadow.
    shape = pointer(32, 8, 48, 32)
    c.shadow(intersect(shape, rect(0, 8, 64, 52)), 0.22, 5, dy=4)
    c.fill(shape)


def glow(c):
    def field(x, y):
        t = math.hypot(x - 128, y - 128) / 126.0
        if t >= 1.0:
            return None
        a = (1.0 - t * t) ** 2 * (0.35 + 0.65 * math.exp(-t * t * 6.0))
        return (1.0, 1.0, 1.0, a)

    c.paint(field)


def shine(c):
    def field(x, y):
        # Coordinates along (u) and across (v) the diagonal from bottom left to top right.
        u = ((x - 128) - (y - 128)) / math.sqrt(2)
        v = ((x - 128) + (y - 128)) / math.sqrt(2)
        a = 0.85 * math.exp(-(v / 22.0) ** 2) + 0.6 * math.exp(-((v - 52.0) / 7.0) ** 2)
        # Each streak fades out before it reaches the picture's edge.
        reach = 128 * math.sqrt(2) - abs(v) - 24
        along = max(0.0, 1.0 - (u / reach) ** 2) if reach > 0 else 0.0
        a *= along * along
        return (1.0, 1.0, 1.0, a) if a > 0.002 else None

    c.paint(field)


WIDGETS = {
    "Panel": panel,
    "PanelHeader": panel_header,
    "Button": button,
    "ButtonFlat": button_flat,
    "ButtonOutline": button_outline,
    "CircleButton": circle_button,
    "Row": row,
    "InputBox": input_box,
    "BarTrack": bar_track,
    "BarFill": bar_fill,
    "Tab": tab,
    "ToggleTrack": toggle_track,
    "CheckBox": check_box,
    "TipBox": tip_box,
    "ToggleKnob": toggle_knob,
    "CheckMark": check_mark,
    "TipBubble": tip_bubble,
    "TipPointer": tip_pointer,
    "Glow": glow,
    "Shine": shine,
}

# ---------------------------------------------------------------------------------------------------
# White icons (128 x 128)

S = STROKE


def line(*points):
    return stroke(points, S)


def icon_close():
    return union(line((38, 38), (90, 90)), line((90, 38), (38, 90)))


def icon_back():
    return union(line((34, 64), (100, 64)), line((62, 34), (32, 64), (62, 94)))


def icon_arrow_left():
    return line((78, 26), (42, 64), (78, 102))


def icon_arrow_right():
    return line((50, 26), (86, 64), (50, 102))


def icon_settings():
    teeth = [rotate(rect(55, 8, 73, 34, 5), k * 45, 64, 64) for k in range(8)]
    gear = union(circle(64, 64, 40), *teeth)
    return subtract(gear, circle(64, 64, 17))


def icon_copy():
    front = rect(46, 40, 106, 112, 14)
    back = ring(rect(22, 16, 82, 88, 14), S)
    return union(subtract(back, grow(front, 8)), front)


def icon_info():
    return union(ring(circle(64, 64, 56), S), circle(64, 38, 9), capsule(64, 58, 64, 92, S * 0.5))


def icon_question():
    hook = arc(64, 49, 17, 180, 60, S)
    stem = capsule(64 + 17 * math.cos(math.radians(60)), 49 + 17 * math.sin(math.radians(60)), 64, 76, S * 0.5)
    return union(ring(circle(64, 64, 56), S), hook, stem, circle(64, 94, 8.5))


def icon_check():
    return line((26, 66), (52, 92), (102, 38))


def icon_lock():
    shackle = union(arc(64, 50, 24, 180, 360, S), capsule(40, 50, 40, 62, S * 0.5), capsule(88, 50, 88, 62, S * 0.5))
    body = rect(26, 58, 102, 116, 14)
    keyhole = union(circle(64, 82, 9), capsule(64, 82, 64, 98, 4.5))
    return union(shackle, subtract(body, keyhole))


def icon_play():
    return grow(polygon([(46, 32), (46, 96), (100, 64)]), 8)


def icon_video():
    body = rect(10, 34, 86, 94, 16)
    lens = grow(polygon([(92, 58), (114, 44), (114, 84), (92, 70)]), 4)
    return union(body, lens)


def icon_energy():
    return grow(polygon([(70, 10), (94, 10), (74, 50), (98, 50), (46, 118), (58, 72), (32, 72)]), 4)


def icon_home():
    roof = grow(polygon([(64, 18), (16, 60), (112, 60)]), 5)
    body = rect(28, 52, 100, 114, 10)
    door = rect(54, 80, 74, 130, 7)
    return subtract(union(roof, body), door)


def icon_user():
    head = circle(64, 40, 25)
    shoulders = intersect(ellipse(64, 116, 48, 48), rect(0, 0, 128, 116, 0))
    shoulders = intersect(shoulders, rect(16, 60, 112, 116, 12))
    return union(head, subtract(shoulders, grow(head, 7)))


def icon_mail():
    body = rect(12, 28, 116, 100, 14)
    flap = stroke([(28, 44), (64, 70), (100, 44)], 9)
    return subtract(body, flap)


def icon_wallet():
    body = rect(12, 30, 112, 108, 16)
    pocket = rect(76, 52, 124, 86, 14)
    clasp = subtract(rect(82, 58, 116, 80, 9), circle(94, 69, 5))
    return union(subtract(body, pocket), clasp)


def icon_exchange():
    top = union(line((22, 42), (102, 42)), line((80, 20), (102, 42), (80, 64)))
    bottom = union(line((106, 86), (26, 86)), line((48, 64), (26, 86), (48, 108)))
    return union(top, bottom)


def tray():
    return line((18, 78), (18, 108), (110, 108), (110, 78))


def icon_send():
    return union(tray(), line((64, 84), (64, 18)), line((40, 42), (64, 18), (88, 42)))


def icon_receive():
    return union(tray(), line((64, 14), (64, 80)), line((40, 56), (64, 80), (88, 56)))


def icon_link():
    # Two links opened on their inner ends, joined by a bar, turned onto the diagonal.
    length, width, gap, bar = 60, 48, 10, 17
    opening = width / 2 - S  # as wide as the hole, so the cut ends are square
    parts = [capsule(64 - bar, 64, 64 + bar, 64, S / 2)]
    for side in (-1, 1):
        cx = 64 + side * (length + gap) / 2
        inner = cx - side * length / 2
        x0, x1 = sorted((inner - side * 4, cx))
        link = ring(pill(cx - length / 2, 64 - width / 2, cx + length / 2, 64 + width / 2), S)
        parts.append(subtract(link, rect(x0, 64 - opening, x1, 64 + opening)))
    return rotate(union(*parts), -45, 64, 64)


def icon_plane():
    body = polygon([(10, 60), (116, 16), (96, 110), (62, 88)])
    wing = polygon([(50, 80), (52, 110), (68, 94)])
    fold = capsule(100, 32, 52, 82, 4)
    return union(subtract(grow(body, 2), fold), grow(wing, 2))


def icon_bird():
    body = rotate(ellipse(60, 80, 36, 28), -25, 60, 80)
    bird = smooth_union(body, circle(88, 46, 18), 24)
    bird = smooth_union(bird, grow(polygon([(32, 92), (6, 104), (20, 80)]), 1), 8)
    bird = union(bird, grow(polygon([(102, 40), (121, 36), (104, 54)]), 1.5))
    return subtract(bird, arc(58, 74, 20, 110, 200, 7), circle(92, 42, 4.5))


def icon_controller():
    body = union(rect(10, 36, 118, 86, 25), circle(32, 86, 22), circle(96, 86, 22))
    pad = union(rect(22, 56, 52, 66, 3), rect(32, 46, 42, 76, 3))
    buttons = union(circle(86, 54, 7), circle(100, 68, 7))
    return subtract(body, pad, buttons)


def icon_globe():
    inner = circle(64, 64, 50)
    lines = union(ring(ellipse(64, 64, 22, 56), 10), capsule(10, 64, 118, 64, 5), capsule(10, 40, 118, 40, 5),
                  capsule(10, 88, 118, 88, 5))
    return union(ring(circle(64, 64, 57), S), intersect(lines, inner))


WHITE_ICONS = {
    "IconClose": icon_close,
    "IconBack": icon_back,
    "IconArrowLeft": icon_arrow_left,
    "IconArrowRight": icon_arrow_right,
    "IconSettings": icon_settings,
    "IconCopy": icon_copy,
    "IconInfo": icon_info,
    "IconQuestion": icon_question,
    "IconCheck": icon_check,
    "IconLock": icon_lock,
    "IconPlay": icon_play,
    "IconVideo": icon_video,
    "IconEnergy": icon_energy,
    "IconHome": icon_home,
    "IconUser": icon_user,
    "IconMail": icon_mail,
    "IconWallet": icon_wallet,
    "IconExchange": icon_exchange,
    "IconSend": icon_send,
    "IconReceive": icon_receive,
    "IconLink": icon_link,
    "IconPlane": icon_plane,
    "IconBird": icon_bird,
    "IconController": icon_controller,
    "IconGlobe": icon_globe,
}

# ---------------------------------------------------------------------------------------------------
# Colour icons (128 x 128): a dark outline around the silhouette, then the parts.

OUTLINE = 4
GOLD = (1.0, 0.78, 0.18)
GOLD_LIGHT = (1.0, 0.9, 0.45)
GOLD_DARK = (0.88, 0.52, 0.06)
GOLD_LINE = (0.55, 0.3, 0.04)


def outlined(c, silhouette, colour):
    c.fill(grow(silhouette, OUTLINE), colour)


def gloss_arc(c, cx, cy, r, start, end, width, opacity=0.75):
    c.fill(arc(cx, cy, r, start, end, width), WHITE, opacity)


def sparkle(c, cx, cy, size, opacity=0.95):
    s = size
    shape = grow(polygon([(cx, cy - s), (cx + s * 0.22, cy - s * 0.22), (cx + s, cy), (cx + s * 0.22, cy + s * 0.22),
                          (cx, cy + s), (cx - s * 0.22, cy + s * 0.22), (cx - s, cy), (cx - s * 0.22, cy - s * 0.22)]),
                 0.5)
    c.fill(shape, WHITE, opacity)


def icon_coin(c):
    outlined(c, circle(64, 64, 58), GOLD_LINE)
    c.fill(circle(64, 64, 58), vertical(8, (1.0, 0.74, 0.16), 120, (0.9, 0.5, 0.05)))
    face = circle(64, 62, 46)
    c.fill(face, vertical(16, GOLD_LIGHT, 108, (1.0, 0.7, 0.14)))
    c.fill(ring(circle(64, 62, 46), 4), (0.92, 0.58, 0.08), 0.8)
    emblem = grow(star(64, 64, 27, 12), 2.5)
    c.fill(move(emblem, 0, 2.5), (1.0, 0.95, 0.7), 0.9)
    c.fill(emblem, (0.92, 0.58, 0.08))
    gloss_arc(c, 64, 62, 38, 200, 250, 7, 0.8)
    sparkle(c, 96, 30, 12)


def icon_gem(c):
    top, girdle, tip = 24, 52, 114
    left, right, tl, tr = 10, 118, 36, 92
    silhouette = polygon([(tl, top), (tr, top), (right, girdle), (64, tip), (left, girdle)])
    outlined(c, silhouette, (0.06, 0.2, 0.5))
    a, b = 50, 78
    facets = [
        ([(left, girdle), (tl, top), (a, girdle)], (0.45, 0.78, 1.0)),
        ([(tl, top), (tr, top), (b, girdle), (a, girdle)], (0.7, 0.92, 1.0)),
        ([(tr, top), (right, girdle), (b, girdle)], (0.35, 0.68, 1.0)),
        ([(left, girdle), (a, girdle), (64, tip)], (0.2, 0.52, 0.95)),
        ([(a, girdle), (b, girdle), (64, tip)], (0.3, 0.64, 1.0)),
        ([(b, girdle), (right, girdle), (64, tip)], (0.1, 0.36, 0.82)),
    ]
    for points, colour in facets:
        c.fill(grow(polygon(points), 0.6), colour)
    sparkle(c, 44, 36, 11)


def potion(c, liquid, liquid_dark, symbol):
    bottle = union(circle(64, 82, 38), rect(50, 26, 78, 60, 4), rect(44, 20, 84, 32, 5))
    cork = rect(52, 6, 76, 24, 5)
    outlined(c, union(bottle, cork), (0.2, 0.16, 0.3))
    c.fill(cork, vertical(6, (0.85, 0.6, 0.38), 24, (0.62, 0.4, 0.22)))
    c.fill(bottle, (0.86, 0.93, 1.0))
    fluid = intersect(circle(64, 82, 33), rect(0, 62, 128, 128, 0))
    c.fill(fluid, vertical(62, shade(liquid, 1.15), 116, liquid_dark))
    c.fill(intersect(fluid, rect(0, 60, 128, 67, 0)), shade(liquid, 1.35), 0.8)
    symbol(c)
    gloss_arc(c, 64, 82, 26, 195, 250, 7, 0.85)
    c.fill(circle(82, 98, 4), WHITE, 0.5)
    c.fill(circle(74, 108, 2.5), WHITE, 0.5)


def icon_potion_stamina(c):
    bolt = grow(polygon([(68, 70), (52, 92), (62, 92), (56, 108), (76, 84), (65, 84), (72, 70)]), 1)
    potion(c, (0.3, 0.85, 0.3), (0.1, 0.55, 0.18), lambda c: c.fill(bolt, WHITE, 0.95))


def icon_potion_health(c):
    plus = union(rect(58, 76, 70, 106, 3), rect(49, 85, 79, 97, 3))
    potion(c, (0.95, 0.3, 0.32), (0.7, 0.08, 0.15), lambda c: c.fill(plus, WHITE, 0.95))


def icon_star(c):
    shape = grow(star(64, 68, 54, 24), 5)
    outlined(c, shape, (0.62, 0.32, 0.02))
    c.fill(shape, vertical(12, (1.0, 0.86, 0.3), 118, (1.0, 0.6, 0.06)))
    inner = grow(star(64, 66, 34, 15), 3)
    c.fill(inner, (1.0, 0.95, 0.6), 0.55)
    sparkle(c, 94, 30, 11)


def icon_gift(c):
    lilac, lilac_dark, lilac_light = (0.68, 0.56, 0.92), (0.52, 0.4, 0.8), (0.8, 0.7, 0.98)
    body = rect(20, 60, 108, 116, 8)
    lid = rect(12, 44, 116, 66, 8)
    loop_l = rotate(ellipse(46, 30, 20, 12), 25, 46, 30)
    loop_r = rotate(ellipse(82, 30, 20, 12), -25, 82, 30)
    outlined(c, union(body, lid, loop_l, loop_r), (0.3, 0.2, 0.48))
    c.fill(body, vertical(60, lilac, 116, lilac_dark))
    c.fill(lid, vertical(44, lilac_light, 66, lilac))
    c.fill(rect(20, 66, 108, 72, 0), BLACK, 0.15)
    ribbon = vertical(20, GOLD_LIGHT, 116, GOLD_DARK)
    c.fill(rect(55, 44, 73, 116, 0), ribbon)
    for loop in (loop_l, loop_r):
        c.fill(loop, ribbon)
    c.fill(rotate(ellipse(46, 30, 10, 5), 25, 46, 30), GOLD_DARK)
    c.fill(rotate(ellipse(82, 30, 10, 5), -25, 82, 30), GOLD_DARK)
    c.fill(rect(54, 30, 74, 46, 6), GOLD)
    c.fill(rect(14, 46, 114, 52, 3), WHITE, 0.35)
    sparkle(c, 100, 86, 10)


def icon_calendar(c):
    page = rect(12, 20, 116, 116, 14)
    outlined(c, page, (0.2, 0.22, 0.32))
    c.fill(page, vertical(50, WHITE, 116, (0.9, 0.92, 0.96)))
    c.fill(rect4(12, 20, 116, 50, 14, 14, 0, 0), vertical(20, (1.0, 0.42, 0.42), 50, (0.88, 0.22, 0.28)))
    for x in (40, 88):
        c.fill(grow(capsule(x, 10, x, 30, 6), OUTLINE), (0.2, 0.22, 0.32))
        c.fill(capsule(x, 10, x, 30, 6), (0.75, 0.78, 0.85))
    for i in range(6):
        col, line_no = i % 3, i // 3
        x0, y0 = 24 + col * 28, 60 + line_no * 26
        c.fill(rect(x0, y0, x0 + 22, y0 + 20, 5), (0.82, 0.85, 0.9))
    c.fill(rect(80, 86, 102, 106, 5), (0.3, 0.78, 0.38))
    c.fill(stroke([(85, 96), (90, 101), (98, 91)], 4), WHITE)


def icon_trophy(c):
    cup = union(rect(32, 14, 96, 46, 4), intersect(circle(64, 42, 32), rect(32, 42, 96, 80, 0)))
    handles = union(arc(32, 40, 16, 90, 270, 8), arc(96, 40, 16, 270, 90, 8))
    stem = rect(56, 70, 72, 96, 2)
    base = union(rect(40, 94, 88, 104, 4), rect(32, 102, 96, 118, 6))
    outlined(c, union(cup, handles, stem, base), (0.55, 0.3, 0.02))
    gold = vertical(14, (1.0, 0.88, 0.35), 118, (0.92, 0.55, 0.06))
    c.fill(handles, GOLD_DARK)
    c.fill(stem, GOLD_DARK)
    c.fill(cup, gold)
    c.fill(rect(40, 94, 88, 104, 4), gold)
    c.fill(rect(32, 102, 96, 118, 6), (0.5, 0.3, 0.55))
    c.fill(rect(46, 106, 82, 113, 3), (1.0, 0.85, 0.4), 0.9)
    c.fill(grow(star(64, 42, 15, 7), 1.5), (1.0, 0.97, 0.75), 0.9)
    c.fill(capsule(42, 22, 42, 52, 4), WHITE, 0.55)
    sparkle(c, 96, 18, 10)


def icon_hippo(c):
    lilac, lilac_dark, muzzle = (0.66, 0.58, 0.86), (0.3, 0.22, 0.46), (0.8, 0.74, 0.95)
    ears = union(circle(32, 26, 14), circle(96, 26, 14))
    head = ellipse(64, 56, 46, 40)
    snout = ellipse(64, 88, 52, 30)
    outlined(c, union(ears, head, snout), lilac_dark)
    c.fill(ears, lilac)
    c.fill(union(circle(32, 26, 7), circle(96, 26, 7)), (0.95, 0.66, 0.75))
    c.fill(head, vertical(16, shade(lilac, 1.12), 96, lilac))
    c.fill(snout, vertical(58, muzzle, 118, shade(muzzle, 0.9)))
    for x in (46, 82):
        c.fill(circle(x, 48, 10), WHITE)
        c.fill(circle(x + 2, 50, 5.5), (0.16, 0.12, 0.24))
        c.fill(circle(x + 4, 47, 2), WHITE)
    for x in (50, 78):
        c.fill(ellipse(x, 86, 6, 8), lilac_dark)
    c.fill(union(circle(26, 74, 7), circle(102, 74, 7)), (1.0, 0.6, 0.7), 0.5)


def icon_check_badge(c):
    disc = circle(64, 64, 56)
    outlined(c, disc, (0.1, 0.4, 0.16))
    c.fill(disc, vertical(8, (0.45, 0.9, 0.45), 120, (0.18, 0.62, 0.24)))
    gloss_arc(c, 64, 64, 46, 200, 250, 7, 0.55)
    c.fill(stroke([(36, 66), (56, 86), (94, 44)], S + 4), WHITE)


COLOUR_ICONS = {
    "IconCoin": icon_coin,
    "IconGem": icon_gem,
    "IconPotionStamina": icon_potion_stamina,
    "IconPotionHealth": icon_potion_health,
    "IconStar": icon_star,
    "IconGift": icon_gift,
    "IconCalendar": icon_calendar,
    "IconTrophy": icon_trophy,
    "IconHippo": icon_hippo,
    "IconCheckBadge": icon_check_badge,
}

# ---------------------------------------------------------------------------------------------------


def picture_size(name):
    if name in SLICED:
        return SLICED[name][:2]
    if name in SIMPLE:
        return SIMPLE[name]
    return ICON_SIZE, ICON_SIZE


def draw(name):
    """(name, width, height, straight RGBA bytes) of one picture."""
    w, h = picture_size(name)
    c = Canvas(w, h)
    if name in WIDGETS:
        WIDGETS[name](c)
    elif name in WHITE_ICONS:
        c.fill(WHITE_ICONS[name]())
    else:
        COLOUR_ICONS[name](c)
    return name, w, h, c.rgba()


def all_names():
    return list(WIDGETS) + list(WHITE_ICONS) + list(COLOUR_ICONS)



# ---------------------------------------------------------------------------------------------------
# Contact sheet (not content): every picture as the game would draw it, to look at while drawing.

SKY = (0.45, 0.76, 0.96)
GREEN = (0.36, 0.8, 0.3, 1.0)
BLUE = (0.26, 0.6, 0.98, 1.0)
RED = (0.95, 0.33, 0.33, 1.0)
GREY = (0.66, 0.69, 0.76, 1.0)
GOLD_TINT = (1.0, 0.74, 0.16, 1.0)
LILAC = (0.64, 0.54, 0.92, 1.0)
INK = (0.22, 0.24, 0.34, 1.0)
NO_TINT = (1.0, 1.0, 1.0, 1.0)


class Sheet:
    def __init__(self, canvas, pictures, ox, oy, scale):
        self.canvas, self.pictures, self.ox, self.oy, self.scale = canvas, pictures, ox, oy, scale

    def put(self, name, x, y, w=None, h=None, tint=NO_TINT, border_scale=1.0):
        pw, ph, _ = self.pictures[name]
        w, h = w or pw * border_scale, h or ph * border_scale
        border = SLICED[name][2] if name in SLICED else None
        s = self.scale
        draw_picture(self.canvas, self.pictures[name], self.ox + x * s, self.oy + y * s, w * s, h * s, tint, border,
                     border_scale * s)

    def text(self, x, y, w, h, colour=(1.0, 1.0, 1.0, 1.0)):
        """A stand-in for a label: a rounded bar where the text would go."""
        s = self.scale
        x0, y0 = self.ox + x * s, self.oy + y * s
        self.canvas.fill(rect(x0, y0, x0 + w * s, y0 + h * s, h * s * 0.3), colour[:3], colour[3])

    def button(self, x, y, w, h, tint, label_w, name="Button", icon=None):
        self.put(name, x, y, w, h, tint, border_scale=h / 144.0)
        face = h * (132.0 / 144.0) if name == "Button" else h
        if icon:
            self.put(icon, x + w / 2 - label_w / 2 - 70, y + face / 2 - 32, 64, 64)
        self.text(x + (w - label_w) / 2 + (36 if icon else 0), y + face / 2 - 22, label_w, 44)


def sheet_parts(sh):
    """Every picture, tinted and stretched, laid out in canvas units (2160 x 2300)."""
    # Panels and tips.
    sh.put("Panel", 40, 40)
    sh.put("Panel", 260, 40, 700, 460)
    sh.put("PanelHeader", 292, 72, 636, 130, LILAC, border_scale=1.0)
    sh.text(460, 115, 300, 48)
    sh.put("Row", 312, 230, 596, 110)
    sh.put("IconCoin", 332, 245, 80, 80)
    sh.text(430, 268, 260, 34, INK)
    sh.button(730, 242, 160, 86, GREEN, 90)
    sh.put("Row", 312, 356, 596, 110)
    sh.put("IconGem", 332, 371, 80, 80)
    sh.text(430, 394, 200, 34, INK)
    sh.button(730, 368, 160, 86, GREY, 90)
    sh.put("CircleButton", 900, 20, 96, 96, RED, border_scale=96 / 128)
    sh.put("IconClose", 916, 32, 64, 64)
    sh.put("Panel", 1000, 40, 320, 700)
    sh.put("TipBox", 1360, 40)
    sh.put("TipBox", 1600, 40, 240, 300)
    sh.put("TipBubble", 1360, 380, 760, 200)
    sh.put("TipPointer", 1360 + 380 - 32, 380 + 200 - 24 - 8)
    sh.text(1420, 430, 560, 40, INK)
    sh.text(1420, 490, 400, 40, INK)
    # Buttons.
    y = 780
    for i, tint in enumerate((GREEN, BLUE, RED, GREY)):
        sh.button(40 + i * 520, y, 480, 144, tint, 240)
    y = 960
    sh.put("Button", 40, y, tint=GOLD_TINT)
    sh.put("ButtonFlat", 260, y, 420, 144, BLUE)
    sh.put("ButtonOutline", 720, y, 420, 144, NO_TINT)
    sh.text(820, y + 50, 220, 44)
    sh.button(1180, y, 420, 144, GOLD_TINT, 200, icon="IconPlay")
    sh.button(1640, y, 480, 120, GREEN, 220, icon="IconVideo")
    y = 1150
    for i, (tint, icon) in enumerate(((GREY, "IconClose"), (BLUE, "IconSettings"), (GREEN, "IconPlay"),
                                      (RED, "IconBack"), (LILAC, "IconUser"), (GOLD_TINT, "IconGift"))):
        x = 40 + i * 160
        sh.put("CircleButton", x, y, tint=tint)
        sh.put(icon, x + 24, y + 19, 80, 80)
    sh.put("CircleButton", 1000, y, 300, 128, BLUE)
    sh.put("Glow", 1360, y - 70, 260, 260, GOLD_TINT)
    sh.put("IconCoin", 1426, y - 4, 128, 128)
    sh.put("Button", 1680, y - 10, 400, 144, GOLD_TINT)
    sh.put("Shine", 1800, y - 70, 200, 200, (1, 1, 1, 0.8))
    # Panel controls.
    y = 1340
    sh.put("Panel", 8, y - 32, 1144, 520)
    sh.put("InputBox", 60, y + 20, 640, 110)
    sh.text(90, y + 55, 300, 40, (0.6, 0.62, 0.68, 1))
    sh.put("InputBox", 60, y + 150, 640, 110, BLUE)
    sh.put("BarTrack", 740, y + 30, 360, 56)
    sh.put("BarFill", 746, y + 36, 220, 44, GREEN)
    sh.put("BarTrack", 740, y + 110, 360, 56)
    sh.put("BarFill", 746, y + 116, 60, 44, GOLD_TINT)
    sh.put("ToggleTrack", 740, y + 200, tint=GREY)
    sh.put("ToggleKnob", 740 - 4, y + 200 - 4)
    sh.put("ToggleTrack", 900, y + 200, tint=GREEN)
    sh.put("ToggleKnob", 900 + 64 - 4, y + 200 - 4)
    sh.put("CheckBox", 1060, y + 196, tint=GREY)
    sh.put("CheckBox", 1060, y + 286, tint=GREEN)
    sh.put("CheckMark", 1060, y + 286, tint=GREEN)
    for i, tint in enumerate((BLUE, (0.85, 0.88, 0.94, 1.0), (0.85, 0.88, 0.94, 1.0))):
        sh.put("Tab", 60 + i * 210, y + 290, 200, 100, tint)
    sh.put("Row", 60, y + 390, 1040, 60, (0.95, 0.96, 1.0, 1.0))
    sh.put("ButtonOutline", 740, y + 290, 300, 80, GREY, border_scale=80 / 144)
    # Icons: white ones on buttons and bare in ink, colour ones at two sizes.
    y = 1880
    names = list(WHITE_ICONS)
    for i, name in enumerate(names):
        x = 40 + (i % 13) * 160
        yy = y + (i // 13) * 150
        sh.put("CircleButton", x, yy, 112, 112, BLUE, border_scale=112 / 128)
        sh.put(name, x + 16, yy + 12, 80, 80)
        sh.put(name, x + 116, yy + 40, 40, 40, INK)
    y = 2180
    for i, name in enumerate(COLOUR_ICONS):
        sh.put(name, 40 + i * 200, y, 128, 128)
        sh.put(name, 40 + i * 200 + 132, y + 64, 64, 64)


def mock_screen(sh):
    """A reward panel over the hub, laid out on the 1080 x 1920 canvas."""
    c, s = sh.canvas, sh.scale
    c.fill(rect(sh.ox, sh.oy, sh.ox + 1080 * s, sh.oy + 1920 * s), vertical(sh.oy, (0.36, 0.7, 0.95), sh.oy + 1920 * s,
                                                                         (0.55, 0.85, 0.55)))
    # Top bar: coins and gems in pills, a settings button.
    for i, icon in enumerate(("IconCoin", "IconGem")):
        x = 40 + i * 330
        sh.put("ButtonFlat", x + 30, 60, 280, 84, (0.16, 0.2, 0.36, 0.55), border_scale=84 / 144)
        sh.put(icon, x, 46, 112, 112)
        sh.text(x + 130, 84, 140, 38)
    sh.put("CircleButton", 940, 50, 104, 104, GREY, border_scale=104 / 128)
    sh.put("IconSettings", 956, 62, 72, 72)
    # Backdrop and the panel.
    c.fill(rect(sh.ox, sh.oy, sh.ox + 1080 * s, sh.oy + 1920 * s), BLACK, 0.5)
    sh.put("Glow", 240, 250, 600, 600, GOLD_TINT)
    sh.put("Panel", 58, 520, 964, 1060)
    sh.put("PanelHeader", 90, 552, 900, 150, LILAC)
    sh.text(340, 602, 400, 56)
    sh.put("CircleButton", 910, 500, 112, 112, RED, border_scale=112 / 128)
    sh.put("IconClose", 926, 512, 80, 80)
    sh.put("IconGift", 420, 330, 240, 240)
    for i, (icon, tint, w) in enumerate((("IconCoin", GREEN, 220), ("IconPotionStamina", GREEN, 260),
                                         ("IconStar", GREY, 180))):
        y = 740 + i * 150
        sh.put("Row", 120, y, 840, 130)
        sh.put(icon, 140, y + 14, 100, 100)
        sh.text(270, y + 28, w, 36, INK)
        sh.text(270, y + 76, 140, 26, (0.6, 0.62, 0.68, 1))
        sh.button(700, y + 22, 230, 90, tint, 110)
    sh.put("BarTrack", 140, 1214, 800, 56)
    sh.put("BarFill", 146, 1220, 520, 44, GOLD_TINT)
    sh.put("Shine", 420, 1150, 180, 180, (1, 1, 1, 0.7))
    sh.button(180, 1330, 720, 160, GREEN, 300, icon="IconVideo")
    sh.put("TipBubble", 120, 1600, 840, 150)
    sh.put("TipPointer", 540 - 32, 1600 + 150 - 24 - 8)
    sh.text(180, 1650, 700, 40, INK)


def write_sheet(path, pictures):
    width, height = 2160 + 40 + 1080 + 40 + 540 + 40, 2340
    canvas = Canvas(width, height)
    canvas.fill(rect(0, 0, width, height), SKY)
    sheet_parts(Sheet(canvas, pictures, 0, 0, 1.0))
    sheet_parts(Sheet(canvas, pictures, 2200, 0, 0.5))
    mock_screen(Sheet(canvas, pictures, 2200 + 1080 + 40, 20, 0.5))
    write_file(path, encode_png(width, height, canvas.rgba()))


def main(argv):
    sheet = None
    if len(argv) == 2 and argv[0] == "--sheet":
        sheet = argv[1]
    elif argv:
        print("usage: make_ui_art.py [--sheet FILE]", file=sys.stderr)
        return 2
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        pictures = pool.map(draw, all_names())
    for name, w, h, rgba in pictures:
        write_file(os.path.join(OUT, name + ".png"), encode_png(w, h, rgba))
    if sheet:
        write_sheet(sheet, {p[0]: p[1:] for p in pictures})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
