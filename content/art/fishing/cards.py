"""The windows and buttons of the catch's card, the score card and the announcement of a new pattern."""

from art.common.windows import TITLE_BAND, WELL
from art.fishing.catch import pointer
from art.league.match import share_mark
from kit import *

GENDERS = {
    "male": (circle(-4, 5, 10), path("M4-3L14-13M4-14H15V-3"), BLUE),
    "female": (circle(0, -7, 10), path("M0 4V19M-7 12H7"), PINK),
}
for gender, (ring, stem, colour) in GENDERS.items():
    sign = group(ring.stroke(colour, 5), stem.stroke(colour, 5))
    icon(f"fishing_result_window_icon_{gender}", 30, 36, sign)
    icon(f"retire_icon_{gender}", 44, 50, sign.edged(WHITE, 3))


def sheet(name, height):
    """A card that fills the bottom of the screen, under a title band."""
    picture(name, 852, height, backdrop(852, height, CREAM), rect(-10, 3, 872, 76).ink(TITLE_BAND, BROWN, 6), wavy(-20, 880, height - 20, 5, 12, height + 10).flat(WELL))


def share_button(name, width, height):
    face = button(width, height, "blue", radius=22, lip=6)
    picture(name, width, height, face)
    picture(f"{name}_ios", width, height, face, share_mark.at(28, height / 2 - 1).tube(WHITE, 3.5, "#1f5c85", 2.5))


def list_button(name, width, height):
    bullets = [[circle(20, y, 2.5).flat(CREAM), line((27, y), (36, y)).stroke(CREAM, 4)] for y in (height / 2 - 11, height / 2 - 2, height / 2 + 7)]
    picture(name, width, height, button(width, height, "orange", radius=22, lip=6), bullets)


sheet("fishing_result_window_base", 576)
picture("fishing_result_window_headline", 222, 40, plate(222, 40, WELL, radius=20))
picture("fishing_result_window_btn", 248, 100, button(248, 100))
list_button("fishing_btn_patternlist", 256, 64)
list_button("fishing_result_again_btn_patternlist", 272, 58)

picture("retire_window_base", 552, 340, panel(552, 326).at(0, 14))
picture("retire_window_line", 470, 6, line((3, 3), (467, 3)).stroke(HONEY, 4, dash="2 10"))
icon("retire_window_cursor", 40, 32, pointer(CORAL))
picture("retire_window_btn_next", 238, 66, button(238, 66, radius=22, lip=6))
share_button("retire_window_btn_share", 176, 64)
picture("retire_medal_flash", 64, 64, glow(32, 32, 30, "#fff3c4"), sparkle(32, 32, 28))

# The rows about 185 are stretched, and so are of one colour.
picture("fullscreen_newpattern_bg", 813, 328, backdrop(813, 328, vertical("#2f9fb8", (0.54, "#6fd3d2"), (0.6, "#6fd3d2"), "#2f9fb8")), light_shafts(813, 180, 5))
sheet("fullscreen_newpattern_window", 544)
picture("fullscreen_newpattern_line", 12, 8, plate(12, 8, HONEY, radius=4))
picture("fullscreen_newpattern_btn", 70, 98, button(70, 98))
share_button("fullscreen_newpattern_btn_share", 166, 58)
