"""The backgrounds of a match in each league: the arena, the three views of the jump, and the lawn of the result."""

import random

from art.league.lands import LANDS
from art.people import wardrobe
from kit import *

WIDTH = 852
SKINS = SKIN, "#dda273", "#a96f47", "#fbd9b8"
HAIRS = BARK, "#3f3552", "#e07b39", "#f3e2a0", SILVER
COATS = CORAL, TEAL, YELLOW, BLUE, VIOLET, PINK, LEAF, CREAM


def spectator(dice, land, facing=True):
    """Somebody in the crowd from the waist up, with the waist at the origin, at the size of the people's rigs."""
    skin, hair, coat = dice.choice(SKINS), dice.choice(HAIRS), dice.choice(COATS)
    hat = dice.choice([None, None, wardrobe.brimmed_hat(STRAW, coat, 76), wardrobe.peaked_cap(*land.colours)])
    flag = line((84, -120), (96, -230)).tube(WOOD, 5) + polygon((96, -232), (170, -200), (92, -172), radius=5).ink(land.colours[0])
    arm = curve((36, -60), (72, -80), (84, -126)).tube(coat, 17) + circle(84, -130, 14).ink(skin)
    head = [
        dice.random() < 0.4 and wardrobe.bob(hair), ellipse(0, 0, 58, 53).ink(skin if facing else hair, width=7),
        facing and [face(0, 10, 58, dice.choice(["glad", "happy", "calm", "happy", "surprised"])), wardrobe.fringe(hair, dice.choice(["parted", "spiky", "straight", "swept"]))], hat,
    ]
    return group(dice.choice([None, None, arm, flag + arm, arm.mirrored()]), rect(-46, -84, 92, 120, 36).ink(coat, width=7), group(head).at(0, -124))


def crowd(land, places, y, scale, seed, facing=True):
    dice = random.Random(seed)
    return group(spectator(dice, land, facing).at(x + dice.uniform(-5, 5), y + dice.uniform(-4, 4), scale, dice.uniform(-6, 6), dice.random() < 0.5) for x in places)


def bunting(land, left, right, y, sag=26, flags=7):
    def along(t):
        return left + (right - left) * t, y + sag * 4 * t * (1 - t)

    pennants = [polygon((-12, 0), (12, 0), (0, 26), radius=3).at(*along((i + 0.5) / flags), turn=18 - 36 * (i + 0.5) / flags).ink(land.colours[i % 2], width=3) for i in range(flags)]
    return curve(*map(along, (0, 0.25, 0.5, 0.75, 1))).stroke(INK, 3) + pennants


def flagpole(x, top, foot):
    return line((x, top), (x, foot)).tube(CREAM, 5, width=3) + circle(x, top - 4, 8).ink(GOLDEN, width=3)


def turf(land, top, height, seed=1):
    """Tufts and pebbles on the ground."""
    tuft = path("M-10 0l-4-9M0 0v-13M10 0l4-9")
    marks = [(tuft.stroke(darker(land.ground, 0.16), 3.5) if k > 0.4 else ellipse(0, 0, 12, 4).flat(lighter(land.ground, 0.4))).at(x, y) for x, y, k in scatter(34, 20, top, WIDTH - 40, height, seed)]
    return group(marks)


