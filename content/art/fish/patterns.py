"""The Bramfin's coats: one for each pattern, and one for the young of each group, which only hint at what will come.

Markings are drawn on the body of anatomy.py, which spans x -84 to 150 and y -84 to 80. The face begins at x 70.
"""

from dataclasses import dataclass

from kit import *

SOOT = "#37303f"
MILK = "#fff3d4"
BELLY = path("M-100 20C-40 46 70 52 160 20V100H-100Z")


@dataclass(frozen=True)
class Coat:
    body: str
    fin: str
    belly: str = MILK
    marks: object = None  # Art over the body and the belly.
    trim: str | None = None  # The edges of the fins; by default a paler fin.

    @property
    def colours(self):
        """By layer code. On a dark coat the face is drawn in a light line, and the eye has a light rim."""
        dark = sum(rgb(self.body)) < 330
        return {
            "CC-body": self.body,
            "CC-belly": self.belly,
            "CC-fin": self.fin,
            "CC-trim": self.trim or lighter(self.fin, 0.4),
            "CC-rim": lighter(self.body, 0.8) if dark else self.body,
            "CC-face": lighter(self.body, 0.8) if dark else PUPIL,
            "ML-shade": darker(self.body, 0.85),
            "SC-shine": WHITE,
        }


def back(*art):
    """Markings that keep off the belly."""
    return group(art).without(BELLY)


def spots(colour, *places):
    return [circle(*place).flat(colour) for place in places]


def bands(colour, width, *lefts):
    """Stripes that bend round the body."""
    return [curve((x + 10, -95), (x - 6, 0), (x + 10, 95)).stroke(colour, width) for x in lefts]


def scales(colour=INK, opacity=0.2):
    places = (-46, -12), (-20, -32), (-18, -2), (8, -50), (10, -20), (38, -38)
    return [path(f"M{x} {y - 11}q-12 11 0 22").stroke(colour, 4, opacity) for x, y in places]


