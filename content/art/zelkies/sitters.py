"""The support creatures that keep to one spot."""

from art.zelkies.build import LEAP, add_eyes, add_mouth, animate, creature, flung, swing
from kit import *

FROG, COAL, COPPER = "#6fb84a", "#3c4260", "#4fa896"


def quaver(x, y, colour):
    return (ellipse(x, y, 8, 6, -20) | rect(x + 4, y - 26, 4, 26) | polygon((x + 4, y - 27), (x + 18, y - 19), (x + 4, y - 17))).ink(colour, width=2.5)


def apple(x, y):
    return leaf(x, y - 10, 15, 50) + blob((x, y - 9), (x + 11, y - 11), (x + 13, y + 3), (x, y + 13), (x - 13, y + 3), (x - 11, y - 11)).paint(RED, width=3.5)


def dozewood():
    rig = creature(3)
    bough = curve((-30, -90), (-58, -116), (-56, -150)) | curve((-54, -112), (-40, -134), (-20, -152))
    rig.part("bough", bough.tube(BARK, 9, width=4), scallop(-38, -166, 44, 22, 9).paint(LEAF, width=4), pivot=(-34, -92), parent="body")
    for name, x, y in ("left_fruit", -76, -134), ("top_fruit", -36, -170), ("right_fruit", 0, -142):
        rig.part(name, apple(x, y), pivot=(x, y - 12), parent="bough")
    grain = path("M-36-84q-5 16 0 30M44-80q5 14 0 26M-30-30q-2 12-8 20M4-22v16M36-30q2 12 8 20").stroke(BARK, 3.5, 0.7)
    stump = path("M-50-100C-46-50-52-24-76-6Q-60 4-38-6Q-20 6 2-4Q24 6 42-6Q62 4 78-6C54-24 50-50 52-100Z")
    rings = ellipse(1, -101, 34, 9).stroke(WOOD, 3) + ellipse(1, -101, 16, 4).stroke(WOOD, 3)
    toadstool = rect(60, -34, 8, 20, 3).ink(CREAM, width=3) + path("M49-32C49-54 79-54 79-32Z").ink(CORAL, width=3.5, marks=circle(60, -42, 3).flat(WHITE) + circle(71, -37, 2.5).flat(WHITE))
    rig.part("body", toadstool, stump.paint(WOOD, marks=[grain, scallop(-56, -8, 26, 16).flat(GREEN)], shine=0), ellipse(1, -101, 51, 16).ink(SAND, marks=rings), cheeks(6, -50, 58, 8), pivot=(0, 0))
    awake = {kind: eyes(6, -62, 36, 6.5, kind) for kind in ("open", "happy", "shut", "wide")}
    rig.part("eyes", awake["shut"], parent="body", **awake)
    add_mouth(rig, 6, -47, 7, "body")
    rig.part("bubble", circle(30, -50, 13).ink(clear(ICE, 0.75), WHITE, 2.5), pivot=(18, -52), parent="body")
    idle = dict(bough=swing(3, lag=0.2), left_fruit=swing(10, lag=0.35), right_fruit=swing(10, lag=0.45), bubble=move(scale=wave(0.45, around=0.65)), eyes=move(sy=1))
    popped = dict(bubble=move(show=None))
    harvest = dict(body=move(squash=shake(0.16, 4)), bough=move(turn=shake(16, 5))) | popped | {
        name: move(y={start: 0, start + 0.3: (fall, ease_in)}, x={start: 0, start + 0.3: dx}, alpha={start + 0.25: 1, start + 0.32: 0})
        for name, start, dx, fall in (("left_fruit", 0.25, -12, 120), ("top_fruit", 0.55, -20, 150), ("right_fruit", 0.4, 80, 126))
    }
    animate(rig, (52, -134), idle, skill=harvest, shadow=170, fidget=popped | dict(body=move(squash=[0, -0.12, -0.14, 0.06, 0]), mouth=move(show="oh", scale=[0.6, 1.7, 1.8, 0.6])))
    rig.section("stand-wait", 2.4, idle, popped, body=breathe(), eyes=move(show="open") | blink())
    return rig.section("stand-skill", 1.5, idle, popped, LEAP, bough=move(turn=shake(16, 4)), eyes=move(show="happy"), mouth=move(show="laugh"))


def envelope():
    return rect(-20, -13, 40, 26, 4).ink(WHITE, width=3.5, marks=line((-20, -13), (0, 3), (20, -13)).stroke(INK, 2.5)) + circle(0, 3, 4.5).flat(RED)


