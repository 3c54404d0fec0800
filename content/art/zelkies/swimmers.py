"""The support creatures that live in the water."""

from art.zelkies.build import LEAP, add_face, animate, creature, flung, swing
from kit import *

CRAY, MUSSEL, SNAIL = "#ee6a4a", "#46528f", "#ffe3a8"


def fizz(x, y):
    return [bubble(x + dx, y + dy, r) for dx, dy, r in ((-24, 6, 7), (4, -14, 11), (26, 4, 6))]


def oar():
    """Hangs from (0, 0)."""
    return line((0, 0), (0, 44)).tube(ROPE, 5, width=3.5) + path("M-4 36Q-13 48-11 72Q0 78 11 72Q13 48 4 36Z").ink(SAND, width=3.5, marks=rect(-14, 58, 28, 8).flat(RED))


def paddlebug():
    rig = creature(2)
    rig.part("far_oar", oar().tinted(NAVY, 0.2).at(14, -66, 0.9, 10), pivot=(14, -66), parent="body")
    planks = [path(f"M-90{y}Q-20{y + 34} 50{y + 8}").stroke(BARK, 3, 0.7) for y in (-96, -80)]
    rig.part("body", path("M-84-92C-50-126 20-126 44-96C44-40-56-30-84-92Z").paint(HONEY, marks=[planks, path("M-90-92Q-20-74 50-96V-140H-90Z").ink(TEAL, width=4), [circle(x, y, 4).flat(CREAM) for x, y in ((-46, -100), (-22, -106), (-12, -94), (6, -104))]]), pivot=(-10, -80))
    rig.part("near_oar", oar().at(-16, -72, turn=30), circle(-16, -72, 6).ink(GOLD, width=3), pivot=(-16, -72), parent="body")
    rig.part("feelers", path("M56-120Q66-146 82-144M64-114Q80-130 92-122").stroke(INK, 3.5), circle(82, -144, 4).flat(INK), circle(92, -122, 4).flat(INK), pivot=(58, -116), parent="head")
    boater = group(rect(-16, -17, 32, 17, 4).ink(STRAW, width=3.5, marks=rect(-18, -8, 36, 8).flat(NAVY)), rect(-27, -3, 54, 7, 3.5).ink(STRAW, width=3.5))
    rig.part("head", circle(48, -94, 30).paint("#f8dca0"), boater.at(40, -121, turn=-14), pivot=(30, -88), parent="body")
    add_face(rig, 52, -96, 30, "head")
    rig.part("fizz", fizz(-40, -120), hidden=True)

    def rowing(degrees, strokes):
        return dict(near_oar=swing(degrees, strokes), far_oar=swing(degrees, strokes, 0.08), feelers=swing(8, strokes, 0.3))

    return animate(rig, (70, -164), rowing(14, 1), walk=rowing(42, 1) | dict(body=move(x=wave(7, lag=0.2), turn=wave(4))), asleep=dict(near_oar=move(turn=46), far_oar=move(turn=60), head=move(turn=12)),
                   fidget=dict(near_oar=swing(36, 3), far_oar=swing(-36, 3), body=swing(9, 2)), skill=rowing(56, 5) | dict(body=move(turn={0.15: 0, 0.25: 14, 0.8: -360}), fizz=flung(-20, -60)))


def violet_shell(x=0, y=0, radius=46):
    return circle(x, y, radius).paint(VIOLET, marks=[circle(*polar(radius * 0.8, angle, x, y), radius * 0.07).flat(CREAM) for angle in range(0, 360, 40)]) + spiral(x, y, radius * 0.68).stroke(INK, 4.5)


