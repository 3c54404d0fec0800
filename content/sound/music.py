"""The music. Each track loops; one with an intro plays that once first."""

from .score import *

# The opening's loop points are fixed in the sound manager, in frames at 44.1 kHz: eight bars of three each.
_INTRO_TEMPO, _LOOP_TEMPO = (24 * 60 * 44100 / frames for frames in (458_447, 916_642 - 458_447))

_POND_A = "F | Am | Bb | C | F | Dm | Gm7 C7 | F"
_POND_B = "Bb | C | Am | Dm | Gm7 | Am | Bb | Csus C"
_POND_THEME = """a4 - c5 - f5 - e5 f5 | e5 - - c5 a4 - . . | bb4 - d5 - f5 - g5 f5 | e5 - - d5 c5 - . . |
    a4 - c5 - f5 - g5 a5 | a5 - - f5 d5 - e5 f5 | g5 - d5 - e5 - c5 - | f5 - - ."""
_POND_ANSWER = """d5 - f5 - bb5 - - a5 | g5 - - e5 c5 - d5 e5 | e5 - a5 - c6 - bb5 a5 | a5 - - g5 f5 - . . |
    . d5 g5 a5 bb5 - g5 - | . c5 e5 g5 a5 - e5 - | f5 - d5 - bb4 - d5 f5 | f5 - e5 ."""
_POND_RIPPLE = """f5 - . c5 a4 c5 f5 a5 | g5 - e5 - . c5 d5 e5 | f5 - . d5 bb4 d5 f5 bb5 | a5 - g5 - . e5 f5 g5 |
    a5 - . c6 a5 - f5 - | d5 f5 a5 - . f5 e5 d5 | bb4 - d5 - c5 - e5 g5 | f5 - . ."""
_EIGHT_RESTS = " | ".join("." * 8)

