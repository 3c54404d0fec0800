"""Clouds, confetti, the level-up burst and the transition's mask."""

from kit import *

icon("common_cloud_s", 180, 84, cloud(0, 0))
icon("common_cloud_s_retire", 180, 84, cloud(0, 0).tinted("#ffc9a3", 0.55))
picture("common_cloud_l", 560, 210, cloud(140, 176, 1.25, "#eef9fd"), cloud(430, 173, 1.2, "#eef9fd").at(flip=True, about=(425, 0)), cloud(280, 150, 2.2))

picture("common_effect_flash", 72, 72, glow(36, 36, 30, "#fff6c2"), sparkle(0, 0, 18).at(36, 36, turn=45), sparkle(36, 36, 35))
icon("common_effect_smoke", 120, 104, scallop(0, 0, 48, 40, 7, 0.55).paint("#fffdf6", "#d8c9ac", 4, marks=spiral(-2, 2, 20, 1.25).stroke("#e6dac2", 4), shine=0))
picture("common_effect_pale", 110, 130, [
    rect(6 + 22 * i, 2, 9, length, 4.5).flat(vertical("#5a4fa8", clear("#7f8fe0", 0.15))) for i, length in enumerate((84, 122, 100, 126, 76))
])
for number, colour in enumerate((CORAL, YELLOW, TEAL, VIOLET), 1):
    slip = path("M6 3Q20 7 34 3Q29 26 34 49Q20 45 6 49Q11 26 6 3Z")
    picture(f"common_effect_paper_{number}", 40, 52, slip.ink(vertical(lighter(colour), colour), darker(colour, 0.15), 2))

picture("common_effect_levelup_circle_l", 400, 400,
    circle(200, 200, 198).flat(radial((0.5, clear(YELLOW)), (0.86, clear(YELLOW, 0.65)), (0.93, WHITE), (1, clear(YELLOW)))),
)
picture("common_effect_levelup_circle_s", 36, 36, glow(18, 18, 18, YELLOW), circle(18, 18, 9).flat(WHITE))
picture("common_effect_levelup_block", 420, 420,
    star(210, 210, 212, 12, 0.68, 0.05).flat(radial(WHITE, YELLOW, clear(ORANGE, 0.8))), star(210, 210, 140, 12, 0.7, 0.05).flat(WHITE, 0.55),
)
picture("common_effect_levelup_line", 28, 240, taper((14, 16, 24), (14, 110, 15), (14, 236, 1)).flat(vertical(WHITE, YELLOW, clear(YELLOW))))
icon("common_effect_levelup_star", 60, 60, star(0, 0, 30, inner=0.54).paint(GOLDEN, WHITE, 4))

# At full size the circle clears the corners of the widest screen.
picture("common_transition_mask_circle", 1424, 1424, circle(712, 712, 711).flat(WHITE))
