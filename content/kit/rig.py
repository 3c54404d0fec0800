"""Characters and props as parts that move: the source of the game's Flipbook animations."""

import functools
import math
import plistlib
from dataclasses import dataclass

from . import atlas, flb
from .art import group
from .geometry import Matrix, placement
from .motion import value_at
from .resources import declare, file

FRAME_RATE = 30


@dataclass
class Part:
    drawings: dict
    pivot: tuple
    parent: str | None
    first: str | None  # The drawing shown unless a section asks for another.


class Puppet:
    """Parts drawn in their rest pose, back to front, around an origin. All hang from the part "root"."""

    def __init__(self):
        self.parts = {"root": Part({}, (0, 0), None, None)}

    def part(self, name, *art, pivot=None, parent="root", hidden=False, **drawings):
        """Adds a part in front of the others. It turns and scales about `pivot`, by default its centre.

        Keyword arguments are further drawings, which `move(show=NAME)` switches to; the plain one is "rest". A part
        without any is a joint. The parent may be added later.
        """
        drawings = {key: group(drawing) for key, drawing in ({"rest": art} | drawings).items()}
        drawings = {key: drawing for key, drawing in drawings.items() if drawing.box}
        first = next(iter(drawings), None)
        pivot = pivot or (drawings[first].box.centre if first else (0, 0))
        self.parts[name] = Part(drawings, pivot, parent, None if hidden else first)
        return self

    def merged(self, poses):
        """Several {part: move} as one; a later track replaces an earlier one of the same kind."""
        result = {}
        for name, tracks in (item for pose in poses for item in pose.items()):
            if name not in self.parts:
                raise ValueError(f"there is no part named {name}")
            result[name] = result.get(name, {}) | tracks
        return result

    def shown(self, moves, t):
        """Yields (part name, drawing name, matrix, alpha) for each part that has a drawing up at a time."""

        @functools.cache
        def state(name):
            part = self.parts[name]
            get = {kind: value_at(track, t) for kind, track in moves.get(name, {}).items()}.get
            scale, squash = get("scale", 1), get("squash", 0)
            scale = scale * get("sx", 1) * (1 + squash), scale * get("sy", 1) * (1 - squash)
            matrix, alpha, _ = state(part.parent) if part.parent else (Matrix(), 1, None)
            own = placement(get("x", 0), get("y", 0), scale, get("turn", 0), about=part.pivot)
            return matrix @ own, alpha * get("alpha", 1), get("show", part.first)

        for name, part in self.parts.items():
            matrix, alpha, drawing = state(name)
            if drawing and drawing not in part.drawings:
                raise ValueError(f"the part {name} has no drawing named {drawing}")
            if drawing:
                yield name, drawing, matrix, alpha

    def pose(self, *poses, t=0, **moves):
        """A still of the puppet as art, around its origin."""
        stills = (
            (self.parts[name].drawings[drawing].transformed(matrix), alpha)
            for name, drawing, matrix, alpha in self.shown(self.merged([*poses, moves]), t)
        )
        return group(art if alpha >= 1 else art.faded(alpha) for art, alpha in stills if alpha > 0)


class Rig(Puppet):
    """Declares animations/actors/NAME.flb (or NAME.flb, when the name has a folder) with its sprite sheet.

    The stage is the node's content size. `origin` is where (0, 0) of the drawings lies on it, from its top left; by
    default in the middle. Drawings are scaled by `scale`, and rendered `density` times finer for a rig that the game
    enlarges.
    """

    def __init__(self, name, width, height, origin=None, scale=1, density=1):
        super().__init__()
        self.name = name if "/" in name else f"animations/actors/{name}"
        self.width, self.height = width, height
        self.stage = placement(*(origin or (width / 2, height / 2)), scale)
        self.resolution = scale * density
        self.sections = {}
        declare(self)

    def section(self, label, seconds, *poses, **moves):
        """Adds a labelled section from shared {part: move} poses and PART=move(...) arguments, later ones winning."""
        self.sections[label] = seconds, self.merged([*poses, moves])
        return self

    def still(self, label, t=0):
        """A moment of a section as art, around the rig's origin."""
        return self.pose(self.sections[label][1], t=t)

    def shadow(self, name, width, height, x=0, y=0):
        """Declares the layout json/swf/NAME.json, with a ground shadow given in the drawings' coordinates."""
        (x, y), scale = self.stage.apply((x, y)), self.stage.a
        ellipse = dict(x=round(x), y=round(self.height - y), w=round(width * scale), h=round(height * scale))
        file(f"json/swf/{name}.json", {"shadow": {"default": ellipse}})
        return self

    def files(self):
        stem = self.name.rpartition("/")[2]
        cells = [
            _Cell((name, key), f"{stem}_{name}_{key}", art, self.resolution)
            for name, part in self.parts.items()
            for key, art in part.drawings.items()
        ]
        sections = {label: self._frames(cells, *section) for label, section in self.sections.items()}
        yield f"{self.name}.flb", flb.encode(self.width, self.height, FRAME_RATE, [cell.image for cell in cells], sections)

        places, size = atlas.pack([cell.image[1:] for cell in cells])
        yield f"{self.name}.svg", group(cell.art.at(*place) for cell, place in zip(cells, places)).document(*size)
        frames = {f"{cell.image.name}.png": cell.frame(*place) for cell, place in zip(cells, places)}
        yield f"{self.name}.plist", plistlib.dumps({"frames": frames, "metadata": {"format": 2, "textureFileName": f"{stem}.png"}})

    def _frames(self, cells, seconds, moves):
        """A looping section restarts as it reaches its last frame, so that frame is the moment t = 1."""
        depths = {name: depth for depth, name in enumerate(self.parts)}
        images = {cell.key: (index, cell.from_centre) for index, cell in enumerate(cells)}
        count = max(1, round(seconds * FRAME_RATE))
        return [
            {
                depths[name]: flb.Placed(images[name, drawing][0], self.stage @ matrix @ images[name, drawing][1], alpha)
                for name, drawing, matrix, alpha in self.shown(moves, frame / count)
            }
            for frame in range(count + 1)
        ]


class _Cell:
    """One drawing as an image of the sprite sheet."""

    def __init__(self, key, name, art, resolution):
        art = art.at(scale=resolution)
        left, top = math.floor(art.box.left) - 1, math.floor(art.box.top) - 1
        width, height = math.ceil(art.box.right) + 1 - left, math.ceil(art.box.bottom) + 1 - top
        self.key, self.image, self.art = key, flb.Image(name, width, height), art.at(-left, -top)
        self.from_centre = placement(scale=1 / resolution) @ Matrix(x=left + width / 2, y=top + height / 2)

    def frame(self, x, y):
        size = "{%d,%d}" % self.image[1:]
        return {"frame": "{{%d,%d},%s}" % (x, y, size), "offset": "{0,0}", "rotated": False, "sourceSize": size}
