"""What stands in the leagues' landscapes. Each is drawn with its foot at the origin; `edge=None` suits the distance.

Landmarks are about 300 wide and high, trees about 230 high, and the small things about 80.
"""

from kit import *

MASONRY, SNOW, FROST, CLAY, BLOSSOM, LAMPLIGHT = "#c3bfb4", "#f7fcff", "#a9dcf2", "#d9764a", "#ffb7d0", "#ffe9a0"


def masonry(left, top, width, height, colour=MASONRY):
    return [rect(x, y, 20 + 12 * k, 11, 5).flat(darker(colour, 0.14)) for x, y, k in scatter(int(width * height / 1900), left, top, width, height)]


def waterfall(left, top, width, height, edge=INK):
    streaks = [line((x, y), (x, y + 30 + 30 * k)).stroke(WHITE, 5, 0.7) for x, y, k in scatter(6, left + 6, top, width - 12, height - 40)]
    sheet = rect(left, top, width, height, 10).ink(vertical("#7fd6ea", ICE), edge, 4, marks=streaks)
    return sheet + scallop(left + width / 2, top + height - 6, width * 0.8, 13, 8).ink(WHITE, edge, 4)


def paper_lantern(x, y, colour=RED, edge=INK):
    ribs = ellipse(x, y, 7, 19).stroke(LAMPLIGHT, 2.5, 0.7)
    return glow(x, y, 46, LAMPLIGHT, 0.6) + rect(x - 8, y - 23, 16, 46, 3).ink(BARK, edge, 3) + ellipse(x, y, 19, 18).ink(radial(LAMPLIGHT, colour), edge, 3.5, marks=ribs)


# Landmarks.


def farmstead(edge=INK):
    fence = [rect(70, -38, 110, 9).ink(WHITE, edge, 3), [polygon((x - 7, 0), (x - 7, -50), (x, -60), (x + 7, -50), (x + 7, 0)).ink(WHITE, edge, 3) for x in range(100, 180, 24)]]
    smoke = [circle(x, y, r).flat(WHITE, 0.8) for x, y, r in ((36, -236, 11), (52, -258, 14), (78, -276, 17))]
    return group(tree(-118, 0, 0.9, line=edge), fence, cottage(-14, 0, 1.22, line=edge), smoke)


def stone_bridge(edge=INK):
    span = path("M-170 0V-62Q0-176 170-62V0H84C84-112-84-112-84 0Z")
    ring = path("M-96 0C-96-128 96-128 96 0").stroke(darker(MASONRY, 0.16), 20, dash=(1, 24))
    return group(
        willow(edge).at(-70, -30, 1.1),
        rect(-90, -24, 180, 24).flat(WATER), ripples(-60, -20, 120, 14, 3),
        span.paint(MASONRY, edge, marks=[masonry(-170, -110, 70, 100), masonry(100, -110, 70, 100), ring], shine=0),
        path("M-172-66Q0-180 172-66").tube(lighter(MASONRY), 10, edge or MASONRY, 4),
    )


def watermill(edge=INK):
    beams = path("M-130-110H60M-70-190V-110M0-190V-110M-130-110L-70-190M60-110L0-190").stroke(BARK, 7)
    wheel = group(
        rect(-9, -88, 18, 30, 3).ink(WOOD, edge, 4).around(12), line((0, -62), (0, 62)).around(4).tube(WOOD, 6, edge or WOOD, 3),
        circle(0, 0, 62).tube(BARK, 11, edge or BARK, 4), circle(0, 0, 14).ink(SLATE, edge, 4),
    )
    return group(
        rect(-130, -190, 190, 190, 4).paint(CREAM, edge, marks=[rect(-130, -70, 190, 70).flat(MASONRY), masonry(-130, -66, 170, 56), beams], shine=0),
        polygon((-160, -176), (-35, -286), (90, -176), radius=14).paint("#c9573f", edge, shine=0),
        circle(-35, -216, 16).ink(SKY, edge, 4), path("M-100 0V-44a21 21 0 0 1 42 0V0Z").ink(WOOD, edge, 4),
        wheel.at(84, -84, turn=12), scallop(84, -6, 66, 9, 9).ink(ICE, edge, 4),
    )


def pavilion(edge=INK):
    def storey(y, half):
        eaves = path("M-1.5-.3Q-.8-.2-.55-1H.55Q.8-.2 1.5-.3Q1.35 .12 1 .1H-1Q-1.35 .12-1.5-.3Z").at(0, y - 62, (half, 42))
        posts = [rect(x * half * 0.8 - 6, y - 62, 12, 62).flat(RED) for x in (-1, -0.35, 0.35, 1)]
        return [rect(-half * 0.85, y - 62, half * 1.7, 62).ink(LAMPLIGHT, edge, marks=posts), eaves.paint("#3f6f8f", edge, shine=0),
                paper_lantern(0, 0, ORANGE, edge).at(half * 1.3, y - 36, 0.75).mirrored()]

    return group(line((0, -270), (0, -306)).tube(GOLD, 5, edge or GOLD, 3), storey(-184, 48), storey(-100, 74), storey(-14, 100), rect(-116, -16, 232, 16, 4).ink(STONE, edge))


