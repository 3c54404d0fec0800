"""The backdrop of the first screens, and the parts of the sign-up, the settings and the web pages."""

from kit import *


def shallows():
    """Water so pale that dark text can stand anywhere on it."""
    weeds = [kelp(x, 1110, scale, "#8fd6cd", None, flip) for x, scale, flip in ((30, 1.2, False), (128, 0.8, True), (190, 0.5, False), (716, 0.6, True), (812, 1.1, True))]
    bubbles = [bubble(x, y, 7 + 12 * k) for left in (20, 730) for x, y, k in scatter(6, left, 120, 100, 760, seed=left)]
    return group(
        backdrop(852, 1136, vertical("#f0fcf8", (0.35, "#d3f4f1"), "#a9e2ea")), light_shafts(852, 760, 4, seed=3),
        wavy(-10, 862, 34, 9, 6, -20).flat(WHITE, 0.7), bubbles,
        hills(852, 960, 1136, "#a2dde3", 30, 3, seed=2), hills(852, 1016, 1136, "#b5e4dc", 14, 2, seed=3), weeds,
        hills(852, 1062, 1136, "#f7ecc9", 8, 2, seed=4), rock(96, 1116, 0.7, "#bcccd8", None), rock(166, 1122, 0.36, "#cbd8e0", None),
        star(290, 1100, 17, 5, 0.5).ink("#ffc3ad", None),
    )


def band(colour, edge, height=64):
    """The bar across the top of a page."""
    return backdrop(852, height, vertical(lighter(colour, 0.14), colour)) + rect(0, height - 5, 852, 5).flat(edge)


def row(width, height):
    chevron = path("M0-10L10 0L0 10").at(width - 34, height / 2 - 2).stroke(HONEY, 6)
    return panel(width, height, WHITE, "#d9b77a", 22, 5, 4) + chevron


def safe_cloud():
    return cloud(0, 0, 0.5, SKY, INK) + polygon((0, -12), (20, 12), (9, 12), (9, 34), (-9, 34), (-9, 12), (-20, 12), radius=3).ink(LEAF)


def loudspeaker():
    horn = polygon((-36, -14), (-16, -14), (8, -34), (8, 34), (-16, 14), (-36, 14), radius=5).paint(CORAL)
    return horn + (arc(4, 0, 20, -40, 40) | arc(4, 0, 35, -45, 45)).stroke(INK, 6)


def bell():
    body = path("M-34 22Q-22 10-22-8C-22-40 22-40 22-8Q22 10 34 22Z").paint(YELLOW)
    return group(circle(0, 27, 9).ink(ORANGE), circle(0, -35, 6).ink(GOLD), body).at(turn=14)


picture("splash_bg", 852, 1136, shallows())

picture("signup_language_headline", 518, 40, plate(518, 40, PARCHMENT))
picture("signup_language_cell", 518, 84, row(518, 84))
picture("signup_age_input", 450, 88, plate(450, 88, WHITE, "#d9b77a", 18))
picture("signup_terms_header", 852, 64, band("#b06a26", BROWN))
picture("signup_terms_footer", 852, 274, backdrop(852, 274, CREAM), rect(0, 0, 852, 12).flat(HONEY), rect(0, 0, 852, 5).flat(BROWN))

for name, colour, edge in ("brown", "#b06a26", BROWN), ("blue", "#3aa0d0", "#1f5c85"):
    picture(f"webview_header_{name}", 852, 64, band(colour, edge), plate(124, 46, edge, radius=23).at(111, 9))

picture("home_menu_setting_headline", 556, 40, plate(556, 40, PARCHMENT))
picture("home_menu_setting_cell", 514, 82, row(514, 82))
icon("home_menu_setting_icon_backup", 54, 54, safe_cloud())
icon("home_menu_setting_icon_sound", 50, 50, loudspeaker())
icon("home_menu_setting_icon_push", 52, 52, bell())
