"""The power of one piece of each food at each level."""

from master._curves import goods_power, level_table


def records():
    return level_table("food", goods_power(bites=1))
