"""What the game needs to show a Bramfin: its animation, the plain textures, and the layers and files of the patterns."""

import math

from kit import *
from kit import flb
from kit.geometry import Matrix, placement
from kit.rig import FRAME_RATE

from art.fish.anatomy import MARKS, SIZES, drawings, layers, paint
from art.fish.bramfin import GROUPS, SECTIONS, assemble, swimming
from art.fish.patterns import PATTERNS, YOUNG

CANVAS = 348, 338
GROUND = 82  # Below the middle of the canvas.
PLAIN = PATTERNS[1]
FOLDERS = {"normal": "animations/actors", "mini": "animations/actors/child1", "micro": "animations/actors/child2"}


class Cutout:
    """The rectangle of the fish that one texture covers."""

    def __init__(self, name, art):
        self.left, self.top = math.floor(art.box.left) - 2, math.floor(art.box.top) - 2
        self.image = flb.Image(name, math.ceil(art.box.right) + 2 - self.left, math.ceil(art.box.bottom) + 2 - self.top)
        self.from_centre = Matrix(x=self.left + self.image.width / 2, y=self.top + self.image.height / 2)

    def picture(self, path, art):
        picture(path, self.image.width, self.image.height, art.at(-self.left, -self.top))


def animation(canvas, puppet, cutouts, sections):
    """The file of a puppet whose drawings are loose images. `cutouts` go by the name of the part or of its drawing."""
    stage, depths, images = placement(canvas[0] / 2, canvas[1] / 2), list(puppet.parts), list(cutouts)

    def frame(moves, t):
        shown = ((part, part if drawing == "rest" else drawing, matrix) for part, drawing, matrix, _ in puppet.shown(moves, t))
        return {depths.index(part): flb.Placed(images.index(name), stage @ matrix @ cutouts[name].from_centre) for part, name, matrix in shown}

    def frames(seconds, moves):
        count = round(seconds * FRAME_RATE)
        return [frame(moves, index / count) for index in range(count + 1)]

    return flb.encode(*canvas, FRAME_RATE, [cutout.image for cutout in cutouts.values()], {label: frames(*section) for label, section in sections.items()})


# A fish in a match or on the hook is given only the parts labelled "hop", so all but the feeding mouth have that label.
KEYS = {name: "eat_1" if name == "gulp" else f"hop_{number}" for number, name in enumerate(layers("normal"), 1)}
CUTOUTS = {name: Cutout(f"bramfin_{key}", group(drawings(PLAIN, size, True)[name] for size in SIZES)) for name, key in KEYS.items()}


def layer_name(depth, layer, coat_id):
    return f"{depth}_{layer.code}{coat_id if layer.code == MARKS else ''}"


def declare_patterns(size, coats):
    """Markings are a picture for each coat. All other layers are shared, and coloured by the game."""
    for name, stack in layers(size).items():
        folder = f"bramfin/{size}/{KEYS[name].partition('_')[0]}/{KEYS[name]}"
        for depth, layer in enumerate(stack):
            for coat_id in coats if layer.code == MARKS else [1]:
                CUTOUTS[name].picture(f"{folder}/{layer_name(depth, layer, coat_id)}", paint(layer, coats[coat_id], size))
    for coat_id, coat in coats.items():
        parts = {KEYS[name]: [layer_name(depth, layer, coat_id) for depth, layer in enumerate(stack)] for name, stack in layers(size).items()}
        colours = {code: dict(zip("rgb", rgb(colour))) for code, colour in coat.colours.items()}
        file(f"bramfin/{size}/json/{coat_id}.json", {"name": f"{size} {coat_id}"} | parts | colours)


ANIMATION = animation(CANVAS, assemble(drawings(PLAIN, "normal")), CUTOUTS, SECTIONS)
for size, folder in FOLDERS.items():
    file(f"{folder}/Bramfin.flb", ANIMATION)
    for name, art in drawings(PLAIN, size).items():
        CUTOUTS[name].picture(f"{folder}/{CUTOUTS[name].image.name}", art)
    declare_patterns(size, PATTERNS if size == "normal" else YOUNG)

file("bramfin/Bramfin.json", {f"{KEYS[name]}.png": f"{cutout.image.name}.png" for name, cutout in CUTOUTS.items()})
file("json/swf/character_1002.json", {"shadow": {
    label: dict(x=CANVAS[0] // 2 + 14, y=CANVAS[1] // 2 - depth, w=width, h=width // 6)
    for label, depth, width in (("default", 130, 190), ("hop", GROUND, 210), ("stop", GROUND, 230))
}})


# A retired fish drifts through the back of the pond with its eyes shut. It is two textures, finished for each coat.
RETIRED_SCALE = 0.45


def retired(coat, female):
    art = drawings(coat, "normal", female)
    trunk = group(art[name] for name in ("sail", "keel", "body", "paddle", "blink"))
    return {"tail": art["tail"].at(scale=RETIRED_SCALE), "trunk": trunk.at(scale=RETIRED_SCALE)}


elder = retired(PLAIN, True)
elder_cutouts = {name: Cutout(f"retired_{name}", art) for name, art in elder.items()}
file("bramfin_retirement/Bramfin_Relieve.flb", animation(
    [round(side * RETIRED_SCALE) for side in CANVAS],
    Puppet().part("tail", elder["tail"], pivot=(-72 * RETIRED_SCALE, 0)).part("trunk", elder["trunk"]),
    elder_cutouts,
    {"wait": (2.4, dict(root=move(turn=wave(2), y=wave(3, lag=0.25)), tail=swimming(1.5, 1)["tail"]))},
))
for pattern in GROUPS:
    for gender in "male", "female":
        for name, art in retired(PATTERNS[pattern], gender == "female").items():
            elder_cutouts[name].picture(f"bramfin_retirement/{gender}/{pattern}/retired_{name}", art)
