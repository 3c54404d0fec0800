"""Things that many pictures share. What stands on the ground is placed by its foot; `line=None` suits the distance."""

import random

from .art import group
from .geometry import polar
from .palette import (
    BARK, CORAL, GREEN, INK, LEAF, MOSS, PINE, PINK, ROPE, SLATE, STONE, WHITE, WOOD, YELLOW, CREAM, SKY,
    clear, darker, glassy, lighter, radial, vertical,
)  # fmt: skip
from .shapes import arc, blob, circle, curve, ellipse, path, petal, polygon, rect, scallop, taper, union


def scatter(count, left, top, width, height, seed=1):
    """Well spread (x, y, k) from left to right, the same at every build; k, from 0 to 1, is for varying them."""
    dice = random.Random(seed)
    rows = dice.sample(range(count), count)
    return [(left + width * (i + dice.random()) / count, top + height * (row + dice.random()) / count, dice.random()) for i, row in enumerate(rows)]


def backdrop(width, height, fill):
    return rect(0, 0, width, height).flat(fill)


def ridge(width, y, bottom, rise=40, humps=3, seed=1):
    """The shape of rolling land about the level y. Its ends meet, so it can scroll without a seam."""
    dice, step = random.Random(seed), width / (2 * humps)
    levels = [y + rise * (-1) ** (i + seed) * dice.uniform(0.35, 1) for i in range(2 * humps)]
    crest = [(i * step, levels[i % len(levels)]) for i in range(-2, 2 * humps + 3)]
    return blob(*crest, (crest[-1][0], bottom + 20, 0), (crest[0][0], bottom + 20, 0))


def hills(width, y, bottom, colour, rise=40, humps=3, seed=1, line=None):
    land = ridge(width, y, bottom, rise, humps, seed)
    return land.ink(lighter(colour, 0.22), line, marks=land.at(6, 12).flat(vertical(colour, darker(colour, 0.1))))


def mountain(x, y, width, height, colour=STONE, snow=WHITE, line=None):
    cap = path("M-.5-1.1H.5V-.6L.16-.68L.08-.58L0-.69L-.09-.59L-.16-.68L-.5-.6Z").at(x, y, (width, height))
    flank = path("M0-1.1L.05-.6L-.02-.4L.14 0H.6V-1.1Z").at(x, y, (width, height))
    peak = path("M-.5 0L-.06-.94Q0-1.05 .06-.94L.5 0Z").at(x, y, (width, height))
    return peak.ink(colour, line, marks=[snow and cap.flat(snow), flank.flat(SLATE, 0.16)])


def cloud(x, y, scale=1, colour=WHITE, line=None):
    shape = path("M-78 26C-112 26-110-16-76-14C-76-46-38-54-24-34C-10-72 52-64 50-22C80-34 92-8 86 0C112 4 106 26 84 26Z").at(x, y, scale)
    return shape.ink(colour, line, marks=ellipse(x + 12 * scale, y + 32 * scale, 110 * scale, 20 * scale).flat(SKY, 0.4))


def bush(x, y, scale=1, colour=GREEN, line=PINE):
    shape = path("M-62 0C-88-10-78-50-50-46C-48-80-6-88 6-64C28-82 60-64 52-40C82-40 84-4 62 0Z").at(x, y, scale)
    tufts = path("M-36-30q8 9 17 1M10-42q8 9 17 1M20-18q8 9 17 1").at(x, y, scale)
    return shape.paint(colour, line, marks=tufts.stroke(darker(colour), 4 * scale, 0.6), shine=bool(line))


def tree(x, y, scale=1, colour=LEAF, line=PINE, trunk=BARK):
    stem = path("M-26 0Q-10-20-13-130H13Q10-20 26 0Z").at(x, y, scale)
    crown = scallop(0, -170, 84, 70, 9, 0.5).at(x, y, scale)
    tufts = path("M-50-160q10 12 22 2M4-196q10 12 22 2M16-146q10 12 22 2").at(x, y, scale)
    leaves = crown.paint(colour, line, marks=tufts.stroke(darker(colour), 4 * scale, 0.5), shade=1.4, shine=0)
    return stem.paint(trunk, line and INK, shine=0) + leaves