def rummage():
    rig = creature(4)
    rig.part("post", rect(-9, -60, 18, 60, 3).paint(WOOD, shine=0), grass(-14, 0, 0.5), grass(18, 0, 0.4))
    rig.part("flag", line((-30, -70), (-58, -92)).tube(SILVER, 3, width=3), polygon((-58, -92), (-48, -84), (-58, -70), (-69, -79)).ink(YELLOW, width=3.5), pivot=(-30, -70), parent="box")
    rig.part("box", path("M-42-46V-76Q-42-98-20-98H28V-46Z").paint(RED, marks=rect(-44, -60, 80, 6).flat(CREAM)), path("M12-46V-78C12-104 48-104 48-78V-46Z").ink(darker(RED, 0.7)), pivot=(0, -46))
    rig.part("letter", envelope().at(38, -66, 0.9, -16), parent="box")
    rig.part("legs", path("M-8-112V-98h8M6-112V-98h8").stroke(INK, 4), parent="body")
    rig.part("tail", petal(-18, -124, 62, 20, -68).ink(TEAL, width=4), petal(-18, -122, 66, 20, -82).ink(BLUE, width=4), pivot=(-18, -124), parent="body")
    rig.part("body", ellipse(0, -130, 30, 23, -20).paint(COAL, marks=ellipse(14, -116, 22, 18).flat(WHITE), shine=0), pivot=(0, -98), parent="box")
    rig.part("wing", path("M8-138C-6-150-26-136-38-120C-16-112 10-118 8-138Z").ink(BLUE, width=3.5, marks=ellipse(0, -138, 14, 10).flat(WHITE)), pivot=(4, -136), parent="body")
    rig.part("head", polygon((36, -170), (62, -160), (36, -153), radius=3).ink(GOLD, width=3.5), [petal(12, -176, 20, 10, turn).ink(COAL, width=3) for turn in (-50, -15)],
             circle(18, -162, 23).paint(COAL, marks=[circle(24, -164, 12).flat(WHITE), ellipse(14, -149, 6, 3.5).flat(BLUSH)]), pivot=(12, -144), parent="body")
    add_eyes(rig, 25, -164, 0, 5.5, "head")
    return animate(rig, (56, -192), dict(tail=swing(7, 2), head=move(turn={0.2: 0, 0.26: 12, 0.5: 12, 0.56: -8, 0.8: -8, 0.86: 0})), shadow=90,
                   fidget=dict(body=move(turn=[0, 40, 28, 44, 28, 0]), tail=move(turn=shake(18, 5)), letter=move(turn=shake(14, 5))), asleep=dict(head=move(turn=20, y=6), tail=move(turn=-16)),
                   skill=LEAP | dict(wing=swing(48, 6, around=36), box=move(turn=shake(6, 4)), flag=move(turn={0.3: 0, 0.5: (50, overshoot), 0.9: 50, 1: 0}),
                                     letter=move(x=[0, -6, 30, 36, 0], y=[0, 0, -50, -60, 0], turn=[0, 0, 30, 20, 0], scale=[1, 1, 1.5, 1.5, 1])))


def bellowsby():
    rig = creature(5)
    rig.part("seat", rock(0, 0, 1).at(scale=(1.1, 0.42)), lily_pad(0, -28, 70).at(scale=(1, 0.8), about=(0, -28)))
    haunch = ellipse(-50, -52, 19, 27, -24).paint(darker(FROG, 0.08), shine=0) + ellipse(-56, -28, 22, 8).ink(FROG, width=4)
    rig.part("legs", haunch.mirrored(), parent="body")
    spots = [circle(x, y, r).flat(darker(FROG, 0.2)) for x, y, r in ((-42, -92, 5), (46, -98, 4), (2, -126, 4), (-48, -76, 3))]
    rig.part("body", (blob((0, -132), (48, -116), (54, -70), (36, -30), (-36, -30), (-54, -70), (-48, -116)) | circle(-26, -134, 18) | circle(30, -134, 18)).paint(FROG, marks=spots),
             circle(-25, -134, 12).flat(CREAM).mirrored(2), cheeks(2, -108, 80, 8), pivot=(0, -28))
    add_eyes(rig, 2, -134, 54, 6.5, "body")
    pleats = [polygon((x, -92), (x + 6, -98), (x + 12, -92), (x + 12, -52), (x + 6, -46), (x, -52)).ink(CREAM if i % 2 else CORAL, width=3) for i, x in enumerate(range(-28, 32, 12))]
    rig.part("throat", pleats, pivot=(2, -76), parent="body")
    for name, side in ("left_hand", -1), ("right_hand", 1):
        keys = [circle(2 + side * 36, y, 2.5).flat(CREAM) for y in (-86, -78)]
        rig.part(name, rect(-5 + side * 36, -96, 14, 48, 5).ink(RED, width=3.5, marks=keys), circle(2 + side * 43, -62, 9).ink(FROG, width=3.5), parent="body")
    rig.part("mouth", path("M-26-112Q2-98 30-112").stroke(INK, 4), parent="body", laugh=mouth(2, -113, 11, "laugh"), oh=mouth(2, -113, 8, "oh"), flat=path("M-20-109H24").stroke(INK, 4))
    for name, colour in ("low", VIOLET), ("high", YELLOW):
        rig.part(name, quaver(0, -130, colour), hidden=True)

    def playing(amount, cycles):
        return dict(throat=move(sx=wave(amount, cycles, around=1)), left_hand=move(x=wave(-30 * amount, cycles)), right_hand=move(x=wave(30 * amount, cycles)))

    return animate(rig, (62, -168), playing(0.12, 1), shadow=160, fidget=playing(0.3, 2) | dict(body=swing(6, 2), high=flung(66, -44, 0.2, 20)),
                   skill=playing(0.55, 3) | dict(body=move(turn=wave(8, 1.5), squash=wave(0.07, 3)), low=flung(-74, -50, 0.2, -20), high=flung(66, -66, 0.4, 20)))


