"""One picture for each page of help."""

from art.common.emblems import candy, coin, coin_heap, diamond, glittering, pennant, rank_badge, vim_star
from art.fish.bramfin import bramfin
from art.home import decorations, foods, items
from art.home.visitors import TIDEWISP
from art.interface.fittings import hand
from art.interface.help_props import *
from art.people.breeder import BREEDER
from art.people.figure import dress
from art.people.gestures import GESTURES
from art.people.townsfolk import CHAMPION, RIVAL
from art.shop.machine import digger
from art.zelkies.portraits import portrait
from kit import *


def page(name, *art):
    frame = rect(3, 3, WIDTH - 6, HEIGHT - 6, 24)
    picture(name, WIDTH, HEIGHT, group(*art).clipped(frame), frame.stroke(BROWN, 5))


def fish(x, y, scale=0.55, turn=0, flip=False, **look):
    return bramfin(**look).at(x, y, scale, turn, flip)


def figure(look, gesture, x, y, scale=0.62, flip=False):
    puppet = dress(Puppet(), look)
    moves = {part: motion for part, motion in GESTURES[gesture][1].items() if part in puppet.parts}
    return group(ground_shadow(0, 0, 60), puppet.pose(moves, t=0.9)).at(x, y, scale, flip=flip)


def berry(x, y, scale=1):
    return foods.bramble_berry().at(x, y, 0.66 * scale)


def duckweed(x, y, scale=1):
    return foods.duckweed().at(x, y, 0.7 * scale)


def standing(art, x, y, height):
    """By its foot, and at most as wide as it is high."""
    scale = height / max(art.box.width, art.box.height)
    return art.fitted(x - height / 2, y - art.box.height * scale, height, art.box.height * scale)


def zapling(x, y, label="wait", scale=0.9):
    return group(ground_shadow(0, 0, 50), portrait(1, label)).at(x, y, scale)


def stars(*places):
    return [vim_star().at(x, y, scale, turn=x % 40 - 20) for x, y, scale in places]


def rising(x, y):
    return [arrow(x, y, -90, 0.9, LEAF), stars((x + 46, y - 26, 0.4))]


page("tutorial_power", meadow(), height_pole(480),
    trail((60, 262), (92, 196), (130, 180)), fish(140, 186, 0.3, -20), stars((140, 120, 0.36)),
    trail((230, 270), (256, 170), (300, 116)), fish(356, 88, 0.52, -32), stars((336, 214, 0.42), (384, 190, 0.5), (420, 236, 0.42)))
page("tutorial_raise", underwater(), circle(100, 150, 66).flat(WHITE, 0.45), circle(440, 150, 66).flat(WHITE, 0.45),
    berry(78, 136, 1.2), duckweed(122, 174, 1.2), flour_sack(440, 200, 0.8),
    fish(272, 190), arrow(186, 92, -25, 0.8), arrow(354, 92, 205, 0.8), stars((270, 66, 0.8)))
page("tutorial_food", underwater(), fish(130, 170, label="eat", t=0.3), stars((120, 64, 0.45)),
    curve((250, 190), (320, 120), (390, 200), (460, 170)).stroke(WHITE, 26, 0.4),
    duckweed(250, 190), berry(320, 122), duckweed(390, 200), hand().at(460, 172, 0.8))
page("tutorial_food_regrows", underwater(), duckweed(110, 170, 0.9), clock(226, 120), arrow(226, 206),
    [(berry if i % 2 else duckweed)(x, y) for i, (x, y) in enumerate(((340, 90), (420, 70), (474, 136), (396, 160), (340, 226), (446, 226)))])
page("tutorial_training", meadow(), figure(BREEDER, "cheer", 84, 286), ground_shadow(420, 282, 66), flour_sack(410, 282, 1.15).at(turn=10, about=(450, 282)),
    star(352, 186, 44, 8, 0.55).ink(YELLOW, ORANGE, 4), fish(268, 186, 0.55, -8), stars((330, 72, 0.55), (396, 56, 0.4)))
page("tutorial_notifications", rays(),
    rect(244, 244, 52, 36).ink(SLATE), rect(200, 274, 140, 16, 8).paint(SLATE),
    rect(100, 36, 340, 214, 18).paint(SLATE), rect(116, 52, 308, 180, 8).ink(DAY_SKY, width=4, marks=hills(540, 196, 240, LEAF, rise=20)),
    panel(290, 96, radius=22).at(206, 62), fish(262, 106, 0.28), [flour_sack(x, 134, 0.42) for x in (342, 396, 450)],
    circle(488, 66, 15).ink(RED, WHITE, 4))
