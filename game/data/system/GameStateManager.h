#pragma once

namespace bramfin {

/// The record of a scene that must not be lost to a kill. Such a scene records itself before the player can act,
/// and the next launch builds it again from its parameters.
class GameStateManager {
public:
    /// The scene to resume, with the meaning of its parameters.
    enum class State {
        None = 0,
        Training = 1,                 ///< Training id.
        RandomEvent = 2,              ///< Event id; background id, or 0.
        Competition = 3,              ///< Supporter id; support result.
        CompetitionResult = 4,        ///< The scene's first three arguments.
        LeagueVictory = 5,            ///< The scene's first three arguments.
        Retirement = 6,               ///< No parameters.
        RetirementTalk = 7,           ///< Story id; 1 once its rewards are granted.
        Fishing = 8,                  ///< The pattern drawn.
        FishingLoading = 9,           ///< No parameters.
        UnlockEvent = 10,             ///< Unlock event id; 1 once it has begun.
        TutorialSpecialShopDesc = 11, ///< No parameters.
    };

    struct SavedState {
        State state = State::None;
        int parameter1 = 0;
        int parameter2 = 0;
        int parameter3 = 0;
    };

    /// Replaces the record in one transaction.
    static bool saveState(State state, int parameter1 = 0, int parameter2 = 0, int parameter3 = 0);
    static bool clearState() { return saveState(State::None); }

    /// A stored state that is none of the above reads as State::None.
    static SavedState loadState();
};

} // namespace bramfin
