"""The high street of Weirmouth: one house for each page of the town, and the roofs behind the detail screens."""

from art.common.emblems import FISH_MARK, coin, diamond
from art.home.foods import FOODS
from art.people.figure import posed
from art.people.townsfolk import BAKER, DOCTOR, GRANNY, MINNOW, POSTMAN
from kit import *

WIDTH, HEIGHT, KERB = 852, 376, 316
HAZE = "#cfe9f2"
GLASS = vertical("#d8f4fb", "#8fd0e6")
LAMPLIGHT = vertical("#fff3c4", "#ffd98a")


def far_house(x, foot, width, height, roof, haze):
    def hazy(colour):
        return mix(colour, HAZE, haze)

    top = foot - height
    panes = [rect(x + dx * width - 6, y, 12, 17, 5).flat(hazy("#7fb2cf")) for dx in (-0.22, 0.22) for y in range(int(top) + 14, foot - 16, 32)]
    return [
        rect(x + width * 0.18, top - 42, 12, 34, 2).flat(hazy(STONE)), rect(x - width / 2, top, width, height).flat(hazy(CREAM)), panes,
        polygon((x - width / 2 - 9, top + 4), (x, top - width * 0.55), (x + width / 2 + 9, top + 4), radius=5).flat(hazy(roof)),
    ]


def roofs(foot, haze, seed, count=11):
    colours = CORAL, TEAL, ORANGE, VIOLET, RED
    return [far_house(x, foot, 58 + 20 * k, 40 + 44 * k, colours[i % 5], haze) for i, (x, _, k) in enumerate(scatter(count, 40, 0, WIDTH - 80, 1, seed))]


def bunting(left, right, y, sag=22):
    def hang(t):
        return left + (right - left) * t, y + 4 * sag * t * (1 - t)

    count = int(abs(right - left) / 26)
    flags = (polygon((-9, 0), (9, 0), (0, 20), radius=2).at(*hang((i + 0.5) / count)).ink((CORAL, YELLOW, TEAL, WHITE)[i % 4], width=2.5) for i in range(count))
    return curve(hang(0), hang(0.5), hang(1)).stroke(INK, 2.5) + group(flags)


def lamp_post(x):
    return group(
        glow(0, -150, 46, YELLOW, 0.5), line((0, 0), (0, -132)).tube(NAVY, 6, width=3.5), rect(-11, -16, 22, 16, 4).ink(NAVY, width=3.5),
        polygon((-10, -132), (10, -132), (15, -164), (-15, -164), radius=3).ink(LAMPLIGHT, width=3.5),
        polygon((-21, -162), (0, -180), (21, -162), radius=3).ink(NAVY, width=3.5),
    ).at(x, KERB + 4)


def window(left, top, width, height, fill=GLASS, radius=8, within=None):
    bars = path(f"M{left + width / 2} {top}v{height}M{left} {top + height / 2}h{width}").stroke(CREAM, 4)
    return rect(left, top, width, height, radius).ink(fill, width=4, marks=within or bars)


def flower_box(x, y, width=60):
    blooms = [flower(x + width * k, y - 4, 10, colour) for k, colour in ((-0.32, PINK), (0, WHITE), (0.32, CORAL))]
    return group(blooms, rect(x - width / 2, y, width, 13, 4).ink(WOOD, width=3.5))


def door(x, colour, width=58, height=92):
    leaf_ = path(f"M{-width / 2} 0V{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V0Z").paint(colour, width=4, shine=0)
    return group(leaf_, circle(0, 32 - height, 12).ink(LAMPLIGHT, width=3.5), circle(width * 0.3, -36, 3.5).flat(YELLOW)).at(x, KERB)


def tiles(shape, colour):
    scales = [arc(x + 14 * (row % 2), 60 + 17 * row, 14, 20, 160).stroke(darker(colour), 2.5, 0.6) for row in range(8) for x in range(220, 640, 28)]
    return shape.paint(colour, marks=scales, shine=0)


