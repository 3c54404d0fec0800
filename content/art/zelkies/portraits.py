"""The pictures of each support creature and of its keepsake, and the bubble that says that its skill is ready."""

from art.common.emblems import vim_star
from art.zelkies import build, sitters, swimmers, walkers
from kit import *

ZELKIES = dict(sorted((walkers.WALKERS | sitters.SITTERS | swimmers.SWIMMERS).items()))


def mossy_pillow():
    cushion = path("M-50-34Q0-22 50-34Q40 0 50 34Q0 22-50 34Q-40 0-50-34Z")
    return cushion.paint(GREEN, marks=[scallop(x, y, 10, 6, 6).flat(LEAF) for x, y in ((-24, -8), (6, 12), (24, -12), (-22, 16))]) + flower(34, -26, 13, WHITE)


def shiny_button():
    holes = circle(-9, -9, 5).flat(INK).around(4)
    return group(circle(0, 0, 42).paint(glassy(BLUE)), circle(0, 0, 28).stroke(NAVY, 4), holes, path("M-9-9L9 9M9-9L-9 9").stroke(CREAM, 4), sparkle(34, -34, 17, WHITE, GOLD))


def song_sheet():
    staves = [line((-28, y + dy), (28, y + dy)).stroke(ROPE, 2) for y in (-22, 16) for dy in (0, 7, 14)]
    notes = sitters.quaver(-16, -10, CORAL), sitters.quaver(10, 26, TEAL)
    return group(path("M-38-46H38V34L24 48H-38Z").paint(CREAM, marks=staves, shine=0), path("M38 34H24V48Z").ink(PARCHMENT, width=4), notes).at(turn=-8)


def brass_polish():
    tin = path("M-42-8V20C-42 42 42 42 42 20V-8Z").paint(NAVY, marks=path("M-42 8C-42 30 42 30 42 8").stroke(GOLD, 7), shine=0)
    return group(tin, ellipse(0, -8, 42, 17).ink(SILVER), ellipse(0, -8, 31, 10).ink(GOLDEN, width=3), path("M4-12L30-44L54-30L50 6L34-4L24 2Z").paint(WHITE, width=4, marks=path("M14-26L52-8").stroke(RED, 5)), sparkle(-28, -36, 14, WHITE, GOLD))


KEEPSAKES = {
    1: walkers.firefly_lantern(), 2: swimmers.oar().at(turn=-140), 3: mossy_pillow(), 4: shiny_button(), 5: song_sheet(), 6: walkers.coin_purse(),
    7: path("M24-8C60-50 10-60 22-14").stroke(RED, 4) + walkers.whistle(), 8: swimmers.violet_shell(), 9: swimmers.small_key().at(turn=-35), 10: swimmers.miners_lamp(),
    11: brass_polish(), 12: walkers.swimming_cap(), 13: sitters.vane_post() + sitters.vane_arrow().at(0, -90),
}


def portrait(number, label="wait", t=0):
    return ZELKIES[number].still(label, t)


layout = {}
for number in ZELKIES:
    icon(f"illust_zelkie_goods_{number}", 120, 120, KEEPSAKES[number])
    icon(f"illust_zelkie_m_{number}", 170, 150, portrait(number))
    icon(f"illust_zelkie_s_{number}", 112, 104, portrait(number))
    # The bubble hangs over the creature, or beside the head of a tall one.
    height = -portrait(number).box.top
    x, y = (build.WIDTH / 2 + 10, height + 42) if height < 175 else (build.WIDTH / 2 + 72, height + 26)
    layout[f"zelkie_{number}"] = dict(scale=0.8 if number in swimmers.SWIMMERS else 1, icon_skill=dict(x=x, y=round(y)))
file("json/home/home_zelkie.json", layout)

ready = Rig("icon_skill", 80, 90, density=1.5)
ready.part("bubble", (circle(0, -6, 29) | polygon((-10, 16), (10, 16), (0, 36), radius=3)).paint(WHITE, width=4, shine=0), pivot=(0, 34))
ready.part("star", vim_star().at(0, -6, 0.42), parent="bubble")
ready.part("burst", sparkle(0, -34, 9, YELLOW, WHITE).around(6), hidden=True)
ready.section("wait", 1.2, bubble=move(y=wave(4), squash=wave(0.04, lag=0.2)), star=move(turn=wave(12), scale=wave(0.08, 2, around=1)))
ready.section("tap", 0.5, bubble=move(scale=[1, 0.85, 1.4], alpha={0.5: 1, 0.8: 0}), burst=move(show={0: None, 0.4: "rest"}, scale={0.4: 0.6, 1: (1.2, ease_out)}, alpha={0.7: 1, 1: 0}))

picture("home_skill_gauge_bg", 132, 20, plate(132, 20, CREAM, BROWN, 10, 3))
picture("home_skill_gauge", 124, 12, gauge_bar(124, 12, LEAF))
particles("zelkie_skill", sparkle(0, 0, 20), count=26, life=(0.5, 0.9), size=(20, 40), end_size=6, duration=1.4, speed=(90, 190), area=(70, 70), colour=YELLOW, end_colour=WHITE, end_turn=(-90, 90))
