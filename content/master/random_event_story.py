"""The stories of the random events.

Event N opens with talk N0, which leads up to its choice; N1 is the good end, N2 the bad one, and N3 follows when the
player declines. Talk 1 is the evolution at the pond.
"""

from master._screenplay import lines_of

SCREENPLAY = """
# Evolution
talk 1
    background 1, show hero left, show fish centre
    hero: story_evolution_youve_gone_a
    shake fish, sound noise
    narrator: story_evolution_with_the_stillrock
    spin fish, sound energy
    flash, hide fish, show drakkow centre, sound drakkow
    pose hero surprise, jump drakkow
    narrator: story_evolution_has_turned_into
    pose hero think
    hero: story_evolution_legs_wings_the
    emote drakkow note
    narrator: story_evolution_the_drakkow_could

# Picnic
talk 10
    show hero left, show fish beside, show picnic spot, show granny right
    granny: story_picnic_ive_only_packed
    granny: story_picnic_would_your_fish
talk 11
    leap fish near
    jump fish, sound eat, emote fish heart
    pose granny happy
    granny: story_picnic_there_thatll_put
talk 12
    leap fish near
    shake fish, emote fish sweat, pose granny think
    granny: story_picnic_oh_dear_that
talk 13
    granny: story_picnic_never_mind_it

# Mud
talk 20
    show hero left, show fish beside, show mud spot
    emote fish exclaim, sound shine
    hero: story_mud_something_is_shining
talk 21
    leap fish spot
    shake fish, sound water
    leap fish beside, pop coins perch, sound coin
    pose hero happy
    hero: story_mud_coins_theyll_be
talk 22
    leap fish spot
    shake fish, sound water
    leap fish beside, pop bottle_top perch
    pose hero sad
    hero: story_mud_a_bottle_top
talk 23
    hero: story_mud_lets_stay_clean

# Heron
talk 30
    show hero left, show fish beside, show berry_bush spot, show skeel inset
    emote fish heart
    narrator: story_heron_a_fat_berry
    pose hero think
    hero: story_heron_funny_ive_never
talk 31
    leap fish perch
    sound eat, leap fish beside
    emote skeel sleep, pose hero happy
    hero: story_heron_got_it_and
talk 32
    leap fish perch
    emote skeel exclaim, pose hero surprise, sound noise
    narrator: story_heron_the_post_opened
    pose skeel attack, sound tollop
    fly skeel above, fly fish above
talk 33
    hero: story_heron_well_leave_it

# Stones
talk 40
    show hero left, show fish beside, show pool spot
    enter minnow right
    minnow: story_stones_my_stone_can
talk 41
    leap fish spot
    jump fish, sound water
    jump fish, sound water
    leap fish beside, pose minnow surprise
    minnow: story_stones_seven_and_it
talk 42
    leap fish spot
    sound splash, pop splash spot, hide fish, pose minnow happy
    minnow: story_stones_one_thats_called
talk 43
    pose minnow cheer
    minnow: story_stones_then_i_win

# Weir
talk 50
    show hero left, show fish beside, show weir spot, show gem perch
    sound shine, emote fish exclaim
    narrator: story_weir_a_gem_glitters
    pose hero think
    hero: story_weir_that_current_runs
talk 51
    leap fish perch
    hide gem, sound dia, leap fish beside
    pose hero happy
    hero: story_weir_you_did_it
talk 52
    leap fish perch
    shake fish, emote fish sweat, pose hero surprise
    narrator: story_weir_the_lip_of
    sound splash, leap fish off_right
talk 53
    hero: story_weir_it_looks_nicer

# Mixture
talk 60
    show hero left, show fish beside
    enter doctor right
    pop flask spot, sound item
    doctor: story_mixture_my_new_growing
    pose doctor think
    doctor: story_mixture_it_raises_the
talk 61
    leap fish near
    hide flask, spin fish, sound powerup
    pose doctor surprise
    doctor: story_mixture_it_worked_i
talk 62
    leap fish near
    hide flask, shake fish, sound noise, emote fish sweat
    pose doctor think
    doctor: story_mixture_ah_the_other
talk 63
    doctor: story_mixture_very_wise_it

# Buns
talk 70
    show hero left, show fish beside, show baker right, show buns spot
    baker: story_buns_yesterdays_buns_the
talk 71
    pose baker direction, pop bun high
    leap fish high
    hide bun, sound eat, leap fish beside, pose baker happy
    baker: story_buns_what_a_mouth
talk 72
    pose baker direction, pop bun high
    fly bun beside
    hide bun, sound sandbag, shake fish, pose baker think
    baker: story_buns_hm_that_one
talk 73
    baker: story_buns_suit_yourself_the

# Whirlpool
talk 80
    show hero left, show fish beside, show whirlpool spot
    sound water
    hero: story_whirlpool_a_whirlpool_a
    pose hero think
    hero: story_whirlpool_or_it_could
talk 81
    leap fish spot
    spin fish, sound energy
    leap fish beside, pose hero cheer
    hero: story_whirlpool_forty_laps_the
talk 82
    leap fish spot
    spin fish, sound noise
    spin fish
    leap fish beside, emote fish question, pose hero sad
    hero: story_whirlpool_do_you_remember
talk 83
    hero: story_whirlpool_no_i_feel

# Parcel
talk 90
    show hero left, show fish beside, show pool spot, show parcel afloat
    enter postman right
    pose postman sad
    postman: story_parcel_the_post_has
    postman: story_parcel_could_your_fish
talk 91
    leap fish spot
    sound splash, leap parcel front, leap fish beside
    pose postman happy
    postman: story_parcel_saved_and_the
talk 92
    leap fish spot
    sound splash, leap parcel off_right
    pose postman think
    postman: story_parcel_well_thats_the
talk 93
    postman: story_parcel_fair_enough_its

# Spring
talk 100
    show hero left, show fish beside, show spring spot
    hero: story_spring_a_warm_spring
talk 101
    leap fish spot
    sound water, emote fish note
    wait 0.6
    flash, sound powerup, hide fish, show grown=fish beside
    pose hero surprise
    hero: story_spring_look_at_the
talk 102
    leap fish spot
    sound water, emote fish sleep
    wait 0.6
    pose hero think
    hero: story_spring_no_bigger_but
talk 103
    hero: story_spring_better_not_its

# Waltz
talk 110
    show hero left, show fish beside, show zapling right, show fireflies perch
    sound shine
    narrator: story_waltz_zapling_has_let
talk 111
    leap fish spot
    spin fish, sound shine_a
    jump fish, jump zapling, emote fish note, pose hero happy
    hero: story_waltz_one_two_three
talk 112
    leap fish spot
    sound eat, hide fireflies
    emote zapling exclaim, pose hero surprise
    hero: story_waltz_we_do_not
talk 113
    hero: story_waltz_well_sit_this

# Stump
talk 120
    show hero left, show fish beside, show dozewood inset, show candy treetop
    emote dozewood sleep
    narrator: story_stump_a_zeldrop_is
talk 121
    leap fish treetop
    hide candy, sound get_item, leap fish beside
    emote dozewood sleep, pose hero happy
    hero: story_stump_not_a_twig
talk 122
    leap fish near
    sound sandbag, quake 1
    shake dozewood, emote dozewood exclaim, hide candy
    narrator: story_stump_dozewood_woke_ate
talk 123
    hero: story_stump_let_sleeping_logs

# Speech
talk 130
    show hero left, show fish beside, show lectern spot, show mayor right
    mayor: story_speech_a_fine_win
    mayor: story_speech_there_is_a
talk 131
    emote hero sleep, pose hero sad
    narrator: story_speech_two_hours_passed
    pose mayor happy
    mayor: story_speech_eyes_wide_open
talk 132
    emote hero sleep, emote fish sleep, pose hero sad
    narrator: story_speech_two_hours_passed
    emote mayor sleep, pose mayor sad
    narrator: story_speech_the_mayor_was
talk 133
    mayor: story_speech_no_matter_i

# Autograph
talk 140
    show hero left, show fish beside
    enter minnow right
    pop ink_pad spot, pose minnow happy
    minnow: story_autograph_im_biggest_fan
talk 141
    leap fish spot
    sound touch, leap fish beside
    pose minnow cheer, emote fish heart
    minnow: story_autograph_its_perfect_im
talk 142
    leap fish spot
    sound splash, pop ink_blot spot, shake fish, pose minnow surprise
    minnow: story_autograph_youve_signed_my
talk 143
    pose minnow happy
    minnow: story_autograph_too_famous_to

# Bet
talk 150
    show hero left, show fish beside, show bunting back
    enter dace right
    dace: story_bet_beginners_luck_i
    dace: story_bet_coins_on_the
talk 151
    leap fish high
    leap fish beside
    leap fish high, sound league_cheer_s
    leap fish beside, pose dace angry
    dace: story_bet_that_bunting_has
talk 152
    leap fish high
    shake bunting, sound noise, shake fish
    fly fish beside, pose dace win
    dace: story_bet_it_does_look
talk 153
    pose dace think
    dace: story_bet_good_i_mean

# Gazette
talk 160
    show hero left, show fish beside, show camera spot, show postman right
    postman: story_gazette_weirmouth_gazette_i
    postman: story_gazette_one_for_the
talk 161
    leap fish high
    flash, sound camera
    leap fish beside, pose postman happy
    postman: story_gazette_beautiful_that_knocks
talk 162
    jump fish
    flash, sound camera
    pose postman think
    postman: story_gazette_a_very_sharp
talk 163
    postman: story_gazette_winner_says_nothing

# Tea
talk 170
    show hero left, show fish beside, pose hero sad
    enter granny right
    pop teapot spot
    granny: story_tea_you_were_robbed
    granny: story_tea_sit_down_and
talk 171
    jump fish, sound powerup, pose hero cheer
    granny: story_tea_better_ive_had
talk 172
    emote hero sleep, emote fish sleep, pose granny think
    granny: story_tea_ah_that_was
talk 173
    granny: story_tea_then_take_a

# Dusk
talk 180
    show hero left, show fish beside, pose hero sad
    enter gudgeon right
    gudgeon: story_dusk_saw_what_went
    pop hoop spot
    gudgeon: story_dusk_crowds_gone_home
talk 181
    leap fish high, sound jump
    wait 0.5
    leap fish beside, pose hero happy, pose gudgeon happy
    gudgeon: story_dusk_there_stay_up
talk 182
    leap fish near
    sound sandbag, shake hoop, emote fish sweat, pose gudgeon think
    gudgeon: story_dusk_hm_might_have
talk 183
    gudgeon: story_dusk_aye_suppers_a

# Sweeping
talk 190
    show hero left, show fish beside, show sweepings spot, show miller right
    miller: story_sweeping_lost_did_you
    miller: story_sweeping_whatevers_under_the
talk 191
    leap fish near
    shake fish, shake sweepings
    pop coins perch, sound coin, pose miller surprise
    miller: story_sweeping_all_that_some
talk 192
    leap fish near
    shake fish, shake sweepings
    pose miller happy
    miller: story_sweeping_nutshells_and_one
talk 193
    miller: story_sweeping_ill_leave_it

# Sparkbob
talk 280
    show hero left, show fish beside, show coins spot, show sparkbob heap
    sound noise, shake sparkbob
    narrator: story_sparkbob_a_sparkbob_is
    pose hero think
    hero: story_sparkbob_one_nudge_and
talk 281
    move fish near
    shake sparkbob
    wait 0.5
    leap coins front, leap fish beside, fly sparkbob spot, sound coin
    pose hero happy
    hero: story_sparkbob_every_last_coin
talk 282
    move fish near
    shake sparkbob, emote sparkbob exclaim, pose hero surprise
    narrator: story_sparkbob_sneezed
    flash, quake 3, sound bomb, hide sparkbob, hide coins, pop blast spot, fly fish above
talk 283
    hero: story_sparkbob_walk_away_slowly

# Bottle
talk 10010
    show hero left, show fish beside, show pool spot, show bottle afloat
    emote fish question
    hero: story_bottle_a_bottle_with
    leap fish spot
    sound item, hide bottle, leap fish beside
talk 10011
    pop gem perch, sound shine
    narrator: story_bottle_dear_fish_i
    pose hero happy
    hero: story_bottle_fan_mail_i

# Dip
talk 20010
    show hero left, show fish beside, show pool spot
    enter mayor right
    mayor: story_dip_no_no_no
    leap mayor spot
    hide mayor, pop splash spot, sound splash, quake, pose hero surprise
    wait 0.6
talk 20011
    hide splash, pop mayor right
    mayor: story_dip_that_was_how
    jump fish, emote fish exclaim
    narrator: story_dip_has_no_knees

# Award
talk 20040
    show hero left, show fish beside, pose hero sad
    hero: story_award_three_in_a
    enter mayor right
    mayor: story_award_stop_right_there
talk 20041
    pop trophy spot, sound league_cheer_s, pose hero surprise
    mayor: story_award_the_award_for
    jump fish, emote fish heart, pose hero happy
    narrator: story_award_has_never_been

# Knot
talk 20050
    show hero left, show fish beside, show stillrock spot
    emote fish question
    hero: story_knot_your_stillrock_has
    pose hero think
    hero: story_knot_you_do_look
talk 20051
    leap fish sky, sound jump
    leap fish beside
    hide stillrock, sound item, pose hero happy
    hero: story_knot_so_thats_how
talk 20052
    leap fish high, sound jump
    spin fish, sound energy
    flash, hide fish, show drakkow high, sound drakkow
    fly drakkow centre, pose hero surprise
    narrator: story_knot_what_came_down
talk 20053
    hide stillrock, sound item
    hero: story_knot_there_nice_and
"""


def records():
    return lines_of(SCREENPLAY)
