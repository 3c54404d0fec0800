"""The fishing pond with Old Gudgeon's stall, the jetty where the fish is fought, and the road home at sunset."""

from art.league.arenas import bunting
from art.league.lands import LANDS
from art.league.motifs import stone_bridge, watermill, willow
from kit import *

WIDTH, HEIGHT = 852, 1136
FAR_HILL, NEAR_HILL, FAR_TREE = "#b5dfc6", "#98d48e", "#8ccb9f"
NIGHT = "#231a17"


def strip(name, centre, height, *art):
    """The band of the screen that the game centres `centre` above its bottom. The art is in the screen's coordinates."""
    picture(name, WIDTH, height, group(art).at(0, centre + height / 2 - HEIGHT))


def band(top, height, fill):
    return rect(0, top, WIDTH, height).flat(fill)


def lurker(x, y, scale=1, flip=False):
    """A fish seen through the surface."""
    body = ellipse(0, 0, 34, 13) | polygon((-24, 0), (-56, -14), (-48, 0), (-56, 14), radius=3)
    return body.at(x, y, scale, flip=flip).flat(NAVY, 0.2)


def pile(x, top, foot, width=34):
    lashing = path(f"M{x - width} {top + 20}l{2 * width} 6M{x - width} {top + 30}l{2 * width} 6").stroke(ROPE, 7)
    return ellipse(x, foot - 2, width, 8).stroke(WHITE, 4, 0.6) + rect(x - width / 2, top, width, foot - top, 11).paint(BARK, marks=lashing, shine=0)


def pail(x, y):
    return group(
        arc(0, -52, 27, 180, 360).stroke(INK, 4), polygon((-30, -54), (30, -54), (23, 0), (-23, 0), radius=6).paint(SILVER, marks=path("M-30-18H30").stroke(SLATE, 3, 0.5)),
        ellipse(0, -53, 30, 8).ink(WATER, width=4),
    ).at(x, y)


def barrel(x, y):
    hoops = path("M-50-22H50M-50-74H50").stroke(SLATE, 8) + path("M-14 0V-96M14 0V-96").stroke(BARK, 3, 0.5)
    return path("M-34 0Q-50-48-34-96H34Q50-48 34 0Z").paint(WOOD, marks=hoops, shine=0).at(x, y)


def stall():
    boards = [plank(x, 200, 56, 290, darker(WOOD, 0.18), seed=x) for x in range(452, 780, 55)]
    canvas = path("M462 138H780L822 208" + "a25 22 0 0 1-50 0" * 8 + "Z")
    stripes = [polygon((462 + 39.7 * i, 130), (502 + 39.7 * i, 130), (472 + 50 * i, 208), (472 + 50 * i, 240), (422 + 50 * i, 240), (422 + 50 * i, 208)).flat(CREAM) for i in range(1, 8, 2)]
    floats = [[line((x, 220), (x, y)).stroke(ROPE, 4), glass_float(x, y + 16, 19, colour)] for x, y, colour in ((492, 262, TEAL), (704, 258, CORAL), (748, 296, YELLOW))]
    return boards, floats, [plank(x, 200, 20, 290, BARK) for x in (440, 782)], canvas.paint(CORAL, marks=stripes, shine=0)


def counter():
    """It runs off the screen, and so hides the legs of whoever walks up behind it."""
    return [plank(x, 426, 62, 82, darker(TEAL, 0.12), seed=x) for x in range(432, 860, 60)], plank(416, 408, 460, 28)


def deck():
    boards = [plank(x - 90 * (row % 2), 496 + 34 * row, 300, 37, mix(WOOD, SAND, 0.55), seed=row + x) for row in range(4) for x in range(-20, 960, 297)]
    return band(640, 46, vertical(clear(NAVY, 0.35), clear(NAVY))), boards, plank(-20, 628, 900, 24), [pile(x, 606, 700) for x in (130, 426, 722)]


strip("fishing_sky", 1008, 256, band(0, 256, DAY_SKY))
strip("fishing_bg_back", 936, 600,
    mountain(170, 290, 440, 150, "#b4cfe4"), mountain(400, 290, 340, 100, "#c2d9ea"), hills(WIDTH, 262, 500, FAR_HILL, 22),
    [tree(x, 312, 0.3 + k / 8, FAR_TREE, None, "#a9b39a") for x, _, k in scatter(7, 0, 0, WIDTH, 1)],
    hills(WIDTH, 330, 510, NEAR_HILL, 16, seed=2), willow(PINE).at(96, 440, 0.95), bush(350, 440, 0.7), bush(836, 420),
    [plank(x, 410, 16, 84, CREAM, BROWN) for x in range(10, 440, 52)], plank(-10, 432, 460, 14, CREAM, BROWN),
    bunting(LANDS[1], 150, 446, 236), stall(),
)
strip("fishing_bg_front", 573, 1146,
    band(600, 540, vertical("#7fd8de", WATER, "#2f8fbd")), band(484, 20, LEAF), [grass(x, 502, 0.7) for x in (40, 140, 290)], deck(), counter(), barrel(76, 546), pail(770, 560),
    ripples(0, 700, WIDTH, 430, 18), lurker(300, 742), lurker(560, 776, 0.8, True), lurker(420, 1096, 1.2), lily_pad(664, 738, 50), flower(654, 724, 18), lily_pad(170, 772, 44),
    lily_pad(250, 1104, 66), lily_pad(610, 1110, 56), reeds(44, 1150, 1.5), reeds(812, 1156, 1.4),
)

