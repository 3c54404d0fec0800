"""The sound effects. An entry is how loud it is beside the others, in decibels, and the function that makes it.

That function is given `play`, which turns a score into samples.
"""

from .score import *
from .synth import bubble, chime, mix, noise, scatter, tone


def _bar(seconds, *voices, chords="C"):
    """A jingle whose bars last `seconds` each."""
    return Score(240 / seconds, chords, list(voices))


def _thump(pitch=110, seconds=0.22):
    return mix((0, 1, tone(seconds, (pitch * 1.6, pitch * 0.7, pitch * 0.5))), (0, 0.6, noise(0.09, (900, 300))))


def _splash(seconds, drops):
    return mix((0, 1, noise(seconds, (900, 3200, 2200, 1400), attack=0.02, decay=3)), (0, 0.6, bubble(170, 0.14)),
               (0.08, 0.3, scatter(bubble, drops, seconds * 0.8, 450, 1300)))


def _crowd(play, seconds, whistles):
    """Clapping, under a roar that swells and a few whistles."""
    layers = [(0, 6, play(_bar(seconds * 0.7, tune(APPLAUSE, "c4", 127))))]
    layers += [(0, 0.3, noise(seconds, (low, low * 1.25, low), 0.3, attack=0.25, decay=1.2)) for low in (620, 1150)]
    for index in range(whistles):
        pitch = 1700 + 230 * index
        layers.append((0.25 + 0.45 * index, 0.07, tone(0.45, (pitch, pitch * 1.4, pitch * 1.35, pitch), attack=0.05, decay=0.7)))
    return mix(*layers)


