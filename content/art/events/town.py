"""Weirmouth from across the river, where the game opens: its houses, its hall, its mill and its weir."""

from art.events.places import HEIGHT, HOME, WIDTH, bank, birds, butterfly, glints, sky, smoke
from art.league import motifs
from art.league.arenas import bunting
from kit import *

QUAY, WEIR, POOL = 462, 526, 566
EDGE = mix(INK, BARK, 0.55)
LIMESTONE, TERRACOTTA = "#d9d0c0", "#d0644a"
WHEEL = 160, 466
HAZE = 0.2  # Enough for the figures to stand out against the houses.


def tiles(left, top, width, height, colour):
    rows = enumerate(range(int(top) + 10, int(top + height), 13))
    return [path(f"M{left - 9 * (row % 2)} {y}" + "q9 11 18 0" * int(width / 18 + 2)).stroke(darker(colour, 0.2), 2, 0.7) for row, y in rows]


def roof(shape, colour):
    box = shape.box
    return shape.paint(colour, EDGE, 3, marks=tiles(box.centre[0] - box.width / 2, box.centre[1] - box.height / 2, box.width, box.height, colour), shine=0)


def window(x, y, shutters=None, blooms=None):
    glass = rect(-10, -14, 20, 28, 5).ink(vertical(ICE, SKY), EDGE, 2.5, marks=path("M0-14V14M-10-2H10").stroke(WHITE, 2.5))
    leaves = [rect(11, -13, 7, 26, 2).ink(shutters, EDGE, 2).mirrored()] if shutters else []
    planter = [scallop(0, 12, 13, 5, 7).flat(GREEN), [circle(dx, 10, 3.2).flat(blooms) for dx in (-9, 0, 9)], rect(-14, 14, 28, 7, 2).ink(WOOD, EDGE, 2)] if blooms else []
    return group(leaves, glass, planter).at(x, y)


def door(x, colour, scale=1):
    return group(path("M-13 0V-28a13 13 0 0 1 26 0V0Z").ink(colour, EDGE, 2.5, marks=path("M-4 0V-42M4 0V-42").stroke(darker(colour), 1.5)), circle(7, -16, 2).flat(YELLOW)).at(x, QUAY, scale)


def shopfront(x, colour, wares):
    stripes = [rect(dx, -60, 11, 30).flat(WHITE) for dx in (-22, 0, 22)]
    return group(
        rect(-28, -42, 56, 32, 3).ink("#fff1c4", EDGE, 2.5, marks=[ellipse(dx, -15, 8, 6).ink(wares, EDGE, 1.5) for dx in (-17, 0, 17)]),
        path("M-28-56H28L33-40" + "a5.5 6 0 0 1-11 0" * 6 + "Z").ink(colour, EDGE, 2.5, marks=stripes),
    ).at(x, QUAY)


def house(x, width, height, wall, top_colour, gabled=True, timbered=False):
    left, top, half = x - width / 2, QUAY - height, width / 2 + 9
    beams = path(f"M{left} {QUAY - 62}h{width}M{x} {top}V{QUAY - 62}M{left} {top + 14}h{width}").stroke(BARK, 5)
    courses = motifs.masonry(left, QUAY - 60, width - 20, 50, wall)
    outline = polygon((x - half, top + 6), (x, top - 62), (x + half, top + 6), radius=6) if gabled else \
        polygon((x - half, top + 6), (x - half + 20, top - 44), (x + half - 20, top - 44), (x + half, top + 6), radius=6)
    return [
        rect(x + width * 0.2, top - 62, 16, 46, 2).paint(TERRACOTTA, EDGE, 2.5, shine=0), rect(x + width * 0.2 - 3, top - 66, 22, 8, 2).ink(LIMESTONE, EDGE, 2.5),
        rect(left, top, width, height, 2).paint(wall, EDGE, 3, marks=[beams if timbered else courses, rect(left, top, width, 13).flat(INK, 0.13)], shine=0),
        roof(outline, top_colour), circle(x, top - 18, 8).ink(ICE, EDGE, 2.5),
    ]


