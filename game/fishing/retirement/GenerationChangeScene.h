#pragma once

#include "game/story/TalkBaseScene.h"

namespace bramfin {

/// The farewell to a fish that stays on in the back of the pond, between the naming of the next and its homecoming.
class GenerationChangeScene : public TalkBaseScene {
public:
    static GenerationChangeScene* create() { return rill::make<GenerationChangeScene>(); }
    /// Null when the story cannot be read.
    static rill::Scene* createScene();

    bool init() override;
    void checkDidEnd();
    void showPopup();

private:
    void endEvent() override;
    void effectTriggerBeforeText() override;
    void effectTriggerAfterText() override;
    void swimAway(Node* fish);

    const Size visibleSize_ = visibleRect().size;
    const Vec2 visibleOrigin_ = visibleRect().origin;
    bool didEnd_ = false; ///< The fish has swum off.
    bool swimStarted_ = false;
};

} // namespace bramfin
