"""Each league's map: its landscape, its stepping stones, what stands about, and the file that lays them out."""

import random

from art.league.honours import HONOURS, symbol
from art.league.lands import LANDS
from kit import *

WIDTH, HEIGHT = 1704, 800  # The landscape repeats after this width.
HORIZON = 176
STRIDE = 250


def wrapped(art):
    """With what hangs over one end coming in at the other."""
    return [group(art).at(x, 0) for x in (-WIDTH, 0, WIDTH)]


def skyline(land):
    """A skyline's ends do not meet, so every other stretch is its mirror image."""
    stretch = land.skyline(1280, 0, land.distance).at(426, HORIZON, 2 / 3).clipped(rect(425, 0, 854, HORIZON + 4))
    return stretch.mirrored(426) + stretch.at(flip=True, about=(1278, 0))


def landscape(land, seed):
    far_tree, tuft = land.far(land.tree, 0.35), path("M-10 0l-4-9M0 0v-13M10 0l4-9")
    trees = [far_tree.at(x, y, 0.24 + 0.1 * k) for x, y, k in scatter(15, 40, HORIZON + 2, WIDTH - 80, 20, seed)]
    stream = ridge(WIDTH, 236, HEIGHT, 9, 4, seed).ink(vertical(lighter(land.water, 0.4), (0.12, land.water), land.water), lighter(land.soil), 5)
    glades = [ellipse(x, y, 90 + 90 * k, 20 + 18 * k).flat(WHITE if k > 0.4 else darker(land.ground, 0.6), 0.09) for x, y, k in scatter(16, 0, 380, WIDTH, 380, seed)]
    turf = [(tuft.stroke(darker(land.ground, 0.18), 3.5) if k > 0.35 else ellipse(0, 0, 11, 4).flat(land.soil, 0.8)).at(x, y) for x, y, k in scatter(64, 20, 340, WIDTH - 40, 430, seed)]
    return [
        skyline(land), rect(0, HORIZON - 2, WIDTH, 100).flat(mix(land.ground, land.distance, 0.6)), land.meadow(WIDTH, HORIZON + 26, 300, 0.3, seed + 1), trees,
        stream, ripples(30, 250, WIDTH - 60, 30, 22, seed=seed), ridge(WIDTH, 290, HEIGHT, 11, 3, seed + 2).flat(land.soil),
        hills(WIDTH, 300, HEIGHT, land.ground, 11, 3, seed + 2), wrapped(glades), turf, hills(WIDTH, 776, HEIGHT, darker(land.ground, 0.14), 12, 7, seed),
    ]


def stone(land, x, radius, grand):
    """A match's place, with its top around the level 58. An announced match has a skirt in the league's colours."""
    top = ellipse(x, 58, radius, radius * 0.2 + 17)
    side = top.at(0, 16) | rect(x - radius, 58, 2 * radius, 16)
    stripes = grand and [rect(x + dx - 14, 40, 28, 90).flat(land.colours[1]) for dx in range(-140, 141, 56)]
    flag = line((0, 0), (0, -50)).tube(CREAM, 4, width=3) + polygon((2, -54), (32, -42), (2, -30), radius=3).ink(land.colours[0], width=3)
    ring = top.at(scale=0.8, about=(x, 58)).stroke(GOLD if grand else WHITE, 4, 0.9, None if grand else (12, 12))
    return [
        top.at(4, 23).flat(INK, 0.16), side.ink(land.colours[0] if grand else darker(land.soil, 0.28), width=4, marks=stripes),
        top.ink(lighter(land.soil, 0.3), width=4, marks=ring), grand and flag.at(x + radius - 14, 60).mirrored(x),
    ]


def title_plate(league, width, height):
    return panel(width + 20, 66, radius=22, lip=6, edge=4).at(-20, height - 76).clipped(rect(40, 0, width, height)) + symbol(league).fitted(0, 1, 80, height - 2)


# The pictures that a land gives its map, by their width, height and motif.
PROPS = ((250, 230, "landmark"), (140, 160, "tree"), (76, 76, "trinket"))


