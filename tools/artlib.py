"""Drawing helpers shared by the picture scripts in tools/.

Shapes are signed-distance functions (negative inside, in pixels) with a bounding box, so painting
touches only the pixels a shape can cover and a union skips members that are too far away to matter.
A Canvas keeps premultiplied RGBA floats and paints shapes with a one-pixel soft edge. PNGs are
written by hand (RGBA, straight alpha) with the colour of transparent pixels bled in from their
neighbours, so linear filtering shows no dark fringe around white pictures. draw_picture draws a
picture the way the game's renderer does (linear filtering, tint, nine-slice), for contact sheets.
"""
import math
import os
import struct
import zlib

SQRT2 = math.sqrt(2.0)


# ---------------------------------------------------------------------------------------------------
# PNG


def encode_png(width, height, rgba):
    """PNG bytes of straight-alpha RGBA rows (bytes of width * height * 4)."""
    stride = width * 4
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        rows += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def clamp8(v):
    return max(0, min(255, int(round(v))))


# ---------------------------------------------------------------------------------------------------
# Shapes


class Shape:
    """A signed distance function and a box (x0, y0, x1, y1) that holds every point inside."""
    __slots__ = ("dist", "box")

    def __init__(self, dist, box):
        self.dist = dist
        self.box = box


def box_distance(box, x, y):
    """Distance from a point to a box: never more than the distance to any shape inside it."""
    dx = max(box[0] - x, 0.0, x - box[2])
    dy = max(box[1] - y, 0.0, y - box[3])
    return math.hypot(dx, dy)


