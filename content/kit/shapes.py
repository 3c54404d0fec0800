"""Bare outlines, and the house way of painting them. Round shapes take their centre, rectangles their top left."""

import functools
import itertools
import math

from .art import Art, group
from .geometry import Box, Contour, between, elliptic, normal, parse_path, placement, polar, quadratic, spline, straight
from .palette import INK, WHITE, Gradient, darker

OUTLINE = 5


class Shape:
    """Geometry without colour. `a | b` joins two shapes into one with a single outline."""

    def __init__(self, *members):
        self.members = members  # Each is a list of contours that is filled as one path.

    def __or__(self, other):
        return Shape(*self.members, *other.members)

    def pieces(self):
        """The path data of each member."""
        return ["".join(map(str, member)) for member in self.members]

    @functools.cached_property
    def box(self):
        return Box.around(point for member in self.members for contour in member for point in contour.sampled())

    def at(self, x=0, y=0, scale=1, turn=0, flip=False, about=(0, 0)):
        """As Art.at, but the outline and the light, which come later, stay as they are everywhere else."""
        move = placement(x, y, scale, turn, flip, about).apply
        return Shape(*([Contour(list(map(move, points)), closed) for points, closed in member] for member in self.members))

    def mirrored(self, x=0):
        return self | self.at(flip=True, about=(x, 0))

    def around(self, count, x=0, y=0):
        return union(self.at(turn=360 * i / count, about=(x, y)) for i in range(count))

    def _drawn(self, attributes, paint, opacity, margin=0):
        svg = "".join(f'<path d="{piece}" {attributes}/>' for piece in self.pieces())
        art = Art(svg, self.box.grown(margin), frozenset([paint.svg] if isinstance(paint, Gradient) else []))
        return art if opacity == 1 else art.faded(opacity)

    def flat(self, fill, opacity=1):
        """Filled and nothing more: for markings and for what is far away."""
        if isinstance(fill, Gradient) and len(self.members) > 1:
            return rect(self.box.left, self.box.top, self.box.width, self.box.height).flat(fill, opacity).clipped(self)
        return self._drawn(f'fill="{fill}"', fill, opacity)

    def stroke(self, colour=INK, width=OUTLINE, opacity=1, dash=None):
        """The line alone. `dash` is a pair of lengths, drawn and skipped."""
        dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
        return self._drawn(f'fill="none" stroke="{colour}" stroke-width="{width:.2f}"{dashes}', colour, opacity, width / 2)

    def tube(self, colour, thickness, line=INK, width=OUTLINE):
        """The line as an outlined rod: limbs, ropes, stalks and poles."""
        return self.stroke(line, thickness + 2 * width) + self.stroke(colour, thickness)

    def ink(self, fill, line=INK, width=OUTLINE, marks=None):
        """Filled and outlined, without light: for small details."""
        return self.paint(fill, line, width, marks, shade=0, shine=0)

    def paint(self, fill, line=INK, width=OUTLINE, marks=None, shade=1, shine=1):
        """The house look: fill, `marks` kept inside, one shade, one highlight, and the outline unless `line` is None.

        `shade` and `shine` scale those two; 0 leaves one out.
        """
        size = min(self.box.width, self.box.height)
        inside = group(marks, shade and self._shade(fill, size, shade), shine and size > 14 and self._shine(size, shine, width))
        body = self.flat(fill) + (inside.box and inside.clipped(self))
        if not line:
            return body
        # Joined shapes are outlined from behind, which hides the lines where they overlap.
        return self.stroke(line, 2 * width) + body if len(self.members) > 1 else body + self.stroke(line, width)

    def _shade(self, fill, size, amount):
        depth = min(size * 0.17, 9 + size * 0.06) * amount
        lit = self.at(-depth * 0.75, -depth)
        colour = darker(fill.middle if isinstance(fill, Gradient) else fill, 0.8)
        cover = rect(self.box.left - 1, self.box.top - 1, self.box.width + 2, self.box.height + 2)
        if len(self.members) > 1:
            return cover.flat(colour).without(lit).faded(0.18)
        return Art(f'<path d="{cover.pieces()[0]}{lit.pieces()[0]}" fill-rule="evenodd" fill="{colour}" fill-opacity=".18"/>', self.box)

    def _shine(self, size, amount, outline):
        """A short stroke that follows the edge where it faces the upper left."""
        box, thickness = self.box, min(9, 2.2 + size * 0.04) * amount
        inset = (outline / 2 if len(self.members) == 1 else 0) + thickness * 1.1 + size * 0.04
        runs = [run for member in self.members for contour in member for run in _runs(contour, size / 14)]
        runs.sort(key=lambda run: run[5][0] / box.width * 0.75 + run[5][1] / box.height)
        for run in runs[: len(runs) // 4]:
            normals = [normal(run[i - 2], run[i + 2]) for i in (2, 5, 8)]
            # In a sharp tip the stroke would fold over itself.
            if math.dist(normals[0], normals[2]) < 1.25 and sum(normals[1]) > 0.3:
                lit = ((run[i][0] + nx * inset, run[i][1] + ny * inset) for i, (nx, ny) in zip((2, 5, 8), normals))
                return curve(*lit).stroke(WHITE, thickness, 0.55)
        return None


def _runs(contour, spacing):
    """Every stretch of eleven evenly spaced points of a contour, clockwise."""
    ring = _evenly(contour.sampled(), spacing)
    if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:] + ring[:1])) < 0:
        ring.reverse()
    return [run for i in range(len(ring)) if len(run := (ring[i : i + 11] + ring[:10])[:11]) == 11]