def freckles(count, colour="#94552a"):
    grid = [(-62 + 23 * column + 11 * (row % 2), -70 + 19 * row) for row in range(6) for column in range(6)]
    nudges = scatter(len(grid), -5, -4, 10, 8, seed=3)
    specks = [(x + dx, y + dy, 3.2 + 3 * size) for (x, y), (dx, dy, size) in zip(grid, nudges)]
    return back(spots(colour, *specks[:: len(grid) // count], (92, -58, 4), (108, -50, 3)))


def daisy(x, y, radius):
    petals = ellipse(x, y - radius * 0.62, radius * 0.27, radius * 0.42).around(8, x, y)
    return petals.flat(WHITE) + circle(x, y, radius * 0.32).flat(GOLD)


def snowflake(x, y, radius, turn=0):
    arm = path("M0 0V-1M-.26-.84L0-.58L.26-.84").at(scale=radius, turn=turn)
    return arm.around(6).at(x, y).stroke(WHITE, 2 + radius * 0.1)


def puff(x, y, scale, colour):
    return union(circle(-20, 4, 14), circle(0, -4, 19), circle(21, 4, 14), rect(-20, 2, 41, 16)).at(x, y, scale).flat(colour)


def stars(colour, *places):
    return [star(x, y, radius).at(turn=x, about=(x, y)).flat(colour) for x, y, radius in places]


def pinpricks(colour=WHITE, seed=5):
    return [circle(x, y, 1.4 + size * 1.4).flat(colour, 0.85) for x, y, size in scatter(16, -70, -74, 150, 100, seed)]


def curtain(y, colour, lean):
    ribbon = wavy(-100, 110, y, 9, 2, y + 42).at(turn=lean)
    return ribbon.flat(vertical(clear(colour, 0.95), (0.3, clear(colour, 0.8)), clear(colour)))


def burnish():
    return [scales("#b36a12", 0.55), polygon((-6, -90), (24, -90), (-26, 90), (-56, 90)).flat(WHITE, 0.32),
            polygon((34, -90), (44, -90), (-6, 90), (-16, 90)).flat(WHITE, 0.32), sparkle(56, -50, 17), sparkle(-50, -14, 10)]


DIAMONDS = [polygon((x, y - 31), (x + 21, y), (x, y + 31), (x - 21, y)) for x in range(-84, 43, 42) for y in (-62, 0, 62)]
GINGHAM = bands("#3f7fdc", 17, *range(-66, 150, 34)) + [line((-95, y), (160, y)).stroke("#3f7fdc", 17) for y in range(-68, 80, 34)]
PIPS = [drop(0, 0, 4.6).at(x + 15 * (row % 2), -64 + 23 * row, turn=80) for row in range(5) for x in range(-66, 56, 30)]
SPECTRUM = "#b892e8", "#5b8fe0", "#6fce5a", YELLOW, ORANGE, RED

PATTERNS = {
    1: Coat(TEAL, CORAL, marks=scales()),
    2: Coat("#98a04a", "#b98d55", marks=[scales(), scallop(14, -88, 96, 42, 15).flat("#5d7a2c"), spots("#bccb66", (-18, -58, 5), (22, -62, 6), (58, -62, 4))]),
    3: Coat("#ffc2ab", PINK, "#fff1e6", [scales(PINK, 0.45), circle(88, 18, 34).flat(radial("#ff5d7f", (0.55, clear("#ff5d7f", 0.8)), clear("#ff5d7f")))]),
    4: Coat("#ecc987", "#d98d4a", marks=freckles(36)),
    5: Coat("#ea3d36", "#4b4254", "#ffd9c4", back(spots(SOOT, (-48, -14, 15), (-12, -54, 17), (2, -10, 13), (44, -34, 18), (78, -72, 14), (-36, 28, 10)))),
    6: Coat("#6cc6f2", "#e9f8ff", WHITE, back([circle(*ring).stroke(WHITE, 5.5) for ring in ((-44, -12, 14), (-4, -44, 19), (46, -48, 11), (36, -12, 12), (-8, 0, 7), (76, -62, 6))]), "#9fdcf7"),
    7: Coat(YELLOW, "#e3f4fb", "#ffe792", bands(SOOT, 23, -52, -4, 44), "#b5dcec"),
    8: Coat(CREAM, RED, CREAM, [curve((-95, y * 0.3), (24, y), (165, y * 0.62)).stroke(RED, 17) for y in (-72, -35, 2, 39, 76)], CREAM),
    9: Coat("#7d55c4", "#9be03c", "#e9dcff", back([line((x - 14, -90), (x + 10, -58), (x - 14, -28), (x + 10, 2), (x - 14, 32), (x + 10, 62)).stroke("#b4f04a", 12) for x in (-42, 0, 42)])),
    10: Coat("#fffdf6", "#ffb3c0", "#ffe1dc", [
        blob((-70, -50), (-26, -48), (-16, -20), (-36, -4), (-44, 22), (-84, 10)).flat(SOOT),
        blob((4, -92), (74, -86), (66, -52), (46, -44), (40, -16), (12, -20), (12, -50)).flat(SOOT),
        blob((46, 58), (74, 50), (94, 66), (64, 90)).flat(SOOT)]),
    11: Coat(ORANGE, "#8447b8", "#ffc27a", [diamond.flat("#7a3db0") for diamond in DIAMONDS], YELLOW),
    12: Coat(WHITE, "#e0ac62", WHITE, [stripe.faded(0.48) for stripe in GINGHAM]),
    13: Coat("#74c442", "#fffdf2", "#eaf7c4", [curve((-84, 6), (-46, -14), (0, -40), (48, -30), (74, -70)).stroke(PINE, 4), daisy(-48, -8, 20), daisy(-2, -40, 26), daisy(48, -26, 20), daisy(76, -66, 14)], YELLOW),
    14: Coat("#f0475c", GREEN, "#ff8f94", [[pip.flat("#ffe273") for pip in PIPS], star(-88, 2, 44, 8, 0.55).flat(GREEN)], LEAF),
    15: Coat("#8fd66a", "#2f8a48", "#ff6f86", [
        back([curve(*((x + 6 * (-1) ** i, -92 + 20 * i) for i in range(8))).stroke(PINE, 15) for x in (-52, -18, 16, 50)]),
        BELLY.stroke(CREAM, 7), [drop(0, 0, 4).at(x, y, turn=x / 3).flat(SOOT) for x, y in ((-20, 52), (14, 64), (46, 62), (76, 58), (104, 48))]]),
    16: Coat("#737d94", "#4d566e", "#c9d1df", [puff(-22, -56, 1.4, "#a6afc2"), puff(70, -72, 1.1, "#a6afc2"),
        polygon((22, -80), (60, -80), (34, -42), (60, -42), (-34, 22), (0, -24), (-22, -24), radius=2).ink(YELLOW, "#c98a1a", 3)], YELLOW),
    17: Coat("#96cdf0", WHITE, WHITE, [snowflake(-2, -38, 28), snowflake(-50, -6, 17, 20), snowflake(54, -52, 16, 40), snowflake(50, -8, 13, 10), pinpricks()], "#c3b8f5"),
    18: Coat("#fff6e6", "#9fe0f7", WHITE, [bands(colour, 25, -70 + 24 * i) for i, colour in enumerate(SPECTRUM)], WHITE),
    19: Coat("#f59a52", "#8d4a96", "#5c3377", back(
        rect(-90, -86, 250, 132).flat(vertical("#7b3f94", (0.4, "#e9688a"), (0.75, "#ffa24a"), "#ffd76a")), circle(-22, 18, 42).flat("#ffe9a0", 0.6),
        circle(-22, 18, 34).flat("#e8362e"), path("M8-46h34M24-34h30").stroke("#ffd9b0", 6, 0.8)), ORANGE),
    20: Coat("#263c80", SILVER, "#8fa5d9", [pinpricks(), circle(2, -28, 37).flat("#eef2fa").without(circle(23, -39, 31)),
        path("M-26-26q6 7 13 1").stroke(NAVY, 3), stars("#eef2fa", (44, -44, 9), (-54, -6, 7))], "#8fa5d9"),
    21: Coat("#292338", GOLD, "#5a4f78", [pinpricks(YELLOW, 8), line((-54, -4), (-14, -44), (16, -10), (52, -46)).stroke(YELLOW, 2.5, 0.6),
        stars(YELLOW, (-54, -4, 14), (-14, -44, 20), (16, -10, 13), (52, -46, 17), (92, -58, 8))]),
    22: Coat("#37307f", "#5fe8b4", "#a9a0e6", back(curtain(-58, "#ff86cf", -14), curtain(-24, "#55f2a8", -14), pinpricks(seed=2)), "#ff9ad6"),
    23: Coat("#1d5a78", "#eafaff", "#9ad4e6", [
        taper((44, -34, 50), (-10, -30, 34), (-78, 2, 4)).flat("#3fb4ff"), taper((44, -34, 34), (0, -32, 20), (-52, -12, 2)).flat("#bdeeff"),
        circle(44, -34, 22).flat(WHITE), [sparkle(x, y, size, "#7fdcff") for x, y, size in ((-6, -62, 11), (-30, 10, 12), (10, 0, 8), (-42, -36, 7))]], "#3fb4ff"),
    99: Coat("#ffc62e", "#f5a21f", "#fff0a8", burnish(), "#fff0a8"),
}

YOUNG = {
    1: PATTERNS[1],
    2: Coat("#f2b878", "#f08a5d", marks=back(spots("#b5622f", (-44, -12, 12), (-8, -46, 15), (4, -6, 10), (42, -40, 12)))),
    3: Coat("#5b8fe0", YELLOW, marks=back(bands(NAVY, 19, -40, -2, 36))),
    4: Coat("#fff1dc", "#ffab7a", WHITE, back(blob((-74, -40), (-24, -44), (-22, -8), (-60, 14)).flat("#f0914a"), blob((4, -92), (66, -84), (48, -30), (10, -36)).flat("#8a6f9e"))),
    5: Coat("#a2d95c", "#ff9db4", "#f6fbd8", [leaf(-4, -8, 52, -62, GREEN, PINE), leaf(2, -8, 58, 22, GREEN, PINE)]),
    6: Coat("#9db9d6", "#eef7ff", WHITE, [puff(2, -42, 1.35, WHITE), [drop(x, y, 6).flat("#3f7fdc") for x, y in ((-42, 2), (-16, 6), (34, -2))]], "#8fd3f5"),
    7: Coat("#453f8c", "#b9a6f2", "#cfc8f2", [pinpricks(), stars("#ffe98a", (-4, -38, 22), (-48, -6, 12), (42, -54, 11))]),
    8: PATTERNS[99],
}
