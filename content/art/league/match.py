"""The furniture of a match, of its opening and of its result."""

from art.common.emblems import FISH_MARK, camera, vim_star
from art.common.windows import TITLE_BAND, WELL
from art.league.arenas import WIDTH
from art.people.breeder import BREEDER
from art.people.figure import dress
from art.people.gestures import GESTURES, look
from kit import *

NIGHT = "#2e1c14"
GLOOM = "#d3e2f2"


def desk(height, top=0):
    """A cream sheet set in the boards that fill the foot of the screen."""
    boards = [plank(-20, y, WIDTH + 40, 72, seed=y) for y in range(top + 2, height, 68)]
    return group(boards, panel(616, height - top - 22).at(118, top + 18))


def ribbon(width, height, fill, tails=HONEY):
    tail = polygon((4, 14), (60, 14), (60, height - 3), (4, height - 3), (20, height / 2 + 6), radius=4).ink(tails, BROWN, 4)
    return tail.mirrored(width / 2) + plate(width - 72, height - 6, fill, BROWN, 18).at(36, 0)


def note(colour):
    """A pair of quavers."""
    shape = ellipse(-20, 24, 14, 11, -20) | ellipse(18, 16, 14, 11, -20) | polygon((-12, 22), (-12, -26), (32, -36), (32, 14), (25, 14), (25, -19), (-5, -12), (-5, 22))
    return shape.paint(colour, width=4, shine=0)


def letterbox(height, trim):
    return backdrop(WIDTH, height, NIGHT) + rect(0, trim, WIDTH, 6).flat(GOLD)


# The arena.

picture("league_event_header", 366, 116, panel(366, 100, radius=26).at(0, 16))
picture("league_event_btn_photo", 100, 100, button(100, 100, "cream", radius=26), camera().fitted(15, 17, 70, 58))
picture("league_event_btn_skip", 150, 60, button(150, 60, "orange", radius=26, lip=6), [polygon((x, 18), (x + 14, 28), (x, 38), radius=2).ink(CREAM, BROWN, 3) for x in (122, 112)])
picture("league_event_window", WIDTH, 332, desk(332))
microphone = group(line((0, 10), (0, 34)).tube(SLATE, 7, width=3), ellipse(0, 0, 13, 16).ink(SILVER, width=3.5, marks=path("M-13-5h26M-13 4h26").stroke(STONE, 2.5)))
picture("league_event_window_title", 498, 68, ribbon(498, 68, TITLE_BAND).at(0, 2), microphone.at(70, 26, 0.9, -20))
picture("league_event_window_btn", 512, 160, button(512, 160, "red", radius=46, lip=10), [polygon((0, -16), (20, 8), (-20, 8), radius=4).at(46, y).flat(WHITE, 0.45).mirrored(256) for y in (66, 96)])
picture("league_event_score", 198, 72, panel(198, 72, radius=20, lip=6), circle(14, 33, 3.5).flat(HONEY).mirrored(99))
icon("league_event_icon_vp", 110, 110, glow(0, 0, 78, YELLOW), vim_star())

clods = [ellipse(x, y, r, r * 0.7).paint("#d8b27c", width=3.5, shine=0) for x, y, r in ((16, 84, 9), (228, 44, 8), (214, 104, 11), (52, 22, 7))]
picture("league_event_bramfin_hole", 244, 128,
    path("M40 66L6 52M60 96L36 120M190 92L236 84M172 38L196 12M118 104l8 20").stroke(INK, 4, 0.6),
    scallop(122, 66, 88, 38, 13, 0.3).paint("#d8b27c", width=4, shine=0),
    # A fish leaves a dent of its own shape.
    FISH_MARK.at(122, 65, (2.9, 2.3)).ink("#3a2214", width=4, marks=FISH_MARK.at(122, 84, (2.7, 2)).flat("#6b4226")), clods,
)

particles("league_powerup", sparkle(0, 0, 30, "#ffe273", ORANGE), count=26, life=(0.4, 0.7), size=(24, 48), end_size=10, duration=0.35, speed=(200, 380), angle=(80, 100), area=(190, 40))
particles("league_jump", scallop(0, 0, 30, 30).flat(CREAM), count=60, life=(0.2, 0.3), size=(50, 80), end_size=120, duration=0.1, speed=(300, 800), angle=(0, 180), area=(90, 10))

# The cut-ins.


def speed_lines(top, bottom):
    streaks = [taper((x - 90 - 90 * k, y, 1), (x, y, 7 + 6 * k), (x + 90 + 90 * k, y, 1)).flat(WHITE, 0.45) for x, y, k in scatter(22, 0, 8, WIDTH, 318)]
    return backdrop(WIDTH, 334, vertical(top, bottom)) + glow(426, 180, 300, opacity=0.6) + streaks


