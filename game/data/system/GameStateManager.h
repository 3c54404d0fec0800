#pragma once

namespace bramfin {

/// The record of a scene that must not be lost to a kill. Such a scene records itself before the player can act,
/// and the next launch builds it again from its parameters.
class GameStateManager {
public:
    /// The scene to resume, with the meaning of its parameters. It is stored as its number, and any number outside
    /// these means nothing to resume.
    enum State : int {
        STATE_NONE = 0,
        STATE_TRAINING = 1,                    ///< Training id.
        STATE_RANDOM_EVENT = 2,                ///< Event id; background id, or 0.
        STATE_COMPETITION = 3,                 ///< Supporter id; support result.
        STATE_COMPETITION_RESULT = 4,          ///< The scene's first three arguments.
        STATE_LEAGUE_VICTORY = 5,              ///< The scene's first three arguments.
        STATE_RETIREMENT = 6,                  ///< No parameters.
        STATE_RETIREMENT_TALK = 7,             ///< Story id; 1 once its rewards are granted.
        STATE_FISHING = 8,                     ///< The pattern drawn.
        STATE_FISHING_LOADING = 9,             ///< No parameters.
        STATE_UNLOCK_EVENT = 10,               ///< Unlock event id; 1 once it has begun.
        STATE_TUTORIAL_SPECIAL_SHOP_DESC = 11, ///< No parameters.
    };

    struct SavedState {
        State state = State::STATE_NONE;
        int parameter1 = 0;
        int parameter2 = 0;
        int parameter3 = 0;
    };

    /// Writes the state and then its parameters. They go in one transaction, as a state beside the parameters of the
    /// record before it would rebuild the wrong scene after a kill between the writes.
    static bool saveState(int state, int parameter1 = 0, int parameter2 = 0, int parameter3 = 0);
    static bool clearState() { return saveState(STATE_NONE, 0, 0, 0); }

    /// A stored state that is none of the above reads as State::STATE_NONE.
    static SavedState loadState();

    /// Goes to the recorded scene after a notice, or else straight home. Built with the screens, in
    /// game/app/start/Resume.cpp, as it needs them.
    static void resumeSavedScene();
    static void moveScene(State state);
};

} // namespace bramfin