page("tutorial_league", meadow(), height_pole(270), figure(BREEDER, "happy", 56, 292, 0.5), figure(RIVAL, "surprise", 486, 292, 0.5, True),
    trail((150, 276), (150, 210), (164, 150)), fish(176, 88, 0.48, -50), trail((396, 280), (392, 250), (386, 230)), fish(366, 182, 0.42, 40, True, pattern=5))
page("tutorial_league_map", meadow(), curve((50, 270), (150, 236), (260, 268), (360, 232), (460, 250)).tube(SAND, 26, width=4),
    [ellipse(x, y, 32, 17).paint(colour, width=4) for x, y, colour in ((70, 260, GOLD), (160, 236, GOLD), (262, 266, CORAL), (356, 232, SILVER))],
    pennant().at(84, 222, 0.55), pennant().at(174, 198, 0.55), figure(BREEDER, "walk", 262, 266, 0.46), figure(CHAMPION, "wait", 458, 256, 0.55, True), trophy(358, 230, 0.6))
page("tutorial_league_point", rays(), pennant().at(110, 156, 1.3), arrow(240, 108, -20), arrow(240, 210, 20),
    trophy(340, 142, 0.9), clock(340, 228), pennant().at(452, 92, 0.7), pennant().at(452, 228, 0.7).faded(0.4))
page("tutorial_rewards", rays(), figure(BREEDER, "happy", 270, 290, 0.8), coin_heap().at(100, 180, 1.05), rank_badge().at(436, 166, 1.25), arrow(496, 84, -90, 0.8, LEAF))
page("tutorial_generation", underwater(), fish(130, 160, 0.62, pattern=3), rank_badge().at(150, 222, 0.42), arrow(284, 166, scale=1.2),
    glow(412, 166, 100), fish(412, 166, 0.62, size="micro"), sparkle(366, 104), sparkle(470, 120, 11), sparkle(452, 222, 13))
page("tutorial_pond_spirit", underwater(), [fish(x, y, 0.3, pattern=n).tinted(WHITE, 0.45).faded(0.8) for x, y, n in ((90, 70, 3), (130, 150, 5), (100, 228, 8))],
    [trail((x, y), (240, (y + 170) / 2 - 10), (290, 170)) for x, y in ((146, 72), (186, 150), (156, 228))], glow(370, 170, 130, YELLOW), fish(366, 176, 0.5), rising(440, 84))
page("tutorial_training_points", rays(), plate(330, 130, CREAM, BROWN, 30).at(30, 40), flour_sack(96, 152, 0.72), flour_sack(196, 152, 0.72), flour_sack(296, 152, 0.72).faded(0.3),
    clock(220, 240), arrow(298, 214, -70, 0.9), standing(items.bramcola(), 450, 270, 166), arrow(384, 186, -140, 0.8))
page("tutorial_food_shop", stall(LEAF), coin_heap().at(96, 196, 0.85), arrow(214, 180), berry(300, 214, 1.1), berry(390, 196, 1.9), rising(456, 136))
page("tutorial_training_shop", stall(CORAL), coin_heap().at(96, 196, 0.85), arrow(214, 180), flour_sack(296, 244, 0.6), flour_sack(390, 244, 1.1), rising(462, 136))
page("tutorial_items", stall(VIOLET), [standing(items.ITEMS[number](), 110 * number - 16, 248, 136) for number in (1, 2, 3)], glittering(diamond()).at(448, 192, 0.9))
page("tutorial_zelkie", meadow(), zapling(160, 290), speech(150, 66, vim_star()), hand().at(214, 84, 0.6, 60),
    ellipse(410, 272, 110, 30).ink(POND_WATER, MOSS), trail((250, 200), (296, 150), (350, 150)), fish(420, 184, 0.48, 20, True), stars((330, 104, 0.4), (476, 84, 0.5)))
page("tutorial_zelkie_rests", meadow(), zapling(120, 290, "sleep"), speech(120, 66, clock(0, 0)), candy().at(276, 150, 0.8), arrow(276, 226),
    glow(410, 200, 120, YELLOW), zapling(410, 294, "skill", 1.05), rising(450, 76))
