"""The units in which events, treasures and Zelkies pay at each breeder rank."""

from master._curves import RANKS, bite, purse, tidy


def records():
    return [
        {
            "breeder_rank": rank,
            "vp_base": tidy(4 * bite(rank)),
            "coin_base": tidy(purse(rank)),
            "vp_base_for_zelkie_skill": round(0.3 * bite(rank), 1),
            "coin_base_for_zelkie_skill": round(0.05 * purse(rank), 1),
        }
        for rank in RANKS
    ]
