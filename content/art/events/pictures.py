"""Each random event as a picture for the notebook, and the pictures that are shared when a career ends."""

from art.events.dressing import EMOTES
from art.events.places import BACKGROUNDS
from art.events.town import WEIRMOUTH
from art.events.props import PROPS
from art.fish.bramfin import bramfin
from art.fish.drakkow import drakkow
from art.fish.skeel import skeel
from art.fishing.catch import wyrmlet
from art.home.visitors import TIDEWISP
from art.people.breeder import BREEDER
from art.people.figure import posed
from art.people.townsfolk import BAKER, DACE, DOCTOR, GRANNY, GUDGEON, MAYOR, MILLER, MINNOW, POSTMAN
from art.zelkies.portraits import portrait
from kit import *

# A tableau is drawn on the stage of the stories, with the middle of its ground at the origin.


def fish(x, y=0, turn=0, face="happy", scale=0.55):
    return bramfin(face=face).at(x, y - 90 * scale, scale, turn)


def prop(name, x, y=0, scale=1):
    return PROPS[name].at(x, y, scale)


def guest(look, label="happy", x=170, scale=0.95):
    return posed(look, label, 0.3).at(x, 0, scale, flip=True)


TABLEAUX = {
    1: (2001, [guest(GRANNY), prop("picnic", 20, 10), fish(-140, -30, -15)]),
    2: (2002, [prop("mud", 70, 10, 1.3), fish(-90, -70, 35, "keen")]),
    3: (2002, [skeel().fitted(20, -290, 270, 290).at(flip=True, about=(155, 0)), prop("berry_bush", -10), fish(-140, -110, -30, "keen")]),
    4: (2001, [guest(MINNOW, "cheer", scale=0.8), prop("pool", -50, 10, 1.2), fish(-70, -100, -12), ellipse(40, -110, 18, 8, -15).paint(STONE, width=4)]),
    5: (2005, [prop("weir", 70, 10, 1.2), prop("gem", 70, -186), fish(-130, -110, -35, "keen")]),
    6: (2003, [guest(DOCTOR, "think"), prop("flask", 20), fish(-130, 0, 0, "blank")]),
    7: (3002, [guest(BAKER, "direction"), prop("buns", 30), prop("bun", -10, -210), fish(-130, -110, -30, "gulp")]),
    8: (2005, [prop("whirlpool", 0, 14, 1.7), fish(0, -70, 150, "straining")]),
    9: (2002, [guest(POSTMAN, "surprise"), prop("pool", -40, 10, 1.2), prop("parcel", 10, -24), fish(-130, -60, 15, "keen")]),
    10: (1, [prop("spring", 0, 14, 1.6), fish(0, -20, -8, "blink"), EMOTES["note"].at(120, -170, 1.4)]),
    11: (2101, [prop("fireflies", -50, 20, 1.7), portrait(1).at(170, 0, 1.2, flip=True), fish(-50, -70, -25)]),
    12: (2002, [portrait(3, "sleep").at(120, 0, 1.3, flip=True), prop("candy", 140, -190, 1.2), fish(-110, -110, -30, "keen")]),
    13: (3002, [guest(MAYOR, "direction", 150), prop("lectern", 20), fish(-150, 0, 0, "blank")]),
    14: (2001, [guest(MINNOW, scale=0.8), prop("ink_pad", 20, 10), fish(-120, -70, -20)]),
    15: (2003, [prop("bunting", -50, 0, 0.8), guest(DACE, "think"), fish(-50, -180, -10, "keen", 0.45)]),
    16: (2004, [guest(POSTMAN, "direction", 190), prop("camera", 50), fish(-130, -120, -20)]),
    17: (2006, [guest(GRANNY, "talk"), prop("teapot", 20), fish(-150, 0, 0, "blink")]),
    18: (2004, [guest(GUDGEON, "direction"), prop("hoop", 0, 0, 0.66), fish(-110, -140, -25, "straining")]),
    19: (2003, [guest(MILLER, "wait"), prop("sweepings", 10), fish(-150, 0, 0, "calm")]),
    28: (2007, [prop("coins", 70, 0, 1.3), prop("sparkbob", 70, -96, 1.1), fish(-120, 0, 0, "blank")]),
    1001: (1, [prop("pool", 60, 10, 1.4), prop("bottle", 70, -34, 1.3), fish(-130, -50, 10)]),
    1002: (3001, [TIDEWISP.still("tap", 0).at(110, -150, 1.2), fish(-120, -60, -15, "gulp")]),
    2001: (3002, [prop("pool", 70, 10, 1.3), prop("splash", 70, -16, 0.8), posed(MAYOR, "surprise", 0.5).at(150, -110, 0.7, -50), fish(-150, 0, 0, "blank")]),
    2002: (1, [skeel("attack", 0.4).fitted(-40, -300, 280, 260).at(flip=True, about=(100, 0)), fish(-110, -30, -20)]),
    2003: (2002, [guest(GUDGEON, "surprise"), prop("pool", -50, 10, 1.2), wyrmlet.pose().at(-50, -36, 0.95)]),
    2004: (2001, [guest(MAYOR), prop("trophy", 20), fish(-140, -30, -15)]),
    2005: (2008, [drakkow().at(120, -10, 0.6, flip=True).tinted(WHITE, 0.5).faded(0.8), prop("stillrock", -10, 10), fish(-130, -100, -25, "blank")]),
}

