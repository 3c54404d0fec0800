"""The support creatures that walk about on the shore, and the keepsakes that draw them."""

from art.common.emblems import coin
from art.zelkies.build import LEAP, WADDLE, add_eyes, add_face, animate, creature, flung, swing
from kit import *

BRASS, FUR, OTTER, BILL, DOWN = "#e8b23c", "#b98a62", "#96603c", "#ff9c3a", "#ffe066"


def feet(rig, colour, apart, length=15):
    for name, x in ("far_foot", apart / 2), ("near_foot", -apart / 2):
        rig.part(name, ellipse(x + 4, -6, length, 8).ink(colour, width=4), pivot=(x, -14))


STEPS = {name: move(x=wave(9, lag=lag), y=lambda t, lag=lag: min(0, wave(-8, lag=lag - 0.25)(t))) for name, lag in (("near_foot", 0), ("far_foot", 0.5))}


def firefly_lantern():
    """Hangs from (0, 0)."""
    firefly = [ellipse(-4, 27, 4, 2.5, 30).flat(WHITE), ellipse(4, 27, 4, 2.5, -30).flat(WHITE), circle(0, 33, 5).flat(ORANGE)]
    return group(circle(0, 6, 7).stroke(INK, 3.5), rect(-15, 14, 30, 34, 11).paint(glassy(YELLOW), width=4, marks=firefly, shade=0, shine=0),
                 rect(-12, 10, 24, 8, 3).ink(BARK, width=3.5), rect(-11, 45, 22, 7, 3).ink(BARK, width=3.5))


def zapling():
    def withe(side, reach, fall):
        spine = (side * 6, -126), (side * reach * 0.6, -142), (side * reach, -122), (side * (reach + 6), fall)
        return taper(*((*point, width) for point, width in zip(spine, (14, 22, 22, 5)))).paint(GREEN if reach > 50 else LEAF, width=4, shine=0, marks=curve(*spine).stroke(PINE, 2.5, 0.5))

    rig = creature(1)
    rig.part("left_withes", withe(-1, 54, -66), withe(-1, 38, -80), pivot=(0, -126), parent="body")
    rig.part("right_withes", withe(1, 52, -92), withe(1, 36, -96), pivot=(0, -126), parent="body")
    feet(rig, BARK, 28)
    rig.part("arm", curve((20, -46), (46, -48), (68, -70)).tube(WOOD, 7, width=4), pivot=(22, -46), parent="body")
    rig.part("light", glow(70, -40, 44, YELLOW), parent="lantern")
    rig.part("lantern", firefly_lantern().at(70, -72), pivot=(70, -70), parent="arm")
    grain = path("M-18-34q4 8 0 16M4-28q3 6 0 12M18-38q3 8 0 14").stroke(BARK, 3, 0.6)
    rig.part("body", blob((0, -124), (28, -104), (30, -56), (28, -16), (0, -12), (-28, -16), (-30, -56), (-28, -104)).paint("#d39a5c", marks=grain), pivot=(0, -6))
    rig.part("twig", curve((-24, -48), (-38, -44), (-44, -32)).tube(WOOD, 6, width=4), pivot=(-24, -48), parent="body")
    rig.part("sprout", leaf(0, -134, 34, 24), leaf(0, -134, 26, -40), pivot=(0, -134), parent="crown")
    rig.part("crown", scallop(0, -118, 34, 17, 8).paint(LEAF, width=4), pivot=(0, -110), parent="body")
    add_face(rig, 3, -74, 30)
    rig.part("fireflies", [glow(x, y, 14, YELLOW) + circle(x, y, 4).flat(WHITE) for x, y in ((44, -110), (84, -130), (96, -92))], hidden=True)
    idle = dict(left_withes=swing(4, lag=0.2), right_withes=swing(-4, lag=0.3), sprout=swing(8, lag=0.3), lantern=swing(9, lag=0.15), light=move(alpha=wave(0.25, 2, around=0.75)))
    animate(rig, (50, -160), idle, walk=WADDLE | STEPS | dict(lantern=swing(18, lag=0.25), twig=swing(20)), shadow=84,
            fidget=dict(crown=move(turn=shake(14, 3)), left_withes=move(turn=shake(20, 3)), right_withes=move(turn=shake(20, 3)), twig=move(turn=[0, 70, 40, 70, 0])),
            skill=LEAP | dict(arm=move(turn=[0, 14, -44, -44, 0]), lantern=move(turn=[0, -14, 60, 36, 0]), light=move(scale=[1, 1, 2, 1.8, 1], alpha=1),
                              left_withes=move(turn=[0, -8, 30, 10, 0]), right_withes=move(turn=[0, 8, -30, -10, 0]), fireflies=flung(-10, -60, turn=90)),
            asleep=dict(arm=move(turn=20), lantern=move(turn=-20), light=move(alpha=0.3), sprout=move(turn=30)))
    rig.section("move-before", 0.3, idle, body=move(squash=[0, 0.16, 0], turn=[0, -8, 0]))
    return rig.section("move-after", 0.5, body=move(turn=shake(12, 1.5)), lantern=move(turn=shake(-34, 1.5)), sprout=move(turn=shake(24, 2)))


