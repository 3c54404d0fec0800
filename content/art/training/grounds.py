"""Where the trainings are held, and the lane that leads to them. Feet stand about 674 from the top of a ground."""

from art.events.places import HEIGHT, WIDTH, bank, sky, water
from art.interface.help_props import flour_sack
from art.league import motifs
from art.league.arenas import bunting
from art.league.lands import LANDS
from kit import *

HOME, WOODS, FIELDS, RAPIDS, SHORE = (LANDS[league] for league in (1, 2, 3, 5, 7))


def townhouse(x, foot, width, height, wall, roof):
    edge = mix(INK, wall, 0.45)
    left, top = x - width / 2, foot - height
    windows = [rect(x + side * width * 0.23 - 11, y, 22, 28, 7).ink(ICE, edge, 3) for side in (-1, 1) for y in range(int(top) + 20, foot - 66, 48)]
    return [
        rect(x + width * 0.18, top - 58, 18, 44, 3).ink(BRONZE, edge, 3), rect(left, top, width, height, 4).paint(wall, edge, 3, shine=0),
        polygon((left - 12, top + 6), (x, top - 62), (left + width + 12, top + 6), radius=7).paint(roof, edge, 3, shine=0), windows,
        path("M-15 0V-30Q0-54 15-30V0Z").at(x, foot).ink(darker(roof, 0.15), edge, 3),
    ]


def distance(land, width=WIDTH, level=410):
    trees = [land.far(land.tree, 0.35).at(x, level + 22, 0.3 + 0.15 * k) for x, _, k in scatter(9, 0, 0, width, 1)]
    return [land.horizon(width, level, HEIGHT), trees, land.meadow(width, level + 36, HEIGHT, 0.5)]


def fence(left, right, foot, colour=CREAM, edge="#b79a72"):
    rails = [rect(left, foot - y, right - left, 8).ink(colour, edge, 3) for y in (44, 22)]
    return [rails, [rect(x, foot - 58, 13, 60, 5).ink(colour, edge, 3) for x in range(left + 12, right, 58)]]


def windmill(x, foot):
    edge = mix(INK, CREAM, 0.5)
    hub = x, foot - 176
    sail = rect(x + 2, foot - 306, 34, 104, 3).ink(WHITE, edge, 3, marks=[line((x, y), (x + 40, y)).stroke(edge, 2) for y in range(foot - 286, foot - 200, 21)])
    return [
        polygon((x - 62, foot), (x - 38, foot - 170), (x + 38, foot - 170), (x + 62, foot), radius=5).paint(CREAM, edge, 3, shine=0),
        path("M-46 0Q0-74 46 0Z").at(x, foot - 166).paint(CORAL, edge, 3, shine=0), path("M-17 0V-34Q0-60 17-34V0Z").at(x, foot).ink(WOOD, edge, 3),
        [group(sail, line(hub, (x, foot - 310)).stroke(edge, 6)).at(turn=24 + 90 * i, about=hub) for i in range(4)], circle(*hub, 10).ink(WOOD, edge, 3),
    ]


def mill_yard():
    return [
        sky(FIELDS), distance(FIELDS), windmill(400, 520), FIELDS.far(motifs.poplar, 0.12).at(150, 530, 0.9), FIELDS.far(motifs.poplar, 0.12).at(226, 520, 0.7),
        [flour_sack(x, 526, 0.3).faded(0.9) for x in (474, 504)], fence(-10, WIDTH + 10, 594), bank(FIELDS),
        motifs.wheat_sheaf().at(70, 634, 1), motifs.wheat_sheaf().at(796, 630, 0.9),
    ]


def town_green():
    houses = (60, 120, 120, "#ffd9c0", TEAL), (186, 108, 160, CREAM, CORAL), (308, 116, 112, "#d5ecf7", PLUM), (760, 124, 140, "#f7d3de", BLUE)
    return [
        sky(HOME), distance(HOME), [townhouse(x, 510, *looks) for x, *looks in houses], bunting(HOME, 186, 760, 300, 44, 12),
        HOME.far(motifs.orchard_tree, 0.15).at(430, 514, 0.62), HOME.meadow(WIDTH, 520, HEIGHT, 0.8, 2),
        [bush(x, 596, 0.6 + 0.2 * k, "#6dbb62", None) for x, _, k in scatter(9, 0, 0, WIDTH, 1)], bank(HOME),
        motifs.daisies().at(300, 626, 0.7), motifs.daisies(colour=PINK).at(90, 630, 0.8), motifs.lantern_post().at(806, 630, 1.2),
    ]


