"""The header and the footer of the pond's screen."""

from art.common.emblems import camera, candy, rank_badge, vim_star
from kit import *

# The header. Its gauge is 368 x 22, centred 361 from the left and 31 from the bottom.

picture("home_header_bg", 572, 136, panel(572, 136, lip=7), plate(378, 32, PARCHMENT, BROWN, 16).at(172, 89))
picture("home_header_gauge", 368, 22, gauge_bar(368, 22, GOLD))
picture("home_header_tips", 280, 54, (rect(0, 4, 280, 42, 16) | polygon((128, 44), (152, 44), (140, 54))).flat(INK, 0.92))
icon("home_header_icon_male", 28, 30, (circle(0, 0, 8) | path("M6-6L16-16M6-17H17V-6")).stroke(BLUE, 5))
icon("home_header_icon_female", 22, 32, (circle(0, 0, 8) | path("M0 9V24M-7 17H7")).stroke(PINK, 5))
icon("home_icon_powerup", 34, 36, polygon((0, -20), (18, 0), (8, 0), (8, 16), (-8, 16), (-8, 0), (-18, 0), radius=3).paint(RED, BROWN, 4), vim_star().fitted(2, 0, 20, 20))

picture("home_btn_menu", 128, 64, button(128, 64, "orange", 22))
picture("home_btn_photo", 76, 64, button(76, 64, "cream", 22), camera().fitted(14, 10, 48, 38))
for name, width, emblem, bar_x, colour in ("breeder", 174, rank_badge(), 87, WATER), ("zeldrop", 178, candy(), 91, PINK):
    track = plate(142, 10, "#d9bf8c", radius=5).at(bar_x - 71, 54)
    picture(f"home_btn_{name}_bg", width, 70, plate(width, 64, CREAM, BROWN, 16).at(0, 6), track, emblem.fitted(7, 4, 46, 46))
    picture(f"home_btn_{name}_gauge", 140, 8, gauge_bar(140, 8, colour))

# The footer. The side buttons run off the screen, and leave room above for an emblem.

BOARDS = [plank(x, 10, 220, 80, WOOD, BROWN, x) for x in range(-14, 852, 220)]
picture("home_footer_bg", 852, 76, rect(0, 8, 852, 68).flat(BROWN), BOARDS, rect(-10, 2.5, 872, 14, 4).ink("#d99a54", BROWN), [circle(x + dx, 32, 3.5).flat(BROWN) for x in range(-14, 852, 220) for dx in (18, 202)])

SIDE = button(330, 100, "green", 30)
picture("home_footer_btn_left", 284, 140, SIDE.at(-46, 46))
picture("home_footer_btn_right", 284, 140, SIDE.at(0, 46))
picture("home_footer_btn_center", 298, 108, button(298, 108, "green", 34, 9))
picture("home_footer_btn_center_kzh", 246, 108, button(246, 108, "green", 34, 9))
for suffix, side in ("", 54), ("_s", 46):
    for state, colour in ("on", RED), ("off", "#a39c92"):
        picture(f"home_footer_btn_center_notify_{state}{suffix}", side, side, circle(side / 2, side / 2, side / 2 - 2.5).paint(colour, WHITE, 4, shine=0))

KEYHOLE = circle(0, 12, 5.5) | polygon((-2, 12), (2, 12), (4, 27), (-4, 27))
icon("home_footer_icon_lock", 48, 58, path("M-14-2V-14a14 14 0 0 1 28 0V-2").tube(SILVER, 7), rect(-25, -4, 50, 42, 9).paint(GOLD, marks=KEYHOLE.flat(INK)))


def market_stall():
    awning = path("M-44-64H44L54-36a13.5 12 0 0 1-27 0a13.5 12 0 0 1-27 0a13.5 12 0 0 1-27 0a13.5 12 0 0 1-27 0Z")
    stripes = [polygon((x * 0.8, -66), (x * 0.8 + 22, -66), (x + 27, -36), (x + 27, -20), (x, -20), (x, -36)).flat(CREAM) for x in (-27, 27)]
    wares = [circle(x, -2, 9).paint(colour, width=3.5) for x, colour in ((-22, PINK), (0, YELLOW), (22, LEAF))]
    return group(rect(-42, -40, 84, 50).ink(BARK), wares, rect(-48, 2, 96, 24, 5).paint(HONEY, shine=0), awning.paint(RED, marks=stripes, shine=0))


icon("home_footer_icon_town", 100, 88, market_stall())
picture("home_footer_notification", 84, 50, (rect(4, 4, 76, 36, 17) | polygon((34, 36), (50, 36), (42, 46), radius=2)).paint(RED, WHITE, 3, shine=0))

ARROW = polygon((0, 0), (44, -30), (44, -13), (316, -13), (316, -30), (360, 0), (316, 30), (316, 13), (44, 13), (44, 30), radius=6)
icon("home_swipe_arrow", 370, 70, ARROW.paint(YELLOW, BROWN, shine=0))
