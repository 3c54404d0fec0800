"""The fields, headlines and buttons of the backup and support popups."""
from kit import *


def field(name, width, height):
    """A white well, shaded along its top edge."""
    well = rect(2, 2, width - 4, height - 4, 16)
    picture(name, width, height, well.flat(mix(PARCHMENT, WHITE, 0.3)), well.at(0, 6).flat(WHITE).clipped(well),
            well.stroke(BROWN, 4))


def small_button(name, width, height):
    face = rect(2, 2, width - 4, height - 8, 16)
    picture(name, width, height, face.at(0, 4).ink(darker(ORANGE), line=BROWN, width=4), face.ink(ORANGE, line=BROWN, width=4),
            rect(14, 7, width - 28, 6, 3).flat(WHITE, 0.4))


field("signup_takeover_input", 450, 88)
field("home_menu_setting_backup_input", 450, 78)
small_button("home_menu_setting_backup_btn_attention", 370, 52)
small_button("home_menu_support_btn_copy", 158, 48)
picture("home_menu_setting_backup_btn", 492, 94, button(492, 94))
picture("home_menu_setting_backup_headline", 500, 40, rect(0, 0, 500, 40, 14).flat(mix(HONEY, CREAM, 0.45)), circle(14, 20, 5).flat(TEAL))

# The caption and the copy button sit on the upper band, the id in the well below.
picture("home_menu_support_id", 500, 168, rect(0, 0, 500, 168, 20).flat(PARCHMENT),
        rect(16, 70, 468, 70, 14).ink(WHITE, line=HONEY, width=3))