def arena(land, seed):
    """Its ends meet. The stands part in the middle, for the view and for a creature that looks over the barrier."""
    stands = [
        crowd(land, (44, 100, 156, 212, 268, 584, 640, 696, 752, 808), 130, 0.29, seed).tinted(land.haze, 0.2),
        rect(-20, 124, 322, 60, 6).ink(WOOD, width=4).mirrored(WIDTH / 2),
        crowd(land, (40, 98, 156, 214, 272, 580, 638, 696, 754, 812), 162, 0.33, seed + 50),
    ]
    main, trim = land.colours
    boards = [rect(x, 150, 71, 46).flat(trim if x % 142 else main) + (x % 142 == 0 and path("M-9 0C-2-11 11-11 18 0C11 11-2 11-9 0L-18 8V-8Z").at(x + 35, 175).flat(trim)) for x in range(0, WIDTH, 71)]
    mown = [rect(0, y, WIDTH, height).flat(WHITE, 0.09) for y, height in ((226, 30), (296, 42), (392, 56), (516, 70))]
    return [
        bunting(land, 0, 312, 14).mirrored(WIDTH / 2), [flagpole(x, 14, 160) for x in (0, 312, 540, WIDTH)], stands,
        rect(0, 190, WIDTH, 450).flat(vertical(lighter(land.ground, 0.15), darker(land.ground, 0.08))), mown, rect(0, 196, WIDTH, 12).flat(INK, 0.14), turf(land, 226, 370, seed),
        boards, line((-10, 196), (WIDTH + 10, 196)).stroke(INK, 4), line((-10, 150), (WIDTH + 10, 150)).tube(WOOD, 7, width=3.5),
        [land.trinket().at(x, y, size, flip=x > 426) for x, y, size in ((52, 268, 0.8), (800, 262, 0.8), (148, 562, 1), (716, 566, 1), (44, 500, 1.05))],
    ]


def pitch(land):
    """The oval on which the two fish take off, each from its ring."""
    rings = [ellipse(x, 116, 104, 46).stroke(WHITE, 7, 0.9) + ellipse(x, 116, 82, 34).flat(colour, 0.25) for x, colour in ((186, CORAL), (474, BLUE))]
    grit = [ellipse(x, y, 5 + 5 * k, 2.5).flat(darker(land.soil, 0.14)) for x, y, k in scatter(26, 30, 20, 600, 200)]
    rim = ellipse(330, 120, 316, 106)
    return [rim.at(0, 5).stroke(INK, 16, 0.15), rim.ink(land.soil, None, marks=[grit, line((330, 0), (330, 240)).stroke(WHITE, 6, 0.8, (14, 16)), rings]), rim.tube(CREAM, 8, width=3.5), rim.stroke(land.colours[0], 8, dash=(22, 38))]


def grove(land, places, y, scale, haze):
    shown = land.far(land.tree, haze)
    return [shown.at(x, y + 7 * (i % 3), scale * (1 - 0.12 * (i % 3)), flip=i % 2) for i, x in enumerate(places)]


def river(land, top, bottom, width):
    """It winds from the horizon towards the viewer."""
    course = ((450, 0), (390, 0.18), (480, 0.42), (370, 0.72), (440, 1.1))
    banks = [[(x + side * width * (0.04 + t), top + (bottom - top) * t) for x, t in course] for side in (-0.5, 0.5)]
    stream = blob((*banks[0][0], 0), *banks[0][1:], *reversed(banks[1][1:]), (*banks[1][0], 0))
    return stream.ink(vertical(lighter(land.water, 0.5), land.water), lighter(land.soil), 5, marks=ripples(280, top, 300, bottom - top, 14))


def among_the_trees(land):
    return [
        land.heavens(WIDTH).at(0, 20), land.horizon(WIDTH, 540, 750), grove(land, (60, 150, 330, 540, 790), 548, 0.4, 0.4), land.meadow(WIDTH, 580, 750, 0.5), river(land, 572, 750, 190),
        land.far(land.landmark, 0.1).at(650, 660, 0.95), grove(land, (190, 60), 680, 1.05, 0.1),
    ]


def above_the_roofs(land):
    return [
        land.heavens(WIDTH).at(0, 20), land.horizon(WIDTH, 600, 750), land.meadow(WIDTH, 630, 750, 0.3, 2), river(land, 622, 750, 80),
        grove(land, (40, 130, 180, 290, 540, 730, 800), 640, 0.16, 0.35),
        land.far(land.landmark).at(610, 700, 0.36), grove(land, (150, 220, 280, 720), 696, 0.26, 0.2),
    ]


