"""Skeel: a lanky grey heron, always on the wing. It faces right, around the middle of its body."""

from kit import *

GREY, DUSK, PALE, BILL = "#aab6c8", "#56627c", "#f4f6f8", "#ffc043"


def wing(colour):
    """Raised, with its root at (0, 0)."""
    quills = [petal(x, y, length, 46, turn).ink(darker(colour, 0.5)) for x, y, length, turn in (
        (-36, -20, 92, -88), (-34, -50, 108, -72), (-28, -82, 122, -56), (-18, -108, 130, -38), (-6, -122, 128, -18),
    )]
    coverts = path("M34 4C52-50 44-124 4-168C-14-164-22-152-22-140C-40-138-48-124-44-110C-62-104-68-88-60-74C-78-64-80-46-68-34C-78-18-72-2-56 8Z")
    return group(quills, coverts.paint(colour, marks=path("M4-110q-16 6-12 22M-12-66q-16 8-10 24M16-60q-16 8-10 24").stroke(DUSK, 4, 0.5)))


def build(puppet):
    puppet.part("far_wing", wing(darker(GREY, 0.15)).at(26, -22, 0.92, 14), pivot=(26, -22), parent="body")
    for name, x, colour in ("far", 4, darker(BILL, 0.2)), ("near", -28, BILL):
        puppet.part(f"{name}_leg", line((x, 30), (x - 16, 98)).tube(colour, 8), pivot=(x, 34), parent="body")
        shin = line((x - 16, 98), (x + 2, 158)) | path("M-20 12L0 0L28 10M0 0L12 24").at(x + 2, 158)
        puppet.part(f"{name}_shin", shin.tube(colour, 7), circle(x - 16, 98, 9).ink(colour, width=4), pivot=(x - 16, 98), parent=f"{name}_leg")
    puppet.part("tail", [petal(-72, 8, 86, 38, turn).ink(DUSK) for turn in (-122, -86, -104)], pivot=(-72, 8), parent="body")
    puppet.part("body", blob((74, -12), (40, -44), (-30, -36), (-98, 8, 0), (-36, 48), (42, 40)).paint(GREY, marks=ellipse(50, 26, 60, 34, -30).flat(PALE)), pivot=(0, 0))
    neck = taper((54, -4, 50), (98, -30, 36), (92, -76, 28), (92, -116, 27), (114, -138, 30))
    puppet.part("neck", neck.paint(PALE, marks=path("M108-26l4-10M104-58l-4-10M98-88l-1-10").stroke(DUSK, 4), shine=0),
                [petal(66, 6, 46, 20, turn).ink(PALE, width=4) for turn in (150, 196, 172)], pivot=(54, -4), parent="body")
    puppet.part("plume", [taper((104, -164, 11), (70, y, 9), (34, y + drop, 2)).ink(SLATE, width=3.5) for y, drop in ((-176, 10), (-162, 22))], pivot=(104, -162), parent="head")
    puppet.part("jaw", polygon((144, -142), (238, -134), (144, -124), radius=4).ink(darker(BILL, 0.12)), pivot=(146, -136), parent="head")
    cap = path("M80-186H170V-164Q124-172 84-146Z").flat(SLATE)
    puppet.part("head", ellipse(122, -146, 37, 31).paint(PALE, marks=cap, shine=0), polygon((148, -158), (252, -136), (146, -136), radius=4).paint(BILL, shade=0),
                ellipse(116, -130, 9, 5).flat(BLUSH, 0.6), pivot=(112, -134), parent="neck")
    glare = circle(130, -149, 11).ink("#fff2a8", width=3.5) + circle(133, -148, 5.5).flat(PUPIL) + line((116, -162), (144, -155)).stroke(PUPIL, 5)
    puppet.part("eye", glare, parent="head")
    return puppet.part("near_wing", wing(GREY).at(-4, -8), pivot=(-4, -8), parent="body")


def flapping(beats):
    """The wings go down by turning over, and the body rises on each downstroke."""
    return dict(
        near_wing=move(sy=wave(0.82, beats, -0.25, around=0.2), turn=wave(8, beats)),
        far_wing=move(sy=wave(0.74, beats, -0.22, around=0.28), turn=wave(8, beats)),
        root=move(y=wave(9, beats, -0.15)), tail=move(turn=wave(7, beats, 0.2)), plume=move(turn=wave(10, beats, 0.3)),
        near_shin=move(turn=wave(8, beats, 0.35)), far_shin=move(turn=wave(8, beats, 0.45)),
    )


HOVER = flapping(3) | dict(body=move(turn=-12), neck=move(turn=wave(3, 3, 0.1, around=8)), head=move(turn=wave(-3, 3, 0.1, around=14)), eye=blink())
SECTIONS = {
    "wait": (2.4, HOVER),
    "talk": (2.4, HOVER | dict(jaw=move(turn=wave(9, 6, around=9)))),
    "attack": (0.5, flapping(1) | dict(
        body=move(turn=6), neck=move(turn=wave(3, around=42)), head=move(turn=-38), jaw=move(turn=wave(6, around=14)),
        near_leg=move(turn=58), far_leg=move(turn=62), near_shin=move(turn=wave(5, around=28)), far_shin=move(turn=wave(5, lag=0.1, around=28)),
    )),
}


def skeel(label="wait", t=0):
    """A still, about 420 by 440."""
    return build(Puppet()).pose(SECTIONS[label][1], t=t)


rig = build(Rig("zelkie_107", 640, 520)).shadow("zelkie_107", 220, 36, y=240)
for label, (seconds, moves) in SECTIONS.items():
    rig.section(label, seconds, moves)
