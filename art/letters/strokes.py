"""Reader of the .strokes files: every traceable character as centre lines.

Syntax (one command a line, '#' starts a comment):

    origin X Y                    design point where the centre of every image of the set sits
    char NUMBER NAME              starts a character (letters 1-26, digits 0-9)
    stroke [guide N [at X Y]]     starts a stroke; its guide image is number N (default: the
                                  stroke's own number), centred at (X, Y) when given, else at
                                  the centre of the stroke's bounding box
    stroke noguide                a stroke without a guide image (the dot of i and j)
    from X Y                      the stroke's start point (where its start marker sits)
    line X Y                      straight segment to (X, Y)
    curve X1 Y1 X2 Y2 X Y         cubic Bezier segment with control points 1 and 2
    through X1 Y1 ... Xn Yn       smooth curve through the points (Catmull-Rom)
    arc CX CY RX RY A0 A1         elliptical arc around (CX, CY) from angle A0 to A1 in degrees,
                                  0 = +x, 90 = up; A1 < A0 runs clockwise

All coordinates are design points of the scale-1 image centred at the set's origin, y up.
A stroke made of `from` alone is a dot. The C++ reader in tools/tracer flattens the same way.
"""

import bisect
import math

CURVE_STEPS = 32
SPAN_STEPS = 16
ARC_DEGREES_PER_STEP = 3.0


class Stroke:
    def __init__(self, number, guide, guide_at):
        self.number = number
        self.guide = guide          # guide image number, or None
        self.guide_at = guide_at    # (x, y) or None
        self.points = []            # flattened centre line
        self._cumulative = None     # arc length at each point, once the stroke is read

    def is_dot(self):
        return len(self.points) == 1

    def bounds(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return min(xs), min(ys), max(xs), max(ys)

    def guide_position(self):
        if self.guide_at is not None:
            return self.guide_at
        x0, y0, x1, y1 = self.bounds()
        return (round((x0 + x1) / 2), round((y0 + y1) / 2))

    def _lengths(self):
        if self._cumulative is None or len(self._cumulative) != len(self.points):
            total = [0.0]
            for a, b in zip(self.points, self.points[1:]):
                total.append(total[-1] + math.dist(a, b))
            self._cumulative = total
        return self._cumulative

    def length(self):
        return self._lengths()[-1]

    def point_at(self, distance):
        """Point and unit direction at an arc length along the centre line (clamped to it)."""
        if self.is_dot():
            return self.points[0], (0.0, -1.0)
        total = self._lengths()
        d = max(0.0, min(distance, total[-1]))
        i = max(1, bisect.bisect_left(total, d))
        while i < len(total) - 1 and total[i] == total[i - 1]:
            i += 1
        a, b = self.points[i - 1], self.points[i]
        seg = total[i] - total[i - 1]
        if seg == 0:
            return b, (0.0, -1.0)
        t = (d - total[i - 1]) / seg
        return ((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t),
                ((b[0] - a[0]) / seg, (b[1] - a[1]) / seg))


class Character:
    def __init__(self, number, name):
        self.number = number
        self.name = name
        self.strokes = []
        self.source = []  # the character's own lines, for the asset hash

    def bounds(self):
        boxes = [s.bounds() for s in self.strokes]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))


class StrokeSet:
    def __init__(self):
        self.origin = (512.0, 384.0)
        self.characters = {}


def _catmull_rom(points):
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        m1 = ((p2[0] - p0[0]) / 2, (p2[1] - p0[1]) / 2)
        m2 = ((p3[0] - p1[0]) / 2, (p3[1] - p1[1]) / 2)
        for k in range(1, SPAN_STEPS + 1):
            t = k / SPAN_STEPS
            t2, t3 = t * t, t * t * t
            h00 = 2 * t3 - 3 * t2 + 1
            h10 = t3 - 2 * t2 + t
            h01 = -2 * t3 + 3 * t2
            h11 = t3 - t2
            out.append((h00 * p1[0] + h10 * m1[0] + h01 * p2[0] + h11 * m2[0],
                        h00 * p1[1] + h10 * m1[1] + h01 * p2[1] + h11 * m2[1]))
    return out


def parse(text, name="<strokes>"):
    result = StrokeSet()
    char = None
    stroke = None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        cmd, args = words[0], words[1:]

        def numbers(count=None):
            try:
                values = [float(a) for a in args]
            except ValueError:
                raise ValueError(f"{name}:{lineno}: numbers expected: {raw.strip()}")
            if count is not None and len(values) != count:
                raise ValueError(f"{name}:{lineno}: {cmd} takes {count} numbers")
            return values

        def need_point():
            if stroke is None or not stroke.points:
                raise ValueError(f"{name}:{lineno}: {cmd} before from")

        if char is not None:
            char.source.append(line)
        if cmd == "origin":
            result.origin = tuple(numbers(2))
        elif cmd == "char":
            if len(args) != 2:
                raise ValueError(f"{name}:{lineno}: char NUMBER NAME")
            char = Character(int(args[0]), args[1])
            result.characters[char.number] = char
            stroke = None
        elif cmd == "stroke":
            if char is None:
                raise ValueError(f"{name}:{lineno}: stroke outside a char")
            number = len(char.strokes) + 1
            guide, at = number, None
            if args[:1] == ["noguide"]:
                guide = None
            elif args[:1] == ["guide"]:
                guide = int(args[1])
                if len(args) == 5 and args[2] == "at":
                    at = (int(args[3]), int(args[4]))
            stroke = Stroke(number, guide, at)
            char.strokes.append(stroke)
        elif cmd == "from":
            if stroke is None:
                raise ValueError(f"{name}:{lineno}: from outside a stroke")
            stroke.points = [tuple(numbers(2))]
        elif cmd == "line":
            need_point()
            stroke.points.append(tuple(numbers(2)))
        elif cmd == "curve":
            need_point()
            x1, y1, x2, y2, x, y = numbers(6)
            x0, y0 = stroke.points[-1]
            for k in range(1, CURVE_STEPS + 1):
                t = k / CURVE_STEPS
                u = 1 - t
                stroke.points.append((u**3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t**3 * x,
                                      u**3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t**3 * y))
        elif cmd == "through":
            need_point()
            values = numbers()
            if len(values) < 2 or len(values) % 2:
                raise ValueError(f"{name}:{lineno}: through takes pairs of numbers")
            pts = [stroke.points[-1]] + [(values[i], values[i + 1]) for i in range(0, len(values), 2)]
            stroke.points.extend(_catmull_rom(pts))
        elif cmd == "arc":
            if stroke is None:
                raise ValueError(f"{name}:{lineno}: arc outside a stroke")
            cx, cy, rx, ry, a0, a1 = numbers(6)
            steps = max(8, math.ceil(abs(a1 - a0) / ARC_DEGREES_PER_STEP))
            first = 0 if not stroke.points else 1
            if stroke.points:
                start = (cx + rx * math.cos(math.radians(a0)), cy + ry * math.sin(math.radians(a0)))
                if math.dist(start, stroke.points[-1]) > 0.5:
                    first = 0
            for k in range(first, steps + 1):
                a = math.radians(a0 + (a1 - a0) * k / steps)
                stroke.points.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
        else:
            raise ValueError(f"{name}:{lineno}: unknown command {cmd}")
    for c in result.characters.values():
        for s in c.strokes:
            if not s.points:
                raise ValueError(f"{name}: char {c.number} stroke {s.number} has no points")
    return result


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), path)
