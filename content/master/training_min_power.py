"""The power of an ordinary session of each training at each level."""

from master._curves import goods_power, level_table


def records():
    return level_table("training", goods_power(bites=7))