def hall(x):
    top = QUAY - 116
    hours = circle(0, -16, 1.6).flat(EDGE).around(12)
    clock = group(circle(0, 0, 23).ink(WHITE, darker(GOLD), 4), hours, line((0, -13), (0, 0), (9, 5)).stroke(EDGE, 3)).at(x, 272)
    vane = line((x, 176), (x, 146)).stroke(EDGE, 3) + path("M-14 0C-4-16 16-17 27 0C16 17-4 16-14 0L-26 11V-11Z").at(x, 146, 0.75).ink(GOLD, EDGE, 2.5)
    belfry = path(f"M{x - 11} 238v-14a11 11 0 0 1 22 0v14Z").ink("#6d5a55", EDGE, 2.5) + path(f"M{x - 7} 234q1-15 7-15t7 15Z").flat(GOLD)
    columns = [rect(x + dx - 5, QUAY - 74, 10, 66, 2).paint(WHITE, EDGE, 2.5, shine=0) for dx in (-32, 32)]
    return [
        rect(x - 90, top, 180, 116, 2).paint(CREAM, EDGE, 3, marks=[rect(x - 90, QUAY - 20, 180, 20).flat(LIMESTONE), rect(x - 90, top, 180, 13).flat(INK, 0.13)], shine=0),
        roof(polygon((x - 102, top + 6), (x - 76, top - 42), (x + 76, top - 42), (x + 102, top + 6), radius=6), TERRACOTTA),
        vane, rect(x - 33, 206, 66, 124, 2).paint(SAND, EDGE, 3, marks=path(f"M{x - 33} 243h66M{x - 33} 302h66").stroke(darker(SAND), 4), shine=0),
        roof(path(f"M{x - 46} 210Q{x - 16} 198 {x} 164Q{x + 16} 198 {x + 46} 210Z"), TEAL), belfry, clock,
        [window(x + dx, y, blooms=blooms) for dx in (-64, 64) for y, blooms in ((top + 32, CORAL), (top + 76, None))],
        door(x, TERRACOTTA, 1.4), columns, polygon((x - 50, QUAY - 72), (x, QUAY - 106), (x + 50, QUAY - 72), radius=4).ink(WHITE, EDGE, 3), circle(x, QUAY - 85, 6).ink(GOLD, EDGE, 2),
        rect(x - 46, QUAY - 9, 92, 9, 2).ink(LIMESTONE, EDGE, 2.5),
    ]


def street():
    def storey(x, y, *looks):
        return [window(x + side * 24, y, *looks) for side in (-1, 1)]

    behind = [group(house(x, 84, height, CREAM, colour, gabled), storey(x, QUAY - height + 30)).at(0, 0, 0.8, about=(x, QUAY)).tinted(HOME.haze, 0.5)
              for x, height, colour, gabled in ((96, 200, PLUM, False), (222, 214, CORAL, True), (338, 176, BLUE, True), (520, 190, CORAL, False), (648, 222, TEAL, True), (770, 196, RED, False))]
    return [
        behind,
        house(44, 108, 122, "#ffd9c0", TEAL, gabled=False), storey(44, 372, TEAL), door(44, TEAL),
        house(160, 112, 150, CREAM, TERRACOTTA, timbered=True), storey(160, 362, None, PINK),
        house(274, 104, 116, "#d5ecf7", PLUM), storey(274, 376, PLUM), shopfront(256, CORAL, WOOD), door(306, PLUM),
        house(580, 108, 120, "#ffe9a8", RED, gabled=False), storey(580, 372, GREEN, RED), shopfront(598, TEAL, CORAL), door(546, GREEN),
        house(694, 108, 160, "#f7d3de", BLUE), storey(694, 334, BLUE), storey(694, 380, BLUE, YELLOW), door(694, BLUE),
        house(808, 108, 126, CREAM, CORAL, timbered=True), storey(808, 376), door(808, CORAL),
        hall(426), bunting(HOME, 0, 380, 0, 30, 11).at(166, 252, 0.6).mirrored(426),
    ]


