"""The Bramfin's parts, each a stack of layers that a coat colours. The game stacks the same layers at run time.

The fish faces right around (0, 0). The young are the same drawing shrunk about that point, with a bigger eye and
smaller fins.
"""

import functools
from typing import Callable, NamedTuple

from kit import *

from art.fish.patterns import BELLY


class Size(NamedTuple):
    scale: float
    outline: float
    eye: float
    fins: float


SIZES = {"normal": Size(1, 6, 16, 1), "mini": Size(0.77, 6.8, 18.5, 0.92), "micro": Size(0.77 * 0.77, 7.8, 21.5, 0.82)}


class Layer(NamedTuple):
    code: str
    draw: Callable  # From the coat's colour for the code, if it has one, to art.


MARKS, FEMALE = "marks", "HG_w"
BODY = path("M150 6C146-48 96-84 30-84C-26-84-62-46-80-18Q-87 2-80 22C-58 50-22 80 34 80C98 80 150 54 150 6Z")
EYE = 97, -15


class Fin(NamedTuple):
    """The root of a fin reaches well under the body, since all sizes turn on the same joints."""

    shape: object
    root: tuple
    rays: str
    reach: float  # How far from the root the trim begins.


FINS = {
    "tail": Fin(
        path("M-56 2C-80-14-100-62-154-70C-162-44-152-16-136 2C-152 20-160 46-152 72C-100 64-80 20-56 2Z"),
        (-70, 2), "M-96-12L-138-50M-100 2H-120M-96 16L-136 52", 88,
    ),
    "sail": Fin(
        path("M84-56C78-110 36-144-16-142C-8-130-8-122-12-113C-26-117-40-115-52-109C-43-100-41-91-43-83C-56-81-66-75-72-67L-30-20Z"),
        (24, -50), "M52-88C42-108 28-121 8-128M14-92Q0-102-22-103M-24-74L-44-72", 80,
    ),
    "keel": Fin(path("M22 56C14 92-8 106-38 104C-40 86-34 64-14 40Z"), (0, 62), "M-4 82L-22 94", 42),
    "paddle": Fin(path("M48 21C30 5 0 8-18 28C-4 52 32 54 48 21Z"), (44, 22), "M32 24Q18 24 4 30", 48),
}


def fin_layers(fin, size):
    shape = fin.shape.at(scale=size.fins, about=fin.root)
    inner = circle(*fin.root, fin.reach * size.fins)
    return [
        Layer("CC-trim", shape.flat),
        Layer("CC-fin", lambda colour: inner.flat(colour).clipped(shape)),
        Layer("SC-shine", lambda colour: path(fin.rays).at(scale=size.fins, about=fin.root).stroke(colour, 4.5, 0.5)),
        Layer("ML-shade", lambda colour: shape.flat(colour, 0.14).without(shape.at(-3, -9))),
        Layer("line", lambda _: shape.stroke(INK, size.outline * 0.92)),
    ]


def body_layers(size):
    blossom = flower(84, -72, 20 + size.outline, "#ff9ec0")
    return [
        Layer("CC-body", BODY.flat),
        Layer("CC-belly", lambda colour: BELLY.flat(colour).clipped(BODY)),
        Layer(MARKS, lambda marks: group(marks).clipped(BODY)),
        Layer("ML-shade", lambda colour: BODY.flat(colour, 0.17).without(BODY.at(-7, -15))),
        Layer("SC-shine", lambda colour: path("M-34-50C-10-70 24-74 54-68").stroke(colour, 9, 0.5)),
        Layer("line", lambda _: ellipse(84, 19, 15, 8.5).flat(BLUSH, 0.7) + BODY.stroke(INK, size.outline)),
        Layer(FEMALE, lambda _: blossom),
    ]


# Eyes that are a line, for a radius of 1, and where their lashes grow.
LIDS = {
    "shut": ("M-1 .1Q0 1 1 .1", "M-1 .1L-1.5 .35M-.6 .42L-.9 .88"),
    "happy": ("M-1 .45Q0-1.2 1 .45", "M-.85 .2L-1.45 0M-.5-.17L-.95-.62"),
    "squeezed": ("M-.9-.8L.8 0L-.9 .8", "M-.9-.8L-1.4-.65"),
}
LASHES = "M-.85-.6L-1.45-.85M-.55-1.05L-1.02-1.52"
SMILE = "M116 19Q129 30 144 18"


def lips():
    return ellipse(143, 19, 16, 21).ink("#ffb4a0", width=5) + ellipse(146, 19, 8, 13).ink("#8f2f35", width=3)


def grin():
    return path("M112 17Q130 22 148 15C147 32 138 42 128 41C119 39 113 30 112 17Z").ink("#b8403c", width=4.5, marks=circle(128, 44, 12).flat(PINK))


# The eye, and the mouth as path data or as a drawing.
FACES = {
    "calm": ("open", SMILE),
    "blink": ("shut", SMILE),
    "happy": ("happy", grin),
    "straining": ("squeezed", "M115 24q5-7 10-1t10-1t9-2"),
    "keen": ("cross", "M115 16Q125 30 143 20"),
    "blank": ("open", "M121 23L143 20"),
    "gulp": ("open", lips),
}


def face_layers(face, size):
    look, say = FACES[face]
    lid, lashes = LIDS.get(look, (None, LASHES))
    stroke = size.outline * 0.85
    lid = lid and path(lid).at(*EYE, size.eye)
    brow = look == "cross" and path("M-1.1-1.85L1.15-1.15").at(*EYE, size.eye)
    lip = isinstance(say, str) and path(say)

    def lines(colour):
        return group(shape.stroke(colour, stroke + extra) for shape, extra in ((lid, 1), (brow, 1), (lip, 0)) if shape)

    stack = [
        Layer(FEMALE, lambda _: path(lashes).at(*EYE, size.eye).stroke(PUPIL, stroke * 0.85)),
        not lid and Layer("CC-rim", ellipse(*EYE, size.eye + 3, size.eye * 1.3 + 3).flat),
        not lid and Layer("eye", lambda _: eye(*EYE, size.eye)),
        (lid or brow or lip) and Layer("CC-face", lines),
        not lip and Layer("mouth", lambda _: say()),
    ]
    return [layer for layer in stack if layer]


@functools.cache
def layers(size):
    """The layers of every drawing of a size, before it is shrunk."""
    size = SIZES[size]
    fins = {name: fin_layers(fin, size) for name, fin in FINS.items()}
    return fins | {"body": body_layers(size)} | {face: face_layers(face, size) for face in FACES}


def paint(layer, coat, size):
    given = coat.marks if layer.code == MARKS else coat.colours.get(layer.code)
    return layer.draw(given).at(scale=SIZES[size].scale)


def drawings(coat, size, female=False):
    """Every drawing with its layers merged."""
    return {name: group(paint(layer, coat, size) for layer in stack if female or layer.code != FEMALE) for name, stack in layers(size).items()}
