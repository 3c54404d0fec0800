"""The support creatures at a match: their portraits in the cut-in, and where they sit."""

from art.zelkies import build
from art.zelkies.portraits import portrait
from kit import *

DOZEWOOD = 3
BEHIND_BARRIER = 3, 4, 5
PORTRAIT_WIDTH, PORTRAIT_HEIGHT = 380, 320


def seat(number):
    """Between the two breeders, or on a step behind the barrier."""
    ground, scale = (752, 0.8) if number in BEHIND_BARRIER else (672, 0.72)
    return dict(x=426, y=round(ground + (build.FEET - build.HEIGHT / 2) * scale), scale=scale)


def portraits(number):
    """At rest and cheering, in one place and at one size."""
    stance = "stand-" if number == DOZEWOOD else ""
    resting, cheering = portrait(number, f"{stance}wait"), portrait(number, f"{stance}skill", 0.86)
    box = group(resting, cheering).box
    scale = min((PORTRAIT_WIDTH - 24) / box.width, (PORTRAIT_HEIGHT - 24) / box.height, 2.2)
    x, y = box.centre
    return [pose.at(PORTRAIT_WIDTH / 2 - x * scale, PORTRAIT_HEIGHT / 2 - y * scale, scale) for pose in (resting, cheering)]


NUMBERS = [record["id"] for record in master("support_zelkie")]
for number in NUMBERS:
    for frame, pose in enumerate(portraits(number), 1):
        picture(f"illust_zelkie_cutin_{number}-{frame}", PORTRAIT_WIDTH, PORTRAIT_HEIGHT, pose)
file("json/league/event/league_event_zelkie.json", {number: seat(number) for number in NUMBERS})
