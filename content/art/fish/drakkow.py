"""Drakkow: a round newt with tiny wings, very pleased with itself."""

from kit import *

LINE = 6
FEET = 200  # Below the middle of its stage.


def build(puppet, rare=False, female=False):
    """Around the ground between its feet, turned a little to the right."""
    skin, spot, frill = ("#ffc62e", "#e8921c", RED) if rare else ("#9a5fb5", "#74408f", CORAL)

    def freckled(*places):
        return [circle(*place).flat(spot) for place in places]

    crest = taper((-90, -70, 92), (-160, -74, 80), (-200, -122, 58), (-196, -184, 14))
    tail = taper((-80, -58, 78), (-152, -60, 56), (-190, -112, 34), (-190, -164, 8))
    puppet.part("tail", crest.paint(frill, width=LINE, shine=0), tail.paint(skin, width=LINE, marks=freckled((-150, -62, 9), (-182, -98, 7))), pivot=(-84, -60), parent="body")
    wing = path("M0 0C6-34 34-60 70-62C64-50 64-42 68-32C56-32 50-26 50-14C38-18 30-12 26 2Z")
    for name, side in ("far_wing", 1), ("near_wing", -1):
        ribs = path("M8-6L52-46M14-4L42-22").at(100 * side, -176, flip=side < 0).stroke(WHITE, 4, 0.5)
        puppet.part(name, wing.at(100 * side, -176, flip=side < 0).ink(frill, width=LINE, marks=ribs), pivot=(102 * side, -176), parent="body")
    belly = [ellipse(14, -78, 86, 92).flat("#ffe9c2"), [path(f"M-56 {y}Q14 {y + 20} 84 {y}").stroke("#e0b57e", 4) for y in (-116, -84, -52)]]
    trunk = blob((0, -250), (92, -210), (132, -100), (96, -20), (0, -6), (-96, -20), (-132, -100), (-92, -210))
    puppet.part("body", trunk.paint(skin, width=LINE, marks=[belly, freckled((-106, -92, 11), (-92, -56, 8), (116, -84, 7))], shine=0), pivot=(0, 0))
    for name, x in ("near_foot", -62), ("far_foot", 70):
        toes = union(ellipse(x, -20, 38, 18), *(circle(x + dx, -13, 12) for dx in (-26, 0, 26)))
        puppet.part(name, toes.paint(skin, shine=0), pivot=(x, -10))
    for name, side in ("near_arm", -1), ("far_arm", 1):
        x = 8 + 98 * side
        hand = union(taper((x, -158, 36), (x - 6 * side, -128, 32), (x - 30 * side, -110, 28)), *(circle(x - dx * side, y, 8) for dx, y in ((44, -118), (46, -105), (36, -96))))
        puppet.part(name, hand.paint(skin, width=5, shine=0), pivot=(x, -160), parent="body")
    for name, side in ("near_gills", -1), ("far_gills", 1):
        plumes = [petal(8 + 92 * side, -276, length, 36, turn * side).paint(frill, width=LINE, shine=0) for turn, length in ((104, 66), (68, 78), (32, 76))]
        puppet.part(name, plumes, pivot=(8 + 92 * side, -276), parent="head")
    skull = blob((8, -352), (92, -326), (126, -256), (90, -196), (8, -182), (-74, -196), (-110, -256), (-76, -326))
    puppet.part("sail", path("M-22-340C-26-372-6-396 26-398C18-386 20-378 24-372C36-376 46-372 52-366L40-336Z").paint(frill, width=LINE, shine=0), pivot=(8, -340), parent="head")
    puppet.part("head", skull.paint(skin, width=LINE, marks=freckled((44, -328, 10), (72, -312, 6), (16, -334, 5))), cheeks(18, -242, 150, 17),
                circle(6, -258, 3).flat(INK).mirrored(18), female and flower(-54, -330, 28, "#ff9ec0"), pivot=(8, -196), parent="body")
    lashes = female and path("M-46-284l-12-6M-42-292l-9-10").stroke(PUPIL, 4).mirrored(18)
    lids = [rect(x - 19, -304, 38, 22).flat(skin) + line((x - 18, -282), (x + 18, -282)).stroke(PUPIL, 5) for x in (-28, 64)]
    puppet.part("eyes", eyes(18, -277, 92, 15), lids, lashes, parent="head", happy=eyes(18, -279, 92, 16, "happy") + lashes)
    smirk = path("M-26-238Q18-208 66-242M60-249l12 11").stroke(INK, 5.5) + polygon((36, -226), (50, -231), (46, -215), radius=2).ink(WHITE, width=3.5)
    return puppet.part("mouth", smirk, parent="head", laugh=mouth(18, -234, 22, "laugh"))


def idle(flaps):
    return dict(
        body=breathe(0.02), head=move(turn=wave(3, lag=0.15)), sail=move(turn=wave(6, lag=0.35)), tail=move(turn=wave(7, lag=0.3)),
        near_wing=move(turn=wave(18, flaps)), far_wing=move(turn=wave(-18, flaps)),
        near_gills=move(turn=wave(6, 2, 0.3)), far_gills=move(turn=wave(-6, 2, 0.3)),
        near_arm=move(turn=wave(6, 2)), far_arm=move(turn=wave(-6, 2, 0.25)),
    )


SECTIONS = {
    "wait": (2.4, idle(6) | dict(eyes=move(show={0: "rest", 0.55: "happy", 0.8: "rest"}))),
    "talk": (1.2, idle(3) | dict(mouth=move(show=["laugh", "rest"] * 3))),
    "walk": (0.8, idle(3) | dict(root=move(turn=wave(4), y=hops(8, 2)), near_foot=move(y=[0, -18, 0, 0, 0]), far_foot=move(y=[0, 0, 0, -18, 0]))),
    "happy": (0.9, idle(5) | dict(
        root=move(y={0.2: 0, 0.55: (-54, ease_out), 0.88: (0, ease_in)}, squash={0: 0, 0.16: 0.1, 0.32: -0.07, 0.85: 0, 0.93: 0.07, 1: 0}),
        eyes=move(show="happy"), mouth=move(show="laugh"), near_arm=move(turn=[20, 130, 130, 20]), far_arm=move(turn=[-20, -130, -130, -20]),
    )),
}


def drakkow(rare=False, female=False, label="wait", t=0):
    """A still around the ground between its feet, about 430 by 400. The rare one is golden."""
    return build(Puppet(), rare, female).pose(SECTIONS[label][1], t=t)


rig = build(Rig("drakkow", 480, 2 * FEET + 40, origin=(240, 2 * FEET + 20))).shadow("drakkow", 290, 48, y=-4)
for label, (seconds, moves) in SECTIONS.items():
    rig.section(label, seconds, moves)
