"""Glyph outlines read from a TrueType file, for pictures that show the game's own font.

Reads the tables a simple outline needs (head, maxp, cmap format 4, hhea, hmtx, loca, glyf), follows
composite glyphs, and turns the quadratic contours into polylines. outline_shape makes an artlib
Shape of a glyph placed in a picture: the exact distance to its edges, negative inside (non-zero
winding, as TrueType fills).
"""
import math
import struct

import artlib


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        self.glyph_count = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack_from(">hh", self.data, hhea + 4)
        self.metric_count = struct.unpack_from(">H", self.data, hhea + 34)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            table = base + offset
            if struct.unpack_from(">H", self.data, table)[0] == 4 and (platform, encoding) in ((3, 1), (0, 3)):
                return self._read_format4(table)
        raise ValueError("no Unicode format 4 character map")

    def _read_format4(self, table):
        segments = struct.unpack_from(">H", self.data, table + 6)[0] // 2
        ends = table + 14
        starts = ends + 2 * segments + 2
        deltas = starts + 2 * segments
        ranges = deltas + 2 * segments
        mapping = {}
        for s in range(segments):
            end = struct.unpack_from(">H", self.data, ends + 2 * s)[0]
            start = struct.unpack_from(">H", self.data, starts + 2 * s)[0]
            delta = struct.unpack_from(">h", self.data, deltas + 2 * s)[0]
            range_offset = struct.unpack_from(">H", self.data, ranges + 2 * s)[0]
            for code in range(start, min(end, 0xFFFE) + 1):
                if range_offset == 0:
                    glyph = (code + delta) & 0xFFFF
                else:
                    at = ranges + 2 * s + range_offset + 2 * (code - start)
                    glyph = struct.unpack_from(">H", self.data, at)[0]
                    if glyph:
                        glyph = (glyph + delta) & 0xFFFF
                if glyph:
                    mapping[code] = glyph
        return mapping

    def advance(self, glyph):
        index = min(glyph, self.metric_count - 1)
        return struct.unpack_from(">H", self.data, self.tables["hmtx"][0] + 4 * index)[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, glyph, depth=0):
        """Contours in font units, y up: lists of (x, y, on_curve)."""
        start, length = self._glyph_range(glyph)
        if length == 0:
            return []
        count = struct.unpack_from(">h", self.data, start)[0]
        if count >= 0:
            return self._simple(start, count)
        if depth > 8:
            return []
        return self._composite(start, depth)

    def _simple(self, start, count):
        p = start + 10
        ends = struct.unpack_from(">%dH" % count, self.data, p)
        p += 2 * count
        p += 2 + struct.unpack_from(">H", self.data, p)[0]  # skip the instructions
        total = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < total:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                repeat = self.data[p]
                p += 1
                flags.extend([flag] * repeat)
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value = 0
            axis = []
            for flag in flags:
                if flag & short_bit:
                    step = self.data[p]
                    p += 1
                    value += step if flag & same_bit else -step
                elif not flag & same_bit:
                    value += struct.unpack_from(">h", self.data, p)[0]
                    p += 2
                axis.append(value)
            coords.append(axis)
        points = [(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(total)]
        out, first = [], 0
        for end in ends:
            out.append(points[first:end + 1])
            first = end + 1
        return out

    def _composite(self, start, depth):
        p = start + 10
        out = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, p)
            p += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", self.data, p)[0] / 16384.0
                p += 2
            elif flags & 0x40:
                a, d = (v / 16384.0 for v in struct.unpack_from(">hh", self.data, p))
                p += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384.0 for v in struct.unpack_from(">hhhh", self.data, p))
                p += 8
            for contour in self.contours(glyph, depth + 1):
                out.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return out

    def glyph_of(self, char):
        return self.cmap.get(ord(char), 0)


def flatten(contour, steps=6):
    """A closed quadratic contour as a polyline; off-curve neighbours imply the on-curve midpoint."""
    n = len(contour)
    if n == 0:
        return []
    start = next((i for i, p in enumerate(contour) if p[2]), None)
    if start is None:  # all off-curve: begin at an implied midpoint
        a, b = contour[0], contour[1 % n]
        pts = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)] + contour[1:] + contour[:1]
    else:
        pts = contour[start:] + contour[:start]
    out = [(pts[0][0], pts[0][1])]
    current = (pts[0][0], pts[0][1])
    control = None
    for x, y, on in pts[1:] + [pts[0]]:
        if on:
            if control is None:
                out.append((x, y))
            else:
                out.extend(_quad(current, control, (x, y), steps))
                control = None
            current = (x, y)
        else:
            if control is not None:
                mid = ((control[0] + x) / 2, (control[1] + y) / 2)
                out.extend(_quad(current, control, mid, steps))
                current = mid
            control = (x, y)
    return out[:-1] if len(out) > 1 and out[-1] == out[0] else out


def _quad(a, c, b, steps):
    pts = []
    for k in range(1, steps + 1):
        t = k / steps
        u = 1 - t
        pts.append((u * u * a[0] + 2 * u * t * c[0] + t * t * b[0], u * u * a[1] + 2 * u * t * c[1] + t * t * b[1]))
    return pts


def place(font, char, x, baseline, pixels_per_em):
    """The glyph's polylines in picture pixels (y down) with its pen at (x, baseline), and its advance."""
    glyph = font.glyph_of(char)
    k = pixels_per_em / font.units_per_em
    polylines = [[(x + px * k, baseline - py * k) for px, py in flatten(c)] for c in font.contours(glyph)]
    return polylines, font.advance(glyph) * k


def outline_shape(polylines):
    """Exact distance to the edges of all polylines, negative where the winding number is not zero."""
    edges = []
    for poly in polylines:
        for i in range(len(poly)):
            edges.append((poly[i - 1], poly[i]))
    if not edges:
        return artlib.Shape(lambda x, y: 1e9, (0, 0, 0, 0))

    def dist(x, y):
        best = float("inf")
        winding = 0
        for (vx, vy), (wx, wy) in edges:
            ex, ey = wx - vx, wy - vy
            px, py = x - vx, y - vy
            length2 = ex * ex + ey * ey
            t = 0.0 if length2 == 0 else max(0.0, min(1.0, (px * ex + py * ey) / length2))
            dx, dy = px - ex * t, py - ey * t
            d2 = dx * dx + dy * dy
            if d2 < best:
                best = d2
            if vy <= y < wy or wy <= y < vy:
                cross = ex * py - ey * px
                if vy <= y < wy and cross > 0:
                    winding += 1
                elif wy <= y < vy and cross < 0:
                    winding -= 1
        d = math.sqrt(best)
        return -d if winding != 0 else d

    xs = [p[0] for poly in polylines for p in poly]
    ys = [p[1] for poly in polylines for p in poly]
    return artlib.Shape(dist, (min(xs), min(ys), max(xs), max(ys)))
