"""Each league's device, on the shield that is its symbol and on its medal."""

from art.league import motifs
from kit import *

# Devices, about 76 across and centred.


def raindrop():
    return ellipse(0, 26, 36, 11).paint(SKY, width=4, marks=ellipse(0, 26, 20, 5).stroke(WHITE, 3), shine=0) + drop(0, 0, 21).paint(WATER, width=4)


def leaf_boat():
    return leaf(-22, 18, 70, 42) + wavy(-32, 32, 27, 4, 3).tube(ICE, 7, width=3.5)


def mill_wheel():
    spokes = line((0, -24), (0, 24)).around(4).tube(STRAW, 3, width=2.5)
    return group(rect(-7, -39, 14, 16, 2).ink(STRAW, width=3.5).around(8), spokes, circle(0, 0, 25).tube(WOOD, 6, width=3.5), circle(0, 0, 7).ink(GOLD, width=3.5))


def festival_lantern():
    ribs = (ellipse(0, -3, 10, 27) | ellipse(0, -3, 21, 27)).stroke(motifs.LAMPLIGHT, 2.5, 0.8)
    return group(petal(0, 44, 22, 18).ink(GOLD, width=3), rect(-12, -37, 24, 67, 4).ink(BARK, width=4), ellipse(0, -3, 31, 26).ink(radial(motifs.LAMPLIGHT, RED), width=4, marks=ribs))


def breaker():
    swell = path("M-37 30C-36-14-14-36 12-33C32-31 40-12 30-2C28-14 10-14 8 2C7 16 22 24 38 20Q36 34 22 34H-28Q-37 34-37 30Z")
    return swell.paint(WATER, width=4, marks=[scallop(14, -28, 30, 12, 9).flat(WHITE), path("M-22 26Q-22 0-8-10M-8 26Q-10 14-5 6").stroke(ICE, 3.5)], shine=0)


def snowflake():
    return path("M0 0V-35M-10-30L0-21L10-30").around(6).tube(WHITE, 5, width=3.5) + star(0, 0, 12, 6, 0.75).ink(SKY, width=3)


def cockle():
    ribs = union(line((0, 30), polar(70, angle, 0, 30)) for angle in (-122, -101, -79, -58)).stroke(CORAL, 3.5)
    fan = path("M-8 28L-37-2Q-42-18-27-20Q-24-34-10-31Q0-41 10-31Q24-34 27-20Q42-18 37-2L8 28Z")
    return polygon((-20, 34), (-14, 16), (14, 16), (20, 34), radius=4).ink(CORAL, width=4) + fan.paint("#ffe3d6", width=4, marks=ribs, shine=0)


def cloudburst():
    return [line((x, 0), (x, foot)).tube(SKY, 7, width=3.5) for x, foot in ((-18, 24), (0, 34), (18, 22))] + cloud(0, -4, 0.4, line=INK).at(scale=(1, 1.3))


def crescent():
    return path("M8-35A36 36 0 1 0 33 16A29 29 0 0 1 8-35Z").paint(motifs.LAMPLIGHT, width=4) + star(23, -12, 14).ink(WHITE, width=3)


# The device, the enamel behind it, and the outline of the medal. The extra leagues share a symbol and have no medal.
HONOURS = {
    1: (raindrop, "#a5dc4c", circle(0, 0, 60)),
    2: (leaf_boat, TEAL, scallop(0, 0, 55, 55, 12, 0.4)),
    3: (mill_wheel, "#d9694f", star(0, 0, 66, 12, 0.84)),
    4: (festival_lantern, "#5d4ea8", star(0, 0, 65, 4, 1, 0.12).at(turn=22.5)),
    5: (breaker, "#f0a060", star(0, 0, 70, 8, 0.76)),
    6: (snowflake, BLUE, star(0, 0, 68, 3, 1, 0.12)),
    7: (cockle, "#2f6fb8", scallop(0, 0, 53, 53, 8, 0.45)),
    8: (cloudburst, VIOLET, star(0, 0, 72, 16, 0.78, 0.05)),
    101: (crescent, NAVY, None),
}


def symbol(league):
    device, enamel, _ = HONOURS[league]
    shield = path("M0-64Q26-50 56-52V6C56 40 26 58 0 68C-26 58-56 40-56 6V-52Q-26-50 0-64Z")
    field = shield.at(scale=0.83).ink(enamel, darker(GOLD, 0.35), 3, marks=rect(-60, -70, 60, 140).flat(WHITE, 0.16))
    return group(shield.paint(GOLDEN, shine=0), field, device().at(0, -2, 0.98))


def medal(league):
    device, enamel, rim = HONOURS[league]
    tail = polygon((-2, 20), (-30, 88), (-38, 68), (-60, 72), (-36, 10), radius=3).ink(enamel, marks=line((-19, 15), (-45, 80)).stroke(CREAM, 7))
    return group(tail.mirrored(), rim.paint(GOLDEN), circle(0, 0, 43).ink(radial(lighter(enamel), enamel), darker(GOLD, 0.4), 4), device().at(scale=0.86), sparkle(42, -42, 13))


for league, (_, _, rim) in HONOURS.items():
    icon(f"illust_league_symbol_l_{league}", 132, 140, symbol(league))
    icon(f"illust_league_symbol_xs_{league}", 54, 58, symbol(league))
    if rim:
        icon(f"illust_league_medal_l_{league}", 136, 148, medal(league))
        icon(f"illust_league_medal_s_{league}", 88, 92, medal(league))
