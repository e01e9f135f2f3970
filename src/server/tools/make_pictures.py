#!/usr/bin/env python3
"""Draws the client's default avatar. (The guide banners come from tools/make_signin_art.py.)

Run from the repository root: python3 src/server/tools/make_pictures.py
"""
import math
import struct
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                  + chunk(b"IEND", b""))


def coverage(distance):
    """Anti-aliased inside test: distance < 0 is inside."""
    return max(0.0, min(1.0, 0.5 - distance))


def blend(under, over, alpha):
    return tuple(round(u + (o - u) * alpha) for u, o in zip(under, over))


def avatar(x, y, size=256):
    c = size / 2
    outside = math.hypot(x - c, y - c) - (c - 2)
    colour = (196, 222, 240, 255)
    # Shoulders: the top half of an ellipse below the head, head: a circle.
    shoulders = math.hypot((x - c) / 0.78, (y - size * 0.98) / 0.62) - size * 0.42
    colour = blend(colour, (92, 128, 170, 255), coverage(shoulders))
    head = math.hypot(x - c, y - size * 0.40) - size * 0.19
    colour = blend(colour, (92, 128, 170, 255), coverage(head))
    ring = abs(math.hypot(x - c, y - c) - (c - 5)) - 3
    colour = blend(colour, (255, 255, 255, 255), coverage(ring))
    return colour[:3] + (round(255 * coverage(outside)),)


if __name__ == "__main__":
    write_png("content/ICON/touxiang.png", 256, 256, avatar)
