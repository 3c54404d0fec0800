"""The decorations, each standing on (0, 0) and at most 220 by 260, and their pictures for lists and rewards."""

from art.common.emblems import coin
from kit import *

MARBLE, RUST, CHINA, PEBBLE = "#e9e6df", "#b5643c", "#3f6fc4", "#a9b3c2"


def moss(x, y, radius=20):
    return scallop(x, y, radius, radius * 0.5, 8).paint(GREEN, PINE, 3.5, shine=0)


def rising(x, y):
    return [bubble(x + dx, y + dy, r) for dx, dy, r in ((0, 0, 6), (10, -22, 9), (-2, -48, 7))]


def cobbles(left, top, width, height, size=22):
    """Marks for a wall of pebbles."""
    tones = PEBBLE, "#c9c2b4", "#93a0b5", "#d8cdb8"
    rows = enumerate(range(top, top + height, round(size * 0.75)))
    return [ellipse(x + row % 2 * size / 2, y, size * 0.48, size * 0.36).ink(tones[(row * 3 + x // size) % 4], SLATE, 2) for row, y in rows for x in range(left, left + width, size)]


def water_lily():
    stalks = curve((0, 0), (-12, -60), (0, -140)) | curve((4, 0), (50, -30), (68, -70)) | curve((-4, 0), (-50, -26), (-70, -62))
    petals = [petal(0, -146, length, 42, side * turn).paint(colour, width=4, shine=0) for turn, length, colour in ((72, 70, PINK), (42, 80, "#ff9db4"), (14, 86, "#ffc4d2")) for side in (-1, 1)]
    return group(stalks.tube(GREEN, 7, PINE, 4), lily_pad(66, -72, 40), petal(-70, -58, 48, 36, -16).paint(PINK, width=4), lily_pad(0, -138, 92), petals, scallop(0, -160, 16, 11).ink(YELLOW, width=3), grass(0, 0, 0.9))


def rusty_anchor():
    iron = rect(-11, -186, 22, 170, 6) | rect(-54, -166, 108, 19, 9) | path("M-84-84L-52-62L-62-56Q-40-26 0-26Q40-26 62-56L52-62L84-84L86-42L78-46Q54 0 0 0Q-54 0-78-46L-86-42Z")
    patches = [scallop(x, y, r, r * 0.8, 6).flat(colour) for x, y, r, colour in ((-40, -16, 14, SLATE), (4, -70, 10, SLATE), (40, -158, 9, SLATE), (56, -30, 9, ORANGE))]
    rope = curve((-10, -192), (-36, -140), (0, -118), (30, -96), (-4, -76), (-34, -60)).tube(ROPE, 6, width=3.5)
    return group(circle(0, -204, 19).tube(RUST, 9), iron.paint(RUST, marks=patches), rope, star(50, -26, 18, inner=0.45).paint(CORAL, width=3.5)).at(turn=-8)


def sunken_teapot():
    pattern = [wavy(-80, 80, -26, 5, 5).stroke(CHINA, 6), flower(0, -66, 24, CHINA, WHITE, None), leaf(-26, -62, 26, -80, CHINA, None), leaf(26, -62, 26, 80, CHINA, None), rect(-80, -116, 160, 10).flat(CHINA), path("M44-112l-8 14l10 8l-6 12").stroke(INK, 3)]
    return group(path("M-60-96C-116-112-112-34-62-38").tube(WHITE, 11), taper((54, -44, 32), (86, -66, 22), (98, -106, 15)).paint(WHITE), blob((0, -122), (58, -104), (72, -50), (42, 0, 0), (-42, 0, 0), (-72, -50), (-58, -104)).paint(WHITE, marks=pattern),
                 group(circle(0, -26, 10).paint(CHINA, width=4), path("M-40 0Q0-36 40 0Z").paint(WHITE)).at(-6, -122, turn=-12), rising(94, -130))


def toy_watermill():
    wheel = group(rect(-7, -58, 14, 22, 3).ink(WOOD, width=3.5).around(10), line((0, -40), (0, 40)).tube(WOOD, 4, width=3).around(3), circle(0, 0, 41).tube(HONEY, 9, width=4), circle(0, 0, 10).paint(RED, width=4))
    beams = path("M-86-70H26M-30-130V-70M-86-130L-30-70").stroke(BARK, 6)
    tiles = [wavy(-110, 50, y, 3, 6).stroke(darker(RED), 3) for y in (-172, -150)]
    return group(rect(-88, -134, 116, 134, 4).paint(CREAM, marks=beams, shine=0), rect(-2, -196, 20, 50, 3).paint(STONE), polygon((-30, -202), (46, -126), (-106, -126), radius=9).paint(RED, marks=tiles),
                 path("M-70 0V-36C-70-60-38-60-38-36V0Z").ink(TEAL, width=4), circle(-2, -102, 13).ink(YELLOW, width=4), wheel.at(46, -60))


def stone_lantern():
    return group(glow(0, -138, 96, YELLOW, 0.8), polygon((-52, 0), (-36, -26), (36, -26), (52, 0), radius=6).paint(STONE), rect(-18, -90, 36, 66, 6).paint(STONE), polygon((-52, -108), (52, -108), (34, -86), (-34, -86), radius=6).paint(STONE),
                 rect(-36, -166, 72, 60, 6).paint(STONE, shine=0), rect(-22, -156, 44, 42, 14).ink(glassy(YELLOW), width=4, marks=drop(0, -128, 9).flat(ORANGE)),
                 drop(0, -214, 13).paint(STONE, width=4), path("M-78-176Q-36-174-16-206H16Q36-174 78-176Q74-160 56-160H-56Q-74-160-78-176Z").paint(STONE), moss(-30, -180), moss(36, -12))


def lost_welly():
    def frond(turn, length):
        leaflets = [petal(0, -y, 34 - y * 0.18, 15, side * 62).ink(GREEN, PINE, 3) for y in range(30, length, 17) for side in (-1, 1)]
        return group(line((0, 0), (0, -length)).stroke(PINE, 5), leaflets, petal(0, 10 - length, 26, 14).ink(GREEN, PINE, 3)).at(-24, -128, turn=turn)

    boot = path("M-62-140H14L12-64C40-58 84-52 84-14H-62Q-68-70-62-140Z").paint(YELLOW, marks=path("M46-56Q34-36 40-14").stroke(GOLD, 5))
    return group(frond(-34, 96), frond(36, 100), frond(0, 112), boot, rect(-68, -150, 88, 22, 8).paint(GOLD, shine=0), path("M-66-18H88V0H-8L-14-7H-26V0H-66Z").ink(BARK), rect(-44, -96, 30, 26, 5).ink(CORAL, width=3.5))


def bottled_ship():
    sails = [[line((x, -66), (x, top - 6)).stroke(INK, 3), path(f"M{x - 13} {top}h26q6 {(-76 - top) / 2} 0 {-76 - top}h-26q6 {(76 + top) / 2} 0 {76 + top}Z").ink(WHITE, width=3)] for x, top in ((-60, -104), (-28, -114), (4, -102))]
    ship = [sails, path("M-82-70H30Q22-46 6-46H-66Q-78-50-82-70Z").ink(BARK, width=3.5), polygon((-28, -126), (-14, -122), (-28, -117)).flat(RED), wavy(-110, 110, -48, 4, 7, 0).flat(BLUE)]
    glass = path("M-84-130H24Q48-130 58-94H84V-62H58Q48-26 24-26H-84Q-108-78-84-130Z")
    return group(rect(80, -90, 26, 24, 5).paint(ROPE, width=4), glass.paint("#c9f2e8", marks=ship, shade=0.5), rect(74, -98, 11, 40, 5).ink("#c9f2e8", width=4), [path("M-18 0L-12-22L-18-34Q0-24 18-34L12-22L18 0Z").at(x).paint(WOOD, width=4) for x in (-62, 14)])


def mayors_bust():
    sash = line((-44, -116), (36, -62)).tube("#cfd3d6", 14, width=3)
    moustache = path("M0-148C-12-156-22-140-34-148C-30-130-8-132 0-140Z").ink(WHITE, width=3).mirrored()
    return group(rect(-52, -18, 104, 18, 5).paint(PEBBLE), rect(-36, -66, 72, 50, 3).paint(PEBBLE, shine=0), rect(-20, -52, 40, 20, 4).ink(GOLD, width=3), path("M-68-84C-70-130 70-130 68-84Q40-62 0-62Q-40-62-68-84Z").paint(MARBLE, marks=sash),
                 (ellipse(0, -160, 48, 44) | circle(-48, -158, 9).mirrored()).paint(MARBLE, width=4), eyes(0, -168, 38, 6.5, "happy"), moustache, ellipse(0, -153, 9, 7).ink(MARBLE, width=3),
                 scallop(-6, -200, 36, 12, 9).paint(GREEN, PINE, 3.5, shine=0), flower(20, -210, 11, WHITE), moss(48, -104, 18), moss(-40, -14))


def bubble_organ():
    def pipe(x, height):
        joints = [line((x - 14, y), (x + 14, y)).stroke(MOSS, 3) for y in range(-110, -height + 10, -34)]
        return group(rect(x - 12, -height, 24, height - 40, 5).paint("#b5d66a", width=4, marks=joints, shine=0), ellipse(x, -height + 1, 12, 5).ink(MOSS, width=3.5), path("M-6 0Q0-16 6 0Z").at(x, -80).flat(INK))

    keys = [line((x, -50), (x, -24)).stroke(INK, 2.5) for x in range(-56, 60, 16)] + [rect(x - 4, -50, 8, 15).flat(INK) for x in (-56, -40, -8, 8, 24, 56)]
    return group([pipe(x, h) for x, h in zip(range(-72, 80, 24), (118, 146, 174, 200, 174, 146, 118))], rect(-94, -66, 188, 66, 12).paint(PLUM), rect(-72, -50, 144, 26, 4).ink(CREAM, width=4, marks=keys), bubble(4, -228, 15), bubble(-50, -170, 9), bubble(54, -182, 12))


def ice_crystal():
    def spire(x, height, width, turn):
        facets = [polygon((0, -height), (width, 0), (width * 0.2, 0), (width * 0.3, 34 - height)).flat(BLUE, 0.35), line((0, -height), (-width * 0.35, 40 - height), (-width * 0.3, 0)).stroke(WHITE, 4, 0.8), polygon((0, -height), (width * 2, -height), (width * 2, 0), (width * 0.3, 0)).flat(BLUE, 0.2)]
        return polygon((0, -height), (width, 42 - height), (width * 0.7, 0), (-width * 0.7, 0), (-width, 42 - height), radius=5).ink(vertical(ICE, "#7fcdf5"), NAVY, marks=facets).at(x, -12, turn=turn)

    return group(spire(-24, 146, 24, -24), spire(26, 162, 25, 20), spire(0, 228, 34, -2), spire(-38, 78, 18, -44), spire(36, 86, 19, 42), scallop(0, -12, 66, 12, 10).paint(WHITE, NAVY, 4), sparkle(-44, -186, 15), sparkle(58, -200, 10))


def rainbow_coral():
    boughs = path("M0-10V-90Q0-130-16-156V-204M0-100Q34-130 34-186M-16-156Q-44-160-48-190M0-40Q-60-50-64-110V-140M-62-86Q-90-90-92-116M0-56Q66-60 70-120L76-156M62-84Q92-84 94-108")
    outline = boughs.stroke(INK, 31)
    colours = [boughs.stroke(colour, 21).clipped(rect(-110, -220 + 36 * i, 220, 40)) for i, colour in enumerate((PINK, ORANGE, YELLOW, LEAF, WATER, VIOLET))]
    polyps = [circle(x, y, 3.5).flat(WHITE, 0.75) for x, y in ((-17, -196), (33, -174), (-66, -130), (73, -144), (-2, -76), (-46, -60), (44, -72), (-8, -134), (-46, -180), (22, -130))]
    return group(outline, colours, polyps, rock(0, 0, 0.62).at(scale=(1.2, 0.7)))


def wishing_well():
    shingles = [wavy(-100, 100, y, 3, 7).stroke(darker(TEAL), 3) for y in (-206, -186)]
    return group(rect(-64, -176, 14, 110, 3).paint(WOOD, shine=0).mirrored(), path("M-56-146H82V-124H94").tube(BARK, 5, width=4), line((0, -146), (0, -116)).stroke(ROPE, 5), rect(-14, -155, 28, 18, 5).ink(ROPE, width=3.5),
                 polygon((-18, -116), (18, -116), (13, -88), (-13, -88), radius=3).paint(WOOD, width=4), polygon((-50, -226), (50, -226), (92, -168), (-92, -168), radius=9).paint(TEAL, marks=shingles),
                 rect(-72, -72, 144, 72, 8).paint(SLATE, marks=cobbles(-76, -54, 160, 66, 30), shine=0), rect(-80, -82, 160, 20, 9).paint(PEBBLE), coin().at(-34, -94, 0.26), coin().at(78, -14, 0.28, 20))


def golden_conch():
    whorls = [path(f"M{x}-150Q{x + 26}-90 {x + 4}-20").stroke("#c98614", 4) for x in (-84, -62, -36)]
    spikes = [petal(x, y, 38, 24, turn).ink(GOLD, width=4) for x, y, turn in ((-58, -100, -34), (-28, -120, -18), (8, -130, 4))]
    shell = blob((-104, -76, 0), (-50, -110), (6, -138), (62, -110), (104, -26, 0), (30, -18), (-44, -44))
    return group(rock(0, 0, 1).at(scale=(1.1, 0.42)), spikes, shell.paint(GOLDEN, marks=whorls), blob((22, -116), (68, -96), (100, -28, 0), (40, -32), (8, -70)).ink("#ffd0c0", marks=blob((34, -92), (58, -80), (84, -36, 0), (34, -56)).flat(PINK)),
                 sparkle(-76, -146, 16, WHITE, GOLD), sparkle(76, -140, 11, WHITE, GOLD))


def pebble_castle():
    def tower(x, height):
        return group(rect(x - 27, -height, 54, height, 5).paint(SLATE, marks=cobbles(x - 34, -height, 70, height + 10), shine=0), polygon((x, -height - 62), (x + 38, 4 - height), (x - 38, 4 - height), radius=7).paint(BLUE), rect(x - 8, 24 - height, 16, 26, 8).ink(YELLOW, width=3.5))

    wall = path("M-50 0V-104H-26V-90H-12V-104H12V-90H26V-104H50V0Z").paint(SLATE, marks=cobbles(-56, -100, 120, 110), shine=0)
    return group(wall, path("M-28 0V-36C-28-76 28-76 28-36V0Z").ink(NAVY), line((-66, -196), (-66, -250)).stroke(INK, 4), path("M-66-250Q-46-254-24-238Q-46-236-66-222Z").ink(RED, width=3.5), tower(-66, 150), tower(66, 118), moss(74, -8))


DECORATIONS = dict(enumerate((
    water_lily, rusty_anchor, sunken_teapot, toy_watermill, stone_lantern, lost_welly, bottled_ship, mayors_bust, bubble_organ, ice_crystal,
    rainbow_coral, wishing_well, golden_conch, pebble_castle,
), 1))

for number, draw in DECORATIONS.items():
    art = draw()
    half, height = round(max(-art.box.left, art.box.right)) + 1, round(-art.box.top) + 1
    picture(f"illust_decoration_ex_{number}", 2 * half, height + 4, art.at(half, height))
    icon(f"illust_decoration_m_{number}", 170, 150, art)
    icon(f"illust_decoration_s_{number}", 110, 108, art)
    picture(f"illust_home_decoration_thumb_{number}", 140, 114, rect(2, 2, 136, 110, 14).ink(vertical("#b5eeea", WATER), BROWN, 4, marks=ellipse(70, 118, 100, 26).flat(SAND)), art.fitted(14, 9, 112, 96))
