"""What the level cap means, told the first time that a fish reaches it."""

from master._screenplay import lines_of

SCREENPLAY = """
# Level max
talk 1
    background 1, show hero left, show fish beside
    enter mayor right
    pose mayor happy, jump fish
    mayor: story_level_max_look_at_that
    mayor: story_level_max_now_for_the
    pose hero think
    hero: story_level_max_and_after_that
    mayor: story_level_max_retirement_with_honours
    pose hero cheer, jump fish, sound tollop
    hero: story_level_max_lets_make_it
"""


def records():
    return lines_of(SCREENPLAY)
