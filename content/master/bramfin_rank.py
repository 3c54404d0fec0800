"""Where each fish level begins, and what it pays."""

from master._curves import FISH_LEVELS, LEVELS_ABOVE_RANK, need_vp, purse, rank_exp, tidy


def records():
    return [
        {
            "rank": level,
            "need_vp": str(need_vp(level)),
            "retirement_breeder_exp": str(tidy(0.75 * rank_exp(level - LEVELS_ABOVE_RANK))),
            "second_bonus_coin": tidy(10 + 2 * purse(level - LEVELS_ABOVE_RANK)) if level % 4 == 0 else 0,
            "max_level_size": 95 + level // 2,
        }
        for level in FISH_LEVELS
    ]
