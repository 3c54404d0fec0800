"""The notebook: the emblems of its four pages, their cards, and the furniture of their popups."""

from kit import *

from art.fish.bramfin import bramfin
from art.fishing.cards import share_button

PAPER, RULE, PENCIL = "#f1e2bd", "#e6cf9f", "#c9ad7f"
PAGE = "town_detail_collection"


def champions_cup():
    bowl = path("M-40-58H40Q42 12 0 14Q-42 12-40-58Z")
    return group(
        arc(-38, -30, 19, 80, 290).tube(GOLD, 7, width=4).mirrored(),
        path("M-7 8H7Q7 28 20 36H-20Q-7 28-7 8Z").paint(GOLD, shine=0),
        rect(-32, 34, 64, 22, 6).paint(BARK, marks=rect(-16, 41, 32, 8, 2).flat(YELLOW), shine=0),
        bowl.paint(GOLDEN, marks=star(0, -22, 18, inner=0.52).flat("#d98a1c")),
        rect(-46, -64, 92, 13, 6).paint(YELLOW, shine=0),
        sparkle(58, 22, 12, WHITE, GOLD), sparkle(-58, 14, 9, WHITE, GOLD),
    )


def pattern_under_glass():
    lens = circle(34, 16, 30)
    return group(
        bramfin(9).at(flip=True).fitted(-72, -58, 122, 98),
        line((56, 38), (74, 58)).tube(WOOD, 12, width=4.5),
        lens.flat(ICE), bramfin(9).at(flip=True).fitted(-50, -80, 210, 168).clipped(lens),
        lens.tube(GOLD, 6, width=4), arc(34, 16, 20, 200, 255).stroke(WHITE, 4, 0.85),
    )


def diary():
    page = path("M0-28Q-28-44-60-34V36Q-28 26 0 42Z")
    writing = [path(f"M-50 {y}q20-5 40 4").stroke(PENCIL, 4) for y in (-18, -2, 14)]
    cry = scallop(40, -40, 28, 26, 8).paint(YELLOW, width=4.5, shine=0)
    return group(
        path("M-68-26H68V46Q30 40 10 50H-10Q-30 40-68 46Z").paint(CORAL, shine=0),
        page.ink(CREAM, marks=writing).mirrored(), path("M14 36V62L22 55L30 60V33").ink(TEAL, width=4),
        cry, line((41, -54), (40, -40)).stroke(RED, 8), circle(39, -27, 4.6).flat(RED),
    )


def clipboard():
    bars = [rect(x, 42 - h, 14, h, 3).ink(colour, width=3) for x, h, colour in ((-26, 16, YELLOW), (-7, 26, LEAF), (12, 36, CORAL))]
    return group(
        rect(-46, -56, 92, 116, 12).paint(WOOD, shine=0),
        rect(-36, -44, 72, 94, 4).ink(CREAM, width=4), bramfin().fitted(-29, -37, 54, 42), bars,
        (rect(-22, -60, 44, 18, 6) | circle(0, -62, 9)).paint(SILVER, width=4),
        polygon((-6, -36), (6, -36), (6, 26), (0, 40), (-6, 26), radius=2).at(56, 16, turn=18).ink(
            YELLOW, width=4, marks=[circle(44, 52, 13).flat(SKIN), circle(68, -20, 13).flat(PINK)]),
    ).at(turn=-5)


def padlock():
    keyhole = (circle(0, 4, 5.5) | polygon((-2, 4), (2, 4), (4, 18), (-4, 18))).flat(BROWN)
    return path("M-14-8V-18A14 14 0 0 1 14-18V-8").tube(SILVER, 7, width=4) + rect(-25, -12, 50, 40, 9).paint(GOLDEN, width=4, marks=keyhole)


for counter, page, emblem in (("champion", "victory", champions_cup()), ("pattern", "pattern", pattern_under_glass()),
                              ("event", "event", diary()), ("status", "status", clipboard())):
    picture(f"town_top_collection_btn_icon_{counter}", 160, 140, emblem.fitted(8, 6, 148, 124))
    picture(f"{PAGE}_{page}_title_icon", 126, 130, emblem.fitted(12, 2, 102, 86), panel(126, 50, HONEY, radius=16, lip=5, edge=4).at(0, 78))

picture("town_top_collection_btn_percent", 90, 42, plate(90, 42, CORAL, BROWN, 21))
picture("town_top_collection_bg_complete", 130, 76, panel(130, 68, CORAL, radius=22, lip=5, edge=4).at(0, 8))


