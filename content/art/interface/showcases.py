"""The fish's share picture, and the stage on which a new support creature arrives."""

from art.common.logo import LANGUAGE_SUFFIXES, LOGO
from art.zelkies.portraits import ZELKIES
from art.zelkies.swimmers import SWIMMERS
from kit import *

picture("share_bramfin_bg", 964, 494,
    backdrop(964, 494, POND_WATER), light_shafts(964, 494, 5),
    hills(964, 330, 494, "#3c9bc4", rise=60, humps=4),
    [kelp(x, 420, 0.5 + k / 3, "#338bb5", None) for x, _, k in scatter(7, 20, 0, 920, 1)],
    hills(964, 400, 494, "#7fb9b4", rise=24, seed=3), hills(964, 436, 494, SAND, rise=16, seed=5),
    kelp(60, 480, 1.3), kelp(140, 474, 0.8, flip=True), rock(96, 486, 0.9), rock(180, 490, 0.45),
    kelp(890, 462, 1.05, flip=True), rock(920, 470, 0.7), glass_float(800, 424, 26),
    [bubble(x, y, 6 + 10 * k) for x, y, k in scatter(9, 30, 30, 900, 260)],
)
picture("share_bramfin_outline", 440, 440,
    circle(220, 220, 200).ink(CREAM, None, marks=[sunburst(220, 220, 260, "#ffe9a8", 14)]),
    circle(220, 220, 200).tube(ROPE, 16), [path("M-6-207L6-193").at(220, 220, turn=turn).stroke(INK, 3, 0.5) for turn in range(0, 360, 8)],
)
for name, words in (("copyright", "© The Bramfin authors"), ("copyright_fr", "© Les auteurs de Bramfin")):
    for occasion in ("bramfin", "retire", "league_victory"):
        picture(f"share_{occasion}_{name}", 420, 26, text(words, 414, 19, 16, WHITE, INK, 5, anchor="end"))
for suffix in LANGUAGE_SUFFIXES:
    icon(f"illust_logo_share_{suffix}", 150, 108, LOGO)

NIGHT = "#2b1d16"
picture("fullscreen_getzelkie_black_upper", 852, 120, backdrop(852, 120, NIGHT), rect(0, 112, 852, 4).flat(GOLD))
picture("fullscreen_getzelkie_black_lower", 852, 140, backdrop(852, 140, NIGHT), rect(0, 4, 852, 4).flat(GOLD))
picture("fullscreen_getzelkie_white", 852, 880, backdrop(852, 880, WHITE))
picture("fullscreen_getzelkie_light", 420, 420, sunburst(210, 210, 208, "#fffbe8", 14), glow(210, 210, 170, WHITE, 0.9))
picture("fullscreen_getzelkie_shadow_item", 130, 30, ellipse(65, 15, 62, 13).flat(INK, 0.17))
picture("fullscreen_getzelkie_sky", 852, 400, backdrop(852, 400, DAY_SKY))

# The captions are written 315 above the bottom of the screen, on open sand.
picture("fullscreen_getzelkie_bg", 852, 720,
    mountain(190, 190, 460, 180, "#a9c3de"), mountain(620, 190, 380, 130, "#b8cfe6"),
    hills(852, 150, 720, "#a8d9b0"), [tree(x, 176, 0.3 + k / 6, "#8fcf9a", None) for x, _, k in scatter(8, 20, 0, 820, 1)],
    hills(852, 196, 720, WATER, rise=6), ripples(0, 204, 852, 44, 12), hills(852, 256, 720, LEAF, rise=18, seed=2, line=MOSS),
    tree(100, 330, 1.1), reeds(730, 290, 0.9), bush(790, 350, 1.1),
    hills(852, 440, 720, "#fbeec6", rise=18, seed=4, line=STRAW),
    [grass(x, y, 0.9) for x, y in ((200, 340), (440, 300), (690, 410))], flower(170, 400, 14), flower(655, 330, 11, WHITE),
    rock(120, 716, 0.6), grass(180, 712), grass(720, 708, 1.2),
)
picture("fullscreen_getzelkie_bg_water", 852, 880,
    backdrop(852, 880, POND_WATER), light_shafts(852, 600, 4),
    hills(852, 390, 880, "#4aa9cb", rise=70), [kelp(x, 500, 0.6 + k / 3, "#3c9bc4", None) for x, _, k in scatter(6, 30, 0, 800, 1)],
    hills(852, 480, 880, "#8cc4bb", rise=24, seed=3), hills(852, 530, 880, "#fbeec6", rise=18, seed=5),
    kelp(130, 570, 1.4), kelp(60, 560, 1, flip=True), rock(150, 590, 0.8), kelp(730, 566, 1.15, flip=True), rock(770, 590, 0.9),
    [bubble(x, y, 6 + 9 * k) for x, y, k in scatter(9, 120, 40, 620, 260)],
    path("M200 820q40-14 80 0M560 836q44-14 88 0").stroke(STRAW, 5),
)

# Swimmers hover beside their keepsake; the others stand on the grass behind it.
file("json/fullscreen/getzelkie/fullscreen_getzelkie_zelkie.json",
     {f"zelkie_{n}": {"x": 530, "y": 620 if n in SWIMMERS else 580} for n in ZELKIES})
