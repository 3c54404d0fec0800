"""The boards, buttons, cards and signs of the town and its shops."""

from art.common.emblems import coin, diamond, ticket
from art.home.decorations import sunken_teapot, water_lily
from art.home.foods import FOODS
from art.home.items import bramcola, league_drink, vim_tonic
from art.shop.street import open_book
from art.training.apparatus import flour_sack
from art.fish.bramfin import bramfin
from art.zelkies.portraits import portrait
from kit import *

WELL = "#f7e9c6"
BOARD = "#fbefcf"


def board(name, height, *art):
    """A papered wall under a wooden rail."""
    dots = [circle(x + 35.5 * (row % 2), 60 + 44 * row, 5).flat(HONEY, 0.13) for row in range(height // 44) for x in range(0, 853, 71)]
    picture(name, 852, height, rect(0, 12, 852, height).flat(BOARD), dots, rect(0, 22, 852, 10).flat(BROWN, 0.12), plank(-20, 3, 892, 22), art)


def beam(width, height):
    return [plank(-20, 3 + top, width + 40, 52, seed=top + 1) for top in range(0, height, 50)]


def title_icon(name, art):
    """The round sign of a detail screen, over a plate for its title."""
    picture(
        name, 126, 130, circle(63, 52, 49).ink(CREAM, BROWN, marks=circle(63, 52, 41).flat(WELL)), group(art).fitted(27, 12, 72, 68),
        plate(126, 42, HONEY, BROWN, 18).at(0, 80),
    )


def card(name, width, height, fill=WHITE, well=WELL, edge=BROWN):
    picture(name, width, height, panel(width, height, fill, edge, 22, 6, 4), rect(16, 13, 124, height - 32, 16).flat(well))


def locked_card(name, width, height):
    card(name, width, height, "#e9dcc0", "#dbcba8", "#a98d66")


def spread(left, middle, right):
    """Three things in a fan."""
    return group(group(left).fitted(-84, -34, 84, 88), group(right).fitted(0, -34, 84, 88), group(middle).fitted(-54, -58, 108, 118))


FOOD = spread(FOODS[6](), FOODS[5](), FOODS[1]())
TRAINING = group(flour_sack(0, 0).fitted(10, -66, 80, 124), bramfin(1, "wait", 0, face="keen").fitted(-92, -34, 122, 100), star(34, -2, 17, 7).ink(YELLOW, width=3))
ZELKIE = group(portrait(6).fitted(-86, -40, 92, 104), portrait(1).fitted(-14, -66, 100, 130))
DECORATION = group(water_lily().fitted(-88, -62, 96, 116), sunken_teapot().fitted(-30, -34, 118, 100))
ITEM = spread(vim_tonic(), bramcola(), league_drink())

# The town.
board("town_top_ui_base", 800)
picture("town_top_title_bg", 360, 84, panel(340, 72, HONEY, radius=30, lip=6).at(20, 8))
icon("town_top_coin_title_icon", 76, 76, coin())
icon("town_top_diamond_title_icon", 84, 76, diamond())
icon("town_top_collection_title_icon", 88, 76, open_book())
for page, colour in (("coin", "orange"), ("diamond", "violet"), ("collection", "blue")):
    picture(f"town_top_{page}_btn", 226, 182, button(226, 182, colour, 34, 9), rect(13, 13, 200, 148, 24).flat(radial(WHITE, CREAM)))
for name, art in (("coin_btn_icon_food", FOOD), ("coin_btn_icon_training", TRAINING), ("diamond_btn_icon_zelkie", ZELKIE),
                  ("diamond_btn_icon_decoration", DECORATION), ("diamond_btn_icon_item", ITEM)):
    icon(f"town_top_{name}", 176, 126, art)

picture("town_footer_bg", 852, 146, beam(852, 146))
picture("town_footer_btn", 144, 122, button(144, 122, "cream", 24))
picture("town_footer_selected", 162, 140, plate(162, 140, YELLOW, WHITE, 32))
icon("town_footer_icon_home", 96, 70, ellipse(0, 30, 78, 26).paint(WATER), reeds(-58, 24, 0.42), bramfin(1, "wait", 0).fitted(-42, -48, 110, 88))

# The detail screens.
board("town_detail_ui_base", 780, rect(110, 100, 632, 4, 2).flat(HONEY, 0.6))
icon("town_detail_ui_subject", 30, 30, star(0, 0, 16, inner=0.55).ink(GOLDEN, BROWN, 3))
picture("town_detail_footer_bg", 932, 100, beam(932, 100), button(230, 70, "orange").at(351, 22))
for name, art in (("coin_food", FOODS[5]()), ("coin_training", flour_sack(0, 0)), ("diamond_zelkie", portrait(1)),
                  ("diamond_decoration", sunken_teapot()), ("diamond_item", bramcola())):
    title_icon(f"town_detail_{name}_title_icon", art)

card("town_detail_coin_cell", 580, 140)
locked_card("town_detail_coin_cell_lock", 580, 140)
card("town_detail_diamond_cell_zelkie", 580, 148, well="#e8f5f6")
locked_card("town_detail_diamond_cell_zelkie_lock", 580, 148)
card("town_detail_diamond_cell_item", 580, 168, well="#e8f5f6")
card("diamond_shop_cell", 560, 140, well="#e8f5f6")
card("diamond_shop_cell_special", 560, 140, "#fff6d6", "#ffe08f", "#d9641f")
locked_card("diamond_shop_cell_lock", 560, 140)
picture("town_detail_coin_cell_gauge_bg", 178, 20, plate(178, 20, PARCHMENT, BROWN, 10, 3))
picture("town_detail_coin_cell_gauge", 170, 12, gauge_bar(170, 12, GOLD))

picture("town_detail_diamond_cell_btn_normal", 118, 86, button(118, 86, "yellow", 18, 6))
picture("town_detail_diamond_cell_btn_blue", 118, 86, button(118, 86, "blue", 18, 6))
picture("town_detail_diamond_cell_btn_detail", 110, 70, button(110, 70, "cream", 18, 6))
icon("town_detail_cell_btn_icon_coin", 26, 26, coin())
icon("town_detail_cell_btn_icon_diamond", 32, 28, diamond())
icon("town_detail_cell_btn_icon_ticket", 38, 30, ticket())
icon("town_detail_cell_icon_star_on", 24, 24, star(0, 0, 16, inner=0.55).ink(GOLDEN, BROWN, 3))
icon("town_detail_cell_icon_star_off", 24, 24, star(0, 0, 16, inner=0.55).ink(PARCHMENT, ROPE, 3))
icon("town_detail_cell_icon_lock", 26, 32, path("M-13 0V-14a13 13 0 0 1 26 0V0").tube(SILVER, 6, width=4), rect(-22, -4, 44, 36, 8).paint(GOLD),
     (circle(0, 10, 5) | rect(-2, 10, 4, 13, 2)).flat(INK))
picture("town_detail_diamond_popup_value_bg", 470, 140, plate(470, 140, WELL, PARCHMENT, 18, 3), plate(454, 34, "#fbdc9c", radius=12).at(8, 6))

# The dia shop.
picture("diamond_shop_tab_on", 272, 68, button(272, 68, "orange", 22))
picture("diamond_shop_tab_off", 272, 68, button(272, 68, "#e3cfa4", 22))
picture("diamond_shop_purchase_bg", 460, 240, plate(460, 240, WELL, PARCHMENT, 22, 3), [glow(x, 96, 92) for x in (131, 327)],
        path("M216 96h28M230 82v28").stroke(ORANGE, 9))
