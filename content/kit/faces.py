"""Eyes, mouths and whole faces. Sizes are radii."""

from .art import group
from .palette import BLUSH, INK, PINK, PUPIL, SKY, WHITE
from .shapes import circle, drop, ellipse, path, spiral

_EYE_LINES = {
    "shut": "M-1.1 0Q0 1.1 1.1 0",
    "happy": "M-1.1 .5Q0-1.3 1.1 .5",
    "squeezed": "M-.9-.9L.9 0L-.9 .9",
}
_MOUTH_LINES = {
    "smile": "M-1-.1Q0 .9 1-.1",
    "flat": "M-.7 .2H.7",
    "frown": "M-.8 .6Q0-.3 .8 .6",
    "cat": "M-1.1 0Q-.55 .8 0 0Q.55 .8 1.1 0",
    "wobbly": "M-1.1 .4Q-.75-.2-.37 .3T.37 .3T1.1 .3",
}
_OPEN_MOUTHS = {
    "open": "M-1-.15Q0 .05 1-.15C.9 1.4-.9 1.4-1-.15Z",
    "laugh": "M-1.35-.3Q0-.05 1.35-.3C1.3 2.1-1.3 2.1-1.35-.3Z",
    "oh": "M0-.4C.9-.4 .9 1.4 0 1.4C-.9 1.4-.9-.4 0-.4Z",
    "wail": "M-1.1 1.1C-1.2-.9 1.2-.9 1.1 1.1Q0 .8-1.1 1.1Z",
}
# The eyes and the mouth of each mood.
MOODS = {
    "calm": ("open", "smile"),
    "glad": ("open", "open"),
    "happy": ("happy", "laugh"),
    "smug": ("happy", "cat"),
    "asleep": ("shut", "flat"),
    "sad": ("sad", "frown"),
    "cross": ("cross", "frown"),
    "surprised": ("wide", "oh"),
    "straining": ("squeezed", "wobbly"),
    "dizzy": ("dizzy", "wobbly"),
}


def eye(x, y, size=8, kind="open", flip=False):
    """One of open, wide, sad, cross, shut, happy, squeezed, dizzy. `flip` makes it the one on the right."""
    width = min(6, 1.5 + size * 0.36)
    if kind in _EYE_LINES:
        return path(_EYE_LINES[kind]).at(x, y, size, flip=flip).stroke(PUPIL, width)
    if kind == "dizzy":
        return spiral(x, y, size * 1.4).stroke(PUPIL, width * 0.6)
    if kind == "wide":
        return ellipse(x, y, size * 1.3, size * 1.5).ink(WHITE, width=width * 0.75) + circle(x, y, size * 0.5).flat(PUPIL)
    brow = {"open": None, "sad": "M-1.3-1.4L.9-2.2", "cross": "M-1.2-2.1L1.2-1.2"}[kind]
    return group(
        ellipse(x, y, size, size * 1.3).flat(PUPIL),
        circle(x + size * 0.28, y - size * 0.48, size * 0.42).flat(WHITE),
        size > 7 and circle(x - size * 0.35, y + size * 0.6, size * 0.18).flat(WHITE),
        brow and path(brow).at(x, y, size, flip=flip).stroke(PUPIL, width * 0.85),
    )


def eyes(x, y, apart, size=8, kind="open"):
    return eye(x - apart / 2, y, size, kind) + eye(x + apart / 2, y, size, kind, flip=True)


def mouth(x, y, size=10, kind="smile"):
    """One of smile, flat, frown, cat, wobbly, open, laugh, oh, wail."""
    width = min(5, 1.6 + size * 0.2)
    if kind in _MOUTH_LINES:
        return path(_MOUTH_LINES[kind]).at(x, y, size).stroke(INK, width)
    shape = path(_OPEN_MOUTHS[kind]).at(x, y, size)
    return shape.ink("#b8403c", width=width, marks=ellipse(x, shape.box.bottom, size * 0.8, size * 0.55).flat(PINK))


def cheeks(x, y, apart, size=9):
    return ellipse(x - apart / 2, y, size, size * 0.58).flat(BLUSH, 0.7).mirrored(x)


def face(x, y, size, mood="calm"):
    """A whole face for a head of that radius, in one of the MOODS."""
    look, say = MOODS[mood]
    return group(
        cheeks(x, y + size * 0.3, size * 1.3, size * 0.17),
        eyes(x, y, size * 0.82, size * 0.135, look),
        mouth(x, y + size * 0.3, size * 0.17, say),
    )


def sweat(x, y, size=8):
    return drop(x, y, size).paint(SKY, width=3, shade=0)
