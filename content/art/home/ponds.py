"""The eight ponds below the water: the far water, the bed, the surface, and where the decorations stand."""

from dataclasses import dataclass

from art.home import depths, flora
from art.home.depths import DEPTH, FLOOR, WIDTH
from art.home.flora import rim
from kit import *

BED_HEIGHT, SURFACE_HEIGHT = 640, 210
TIDE_POOL = 7

# In the pond's space, where y points up. The game opens on x from 320 to 960.
SPOTS = ((160, 190), (490, 236), (640, 120), (800, 226), (1120, 180))
VENTS = ((148, 554), (433, 556), (759, 544), (1016, 561))


@dataclass(frozen=True)
class Pond:
    water: tuple  # At the surface, half way down, and at the bottom.
    sand: str
    stone: str
    weeds: tuple  # The colours of the tall plants and of the low ones.
    looming: object
    plant: object
    relic: object
    litter: tuple  # Of (drawing, colour).
    sky: str = WHITE  # Multiplies the daytime sky.

    @property
    def shade(self):
        return mix(self.water[1], self.water[2], 0.75)


PONDS = {
    1: Pond(("#9be8e2", WATER, "#2a7fb2"), SAND, STONE, (GREEN, LEAF), depths.lily_stems, flora.wrack, flora.watering_can, ((flora.cockle, "#ffc9b8"), (flora.pebbles, "#b7c2d4"))),
    2: Pond(("#c4f2cc", "#55c2ac", "#22807e"), "#d8d2a0", "#8aa39c", ("#8fd04c", "#3fae7a"), depths.willow_roots, flora.ribbon_grass, flora.hollow_log, ((flora.pebbles, "#c2b49a"), (flora.fallen_leaf, LEAF)), "#e6fff0"),
    3: Pond(("#f4f0bc", "#7cc6b6", "#37869c"), "#f0d08c", "#b09a86", ("#e8b13c", "#9db83e"), depths.mill_wheel, flora.hornwort, flora.millstone, ((flora.fallen_leaf, ORANGE), (flora.pebbles, "#d9805c")), "#fff8e0"),
    4: Pond(("#c79ad8", "#6a68c4", "#2f3380"), "#b99cc0", "#6f6ca6", ("#3fa596", "#62c0a0"), depths.sunken_arcade, flora.lamp_lilies, flora.stone_lantern, ((flora.wish_coins, YELLOW), (flora.fallen_leaf, PINK)), "#b462a8"),
    5: Pond(("#c4f5f0", "#45c0d8", "#2a78a0"), "#f0bc8a", "#d9764a", ("#3f9d7c", "#8fbf4a"), depths.canyon, flora.fiddleheads, flora.ammonite, ((flora.pebbles, "#e89a66"), (flora.pebbles, "#8fa3b8"))),
    6: Pond(("#e4f9ff", "#84ccf0", "#447cc8"), "#eef7fd", "#8fa9d4", (flora.FROST, "#7fd0c8"), depths.icicles, flora.ice_spires, flora.sledge, ((flora.pebbles, "#bfe0f7"), (flora.cockle, "#e0d4fa")), "#e0e6ff"),
    7: Pond(("#a4f5e6", "#34bcd8", "#1f74bc"), "#fdeab8", "#9a8fb0", (CORAL, "#c48ae0"), depths.wreck, flora.staghorn, flora.anchor, ((flora.starfish, ORANGE), (flora.cockle, "#ffd9e2"))),
    8: Pond(("#ffe9f4", "#9fd4f7", "#8a8ce0"), "#fdf3fa", "#c2aee8", ("#7fdcb8", "#f5a8cc"), depths.colonnade, flora.star_grass, flora.spring_urn, ((flora.starfish, YELLOW), (flora.pebbles, "#f7c4dc")), "#f0dcff"),
}


def minnow():
    return path("M26 0C18-17-8-17-16-3L-30-13V13L-16 3C-8 17 18 17 26 0Z")


def far_water(pond, seed):
    top, middle, bottom = pond.water
    haze = mix(middle, bottom, 0.5)
    shoals = [minnow().at(x + dx, y + dy, size, flip=x > 640).flat(haze, 0.8) for x, y in ((430, 330), (1040, 230)) for dx, dy, size in ((0, 0, 0.8), (52, -32, 0.6), (-40, -44, 0.5))]

    def thicket(count, y, size, colour, salt):
        plants = (pond.plant(colour, None).at(x, y, size * (0.7 + 0.5 * k), flip=k > 0.5) for x, _, k in scatter(count, 0, 0, WIDTH, 1, seed + salt))
        return group(plants).tinted(colour)

    return group(
        backdrop(WIDTH, DEPTH, vertical(top, (0.36, middle), (0.74, bottom), bottom)),
        pond.looming(haze),
        shoals,
        light_shafts(WIDTH + 100, 680, 7, seed),
        ridge(WIDTH, FLOOR - 100, DEPTH, 50, 4, seed).flat(vertical(pond.shade, (0.4, bottom), bottom), 0.85),
        thicket(8, FLOOR + 10, 0.72, mix(bottom, "#14305a", 0.1), 0),
        ridge(WIDTH, FLOOR - 14, DEPTH, 16, 3, seed + 1).flat(mix(pond.sand, bottom, 0.62)),
        [rock(x, FLOOR + 12 + 14 * k, 0.35 + 0.4 * k, mix(pond.stone, bottom, 0.68), None) for x, _, k in scatter(8, 0, 0, WIDTH, 1, seed + 5)],
        [circle(x, y, 1.5 + 2 * k).flat(WHITE, 0.3) for x, y, k in scatter(60, 0, 60, WIDTH, 560, seed)],
    )


