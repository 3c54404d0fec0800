"""The pond's menu and what it opens: the goal, the bag, the achievements, and the screen for decorating."""

from art.common import emblems
from art.fish.bramfin import bramfin
from art.fish.skeel import skeel
from art.home.decorations import pebble_castle, sunken_teapot
from art.home.foods import FOODS
from art.home.items import bramcola
from art.interface.help_props import flour_sack, trophy
from art.shop.machine import digger
from art.league.lands import LANDS
from art.zelkies.portraits import portrait
from kit import *

CARD, WELL = "#fffdf6", "#f7e8c3"


def card(name, width, height, *art, fill=CARD):
    picture(name, width, height, panel(width, height, fill, ROPE, 20, 5, 3), art)


def headline(name, width, knob=True):
    picture(name, width, 38, plate(width, 38, "#fbdc9c", radius=12), knob and rect(10, 9, 8, 20, 4).flat(ORANGE))


def well(name, width, height, *art):
    picture(name, width, height, plate(width, height, WELL, PARCHMENT, 18, 3), art)


def gauge(name, width, colour):
    picture(f"{name}_bg", width + 8, 24, plate(width + 8, 24, PARCHMENT, BROWN, 12, 3))
    picture(name, width, 16, gauge_bar(width, 16, colour))


def stars(name, side):
    icon(f"{name}_on", side, side, star(0, 0, 16, inner=0.55).ink(GOLDEN, BROWN, 3))
    icon(f"{name}_off", side, side, star(0, 0, 16, inner=0.55).ink(PARCHMENT, ROPE, 3))


# The menu


def satchel():
    return group(path("M-20-34C-20-64 20-64 20-34").tube(BARK, 6, width=4), rect(-48, -36, 96, 80, 16).paint(WOOD), path("M-50-22Q-50-38-34-38H34Q50-38 50-22V-6Q0 26-50-6Z").paint(CORAL), rect(-10, -4, 20, 26, 6).ink(GOLDEN, width=4))


def cog():
    return (circle(0, 0, 36) | rect(-10, -50, 20, 30, 5).around(8)).paint(SILVER, width=4) + circle(0, 0, 15).ink(SLATE)


for name, colour, art in (
    ("customize", WATER, pebble_castle()), ("baggage", LEAF, satchel()), ("achievement", CORAL, trophy(0, 0)),
    ("diamond", VIOLET, emblems.diamond()), ("setting", HONEY, cog()), ("diamondmachine", TEAL, digger()),
):
    picture(f"home_menu_icon_{name}", 124, 124, panel(124, 124, vertical(lighter(colour, 0.7), lighter(colour, 0.3)), radius=30, lip=7, edge=4), art.fitted(16, 13, 92, 90))

headline("home_menu_headline", 540)
well("home_menu_target_bg", 496, 138)
picture("home_menu_target_btn", 118, 70, button(118, 70, "orange", 22, 6))

# The goal


def vista(land):
    """A postcard of the league that is to be won."""
    scene = [backdrop(470, 190, land.air), land.horizon(940, 250, 380).at(scale=0.5), land.meadow(470, 138, 190), land.far(land.tree).at(50, 144, 0.3), land.landmark().fitted(215, 14, 200, 160),
             land.trinket().fitted(416, 140, 44, 42), bramfin(face="keen").at(130, 92, 0.44, -28), [drop(x, y, 5).paint(SKY, width=2.5, shade=0) for x, y in ((66, 150), (92, 162), (116, 150))]]
    return rect(2, 2, 466, 186, 20).ink(WHITE, BROWN, 4, marks=scene)


for number, league in [(step["id"], step["need_league_id"]) for step in master("unlock_list")] + [(101, 101)]:
    picture(f"illust_target_{number}", 470, 190, vista(LANDS[league]))
well("home_menu_target_value_bg", 470, 204, rect(12, 5, 134, 58, 14).flat("#fbd282"), path("M160 34H446").stroke(PARCHMENT, 4, dash=(2, 10)))
well("home_menu_target_value_bg_ex", 470, 188)

# The bag and the achievements

headline("home_menu_baggage_headline", 560, knob=False)
card("home_menu_baggage_cell", 548, 134, rect(18, 10, 118, 112, 16).flat(WELL), path("M160 63H528").stroke(PARCHMENT, 3, dash=(2, 8)))

headline("home_menu_achievement_headline", 560, knob=False)
# An achievement's row is laid out on the whole of its 592 x 190, from the reward line at its foot, 28 in, to the
# picture near its top; the card is drawn within it, leaving a gap above for the next row.
picture("home_menu_achievement_cell", 592, 190,
        group(panel(584, 178, CARD, ROPE, 20, 5, 3), rect(3, 130, 578, 40, 16).flat(WELL)).at(4, 12))
