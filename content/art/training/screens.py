"""The furniture of the training screens, the rank-up and the status sheet."""

from art.common.emblems import camera, candy, coin, diamond, vim_star
from art.fish.bramfin import bramfin
from art.league.lands import LANDS
from art.league.match import share_mark
from kit import *

FISH = path("M-14 0C-4-16 16-17 27 0C16 17-4 16-14 0L-26 11Q-22 0-26-11Z")
WELL = "#f7e9c6"  # A field sunk into a cream panel.


def exclamation():
    return group(taper((0, -34, 28), (0, 12, 13)).paint(RED), circle(0, 38, 10).paint(RED)).at(turn=12).edged(WHITE, 4)


def boards(height):
    return [plank(-20 - 90 * (row % 2), height / 2 * row, 1000, height / 2, darker(WOOD, 0.05 * row), darker(WOOD, 0.4), row + 1) for row in range(2)]


# Choosing.
pennants = [polygon((x, 30), (x + 60, 30), (x + 30, 84), radius=4).ink((CORAL, YELLOW, TEAL)[i % 3], BROWN, 4) for i, x in enumerate(range(-24, 852, 70))]
picture("training_opening_header", 852, 120, backdrop(852, 120, LANDS[1].zenith), pennants, plank(-20, -10, 900, 46))
picture("training_opening_footer", 852, 140, backdrop(852, 140, darker(WOOD, 0.4)), boards(140))
picture("training_opening_btn_skip", 160, 62, button(160, 62, "orange", radius=26, lip=6), [polygon((x, 19), (x + 14, 29), (x, 39), radius=2).ink(CREAM, BROWN, 3) for x in (130, 119)])
icon("training_opening_popup_1", 28, 26, ellipse(0, 0, 12, 11).ink(WHITE, BROWN, 4))
icon("training_opening_popup_2", 50, 44, ellipse(0, 0, 22, 19).ink(WHITE, BROWN, 5))
icon("training_opening_popup_3", 364, 264, scallop(0, 0, 160, 112, 11, 0.5).paint(WHITE, BROWN, shine=0, shade=0.5))
icon("training_opening_exclamation", 54, 96, exclamation())
picture("training_opening_title", 420, 116, panel(420, 116, radius=34), rect(12, 12, 396, 84, 24).stroke(HONEY, 3, dash=(10, 9)))

# Training.
picture("training_header", 372, 100, panel(372, 100, radius=28))
picture("training_btn_photo", 96, 96, button(96, 96, "cream", radius=26), camera().fitted(15, 17, 66, 54))
picture("training_window_base", 620, 250, panel(620, 250, radius=36), rect(14, 14, 592, 214, 25).stroke(LEAF, 3, dash=(10, 9)))
icon("training_window_cursor", 40, 34, polygon((-20, -14), (20, -14), (0, 16), radius=5).paint(LEAF, BROWN))
icon("training_exclamation", 60, 108, exclamation())
icon("training_icon_flash", 40, 22, taper((-16, 0, 15), (16, 0, 6)).ink(YELLOW, "#fe7023", 3))
for size, count, side, speed in ("s", 24, (22, 36), (140, 260)), ("m", 54, (26, 48), (200, 380)), ("l", 110, (30, 66), (380, 760)):
    particles(f"training_cp_{size}", vim_star(), count=count, life=(0.9, 1.3), size=side, duration=0.4, speed=speed, angle=(0, 360) if size == "l" else (20, 160),
              gravity=(0, -260), turn=(-40, 40), end_turn=(-200, 200), end_alpha=0.3)
picture("home_training_param_bg", 500, 134, plate(500, 134, WELL, radius=22), line((24, 76), (476, 76)).stroke(PARCHMENT, 3, dash=(8, 8)))

# A new rank.
picture("fullscreen_rankup_bg", 5, 5, backdrop(5, 5, "#ffdf7e"))
picture("fullscreen_rankup_rank_bg", 116, 116, panel(116, 116, radius=54, lip=6))
picture("fullscreen_rankup_pattern", 110, 76, (FISH | path("M-2-8Q2-24 16-19L16-8Z")).at(54, 43, 1.9).flat(GOLD), circle(86, 39, 4.5).flat(CREAM))
picture("fullscreen_rankup_window", 852, 542, rect(-10, 3, 872, 560).ink(CREAM, BROWN, 6), rect(-10, 3, 872, 76).ink(HONEY, BROWN, 6),
        [star(x, 41, 17).ink(CREAM, BROWN, 3) for x in (60, 160, 692, 792)], line((170, 212), (682, 212)).stroke(PARCHMENT, 4, dash=(10, 10)))
