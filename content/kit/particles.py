"""Particle lists from short descriptions."""

import plistlib

from .palette import WHITE, rgb
from .resources import file, icon

GL_ONE, GL_ONE_MINUS_SRC_ALPHA = 1, 0x303


def _spread(value):
    """A (low, high) range, or one number, as its middle and its variance."""
    low, high = value if isinstance(value, tuple) else (value, value)
    return (low + high) / 2, abs(high - low) / 2


def particles(
    name, art, count, life, size, end_size=-1, duration=-1, speed=0, angle=(0, 360), gravity=(0, 0), area=(0, 0),
    outward=0, swirl=0, turn=0, end_turn=0, colour=WHITE, end_colour=None, alpha=1, end_alpha=0, additive=False,
):  # fmt: skip
    """Declares particles/NAME.plist and its texture.

    Numbers may be (low, high) ranges. As in the game, y points up and `angle` runs anticlockwise from the right.
    `count` particles are born per `life`, for `duration` seconds or for ever, in a rectangle of the size `area`.
    """
    side = min(256, max(32, round(max(sum(_spread(size)), sum(_spread(end_size))))))
    icon(f"particles/{name}", side, side, art)
    keys = {
        "textureFileName": f"{name}.png",
        "emitterType": 0,
        "maxParticles": count,
        "duration": duration,
        "blendFuncSource": GL_ONE,
        "blendFuncDestination": GL_ONE if additive else GL_ONE_MINUS_SRC_ALPHA,
        "gravityx": gravity[0],
        "gravityy": gravity[1],
        "sourcePositionVariancex": area[0] / 2,
        "sourcePositionVariancey": area[1] / 2,
    }
    ranges = dict(
        particleLifespan=life, startParticleSize=size, finishParticleSize=end_size, speed=speed, angle=angle,
        rotationStart=turn, rotationEnd=end_turn, radialAcceleration=outward, tangentialAcceleration=swirl,
    )  # fmt: skip
    for key, value in ranges.items():
        keys[key], keys[key.replace("Acceleration", "Accel") + "Variance"] = _spread(value)
    for moment, tint, opacity in ("start", colour, alpha), ("finish", end_colour or colour, end_alpha):
        # Added light ignores alpha, so it fades by darkening.
        channels = [channel / 255 * (opacity if additive else 1) for channel in rgb(tint)] + [opacity]
        keys |= {f"{moment}Color{channel}": value for channel, value in zip(("Red", "Green", "Blue", "Alpha"), channels)}
    file(f"particles/{name}.plist", plistlib.dumps(keys))