def vane_arrow():
    return group(line((-54, 0), (54, 0)).tube(COPPER, 4, width=3.5), polygon((48, -13), (76, 0), (48, 13), radius=3).ink(GOLDEN, width=3.5),
                 polygon((-40, 0), (-54, -14), (-76, -14), (-64, 0), (-76, 14), (-54, 14)).ink(GOLDEN, width=3.5))


def vane_post():
    cups = line((-30, -56), (30, -56)).tube(COPPER, 3, width=3) + circle(-32, -56, 7).ink(GOLD, width=3).mirrored()
    return group(line((0, -20), (0, -92)).tube(COPPER, 6, width=4), cups, circle(0, -56, 8).paint(COPPER, width=3.5), polygon((-30, 0), (-16, -30), (16, -30), (30, 0), radius=6).paint(STONE))


def gale():
    def wings(colour, *turns):
        return [petal(6, -134, 66, 27, turn).ink(clear(colour, 0.9), width=3.5, marks=path("M0 0V-56M0-22l-8-10M0-34l8-10").at(6, -134, turn=turn).stroke(WATER, 2)) for turn in turns]

    rig = creature(13)
    rig.part("post", vane_post())
    rig.part("arrow", vane_arrow().at(0, -90), pivot=(0, -90))
    rig.part("far_wings", wings(SKY, -34, 4), pivot=(6, -134), parent="body")
    rig.part("tail", taper((-6, -122, 20), (-44, -122, 15), (-80, -138, 10)).paint(BLUE, width=4, shine=0, marks=[line((x, -150), (x - 3, -108)).stroke(NAVY, 4) for x in (-24, -40, -55, -68)]), pivot=(-6, -122), parent="body")
    rig.part("scarf", path("M20-132Q0-112-26-108L-18-100L-24-92Q10-98 26-118Z").ink(RED, width=3), pivot=(22, -124), parent="body")
    rig.part("body", path("M0-110l-6 16M14-110l4 16").stroke(INK, 4), ellipse(6, -122, 21, 16).paint(TEAL, width=4), pivot=(6, -94))
    rig.part("near_wings", wings(ICE, -62, -22), pivot=(6, -134), parent="body")
    goggles = circle(30, -148, 13).ink(WHITE, width=3.5).mirrored(42)
    rig.part("head", ellipse(42, -136, 26, 22).paint(TEAL, width=4, shine=0), goggles, cheeks(42, -130, 34, 5), pivot=(24, -126), parent="body")
    add_eyes(rig, 43, -148, 24, 5.5, "head")
    add_mouth(rig, 43, -128, 5.5, "head")
    rig.part("gust", path("M-70-60H10C34-60 30-88 12-80M-50-40H40C62-40 60-16 44-22").tube(WHITE, 4, WATER, 2).at(-20, -20), hidden=True)

    def flutter(degrees, beats):
        return dict(near_wings=swing(degrees, beats), far_wings=swing(-degrees, beats), scarf=swing(8, max(2, beats // 2)))

    return animate(rig, (62, -186), flutter(6, 4) | dict(tail=swing(5, lag=0.2), arrow=move(sx=wave(0.06, around=0.94))), shadow=84,
                   fidget=flutter(18, 12) | dict(body=move(y=[0, -22, -16, -24, 0])), asleep=dict(near_wings=move(turn=-20), far_wings=move(turn=-44), head=move(turn=14)),
                   skill=flutter(22, 11) | dict(body=move(y=[0, 4, -36, -40, -30, 0], turn=[0, 8, -16, 10, 0]), arrow=move(sx=wave(1, 3, -0.25)), gust=flung(60, 0, 0.25)))


SITTERS = {3: dozewood(), 4: rummage(), 5: bellowsby(), 13: gale()}
