"""Who and what passes through the pond, and the notice board and the television on its shore. All face right."""

from art.events.props import bottle
from art.fish.bramfin import bramfin
from kit import *


def tidewisp():
    rig = Rig("zelkie_102", 230, 230)
    rig.part("halo", glow(0, -20, 125, "#ffe9a0", 0.85))
    streamers = [f"streamer_{i}" for i in range(5)]
    for name, x, length in zip(streamers, (-40, 40, -20, 20, 0), (66, 62, 84, 80, 72)):
        colour = CORAL if x % 40 else "#ffb9c8"
        rig.part(name, taper((x, 10, 13), (x - 7, 10 + length * 0.35, 12), (x + 5, 10 + length * 0.7, 9), (x - 4, 10 + length, 4)).ink(colour, width=3.5), circle(x - 4, 14 + length, 6).ink(YELLOW, width=3), pivot=(x, 12), parent="bell")
    ribs = [path(f"M-80{y}Q0{y + 18:+} 80{y}").stroke(ORANGE, 3, 0.45) for y in (-76, -58, -2)]
    rig.part("bell", scallop(0, 14, 58, 9, 12).ink(CORAL, width=4), path("M-62 8C-90-112 90-112 62 8Q0 24-62 8Z").paint(radial("#fffbe0", YELLOW, "#ffab4a", centre=(0.5, 0.55), radius=0.62), marks=ribs, shade=0),
             circle(0, -98, 8).stroke(INK, 4), rect(-22, -92, 44, 14, 6).ink(RED, width=4), pivot=(0, -20))
    rig.part("face", face(6, -26, 46), parent="bell", happy=face(6, -26, 46, "happy"))
    trailing = {name: move(turn=wave(11, lag=0.15 + i * 0.11), sy=wave(0.12, lag=0.3, around=1)) for i, name in enumerate(streamers)}
    rig.section("wait", 1.8, trailing, bell=move(squash=wave(0.07), y=wave(9, lag=0.15), turn=6), halo=move(scale=wave(0.08, around=0.95), alpha=wave(0.2, around=0.8)))
    rig.section("tap", 1.8, trailing, bell=move(squash={0: 0, 0.08: 0.25, 0.2: -0.16, 0.35: 0}, turn={0.15: 6, 0.7: 366}), face=move(show="happy"), halo=move(scale=[1, 1.8, 1.5, 1.7, 1]))
    return rig


def hartling(name, hide, fin):
    rig = Rig(name, 130, 170)
    rig.part("fin", [petal(-14, 8, 34, 18, turn).ink(fin, width=3.5) for turn in (-130, -60, -95)], pivot=(-14, 8), parent="body")
    rig.part("tail", curve((2, 26), (-8, 50), (2, 70), (20, 66), (18, 52), (9, 55)).tube(hide, 9, width=4), pivot=(2, 28), parent="body")
    belly = ellipse(22, 10, 16, 28).ink(CREAM, None, marks=[line((0, y), (40, y + 3)).stroke(darker(hide, 0.1), 2.5) for y in (-4, 6, 16, 26)])
    rig.part("body", blob((0, -28), (24, -6), (24, 22), (0, 42), (-18, 16), (-14, -10)).paint(hide, width=4, marks=belly, shine=0))
    antler = path("M0 0Q-4-16-16-28M-6-14Q2-20 4-30M-11-22L-24-20").tube(SAND, 3.5, width=3)
    rig.part("head", antler.at(14, -54, flip=True), antler.at(-4, -54), (circle(4, -38, 23) | taper((14, -34, 20), (34, -30, 13), (47, -30, 16))).paint(hide, width=3.5), eye(10, -41, 5.5), ellipse(6, -27, 6, 3.5).flat(BLUSH, 0.8), pivot=(2, -20), parent="body")
    rig.section("wait", 1.0, body=move(y=wave(4), turn=wave(4, lag=0.2, around=6)), fin=move(sx=wave(0.25, 4, around=0.8)), tail=move(turn=wave(12, lag=0.3)), head=move(turn=wave(4, lag=0.35)))


def reefet(name, shell, stripe):
    rig = Rig(name, 170, 130)
    rig.part("feelers", path("M44-24Q40-66-16-58M48-20Q70-52 36-60").stroke(INK, 3), pivot=(46, -22), parent="body")
    rig.part("legs", [line((x, 8), (x + 4, 22), (x - 2, 32)).tube(stripe, 3, width=2.5) for x in (0, 14, 28, 42)], pivot=(20, 8), parent="body")
    rig.part("fan", [petal(-50, 24, 30, 19, turn).ink(stripe, width=3.5) for turn in (-130, -210, -170)], pivot=(-50, 24), parent="body")
    bands = [line((x, -40), (x + lean, 30)).stroke(stripe, 9) for x, lean in ((6, 2), (-22, 14), (-56, 36))] + [line((-70, 2), (-30, 16)).stroke(stripe, 8)]
    rig.part("body", blob((72, -10, 0), (36, -30), (-14, -30), (-52, -6), (-56, 28), (-40, 26), (-26, 8), (10, 14), (48, 12)).paint(shell, width=4, marks=bands), eye(42, -12, 5.5), ellipse(34, 2, 6, 3.5).flat(BLUSH, 0.8), mouth(52, 0, 4))
    rig.section("wait", 0.8, body=move(y=wave(4), turn=wave(5, lag=0.2)), legs=move(x=wave(3, 3), sy=wave(0.12, 3, around=1)), fan=move(turn=wave(20, lag=0.3)), feelers=move(turn=wave(7, lag=0.35)))


