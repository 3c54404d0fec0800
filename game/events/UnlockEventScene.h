#pragma once

#include "game/story/TalkBaseScene.h"

namespace bramfin {

/// The story of a goal that has been reached. It grants what the goal opens, and says what that is.
class UnlockEventScene : public TalkBaseScene {
public:
    /// A story that is `resumed` has granted everything already.
    static rill::Scene* createScene(int unlockId, bool resumed) {
        return makeScene<UnlockEventScene>(unlockId, resumed);
    }
    using TalkBaseScene::init;
    bool init(int unlockId, bool resumed);

private:
    void effectTriggerAfterText() override;
    void endEvent() override;

    int unlockId_ = 0;
};

} // namespace bramfin
