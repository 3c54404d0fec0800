"""The Dia Digger, and the hillside that it drills."""

from art.common.emblems import diamond
from kit import *

machine = Rig("diamachine", 290, 520, origin=(200, 305))


def thread(shift):
    return polygon((-28, -66), (28, -66), (22, 40), (0, 96), (-22, 40), radius=5).paint(
        SILVER, marks=[line((-32, y + shift), (32, y + shift + 16)).stroke(SLATE, 5) for y in range(-96, 100, 24)])


machine.part("drill", thread(0), pivot=(0, -66), second=thread(8), third=thread(16))
machine.part("legs", (line((44, -92), (72, -4)).tube(WOOD, 11) + rect(54, -10, 36, 14, 6).paint(SLATE, shine=0)).mirrored(), pivot=(0, 0))
machine.part("body", [
    path("M22-170V-226H46V-170Z").paint(BRONZE, width=4), polygon((12, -246), (56, -246), (46, -222), (22, -222), radius=4).paint(BRONZE, width=4, shine=0),
    rect(-36, -72, 72, 18, 6).paint(BRONZE, width=4, shine=0),
    rect(-62, -180, 124, 114, 26).paint(RED, marks=[rect(-70, -96, 140, 12).flat(YELLOW), [circle(x, -76, 3).flat(INK) for x in (-36, -12, 12, 36)]]),
    circle(-8, -134, 29).ink(CREAM, marks=[arc(-8, -134, 21, 150, 310).stroke(LEAF, 7), arc(-8, -134, 21, 320, 390).stroke(RED, 7)]),
], pivot=(0, -66))
machine.part("needle", line((-8, -134), (-8, -154)).stroke(INK, 5) + circle(-8, -134, 5).flat(INK), pivot=(-8, -134), parent="body")
machine.part("lamp", rect(-46, -186, 40, 10, 4).ink(SLATE, width=4) + diamond().at(-26, -204, 0.42), pivot=(-26, -180), parent="body")
machine.part("wheel", star(62, -128, 27, 8, 0.74).ink(GOLDEN, width=4) + circle(62, -128, 8).ink(BRONZE, width=3.5), pivot=(62, -128), parent="body")
machine.part("steam", scallop(34, -258, 20, 14, 7).ink(WHITE, STONE, 3), parent="body", hidden=True)
machine.part("clods", [circle(x, y, r).ink(BARK, width=3) for x, y, r in ((-46, -22, 7), (-30, -44, 5), (40, -34, 8), (54, -14, 5))], pivot=(0, 0), hidden=True)

machine.section("wait", 2, body=move(squash=wave(0.012)), needle=move(turn=wave(4, around=-90)), lamp=move(turn=wave(4, lag=0.2)))
for effort, seconds in ((1, 0.6), (2, 0.36), (3, 0.2)):
    machine.section(
        f"dig{effort}", seconds,
        drill=move(show={0: "rest", 0.33: "second", 0.66: "third"}, y=wave(3 * effort, around=3 * effort - 6)),
        body=move(squash=wave(0.025 * effort), turn=wave(effort - 1, lag=0.25)), wheel=move(turn=spin(0.25)),
        needle=move(turn=wave(8, around=70 * effort - 125)), lamp=move(turn=wave(5 * effort, lag=0.3)),
        steam=move(show="rest", y=[0, -30], scale=[0.4, 0.7 + 0.25 * effort], alpha=[1, 1, 0]),
        clods=move(show="rest", scale=[0.3, 0.7 + 0.3 * effort], alpha=[1, 1, 0]),
    )


def digger():
    """The machine at rest, standing on the origin with its drill in the ground."""
    return machine.still("wait").clipped(rect(-120, -300, 240, 306))


smoke = Rig("effect_smoke_l", 520, 520)
PUFFS = [(polar(1, angle), 46 + 14 * (angle % 3)) for angle in range(0, 360, 40)] + [((0, 0), 90)]
for i, (_, radius) in enumerate(PUFFS):
    smoke.part(f"puff{i}", scallop(0, 0, radius, radius * 0.86, 8).paint(WHITE, STONE, 4, shine=0))
smoke.section("start", 1.1, {
    f"puff{i}": move(x={0: 0, 1: (170 * dx, ease_out)}, y={0: 0, 1: (130 * dy - 50, ease_out)}, scale={0: 0.3, 0.3: (1.2, ease_out), 1: 0.8}, turn=[0, 40 * dx], alpha=[1, 1, 0])
    for i, ((dx, dy), _) in enumerate(PUFFS)
})


def hillside(width, height, ground):
    """A meadow, cut open to show what lies under it."""
    earth = height - ground
    strata = [ridge(width, ground + earth * depth, height, 10, 4, seed).flat(colour) for depth, colour, seed in ((0.36, "#96643a", 2), (0.7, "#774c2e", 3))]
    return [
        backdrop(width, ground, DAY_SKY), cloud(width * 0.22, ground * 0.25, width / 900), cloud(width * 0.76, ground * 0.38, width / 1200),
        [mountain(width * x, ground - 40, width * 0.55, ground * tall, "#b4cde6") for x, tall in ((0.2, 0.42), (0.8, 0.5))],
        hills(width, ground * 0.8, height, "#aedcb4", ground / 24), [pine(width * x, ground * 0.9, ground / 1100, "#7fbf9a", None) for x in (0.08, 0.17, 0.78, 0.9)],
        hills(width, ground * 0.92, height, LEAF, ground / 60, seed=2),
        rect(-9, ground, width + 18, earth + 9).ink("#b57e4a", marks=strata), wavy(-20, width + 20, ground + 16, 5, 16, ground - 3).ink(GREEN, PINE, 4),
        [rock(x, y, 0.14 + 0.14 * k, "#a39383", "#5d3b22") for x, y, k in scatter(9, 0, ground + 56, width, earth - 60, 5)],
        [glow(x, y, 38, ICE, 0.5) + diamond().at(x, y, 0.24 + 0.16 * k, 70 * k - 35) for x, y, k in scatter(8, 20, ground + earth * 0.42, width - 40, earth * 0.42, 8)],
        [grass(width * x, ground, 0.7) for x in (0.14, 0.84)], flower(width * 0.76, ground - 12, 12),
    ]


picture("diamondmachine_bg", 880, 920, hillside(880, 920, 623))
picture("diamondmachine_black_upper", 852, 120, backdrop(852, 120, "#000000"))
picture("diamondmachine_black_lower", 852, 140, backdrop(852, 140, "#000000"))
picture("diamondmachine_flash", 64, 64, glow(32, 32, 32, ICE), diamond().at(32, 33, 0.34), sparkle(48, 16, 11))
icon("diamond_shop_icon_machine", 100, 112, digger())

picture("menu_diamondmachine_img", 494, 316, rect(3, 3, 488, 310, 24).ink(SKY, BROWN, marks=[hillside(494, 316, 222), machine.still("dig1", 0.4).at(247, 222, 0.74)]))
picture("menu_diamondmachine_time_bg", 494, 146, plate(494, 146, "#f7e9c6", PARCHMENT, 20, 3))
picture("menu_diamondmachine_btn", 494, 94, button(494, 94))
picture("menu_diamondmachine_btn_disable", 494, 94, button(494, 94, "grey"))