def gorge(edge=INK):
    strata = [wavy(-200, 200, y, 5, 4).stroke(darker(CLAY, 0.18), 7) for y in (-190, -130, -66)]
    cliff = polygon((26, 0), (34, -130), (46, -232), (132, -240), (146, -150), (166, -120), (184, 0), radius=12)
    return group(
        rect(-50, -180, 100, 180).flat(darker(CLAY, 0.3)), waterfall(-38, -186, 76, 186, None),
        pine(96, -232, 0.32, line=edge), pine(-84, -208, 0.26, line=edge),
        [side.paint(CLAY, edge, marks=strata, shine=0) for side in (cliff, cliff.at(scale=(1, 0.9), flip=True))],
        path("M-52-208Q0-186 50-230").stroke(BARK, 8), path("M-52-228Q0-206 50-250M-52-228v20M-18-220v18M16-228v18M50-250v20").stroke(ROPE, 3),
        scallop(0, -8, 62, 12, 8).ink(WHITE, edge, 4),
    )


def ice_arch(edge=INK):
    gate = polygon((-170, 0), (-150, -130), (-104, -176), (-78, -262), (-16, -226), (38, -284), (92, -190), (140, -160), (172, 0), (76, 0), (62, -96), (0, -146), (-60, -100), (-74, 0), radius=7)
    facets = [polygon(*points).flat(WHITE, 0.6) for points in (((-150, -130), (-78, -262), (-96, -110), (-140, 0), (-170, 0)), ((-16, -226), (38, -284), (22, -170)), ((92, -190), (112, -60), (84, -110)))]
    icicles = [polygon((x - 9, y), (x + 9, y), (x, y + 52), radius=3).ink(ICE, edge, 3) for x, y in ((-34, -132), (-6, -148), (28, -134))]
    return group(icicles, gate.paint(FROST, edge, marks=facets, shine=0), sparkle(60, -250, 18), sparkle(-124, -160, 12))


def lighthouse(edge=INK):
    bands = [polygon((-60, y), (60, y - 16), (60, y + 22), (-60, y + 38)).flat(RED) for y in (-186, -108)]
    return group(
        glow(0, -246, 80, LAMPLIGHT), cottage(86, -22, 0.55, roof=BLUE, line=edge),
        polygon((-46, -20), (-28, -220), (28, -220), (46, -20), radius=4).paint(WHITE, edge, marks=bands, shine=0),
        rect(-22, -264, 44, 44).ink(YELLOW, edge, 4, marks=path("M-7-264v44M7-264v44").stroke(ORANGE, 3)),
        rect(-40, -226, 80, 13, 5).ink(SLATE, edge, 4), path("M-32-262Q-24-294 0-300Q24-294 32-262Z").ink(RED, edge, 4),
        rect(-7, -140, 14, 22, 7).ink(SLATE, None), [rock(x, 0, size, line=edge) for x, size in ((-62, 0.7), (104, 0.42), (22, 0.55))],
    )


def sky_isle(edge=INK):
    keel = polygon((-150, -186), (150, -186), (118, -126), (76, -112), (44, -56), (0, -84), (-40, -62), (-74, -116), (-120, -130), radius=10)
    turf = path("M-156-190Q0-226 156-190Q160-166 132-170Q110-150 84-168Q50-148 20-168Q-16-150-48-168Q-84-150-112-170Q-158-160-156-190Z")
    return group(
        keel.paint("#b49ac4", edge, marks=masonry(-120, -160, 230, 70, "#b49ac4"), shine=0), tree(-76, -196, 0.44, line=edge), pine(104, -194, 0.3, line=edge),
        turf.paint("#8fdc8a", edge, shine=0), waterfall(4, -200, 48, 186, edge), cloud(20, -24, 1.05, line=edge),
    )


def moon_gate(edge=INK):
    granite = "#8e9bc8"
    runes = [spiral(x, -100, 17).stroke("#bff6ff", 4) for x in (-68, 68)]
    stones = polygon((40, 0), (44, -190), (94, -190), (102, 0), radius=10), polygon((128, 0), (134, -104), (166, -120), (176, 0), radius=14)
    return group(
        glow(0, -90, 120, "#bff6ff", 0.7), [stone.at(flip=flip).paint(granite, edge, shine=0) for stone in stones for flip in (False, True)], runes,
        polygon((-122, -182), (-114, -236), (118, -242), (124, -184), radius=12).paint(granite, edge, marks=path("M8-230a19 19 0 1 0 0 36a24 24 0 0 1 0-36Z").flat(LAMPLIGHT), shine=0),
        ellipse(0, -4, 62, 11).ink("#bff6ff", edge, 4),
    )


