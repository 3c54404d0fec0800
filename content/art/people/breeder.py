"""The player's breeder: on foot, carrying a fish, and digging for dia."""

from art.people.figure import HIPS, Look, add_arm, dress, perform, person, stage
from art.people.gestures import GESTURES, IDLE, RUN, look
from art.people.wardrobe import *

BREEDER = Look(CREAM, apron("#3f9d7c"), trousers=SKIN, shoes=YELLOW, hair=bob(BARK), fringe=fringe(BARK), hat=brimmed_hat(STRAW, CORAL))

hero = person("hero", BREEDER).shadow("character_1001", 124, 24)

# The game puts the fish between the breeder and a second animation that holds only the near arm.
CRADLE = dict(
    root=move(x=-26),
    torso=move(turn=-9),
    head=move(turn=-7),
    near_arm=move(show="reach", turn=-68, x=14),
    far_arm=move(show="reach", turn=-70),
)
RELEASE = 0.3
CARRYING = {
    "hold": (2.0, IDLE | CRADLE),
    "hold-run": (0.5, RUN | CRADLE | dict(hips=move(y=hops(6, 2)))),
    "hold-throw": (0.9, look("open", "laugh") | dict(
        root=move(x={0: -26, RELEASE: 6, 1: 0}, y={0: 0, 0.22: (-20, ease_out), 0.45: (0, ease_in)}, squash={0: 0.08, 0.15: -0.06, 0.5: 0.05, 0.7: 0}),
        torso=move(turn={0: -9, RELEASE: (12, ease_out), 1: 0}),
        hat=move(turn=shake(-7, 2)),
        near_arm=move(show={0: "reach", 0.8: "rest"}, turn={0: -68, RELEASE: (-104, ease_out), 0.55: -96, 1: 0}, x={0: 14, 1: 0}),
        far_arm=move(show={0: "reach", 0.8: "rest"}, turn={0: -70, RELEASE: (-128, ease_out), 0.55: -116, 1: 0}),
    )),
}

overlay = stage("hero_arm").part("hips", pivot=HIPS).part("torso", pivot=HIPS, parent="hips")
add_arm(overlay, BREEDER, "near_arm", -1)
perform(overlay, CARRYING)
perform(hero, CARRYING)
# Once the fish has left, the breeder's own arm takes over, since the overlay may stay on the screen.
overlay.section("hold-throw", 0.9, overlay.sections["hold-throw"][1], near_arm=move(alpha={0: 1, RELEASE: (0, hold)}))

for frame in range(6):
    picture(f"common_loading_hero_{frame + 1}", 116, 160, hero.still("run", frame / 6).at(50, 157, 0.53))


def digging(seconds, effort, face):
    """One thrust of the spade and the heave after it."""
    return seconds, face | dict(
        root=move(squash=[0, -0.02 * effort, 0.035 * effort, 0]),
        torso=move(turn=[2, -4 * effort, 8 + 3 * effort, 2]),
        hat=move(turn=wave(2 * effort, lag=0.3)),
        near_arm=move(show="reach", turn=[-62, -80, -48, -62], x=10),
        far_arm=move(show="reach", turn=[-40, -62, -28, -40]),
        spade=move(show="rest", y=[0, -18, 10, 0], turn=[0, -10, 6, 0]),
        near_leg=move(turn=12),
        sweat=move(show="rest" if effort > 1 else None, x=[0, -16], y=[0, -14, 4], alpha=[1, 1, 0]),
    )


digger = dress(Rig("hero_diamachine", 240, 350, origin=(120, 346), scale=1.15), BREEDER)
spade = group(
    line((0, -50), (0, 40)).tube(WOOD, 7, width=4), line((-11, -52), (11, -52)).tube(WOOD, 7, width=4),
    path("M-19 34H19V58Q16 76 0 84Q-16 76-19 58Z").paint(SILVER),
)
digger.part("spade", spade.at(62, -70, turn=-28), pivot=(50, -90), parent="torso", hidden=True)
perform(digger, {
    "wait": GESTURES["wait"],
    "happy": GESTURES["happy"],
    "dig1": digging(0.9, 1, look("open", "flat")),
    "dig2": digging(0.55, 2, look("cross", "frown")),
    "dig3": digging(0.3, 3, look("squeezed", "laugh")),
})
