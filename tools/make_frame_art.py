#!/usr/bin/env python3
"""Draws the frame's pictures (splash, loading frames, no-network notice) into content/.

Pure Python: shapes are signed-distance functions sampled once per pixel with a one-pixel soft edge.
Run from the repository root: python3 tools/make_frame_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import clamp8, encode_png, write_file  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write_png(path, width, height, pixel):
    rgba = bytearray()
    for y in range(height):
        for x in range(width):
            rgba += bytes(clamp8(v) for v in pixel(x + 0.5, y + 0.5))
    write_file(path, encode_png(width, height, bytes(rgba)))


def coverage(distance):
    """Alpha of a shape edge at this signed distance (negative inside)."""
    return max(0.0, min(1.0, 0.5 - distance))


def over(dst, src, alpha):
    """src colour (r, g, b) with alpha over dst (r, g, b, a)."""
    r, g, b, a = dst
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0, 0, 0, 0)
    mix = lambda s, d: (s * alpha + d * a * (1 - alpha)) / out_a
    return (mix(src[0], r), mix(src[1], g), mix(src[2], b), out_a)


def circle(x, y, cx, cy, radius):
    return math.hypot(x - cx, y - cy) - radius


def ellipse(x, y, cx, cy, rx, ry):
    # Good enough distance estimate for soft edges of gentle ellipses.
    k = math.hypot((x - cx) / rx, (y - cy) / ry)
    return (k - 1) * min(rx, ry)


def rounded_rect(x, y, cx, cy, hw, hh, radius):
    qx = abs(x - cx) - (hw - radius)
    qy = abs(y - cy) - (hh - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def to_255(c):
    return tuple(v * 255 for v in c[:3]) + (c[3] * 255,)


def splash():
    w, h = 540, 960
    def pixel(x, y):
        t = y / h
        top, bottom = (0.36, 0.72, 0.95), (0.98, 0.83, 0.45)
        c = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(3)) + (1.0,)
        # road
        road = abs(x - w / 2) - (40 + 200 * max(0.0, (y - 560) / 400))
        if y > 560:
            c = over(c, (0.55, 0.55, 0.6), coverage(road))
        # hippo: body, head, ears, eyes, nostrils
        purple, dark = (0.58, 0.52, 0.78), (0.2, 0.16, 0.3)
        c = over(c, purple, coverage(ellipse(x, y, 270, 560, 150, 105)))
        c = over(c, purple, coverage(ellipse(x, y, 270, 420, 118, 95)))
        for ex in (190, 350):
            c = over(c, purple, coverage(circle(x, y, ex, 335, 30)))
            c = over(c, (0.9, 0.6, 0.7), coverage(circle(x, y, ex, 335, 15)))
        c = over(c, (0.75, 0.68, 0.9), coverage(ellipse(x, y, 270, 470, 88, 52)))
        for ex in (225, 315):
            c = over(c, (1, 1, 1), coverage(circle(x, y, ex, 395, 20)))
            c = over(c, dark, coverage(circle(x, y, ex + 4, 398, 10)))
        for nx in (245, 295):
            c = over(c, dark, coverage(ellipse(x, y, nx, 465, 10, 14)))
        # money stack on its back
        for i in range(4):
            c = over(c, (0.3, 0.7, 0.35), coverage(rounded_rect(x, y, 270, 286 - i * 26, 70, 11, 4)))
        return to_255(c)
    write_png(os.path.join(ROOT, "Splash", "Splash.png"), w, h, pixel)


def loading_frames(count=10):
    size = 160
    for frame in range(count):
        def pixel(x, y):
            c = (0, 0, 0, 0)
            for i in range(count):
                angle = 2 * math.pi * i / count - math.pi / 2
                cx = size / 2 + math.cos(angle) * 56
                cy = size / 2 + math.sin(angle) * 56
                age = (frame - i) % count
                fade = max(0.15, 1 - age / 6)
                radius = 9 + 5 * fade
                c = over(c, (1.0, 0.85, 0.3), coverage(circle(x, y, cx, cy, radius)) * fade)
            return to_255(c)
        write_png(os.path.join(ROOT, "UtilityUI", "Loading", f"{frame}.png"), size, size, pixel)


def no_network():
    size = 256
    def pixel(x, y):
        c = (0, 0, 0, 0)
        cx, cy = size / 2, size * 0.7
        ring = lambda r: abs(math.hypot(x - cx, y - cy) - r) - 9
        up = (y < cy) and abs(math.atan2(cx - x, cy - y)) < math.pi / 4
        for r in (40, 80, 120):
            if up:
                c = over(c, (1, 1, 1), coverage(ring(r)))
        c = over(c, (1, 1, 1), coverage(circle(x, y, cx, cy, 14)))
        # red bar across
        d = abs((x - size / 2) + (y - size / 2)) / math.sqrt(2) - 10
        if abs((x - size / 2) - (y - size / 2)) < 230:
            c = over(c, (0.9, 0.2, 0.2), coverage(d))
        return to_255(c)
    write_png(os.path.join(ROOT, "UtilityUI", "NoNet.png"), size, size, pixel)


def panel():
    # Drawn at the notice's own size: a stretched small picture would blur its corners.
    w, h = 860, 620
    def pixel(x, y):
        return to_255(over((0, 0, 0, 0), (1, 1, 1), coverage(rounded_rect(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 48))))
    write_png(os.path.join(ROOT, "UtilityUI", "Panel.png"), w, h, pixel)


if __name__ == "__main__":
    splash()
    loading_frames()
    no_network()
    panel()
