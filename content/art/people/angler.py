"""The breeder with a rod, and the line and float, which are an animation of their own that plays the same labels."""

import math

from art.people.breeder import BREEDER
from art.people.figure import dress, perform, stage
from art.people.gestures import IDLE, look, trailing
from kit import *

GRIP = 44, -92
TIPS = {"rest": (250, -250), "bent": (262, -186), "strained": (252, -120)}
# The screen shows the angler at (276, 546) and nine tenths of the size, and the line's animation at (546, 539).
ANGLER_SCALE, ANGLER_FEET, FLOAT = 1.15 * 0.9, (-270, 137), (110, 190)


def pole(tip):
    cane = taper((24, -74, 10), (100, -150, 8), ((tip[0] + 110) / 2, (tip[1] - 226) / 2 - 8 + (tip[1] + 250) * 0.05, 6), (*tip, 3))
    return group(cane.ink(STRAW, width=4), line((22, -72), (56, -106)).tube(BARK, 10, width=4), circle(66, -100, 10).paint(SILVER, width=4))


def holding(lean, lift, bend):
    return dict(
        torso=move(turn=lean),
        near_arm=move(show="reach", turn=-62, x=4),
        far_arm=move(show="bent", turn=-14),
        pole=move(turn=lift, show=bend),
    )


def fight(seconds, effort, face):
    pose = trailing(2 * effort, 2) | face | holding(wave(3 + effort, around=-8 - 4 * effort), wave(5, 2, 0.1), "bent" if effort < 2 else "strained")
    return seconds, pose | dict(
        root=move(x=wave(3 * effort), squash=wave(0.015 * effort, 2)),
        far_leg=move(turn=-20),
        near_leg=move(turn=8),
        sweat=move(show="rest" if effort > 1 else None, x=[0, -18], y=[0, -14, 2], alpha=[1, 1, 0]),
    )


ANGLING = {
    "wait": (2.8, IDLE | holding(wave(1), wave(1.5, lag=0.2), "rest")),
    "hit": (0.5, look("wide", "oh") | holding([0, 9, -4], [0, 8, -3], ["rest", "bent", "bent"]) | dict(hat=move(y=[0, -18, 0]))),
    "pull": (0.7, trailing(2) | look("cross", "flat") | holding(wave(3, around=-6), wave(4, lag=0.1), "bent")),
    "battle": fight(0.7, 1, look("cross", "frown")),
    "battle2": fight(0.5, 2, look("squeezed", "wobbly")),
    "battle3": fight(0.3, 3, look("squeezed", "laugh")),
    "land": (0.8, look({0: "squeezed", 0.45: "happy"}, "laugh") | holding(
        {0: -14, 0.3: 8, 0.65: (-22, overshoot)}, {0.3: 4, 0.7: (-34, overshoot)}, {0: "strained", 0.45: "bent", 0.6: "rest"},
    ) | dict(root=move(y={0.35: 0, 0.6: (-24, ease_out), 0.9: (0, ease_in)}), far_leg=move(turn={0.3: -20, 0.6: -44, 1: -24}))),
}

angler = dress(stage("hero_fishing"), BREEDER)
angler.part("pole", **{name: pole(tip) for name, tip in TIPS.items()}, pivot=GRIP, parent="torso")
angler.parts["near_arm"] = angler.parts.pop("near_arm")  # The hand closes over the pole.
perform(angler, ANGLING)

rod = Rig("rod", 560, 560)
rod.part("line", rect(0, -1.5, 300, 3).flat(WHITE, 0.9), pivot=(0, 0))
rod.part("ring", ellipse(0, 8, 46, 12).stroke(WHITE, 4).at(*FLOAT))
rod.part("float", line((0, -34), (0, -10)).tube(YELLOW, 3, width=3), ellipse(0, -2, 14, 17).paint(RED, width=4, marks=rect(-20, 0, 40, 20).flat(WHITE)), pivot=(0, 0))
crown = path("M-56 8Q-56-20-72-44Q-42-38-30-16Q-30-52-14-74Q-4-46 2-24Q12-54 32-66Q28-36 32-16Q46-36 70-38Q54-16 56 8Q0 24-56 8Z")
rod.part("splash", crown.at(*FLOAT).paint(ICE, WATER, 4), pivot=FLOAT, hidden=True)


def tether(label, x, y, splash=None):
    """Moves the float by the tracks x and y, and keeps the line stretched between it and the tip of the pole."""
    seconds, moves = angler.sections[label]

    def ends(t):
        bend, matrix = next((drawing, matrix) for part, drawing, matrix, _ in angler.shown(moves, t) if part == "pole")
        tip = [foot + ANGLER_SCALE * value for foot, value in zip(ANGLER_FEET, matrix.apply(TIPS[bend]))]
        return tip, (FLOAT[0] + value_at(x, t), FLOAT[1] + value_at(y, t))

    def heading(t):
        (x0, y0), (x1, y1) = ends(t)
        return math.degrees(math.atan2(y1 - y0, x1 - x0))

    rod.section(label, seconds,
        line=move(x=lambda t: ends(t)[0][0], y=lambda t: ends(t)[0][1], turn=heading, sx=lambda t: math.dist(*ends(t)) / 300),
        float=move(x=lambda t: ends(t)[1][0], y=lambda t: ends(t)[1][1], turn=wave(8)),
        ring=move(x=x, scale=[0.4, (1.6, ease_out)], alpha=[0, 0.9, 0.5, 0]),
        splash=move(show="rest", x=x, scale=splash, squash=wave(0.15, 2)) if splash else {},
    )


tether("wait", 0, wave(3, 2))
tether("hit", 0, [0, 16, 8], [0, 0.7, 0.4])
tether("pull", wave(8), wave(5, 2, around=8))
tether("battle", wave(22), 10, wave(0.15, 2, around=0.7))
tether("battle2", wave(34), 10, wave(0.2, 2, around=1))
tether("battle3", wave(40), 10, wave(0.25, 2, around=1.35))
tether("land", {0.4: 0, 1: -110}, {0.4: 12, 1: (-430, ease_out)}, {0: 1.2, 0.35: 0.8, 0.6: (2.2, ease_out), 1: 0})
