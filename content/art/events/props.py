"""The things that the stories put on their stage. Each stands on the origin."""

from math import ceil

from art.common.emblems import candy, coin_heap, diamond
from kit import *

MUD = "#7d5a3c"


def puddle(colour=WATER, rim=STONE, marks=None):
    stones = [ellipse(x, y, r, r * 0.6).paint(rim, width=4) for x, y, r in ((-104, -20, 18), (-76, -8, 14), (96, -16, 20))]
    return group(ellipse(0, -38, 116, 35).ink(vertical(lighter(colour), colour), marks=marks or ripples(-80, -58, 160, 36, 4)), stones)


def steam(x, y, colour=WHITE, size=1):
    return path("M0 0Q-14-14 0-28T0-56").at(x, y, size).stroke(colour, 8 * size, 0.8)


def picnic():
    checks = [line((x, -50), (x * 1.3, 0)).stroke(WHITE, 12, 0.6) for x in range(-80, 81, 32)] + [rect(-120, y, 240, 8).flat(WHITE, 0.6) for y in (-36, -18)]
    weave = [wavy(-50, 50, y, 2, 5).stroke(BARK, 3, 0.6) for y in (-72, -58, -44)]
    pasty = path("M-28 0Q-26-32 0-32T28 0Z").paint(HONEY, width=4, marks=path("M-12-22l4 9M2-24v10M14-21l-3 9").stroke(BARK, 3))
    return group(
        polygon((-86, -46), (86, -46), (110, -2), (-110, -2), radius=6).ink(RED, marks=checks), arc(10, -86, 40, 180, 360).tube(ROPE, 6, width=4),
        ellipse(-6, -98, 11, 30, -20).paint(HONEY, width=4), circle(28, -92, 16).paint(LEAF, width=4),
        polygon((-42, -88), (62, -88), (52, -28), (-32, -28), radius=9).paint(ROPE, marks=weave, shine=0), pasty.at(-62, -12), pasty.at(68, -8, 0.8),
    )


def mud():
    return group(blob((-108, -22), (-64, -58), (20, -62), (104, -38), (80, -6), (-30, -2)).paint(MUD),
                 [arc(x, y, r, 180, 360).ink(lighter(MUD, 0.2), width=3) for x, y, r in ((-52, -28, 12), (56, -22, 9))],
                 glow(6, -44, 44, YELLOW), arc(6, -36, 17, 180, 360).ink(GOLDEN, width=4), sparkle(24, -66, 20, WHITE, INK), sparkle(-18, -62, 10))


def bottle_top():
    return scallop(0, -34, 32, 32, 16, 0.5).paint(SILVER, width=4) + circle(0, -34, 22).paint(RED, width=3) + star(0, -34, 12).flat(CREAM)


def berry_bush():
    return group(curve((-30, -30), (-44, -130), (-10, -214), (10, -208)).tube(BARK, 7, width=4), leaf(-40, -120, 46, -60), leaf(-34, -170, 42, 60), leaf(-8, -214, 40, -20),
                 circle(12, -182, 27).paint(PINK), bush(-10, 0, 0.85, line=INK))


def splash():
    crown = blob((-84, -30, 0), (-104, -120), (-56, -82, 0), (-44, -176), (-12, -100, 0), (20, -196), (38, -96, 0), (92, -142), (78, -30, 0), (0, -18))
    return group(crown.paint(vertical(WHITE, SKY)), [drop(0, 0, r).at(x, y, turn=180 + x / 3).paint(SKY, width=4) for x, y, r in ((-112, -160, 9), (-20, -216, 8), (70, -196, 10))])


def weir():
    streaks = [line((x, y), (x, y + 40)).stroke(WHITE, 5, 0.8) for x, y, _ in scatter(7, -56, -140, 112, 60)]
    blocks = [rect(x, y, 44, 42, 9).paint(STONE, width=4) for x in (-108, 64) for y in (-82, -122, -162)]
    return group(puddle(), path("M-68-40V-140Q-68-162-44-162H44Q68-162 68-140V-40Z").ink(vertical(WATER, SKY), marks=streaks), blocks, scallop(0, -40, 80, 16, 11).ink(WHITE, width=4))


def flask():
    glass = path("M-15-120H15V-84C62-66 58 0 0 0S-62-66-15-84Z")
    return group([scallop(x, y, r, r * 0.8, 7).ink(VIOLET, width=4) for x, y, r in ((4, -142, 13), (-14, -170, 17), (14, -204, 22))],
                 glass.paint(ICE, marks=[wavy(-60, 60, -56, 4, 3, 6).flat(PLUM), bubble(-12, -28, 7), bubble(14, -38, 5)]), rect(-21, -128, 42, 13, 6).ink(ICE, width=4))


def bun():
    return path("M-30-6C-36-50 36-50 30-6Q0 4-30-6Z").paint(HONEY, width=4, marks=path("M-16-24Q0-34 16-24M0-38V-16").stroke(CREAM, 4))