def coin_purse():
    bag = path("M-18-16C-40 6-34 28 0 28C34 28 40 6 18-16Z").paint(RED, width=4, marks=[circle(x, y, 3).flat(CREAM) for x, y in ((-14, 4), (2, 14), (16, 2), (0, -4), (-18, 18), (20, 18))])
    return group(bag, circle(-5, -25, 5).ink(GOLD, width=3), circle(5, -25, 5).ink(GOLD, width=3), rect(-23, -21, 46, 9, 4).ink(GOLDEN, width=3.5))


def tuppence():
    rig = creature(6)
    rig.part("tail", curve((-36, -24), (-62, -22), (-76, -40), (-70, -60)).tube("#f0a9a0", 5, width=3.5), pivot=(-36, -24), parent="body")
    feet(rig, "#f0a9a0", 38)
    for name, x in ("left_ear", -26), ("right_ear", 30):
        rig.part(name, circle(x, -112, 17).ink(FUR, marks=circle(x, -110, 9).flat("#f0a9a0")), pivot=(x * 0.8, -100), parent="body")
    rig.part("body", blob((2, -116), (40, -92), (48, -40), (30, -10), (-28, -10), (-46, -40), (-36, -92)).paint(FUR, marks=[ellipse(6, -26, 30, 30).flat(CREAM), ellipse(8, -68, 17, 12).flat(CREAM)]), pivot=(0, -6))
    rig.part("whiskers", path("M26 0L46-5M26 5L45 8").stroke(INK, 2.5).mirrored().at(8, -72), parent="body")
    add_face(rig, 8, -82, 36, resting="cat")
    rig.part("nose", ellipse(8, -76, 6, 4.5).ink(PINK, width=2.5), parent="body")
    for name in "first", "second", "third":
        rig.part(name, coin().at(12, -56, 0.26), hidden=True)
    rig.part("purse", coin_purse().at(12, -30, 0.78), circle(-12, -42, 8).ink(FUR, width=3.5).mirrored(12), pivot=(12, -48), parent="body")
    return animate(rig, (52, -132), dict(tail=swing(10, lag=0.2), nose=move(y=wave(1, 6)), whiskers=swing(3, 6), purse=swing(3)), shadow=104,
                   walk=WADDLE | STEPS | dict(purse=swing(12, lag=0.2)), asleep=dict(left_ear=move(turn=-22), right_ear=move(turn=22), tail=move(turn=-30)),
                   fidget=dict(purse=move(turn=shake(22, 5), y=[0, -8, -8, 0]), left_ear=move(turn=shake(20, 4)), right_ear=move(turn=shake(-20, 4))),
                   skill=LEAP | dict(purse=move(squash=shake(0.25, 3)), first=flung(-70, -100, turn=200), second=flung(6, -136, 0.38, 160), third=flung(68, -92, 0.34, -200)))


def whistle(colour=SILVER):
    """Blown from the left."""
    return group((rect(-30, -16, 40, 13, 3) | circle(10, 1, 17)).paint(colour, width=3.5), rect(-6, -18, 9, 7, 2).flat(INK), circle(10, 1, 6).stroke(darker(colour), 3))


