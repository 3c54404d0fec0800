"""The start screen: Weirmouth on a summer morning, seen from the middle of the breeder's pond.

The land and the near water are one drawing of the whole screen, cut in two so that the water can move.
"""

from art.common.logo import LANGUAGE_SUFFIXES
from art.people.breeder import BREEDER
from art.people.figure import dress
from art.people.gestures import GESTURES
from kit import *

WIDTH, HEIGHT = 852, 1136
LAND_HEIGHT, WATER_HEIGHT = 880, 270
TOWN_LINE = "#6f6a62"
CHEERING = {part: moves for part, moves in GESTURES["cheer"][1].items() if part != "carried"}


def distance():
    """Mountains and woods, lost in the haze."""
    woods = [pine(x, y, 0.17 + k * 0.08, "#86c3ae", None) for x, y, k in scatter(26, 0, 492, WIDTH, 22, seed=4)]
    return group(
        mountain(640, 480, 520, 190, "#b9d2ea"), mountain(96, 480, 460, 230, "#a9c5e3"), mountain(800, 480, 380, 250, "#a2bfe0"),
        hills(WIDTH, 448, 700, "#b3dccb", 22, 3, seed=3), hills(WIDTH, 492, 700, "#a3d7ac", 16, 2, seed=2), woods,
    )


def belfry(x, y):
    return group(
        rect(-20, -112, 40, 112, 3).paint(CREAM, TOWN_LINE, 3, shine=0),
        polygon((-30, -108), (0, -172), (30, -108), radius=6).paint(BLUE, TOWN_LINE, 3, shine=0),
        circle(0, -82, 10).ink(WHITE, TOWN_LINE, 3), path("M0-88v6h5").stroke(TOWN_LINE, 2),
    ).at(x, y)


def watermill(x, y):
    spokes = line((0, 0), (0, -58)).around(8).stroke(BARK, 7)
    paddles = rect(-9, -72, 18, 22, 3).around(12).ink(WOOD, TOWN_LINE, 4)
    wheel = group(paddles, spokes, circle(0, 0, 52).tube(WOOD, 9, TOWN_LINE, 4), circle(0, 0, 11).ink(HONEY, TOWN_LINE, 4))
    return group(cottage(-70, 0, 1.15, roof=RED, line=TOWN_LINE), wheel.at(44, -34)).at(x, y, 0.56)


def town():
    """The houses along the river, and the weir that gives them their name."""
    houses = ((300, 566, 0.34, HONEY), (382, 558, 0.3, TEAL), (470, 562, 0.32, CORAL), (560, 570, 0.36, VIOLET),
              (652, 600, 0.44, CORAL), (790, 606, 0.46, TEAL), (30, 590, 0.42, BLUE))
    trees = ((84, 570, 0.42), (252, 560, 0.34), (426, 556, 0.28), (516, 556, 0.3), (836, 574, 0.42))
    river = path("M-20 626Q150 612 250 606T520 606T872 630V700H-20Z").flat(vertical("#c2f0ef", "#86d9e2"))
    fall = path("M196 611Q250 604 300 606L310 634Q250 630 192 640Z").flat(vertical("#e9fbfb", "#9fe2ea"))
    streaks = union(line((x, 612), (x + 1, 628)) for x in range(206, 300, 17)).stroke(WHITE, 4, 0.8)
    foam = [scallop(x, 637, 15, 5, 6).flat(WHITE) for x in range(196, 320, 25)]
    return group(
        hills(WIDTH, 552, 700, "#9bd585", 12, 2, seed=5),
        [tree(x, y, scale, "#7cc483", None) for x, y, scale in trees], belfry(722, 584),
        [cottage(x, y, scale, roof=lighter(roof, 0.12), line=TOWN_LINE) for x, y, scale, roof in houses],
        river, ripples(0, 630, WIDTH, 26, 12), fall, streaks, foam, watermill(160, 616),
    )


def bank():
    """The meadow before the pond, where the breeder is waiting."""
    shore = path("M-20 684Q120 672 300 684T600 672T872 668V840Q800 806 690 796Q560 776 426 778T170 800Q60 812-20 846Z")
    blooms = [flower(x, y, 8 + 3 * k, (WHITE, YELLOW, PINK)[i % 3], line=None) for i, (x, y, k) in enumerate(scatter(24, 10, 700, 830, 64, seed=7))]
    tufts = [grass(x, y, 0.42, "#69b943", None) for x, y, _ in scatter(14, 0, 712, WIDTH, 56, seed=3)]
    breeder = dress(Puppet(), BREEDER).pose(CHEERING, t=0.25).fitted(116, 640, 130, 150)
    return group(
        shore.at(0, 26).flat("#2f9fb0", 0.3), shore.at(0, 14).ink(ROPE, BARK, 4),
        shore.ink(vertical("#b4e26a", LEAF), MOSS, 4, marks=[tufts, blooms]),
        bush(28, 716, 0.9), bush(806, 708, 0.8), bush(858, 740, 0.7, LEAF), rock(770, 818, 0.5), rock(716, 812, 0.28), rock(66, 836, 0.42),
        ground_shadow(181, 786, 44), breeder,
    )


