"""What is the same on every league's screen: the footer, the marks on the map, the floats and the list of rewards."""

from art.common.emblems import FISH_MARK
from art.common.logo import LANGUAGE_SUFFIXES
from art.common.windows import TITLE_BAND, WELL
from art.league.match import ribbon
from kit import *


def boards(height):
    return [plank(-20, y, 892, 58, seed=y) for y in range(2, height, 54)]


def crown(scale=1):
    points = polygon((-24, 0), (-30, -32), (-13, -18), (0, -38), (13, -18), (30, -32), (24, 0), radius=3)
    return points.at(scale=scale).paint(GOLDEN, width=4, shine=0) + circle(0, -10 * scale, 4.5 * scale).flat(RED)


picture("league_footer_bg", 852, 100, boards(100))
picture("league_footer_btn_on", 248, 92, button(244, 120, "orange").at(2, 0))
picture("league_footer_btn_off", 248, 92, button(244, 120, darker(WOOD, 0.2)).at(2, 10))
picture("league_map_subfooter", 852, 114, boards(114), panel(612, 92, radius=26, lip=6).at(120, 13))
icon("league_map_subfooter_icon_time", 42, 46, rect(-6, -28, 12, 10, 3).ink(CORAL, BROWN, 3), circle(0, 0, 19).ink(WHITE, BROWN, 4), path("M0-11V0L8 5").stroke(CORAL, 4))

# On the map.

picture("league_map_label_bg", 166, 34, plate(132, 34, CREAM, BROWN, 17, 3).at(17, 0))
picture("league_map_shadow", 64, 16, ellipse(32, 8, 30, 7).flat(INK, 0.2))
banner = path("M2-70Q18-78 30-70T56-68L46-51L56-34Q42-28 30-36T2-36Z").paint(YELLOW, width=4, shine=0)
picture("league_map_icon_win", 120, 80, group(line((0, -4), (0, -70)).tube(CREAM, 4, width=3), banner, path("M15-53l7 7l13-14").stroke(CORAL, 6), ellipse(0, -4, 12, 5).ink(GOLD, width=3)).at(56, 80))
picture("league_map_popup_active", 76, 84,
    (rect(4, 4, 68, 60, 24) | polygon((26, 60), (50, 60), (36, 80), radius=2)).ink(CREAM, BROWN, 3.5),
    taper((38, 18, 13), (38, 28, 11), (38, 37, 7)).flat(RED), circle(38, 51, 5.5).flat(RED),
)

for kind, (radius, colour) in enumerate(((27, WATER), (33, CORAL), (36, VIOLET)), 1):
    ball = Rig(f"league_ball_{kind}", 2 * radius + 30, 2 * radius + 30)
    ball.part("float", glass_float(0, 0, radius, colour), kind == 3 and crown(0.8).at(0, -radius + 6), pivot=(0, radius))
    ball.part("glint", sparkle(radius * 0.7, -radius * 0.6, 11), parent="float")
    ball.section("wait", 2.2 + 0.3 * kind, float=move(turn=wave(5)), glint=move(scale={0: 0, 0.6: 0, 0.72: 1, 0.86: 0}))
    ball.section("tap", 0.7, float=move(turn=shake(22, 3), squash={0: 0, 0.6: 0, 0.8: 0.22, 1: -0.1}, scale={0.75: 1, 1: 1.25}), glint=move(scale=[0, 1, 1.6]))

for name, art in ("green", leaf(0, 0, line=MOSS)), ("orange", leaf(0, 0, colour=ORANGE, line=BROWN)), ("while", petal(0, 0, 60, 40).ink(WHITE, VIOLET, 3)):
    particles(f"league_flutter_leaf_{name}", art, count=6, life=(7, 9), size=(18, 28), speed=(110, 160), angle=(172, 196), gravity=(0, -6),
        area=(0, 760), turn=(0, 360), end_turn=(400, 900), end_alpha=0.7)

# The popups.

picture("league_map_unlock_flash", 400, 220, group(sunburst(0, 0, 200, YELLOW, 14), glow(0, 0, 150, "#ffe9a8")).at(200, 110, (1, 0.55)),
    [sparkle(x, y, size, HONEY) for x, y, size in ((84, 60, 16), (110, 160, 10), (316, 146, 16), (296, 46, 10))])
picture("league_map_select_headline", 442, 46, ribbon(442, 50, TITLE_BAND).at(0, 1, (1, 0.92)))
clash = star(0, 0, 46, 10, 0.7, 0.05).paint(RED, width=4, shine=0) + polygon((8, -28), (-15, 5), (-2, 5), (-8, 29), (15, -6), (2, -6), radius=1.5).ink(YELLOW, width=3)
stamp = scallop(0, 0, 26, 26, 12, 0.4).paint(LEAF, MOSS, 4, shine=0) + path("M-13 0L-4 10L13-10").stroke(WHITE, 7)
for suffix in LANGUAGE_SUFFIXES:
    icon(f"league_map_select_vs_{suffix}", 92, 92, clash)
    icon(f"town_detail_cell_badge_get_{suffix}", 64, 64, stamp.at(turn=-10))

# The rewards.

picture("league_reward_ui_base", 852, 764, boards(764), panel(636, 820).at(108, 18), line((134, 86), (718, 86)).stroke(PARCHMENT, 4, dash=(2, 12)))
icon("league_reward_ui_subject", 34, 26, FISH_MARK.ink(TEAL, width=3))
picture("league_reward_headline", 560, 46, plate(560, 46, TITLE_BAND, radius=16))
picture("league_reward_cell", 570, 142, panel(570, 142, WHITE, PARCHMENT, 22, 5, 4), plate(124, 114, WELL, radius=16).at(16, 14))
