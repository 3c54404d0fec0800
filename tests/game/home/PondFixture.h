/*
 * Prepares the player's records for tests of the home pond and offers shortcuts to its scene, fish
 * and food. The constructor works on stored state alone, so a test can still change it before
 * enter() builds the scene. The shortcuts that reach into the pond need that scene to be running.
 */
#pragma once

#include "engine/scene/MenuItem.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/food/HomeFood.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/TimeData.h"
#include "game/home/fish/BramfinHomeObject.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
#include "game/home/scene/HomeScene.h"
#include "game/ui/popups/PopupBaseLayer.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {

/// A player past every tutorial, whose pond is empty and has no visitor due.
class PondTest : public ScreenTest {
protected:
    PondTest() {
        TutorialStatus::setStatus(TutorialStep::Finished);
        for (int flag = 0; flag <= 40; ++flag)
            TutorialStatus::setUnlockTutorialDone(flag, false);
        // Setting both timers to the present keeps the treasure and the tidewisp from being due. A
        // test that wants one of them turns its state back.
        for (const auto key : {TimeData::kLastHomeTreasureTime, TimeData::kLastTidewispFeverTime})
            TimeData().setTime(WallClock::now(), key);
        while (HomeFood().getTotalNum() > 0)
            HomeFood().removeFood(1);
        record()->updateAfterFishingFlag(false);
    }

    void enter() {
        runScene(HomeScene::createScene());
        settle();
    }

    static B* record() { return B::getInstance(); }
    static BramfinHomeObject* fish() { return HomeManager::getInstance()->getBramfinObject(); }
    static HomeUniteScrollLayer* pond() { return find<HomeUniteScrollLayer>(); }
    // Needs a pond on the screen, as its container does the conversion.
    static Vec2 onScreen(Vec2 point) { return pond()->getContainer()->convertToWorldSpace(point); }
    static void dropFood(Vec2 point) { FoodManager::getInstance()->addFoodsToPondWithPos(1, point, true); }
    static void gain(std::uint64_t power) { record()->addPower(power, PowerSource::Other, true); }

    /// Of the town, the training and the league, in that order.
    static std::string enabledButtons() {
        // The slot is x divided by 300, so 0 to 299 is the first and 600 to 899 the last, and at()
        // throws for a button beyond them.
        std::string states = "---";
        screen()->enumerateChildren("//.*", [&](Node* node) {
            const auto* button = dynamic_cast<rill::MenuItem*>(node);
            if (button && button->isEnabled() && node->getParent()->getParent() == screen())
                states.at(static_cast<std::size_t>(button->getPositionX() / 300)) = '+';
            // Returning false lets the search go on through the remaining nodes.
            return false;
        });
        return states;
    }

    void dismiss(std::string_view words) {
        for (int waits = 0; waits < 20 && !shows(words); ++waits)
            settle();
        // This leaves only the helper, not the test that called it, so the popups then stay open.
        ASSERT_TRUE(shows(words)) << words;
        settle();
        // Goes on until no popup is left, so the back key must be able to close whatever is open.
        while (find<PopupBaseLayer>()) {
            pressBack();
            settle();
        }
    }

    void surface() {
        pond()->setContentOffset({-320, -700});
        advance(1);
    }
};

} // namespace bramfin::test
