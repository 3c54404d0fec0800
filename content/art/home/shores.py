"""The shore of each pond, in the landscape of its league, and where the creatures stand on it."""

import math

from art.home.depths import WIDTH
from art.home.ponds import PONDS
from art.league.lands import LANDS
from kit import *

HORIZON, BANK_EDGE = 340, 256


def distance(land):
    """The notice board stands on this, at the far left."""
    trees = [land.far(land.tree, 0.32).at(x, 404 + 14 * k, 0.32 + 0.14 * k) for x, _, k in scatter(11, 0, 0, WIDTH, 1, 3)]
    return group(
        rect(0, 40, WIDTH, HORIZON - 40).flat(vertical(clear(land.haze), (0.75, clear(land.haze, 0.9)), land.haze)),
        land.heavens(WIDTH),
        land.horizon(WIDTH, HORIZON, 560),
        land.meadow(WIDTH, 384, 560, 0.4, 2),
        trees,
        land.meadow(WIDTH, 450, 560, 0.8),
    )


def landmarks(land):
    trees = [ground_shadow(x, y, 70 * size) + land.tree().at(x, y, size) for x, y, size in ((300, 462, 0.85), (410, 444, 0.62), (900, 446, 0.68), (1030, 466, 0.95), (1240, 452, 0.8))]
    return group(trees, ground_shadow(640, 474, 190), land.landmark().at(640, 474, 1.1))


def bank(land, pond, seed):
    earth = mix(land.soil, BARK, 0.45)
    brink = [(x, BANK_EDGE + 9 * math.sin(x / 95 + seed) + 5 * math.sin(x / 41)) for x in range(-40, WIDTH + 80, 40)]
    lawn = blob(*brink, (WIDTH + 60, 30, 0), *[(x, 22 + 8 * math.sin(x / 150)) for x in range(WIDTH, -1, -160)], (-60, 30, 0))
    track = taper((-40, 170, 60), (240, 186, 64), (480, 150, 66), (640, 132, 76), (820, 160, 66), (1080, 186, 62), (1320, 160, 60)) | taper((640, 130, 90), (650, 70, 66), (640, 10, 56))
    blades = [path("M-9 0L-12-10M0 0V-14M9 0L12-10").at(x, y).stroke(darker(land.ground, 0.18), 3.5, 0.7) for x, y, _ in scatter(40, 0, 50, WIDTH, 190, seed)]
    grit = [ellipse(x, y, 5 + 5 * k, 3 + k).flat(darker(land.soil, 0.14)) for x, y, k in scatter(40, 0, 110, WIDTH, 100, 5)]
    stones = [rock(x, BANK_EDGE + 48, size, pond.stone, INK) for x, size in ((34, 0.62), (100, 0.36), (470, 0.3), (930, 0.46), (984, 0.28), (1250, 0.56))]
    return group(
        lawn.at(0, 40).ink(WHITE, None).faded(0.55).clipped(rect(0, 200, WIDTH, 140)),
        lawn.at(0, 30).ink(earth, INK, marks=[ellipse(x, y, 12, 5).flat(darker(earth, 0.18)) for x, y, _ in scatter(30, 0, BANK_EDGE + 8, WIDTH, 20)]).clipped(rect(0, 200, WIDTH, 140)),
        lawn.ink(vertical(lighter(land.ground, 0.14), land.ground), None, marks=[blades, track.ink(land.soil, None, marks=grit)]),
        curve(*brink).stroke(INK, 5),
        stones,
        [land.trinket().at(x, y, size) for x, y, size in ((236, 96, 0.75), (330, 244, 0.85), (760, 240, 0.8), (1090, 244, 0.9), (860, 92, 0.7))],
    )


picture("illust_home_upper_sky", WIDTH, 446, backdrop(WIDTH, 446, vertical("#62c0ee", "#a4e0f5", "#dff6f7")))
for number, pond in PONDS.items():
    land = LANDS[number]
    picture(f"illust_home_upper_{number}_bg2", WIDTH, 560, distance(land))
    picture(f"illust_home_upper_{number}_bg1", WIDTH, 520, landmarks(land))
    picture(f"illust_home_upper_{number}_floor", WIDTH, 340, bank(land, pond, number))

# The feet of the creatures, in a space that lies 66 below the pond's: two fixed spots, and the beats of four walkers.
ARRANGEMENTS = (
    (((380, 1380), (930, 1384)), (((290, 1230), (440, 1250)), ((540, 1300), (700, 1320), (620, 1270)), ((700, 1218), (850, 1230)), ((980, 1240), (1110, 1230)))),
    (((470, 1392), (1010, 1372)), (((270, 1290), (390, 1260)), ((450, 1218), (600, 1230)), ((690, 1310), (850, 1290), (760, 1260)), ((930, 1222), (1090, 1230)))),
    (((310, 1374), (820, 1394)), (((300, 1222), (450, 1220)), ((490, 1320), (640, 1300)), ((630, 1222), (800, 1225), (720, 1245)), ((930, 1290), (1070, 1250)))),
)
for number, (fixed, beats) in enumerate(ARRANGEMENTS, 1):
    file(f"json/home/home_zelkie_position_{number}.json", dict(pos_l=[dict(x=x, y=y) for x, y in fixed], pos_s=[[dict(x=x, y=y) for x, y in beat] for beat in beats]))
