"""The coins that raise each food to each level."""

from master._curves import goods_price, level_table


def records():
    return level_table("food", goods_price)
