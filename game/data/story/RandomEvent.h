#pragma once

#include <string>
#include <vector>

namespace bramfin {

class MasterRecord;

/// What one end of a random event does. In the master file it is a word and a number, such as "coins:2".
struct EventEffect {
    enum class Kind {
        None,
        Power, ///< The number multiplies the rank's power base.
        Coins, ///< The number multiplies the rank's coin base.
        Dia,
        Candy,
        Food,
        Item, ///< The number is the item's id.
        TrainingPoint,
        CompetitionPoint,
        MaxLevelUp,
        GrowUp,    ///< The fish looks full grown from now on.
        PowerLoss, ///< The power that has not yet passed through the gauge is lost.
        CoinLoss,  ///< The number multiplies the rank's coin base.
        MaxLevelDown,
        Retire, ///< The career ends. The number is the type of the popup that says how.
        Evolve, ///< The same, and the fish leaves as a Drakkow.
    };

    Kind kind = Kind::None;
    int number = 0;

    bool endsCareer() const { return kind == Kind::Retire || kind == Kind::Evolve; }
};

/// Something that may befall the fish. The player can take the chance, which ends well or badly, or leave it.
class RandomEvent {
public:
    enum class Occurrence { Secret = 0, Home = 1, AfterTraining = 2, AfterWin = 3, AfterLoss = 4, Fever = 5 };

    /// The events that the game brings about by name.
    static constexpr int kHomeVisitor = 1001;
    static constexpr int kFever = 1002;
    static constexpr int kForcedAfterTraining = 2001;
    static constexpr int kHeronAtHome = 2002;
    static constexpr int kWrongCatch = 2003;
    static constexpr int kLosingStreak = 2004;

    explicit RandomEvent(const MasterRecord& record);

    int getId() const { return id_; }
    int getNoteId() const { return noteId_; }
    const std::string& getName() const { return name_; }
    const std::string& getDesc() const { return description_; }

    /// The name, broken in two where it is too long for a card of the notebook.
    std::string getNameForNote() const;

    Occurrence getOccurrence() const { return occurrence_; }

    /// The weight in the draw among the events of the same occurrence.
    int getFreq() const { return freq_; }
    int getIntroId() const { return introId_; }

    /// Who the fish meets, or 0.
    int getCharaId() const { return charaId_; }

    /// An event has a background of its own, or takes that of the place where it happens.
    int getBackgroundId() const { return backgroundId_; }
    bool hasContextBackground() const { return backgroundId_ == 0; }

    int getSuccessPer() const { return successPer_; }

    /// False for an event that just happens.
    bool hasChoice() const { return successPer_ > 0 && successPer_ < 100; }
    const EventEffect& getReward() const { return reward_; }
    const EventEffect& getPenalty() const { return penalty_; }
    bool isRisky() const { return penalty_.kind != EventEffect::Kind::None; }

    /// Whether the league, the generation and the creatures that it needs are there. A secret event never is.
    bool isAvailable() const;

    /// The notebook's hints: where it happens, and what it still needs.
    std::string getOccurrenceText() const;
    std::string getUnlockHintText() const;

    int getCount() const;

    /// Counts a sighting. The first is marked as new in the notebook.
    bool incrementCount() const;

private:
    int id_;
    int noteId_;
    std::string name_;
    std::string description_;
    Occurrence occurrence_;
    int freq_;
    int introId_;
    int charaId_;
    int backgroundId_;
    int needLeagueId_;
    int needGeneration_;
    std::vector<int> needZelkieIds_;
    std::string commandHint_;
    int successPer_;
    EventEffect reward_;
    EventEffect penalty_;
};

} // namespace bramfin