TRACKS = {
    # An afternoon by the pond: the ocarina sings, the marimba ripples, and the clarinet takes the answer.
    "bgm_home": Score(100, f"{_POND_A} | {_POND_B} | {_POND_A} | {_POND_B}", swing=0.1, voices=[
        tune(OCARINA, f"{_POND_THEME} | {_POND_ANSWER} | {_EIGHT_RESTS} | {_EIGHT_RESTS}", 88),
        tune(MARIMBA, f"{_EIGHT_RESTS} | {_EIGHT_RESTS} | {_POND_RIPPLE} | {_EIGHT_RESTS}", 112),
        tune(CLARINET, f"{_EIGHT_RESTS} | {_EIGHT_RESTS} | {_EIGHT_RESTS} | {_POND_ANSWER}", 88, octaves=-1),
        backing(GUITAR, "1 5 8 10 . c . c", 76, pan=-0.4),
        backing(VIBRAPHONE, "c - | . c", 48, octave=4, pan=0.4),
        bass(UPRIGHT_BASS, "1 - - 1 5 - . . | 1 - - . 5 - 3 -"),
        drums("z z zr z z z zr z", 52)]),

    "bgm_league_map": Score(116, "D | G | D | A | Bm | G | Em A | D | G | A | F#m | Bm | G | D | Em | A7", voices=[
        tune(WHISTLE, """d5 - - a4 d5 - f#5 - | g5 - - f#5 e5 - d5 - | f#5 - a5 - f#5 - d5 - | e5 - - . |
            f#5 - - e5 d5 - b4 - | d5 - - e5 g5 - b5 - | g5 - e5 - a5 - c#5 - | d5 - - . |
            b5 - - a5 g5 - b5 - | a5 - - g5 e5 - a5 - | a5 - f#5 - c#5 - e5 - | d5 - f#5 . |
            g5 - b5 - d6 - b5 - | a5 - f#5 - d5 - f#5 - | g5 - f#5 - e5 - b4 - | c#5 - e5 - a4 - . .""", 92),
        backing(BANJO, ". c . c . c c c", 58, pan=0.4, gate=0.6),
        backing(HORN, "c - - .", 56, pan=-0.3),
        bass(TUBA, "1 . 5 . | 1 . 5 3", 88, gate=0.7),
        drums("k . s . k . s s | k . . . s . . . k . s s s . s .", 56)]),

    "bgm_town": Score(156, "G | Em | C | D7 | G | B7 | Em | A7 | C | D | Bm | Em | Am | D7 | G | G | "
                           "C | G | Am | Em | C | G | A7 | D7 | C | Cm | G | E7 | Am | D7 | G | D7", beats=3, voices=[
        tune(ACCORDION, """b4 d5 g5 | g5 - f#5 g5 e5 - | e5 g5 e5 | d5 - . | b4 d5 g5 | f#5 - e5 f#5 d#5 - | e5 g5 b5 |
            a5 - . | g5 - e5 g5 c6 - | a5 - f#5 | f#5 - d5 f#5 b5 - | g5 - e5 | c5 e5 a5 | f#5 - e5 d5 a4 - | g4 b4 d5 |
            g5 - . | e5 - - d5 c5 e5 | d5 - b4 | c5 - - b4 a4 c5 | b4 - g4 | e5 - - f#5 g5 a5 | b5 g5 d5 |
            c#5 e5 g5 | f#5 - d5 | e5 g5 c6 | c6 - eb5 | d5 g5 b5 | b5 - g#5 | a5 e5 c5 | d5 - f#5 - a5 f#5 |
            g5 - - | . . d5 c5 a4 f#4""", 90),
        backing(GUITAR, ". c c", 78, pan=-0.4, gate=0.6),
        backing(GLOCKENSPIEL, ". | . | . | 1 3 5", 44, octave=5, pan=0.5),
        bass(UPRIGHT_BASS, "1 - . | 1 - . | 1 - . | 1 . 5"),
        drums(". z z | . z t", 46)]),

    "bgm_training": Score(144, "C | C | F | G | C | Am | D7 | G | F | G | Em | Am | F | G | C | G7", voices=[
        tune(XYLOPHONE, """c5 c5 . e5 g5 . e5 . | c6 . g5 . e5 f5 g5 . | a5 a5 . f5 c5 . f5 a5 | g5 . d5 . b4 . . . |
            c5 c5 . e5 g5 . c6 . | c6 b5 a5 . e5 . a5 . | f#5 . a5 . d6 . c6 . | b5 . g5 . g5 . . . |
            a5 . a5 g5 f5 . a5 . | b5 . b5 a5 g5 . b5 . | g5 b5 e6 . b5 . g5 . | a5 . e5 . c5 . . . |
            f5 g5 a5 . c6 . a5 . | g5 a5 b5 . d6 . b5 . | c6 . g5 e5 c6 . . . | . g5 f5 . d5 . b4 .""", 112),
        backing(BRASS, "c . . c . . . . | . . c . . c . .", 64, pan=0.3, gate=0.7),
        backing(PIANO, ". c . c . c . c", 58, pan=-0.4, gate=0.5),
        bass(FINGER_BASS, "1 . 1 . 5 . 8 5", gate=0.8),
        drums("k h s h k kh s h | k h s h k kh s o", 64)]),

    # The wait before a jump: a held breath over a ticking clock.
    "bgm_league_pre": Score(120, "Am | Am | F | E | Am | C | Dm | E7", voices=[
        tune(MUTED_TRUMPET, """a4 . . a4 c5 . e5 . | d#5 e5 - - . . . . | f5 . . f5 e5 . c5 . | b4 - - . |
            a4 . . a4 c5 . e5 . | g5 - e5 - . . . . | f5 . a5 . f5 . d5 . | e5 - - - g#4 - b4 -""", 92),
        backing(PIZZICATO, "1 5 8 5 1 5 8 5", 80, pan=-0.4),
        backing(TREMOLO, "c", 54, pan=0.3),
        bass(UPRIGHT_BASS, "1 . . 1 1 . . ."),
        drums("kw h w h w h w h | kw h w h w h s s", 52)]),

    "bgm_league": Score(152, "Bb | Bb | Eb | F | Gm | Eb | Cm | F | Eb | F | Dm | Gm | Eb | F | Bb | F7", voices=[
        tune(TRUMPET, """f4 - bb4 - d5 - - f5 | - - d5 - bb4 - d5 - | eb5 - - g5 - - f5 eb5 | f5 - c5 . |
            d5 - - bb4 g4 - bb4 d5 | g5 - - f5 eb5 - bb4 - | c5 - eb5 - g5 - eb5 - | f5 - - . |
            g5 - - g5 - - f5 eb5 | f5 - - c5 - - d5 eb5 | f5 - - a5 - - g5 f5 | g5 - d5 . |
            eb5 - g5 - bb5 - g5 - | a5 - f5 - c5 - a5 - | bb5 - - f5 d5 - bb4 - | c5 - eb5 - a4 - . .""", 96),
        backing(STRINGS, "c . c c . c c .", 70, octave=4, pan=-0.4, gate=0.7),
        backing(TROMBONE, "3 - - 5 - - . .", 62, pan=0.4),
        bass(FINGER_BASS, "1 1 8 1 1 1 5 8", gate=0.8),
        drums("kx h s h k kh s h | k h s h k kh s h | k h s h k kh s h | k h s h s s m m", 68)]),

    "bgm_league_boss": Score(164, "Dm | Dm | Bb | C | Dm | F | Gm | A | Bb | C | Am | Dm | Gm | Eb | A | A7", voices=[
        tune(BRASS, """d5 - . d5 a4 - d5 e5 | f5 - e5 - d5 - a4 - | bb4 - . bb4 d5 - f5 - | g5 - - e5 - - c5 - |
            d5 - . d5 f5 - a5 - | c6 - a5 - f5 - a5 - | bb5 - - g5 - - d5 - | e5 - c#5 . |
            f5 - - - - - d5 f5 | g5 - - - - - e5 g5 | a5 - - c6 - - e5 - | f5 - d5 . |
            g5 - bb5 - d6 - bb5 - | bb5 - g5 - eb5 - g5 - | a5 - . a5 a5 - . a5 | g5 - e5 - c#5 - a4 -""", 100),
        backing(DRIVEN_GUITAR, "1+5 1+5 . 1+5 . 1+5 1+5 .", 58, octave=2, pan=-0.5, gate=0.7),
        backing(STRINGS, "1 3 5 3 8 5 3 5", 68, octave=4, pan=0.5),
        backing(TIMPANI, "1 . . . | . . 1 1", 84, octave=2),
        bass(FINGER_BASS, "1 1 1 8 1 1 5 1", gate=0.8),
        drums("kx h s k kh h s h | k h s k kh h s o | k h s k kh h s h | k s s k m m s s", 70)]),

    "bgm_league_result": Score(128, "G | C | G | D | Em | C | Am D7 | G", swing=0.14, voices=[
        tune(SAXOPHONE, """. d4 g4 b4 d5 - b4 d5 | e5 - g5 e5 - - c5 - | d5 - b4 g4 - a4 b4 - | a4 - - . |
            . e4 g4 b4 e5 - d5 e5 | g5 - e5 c5 - - e5 - | c5 - a4 - d5 - f#5 - | g5 - . .""", 88),
        backing(HONKY_TONK, ". c . c", 70, pan=-0.3, gate=0.5),
        backing(GLOCKENSPIEL, ". | . | . | . . . . 1 3 5 8", 50, octave=5, pan=0.5),
        bass(UPRIGHT_BASS, "1 3 5 3 | 1 5 8 5"),
        drums("k . ph h k . ph h", 58)]),

    # Rueful rather than tragic: there is always another match.
    "bgm_league_lose": Score(78, "Em | Am | D | G | C | Am | B7 | B7", swing=0.1, voices=[
        tune(CLARINET, """b4 - - g4 e4 - f#4 g4 | a4 - c5 - e4 - - . | f#4 - - g4 a4 - d5 - | b4 - - . |
            c5 - - b4 g4 - e4 - | a4 - - g4 e4 - c4 - | d#4 - f#4 - a4 - g4 - | f#4 - - .""", 92),
        backing(PIANO, "1 5 10 5 8 5 10 5", 62, pan=-0.3),
        bass(BASSOON, "1 - - 5", 76)]),

    "bgm_event": Score(108, "C | A7 | Dm | G7 | Em | A7 | Dm G7 | C | F | Fm | C | Am | D7 | D7 | G | G7",
                       swing=0.15, voices=[
        tune(OBOE, """g4 . c5 . e5 d#5 e5 . | . c#5 e5 g5 a5 - . . | f5 . d5 . a4 g#4 a4 . | . b4 d5 f5 g5 - . . |
            g5 . e5 . b4 . e5 g5 | a5 g5 e5 . c#5 - . . | d5 . f5 . b4 . d5 . | c5 - . . |
            a5 - - g5 f5 . c5 . | ab5 - - g5 f5 . c5 . | e5 . g5 . e5 d5 c5 . | a4 - . . |
            f#5 . a5 . f#5 e5 d5 . | c5 . a4 . d5 - . . | b4 . d5 . g5 . f#5 . | f5 . d5 . b4 . . .""", 86, gate=0.8),
        backing(PIZZICATO, ". c . c", 78, pan=0.4),
        bass(BASSOON, "1 . 5 . | 1 . 5 3", 84, gate=0.6, pan=-0.2),
        drums(". . w . . . w w | . . w . . . i .", 44)]),

    # Morning on the river: the harp alone, and then the town wakes.
    "bgm_opening": Score(_LOOP_TEMPO, "D | F#m | G | A | Bm | G | Em | A", beats=3, voices=[
        tune(FLUTE, """f#5 - - g5 a5 - | c#6 - a5 | b5 - - a5 g5 - | e5 - a5 | f#5 - - e5 d5 - | b4 d5 g5 |
            g5 - - f#5 e5 - | c#5 - e5""", 94),
        backing(HARP, "1 5 8 10 8 5", 84, pan=-0.4),
        backing(STRINGS, "c", 58, pan=0.4),
        bass(CELLO, "1", 70)],
        intro=Score(_INTRO_TEMPO, "D | D | G | G | Bm | G | Asus | A", beats=3, voices=[
            tune(CELESTA, ". | a5 d6 f#6 | g6 - d6 | b5 - . | f#5 b5 d6 | e6 - b5 | d6 - - | c#6 a5 e5", 84),
            backing(HARP, "1 5 8 10 8 5", 84, pan=-0.4),
            backing(STRINGS, ". | . | . | . | c | c | c | c", 52, pan=0.4),
            bass(CELLO, ". | . | . | . | 1 | 1 | 1 | 1", 66)])),

    "bgm_fishing": Score(88, "A | D | A | E | A | D | Bm E7 | A | F#m | C#m | D | A | F#m | D | B7 | E7",
                         swing=0.16, voices=[
        tune(HARMONICA, """e5 - - - c#5 - b4 a4 | f#4 - a4 - - - . . | . e4 a4 b4 c#5 - e5 c#5 | b4 - - . |
            e5 - - - f#5 - e5 c#5 | d5 - f#5 - a5 - f#5 - | d5 - b4 - g#4 - b4 - | a4 - - . |
            . c#5 f#5 g#5 a5 - f#5 - | g#5 - e5 - c#5 - . . | . a4 d5 e5 f#5 - a5 f#5 | e5 - - . |
            c#5 - - b4 a4 - f#4 - | a4 - - b4 d5 - f#5 - | f#5 - d#5 - b4 - a4 - | g#4 - b4 .""", 82),
        backing(STEEL_GUITAR, "1 8 5 10 1 8 5 10", 66, pan=-0.4),
        bass(UPRIGHT_BASS, "1 - 5 -"),
        drums(". . z z . . z .", 48)]),

    "bgm_fishing_result": Score(124, "Eb | Ab | Bb | Eb | Cm | Ab | Fm Bb7 | Eb", voices=[
        tune(FIDDLE, """bb4 eb5 g5 - bb5 - g5 - | ab5 - c6 - ab5 g5 f5 eb5 | f5 - d5 f5 bb5 - ab5 - | g5 - eb5 . |
            c5 eb5 g5 - c6 - bb5 - | ab5 - eb5 - c5 eb5 ab5 - | ab5 g5 f5 - d5 - f5 - | eb5 - - .""", 92),
        backing(CELESTA, "8 5 3 5 8 5 10 8", 62, octave=4, pan=0.5),
        backing(BANJO, ". c . c . c . c", 54, pan=-0.4, gate=0.6),
        bass(UPRIGHT_BASS, "1 5 1 5", gate=0.8),
        drums("k t r t k t r t", 54)]),

    "bgm_retire": Score(84, "C | G | Am | Em | F | C | Dm | G | C | E7 | Am | F | C | G | F | C", voices=[
        tune(HORN, """g4 - - g4 c5 - e5 - | d5 - b4 g4 | a4 - - b4 c5 - e5 - | b4 - - . | a4 - - a4 c5 - f5 - |
            e5 - c5 g4 | f4 a4 d5 c5 | b4 - - . | g4 - - g4 c5 - e5 - | e5 - d5 b4 | c5 - - d5 e5 - c5 - | f5 - - . |
            e5 - - d5 c5 - g4 - | b4 d5 g4 b4 | a4 c5 f5 d5 | c5 - - .""", 100),
        backing(STRINGS, "c", 62, pan=-0.3),
        backing(HARP, "1 5 8 10 12 10 8 5", 70, pan=0.4),
        backing(BELLS, "1 | . | . | .", 50, octave=4),
        bass(CELLO, "1 - - 5", 74)]),

    "bgm_retire_story": Score(96, "Fmaj7 | Em7 | Dm7 | C | Bb | Am | Gm7 | C | F | A7 | Dm | F7 | Bb | Bbm | F | C7",
                              beats=3, voices=[
        tune(MUSIC_BOX, """a5 c6 e6 | d6 - b5 | c6 - - a5 f5 - | g5 - . | f5 bb5 d6 | c6 - a5 | bb5 - - a5 g5 - |
            e5 - . | a5 c6 f6 | e6 - c#6 | d6 - - e6 f6 - | eb6 - c6 | d6 bb5 f5 | db6 - bb5 | a5 - - g5 f5 - |
            g5 - e5""", 104),
        backing(PIANO, "1 5 10", 66, pan=-0.3, gate=1.6),
        backing(STRINGS, "c", 46, pan=0.3),
        bass(CELLO, "1", 60)]),

    "bgm_breeder_lvup": Score(132, "F | Bb | C | F | Dm | Bb | G7 | C7", voices=[
        tune(TRUMPET, """c5 . c5 f5 - - a5 - - f5 - - | bb5 - - - - a5 g5 - - f5 - - | g5 . g5 g5 - - e5 - - c5 - - |
            a5 - - . | a5 . a5 f5 - - d5 - - f5 - - | d5 - f5 bb5 - - a5 - - bb5 - - |
            b5 - - g5 - - d5 - - f5 - - | e5 - g5 .""", 94),
        backing(HORN, "c . c c - - c - - c - -", 68, pan=-0.4, gate=0.7),
        backing(GLOCKENSPIEL, ". | . | . | 1 3 5 8 5 8 10 - - - - -", 54, octave=5, pan=0.5),
        bass(TUBA, "1 5 1 5", 84, gate=0.7),
        drums("k . s s . . k . . s . . | k . . s s s k . . s . s", 58)]),

    "bgm_fever": Score(168, "E | A | B | E | C#m | A | F#m | B | A | B | G#m | C#m | A | B | E | B7", voices=[
        tune(STEEL_DRUMS, """e5 g#5 . b5 . g#5 e5 . | a5 . c#6 . a5 e5 . c#5 | d#5 f#5 . b5 . a5 f#5 . | g#5 . e5 . . b4 . . |
            c#5 e5 . g#5 . e5 g#5 . | a5 . e5 a5 . c#6 . . | c#6 a5 . f#5 . a5 f#5 . | d#5 . f#5 . b5 . . . |
            c#6 . c#6 b5 . a5 . e5 | d#6 . d#6 c#6 . b5 . f#5 | b5 . g#5 d#5 . g#5 b5 . | c#6 . g#5 . e5 . . . |
            e5 a5 . c#6 . a5 e5 . | f#5 b5 . d#6 . b5 f#5 . | e6 . b5 g#5 . e5 . . | . f#5 a5 . f#5 . d#5 .""", 108),
        backing(JAZZ_GUITAR, ". c . c c . c .", 70, pan=-0.4, gate=0.5),
        backing(MARIMBA, "1 5 8 5 10 5 8 5", 70, octave=4, pan=0.4),
        bass(SLAP_BASS, "1 . . 5 . . 8 5", 82),
        drums("kz z Bz pb kz z pB bz | kz z Bz pb kz B pb o", 66)]),

    "bgm_league_champion": Score(108, "Ab | Db | Ab | Eb | Fm | Db | Bb7 | Eb | Db | Eb | Cm | Fm | Db | Eb7 | Ab | Eb7",
                                 voices=[
        tune(BRASS, """ab4 - - eb4 ab4 - c5 - | db5 - f5 - - - db5 - | eb5 - - c5 ab4 - c5 - | bb4 - - . |
            c5 - - ab4 c5 - f5 - | ab5 - f5 - db5 - f5 - | f5 - - d5 bb4 - d5 - | eb5 - - . |
            f5 - - f5 ab5 - f5 - | g5 - - eb5 bb4 - eb5 - | g5 - - f5 eb5 - c5 - | f5 - - . |
            db5 f5 ab5 bb5 | g5 - - f5 eb5 - g5 - | ab5 - - - | . . eb5 - db5 - bb4 -""", 100),
        backing(STRINGS, "c", 64, octave=4, pan=-0.4),
        backing(HARP, "1 3 5 8 10 12 10 8", 66, octave=4, pan=0.5),
        backing(TIMPANI, "1 . . . | 1 . . . . . 1 1", 80, octave=2),
        bass(TUBA, "1 - 5 -", 82, gate=0.8),
        drums("kx . . . s . . . k . s s s . . . | k . s . k . s s | k . s . k . s . | k . s . s s s s", 54)]),
}