def _evenly(points, spacing):
    """Points at equal distances along a line."""
    result, owed = [points[0]], spacing
    for a, b in itertools.pairwise(points):
        length = math.dist(a, b)
        while owed < length:
            result.append(between(a, b, owed / length))
            owed += spacing
        owed -= length
    return result


def union(*shapes):
    """Joins shapes, or lists of them."""
    flat = (shape for item in shapes for shape in ([item] if isinstance(item, Shape) else item))
    return Shape(*(member for shape in flat for member in shape.members))


def path(data):
    """SVG path data."""
    return Shape(parse_path(data))


def ellipse(x, y, rx, ry, turn=0):
    shape = Shape([Contour([(x + rx, y), *elliptic(x, y, rx, ry, 0, 360)], True)])
    return shape.at(turn=turn, about=(x, y)) if turn else shape


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """A part of a circle, between clockwise angles from the right."""
    return Shape([Contour([polar(radius, start, x, y), *elliptic(x, y, radius, radius, start, end - start)], False)])


def rect(left, top, width, height, radius=0):
    right, bottom, r = left + width, top + height, min(radius, width / 2, height / 2)
    if not r:
        return polygon((left, top), (right, top), (right, bottom), (left, bottom))
    points = [(left + r, top)]
    for x, y, angle in (right - r, top + r, 270), (right - r, bottom - r, 0), (left + r, bottom - r, 90), (left + r, top + r, 180):
        points += straight(points[-1], polar(r, angle, x, y)) + elliptic(x, y, r, r, angle, 90)
    return Shape([Contour(points, True)])


def line(*points):
    """Straight lines through points, left open."""
    return Shape([Contour([points[0], *(p for a, b in itertools.pairwise(points) for p in straight(a, b))], False)])


def polygon(*points, radius=0):
    """Straight sides, with the corners rounded off over `radius`."""

    def towards(corner, other):
        return between(corner, other, min(0.5, radius / (math.dist(corner, other) or 1)))

    result = [towards(points[-1], points[0])]
    for i, corner in enumerate(points):
        enter, leave = towards(corner, points[i - 1]), towards(corner, points[(i + 1) % len(points)])
        result += straight(result[-1], enter) + (quadratic(enter, corner, leave) if radius else [])
    return Shape([Contour(result, True)])


def blob(*points):
    """A smooth closed shape through points. (x, y, 0) makes a point a sharp corner."""
    return Shape([spline(points, True)])


def curve(*points):
    """A smooth open line through points."""
    return Shape([spline(points, False)])


def symmetric(*points):
    """A blob from its right half, top to bottom, mirrored in x = 0."""
    return blob(*points, *((-x, *rest) for x, *rest in reversed(points) if x))


def taper(*points):
    """A smooth band along (x, y, thickness) points with round ends: tails, necks, horns and blades."""
    sides = [], []
    for i, (x, y, thickness) in enumerate(points):
        nx, ny = normal(points[max(i - 1, 0)][:2], points[min(i + 1, len(points) - 1)][:2])
        half = max(thickness, 0.2) / 2
        tip = {0: -1, len(points) - 1: 1}.get(i)
        for side, sign in zip(sides, (1, -1)):
            side.append((x + nx * half * sign, y + ny * half * sign))
        if tip:
            sides[0].insert(len(sides[0]) if tip > 0 else 0, (x + ny * half * tip, y - nx * half * tip))
    return blob(*sides[0], *reversed(sides[1]))


def star(x, y, radius, points=5, inner=0.5, rounding=0.16):
    corners = (polar(radius * (inner if i % 2 else 1), 180 * i / points - 90, x, y) for i in range(2 * points))
    return polygon(*corners, radius=radius * rounding)


def scallop(x, y, rx, ry, bumps=9, depth=0.6):
    """An oval with a bumpy edge: foliage, smoke, wool, rosettes."""
    corners = [(x + rx * u, y + ry * v) for u, v in (polar(1, 360 * (i + 0.5) / bumps - 90) for i in range(bumps))]
    points = [corners[0]]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        (nx, ny), rise = normal(b, a), math.dist(a, b) * depth * 0.8
        points += [(px + nx * rise, py + ny * rise) for px, py in (between(a, b, 0.05), between(a, b, 0.95))] + [b]
    return Shape([Contour(points, True)])


def heart(x, y, radius):
    return path("M0-.45C.25-1.1 1-.9 1-.25C1 .3 .35 .65 0 .95C-.35 .65-1 .3-1-.25C-1-.9-.25-1.1 0-.45Z").at(x, y, radius)


def drop(x, y, radius):
    """A drop of water, point up, whose round part is centred on (x, y)."""
    return path("M0-1.8C.35-1.1 1-.6 1 0A1 1 0 0 1-1 0C-1-.6-.35-1.1 0-1.8Z").at(x, y, radius)


def petal(x, y, length, width, turn=0):
    """A pointed leaf shape that grows upward from (x, y)."""
    return path("M0 0C-.75-.2-.6-.75 0-1C.6-.75.75-.2 0 0Z").at(x, y, (width, length), turn)


def spiral(x, y, radius, turns=2):
    steps = round(turns * 8)
    return curve(*(polar(radius * (i + 1) / (steps + 1), 45 * i, x, y) for i in range(steps + 1)))


def wavy(left, right, y, height, waves, bottom=None):
    """A wavy line; with `bottom`, the area between it and that level."""
    points = [(left + (right - left) * i / (2 * waves), y + height * (-1) ** i) for i in range(2 * waves + 1)]
    if bottom is None:
        return curve(*points)
    return blob((*points[0], 0), *points[1:-1], (*points[-1], 0), (right, bottom, 0), (left, bottom, 0))
