"""Values that change over a section of an animation, whose time t runs from 0 to 1.

A track is a constant, a list of evenly spaced keys, a dict of keys by time, or a function of t. Keys are joined with
`smooth`; a key given as (value, ease) is reached with that ease instead.
"""

import math


def linear(t):
    return t


def smooth(t):
    return t * t * (3 - 2 * t)


def ease_in(t):
    return t * t


def ease_out(t):
    return t * (2 - t)


def overshoot(t):
    return 1 + (t - 1) ** 2 * (2.7 * (t - 1) + 1)


def spring(t):
    return 1 - (1 - t) ** 3 * math.cos(t * 4.5 * math.pi)


def hold(t):
    """Keeps the earlier value until the key is reached."""
    return math.floor(t)


def value_at(track, t):
    if callable(track):
        return track(t)
    if isinstance(track, list):
        # Names cannot be blended, so each gets an equal share of the time.
        named = any(key is None or isinstance(key, str) for key in track)
        track = {i / max(1, len(track) - (not named)): key for i, key in enumerate(track)}
    if not isinstance(track, dict):
        return track
    start, value = None, None
    for time, key in sorted(track.items()):
        target, ease = key if isinstance(key, tuple) else (key, smooth)
        if t < time:
            if start is None:
                return target
            if value is None or isinstance(value, str):
                return value
            return value + (target - value) * ease((t - start) / (time - start))
        start, value = time, target
    return value


def wave(amount, cycles=1, lag=0, around=0):
    """A sine wave that loops. Give parts further out a `lag`, in cycles, for follow-through."""
    return lambda t: around + amount * math.sin(2 * math.pi * (t * cycles - lag))


def hops(height, cycles=1, lag=0):
    """Bounces off the ground, for y."""
    return lambda t: -height * 4 * ((t * cycles - lag) % 1) * (1 - (t * cycles - lag) % 1)


def shake(amount, cycles=4, around=0):
    """A wobble that dies away."""
    return lambda t: around + amount * (1 - t) * math.sin(2 * math.pi * t * cycles)


def spin(turns=1):
    return lambda t: 360 * turns * t


def move(**tracks):
    """What one part does: x, y, turn (clockwise degrees), scale, sx, sy, squash, alpha, show (a drawing's name).

    `squash` above 0 flattens the part and widens it to match; below 0 it stretches it.
    """
    unknown = tracks.keys() - {"x", "y", "turn", "scale", "sx", "sy", "squash", "alpha", "show"}
    if unknown:
        raise ValueError(f"a part cannot be moved by {', '.join(sorted(unknown))}")
    return tracks


def breathe(amount=0.025, cycles=1):
    return move(squash=wave(amount, cycles))


def blink(at=0.7, length=0.06):
    """Squeezes a part of eyes shut for a moment; its pivot belongs in their middle."""
    return move(sy={at: 1, at + length / 2: 0.08, at + length: 1})
