"""The backgrounds of the stories. The figures stand with their feet about 680 from the top."""

from art.league import motifs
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
        [flower(x, y, 5 + 2 * k, WHITE if k > 0.4 else land.colours[0], line=None) for x, y, k in scatter(18, 0, 606, WIDTH, 20, 3)],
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
        reeds(128, 616, 0.9), reeds(770, 612, 1.0), rock(820, 632, 0.6), motifs.orchard_tree().at(20, 630, 1.4),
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


# What moves in a background is a rig of its size. Each of these adds its parts to one, and gives their moves.

def smoke(rig, x, y):
    def puff(lag):
        def age(t):
            return (2 * t + lag) % 1
        return move(x=lambda t: 26 * age(t) ** 2, y=lambda t: -64 * age(t), scale=lambda t: 0.4 + age(t), alpha=lambda t: min(6 * age(t), 1 - age(t)))

    for n in range(3):
        rig.part(f"smoke_{n}", scallop(x, y, 12, 9, 6).flat(WHITE))
    return {f"smoke_{n}": puff(n / 3) for n in range(3)}


def birds(rig, x, y):
    for n, (dx, dy, size) in enumerate(((0, 0, 1), (34, 16, 0.8), (-22, 24, 0.65))):
        rig.part(f"bird_{n}", path("M-13-3Q-5-9 0 2Q5-9 13-3").at(x + dx, y + dy, size).stroke("#5f8fb0", 3))
    return {f"bird_{n}": move(x=wave(18, lag=n * 0.08), y=wave(7, lag=0.25 + n * 0.1), sy=wave(0.45, 7, n * 0.3, 0.75)) for n in range(3)}


def butterfly(rig, x, y):
    wings = (ellipse(7, -5, 7, 6, -30) | ellipse(5, 4, 5, 4, 30)).ink(YELLOW, BROWN, 2).mirrored()
    rig.part("butterfly", group(wings, ellipse(0, 0, 2, 7).flat(BROWN)).at(x, y))
    return dict(butterfly=move(x=wave(70), y=wave(12, 3), turn=wave(20, lag=0.75), sx=wave(0.35, 18, around=0.65)))


def glints(rig, left, top, width, height):
    spots = list(scatter(5, left, top, width, height, 2))
    for n, (x, y, k) in enumerate(spots):
        rig.part(f"glint_{n}", sparkle(x, y, 7 + 4 * k))
    return {f"glint_{n}": move(scale=wave(0.5, 3, n * 0.38, 0.55), alpha=wave(0.5, 3, n * 0.38, 0.5)) for n in range(len(spots))}


pond_life = Rig("event_scenery_1", WIDTH, HEIGHT, origin=(0, 0))
pond_life.section("wait", 6, **smoke(pond_life, 310, 300), **birds(pond_life, 540, 250), **butterfly(pond_life, 500, 440), **glints(pond_life, 300, 504, 400, 64))

DARK_LEAGUES = 4, 101
BACKGROUNDS = {1: pond_bank(), 3001: pond_depths()}
BACKGROUNDS.update({2000 + league: riverside(LANDS[league], league not in DARK_LEAGUES) for league in (*range(1, 9), 101)})

for number, background in BACKGROUNDS.items():
    picture(f"illust_event_background_{number}", WIDTH, HEIGHT, background)
