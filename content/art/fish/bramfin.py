"""The Bramfin as a puppet, what it does, and `bramfin(...)`, which draws it for any picture."""

import functools

from kit import *

from art.fish.anatomy import FACES, drawings
from art.fish.patterns import PATTERNS, YOUNG

GROUPS = {record["id"]: record["group_id"] for record in master("bramfin_pattern_data")}

# One animation serves all three sizes, so the joints lie where the middle size has them.
JOINTS = {"tail": (-56, 2), "sail": (18, -40), "keel": (0, 46), "body": (0, 0), "paddle": (34, 17)}


def assemble(art):
    """A puppet from a drawing for each joint and each face."""
    # "stage" stretches the fish along the axes of the screen, however "root" has turned it.
    fish = Puppet().part("stage", pivot=(0, 0), parent=None).part("root", pivot=(0, 0), parent="stage")
    for name, pivot in JOINTS.items():
        fish.part(name, art[name], pivot=pivot)
    return fish.part("face", **{face: art[face] for face in FACES})


def swimming(effort, beats):
    """A wave that runs from the head to the tail, with each fin a little later than the last."""
    return dict(
        tail=move(turn=wave(6 * effort, beats, 0.2), sx=wave(0.07 * min(effort, 1.6), beats * 2, 0.15, around=0.95)),
        sail=move(turn=wave(2.2 * effort, beats, 0.3), sy=wave(0.025 * effort, beats, 0.45, around=1)),
        keel=move(turn=wave(7 * effort, beats, 0.4)),
        paddle=move(turn=wave(11 * min(effort, 2.2), beats * 2, 0.1), sx=wave(0.08, beats * 2, 0.35, around=0.96)),
    )


def showing(face):
    return dict(face=move(show=face))


# The pond squeezes a leaping fish by these factors.
LEAP_STRETCH = dict(sx=350 / 348, sy=390 / 338)

SECTIONS = {
    "wait": (3.6, swimming(1, 3) | showing({0: "calm", 0.62: "blink", 0.66: "calm"}) | dict(
        root=move(turn=wave(1.4, 3), y=wave(2.5, 3, 0.25), squash=wave(0.012, 2)),
    )),
    "eat": (0.3, swimming(1.8, 1) | showing({0: "gulp", 0.55: "happy"}) | dict(
        root=move(x={0: 0, 0.2: -5, 0.5: (13, ease_in), 1: 0}, turn={0: 0, 0.25: -5, 0.55: 4, 1: 0}, squash={0: 0, 0.3: -0.06, 0.6: 0.08, 1: 0}),
    )),
    "hop": (0.7, showing({0: "calm", 0.06: "blink", 0.2: "calm"}) | dict(
        root=move(
            y={0: 0, 0.1: (9, ease_out), 0.2: (0, ease_in), 0.6: (-58, ease_out), 1: (0, ease_in)},
            squash={0: -0.04, 0.1: (0.12, ease_out), 0.26: -0.08, 0.6: 0.02, 1: -0.04},
            turn={0: 3, 0.1: 0, 0.36: -11, 0.8: 7, 1: 3},
        ),
        tail=move(turn={0: 14, 0.14: -6, 0.34: -22, 0.6: 6, 0.84: 22, 1: 14}),
        sail=move(turn={0: 3, 0.18: -7, 0.42: -4, 0.72: 5, 1: 3}, sy={0: 1.06, 0.2: 0.88, 0.7: 1.04, 1: 1.06}),
        keel=move(turn={0: 30, 0.12: 46, 0.4: -6, 0.7: 6, 1: 30}),
        paddle=move(turn=wave(22, 2, 0.1, around=6)),
    )),
    "hop-plain": (0.6, swimming(3, 2) | showing("calm") | dict(root=move(turn=wave(4, 2), squash=wave(0.025, 2, 0.2)))),
    "hop-water-plain": (0.8, swimming(3, 3) | showing({0: "keen", 0.15: "happy", 0.85: "calm"}) | dict(
        stage=move(**LEAP_STRETCH),
        root=move(turn={0: -20, 0.14: (-38, ease_out), 0.66: 30, 1: 0}, squash={0: 0.08, 0.3: -0.03, 0.7: 0.05, 1: 0}),
    )),
    "stop": (0.4, showing("blank") | dict(
        root=move(squash=shake(0.04, 1.5)), tail=move(turn={0: 0, 1: (-9, spring)}), keel=move(turn=34),
        sail=move(turn=[0, -5], sy=[1, 0.93]), paddle=move(turn=[0, -16]),
    )),
    "fly": (0.2, showing("straining") | dict(
        root=move(turn={0: -40, 0.5: (-84, ease_out)}), stage=move(squash={0: -0.05, 0.5: -0.16}),
        tail=move(turn=shake(16, 1), sy=0.8), sail=move(turn=-9, sy=0.8), keel=move(turn=36), paddle=move(turn=10),
    )),
    "appeal": (1.2, swimming(2, 3) | showing("keen") | dict(
        root=move(x={0: 0, 0.25: -8, 0.4: (12, overshoot), 1: 0}, turn={0: 0, 0.25: 4, 0.42: -6, 1: 0}, scale={0: 1, 0.25: 0.97, 0.42: 1.06, 1: 1}),
        sail=move(sy={0: 1, 0.27: 0.9, 0.45: (1.12, overshoot), 1: 1}, turn=wave(2.5, 3, 0.3)),
    )),
}


@functools.cache
def _puppet(pattern, size, female):
    coat = PATTERNS[pattern] if size == "normal" else YOUNG[GROUPS[pattern]]
    return assemble(drawings(coat, size, female))


def bramfin(pattern=1, label="wait", t=0, size="normal", female=False, face=None):
    """The fish at the moment `t` of a section, facing right around (0, 0). Full grown it is about 310 by 250.

    `size` is normal, mini or micro, and `face` one of anatomy.FACES in the place of the section's own.
    """
    return _puppet(pattern, size, female).pose(SECTIONS[label][1], showing(face) if face else {}, t=t)