def willow():
    """Boughs that hang into the top left corner."""
    def frond(x, length, colour):
        sway = [(x + 7 * (y / 90) ** 1.4 * (1 if x > 60 else -0.4), y) for y in range(0, length, 22)]
        leaves = [petal(px, py, 36, 14, 180 + (32 if i % 2 else -32)).ink(colour, PINE, 3) for i, (px, py) in enumerate(sway)]
        return group(curve(*sway).stroke(PINE, 3), reversed(leaves))

    behind = [frond(x, length, GREEN) for x, length in ((8, 330), (78, 270), (146, 190), (214, 110))]
    before = [frond(x, length, LEAF) for x, length in ((42, 250), (112, 230), (180, 130), (250, 70))]
    return group(behind, before, scallop(70, -24, 220, 52, 16, 0.5).paint(LEAF, PINE, 4, shine=0))


def open_water():
    top = 760
    return rect(0, top, WIDTH, HEIGHT - top).flat(vertical("#6fd2d8", (0.25, "#8fe3e0"), (0.62, "#9be6e2"), "#56c0d4"))


def lotus(x, y, scale=1):
    petals = [petal(0, 0, length, 26, turn).paint(colour, width=4, shine=0) for length, turn, colour in (
        (44, -72, PINK), (44, 72, PINK), (52, -38, "#ffa9bd"), (52, 38, "#ffa9bd"), (58, 0, "#ffd0da"),
    )]
    return group(petals).at(x, y, scale)


def near_water(beat):
    """What floats and grows around the fish, in one of two moments."""
    lift = 3 * beat
    rings = [ellipse(426, 930, reach + 12 * beat, (reach + 12 * beat) * 0.14).stroke(WHITE, 5, fade) for reach, fade in ((178, 0.75), (236, 0.4))]
    shoal = [(ellipse(0, 0, 20, 9) | polygon((-14, 0), (-32, -10), (-32, 10))).at(x + 8 * beat, y).flat("#2f9fb0", 0.3) for x, y in ((330, 1050), (384, 1074), (316, 1092))]
    return group(
        ripples(0, 880, WIDTH, 96, 7, seed=2 + beat), ripples(0, 1020, WIDTH, 100, 7, seed=5 + beat), rings, shoal,
        lily_pad(690, 936 + lift, 50), lily_pad(150, 944 - lift, 44, GREEN),
        lily_pad(664, 1076 - lift, 92), lotus(676, 1072 - lift, 1.1), lily_pad(556, 1116 + lift, 50, GREEN), lily_pad(214, 1096 + lift, 66),
        reeds(96, 1150, 1.15).at(turn=1.2 * beat, about=(96, 1150)), reeds(22, 1160, 1.3),
        reeds(812, 1156, 1.25).at(turn=-1.2 * beat, about=(812, 1156)),
        [sparkle(x, y, 8 + 6 * k) for x, y, k in scatter(5, 120, 890, 610, 80, seed=9 + beat)],
    )


picture("start_bg_sky", 48, 450, backdrop(48, 450, vertical("#62c3ee", (0.55, "#b4eaf7"), "#fdf5e0")))
picture("start_bg", WIDTH, LAND_HEIGHT, distance(), town(), open_water(), ripples(120, 822, 610, 30, 6, seed=8), bank(),
        lily_pad(236, 842, 30), lily_pad(622, 838, 26, GREEN), willow())
for beat in 0, 1:
    picture(f"start_bg_surface_{beat + 1}", WIDTH, WATER_HEIGHT, group(open_water(), near_water(beat)).at(0, WATER_HEIGHT - HEIGHT))

icon("start_bg_cloud_s", 170, 76, cloud(0, 0))
icon("start_bg_cloud_l", 620, 210, group(cloud(20, -24, 1.6), cloud(-170, 10, 1.3), cloud(180, 10, 1.4), cloud(0, 30, 1.7)))

for suffix in LANGUAGE_SUFFIXES:
    picture(f"start_button_{suffix}", 336, 116, plate(336, 116, WHITE, radius=58), button(322, 102, "green", 48, 9).at(7, 7))
picture("start_btn_support", 208, 64, button(208, 64, "orange", 28, 5))
