"""A tiny anti-aliased raster canvas that writes PNG files, standard library only.

Shapes are drawn by coverage: each pixel's alpha comes from its distance to the shape's edge, so
edges are smooth without supersampling. Colours are (r, g, b, a) with components in 0...1.
"""
import math
import struct
import zlib


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    r, g, b = (int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return (r, g, b, alpha)


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [list(background) for _ in range(width * height)]

    # --- Blending

    def blend(self, x, y, colour, coverage):
        if coverage <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        a = colour[3] * min(coverage, 1.0)
        p = self.pixels[y * self.width + x]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def _box(self, x0, y0, x1, y1):
        return (max(0, int(math.floor(x0))), max(0, int(math.floor(y0))),
                min(self.width, int(math.ceil(x1)) + 1), min(self.height, int(math.ceil(y1)) + 1))

    # --- Fills

    def vertical_gradient(self, stops):
        """stops: [(t, colour)], t from 0 at the top to 1 at the bottom."""
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                if t0 <= t <= t1:
                    c = mix(c0, c1, (t - t0) / max(1e-9, t1 - t0))
                    break
            else:
                c = stops[-1][1]
            for x in range(self.width):
                self.pixels[y * self.width + x] = list(c)

    def disc(self, cx, cy, radius, colour):
        x0, y0, x1, y1 = self._box(cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                self.blend(x, y, colour, radius + 0.5 - d)

    def glow(self, cx, cy, radius, colour):
        """A soft round light fading to nothing at radius."""
        x0, y0, x1, y1 = self._box(cx - radius, cy - radius, cx + radius, cy + radius)
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius
                if d < 1:
                    self.blend(x, y, colour, (1 - d) ** 2)

    def ellipse(self, cx, cy, rx, ry, colour):
        x0, y0, x1, y1 = self._box(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                dx = (x + 0.5 - cx) / rx
                dy = (y + 0.5 - cy) / ry
                r = math.hypot(dx, dy)
                # Distance to the edge in pixels, roughly, along the smaller radius.
                self.blend(x, y, colour, (1 - r) * min(rx, ry) + 0.5)

    def ring(self, cx, cy, radius, thickness, colour, start=0.0, end=2 * math.pi):
        """A circular band; start and end are angles (0 = right, counter-clockwise on screen)."""
        outer = radius + thickness / 2
        x0, y0, x1, y1 = self._box(cx - outer - 1, cy - outer - 1, cx + outer + 1, cy + outer + 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                dx, dy = x + 0.5 - cx, cy - (y + 0.5)
                angle = math.atan2(dy, dx) % (2 * math.pi)
                if not (start <= angle <= end):
                    continue
                d = abs(math.hypot(dx, dy) - radius)
                self.blend(x, y, colour, thickness / 2 + 0.5 - d)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        x0, y0, x1, y1 = self._box(min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1)
        edges = list(zip(points, points[1:] + points[:1]))
        for y in range(y0, y1):
            py = y + 0.5
            for x in range(x0, x1):
                px = x + 0.5
                inside = False
                nearest = 1e9
                for (ax, ay), (bx, by) in edges:
                    if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                        inside = not inside
                    nearest = min(nearest, _segment_distance(px, py, ax, ay, bx, by))
                coverage = 0.5 + nearest if inside else 0.5 - nearest
                self.blend(x, y, colour, coverage)

    def silhouette(self, height_at, colour):
        """Fills everything below the curve y = height_at(x) (pixels from the top)."""
        for x in range(self.width):
            top = height_at(x + 0.5)
            for y in range(max(0, int(top) - 1), self.height):
                self.blend(x, y, colour, y + 1 - top if y < top + 1 else 1)

    def stroke(self, points, width, colour):
        """A polyline with round joints and caps."""
        half = width / 2
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        x0, y0, x1, y1 = self._box(min(xs) - half - 1, min(ys) - half - 1, max(xs) + half + 1, max(ys) + half + 1)
        segments = list(zip(points, points[1:])) or [(points[0], points[0])]
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = min(_segment_distance(x + 0.5, y + 0.5, ax, ay, bx, by) for (ax, ay), (bx, by) in segments)
                self.blend(x, y, colour, half + 0.5 - d)

    # --- Output

    def save_png(self, path, with_alpha=True):
        channels = 4 if with_alpha else 3
        raw = bytearray()
        previous = bytes(self.width * channels)
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                p = self.pixels[y * self.width + x]
                row.extend(int(round(max(0.0, min(1.0, v)) * 255)) for v in p[:channels])
            raw.extend(_best_filter(bytes(row), previous, channels))
            previous = bytes(row)
        colour_type = 6 if with_alpha else 2
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, colour_type, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(_chunk(b"IHDR", header))
            f.write(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
            f.write(_chunk(b"IEND", b""))


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def _best_filter(row, previous, channels):
    """PNG row filters None, Sub and Up; the one with the smallest sum of bytes compresses best."""
    sub = bytes((row[i] - (row[i - channels] if i >= channels else 0)) & 0xFF for i in range(len(row)))
    up = bytes((row[i] - previous[i]) & 0xFF for i in range(len(row)))
    candidates = [(0, row), (1, sub), (2, up)]
    kind, data = min(candidates, key=lambda c: sum(b if b < 128 else 256 - b for b in c[1]))
    return bytes([kind]) + data
