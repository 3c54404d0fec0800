"""The friends' ranking: its board on the shore, its emblem, and the portraits that the services hand out."""

from kit import *

from art.fish.bramfin import GROUPS, bramfin

# The middle, the height and the colour of each step, from the third place to the first.
STEPS = ((1, 0.42, BRONZE), (-1, 0.66, SILVER), (0, 1, GOLDEN))


def podium(step_width, height, edge=5):
    """Stands on the origin."""
    return group([rect((x - 0.5) * step_width, -height * rise, step_width, height * rise, edge).paint(colour, width=edge, shine=0)
                  for x, rise, colour in STEPS], star(0, -height / 2, height * 0.28).flat(WHITE, 0.9))


crown = polygon((-15, 0), (-19, -20), (-8, -11), (0, -24), (8, -11), (19, -20), (15, 0), radius=2).paint(GOLDEN, width=4, shine=0)

picture(
    "illust_home_upper_item_ranking", 136, 168,
    ground_shadow(66, 156, 54), [rect(x, 110, 13, 48, 3).paint(BARK, shine=0) for x in (26, 93)],
    rect(8, 40, 116, 88, 10).paint(WOOD, shine=0), rect(18, 52, 96, 66, 5).ink(CREAM, width=3),
    podium(27, 26, 3).at(66, 114), bramfin().fitted(45, 55, 42, 33),
    polygon((3, 48), (20, 26), (112, 26), (129, 48), radius=4).paint(CORAL, shine=0), crown.at(66, 29),
    grass(22, 162, 0.4), grass(110, 163, 0.34),
)

picture(
    "menu_ranking_icon_fb", 380, 196, podium(116, 76).at(190, 192),
    bramfin(5).fitted(20, 58, 106, 86), bramfin(12).at(flip=True).fitted(256, 78, 102, 84), bramfin().fitted(126, 14, 128, 104),
    sparkle(108, 30, 13, YELLOW, BROWN), sparkle(284, 44, 16, YELLOW, BROWN),
)

for pattern in GROUPS:
    picture(f"site/portraits/{pattern}.png", 44, 44, plate(44, 44, ICE, BROWN, 10, 2.5), bramfin(pattern).fitted(3, 5, 38, 34))
