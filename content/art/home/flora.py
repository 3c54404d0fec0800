"""What grows and lies on the ponds' beds. Each stands with its foot at the origin; `edge=None` suits the distance.

Plants are (colour, edge) and about 260 high; relics are (edge) and about 180 wide; litter is about 40.
"""

import math

from kit import *

PEWTER, TERRACOTTA, GRANITE, FROST, LAMPLIGHT = "#a9bccb", "#e08a5a", "#a7a3c4", "#bfe9fa", "#ffe9a0"


def rim(colour):
    """Under water a thing is outlined in its own colour, deepened."""
    return mix(colour, "#14304a", 0.58)


# Plants


def wrack(colour, edge):
    return kelp(-6, 0, 1.25, colour, edge) + kelp(62, 6, 0.82, lighter(colour, 0.12), edge, flip=True)


def ribbon_grass(colour, edge):
    def blade(x, height, lean, fill):
        spine = [(x + lean * t * t + 13 * math.sin(t * 7 + x), -height * t, width) for t, width in ((0, 15), (0.25, 23), (0.5, 24), (0.75, 19), (1, 3))]
        return taper(*spine).ink(fill, edge, 4) + curve(*[point[:2] for point in spine[:4]]).stroke(WHITE, 3, 0.22)

    return group(blade(-4, 330, 44, darker(colour, 0.1)), blade(-26, 230, -22, colour), blade(24, 250, 70, colour), blade(4, 160, 20, lighter(colour, 0.2)))


def hornwort(colour, edge):
    def frond(height, lean):
        steps = height // 34
        at = [(lean * (i / steps) ** 2, -height * i / steps) for i in range(steps + 1)]
        leaves = [petal(x, y, 56 - 22 * i / steps, 22, lean * 0.3 * i / steps + turn) for i, (x, y) in enumerate(at[1:]) for turn in (-58, 58)]
        body = union(leaves, petal(*at[-1], 44, 20, lean * 0.4), taper(*[(x, y, 9) for x, y in at]))
        return body.ink(colour, edge, 4) + curve(*at).stroke(darker(colour, 0.2), 4)

    return frond(280, -26) + frond(170, 48).at(46, 4)


def lamp_lilies(colour, edge):
    def bud(x, y, tint):
        cup = [petal(x, y + 16, 52, 30, turn).ink(fill, edge, 3.5) for turn, fill in ((-32, tint), (32, tint), (0, LAMPLIGHT))]
        return [curve((x * 0.2, 0), (x * 0.3 + 12, y * 0.5), (x, y + 12)).tube(colour, 7, edge or colour, 3.5), glow(x, y - 10, 66, LAMPLIGHT, 0.55), cup]

    fans = [petal(0, 2, 110, 44, turn).paint(colour, edge, 4, shine=0) for turn in (-38, 36, -4)]
    return group(bud(-34, -270, PINK), bud(48, -190, ORANGE), fans)


def fiddleheads(colour, edge):
    def crook(x, height, side):
        return path(f"M{x} 0C{x - 10 * side} {-height * 0.5} {x - 26 * side} {-height} {x + 24 * side} {-height}c{40 * side} 0 {44 * side} 56 {8 * side} 58c{-24 * side} 0 {-22 * side} -30 {-2 * side} -28").tube(colour, 13, edge or colour, 4)

    blades = [petal(0, 2, 96, 36, turn).paint(lighter(colour, 0.15), edge, 4, shine=0) for turn in (-48, 46, -14, 16)]
    return group(crook(4, 290, 1), crook(-14, 190, -1), blades)


def ice_spires(colour, edge):
    def spire(x, height, half, turn):
        shape = polygon((-half * 0.7, 8), (-half, -height * 0.74), (0, -height), (half, -height * 0.74), (half * 0.7, 8), radius=5)
        facets = [polygon((0, -height), (half, -height * 0.74), (half, 8), (4, 8)).flat(BLUE, 0.22), line((-half * 0.5, -height * 0.7), (-half * 0.4, -height * 0.4)).stroke(WHITE, 6, 0.8)]
        return shape.ink(colour, edge, 4, marks=facets).at(x, 0, turn=turn)

    return group(spire(-26, 170, 24, -17), spire(0, 290, 34, 2), spire(30, 130, 22, 22), sparkle(26, -250, 16))


