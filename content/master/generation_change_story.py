"""The retired fish leaves the pond to the next. On trigger 1 it swims away."""

from master._screenplay import lines_of

SCREENPLAY = """
# Farewell
talk 1
    background 3001, show chara_1=retired_fish midwater
    narrator: story_farewell_takes_one_last
    emote chara_1 note
    narrator: story_farewell_the_best_weed
    narrator: story_farewell_and_with_that [before 1]
"""


def records():
    return lines_of(SCREENPLAY)
