"""Hair, hats and clothes. What goes on the head is drawn around the head's centre, the rest around the feet."""

from kit import *


def bob(colour, length=36):
    return symmetric((0, -64), (52, -48), (68, -2), (62, length - 8), (44, length, 0), (0, length - 6)).paint(colour, shine=0)


def fringe(colour, style="parted"):
    edge = {
        "parted": "C36-8 4-16-10-32C-20-16-38-8-60-4",
        "straight": "L50-16Q0-26-50-16L-60-4",
        "spiky": "L46-22L36-10L24-28L8-12L-4-30L-22-12L-32-26L-48-12L-60-4",
        "swept": "Q52-14 48-32C20-10-20-30-44-26Q-50-12-60-4",
    }[style]
    return path(f"M-60-4C-70-84 70-84 60-4{edge}Z").paint(colour, shade=0.4)


def tufts(colour):
    """Hair that is left at the sides only."""
    return scallop(-56, -6, 12, 19, 5).paint(colour, shine=0).mirrored()


def brimmed_hat(colour, band, brim=94, height=50):
    crown = path(f"M-52-42C-54{-42 - height * 1.3} 54{-42 - height * 1.3} 52-42Z")
    return group(
        crown.paint(colour, marks=path("M-60-56Q0-72 60-56V-36H-60Z").ink(band, width=4), shade=0.6),
        path(f"M{-brim}-28C-70-60 70-60 {brim}-28C60-34-60-34{-brim}-28Z").paint(colour, shade=0.6, shine=0),
    )


def peaked_cap(colour, peak, badge=None):
    crown = path("M-58-30C-70-92 64-92 58-30Q0-42-58-30Z").paint(colour)
    return group(crown, path("M-6-36Q50-50 86-26Q44-18-6-36Z").paint(peak, shine=0), badge and circle(16, -56, 8).ink(badge, width=3.5))


def moustache(colour, width=30):
    return path("M0 0C.3-.2 .6 .24 1 .1C.85 .55 .3 .5 0 .2Z").at(5, 21, width).ink(colour, width=3.5).mirrored(5)


def spectacles(colour=INK):
    return (circle(-19, 8, 17).flat(WHITE, 0.22) + circle(-19, 8, 17).stroke(colour, 3.5)).mirrored(4) + line((-2, 6), (10, 6)).stroke(colour, 3.5)


def apron(colour):
    cloth = path("M-22-110H22C24-92 36-84 60-82V-30H-60V-82C-36-84-24-92-22-110Z").ink(colour, width=4.5)
    straps = line((-18, -136), (-18, -112)).tube(colour, 4, width=3).mirrored()
    return straps + cloth + path("M-11-84h26v15q-13 10-26 0Z").ink(darker(colour, 0.18), width=3.5)


def buttons(colour=YELLOW, count=3):
    return group(line((4, -134), (4, -36)).stroke(INK, 3.5), [circle(13, -106 + 22 * i, 4).ink(colour, width=2.5) for i in range(count)])


def scarf(colour):
    return taper((-16, -122, 14), (-24, -104, 16), (-22, -88, 15)).ink(colour, width=4) + rect(-33, -136, 66, 20, 10).ink(colour, width=4)


def stripes(colour):
    return group(rect(-70, y, 140, 9).flat(colour) for y in range(-122, -40, 19))
