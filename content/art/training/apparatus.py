"""The apparatus of each training: its animation, its icons, and where everyone stands around it.

Each is drawn by its foot. Its `struck(force)` is the reaction to a hit, and `triumph(grade)` the loop of a result.
"""

from art.interface.help_props import flour_sack
from kit import *

GROUND = 462  # On the screen, from the bottom.
FISH_Y = GROUND + 68
FROST = "#bfeaf7"

# The apparatus's x, then where the fish starts and where it hits.
CHARGE = 618, (350, FISH_Y), (436, FISH_Y + 16)
SPRING = 586, (540, FISH_Y), (548, FISH_Y + 112)
SHOVE = 606, (366, FISH_Y), (420, FISH_Y)
JUGGLE = 628, (380, FISH_Y), (490, FISH_Y + 130)


def stage(number, shadow=100):
    rig = Rig(f"training_{number}", 480, 1000)
    rig.part("shadow", ground_shadow(0, 2, shadow))
    return rig


def finish(number, rig, layout, idle, struck, triumph, seconds=(0.6, 0.18), crown=(0, -250), portrait=None):
    """Adds the glitter of the better grades about `crown`, and declares all that belongs to the training."""
    spots = (-96, 10, 18), (84, -26, 24), (-40, -70, 14), (104, 66, 14)
    for i, (x, y, size) in enumerate(spots):
        rig.part(f"glitter{i}", sparkle(crown[0] + x, crown[1] + y, size, YELLOW, INK), hidden=True)
    rig.section("wait", 2.0, idle)
    rig.section("action", seconds[0], struck(1))
    rig.section("actionRush", seconds[1], struck(1.4))
    for grade in 1, 2, 3:
        glitter = {f"glitter{i}": move(show="rest", scale=wave(0.4, 2, i * 0.3, 0.8)) for i in range(2 * grade - 2)}
        rig.section(f"result{grade}", 1.6, triumph(grade), glitter)

    portrait = portrait or rig.pose(idle, shadow=move(show=None))
    icon(f"illust_training_l_{number}", 130, 130, portrait)
    icon(f"illust_training_ex_{number}", 200, 180, portrait)

    def point(x, y):
        return dict(x=x, y=y)

    x, start, target = layout
    file(f"json/training/training_position_{number}.json", {
        "item": point(x, GROUND),
        "hero": dict(training=point(200, 604), result=point(200, 604)),
        "bramfin": dict(training=point(*start), trainingTarget=point(*target), result=point(372, FISH_Y)),
    })


def burst(x, y, force=1):
    """Shows a hidden part, which flies off and fades."""
    return move(show="rest", x=[0, (x * force, ease_out)], y=[0, (y * force, ease_out)], scale=[0.5, (1.2, ease_out)], alpha=[1, 1, 0])


def gallows(x, height, reach):
    """A post at x with a braced arm to the left."""
    return [
        line((x, -height + 84), (x - 62, -height + 18)).tube(WOOD, 12), plank(x - 14, -height - 12, 28, height + 14),
        plank(x - reach, -height, reach + 30, 26, seed=2), circle(x, -height + 13, 4).flat(INK), rock(x, 6, 0.42, line=INK),
    ]


def sack():
    rig = stage(1)
    rig.part("frame", gallows(92, 330, 150))
    rig.part("sack", line((-18, -314), (-18, -190)).tube(ROPE, 7, width=4), flour_sack(-18, -34, 1.35), pivot=(-18, -314))
    rig.part("heap", path("M-100 4Q-60-4-40-34Q-18-62 6-32Q26-4 66 4Z").paint(WHITE), pivot=(-18, 4), hidden=True)
    rig.part("puff", [scallop(x, y, r, r * 0.8, 7).ink(WHITE, STONE, 3) for x, y, r in ((-84, -130, 24), (-70, -66, 17), (-46, -176, 13))], hidden=True)
    finish(
        1, rig, CHARGE, dict(sack=move(turn=wave(1.5))),
        lambda force: dict(sack=move(turn=shake(-15 * force, 1.5), squash=shake(-0.07, 2)), puff=burst(-16, -34, force)),
        lambda grade: dict(sack=move(turn=wave(3 * grade), sx=1.1 - 0.14 * grade), heap=move(show="rest", scale=0.2 + 0.3 * grade), puff=burst(0, -40)),
        portrait=flour_sack(0, 0, 1.35),
    )


