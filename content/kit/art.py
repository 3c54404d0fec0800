"""Finished drawing: something painted, which can be placed, stacked and filtered."""

from dataclasses import dataclass

from .geometry import Box, placement
from .palette import definition, rgb


@dataclass(frozen=True)
class Art:
    """A piece of SVG with its bounds. Wherever art is taken, nested lists of it are too, back to front."""

    svg: str = ""
    box: Box | None = None
    definitions: frozenset = frozenset()

    def __add__(self, front):
        return group(self, front)

    def __radd__(self, back):
        return group(back, self)

    def wrapped(self, attributes, box=None, definitions=()):
        return Art(f"<g {attributes}>{self.svg}</g>", box or self.box, self.definitions.union(definitions))

    def transformed(self, matrix):
        if not self.box:
            return self
        return self.wrapped(f'transform="{matrix}"', Box.around(map(matrix.apply, self.box.corners())))

    def at(self, x=0, y=0, scale=1, turn=0, flip=False, about=(0, 0)):
        """Scaled, mirrored and turned about its own origin (or `about`), then moved. Outlines scale with it."""
        return self.transformed(placement(x, y, scale, turn, flip, about))

    def mirrored(self, x=0):
        """Itself and its mirror image in a vertical line."""
        return self + self.at(flip=True, about=(x, 0))

    def around(self, count, x=0, y=0):
        """Copies turned evenly about a point, as petals or spokes."""
        return group(self.at(turn=360 * i / count, about=(x, y)) for i in range(count))

    def fitted(self, left, top, width, height):
        """Scaled evenly to fill a rectangle, and centred in it."""
        scale = min(width / self.box.width, height / self.box.height)
        x, y = self.box.centre
        return self.at(left + width / 2 - x * scale, top + height / 2 - y * scale, scale)

    def faded(self, opacity):
        return self.wrapped(f'opacity="{opacity:.3f}"')

    def clipped(self, shape):
        """The part inside a shape."""
        name, clip = definition("clipPath", ">" + "".join(f'<path d="{piece}"/>' for piece in shape.pieces()))
        mine, limit = self.box or shape.box, shape.box
        box = Box(*map(max, mine[:2], limit[:2]), *map(min, mine[2:], limit[2:]))
        return self.wrapped(f'clip-path="url(#{name})"', box, [clip])

    def without(self, shape):
        """The part outside a shape."""
        hole = "".join(f'<path d="{piece}"/>' for piece in shape.pieces())
        area = _area(self.box.grown(2))
        name, mask = definition("mask", f'maskUnits="userSpaceOnUse" {area}><rect {area} fill="#fff"/>{hole}')
        return self.wrapped(f'mask="url(#{name})"', definitions=[mask])

    def blurred(self, radius):
        return self._filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', radius * 2.5)

    def tinted(self, colour, amount=1.0):
        """Mixed with a colour: a little for haze or dusk, fully for a silhouette."""
        keep, (r, g, b) = 1 - amount, (amount * channel / 255 for channel in rgb(colour))
        return self._filtered(f'<feColorMatrix values="{keep} 0 0 0 {r} 0 {keep} 0 0 {g} 0 0 {keep} 0 {b} 0 0 0 1 0"/>')

    def greyed(self):
        return self._filtered('<feColorMatrix type="saturate" values="0"/>')

    def edged(self, colour, width):
        """With a border round the whole silhouette, like a sticker's."""
        # A blur of half the width has fallen to about a fortieth at the full width; the ramp cuts it off there.
        spread = f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width / 2}"/>'
        cut = f'<feComponentTransfer result="edge"><feFuncA type="linear" slope="{width * 5}" intercept="{0.5 - width * 0.15}"/></feComponentTransfer>'
        paint = f'<feFlood flood-color="{colour}"/><feComposite in2="edge" operator="in"/>'
        return self._filtered(spread + cut + paint, width + 1) + self

    def _filtered(self, steps, margin=0):
        box = self.box.grown(margin)
        name, effect = definition("filter", f'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" {_area(box.grown(2))}>{steps}')
        return self.wrapped(f'filter="url(#{name})"', box, [effect])

    def document(self, width, height):
        """The SVG file that shows the rectangle from the origin to (width, height)."""
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round" stroke-linecap="round">'
        return f"{head}<defs>{''.join(sorted(self.definitions))}</defs>{self.svg}</svg>".encode()


def _area(box):
    return f'x="{box.left:.1f}" y="{box.top:.1f}" width="{box.width:.1f}" height="{box.height:.1f}"'


def _flatten(items):
    for item in items:
        if isinstance(item, Art):
            yield item
        elif hasattr(item, "__iter__") and not isinstance(item, str):
            yield from _flatten(item)
        elif item:
            raise TypeError(f"a {type(item).__name__} is not art: a shape needs paint(), ink(), flat() or stroke()")


def group(*items):
    """Stacks art back to front. Lists and generators are opened; None and False are skipped."""
    arts = list(_flatten(items))
    corners = [corner for art in arts if art.box for corner in (art.box[:2], art.box[2:])]
    definitions = frozenset().union(*(art.definitions for art in arts))
    return Art("".join(art.svg for art in arts), Box.around(corners) if corners else None, definitions)