def marshal():
    rig = creature(7)
    feet(rig, BILL, 30, 17)
    rig.part("body", blob((30, -66), (42, -36), (18, -10), (-24, -12), (-48, -38), (-58, -68, 0), (-28, -60)).paint(DOWN),
             path("M-10-68Q4-40 24-44Q34-52 32-68").stroke(RED, 4), pivot=(0, -6))
    rig.part("wing", path("M0-52C-14-62-34-52-40-42C-34-20 4-18 0-52Z").paint(GOLD, width=4, shine=0), pivot=(-2, -48), parent="body")
    rig.part("head", circle(12, -96, 35).paint(DOWN), cheeks(18, -84, 48, 6), pivot=(10, -66), parent="body")
    cap = group(path("M-22 0L-28-18Q0-34 28-18L22 0Z").paint(NAVY, width=4, marks=rect(-30, -7, 60, 7).flat(WHITE), shine=0), path("M-4 0H24L38 6Q14 10-4 0Z").ink(SLATE, width=4), star(4, -16, 6).flat(GOLD))
    rig.part("cap", cap.at(6, -122, turn=-10), pivot=(6, -122), parent="head")
    add_eyes(rig, 20, -98, 28, 5.5, "head")
    rig.part("whistle", whistle().at(58, -76, 0.62), pivot=(38, -82), parent="head")
    rig.part("bill", blob((12, -84), (24, -92), (46, -86), (40, -77), (22, -76)).paint(BILL, width=3.5, shine=0, marks=line((16, -83), (46, -84)).stroke(INK, 2)), parent="head")
    rig.part("blast", path("M74-104L80-122M84-94L100-104M88-80H106").tube(WHITE, 4, width=2.5), pivot=(60, -80), hidden=True, parent="head")
    return animate(rig, (56, -146), dict(head=swing(3, lag=0.2), wing=swing(4)), shadow=96,
                   walk=STEPS | dict(body=move(y=hops(6, 2), turn=wave(8)), wing=swing(22, 2), head=swing(-6, lag=0.1)),
                   fidget=dict(wing=move(turn=[0, 96, 104, 96, 0]), body=move(turn=[0, -8, -8, 0]), cap=move(y=[0, -8, 0, 0, 0])),
                   asleep=dict(head=move(turn=14, y=5), cap=move(turn=16, x=6, y=6)),
                   skill=LEAP | dict(head=move(turn=[0, 12, -20, -16, 0], scale=[1, 1.12, 1, 1, 1]), wing=swing(45, 5, around=30), cap=move(y=[0, 0, -26, -10, 0, 0], turn=shake(20, 2)),
                                     blast=move(show={0: None, 0.3: "rest", 0.85: None}, scale=wave(0.15, 8, around=1))))


def gildback():
    hide = "#9cc46a"
    rig = creature(11)
    for name, xs, colour in ("far_foot", (-26, 34), darker(hide, 0.15)), ("near_foot", (-46, 14), hide):
        rig.part(name, [rect(x - 12, -36, 25, 35, 10).ink(colour, width=4, marks=[circle(x + dx, -3, 3.5).flat(CREAM) for dx in (1, 8)]) for x in xs])
    rig.part("tail", petal(-62, -32, 26, 16, -105).ink(hide, width=4), pivot=(-62, -32), parent="body")
    rig.part("head", (taper((30, -40, 28), (54, -54, 26), (60, -72, 26)) | ellipse(64, -82, 28, 25)).paint(hide, width=4), pivot=(34, -42), parent="body")
    add_face(rig, 68, -86, 26, "head")
    plates = [polygon(*(polar(21, 60 * i, x, y) for i in range(6)), radius=4).ink(lighter(BRASS, 0.3), "#a8701c", 3.5) for x, y in ((-14, -72), (-50, -54), (22, -54), (-50, -94), (22, -94), (-14, -113))]
    rivets = [circle(x, -31, 2.5).flat(BROWN) for x in range(-62, 44, 16)]
    rig.part("body", path("M-70-34C-72-132 44-132 42-34Z").paint(BRASS, marks=plates), rect(-78, -40, 128, 18, 9).paint(GOLDEN, width=4, shine=0, marks=rivets), pivot=(-10, -10))
    rig.part("gleam", sparkle(-40, -94, 15, WHITE, GOLD), parent="body")
    for name in "first", "second", "third":
        rig.part(name, coin().at(-14, -104, 0.26), hidden=True)
    return animate(rig, (62, -128), dict(head=swing(4, lag=0.2), tail=swing(12), gleam=move(scale={0.2: 0, 0.35: 1, 0.5: 0}, turn=spin(0.5))), shadow=150,
                   walk=STEPS | dict(body=move(y=hops(3, 2), turn=wave(2)), head=move(x=wave(4, 2))),
                   fidget=dict(head=move(x=[0, -20, -20, 6, 0], y=[0, 14, 14, -8, 0]), tail=move(turn=shake(30, 5))), asleep=dict(head=move(turn=30, x=-10), body=move(y=12), gleam=move(scale=0)),
                   skill=dict(body=move(turn=shake(12, 4), y=[0, 8, -16, -10, 0]), gleam=move(scale=[0, 2, 1, 2, 0]), first=flung(-60, -60, turn=200), second=flung(0, -94, 0.4, 160), third=flung(56, -70, 0.35, -200)))