def pine(x, y, scale=1, colour="#3f9d7c", line=PINE):
    tiers = (polygon((0, top - 100), (half, top), (-half, top), radius=14) for top, half in ((-30, 78), (-82, 62), (-130, 46)))
    stem = rect(-11, -40, 22, 40, 4).at(x, y, scale).ink(BARK, line and INK)
    return stem + [tier.at(x, y, scale).paint(colour, line, shine=0) for tier in tiers]


def rock(x, y, scale=1, colour=STONE, line=SLATE):
    return path("M-70 0C-76-44-44-76-4-76C40-76 74-44 72 0Z").at(x, y, scale).paint(colour, line, shade=1.4, shine=bool(line))


def kelp(x, y, scale=1, colour=GREEN, line=PINE, flip=False):
    blade = path("M0 0C-34-60 22-100-8-160C-26-200 4-236 14-262C40-214 16-192 32-150C52-94 2-62 24 0Z")
    rib = path("M12-10C-6-70 34-104 12-160").at(x, y, scale, flip=flip)
    return blade.at(x, y, scale, flip=flip).ink(colour, line) + rib.stroke(WHITE, 4, 0.22)


def grass(x, y, scale=1, colour=LEAF, line=MOSS):
    tuft = path("M-18 0Q-20-18-32-30Q-14-26-8-12Q-8-34 2-48Q10-30 9-12Q16-26 32-30Q20-16 18 0Z")
    return tuft.at(x, y, scale).ink(colour, line, 4)


def reeds(x, y, scale=1, colour=GREEN, line=PINE):
    """A clump of bulrushes."""
    stalks = [
        [curve((dx / 4, 0), (dx / 2, top / 2), (dx, top - 36)).tube(colour, 4, line or colour, 2.5), ellipse(dx * 0.88, top, 9, 26, dx / 4).paint(BARK, line and INK, 4)]
        for dx, top in ((-22, -150), (20, -180))
    ]
    blades = (taper((dx / 5, 0, 10), (dx / 2, top * 0.6, 15), (dx, top, 1)).ink(colour, line, 4) for dx, top in ((-58, -110), (56, -124), (2, -130)))
    return group(stalks, blades).at(x, y, scale)


def leaf(x, y, length=60, turn=0, colour=LEAF, line=INK):
    rib = path("M0-.08V-.68").at(x, y, length, turn).stroke(darker(colour), max(2, length / 20), 0.7)
    return petal(x, y, length, length * 0.58, turn).paint(colour, line, 4, marks=rib, shine=0)


def flower(x, y, radius=20, colour=PINK, heart=YELLOW, line=INK, petals=5):
    width = min(4, radius / 6)
    bloom = scallop(x, y, radius * 0.62, radius * 0.62, petals, 1).ink(colour, line, width)
    return bloom + circle(x, y, radius * 0.3).ink(heart, line, width * 0.8)


def lily_pad(x, y, radius=60, colour=LEAF, line=PINE):
    size = radius, radius * 0.42
    veins = path("M0 0L-.7-.3M0 0L-.1-.7M0 0L.65-.35M0 0L-.5 .5").at(x, y, size).stroke(lighter(colour), 3, 0.8)
    return path("M0 0L.72 .69A1 1 0 1 0 .34 .94Z").at(x, y, size).paint(colour, line, 4, marks=veins, shine=0)