def awning(left, top, width, colour, stripes=9, depth=36):
    step = width / stripes
    cloth = polygon((left + 12, top), (left + width - 12, top), (left + width, top + depth), (left, top + depth)) | union(
        ellipse(left + step * (i + 0.5), top + depth, step / 2, 12) for i in range(stripes))
    return cloth.ink(CREAM, width=4, marks=[rect(left + step * i, top, step, depth + 14).flat(colour) for i in range(0, stripes, 2)])


def crate(x, foot, food, width=62):
    wares = [FOODS[food]().at(x + dx * width, foot - 36 - lift, 0.34, dx * 50) for dx, lift in ((0, 9), (-0.27, 0), (0.27, 0))]
    return group(wares, plank(x - width / 2, foot - 30, width, 30))


def sign(x, y, emblem, colour):
    return scallop(x, y, 33, 33, 12, 0.4).ink(colour, width=4) + circle(x, y, 27).flat(CREAM) + emblem.fitted(x - 21, y - 21, 42, 42)


def grocery():
    return [
        rect(520, 84, 30, 70, 3).paint(STONE, shine=0), rect(270, 170, 312, KERB - 170, 4).paint(CREAM, shine=0),
        tiles(polygon((244, 184), (296, 108), (556, 108), (608, 184), radius=10), CORAL),
        window(290, 222, 186, 76, LAMPLIGHT, within=posed(BAKER, "talk", 0.3).at(384, 348, 0.44)), rect(280, 292, 206, 12, 4).ink(WOOD, width=4),
        awning(276, 186, 214, TEAL, depth=26), door(532, TEAL), sign(426, 138, coin(), ORANGE),
        crate(222, KERB + 8, 5), crate(626, KERB + 8, 6), posed(MINNOW, "happy", 0.2).at(688, KERB + 12, 0.36, flip=True),
    ]


def jeweller():
    wall = "#efe0fb"
    turret = [
        rect(262, 168, 76, KERB - 168, 4).paint(wall, shine=0), tiles(path("M250 176Q290 150 300 96Q310 150 350 176Z"), PLUM),
        star(300, 94, 11).ink(YELLOW, width=3), window(284, 200, 32, 52, radius=16), flower_box(300, 256, 46),
    ]
    jewels = [rect(350, 284, 160, 20).flat(PLUM), [diamond().at(x, y, s) for x, y, s in ((376, 272, 0.26), (426, 262, 0.44), (476, 272, 0.26))]]
    return [
        rect(330, 176, 262, KERB - 176, 4).paint(wall, shine=0), tiles(path("M322 188Q330 108 420 108H510Q600 108 610 188Z"), VIOLET), turret,
        window(352, 222, 148, 76, LAMPLIGHT, 14, jewels), awning(342, 190, 168, PINK, 7, 22), door(548, PLUM, 52), sign(466, 142, diamond(), PINK),
        [sparkle(x, y, r, WHITE, GOLD) for x, y, r in ((522, 120, 11), (412, 158, 8))],
        posed(GRANNY, "wait").at(214, KERB + 12, 0.42), bush(646, KERB + 6, 0.5), [flower(x, y, 9) for x, y in ((630, 298), (660, 290))],
    ]


def open_book():
    leaf_ = path("M0-22Q22-38 48-28V28Q22 18 0 34Z")
    lines = [curve((10, y), (24, y - 7), (39, y - 6)).stroke(ROPE, 3) for y in (-10, 2, 14)]
    return group(
        path("M-56-20H56V36Q24 30 0 42Q-24 30-56 36Z").ink(TEAL), leaf_.ink(WHITE, width=4, marks=lines),
        leaf_.at(flip=True).ink(WHITE, width=4, marks=FISH_MARK.at(-24, -1, 0.62).flat(CORAL)), path("M4 30V52L11 46L18 50V25Z").ink(RED, width=3),
    )


