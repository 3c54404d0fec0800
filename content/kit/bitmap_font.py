"""Bitmap fonts in the house typeface."""

import math
import re

from . import atlas
from .art import group
from .lettering import text, text_width
from .palette import WHITE
from .resources import CONTENT, file, picture

ASCII = "".join(map(chr, range(32, 127)))


def characters_of(*prefixes):
    """Every character of the texts, in any language, whose keys begin with one of the prefixes."""
    lines = (line for path in sorted(CONTENT.glob("strings/*/*.strings")) for line in path.read_text("utf-8").splitlines())
    entries = filter(None, (re.match(r'\s*"([^"]*)"\s*=\s*"(.*)"', line) for line in lines))
    return "".join(entry[2] for entry in entries if entry[1].startswith(prefixes))


def bitmap_font(name, size, fill, line, characters=ASCII, rim=WHITE):
    """Declares fonts/NAME/NAME.fnt and its page: letters with an outline in `line`, and a rim round that."""
    edge = size * 0.08 + 1
    margin, line_height, baseline = math.ceil(edge * 1.6 + size * 0.06), round(size * 1.25), round(size * 0.99)
    characters = sorted(set(characters + " "))
    sizes = [(math.ceil(text_width(character, size)) + 2 * margin, line_height + 2 * margin) for character in characters]
    places, page = atlas.pack(sizes)

    glyphs, records = [], []
    for character, (x, y), (width, height) in zip(characters, places, sizes):
        at = character, x + margin, y + margin + baseline, size
        glyphs += [rim and text(*at, rim, rim, edge * 3.2, "start"), text(*at, fill, line, edge * 2, "start")]
        advance = round(text_width(character, size) + edge * (1.9 if rim else 1))
        offsets = f"xoffset={round(edge) - margin} yoffset={-margin} xadvance={advance}"
        records.append(f"char id={ord(character)} x={x} y={y} width={width} height={height} {offsets} page=0")
    picture(f"fonts/{name}/{name}", *page, group(glyphs))
    head = [
        f'info face="{name}" size={size} padding=0,0,0,0',
        f"common lineHeight={line_height} base={baseline} scaleW={page[0]} scaleH={page[1]} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(records)}",
    ]
    file(f"fonts/{name}/{name}.fnt", "\n".join(head + records) + "\n")
