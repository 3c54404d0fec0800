"""The curves behind every large table.

Everything is measured in tiers. A tier is the breeder rank at which a thing is about right: a fish of tier t has
reached the level cap of rank t, and a food of tier t costs and gives what suits a breeder of that rank. Power, coins
and experience each grow by a fixed factor a tier, so one career is worth about one rank all the way up.

The `economy` test plays these numbers; run it after any change.
"""

import json
import math
from pathlib import Path

RANKS = range(1, 61)
LEVELS_ABOVE_RANK = 10
FISH_LEVELS = range(1, RANKS[-1] + LEVELS_ABOVE_RANK + 3)

GOODS_LEVELS = range(1, 51)
GOODS_TOP_TIER = 66
MILESTONE_EVERY = 10


def table(name):
    """The records of a hand-written master file."""
    return json.loads(Path(__file__).with_name(f"{name}.json").read_text(encoding="utf-8"))


def tidy(number):
    """A whole number of at least 1 with three significant digits."""
    number = max(1, round(number))
    return round(number, min(0, 2 - int(math.log10(number))))


def need_vp(level):
    """The power at which a fish level begins. The level may be a fraction."""
    return 0 if level <= 1 else tidy(60 * (1.3 ** (level - 1) - 1))


def bite(tier):
    """The power of one plain piece of food."""
    return 4 * 1.257 ** (tier - 1)


def purse(tier):
    """The coins of one ordinary reward."""
    return 40 * 1.2 ** (tier - 1)


def rank_exp(tier):
    """The experience that takes a breeder from this rank to the next."""
    return 100 * 1.25 ** (tier - 1)


def goods_tier(goods, level):
    """The tier of a food or training. All of them end at the same tier, and a milestone level is a double step."""

    def steps(at):
        return at - 1 + at // MILESTONE_EVERY

    first = goods["unlock_breeder_rank"]
    return first + (GOODS_TOP_TIER - first) * steps(level) / steps(GOODS_LEVELS[-1])


def goods_price(goods, level):
    """The coins that raise a food or training to a level.

    Keeping all goods up to date costs about what a career earns, so the more there are, the cheaper each is.
    """
    if level == 1:
        return goods["base_price"]
    tier = goods_tier(goods, level)
    step = goods_tier(goods, 2) - goods_tier(goods, 1)
    goods_on_sale = 4 + tier / 3
    return tidy(26 * purse(tier) * step / goods_on_sale)


def goods_power(bites):
    """The power column of goods worth so many bites. Each later kind is a little better than the one before."""
    return lambda goods, level: tidy(bites * (0.95 + 0.05 * goods["id"]) * bite(goods_tier(goods, level)))


def level_table(kind, value):
    """One row a level, with a column for each food or each training."""
    catalogue = table(f"{kind}_base_data")
    return [
        {"level": level} | {f"{kind}_{goods['id']}": str(value(goods, level)) for goods in catalogue}
        for level in GOODS_LEVELS
    ]
