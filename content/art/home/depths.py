"""What looms in the far water of each pond, in one colour. The picture is WIDTH x DEPTH, and FLOOR is the far bed."""

from kit import *

WIDTH, DEPTH, FLOOR = 1280, 960, 660


def lily_stems(colour):
    def stem(x, k):
        return curve((x, 20), (x + 22, 180), (x - 18, 380), (x + 14, FLOOR)).stroke(colour, 7, 0.5) + ellipse(x, 40, 56 + 30 * k, 15).flat(colour, 0.8)

    boot = path("M-30-130H30V-50Q96-44 96 0H-36Z").at(760, FLOOR - 70, 0.8, -12).flat(colour)
    return group([stem(x, k) for x, k in ((110, 0.6), (200, 0.1), (1080, 0.3), (1190, 0.9))], boot)


def willow_roots(colour):
    def root(x, reach, side):
        fork = taper((x + 12 * side, reach * 0.36, 18), (x + 70 * side, reach * 0.5, 12), (x + 84 * side, reach * 0.76, 2))
        return union(taper((x, 0, 60), (x + 16 * side, reach * 0.35, 30), (x - 20 * side, reach * 0.7, 17), (x + 8 * side, reach, 3)), fork)

    stones = [rect(x - 52, 20, 104, FLOOR, 44).ink(colour, None, marks=[wavy(x - 60, x + 60, y, 6, 1).stroke(WHITE, 5, 0.12) for y in range(150, FLOOR, 120)]) for x in (560, 790)]
    return group(group(stones).faded(0.45), [root(*r).flat(colour) for r in ((50, 460, 1), (200, 330, -1), (350, 380, 1), (960, 400, -1), (1110, 300, 1), (1240, 470, -1))])


def mill_wheel(colour):
    x, y = 800, 90
    wheel = group(circle(x, y, 300).stroke(colour, 30), circle(x, y, 210).stroke(colour, 16), circle(x, y, 50).flat(colour), rect(x - 9, y, 18, 300).around(8, x, y).flat(colour), rect(x - 24, y + 290, 48, 64, 6).around(20, x, y).flat(colour))
    bricks = [rect(left - 46 * (row % 2), 40 + 52 * row, 84, 44, 8) for row in range(13) for left in range(0, 150 + 17 * row, 92)]
    return group(wheel.faded(0.75), union(bricks).flat(colour, 0.6))


def sunken_arcade(colour):
    arches = union(path(f"M{x - 76} {FLOOR}V430a76 76 0 0 1 152 0V{FLOOR}Z") for x in range(0, WIDTH + 1, 213))
    rail = [rect(0, 250, WIDTH, 14), *[rect(x, 256, 14, 50) for x in range(10, WIDTH, 43)], rect(0, 300, WIDTH, FLOOR - 300)]
    lights = [glow(x, 60 + 60 * k, 110 + 50 * k, "#ffc27a", 0.6) for x, _, k in scatter(7, 0, 0, WIDTH, 1)]
    return group(union(rail).flat(colour).without(arches).faded(0.7), lights)


def canyon(colour):
    def wall(x, lean, half):
        shape = blob((x - half, 0, 0), (x - half * 0.6 + lean, 200), (x - half * 0.9, 400), (x - half * 1.3, FLOOR, 0), (x + half * 1.3, FLOOR, 0), (x + half * 0.6, 420), (x + half * 0.7 + lean, 220), (x + half, 0, 0))
        return shape.ink(vertical("#f0a488", (0.45, "#b98496"), colour), None, marks=[wavy(x - 200, x + 200, y, 9, 2).stroke(PLUM, 14, 0.14) for y in range(90, FLOOR, 84)])

    eddies = [spiral(x, y, r, 2).stroke(WHITE, 6, 0.2) for x, y, r in ((560, 300, 60), (760, 190, 40), (1080, 380, 46))]
    return group(wall(60, 20, 130), wall(1240, -20, 120), wall(340, -20, 70).faded(0.6), wall(950, 24, 80).faded(0.6), eddies)


def icicles(colour):
    def spike(x, length, half):
        return polygon((x - half, 0), (x + half, 0), (x + half * 0.4, length * 0.55), (x, length), (x - half * 0.6, length * 0.5), radius=6)

    bergs = [mountain(x, FLOOR, 380, 260 + 140 * k, colour, lighter(colour, 0.3)) for x, _, k in scatter(6, 0, 0, WIDTH, 1, 4)]
    return group(group(bergs).faded(0.7), [spike(x, 120 + 220 * k * k, 30 + 22 * k).flat(vertical(clear(WHITE, 0.75), clear(WHITE, 0.2))) for x, _, k in scatter(17, 0, 0, WIDTH, 1)])


def wreck(colour):
    hull = path("M-230-130Q-60-84 190-110L260-170L250-110Q220-10 150 0H-190Z")
    rigging = union(rect(-60, -400, 16, 320), rect(-150, -330, 196, 11), rect(90, -270, 13, 180), path("M-140-320H36Q50-250 20-200L-10-230L-50-190L-80-236L-130-206Q-116-260-140-320Z"))
    ports = union(circle(x, -62, 13) for x in (-120, -50, 20, 90))
    return (hull | rigging).flat(colour).without(ports).at(660, FLOOR - 120, turn=-9)


def colonnade(colour):
    def column(x, top):
        return [rect(x - 30, top, 60, FLOOR - top).ink(colour, None, marks=path(f"M{x - 12} {top}V{FLOOR}M{x + 12} {top}V{FLOOR}").stroke(WHITE, 5, 0.2)), rect(x - 46, top - 20, 92, 24, 10).flat(colour)]

    bow = [arc(640, 760, 560 - 24 * i, 190, 350).stroke(tint, 25) for i, tint in enumerate((PINK, ORANGE, YELLOW, LEAF, WATER, VIOLET))]
    drifts = [cloud(x, y, 0.8 + 0.6 * k).faded(0.3) for x, y, k in scatter(6, 0, 160, WIDTH, 300, 3)]
    return group(group(bow).faded(0.22), group(column(x, top) for x, top in ((120, 300), (400, 380), (880, 340), (1150, 260))).faded(0.6), drifts)