def wishing_well(edge=INK):
    stars = [star(x, y, r).ink(YELLOW, edge, 3) for x, y, r in ((-22, -112, 16), (28, -140, 12), (118, -150, 18), (146, -222, 12), (-132, -168, 14), (-112, -262, 10))]
    return group(
        glow(0, -110, 150, LAMPLIGHT, 0.75), rect(62, -200, 15, 130).ink(WOOD, edge).mirrored(), line((-66, -168), (66, -168)).tube(BARK, 6, edge or BARK, 3),
        polygon((-116, -184), (0, -280), (116, -184), radius=12).paint("#5a6fd0", edge, marks=[sparkle(x, y, 9, LAMPLIGHT) for x, y in ((-40, -208), (4, -240), (44, -206))], shine=0),
        rect(-86, -80, 172, 80, 8).paint("#a99cd0", edge, marks=masonry(-86, -66, 160, 60, "#a99cd0"), shine=0), rect(-96, -92, 192, 22, 10).paint("#c9bfe8", edge, shine=0), stars,
    )


def spring_tree(edge=INK):
    trunk = path("M-84 0Q-30-24-34-110Q-50-150-92-176L-60-190Q-20-166 0-146Q22-172 62-192L90-174Q44-146 36-108Q32-24 88 0Z")
    crown = scallop(0, -236, 104, 54, 10, 0.5) | scallop(-104, -196, 62, 38, 8, 0.5) | scallop(104, -196, 62, 38, 8, 0.5)
    blooms = [flower(x, y, 11, WHITE, line=None) for x, y, _ in scatter(11, -150, -270, 300, 100)]
    return group(trunk.paint(WOOD, edge, shine=0), crown.paint(BLOSSOM, edge, 3, marks=blooms, shine=0), ellipse(0, -86, 19, 24).flat(darker(WOOD, 0.5)), waterfall(-16, -86, 32, 86, None))


# Trees.


def orchard_tree(edge=INK):
    return tree(0, 0, 0.92, line=edge) + [circle(x, y, 9).ink(RED, edge, 3) for x, y in ((-42, -140), (10, -186), (46, -146))]


def willow(edge=INK):
    crown = path("M-98-52C-116-170-70-232 0-232C70-232 116-170 98-52Q82-44 74-84Q62-40 44-66Q36-96 26-122Q0-96-24-122Q-34-96-42-62Q-62-40-72-86Q-82-44-98-52Z")
    fronds = path("M-30-200Q-74-170-74-100M-12-190Q-40-166-44-110M14-194Q44-166 46-110M36-204Q76-170 76-100").stroke(PINE, 4, 0.3)
    return path("M-24 0Q-6-30-14-140H14Q8-30 26 0Z").paint(BARK, edge, shine=0) + crown.paint("#86cf7a", edge, marks=fronds, shine=0)


def poplar(edge=INK):
    veins = path("M0-40V-170M0-80l-20-26M0-116l18-26").stroke(darker(GOLD), 4, 0.5)
    return rect(-8, -50, 16, 50).ink(BARK, edge) + symmetric((0, -244), (32, -180), (46, -90), (26, -40), (0, -32)).paint("#f2b43e", edge, marks=veins, shine=0)


def blossom_tree(edge=INK, colour=BLOSSOM):
    return tree(0, 0, 0.92, colour, edge) + [flower(x, y, 10, WHITE, line=None) for x, y, _ in scatter(5, -60, -204, 120, 90)]


def lantern_tree(edge=INK):
    return blossom_tree(edge, "#d977a8") + paper_lantern(-56, -84, RED, edge) + paper_lantern(52, -92, ORANGE, edge)


def fir(edge=INK):
    return pine(0, 0, line=edge)


def snowy_fir(edge=INK):
    cap = path("M0-222L24-166Q17-152 10-168Q0-146-10-168Q-17-152-24-166Z").flat(SNOW)
    drifts = [wavy(-half, half, y, 3, 3).stroke(SNOW, 10) for y, half in ((-42, 54), (-94, 40))]
    return pine(0, 0, 1, "#4f9aa0", edge) + cap + drifts


