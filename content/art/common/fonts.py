"""The bitmap fonts: the VP that food gives, by size of the gain, and the league's announcements."""

from kit import *

SUNSET = vertical("#ffe273", ORANGE)
FLAME = vertical("#ffc65c", RED)
NUMBERS = ASCII + "\u00a0万億兆京"

bitmap_font("home_cp_s", 30, WHITE, "#1f5c85", NUMBERS, rim=None)
bitmap_font("home_cp_m", 38, SUNSET, BROWN, NUMBERS, rim=None)
bitmap_font("home_cp_l", 48, FLAME, "#7a2018", NUMBERS)

CHEERS = ASCII + characters_of("competition_stage_layer_vp_up")
bitmap_font("league_cp_low", 40, SUNSET, BROWN, CHEERS)
bitmap_font("league_cp_high", 50, FLAME, "#7a2018", CHEERS)

CAPITALS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!."
bitmap_font("league_winner", 92, GOLDEN, BROWN, CAPITALS + characters_of("competition_result_winner"))
bitmap_font("league_loser", 84, vertical("#cfe3fb", "#7f9fe0"), NAVY, CAPITALS + characters_of("competition_result_loser"))
