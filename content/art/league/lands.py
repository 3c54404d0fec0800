"""The landscape and the palette of each league, for every picture that is set in one.

    land = LANDS[league_id]
    backdrop(852, 600, land.air), land.heavens(852), land.horizon(852, 380, 600), land.meadow(852, 400, 600),
    land.far(land.tree).at(120, 410, 0.4), land.landmark().at(426, 480), land.trinket().at(700, 560)
"""

from dataclasses import dataclass
from functools import partial

from art.league import motifs
from kit import *

# Skylines: (width, y, colour) gives the far distance, standing on the level y and up to about 200 high.


def downs(width, y, colour):
    return hills(width, y - 96, y, lighter(colour, 0.3), 44, 2, 3) + hills(width, y - 44, y, colour, 26, 3, 2)


def woods(width, y, colour):
    crowns = [scallop(x, y - 30 - 30 * k, 50, 44, 8, 0.5).flat(colour) for x, _, k in scatter(width // 60, 0, 0, width, 1)]
    return hills(width, y - 110, y, lighter(colour, 0.35), 36, 2, 4) + crowns + rect(0, y - 30, width, 30).flat(colour)


def cornfields(width, y, colour):
    furrows = [curve((x, y - 90), (x + 30, y - 40), (x + 90, y)).stroke(darker(colour, 0.1), 5) for x in range(-80, width, 44)]
    return hills(width, y - 104, y, "#c9d6a8", 34, 2, 2) + ridge(width, y - 52, y, 24, 2, 5).ink(colour, None, marks=furrows)


def rooftops(width, y, colour):
    houses = [
        [polygon((x - 30, y), (x - 30, top), (x - 42, top), (x, top - 30), (x + 42, top), (x + 30, top), (x + 30, y)).flat(colour), rect(x - 16, top + 12, 11, 15, 3).flat(motifs.LAMPLIGHT).mirrored(x)]
        for x, top in ((x, y - 46 - 54 * k) for x, _, k in scatter(width // 66, 0, 0, width, 1))
    ]
    return hills(width, y - 120, y, lighter(colour, 0.2), 36, 2, 3) + houses + rect(0, y - 22, width, 22).flat(colour)


def mesas(width, y, colour):
    def mesa(x, height, fill):
        shape = polygon((x - 120, y), (x - 76, y - height * 0.45), (x - 62, y - height), (x + 50, y - height), (x + 68, y - height * 0.5), (x + 124, y), radius=10)
        return shape.ink(fill, None, marks=[rect(x - 130, y - height * level, 260, 9).flat(darker(fill, 0.08)) for level in (0.8, 0.5)])

    return group([mesa(x, tall + 60 * k, fill) for x, _, k in scatter(width // 200, 0, 0, width, 1, tall)] for tall, fill in ((130, lighter(colour)), (70, colour)))


def peaks(width, y, colour, snow=WHITE):
    return group([mountain(x, y, tall * 2.3, tall + 60 * k, fill, snow) for x, _, k in scatter(width // 160, 0, 0, width, 1, tall)] for tall, fill in ((150, lighter(colour)), (90, colour)))


def open_sea(width, y, colour):
    boat = path("M-24-8H24L16 2H-16Z").flat(CORAL) + path("M2-12V-58L28-12ZM-3-12V-46L-22-12Z").flat(WHITE)
    headland = ellipse(width * 0.08, y - 90, 190, 44).flat("#a9d3c4")
    return headland + rect(0, y - 96, width, 96).flat(vertical(colour, lighter(colour, 0.4))) + ripples(0, y - 88, width, 70, 12) + boat.at(width * 0.74, y - 84) + boat.at(width * 0.27, y - 92, 0.6)


def cloudbanks(width, y, colour):
    banks = [[cloud(x, y - lift - 40 * k, 1.2 + 0.5 * k, fill) for x, _, k in scatter(width // 130, 0, 0, width, 1, lift)] for lift, fill in ((70, colour), (16, lighter(colour, 0.6)))]
    return rect(0, y - 70, width, 70).flat(colour) + banks


# Heavens: (width) gives what hangs in the top 300 of the sky.


def sun(width, colour="#fff6c9"):
    return glow(width * 0.79, 130, 130, colour) + circle(width * 0.79, 130, 42).flat(colour)


def starfield(width):
    return group(sparkle(x, y, 4 + 8 * k * k, motifs.LAMPLIGHT if k > 0.6 else WHITE) for x, y, k in scatter(34, 0, 6, width, 280))


def fireworks(width):
    bursts = [line((0, -22), (0, -44)).around(12).stroke(colour, 4).at(width * x, y, size) for x, y, size, colour in ((0.8, 120, 1.2, YELLOW), (0.14, 170, 0.9, motifs.BLOSSOM), (0.62, 190, 0.6, SKY))]
    return starfield(width).faded(0.5) + bursts


def aurora(width):
    return group(wavy(-40, width + 40, y, 26, 2).at(x, 0).stroke(colour, 46, 0.55) for x, y, colour in ((0, 90, "#a6ffd9"), (30, 140, "#e0c4ff"))).blurred(12)


def gulls(width):
    return sun(width) + [path("M-20 0Q-10-12 0 0Q10-12 20 0").at(x, y, 0.6 + k / 2).stroke(WHITE, 4) for x, y, k in scatter(6, 40, 110, width - 80, 110)]


def full_moon(width):
    x = width * 0.77
    craters = [circle(x + dx, 140 + dy, r).flat("#e3dcb4") for dx, dy, r in ((-22, -18, 13), (20, 14, 17), (-14, 32, 8))]
    return starfield(width) + glow(x, 140, 150, ICE, 0.6) + circle(x, 140, 66).flat("#fdf7d8") + craters


def comets(width):
    comet = polygon((0, -7), (150, -62), (3, 7)).flat(horizontal(motifs.LAMPLIGHT, clear(PINK))) + star(0, 0, 15).flat(motifs.LAMPLIGHT)
    return ellipse(width / 2, 170, width * 0.6, 40, -12).flat(PINK, 0.3).blurred(20) + starfield(width) + comet.at(width * 0.72, 150) + comet.at(width * 0.12, 200, 0.6)


def rainbow(width):
    return group(arc(width / 2, 470, 390 - 15 * i, 185, 355).stroke(vertical(colour, colour, clear(colour)), 16) for i, colour in enumerate((PINK, ORANGE, YELLOW, LEAF, WATER, VIOLET))).faded(0.45)


@dataclass(frozen=True)
class Land:
    zenith: str
    haze: str  # The sky at the horizon, into which far things fade.
    distance: str
    ground: str
    soil: str  # Paths and pitches.
    water: str
    colours: tuple  # The two colours of the league's flags.
    skyline: object
    heavens: object
    landmark: object  # These three are motifs.
    tree: object
    trinket: object

    @property
    def air(self):
        return vertical(self.zenith, self.haze)

    def horizon(self, width, y, bottom):
        """The skyline on the level y, and the plain before it."""
        return self.skyline(width, y, self.distance) + rect(0, y - 2, width, bottom - y + 2).flat(mix(self.ground, self.distance, 0.6))

    def meadow(self, width, y, bottom, nearness=1.0, seed=1):
        """Rolling ground, paler as `nearness` falls to 0. Its ends meet."""
        return hills(width, y, bottom, mix(self.distance, self.ground, 0.4 + 0.6 * nearness), 16, 2, seed)

    def far(self, motif, haze=0.25):
        """A motif as it looks from a distance."""
        return motif(None).tinted(self.haze, haze)


LANDS = {
    1: Land("#6cc6ee", "#e2f6f4", "#a5d9b4", "#94d255", SAND, WATER, (CORAL, YELLOW), downs, sun, motifs.farmstead, motifs.orchard_tree, motifs.daisies),
    2: Land("#7fd3d8", "#eaf9e0", "#7fbfa2", "#62b96c", "#dfd6a8", "#55c4c0", (TEAL, CREAM), woods, sun, motifs.stone_bridge, motifs.willow, motifs.bulrushes),
    3: Land("#8cc8e6", "#fff0c4", "#f0d488", "#d6c258", "#f7e3b4", "#5bb0d0", ("#c9573f", CREAM), cornfields, sun, motifs.watermill, motifs.poplar, motifs.wheat_sheaf),
    4: Land("#4b3f8f", "#ffab86", "#8a5f9e", "#5f8a78", "#e2b79a", "#6672c4", (RED, GOLD), rooftops, fireworks, motifs.pavilion, motifs.lantern_tree, motifs.lantern_post),
    5: Land("#58b2e4", "#ffe6c8", "#e6a484", "#dc955c", "#f7d7a8", "#49c2d8", (PINE, CREAM), mesas, sun, motifs.gorge, motifs.fir, motifs.cairn),
    6: Land("#6a9fe0", "#e6f5ff", "#9fbde6", "#eaf5fd", "#bfe6f7", "#74cdee", (BLUE, WHITE), peaks, aurora, motifs.ice_arch, motifs.snowy_fir, motifs.crystals),
    7: Land("#4fbcf0", "#e8fbfb", "#5cc0dc", "#f4dc9e", "#fff3d2", "#3fb8d4", (NAVY, WHITE), open_sea, gulls, motifs.lighthouse, motifs.shore_palm, motifs.beachcombings),
    8: Land("#5f86e8", "#ffe6f0", "#dcd2f7", "#a8e2b4", "#fdf3fa", "#8fdcf5", (VIOLET, YELLOW), cloudbanks, sun, motifs.sky_isle, motifs.cloud_tree, motifs.pinwheel),
    101: Land("#172558", "#5579b8", "#39528f", "#3f7f8c", "#b4c6e4", "#6fd8e8", (SILVER, BLUE), woods, full_moon, motifs.moon_gate, motifs.glowcap, motifs.toadstools),
    102: Land("#22154a", "#a45cae", "#5b3f94", "#6a58ac", "#d3bfec", "#8f8cf5", (GOLD, PLUM), partial(peaks, snow="#d9c4f5"), comets, motifs.wishing_well, motifs.star_tree, motifs.star_crystals),
    103: Land("#86dbe0", "#fff3d0", "#bfe6b0", "#a6e070", "#ffe9d8", "#6fe0d4", (PINK, WHITE), downs, rainbow, motifs.spring_tree, motifs.blossom_tree, motifs.peonies),
}