picture("fullscreen_rankup_bonus_bg", 310, 80, plate(310, 80, WELL, PARCHMENT, 22))
picture("fullscreen_rankup_btn", 70, 98, button(70, 98, radius=24))
picture("fullscreen_rankup_btn_share", 180, 72, button(180, 72, "blue", radius=24, lip=6))
picture("fullscreen_rankup_btn_share_ios", 180, 72, button(180, 72, "blue", radius=24, lip=6), share_mark.at(30, 36).tube(WHITE, 3.5, "#1f5c85", 2.5))
rise = polygon((0, -46), (36, -4), (15, -4), (15, 40), (-15, 40), (-15, -4), (-36, -4), radius=5)
picture(
    "fullscreen_rankup_bonus_img", 494, 270,
    group(backdrop(494, 270, POND_WATER), light_shafts(494, 240), hills(494, 214, 270, "#3593ba", 20), hills(494, 250, 270, SAND, 8, 2, 2), kelp(30, 276, 0.6), kelp(470, 280, 0.5),
          glow(330, 130, 150), bramfin().at(104, 186, 0.4), rise.at(186, 140, 0.8, 55).paint(YELLOW), bramfin(face="happy").at(340, 136, 0.8),
          sparkle(240, 50, 16), sparkle(448, 62, 20), [bubble(x, y, 5 + 7 * k) for x, y, k in scatter(4, 50, 30, 130, 90)]).clipped(rect(3, 3, 488, 264, 22)),
    rect(3, 3, 488, 264, 22).stroke(BROWN, 5),
)

# The status sheet.
picture("home_status_headline", 496, 40, plate(496, 40, "#fbdfa6", radius=14), circle(14, 20, 6).flat(CORAL))
picture("home_status_shadow", 250, 50, ellipse(125, 25, 122, 22).flat(WELL))
picture("home_status_line_vertical", 6, 96, plate(6, 96, HONEY, radius=3))
picture("home_status_exp_gauge_bg", 274, 26, plate(274, 26, PARCHMENT, BROWN, 13, 3))
picture("home_status_exp_gauge", 266, 18, gauge_bar(266, 18, TEAL))
for name, emblem, colour in ("coin", coin(), GOLD), ("diamond", diamond(), WATER), ("candy", candy(), PINK):
    icon(f"home_status_icon_{name}", 38, 38, emblem)
    picture(f"home_status_line_{name}", 170, 4, plate(170, 4, lighter(colour), radius=2))
icon("home_status_medal_lock", 88, 92, circle(0, 0, 38).ink(WELL, PARCHMENT, 4), path("M-10-2V-11a10 10 0 0 1 20 0V-2").stroke("#c9ab7c", 6),
     rect(-17, -4, 34, 26, 6).flat("#c9ab7c"), circle(0, 8, 4).flat(WELL), rect(-44, -46, 88, 92).flat(WHITE, 0))
picture("home_status_nickname_bg", 304, 78, plate(304, 78, WHITE, PARCHMENT, 20))
picture("home_status_nickname_btn", 150, 76, button(150, 76, "orange", radius=24))
picture("home_status_retire_bg", 496, 170, plate(496, 170, WELL, radius=22))
picture("home_status_retire_btn", 140, 76, button(140, 76, "red", radius=24))
icon("home_status_zelcandy_icon", 116, 110, glow(0, 0, 70, YELLOW), candy().fitted(-52, -46, 104, 92))
picture("home_status_zelcandy_line", 6, 96, plate(6, 96, lighter(PINK), radius=3))
picture("home_status_zelcandy_gauge_bg", 324, 28, plate(324, 28, PARCHMENT, BROWN, 14, 3))
picture("home_status_zelcandy_gauge", 316, 20, gauge_bar(316, 20, PINK))
picture("home_status_zelcandy_bg", 480, 106, plate(480, 106, WELL, radius=22))
