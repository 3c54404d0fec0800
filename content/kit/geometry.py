"""Matrices, boxes and cubic curves. The y axis points down, and angles are clockwise degrees."""

import math
import re
from typing import NamedTuple


class Matrix(NamedTuple):
    """An affine transform in SVG's order."""

    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    x: float = 0
    y: float = 0

    def __matmul__(self, first):
        a, b, c, d, _, _ = self
        linear = (a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d, b * first.c + d * first.d)
        return Matrix(*linear, *self.apply((first.x, first.y)))

    def apply(self, point):
        return self.a * point[0] + self.c * point[1] + self.x, self.b * point[0] + self.d * point[1] + self.y

    def __str__(self):
        return f"matrix({' '.join(f'{value:.4f}' for value in self)})"


def placement(x=0, y=0, scale=1, turn=0, flip=False, about=(0, 0)):
    """Scales (by a number or a pair), mirrors and turns about a point, then moves."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    sx = -sx if flip else sx
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return Matrix(cos * sx, sin * sx, -sin * sy, cos * sy, x + about[0], y + about[1]) @ Matrix(x=-about[0], y=-about[1])


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def corners(self):
        return [(x, y) for x in (self.left, self.right) for y in (self.top, self.bottom)]

    def grown(self, margin):
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)


def polar(radius, degrees, x=0, y=0):
    """The point at a distance from (x, y); 0 degrees is to the right and 90 is down."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def normal(a, b):
    """The unit vector to the right of the way from a to b."""
    length = math.dist(a, b) or 1
    return (a[1] - b[1]) / length, (b[0] - a[0]) / length


class Contour(NamedTuple):
    """A run of cubic curves: the start, then two handles and an end for each."""

    points: list
    closed: bool

    def sampled(self, steps=8):
        result = [self.points[0]]
        for i in range(0, len(self.points) - 1, 3):
            (x0, y0), (x1, y1), (x2, y2), (x3, y3) = self.points[i : i + 4]
            for step in range(1, steps + 1):
                t = step / steps
                w0, w1, w2, w3 = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3
                result.append((w0 * x0 + w1 * x1 + w2 * x2 + w3 * x3, w0 * y0 + w1 * y1 + w2 * y2 + w3 * y3))
        return result

    def __str__(self):
        start, *rest = (f"{x:.2f} {y:.2f}" for x, y in self.points)
        return f"M{start}{'C' * bool(rest)}{' '.join(rest)}{'Z' * self.closed}"


def straight(a, b):
    return [between(a, b, 1 / 3), between(a, b, 2 / 3), b]


def quadratic(a, handle, b):
    return [between(a, handle, 2 / 3), between(b, handle, 2 / 3), b]


def elliptic(x, y, rx, ry, start, sweep):
    """The curves of an arc, after its starting point."""
    count = max(1, math.ceil(abs(sweep) / 90 - 1e-9))
    step = sweep / count
    reach = 4 / 3 * math.tan(math.radians(step) / 4)
    unit = []
    for angle in (start + i * step for i in range(count)):
        end = polar(1, angle + step)
        unit += [polar(reach, angle + 90, *polar(1, angle)), polar(reach, angle + step - 90, *end), end]
    return [(x + rx * u, y + ry * v) for u, v in unit]


def _svg_arc(start, rx, ry, tilt, large, clockwise, end):
    to_unit = placement(scale=(1 / rx, 1 / ry)) @ placement(turn=-tilt)
    a, b = to_unit.apply(start), to_unit.apply(end)
    half = math.dist(a, b) / 2
    radius = max(1, half)
    rise = math.sqrt(radius**2 - half**2) * (1 if bool(large) != bool(clockwise) else -1)
    (mx, my), (nx, ny) = between(a, b, 0.5), normal(a, b)
    cx, cy = mx + nx * rise, my + ny * rise
    first, last = (math.degrees(math.atan2(y - cy, x - cx)) for x, y in (a, b))
    sweep = (last - first) % 360 if clockwise else -((first - last) % 360)
    return [placement(scale=(rx, ry), turn=tilt).apply(point) for point in elliptic(cx, cy, radius, radius, first, sweep)]


def spline(points, closed):
    """A smooth contour through points. A point with a third element is a sharp corner."""
    count = len(points)

    def handle(i, towards):
        x, y, *sharp = points[i % count]
        if sharp or not (closed or 0 < i < count - 1):
            return x, y
        dx, dy = normal(points[(i - towards) % count][:2], points[(i + towards) % count][:2])
        reach = math.dist((x, y), points[(i + towards) % count][:2]) * 0.37
        return x + dy * reach, y - dx * reach

    result = [tuple(points[0][:2])]
    for i in range(count if closed else count - 1):
        result += [handle(i, 1), handle(i + 1, -1), tuple(points[(i + 1) % count][:2])]
    return Contour(result, closed)


_ARITY = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, T=2, A=7)


def _commands(data):
    """The commands of SVG path data, with the implied repeats spelled out."""
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", re.sub(r"\d\.?\d*e-\d+", "0", data)):
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text)]
        arity = _ARITY.get(letter.upper())
        if letter in "Zz":
            yield "Z", []
        elif not arity or not numbers or len(numbers) % arity:
            raise ValueError(f"bad path command '{letter}{text}'")
        for i in range(0, len(numbers), arity or 1):
            yield {"M": "L", "m": "l"}.get(letter, letter) if i else letter, numbers[i : i + arity]


def parse_path(data):
    """The contours of SVG path data."""
    contours, here, handle = [], (0, 0), None
    for letter, numbers in _commands(data):
        kind, (ox, oy) = letter.upper(), here if letter.islower() else (0, 0)
        pairs = numbers[5:] if kind == "A" else numbers
        given = [(x + ox, y + oy) for x, y in zip(pairs[::2], pairs[1::2])]
        if kind in "ST":
            given.insert(0, between(handle or here, here, 2))
        elif kind in "HV":
            given = [(numbers[0] + ox, here[1]) if kind == "H" else (here[0], numbers[0] + oy)]
        handle = given[-2] if kind in "CSQT" else None

        if kind == "M":
            contours.append(Contour([], False))
        elif kind == "Z":
            contours[-1] = contours[-1]._replace(closed=True)
            given = straight(here, contours[-1].points[0])
        elif kind in "LHV":
            given = straight(here, *given)
        elif kind in "QT":
            given = quadratic(here, *given)
        elif kind == "A":
            given = _svg_arc(here, *numbers[:5], *given)
        contours[-1].points.extend(given)
        here = given[-1]
    return contours
