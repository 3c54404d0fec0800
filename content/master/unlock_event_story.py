"""One talk for each story goal, in the landscape of the league that it opens. Trigger 1 shows what was gained."""

from master._screenplay import lines_of

SCREENPLAY = """
# Brook
talk 1
    background 2002, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_brook_the_puddle_league
    enter gudgeon near
    gudgeon: story_brook_made_you_a [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards

# Millrace
talk 2
    background 2003, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_millrace_brook_champion_next
    enter miller near
    miller: story_millrace_you_can_borrow [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards

# Lantern
talk 3
    background 2004, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_lantern_on_to_the
    enter baker near
    baker: story_lantern_i_do_the [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards

# Rapids
talk 4
    background 2005, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_rapids_the_rapids_league
    enter postman near
    postman: story_rapids_so_this_is [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards

# Glacier
talk 5
    background 2006, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_glacier_the_glacier_league
    enter granny near
    granny: story_glacier_ive_knitted_the [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards

# Estuary
talk 6
    background 2007, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_estuary_the_estuary_no
    enter doctor near
    doctor: story_estuary_the_water_here [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards

# Skyfall
talk 7
    background 2008, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_skyfall_skyfall_where_the
    enter dace near
    dace: story_skyfall_i_only_came [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards

# Moonpool
talk 8
    background 2101, show hero left, show fish beside, show mayor right
    pose mayor happy, pose hero happy, jump fish, sound league_cheer_s
    mayor: story_moonpool_all_eight_leagues
    enter gudgeon near
    gudgeon: story_moonpool_theres_three_more [after 1]
    pose hero cheer, jump fish, sound tollop
    hero: story_onwards
"""


def records():
    return lines_of(SCREENPLAY)
