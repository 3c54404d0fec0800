"""What every person can do, as {label: (seconds, pose)}. An arm or a leg swings forward as its turn falls below 0."""

from kit import *


def look(eyes, mouth):
    return dict(eyes=move(show=eyes), mouth=move(show=mouth))


def trailing(amount, cycles=1):
    """Hair, hat, beard and whatever is carried follow the head a little late."""
    return dict(
        hair=move(turn=wave(amount, cycles, 0.25)),
        hat=move(turn=wave(amount * 0.7, cycles, 0.3), y=wave(amount * 0.5, cycles, 0.2)),
        whiskers=move(sy=wave(amount * 0.008, cycles, 0.2, 1)),
        carried=move(turn=wave(amount, cycles, 0.2)),
    )


def stride(reach, bounce, lean):
    """Two steps."""
    return trailing(bounce * 0.3, 2) | dict(
        hips=move(y=hops(bounce, 2), turn=lean * 0.4),
        torso=move(turn=lean * 0.6, squash=wave(bounce * 0.003, 2, -0.25)),
        head=move(turn=wave(2, 2, 0.15, -lean * 0.4)),
        near_leg=move(turn=wave(reach, lag=0.25), x=wave(-7, lag=0.25, around=7), y=wave(4, around=-3)),
        far_leg=move(turn=wave(-reach, lag=0.25), x=wave(7, lag=0.25, around=-7), y=wave(-4, around=-3)),
        near_arm=move(turn=wave(-reach, lag=0.28, around=8), show="bent" if reach > 30 else "rest"),
        far_arm=move(turn=wave(reach, lag=0.28, around=-8), show="bent" if reach > 30 else "rest"),
    )


def jump(height):
    """Crouches, leaps and lands."""
    return dict(
        root=move(y={0.2: 0, 0.48: (-height, ease_out), 0.74: (0, ease_in)}, squash={0: 0, 0.18: 0.1, 0.3: -0.07, 0.5: 0, 0.72: -0.03, 0.82: 0.09, 1: 0}),
        near_leg=move(turn={0.2: 0, 0.5: 22, 0.74: 0}),
        far_leg=move(turn={0.2: 0, 0.5: -22, 0.74: 0}),
        hat=move(y={0.3: 0, 0.62: -10, 0.82: 2, 1: 0}),
    )


IDLE = trailing(1.2) | dict(
    torso=breathe(0.018),
    head=move(turn=wave(1.5, lag=0.1), y=wave(1.2, lag=0.1)),
    near_arm=move(turn=wave(3, lag=0.15)),
    far_arm=move(turn=wave(-3, lag=0.15)),
    eyes=blink(),
)
RUN = stride(44, 13, 11) | look("open", "open")
SLUMP = look("sad", "frown") | dict(
    torso=move(turn=wave(1.5, around=9), squash=0.03),
    head=move(turn=wave(2, lag=0.15, around=11), y=6),
    near_arm=move(turn=wave(4, lag=0.2, around=-22)),
    far_arm=move(turn=wave(4, lag=0.3, around=2)),
)
ARMS_UP = dict(near_arm=move(turn=wave(12, 2, around=108)), far_arm=move(turn=wave(-12, 2, around=-108)))
HAPPY = IDLE | jump(26) | ARMS_UP | look("happy", "laugh")

GESTURES = {
    "wait": (2.8, IDLE),
    "talk": (1.6, IDLE | trailing(1.5, 2) | dict(
        head=move(turn=wave(3, 2), y=wave(1.5, 4)),
        mouth=move(show=["open", "smile", "oh", "open", "flat", "open", "smile", "oh", "open", "smile"]),
        near_arm=move(show="bent", turn=[20, -12, 14, -20, 20]),
    )),
    "walk": (0.9, stride(24, 5, 3)),
    "run": (0.5, RUN),
    "depress-walk": (1.5, stride(15, 2, 4) | SLUMP),
    "happy": (0.8, HAPPY),
    "win": (0.9, HAPPY | jump(52) | dict(head=move(turn=wave(5)))),
    "cheer": (0.9, IDLE | jump(38) | look(["open", "happy", "happy", "happy"], "laugh") | dict(
        near_arm=move(turn={0: 0, 0.18: -16, 0.42: (112, overshoot), 0.72: 100, 1: 0}),
        far_arm=move(turn={0: 0, 0.18: 16, 0.42: (-112, overshoot), 0.72: -100, 1: 0}),
    )),
    "get": (0.7, look("happy", "laugh") | dict(
        root=move(squash={0: 0, 0.3: 0.1, 0.55: -0.05, 1: 0}),
        torso=move(turn={0: 0, 0.3: 5, 0.8: (-6, overshoot)}),
        far_arm=move(show="reach", turn={0: -15, 0.3: 10, 0.8: (-112, overshoot)}),
        near_arm=move(show="bent", turn={0.3: 0, 0.8: 40}),
    )),
    "direction": (0.7, look("cross", {0: "flat", 0.4: "laugh"}) | dict(
        torso=move(turn={0: 0, 0.3: -10, 0.6: (8, overshoot)}),
        head=move(turn={0: 0, 0.35: -4, 0.7: -9}),
        hat=move(turn={0.3: 0, 0.5: -7, 1: (0, spring)}),
        far_arm=move(show="reach", turn={0: -15, 0.3: 25, 0.6: (-118, overshoot)}),
        near_arm=move(show="bent", turn={0: 0, 0.3: -20, 0.6: 48}),
        near_leg=move(turn={0.3: 0, 0.55: 14}),
    )),
    "think": (2.4, IDLE | look(["open", "open", "shut", "open"], "flat") | dict(
        head=move(turn=wave(3, around=-8)),
        near_arm=move(show="bent", turn=wave(4, 4, around=-58)),
        far_leg=move(turn=hops(9, 4)),
    )),
    "lose": (2.2, trailing(1) | SLUMP | look("shut", "wobbly") | dict(
        sweat=move(show="rest", y=[0, 22], alpha=[0, 1, 1, 0]),
    )),
    "sad": (2.4, trailing(1) | SLUMP),
    "angry": (0.7, trailing(2, 2) | look("cross", "frown") | dict(
        torso=move(turn=wave(2, 2, around=5), squash=wave(0.03, 2)),
        far_leg=move(y={0: 0, 0.5: -14, 0.65: (0, ease_in)}, turn={0: 0, 0.5: -20, 0.65: 0}),
        near_arm=move(turn=wave(7, 4, around=26)),
        far_arm=move(turn=wave(-7, 4, around=-26)),
    )),
    "surprise": (0.9, look("wide", "oh") | dict(
        root=move(y={0: 0, 0.15: (-26, ease_out), 0.35: (0, ease_in)}, squash={0: 0, 0.1: -0.08, 0.4: 0.07, 0.6: 0}),
        torso=move(turn={0: 0, 0.2: -9, 1: -5}),
        hat=move(y={0: 0, 0.25: (-26, ease_out), 0.5: (0, ease_in)}, turn=shake(8, 2)),
        near_arm=move(turn={0: 0, 0.2: (85, overshoot), 1: 62}),
        far_arm=move(turn={0: 0, 0.2: (-85, overshoot), 1: -62}),
        sweat=move(show={0: None, 0.3: "rest"}),
    )),
}
