"""What the support creatures share: a stage, a face, and the six things that each can do.

A creature faces right and stands on (0, 0). Its part "body" carries all that breathes and jumps.
"""

from kit import *

WIDTH, HEIGHT, FEET = 200, 240, 228


def creature(number):
    return Rig(f"support_zelkie_{number}", WIDTH, HEIGHT, origin=(WIDTH / 2, FEET), density=1.5)


def add_eyes(rig, x, y, apart, size, parent):
    looks = {kind: eyes(x, y, apart, size, kind) if apart else eye(x, y, size, kind) for kind in ("open", "happy", "shut", "wide")}
    rig.part("eyes", looks.pop("open"), pivot=(x, y), parent=parent, **looks)


def add_mouth(rig, x, y, size, parent, resting="smile"):
    rig.part("mouth", mouth(x, y, size, resting), parent=parent, **{kind: mouth(x, y, size, kind) for kind in ("laugh", "oh", "flat")})


def add_face(rig, x, y, size, parent="body", resting="smile"):
    rig.part("cheeks", cheeks(x, y + size * 0.3, size * 1.35, size * 0.18), parent=parent)
    add_eyes(rig, x, y, size * 0.82, size * 0.16, parent)
    add_mouth(rig, x, y + size * 0.32, size * 0.18, parent, resting)


def swing(degrees, cycles=1, lag=0, around=0):
    return move(turn=wave(degrees, cycles, lag, around))


def flung(x, y, start=0.3, turn=0):
    """For a hidden part that flies off during a section and fades."""
    return move(show={0: None, start: "rest"}, x={start: 0, 1: (x, ease_out)}, y={start: 0, 1: (y, ease_out)}, turn={start: 0, 1: turn},
                scale={start: 0.4, start + 0.2: (1, overshoot)}, alpha={0.8: 1, 1: 0})


def _snore(x, y):
    return [path("M-1-1H1L-1 1H1").at(x + dx, y + dy, size).tube(WHITE, 3, NAVY, 2.5) for dx, dy, size in ((0, 0, 5), (17, -19, 8))]


LEAP = dict(body=move(
    y={0.22: 0, 0.45: (-42, ease_out), 0.68: (0, ease_in)},
    squash={0: 0, 0.2: 0.2, 0.32: -0.16, 0.55: 0, 0.68: -0.06, 0.75: 0.16, 0.9: 0},
))
WADDLE = dict(body=move(y=hops(7, 2), turn=wave(5), squash=wave(0.04, 2, 0.25)))


def animate(rig, snore_at, idle, fidget, skill, walk=None, asleep=None, shadow=None):
    """Declares the sections from the creature's own poses. One without a `walk` stays where it is."""
    rig.part("snore", _snore(*snore_at), hidden=True)

    def feeling(look, say):
        return {name: move(show=show, sy=1) for name, show in (("eyes", look), ("mouth", say)) if name in rig.parts}

    def between(start, end, drawing):
        return {0: "rest", start: drawing, end: "rest"}

    alive = dict(body=breathe(0.03), eyes=blink())
    rig.section("wait", 2.4, alive, idle)
    rig.section("wait2", 1.8, alive, idle, feeling(between(0.15, 0.85, "happy"), "rest"), fidget)
    rig.section("tap", 0.7, idle, feeling(between(0.05, 0.8, "wide"), between(0.05, 0.8, "oh")),
                body=move(squash=shake(0.2, 2.5), y={0.15: 0, 0.4: (-16, ease_out), 0.62: (0, ease_in)}))
    rig.section("sleep", 3.2, feeling("shut", "flat"), dict(body=move(squash=wave(0.035, around=0.05))), asleep or {},
                snore=move(show="rest", x=[0, 8], y=[8, -18], alpha=[0, 1, 1, 0], scale=[0.6, 1.1]))
    rig.section("skill", 1.5, idle, feeling(between(0.2, 0.95, "happy"), between(0.2, 0.95, "laugh")), skill)
    if walk:
        rig.section("move", 0.8, idle, walk)
    if shadow:
        rig.shadow(rig.name.rpartition("support_")[2], shadow, shadow * 0.2)
    return rig