page("tutorial_event", meadow(), figure(BREEDER, "think", 270, 294, 0.7), speech(110, 110, coin_heap(), 62),
    speech(432, 110, group(cloud(0, 0, 0.7, SLATE, INK), polygon((4, 6), (-18, 44), (-2, 44), (-10, 74), (22, 32), (6, 32), (18, 6)).ink(YELLOW, width=4)), 62),
    arrow(186, 214, 215, 0.8, LEAF), arrow(356, 214, -35, 0.8))
page("tutorial_pattern", rays(), rect(40, 34, 460, 250, 16).paint(TEAL), [rect(x, 46, 214, 222, 8).ink(CREAM, width=4) for x in (56, 270)],
    [fish(x, y, 0.42, pattern=n) for x, y, n in ((164, 104, 3), (164, 212, 8), (378, 104, 12))], fish(378, 212, 0.42).tinted(STRAW, 1),
    [line((258, y), (282, y)).tube(SILVER, 5, width=3) for y in range(74, 260, 42)])
page("tutorial_cheer", meadow(), height_pole(486), zapling(110, 290, "skill"), [arc(130, 190, r, -55, -5).stroke(WHITE, 7) for r in (84, 106, 128)],
    trail((300, 276), (312, 200), (340, 150)), fish(376, 92, 0.52, -45), stars((272, 62, 0.4), (420, 204, 0.45)))
page("tutorial_decoration", underwater(), glow(270, 220, 140), standing(decorations.sunken_teapot(), 270, 294, 220), speech(130, 96, vim_star()), speech(420, 96, coin()),
    arrow(190, 76, -90, 0.6, LEAF), arrow(480, 76, -90, 0.6, LEAF))
page("tutorial_place_decoration", underwater(), [ellipse(x, 282, 66, 17).stroke(WHITE, 5, dash=(10, 10)) for x in (150, 380)],
    fish(140, 130, 0.48), standing(decorations.sunken_teapot(), 380, 210, 150), arrow(380, 244, 90, 0.7), hand().at(400, 130, 0.66, 25))
page("tutorial_rank_max", rays(), rank_badge().at(110, 140, 1.5), arrow(240, 140), glittering(candy()).at(390, 130, 1.4),
    plate(400, 34, PARCHMENT, BROWN, 17).at(70, 252), gauge_bar(320, 22, PINK).at(76, 258))
page("tutorial_extra_league", backdrop(WIDTH, HEIGHT, vertical(NAVY, VIOLET)), [sparkle(x, y, 4 + 7 * k) for x, y, k in scatter(16, 10, 10, 520, 190)],
    glow(440, 76, 90, CREAM), circle(440, 76, 40).flat(CREAM), hills(WIDTH, 226, HEIGHT, "#6a5fa8"), hills(WIDTH, 268, HEIGHT, "#454585", rise=14, seed=2),
    trail((90, 280), (130, 190), (190, 140)), fish(256, 108, 0.55, -25), trophy(420, 288, 1.05))
page("tutorial_fever", underwater(), TIDEWISP.still("wait", 0).at(410, 120, 0.9), fish(130, 176, 0.52, label="eat", t=0.3),
    [(berry if i % 2 else duckweed)(x, y, 0.85) for i, (x, y) in enumerate(((70, 62), (160, 52), (250, 66), (262, 146), (324, 200), (250, 240), (396, 256), (470, 232)))])
page("tutorial_new_unit", rays(), stars(*((56 + 44 * (i % 4), 84 + 48 * (i // 4), 0.36) for i in range(16))), arrow(268, 156), glittering(vim_star()).at(410, 160, 1.6))
page("tutorial_diamond_machine", meadow(), ellipse(290, 282, 120, 20).flat(BARK), digger().at(290, 282, 0.8), figure(BREEDER, "happy", 100, 290),
    [diamond().at(x, y, scale, x % 50 - 25) for x, y, scale in ((430, 252, 0.6), (470, 176, 0.45), (440, 96, 0.36))])

page("event_motivation_img", underwater(), glow(270, 160, 190, YELLOW), fish(270, 170, 0.68, -10, label="appeal", t=0.4),
    rising(90, 130), rising(430, 130), sparkle(170, 56), sparkle(390, 240, 12))