def whorl():
    rig = creature(8)
    for name, x, lean in ("left_feeler", 38, -8), ("right_feeler", 60, 12):
        rig.part(name, line((x, -92), (x + lean, -126)).stroke(INK, 4.5), circle(x + lean, -130, 8).ink(YELLOW, width=4), pivot=(x, -92), parent="body")
    rig.part("body", path("M-84-14C-60-34 0-30 16-44C10-112 84-116 80-56C80-24 66-10 40-10Q20-4 0-10Q-20-4-40-10Q-66-4-84-14Z").paint(SNAIL), pivot=(0, -10))
    rig.part("halo", glow(-22, -70, 84, "#f0d9ff"), parent="shell", hidden=True)
    rig.part("shell", violet_shell(-22, -70), parent="body")
    add_face(rig, 51, -68, 29)
    rig.part("stars", sparkle(0, -56, 11, YELLOW, WHITE).around(6).at(-22, -70), hidden=True)
    idle = dict(left_feeler=swing(9, lag=0.1), right_feeler=swing(9, lag=0.35), shell=swing(3, lag=0.2))
    return animate(rig, (70, -160), idle, walk=dict(body=move(sx=wave(0.08, around=1), turn=wave(3, lag=0.25))), asleep=dict(left_feeler=move(turn=-40, sy=0.7), right_feeler=move(turn=44, sy=0.7)),
                   fidget=dict(left_feeler=move(sy=wave(0.35, 3, around=1)), right_feeler=move(sy=wave(-0.35, 3, around=1)), shell=move(turn=shake(24, 2))),
                   skill=LEAP | dict(shell=move(turn={0: 0, 0.15: -25, 0.95: 720}), halo=move(show="rest", alpha=[0, 1, 1, 0]), stars=flung(0, -24, turn=120) | move(scale={0.3: 0.7, 1: (1.5, ease_out)})))


def small_key():
    return group((rect(-14, -4, 50, 8, 3) | rect(16, 0, 7, 16, 2) | rect(29, 0, 7, 20, 2) | scallop(-26, 0, 14, 14, 4)).paint(GOLDEN, width=3.5), circle(-26, 0, 6).ink(CREAM, width=3))


def clasp():
    rig = creature(9)
    rig.part("lining", ellipse(2, -66, 60, 30).ink("#f3d6ec", width=4), parent="body")
    rig.part("flesh", ellipse(10, -66, 40, 30).paint("#ffc199", width=4, shine=0), parent="body")
    add_face(rig, 14, -72, 30, "flesh")
    ridges = [path("M-70-96C-50-150 60-150 70-98").at(scale=size, about=(-70, -92)).stroke(lighter(MUSSEL, 0.35), 3) for size in (0.4, 0.62, 0.84)]
    lid = path("M-72-66C-72-140 50-158 76-102Q66-90 52-98Q38-88 22-98Q6-88-10-96Q-40-90-72-66Z")
    rig.part("lid", lid.paint(MUSSEL, marks=ridges), circle(-34, -116, 7).ink(CREAM, width=3), circle(-46, -106, 4.5).ink(CREAM, width=3), pivot=(-68, -64), parent="body")
    keyhole = circle(8, -30, 12).ink(GOLDEN, width=3) + circle(8, -33, 3.5).flat(INK) + polygon((8, -33), (12, -23), (4, -23)).flat(INK)
    rig.part("body", path("M-72-66Q-40-46-10-50Q6-42 22-50Q38-42 52-52Q66-48 76-60C70 8-56 2-72-66Z").paint(MUSSEL, shine=0, marks=path("M-60-52C-30-14 50-10 66-44").stroke(lighter(MUSSEL, 0.35), 3)), keyhole, pivot=(0, -14))
    rig.part("pearl", glow(14, -110, 40), circle(14, -110, 15).paint(glassy("#ffe6f2"), width=3.5, shade=0), hidden=True, parent="body")
    rig.part("fizz", fizz(60, -90), hidden=True)
    return animate(rig, (62, -146), dict(lid=swing(3), flesh=move(x=wave(3))), walk=dict(lid=swing(13, around=2), body=move(turn=wave(6, lag=0.2), y=wave(6, lag=0.3))), asleep=dict(lid=swing(2, around=9), flesh=move(y=3)),
                   fidget=dict(lid=move(turn={0.1: 0, 0.2: 19, 0.55: 19, 0.7: (-8, overshoot), 1: 0}), fizz=flung(16, -60, 0.2)),
                   skill=LEAP | dict(lid=move(turn={0: 0, 0.2: 19, 0.4: (-42, overshoot), 0.85: -40, 1: 0}), pearl=flung(8, -26)))