def bell_rope():
    body = path("M-56-336C-38-352-44-424 0-426C44-424 38-352 56-336Q62-324 48-324H-48Q-62-324-56-336Z")
    bell = [circle(0, -322, 13).paint(BRONZE), body.paint(GOLD, marks=path("M-50-348H50").stroke(darker(GOLD), 5))]
    grip = rect(-12, -262, 24, 62, 12).paint(RED, width=4, marks=[line((-14, y), (14, y - 12)).stroke(CREAM, 8) for y in (-236, -212)])
    rope = [line((0, -322), (0, -190)).tube(ROPE, 7, width=4), grip, drop(0, -180, 11).paint(ROPE, width=4)]
    rig = stage(2, 70)
    rig.part("frame", gallows(128, 452, 176), ground_shadow(128, 8, 40))
    rig.part("rope", rope, pivot=(0, -322), parent="bell")
    rig.part("bell", bell, pivot=(0, -430))
    rig.part("peal", [arc(0, -372, r, -24, 24).tube(YELLOW, 5, width=3).mirrored() for r in (76, 96)], hidden=True)
    finish(
        2, rig, SPRING, dict(rope=move(turn=wave(2))),
        lambda force: dict(bell=move(turn=shake(14 * force, 1.5)), rope=move(turn=shake(-22 * force, 1.5)), peal=burst(0, 0)),
        lambda grade: dict(bell=move(turn=wave(7 * grade, 2)), rope=move(turn=wave(-9 * grade, 2, 0.1)), peal=move(show="rest", alpha=wave(0.5, 4, around=0.5))),
        seconds=(0.46, 0.1), crown=(0, -370), portrait=group(group(rope[1:]).at(0, -52), bell, circle(0, -434, 9).tube(BRONZE, 5, width=3)).at(turn=12),
    )


def rain_barrel():
    staves = [curve((x, -200), (x * 1.25, -100), (x, 4)).stroke(darker(WOOD), 3) for x in (-44, -15, 15, 44)]
    hoops = [curve((-92, y), (0, y + 14), (92, y)).tube(SLATE, 13, width=3) for y in (-154, -54)]
    rig = stage(3)
    rig.part("puddle", ellipse(0, 2, 124, 17).paint(WATER, width=4), hidden=True)
    rig.part("barrel", path("M-68-196Q-100-100-68-6Q0 12 68-6Q100-100 68-196Z").paint(WOOD, marks=[staves, hoops], shine=0),
             ellipse(0, -196, 68, 17).ink(BARK), pivot=(0, 0))
    rig.part("water", ellipse(0, -194, 55, 10).flat(WATER), lily_pad(16, -196, 20), flower(16, -206, 12), parent="barrel")
    rig.part("spray", [drop(x, y, 10).paint(SKY, width=3) for x, y in ((-52, -222), (-8, -244), (50, -226))], hidden=True)
    finish(
        3, rig, SHOVE, dict(water=move(y=wave(1.5, 2), turn=wave(2))),
        lambda force: dict(barrel=move(turn=shake(4 * force, 2)), spray=burst(0, -30, force)),
        lambda grade: dict(barrel=move(x=10 * grade, turn=wave(2 * grade, 2)), puddle=move(show="rest", scale=0.6 + 0.15 * grade), spray=burst(0, -26, grade)),
        crown=(0, -230),
    )


def juggled(number, ball, radius):
    """Something round that bounces up to the fish's tail, and is sent flying."""
    rig = stage(number, radius)
    rig.part("ball", ball, pivot=(0, -radius))
    rig.part("smack", star(-56, -236, 34, 7, 0.55).paint(YELLOW, width=4), hidden=True)

    def struck(force):
        flight = {0: 0, 0.22: (-170, ease_out), 0.3: -160, 0.6: (-250 - 70 * force, ease_out), 0.94: (0, ease_in)}
        return dict(
            ball=move(y=flight, turn=spin(), squash={0.9: 0, 0.95: 0.14, 1: 0}), shadow=move(scale=[1, 0.7, 0.5, 1]),
            smack=move(show={0: None, 0.26: "rest", 0.45: None}, scale={0.26: 0.5, 0.4: (1.2, ease_out)}),
        )

    finish(
        number, rig, JUGGLE, dict(ball=move(turn=wave(5), x=wave(4))), struck,
        lambda grade: dict(ball=move(y=hops(30 * grade * grade, 2), turn=spin(grade - 1)), shadow=move(scale=wave(0.15, 2, -0.25, 0.85))),
        seconds=(1.25, 0.66), crown=(0, -200),
    )


def pumpkin():
    lobes = [ellipse(x, -62, rx, ry).paint(ORANGE, shine=x == 0) for x, rx, ry in ((-44, 40, 54), (44, 40, 54), (0, 42, 62))]
    rosette = [polygon((34, -56), (24, -14), (38, -22), (46, -12), (50, -56)).ink(NAVY, width=3), flower(42, -60, 20, BLUE, YELLOW, petals=9)]
    return [taper((0, -112, 24), (2, -134, 15), (16, -150, 14)).paint(MOSS, width=4), lobes, leaf(-4, -122, 48, -70), rosette]