def library():
    brick = "#e9b48a"
    courses = [rect(x, y, 24, 9, 3).flat(darker(brick), 0.3) for x, y, _ in scatter(22, 260, 190, 320, 116, 4)]
    spines = [rect(3 + 10 * i, top + 3 * (i % 3), 8, 28, 2).flat((RED, TEAL, NAVY, ORANGE, PLUM)[(i + top) % 5]) for i in range(6) for top in (220, 258)]
    shelves = group(spines, rect(0, 248, 64, 5).flat(BARK))
    column = rect(-9, 190, 18, KERB - 190).paint(CREAM, width=4, shine=0) + rect(-14, 186, 28, 11, 3).ink(CREAM, width=4)
    return [
        rect(258, 176, 336, KERB - 176, 4).paint(brick, marks=courses, shine=0), tiles(polygon((240, 186), (276, 132), (576, 132), (612, 186), radius=8), "#5f9fb8"),
        [window(x, 212, 62, 74, LAMPLIGHT, 12, shelves.at(x)) for x in (278, 512)], flower_box(309, 288), flower_box(543, 288),
        door(426, WOOD, 66, 104), column.at(370), column.at(482), polygon((340, 190), (426, 98), (512, 190), radius=8).paint(CREAM, shine=0),
        open_book().at(426, 158, 0.56), posed(DOCTOR, "think", 0.5).at(206, KERB + 12, 0.44), posed(POSTMAN, "walk", 0.2).at(800, KERB + 12, 0.42, flip=True),
    ]


def street(name, house, seed):
    """The pages slide past one another, so sky, hills and pavement meet at their ends."""
    cobbles = [ellipse(x, y, 13 + 6 * k, 4).flat(darker(SAND), 0.3) for x, y, k in scatter(26, 20, KERB + 6, WIDTH - 40, 36, seed)]
    picture(
        f"town_top_{name}_background", WIDTH, HEIGHT,
        backdrop(WIDTH, HEIGHT, DAY_SKY), cloud(170, 130, 0.55), cloud(690, 112, 0.7), hills(WIDTH, 214, HEIGHT, "#b5dfcf", 26, 2),
        roofs(KERB - 14, 0.42, seed), rect(0, KERB - 22, WIDTH, 24).flat("#a5d68f"),
        tree(72, KERB - 4, 0.72), tree(784, KERB - 4, 0.62, GREEN), rect(-9, KERB - 6, WIDTH + 18, 80).ink(SAND, ROPE, 4, marks=cobbles),
        bunting(136, 290, 170), bunting(570, 724, 170), lamp_post(136), lamp_post(724), house,
    )


street("coin", grocery(), 2)
street("diamond", jeweller(), 5)
street("collection", library(), 7)

picture("town_detail_sky", WIDTH, 280, backdrop(WIDTH, 280, DAY_SKY))
icon("town_detail_sky_cloud_s", 110, 52, cloud(0, 0))
icon("town_detail_sky_cloud_l", 200, 94, cloud(0, 0))
picture(
    "town_detail_background", WIDTH, 220, hills(WIDTH, 96, 220, "#c3e6da", 22, 2), roofs(168, 0.68, 3, 12),
    [bush(x, 172, 0.4 + 0.2 * k, "#a9d9a2", None) for x, _, k in scatter(12, 0, 0, WIDTH, 1, 6)],
)


def stall():
    """What the coin shop sells, laid out on a barrow."""
    wheel = group(circle(0, 0, 30).tube(WOOD, 7, width=4), line((0, -28), (0, 28)).stroke(BARK, 5).around(3), circle(0, 0, 7).ink(BRONZE, width=3))
    return [
        ground_shadow(260, 208, 236), [line((x, 150), (x, 20)).tube(WOOD, 7, width=4) for x in (52, 468)], bunting(52, 468, 22, 14),
        [crate(0, 0, food).at(x, 140, 1.35) for x, food in ((116, 2), (212, 8), (308, 9), (404, 10))],
        plank(30, 134, 460, 36, seed=3), wheel.at(130, 176), wheel.at(390, 176),
    ]


picture("town_top_coin_stall", 520, 250, group(stall()).at(0, 4))