picture("league_event_cutin_bg_hero", WIDTH, 334, speed_lines("#ffd36a", CORAL))
picture("league_event_cutin_bg_zelkie", WIDTH, 334, speed_lines("#b9f0d8", WATER), [note(WHITE).tinted(WHITE).faded(0.5).at(x, y, 0.5 + k / 3, 40 * k - 20) for x, y, k in scatter(8, 20, 30, 812, 270)])
picture("league_event_cutin_black", WIDTH, 96, letterbox(96, 0), rect(0, 90, WIDTH, 6).flat(GOLD))
icon("league_event_cutin_notification", 110, 130, group(star(0, 0, 70, 9, 0.72, 0.05).paint(YELLOW, shine=0), taper((2, -34, 22), (0, -10, 17), (-1, 10, 11)).ink(RED, width=4), circle(-2, 34, 9).ink(RED, width=4)).at(turn=12))
icon("league_event_cutin_note", 104, 104, note(PINK).edged(WHITE, 4))

breeder = dress(Puppet(), BREEDER)
for frame, pose in enumerate((breeder.pose(look("shut", "flat"), dict(near_arm=move(show="bent", turn=-20), head=move(turn=4))), breeder.pose(GESTURES["direction"][1], t=1)), 1):
    picture(f"league_event_cutin_hero-{frame}", 520, 334, pose.at(236, 470, 1.66))

# The sky.

picture("league_jump_black_upper", WIDTH, 120, letterbox(120, 114))
picture("league_jump_black_lower", WIDTH, 140, letterbox(140, 0))
icon("league_jump_cloud_s", 146, 64, cloud(0, 0).faded(0.8))
icon("league_jump_cloud_l", 520, 190, group(cloud(-110, 14, 1.3), cloud(120, 18, 1.2), cloud(0, 0, 1.8)).faded(0.7))
picture("league_jump_popup", 124, 140, (circle(62, 62, 55) | polygon((46, 108), (78, 108), (62, 136), radius=3)).ink(CREAM, BROWN, 3), circle(62, 62, 48).flat(SKY))

# The opening.

scales = [FISH_MARK.at(x + (y % 200) * 0.7, y, 1.3, -30).flat(WHITE, 0.16) for y in range(0, 1000, 100) for x in range(-40, WIDTH, 140)]
picture("league_opening_bg", WIDTH, 880, backdrop(WIDTH, 880, vertical("#ffc65c", "#fff0b8", "#ffc04e")), sunburst(426, 200, 760, "#fffbe8", 18), scales,
    wavy(-20, WIDTH + 20, 716, 10, 6, 880).flat("#8fe3e0"), wavy(-90, WIDTH + 90, 752, 9, 7, 880).flat(vertical("#62cbd8", WATER)), ripples(0, 790, WIDTH, 70))
pennants = [polygon((x, 44), (x + 44, 44), (x + 22, 80), radius=4).flat((CORAL, YELLOW, TEAL)[x // 50 % 3]) for x in range(4, WIDTH, 50)]
picture("league_opening_header", WIDTH, 120, letterbox(120, 114), pennants)
picture("league_opening_footer", WIDTH, 140, letterbox(140, 0), [FISH_MARK.at(x, 66, 0.9, flip=x > 426).flat(GOLD, 0.5) for x in range(76, WIDTH, 100)])
picture("league_opening_title", 446, 184, plate(446, 184, GOLDEN, BROWN, 40, 5), plate(418, 156, CREAM, BROWN, 28).at(14, 14), [sparkle(36, y, 9, GOLD).mirrored(223) for y in (36, 148)])
picture("league_opening_underline", 256, 12, taper((4, 6, 3), (128, 6, 10), (252, 6, 3)).flat(BROWN))
picture("league_opening_shadow", 240, 44, ellipse(120, 22, 118, 20).flat(NAVY, 0.25))

# The result.

for outcome, fill, title_fill in ("win", TITLE_BAND, GOLDEN), ("lose", GLOOM, vertical("#b9cde8", STONE)):
    picture(f"league_event_result_headline_{outcome}", 232, 50, plate(232, 50, fill, radius=16))
    picture(f"league_result_title_{outcome}", 134, 138, plate(134, 138, title_fill, BROWN, 38, 5), plate(112, 116, CREAM, BROWN, 28, 3).at(11, 11))

picture("league_result_window", WIDTH, 482, desk(482, 4), ribbon(540, 72, TITLE_BAND).at(157, 8))
picture("league_result_exp_bg", 290, 92, plate(290, 78, WELL, radius=18).at(0, 14))
picture("league_result_btn", 70, 98, button(70, 98))
picture("league_result_light", WIDTH, 340, sunburst(426, 164, 330, "#fffbe8", 16).faded(0.55).at(0, 82, (1, 0.5)))
icon("league_result_mood_win", 46, 48, note(CORAL))
icon("league_result_mood_lose", 34, 58, [curve((x, top), (x - 4, top + 12), (x + 3, top + 26), (x - 2, top + 40)).stroke("#5a6fd0", 5) for x, top in ((0, 0), (13, 10))])

share_mark = path("M-6-3H-11V12H11V-3H6M0 4V-14M-6-9L0-15L6-9")
picture("league_result_btn_share", 166, 62, button(166, 62, "blue", radius=22, lip=6))
picture("league_result_btn_share_ios", 166, 62, button(166, 62, "blue", radius=22, lip=6), share_mark.at(28, 30).tube(WHITE, 3.5, "#1f5c85", 2.5))
