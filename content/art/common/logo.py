"""The logo and the application's icon."""

from kit import *

LANGUAGE_SUFFIXES = "en", "ja", "zh", "zh_cn", "ko", "fr", "it", "ge", "sp"


def mascot():
    """The Bramfin in the plain pattern, facing right."""
    rays = path("M-130-8L-180-50M-130 14L-178 54M28-96C18-118 2-132-18-140M-14-96L-52-112").stroke(WHITE, 5, 0.45)
    fins = (
        "M-112 2C-134-40-168-72-202-70C-206-40-192-14-176 3C-192 20-204 46-198 74C-166 74-134 44-112 2Z",
        "M62-76C52-128 8-158-44-156C-36-142-36-134-40-124C-56-128-70-126-82-120C-72-110-70-100-72-92C-86-90-96-84-102-76L-72-54Z",
        "M-22 80C-32 104-52 116-76 114C-76 94-70 74-58 62Z",
    )
    body = path("M138 6C132-52 76-92 4-92C-58-92-100-46-122-16L-122 22C-96 52-56 88 10 88C80 88 136 58 138 6Z")
    marks = [
        path("M-130 24C-60 46 60 50 146 20V100H-130Z").flat("#fff3d4"),
        path("M-70-14q-12 12 0 24M-42-32q-12 12 0 24M-14-46q-12 12 0 24").stroke(INK, 4, 0.2),
    ]
    return group(
        [path(fin).ink(CORAL, width=7) for fin in fins], rays, body.paint(TEAL, width=7, marks=marks),
        path("M26 20C6 8-22 12-40 30C-26 52 8 54 26 20Z").ink(CORAL, width=6),
        eye(80, -16, 17), ellipse(68, 20, 16, 9).flat(BLUSH, 0.7), path("M104 22Q118 34 133 21").stroke(),
    )


def wordmark(word="Bramfin", size=128):
    """Letters that hop along an arch."""
    widths = [text_width(letter, size) + 3 for letter in word]
    centres = [sum(widths[:i]) + width / 2 - sum(widths) / 2 for i, width in enumerate(widths)]

    def layer(fill, edge, width, sink=0):
        return [text(letter, 0, 0, size, fill, edge, width).at(x, x * x / 2600 + sink, turn=x / 28) for letter, x in zip(word, centres)]

    gaps = curve(*((x, x * x / 2600 - 22) for x in centres)).stroke(INK, 84)
    return group(gaps, layer(INK, INK, 24, 9), layer(INK, INK, 24), layer(vertical("#fffbe8", (0.5, "#ffe273"), (0.85, "#f7a928")), "#fffbe8", 5))


def logo():
    splash = [drop(0, 0, size).at(x, y, turn=turn).paint(SKY, width=4) for x, y, size, turn in (
        (-150, -150, 13, 130), (-196, -120, 9, 110), (160, -142, 12, 230), (204, -112, 8, 250),
    )]
    water = path("M-250 44Q-190 6-125 26Q-62-6 0 18Q62-6 125 26Q190 6 250 44Q226 88 160 72Q80 98 0 76Q-80 98-160 72Q-226 88-250 44Z")
    pond = water.paint(POND_WATER, width=7, marks=path("M-170 56q22 10 44 0M-24 54q24 10 48 0M124 56q22 10 44 0").stroke(WHITE, 5, 0.7), shine=0)
    return group(mascot().at(14, -176, 0.68, -18), splash, pond, wordmark()).edged(WHITE, 9)


LOGO = logo()
icon("splash_logo", 500, 360, LOGO)
for suffix in LANGUAGE_SUFFIXES:
    icon(f"illust_logo_start_{suffix}", 570, 410, LOGO)

picture("app_icon", 256, 256, rect(6, 6, 244, 244, 56).ink(DAY_SKY, width=8, marks=[
    sunburst(128, 120, 190), wavy(-10, 266, 200, 7, 3, 260).ink(POND_WATER, WHITE, 5), mascot().at(146, 122, 0.6, -24),
    bubble(206, 222, 9), bubble(176, 232, 5),
]))
