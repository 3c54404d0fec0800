"""Lays rectangles out on one sheet."""

import math

GAP = 2  # Keeps linear filtering from reaching a neighbour.


def pack(sizes):
    """The top left corner for each (width, height), and the sheet's size."""
    area = sum((width + GAP) * (height + GAP) for width, height in sizes)
    limit = max(math.ceil(math.sqrt(area) * 1.2), *(width + 2 * GAP for width, _ in sizes))
    places, x, y, right, bottom = [None] * len(sizes), GAP, GAP, 0, 0
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        if x + width + GAP > limit:
            x, y = GAP, bottom
        places[index] = x, y
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + height + GAP)
    return places, (right, bottom)
