"""Text as artlib shapes, for pictures that carry their words (guide banners).

Reads the glyph outlines of a TrueType font (the game's own DejaVu Sans files in content/Fonts) and
turns a line of text into an artlib Shape: the exact distance to the outline, negative inside by the
non-zero winding rule, so fill, grow (outlines) and shadow work on text as on any other shape. Only
what the pictures need: cmap format 4, simple and composite glyphs, advance widths, no kerning.
"""
import math
import os
import struct

from artlib import Shape, union

FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Fonts")
CURVE_STEPS = 6  # line pieces per quadratic curve


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + i * 16)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascender, self.descender = struct.unpack_from(">hh", self.data, hhea + 4)
        self.metrics = struct.unpack_from(">H", self.data, hhea + 34)[0]
        self.cmap = self._read_cmap()
        self.cache = {}

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + i * 8)
            sub = base + offset
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack_from(">H", self.data, sub)[0] == 4:
                return self._read_format4(sub)
        raise ValueError("no Unicode cmap of format 4")

    def _read_format4(self, sub):
        segments = struct.unpack_from(">H", self.data, sub + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % segments, self.data, sub + 14)
        starts = struct.unpack_from(">%dH" % segments, self.data, sub + 16 + segments * 2)
        deltas = struct.unpack_from(">%dh" % segments, self.data, sub + 16 + segments * 4)
        ranges_at = sub + 16 + segments * 6
        ranges = struct.unpack_from(">%dH" % segments, self.data, ranges_at)
        table = {}
        for s in range(segments):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = ranges_at + s * 2 + ranges[s] + (code - starts[s]) * 2
                    glyph = struct.unpack_from(">H", self.data, at)[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                table[code] = glyph
        return table

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(glyph, self.metrics - 1))[0]

    def _glyph_offset(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack_from(">II", self.data, loca + glyph * 4)
        else:
            start, end = (v * 2 for v in struct.unpack_from(">HH", self.data, loca + glyph * 2))
        return self.tables["glyf"][0] + start, end - start

    def contours(self, glyph):
        """The glyph's closed contours in font units (y up), each a list of points along the outline."""
        if glyph not in self.cache:
            self.cache[glyph] = self._read_glyph(glyph)
        return self.cache[glyph]

    def _read_glyph(self, glyph):
        at, length = self._glyph_offset(glyph)
        if length == 0:
            return []
        n = struct.unpack_from(">h", self.data, at)[0]
        if n < 0:
            return self._read_composite(at + 10)
        ends = struct.unpack_from(">%dH" % n, self.data, at + 10)
        points = ends[-1] + 1 if n else 0
        at += 10 + n * 2
        at += 2 + struct.unpack_from(">H", self.data, at)[0]  # instructions
        flags = []
        while len(flags) < points:
            flag = self.data[at]
            at += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * self.data[at])
                at += 1
        coords = []
        for short, same in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short:
                    d = self.data[at]
                    at += 1
                    value += d if flag & same else -d
                elif not flag & same:
                    value += struct.unpack_from(">h", self.data, at)[0]
                    at += 2
                values.append(value)
            coords.append(values)
        result, first = [], 0
        for end in ends:
            pts = [(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(first, end + 1)]
            first = end + 1
            result.append(flatten(pts))
        return result

    def _read_composite(self, at):
        result = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, at)
            at += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, at)
                at += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, at)
                at += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", self.data, at)[0] / 16384.0
                at += 2
            elif flags & 0x40:
                a, d = (v / 16384.0 for v in struct.unpack_from(">hh", self.data, at))
                at += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384.0 for v in struct.unpack_from(">hhhh", self.data, at))
                at += 8
            for contour in self.contours(glyph):
                result.append([(a * x + c * y + dx, b * x + d * y + dy) for x, y in contour])
            if not flags & 0x20:
                return result


def flatten(points):
    """On- and off-curve points of one contour to a polyline (quadratic curves cut into pieces)."""
    n = len(points)
    if n == 0:
        return []
    # Start at an on-curve point (or the midpoint of the first two off-curve ones).
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:
        p0, p1 = points[0], points[1]
        origin = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        start = 1
    else:
        origin = points[start][:2]
    out = [origin]
    current, control = origin, None
    for k in range(1, n + 1):
        x, y, on = points[(start + k) % n]
        if on:
            if control is None:
                out.append((x, y))
            else:
                out.extend(curve(current, control, (x, y)))
                control = None
            current = (x, y)
        else:
            if control is not None:
                mid = ((control[0] + x) / 2, (control[1] + y) / 2)
                out.extend(curve(current, control, mid))
                current = mid
            control = (x, y)
    if control is not None:
        out.extend(curve(current, control, origin))
    return out


def curve(a, c, b):
    pts = []
    for i in range(1, CURVE_STEPS + 1):
        t = i / CURVE_STEPS
        u = 1 - t
        pts.append((u * u * a[0] + 2 * u * t * c[0] + t * t * b[0], u * u * a[1] + 2 * u * t * c[1] + t * t * b[1]))
    return pts


_fonts = {}


def font(bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    if name not in _fonts:
        _fonts[name] = Font(os.path.join(FONTS, name))
    return _fonts[name]


def outline_shape(polylines):
    """A shape from closed polylines in pixels: exact distance to the edges, inside by non-zero winding."""
    edges = []
    for line in polylines:
        for i in range(len(line)):
            (ax, ay), (bx, by) = line[i], line[(i + 1) % len(line)]
            if (ax, ay) != (bx, by):
                edges.append((ax, ay, bx - ax, by - ay, (bx - ax) ** 2 + (by - ay) ** 2))
    xs = [p[0] for line in polylines for p in line]
    ys = [p[1] for line in polylines for p in line]

    def dist(x, y):
        best = float("inf")
        winding = 0
        for ax, ay, ex, ey, l2 in edges:
            px, py = x - ax, y - ay
            t = (px * ex + py * ey) / l2
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            dx, dy = px - ex * t, py - ey * t
            d2 = dx * dx + dy * dy
            if d2 < best:
                best = d2
            by = ay + ey
            if ay <= y < by:
                if ex * py - ey * px > 0:
                    winding += 1
            elif by <= y < ay:
                if ex * py - ey * px < 0:
                    winding -= 1
        d = math.sqrt(best)
        return -d if winding else d

    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


def text_width(text, size, bold=True):
    f = font(bold)
    return sum(f.advance(f.cmap.get(ord(ch), 0)) for ch in text) * size / f.units


def text(line, x, baseline, size, bold=True, align="left"):
    """The line as a shape: its baseline at `baseline`, starting at x (or centred on x, or ending at x
    for align "center" / "right"); size is the em in pixels."""
    f = font(bold)
    scale = size / f.units
    if align != "left":
        w = text_width(line, size, bold)
        x -= w / 2 if align == "center" else w
    shapes = []
    pen = x
    for ch in line:
        glyph = f.cmap.get(ord(ch), 0)
        contours = f.contours(glyph)
        if contours:
            # Font units have y up; pictures have y down.
            lines = [[(pen + px * scale, baseline - py * scale) for px, py in c] for c in contours if len(c) > 2]
            if lines:
                shapes.append(outline_shape(lines))
        pen += f.advance(glyph) * scale
    return union(*shapes)
