"""The twelve foods, by id. Each is drawn around the origin, about 80 across, and may be seen at any angle."""

from kit import *


def duckweed():
    roots = path("M0 4C-6 16 8 20 4 30C2 36-8 36-8 30").tube("#d9f0a0", 3.5, width=3)
    fronds = [heart(0, 0, 19).at(0, -20).at(0, -4, turn=turn).paint(fill) for turn, fill in ((-108, "#9fdc4e"), (108, "#9fdc4e"), (0, "#b4e85c"))]
    return group(roots, fronds, circle(0, -3, 6).ink(YELLOW, width=3.5))


def lotus_seed():
    cup = path("M-32-16C-30 14-10 22-5 38H5C10 22 30 14 32-16Z").paint(GREEN, marks=path("M-14-4L-4 28M14-4L4 28").stroke(PINE, 3, 0.4), shine=0)
    seeds = [circle(x, y, r).paint("#fff0c4", width=3.5, shade=0.6) for x, y, r in ((-17, -21, 9), (17, -21, 9), (0, -28, 9), (0, -14, 10))]
    return group(cup, ellipse(0, -18, 34, 17).ink("#b4e07a"), seeds)


def mayfly():
    tails = path("M-24 14Q-36 16-44 6M-24 14Q-36 24-46 22").stroke(INK, 3)
    wings = [petal(8, 4, length, 28, turn).ink(ICE, width=4, marks=line((8, 4), polar(length * 0.7, turn - 90, 8, 4)).stroke(WATER, 2.5)) for length, turn in ((44, -48), (52, -10))]
    body = taper((-24, 14, 9), (-4, 18, 18), (18, 10, 20)).paint(HONEY, width=4, marks=path("M-12 6V30M0 6V30").stroke(BROWN, 3.5), shine=0)
    return group(tails, wings, body, circle(27, 5, 12).paint(YELLOW, width=4), circle(30, 3, 3.5).flat(INK))


def bread_crust():
    loaf = path("M-27 32V-6C-44-14-36-36 0-36C36-36 44-14 27-6V32Z")
    holes = [ellipse(x, y, 3.5, 2.5).flat(STRAW).tinted(WOOD, 0.35) for x, y in ((-9, -14), (10, -4), (-6, 12), (9, 17))]
    return loaf.paint("#d98f42", shine=0) + loaf.at(0, -1, 0.76).flat("#fff0cc") + holes


def bramble_berry():
    drupes = ((0, 27), (-13, 17), (13, 17), (-20, 1), (20, 1), (0, 7), (-12, -13), (12, -13))
    return group(leaf(0, -18, 28, -50), leaf(0, -18, 28, 44), [circle(x, y, 12).paint("#a561cc", width=4) for x, y in drupes])


def sweetcorn():
    kernels = [path(f"M-20 {y}Q0 {y + 5} 20 {y}").stroke(ORANGE, 2.5) for y in range(-30, 30, 10)] + [path("M-6-42V30M6-42V30").stroke(ORANGE, 2.5)]
    husk = path("M0 40C-26 36-24 8-32-6C-10-2 2 16 0 40Z").paint(LEAF, width=4, shine=0)
    return group(ellipse(0, -6, 18, 38).paint(YELLOW, marks=kernels), husk.mirrored()).at(turn=30)


def water_chestnut():
    nut = symmetric((0, -16), (14, -12), (28, -14), (38, -32, 0), (42, -6), (24, 14), (0, 30))
    return nut.paint("#6b4a5c", marks=path("M-15-10Q-12 12 0 24Q12 12 15-10").stroke("#b08aa0", 3.5)) + ellipse(0, -16, 9, 6).ink(CREAM, width=3.5)


def pea_pod():
    pod = path("M-44-10C-20-24 20-24 44-12C38 30-34 32-44-10Z")
    peas = [circle(x, -7 - abs(x) * 0.06, 10 - abs(x) * 0.05).paint("#c4f06a", width=3.5) for x in (-28, 28, -15, 15, 0)]
    lip = path("M-44-10C-20 6 20 6 44-12C38 30-34 32-44-10Z").paint(GREEN)
    return group(path("M42-12q10-6 4-16").tube(LEAF, 3, width=3), pod.ink(PINE), peas, lip).at(turn=-28)


def honey_dumpling():
    bun = symmetric((0, -32), (9, -24), (30, -8), (37, 14), (24, 30), (0, 33))
    honey = path("M-40-40H40V0C30 0 30 14 22 14C14 14 18-2 9-2C0-2 4 20-6 20C-16 20-10 2-19 2C-26 2-28 8-40 4Z").ink(GOLD, BROWN, 3)
    return bun.paint(CREAM, marks=[honey, path("M-3-24L-12-10M4-24L12-12").stroke(BROWN, 3, 0.6)])


def frost_plum():
    ice = path("M-40-40H40V-8L28-10L22 6L14-10L4-6L-3 10L-11-8L-20-4L-26 4L-40-10Z").ink(ICE, WATER, 2.5)
    fruit = blob((0, -22), (20, -26), (33, 0), (22, 28), (0, 35), (-22, 28), (-33, 0), (-20, -26))
    return group(leaf(2, -22, 28, 48, "#9fe0d4"), fruit.paint("#6f72e0", marks=ice), sparkle(16, 17, 8))


def cloud_puff():
    sprinkles = [circle(x, y, 2.5).flat(tint) for x, y, tint in ((-24, 8, SKY), (18, 17, YELLOW), (26, -6, WHITE), (-8, 20, WHITE))]
    return scallop(0, 0, 32, 24, 7, 0.7).paint("#ffc9de", marks=[spiral(0, -2, 14, 1.6).stroke(PINK, 3.5), sprinkles])


def star_anise():
    pod = petal(0, 0, 42, 24).ink("#c9743a", width=4) + ellipse(0, -22, 4, 8).flat("#fff0a0")
    return group(glow(0, 0, 46, "#fff6c9"), pod.around(7), circle(0, 0, 7).ink(YELLOW, width=3.5))


FOODS = dict(enumerate((duckweed, lotus_seed, mayfly, bread_crust, bramble_berry, sweetcorn, water_chestnut, pea_pod, honey_dumpling, frost_plum, cloud_puff, star_anise), 1))

BITE = union(circle(x, y, 20) for x, y in ((50, 18), (62, 42), (80, 60), (84, 22), (66, 2), (100, 44)))
CRUMBS = group(circle(x, y, r).ink(CREAM, width=2.5) for x, y, r in ((62, 26, 4.5), (78, 38, 3.5), (76, 16, 3)))

for number, food in FOODS.items():
    whole = picture(f"illust_food_ex_{number}", 96, 96, food().at(48, 48, 0.9))
    picture(f"illust_food_ex_{number}_half", 96, 96, whole.without(BITE), CRUMBS)
