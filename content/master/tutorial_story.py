"""The mayor's three talks with a new breeder: the opening, the end of the tutorial, and the special shop."""

from master._screenplay import lines_of

SCREENPLAY = """
# Opening
talk 1
    background 3002
    narrator: story_opening_this_is_weirmouth
    enter mayor_intro right
    mayor_intro: story_opening_a_new_face
    enter hero left
    hero: story_opening_thats_me_i
    sound splash, enter wild_fish centre
    jump wild_fish, sound tollop, pose hero surprise
    mayor_intro: story_opening_that_is_a
    leap wild_fish above, sound jump
    pose mayor_intro direction
    mayor_intro: story_opening_we_feed_them
    mayor_intro: story_opening_eight_leagues_from
    pose hero think
    hero: story_opening_it_sounds_lovely
    pose mayor_intro happy
    mayor_intro: story_opening_you_have_a
    fly wild_fish centre
    sound sandbag, quake 1, emote hero sweat
    leap wild_fish off_right, pose mayor_intro cheer
    mayor_intro: story_opening_all_you_lack

# First win
talk 2
    background 3002, show hero left, show fish beside, show mayor right
    pose mayor happy, jump fish
    mayor: story_first_win_a_win_first
    mayor: story_first_win_feed_train_compete
    enter dace near
    dace: story_first_win_so_youre_the
    move dace off_right
    mayor: story_first_win_hes_been_in
    mayor: story_first_win_no_fish_wins
    pose hero cheer, jump fish, sound tollop
    hero: story_first_win_then_wed_better

# Special shop
talk 3
    background 3002, show hero left, show fish beside
    enter mayor right
    mayor: story_special_shop_winning_in_the
    pose mayor direction
    mayor: story_special_shop_the_shops_in
    mayor: story_special_shop_there_are_zelkies
    sound item, pose mayor happy
    mayor: story_special_shop_heres_one_to [after 1]
    pose hero think
    hero: story_special_shop_thank_you_is
"""


def records():
    return lines_of(SCREENPLAY)
