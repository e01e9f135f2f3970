#!/usr/bin/env python3
"""Draws the opening screen's pictures into content/UI/Art/Startup/.

OpenScreenBack 540 x 960: sky, clouds and two grass hills, stretched over the whole screen.
OpenScreen00 ... OpenScreen23, 320 x 320 each: the frame animation, played once at 30 frames a
second (0.8 s) with the last frame held: the hippo hops up with its stack of bills, lands with a
squash, three coins pop off the stack and roll to its feet, it blinks, sparkles twinkle. The panel
shows a frame at 640 x 640 canvas units, one picture pixel per window pixel at 540 x 960.

Run from the repository root: python3 tools/make_startup_art.py [--sheet FILE]
--sheet also writes every frame side by side over the background, to look at while drawing.
"""
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (  # noqa: E402
    Canvas, circle, draw_picture, ellipse, encode_png, grow, rect, star, stroke, union, vertical, write_file)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "Art", "Startup")

FRAMES = 24
SIZE = 320
GROUND = 292  # where the feet stand, in frame pixels
CENTRE = 160

WHITE = (1.0, 1.0, 1.0)
LILAC = (0.66, 0.58, 0.86)
LILAC_LIGHT = (0.74, 0.67, 0.92)
LILAC_DARK = (0.3, 0.22, 0.46)
MUZZLE = (0.8, 0.74, 0.95)
PINK = (0.95, 0.66, 0.75)
INK = (0.16, 0.12, 0.24)
BILL = (0.36, 0.8, 0.3)
BILL_LIGHT = (0.62, 0.92, 0.55)
BILL_DARK = (0.18, 0.49, 0.15)
GOLD = (1.0, 0.74, 0.16)
GOLD_LIGHT = (1.0, 0.9, 0.45)
GOLD_DARK = (0.66, 0.4, 0.04)
OUTLINE = 3.5


