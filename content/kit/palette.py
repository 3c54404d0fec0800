"""The house colours, and ways to derive others from them. A colour is "#rrggbb"; a paint is a colour or a gradient."""

import hashlib
from dataclasses import dataclass

INK = "#4a2c1a"  # Every outline of a thing in the world.
PUPIL = "#3a2214"
BROWN = "#8c480e"  # Edges of panels, and text.
WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fff8e3"
PARCHMENT = "#e4cfa4"
HONEY = "#f2b45a"
TEAL = "#35b8a6"
CORAL = "#ff8a6b"
YELLOW = "#ffd34e"
GOLD = "#f7b733"
ORANGE = "#f7923a"
RED = "#f2574b"
PINK = "#f7718f"
BLUSH = "#ff8f80"
VIOLET = "#b892e8"
PLUM = "#8d5aa8"
BLUE = "#5b8fe0"
NAVY = "#27458f"
WATER = "#4bb7cf"
SKY = "#aee6f5"
ICE = "#dff6fb"
LEAF = "#7cc63e"
GREEN = "#4fb35f"
PINE = "#24693f"
MOSS = "#476b1b"
SAND = "#f2dda4"
STRAW = "#f4d98a"
WOOD = "#b9773a"
BARK = "#8a5330"
ROPE = "#c9964f"
STONE = "#8595ad"
SLATE = "#3d4c66"
SILVER = "#d5dde8"
BRONZE = "#d58a4e"
SKIN = "#f6c79b"


def rgb(colour):
    """Red, green and blue from 0 to 255."""
    digits = colour[1:] if len(colour) > 5 else "".join(digit * 2 for digit in colour[1:])
    return tuple(int(digits[i : i + 2], 16) for i in (0, 2, 4))


def mix(colour, other, amount=0.5):
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(rgb(colour), rgb(other)))


def lighter(colour, amount=0.35):
    return mix(colour, "#fffdf2", amount)


def darker(colour, amount=0.25):
    """Darkens towards a warm purple, since black would turn the colour muddy."""
    return mix(colour, "#3a1a2a", amount)


def clear(colour, opacity=0.0):
    """The colour made see-through, for the stops of gradients."""
    return f"{mix(colour, colour)}{round(opacity * 255):02x}"


def definition(tag, body):
    """An element for an SVG's <defs> and its id, which follows from the content so that drawings merge freely."""
    name = "d" + hashlib.md5((tag + body).encode()).hexdigest()[:10]
    return name, f'<{tag} id="{name}" {body}</{tag}>'


@dataclass(frozen=True)
class Gradient:
    name: str
    svg: str
    middle: str  # Stands for the gradient where one colour is needed.

    def __str__(self):
        return f"url(#{self.name})"


def _gradient(tag, geometry, stops):
    stops = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop) for i, stop in enumerate(stops)]
    body = "".join(f'<stop offset="{offset:.3f}" stop-color="{colour}"/>' for offset, colour in stops)
    return Gradient(*definition(tag, f"{geometry}>{body}"), stops[len(stops) // 2][1])


def vertical(*stops):
    """A gradient from a shape's top to its bottom. Stops are evenly spaced colours, or (offset, colour) pairs."""
    return _gradient("linearGradient", 'x2="0" y2="1"', stops)


def horizontal(*stops):
    return _gradient("linearGradient", 'x2="1" y2="0"', stops)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _gradient("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', stops)


def glassy(colour):
    """A ball of glass lit from the upper left."""
    return radial(lighter(colour, 0.85), colour, darker(colour, 0.18), centre=(0.35, 0.3), radius=0.8)


POND_WATER = vertical("#8fe3e0", (0.45, WATER), "#2678a8")
DAY_SKY = vertical("#7fd0f0", "#c9f0f7", "#fdf5e0")
GOLDEN = vertical("#ffe273", "#f7a928")