def card(width, height, *art, fill=CREAM):
    return panel(width, height, fill, radius=22, lip=7, edge=4), group(art).clipped(rect(4, 4, width - 8, height - 15, 18))


def empty_slot(width, height):
    return card(width, height, rect(13, 13, width - 26, height - 33, 12).stroke(PENCIL, 3, dash=(9, 9)), fill=PAPER)


def pool(width, height):
    """Pale water, which any pattern stands out against."""
    return group(
        backdrop(width, height, vertical("#dff8f4", "#8fd6de")), light_shafts(width, height * 0.8),
        hills(width, height - 52, height, "#7cc5d6", rise=16, humps=2), hills(width, height - 30, height, SAND, rise=8, humps=2, seed=3),
    )


picture(f"{PAGE}_pattern_cell", 178, 202, card(178, 202, pool(178, 202), kelp(158, 186, 0.22), bubble(146, 32, 8), bubble(128, 20, 5)))
picture(f"{PAGE}_pattern_cell_lock", 178, 202, empty_slot(178, 202), bramfin().tinted(PENCIL).at(90, 108, 0.44), text("?", 100, 106, 44, PAPER, None))
picture(f"{PAGE}_event_cell", 178, 202, card(178, 202))
picture(f"{PAGE}_event_cell_lock", 178, 202, empty_slot(178, 202))
icon(f"{PAGE}_event_icon_lock", 48, 56, padlock())
for page, colour in (("pattern", "#2a9d96"), ("event", "#e8703c")):
    picture(f"{PAGE}_{page}_cell_percent", 76, 32, plate(76, 32, colour, BROWN, 16, 3))

picture(f"{PAGE}_victory_cell", 274, 180, card(274, 180, rect(22, 20, 230, 140, 4).flat(BROWN), fill=vertical(YELLOW, HONEY)))
picture(f"{PAGE}_victory_cell_lock", 274, 180, empty_slot(274, 180), champions_cup().tinted(RULE).at(137, 88, 0.95), padlock().at(137, 72, 0.9))
picture(f"{PAGE}_victory_cell_sash", 90, 74, polygon((52, 3), (86, 3), (3, 70), (3, 42), radius=3).paint(RED, width=4, shine=0),
        scallop(34, 30, 20, 20, 10).paint(GOLDEN, width=4, marks=star(34, 30, 11).flat("#d98a1c")))


def headline(width, height=40):
    return plate(width, height, HONEY, radius=12), rect(8, 9, 6, height - 18, 3).flat(BROWN, 0.55)


def rule(width):
    return line((3, 3), (width - 3, 3)).stroke(RULE, 4, dash=(8, 9))


picture(f"{PAGE}_pattern_headline", 580, 46, headline(580, 46))
picture(f"{PAGE}_popup_count_bg", 282, 76, plate(282, 76, PAPER, PENCIL, 20, 3))
picture(f"{PAGE}_popup_victory_underline", 480, 6, rule(480))
picture(f"{PAGE}_popup_victory_photo", 464, 296, panel(464, 296, WHITE, radius=12, lip=6, edge=4), star(232, 276, 10).flat(GOLD))
picture(f"{PAGE}_popup_pattern_bubble", 480, 270, [circle(x, y, r).paint(ICE, WATER, 3, shade=0) for x, y, r in (
    (418, 120, 9), (440, 84, 13), (422, 38, 19), (52, 190, 8), (30, 150, 13), (58, 108, 7))])
share_button(f"{PAGE}_popup_btn_share", 160, 58)

picture(f"{PAGE}_status_tank", 580, 240, card(
    580, 240, pool(580, 240), kelp(130, 206, 0.35, "#6fbfb4", None), kelp(468, 210, 0.3, "#6fbfb4", None),
    kelp(52, 230, 0.55), rock(96, 232, 0.5), kelp(532, 230, 0.48, flip=True), rock(494, 234, 0.34), bubble(420, 70, 9), bubble(438, 40, 13)))

for name, width in (("fishing_patternlist_headline_note", 520), ("menu_ranking_headline", 520)):
    picture(name, width, 40, headline(width))
for name, width in (("pattern", 330), ("rarity", 180)):
    picture(f"fishing_patternlist_headline_{name}", width, 40, plate(width, 40, HONEY, radius=12))
for name in ("fishing_patternlist_line", "menu_ranking_underline"):
    picture(name, 520, 6, rule(520))
icon("fishing_patternlist_icon_rarity", 32, 32, star(0, 0, 17, inner=0.55).paint(GOLDEN, BROWN, 3))
