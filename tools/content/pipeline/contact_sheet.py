"""Draws pictures and frames of animations side by side, with their names, for looking at."""

from kit import INK, Rig, backdrop, group, rect, text, text_width
from kit.resources import Picture, declared_by

from .cache import write_whole
from .modules import load
from .step import ContentError, render_svg

WIDTH, GAP, CAPTION, CAPTION_SIZE = 1600, 10, 18, 12
PAPER, MAT = "#fdf5e0", "#c5dcdf"


def _tiles(resource, frames):
    """Yields (name, width, height, arts) for a picture, or for each label of a rig."""
    if isinstance(resource, Picture):
        frame = rect(0, 0, resource.width, resource.height)
        yield resource.name.removeprefix("images/"), resource.width, resource.height, lambda: [resource.art.clipped(frame)]
    elif isinstance(resource, Rig):
        for label in resource.sections:

            def stills(label=label):
                return [resource.still(label, (i + 0.5) / frames).transformed(resource.stage) for i in range(frames)]

            yield f"{resource.name.rpartition('/')[2]}:{label}", resource.width, resource.height, stills


def draw(paths, matches, frames, cell, output):
    files = [file.resolve() for path in paths for file in (sorted(path.rglob("*.py")) if path.is_dir() else [path])]
    resources = [resource for file in files for resource in declared_by(load(file).__name__)]
    tiles = [tile for resource in resources for tile in _tiles(resource, frames) if any(match in tile[0] for match in matches)]
    if not tiles:
        raise ContentError("Nothing to draw")

    def scale_of(tile):
        return min(1, cell / max(tile[1:3]))

    mats, drawn, x, y, bottom = [], [], GAP, GAP, 0
    for tile in sorted(tiles, key=lambda tile: round(tile[2] * scale_of(tile) / 50)):
        name, width, height, stills = tile
        arts, scale = stills(), scale_of(tile)
        step = width * scale + 2
        room = max(step * len(arts), text_width(name, CAPTION_SIZE))
        if x > GAP and x + room > WIDTH:
            x, y = GAP, bottom
        drawn.append(text(name, x, y + CAPTION_SIZE, CAPTION_SIZE, INK, anchor="start"))
        for i, art in enumerate(arts):
            place = round(x + i * step), y + CAPTION, scale
            mats.append(backdrop(width, height, MAT).at(*place))
            drawn.append(art.at(*place))
        x, bottom = x + room + GAP, max(bottom, round(y + CAPTION + height * scale + GAP))
    write_whole(output, render_svg(group(backdrop(WIDTH, bottom, PAPER), mats, drawn).document(WIDTH, bottom)))
    print(output.resolve())