def buns():
    return group(path("M-50 0L40-70M50 0L-40-70").tube(WOOD, 7, width=4), [bun().at(x, y) for x, y in ((-26, -108), (26, -108), (-52, -80), (0, -80), (52, -80))], rect(-90, -84, 180, 16, 7).paint(SILVER, width=4))


def whirlpool():
    swirl = spiral(0, 0, 100, 3).at(0, -38, (1.05, 0.3))
    return puddle(BLUE, marks=[ellipse(0, -38, 44, 13).flat(NAVY), swirl.stroke(WHITE, 5)]) + leaf(50, -46, 26, 70) + [drop(x, y, 7).ink(SKY, width=3) for x, y in ((-70, -88), (84, -92))]


def parcel():
    marks = [path("M0-70V0M-50-32H50").stroke(RED, 5), rect(12, -56, 22, 17, 2).flat(WHITE)]
    return (rect(-42, -64, 84, 62, 7).paint(ROPE, marks=marks) + ellipse(-13, -72, 13, 7, 25).stroke(RED, 5).mirrored()).at(turn=-8)


def spring():
    return group([rock(x, -50, s, line=INK) for x, s in ((-60, 0.55), (54, 0.7), (-4, 0.42))], puddle("#8fe3d4", "#c9a98f"), [steam(x, y) for x, y in ((-50, -76), (0, -96), (50, -80))])


def fireflies():
    def firefly(x, y):
        return group(glow(0, 4, 30, YELLOW), ellipse(-9, -9, 9, 5, 30).ink(WHITE, width=2.5).mirrored(), ellipse(0, 4, 8, 10).ink(YELLOW, width=3), circle(0, -8, 5).flat(INK)).at(x, y)

    return group(firefly(*polar(62, turn, 0, -90)) for turn in range(10, 360, 60))


def lectern():
    scroll = path("M-30-150H34C50-100 40-60 62-22Q72-4 100-14L96 0Q36 12 16-30C0-66 4-110-30-150Z")
    return group(rect(-54, -16, 84, 16, 6).paint(BARK), rect(-28, -130, 32, 118).paint(WOOD), polygon((-66, -150), (40, -150), (46, -122), (-72, -122), radius=6).paint(WOOD),
                 scroll.ink(CREAM, width=4, marks=[line((4 + i * 4.4, y), (26 + i * 3.4, y)).stroke(STONE, 3) for i, y in enumerate(range(-134, -30, 16))]))


TAIL_PRINT = path("M0 14Q-6-6-22-14Q-8-18 0-10Q8-18 22-14Q6-6 0 14Z")


def ink_pad():
    book = path("M0-8Q24-22 52-10V-62Q24-74 0-60Q-24-74-52-62V-10Q-24-22 0-8ZV-60").ink(WHITE, width=4) + TAIL_PRINT.at(26, -40, 0.8).flat(NAVY) + heart(-26, -40, 11).flat(PINK)
    return group(rect(-12, -70, 116, 66, 6).ink(PINK, width=4), book.at(46, -4), rect(-92, -36, 82, 36, 9).paint(SILVER, width=4), rect(-84, -31, 66, 18, 6).flat(NAVY))


def ink_blot():
    return star(0, -70, 70, 8, 0.55, 0.4).paint(NAVY) + [circle(x, y, r).paint(NAVY, width=3) for x, y, r in ((86, -130, 12), (-80, -140, 9), (112, -180, 8))]


def flags():
    string = path("M-104-226Q0-176 104-226")
    pennants = [polygon((-15, 0), (15, 0), (0, 38), radius=3).at(x, -201 - x * x / 430, turn=-x / 5).ink(colour, width=3.5) for x, colour in zip(range(-72, 73, 36), (RED, YELLOW, TEAL, PINK, BLUE))]
    return group(line((-104, 0), (-104, -232)).tube(CREAM, 6, width=4).mirrored(), string.stroke(INK, 4), pennants, circle(-104, -238, 9).ink(GOLDEN, width=4).mirrored())


def camera():
    pleats = [line((x, -200), (x, -120)).stroke(INK, 3) for x in (-30, -18, -6)]
    return group(path("M14-124L-34 0M14-124L58 0M14-124V-8").tube(WOOD, 6, width=4), line((44, -180), (54, -220)).tube(SILVER, 4, width=3), ellipse(50, -230, 14, 22, 20).paint(YELLOW, width=4),
                 polygon((-44, -168), (6, -184), (6, -122), (-44, -138)).ink(SLATE, marks=pleats), rect(2, -188, 56, 70, 7).paint(BARK), rect(-62, -172, 22, 38, 6).paint(GOLD, width=4))


def teapot():
    pot = group(arc(38, -48, 22, -80, 80).tube(TEAL, 7, width=4), taper((-32, -30, 24), (-58, -48, 15), (-70, -74, 10)).ink(TEAL, width=4), circle(0, -92, 8).ink(CREAM, width=4),
                ellipse(0, -44, 46, 43).paint(TEAL, marks=[flower(0, -40, 17, WHITE, line=None), path("M-40-72Q0-60 40-72").stroke(INK, 3.5)]))
    return group(pot.at(30, 0), path("M-86-36H-42Q-42 0-64 0T-86-36Z").paint(CREAM, width=4), steam(-64, -44, size=0.6))