def water_wheel():
    hub = 0, -132
    paddles = [plank(-15, -254, 30, 56).at(turn=45 * i, about=hub) for i in range(8)]
    spokes = rect(-6, -216, 12, 84).around(8, *hub).ink(WOOD, width=4)
    rig = stage(5, 120)
    rig.part("wheel", paddles, spokes, circle(*hub, 82).tube(BARK, 16), pivot=hub)
    rig.part("trough", line((-46, -20), hub, (46, -20)).tube(darker(WOOD), 14), circle(*hub, 20).paint(SLATE),
             wavy(-98, 98, -46, 4, 4, -20).ink(WATER, width=4), plank(-108, -36, 216, 40))
    rig.part("spray", [drop(x, y, r).paint(SKY, width=3) for x, y, r in ((-104, -150, 10), (-80, -226, 12), (-10, -266, 9), (76, -240, 11))], hidden=True)
    finish(
        5, rig, (618, (350, FISH_Y), (410, FISH_Y + 30)), dict(wheel=move(turn=wave(2))),
        lambda force: dict(wheel=move(turn=[0, (45 if force > 1 else 90, ease_out)]), spray=burst(0, -30, force)),
        lambda grade: dict(wheel=move(turn=spin(grade * grade / 4)), spray=burst(0, -20, grade)), crown=(-10, -270),
    )


def reed_hurdles():
    def upright(x, top):
        canes = [line((x + dx, 0), (x + dx / 2, top)).tube(STRAW, 8, width=3.5) for dx in (-10, 10, 0)]
        ties = [rect(x - 17, y, 34, 12, 5).ink(CORAL, width=3) for y in range(-50, top, -90)]
        return [ellipse(x, top - 22, 11, 32).paint(BARK, width=4), leaf(x, top + 30, 56, x / 3, GREEN), canes, ties, grass(x, 8, 1, line=INK)]

    def bar(reach, y):
        return rect(-reach, y, 2 * reach, 20, 10).paint(CREAM, marks=[rect(x, y, 26, 20).flat(RED) for x in range(-reach + 18, reach, 52)])

    rig = stage(6, 140)
    rig.part("left", upright(-122, -330), pivot=(-122, 0))
    rig.part("right", upright(122, -330), pivot=(122, 0))
    rig.part("bar", bar(146, -272))
    finish(
        6, rig, (592, (584, FISH_Y), (588, FISH_Y + 112)), dict(left=move(turn=wave(0.6)), right=move(turn=wave(0.6, lag=0.2))),
        lambda force: dict(bar=move(y=hops(34 * force), turn=shake(6)), left=move(turn=shake(-2, 2)), right=move(turn=shake(2, 2))),
        lambda grade: dict(bar=move(y=hops(16 * grade * grade), turn=spin(0.5) if grade == 3 else wave(4 * grade)), left=move(turn=wave(grade)), right=move(turn=wave(-grade))),
        seconds=(0.44, 0.1), crown=(0, -330), portrait=group(upright(-76, -130), upright(76, -130), bar(104, -112)),
    )


def millstone():
    centre = 0, -96
    furrows = path("M14-122L30-186M30-118L58-168").around(6, *centre).stroke(darker(STONE), 4)
    moss = scallop(-46, -172, 40, 20, 7).flat(LEAF)
    rig = stage(7, 110)
    rig.part("edge", circle(18, -96, 96).paint(darker(STONE), shine=0), parent="body")
    rig.part("face", circle(*centre, 96).paint(lighter(STONE), marks=[furrows, moss]), circle(*centre, 30).stroke(darker(STONE), 4),
             rect(-15, -111, 30, 30, 4).ink(SLATE), pivot=centre, parent="body")
    rig.part("body")
    rig.part("weeds", grass(-60, 6, 0.7, line=INK), grass(86, 6, 0.9, line=INK), flower(92, -34, 11, WHITE))
    rig.part("dust", [scallop(x, -14, 20, 14, 6).ink(CREAM, PARCHMENT, 3) for x in (-96, -64)], hidden=True)
    finish(
        7, rig, (618, (356, FISH_Y), (410, FISH_Y)), dict(weeds=move(sx=wave(0.015, around=1))),
        lambda force: dict(face=move(turn=shake(4 * force, 2)), dust=burst(-20, -10, force)),
        lambda grade: dict(body=move(x=wave(4 * grade)), face=move(turn=spin() if grade == 3 else wave(5 * grade * grade)), dust=burst(-12, -12, grade)),
        crown=(0, -210),
    )