def tuft(pond, size=1):
    return grass(0, 0, size, pond.weeds[1], rim(pond.weeds[1]))


def boulder(pond, x, y, size):
    return ellipse(x + 8, y, 88 * size, 13 * size).flat(rim(pond.sand), 0.2) + rock(x, y, size, pond.stone, rim(pond.stone))


def bed(pond, number):
    tall, sand, bottom = pond.weeds[0], pond.sand, pond.water[2]
    ground = ridge(WIDTH, 384, BED_HEIGHT, 13, 3, number)
    dapples = [ellipse(x, y, 34 + 40 * k, 6 + 5 * k).flat(WHITE, 0.22) for x, y, k in scatter(22, 0, 400, WIDTH, 170, number + 9)]
    furrows = [path("M-1 0Q0-.3 1 0").at(x, y, 22 + 18 * k).stroke(darker(sand, 0.2), 4.5, 0.6) for x, y, k in scatter(22, 0, 420, WIDTH, 190, number)]
    grains = [circle(x, y, 1.5 + 1.5 * k).flat(darker(sand, 0.25), 0.45) for x, y, k in scatter(90, 0, 400, WIDTH, 240, 7)]
    vents = [flora.chimney(y - 250, mix(pond.stone, bottom, 0.55), None).at(x, BED_HEIGHT - 250) for x, y in VENTS]
    behind = [pond.plant(tall, rim(tall)).at(x, 392, size, flip=x % 20 == 0).tinted(bottom, 0.42) for x, size in ((230, 0.7), (580, 0.52), (710, 0.4), (1060, 0.74))]
    before = [pond.plant(tall, rim(tall)).at(x, y, size, flip=flip) for x, y, size, flip in ((36, 470, 1.25, False), (346, 452, 1.12, False), (944, 462, 1.05, True), (1250, 480, 1.3, True))]
    rocks = [boulder(pond, *at) for at in ((20, 510, 1.1), (338, 492, 1.05), (420, 502, 0.52), (962, 500, 0.92), (1262, 520, 1.15), (1186, 530, 0.5))]
    relic = ellipse(6, 0, 112, 13).flat(rim(sand), 0.2) + pond.relic(rim(pond.stone)) + blob((-112, 12, 0), (-60, -5), (0, 0), (60, -7), (116, 12, 0)).flat(mix(sand, bottom, 0.07))
    litter = [draw(colour).at(x, y) for (x, y), (draw, colour) in zip(((90, 570), (250, 530), (530, 540), (760, 560), (860, 512), (1040, 560), (1140, 590)), pond.litter * 4)]
    return group(
        number == TIDE_POOL and vents,
        behind,
        ground.ink(vertical(mix(sand, bottom, 0.16), (0.22, sand), darker(sand, 0.1)), None, marks=[dapples, furrows, grains]),
        relic.at(650, 408, 0.74).tinted(pond.water[1], 0.14),
        before,
        rocks,
        [tuft(pond, size).at(x, y) for x, y, size in ((100, 516, 1), (268, 496, 0.9), (896, 506, 0.8), (1030, 504, 1), (566, 404, 0.6), (742, 408, 0.7))],
        litter,
    )


def cover(pond, spot):
    """Lies before a decoration's foot, and passes for scenery when there is none."""
    stones = flora.pebbles(pond.stone)
    side = 1 if spot % 2 else -1
    return tuft(pond, 0.7 + 0.06 * spot).at(70 + 38 * side, 58) + stones.at(70 + 12 * side, 62, 0.9, flip=side < 0) + stones.at(70 - 40 * side, 60, 0.55)


def surface(pond, frame):
    top, middle, _ = pond.water
    face = rect(0, 0, WIDTH, SURFACE_HEIGHT - 28).flat(vertical(mix(middle, top, 0.15), mix(middle, top, 0.55), lighter(top, 0.15)))
    return face + ripples(0, 50, WIDTH, 108, 22, seed=3).at(10 * frame, 2 * frame) + [sparkle(x, y, 5 + 5 * k) for x, y, k in scatter(7, 0, 50, WIDTH, 80, frame)]


def layout(pond):
    def channels(colour):
        return dict(zip("rgb", rgb(colour)))

    colours = dict(decoration=pond.water[1], bramfin=pond.water[1], fish=mix(pond.water[1], pond.water[2], 0.22), sky=pond.sky)
    document = {"colors": {name: channels(colour) for name, colour in colours.items()}}
    for spot, (x, y) in enumerate(SPOTS, 1):
        z = 2 * (300 - y)  # What is lower is nearer.
        document[f"spot-{spot}"] = dict(x=x, y=y, z=z, color_opacity=round(y / 1500, 2), selectable=dict(x=x, y=y + 10))
        document[f"cover-{spot}"] = dict(x=x, y=y + 18, z=z + 1)
    return document


for number, pond in PONDS.items():
    name = f"illust_home_background_{number}"
    water = picture(f"{name}_far", WIDTH, DEPTH, far_water(pond, number))
    ground = picture(name, WIDTH, BED_HEIGHT, bed(pond, number))
    for frame in 1, 2:
        picture(f"{name}_surface_{frame}", WIDTH, SURFACE_HEIGHT, surface(pond, frame))
    for spot in range(1, len(SPOTS) + 1):
        picture(f"{name}_cover_{spot}", 140, 68, cover(pond, spot))
    file(f"json/home/home_background_{number}.json", layout(pond))

    window = rect(2, 2, 136, 116, 14)
    view = (water + ground.at(0, DEPTH - BED_HEIGHT)).at(-52, -56, 0.19)
    picture(f"illust_home_background_thumb_{number}", 140, 120, view.clipped(window), window.stroke(BROWN, 4))
