"""The talk after a career, by the way that it ended. Trigger 1 shows the breeder's gauge, and 2 the pond spirit."""

from master._screenplay import lines_of

SCREENPLAY = """
# Retire
talk 1
    background 1, show hero left, show fish beside, show mayor right
    mayor: story_retire_a_fine_career
    jump fish, emote fish heart, pose hero happy
    hero: story_retire_thank_you_for
    mayor: story_retire_old_fish_tell [after 2]
    mayor: story_retire_and_you_have [after 1]
    pose mayor direction
    mayor: story_retire_now_off_you

# Early
talk 2
    background 1, show hero left, show fish beside, show mayor right
    mayor: story_early_retiring_early_well
    hero: story_early_off_you_go
    sound tollop, leap fish off_right
    sound splash
    mayor: story_early_it_leaves_no [after 1]
    mayor: story_early_come_along_there

# Lost
talk 3
    background 1, show hero left, pose hero sad
    hero: story_lost_the_pond_is
    enter mayor right
    mayor: story_lost_chin_up_they
    mayor: story_lost_it_happens_to [after 1]
    pose hero cheer
    hero: story_lost_right_ill_be

# Drakkow
talk 4
    background 1, show hero left, show drakkow centre, show mayor right
    pose mayor think
    mayor: story_drakkow_a_splendid_drakkow
    emote drakkow note, jump drakkow, sound drakkow
    hero: story_drakkow_i_dont_think
    fly drakkow above
    mayor: story_drakkow_they_never_do [after 1]
    mayor: story_drakkow_now_lets_find
"""


def records():
    return lines_of(SCREENPLAY)