def find(name, art, width, height, **waiting):
    """Something that shines in the water, and bursts when it is tapped."""
    rig = Rig(name, width, height)
    rig.part("halo", glow(0, 0, height * 0.46, "#fff6c9", 0.7))
    rig.part("thing", art, pivot=(0, 0))
    rig.part("burst", sparkle(0, -42, 14, YELLOW, WHITE).around(7), pivot=(0, 0), hidden=True)
    rig.section("wait", 2, halo=move(alpha=wave(0.3, around=0.7)), thing=move(**waiting))
    rig.section("tap", 0.7, thing=move(turn=shake(18, 3), scale={0.4: 1, 0.7: (1.3, ease_out)}, alpha={0.6: 1, 0.8: 0}), halo=move(alpha={0.6: 1, 1: 0}),
                burst=move(show={0: None, 0.55: "rest"}, scale={0.55: 0.4, 1: (1.2, ease_out)}, alpha={0.8: 1, 1: 0}))


def television(rig):
    screen = rect(-44, -78, 66, 52, 14)
    snow = [line((-50, y), (30, y)).stroke(WHITE, 3, 0.35) for y in range(-72, -26, 10)]
    rig.part("aerial", path("M-24-120L0-88L28-116").stroke(INK, 4), circle(-24, -120, 5).ink(RED, width=3), circle(28, -116, 5).ink(RED, width=3), pivot=(0, -88), parent="set")
    rig.part("set", path("M-32-16L-40 0M32-16L40 0").tube(BARK, 5, width=3.5), rect(-55, -90, 110, 76, 15).paint(WOOD), [circle(38, y, 6).ink(CREAM, width=3) for y in (-70, -52)], path("M32-36h12M32-29h12").stroke(INK, 3), pivot=(0, 0))
    return rig.part("screen", screen.paint(STONE, width=4, marks=snow), parent="set", news=screen.paint(SKY, width=4, shade=0, marks=[wavy(-50, 30, -36, 2, 3, -20).flat(WATER), bramfin().at(-11, -55, 0.17, -20)]))


def notice_board():
    def sheet(x, y, turn, colour):
        return group(rect(-19, -22, 38, 44, 3).ink(colour, width=3, marks=path("M-11-6h22M-11 3h22M-11 12h13").stroke(ROPE, 3)), circle(0, -17, 4).ink(RED, width=2)).at(x, y, turn=turn)

    return group(rect(-46, -100, 13, 100, 3).paint(BARK, shine=0).mirrored(), plank(-58, -112, 116, 74), polygon((-52, -134), (52, -134), (67, -108), (-67, -108), radius=6).paint(CORAL), sheet(-23, -73, -6, WHITE), sheet(23, -72, 7, CREAM), grass(-42, 0, 0.5), grass(42, 0, 0.4))


TIDEWISP = tidewisp()
hartling("zelkie_103", ORANGE, TEAL)
hartling("zelkie_104", VIOLET, YELLOW)
reefet("zelkie_105", "#fff0e6", RED)
reefet("zelkie_106", YELLOW, BLUE)
find("catchorb_red", glass_float(0, 2, 38, RED), 124, 130, y=wave(3))
find("home_bottle", bottle().fitted(-80, -76, 160, 140), 180, 170, y=wave(8), turn=wave(7, lag=0.25))

tv = television(Rig("home_tv", 140, 140, origin=(70, 132))).shadow("television", 110, 18)
tv.section("wait", 2, aerial=move(turn=wave(3)), screen=move(sy=wave(0.015, 6, around=1)))
tv.section("wait2", 0.8, set=move(squash=wave(0.05), turn=wave(3, lag=0.25)), aerial=move(turn=wave(12, lag=0.4)), screen=move(show="news"))
tv.section("tap", 0.5, set=move(squash=shake(0.2, 2)), aerial=move(turn=shake(26, 3)), screen=move(show=["rest", "news", "rest", "news"]))
picture("home_television_img", 440, 250, rect(2, 2, 436, 246, 22).ink(DAY_SKY, BROWN, 4, marks=[sunburst(220, 130, 260), cloud(70, 60, 0.5), hills(440, 196, 250, LEAF, 10), bush(60, 214, 0.7), reeds(384, 226, 0.7)]), tv.still("wait2").at(220, 228, 1.65))
icon("illust_home_upper_item_messageboard", 140, 142, notice_board())
picture("home_item_notification", 48, 48, circle(24, 24, 20).paint(RED, WHITE, 4), taper((24, 13, 8), (24, 19, 7), (24, 25, 5)).flat(WHITE), circle(24, 34, 3.6).flat(WHITE))

picture("home_fever_line", 340, 340, petal(0, -110, 56, 14).flat("#fff6b0").around(6).at(170, 170))
icon("home_fever_star", 54, 54, star(0, 0, 24).ink(YELLOW, WHITE, 4))
icon("home_fever_circle", 40, 40, circle(0, 0, 16).stroke(WHITE, 6))
particles("event_flash", sparkle(0, 0, 20), count=14, life=(0.9, 1.5), size=(18, 36), end_size=6, speed=(50, 100), area=(90, 90), colour="#fff2a8", end_colour=WHITE)
