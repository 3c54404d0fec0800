#pragma once

#include "game/data/database/SQLiteBase.h"
#include "game/data/master/Catalogue.h"
#include "game/data/player/Bonus.h"
#include "game/data/story/RandomEvent.h"

#include <string>
#include <vector>

namespace bramfin {

/// One of the breeder's lines between a training and what follows it.
struct RandomEventIntroPage {
    enum class Outro { None = 0, RunOff = 1 };

    int page = 0;
    std::string text;
    Outro outroEffect = Outro::None;
};

/// The random events, and when one happens.
class RandomEventManager {
public:
    /// The intro that closes a training with no event.
    static constexpr int kNoEventIntroId = 99;

    /// In place of a background's id: the event has its own.
    static constexpr int kOwnBackground = -1;

    static RandomEventManager* getInstance();

    /// Reads the master files again. Earlier pointers die. What is available follows the save without this.
    void reload();

    std::vector<RandomEvent*> getAllEventList() const { return events_.all(); }

    /// These give null when there is none.
    RandomEvent* getEventById(int id) const;
    RandomEvent* pickEvent(RandomEvent::Occurrence occurrence) const;

    /// With the fish's name put in.
    std::vector<RandomEventIntroPage> getIntroPages(int introId) const;

    /// Each of these counts one occasion and draws. After too many occasions in a row without one, an event is sure.
    bool shouldOccurAfterTraining();
    bool shouldOccurAfterLeagueWin();
    bool shouldOccurAfterLeagueLose();

    /// Whether the visitor comes to the pond now: never soon after the last, then by chance, and in the end for sure.
    bool shouldOccurAtHome();

    /// The seconds between two such questions.
    int getHomeCalcDuration() const { return parameters_.getInt("home_occurrence_calc_duration"); }

    bool shouldOccurLoseCountEvent() const;
    bool isEvent2003Unseen() const { return isUnseen(RandomEvent::kWrongCatch); }

    static constexpr bool isTrainingEventForced() { return false; }
    static constexpr bool isHomeBirdEventEnabled() { return false; }
    static constexpr bool isHomeObjectFlagEnabled() { return false; }

    /// Counts the event, for the notebook and for the fish, and records it for resuming. Its scene is the caller's to
    /// open.
    bool startEvent(const RandomEvent& event, int backgroundId = kOwnBackground);

private:
    RandomEventManager() { reload(); }

    bool isUnseen(int id) const;
    bool drawOccasion(const std::string& occasion, SaveKey<int> counter, BonusType bonus);

    Catalogue<RandomEvent> events_;
    MasterRecord parameters_{rill::ValueMap{}};
};

} // namespace bramfin
