"""The matches of all leagues, numbered as one chain."""

from master._curves import LEVELS_ABOVE_RANK, need_vp, purse, rank_exp, table, tidy

# League id, number of matches, and the breeder rank whose level cap just beats the master.
LEAGUES = [
    (1, 5, 0),
    (2, 7, 4),
    (3, 8, 9),
    (4, 10, 15),
    (5, 10, 21),
    (6, 12, 28),
    (7, 13, 35),
    (8, 15, 42),
    (101, 10, 48),
    (102, 10, 54),
    (103, 10, 59),
]

ORDINARY, MASTER, FAVOURITE = 0, 1, 2
FULL_GROWN, MINI, MICRO = 1, 2, 3
ORDINARY_NAMES = 29
FIRST_MASTER_NAME = 101
MASTER_PATTERNS = [4, 7, 10, 13, 16, 17, 18, 21, 20, 23, 99]

# A league opens this many tiers below the last one's master, so that a young fish has someone to beat.
WARM_UP_TIERS = 3
TUTORIAL_TIER = -8.5


def prizes(name):
    return {record["reward_competition_id"]: record["id"] for record in table(name)}


def matches():
    zelkies, decorations = prizes("support_zelkie"), prizes("decoration")
    patterns = [record["id"] for record in table("bramfin_pattern_data")[:-1]]
    match_id = 0
    first_tier = TUTORIAL_TIER
    for index, (league_id, count, master_tier) in enumerate(LEAGUES):
        for number in range(1, count + 1):
            match_id += 1
            tier = first_tier + (master_tier - first_tier) * (number - 1) / (count - 1)
            kind = MASTER if number == count else FAVOURITE if index > 0 and number == count // 2 else ORDINARY
            known_patterns = patterns[: 4 + 3 * index]
            pattern = known_patterns[(match_id - 1) * 11 % len(known_patterns)]
            yield {
                "id": match_id,
                "league_id": league_id,
                "reward_dia": {MASTER: 25, FAVOURITE: 10}.get(kind, 0),
                "reward_candy": {MASTER: 2, FAVOURITE: 1}.get(kind, 0) if index > 0 else 0,
                "reward_support_zelkie": zelkies.get(match_id, 0),
                "reward_deco_id": decorations.get(match_id, 0),
                "victory_bonus_coin": tidy(10 + purse(tier) * (3 if kind == MASTER else 1)),
                "enemy_estimated_vp": str(tidy(0.97 * need_vp(tier + LEVELS_ABOVE_RANK))),
                "name_id": FIRST_MASTER_NAME + index if kind == MASTER else (match_id - 1) % ORDINARY_NAMES + 1,
                "loser_bonus": tidy(5 + purse(tier) / 4),
                "breeder_exp_win": str(tidy(5 + rank_exp(tier) * (0.3 if kind == MASTER else 0.06))),
                "enemy_type": kind,
                "enemy_pattern_id": MASTER_PATTERNS[index] if kind == MASTER else pattern,
                "enemy_growth_type": FULL_GROWN if kind != ORDINARY or number > 3 else MICRO if number == 1 else MINI,
            }
        first_tier = master_tier - WARM_UP_TIERS
