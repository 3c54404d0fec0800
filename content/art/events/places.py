"""The backgrounds of the stories. The figures stand with their feet about 680 from the top."""

from art.league import motifs
from art.league.arenas import bunting
from art.league.lands import LANDS
from kit import *

WIDTH, HEIGHT = 852, 760
HOME = LANDS[1]


def sky(land, clouds=True):
    return [
        backdrop(WIDTH, HEIGHT, land.haze), backdrop(WIDTH, 400, land.air), land.heavens(WIDTH).at(0, 40),
        [cloud(x, y, size).faded(0.85) for x, y, size in ((150, 210, 0.8), (470, 180, 0.55), (800, 262, 0.6)) if clouds],
    ]


def water(land, top, depth):
    return [
        wavy(-10, WIDTH + 10, top, 4, 4, top + depth).flat(vertical(lighter(land.water, 0.4), land.water)),
        ripples(0, top + 14, WIDTH, depth - 60, 14),
    ]


def bank(land):
    """The near bank, with the towpath on which the stories are played."""
    pebbles = [ellipse(x, y, 5 + 7 * k, 3 + 3 * k).flat(darker(land.soil, 0.12)) for x, y, k in scatter(16, 0, 656, WIDTH, 70)]
    return [
        hills(WIDTH, 596, HEIGHT, land.ground, 12, 2, 4, darker(land.ground, 0.3)),
        ridge(WIDTH, 642, HEIGHT, 8, 3, 2).ink(land.soil, darker(land.soil, 0.14), 4), pebbles,
        [grass(x, 632 + 6 * k, 0.45 + 0.3 * k, darker(land.ground, 0.1), None) for x, _, k in scatter(11, 0, 0, WIDTH, 1)],
    ]


def riverside(land, clouds=True):
    """A league's landscape, seen from the quiet end of its ground."""
    return group(
        sky(land, clouds), land.horizon(WIDTH, 400, HEIGHT),
        [land.far(land.tree, 0.35).at(x, 420, 0.3 + 0.15 * k) for x, _, k in scatter(9, 0, 0, WIDTH, 1)],
        land.meadow(WIDTH, 430, HEIGHT, 0.5), land.far(land.landmark, 0.15).at(470, 478, 0.78),
        land.far(land.tree, 0.12).at(200, 482, 0.7), land.far(land.tree, 0.12).at(700, 484, 0.6),
        water(land, 490, 130), bank(land),
        land.tree().at(52, 626, 1.45), land.tree().at(812, 620, 1.3), land.trinket().at(290, 622, 0.8), land.trinket().at(590, 618, 0.7),
    )


def pond_bank():
    """The breeder's own pond, below the cottage."""
    pond = ellipse(500, 552, 350, 66)
    posts = [rect(x, 430, 8, 36, 3).flat(WHITE) for x in range(380, 640, 26)]
    return group(
        sky(HOME), HOME.horizon(WIDTH, 390, HEIGHT),
        [HOME.far(motifs.orchard_tree, 0.35).at(x, 410, 0.3 + 0.15 * k) for x, _, k in scatter(8, 0, 0, WIDTH, 1)],
        HOME.meadow(WIDTH, 430, HEIGHT, 0.7), rect(374, 442, 266, 7).flat(WHITE), posts,
        cottage(270, 474, 0.95, line=mix(INK, HOME.ground, 0.4)), bush(372, 478, 0.5, line=None), HOME.far(motifs.willow, 0.1).at(690, 486, 1.05),
        pond.ink(vertical("#a5e6e6", WATER), darker(HOME.ground, 0.2), 6, marks=ripples(200, 506, 600, 70, 9)),
        lily_pad(400, 530, 30), lily_pad(590, 556, 38), flower(594, 544, 13), bank(HOME),
        reeds(128, 616, 0.9), reeds(770, 612, 1.0), rock(820, 632, 0.6), motifs.daisies().at(300, 626, 0.7), motifs.orchard_tree().at(20, 630, 1.4),
    )


def townhouse(x, foot, width, height, wall, roof):
    edge = mix(INK, wall, 0.45)
    left, top = x - width / 2, foot - height
    windows = [rect(x + side * width * 0.23 - 11, y, 22, 28, 7).ink(ICE, edge, 3) for side in (-1, 1) for y in range(int(top) + 20, foot - 66, 48)]
    return [
        rect(x + width * 0.18, top - 58, 18, 44, 3).ink(BRONZE, edge, 3), rect(left, top, width, height, 4).paint(wall, edge, 3, shine=0),
        polygon((left - 12, top + 6), (x, top - 62), (left + width + 12, top + 6), radius=7).paint(roof, edge, 3, shine=0), windows,
        path("M-15 0V-30Q0-54 15-30V0Z").at(x, foot).ink(darker(roof, 0.15), edge, 3),
    ]


