"""Writes Flipbook files."""

import struct
from typing import NamedTuple

from .geometry import Matrix

MAGIC, VERSION = 0x2E464C42, 1
TWIPS, FIXED = 20, 65536
REMOVE, ADD, MOVE, LABEL = 1, 2, 4, 8
LONG_TRANSLATION, HAS_MATRIX, HAS_COLOUR = 0x08, 0x10, 0x20


class Image(NamedTuple):
    name: str
    width: int
    height: int


class Placed(NamedTuple):
    """An image on the stage. The matrix takes the image's centre to the stage, whose origin is its top left."""

    image: int
    matrix: Matrix
    alpha: float = 1


def _string(text):
    return struct.pack("<h", len(text.encode())) + text.encode()


def _image(image):
    # The player mirrors an object's translation but not its linear part, which agree only at the image's centre.
    to_centre = -image.width * TWIPS // 2, -image.height * TWIPS // 2
    return _string(image.name) + struct.pack("<2h4i2h", image.width, image.height, FIXED * TWIPS, 0, 0, FIXED * TWIPS, *to_centre)


def _move(number, placed):
    a, b, c, d, x, y = placed.matrix
    flags = number >> 8 | LONG_TRANSLATION | HAS_MATRIX | HAS_COLOUR
    linear = (round(value * FIXED) for value in (a, c, b, d))
    # Textures have premultiplied alpha, so fading dims all four channels.
    colour = [round(255 * min(1, max(0, placed.alpha)))] * 4
    return struct.pack("<2B6i4B", number & 0xFF, flags, *linear, round(x * TWIPS), round(y * TWIPS), *colour)


def _frame(before, now, label):
    removed = [struct.pack("<h", number) for number in before if number not in now]
    added = [
        struct.pack("<HB", number, placed.image)
        for number, placed in now.items()
        if number not in before or before[number].image != placed.image
    ]
    moved = [_move(number, placed) for number, placed in now.items() if before.get(number) != placed]
    blocks = {flag: bytes([len(records)]) + b"".join(records) for flag, records in ((REMOVE, removed), (ADD, added), (MOVE, moved)) if records}
    if label:
        blocks[LABEL] = _string(label)
    return bytes([sum(blocks)]) + b"".join(blocks.values())


def encode(width, height, rate, images, sections):
    """The file of an animation. `sections` maps labels to frames; a frame maps depths, lowest behind, to Placed."""
    if len(images) > 256:
        raise ValueError(f"an animation holds 256 images at most, not {len(images)}")
    frames = [(frame, label if i == 0 else None) for label, section in sections.items() for i, frame in enumerate(section)]
    data = [struct.pack("<2IB4ih", MAGIC, VERSION, rate, 0, 0, width * TWIPS, height * TWIPS, len(images))]
    data += [*map(_image, images), struct.pack("<h", len(frames))]
    before = {}
    for frame, label in frames:
        data.append(_frame(before, frame, label))
        before = frame
    return b"".join(data)