def swimming_cap():
    """Its rim is centred on (0, 0)."""
    dome = path("M-38 6C-44-50 44-50 38 6Q0-12-38 6Z").paint("#ff7f9f", width=4, marks=path("M-40-2Q0-20 40-2").stroke(WHITE, 5))
    return dome + flower(-22, -24, 13, WHITE) + flower(14, -30, 8, YELLOW, CORAL)


def ottoline():
    rig = creature(12)
    rig.part("tail", taper((-16, -24, 30), (-50, -16, 22), (-80, -32, 6)).paint(OTTER, shine=0), pivot=(-16, -24), parent="body")
    feet(rig, darker(OTTER, 0.2), 34, 16)
    rig.part("far_arm", line((26, -74), (42, -54)).tube(OTTER, 12, width=4), pivot=(26, -74), parent="body")
    rig.part("body", blob((2, -104), (28, -80), (35, -32), (20, -9), (-20, -9), (-35, -32), (-24, -80)).paint(OTTER, marks=ellipse(6, -46, 20, 34).flat("#f3d9b0")), pivot=(0, -6))
    rig.part("near_arm", line((-20, -72), (-34, -50)).tube(OTTER, 12, width=4), pivot=(-20, -72), parent="body")
    rig.part("head", circle(-32, -116, 8).ink(OTTER, width=4).mirrored(4), ellipse(4, -112, 39, 32).paint(OTTER, marks=ellipse(8, -96, 32, 20).flat("#f3d9b0"), shine=0),
             swimming_cap().at(4, -126, 0.95), path("M30 0L46-3M30 5L45 9").stroke(INK, 2.5).mirrored().at(6, -101), pivot=(4, -84), parent="body")
    add_face(rig, 8, -110, 36, "head", "cat")
    rig.part("nose", blob((1, -108), (15, -108), (8, -100)).flat(PUPIL), parent="head")
    rig.part("spray", [drop(0, -60, 6).paint(SKY, width=3, shade=0).at(turn=turn).at(0, -80) for turn in (-80, -40, 0, 40, 80)], pivot=(0, -80), hidden=True)
    return animate(rig, (54, -160), dict(tail=swing(7, lag=0.2), head=swing(3, lag=0.15), near_arm=swing(5), far_arm=swing(-5)), shadow=100,
                   walk=WADDLE | STEPS | dict(near_arm=swing(28), far_arm=swing(28, lag=0.5), tail=swing(14, 2)), asleep=dict(head=move(turn=12, y=5), near_arm=move(turn=-70), far_arm=move(turn=60)),
                   fidget=dict(near_arm=move(turn=spin(2)), far_arm=move(turn=spin(-2)), body=move(turn=wave(6, 2))),
                   skill=dict(root=move(y={0.2: 0, 0.48: (-56, ease_out), 0.75: (0, ease_in)}), body=move(squash=LEAP["body"]["squash"], turn=[0, 8, -14, 10, 0]),
                              near_arm=move(turn=[0, -20, 110, 100, 0]), far_arm=move(turn=[0, 20, -110, -100, 0]), tail=move(turn=[0, 10, -40, 20, 0]), spray=flung(0, -20, 0.35) | move(scale={0.35: 0.6, 1: (1.5, ease_out)})))


WALKERS = {1: zapling(), 6: tuppence(), 7: marshal(), 11: gildback(), 12: ottoline()}