def hexc(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


SKY_TOP, SKY = hexc("#4A9DEB"), hexc("#73C2F5")
GRASS, GRASS_DARK = hexc("#7DD36A"), hexc("#4FA845")


# ---------------------------------------------------------------------------------------------------
# Background


def background():
    w, h = 540, 960
    c = Canvas(w, h)
    c.fill(rect(-2, -2, w + 2, h + 2), vertical(0, SKY_TOP, 620, SKY))
    c.fill(rect(-2, 560, w + 2, h + 2), vertical(560, SKY, 700, (0.78, 0.9, 0.98)))
    for cx, cy, k in ((110, 170, 1.0), (430, 250, 0.8), (300, 90, 0.6)):
        puffs = union(circle(cx - 46 * k, cy + 8 * k, 30 * k), circle(cx, cy - 10 * k, 42 * k),
                      circle(cx + 48 * k, cy + 6 * k, 32 * k), rect(cx - 70 * k, cy + 4 * k, cx + 74 * k,
                                                                    cy + 38 * k, 17 * k))
        c.fill(puffs, WHITE, 0.85)
    back_hill = union(circle(60, 1130, 470), circle(520, 1180, 480))
    c.fill(back_hill, vertical(660, shade_mix(GRASS_DARK, GRASS, 0.4), 960, GRASS_DARK))
    front_hill = circle(300, 1560, 800)
    c.fill(front_hill, vertical(760, GRASS, 960, shade_mix(GRASS, GRASS_DARK, 0.5)))
    c.fill(grow(front_hill, -6), WHITE, lambda x, y: 0.18 if y < 790 else 0.0)
    return "OpenScreenBack", w, h, c.rgba(matte=SKY)


def shade_mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# ---------------------------------------------------------------------------------------------------
# The hippo, drawn through a squash about the point between its feet and a drop from above


class Pose:
    def __init__(self, sx=1.0, sy=1.0, drop=0.0):
        self.sx, self.sy, self.drop = sx, sy, drop

    def p(self, x, y):
        return CENTRE + (x - CENTRE) * self.sx, GROUND + (y - GROUND) * self.sy + self.drop

    def ellipse(self, cx, cy, rx, ry):
        x, y = self.p(cx, cy)
        return ellipse(x, y, rx * self.sx, ry * self.sy)

    def circle(self, cx, cy, r):
        return self.ellipse(cx, cy, r, r)

    def rect(self, x0, y0, x1, y1, r):
        ax, ay = self.p(x0, y0)
        bx, by = self.p(x1, y1)
        return rect(ax, ay, bx, by, r * min(self.sx, self.sy))


BILL_TOPS = (96, 82, 68)


def hippo(c, pose, blink=0.0):
    feet = union(pose.ellipse(118, 284, 25, 13), pose.ellipse(202, 284, 25, 13))
    body = pose.ellipse(160, 238, 82, 52)
    head = pose.ellipse(160, 158, 68, 56)
    ears = union(pose.circle(106, 110, 17), pose.circle(214, 110, 17))
    snout = pose.ellipse(160, 190, 54, 32)
    c.fill(grow(union(feet, body, head, ears, snout), OUTLINE), LILAC_DARK)
    c.fill(feet, shade_mix(LILAC, LILAC_DARK, 0.25))
    c.fill(body, vertical(pose.p(0, 190)[1], LILAC_LIGHT, pose.p(0, 290)[1], LILAC))
    c.fill(pose.ellipse(160, 252, 50, 30), LILAC_LIGHT, 0.7)
    c.fill(ears, LILAC)
    c.fill(union(pose.circle(106, 110, 8), pose.circle(214, 110, 8)), PINK)
    c.fill(head, vertical(pose.p(0, 104)[1], LILAC_LIGHT, pose.p(0, 214)[1], LILAC))
    c.fill(snout, vertical(pose.p(0, 160)[1], MUZZLE, pose.p(0, 222)[1], shade_mix(MUZZLE, LILAC, 0.35)))
    for x in (146, 174):
        c.fill(pose.ellipse(x, 190, 6, 8), LILAC_DARK)
    c.fill(union(pose.circle(100, 180, 9), pose.circle(220, 180, 9)), (1.0, 0.6, 0.7), 0.5)
    for x in (134, 186):
        if blink < 0.5:
            c.fill(pose.circle(x, 148, 12), WHITE)
            c.fill(pose.circle(x + 2, 150, 6.5), INK)
            c.fill(pose.circle(x + 4, 147, 2.5), WHITE)
        else:
            ax, ay = pose.p(x - 10, 150)
            bx, by = pose.p(x, 154)
            ex, ey = pose.p(x + 10, 150)
            c.fill(stroke([(ax, ay), (bx, by), (ex, ey)], 4.0), INK)
    for top in BILL_TOPS:
        bill = pose.rect(106, top, 214, top + 14, 4)
        c.fill(grow(bill, 2.5), BILL_DARK)
        c.fill(bill, BILL)
        c.fill(pose.rect(112, top + 2, 208, top + 5, 1.5), BILL_LIGHT, 0.9)
        cx, cy = pose.p(160, top + 7)
        c.fill(circle(cx, cy, 4.5 * pose.sy), BILL_DARK, 0.8)


def shadow(c, height):
    k = max(0.35, 1.0 - height / 260.0)
    c.fill(ellipse(CENTRE, GROUND + 4, 92 * k, 12 * k), INK, 0.22 * k)


def coin(c, x, y, spin=0.0):
    w = max(0.18, abs(math.cos(spin)))
    c.fill(ellipse(x, y, 15 * w + 3, 18), GOLD_DARK)
    c.fill(ellipse(x, y, 15 * w, 15), vertical(y - 15, GOLD_LIGHT, y + 15, GOLD))
    if w > 0.45:
        c.fill(ellipse(x, y, 9 * w, 9), GOLD_DARK, 0.45)
        c.fill(ellipse(x, y, 7 * w, 7), GOLD_LIGHT)


def sparkle(c, x, y, r, opacity=1.0):
    if r <= 0.5:
        return
    c.fill(star(x, y, r, r * 0.3, points=4, turn=-90.0), WHITE, opacity)
    c.fill(circle(x, y, r * 0.22), GOLD_LIGHT, opacity)


# ---------------------------------------------------------------------------------------------------
# The animation


# Squash (sx, sy) of the frames after the landing at frame 7; the rest stand at 1.
SQUASH = {7: (1.16, 0.82), 8: (1.08, 0.91), 9: (0.95, 1.07), 10: (0.98, 1.03), 11: (1.02, 0.98)}
LAND = 7
# Coins: launch frame, landing spot, flight frames.
COINS = ((8, (50, 284), 8), (10, (270, 286), 8), (12, (92, 298), 9))
SPARKLES = ((70, 70, 16, 0), (258, 52, 12, 3), (236, 128, 10, 6))


def pose_at(f):
    if f < LAND:
        # Pops up out of the ground with a hop, growing a little past its size.
        t = f / LAND
        grow_to = 0.2 + 0.92 * (1.0 - (1.0 - t) ** 2)
        return Pose(grow_to, grow_to, -44.0 * math.sin(math.pi * t))
    sx, sy = SQUASH.get(f, (1.0, 1.0))
    return Pose(sx, sy, 0.0)


def coin_at(f, launch, spot, frames):
    """Position and spin of a coin at frame f, or None before its launch."""
    if f < launch:
        return None
    sx, sy = CENTRE + (spot[0] - CENTRE) * 0.15, 62
    t = min(1.0, (f - launch) / frames)
    x = sx + (spot[0] - sx) * t
    # A throw up and out, falling onto its spot.
    y = sy + (spot[1] - sy) * t - 150 * t * (1.0 - t)
    spin = 0.0 if t >= 1.0 else t * 3.5 * math.pi
    return x, y, spin


def frame(f):
    c = Canvas(SIZE, SIZE)
    pose = pose_at(f)
    shadow(c, -pose.drop)
    behind, front = [], []
    for launch, spot, frames in COINS:
        at = coin_at(f, launch, spot, frames)
        if at is None:
            continue
        # Coins in the air fly behind the stack; on the ground the front one sits before the feet.
        (front if at[1] > GROUND and at[2] == 0.0 else behind).append(at)
    for x, y, spin in behind:
        coin(c, x, y, spin)
    hippo(c, pose, blink=1.0 if f in (19, 20) else 0.0)
    for x, y, spin in front:
        coin(c, x, y, spin)
    for x, y, r, start in SPARKLES:
        k = f - 14 - start
        if k < 0:
            continue
        # Each grows in, flashes and settles to a small glint that stays on the held last frame.
        size = r * (0.55 + 0.45 * math.sin(min(k, 6) / 6 * math.pi)) if k < 6 else r * 0.55
        sparkle(c, x, y, size, 0.95)
    return "OpenScreen%02d" % f, SIZE, SIZE, c.rgba()


def draw(name):
    if name == "OpenScreenBack":
        return background()
    return frame(int(name[len("OpenScreen"):]))


def write_sheet(path, pictures):
    cols = 6
    rows = (FRAMES + cols - 1) // cols
    cell = SIZE // 2
    canvas = Canvas(cols * cell, rows * cell)
    canvas.fill(rect(0, 0, cols * cell, rows * cell), SKY)
    for f in range(FRAMES):
        x, y = (f % cols) * cell, (f // cols) * cell
        draw_picture(canvas, pictures["OpenScreen%02d" % f], x, y, cell, cell)
    write_file(path, encode_png(cols * cell, rows * cell, canvas.rgba()))


def main(argv):
    sheet = None
    if len(argv) == 2 and argv[0] == "--sheet":
        sheet = argv[1]
    elif argv:
        print("usage: make_startup_art.py [--sheet FILE]", file=sys.stderr)
        return 2
    names = ["OpenScreenBack"] + ["OpenScreen%02d" % f for f in range(FRAMES)]
    with multiprocessing.Pool(min(6, os.cpu_count() or 1)) as pool:
        pictures = pool.map(draw, names)
    for name, w, h, rgba in pictures:
        write_file(os.path.join(OUT, name + ".png"), encode_png(w, h, rgba))
    if sheet:
        write_sheet(sheet, {p[0]: p[1:] for p in pictures})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
