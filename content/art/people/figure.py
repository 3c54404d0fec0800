"""The build that all people share. The origin is between the feet, and the figure faces a little to the right.

The head is drawn around its own centre and the clothes around the feet. "Near" limbs are those on the left of the
picture.
"""

from dataclasses import dataclass

from art.people.gestures import GESTURES
from kit import *

SCALE = 1.15
HEAD_Y, NECK, HIPS = -178, (0, -130), (0, -48)
EYES = "open", "happy", "shut", "sad", "cross", "wide", "squeezed"
MOUTHS = "smile", "open", "laugh", "oh", "flat", "frown", "wobbly"


@dataclass(frozen=True)
class Look:
    coat: str  # The colour of the torso and, unless `sleeves` differs, of the arms.
    clothes: object = None  # Drawn on the torso, inside its outline.
    over: object = None  # Drawn over the torso.
    sleeves: str = None
    trousers: str = SLATE
    shoes: str = BARK
    skin: str = SKIN
    girth: float = 1
    hair: object = None  # Behind the head.
    fringe: object = None
    hat: object = None
    whiskers: object = None  # Over the face: beards and glasses.
    carried: object = None  # Held upright in the far hand, which is at its origin and then makes no gestures.


def torso(girth):
    belly = 37 + 58 * (girth - 1)
    return symmetric((0, -138), (28 * girth, -130), (belly, -86), (41 + 14 * (girth - 1), -42, 0), (0, -38))


def shoulder(look, side):
    return side * (27 + 30 * (look.girth - 1)), -117


def arm(look, side, elbow, hand):
    """An arm from its shoulder, with the elbow and the hand given from there."""
    sleeve = curve((0, 0), elbow, hand).tube(look.sleeves or look.coat, 15, width=4.5)
    return (sleeve + circle(*hand, 11.5).paint(look.skin, width=4.5, shine=0)).at(*shoulder(look, side))


def add_arm(rig, look, name, side):
    rig.part(name, arm(look, side, (side * 12, 26), (side * 17, 55)), pivot=shoulder(look, side), parent="torso",
             bent=arm(look, side, (4, 30), (32, 34)), reach=arm(look, side, (8, 34), (2, 68)))


def add_leg(rig, look, name, x):
    boot = path("M-12-30H11V-17Q25-16 24-2H-13Z").at(x, 0).paint(look.shoes, shine=0)
    rig.part(name, line((x, -52), (x, -28)).tube(look.trousers, 15) + boot, pivot=(x, -50), parent="hips")


def add_head(rig, look):
    def part(name, art, parent="head", pivot=None, hidden=False, **drawings):
        lifted = {key: group(drawing).at(0, HEAD_Y) for key, drawing in drawings.items()}
        rig.part(name, group(art).at(0, HEAD_Y), pivot=pivot, parent=parent, hidden=hidden, **lifted)

    skull = symmetric((0, -54), (44, -40), (58, 2), (42, 38), (0, 50))
    part("head", [skull.paint(look.skin, shade=0.45, shine=0), cheeks(4, 24, 74), look.fringe], "torso", NECK)
    part("eyes", None, pivot=(4, HEAD_Y + 8), **{kind: eyes(4, 8, 46, 7.5, kind) for kind in EYES})
    part("mouth", None, **{kind: mouth(5, 27, 9, kind) for kind in MOUTHS})
    part("whiskers", look.whiskers, pivot=(4, HEAD_Y + 20))
    part("hat", look.hat, pivot=(0, HEAD_Y - 36))
    part("sweat", sweat(-62, -8), hidden=True)


def dress(rig, look):
    """Gives a rig or a puppet the parts of a person."""
    rig.part("hips", pivot=HIPS)
    rig.part("hair", group(look.hair).at(0, HEAD_Y), pivot=(0, HEAD_Y - 30), parent="head")
    if look.carried:
        x, y = shoulder(look, 1)
        rig.part("carried", group(look.carried).at(x + 46, y + 22), arm(look, 1, (22, 26), (46, 22)), pivot=(x, y), parent="torso")
    else:
        add_arm(rig, look, "far_arm", 1)
    add_leg(rig, look, "far_leg", 17)
    add_leg(rig, look, "near_leg", -19)
    rig.part("torso", torso(look.girth).paint(look.coat, marks=look.clothes, shade=0.7, shine=0), look.over, pivot=HIPS, parent="hips")
    add_arm(rig, look, "near_arm", -1)
    add_head(rig, look)
    return rig


def stage(name, scale=SCALE, width=200):
    """An empty rig with the feet 160 pixels below its centre, which the screens count on."""
    return Rig(name, width, 380, origin=(width / 2, 350), scale=scale)


def perform(rig, gestures):
    """Adds {label: (seconds, pose)} as sections, leaving out what concerns parts that the rig lacks."""
    for label, (seconds, pose) in gestures.items():
        rig.section(label, seconds, {part: tracks for part, tracks in pose.items() if part in rig.parts})
    return rig


def person(name, look, scale=SCALE, width=200):
    """Declares a person who knows all the GESTURES."""
    return perform(dress(stage(name, scale, width), look), GESTURES)


def posed(look, label="wait", t=0.0):
    """A still of somebody at a moment of a gesture, standing on the origin."""
    puppet = dress(Puppet(), look)
    return puppet.pose({part: tracks for part, tracks in GESTURES[label][1].items() if part in puppet.parts}, t=t)
