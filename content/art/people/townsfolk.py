"""The mayor, the rivals, and the characters 1 to 8 of the stories."""

from art.people.figure import Look, person
from art.people.wardrobe import *

SNOW, GINGER, RAVEN, TAN, UMBER = "#f7f4ee", "#e07b39", "#3f3552", "#dda273", "#a96f47"


def lily_umbrella():
    pad = path("M-74 0C-66-50 66-50 74 0Q56-10 38 4Q18-8 0 6Q-18-8-38 4Q-56-10-74 0Z")
    canopy = pad.paint(LEAF, marks=path("M0-38Q-30-24-38 4M0-38V6M0-38Q30-24 38 4").stroke(MOSS, 3, 0.5)) + flower(4, -42, 15)
    return curve((-2, 24), (8, -70), (2, -170)).tube(GREEN, 5, width=4) + canopy.at(-4, -166, turn=-12)


MAYOR = Look(
    PLUM, girth=1.45, carried=lily_umbrella(), hair=tufts(SILVER), whiskers=moustache(SNOW, 34), shoes=RAVEN,
    clothes=[polygon((-16, -138), (22, -138), (4, -100)).ink(CREAM, width=4), line((-44, -132), (66, -48)).tube(RED, 15, width=4)],
    over=scallop(22, -80, 11, 11, 8).ink(GOLDEN, width=3.5),
    hat=path("M-8-53q-8-16 6-20M4-54q0-14 14-14").stroke(INK, 3.5),
)
person("mayor", MAYOR, 1.0, 280).shadow("character_1003", 150, 28)
person("mayor_intro", MAYOR, 1.15, 320).shadow("character_1004", 150, 28)

RIVAL = Look(BLUE, stripes(CREAM), scarf(YELLOW), skin=TAN, shoes=RED, fringe=fringe(RAVEN, "spiky"), hat=peaked_cap(RED, CREAM))
CHAMPION = Look(
    RAVEN, [buttons(), rect(-60, -62, 120, 11).ink(GOLD, width=3)], scarf(RED), trousers=CREAM, shoes=RAVEN,
    hair=bob("#f3e2a0", 62), fringe=fringe("#f3e2a0", "swept"),
    hat=petal(-34, -60, 66, 30, -38).paint(CORAL, width=4) + brimmed_hat(PLUM, GOLD, 84, 44),
)
person("hero_enemy", RIVAL)
person("hero_enemy2", CHAMPION)

quiff = path("M-34-50Q-50-84-20-96Q-20-78-6-74Q0-104 36-100Q22-86 28-72Q44-82 62-72Q44-64 42-46Z").paint(GINGER)
DACE = Look(RED, [rect(-12, -140, 32, 110).ink(CREAM, width=4)], scarf(TEAL), shoes=WHITE, hair=quiff, fringe=fringe(GINGER, "spiky"),
            whiskers=[circle(x, y, 1.6).flat(BARK) for x, y in ((-36, 20), (-29, 23), (38, 23), (45, 20))])

satchel = line((26, -130), (-26, -66)).tube(WOOD, 5, width=3) + rect(-20, -82, 26, 18, 2).at(turn=12, about=(-8, -70)).ink(WHITE, width=3)
POSTMAN = Look(NAVY, buttons(), [satchel, rect(-36, -72, 44, 34, 8).paint(WOOD, width=4)], skin=UMBER, shoes=RAVEN,
               fringe=fringe(RAVEN, "straight"), hat=peaked_cap(NAVY, RAVEN, GOLD))

wheat = group(line((0, 30), (6, -70)).tube(STRAW, 3, width=3), [petal(5, -52 - 14 * i, 24, 13, 34).ink(GOLD, width=3).mirrored(6) for i in range(3)], petal(6, -84, 26, 13).ink(GOLD, width=3))
MILLER = Look(SAND, apron(WOOD), girth=1.35, carried=wheat, hair=tufts(GINGER), whiskers=moustache(GINGER), hat=peaked_cap("#9aa57a", "#7d8860"))