def staghorn(colour, edge):
    limbs = (
        ((0, 0, 34), (-4, -90, 28), (6, -170, 24), (-4, -250, 20)),
        ((-2, -60, 24), (-50, -96, 23), (-62, -176, 19)),
        ((0, -104, 22), (48, -132, 22), (58, -206, 18)),
        ((-54, -108, 16), (-84, -118, 16), (-96, -144, 14)),
        ((4, -36, 20), (56, -56, 19), (76, -98, 16)),
    )
    pores = [circle(x, y, 3.5).flat(lighter(colour, 0.5)) for limb in limbs for x, y, _ in limb[1:]]
    return union(taper(*limb) for limb in limbs).paint(colour, edge, 4, marks=pores, shine=0)


def star_grass(colour, edge):
    stems = ((-44, -200, 24, YELLOW), (6, -290, 30, "#ffb7d0"), (52, -160, 21, WHITE))
    heads = [[curve((x * 0.2, 0), (x * 0.2 - 14, y * 0.5), (x, y)).tube(colour, 6, edge or colour, 3.5), glow(x, y, r * 2, WHITE, 0.5), star(x, y, r, inner=0.56).paint(tint, edge, 4)] for x, y, r, tint in stems]
    return group(heads, [petal(0, 2, 100, 34, turn).paint(colour, edge, 4, shine=0) for turn in (-42, 40, -10, 18)])


def chimney(height, colour, edge):
    """A vent, whose mouth is `height` above its foot."""
    stack = blob((-52, 6, 0), (-30, -height * 0.35), (-24, -height * 0.75), (-30, -height, 0), (30, -height, 0), (23, -height * 0.7), (33, -height * 0.3), (56, 6, 0))
    rings = [wavy(-60, 60, -height * level, 4, 2).stroke(darker(colour, 0.14), 6) for level in (0.25, 0.5, 0.75)]
    return stack.paint(colour, edge, 4, marks=rings, shine=0) + ellipse(0, -height, 32, 11).ink(lighter(colour, 0.2), edge, 4) + ellipse(0, -height, 19, 5).flat(darker(colour, 0.55))


# Relics


def watering_can(edge):
    return group(
        path("M-46-96C-110-110-104-30-50-30").tube(PEWTER, 10, edge),
        taper((40, -26, 26), (80, -66, 18), (106, -100, 14)).paint(PEWTER, edge, shine=0),
        ellipse(112, -108, 24, 12, 42).paint(GOLD, edge, marks=[circle(112 + d, -108 + d, 2.5).flat(edge) for d in (-9, 0, 9)], shine=0),
        polygon((-58, 0), (-48, -112), (44, -112), (54, 0), radius=9).paint(PEWTER, edge, marks=[rect(-60, y, 120, 7).flat(darker(PEWTER, 0.15)) for y in (-94, -24)] + [flower(-2, -56, 20, CREAM, line=None)]),
    ).at(turn=-9)


def hollow_log(edge):
    grain = path("M-84-58H-10M-50-36H44M-88-18H-30M6-62H50").stroke(darker(WOOD), 4, 0.6)
    moss = scallop(-34, -84, 54, 14, 9).flat(LEAF)
    return group(
        taper((-20, -66, 30), (-40, -112, 22)).paint(WOOD, edge, shine=0),
        rect(-112, -82, 210, 82, 30).paint(WOOD, edge, marks=[grain, moss], shine=0),
        ellipse(78, -41, 29, 41).ink(STRAW, edge) + ellipse(79, -41, 17, 28).flat("#3a3324") + eyes(79, -44, 14, 4).tinted(WHITE),
    ).at(turn=4)


def millstone(edge):
    stone = "#cfc6b0"
    furrows = line((0, -24), (34, -62)).around(10).stroke(darker(stone), 4, 0.6)
    wheel = circle(14, 2, 76).ink(darker(stone, 0.2), edge) + circle(0, 0, 76).paint(stone, edge, marks=furrows) + rect(-16, -16, 32, 32, 5).ink("#54503f", edge)
    return wheel.at(0, -58, turn=14).clipped(rect(-100, -150, 200, 154))


