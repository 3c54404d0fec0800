"""The rods, the marks of the fight, and the water in which a catch is shown."""

from art.common.emblems import rank_badge
from art.common.windows import WELL
from kit import *


def fishing_rod():
    bindings = [line((x - 9, y - 7), (x + 9, y + 7)).stroke(CORAL, 5) for x, y in ((-8, 4), (8, -22))]
    return group(
        curve((38, -54), (46, -26), (44, 0)).stroke(INK, 2.5), taper((-38, 56, 12), (-6, 0, 10), (16, -34, 7), (38, -55, 4)).ink(STRAW, width=4, marks=bindings),
        line((-39, 57), (-24, 31)).tube(BARK, 10, width=4), circle(-9, 34, 12).paint(SILVER, width=4), line((-9, 34), (3, 44)).stroke(INK, 4), circle(4, 45, 4).ink(CORAL, width=3),
        path("M44 18v12a6 6 0 0 1-12 0").stroke(INK, 3), ellipse(44, 8, 9, 12).paint(RED, width=4, marks=rect(30, 9, 30, 14).flat(WHITE)),
    )


def pointer(colour):
    return polygon((-20, -14), (20, -14), (0, 16), radius=6).paint(colour, BROWN, 4)


icon("fishing_rod", 110, 130, fishing_rod().edged(WHITE, 3))
picture("fishing_rod_shadow", 110, 44, ellipse(48, 32, 44, 9).flat(INK, 0.25))
icon("fishing_cursor", 44, 36, pointer(YELLOW))
icon("fishing_rod_icon", 190, 160, fishing_rod().at(0, 0, 1.3, 14))
picture("fishing_rod_base", 458, 256,
    rect(0, 0, 458, 256, 26).ink(WELL, None, marks=[sunburst(229, 98, 240, "#fffbe8", 14), wavy(-10, 470, 168, 5, 6, 260).flat(SKY, 0.55)]),
    plate(426, 52, CREAM, HONEY, 26).at(16, 178), sparkle(100, 60, 14, HONEY), sparkle(366, 104, 11, HONEY),
)

picture("fishing_event_popup_hit", 130, 140,
    star(65, 70, 62, 10, 0.7).paint(YELLOW), taper((67, 40, 20), (65, 74, 9)).ink(RED, width=4), circle(64, 96, 8).ink(RED, width=4),
)
icon("fishing_event_popup_hurry", 150, 76, group(drop(0, -74, 13).at(0, 0, turn=turn).paint(ICE, width=4) for turn in (-48, 0, 48)))


def pond_floor(width, y):
    """The bed at level y, with its weed kept to the sides."""
    return group(
        hills(width, y - 50, y + 200, "#5fb9cf", 18, seed=2), [kelp(x, y - 4, 0.32, "#54aec4", None) for x in (220, 300, 590, 650)], hills(width, y, y + 200, SAND, 10),
        kelp(70, y + 40, 0.46), kelp(130, y + 50, 0.36, flip=True), kelp(width - 120, y + 46, 0.44, flip=True), rock(width - 170, y + 60, 0.6), rock(180, y + 66, 0.45),
        [ellipse(x, top, 8, 4).flat(WOOD, 0.4) for x, top, _ in scatter(8, 40, y + 24, width - 80, 30)],
    )


# The rows about 236 and the columns about 511 are stretched: the water there is of one colour, and what grows keeps
# below and beside them.
OPEN_WATER = "#8fdfe2"
picture("fishing_event_result_bg", 813, 411,
    backdrop(813, 411, vertical("#dcfbf2", (0.56, OPEN_WATER), (0.59, OPEN_WATER), WATER)), light_shafts(813, 228, 5), wavy(-10, 830, 26, 6, 7, -10).flat(WHITE, 0.5),
    kelp(150, 352, 0.42, "#47a6c4", None), kelp(680, 352, 0.4, "#47a6c4", None, flip=True), pond_floor(813, 330),
    kelp(26, 411, 0.62), kelp(92, 414, 0.48, flip=True), kelp(724, 414, 0.5, flip=True), kelp(792, 411, 0.62),
)
picture("fishing_event_result_shadow", 300, 70, ellipse(150, 35, 146, 32).flat(WHITE, 0.3), ellipse(150, 35, 146, 32).stroke(WHITE, 4, 0.8), ellipse(150, 35, 96, 18).flat(WATER, 0.45))
picture("fishing_event_result_title_bg_1", 128, 136, panel(128, 136, radius=24, lip=6), rect(10, 10, 108, 110, 16).stroke(TEAL, 4))
picture("fishing_event_result_title_bg_2", 236, 186,
    panel(216, 178, vertical("#fff6c9", YELLOW), radius=26, lip=6).at(10, 8), rect(21, 19, 194, 150, 16).stroke(WHITE, 4),
    [star(x, y, 19, 5, 0.52).paint(ORANGE, BROWN, 4) for x in (23, 213) for y in (23, 162)],
)
picture("fishing_event_result_popup", 103, 80, (rect(6, 6, 91, 57, 24) | polygon((62, 54), (90, 44), (96, 74), radius=3)).ink(CREAM, BROWN))

picture("fishing_result_background", 852, 590, backdrop(852, 590, POND_WATER), light_shafts(852, 460, 4), pond_floor(852, 490), kelp(150, 580, 1.1), kelp(716, 590, 1.25, flip=True))
picture("fishing_result_light", 520, 520, sunburst(260, 290, 230, WHITE, 14).faded(0.5), glow(260, 290, 170, "#fffbe0", 0.8))
particles("fishing_bramfin_flash", sparkle(0, 0, 24), count=10, life=(0.6, 1), size=(22, 44), end_size=0, speed=(5, 25), area=(100, 70), colour="#fff3a8", end_alpha=1)

picture("fishing_result_nickname_error_img", 460, 150,
    rect(0, 0, 460, 150, 22).ink(POND_WATER, None, marks=light_shafts(460, 150)), plate(266, 66, CREAM, BROWN).at(74, 70), rank_badge().fitted(50, 66, 66, 70),
    plate(196, 18, PARCHMENT, BROWN, 9, 3).at(126, 110), gauge_bar(110, 10, GOLD).at(130, 114), rect(40, 58, 312, 86, 26).stroke(RED, 5), pointer(RED).at(196, 30, 1.2),
)

wyrmlet = Rig("wyrmlet", 260, 460, origin=(130, 286))
wyrmlet.part("tail", taper((0, -4, 34), (-12, -50, 40), (0, -92, 42)).paint(CREAM, marks=[circle(x, y, 4).flat(BARK) for x, y, _ in scatter(9, -28, -90, 44, 84)], shine=0), pivot=(0, 0))
wyrmlet.part("neck", taper((0, -86, 42), (8, -120, 46), (-4, -156, 64)).paint(CREAM, marks=[circle(x, y, 4).flat(BARK) for x, y, _ in scatter(5, -14, -122, 40, 40)], shine=0),
    mouth(-6, -142), cheeks(-6, -146, 44, 9), pivot=(0, -88), parent="tail")
wyrmlet.part("eyes", eyes(-6, -162, 26), parent="neck")
wyrmlet.part("sweat", sweat(44, -184), parent="neck")
wyrmlet.section("wait", 1.8, tail=move(turn=wave(7), squash=wave(0.03, 2)), neck=move(turn=wave(11, lag=0.2)), eyes=blink(), sweat=move(y=[0, 6, 22], alpha=[0, 1, 0]))
