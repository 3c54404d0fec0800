"""The coins that raise each training to each level."""

from master._curves import goods_price, level_table


def records():
    return level_table("training", goods_price)