STAGE_ORIGIN = 426, 690


def framed(name, width, height, background, tableau, scale):
    """A view of the stage, whose ground lies just above the picture's foot."""
    view = group((BACKGROUNDS | {3002: WEIRMOUTH})[background].at(-STAGE_ORIGIN[0], -STAGE_ORIGIN[1]), tableau).at(width / 2, height - 30 * scale, scale)
    frame = rect(3, 3, width - 6, height - 6, 18)
    picture(name, width, height, view.clipped(frame), frame.stroke(BROWN, 5))


for event_id, (background, tableau) in TABLEAUX.items():
    framed(f"illust_event_l_{event_id}", 500, 284, background, tableau, 0.84)
    framed(f"illust_event_s_{event_id}", 160, 150, background, tableau, 0.33)

# The game adds the player's own fish to these, and the logo and the breeder's cry to their corners.

SHARE = 964, 494


def shared(name, background, *art, top=150):
    picture(name, *SHARE, (BACKGROUNDS | {3002: WEIRMOUTH})[background].at(0, -top, SHARE[0] / 852), art)


def trail(*points):
    return curve(*points).stroke(WHITE, 12, 0.7)


shared("share_event_skeel", 2002, trail((60, 340), (130, 290), (220, 250)), skeel("attack", 0.4).fitted(150, 30, 480, 260), top=40)
shared("share_event_weir", 2005, prop("weir", 400, 500, 1.9), prop("gem", 400, 190, 1.2), prop("splash", 700, 500, 0.9), top=330)
shared("share_event_sparkbob", 2004, trail((380, 400), (440, 280), (520, 190)), prop("blast", 370, 500, 1.1), top=100)
shared("share_event_evolution", 2008, sunburst(450, 260, 420), prop("stillrock", 700, 460), [sparkle(x, y, 10 + 14 * k, YELLOW, INK) for x, y, k in scatter(7, 240, 50, 440, 300)], top=330)

cameo = circle(110, 176, 72).ink(vertical(NAVY, PLUM), CREAM, 5, marks=posed(BREEDER, "surprise", 0.5).at(112, 312, 0.68))
picture("illust_event_failure_cutin", 250, 290, cameo, (ellipse(145, 62, 88, 27, 25) | polygon((128, 70), (122, 112), (156, 84))).ink(WHITE, width=3))

rows = [line((432, y), (900, y)).stroke(PARCHMENT, 3) for y in (128, 206, 276, 346)]
evening = [
    backdrop(*SHARE, vertical("#f79a7a", "#ffd9a0", "#fff0c4")), glow(200, 330, 240, "#fff6c9"), cloud(60, 250, 0.7, "#ffe9d0"), cloud(370, 230, 0.5, "#ffe9d0"),
    hills(SHARE[0], 330, SHARE[1], "#e8b98a", 30, 3, 2), hills(SHARE[0], 374, SHARE[1], "#b9c070", 16, 2, 3), hills(SHARE[0], 410, SHARE[1], SAND, 8, 3, 4),
]
picture("share_retire_bg", *SHARE, evening, reeds(30, 430, 0.8), panel(520, 410).at(406, 44), rows)
picture("share_retire_shadow_bramfin", 200, 36, ground_shadow(100, 18, 98))
picture("share_retire_flash", 28, 28, sparkle(14, 14, 13, YELLOW))
icon("share_retire_hero", 190, 260, posed(BREEDER, "sad", 0.5))
for rare in (False, True):
    for female in (False, True):
        icon(f"share_retire_drakkow_{'rare_' * rare}{'female' if female else 'male'}", 300, 280, drakkow(rare, female, "happy", 0.3))