card("home_menu_achievement_cell_ex", 516, 134, fill=vertical("#fff3c4", "#ffdf85"))
gauge("home_menu_achievement_cell_gauge", 204, LEAF)
gauge("home_menu_achievement_cell_ex_gauge", 364, ORANGE)
stars("home_menu_achievement_star", 25)
picture("home_menu_achievement_cell_btn_blue", 156, 46, button(156, 46, "blue", lip=5))
picture("home_menu_achievement_cell_btn_yellow", 156, 46, plate(156, 46, "#f0c98a", radius=23))
picture("home_menu_achievement_cell_ex_btn", 166, 60, button(166, 60, "blue", lip=6))


def calendar():
    days = [circle(x, y, 5).flat(RED if (x, y) == (8, 20) else PARCHMENT) for x in (-24, -8, 8, 24) for y in (4, 20)]
    return rect(-40, -36, 80, 74, 10).paint(WHITE, marks=[rect(-44, -40, 88, 28).ink(RED, width=4), days], shine=0) + rect(-23, -46, 9, 20, 4).ink(SILVER, width=3.5).mirrored()


def hook():
    return group(path("M8-50V16C8 48-32 48-32 18L-22 24").tube(SILVER, 5, width=4), circle(8, -24, 20).paint(WHITE, marks=rect(-20, -50, 60, 26).ink(RED, width=4)))


def surprise():
    return group(star(0, 0, 46, 9, 0.72).paint(YELLOW), taper((0, -20, 13), (0, -8, 11), (0, 4, 7)).flat(RED), circle(0, 19, 6).flat(RED))


SUBJECTS = dict(
    complete_count=trophy(0, 0), login_count=calendar(), food_eat_count=FOODS[5](), training_count=flour_sack(0, 0), competition_win_count=emblems.pennant(), fishing_count=hook(),
    max_level_retirement_count=emblems.rank_badge(), random_event_retirement_count=skeel(), pattern_collection_count=bramfin(6), random_event_collection_count=surprise(),
    item_use_count=bramcola(), support_zelkie_skill_count=portrait(7), own_deco_count=sunken_teapot(), sns_share_count=emblems.camera(),
)
for record in master("achievement"):
    picture(f"illust_achievement_s_{record['id']}", 96, 96, circle(48, 48, 45).ink(ICE, ROPE, 3), SUBJECTS[record["key"]].fitted(12, 12, 72, 72))

# Decorating

picture("home_customize_selectable", 150, 150, circle(75, 75, 66).flat(RED, 0.22), circle(75, 75, 66).stroke(WHITE, 14), circle(75, 75, 66).stroke(RED, 8))
picture("home_customize_header", 558, 132, panel(558, 132))
picture("home_customize_footer", 852, 100, [plank(-10, top, 872, 52, seed=top) for top in (2, 52)])
picture("home_customize_btn", 204, 62, button(204, 62, "orange", 22, 6))
picture("home_customize_ghost_btn", 172, 66, rect(3, 3, 166, 60, 16).ink(clear(WHITE, 0.15), clear(WHITE, 0.55), 4), circle(32, 28, 15).flat(WHITE, 0.4), rect(20, 48, 132, 7, 3).flat(WHITE, 0.4))
picture("home_customize_ghost_footer", 852, 180, [rect(x, top, width, 120, 28).ink(clear(WHITE, 0.12), clear(WHITE, 0.45), 4) for x, top, width in ((110, 8, 146), (272, 20, 308), (596, 8, 146))])
headline("home_customize_popup_headline", 560)
card("home_customize_popup_cell_decoration", 548, 134)
card("home_customize_popup_cell_background", 548, 156)
card("home_customize_popup_cell_remove", 548, 104, fill=WELL)
icon("home_customize_popup_icon_remove", 64, 64, circle(0, 0, 30).paint(RED), path("M-12-12L12 12M12-12L-12 12").stroke(WHITE, 8))
picture("home_customize_popup_badge", 104, 68, rect(2, 16, 100, 36, 18).ink(YELLOW, BROWN, 3))

# A creature's rank

stars("town_detail_diamond_popup_icon_star", 32)
headline("town_detail_diamond_popup_headline_bg", 470, knob=False)
well("town_detail_diamond_popup_value_bg2", 470, 116)
icon("town_detail_diamond_popup_icon_arrow", 40, 34, polygon((-18, -7), (0, -7), (0, -16), (19, 0), (0, 16), (0, 7), (-18, 7), radius=3).ink(ORANGE, BROWN, 3))
icon("town_detail_cell_btn_icon_candy", 42, 34, emblems.candy())
