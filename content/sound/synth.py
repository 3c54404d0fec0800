"""Sounds made from nothing, as lists of mono samples. Times are in seconds and pitches in hertz."""

import math
import random

RATE = 44100


def _along(points, progress):
    """The value at `progress`, from 0 to 1, of a curve through evenly spaced points."""
    if not isinstance(points, tuple):
        return points
    index, part = divmod(progress * (len(points) - 1), 1)
    return points[int(index)] + (points[int(index) + 1] - points[int(index)]) * part


def _shaped(samples, attack, decay):
    """Rises over `attack`, then falls to silence; the higher `decay`, the sooner."""
    count, rise = len(samples), attack * RATE
    return [sample * min(1, index / rise) * (1 - index / count) ** decay for index, sample in enumerate(samples)]


def tone(seconds, pitch, overtones=(), vibrato=(0, 0), attack=0.003, decay=2):
    """A gliding tone. `pitch` is a number or a curve, and `vibrato` is (hertz, depth)."""
    count, phase, samples = int(seconds * RATE), 0, []
    for index in range(count):
        wobble = 1 + vibrato[1] * math.sin(math.tau * vibrato[0] * index / RATE)
        phase += math.tau * _along(pitch, index / count) * wobble / RATE
        samples.append(sum(level * math.sin(phase * order) for order, level in enumerate((1, *overtones), 1)))
    return _shaped(samples, attack, decay)


def noise(seconds, pitch, width=1.0, attack=0.003, decay=2):
    """Noise through a band filter about `pitch`, a number or a curve."""
    count, dice, low, band, samples = int(seconds * RATE), random.Random(1), 0, 0, []
    for index in range(count):
        step = 2 * math.sin(math.pi * _along(pitch, index / count) / RATE)
        low += step * band
        band += step * (dice.uniform(-1, 1) - low - width * band)
        samples.append(band)
    peak = max(map(abs, samples))
    return _shaped([sample / peak for sample in samples], attack, decay)


def mix(*layers):
    """The sum of (start, level, sound) layers."""
    mixed = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in layers)
    for start, level, sound in layers:
        for index, sample in enumerate(sound, int(start * RATE)):
            mixed[index] += level * sample
    return mixed


def bubble(pitch, seconds=0.07):
    return tone(seconds, (pitch, pitch * 1.25, pitch * 2))


def chime(pitch, seconds=0.4):
    """Struck metal: its upper partials are out of tune, and die first."""
    partials = (1, 1), (2.76, 0.35), (5.4, 0.12)
    return mix(*((0, level, tone(seconds / ratio ** 0.5, pitch * ratio, decay=4))
                 for ratio, level in partials if pitch * ratio < 15000))


def scatter(make, count, seconds, low, high):
    """`count` sounds at random times and pitches, the later ones softer."""
    dice = random.Random(count)
    starts = [0] + [dice.random() for _ in range(count - 1)]
    return mix(*((start * seconds, 1 - 0.7 * start, make(dice.uniform(low, high))) for start in starts))
