"""Where each breeder rank begins, and what it opens."""

from master._curves import LEVELS_ABOVE_RANK, RANKS, rank_exp, table, tidy


def records():
    def opened_by_rank(name):
        return {goods["unlock_breeder_rank"]: goods["id"] for goods in table(name) if goods["unlock_breeder_rank"] > 1}

    foods, trainings = opened_by_rank("food_base_data"), opened_by_rank("training_base_data")
    return [
        {
            "rank": rank,
            "need_exp": str(sum(tidy(rank_exp(below)) for below in range(1, rank))),
            "new_foods": foods.get(rank, 0),
            "new_trainings": trainings.get(rank, 0),
            "bramfin_max_rank": rank + LEVELS_ABOVE_RANK,
        }
        for rank in RANKS
    ]