EFFECTS = {
    # Buttons
    "se_select": (-3, lambda play: mix((0, 1, bubble(520, 0.06)), (0.05, 0.8, tone(0.13, 1047, (0, 0.12), decay=4)))),
    "se_cancel": (-4, lambda play: mix((0, 1, tone(0.07, (700, 620))), (0.06, 1, tone(0.13, (470, 390), (0.2,))))),
    "se_tab": (-6, lambda play: mix((0, 1, tone(0.05, (980, 860), decay=4)), (0, 0.4, noise(0.025, 2400)))),
    "se_touch": (-5, lambda play: tone(0.16, (300, 620, 480, 560), (0.25,))),
    "se_camera": (-3, lambda play: mix((0, 1, noise(0.035, 3400, 0.5)), (0.03, 0.25, noise(0.07, 1500)),
                                       (0.1, 1, noise(0.05, 2300, 0.4)), (0.1, 0.4, tone(0.04, 320)))),

    # Gains
    "se_coin": (-5, lambda play: mix((0, 0.8, chime(2150, 0.14)), (0.055, 0.6, chime(2480, 0.1)), (0.1, 1, chime(2790, 0.3)))),
    "se_dia": (-4, lambda play: play(_bar(0.3, tune(CELESTA, "a6 e7 c#7 a7")))),
    "se_buyshop_coin": (-2, lambda play: mix((0, 0.6, scatter(lambda pitch: chime(pitch, 0.14), 9, 0.3, 1900, 3300)),
                                             (0.28, 0.5, _thump(200, 0.08)), (0.32, 1.3, chime(1760, 0.8)))),
    "se_buyshop_dia": (-2, lambda play: play(_bar(0.6, tune(CELESTA, "d6 f#6 a6 e7 - d7+a7"), tune(HARP, "d4 a4 d5 f#5 a5 d6")))),
    "se_item": (-2, lambda play: mix((0, 0.5, bubble(330)), (0.05, 5, play(_bar(0.4, tune(VIBRAPHONE, "g5 d6 b5 g6")))))),
    "se_get_item": (0, lambda play: play(_bar(1, tune(GLOCKENSPIEL, "f5 a5 g5 bb5 c6 - - -"),
                                              tune(PIZZICATO, "f4 . g4 . f3+c4+a4 - - -")))),
    "se_energy": (-10, lambda play: tone(0.12, (1300, 1900, 2100), (0.15,), decay=3)),
    "se_powerup": (-2, lambda play: mix((0, 0.3, tone(0.5, (260, 420, 1050), (0.4, 0.2), (24, 0.05), 0.05, 0.7)),
                                        (0.2, 4, play(_bar(0.45, tune(GLOCKENSPIEL, "g5 c6 e6 g6")))))),
    "se_bonus_up": (-2, lambda play: play(_bar(0.6, tune(MARIMBA, "d5 f#5 e5 a5 d6 -"), tune(GLOCKENSPIEL, ". . . . d6+f#6 -", 76)))),
    "se_candi_rankup": (0, lambda play: play(_bar(1.3, tune(MUSIC_BOX, "e5 g#5 b5 f#5 a5 c#6 g#5+b5+e6 - - - - -"),
                                                  tune(STRINGS, "e4+b4 a4+c#5 b4+e5+g#5 -", 76)))),
    "se_zelkie_get": (0, lambda play: play(_bar(1, tune(RECORDER, "g5 . e5 g5 a5 . b5 . | c6 - - ."),
                                                backing(HARP, "1 3 5 8 1 3 5 8 | 1+5+10", 96, 4), drums("t . t t | i"),
                                                chords="C G | C"))),
    "se_fever": (-1, lambda play: play(_bar(0.7, tune(HARP, "e4 g#4 b4 c#5 e5 g#5 b5 c#6 e6 - - -", 120),
                                            tune(STEEL_DRUMS, ". . b5+e6")))),
    "se_shine": (-4, lambda play: scatter(chime, 8, 0.45, 2400, 4700)),
    "se_shine_a": (-3, lambda play: play(_bar(0.9, tune(CELESTA, "c6 d6 e6 f#6 g#6 a#6 c7 d7 e7"), tune(TREMOLO, "e5+g#5+c6", 70)))),
    "se_shine_b": (-1, lambda play: play(_bar(1.3, tune(GLOCKENSPIEL, "e7 b6 g#6 e6 b6 e7 - - - - - -"),
                                              tune(CHOIR, "e4+b4+e5+g#5"), drums("i")))),

    # The pond
    "se_eat": (-4, lambda play: mix((0, 1, tone(0.07, (420, 210), (0.3,))), (0, 0.3, noise(0.04, 1800)), (0.08, 0.9, bubble(380, 0.09)))),
    "se_tollop": (-3, lambda play: mix((0, 0.9, tone(0.12, (330, 520, 440), (0.6, 0.3, 0.1), decay=0.8)),
                                       (0.15, 1, tone(0.26, (400, 720, 680, 560), (0.5, 0.2), (28, 0.05), 0.01, 1)))),
    "se_drakkow": (-1, lambda play: mix((0, 1, tone(0.55, (130, 230, 250, 170), (0.9, 0.8, 0.6, 0.4, 0.3), (34, 0.1), 0.04, 0.6)),
                                        (0.58, 1.2, tone(0.16, (480, 860), (0.4,))))),
    "se_water": (-4, lambda play: _splash(0.45, 5)),
    "se_splash": (-1, lambda play: _splash(0.95, 14)),
    "se_jump": (-3, lambda play: mix((0, 1, tone(0.34, (190, 470, 700, 800), (0.3,), (21, 0.07), decay=1.2)),
                                     (0, 0.3, noise(0.25, (700, 2600), attack=0.05)))),
    "se_noise": (-8, lambda play: mix((0, 1, noise(0.8, 3800, 1.2, decay=0.25)), (0, 0.12, tone(0.8, 100, (0.7, 0.6, 0.5), decay=0.25)))),
    "se_bomb": (1, lambda play: mix((0, 1, _thump(70, 0.6)), (0, 1, noise(1.1, (1500, 350, 160, 90), decay=3)),
                                    (0.3, 0.25, scatter(lambda pitch: noise(0.02, pitch), 22, 0.9, 2000, 5000)))),

    # Training and matches
    "se_sandbag": (-1, lambda play: _thump()),
    "se_training_success": (0, lambda play: play(_bar(1.2, tune(TRUMPET, "g4 c5 d5 e5 . d5 g5 - - - - ."),
                                                      tune(BRASS, "c4+e4 . g4+b4+d5 -", 80), drums("s s x .")))),
    "se_league_opening": (1, lambda play: play(_bar(1.6, tune(BRASS, "bb3+f4+d5 . bb3+f4+d5 eb4+bb4+g5 f4+d5+bb5 - - - - - - ."),
                                                    tune(TIMPANI, "bb2 . bb2 f2 bb2 - - - - - - -"), drums("s x .")))),
    "se_league_hop": (-1, lambda play: mix((0, 0.8, _thump(140, 0.12)), (0.02, 0.6, tone(0.9, (380, 1000, 1500, 1800), (), (9, 0.015), 0.04, 1)),
                                           (0, 0.5, noise(0.8, (500, 3500), 0.6, 0.1)))),
    "se_league_hole": (1, lambda play: mix((0, 1, _thump(75, 0.45)), (0.04, 0.4, scatter(lambda pitch: noise(0.05, pitch, 0.4), 12, 0.5, 500, 1800)),
                                           (0.12, 0.25, tone(0.5, (190, 150), (0.5,), (13, 0.14))))),
    "se_league_cheer_s": (-6, lambda play: _crowd(play, 1.6, 0)),
    "se_league_cheer_l": (-3, lambda play: _crowd(play, 2.6, 2)),
    "se_league_cheer_xl": (0, lambda play: _crowd(play, 4, 5)),
    "se_league_victory": (1, lambda play: play(_bar(1.1, tune(TRUMPET, "f4 bb4 d5 c5 eb5 g5 f5 a5 | bb5 - - ."),
                                                    backing(BRASS, "c . c c | c - - .", 84), bass(TIMPANI, "1 . 1 1 | 1"),
                                                    drums("s s s s s s s s | x"), chords="Bb - Cm F | Bb"))),
    "se_league_lose": (-1, lambda play: play(_bar(1, tune(BASSOON, "g4 - eb4 f4 - d4 | c4 - . ."),
                                                  tune(PIZZICATO, "c4+eb4 g3+b3 | . . c3 ."), chords="Cm | Cm"))),
}
