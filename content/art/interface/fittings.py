"""Small parts of the common popups, the talk window and the pointing hand."""

from art.common.windows import WELL
from kit import *

picture("menu_ranking_loading_bg", 442, 440, panel(442, 330).at(0, 38), rect(28, 64, 386, 184, 22).ink(POND_WATER, BROWN, 4, marks=[
    light_shafts(442, 250), hills(442, 232, 260, SAND, rise=12), kelp(62, 246, 0.45), kelp(372, 248, 0.36, flip=True),
    bubble(310, 112, 9), bubble(326, 88, 6), bubble(118, 110, 6),
]))


def switch(name, kind, lamp):
    picture(f"home_menu_setting_popup_btn_{name}", 134, 64, button(134, 64, kind, radius=28, lip=5), lamp)


switch("on", "blue", circle(117, 30, 6).ink(YELLOW, WHITE, 2))
switch("off", "grey", circle(17, 30, 6).ink(SLATE, WHITE, 2))
picture("home_menu_setting_popup_underline", 470, 6, line((3, 3), (467, 3)).stroke(HONEY, 5, dash=(1, 13)))
picture("fishing_result_nickname_input", 90, 88, plate(90, 88, WHITE, BROWN, 22, 5), rect(14, 7, 62, 5, 2.5).flat(WELL))

picture("home_photo_btn", 240, 84, button(240, 84, "orange", radius=30))
picture("home_photo_base", 520, 510,
    rect(0, 0, 520, 510, 20).flat(WELL),
    rect(22, 17, 476, 476, 8).ink(WHITE, HONEY, 4), rect(33, 28, 454, 454).flat(PARCHMENT),
    [rect(-30, -10, 60, 20, 3).at(x, y, turn=turn).flat(CORAL, 0.8) for x, y, turn in ((30, 28, -45), (490, 28, 45), (30, 482, 45), (490, 482, -45))],
)

picture("talk_window_base", 620, 250, panel(620, 250, radius=36), rect(14, 14, 592, 214, 25).stroke(HONEY, 3, dash=(10, 9)))
picture("talk_window_name", 64, 56, panel(64, 56, TEAL, BROWN, radius=24, lip=4, edge=4))
icon("talk_window_cursor", 40, 34, polygon((-20, -14), (20, -14), (0, 16), radius=5).paint(CORAL, BROWN))


def hand():
    """It points down, with the fingertip at the origin."""
    knuckles = [rect(x, -100, 24, length, 12) for x, length in ((10, 56), (30, 50), (48, 42))]
    glove = union([rect(-14, -96, 28, 96, 14), rect(-16, -132, 86, 66, 26), ellipse(-24, -88, 14, 28, 28), *knuckles])
    creases = path("M13-70V-52M33-72V-52M52-74V-58M-14-92V-70").stroke(INK, 4)
    return group(glove.paint(WHITE, width=6, shine=0), creases, rect(-14, -152, 78, 28, 11).paint(CORAL, width=6))


picture("tutorial_hand", 130, 136, hand().at(65, 132, 0.83))
picture("tutorial_dot_on", 22, 22, circle(11, 11, 8).ink(CORAL, BROWN, 3))
picture("tutorial_dot_off", 22, 22, circle(11, 11, 6).flat(HONEY))
