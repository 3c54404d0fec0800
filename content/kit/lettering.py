"""The house typeface as art, for the logo, signs of one character, and bitmap fonts."""

import functools
import struct
from pathlib import Path
from xml.sax.saxutils import escape

from .art import Art
from .geometry import Box
from .palette import INK, Gradient

FONT_FILE = Path("/usr/share/fonts/opentype/mplus/Mplus1-Black.otf")


@functools.cache
def _advances():
    """The advance of each character of the font, in ems."""
    data = FONT_FILE.read_bytes()

    def read(layout, offset):
        return struct.unpack_from(">" + layout, data, offset)

    tables = dict(read("4s4xI", 12 + 16 * i) for i in range(read("H", 4)[0]))
    (em,), (metrics,) = read("H", tables[b"head"] + 18), read("H", tables[b"hhea"] + 34)
    maps = (tables[b"cmap"] + read("I", tables[b"cmap"] + 8 + 8 * i)[0] for i in range(read("H", tables[b"cmap"] + 2)[0]))
    segmented = next(offset for offset in maps if read("H", offset) == (12,))
    advances = {}
    for i in range(read("I", segmented + 12)[0]):
        first, last, glyph = read("3I", segmented + 16 + 12 * i)
        for code in range(first, last + 1):
            advances[chr(code)] = read("H", tables[b"hmtx"] + 4 * min(glyph + code - first, metrics - 1))[0] / em
    return advances


def text_width(words, size):
    return size * sum(_advances().get(character, 1) for character in words)


def text(words, x, y, size, fill=INK, line=None, width=8, anchor="middle"):
    """Words on the baseline y. `anchor` is "start", "middle" or "end"; half of the outline's width shows."""
    length = text_width(words, size)
    left = x - length * {"start": 0, "middle": 0.5, "end": 1}[anchor]
    outline = f' stroke="{line}" stroke-width="{width}" paint-order="stroke"' if line else ""
    face = f'font-family="\'M PLUS 1 Black\', \'M PLUS 1\'" font-weight="900" font-size="{size}"'
    svg = f'<text x="{left:.2f}" y="{y}" {face} fill="{fill}"{outline}>{escape(words)}</text>'
    box = Box(left, y - size * 0.86, left + length, y + size * 0.2).grown(width / 2 if line else 0)
    return Art(svg, box, frozenset([fill.svg] if isinstance(fill, Gradient) else []))