def miners_lamp():
    """A helmet, whose brim is centred on (0, 0)."""
    return group(path("M-30 0C-32-42 32-42 30 0Z").paint(YELLOW, width=4), rect(-37, -4, 76, 9, 4.5).ink(GOLD, width=4), circle(16, -20, 13).ink(SILVER, width=3.5), circle(17, -20, 7.5).ink("#fffbd0", width=2.5))


def dredge():
    def claw(x, y, turn, colour):
        return path("M0 0C-26-6-26-38-6-50L0-24L12-46C28-32 22-4 0 0Z").at(x, y, turn=turn).paint(colour, width=4)

    rig = creature(10)
    rig.part("beam", polygon((38, -138), (108, -170), (112, -112)).flat(horizontal(clear("#fff6b0", 0.9), clear("#fff6b0"))), pivot=(38, -138), parent="body")
    rig.part("far_claw", line((36, -56), (62, -56)).tube(darker(CRAY, 0.12), 8, width=4), claw(62, -56, 36, darker(CRAY, 0.12)), pivot=(36, -56), parent="body")
    rig.part("tail", [petal(-62, -34, 32, 22, turn).ink(CORAL, width=4) for turn in (-130, -50, -90)],
             [ellipse(x, y, r * 0.8, r, -20).paint(CRAY, width=4, shine=0) for x, y, r in ((-56, -34, 15), (-40, -36, 19), (-22, -42, 23))], pivot=(-10, -46), parent="body")
    rig.part("legs", [line((x, -36), (x + 8, -20), (x + 2, -8)).tube(CRAY, 4, width=3) for x in (-6, 10, 26)], pivot=(10, -38), parent="body")
    rig.part("feelers", path("M4-116Q-30-160-66-128M0-108Q-34-134-58-102").stroke(INK, 3.5), pivot=(2, -112), parent="body")
    rig.part("body", blob((18, -124), (50, -100), (46, -52), (14, -28), (-14, -52), (-14, -100)).paint(CRAY, marks=ellipse(24, -38, 22, 20).ink("#ffd0a8", None, marks=path("M0-48H50M0-38H50").stroke(CRAY, 2.5))), pivot=(10, -30))
    add_face(rig, 22, -90, 31)
    rig.part("helmet", miners_lamp().at(18, -116, turn=-4), pivot=(18, -116), parent="body")
    rig.part("near_claw", line((-4, -60), (-20, -62)).tube(CRAY, 8, width=4), claw(-20, -60, -36, CRAY), pivot=(-4, -60), parent="body")
    rig.part("spoil", [ellipse(x, y, r, r * 0.8).ink(SAND, width=3) for x, y, r in ((40, -20, 8), (66, -34, 6), (20, -40, 5), (54, -54, 7))], hidden=True)
    idle = dict(near_claw=swing(7), far_claw=swing(7, lag=0.4), feelers=swing(6, lag=0.2), tail=swing(5, lag=0.3), beam=move(alpha=wave(0.2, 2, around=0.8)))
    return animate(rig, (62, -176), idle, walk=dict(tail=swing(20), legs=swing(12, 2), body=move(turn=wave(4, lag=0.2, around=10))), asleep=dict(beam=move(alpha=0), helmet=move(y=8, turn=8), near_claw=move(turn=-50), far_claw=move(turn=46)),
                   fidget=dict(near_claw=move(turn=[0, 40, 28, 40, 0]), helmet=move(y=[0, -10, -10, 0], turn=[0, -10, 8, 0])),
                   skill=dict(body=move(turn=[0, 30, 34, 30, -10, 0]), near_claw=swing(50, 6), far_claw=swing(40, 6, 0.5), legs=swing(14, 8), spoil=flung(10, -80, 0.2, 120)))


SWIMMERS = {2: paddlebug(), 8: whorl(), 9: clasp(), 10: dredge()}
