"""The currencies and other small signs, drawn around the origin at about 100 pixels across."""

from kit import *

FISH_MARK = path("M-14 0C-4-16 16-17 27 0C16 17-4 16-14 0L-26 11Q-22 0-26-11Z")


def coin():
    stamp = [circle(0, 0, 33).stroke("#d98a1c", 4), FISH_MARK.at(scale=0.85).flat("#d98a1c"), circle(14, -2, 2.4).flat(YELLOW)]
    return circle(0, 0, 46).paint(GOLDEN, BROWN, 6, marks=stamp, shade=0.5, shine=0.8)


def diamond():
    facets = [
        polygon((-30, -40), (0, -40), (-20, -12), (-54, -12)).flat("#c9f6ff"),
        polygon((0, -40), (20, -12), (-20, -12)).flat("#f0fdff"),
        polygon((0, -40), (30, -40), (54, -12), (20, -12)).flat("#93e3f7"),
        polygon((-20, -12), (20, -12), (0, 48)).flat("#86ddf5"),
        polygon((20, -12), (54, -12), (0, 48)).flat("#3a9fd6"),
    ]
    stone = polygon((-29, -39), (29, -39), (52, -12), (0, 47), (-52, -12), radius=5)
    return stone.ink("#58c3ec", "#1f5c85", 6, marks=facets) + sparkle(-24, -22, 11)


def candy():
    """A Zeldrop: a striped sweet in a twist of paper."""
    twist = path("M26 0L52-24Q62-14 56-6Q66 2 57 9Q61 20 50 25Z").paint(YELLOW, shine=0, marks=path("M34-2L50-9M34 3L49 10").stroke(GOLD, 3))
    stripes = [path("M0-36Q16 0 0 36").at(x, 0, turn=16).stroke(CREAM, 9) for x in (-26, -4, 18)]
    return (twist.mirrored() + ellipse(0, 0, 36, 32).paint(PINK, marks=stripes)).at(turn=-24)


def ticket():
    paper = path("M-52-34H52Q58-34 58-28V-10A10 10 0 0 0 58 10V28Q58 34 52 34H-52Q-58 34-58 28V10A10 10 0 0 0-58-10V-28Q-58-34-52-34Z")
    printed = [
        rect(26, -40, 40, 80).flat(CORAL), line((26, -34), (26, 34)).stroke(INK, 3, dash=(4, 7)),
        rect(-40, -23, 57, 46, 8).flat(CREAM), FISH_MARK.at(-12, 0, 0.85).flat(TEAL), circle(3, -2, 2.4).flat(CREAM),
    ]
    return paper.paint(YELLOW, marks=printed, shade=0.6, shine=0).at(turn=-14)


def vim_star():
    return star(0, 0, 52, inner=0.56).paint(GOLDEN, BROWN, 8)


def pennant():
    """The league point."""
    cloth = path("M-34-50C-6-62 16-30 62-30C40-2 0 0-34 22Z")
    return group(
        line((-38, -56), (-38, 58)).tube(WOOD, 7),
        cloth.paint(RED, marks=[rect(-40, -60, 15, 90).flat(CREAM), FISH_MARK.at(4, -22, 0.75, -12).flat(CREAM)], shine=0),
        circle(-38, -62, 10).paint(GOLDEN),
    ).at(turn=8)


def lantern():
    """A hint."""
    return group(
        glow(0, 6, 74, YELLOW, 0.8), arc(0, -42, 18, 170, 370).tube(BRONZE, 4, width=4),
        path("M-22-30C-46-6-42 24-24 40H24C42 24 46-6 22-30Z").paint(glassy(YELLOW), shade=0, marks=drop(0, 16, 13).ink(WHITE, ORANGE, 4)),
        path("M-28-28Q-24-46 0-46Q24-46 28-28Z").paint(TEAL, shine=0), rect(-31, 38, 62, 14, 6).paint(TEAL),
        path("M-52-30l-12-9M-58 6h-14M-50 38l-11 8").stroke(GOLD, 6).mirrored(),
    )


def camera():
    body = rect(-46, -26, 92, 64, 14) | rect(-20, -38, 40, 24, 8)
    return group(
        body.paint(TEAL, width=6, shine=0), circle(0, 6, 22).ink(CREAM, width=6), circle(0, 6, 11).flat(NAVY),
        circle(-4, 2, 4).flat(WHITE), circle(33, -13, 5).flat(YELLOW),
    )


def rank_badge():
    """The breeder's straw hat on a rosette."""
    return group(
        polygon((-30, 20), (-4, 30), (-16, 62), (-24, 50), (-40, 54), radius=2).ink(CORAL, BROWN).mirrored(),
        scallop(0, 0, 41, 41, 12, 0.45).ink(GOLDEN, BROWN), circle(0, 0, 33).ink(TEAL, BROWN, 4),
        path("M-17 6C-18-26 18-26 17 6Z").ink(STRAW, width=4, marks=rect(-20, -4, 40, 9).flat(CORAL)),
        path("M-29 12C-20 0 20 0 29 12C14 16-14 16-29 12Z").ink(STRAW, width=4),
    )


def coin_heap():
    edge_on = ellipse(0, 9, 42, 15).ink(GOLD, BROWN) + ellipse(0, 0, 42, 15).ink(GOLDEN, BROWN)
    return group([edge_on.at(34 + 3 * (i % 2), 34 - 16 * i) for i in range(5)], coin().at(-22, 8), sparkle(-62, -42, 13, WHITE, GOLD))


def glittering(art):
    return group(art, sparkle(-52, 26, 11, WHITE, GOLD), sparkle(52, -44, 14, WHITE, GOLD))


icon("common_icon_vp", 40, 40, vim_star())
icon("common_icon_coin", 44, 44, coin())
icon("common_icon_diamond", 46, 42, diamond())
icon("common_icon_candy", 120, 110, candy())
icon("common_icon_ticket", 120, 110, ticket())
icon("common_icon_m_candy", 100, 90, candy())
icon("common_icon_m_diamond", 96, 88, diamond())
icon("common_icon_l_candy", 170, 140, glittering(candy()))
icon("common_icon_l_coin", 170, 140, coin_heap())
icon("common_icon_l_cp", 170, 140, glittering(vim_star()))
icon("common_icon_l_diamond", 170, 140, glittering(diamond()))
icon("common_icon_l_ticket", 170, 140, glittering(ticket()))
icon("common_alert_icon_hint", 150, 150, lantern())