def shore_palm(edge=INK):
    fronds = [taper((14, -176, 8), (14 + dx * 0.55, -206 + dy * 0.3, 30), (14 + dx, -190 + dy, 2)).paint(GREEN, edge, 4, shine=0) for dx, dy in ((-66, -34), (70, -32), (-98, 36), (100, 40))]
    rings = [line((-20, y), (34, y - 5)).stroke(BARK, 3, 0.6) for y in range(-150, 0, 26)]
    return group(taper((0, -10, 28), (-4, -90, 21), (14, -176, 16)).paint(ROPE, edge, marks=rings, shine=0), fronds, [circle(x, -166, 11).ink(BARK, edge, 3) for x in (3, 25)])


def cloud_tree(edge=INK):
    return curve((0, 0), (-10, -50), (8, -100), (0, -160)).tube("#b49ac4", 14, edge or "#b49ac4") + cloud(44, -98, 0.45, "#fff0f6", edge) + cloud(0, -170, 0.85, line=edge)


def glowcap(edge=INK):
    spots = [ellipse(x, y, r, r * 0.7).flat(WHITE, 0.85) for x, y, r in ((-44, -152, 13), (2, -184, 15), (46, -154, 11))]
    cap = path("M-88-128C-84-232 84-232 88-128Q0-104-88-128Z").paint("#6fd8e8", edge, marks=spots, shine=0)
    return glow(0, -150, 120, "#bff6ff", 0.5) + path("M-26 0Q-12-60-16-130H16Q14-60 28 0Z").paint("#e2e4fa", edge, shine=0) + cap


def star_tree(edge=INK):
    return tree(0, 0, 0.92, "#7b62c9", edge, "#5d4470") + [glow(x, y, 26, LAMPLIGHT, 0.6) + star(x, y, 13).flat(YELLOW) for x, y in ((-42, -142), (4, -188), (44, -140))]


# Small things.


def daisies(edge=INK, colour=WHITE):
    return grass(0, 0, 1.1, line=edge) + [flower(x, y, 17, colour, line=edge) for x, y in ((-24, -38), (20, -52))]


def bulrushes(edge=INK):
    return reeds(0, 0, 0.5, line=edge) + rock(34, 2, 0.3, line=edge)


def wheat_sheaf(edge=INK):
    ears = [petal(0, -26, 62, 20, turn).ink(GOLD, edge, 3) for turn in (-40, 40, -20, 20, 0)]
    return group(polygon((-20, 0), (-7, -34), (7, -34), (20, 0)).ink(STRAW, edge, 3), ears, rect(-13, -36, 26, 9, 4).ink(RED, edge, 3))


def lantern_post(edge=INK):
    return path("M0 0V-92Q0-104 26-98").tube(BARK, 5, edge or BARK, 3) + paper_lantern(28, -70, RED, edge)


def cairn(edge=INK):
    return group(ellipse(x, y, r, r * 0.48).paint(colour, edge, 4, shine=0) for x, y, r, colour in ((0, -17, 38, CLAY), (3, -43, 27, "#eaa06e"), (-1, -62, 17, CLAY)))


def crystals(edge=INK, colour=FROST):
    shard = polygon((-11, 0), (-15, -58), (0, -82), (15, -58), (11, 0), radius=3)
    return group(shard.at(x, 0, size, turn).ink(colour, edge, 4, marks=rect(-16, -84, 14, 84).at(x, 0, size, turn).flat(WHITE, 0.5)) for x, size, turn in ((-14, 0.66, -26), (16, 0.74, 24), (0, 1, 0)))


def beachcombings(edge=INK):
    ribs = path("M0 0V-44M0 0L-17-38M0 0L17-38").stroke(CORAL, 3)
    shell = path("M-9 0L-32-24Q-30-48 0-50Q30-48 32-24L9 0Z").ink("#ffe3d6", edge, 4, marks=ribs)
    return grass(-16, -4, 1.3, "#b5c96a", edge) + shell.at(14, 0, 0.8, 10) + star(-32, -10, 20, inner=0.45).ink(CORAL, edge, 3.5)


def pinwheel(edge=INK):
    sails = [path("M0 0V-32L20-14Z").at(0, -66, turn=90 * i + 20).ink(colour, edge, 3) for i, colour in enumerate((PINK, YELLOW, BLUE, TEAL))]
    return group(line((0, 0), (0, -66)).tube(CREAM, 4, edge or CREAM, 3), sails, cloud(0, -6, 0.34, line=edge))


def toadstools(edge=INK):
    return glowcap(edge).at(-12, 0, 0.36) + glowcap(edge).at(26, 2, 0.24)


def star_crystals(edge=INK):
    return crystals(edge, "#e2a6f5") + sparkle(26, -72, 12, LAMPLIGHT)


def peonies(edge=INK):
    return daisies(edge, PINK) + flower(2, -20, 14, YELLOW, ORANGE, edge)
