#pragma once

#include "game/data/fish/FishRecord.h"
#include "game/story/TalkBaseScene.h"

namespace bramfin {

/// The talk that closes a career. It begins by granting what the fish has earned, and ends by starting the next
/// generation at the fishing pond.
class RetirementTalkScene : public TalkBaseScene {
public:
    /// A talk that is `resumed` has granted everything already.
    static rill::Scene* createScene(RetirementType type, bool resumed) {
        return makeScene<RetirementTalkScene>(type, resumed);
    }
    using TalkBaseScene::init;
    bool init(RetirementType type, bool resumed);
    void onEnterTransitionDidFinish() override;

private:
    void effectTriggerAfterText() override;
    void endEvent() override;
    void showGage();
};

} // namespace bramfin
