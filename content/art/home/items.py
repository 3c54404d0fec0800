"""The items of the bag and the packs of coins."""

from art.common.emblems import FISH_MARK, coin, pennant, vim_star
from art.events.props import stillrock
from kit import *


def bramcola():
    glass = path("M-10-62H10C10-34 27-30 27-6C27 10 21 16 24 32C28 58 24 62 0 62C-24 62-28 58-24 32C-21 16-27 10-27-6C-27-30-10-34-10-62Z")
    inside = [rect(-30, -36, 60, 100).flat("#6fce7a"), [circle(x, y, 3).flat(WHITE, 0.8) for x, y in ((8, -22), (-6, -28), (-8, 46), (10, 38))], rect(-30, -8, 60, 34).ink(CORAL, width=3), FISH_MARK.at(0, 9, 0.62).flat(CREAM)]
    return group(glass.paint("#d5f5e3", marks=inside), rect(-15, -70, 30, 12, 4).ink(RED, width=4)).at(turn=12) + bubble(38, -52, 7) + bubble(46, -28, 5)


def vim_tonic():
    flask = path("M-13-50H13V-28C62-8 50 56 0 56C-50 56-62-8-13-28Z")
    return group(rect(-11, -68, 22, 22, 5).paint(ROPE, width=4), flask.paint("#fff1dc", marks=wavy(-50, 50, -10, 3, 2, 60).flat(ORANGE)), rect(-19, -54, 38, 11, 5).ink("#fff1dc", width=4), vim_star().at(0, 20, 0.48), sparkle(42, -34, 12, WHITE, GOLD))


def league_drink():
    can = rect(-32, -44, 64, 102, 12).paint(BLUE, marks=wavy(-40, 40, 38, 4, 2, 60).flat(WHITE))
    return group(line((8, -46), (14, -70), (34, -76)).tube(CORAL, 5, width=3.5), can, rect(-29, -52, 58, 12, 5).ink(SILVER, width=4), pennant().fitted(-22, -28, 46, 56)).at(turn=-8)


def zelkie_whistle():
    holes = [circle(0, y, 4).flat(INK) for y in (-8, 10, 28)]
    pipe = path("M-13-40L-6-62H8L13-40V44L20 60H-20L-13 44Z").paint(HONEY, marks=[holes, rect(-16, -32, 32, 9).flat(RED)])
    return group(leaf(8, -26, 40, 70), pipe).at(turn=38) + path("M-46-6q-8-14 0-28M-32-14q-5-10 0-20").stroke(TEAL, 5)


def heaped(*places):
    return [coin().at(x, y, 0.36, x) for x, y in places]


def coin_pouch():
    sack = path("M-20-26C-66 6-56 52 0 52C56 52 66 6 20-26L34-46Q0-36-34-46Z")
    return group(heaped((-12, -48), (14, -50)), sack.paint(ROPE, marks=FISH_MARK.at(0, 18).flat(BARK)), rect(-25, -30, 50, 10, 5).ink(RED, width=4), heaped((44, 38)))


def coin_bucket():
    staves = [line((x, -14), (x * 0.8, 56)).stroke(BARK, 3) for x in (-26, 0, 26)] + [rect(-60, y, 120, 9).ink(SILVER, width=3) for y in (0, 34)]
    return group(arc(0, -16, 50, 180, 360).tube(SILVER, 4, width=3.5), heaped((0, -44), (-22, -32), (22, -32), (-32, -16), (0, -20), (32, -16)), polygon((-52, -14), (52, -14), (41, 56), (-41, 56), radius=7).paint(WOOD, marks=staves, shine=0))


def coin_chest():
    straps = rect(-46, -80, 13, 140).ink(GOLD, width=3).mirrored()
    return group(path("M-58-14L-62-50Q-60-70-40-70H40Q60-70 62-50L58-14Z").paint(darker(RED, 0.4), marks=straps, shine=0), heaped((-12, -40), (14, -38), (-36, -22), (38, -22), (-12, -16), (14, -16)),
                 rect(-62, -12, 124, 64, 8).paint(RED, marks=straps), rect(-12, -14, 24, 30, 7).ink(GOLDEN, width=4), circle(0, 2, 4).flat(INK), heaped((58, 42)), sparkle(-60, -66, 14, WHITE, GOLD))


def broken_stillrock():
    whole = stillrock()
    crack = polygon((4, -200), (-8, -52), (8, -38), (-8, -22), (4, -8), (0, 100), (-200, 100), (-200, -200))
    edge = line((-2, -66), (-8, -52), (8, -38), (-8, -22), (4, -8), (4, -2)).stroke(INK, 5)
    return (whole.clipped(crack) + edge).at(-9, turn=-10) + (whole.without(crack) + edge).at(9, turn=10)


ITEMS = dict(enumerate((bramcola, vim_tonic, league_drink, zelkie_whistle, coin_pouch, coin_bucket, coin_chest), 1))

for number, draw in ITEMS.items():
    icon(f"illust_item_m_{number}", 170, 150, draw())
for number, draw in (ITEMS | {98: broken_stillrock, 99: stillrock}).items():
    icon(f"illust_item_s_{number}", 104, 104, draw())
