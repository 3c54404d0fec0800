"""Jump heights in centimetres; the game interpolates between the rows."""

from master._curves import FISH_LEVELS, need_vp


def records():
    return [{"need_vp": str(vp), "height": round(20 * (vp + 1) ** 0.36)} for vp in map(need_vp, FISH_LEVELS)]
