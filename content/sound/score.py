"""The notation that music and jingles are written in, and its translation to MIDI.

A line is bars between "|". The steps of a bar share it evenly, so four steps in common time are quarters and eight
are eighths. "-" holds the step before, "." is a rest, and "+" joins what sounds together. A line that is shorter
than the piece repeats.

    tune(FLUTE, "e5 - g5 a5 | c6 - - .")     pitches; c4 is middle C, and f#4 and bb4 lie between
    backing(GUITAR, "1 5 8 10", octave=3)    tones of the chord in force; 1 is its root and "c" all of it
    drums("k h s h")                         the letters of DRUMS
"""

import re
import struct
from dataclasses import dataclass, field
from typing import Callable

# General MIDI programs.
PIANO, HONKY_TONK, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, BELLS = 0, 3, 8, 9, 10, 11, 12, 13, 14
ORGAN, ACCORDION, HARMONICA, GUITAR, STEEL_GUITAR, JAZZ_GUITAR, DRIVEN_GUITAR = 16, 21, 22, 24, 25, 26, 29
UPRIGHT_BASS, FINGER_BASS, SLAP_BASS, FIDDLE, CELLO, TREMOLO, PIZZICATO, HARP, TIMPANI = 32, 33, 36, 40, 42, 44, 45, 46, 47
STRINGS, CHOIR, TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, HORN, BRASS, SAXOPHONE = 48, 52, 56, 57, 58, 59, 60, 61, 65
OBOE, BASSOON, CLARINET, PICCOLO, FLUTE, RECORDER, WHISTLE, OCARINA = 68, 70, 71, 72, 73, 74, 78, 79
BANJO, KALIMBA, STEEL_DRUMS, WOODBLOCK, APPLAUSE = 105, 108, 114, 115, 126

# Kick, rim, snare, clap, hi-hat, open hi-hat, tom, crash, tambourine, bongos, shaker, woodblock, triangle.
DRUMS = {"k": 36, "r": 37, "s": 38, "p": 39, "h": 42, "o": 46, "m": 45, "x": 49, "t": 54, "B": 60, "b": 61, "z": 70,
         "w": 76, "i": 81}
_DRUM_CHANNEL = 9
_TICKS = 960
_LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
           "6": (0, 4, 7, 9), "dim": (0, 3, 6), "sus": (0, 5, 7)}


def _pitch_class(name):
    return _LETTERS[name[0].lower()] + {"": 0, "#": 1, "b": -1}[name[1:]]


def _steps(line):
    """(start, length, symbol) of all that sounds, measured in bars, and the number of bars."""
    bars, steps, sounding = line.split("|"), [], False
    for number, bar in enumerate(bars):
        symbols = bar.split()
        for index, symbol in enumerate(symbols):
            if symbol != "-":
                sounding = symbol != "."
                steps += [[number + index / len(symbols), 0, symbol]] * sounding
            if sounding:
                steps[-1][1] += 1 / len(symbols)
    return steps, len(bars)


@dataclass
class Voice:
    """`pitches(symbol, chord)` gives the MIDI notes of a step; `gate` is the share of a step that sounds."""

    program: int | None
    line: str
    pitches: Callable
    volume: int
    pan: float = 0
    gate: float = 0.92


def tune(program, line, volume=100, octaves=0, **style):
    def pitches(symbol, chord):
        return [_pitch_class(symbol[:-1]) + 12 * (int(symbol[-1]) + 1 + octaves)]

    return Voice(program, line, pitches, volume, **style)


def backing(program, line, volume=68, octave=3, **style):
    def pitches(symbol, chord):
        name, kind = re.fullmatch("([A-G][#b]?)(.*)", chord).groups()
        root, intervals, floor = _pitch_class(name) % 12, _CHORDS[kind], 12 * (octave + 1)
        if symbol == "c":  # Kept inside one octave, so that the voices move little from chord to chord.
            return [floor + 5 + (root + interval - 5) % 12 for interval in intervals]
        octaves, degree = divmod(int(symbol) - 1, 7)
        return [floor + root + 12 * octaves + intervals[degree // 2]]

    return Voice(program, line, pitches, volume, **style)


def bass(program, line, volume=92, **style):
    return backing(program, line, volume, octave=2, **style)


def drums(line, volume=70):
    return Voice(None, line, lambda symbol, chord: [DRUMS[letter] for letter in symbol], volume)


@dataclass
class Score:
    """As long as its line of chords. `swing` delays every second eighth by that share of a beat."""

    tempo: float
    chords: str
    voices: list
    beats: int = 4
    swing: float = 0
    intro: "Score | None" = field(default=None, repr=False)

    @property
    def bars(self):
        return self.chords.count("|") + 1

    @property
    def seconds(self):
        return self.bars * self.beats * 60 / self.tempo

    def _tick(self, bar_time):
        beat, part = divmod(round(bar_time * self.beats, 6), 1)
        return round((beat + part + self.swing * (1 - abs(2 * part - 1))) * _TICKS)

    def _notes(self, voice):
        """(first tick, last tick, pitch, velocity) of a voice, its line repeated to the end."""
        chords, _ = _steps(self.chords)
        steps, bars = _steps(voice.line)
        if self.bars % bars:
            raise ValueError(f"a line of {bars} bars does not fit {self.bars}: {voice.line[:40]}")
        for offset in range(0, self.bars, bars):
            for start, length, symbols in steps:
                first, last = self._tick(offset + start), self._tick(offset + start + length * voice.gate)
                chord = [name for at, _, name in chords if at <= offset + start + 1e-6][-1]
                velocity = 100 if start % 1 == 0 else 90 if first % _TICKS == 0 else 80
                for symbol in symbols.split("+"):
                    yield from ((first, last, pitch, velocity) for pitch in voice.pitches(symbol, chord))

    def midi(self, tail):
        """A MIDI file of one pass, with `tail` seconds after it for the sound to die away."""
        events = [(0, b"\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big"))]
        for index, voice in enumerate(self.voices):
            channel = _DRUM_CHANNEL if voice.program is None else index
            events.append((0, bytes([0xC0 | channel, voice.program or 0])))
            for control, value in (7, voice.volume), (10, round(64 + 63 * voice.pan)), (91, 45):
                events.append((0, bytes([0xB0 | channel, control, value])))
            for first, last, pitch, velocity in self._notes(voice):
                events += [(first, bytes([0x90 | channel, pitch, velocity])), (last, bytes([0x80 | channel, pitch, 0]))]
        end = self._tick(self.bars) + round(tail * self.tempo / 60 * _TICKS)
        events += [(end, b"\xb0\x7b\x00"), (end, b"\xff\x2f\x00")]

        track, now = bytearray(), 0
        for tick, message in sorted(events, key=lambda event: event[0]):
            delta, now = tick - now, tick
            track += bytes(0x80 | delta >> shift & 0x7F for shift in (21, 14, 7) if delta >> shift)
            track += bytes([delta & 0x7F]) + message
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS, b"MTrk", len(track)) + track
