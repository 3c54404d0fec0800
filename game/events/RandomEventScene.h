#pragma once

#include "game/data/career/EventRules.h"
#include "game/story/TalkBaseScene.h"

namespace bramfin {

/// The story of a random event: what the fish comes upon, the player's choice, and how it ends.
class RandomEventScene : public TalkBaseScene {
public:
    /// The background is that of the place where it happens, or -1 for the event's own. `firstTime` marks it as new.
    static rill::Scene* createScene(int eventId, int backgroundId, bool firstTime) {
        return makeScene<RandomEventScene>(eventId, backgroundId, firstTime);
    }
    static rill::Scene* createSceneForResume(int eventId) { return createScene(eventId, -1, false); }

    using TalkBaseScene::init;
    bool init(int eventId, int backgroundId, bool firstTime);

private:
    void effectTriggerBeforeText() override;
    void endEvent() override;

    void offerChoice();
    void resolve(bool takesChance);
    void endCareer();
    void moveToHome();

    const RandomEvent* event_ = nullptr;
    std::optional<career::EventOutcome> outcome_;
    bool explained_ = false;
};

} // namespace bramfin