def mill_lane():
    return [
        sky(WOODS), distance(WOODS), WOODS.far(motifs.watermill, 0.12).at(420, 500, 0.9), WOODS.far(motifs.willow, 0.15).at(700, 496, 0.85), water(WOODS, 496, 130),
        rect(-10, 556, WIDTH + 20, 60).ink("#d5d1c8", "#98948f", 3, marks=motifs.masonry(0, 560, WIDTH, 44, "#d5d1c8")), bank(WOODS),
        motifs.willow().at(40, 628, 1.4), reeds(812, 630, 0.9),
    ]


def fair_beach():
    edge = mix(INK, CREAM, 0.5)

    def booth(x, colour):
        stripes = [rect(x + dx, 400, 18, 150).flat(colour) for dx in range(-63, 63, 36)]
        return [rect(x - 52, 470, 104, 76).ink(CREAM, edge, 3, marks=stripes), path("M-20 0L0-56L20 0Z").at(x, 546).flat(edge),
                polygon((x - 68, 478), (x, 410), (x + 68, 478), radius=6).paint(colour, edge, 3, shine=0)]

    return [
        sky(SHORE), SHORE.horizon(WIDTH, 470, HEIGHT), SHORE.far(motifs.lighthouse, 0.2).at(440, 486, 0.7), SHORE.meadow(WIDTH, 490, HEIGHT, 0.6),
        bunting(SHORE, 170, 730, 412, 40, 12), booth(170, CORAL), booth(730, TEAL), bank(SHORE),
        motifs.shore_palm().at(40, 630, 1.4), motifs.beachcombings().at(470, 626, 0.7), motifs.shore_palm().at(826, 624, 1.2),
    ]


def falls():
    return [
        sky(RAPIDS), distance(RAPIDS), RAPIDS.far(motifs.gorge, 0.12).at(400, 510, 1.15), [RAPIDS.far(motifs.fir, 0.15).at(x, 500, size) for x, size in ((130, 0.8), (690, 0.7), (770, 0.9))],
        water(RAPIDS, 500, 130), [rock(x, y, size, "#d9a07c", None) for x, y, size in ((250, 560, 0.4), (540, 548, 0.3))], bank(RAPIDS),
        motifs.fir().at(36, 632, 1.4), motifs.cairn().at(806, 634, 0.9),
    ]


for number, ground in enumerate((mill_yard, town_green, mill_lane, fair_beach, falls), 1001):
    picture(f"illust_event_background_{number}", WIDTH, HEIGHT, ground())


def signpost(x, foot):
    arm = polygon((-44, -16), (38, -16), (56, 0), (38, 16), (-44, 16), radius=3)
    return [plank(x - 8, foot - 150, 16, 152), arm.at(x, foot - 122, turn=-5).paint(STRAW, width=4), arm.at(x, foot - 80, 0.85, 4, flip=True).paint(CORAL, width=4),
            path("M-22 0H26M14-8L26 0L14 8").at(x, foot - 122, turn=-5).stroke(BROWN, 4), grass(x, foot + 4, 0.7)]


picture("training_opening_sky", WIDTH, 600, backdrop(WIDTH, 600, HOME.air))
picture(
    "training_opening_background", WIDTH, 680,
    mountain(620, 260, 520, 230, "#a9c3de"), mountain(330, 260, 380, 150, "#bcd3e8"), distance(HOME, level=290),
    HOME.far(motifs.farmstead, 0.15).at(170, 376, 0.6), HOME.meadow(WIDTH, 392, 680, 0.9, 3), fence(-10, WIDTH + 10, 440),
    wavy(-10, WIDTH + 10, 462, 5, 2, 690).ink(SAND, darker(SAND, 0.14), 4),
    [ellipse(x, y, 5 + 7 * k, 3 + 3 * k).flat(darker(SAND, 0.12)) for x, y, k in scatter(16, 0, 480, WIDTH, 80)],
    motifs.orchard_tree().at(60, 452, 1.3), signpost(690, 462), hills(WIDTH, 590, 680, HOME.ground, 10, 3, 2, MOSS),
    [motifs.daisies(colour=(WHITE, PINK)[k > 0.5]).at(x, y, 0.6) for x, y, k in scatter(6, 0, 624, WIDTH, 30)],
)
picture(
    "home_training_img", 500, 290,
    group(backdrop(500, 290, HOME.air), cloud(90, 56, 0.5), cloud(410, 40, 0.4), mountain(340, 160, 300, 120, "#a9c3de"), HOME.horizon(500, 180, 290), HOME.meadow(500, 180, 290),
          wavy(-10, 510, 226, 4, 2, 300).ink(SAND, darker(SAND, 0.14), 4), motifs.orchard_tree().at(470, 222, 0.8),
          signpost(62, 236), ground_shadow(170, 258, 56), flour_sack(170, 256, 0.95)).clipped(rect(3, 3, 494, 284, 22)),
    rect(3, 3, 494, 284, 22).stroke(BROWN, 5),
)
