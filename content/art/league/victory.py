"""The champion's ceremony: each league's stage and photo, the title, the medal case and the shared picture."""

from art.common.windows import TITLE_BAND, WELL
from art.league.arenas import WIDTH, bunting, crowd, flagpole, grove, turf
from art.league.honours import HONOURS, medal
from art.league.lands import LANDS
from art.league.map_furniture import crown
from art.league.match import letterbox, share_mark
from art.people.breeder import BREEDER
from art.people.figure import posed
from kit import *

CARPET = "#d94a48"


def confetti(count, width, height, seed=1):
    colours = YELLOW, PINK, WHITE, TEAL, ORANGE
    return [rect(-5, -3, 10, 6, 1).at(x, y, turn=360 * k).flat(colours[i % len(colours)]) for i, (x, y, k) in enumerate(scatter(count, 0, 0, width, height, seed))]


def stage(league, land):
    """The champion walks in along the carpet, at the level 500."""
    main, trim = land.colours
    swags = [path("M-54 0Q0 70 54 0Z").at(x, 372).ink(main, width=3.5, marks=path("M-36 0Q0 44 36 0").at(x, 372).stroke(trim, 7)) for x in range(48, WIDTH, 108)]
    hem = [line((0, y), (WIDTH, y)).stroke(GOLD, 5) for y in (468, 548)]
    return [
        land.horizon(WIDTH, 250, 700), grove(land, (40, 150, 290, 560, 690, 810), 262, 0.5, 0.3), land.meadow(WIDTH, 300, 700, 0.6),
        land.far(land.landmark, 0.1).at(426, 318, 0.72), [flagpole(x, 176, 380) for x in (250, 602)], bunting(land, -6, 250, 180, flags=6).mirrored(426),
        crowd(land, range(10, WIDTH, 64), 348, 0.34, league).tinted(land.haze, 0.15), crowd(land, range(-20, WIDTH + 30, 74), 384, 0.4, league + 30),
        rect(0, 420, WIDTH, 280).flat(vertical(land.ground, darker(land.ground, 0.12))), turf(land, 590, 100, league),
        rect(-10, 372, WIDTH + 20, 58).ink(CREAM, width=4), swags, line((-10, 372), (WIDTH + 10, 372)).tube(WOOD, 7, width=3.5),
        rect(-10, 556, WIDTH + 20, 24).ink(WOOD, width=4), rect(-10, 456, WIDTH + 20, 104).ink(vertical(darker(CARPET, 0.1), CARPET), width=4, marks=hem),
        [land.trinket().at(x, y, 1.1, flip=x > 426) for x, y in ((40, 640), (170, 664), (690, 660), (816, 644))],
    ]


def photo(league, land):
    """The fish is put in later, on the dais at the right."""
    dais = ellipse(274, 222, 84, 18) | rect(190, 208, 168, 14)
    return [
        backdrop(420, 240, land.air), land.heavens(840).at(0, -10, 0.5), land.skyline(840, 0, land.distance).at(0, 140, 0.5), land.meadow(420, 140, 240, 0.5),
        land.far(land.landmark, 0.1).at(300, 152, 0.42), land.far(land.tree, 0.1).at(24, 164, 0.5), land.meadow(420, 172, 240, seed=2),
        bunting(land, -10, 570, 0, 22, 13).at(0, 6, 0.75), dais.ink(land.colours[0], width=3), ellipse(274, 208, 84, 18).ink(CREAM, width=3),
        ground_shadow(112, 226, 44), posed(BREEDER, "get", 1).at(112, 226, 0.54), medal(league).at(176, 104, 0.4, 10), land.trinket().at(392, 232, 0.6), confetti(22, 420, 150, league),
    ]


for league, land in LANDS.items():
    picture(f"league_victory_background_{league}_sky", WIDTH, 702, backdrop(WIDTH, 702, vertical(land.zenith, (0.8, land.haze), land.haze)), land.heavens(WIDTH).at(0, 100))
    picture(f"league_victory_background_{league}", WIDTH, 700, stage(league, land))

for league, (_, _, has_medal) in HONOURS.items():
    if has_medal:
        picture(f"league_victory_photo_{league}", 420, 240, photo(league, LANDS[league]))

picture("league_victory_black_upper", WIDTH, 120, letterbox(120, 114))
picture("league_victory_black_lower", WIDTH, 140, letterbox(140, 0))
picture("league_victory_spotlight", 520, 760, polygon((200, 0), (320, 0), (500, 706), (20, 706)).flat(vertical(clear("#fff3c4", 0.55), clear("#fff3c4", 0.16))).blurred(5), ellipse(260, 706, 240, 40).flat("#fff3c4", 0.3).blurred(4))

laurel = group(leaf(40 + 17 * i, 78 - 5 * i, 40, 10 + 9 * i) for i in range(7))
picture("league_victory_title", 434, 230, laurel.at(8, 8).mirrored(217), crown(1.7).at(217, 78), plate(434, 158, GOLDEN, BROWN, 44, 5).at(0, 68), plate(406, 130, CREAM, BROWN, 32).at(14, 82))

# The medal and the photo.

picture("league_victory_medal_light", 440, 440, sunburst(220, 276, 164, "#fffbe8", 14), glow(220, 276, 140, YELLOW))
picture("league_victory_medal_bg", 572, 520, panel(572, 520), plate(524, 276, WELL, radius=20).at(24, 92))
picture("league_victory_medal_headline", 524, 46, plate(524, 46, TITLE_BAND, radius=16), crown(0.55).at(26, 34))
padlock = path("M-8-2V-9a8 8 0 0 1 16 0V-2").stroke(CREAM, 5) + rect(-13, -3, 26, 20, 5).flat(CREAM) + circle(0, 6, 3.5).flat(PARCHMENT)
picture("league_victory_medal_icon_lock", 88, 92, circle(44, 38, 30).flat(PARCHMENT), padlock.at(44, 37))


def photo_paper():
    """The white border around a photo, whose middle is the origin."""
    return rect(-220, -128, 448, 278, 6).flat(INK, 0.18) + rect(-224, -134, 448, 278, 6).ink(WHITE, PARCHMENT, 3)


picture("league_victory_photo_img", 460, 290, photo_paper().at(230, 138))
picture("league_victory_photo_btn_share", 166, 62, button(166, 62, "blue", radius=22, lip=6))
picture("league_victory_photo_btn_share_ios", 166, 62, button(166, 62, "blue", radius=22, lip=6), share_mark.at(28, 30).tube(WHITE, 3.5, "#1f5c85", 2.5))
picture("share_league_victory_bg", 964, 494,
    backdrop(964, 494, vertical("#ffe9a8", "#ffc65c")), sunburst(301, 260, 700, "#fffbe8", 18), confetti(60, 964, 494),
    panel(610, 76, radius=26, lip=6).at(48, 22), photo_paper().at(301, 260, turn=-1.5),
    panel(310, 286).at(560, 118), line((596, 256), (834, 256)).stroke(PARCHMENT, 4, dash=(2, 12)),
)
