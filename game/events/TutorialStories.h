#pragma once

#include "game/story/TalkBaseScene.h"

namespace bramfin {

/// The opening: the mayor makes a breeder of the newcomer, and sends them fishing.
class TutorialStartScene : public TalkBaseScene {
public:
    static rill::Scene* createScene() { return makeScene<TutorialStartScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void endEvent() override;
};

/// Follows the tutorial's match, and leads home for the recap.
class TutorialFinishStoryScene : public TalkBaseScene {
public:
    static rill::Scene* createScene() { return makeScene<TutorialFinishStoryScene>(); }
    bool init() override;

private:
    void endEvent() override;
};

/// Explains the level cap to a player who has reached it for the first time, and leads to the league.
class TutorialLevelMaxScene : public TalkBaseScene {
public:
    static rill::Scene* createScene() { return makeScene<TutorialLevelMaxScene>(); }
    bool init() override;

private:
    void endEvent() override;
};

/// The mayor tells of what dia can buy, and gives the first decoration. Then the league goes on.
class TutorialSpecialShopDescStory : public TalkBaseScene {
public:
    static rill::Scene* createScene() { return makeScene<TutorialSpecialShopDescStory>(); }
    bool init() override;

private:
    void effectTriggerAfterText() override;
    void endEvent() override;
};

} // namespace bramfin
