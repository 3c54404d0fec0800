"""The coins in the three coin packs at each breeder rank."""

from master._curves import RANKS, purse, tidy


def records():
    packs = {"coin_s_num": 5, "coin_m_num": 22, "coin_l_num": 60}
    return [{"breeder_rank": rank} | {pack: tidy(size * purse(rank)) for pack, size in packs.items()} for rank in RANKS]
