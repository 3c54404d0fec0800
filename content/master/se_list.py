"""The effects that story scripts can ask for by id. New ones go at the end."""

NAMES = """select cancel tab touch item get_item coin dia fever tollop noise powerup bonus_up water splash eat jump
    energy bomb camera shine shine_a shine_b drakkow zelkie_get sandbag training_success league_opening league_hop
    league_hole league_cheer_s league_cheer_l league_cheer_xl league_victory league_lose"""


def records():
    return [{"id": number, "name": f"se_{name}"} for number, name in enumerate(NAMES.split(), 1)]