def over_the_clouds(land):
    patches = [ellipse(x, y, 40 + 40 * k, 9 + 8 * k).flat(land.soil if k > 0.6 else darker(land.ground, 0.12), 0.7) for x, y, k in scatter(16, 0, 590, WIDTH, 160)]
    globe = ellipse(426, 1010, 900, 440)
    return [
        land.heavens(WIDTH).at(0, 20), globe.stroke(WHITE, 40, 0.5).blurred(14), land.skyline(WIDTH * 3, 0, land.distance).at(0, 622, 1 / 3).clipped(ellipse(426, 960, 760, 440)),
        globe.ink(mix(land.ground, land.haze, 0.35), None, marks=[patches, river(land, 572, 750, 30)]), land.far(land.landmark, 0.3).at(600, 640, 0.14),
        [cloud(x, y, size).faded(0.85) for x, y, size in ((150, 640, 0.6), (730, 610, 0.45), (300, 596, 0.3))],
    ]


def foregrounds(land, seed):
    """One for each view. They stay low in the middle, where the weakest jump must still show."""
    mist = lighter(land.haze, 0.7)
    return (
        [land.tree().at(30, 270, 1.05), land.tree().at(826, 276, 1, flip=True), crowd(land, range(110, 780, 70), 272, 0.4, seed, facing=False)],
        [land.tree().at(x, y, 0.8, flip=x > 426) for x, y in ((20, 250), (836, 240), (130, 300), (730, 296), (240, 366), (620, 362), (370, 384), (490, 388))],
        [cloud(x, y, size, mist) for x, y, size in ((40, 150, 1.7), (820, 140, 1.8), (140, 230, 1.4), (720, 226, 1.4), (330, 262, 1.1), (520, 266, 1.2))],
    )


def lawn(land, seed):
    ring = ellipse(426, 530, 290, 62)
    return [
        land.heavens(WIDTH).at(0, 10), land.horizon(WIDTH, 320, 630), grove(land, (50, 130, 300, 420, 800), 326, 0.42, 0.35), land.meadow(WIDTH, 366, 630, 0.5, 2),
        land.far(land.landmark, 0.1).at(640, 392, 0.72), grove(land, (170,), 396, 0.75, 0.1), land.meadow(WIDTH, 420, 630), turf(land, 450, 170, seed),
        ring.ink(land.soil, darker(land.soil, 0.2), 4), land.tree().at(34, 500, 1.1), land.tree().at(830, 490, 1, flip=True), land.trinket().at(156, 604), land.trinket().at(704, 596, flip=True),
    ]


for league, land in LANDS.items():
    stem = f"illust_league_event_background_{league}"
    picture(f"{stem}_sky", WIDTH, 340, backdrop(WIDTH, 340, land.air), land.heavens(WIDTH))
    picture(f"{stem}_far", WIDTH, 340, land.horizon(WIDTH, 236, 340), grove(land, (40, 130, 250, 600, 700, 810), 226, 0.42, 0.3), land.meadow(WIDTH, 262, 340, 0.6), land.far(land.landmark, 0.08).at(426, 272, 0.68))
    picture(stem, WIDTH, 640, arena(land, league))
    picture(f"{stem}_field", 660, 244, pitch(land))

    stem = f"illust_league_jump_background_{league}"
    picture(f"{stem}_sky", 5, 889, backdrop(5, 889, vertical(land.zenith, (0.8, land.haze), land.haze)))
    for level, (view, front) in enumerate(zip((among_the_trees, above_the_roofs, over_the_clouds), foregrounds(land, league)), 1):
        picture(f"{stem}_back{level}", WIDTH, 750, view(land))
        picture(f"{stem}_front{level}", WIDTH, 250, front)

    picture(f"league_result_background_{league}_sky", 5, 327, backdrop(5, 327, land.air))
    picture(f"league_result_background_{league}", WIDTH, 630, lawn(land, league))