def stone_lantern(edge):
    return group(
        glow(0, -104, 120, LAMPLIGHT, 0.6),
        path("M-52 0Q-48-58 0-62Q48-58 52 0H28Q22-30 0-30Q-22-30-28 0Z").paint(GRANITE, edge, shine=0),
        rect(-34, -132, 68, 62, 6).paint(GRANITE, edge, marks=rect(-19, -120, 38, 36, 8).ink(LAMPLIGHT, edge, 4), shine=0),
        rect(-46, -76, 92, 16, 6).paint(GRANITE, edge, shine=0),
        circle(0, -178, 11).ink(GRANITE, edge),
        path("M-78-134Q-30-138-8-172H8Q30-138 78-134Q66-120 46-124H-46Q-66-120-78-134Z").paint("#7f7bb0", edge),
    )


def ammonite(edge):
    bone = "#fbe6c4"
    ribs = line((0, -34), (0, -58)).around(16, 0, 0).stroke(darker(bone), 3.5, 0.6)
    shell = circle(0, 0, 56).paint(bone, edge, 4, marks=[ribs, spiral(0, 0, 44, 2.2).stroke(darker(bone, 0.4), 5)])
    return blob((-104, 0, 0), (-92, -90), (-20, -146), (70, -118), (104, 0, 0)).paint("#c9683f", edge) + shell.at(0, -68)


def sledge(edge):
    runner = path("M-96 0H70C116 0 116-56 82-52").tube(GOLD, 8, edge)
    struts = path("M-62-2V-40M38-2V-40").tube(BARK, 9, edge)
    return group(struts, runner, plank(-96, -62, 166, 26, RED, edge), scallop(-24, -68, 50, 9, 9).ink(WHITE, edge, 4)).at(0, -14, turn=-12)


def anchor(edge):
    iron = "#e0a84a"
    flukes = polygon((-84, -84), (-46, -58), (-82, -40), radius=3).mirrored()
    body = union(rect(-10, -168, 20, 160, 6), rect(-48, -146, 96, 17, 8), taper((-70, -58, 14), (-46, -20, 19), (0, -4, 22), (46, -20, 19), (70, -58, 14)), flukes)
    rope = curve((0, -182), (34, -160), (-20, -108), (22, -74), (-30, -40)).tube(ROPE, 7, edge, 3)
    return group(circle(0, -184, 16).tube(iron, 9, edge), body.paint(iron, edge, shine=0), rope).at(turn=14)


def spring_urn(edge):
    marble = "#fdf3fa"
    band = [rect(-70, -92, 140, 22).flat(VIOLET), wavy(-70, 70, -81, 5, 5).stroke(WHITE, 4)]
    urn = symmetric((0, -150, 0), (38, -150, 0), (26, -128), (58, -84), (40, -30), (20, -14), (34, 0, 0), (0, 0, 0))
    fizz = [bubble(x, y, r) for x, y, r in ((-8, -172, 10), (14, -204, 14), (-10, -240, 9))]
    return group(path("M34-126C84-136 84-84 56-78").tube(GOLD, 7, edge, 4).mirrored(), urn.paint(marble, edge, marks=band), rect(-44, -158, 88, 14, 7).paint(GOLD, edge, 4), fizz)


# Litter: (colour)


def pebbles(colour):
    return group(ellipse(x, y, r, r * 0.66).paint(fill, rim(colour), 3.5) for x, y, r, fill in ((-10, -9, 17, colour), (15, -4, 11, lighter(colour))))


def cockle(colour):
    ribs = path("M0 0L-13-26M0 0V-30M0 0L13-26").stroke(darker(colour), 2.5, 0.6)
    return path("M-7 2L-22-16C-24-38 24-38 22-16L7 2Z").paint(colour, rim(colour), 3.5, marks=ribs, shine=0).at(turn=16)


def starfish(colour):
    spots = circle(0, -11, 2.2).around(5).flat(CREAM)
    return star(0, 0, 26, inner=0.48, rounding=0.3).paint(colour, rim(colour), 3.5, marks=spots, shine=0).at(0, -10, (1, 0.75), 12)


def wish_coins(colour):
    return group(ellipse(x, y, 15, 9, turn).ink(colour, BROWN, 3, marks=rect(x - 3, y - 2, 7, 5).flat(BROWN)) for x, y, turn in ((-10, -6, -8), (13, -2, 12)))


def fallen_leaf(colour):
    return leaf(-20, -4, 46, 76, colour, rim(colour))