def river():
    blocks = [path(f"M{-20 * (row % 2)} {QUAY + 8 + 13 * row}" + "h40v13m0-13" * 23).stroke(darker(LIMESTONE, 0.22), 2) for row in range(3)]
    reflections = [rect(x - 34, QUAY + 44 + 7 * row, 68 - 14 * row, 3.5, 2).at(7 * row, 0).flat(colour, 0.55)
                   for x, colour in ((274, "#d5ecf7"), (400, CREAM), (452, CREAM), (580, "#ffe9a8"), (694, "#f7d3de")) for row in range(3)]
    return [
        rect(0, QUAY + 30, WIDTH, WEIR - QUAY).flat(vertical("#4fa9c4", "#86d7de")), reflections,
        rect(-10, QUAY, WIDTH + 20, 40).ink(darker(LIMESTONE, 0.07), EDGE, 3, marks=[blocks, wavy(-10, WIDTH + 10, QUAY + 34, 2, 14, QUAY + 44).flat(MOSS, 0.45)]),
        rect(-10, QUAY - 2, WIDTH + 20, 9).ink(lighter(LIMESTONE), EDGE, 2.5),
        rect(0, POOL - 6, WIDTH, 70).flat(vertical("#a9ebea", WATER)), ripples(0, POOL + 16, WIDTH, 16, 12),
        rect(0, WEIR, WIDTH, POOL - WEIR).flat(vertical("#dffaf8", (0.25, "#6cc6dc"), "#3f9fc4")), line((0, WEIR), (WIDTH, WEIR)).stroke(WHITE, 3, 0.9),
    ]


def falling(lag):
    def age(t):
        return (8 * t + lag) % 1
    return move(y=lambda t: 20 * age(t), alpha=lambda t: min(1, 4 * age(t), 4 - 4 * age(t)))


WEIRMOUTH = group(sky(HOME), HOME.horizon(WIDTH, 350, HEIGHT), group(street()).tinted(HOME.haze, HAZE), river(), bank(HOME))
picture("illust_event_background_3002", WIDTH, HEIGHT, WEIRMOUTH)

life = Rig("event_scenery_3002", WIDTH, HEIGHT, origin=(0, 0))
moves = dict(**smoke(life, 190, 240), **birds(life, 560, 200), **butterfly(life, 520, 596), **glints(life, 300, QUAY + 48, 420, 12))

# The sheet of water is laid in lengths, which keeps the atlas small, and each falls a little out of step with the last.
STRETCH = 142
for n, left in enumerate(range(0, WIDTH, STRETCH)):
    for sheet in range(2):
        life.part(f"fall_{n}_{sheet}", [line((x, WEIR + 3), (x, WEIR + 9 + 10 * k)).stroke(WHITE, 3.5, 0.85) for x, _, k in scatter(8, left, 0, STRETCH, 1, n + 7 * sheet)])
        moves[f"fall_{n}_{sheet}"] = falling(sheet / 2 + n / 7)
for n, left in enumerate(range(0, WIDTH, STRETCH)):
    life.part(f"foam_{n}", [scallop(x, POOL - 2 * k, 20 + 7 * k, 6 + 4 * k, 7).ink(WHITE, "#c4eff2", 2) for x, _, k in scatter(4, left, 0, STRETCH, 1, n)])
    moves[f"foam_{n}"] = move(sy=wave(0.16, 6, n * 0.37, 1), x=wave(3, 3, n * 0.21))

life.part("wheel", group(
    rect(-6, -58, 12, 18, 2).ink(WOOD, EDGE, 2.5).around(12), line((0, -42), (0, 42)).around(3).tube(WOOD, 4, EDGE, 2), circle(0, 0, 42).tube(BARK, 7, EDGE, 2.5), circle(0, 0, 9).ink(SLATE, EDGE, 2.5),
).at(*WHEEL).tinted(HOME.haze, HAZE), pivot=WHEEL)
life.part("wash", scallop(WHEEL[0], WHEEL[1] + 52, 42, 7, 9).ink(WHITE, "#c4eff2", 2))
for n, x in enumerate((92, 770)):
    life.part(f"reeds_{n}", reeds(x, 624, 0.8), pivot=(x, 624))
    moves[f"reeds_{n}"] = move(turn=wave(2.5, 2, n * 0.3))
life.section("wait", 6, moves, wheel=move(turn=spin(0.5)), wash=move(sy=wave(0.2, 8, around=1)))
