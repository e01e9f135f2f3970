#!/usr/bin/env python3
"""Draws the pictures of the sign-in, gift, tip and notice panels into content/UI/Art/SignIn/, and the
guide banners into content/GUIDEFLOWConfig/ (the guide list shows a banner per entry and no text of its
own, so the banners carry their titles).

Pictures are drawn at canvas resolution (one picture pixel per canvas unit at borderScale 1), in the
look of tools/make_ui_art.py: soft shadows, a dark outline around colour pictures, gold for rewards.

Sliced pictures ("imageType": "Sliced"); border is [left, bottom, right, top] in picture pixels:

| picture  | size      | border           | notes                                                          |
|----------|-----------|------------------|----------------------------------------------------------------|
| DayCard  | 120 x 136 | [44, 52, 44, 44] | white card, radius 36, face the top 126 px over a 10 px lip    |
| DayRing  | 136 x 152 | [52, 60, 52, 52] | white 8 px ring with a soft glow, 8 px outside a DayCard       |

Simple pictures: Coins1, Coins2, Coins3, Chest (the day rewards, 160 x 160), Rays 256 x 256 (white,
tinted gold), GiftBox 360 x 360, IconHeart 128 x 128, NoticeStop, NoticeUpdate, NoticeCommunity
(360 x 360); the guide banners guide_play, guide_earn, guide_signin, guide_community (840 x 220).

Run from the repository root: python3 tools/make_signin_art.py [--sheet FILE]
--sheet also writes a contact sheet (every picture over sky blue and a sign-in panel mock) to look
at while drawing; it is not content.
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, arc, capsule, circle, draw_picture, ellipse, encode_png, grow, intersect, move, pill, polygon, rect,
    rect4, ring, rotate, shade, star, stroke, subtract, union, vertical, write_file)
from arttext import text, text_width  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
OUT = os.path.join(ROOT, "UI", "Art", "SignIn")
GUIDE_OUT = os.path.join(ROOT, "GUIDEFLOWConfig")

WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)
INK = (0.2, 0.16, 0.3)
GOLD = (1.0, 0.78, 0.18)
GOLD_LIGHT = (1.0, 0.9, 0.45)
GOLD_DARK = (0.88, 0.52, 0.06)
GOLD_LINE = (0.55, 0.3, 0.04)
LILAC = (0.68, 0.56, 0.92)
LILAC_DARK = (0.3, 0.22, 0.46)


# ---------------------------------------------------------------------------------------------------
# Parts


def sparkle(c, cx, cy, size, opacity=0.95, colour=WHITE):
    s = size
    shape = grow(polygon([(cx, cy - s), (cx + s * 0.22, cy - s * 0.22), (cx + s, cy), (cx + s * 0.22, cy + s * 0.22),
                          (cx, cy + s), (cx - s * 0.22, cy + s * 0.22), (cx - s, cy), (cx - s * 0.22, cy - s * 0.22)]),
                 0.5)
    c.fill(shape, colour, opacity)


def coin_face(c, cx, cy, r, outline=4.0):
    """A ZEP coin seen from the front (the look of IconCoin at any size)."""
    k = r / 58.0
    c.fill(circle(cx, cy, r + outline), GOLD_LINE)
    c.fill(circle(cx, cy, r), vertical(cy - r, (1.0, 0.74, 0.16), cy + r, (0.9, 0.5, 0.05)))
    face = circle(cx, cy - 2 * k, 46 * k)
    c.fill(face, vertical(cy - 46 * k, GOLD_LIGHT, cy + 46 * k, (1.0, 0.7, 0.14)))
    c.fill(ring(face, 4 * k), (0.92, 0.58, 0.08), 0.8)
    emblem = grow(star(cx, cy, 27 * k, 12 * k), 2.5 * k)
    c.fill(move(emblem, 0, 2.5 * k), (1.0, 0.95, 0.7), 0.9)
    c.fill(emblem, (0.92, 0.58, 0.08))
    c.fill(arc(cx, cy - 2 * k, 38 * k, 200, 250, 7 * k), WHITE, 0.8)


def coin_flat(c, cx, cy, rx, ry, depth, outline=3.5):
    """A coin lying flat: its rim `depth` pixels thick below a face seen at an angle."""
    body = union(ellipse(cx, cy, rx, ry), ellipse(cx, cy + depth, rx, ry), rect(cx - rx, cy, cx + rx, cy + depth))
    c.fill(grow(body, outline), GOLD_LINE)
    c.fill(body, vertical(cy, (0.95, 0.62, 0.1), cy + depth + ry, (0.78, 0.42, 0.04)))
    for i in range(1, 4):
        x = cx - rx + 2 * rx * i / 4
        c.fill(capsule(x, cy + ry * 0.6, x, cy + depth + ry * 0.55, 1.2), GOLD_LINE, 0.35)
    face = ellipse(cx, cy, rx, ry)
    c.fill(face, vertical(cy - ry, GOLD_LIGHT, cy + ry, (1.0, 0.72, 0.16)))
    c.fill(ring(ellipse(cx, cy, rx * 0.78, ry * 0.78), 2.5), (0.92, 0.58, 0.08), 0.8)
    c.fill(grow(star(cx, cy, rx * 0.42, rx * 0.19, turn=-90), 1.0), (0.92, 0.58, 0.08))


def shadow_under(c, cx, cy, rx, ry, opacity=0.22):
    c.shadow(ellipse(cx, cy, rx, ry), opacity, 5)


def hippo_head(c, cx, cy, s, body, outline=LILAC_DARK, blush=True):
    """A hippo face centred near (cx, cy), s its scale (1 = 128 px wide)."""
    muzzle = shade(body, 1.22)

    def at(x, y):
        return cx + (x - 64) * s, cy + (y - 64) * s

    ears = union(circle(*at(32, 26), 14 * s), circle(*at(96, 26), 14 * s))
    head = ellipse(*at(64, 56), 46 * s, 40 * s)
    snout = ellipse(*at(64, 88), 52 * s, 30 * s)
    c.fill(grow(union(ears, head, snout), 4 * s), outline)
    c.fill(ears, body)
    c.fill(union(circle(*at(32, 26), 7 * s), circle(*at(96, 26), 7 * s)), (0.95, 0.66, 0.75))
    c.fill(head, vertical(cy - 24 * s, shade(body, 1.12), cy + 32 * s, body))
    c.fill(snout, vertical(cy - 6 * s, muzzle, cy + 54 * s, shade(muzzle, 0.9)))
    for x in (46, 82):
        c.fill(circle(*at(x, 48), 10 * s), WHITE)
        c.fill(circle(*at(x + 2, 50), 5.5 * s), (0.16, 0.12, 0.24))
        c.fill(circle(*at(x + 4, 47), 2 * s), WHITE)
    for x in (50, 78):
        c.fill(ellipse(*at(x, 86), 6 * s, 8 * s), outline)
    if blush:
        c.fill(union(circle(*at(26, 74), 7 * s), circle(*at(102, 74), 7 * s)), (1.0, 0.6, 0.7), 0.5)


# ---------------------------------------------------------------------------------------------------
# Day cards


def day_card(c):
    base = rect(0, 0, 120, 136, 36)
    face = rect(0, 0, 120, 126, 36)
    c.fill(base, (0.78,) * 3)
    c.fill(face, vertical(0, WHITE, 126, (0.93,) * 3))
    c.fill(ring(face, 3), WHITE, 0.9)


def day_ring(c):
    band = ring(rect(8, 8, 128, 144, 40), 8)
    c.shadow(band, 0.9, 4, colour=WHITE)
    c.fill(band, WHITE)


def coins1(c):
    shadow_under(c, 80, 138, 46, 10)
    coin_face(c, 80, 80, 54)
    sparkle(c, 124, 32, 13)


def coins2(c):
    shadow_under(c, 80, 140, 62, 12)
    coin_flat(c, 70, 116, 50, 18, 14)
    coin_flat(c, 72, 100, 50, 18, 14)
    coin_face(c, 104, 70, 40)
    sparkle(c, 36, 44, 12)


def coins3(c):
    shadow_under(c, 80, 142, 70, 12)
    for i, (x, y) in enumerate(((52, 124), (54, 108), (52, 92), (54, 76))):
        coin_flat(c, x, y, 40, 14, 12)
    for x, y in ((110, 126), (108, 110)):
        coin_flat(c, x, y, 36, 13, 11)
    coin_face(c, 112, 72, 34)
    sparkle(c, 26, 40, 12)
    sparkle(c, 140, 30, 9)


def chest(c):
    wood, wood_dark = (0.78, 0.46, 0.22), (0.52, 0.28, 0.12)
    shadow_under(c, 80, 146, 70, 10)
    body = rect(16, 78, 144, 140, 10)
    lid = union(intersect(ellipse(80, 80, 64, 40), rect(16, 40, 144, 80, 0)), rect(16, 66, 144, 82, 0))
    lid = move(lid, 0, -12)
    c.fill(grow(union(body, lid), 4), (0.3, 0.16, 0.06))
    # Coins heaped in the open chest, under the raised lid.
    heap = intersect(ellipse(80, 82, 60, 26), rect(20, 56, 140, 84, 0))
    c.fill(grow(heap, 3), GOLD_LINE)
    c.fill(heap, vertical(56, GOLD_LIGHT, 84, GOLD_DARK))
    for x, y in ((44, 70), (62, 64), (80, 60), (98, 64), (116, 70), (54, 78), (106, 78)):
        c.fill(ellipse(x, y, 11, 5), GOLD_LIGHT)
        c.fill(ring(ellipse(x, y, 11, 5), 1.5), GOLD_DARK, 0.8)
    c.fill(lid, vertical(28, shade(wood, 1.15), 70, wood))
    c.fill(body, vertical(78, wood, 140, wood_dark))
    for x in (20, 132):
        band = rect(x, 78, x + 8, 140, 2)
        c.fill(band, GOLD)
        c.fill(move(intersect(lid, rect(x, 0, x + 8, 80, 0)), 0, 0), GOLD)
    c.fill(rect(16, 78, 144, 86, 0), GOLD_DARK)
    lock = rect(68, 84, 92, 110, 5)
    c.fill(grow(lock, 3), (0.3, 0.16, 0.06))
    c.fill(lock, vertical(84, GOLD_LIGHT, 110, GOLD_DARK))
    c.fill(union(circle(80, 95, 3.5), rect(78.5, 95, 81.5, 103, 1)), (0.3, 0.16, 0.06))
    coin_face(c, 124, 122, 18, outline=3)
    sparkle(c, 30, 26, 13)
    sparkle(c, 134, 36, 10)


def rays(c):
    def field(x, y):
        dx, dy = x - 128, y - 128
        r = math.hypot(dx, dy) / 126.0
        if r >= 1.0:
            return None
        a = math.atan2(dy, dx)
        beam = 0.5 + 0.5 * math.cos(a * 12)
        beam = beam ** 3
        fade = (1.0 - r) ** 1.4 * min(1.0, r * 5.0)
        v = beam * fade * 0.9 + (1.0 - r) ** 3 * 0.35
        return (1.0, 1.0, 1.0, v) if v > 0.003 else None

    c.paint(field)


# ---------------------------------------------------------------------------------------------------
# Gift, card and notices


def gift_box(c):
    lilac_light = (0.82, 0.72, 0.99)
    c.shadow(ellipse(180, 330, 130, 18), 0.25, 8)
    body = rect(62, 176, 298, 318, 18)
    # The lid lifted off to one side, so the hippo inside can look out.
    lid = rotate(rect(160, 60, 340, 110, 16), 18, 250, 85)
    loop_l = rotate(ellipse(222, 38, 34, 20), 40, 222, 38)
    loop_r = rotate(ellipse(288, 52, 34, 20), -6, 288, 52)
    c.fill(grow(union(body, lid, loop_l, loop_r), 7), (0.3, 0.2, 0.48))
    c.fill(intersect(ellipse(180, 178, 112, 36), rect(60, 130, 300, 182, 0)), (1.0, 0.95, 0.7), 0.9)
    hippo_head(c, 170, 132, 1.1, (0.66, 0.58, 0.86))
    c.fill(body, vertical(176, LILAC, 318, (0.5, 0.38, 0.8)))
    c.fill(rect(62, 176, 298, 196, 8), vertical(176, lilac_light, 196, LILAC))
    c.fill(intersect(body, rect(0, 196, 400, 210, 0)), BLACK, 0.15)
    ribbon = vertical(20, GOLD_LIGHT, 318, GOLD_DARK)
    c.fill(rect(158, 176, 202, 318, 0), ribbon)
    c.fill(lid, vertical(40, lilac_light, 130, LILAC))
    c.fill(intersect(lid, rotate(rect(232, 20, 268, 150, 0), 18, 250, 85)), ribbon)
    for loop, inner in ((loop_l, rotate(ellipse(222, 38, 17, 8), 40, 222, 38)),
                        (loop_r, rotate(ellipse(288, 52, 17, 8), -6, 288, 52))):
        c.fill(loop, ribbon)
        c.fill(inner, GOLD_DARK)
    c.fill(rotate(rect(238, 36, 270, 64, 10), 18, 254, 50), GOLD)
    for x, y, s in ((44, 60, 20), (110, 40, 12), (322, 170, 14), (40, 220, 12)):
        sparkle(c, x, y, s, colour=(1.0, 0.97, 0.8))


def icon_heart(c):
    heart = union(circle(44, 48, 28), circle(84, 48, 28), polygon([(18, 58), (110, 58), (64, 112)]))
    heart = grow(intersect(heart, rect(0, 0, 128, 116, 0)), 0)
    c.fill(grow(heart, 4), (0.45, 0.06, 0.12))
    c.fill(heart, vertical(20, (1.0, 0.45, 0.5), 112, (0.85, 0.12, 0.22)))
    c.fill(arc(44, 48, 18, 200, 260, 7), WHITE, 0.7)


def notice_stop(c):
    """Maintenance: a hippo in a hard hat behind a striped cone, with a wrench."""
    c.shadow(ellipse(180, 328, 140, 18), 0.22, 8)
    hippo_head(c, 150, 170, 1.6, (0.66, 0.58, 0.86))
    hat = union(intersect(ellipse(150, 92, 70, 54), rect(60, 30, 240, 92, 0)), rect(66, 86, 234, 102, 8))
    c.fill(grow(hat, 5), (0.5, 0.3, 0.02))
    c.fill(hat, vertical(40, (1.0, 0.86, 0.3), 102, (0.95, 0.62, 0.08)))
    c.fill(rect(140, 44, 160, 92, 6), (1.0, 0.95, 0.65), 0.8)
    # The cone.
    cone = polygon([(262, 120), (292, 120), (330, 300), (224, 300)])
    foot = rect(206, 292, 348, 318, 8)
    c.fill(grow(union(cone, foot), 5), (0.45, 0.12, 0.04))
    c.fill(cone, vertical(120, (1.0, 0.55, 0.2), 300, (0.9, 0.32, 0.08)))
    for y0, y1 in ((160, 186), (224, 252)):
        c.fill(intersect(cone, rect(0, y0, 400, y1, 0)), WHITE, 0.95)
    c.fill(foot, vertical(292, (0.95, 0.4, 0.12), 318, (0.7, 0.22, 0.06)))
    # A wrench leaning on the cone.
    wrench = union(capsule(40, 318, 104, 258, 11), subtract(circle(114, 248, 24), rect(110, 220, 144, 246, 0)))
    c.fill(grow(wrench, 4), (0.2, 0.22, 0.32))
    c.fill(wrench, vertical(190, (0.86, 0.88, 0.94), 310, (0.6, 0.64, 0.72)))


def notice_update(c):
    """A new version: a rocket rising out of a box, with a big up arrow behind."""
    c.shadow(ellipse(180, 328, 130, 16), 0.22, 8)
    arrow = grow(polygon([(180, 18), (296, 140), (226, 140), (226, 250), (134, 250), (134, 140), (64, 140)]), 10)
    c.fill(grow(arrow, 5), (0.1, 0.3, 0.6))
    c.fill(arrow, vertical(18, (0.5, 0.78, 1.0), 250, (0.2, 0.5, 0.95)))
    c.fill(intersect(arrow, rect(0, 0, 400, 80, 0)), WHITE, 0.2)
    # The rocket.
    hull = union(ellipse(180, 176, 36, 80), polygon([(144, 200), (126, 262), (160, 240)]),
                 polygon([(216, 200), (234, 262), (200, 240)]))
    c.fill(grow(hull, 5), (0.2, 0.22, 0.32))
    c.fill(hull, vertical(96, WHITE, 256, (0.82, 0.85, 0.92)))
    c.fill(intersect(ellipse(180, 176, 36, 80), rect(0, 0, 400, 126, 0)), (0.95, 0.33, 0.33))
    c.fill(circle(180, 170, 16), (0.2, 0.22, 0.32))
    c.fill(circle(180, 170, 11), (0.55, 0.85, 1.0))
    c.fill(circle(176, 166, 3.5), WHITE, 0.9)
    flame = union(ellipse(180, 276, 18, 30), ellipse(180, 266, 24, 18))
    c.fill(flame, vertical(246, (1.0, 0.9, 0.4), 306, (1.0, 0.45, 0.1)))
    c.fill(ellipse(180, 270, 9, 16), (1.0, 0.98, 0.8))
    # The box it leaves.
    box = rect(96, 276, 264, 322, 10)
    c.fill(grow(box, 5), (0.3, 0.2, 0.48))
    c.fill(box, vertical(276, LILAC, 322, (0.5, 0.38, 0.8)))
    for x, y, s in ((60, 60, 16), (304, 56, 13), (310, 210, 11), (52, 200, 11)):
        sparkle(c, x, y, s, colour=(1.0, 0.97, 0.8))


def speech(c, x0, y0, x1, y1, tail, colour):
    bubble = union(rect(x0, y0, x1, y1, 22), grow(polygon(tail), 3))
    c.fill(grow(bubble, 4), (0.2, 0.22, 0.32))
    c.fill(bubble, colour)


def notice_community(c):
    """The herd: three hippos talking, with speech bubbles."""
    c.shadow(ellipse(180, 330, 150, 16), 0.22, 8)
    speech(c, 20, 24, 150, 96, [(70, 92), (96, 92), (78, 124)], WHITE)
    for i in range(3):
        c.fill(circle(52 + i * 34, 60, 9), (0.55, 0.6, 0.72))
    speech(c, 206, 12, 340, 86, [(262, 82), (290, 82), (282, 116)], (1.0, 0.93, 0.6))
    c.fill(grow(star(273, 49, 22, 10), 2), GOLD_DARK)
    hippo_head(c, 90, 236, 1.05, (0.95, 0.62, 0.7), outline=(0.45, 0.18, 0.3))
    hippo_head(c, 272, 236, 1.05, (0.55, 0.76, 0.98), outline=(0.12, 0.3, 0.55))
    hippo_head(c, 180, 214, 1.3, (0.66, 0.58, 0.86))


# ---------------------------------------------------------------------------------------------------
# Guide banners (840 x 220): a rounded banner with a picture in a disc, a title and a line, and an
# arrow that says it leads somewhere.

BANNER_W, BANNER_H = 840, 220


def banner(c, top, bottom, dark, title, line, picture):
    body = rect(8, 8, BANNER_W - 8, BANNER_H - 14, 44)
    c.shadow(body, 0.3, 5, dy=5)
    c.fill(body, vertical(8, top, BANNER_H - 14, bottom))
    c.fill(intersect(body, rect(0, 0, BANNER_W, 70, 0)), WHITE, 0.12)
    c.fill(ring(body, 4), WHITE, 0.35)
    disc = circle(118, 103, 78)
    c.fill(disc, WHITE, 0.28)
    c.fill(ring(disc, 5), WHITE, 0.5)
    picture(c, 118, 103)
    # The title fits between the picture and the arrow.
    size = min(60.0, 60.0 * 470.0 / text_width(title, 60))
    heading = text(title, 226, 98, size)
    c.fill(move(grow(heading, 5), 0, 3), dark)
    c.fill(heading, WHITE)
    c.fill(text(line, 228, 154, 34, bold=False), WHITE, 0.95)
    go = circle(BANNER_W - 78, 103, 40)
    c.fill(go, WHITE, 0.9)
    c.fill(stroke([(BANNER_W - 88, 82), (BANNER_W - 66, 103), (BANNER_W - 88, 124)], 11), dark)


def guide_play(c):
    def picture(c, cx, cy):
        road = polygon([(cx - 18, cy - 60), (cx + 18, cy - 60), (cx + 58, cy + 64), (cx - 58, cy + 64)])
        c.fill(intersect(road, circle(cx, cy, 74)), (0.36, 0.38, 0.5))
        for y in (-40, -6, 30):
            c.fill(rect(cx - 4, cy + y, cx + 4, cy + y + 18, 3), WHITE, 0.9)
        gate = rect(cx - 64, cy - 52, cx - 8, cy - 8, 10)
        c.fill(grow(gate, 3), (0.12, 0.4, 0.1))
        c.fill(gate, (0.45, 0.85, 0.38), 0.95)
        c.fill(text("+5", cx - 36, cy - 18, 32, align="center"), WHITE)
        hippo_head(c, cx + 22, cy + 28, 0.62, (0.66, 0.58, 0.86))

    banner(c, (0.34, 0.66, 0.98), (0.16, 0.46, 0.9), (0.08, 0.26, 0.58), "How to play", "Steer through the gates",
           picture)


def guide_earn(c):
    def picture(c, cx, cy):
        hippo_head(c, cx - 14, cy + 8, 0.82, (0.66, 0.58, 0.86))
        coin_face(c, cx + 40, cy - 34, 26, outline=3)
        coin_face(c, cx + 52, cy + 30, 20, outline=3)

    banner(c, (1.0, 0.76, 0.26), (0.94, 0.52, 0.08), (0.52, 0.26, 0.02), "Earn with hippos",
           "Levels turn into ZEP", picture)


def guide_signin(c):
    def picture(c, cx, cy):
        page = rect(cx - 56, cy - 50, cx + 56, cy + 58, 16)
        c.fill(grow(page, 4), (0.2, 0.22, 0.32))
        c.fill(page, WHITE)
        c.fill(rect4(cx - 56, cy - 50, cx + 56, cy - 16, 16, 16, 0, 0), (0.95, 0.33, 0.33))
        for i in range(6):
            x = cx - 42 + (i % 3) * 30
            y = cy - 6 + (i // 3) * 28
            c.fill(rect(x, y, x + 24, y + 22, 5), (0.82, 0.85, 0.9) if i < 5 else (0.3, 0.78, 0.38))
        c.fill(stroke([(cx + 24, cy + 33), (cx + 30, cy + 39), (cx + 40, cy + 28)], 5), WHITE)
        coin_face(c, cx + 50, cy - 48, 22, outline=3)

    banner(c, (0.45, 0.86, 0.4), (0.22, 0.66, 0.26), (0.08, 0.36, 0.1), "Daily rewards",
           "Sign in every 24 hours", picture)


def guide_community(c):
    def picture(c, cx, cy):
        speech(c, cx - 66, cy - 62, cx + 20, cy - 14, [(cx - 40, cy - 18), (cx - 20, cy - 18), (cx - 34, cy + 4)],
               WHITE)
        for i in range(3):
            c.fill(circle(cx - 45 + i * 22, cy - 38, 6), (0.55, 0.6, 0.72))
        hippo_head(c, cx + 16, cy + 26, 0.72, (0.55, 0.76, 0.98), outline=(0.12, 0.3, 0.55))

    banner(c, (0.72, 0.6, 0.98), (0.52, 0.4, 0.86), (0.26, 0.16, 0.52), "Community", "News, events and help",
           picture)


# ---------------------------------------------------------------------------------------------------

# name: (width, height, draw, folder)
PICTURES = {
    "DayCard": (120, 136, day_card, OUT),
    "DayRing": (136, 152, day_ring, OUT),
    "Coins1": (160, 160, coins1, OUT),
    "Coins2": (160, 160, coins2, OUT),
    "Coins3": (160, 160, coins3, OUT),
    "Chest": (160, 160, chest, OUT),
    "Rays": (256, 256, rays, OUT),
    "GiftBox": (360, 360, gift_box, OUT),
    "IconHeart": (128, 128, icon_heart, OUT),
    "NoticeStop": (360, 360, notice_stop, OUT),
    "NoticeUpdate": (360, 360, notice_update, OUT),
    "NoticeCommunity": (360, 360, notice_community, OUT),
    "guide_play": (BANNER_W, BANNER_H, guide_play, GUIDE_OUT),
    "guide_earn": (BANNER_W, BANNER_H, guide_earn, GUIDE_OUT),
    "guide_signin": (BANNER_W, BANNER_H, guide_signin, GUIDE_OUT),
    "guide_community": (BANNER_W, BANNER_H, guide_community, GUIDE_OUT),
}
SLICED = {"DayCard": (44, 52, 44, 44), "DayRing": (52, 60, 52, 52)}


def draw(name):
    w, h, painter, _ = PICTURES[name]
    c = Canvas(w, h)
    painter(c)
    return name, w, h, c.rgba()


# ---------------------------------------------------------------------------------------------------
# Contact sheet (not content)

SKY = (0.45, 0.76, 0.96)


def write_sheet(path, pictures):
    width, height = 1900, 1500
    c = Canvas(width, height)
    c.fill(rect(0, 0, width, height), SKY)
    x, y = 20, 20
    for name in PICTURES:
        w, h = pictures[name][:2]
        if x + w > width - 20:
            x, y = 20, y + 380
        border = SLICED.get(name)
        draw_picture(c, pictures[name], x, y, w, h, border=border)
        x += w + 20
    # Day cards at their panel size, tinted as the panel tints them.
    y += 260
    tints = [(1.0, 0.95, 0.82, 1.0)] * 7
    for i, (icon, wide) in enumerate((("Coins1", 0), ("Coins1", 0), ("Coins2", 0), ("Coins2", 0), ("Coins3", 0),
                                      ("Coins3", 0), ("Chest", 1))):
        cw = 424 if wide else 200
        cx = 20 + i * 224
        draw_picture(c, pictures["DayCard"], cx, y, cw, 270, tints[i], SLICED["DayCard"], 1.0)
        draw_picture(c, pictures[icon], cx + cw / 2 - 70, y + 60, 140, 140)
        if i == 2:
            draw_picture(c, pictures["DayRing"], cx - 8, y - 8, cw + 16, 286, (1.0, 0.74, 0.16, 1.0), SLICED["DayRing"])
        if i < 2:
            draw_picture(c, pictures["DayCard"], cx, y, cw, 270, (1, 1, 1, 0.6), SLICED["DayCard"], 1.0)
    write_file(path, encode_png(width, height, c.rgba()))


def main(argv):
    sheet = None
    if len(argv) == 2 and argv[0] == "--sheet":
        sheet = argv[1]
    elif argv:
        print("usage: make_signin_art.py [--sheet FILE]", file=sys.stderr)
        return 2
    with multiprocessing.Pool(min(6, os.cpu_count() or 1)) as pool:
        pictures = pool.map(draw, list(PICTURES))
    for name, w, h, rgba in pictures:
        write_file(os.path.join(PICTURES[name][3], name + ".png"), encode_png(w, h, rgba))
    if sheet:
        write_sheet(sheet, {p[0]: p[1:] for p in pictures})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