def weirmouth():
    """The town across the river, with its hall and its weir."""
    houses = (
        (30, 110, 130, "#ffd9c0", TEAL), (142, 104, 170, CREAM, CORAL), (254, 112, 124, "#d5ecf7", PLUM),
        (598, 112, 128, "#ffe9a8", RED), (712, 104, 176, "#f7d3de", BLUE), (824, 112, 134, CREAM, CORAL),
    )
    edge = mix(INK, CREAM, 0.45)
    clock = circle(426, 268, 24).ink(WHITE, edge, 4) + line((426, 252), (426, 268), (438, 274)).stroke(edge, 4)
    vane = line((426, 178), (426, 150)).stroke(edge, 4) + path("M-14 0C-4-16 16-17 27 0C16 17-4 16-14 0L-26 11V-11Z").at(426, 148, 0.8).ink(GOLD, edge, 3)
    hall = [vane, townhouse(426, 470, 190, 112, CREAM, "#c9573f"), rect(390, 232, 72, 100).paint(SAND, edge, 3, shine=0),
            polygon((378, 238), (426, 170), (474, 238), radius=6).paint(TEAL, edge, 3, shine=0), clock]
    quay = rect(-10, 468, WIDTH + 20, 34).ink("#c9c6c0", "#98948f", 3, marks=motifs.masonry(0, 472, WIDTH, 22, "#c9c6c0"))
    weir = [wavy(-10, WIDTH + 10, 534, 3, 9).stroke(WHITE, 6, 0.8), [line((x, 538), (x - 2, 556)).stroke(WHITE, 4, 0.6) for x in range(8, WIDTH, 22)],
            [scallop(x, 564, 26, 8, 7).flat(WHITE, 0.9) for x in range(0, WIDTH + 40, 44)]]
    return group(
        sky(HOME), HOME.horizon(WIDTH, 380, HEIGHT), [HOME.far(motifs.orchard_tree, 0.3).at(x, 440, 0.62) for x in (86, 200, 320, 530, 656, 770)],
        [townhouse(x, 470, *looks) for x, *looks in houses], hall,
        bunting(HOME, 142, 392, 296, 30, 6), bunting(HOME, 460, 712, 296, 30, 6),
        water(HOME, 494, 130), quay, weir, bank(HOME),
        reeds(96, 622, 0.85), reeds(790, 618, 0.9), motifs.daisies().at(300, 626, 0.7), motifs.daisies(colour=PINK).at(560, 622, 0.6),
    )


def pond_depths():
    """Under water, where the retired fish live."""
    shadow = path("M-14 0C-4-16 16-17 27 0C16 17-4 16-14 0L-26 11Q-22 0-26-11Z")
    return group(
        backdrop(WIDTH, HEIGHT, POND_WATER), light_shafts(WIDTH, 560), hills(WIDTH, 520, HEIGHT, "#3593ba", 44, 3, 2),
        [shadow.at(x, y, 1 + k).flat("#2f8cb5") for x, y, k in scatter(5, 540, 250, 260, 200)],
        [kelp(x, 640, 0.7 + 0.5 * k, "#2b84ab", None) for x, _, k in scatter(7, 0, 0, WIDTH, 1)],
        hills(WIDTH, 620, HEIGHT, "#6fb0b4", 18, 2, 3), hills(WIDTH, 676, HEIGHT, SAND, 14, 2, 5),
        kelp(110, 720, 1.25), kelp(176, 730, 0.8, flip=True), kelp(760, 722, 1.15, flip=True), rock(120, 748, 1), rock(214, 752, 0.5), rock(738, 750, 0.85),
        [bubble(x, y, 6 + 10 * k) for x, y, k in scatter(10, 60, 160, 730, 380)],
    )


DARK_LEAGUES = 4, 101
BACKGROUNDS = {1: pond_bank(), 3001: pond_depths(), 3002: weirmouth()}
BACKGROUNDS.update({2000 + league: riverside(LANDS[league], league not in DARK_LEAGUES) for league in (*range(1, 9), 101)})

for number, background in BACKGROUNDS.items():
    picture(f"illust_event_background_{number}", WIDTH, HEIGHT, background)
