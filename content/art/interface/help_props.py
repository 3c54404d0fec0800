"""Settings and props for the pictures on the pages of help."""

from kit import *

WIDTH, HEIGHT = 540, 310


def underwater():
    return [
        backdrop(WIDTH, HEIGHT, POND_WATER), light_shafts(WIDTH, HEIGHT), hills(WIDTH, 220, HEIGHT, "#3c9bc4", rise=40),
        hills(WIDTH, 258, HEIGHT, "#7fb9b4", rise=14, seed=3), hills(WIDTH, 280, HEIGHT, SAND, rise=12, seed=5),
        kelp(22, 304, 0.6), kelp(510, 306, 0.5, flip=True), rock(44, 314, 0.45),
    ]


def meadow(sky=DAY_SKY):
    return [
        backdrop(WIDTH, HEIGHT, sky), cloud(90, 54, 0.5), cloud(450, 70, 0.4), mountain(380, 200, 300, 100, "#b8cfe6"),
        hills(WIDTH, 190, HEIGHT, "#a8d9b0", rise=26), tree(50, 208, 0.3, "#8fcf9a", None), tree(496, 206, 0.26, "#8fcf9a", None),
        hills(WIDTH, 236, HEIGHT, LEAF, rise=14, seed=2), grass(30, 296, 0.7), grass(506, 290, 0.7),
    ]


def rays():
    return [backdrop(WIDTH, HEIGHT, "#ffe9a8"), sunburst(WIDTH / 2, HEIGHT / 2, 420, "#fffbe8", 14)]


def stall(colour):
    """A market counter, whose top is at y = 240."""
    awning = [path("M0-6H60V40A30 22 0 0 1 0 40Z").at(60 * i).ink(CREAM if i % 2 else colour, width=4) for i in range(9)]
    wall = [rect(x, 0, 3, HEIGHT).flat(STRAW) for x in range(30, WIDTH, 60)]
    return [backdrop(WIDTH, HEIGHT, PARCHMENT), wall, awning, plank(-10, 262, 560, 60, BARK), plank(-10, 240, 560, 28)]


def arrow(x, y, turn=0, scale=1, colour=CORAL):
    """It points right."""
    shape = polygon((-30, -11), (2, -11), (2, -26), (32, 0), (2, 26), (2, 11), (-30, 11), radius=4)
    return shape.at(x, y, scale, turn).paint(colour, width=4)


def trail(*points):
    return curve(*points).stroke(WHITE, 7, 0.9, dash=(1, 15))


def clock(x, y, radius=44):
    ticks = [line((0, -0.78), (0, -0.66)).at(x, y, radius, turn).stroke(BROWN, 3) for turn in range(0, 360, 90)]
    hands = path("M0-.52V0L.36 .2").at(x, y, radius).stroke(INK, 5)
    return group(circle(x, y, radius).paint(CORAL), circle(x, y, radius * 0.8).ink(CREAM, width=3), ticks, hands)


def speech(x, y, content, radius=42):
    """A bubble with its tail at the bottom."""
    shape = circle(x, y, radius) | polygon((x - 14, y + radius - 8), (x + 10, y + radius - 8), (x - 10, y + radius + 18))
    return shape.ink(WHITE, width=4) + content.fitted(x - radius * 0.66, y - radius * 0.66, radius * 1.32, radius * 1.32)


def flour_sack(x, y, scale=1):
    """By its foot."""
    cloth = path("M-44 0C-62-40-48-86-16-104L-28-128Q0-118 28-128L16-104C48-86 62-40 44 0Q0 8-44 0Z")
    wheat = [line((0, -22), (0, -70)).stroke(GOLD, 4), [petal(0, dy, 20, 9, 40).flat(GOLD).mirrored() for dy in (-34, -47, -60)]]
    return group(cloth.paint(CREAM, marks=wheat), line((-18, -104), (18, -104)).tube(ROPE, 6, width=4)).at(x, y, scale)


def trophy(x, y, scale=1):
    """By its foot."""
    return group(
        arc(34, -84, 18, -90, 90).tube(GOLD, 7).mirrored(), rect(-7, -50, 14, 36).ink(GOLD), rect(-30, -18, 60, 18, 5).paint(BARK),
        path("M-38-108H38C40-66 20-46 0-46C-20-46-40-66-38-108Z").paint(GOLDEN, marks=star(0, -80, 15).flat(CREAM)),
    ).at(x, y, scale)


def height_pole(x):
    bands = [rect(x - 10, y, 20, 30).flat(RED) for y in range(24, 280, 60)]
    return rect(x - 8, 24, 16, 260, 6).ink(CREAM, width=4, marks=bands)
