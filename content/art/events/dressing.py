"""What surrounds a story: its signboard and footer, the marks over heads, the results and the cut-in."""

from art.common.emblems import camera, coin, glittering, pennant, vim_star
from art.events.props import bun
from art.people.breeder import BREEDER
from art.people.figure import posed
from kit import *


picture("event_title_board", 440, 120, line((70, -6), (70, 40)).tube(ROPE, 6, width=4).mirrored(220),
        rect(5, 30, 430, 86, 22).paint(WOOD, shine=0), rect(18, 41, 404, 62, 14).ink(CREAM, BROWN, 3), circle(70, 35, 6).ink(GOLD, width=3).mirrored(220))

picture("event_footer", 852, 392, [plank(-20 - 90 * (row % 2), 14 + 76 * row, 1000, 76, darker(WOOD, 0.04 * row), darker(WOOD, 0.4), row + 1) for row in range(5)],
        plank(-20, 3, 892, 28, BARK))

picture("event_btn_photo", 88, 88, panel(88, 88, radius=26), camera().fitted(17, 14, 54, 52))
picture("event_btn_share", 238, 94, button(238, 94, BLUE))
picture("event_risky_tag", 110, 36, plate(110, 36, RED, WHITE, 18, 3))
picture("event_retire_frame", 516, 272, rect(6, 6, 504, 260, 10).stroke(BROWN, 10))

EMOTES = dict(
    exclaim=taper((0, -22, 13), (0, 4, 8)).flat(RED) + circle(0, 19, 6).flat(RED),
    question=path("M-12-12Q-10-24 2-23T12-9Q10-3 1 1V6").stroke(BLUE, 8) + circle(1, 20, 5).flat(BLUE),
    heart=heart(0, 0, 21).paint(PINK, None),
    note=path("M-6 14V-16L18-21V9").stroke(TEAL, 5) + [ellipse(x, y, 9, 7, -20).flat(TEAL) for x, y in ((-13, 15), (11, 10))],
    sweat=drop(-7, 6, 12).paint(WATER, None) + drop(14, -6, 7).paint(WATER, None),
    sleep=path("M-20-2H-2L-20 17H-2M5-19H19L5-4H19").stroke(PLUM, 5),
)
for name, mark in EMOTES.items():
    picture(f"event_emote_{name}", 80, 90, (circle(40, 39, 35) | polygon((22, 62), (24, 86), (46, 70), radius=3)).ink(WHITE, width=4), mark.at(40, 39))

ARROW = polygon((0, -60), (52, 0), (22, 0), (22, 56), (-22, 56), (-22, 0), (-52, 0), radius=8)
RESULTS = dict(
    goal=glittering(pennant()),
    food=[bun().at(x, y, 1.4) for x, y in ((0, -44), (-42, 0), (42, 0))],
    training_point=glittering(vim_star()),
    league_point=pennant(),
    up=ARROW.paint(LEAF) + sparkle(54, -42, 16, YELLOW, INK) + sparkle(-52, 34, 12, YELLOW, INK),
    down=ARROW.at(turn=180).paint(BLUE) + sweat(52, -34, 11),
    coin_loss=[petal(-30, -6, 60, 34, -64).paint(WHITE, width=4).mirrored(), coin().fitted(-40, -40, 80, 80)],
)
for name, emblem in RESULTS.items():
    icon(f"event_result_{name}", 170, 150, emblem)

streaks = [taper((x, y, 1), (x + 110, y, 4 + 6 * k), (x + 260, y, 1)).flat(WHITE, 0.35) for x, y, k in scatter(26, -160, 20, 960, 300)]
picture("event_cutin_band", 852, 340, backdrop(852, 340, vertical(NAVY, PLUM, NAVY)), streaks, rect(-10, 2, 872, 10).ink(CREAM, width=4), rect(-10, 328, 872, 10).ink(CREAM, width=4))
picture("event_cutin_breeder", 340, 316, posed(BREEDER, "surprise", 0.5).at(184, 420, 1.4), sweat(310, 120, 13))
