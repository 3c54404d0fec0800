#pragma once

#include "game/story/TalkBaseScene.h"

namespace bramfin {

/// The farewell to a fish that stays on in the back of the pond, between the naming of the next and its homecoming.
class GenerationChangeScene : public TalkBaseScene {
public:
    static rill::Scene* createScene() { return makeScene<GenerationChangeScene>(); }
    bool init() override;

private:
    void effectTriggerBeforeText() override;
    void endEvent() override;
    void swimAway(Node* fish);
    void checkDidEnd();
    void showPopup();

    bool swimStarted_ = false;
    bool didEnd_ = false; ///< The fish has swum off.
};

} // namespace bramfin