def hoop():
    return group(line((0, -6), (0, -270)).tube(WOOD, 7, width=4), rock(0, 0, 0.45, line=INK), ellipse(0, -346, 50, 76).tube(RED, 10, width=4), [arc(0, 0, 1, turn, turn + 20).at(0, -346, (50, 76)).stroke(WHITE, 9) for turn in range(0, 360, 60)])


def sweepings():
    bristles = polygon((-16, -64), (16, -64), (32, 0), (-32, 0), radius=5).paint(STRAW, width=4, marks=path("M-8-40L-14 0M8-40L14 0M-30-50H30").stroke(BARK, 3))
    return group((line((0, -60), (0, -210)).tube(WOOD, 7, width=4) + bristles).at(44, -6, turn=12), path("M-92 0Q-70-56-28-58Q12-52 36 0Z").paint("#b9a88c"),
                 leaf(-60, -22, 36, -50, ORANGE), leaf(-10, -14, 34, 40, GOLD), rect(-46, -56, 30, 18, 3).at(turn=-20, about=(-30, -46)).ink(PINK, width=3))


def sparkbob():
    cork = [rect(-60, -110, 120, 48).flat(RED), rect(-60, -68, 120, 8).flat(CREAM)]
    return group(star(0, -52, 64, 12, 0.62, 0.08).ink(SLATE, width=4), curve((0, -96), (6, -122), (22, -132)).tube(ROPE, 4, width=3), glow(26, -136, 30, YELLOW), star(26, -136, 17, 7, 0.45).ink(YELLOW, ORANGE, 3),
                 circle(0, -52, 44).paint(SAND, marks=cork), eyes(0, -44, 34, 6, "cross"), mouth(0, -28, 8, "wobbly"))


def blast():
    sparks = [sparkle(*polar(150, turn, 0, -140), 16, colour, INK) for turn, colour in zip(range(170, 380, 40), (PINK, TEAL, YELLOW) * 2)]
    return group(scallop(0, -40, 110, 36, 11).ink(SILVER), star(0, -130, 124, 11, 0.6, 0.08).ink(ORANGE), star(0, -126, 80, 9, 0.6).flat(YELLOW), star(0, -122, 40, 7, 0.6).flat(WHITE), sparks)


def bottle():
    glass = path("M-56-44H14Q30-44 36-32H58V-14H36Q30-2 14-2H-56Q-66-23-56-44Z")
    return group(line((-14, -44), (-14, -126)).tube(WOOD, 3, width=3), path("M-10-124Q34-92 34-56H-10Z").ink(CREAM, width=4, marks=heart(6, -78, 9).flat(PINK)), rect(54, -31, 18, 16, 4).ink(ROPE, width=4),
                 glass.paint("#8fdcb4", width=4, marks=[rect(-46, -31, 58, 16, 7).ink(CREAM, width=3), line((-17, -31), (-17, -15)).stroke(RED, 4)])).at(turn=-6)


def trophy():
    return group(arc(-40, -112, 22, 80, 290).tube(BRONZE, 6, width=4).mirrored(), rect(-8, -70, 16, 44).ink(BRONZE, width=4), rect(-38, -32, 76, 32, 6).paint(BARK, marks=rect(-22, -22, 44, 12, 2).flat(GOLD)),
                 path("M-46-142H46Q46-64 0-64T-46-142Z").paint(BRONZE, marks=path("M-14-106l10 12l20-26").stroke(CREAM, 7)), sparkle(58, -156, 15, YELLOW, INK))


def stillrock():
    bands = [wavy(-60, 60, y, 4, 2).stroke(colour, 8) for y, colour in ((-52, CREAM), (-36, SLATE), (-20, CREAM))]
    return group(blob((-52, -22), (-34, -64), (20, -70), (54, -32), (30, -2), (-26, 0)).paint(STONE, marks=bands), path("M-4-68Q-16-30 0-4Q30 6 56-8T96-6M-4-68Q-30-96-52-70T-84-20").tube(RED, 5, width=3))


PROPS = {draw.__name__: draw() for draw in (
    picnic, mud, bottle_top, berry_bush, splash, weir, flask, bun, buns, whirlpool, parcel, spring, fireflies, lectern,
    ink_pad, ink_blot, camera, teapot, hoop, sweepings, sparkbob, blast, bottle, trophy, stillrock,
)}
PROPS.update(
    pool=puddle(), bunting=flags(), candy=candy().fitted(-32, -56, 64, 56), gem=diamond().fitted(-34, -64, 68, 64) + sparkle(34, -62, 13),
    coins=coin_heap().fitted(-75, -100, 150, 100),
)

for name, prop in PROPS.items():
    half, height = ceil(max(-prop.box.left, prop.box.right)) + 2, ceil(-prop.box.top) + 8
    picture(f"event_prop_{name}", 2 * half, height, prop.at(half, height - 6))
