"""Windows, buttons and the header's plates. The stretched ones keep their corners outside the nine-slice centre."""

from art.common.emblems import camera, candy, coin, diamond, rank_badge
from kit import *

TITLE_BAND = "#ffd98a"
WELL = "#f6e8c3"

picture("common_alert_bg", 209, 119, panel(209, 119, header=71, header_fill=TITLE_BAND))
picture("common_popup_bg", 239, 109, panel(239, 109, radius=28, header=66, header_fill=TITLE_BAND))
picture("common_alert_item_bg", 16, 16, plate(16, 16, WELL, radius=7))
picture("common_alert_btn_l", 96, 94, button(96, 94, radius=38))
picture("common_alert_btn_s", 96, 94, button(96, 94, radius=32))
picture("common_alert_btn_square_s", 70, 98, button(70, 98, radius=26))
picture("common_popup_btn_close", 50, 76, button(50, 76, "orange", radius=24, lip=6))
picture("common_notification_bg", 42, 42, circle(21, 21, 20.5).flat(darker(RED, 0.4)), circle(21, 21, 17.5).ink(RED, WHITE, 4))

picture("common_alert_reward_base", 470, 256,
    rect(0, 0, 470, 256, 26).ink(WELL, None, marks=[sunburst(235, 96, 250, "#fffbe8", 14), glow(235, 96, 110, "#ffe9a8", 1)]),
    ground_shadow(235, 166, 70),
    [sparkle(x, y, size, HONEY) for x, y, size in ((96, 60, 15), (130, 124, 9), (372, 110, 15), (344, 44, 9))],
)

picture("common_btn_back", 114, 88,
    button(114, 64, "cream", radius=20, lip=6).at(0, 24),
    polygon((30, 20), (54, 2), (54, 11), (82, 11), (82, 29), (54, 29), (54, 38), radius=4).ink(CORAL, BROWN, 4),
)
picture("common_header_btn_photo", 80, 80, button(80, 80, "cream", radius=24, lip=6), camera().fitted(12, 13, 56, 46))


def wallet(*extras):
    wells = [rect(24, y - 14, 182, 28, 14).flat(WELL) for y in (30, 63)]
    return [panel(220, 92, radius=22, lip=5, edge=4), wells, coin().fitted(11, 13, 33, 33), diamond().fitted(10, 47, 35, 32), extras]


picture("common_header_wallet_bg", 220, 92, wallet(
    rect(174, 48, 31, 29, 10).ink(vertical(*BUTTONS["green"][:2]), MOSS, 3), path("M182 62.5h15M189.5 55v15").stroke(WHITE, 5),
))
picture("common_header_wallet_bg_coppa", 220, 92, wallet())


def header_gauge(name, width, centre, length, colour, emblem):
    """A caption plate, and the bar that the game centres 14 pixels above its bottom."""
    track = plate(length + 10, 24, PARCHMENT, BROWN, 12).at(centre - length / 2 - 5, 50)
    picture(f"common_header_{name}_bg", width, 76, plate(width - 14, 62, CREAM, BROWN).at(14, 5), track, emblem)
    picture(f"common_header_{name}_gauge", length, 14, gauge_bar(length, 14, colour))


header_gauge("breeder", 266, 151, 190, GOLD, rank_badge().fitted(0, 2, 66, 70))
header_gauge("zelcandy", 252, 126, 180, PINK, candy().fitted(0, 4, 56, 50))
