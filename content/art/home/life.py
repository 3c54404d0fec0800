"""The small things that move in and over every pond."""

from art.home.depths import WIDTH
from kit import *

picture("home_bubble", 36, 36, bubble(18, 18, 15))
picture("home_fever_flash", 64, 64, glow(32, 32, 31, "#fff6c9"), sparkle(32, 32, 26))

particles("home_upper_leaf", leaf(0, 0, 50, line=MOSS), count=8, life=(11, 14), size=(22, 32), speed=(90, 130), angle=(186, 202), gravity=(0, -2), area=(40, 320), turn=(0, 360), end_turn=(500, 1100), end_alpha=0.3)
particles("home_smoke", glow(0, 0, 30), count=9, life=(2.5, 3.5), size=(26, 36), end_size=90, speed=(40, 60), angle=(82, 98), alpha=0.55)
particles("home_catchorb_flash", sparkle(0, 0, 16), count=4, life=(0.7, 1.1), size=(20, 34), end_size=4, area=(90, 90), end_turn=90, end_alpha=0.6)

# Two crests pass each other along the near edge of the surface. Each moves by one wavelength, so the loop has no seam.
WAVELENGTH = 160
surf = Rig("home_wave", WIDTH, 44, origin=(0, 22))
CREST = wavy(-WAVELENGTH, WIDTH + WAVELENGTH, 0, 7, WIDTH // WAVELENGTH + 2)
surf.part("swell", CREST.at(0, 5).stroke(WHITE, 14, 0.35))
surf.part("foam", CREST.at(0, -3).stroke(WHITE, 7, 0.9))
surf.section("wait", 4, swell=move(x=lambda t: WAVELENGTH * t), foam=move(x=lambda t: -WAVELENGTH * t, y=wave(2, cycles=2)))

# A pike, of which the pond shows only the outline. It swims to the left.
pike = Rig("fish", 300, 130)
pike.part("body", blob((-132, 4, 0), (-84, -22), (0, -30), (84, -9), (84, 9), (0, 30), (-84, 24)).flat(SLATE), path("M20-24L58-52L68-10ZM24 22L56 46L66 10Z").flat(SLATE))
pike.part("tail", path("M74-9Q104-16 136-42Q124 0 136 42Q104 16 74 9Z").flat(SLATE), pivot=(76, 0), parent="body")
pike.part("fin", petal(-56, 18, 44, 20, 140).flat(SLATE), pivot=(-56, 18), parent="body")
pike.section("wait", 1.6, body=move(turn=wave(1.5)), tail=move(turn=wave(9, lag=0.2), sx=wave(0.12, cycles=2, around=0.9)), fin=move(turn=wave(16, lag=0.4)))

glitter = Rig("sparkle", 130, 130)
glitter.part("halo", glow(0, 0, 60, "#fff0a0"))
glitter.part("star", sparkle(0, 0, 44, YELLOW, WHITE), sparkle(0, 0, 22))
glitter.part("motes", sparkle(0, -48, 11).around(3), pivot=(0, 0))
glitter.section("wait", 0.8, halo=move(scale=wave(0.1, around=0.95)), star=move(turn=spin(0.25), scale=wave(0.14, cycles=2, around=1)), motes=move(turn=spin(-1 / 3)))

ball = Rig("catchorb_yellow", 120, 130)
ball.part("halo", glow(0, 4, 58, "#fff6c9", 0.7))
ball.part("float", glass_float(0, 4, 36), pivot=(0, 4))
ball.part("burst", sparkle(0, -40, 14, YELLOW, WHITE).around(7, 0, 4), pivot=(0, 4), hidden=True)
ball.section("wait", 2, halo=move(alpha=wave(0.3, around=0.7)), float=move(y=wave(3)))
ball.section("tap", 0.6,
    float=move(squash={0: 0, 0.25: 0.25, 0.45: -0.15, 0.6: 0}, scale={0.4: 1, 0.7: (1.35, ease_out)}, alpha={0.55: 1, 0.75: 0}),
    halo=move(alpha={0.6: 1, 1: 0}),
    burst=move(show={0: None, 0.5: "rest"}, scale={0.5: 0.4, 1: (1.1, ease_out)}, alpha={0.8: 1, 1: 0}))