pigtail = taper((-52, -18, 14), (-76, -8, 30), (-84, 26, 4)).paint(RAVEN, shine=0) + circle(-60, -18, 8).ink(PINK, width=4)
MINNOW = Look(YELLOW, [circle(x, y, 5).flat(WHITE) for x, y, _ in scatter(9, -36, -120, 72, 76)], skin=TAN, trousers=TAN, shoes=PINK,
              hair=pigtail.mirrored(), fringe=fringe(RAVEN, "straight"), hat=flower(34, -46, 15, WHITE))

toque = (scallop(0, -84, 52, 22, 7, 0.5) | rect(-42, -76, 84, 36, 6)).paint(WHITE, marks=path("M-20-46v-24M0-46v-28M20-46v-24").stroke(SILVER, 4))
loaf = ellipse(6, -26, 15, 54, 10).paint(HONEY, marks=path("M2-58l14 6M-2-36l14 6M-6-14l14 6").stroke(CREAM, 4))
BAKER = Look(PINK, apron(WHITE), girth=1.2, skin=UMBER, carried=loaf, hair=scallop(0, -2, 60, 44, 11, 0.5).paint(RAVEN, shine=0), fringe=fringe(RAVEN, "swept"), hat=toque)

stethoscope = path("M-20-130Q-22-92 2-92Q26-92 24-130M2-92V-78").stroke(SLATE, 4.5) + circle(2, -72, 8).ink(SILVER, width=3.5)
DOCTOR = Look(WHITE, [polygon((-14, -138), (20, -138), (3, -96)).ink(TEAL, width=3.5), line((3, -96), (3, -36)).stroke(INK, 3.5)], stethoscope,
              fringe=fringe("#8b93a6", "swept"), whiskers=spectacles())

shawl = path("M-38-128Q0-140 38-128L44-104L4-76L-44-104Z").paint(CORAL, width=4.5, shine=0) + circle(4, -108, 7).ink(TEAL, width=3)
cane = path("M4 92V-10A13 13 0 0 1 30-10").tube(WOOD, 6, width=4)
GRANNY = Look(VIOLET, None, shawl, girth=1.15, carried=cane, trousers=CREAM, whiskers=spectacles(BRONZE), fringe=fringe(SILVER),
              hair=[line((-34, -92), (36, -72)).tube(WOOD, 3, width=3), circle(0, -74, 25).paint(SILVER), bob(SILVER, 22)])

beard = path("M-54 14Q-40 36-14 30Q5 50 24 30Q44 36 56 14C62 62 34 100 6 122C-22 100-60 62-54 14Z")
GUDGEON = Look(
    GOLD, [buttons(BARK), rect(-70, -64, 140, 11).ink(BARK, width=3)], girth=1.2, shoes=PINE, hair=tufts(SNOW),
    hat=brimmed_hat(GOLD, darker(GOLD), 80, 42) + [petal(34, -54, 28, 12, 50).ink(TEAL, width=3)],
    whiskers=[
        beard.paint(SNOW, marks=path("M-24 54q2 20 14 34M30 52q-2 20-12 32M4 62v34").stroke(SILVER, 4), shine=0), moustache(SNOW, 32),
        ellipse(5, 17, 9, 7).ink("#f0a583", width=3.5), taper((-32, -5, 6), (-20, -11, 10), (-8, -9, 5)).ink(SNOW, width=3).mirrored(4),
    ],
)

# Characters 2 and 3 use the layout of 1, and 5 and 6 that of 4, so all stand on the same stage.
CAST = (DACE, 1.15), (POSTMAN, 1.15), (MILLER, 1.18), (MINNOW, 0.9), (BAKER, 1.1), (DOCTOR, 1.15), (GRANNY, 1.0), (GUDGEON, 1.12)
for number, (townsperson, size) in enumerate(CAST, 1):
    person(f"character_{number}", townsperson, size, 240).shadow(f"character_{number}", 132, 26)