def declare_props(map_id, land, first):
    """Gives for each motif a function from the point of its foot to its entry in the layout."""

    def declare(image, width, height, motif):
        art = getattr(land, motif)()
        scale = min((width - 4) / (2 * max(-art.box.left, art.box.right)), (height - 14) / -art.box.top)
        picture(f"illust_league_map_{map_id}_object_{image}", width, height, ground_shadow(width / 2, height - 13, min(width * 0.36, 70)), art.at(width / 2, height - 13, scale))
        return lambda x, y: dict(image_id=image, x=round(x), y=round(y + height / 2 - 13))

    return [declare(first + i, *prop) for i, prop in enumerate(PROPS)]


def layout(league, land, matches, props):
    """The path zigzags to the right. Here y points up, as in the game."""
    landmark, tree, trinket = props
    dice, cells, objects, x = random.Random(league), [], [tree(70, 440), trinket(130, 120)], 290 - STRIDE
    for i, match in enumerate(matches):
        grand, high = bool(match["enemy_type"]), (i + league) % 2
        x += STRIDE + 30 * grand
        cells.append(dict(x=x, y=(350 if high else 160) + dice.randint(-24, 24)))
        if high:
            objects += [trinket(x + dice.randint(-60, 10), dice.randint(150, 190)), tree(x + dice.randint(-10, 40), dice.randint(4, 24))]
        elif i % 6 in (0, 1) or i >= len(matches) - 2:
            objects.append(landmark(x, 452))
        else:
            objects += [tree(x - 44, 462), tree(x + 36, 436)]
        x += 30 * grand
    objects += [tree(x + 250, 450), trinket(x + 200, 60)]
    red, green, blue = rgb(darker(land.soil, 0.35) if sum(rgb(land.ground)) > 540 else CREAM)
    return dict(width=x + 310, cells={str(i): cell for i, cell in enumerate(cells, 1)}, line_color=dict(r=red, g=green, b=blue), objects=objects)


for map_id in HONOURS:
    land = LANDS[map_id]
    picture(f"illust_league_map_{map_id}", WIDTH, HEIGHT, landscape(land, map_id))
    picture(f"illust_league_map_{map_id}_sky", 852, 400, backdrop(852, 400, vertical(land.zenith, (0.3, land.zenith), (0.92, land.haze), land.haze)), land.heavens(852).at(0, 110))
    picture(f"illust_league_map_cell_s_{map_id}", 256, 124, stone(land, 128, 96, False))
    picture(f"illust_league_map_cell_l_{map_id}", 396, 130, stone(land, 198, 128, True))
    size = (115, 88) if map_id > 100 else (112, 86)
    picture(f"illust_league_map_title_{map_id}", *size, title_plate(map_id, *size))

    view = [
        backdrop(500, 212, land.air), land.skyline(1000, 0, land.distance).at(0, 106, 0.5), land.meadow(500, 104, 212, 0.5),
        [land.far(land.tree).at(x, 112, 0.36) for x in (36, 464)], land.meadow(500, 122, 212, seed=2),
        [ellipse(x, 150, 96, 32).ink(land.soil, WHITE, 4) for x in (128, 373)], land.trinket().at(250, 196, 0.6),
    ]
    picture(f"illust_league_map_cell_ex_{map_id}", 500, 212, rect(2, 2, 496, 208, 24).ink(land.haze, BROWN, 4, marks=view))

# The reward list's sky belongs to no league in particular.
land = LANDS[1]
picture("league_map_sky", 852, 400, backdrop(852, 400, vertical(land.zenith, (0.3, land.zenith), (0.92, land.haze), land.haze)), land.heavens(852).at(0, 110))

MATCHES = master("competition_list") + master("extra_competition_list")
for league, land in LANDS.items():
    # The extra leagues share one landscape, and each brings its own props to it.
    extra = max(0, league - 100)
    props = declare_props(min(league, 101), land, 1 + len(PROPS) * max(0, extra - 1))
    name = f"ex/league_map_position_ex_{extra}" if extra else f"league_map_position_{league}"
    file(f"json/league/map/{name}.json", layout(league, LANDS[min(league, 101)], [match for match in MATCHES if match["league_id"] == league], props))