strip("fishing_event_sky", 816, 400, band(120, 400, DAY_SKY), glow(690, 210, 150, "#fffbe0"))
strip("fishing_event_bg", 730, 440,
    mountain(600, 480, 520, 230, "#b4cfe4"), mountain(280, 480, 420, 150, "#c2d9ea"), hills(WIDTH, 456, 630, FAR_HILL, 26),
    [tree(x, 516, 0.32 + k / 7, FAR_TREE, None, "#a9b39a") for x, _, k in scatter(9, 0, 0, WIDTH, 1, 4)], hills(WIDTH, 532, 630, NEAR_HILL, 14, seed=2),
    watermill(None).at(640, 574, 0.55).tinted(SKY, 0.15), willow(None).at(120, 586, 0.85), willow(None).at(800, 584, 0.6),
    [bush(x, 604, 0.4 + k / 4, "#6fbf73", None) for x, _, k in scatter(8, 0, 0, WIDTH, 1, 3)],
)
for frame in (1, 2):
    sway = 6 * frame
    strip(f"fishing_event_water_{frame}", 336, 400,
        band(600, 400, vertical("#9be3e0", WATER, "#2f8fbd")), wavy(-20, 880, 618, 4, 9, 590).at(sway, 0).flat(PINE, 0.18), ripples(0, 630, WIDTH, 350, 20, seed=frame),
        lurker(560 + sway, 860), lurker(740 - sway, 700, 0.6, True), lily_pad(520, 668 + frame, 36), lily_pad(700, 930 - frame, 62), flower(690, 912 - frame, 22), lily_pad(470, 962 + frame, 48),
        reeds(820, 1010, 1.2),
    )
picture("fishing_event_bridge", 442, 300,
    [pile(x, 62, 236, 26) for x in (50, 190, 404)], curve((50, 84), (120, 112), (190, 84)).tube(ROPE, 5, width=3),
    [polygon((x, 108), (x + 50, 108), (x + 42, 168), (x - 8, 168), radius=4).paint(mix(WOOD, SAND, 0.5), marks=line((x + 24, 120), (x + 20, 150)).stroke(WOOD, 3), shine=0) for x in range(-16, 400, 50)],
    plank(-12, 164, 442, 24), [pile(x, 148, 286) for x in (90, 380)], pail(150, 146),
)
picture("fishing_event_black_upper", WIDTH, 120, backdrop(WIDTH, 120, NIGHT))
picture("fishing_event_black_lower", WIDTH, 140, backdrop(WIDTH, 140, NIGHT))
picture("fishing_event_white", WIDTH, 880, backdrop(WIDTH, 880, WHITE))


def tiled(*art):
    """Repeats what crosses an edge at the other, so that the road scrolls without a seam."""
    return [group(art).at(shift, 0) for shift in (-WIDTH, 0, WIDTH)]


strip("retire_sky", 756, 520,
    band(120, 520, vertical("#8d78c4", "#f08f9a", "#ffb877", "#ffe6a3")), glow(250, 560, 300, "#fff3c4"), circle(250, 560, 74).flat("#fff6d6"),
    [sparkle(x, y, 4 + 5 * k, CREAM) for x, y, k in scatter(10, 0, 134, WIDTH, 70)],
)
strip("retire_background", 382, 484,
    hills(WIDTH, 590, 1000, "#dd9fa6", 30), hills(WIDTH, 650, 1000, "#bf9a92", 20, 2, seed=2),
    tiled([cottage(x, 690, 0.36, "#f3cdb0", "#b9687a", None) for x in (120, 200, 690)], [tree(x, 694, 0.36, "#9d9479", None, "#96756f") for x in (40, 290, 610, 780)]),
    band(690, 90, vertical("#ffdda0", "#f2a590")), ripples(40, 700, WIDTH - 80, 60, 10), tiled(stone_bridge(None).at(450, 712, 0.55).tinted("#d9918f", 0.5)),
    hills(WIDTH, 776, 1000, "#a9b55a", 6), tiled([plank(x, 748, 16, 70, WOOD) for x in range(24, WIDTH, 142)], rect(0, 766, WIDTH, 5).flat(BARK), reeds(380, 812, 0.6, "#8fa84c"), bush(680, 816, 0.6, "#8fa84c")),
    band(824, 104, vertical("#efc48a", "#e5ac74")), [ellipse(x, y, 7 + 8 * k, 4).flat(WOOD, 0.45) for x, y, k in scatter(12, 20, 836, WIDTH - 40, 76)],
    hills(WIDTH, 930, 1000, "#86a04a", 6, 4, seed=3),
    tiled([grass(x, 966 + 24 * k, 0.9, "#a9b55a") for x, _, k in scatter(7, 0, 0, WIDTH, 1)], [flower(x, y, 13, CREAM) for x, y, _ in scatter(6, 0, 950, WIDTH, 34, 5)]),
)
picture("retire_header", WIDTH, 120, backdrop(WIDTH, 120, NIGHT), rect(0, 108, WIDTH, 3).flat(GOLD, 0.7))
picture("retire_footer", WIDTH, 140, backdrop(WIDTH, 140, NIGHT), rect(0, 9, WIDTH, 3).flat(GOLD, 0.7))
picture("retire_black", WIDTH, 876, backdrop(WIDTH, 876, NIGHT))