def ice_pillar():
    def block(*corners):
        facets = [rect(30, -340, 60, 350).flat(BLUE, 0.2), [line((-46, y), (-14, y - 34)).stroke(WHITE, 8, 0.85) for y in (-40, -66, -196, -222)]]
        return polygon(*corners, radius=7).ink(horizontal(ICE, FROST), marks=facets)

    fault = (72, -150), (34, -128), (6, -160), (-30, -132), (-72, -152)
    rig = stage(9)
    rig.part("pillar", block((-78, 0), (-66, -290), (-16, -322), (64, -296), (78, 0)), pivot=(0, 0))
    rig.part("stump", block((-78, 0), *reversed(fault), (78, 0)), hidden=True)
    rig.part("top", block((-66, -290), (-16, -322), (64, -296), *fault), pivot=(0, -140), hidden=True)
    rig.part("crack", line(*fault).stroke(NAVY, 4), line((6, -160), (14, -196), (-4, -214)).stroke(NAVY, 3), parent="pillar", hidden=True)
    rig.part("snow", scallop(0, -6, 92, 14, 9).paint(WHITE, width=4))
    chips = (-100, -170, 20), (-112, -96, 70), (-78, -226, 40)
    rig.part("chips", [polygon((-11, 9), (0, -14), (13, 7), radius=2).at(x, y, turn=turn).ink(ICE, width=3) for x, y, turn in chips], hidden=True)
    rig.part("cubes", [rect(-22, -22, 44, 44, 8).at(x, y, turn=x / 5).paint(FROST, width=4) for x, y in ((-66, -20), (-18, -20), (32, -20), (78, -20), (-42, -62), (8, -64), (56, -62), (-16, -106), (32, -106))], hidden=True)
    gone = move(show=None)
    results = (
        dict(crack=move(show="rest"), pillar=move(turn=wave(0.5, 2))),
        dict(pillar=gone, stump=move(show="rest"), top=move(show="rest", x=16, y=-12, turn=wave(3, around=14))),
        dict(pillar=gone, cubes=move(show="rest", squash=wave(0.015, 2))),
    )
    finish(
        9, rig, CHARGE, dict(pillar=move(alpha=wave(0.03, around=0.97))),
        lambda force: dict(pillar=move(turn=shake(2.5 * force, 3)), chips=burst(-24, -20, force)), lambda grade: results[grade - 1], crown=(0, -190),
    )


def thunder_gong():
    bolt = polygon((12, -52), (-28, 8), (-4, 8), (-12, 52), (28, -12), (4, -12), radius=3)
    roof = path("M-126-284Q-60-262 0-268Q60-262 126-284L114-250Q0-234-114-250Z")
    rig = stage(10, 120)
    rig.part("storm", cloud(0, -400, 1.05, "#8f9ab8", INK), hidden=True)
    rig.part("bolt", bolt.at(0, -332, 0.9).paint(YELLOW, width=4), hidden=True)
    rig.part("frame", [[rect(x - 10, -256, 20, 252, 5).paint(RED), rect(x - 22, -18, 44, 22, 7).paint(SLATE)] for x in (-98, 98)], roof.paint(PLUM))
    rig.part("gong", line((-34, -244), (-26, -190)).tube(ROPE, 5, width=3).mirrored(), circle(0, -126, 80).paint(GOLD), circle(0, -126, 60).stroke(darker(GOLD), 4),
             bolt.at(0, -126, 0.85).ink(CREAM, BROWN, 4), pivot=(0, -244))
    rig.part("boom", circle(0, -126, 104).stroke(WHITE, 7, 0.8), circle(0, -126, 124).stroke(WHITE, 4, 0.6), hidden=True)

    def triumph(grade):
        weather = dict(storm=move(show="rest", scale=0.3 * grade, x=wave(6))) if grade > 1 else {}
        lightning = dict(bolt=move(show="rest", alpha=[1, 0.1, 1, 1, 0, 0, 1])) if grade == 3 else {}
        return dict(gong=move(turn=wave(2 * grade, 3)), boom=burst(0, 0)) | weather | lightning

    finish(
        10, rig, (612, (350, FISH_Y), (440, FISH_Y + 44)), dict(gong=move(turn=wave(1))),
        lambda force: dict(gong=move(turn=shake(-9 * force, 2), sx=shake(0.08, 4, 1)), boom=burst(0, 0)), triumph, crown=(0, -300),
    )


sack()
bell_rope()
rain_barrel()
juggled(4, glass_float(0, -62, 62, WATER), 62)
water_wheel()
reed_hurdles()
millstone()
juggled(8, pumpkin(), 66)
ice_pillar()
thunder_gong()

query = path("M-34-36C-34-84 38-84 38-38C38-12 2-14 2 16").tube(HONEY, 24) + circle(2, 60, 16).paint(HONEY)
icon("illust_training_ex_0", 200, 160, query, sparkle(-70, 20, 16, YELLOW, INK), sparkle(74, -50, 13, YELLOW, INK))