def grow_box(box, k):
    return (box[0] - k, box[1] - k, box[2] + k, box[3] + k)


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    def dist(x, y):
        px, py = x - cx, y - cy
        k0 = math.hypot(px / rx, py / ry)
        k1 = math.hypot(px / (rx * rx), py / (ry * ry))
        if k1 == 0.0:
            return -min(rx, ry)
        return k0 * (k0 - 1.0) / k1

    return Shape(dist, (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x0, y0, x1, y1, r=0.0):
    """Rounded rectangle by its edges."""
    return rect4(x0, y0, x1, y1, r, r, r, r)


def rect4(x0, y0, x1, y1, tl, tr, br, bl):
    """Rectangle with its own radius per corner (top-left, top-right, bottom-right, bottom-left)."""
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    hw, hh = (x1 - x0) * 0.5, (y1 - y0) * 0.5

    def dist(x, y):
        px, py = x - cx, y - cy
        if py < 0:
            r = tl if px < 0 else tr
        else:
            r = bl if px < 0 else br
        qx = abs(px) - hw + r
        qy = abs(py) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    return Shape(dist, (x0, y0, x1, y1))


def pill(x0, y0, x1, y1):
    return rect(x0, y0, x1, y1, min(x1 - x0, y1 - y0) * 0.5)


def capsule(ax, ay, bx, by, r):
    """Segment from a to b with round ends, r its half width."""
    ex, ey = bx - ax, by - ay
    length2 = ex * ex + ey * ey

    def dist(x, y):
        px, py = x - ax, y - ay
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, (px * ex + py * ey) / length2))
        return math.hypot(px - ex * t, py - ey * t) - r

    return Shape(dist, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def stroke(points, width, closed=False):
    """A polyline drawn with round joins and caps."""
    pts = list(points) + ([points[0]] if closed else [])
    return union(*[capsule(a[0], a[1], b[0], b[1], width * 0.5) for a, b in zip(pts, pts[1:])])


def polygon(points):
    """Exact distance to a simple polygon (even-odd inside test)."""
    pts = [(float(x), float(y)) for x, y in points]
    n = len(pts)
    edges = [(pts[i], pts[i - 1]) for i in range(n)]

    def dist(x, y):
        best = float("inf")
        inside = False
        for (vx, vy), (wx, wy) in edges:
            ex, ey = wx - vx, wy - vy
            px, py = x - vx, y - vy
            t = max(0.0, min(1.0, (px * ex + py * ey) / (ex * ex + ey * ey)))
            dx, dy = px - ex * t, py - ey * t
            d2 = dx * dx + dy * dy
            if d2 < best:
                best = d2
            if (vy > y) != (wy > y) and x < (wx - vx) * (y - vy) / (wy - vy) + vx:
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


def arc(cx, cy, r, start, end, width):
    """Part of a circle from angle start to end (degrees, clockwise on screen from +x), round caps."""
    a0, a1 = math.radians(start), math.radians(end)
    span = (a1 - a0) % (2 * math.pi) or 2 * math.pi
    h = width * 0.5
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    def dist(x, y):
        a = math.atan2(y - cy, x - cx)
        if (a - a0) % (2 * math.pi) <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - h
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - h

    return Shape(dist, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def union(*shapes):
    shapes = [s for s in shapes if s is not None]
    if len(shapes) == 1:
        return shapes[0]
    members = [(s.dist, s.box) for s in shapes]

    def dist(x, y):
        best = float("inf")
        for d, b in members:
            # Outside its box a member is at least that far away; inside it may be deeper still.
            gap = box_distance(b, x, y)
            if gap < best or gap == 0.0:
                v = d(x, y)
                if v < best:
                    best = v
        return best

    box = (min(s.box[0] for s in shapes), min(s.box[1] for s in shapes), max(s.box[2] for s in shapes),
           max(s.box[3] for s in shapes))
    return Shape(dist, box)


def smooth_union(a, b, k):
    """Union of a and b with the seam filled in smoothly over about k pixels."""
    da, db = a.dist, b.dist

    def dist(x, y):
        u, v = da(x, y), db(x, y)
        h = max(k - abs(u - v), 0.0) / k
        return min(u, v) - h * h * k * 0.25

    box = (min(a.box[0], b.box[0]), min(a.box[1], b.box[1]), max(a.box[2], b.box[2]), max(a.box[3], b.box[3]))
    return Shape(dist, grow_box(box, k * 0.25))


def subtract(a, *cuts):
    cut = union(*cuts)
    da, dc, cb = a.dist, cut.dist, cut.box

    def dist(x, y):
        v = da(x, y)
        # Outside its box the cut is at least that far away: then it may not change the result.
        gap = box_distance(cb, x, y)
        if gap > 0.0 and gap >= -v:
            return v
        return max(v, -dc(x, y))

    return Shape(dist, a.box)


def intersect(a, b):
    da, db = a.dist, b.dist
    box = (max(a.box[0], b.box[0]), max(a.box[1], b.box[1]), min(a.box[2], b.box[2]), min(a.box[3], b.box[3]))
    return Shape(lambda x, y: max(da(x, y), db(x, y)), box)


def grow(s, k):
    """The shape inflated by k pixels (deflated when negative)."""
    d = s.dist
    return Shape(lambda x, y: d(x, y) - k, grow_box(s.box, max(k, 0.0)))


def ring(s, width):
    """A band of the given width just inside the shape's edge."""
    d = s.dist
    return Shape(lambda x, y: abs(d(x, y) + width * 0.5) - width * 0.5, s.box)


def move(s, dx, dy):
    d, b = s.dist, s.box
    return Shape(lambda x, y: d(x - dx, y - dy), (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy))


def rotate(s, degrees, cx, cy):
    """The shape turned clockwise on screen about (cx, cy)."""
    d = s.dist
    c, sn = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def dist(x, y):
        px, py = x - cx, y - cy
        return d(cx + px * c + py * sn, cy - px * sn + py * c)

    # The box of the turned box's corners.
    b = s.box
    corners = [(b[0], b[1]), (b[2], b[1]), (b[2], b[3]), (b[0], b[3])]
    turned = [(cx + (x - cx) * c - (y - cy) * sn, cy + (x - cx) * sn + (y - cy) * c) for x, y in corners]
    xs, ys = [p[0] for p in turned], [p[1] for p in turned]
    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


# ---------------------------------------------------------------------------------------------------
# Colour fields


def vertical(y0, c0, y1, c1):
    """Colour blending from c0 at y0 to c1 at y1 (clamped)."""
    def colour(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(c0, c1))

    return colour


def shade(c, k):
    """c scaled towards black (k < 1) or white (k > 1)."""
    if k <= 1.0:
        return tuple(v * k for v in c)
    return tuple(v + (1.0 - v) * (k - 1.0) for v in c)


# ---------------------------------------------------------------------------------------------------
# Canvas


class Canvas:
    """Pixels of a picture being drawn; pixel (x, y) covers [x, x + 1) x [y, y + 1), y down."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [0.0] * (width * height * 4)  # premultiplied r, g, b, a

    def _span(self, box, pad):
        x0 = max(0, int(math.floor(box[0] - pad)))
        y0 = max(0, int(math.floor(box[1] - pad)))
        x1 = min(self.width, int(math.ceil(box[2] + pad)))
        y1 = min(self.height, int(math.ceil(box[3] + pad)))
        return x0, y0, x1, y1

    def blend(self, i, r, g, b, a):
        px = self.px
        k = 1.0 - a
        px[i] = r * a + px[i] * k
        px[i + 1] = g * a + px[i + 1] * k
        px[i + 2] = b * a + px[i + 2] * k
        px[i + 3] = a + px[i + 3] * k

    def fill(self, shape, colour=(1.0, 1.0, 1.0), opacity=1.0, soft=1.0):
        """Paint the shape; soft is the width of its edge in pixels. colour and opacity may be
        functions of (x, y)."""
        dist = shape.dist
        x0, y0, x1, y1 = self._span(shape.box, soft)
        fixed = not callable(colour)
        if fixed:
            r, g, b = colour
        varying = callable(opacity)
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.width
            for x in range(x0, x1):
                px = x + 0.5
                a = 0.5 - dist(px, py) / soft
                if a <= 0.0:
                    continue
                if a > 1.0:
                    a = 1.0
                if not fixed:
                    r, g, b = colour(px, py)
                self.blend((row + x) * 4, r, g, b, a * (opacity(px, py) if varying else opacity))

    def shadow(self, shape, opacity, sigma, dx=0.0, dy=0.0, colour=(0.0, 0.0, 0.0)):
        """A soft shadow: the shape's edge blurred like a Gaussian of this sigma, moved by (dx, dy)."""
        dist = shape.dist
        box = (shape.box[0] + dx, shape.box[1] + dy, shape.box[2] + dx, shape.box[3] + dy)
        x0, y0, x1, y1 = self._span(box, 3.0 * sigma)
        scale = 1.0 / (sigma * SQRT2)
        r, g, b = colour
        for y in range(y0, y1):
            py = y + 0.5 - dy
            row = y * self.width
            for x in range(x0, x1):
                a = opacity * 0.5 * math.erfc(dist(x + 0.5 - dx, py) * scale)
                if a > 0.001:
                    self.blend((row + x) * 4, r, g, b, a)

    def paint(self, field, box=None):
        """Paint field(x, y) -> (r, g, b, a) or None over the box (default: the whole canvas)."""
        x0, y0, x1, y1 = self._span(box or (0, 0, self.width, self.height), 0)
        for y in range(y0, y1):
            row = y * self.width
            for x in range(x0, x1):
                c = field(x + 0.5, y + 0.5)
                if c is not None and c[3] > 0.0:
                    self.blend((row + x) * 4, c[0], c[1], c[2], min(1.0, c[3]))

    def rgba(self, matte=(1.0, 1.0, 1.0)):
        """Straight-alpha RGBA bytes. Transparent pixels take their neighbours' colour (then matte)."""
        w, h, px = self.width, self.height, self.px
        out = bytearray(w * h * 4)
        colour = [None] * (w * h)
        for i in range(w * h):
            a = px[i * 4 + 3]
            a8 = clamp8(a * 255)
            out[i * 4 + 3] = a8
            if a8 > 0:
                colour[i] = (px[i * 4] / a, px[i * 4 + 1] / a, px[i * 4 + 2] / a)
        for _ in range(2):
            grown = list(colour)
            for i in range(w * h):
                if colour[i] is not None:
                    continue
                x, y = i % w, i // w
                sr = sg = sb = 0.0
                n = 0
                for ny in (y - 1, y, y + 1):
                    if 0 <= ny < h:
                        for nx in (x - 1, x, x + 1):
                            if 0 <= nx < w:
                                c = colour[ny * w + nx]
                                if c is not None:
                                    sr, sg, sb, n = sr + c[0], sg + c[1], sb + c[2], n + 1
                if n:
                    grown[i] = (sr / n, sg / n, sb / n)
            colour = grown
        for i in range(w * h):
            c = colour[i] or matte
            out[i * 4] = clamp8(c[0] * 255)
            out[i * 4 + 1] = clamp8(c[1] * 255)
            out[i * 4 + 2] = clamp8(c[2] * 255)
        return bytes(out)


def _axis(size, n, border0, border1, scale, sliced):
    """For each destination pixel along one axis: (texel, next texel, weight) of a linear sample."""
    lo, hi = border0 * scale, border1 * scale
    if sliced and lo + hi > size:
        k = size / (lo + hi)
        lo, hi = lo * k, hi * k
    taps = []
    for i in range(int(size)):
        t = i + 0.5
        if not sliced:
            s = t * n / size
        elif t < lo:
            s = t / lo * border0
        elif t > size - hi:
            s = n - (size - t) / hi * border1
        else:
            mid = size - lo - hi
            s = border0 + ((t - lo) / mid if mid > 0 else 0.0) * (n - border0 - border1)
        f = s - 0.5
        i0 = int(math.floor(f))
        w = f - i0
        taps.append((max(0, min(n - 1, i0)), max(0, min(n - 1, i0 + 1)), w))
    return taps


def draw_picture(canvas, picture, x, y, w, h, tint=(1.0, 1.0, 1.0, 1.0), border=None, border_scale=1.0):
    """Draw a straight-alpha picture (width, height, rgba) into the rect as the game's renderer would:
    linear filtering, colour multiplied by tint, optionally nine-sliced (border [left, bottom, right,
    top] in picture pixels, border_scale destination pixels per picture pixel)."""
    pw, ph, rgba = picture
    x, y, w, h = int(round(x)), int(round(y)), int(round(w)), int(round(h))
    sliced = border is not None
    left, bottom, right, top = border if sliced else (0, 0, 0, 0)
    cols = _axis(w, pw, left, right, border_scale, sliced)
    rows = _axis(h, ph, top, bottom, border_scale, sliced)
    tr, tg, tb, ta = tint
    for j, (r0, r1, fy) in enumerate(rows):
        yy = y + j
        if not 0 <= yy < canvas.height:
            continue
        base0, base1 = r0 * pw * 4, r1 * pw * 4
        for i, (c0, c1, fx) in enumerate(cols):
            xx = x + i
            if not 0 <= xx < canvas.width:
                continue
            p00, p01 = base0 + c0 * 4, base0 + c1 * 4
            p10, p11 = base1 + c0 * 4, base1 + c1 * 4
            w00, w01, w10, w11 = (1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy
            a = (rgba[p00 + 3] * w00 + rgba[p01 + 3] * w01 + rgba[p10 + 3] * w10 + rgba[p11 + 3] * w11) / 255.0
            a *= ta
            if a <= 0.0:
                continue
            ch = [(rgba[p00 + k] * w00 + rgba[p01 + k] * w01 + rgba[p10 + k] * w10 + rgba[p11 + k] * w11) / 255.0
                  for k in range(3)]
            canvas.blend((yy * canvas.width + xx) * 4, ch[0] * tr, ch[1] * tg, ch[2] * tb, a)
