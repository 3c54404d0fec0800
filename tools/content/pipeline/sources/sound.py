"""Music as Ogg Vorbis streams and effects as banks, all brought to an even loudness."""

import functools
import math
import struct
import tempfile
from array import array
from pathlib import Path

from .. import modules
from ..step import CONTENT, ContentError, Step, digest, run_tool

GROUP = "media"

FOLDER = CONTENT / "sound"
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
TAIL_SECONDS = 3
MUSIC_LEVEL = -22  # Root mean square, in decibels below full scale.
EFFECT_LEVEL = -15  # The same, over an effect's loudest tenth of a second.
CEILING = 0.85  # Leaves room for what the encoder adds.


def _perform(score):
    """One pass and its dying away, as interleaved stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "sound.raw")
        midi.write_bytes(score.midi(TAIL_SECONDS))
        run_tool(["fluidsynth", "-niq", "-C0", "-g1", f"-r{RATE}", "-Traw", "-Ofloat", "-F", raw,
                  "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, midi])
        return array("f", raw.read_bytes())


def _rms(samples):
    return math.hypot(*samples) / math.sqrt(len(samples))


def _encode(samples, channels, measured, level):
    if measured < 1e-4:
        raise ContentError("the sound is silent")
    gain = 32767 * min(10 ** (level / 20) / measured, CEILING / max(max(samples), -min(samples)))
    pcm = array("h", [int(sample * gain) for sample in samples])
    return run_tool(["oggenc", "-Q", "-q5", "--serial=1", "-r", f"-C{channels}", f"-R{RATE}", "-"], pcm.tobytes())


def _track(score):
    # What rings on past the end is laid over the beginning, so the loop closes on itself.
    samples, length = _perform(score), 2 * round(score.seconds * RATE)
    loop = samples[:length]
    for index, sample in enumerate(samples[length:]):
        loop[index % length] += sample

    whole = loop
    if score.intro:  # Its last moment turns into the loop's own last moment, which leads into the first.
        intro, blend = _perform(score.intro)[:2 * round(score.intro.seconds * RATE)], RATE // 4
        for back in range(1, blend):
            intro[-back] += (loop[-back] - intro[-back]) * (1 - back / blend)
        whole = intro + loop + loop[:RATE]  # The encoder blurs a file's edge, so the loop ends short of it.
    return _encode(whole, 2, _rms(loop[::11]), MUSIC_LEVEL)


def _bank(level, make):
    def play(score):
        stereo = _perform(score)
        return [(left + right) / 8 for left, right in zip(stereo[::2], stereo[1::2])]

    samples, window = make(play), RATE // 10
    floor = max(map(abs, samples)) / 500
    while abs(samples[-1]) < floor:
        samples.pop()
    samples += [0] * (window // 4)
    loudest = max(_rms(samples[start:start + window]) for start in range(0, max(1, len(samples) - window), window // 4))
    ogg = _encode(samples, 1, loudest, EFFECT_LEVEL + level)
    return struct.pack("<4sII", b"BANK", 1, len(ogg)) + ogg


def steps(cache):
    for name, score in modules.load(FOLDER / "music.py").TRACKS.items():
        key = digest(Path(__file__), *(part.midi(0) for part in (score, score.intro) if part))
        yield Step(f"sound_ckb/{name}.ogg", key, functools.partial(_track, score), "content/sound/music.py")

    sources = digest(Path(__file__), *(FOLDER / name for name in ("effects.py", "score.py", "synth.py")))
    for name, effect in modules.load(FOLDER / "effects.py").EFFECTS.items():
        yield Step(f"sound_ckb/{name}.ckb", digest(sources, name), functools.partial(_bank, *effect), "content/sound/effects.py")
