"""What the dia shop sells: ever larger hoards of dia, and of the tickets that come with them."""

from art.common.emblems import diamond, ticket
from kit import *


def heap(rows, y=0, size=0.42):
    """A pyramid of stones whose lowest row lies at y."""
    return [
        diamond().at((i - (count - 1) / 2) * 78 * size, y - (rows - count) * 52 * size, size, (i * 37 + count * 23) % 50 - 25)
        for count in range(1, rows + 1) for i in range(count)
    ]


def jar():
    glass = path("M-34-56H34V-44Q56-34 56-6V42Q56 58 40 58H-40Q-56 58-56 42V-6Q-56-34-34-44Z")
    return [glass.ink(ICE, marks=[heap(3, 34), path("M-42-8V26").stroke(WHITE, 6, 0.8)]), rect(-40, -70, 80, 20, 7).paint(WOOD, shine=0)]


def creel():
    weave = [curve((-70, y), (0, y + 8), (70, y)).stroke(darker(STRAW), 3) for y in (18, 34, 50)] + [line((x, 0), (x * 0.8, 70)).stroke(darker(STRAW), 3) for x in range(-48, 49, 24)]
    return [arc(0, 0, 66, 180, 360).tube(ROPE, 7), heap(3, -8, 0.48), path("M-70 2H70L56 66H-56Z").paint(STRAW, marks=weave, shine=0), rect(-76, -4, 152, 15, 7).paint(ROPE, shine=0)]


def rowing_boat():
    hull = path("M-104-6Q0 12 104-12Q92 56 50 58H-60Q-96 50-104-6Z")
    return [line((40, 0), (96, -74)).tube(WOOD, 7), heap(5, -2, 0.44), hull.paint(CORAL, marks=curve((-104, 14), (0, 24), (104, 8)).stroke(CREAM, 10), shine=0),
            wavy(-110, 110, 56, 5, 5).tube(WATER, 7, width=4)]


def present(colour, ribbon, rows):
    return [
        rect(-58, -14, 116, 22, 6).paint(colour, shine=0, marks=rect(-10, -20, 20, 40).flat(ribbon)).at(56, -44, turn=48), heap(rows, -10, 1.2 / rows),
        rect(-52, 0, 104, 66, 8).paint(colour, shine=0, marks=rect(-10, 0, 20, 70).flat(ribbon)),
        petal(0, 22, 36, 26, 72).ink(ribbon, width=4).mirrored(), circle(0, 22, 8).ink(ribbon, width=4),
    ]


def fan(count):
    return [ticket().at(0, -50, 0.8, -76).at(turn=(i - (count - 1) / 2) * min(24, 110 / count), about=(0, 20)) for i in range(count)]


# By kind: the hoard, how much of its picture it fills, and the tickets in its fan.
PACKS = {
    1: (diamond(), 0.6, 1), 2: (heap(2, size=0.6), 0.8, 2), 3: (jar(), 0.9, 3), 4: (creel(), 1, 5), 5: (rowing_boat(), 1, 7),
    11: (present(TEAL, YELLOW, 2), 0.9, 2), 12: (present(RED, CREAM, 3), 1, 4),
}

for kind, (hoard, share, tickets) in PACKS.items():
    width, height = 150 * share, 130 * share
    picture(f"diamond_shop_purchase_icon_diamond_{kind}", 156, 136, group(hoard).fitted(78 - width / 2, 68 - height / 2, width, height),
            sparkle(78 - width * 0.42, 68 - height * 0.36, 10, WHITE, GOLD))
    icon(f"diamond_shop_purchase_icon_ticket_{kind}", 150, 112, fan(tickets))
