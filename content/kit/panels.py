"""The furniture of the interface. Each fills the rectangle from the origin to (width, height), outline included."""

from .art import group
from .palette import BROWN, CREAM, HONEY, MOSS, WHITE, darker, lighter, vertical
from .shapes import rect

# The top, the bottom and the edge of each kind of button.
BUTTONS = {
    "green": ("#a5dc4c", "#6cb62f", MOSS),
    "orange": ("#ffc65c", "#f7923a", BROWN),
    "yellow": ("#ffe273", "#f7b733", BROWN),
    "red": ("#ff8f7a", "#ee5548", "#8f2a22"),
    "pink": ("#ffa9bd", "#f7718f", "#97304e"),
    "blue": ("#74d3ea", "#3aa0d0", "#1f5c85"),
    "violet": ("#cfaef5", "#a179dc", "#583a8a"),
    "cream": ("#fffdf4", "#f5e3b8", BROWN),
    "grey": ("#d4cfc6", "#aaa398", "#665e54"),
}


def plate(width, height, fill, line=None, radius=20, edge=4):
    """A rounded rectangle, outlined when `line` is given."""
    inset = edge / 2 if line else 0
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, radius - inset).ink(fill, line, edge)


def panel(width, height, fill=CREAM, line=BROWN, radius=32, lip=8, edge=5, header=0, header_fill=HONEY):
    """A raised panel on its lip, with a title band `header` high."""
    face = rect(edge / 2, edge / 2, width - edge, height - lip - edge, radius - edge / 2)
    band = header and rect(-edge, -edge, width + 2 * edge, header + edge).ink(header_fill, line, edge)
    return plate(width, height, line, radius=radius) + face.ink(fill, line, edge, marks=band)


def button(width, height, kind="green", radius=26, lip=7):
    """A glossy button of one of the BUTTONS, or in any colour."""
    top, bottom, line = BUTTONS.get(kind) or (lighter(kind, 0.25), kind, darker(kind, 0.55))
    radius = min(radius, (height - lip) / 2, width / 2)
    side, gloss = 4 + radius * 0.42, min(18, height * 0.22)
    return group(
        panel(width, height, vertical(top, bottom), line, radius, lip, 4),
        rect(side, 5 + gloss * 0.25, width - 2 * side, gloss, gloss / 2).flat(WHITE, 0.3),
    )


def gauge_bar(width, height, colour):
    """The filling of a gauge."""
    gloss = rect(height * 0.35, height * 0.16, width - height * 0.7, height * 0.22, height).flat(WHITE, 0.45)
    return plate(width, height, vertical(lighter(colour, 0.35), colour), radius=height / 2) + gloss