def cottage(x, y, scale=1, wall=CREAM, roof=CORAL, line=INK):
    return group(
        rect(30, -176, 24, 60, 3).paint(STONE, line, shine=0),
        rect(-70, -100, 140, 100, 5).paint(wall, line, shine=0),
        polygon((-96, -88), (-56, -160), (56, -160), (96, -88), radius=10).paint(roof, line, marks=path("M-70-112H70M-56-136H56").stroke(darker(roof), 3, 0.5), shine=0),
        path("M-48 0V-42a19 19 0 0 1 38 0V0Z").ink(WOOD, line, 4),
        rect(14, -66, 36, 34, 6).ink(SKY, line, 4, marks=path("M32-66v34M14-49h36").stroke(line or wall, 3)),
    ).at(x, y, scale)


def plank(left, top, width, height, colour=WOOD, line=INK, seed=1):
    """A board with its grain along the longer side."""
    reach = (min(width * 0.25, 70), 0) if width > height else (0, min(height * 0.25, 70))
    spots = scatter(max(2, int(max(width, height) / 50)), left + 6, top + 6, width - 12 - reach[0], height - 12 - reach[1], seed)
    grain = [path(f"M{x} {y}l{reach[0]} {reach[1]}").stroke(darker(colour), 3, 0.45) for x, y, _ in spots]
    return rect(left, top, width, height, 8).paint(colour, line, marks=grain, shine=0)


def ripples(left, top, width, height, count=10, colour=WHITE, seed=1):
    """Glints on a surface of water, longer towards the viewer."""
    marks = (path("M-1 0Q-.5 .2 0 0Q.5 .2 1 0").at(x, y, 14 + 22 * (y - top) / height + 8 * k) for x, y, k in scatter(count, left, top, width, height, seed))
    return union(marks).stroke(colour, 4, 0.5)


def light_shafts(width, depth, count=3, seed=1):
    """Sunlight slanting down through water."""
    light = vertical(clear(WHITE, 0.38), clear(WHITE))
    return group(
        polygon((x, 0), (x + 50 + 60 * k, 0), (x - 70 + 90 * k, depth * (0.8 + 0.2 * k)), (x - 160, depth * (0.8 + 0.2 * k))).flat(light)
        for x, _, k in scatter(count, 40, 0, width, 1, seed)
    )


def bubble(x, y, radius=12):
    width = max(1.5, radius * 0.13 + 0.8)
    return group(circle(x, y, radius).flat(WHITE, 0.18), circle(x, y, radius).stroke(WHITE, width, 0.7), arc(x, y, radius * 0.6, 195, 260).stroke(WHITE, width))


def sparkle(x, y, radius=16, colour=WHITE, line=None):
    return path("M0-1Q.14-.14 1 0Q.14 .14 0 1Q-.14 .14-1 0Q-.14-.14 0-1Z").at(x, y, radius).ink(colour, line, 3)


def glow(x, y, radius, colour=WHITE, opacity=0.9):
    return circle(x, y, radius).flat(radial(clear(colour, opacity), (0.45, clear(colour, opacity * 0.45)), clear(colour)))


def sunburst(x, y, radius, colour=WHITE, rays=12):
    """Rays that fade outward."""
    wedges = polygon((x, y), polar(radius, -90 / rays, x, y), polar(radius, 90 / rays, x, y)).around(rays, x, y)
    return circle(x, y, radius).flat(radial(colour, (0.4, clear(colour, 0.75)), clear(colour))).clipped(wedges)


def ground_shadow(x, y, radius):
    return ellipse(x, y, radius, radius * 0.17).flat(INK, 0.17)


def glass_float(x, y, radius=36, colour=YELLOW):
    """A glass fishing float in its rope net."""
    net = path("M0-36C-24-14-24 14 0 36C24 14 24-14 0-36M-36-15L36 15M-36 15L36-15").at(x, y, radius / 36)
    loop = circle(x, y - radius * 1.14, radius * 0.2).tube(ROPE, radius * 0.09, width=2.5)
    return loop + circle(x, y, radius).paint(glassy(colour), marks=net.stroke("#9a6530", radius * 0.1), shade=0)
