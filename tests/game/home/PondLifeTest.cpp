/*
 * Checks the life around the pond through real scenes, popups and taps: the creatures and their
 * skills, the passing visitors, the floats with rewards, the decorations, and the menu with the
 * popups it opens. A test usually sets up the singletons that hold the player's data, places one
 * object on an empty screen or enters the home scene, taps, lets frames pass, and then reads
 * labels, positions and stored values. Frame time moves with step, advance and settle, while
 * timers kept in wall-clock time are moved through WallClock. Several tests swap a master table,
 * the language or a tuning value in shared objects, and these must be put back before the test
 * ends.
 */
#include "game/home/pond/PondLife.h"

#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/OpenGL.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/widgets/ScrollView.h"
#include "game/app/settings/SettingPopup.h"
#include "game/base/DataUtil.h"
#include "game/base/LanguageUtils.h"
#include "game/base/LayoutFile.h"
#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/base/RandManager.h"
#include "game/base/Text.h"
#include "game/characters/Creatures.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/fish/B.h"
#include "game/data/fish/RetireBramfinData.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/pond/HomeTreasureManager.h"
#include "game/data/pond/TidewispFeverManager.h"
#include "game/data/pond/TipsManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/GameStateManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/home/creatures/HomeSupportZelkieLayers.h"
#include "game/home/creatures/SupportZelkieHomeObject.h"
#include "game/home/decor/DecoPopups.h"
#include "game/home/decor/DecoScene.h"
#include "game/home/decor/HomeDecoLayer.h"
#include "game/home/menu/AchievementPopup.h"
#include "game/home/menu/ConsumableItemPopup.h"
#include "game/home/menu/Fittings.h"
#include "game/home/menu/MenuPopup.h"
#include "game/home/menu/StoryGoalPopup.h"
#include "game/home/pond/HomeLevelupBonusObject.h"
#include "game/home/shore/HomeTVObject.h"
#include "game/home/shore/HomeTipsObject.h"
#include "game/home/visitors/BramfinRetireObject.h"
#include "game/home/visitors/HomeFeverLayer.h"
#include "game/home/visitors/HomeTreasureObject.h"
#include "game/home/visitors/HomeUrawazaLayer.h"
#include "game/home/visitors/Tidewisp.h"
#include "game/shop/dia/DiaShopBaseLayer.h"
#include "game/shop/tickets/DiaMachinePopup.h"
#include "game/story/RandomEventRetirePopup.h"
#include "game/training/breeder/PlayerStatusPopup.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/ScrollViewEx.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CandyConfirmPopup.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/popups/SupportZelkieShopLevelupPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"
#include "tests/game/home/PondFixture.h"

#include <algorithm>
#include <set>

namespace bramfin::test {
namespace {

class PondLifeTest : public PondTest {
protected:
    // Raises the level by one whatever it was, so a second call for the same creature ranks it up.
    // The record belongs to the manager and is shared with whatever else the test puts on the
    // screen.
    static SupportZelkie* own(int typeId) {
        SupportZelkie* creature = SupportZelkieManager::getInstance()->getSupportZelkie(typeId);
        creature->levelUp();
        return creature;
    }

    /// Puts a creature in the middle of the screen, where it stays.
    static SupportZelkieHomeObject* meet(int typeId) {
        auto* creature = place(screen(), SupportZelkieHomeObject::create(typeId), kScreenCenter);
        creature->setIdleEnabled(false);
        return creature;
    }

    /// Runs `reload` while the bundle holds nothing but that one master file.
    static void loadMaster(std::string_view file, std::string_view json, const std::function<void()>& reload) {
        // The bundle's root is global, so it is remembered here and set back right after the
        // reload. The temporary folder has to outlive the reload that reads from it. The manager
        // keeps the records it read, so a caller has to load once more afterwards to get the real
        // table back.
        const std::string bundle = rill::FileUtilsApple::getBundleRoot();
        const rill::test::TempFolder other;
        other.writeResource(DataUtil::getMasterDataPath(file), DataUtil::applyDataCipher(json));
        rill::FileUtilsApple::setBundleRoot(other.path());
        reload();
        rill::FileUtilsApple::setBundleRoot(bundle);
    }

    /// A text with its outline copied behind it has that copy as its one child that is a label.
    static int copiesOf(const Node* label) {
        return static_cast<int>(std::ranges::count_if(
            label->getChildren(), [](const Node* child) { return dynamic_cast<const Label*>(child) != nullptr; }));
    }

    /// The first label under `root` with just those words, leaving out the outlined copies behind labels.
    static Label* labelIn(Node* root, std::string_view words) {
        // Returning true ends the search, so the first match wins. A label whose parent is also a
        // label is taken for the copy behind it and passed over. The result is null if nothing
        // matches, which callers check before they use it.
        Label* found = nullptr;
        root->enumerateChildren("//.*", [&](Node* node) {
            auto* label = dynamic_cast<Label*>(node);
            if (label && label->getString() == words && !dynamic_cast<Label*>(node->getParent()))
                found = label;
            return found != nullptr;
        });
        return found;
    }

    /// How many copies of its words a label draws behind itself.
    static long copiesBehind(const Label* label) {
        // Stricter than copiesOf: the child must carry the same words and lie below its parent in
        // z order, as a copy drawn in front would cover the text.
        return std::ranges::count_if(label->getChildren(), [label](Node* child) {
            const auto* copy = dynamic_cast<Label*>(child);
            return copy && copy->getString() == label->getString() && child->getLocalZOrder() < 0;
        });
    }

    void closePopups() {
        for (int presses = 0; presses < 20 && find<PopupBaseLayer>(); ++presses) {
            // Two seconds pass before each press, so that opening animations and delayed buttons
            // are done. The limit of 20 presses turns a popup that refuses the back key into a
            // failure instead of an endless loop.
            step(10, 0.2f);
            pressBack();
            step(4, 0.2f);
        }
        EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
    }
};

TEST_F(PondLifeTest, EverySkillIsUsedOnceAndGivesTheFooterBack) {
    // A point of each kind is spent first, because a skill that refills something full is kept and
    // not used, and the count of starts below would then stay at 0.
    E::getInstance()->useStamina();
    E::getInstance()->useCompetitionPoint();
    // Starts minus finishes: 1 while a skill runs and 0 once it is over. A second start or a
    // finish that never comes would show as a wrong balance.
    int running = 0;
    listen(screen(), notif::kSupportSkillStart, [&] { ++running; });
    listen(screen(), notif::kSupportSkillFinish, [&] { --running; });

    for (int typeId = 1; typeId <= 13; ++typeId) {
        SCOPED_TRACE(typeId);
        SupportZelkie* record = own(typeId);
        SupportZelkieHomeObject* creature = meet(typeId);
        tap(creature);
        // The pond's switch must not let a second tap cut the skill short.
        creature->setTapEnabled(true);
        tap(creature);
        EXPECT_EQ(running, 1);
        // 14 steps of 0.2 s, or 2.8 s, bring the skill to its popup, if it has one. Closing that
        // is part of the skill, so the balance is read only afterwards.
        step(14, 0.2f);
        closePopups();
        EXPECT_EQ(running, 0);
        // The snail has nobody to help here, and keeps its skill.
        EXPECT_EQ(record->isSkillReady(), typeId == 8);
        // Clears the middle of the screen, so that the next creature's taps do not meet this one.
        creature->removeFromParent();
    }
}

TEST_F(PondLifeTest, ATapOnARecoveringCreatureSendsItWalkingButTheStumpOnlyWaits) {
    for (const int typeId : {1, 3}) {
        SCOPED_TRACE(typeId);
        own(typeId)->markSkillUsed();
        SupportZelkieHomeObject* creature = meet(typeId);
        // One spot is where it already stands and the other lies 200 to the right, so a changed
        // position means that it really chose to walk.
        creature->setSpots({kScreenCenter, kScreenCenter + Vec2(200, 0)});
        creature->setIdleEnabled(true);
        tap(creature);
        step(30, 0.1f);
        // The walk runs as an action under tag 10. Type 3 is the stump, which must have neither
        // the action nor a new position after 3 s.
        EXPECT_EQ(creature->getActionByTag(10) != nullptr, typeId != 3);
        EXPECT_EQ(creature->getPosition() != kScreenCenter, typeId != 3);
        creature->removeFromParent();
    }
}

TEST_F(PondLifeTest, ASkillThatWouldBeWastedIsKept) {
    const SupportZelkie* paddlebug = own(2);
    SupportZelkieHomeObject* creature = meet(2);
    tap(creature);
    dismiss("training points are full");
    EXPECT_TRUE(paddlebug->isSkillReady());

    // With one point spent the same tap has something to give. The refill is read without a step
    // in between, so it has to happen in the tap itself.
    E::getInstance()->useStamina();
    tap(creature);
    EXPECT_EQ(E::getInstance()->getStamina(), E::kMaxStamina);
}

TEST_F(PondLifeTest, ASkillDoesNotFollowThePlayerToTheNextScreen) {
    const SupportZelkie* stump = own(3);
    tap(meet(3));
    // The change of scene takes 4 s and the steps below 5 s, so the old screen is gone by the time
    // of the check. The skill begun on it must neither open its popup on the new screen nor count
    // as used.
    fadeToScene(makeScene<BaseScene>(), 4);
    step(25, 0.2f);
    EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
    EXPECT_TRUE(stump->isSkillReady());
}

TEST_F(PondLifeTest, TheSnailWakesAnotherAndTheViewComesBack) {
    SupportZelkie* vole = own(6);
    // The vole is the only other creature owned and is resting, so the snail has just one to wake
    // and the words of its popup are certain.
    vole->markSkillUsed();
    const SupportZelkie* snail = own(8);
    enter();
    // Taken before the tap, because the skill may move the view. At the end the offset must be the
    // same to a tenth of a point, and the pond and its three buttons must answer again.
    const Vec2 view = pond()->getContentOffset();
    tap(meet(8));
    step(20, 0.2f);
    dismiss("Tuppence is ready");

    EXPECT_TRUE(vole->isSkillReady());
    // The flag as well as the timer has to be cleared, as waking the creature covers both.
    EXPECT_FALSE(vole->getFlag());
    EXPECT_FALSE(snail->isSkillReady());
    EXPECT_LT(pond()->getContentOffset().distance(view), 0.1f);
    EXPECT_TRUE(pond()->isTouchEnabled());
    EXPECT_EQ(enabledButtons(), "+++");
}

TEST_F(PondLifeTest, ACoinPackFromASkillTurnsIntoItsCoins) {
    SupportZelkie* magpie = own(4);
    const int before = E::getInstance()->getCoin();
    // What the magpie brings is drawn by chance, so it is asked again, up to 60 times, until the
    // coins change. Resetting the timer lets the same creature use its skill each time.
    for (int draws = 0; draws < 60 && E::getInstance()->getCoin() == before; ++draws) {
        magpie->resetSkillTimer();
        SupportZelkieHomeObject* creature = meet(4);
        const EventLog ends{notif::kSupportSkillFinish};
        tap(creature);
        step(14, 0.2f);
        closePopups();
        // Each round has its own log, so exactly one finish per tap is asked for, whichever item
        // was drawn.
        ASSERT_EQ(ends.names().size(), 1u);
        creature->removeFromParent();
    }
    const ConsumableItem* pack = ConsumableItemManager::getInstance()->getItem(ConsumableItem::kSmallCoinPack);
    // The pack is paid out as coins and leaves none of itself in the bag, so both the sum and the
    // count of 0 are checked.
    EXPECT_EQ(E::getInstance()->getCoin(), before + pack->getCoinNum());
    EXPECT_EQ(pack->getOwnNum(), 0);
}

TEST_F(PondLifeTest, ARestingCreatureShowsItsCountdownAndWakesOnTheTick) {
    // Below an hour the minutes take two digits. From an hour on the hours lead without padding:
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence 1:02:05.
    EXPECT_EQ(formatCountdown(59), "00:59");
    EXPECT_EQ(formatCountdown(3725), "1:02:05");

    SupportZelkie* vole = own(6);
    vole->markSkillUsed();
    // Moves the clock until 125 s are left, which the creature must show as 02:05.
    WallClock::advance(vole->getSkillRemainingSeconds() - 125);
    SupportZelkieHomeObject* creature = meet(6);
    EXPECT_FALSE(shows("Ready in"));
    tap(creature);
    advance(1);
    EXPECT_TRUE(shows("Ready in 02:05"));
    advance(1);
    EXPECT_FALSE(shows("Ready in"));

    const int coins = E::getInstance()->getCoin();
    // One second more than was left. The creature learns of it through the tick, so without
    // posting that the tap would still meet a resting creature.
    WallClock::advance(126);
    post(notif::kSecTick);
    tap(creature);
    EXPECT_GT(E::getInstance()->getCoin(), coins);
}

TEST_F(PondLifeTest, ASecondTapKeepsTheCountdownForItsOwnMoment) {
    SupportZelkie* vole = own(6);
    vole->markSkillUsed();
    SupportZelkieHomeObject* creature = meet(6);
    tap(creature);
    advance(1);
    ASSERT_TRUE(shows("Ready in"));
    // This tap comes one second after the first and must start the display time afresh. Were the
    // first tap's timer still in force, it would take the countdown away half a second later.
    tap(creature);
    advance(1);
    EXPECT_TRUE(shows("Ready in")) << "1.5 s after the second tap";
    advance(1);
    EXPECT_FALSE(shows("Ready in"));
}

TEST_F(PondLifeTest, AWaterDwellerFloatsOnThroughItsIdling) {
    const auto dwellers = SupportZelkieManager::getInstance()->getAll();
    const auto dweller = std::ranges::find_if(dwellers, [](const SupportZelkie* one) { return one->isWaterDweller(); });
    // The table needs at least one water dweller, and the iterator must not be read without one.
    ASSERT_NE(dweller, dwellers.end());
    SupportZelkieHomeObject* creature = meet((*dweller)->getTypeId());
    creature->setIdleEnabled(true);
    creature->startIdle();
    creature->stopIdle();
    // Tag 11 is the floating, which runs beside the idling. Stopping every action in order to end
    // the idling would stop the floating too and leave the creature lying still.
    EXPECT_NE(creature->getActionByTag(11), nullptr);
}

/// Owns one creature of the habitat, the only one placed on the next pond.
SupportZelkie* placeOneOf(SupportZelkie::Habitat habitat) {
    const auto all = SupportZelkieManager::getInstance()->getAll();
    // Compares through the projection and takes the first creature of the habitat. A null result
    // tells the caller that the table has none.
    const auto found = std::ranges::find(all, habitat, &SupportZelkie::getHabitat);
    if (found == all.end())
        return nullptr;
    (*found)->levelUp();
    // Placements are worked out from what is owned, so this has to follow the level up and come
    // before the layer is created.
    SupportZelkieManager::getInstance()->assignHomePlacements();
    return *found;
}

SupportZelkieHomeObject* onlyCreatureUnder(Node* root) {
    SupportZelkieHomeObject* found = nullptr;
    root->enumerateChildren("//.*", [&](Node* node) {
        // Each visit overwrites the result with the cast, so it is null again after a node of
        // another type, and the search stops at the first creature.
        found = dynamic_cast<SupportZelkieHomeObject*>(node);
        return found != nullptr;
    });
    return found;
}

TEST_F(PondLifeTest, AWaterDwellerDrawsItsAreaThenItsOwnThenItsPlaceAndItsTurn) {
    ASSERT_TRUE(placeOneOf(SupportZelkie::Habitat::Water));
    RandManager& random = *RandManager::getInstance();
    random.seed(7);
    // Copies the engine, so that the test can make the same draws ahead of the layer and then hand
    // it the same starting point. The order and the ranges of the draws below are therefore part
    // of what is tested.
    const std::mt19937 start = random.getEngine();
    const std::size_t area = static_cast<std::size_t>(random.getRandomInt(0, 100) % 3);
    // The value is not needed, but the draw has to be made: leaving it out would shift each later
    // draw by one.
    random.getRandomInt(0, 100);       // its own turn as it is made
    random.getRandomFloat(1.8f, 2.2f); // and the pace of its floating
    // Braces evaluate their parts from left to right, so x is drawn before y. A call with
    // parentheses would leave that order open.
    const Vec2 at{random.getRandomFloat(0, 350), random.getRandomFloat(0, 500)};
    const bool flipped = random.getRandomInt(0, 100) % 2 == 0;

    // Puts the engine back to where it stood before the rehearsal. Nothing may draw between here
    // and the making of the layer.
    random.setEngine(start);
    const rill::RefPtr layer(HomeSupportZelkieWaterLayer::create());
    const auto* creature = onlyCreatureUnder(layer->getChildren().at(area));
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getPosition(), at);
    EXPECT_EQ(creature->isFlipX(), flipped);
}

TEST_F(PondLifeTest, AShoreWalkerIsMadeAndStartedBeforeItIsTurned) {
    ASSERT_TRUE(placeOneOf(SupportZelkie::Habitat::Shore));
    RandManager& random = *RandManager::getInstance();
    random.seed(11);
    const std::mt19937 start = random.getEngine();
    // The first draw picks one of three layout files: a 7, for instance, gives 7 % 3 + 1 = 2.
    const int file = random.getRandomInt(0, 1000) % 3 + 1;
    random.getRandomInt(0, 100); // the walker, the only one
    random.getRandomInt(0, 100); // its own turn as it is made
    const auto spots =
        LayoutFile::load(format("json/home/home_zelkie_position_%d.json", file))["pos_s"].elements().at(0).elements();
    // The remainder keeps the index within the list, however many spots the file holds.
    const Vec2 at = spots.at(static_cast<std::size_t>(random.getRandomInt(0, 100)) % spots.size()).point();
    const bool flipped = random.getRandomInt(0, 100) % 2 == 0;

    random.setEngine(start);
    const rill::RefPtr layer(HomeSupportZelkieUpperLayer::create());
    const auto* creature = onlyCreatureUnder(layer);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getPosition(), at);
    EXPECT_EQ(creature->isFlipX(), flipped);
    // The lower a creature stands on the shore, the nearer it is and the higher its z order: at y
    // = 400 it is 250 and at y = 500 it is 200. Both are whole numbers, so y must be at least 1.
    EXPECT_EQ(creature->getLocalZOrder(), 100'000 / static_cast<int>(at.y));
}

TEST_F(PondLifeTest, TheFarFishCrossesEveryTwentySecondsAndRetiredFishFollowOneAnotherOnlyWhereThereAreAny) {
    const auto retiredIn = [](const Node* layer) {
        return std::ranges::count_if(layer->getChildren(), [](const Node* child) {
            return dynamic_cast<const BramfinRetireObject*>(child) != nullptr;
        });
    };
    const float pondWidth = HomeManager::getInstance()->getPondSize().width;
    const float y = VisibleArea().visibleCenter.y + 180;
    {
        // The first layer is made while no fish has retired, so it holds the far fish alone and
        // shows how the layer behaves without any.
        auto* layer = place(screen(), HomeBgObjectsLayer::create(), {});
        ASSERT_EQ(layer->getChildrenCount(), 1) << "the far fish alone";
        Node* far = layer->getChildren().front();
        // Tinted in the pond's fish colour, handed to the program before the first frame draws it.
        const rill::GLProgram* overlay = far->getGLProgram();
        ASSERT_NE(overlay, nullptr);
        std::array<GLfloat, 4> uploaded{};
        // Reads the value back from the GL program itself, so the colour must already have been
        // uploaded, not merely stored for the next draw.
        glGetUniformfv(overlay->getProgram(), overlay->getUniformLocation("u_overlayColor"), uploaded.data());
        const rill::Color4F tint(HomeManager::getInstance()->getFishColor());
        EXPECT_EQ(uploaded, (std::array{tint.r, tint.g, tint.b, 1.0f}));
        step();
        EXPECT_NE(dynamic_cast<BgFish*>(far), nullptr);
        EXPECT_EQ(far->getLocalZOrder(), 0);
        // The crossing runs from 300 right of the pond to 300 left of it. It takes 15 s, the 7 and
        // 8 s below, and then 5 s pass before the next one.
        EXPECT_NEAR(far->getPositionX(), pondWidth + 300, 2);
        EXPECT_NEAR(far->getPositionY(), y, 2);
        advance(7);
        EXPECT_GT(far->getPositionY(), y + 20) << "it bobs as it goes";
        advance(8);
        EXPECT_NEAR(far->getPositionX(), -300, 2);
        EXPECT_NEAR(far->getPositionY(), y, 2);
        advance(5.1f);
        // 20.1 s have passed, so the fish is already 0.1 s into its second crossing, which is why
        // the tolerance is wider here.
        EXPECT_NEAR(far->getPositionX(), pondWidth + 300, 20) << "and comes again 20 s after it first set off";
        // Posts what a retired fish would announce at the end of its way, and waits longer than
        // the 5 s after which another would follow.
        post(notif::kBramfinRetireObjectMoveDidFinish);
        advance(6);
        EXPECT_EQ(retiredIn(layer), 0) << "with none retired nothing listens";
        // The old layer is taken away so that it does not go on beside the one made next.
        layer->removeFromParent();
    }

    // The record has to be stored before the second layer is created, as this time the layer is to
    // find it and send the fish out at once.
    ASSERT_TRUE(RetireBramfinData().insert("Old", 1, 1, 1, 100));
    auto* layer = place(screen(), HomeBgObjectsLayer::create(), {});
    ASSERT_EQ(retiredIn(layer), 1);
    const Node* retired = layer->getChildren().back();
    EXPECT_EQ(retired->getLocalZOrder(), 1);
    EXPECT_NEAR(retired->getPositionX(), -300, 2);
    EXPECT_NEAR(retired->getPositionY(), 750, 2);
    post(notif::kBramfinRetireObjectMoveDidFinish);
    // 4.8 s after the notice there is still one, and at 5.2 s there are two. The first is not
    // removed here, because the notice was posted by the test and the fish itself is still on its
    // way.
    advance(4.8f);
    EXPECT_EQ(retiredIn(layer), 1);
    advance(0.4f);
    EXPECT_EQ(retiredIn(layer), 2) << "the next follows 5 s after one is through";
}

TEST_F(PondLifeTest, PondBubblesStartOnTheAreasBottomEdgeAndSwayUpToTheSurfaceWithoutDrifting) {
    // An area with no width puts every bubble at its left end. The draws of a bubble: its place, its scale, its
    // opacity and its time, in that order.
    auto* bubbles = place(screen(), HomeBubbleLayer::create(), {});
    bubbles->setAreaSize({0, 900});
    RandManager* dice = RandManager::getInstance();
    // The draws are rehearsed with a fixed seed, and the same seed is set again below, so that the
    // first bubble repeats them. The draw between 0 and 0 is made too, to keep the sequence in
    // step.
    dice->seed(3);
    const float x = dice->getRandomFloat(0, 0);
    const float scale = dice->getRandomFloat(0.3f, 1.2f);
    const int opacity = dice->getRandomInt(150, 255);
    const float seconds = dice->getRandomFloat(5, 15);
    dice->seed(3);

    float elapsed = 0;
    // Steps of a hundredth of a second find the moment of the first bubble to within a frame. The
    // limit of one second ends the loop if none comes.
    while (bubbles->getChildrenCount() == 0 && elapsed < 1) {
        step(1, 0.01f);
        elapsed += 0.01f;
    }
    EXPECT_NEAR(elapsed, 0.3f, 0.02f) << "every 0.3 s";
    ASSERT_EQ(bubbles->getChildrenCount(), 1);
    // Holds the bubble beyond its removal from the layer, so that the loop below can still ask
    // whether it has a parent.
    const RefPtr<Node> bubble = bubbles->getChildren().front();
    EXPECT_EQ(x, 0);
    EXPECT_NEAR(bubble->getPositionX(), x, 1);
    EXPECT_NEAR(bubble->getPositionY(), 0, 5);
    EXPECT_EQ(bubble->getScale(), scale);
    EXPECT_EQ(bubble->getOpacity(), opacity);

    float lived = 0;
    float leftmost = 0;
    float highest = 0;
    std::set<int> rights;
    // A bubble lives 15 s at most, so the limit of 20 is reached only if it is never removed.
    while (bubble->getParent() && lived < 20) {
        step(1, 0.01f);
        lived += 0.01f;
        leftmost = std::min(leftmost, bubble->getPositionX());
        highest = std::max(highest, bubble->getPositionY());
        // Numbers the two-second spans in which the bubble reaches its right end. The set counts
        // each span once, although several frames in a row lie beyond 49.
        if (bubble->getPositionX() > 49)
            rights.insert(static_cast<int>(lived / 2));
    }
    EXPECT_NEAR(lived, seconds, 0.03f);
    EXPECT_GE(leftmost, -0.01f) << "no drift to the left first";
    EXPECT_NEAR(highest, 890, 1);
    // One sway takes two seconds, and an unfinished one does not reach the right again: a life of
    // 9 s, for example, gives 4.
    EXPECT_EQ(static_cast<int>(rights.size()), static_cast<int>(seconds * 0.5f));
}

TEST_F(PondLifeTest, NewTipsComeOneATapInOrder) {
    E* player = E::getInstance();
    // Brings the player to rank 3 with rank 1 as the last one seen, which leaves exactly the tips
    // of ranks 2 and 3 as new.
    player->setExp(player->getNeedExpForRank(3));
    player->setLastSeenTipsRank(1);
    for (const int rank : {2, 3}) {
        EXPECT_TRUE(TipsManager::hasNewTip());
        // While there is something new, choosing follows the ranks and moves the mark on by one,
        // so two choices use up both.
        TipsManager::chooseTip();
        EXPECT_EQ(player->getLastSeenTipsRank(), rank);
    }
    EXPECT_FALSE(TipsManager::hasNewTip());

    // Once none is new, each draw is one of the tips the rank allows, and none of them is left out.
    std::set<std::string> allowed;
    for (const MasterRecord& tip : MasterRecord::load("tips_data.json")) {
        if (tip.getInt("breeder_rank") <= 3)
            allowed.insert(tip.getText("text"));
    }
    ASSERT_EQ(allowed.size(), 3u);
    std::set<std::string> drawn;
    // Sixty draws among three tips make it most unlikely that one is missed by chance. Comparing
    // the sets also catches a tip above the player's rank.
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(TipsManager::chooseTip());
    EXPECT_EQ(drawn, allowed);
    EXPECT_EQ(player->getLastSeenTipsRank(), 3);
}

TEST_F(PondLifeTest, TheNoticeBoardAnswersOnlyWhileThePondLetsItAndMarksTheNextNewTipOnClosing) {
    E* player = E::getInstance();
    player->setExp(player->getNeedExpForRank(3));
    player->setLastSeenTipsRank(1);
    auto* board = place(screen(), HomeTipsObject::create(), kScreenCenter);
    step();
    // Counts the children by name, so a mark that is added twice is noticed as well as one that is
    // missing.
    const auto marks = [board] {
        return std::ranges::count_if(board->getChildren(),
                                     [](const Node* child) { return child->getName() == "icon"; });
    };
    ASSERT_EQ(marks(), 1);
    EXPECT_EQ(board->getChildByName("icon")->getPosition(), Vec2(119, 128));

    // The qualified name calls HomeObject's own switch, the one that is under test here.
    board->HomeObject::setTouchEnabled(false);
    tap(board);
    settle();
    EXPECT_EQ(find<CommonImagePopup>(), nullptr);
    EXPECT_EQ(player->getLastSeenTipsRank(), 1);

    board->HomeObject::setTouchEnabled(true);
    for (const int rank : {2, 3}) {
        tap(board);
        settle();
        EXPECT_NE(find<CommonImagePopup>(), nullptr);
        EXPECT_EQ(player->getLastSeenTipsRank(), rank) << "seen as soon as it is chosen";
        EXPECT_EQ(marks(), 1) << "until the popup closes";
        closePopups();
        // With rank 2 seen, rank 3 is still waiting, so closing takes the old mark away and puts a
        // new one up. After rank 3 there is nothing left to mark.
        EXPECT_EQ(marks(), rank == 2 ? 1 : 0) << "gone, and back while another waits";
    }
}

TEST_F(PondLifeTest, TheTidewispComesAtOnceAndThenWaitsAboutItsInterval) {
    TutorialStatus::setUnlockTutorialDone(unlockflag::kOutOfStamina, true);
    EXPECT_TRUE(TidewispFeverManager::canAppear());
    // Recording the fever starts the wait that is measured below. Until then the visitor was free
    // to come at once.
    ASSERT_TRUE(TidewispFeverManager::recordFever());

    const int interval = OtherParameter::getInstance()->getTidewispFeverDurationSec().get();
    // The actual wait varies around the interval, so the test looks at both sides of it: at 79
    // percent the visitor must still stay away, and at 79 + 42 = 121 percent it must be allowed.
    WallClock::advance(interval * 79 / 100);
    EXPECT_FALSE(TidewispFeverManager::canAppear());
    WallClock::advance(interval * 42 / 100);
    EXPECT_TRUE(TidewispFeverManager::canAppear());
}

TEST_F(PondLifeTest, TheTidewispStartsOneFeverOnlyFromATapThatThePondAllows) {
    TutorialStatus::setUnlockTutorialDone(18, false); // The fever's tutorial is behind us.
    HomeFeverLayer* fever = place(screen(), HomeFeverLayer::create(), {});
    int starts = 0;
    listen(screen(), notif::kStartTidewispFever, [&] { ++starts; });
    fever->showTidewisp();
    auto* visitor = find<Tidewisp>();
    ASSERT_NE(visitor, nullptr);
    // It starts 200 points beyond the right edge, at a height drawn between 600 and 700, so only
    // the range can be checked.
    EXPECT_FLOAT_EQ(visitor->getPositionX(), fever->getContentSize().width + 200);
    EXPECT_GE(visitor->getPositionY(), 600);
    EXPECT_LE(visitor->getPositionY(), 700);
    advance(6); // 80 points a second, into view
    EXPECT_NEAR(visitor->getPositionX(), fever->getContentSize().width + 200 - 480, 2);

    // The switch is set on the layer, which has to pass it on to the visitor already under way.
    fever->setTouchEnabled(false);
    tap(visitor);
    EXPECT_EQ(starts, 0) << "the pond holds still";
    fever->setTouchEnabled(true);
    tap(visitor);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(TimeData().getLastTidewispFeverTime(), WallClock::now()) << "the fever starts at once";
    // Kept to show that the tap also ends the drifting, not only further taps.
    const float stopped = visitor->getPositionX();
    tap(visitor);
    EXPECT_EQ(starts, 1) << "one visitor, one fever";
    advance(0.1f);
    EXPECT_FLOAT_EQ(visitor->getPositionX(), stopped) << "it drifts no more";
}

TEST_F(PondLifeTest, ATidewispThatDriftsOffUntouchedChangesNothingStored) {
    TutorialStatus::setUnlockTutorialDone(unlockflag::kOutOfStamina, true);
    const UnixTime lastFever = TimeData().getLastTidewispFeverTime();
    HomeFeverLayer* fever = place(screen(), HomeFeverLayer::create(), {});
    fever->showTidewisp();
    ASSERT_NE(find<Tidewisp>(), nullptr);
    // At 80 points a second, 30 s carry it 2400 points, enough to leave on the left and be
    // removed.
    step(30, 1); // across the whole pond and beyond its left edge
    EXPECT_EQ(find<Tidewisp>(), nullptr);
    EXPECT_EQ(TimeData().getLastTidewispFeverTime(), lastFever);
    // The flag still holds the value it had, so a visitor that was never tapped does not use up
    // its tutorial.
    EXPECT_EQ(TutorialStatus::getUnlockTutorialFlag(unlockflag::kOutOfStamina), 2);
    fever->setTouchEnabled(false); // with the visitor gone, nothing is left to pass it to
}

TEST_F(PondLifeTest, AFeverEndsOnceHoweverFewComeToIt) {
    HomeFeverLayer* fever = place(screen(), HomeFeverLayer::create(), {});
    int ends = 0;
    listen(screen(), notif::kFinishTidewispFever, [&] { ++ends; });
    // The tuning is shared by all tests, so its number of foods is kept and put back after the
    // second call, which has read it by then.
    OtherParameter* tuning = OtherParameter::getInstance();
    const MaskedInt foods = tuning->getTidewispFeverFoodNum();
    // One food is too little to send a swimmer out, so the end has to be announced by the call
    // itself. Otherwise nobody would ever end this fever.
    tuning->setTidewispFeverFoodNum(1);
    fever->sendSwimmers();
    EXPECT_EQ(ends, 1);

    // An odd 5 gives two swimmers of each kind, four in all. The end comes once after the last of
    // them, and each leaves one food.
    tuning->setTidewispFeverFoodNum(5);
    fever->sendSwimmers();
    tuning->setTidewispFeverFoodNum(foods);
    // The seahorses set out first, then the shrimps.
    std::vector<bool> seahorses;
    for (Node* swimmer : fever->getChildren())
        seahorses.push_back(dynamic_cast<Hartling*>(swimmer) != nullptr);
    EXPECT_EQ(seahorses, (std::vector<bool>{true, true, false, false}));
    step(30, 0.5f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(HomeFood().getTotalNum(), 4);
}

TEST_F(PondLifeTest, TheListOfDecorationsLeavesItsMarginsAndRoomToTakeOneOff) {
    DecoManager* decos = DecoManager::getInstance();
    // The height of the list, and how far the first row stands from its top.
    const auto measure = [this](int spot) {
        DecoSelectPopup::create(spot)->open();
        settle();
        const auto* list = find<ScrollViewEx>();
        float highest = 0;
        for (const Node* row : list->getContainer()->getChildren().front()->getChildren())
            highest = std::max(highest, row->getBoundingBox().getMaxY());
        const float height = list->getContentSize().height;
        closePopups();
        return std::pair(height, height - highest);
    };
    struct Case {
        int owned;
        bool occupied;
        float height;
    };
    // An occupied spot adds a row for taking the decoration off, 124 high: 574 becomes 698 and 800
    // becomes 924. The cases with two come first, because the loop only adds decorations and never
    // takes one from the player.
    for (const Case& given : {Case{2, false, 574}, Case{2, true, 698}, Case{5, true, 924}, Case{5, false, 800}}) {
        for (int typeId = 1; typeId <= given.owned; ++typeId) {
            if (!decos->getDeco(typeId)->isOwned())
                decos->getDeco(typeId)->levelUp();
        }
        // An earlier case may have left a decoration on spot 1, which would belie a case that is
        // meant to be unoccupied.
        if (Deco* standing = decos->getDecoAtPlace(1); standing && !given.occupied)
            standing->removeFromPlace();
        if (given.occupied)
            decos->placeDeco(1, 1);
        // An occupied case opens spot 1, where the decoration stands, and a free one opens spot 2.
        const auto [height, margin] = measure(given.occupied ? 1 : 2);
        EXPECT_EQ(height, given.height) << given.owned << " owned, occupied " << given.occupied;
        EXPECT_EQ(margin, 30) << given.owned << " owned, occupied " << given.occupied;
    }
}

TEST_F(PondLifeTest, APlacingOrASwitchThatTheSaveRefusesIsNotAnnounced) {
    DecoManager* decos = DecoManager::getInstance();
    if (!decos->getDeco(1)->isOwned())
        decos->getDeco(1)->levelUp();
    FieldManager* fields = FieldManager::getInstance();
    // The current field is kept so that it can be set again at the end, and another is made the
    // player's own, so that there is something to switch to.
    const int field = fields->getCurrentFieldId();
    Field* other = fields->getField(field == 1 ? 2 : 1);
    if (!other->isOwned())
        other->levelUp();
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> choose;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"a decoration", [] { DecoSelectPopup::create(2)->open(); }, [] { find<DecoSelectPopup>()->place(1); },
         [&] { return decos->getDecoAtPlace(2) != nullptr; }},
        {"a background", [] { DecoBgChangePopup::create()->open(); },
         [&] {
             auto* popup = find<DecoBgChangePopup>();
             DecoBgChangeCell* row = nullptr;
             // A std::function, as the lambda calls itself for each child. It keeps the last row
             // that is not the current background.
             const std::function<void(Node*)> search = [&](Node* node) {
                 if (auto* cell = dynamic_cast<DecoBgChangeCell*>(node); cell && !cell->isCurrent())
                     row = cell;
                 for (Node* child : node->getChildren())
                     search(child);
             };
             search(popup);
             ASSERT_NE(row, nullptr);
             // Hands the row straight to the popup's handler, so the choice does not depend on
             // where the list is scrolled to.
             popup->tableCellTouched(nullptr, row);
         },
         [&] { return fields->getCurrentFieldId() != field; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        settle();
        // The first attempt runs with an access to the save made to fail. Nothing may change then
        // and no confirming popup may appear. The same choice afterwards succeeds from the same
        // list, which must still be usable.
        ASSERT_TRUE(runWithFailedAccess(1, c.choose));
        settle();
        EXPECT_FALSE(c.done());
        EXPECT_EQ(find<CommonPopup>(), nullptr);
        c.choose();
        settle();
        EXPECT_TRUE(c.done());
        EXPECT_NE(find<CommonPopup>(), nullptr);
        closePopups();
    }
    fields->setCurrentField(field);
}

TEST_F(PondLifeTest, TheDecorationAndBackgroundListsStandInTheirWindowsWhereTheyAreDrawn) {
    struct Case {
        const char* prefix;
        std::function<PopupBaseLayer*()> create;
        float height;
    };
    const Case cases[] = {{"deco_select_popup", [] { return DecoSelectPopup::create(2); }, 600},
                          {"deco_bg_change_popup", [] { return DecoBgChangePopup::create(); }, 579}};
    // Both popups are checked by one loop, because their texts share the same endings behind a
    // prefix and their windows the same size. Only the height of the window on the screen differs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        PopupBaseLayer* popup = c.create();
        popup->open();
        settle();
        const std::string prefix = c.prefix;
        const Label* title = labelIn(popup, text(prefix + "_title", ""));
        const Label* desc = labelIn(popup, text(prefix + "_desc", ""));
        const Label* headline = labelIn(popup, text(prefix + "_headline", ""));
        ASSERT_TRUE(title && desc && headline);
        // The positions below are relative to this window, which is found as the title's parent. A
        // caption that moved to another parent would fail even if it looked the same on the
        // screen.
        const Node* window = title->getParent();
        EXPECT_EQ(window->getContentSize(), Size(602, 808));
        EXPECT_EQ(window->getPosition(), Vec2(kScreenCenter.x, c.height));
        const struct {
            const Label* label;
            Vec2 position;
            float size;
            Vec2 anchor;
        } kWords[] = {{title, {301, 808 - 39}, 34, {0.5f, 0.5f}},
                      {desc, {301, 692}, 26, {0.5f, 0.5f}},
                      {headline, {28, 19}, 24, {0, 0.5f}}};
        for (const auto& words : kWords) {
            SCOPED_TRACE(words.label->getString());
            EXPECT_EQ(words.label->getPosition(), words.position);
            EXPECT_FLOAT_EQ(words.label->getTTFConfig().fontSize, words.size);
            EXPECT_EQ(words.label->getAnchorPoint(), words.anchor);
            EXPECT_EQ(words.label->getColor(), palette::kBrown);
        }
        EXPECT_EQ(headline->getParent()->getPosition(), Vec2(301, 625));
        const auto list = std::ranges::find_if(window->getChildren(), [](const Node* child) {
            return dynamic_cast<const rill::extension::ScrollView*>(child) != nullptr;
        });
        ASSERT_NE(list, window->getChildren().end());
        EXPECT_EQ((*list)->getPosition(), Vec2(5, 21));
        // The cast is sound because the search just above matched this very type.
        EXPECT_EQ(static_cast<const rill::extension::ScrollView*>(*list)->getViewSize(), Size(592, 574));
        const Label* close = labelIn(popup, text("common_close", ""));
        ASSERT_NE(close, nullptr);
        // A negative y: the close button hangs below the window's lower edge.
        EXPECT_EQ(close->getParent()->getPosition(), Vec2(301, -64));
        closePopups();
    }
}

TEST_F(PondLifeTest, APlacedDecorationIsStampedOnAnOutlinedCopy) {
    DecoManager* decos = DecoManager::getInstance();
    if (!decos->getDeco(1)->isOwned())
        decos->getDeco(1)->levelUp();
    decos->placeDeco(1, 1);
    // The list is opened for spot 2 while the decoration stands on spot 1, so its row has to say
    // that it is already placed.
    DecoSelectPopup::create(2)->open();
    settle();
    const Label* stamp = labelIn(find<DecoSelectPopup>(), "Placed");
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(copiesBehind(stamp), 1);
    closePopups();
}

TEST_F(PondLifeTest, TheDecorationListsClearTheirNewsMarksHoweverTheyAreLeft) {
    DecoManager* decos = DecoManager::getInstance();
    if (!decos->getDeco(1)->isOwned())
        decos->getDeco(1)->levelUp();
    NewFlagManager* flags = NewFlagManager::getInstance();
    const int field = FieldManager::getInstance()->getCurrentFieldId();
    struct Case {
        const char* list;
        std::function<PopupBaseLayer*()> create;
        std::function<void()> mark;
        std::function<bool()> isNew;
    };
    const Case cases[] = {
        {"decorations", [] { return DecoSelectPopup::create(2); }, [&] { flags->setDecoNewFlag(1); },
         [&] { return flags->isDecoNew(1); }},
        {"backgrounds", [] { return DecoBgChangePopup::create(); }, [&] { flags->setFieldNewFlag(field); },
         [&] { return flags->isFieldNew(field); }},
    };
    for (const Case& c : cases) {
        // The mark is set anew for each way of closing, since the round before has cleared it.
        for (const bool byBackKey : {true, false}) {
            SCOPED_TRACE(std::string(c.list) + (byBackKey ? ", back key" : ", close button"));
            c.mark();
            ASSERT_TRUE(c.isNew());
            c.create()->open();
            settle();
            // Both ways have to end in the same clean-up, so a mark cleared only by the button's
            // own handler would fail with the back key.
            byBackKey ? pressBack() : tapText(text("common_close", ""));
            settle();
            EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
            EXPECT_FALSE(c.isNew());
        }
    }
}

TEST_F(PondLifeTest, TheDecorationScenesSpotsShareTheBackgroundAndItsCoversAreHalfSeen) {
    DecoManager* decos = DecoManager::getInstance();
    if (!decos->getDeco(1)->isOwned())
        decos->getDeco(1)->levelUp();
    decos->placeDeco(1, 1);
    // Circles, covers and decorations are siblings, so that their z orders are weighed against one another.
    const auto countOn = [](Node* background) {
        int circles = 0, placed = 0;
        // A set, so {128} means that all covers share that one opacity, however many there are.
        std::set<int> coverOpacities;
        for (Node* child : background->getChildren()) {
            // The two special types are asked for before the plain sprite, so that one of them
            // which is a sprite as well is not counted as a cover.
            if (dynamic_cast<DecoPlaceCircle*>(child))
                ++circles;
            else if (dynamic_cast<DecoObject*>(child))
                ++placed;
            else if (dynamic_cast<Sprite*>(child))
                coverOpacities.insert(child->getOpacity());
        }
        return std::tuple(circles, placed, coverOpacities);
    };

    runScene(DecoScene::createScene());
    settle();
    const auto* circle = find<DecoPlaceCircle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(countOn(circle->getParent()), std::tuple(5, 1, std::set<int>{128}));

    // The pond at home uses the same decorations without the circles and with covers at full
    // opacity, 255 instead of 128.
    auto* home = HomeDecoLayer::create(FieldManager::getInstance()->getCurrentFieldId());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(countOn(home), std::tuple(0, 1, std::set<int>{255}));
}

TEST_F(PondLifeTest, TheDecorationScenesBadgeCountsNewPondsUntilTheButtonIsTapped) {
    // Looks the button up at each call, as the scene is built a second time below and a kept
    // pointer would belong to the old one.
    const auto badge = [] {
        Node* button = labelIn(screen(), "Change pond")->getParent();
        return button->getChildByName("badge");
    };
    NewFlagManager::getInstance()->setFlag(newflag::kFieldForMenu, 2);
    runScene(DecoScene::createScene());
    settle();
    ASSERT_NE(badge(), nullptr);
    tapText("Change pond");
    settle();
    EXPECT_EQ(badge(), nullptr);
    // The stored count has to go as well as the badge. The scene built next reads it and must show
    // none.
    EXPECT_EQ(NewFlagManager::getInstance()->getFlag(newflag::kFieldForMenu), 0);
    closePopups();

    runScene(DecoScene::createScene());
    settle();
    EXPECT_EQ(badge(), nullptr);
}

TEST_F(PondLifeTest, TheDecorationScenesControlsStandInTheirPlacesAboveThePondInSpanish) {
    // 'Estanque' (84) is the widest word on the 114 wide back button: no language shrinks it.
    LanguageUtils::setPickedLanguage(Language::Spanish);
    runScene(DecoScene::createScene());
    settle();
    const auto* view = find<rill::extension::ScrollView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 0);
    const Label* back = labelIn(screen(), text("deco_scene_back", ""));
    const Label* title = labelIn(screen(), text("deco_scene_title", ""));
    const Label* field = labelIn(screen(), text("deco_scene_change_btn", ""));
    ASSERT_TRUE(back && title && field);
    // The title stands on its header and the header on the layer of controls, whose z order of 1
    // puts it above the scrolled pond at 0.
    const Node* controls = title->getParent()->getParent();
    EXPECT_NE(dynamic_cast<const rill::Layer*>(controls), nullptr);
    EXPECT_EQ(controls->getLocalZOrder(), 1);
    const struct {
        const char* what;
        const Node* node;
        Vec2 position;
        float fontSize;
    } kFigures[] = {
        {"back", back, {55, 32}, 20},    {"back button", back->getParent(), {174, 45}, 0},
        {"title", title, {279, 68}, 28}, {"header", title->getParent(), {426, 1026}, 0},
        {"field", field, {102, 32}, 0},  {"field button", field->getParent(), {602, 902}, 0},
    };
    for (const auto& figure : kFigures) {
        SCOPED_TRACE(figure.what);
        EXPECT_EQ(figure.node->getPosition(), figure.position);
        // Size 0 marks a figure whose size is not compared: the nodes that are no labels, for
        // which the cast would be wrong, and the field's caption, which shrinks and is checked
        // further down.
        if (figure.fontSize > 0) {
            EXPECT_FLOAT_EQ(static_cast<const Label*>(figure.node)->getTTFConfig().fontSize, figure.fontSize);
        }
    }
    EXPECT_FLOAT_EQ(back->getAdditionalKerning(), -2);
    EXPECT_EQ(back->getColor(), palette::kBrown);
    EXPECT_EQ(title->getColor(), palette::kBrown);
    EXPECT_EQ(field->getEffectColor(), Color4B(palette::kBrown));
    EXPECT_EQ(copiesBehind(field), 1);
    EXPECT_LT(field->getTTFConfig().fontSize, 24) << "'Cambiar estanque' is 214 wide on a 204 wide button";
    // The picked language is shared state, so it is given back for the tests that follow.
    LanguageUtils::setPickedLanguage(Language::None);
}

TEST_F(PondLifeTest, TheStatusSheetSetsItsCaptionsOnTheirStripsAndItsNamesUnderTheirMedals) {
    // Sets a league at which the sheet shows the retirement's section, whose headline and text are
    // looked for below.
    E::getInstance()->setLeagueId(8);
    PlayerStatusPopup::create()->open();
    settle();
    auto* sheet = find<PlayerStatusPopup>();
    struct Placing {
        std::string words;
        Vec2 position;
    };
    const Placing placings[] = {
        // On the 40-high strips of the headlines.
        {text("player_status_popup_leagure", "リーグ制覇"), {27, 19}},
        {text("player_status_popup_nickname", "トロップのニックネーム"), {27, 20}},
        {text("player_status_popup_retire_headline", "引退"), {27, 19}},
        // Under a medal of 88 x 92, and in the middle of the 150 x 76 button.
        {"???", {44, -13}},
        {text("player_status_popup_change_name_btn", "変更"), {75, 38}},
    };
    // Each position is relative to the strip, medal or button that carries the words, so a strip
    // as a whole may move without breaking this test.
    for (const auto& [words, position] : placings) {
        const Label* label = labelIn(sheet, words);
        ASSERT_NE(label, nullptr) << words;
        EXPECT_EQ(label->getPosition(), position) << words;
    }
    // The retirement's words are centred in their box, and shrink only where they would leave it.
    const int missing =
        OtherParameter::getInstance()->getSelfRetirementTrainingNum().get() - B::getInstance()->getTrainingCount();
    const Label* retirement = labelIn(sheet, format(text("player_status_popup_retire_need_num", ""), missing));
    ASSERT_NE(retirement, nullptr);
    EXPECT_EQ(retirement->getPosition(), Vec2(220, 134));
    EXPECT_EQ(retirement->getDimensions(), Size(324, 140));
    EXPECT_EQ(retirement->getHorizontalAlignment(), rill::TextHAlignment::CENTER);
    // The coins stand against the right of their 144 x 40 box, and shrink only where they would leave it.
    const Label* coins = labelIn(sheet, NumberUtil::formatCoin(E::getInstance()->getCoin()));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getPosition(), Vec2(541, 170));
    EXPECT_EQ(coins->getAnchorPoint(), anchor::kRight);
    EXPECT_EQ(coins->getDimensions(), Size(144, 40));
    EXPECT_EQ(coins->getHorizontalAlignment(), rill::TextHAlignment::RIGHT);
    EXPECT_EQ(coins->getOverflow(), Label::Overflow::Shrink);
    closePopups();
}

TEST_F(PondLifeTest, TheStatusPageIsAsTallAsItsSectionsAndLowersItAllWithoutTheRetirement) {
    E* player = E::getInstance();
    const int needed = OtherParameter::getInstance()->getSelfRetirementNeedLeagueId().get();
    // Finds the last rank by asking upwards from 1, so the test holds for whatever number of ranks
    // the table has.
    int lastRank = 1;
    while (!player->isLastBreederRank(lastRank))
        ++lastRank;
    struct Case {
        const char* what;
        int leagueId;
        bool atLastRank;
        float height;
        float nicknameY; ///< of its strip on the page
    };
    // The numbers belong together: the retirement's section is 230 high, so without it the page
    // shrinks from 1160 to 930 and the strip sinks from 466 to 236. The perk adds 518 at the top,
    // and as y counts from the bottom the strip stays at 466.
    const Case cases[] = {
        {"the whole page", needed, false, 1160, 466},
        {"without the retirement", needed - 1, false, 930, 236},
        {"with the last rank's perk on top", needed, true, 1678, 466},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->setLeagueId(c.leagueId);
        player->setExp(c.atLastRank ? player->getNeedExpForRank(lastRank) : 0);
        PlayerStatusPopup::create()->open();
        settle();
        const Label* caption =
            labelIn(find<PlayerStatusPopup>(), text("player_status_popup_nickname", "トロップのニックネーム"));
        ASSERT_NE(caption, nullptr);
        const Node* strip = caption->getParent();
        EXPECT_EQ(strip->getPositionY(), c.nicknameY);
        // The page is the strip's parent, so its size is the scrolled content and not the
        // window's.
        EXPECT_EQ(strip->getParent()->getContentSize(), Size(592, c.height));
        closePopups();
    }
}

TEST_F(PondLifeTest, TheStatusSheetCountsTheLeaguesBeforeTheCurrentMatchsAsConquered) {
    // The player's own league says 8; the fish's match, in league 3, is what counts.
    E::getInstance()->setLeagueId(8);
    const auto matches = CompetitionManager::getInstance()->getCompetitions();
    // Takes a match of league 3 from the table and makes it the fish's current one, while the
    // player's own record says something else. The two must differ, or the test could not tell
    // which of them is read.
    const auto inThird = std::ranges::find(matches, 3, &Competition::getLeagueId);
    ASSERT_NE(inThird, matches.end());
    B::getInstance()->setCompetitionIdCache((*inThird)->getId());
    PlayerStatusPopup::create()->open();
    settle();
    auto* sheet = find<PlayerStatusPopup>();
    const auto leagues = LeagueManager::getInstance()->getLeagues();
    ASSERT_GE(leagues.size(), 3u);
    EXPECT_NE(labelIn(sheet, leagues[0]->getShortName()), nullptr);
    EXPECT_NE(labelIn(sheet, leagues[1]->getShortName()), nullptr);
    EXPECT_EQ(labelIn(sheet, leagues[2]->getShortName()), nullptr);
    long locked = 0;
    sheet->enumerateChildren("//.*", [&](Node* node) {
        const auto* label = dynamic_cast<Label*>(node);
        // Counts each locked league once, as the outlined copies behind the labels carry the same
        // question marks.
        locked += label && label->getString() == "???" && !dynamic_cast<Label*>(node->getParent());
        return false;
    });
    // Leagues 1 and 2 lie before the current match, so two are named and the rest stay locked.
    EXPECT_EQ(locked, static_cast<long>(leagues.size()) - 2);
    closePopups();
}

TEST_F(PondLifeTest, ATreasureOpensOnce) {
    // Sets the stored time back to 0, so that the check below shows that opening the float has
    // written the present time.
    TimeData().setTime(0, TimeData::kLastHomeTreasureTime);
    HomeTreasureObject* treasure = place(screen(), HomeTreasureObject::create(), kScreenCenter);
    int popups = 0;
    listen(screen(), notif::kAddChildToPopupLayer, [&] { ++popups; });
    tap(treasure);
    // The second tap comes at once, before a frame has passed, so the float must lock itself in
    // the first tap and not when its popup appears.
    tap(treasure);
    step(10, 0.2f);
    EXPECT_TRUE(shows("Treasure!"));
    EXPECT_LE(popups, 1);
    EXPECT_EQ(TimeData().getTime(TimeData::kLastHomeTreasureTime), WallClock::now());
    // The burst float stays on the pond until its reward has been seen.
    EXPECT_NE(find<HomeTreasureObject>(), nullptr);
    closePopups();
    EXPECT_EQ(find<HomeTreasureObject>(), nullptr);
}

TEST_F(PondLifeTest, AFloatsGlintFollowsTheLevelBallButStaysWhereTheTreasureShedIt) {
    using PositionType = rill::ParticleSystem::PositionType;
    // The two floats differ in a single setting: relative sparks move along with the ball, while
    // free ones stay where they were given off.
    const std::pair<rill::Node*, PositionType> cases[] = {
        {HomeLevelupBonusObject::create(5), PositionType::Relative},
        {HomeTreasureObject::create(), PositionType::Free},
    };
    for (const auto& [ball, sparks] : cases) {
        ASSERT_NE(ball, nullptr);
        std::vector<rill::ParticleSystem*> glints;
        for (rill::Node* child : ball->getChildren())
            if (auto* glint = dynamic_cast<rill::ParticleSystem*>(child))
                glints.push_back(glint);
        // Exactly one, so that a glint added twice is noticed. It has to sit in the middle of the
        // float's own size.
        ASSERT_EQ(glints.size(), 1u);
        EXPECT_EQ(glints.front()->getPositionType(), sparks);
        EXPECT_EQ(glints.front()->getPosition(), ball->getContentSize().center());
    }
}

TEST_F(PondLifeTest, ALevelBallOpensOnceAndGoesWithItsPopup) {
    // The bonus has to be on the fish's list first, because the end of the test checks that
    // opening the ball takes it off.
    record()->addLevelupBonus(5);
    const int bonus = record()->findRankRow(5).secondBonusCoin;
    const int coinsBefore = E::getInstance()->getCoin();
    auto* ball = place(screen(), HomeLevelupBonusObject::create(5), kScreenCenter);
    EXPECT_FLOAT_EQ(ball->getRotation(), 10);
    float least = 10;
    for (int frame = 0; frame < 20; ++frame) {
        step(1, 0.05f);
        // Keeps the smallest angle of all frames, as the ball may already be swinging back when
        // the second is over.
        least = std::min(least, ball->getRotation());
    }
    EXPECT_NEAR(least, -10, 0.2f) << "it swings to the other side in a second";
    int popups = 0;
    listen(screen(), notif::kAddChildToPopupLayer, [&] { ++popups; });
    const EventLog flights{notif::kCoinAnimationWithDBChange};
    tap(ball);
    tap(ball);
    step(10, 0.2f);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(shows("Level 5"));
    EXPECT_NE(find<HomeLevelupBonusObject>(), nullptr);
    std::vector<bool> popupOpenAtCoins;
    // The listener looks at the popup at the very moment when the coins set out, which a check
    // after the tap could not do.
    listen(screen(), notif::kCoinAnimationWithDBChange,
           [&] { popupOpenAtCoins.push_back(find<PopupBaseLayer>() && !find<PopupBaseLayer>()->isClosed()); });
    advance(2); // until OK comes
    tapText("OK");
    EXPECT_EQ(popupOpenAtCoins, std::vector<bool>{true}) << "the coins fly as OK closes the popup";
    EXPECT_EQ(find<HomeLevelupBonusObject>(), nullptr) << "and the ball goes with them";
    EXPECT_EQ(E::getInstance()->getCoin(), coinsBefore + bonus);
    EXPECT_EQ(flights.last("num").asInt(), bonus);
    EXPECT_EQ(flights.last("option_num").asInt(), 8);
    // The bonus has left the list, so the same ball cannot come up again the next time the pond is
    // built.
    EXPECT_EQ(std::ranges::count(record()->getLevelupBonusList(), 5), 0);
    closePopups();
}

TEST_F(PondLifeTest, ALevelBallIgnoresATapWhileThePondHoldsStillAndStaysTappable) {
    auto* ball = place(screen(), HomeLevelupBonusObject::create(5), kScreenCenter);
    int popups = 0;
    listen(screen(), notif::kAddChildToPopupLayer, [&] { ++popups; });
    // A tap on a switched-off ball must not count as its one opening, so the tap after switching
    // it on again has to work.
    ball->setTouchEnabled(false);
    tap(ball);
    step(10, 0.2f);
    EXPECT_EQ(popups, 0);
    ball->setTouchEnabled(true);
    tap(ball);
    step(10, 0.2f);
    EXPECT_EQ(popups, 1);
    closePopups();
}

TEST_F(PondLifeTest, ATreasureShowsWhatItHeldAndTheHeapOfCoinsFliesFifteen) {
    struct Case {
        const char* row;
        bool coins;
        const char* firstLine; ///< Before the coins, or the whole message.
        int flyingCoins;       ///< 0 where no coins fly.
    };
    // Each table holds a single row, so the draw is certain. The two coin rows differ in their id
    // alone, and it is row 2 that gets the extra line and the fifteen coins.
    const Case cases[] = {
        {R"({"id": 2, "freq": 1, "num": 3, "genre_id": 1})", true, "A whole heap of them!", 15},
        {R"({"id": 1, "freq": 1, "num": 3, "genre_id": 1})", true, "", 8},
        {R"({"id": 3, "freq": 1, "num": 4, "genre_id": 2})", false, "It was stuffed\nwith food!", 0},
        {R"({"id": 7, "freq": 1, "num": 2, "genre_id": 4})", false, "Bramcola x2,\nand still cold!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        loadMaster("treasure_data.json", "[" + std::string(c.row) + "]",
                   [] { HomeTreasureManager::getInstance()->loadData(); });
        const EventLog flights{notif::kCoinAnimationWithDBChange};
        // The gain is measured, since the amount of coins is not fixed by the row. The popup's
        // text is then built from the measured number.
        const int coinsBefore = E::getInstance()->getCoin();
        tap(place(screen(), HomeTreasureObject::create(), kScreenCenter));
        step(10, 0.2f);
        const int gained = E::getInstance()->getCoin() - coinsBefore;
        if (c.coins) {
            ASSERT_GT(gained, 0);
            const std::string coinLine = std::to_string(gained) + " coins";
            // With an empty first line the message is the coins alone, without a leading line
            // break.
            EXPECT_TRUE(shows(*c.firstLine ? c.firstLine + std::string("\n") + coinLine : coinLine));
        } else {
            EXPECT_EQ(gained, 0);
            EXPECT_TRUE(shows(c.firstLine));
        }
        closePopups();
        EXPECT_EQ(find<HomeTreasureObject>(), nullptr);
        // The flight is announced when the popup is closed, so it is counted only here, and a
        // prize without coins must announce none.
        EXPECT_EQ(flights.names().size(), c.flyingCoins ? 1u : 0u);
        if (c.flyingCoins) {
            EXPECT_EQ(flights.last("option_num").asInt(), c.flyingCoins);
        }
    }
    // Brings back the real table, as the manager would otherwise keep the last single row.
    HomeTreasureManager::getInstance()->loadData();
}

TEST_F(PondLifeTest, ATreasureWithNothingToDrawJustGoes) {
    // An empty table leaves nothing to draw, so there is no popup whose closing could remove the
    // float. The tap itself has to see to that.
    loadMaster("treasure_data.json", "[]", [] { HomeTreasureManager::getInstance()->loadData(); });
    tap(place(screen(), HomeTreasureObject::create(), kScreenCenter));
    step(10, 0.2f);
    EXPECT_EQ(find<HomeTreasureObject>(), nullptr);
    EXPECT_EQ(find<PopupBaseLayer>(), nullptr);
    HomeTreasureManager::getInstance()->loadData();
}

TEST_F(PondLifeTest, ARewardOfAnUnknownKindOnlyMovesItsRowOn) {
    AchievementManager* achievements = AchievementManager::getInstance();
    // A step reads as goal, kind and amount: "1:9:5" is reached at 1 and pays 5 of kind 9, which
    // does not exist here. Claiming it must still lead on to the next step, whose goal is 7.
    loadMaster("achievement.json", R"([{"id": 4, "name": "achievement_name_4", "key": "training_count",
                                        "reward_data": "1:9:5,7:1:5"}])",
               [&] { achievements->reloadData(); });
    countAchievement("training_count");
    AchievementPopup::create()->open();
    settle();
    tapText(text("achievement_popup_get", "GET"));
    settle();
    // The one training counted now stands against the second goal, which shows that the row moved
    // on.
    EXPECT_TRUE(shows("1/7"));
    closePopups();
    achievements->reloadData();
}

TEST_F(PondLifeTest, TheRowThatCountsTheClaimsIsTheFirstAchievementWhateverItCounts) {
    AchievementManager* achievements = AchievementManager::getInstance();
    loadMaster("achievement.json", R"([{"id": 1, "name": "achievement_name_1", "key": "training_count",
                                        "reward_data": "3:1:5"},
                                       {"id": 2, "name": "achievement_name_2", "key": "complete_count",
                                        "reward_data": "5:1:5"}])",
               [&] { achievements->reloadData(); });
    AchievementPopup::create()->open();
    settle();
    struct Row {
        std::string_view tally;
        Vec2 position;
    };
    // The first entry of the table gets the special row, told by its tally at (415, 34), although
    // it counts trainings. The entry that counts claims comes second and is laid out as an
    // ordinary row.
    for (const auto& [tally, position] : {Row{"0/3", {415, 34}}, Row{"0/5", {346, 99}}}) {
        const Label* label = nullptr;
        find<AchievementPopup>()->enumerateChildren("//.*", [&](Node* node) {
            auto* found = dynamic_cast<Label*>(node);
            if (found && found->getString() == tally && !dynamic_cast<Label*>(found->getParent()))
                label = found;
            return label != nullptr;
        });
        ASSERT_NE(label, nullptr) << tally;
        EXPECT_EQ(label->getPosition(), position) << tally;
    }
    closePopups();
    achievements->reloadData();
}

TEST_F(PondLifeTest, TheRowThatCountsTheClaimsTellsItsLastGoalAtFullSizeInSpanish) {
    // '¡75 metas alcanzadas!' (281) is the widest line, and stays clear of the button to its right.
    AchievementManager* achievements = AchievementManager::getInstance();
    loadMaster("achievement.json", R"([{"id": 1, "name": "achievement_name_1", "key": "training_count",
                                        "reward_data": "75:1:5"}])",
               [&] { achievements->reloadData(); });
    // Reaches the only goal, 75, so the row has no further step and shows its closing words
    // together with the button.
    for (int count = 0; count < 75; ++count)
        countAchievement("training_count");
    LanguageUtils::setPickedLanguage(Language::Spanish);
    AchievementPopup::create()->open();
    settle();
    const Label* news =
        labelIn(find<AchievementPopup>(), format(text("achievement_popup_complete_all_achieve_count", ""), 75));
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->getPosition(), Vec2(166, 68));
    EXPECT_FLOAT_EQ(news->getTTFConfig().fontSize, 25);
    const Label* get = labelIn(find<AchievementPopup>(), text("achievement_popup_get", ""));
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->getParent()->getPosition(), Vec2(404, 67));
    // Measured rather than trusted to the position: a longer translation or a larger font would
    // make the words run into the button.
    EXPECT_LT(news->getBoundingBox().getMaxX(), get->getParent()->getBoundingBox().getMinX());
    closePopups();
    LanguageUtils::setPickedLanguage(Language::None);
    achievements->reloadData();
}

TEST_F(PondLifeTest, AClaimedRowMovesOnAndSoDoesTheRowThatCountsTheClaims) {
    AchievementManager* achievements = AchievementManager::getInstance();
    // The first row counts claims, with goals at 1 and 9. The second has seven steps of 100 coins
    // each, at 1 to 7, so one training makes its first step ready and leaves the other row at 0 of
    // 1.
    loadMaster("achievement.json", R"([{"id": 1, "name": "achievement_name_1", "key": "complete_count",
                                        "reward_data": "1:1:5,9:1:5"},
                                       {"id": 4, "name": "achievement_name_4", "key": "training_count",
                                        "reward_data": "1:2:100,2:2:100,3:2:100,4:2:100,5:2:100,6:2:100,7:2:100"}])",
               [&] { achievements->reloadData(); });
    countAchievement("training_count");
    auto* popup = AchievementPopup::create();
    popup->open();
    settle();
    ASSERT_NE(popup->getTableView(), nullptr);
    EXPECT_EQ(popup->cellSizeForTable(popup->getTableView()), Size(592, 190));

    const auto labelOf = [](std::string_view words) {
        Label* found = nullptr;
        find<AchievementPopup>()->enumerateChildren("//.*", [&](Node* node) {
            auto* label = dynamic_cast<Label*>(node);
            if (label && label->getString() == words && !dynamic_cast<Label*>(label->getParent()))
                found = label;
            return found != nullptr;
        });
        return found;
    };
    const auto starsOf = [](Node* card) {
        // The stars are told apart by their texture, compared by pointer. This works because
        // loading an image again gives the texture that is already in the cache.
        const rill::Texture2D* on = sprite("images/home_menu_achievement_star_on.png")->getTexture();
        const rill::Texture2D* off = sprite("images/home_menu_achievement_star_off.png")->getTexture();
        std::vector<std::pair<Vec2, bool>> stars;
        for (Node* child : card->getChildren())
            if (auto* star = dynamic_cast<Sprite*>(child);
                star && (star->getTexture() == on || star->getTexture() == off))
                stars.emplace_back(star->getPosition(), star->getTexture() == on);
        return stars;
    };
    struct Placing {
        std::string_view words;
        Vec2 position;
    };
    for (const auto& [words, position] :
         {Placing{"Goals", {17, 20}}, Placing{"1/1", {346, 99}}, Placing{"Claim", {78, 23}}, Placing{"0/1", {415, 34}},
          Placing{"Achievements earned", {258, 86}}, Placing{"Reward: 100 coins", {28, 22}}}) {
        const Label* label = labelOf(words);
        ASSERT_NE(label, nullptr) << words;
        EXPECT_EQ(label->getPosition(), position) << words;
    }
    // Seven steps, and still five stars, none of them reached yet.
    using Stars = std::vector<std::pair<Vec2, bool>>;
    // The number of stars placed so far serves as the index, so with one reached the first is lit
    // and the four after it are not.
    const auto fiveStars = [](int reached) {
        Stars stars;
        for (const float x : {220, 247, 270, 295, 320})
            stars.emplace_back(Vec2(x, 67), static_cast<int>(stars.size()) < reached);
        return stars;
    };
    EXPECT_EQ(starsOf(labelOf("1/1")->getParent()), fiveStars(0));
    EXPECT_EQ(labelOf("1/1")->getDimensions(), Size(156, 35));
    // A row's parts stand on the row itself, which its background covers.
    const auto* row = dynamic_cast<AchievementCell*>(labelOf("1/1")->getParent());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(labelOf("Reward: 100 coins")->getParent(), row);
    EXPECT_EQ(row->getChildren().front()->getContentSize(), Size(592, 190));
    EXPECT_EQ(row->getChildren().front()->getPosition(), Vec2(296, 95));
    EXPECT_EQ(labelOf("Claim")->getParent()->getPosition(), Vec2(436, 23));
    EXPECT_EQ(copiesOf(labelOf("Claim")), 1);

    // The coins are paid at the claim; closing the reward popup only flies them, once, and then tells the rows.
    const int coins = E::getInstance()->getCoin();
    // Logs both events together, which also fixes their order: the coins fly first, and then the
    // rows are told.
    const EventLog shown{notif::kCoinAnimationWithDBChange, "kNotifAchievementCellGetReward"};
    tapText("Claim");
    step(20, 0.2f);
    // Paid before the popup is answered, so the player keeps the reward even if the popup is never
    // closed in the ordinary way.
    EXPECT_EQ(E::getInstance()->getCoin(), coins + 100);
    EXPECT_TRUE(shown.names().empty());
    tapText("OK");
    settle();
    EXPECT_EQ(shown.names(),
              (std::vector<std::string>{notif::kCoinAnimationWithDBChange, "kNotifAchievementCellGetReward"}));
    // The same sum as before OK: flying the coins must not pay them a second time.
    EXPECT_EQ(E::getInstance()->getCoin(), coins + 100);
    // The row that was claimed shows its next step; the row that counts claims has one to give.
    ASSERT_NE(labelOf("1/2"), nullptr);
    EXPECT_EQ(starsOf(labelOf("1/2")->getParent()), fiveStars(1));
    const Label* notYet = labelOf("Not yet");
    ASSERT_NE(notYet, nullptr);
    EXPECT_EQ(notYet->getPosition(), Vec2(78, 23));
    EXPECT_EQ(copiesOf(notYet), 1);
    EXPECT_TRUE(shows("1 goals reached!"));
    // The claim just made has reached the other row's goal of 1, so the button now stands on that
    // row, at its own place, while the claimed row says "Not yet".
    EXPECT_EQ(labelOf("Claim")->getPosition(), Vec2(83, 28));
    closePopups();
    achievements->reloadData();
}

TEST_F(PondLifeTest, TheTelevisionAnswersAgainAfterTheBackKey) {
    // Without a link and a status the set has nothing to show, and tapping it must not open a
    // question.
    tap(place(screen(), HomeTVObject::create(), kScreenCenter));
    advance(1);
    EXPECT_EQ(find<HomeTVPopup>(), nullptr);

    SystemData().setTvUrl("https://example.org/news");
    SystemData().setTvStatus(1);
    HomeTVObject* television = place(screen(), HomeTVObject::create(), kScreenCenter);
    ASSERT_NE(television->getChildByName("icon"), nullptr);
    EXPECT_EQ(television->getChildByName("icon")->getPosition(), Vec2(122, 113));
    // Twice, because the set locks itself while its question is open. The back key gives no
    // answer, and the set has to be released in that case too.
    for (int times = 0; times < 2; ++times) {
        tap(television);
        for (int waits = 0; waits < 20 && !shows("something on"); ++waits)
            settle();
        // Both answers are captioned a point above their middle, on an outlined copy of themselves.
        for (const std::string_view words : {"Cancel", "Watch"}) {
            Label* caption = nullptr;
            find<HomeTVPopup>()->enumerateChildren("//.*", [&](Node* node) {
                auto* label = dynamic_cast<Label*>(node);
                if (label && label->getString() == words && !dynamic_cast<Label*>(label->getParent()))
                    caption = label;
                return caption != nullptr;
            });
            ASSERT_NE(caption, nullptr) << words;
            EXPECT_EQ(caption->getPosition(), Vec2(119, 51)) << words;
            EXPECT_EQ(copiesOf(caption), 1) << words;
        }
        dismiss("something on");
        // The mark goes when the question has been shown once and stays away the second time, and
        // the stored status ends at 0.
        EXPECT_EQ(television->getChildByName("icon"), nullptr);
    }
    EXPECT_EQ(SystemData().getTvStatus(), 0);
}

TEST_F(PondLifeTest, TheTelevisionsQuestionStandsInItsPlacesAtItsOwnSizesInGerman) {
    LanguageUtils::setPickedLanguage(Language::German);
    auto* popup = HomeTVPopup::create();
    // The callback does nothing, as only the layout is looked at here.
    popup->show([](bool) {});
    settle();
    const struct {
        const char* key;
        Vec2 position;
        float size;
        Color3B color;
    } kWords[] = {{"home_tv_title", {286, 718}, 32, palette::kBrown},
                  {"home_tv_body_1", {286, 339}, 28, palette::kBrown},
                  {"home_tv_body_2", {282, 226}, 18, {181, 137, 99}},
                  {"home_tv_cancel", {119, 51}, 28, palette::kWhite},
                  {"home_tv_ok", {119, 51}, 32, palette::kWhite}};
    for (const auto& words : kWords) {
        SCOPED_TRACE(words.key);
        const Label* label = labelIn(popup, text(words.key, ""));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), words.position);
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, words.size);
        EXPECT_EQ(label->getColor(), words.color);
    }
    const Node* window = labelIn(popup, text("home_tv_title", ""))->getParent();
    EXPECT_EQ(window->getContentSize(), Size(572, 756));
    EXPECT_EQ(window->getPosition(), Vec2(kScreenCenter.x, 568));
    // Both captions have the same place on their buttons, so the buttons' own positions are what
    // sets the two answers apart.
    EXPECT_EQ(labelIn(popup, text("home_tv_cancel", ""))->getParent()->getPosition(), Vec2(158, 90));
    EXPECT_EQ(labelIn(popup, text("home_tv_ok", ""))->getParent()->getPosition(), Vec2(414, 91));
    closePopups();
    LanguageUtils::setPickedLanguage(Language::None);
}

TEST_F(PondLifeTest, TheMenuFollowsThePlayer) {
    // The rules for children take the way to the shop out of the menu, which is checked below by
    // its caption.
    becomeChild();
    E::getInstance()->setLastUnlockedId(8);
    UnlockManager::getInstance()->loadData();
    // Has to be set before the menu is made, so that its goal button gets the mark.
    NewFlagManager::getInstance()->setGoalFlag();
    MenuPopup::create()->open();
    settle();
    EXPECT_TRUE(shows("Extra League"));
    EXPECT_FALSE(shows("Get dia"));
    EXPECT_FALSE(shows("Dia Digger"));

    E::getInstance()->unlockDiaMachine();
    // No frame has passed since the digger was unlocked, so the open menu has to react to the
    // change itself and not only when it is opened again.
    EXPECT_TRUE(shows("Dia Digger"));

    // The goal's button carries the news mark, and its caption stands on an outlined copy of itself.
    Label* details = labelIn(find<MenuPopup>(), "Details");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(copiesBehind(details), 1);
    Node* goalButton = details->getParent();
    EXPECT_NE(goalButton->getChildByName("newIcon"), nullptr);

    tapText("Details");
    // Both the mark and the stored flag go with the tap, before the goal's popup has finished
    // opening.
    EXPECT_EQ(goalButton->getChildByName("newIcon"), nullptr);
    EXPECT_FALSE(NewFlagManager::getInstance()->getGoalFlag());
    settle();
    pressBack();
    settle();
    // The back key does not close the goal's popup here, so it is still found after the press.
    EXPECT_NE(find<StoryGoalPopup>(), nullptr);
}

TEST_F(PondLifeTest, TheMenusEntriesTakeTheirSlotsInOrder) {
    // Two rows of three, from the upper left. An entry that is missing leaves no gap: without the
    // shop, "Settings" moves from the fifth slot to the fourth.
    const Vec2 slots[] = {{126, 329}, {301, 329}, {476, 329}, {126, 153}, {301, 153}, {476, 153}};
    struct Case {
        std::string_view player;
        TutorialStep reached;
        bool child;
        std::vector<std::string_view> entries;
    };
    // In this order, as a child stays one and the digger stays owned.
    const Case cases[] = {
        {"with neither the digger nor the rules for children",
         TutorialStep::Finished,
         false,
         {"Decorate", "Bag", "Achievements", "Get dia", "Settings"}},
        {"still in the tutorial", TutorialStep::Recap, false, {"Settings"}},
        {"a child with the digger",
         TutorialStep::Finished,
         true,
         {"Decorate", "Bag", "Achievements", "Settings", "Dia Digger"}},
    };
    NewFlagManager::getInstance()->setFlag(newflag::kFieldForMenu, 2);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.player);
        TutorialStatus::setStatus(expected.reached);
        if (expected.child) {
            becomeChild();
            E::getInstance()->unlockDiaMachine();
        }
        auto* menu = MenuPopup::create();
        menu->open();
        settle();
        for (std::size_t slot = 0; slot < expected.entries.size(); ++slot) {
            Label* caption = labelIn(menu, expected.entries[slot]);
            ASSERT_NE(caption, nullptr) << expected.entries[slot];
            EXPECT_EQ(caption->getPosition(), Vec2(62, -16)) << expected.entries[slot];
            EXPECT_EQ(caption->getParent()->getPosition(), slots[slot]) << expected.entries[slot];
            // The entries are the only children of their menu, so this also catches one that
            // should have been left out.
            EXPECT_EQ(caption->getParent()->getParent()->getChildrenCount(), expected.entries.size());
        }
        // The news of the pond's backgrounds counts on the decorating entry.
        Label* decorate = labelIn(menu, "Decorate");
        Node* badge = decorate ? decorate->getParent()->getChildByName("badge") : nullptr;
        // In the tutorial there is no decorating entry at all, so the badge is null there and the
        // comparison is false on both sides.
        EXPECT_EQ(badge && badge->isVisible(), expected.reached == TutorialStep::Finished);
        if (badge) {
            EXPECT_NE(labelSaying(badge, "2"), nullptr);
            // The badge stands 20 points in from the button's upper right corner, on both axes.
            EXPECT_EQ(badge->getPosition(), decorate->getParent()->getContentSize().at({1, 1}) - Vec2(20, 20));
        }
        closePopups();
    }
}

TEST_F(PondLifeTest, TheMenusCaptionsKeepTheirSizeAndClearOfEachOtherInFrench) {
    // 'Obtenir des dia' (175) is the widest caption; its neighbour 'Paramètres' leaves room for it.
    LanguageUtils::setPickedLanguage(Language::French);
    TutorialStatus::setStatus(TutorialStep::Finished);
    E::getInstance()->unlockDiaMachine();
    auto* menu = MenuPopup::create();
    menu->open();
    settle();
    const std::vector<std::string> keys{"menu_popup_deco",     "menu_popup_item",    "menu_popup_achievement",
                                        "menu_popup_dia_shop", "menu_popup_setting", "menu_popup_diamond_machine"};
    std::vector<Rect> boxes;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Label* caption = labelIn(menu, text(key, ""));
        ASSERT_NE(caption, nullptr);
        EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 22);
        const Rect box = caption->getBoundingBox();
        // Each caption's box is relative to its own button. Only on the screen can the boxes of
        // two buttons be compared.
        boxes.push_back({caption->getParent()->convertToWorldSpace(box.origin), box.size});
    }
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        // Leaves out the step from the end of the first row to the start of the second, as those
        // two are not neighbours.
        if (i % 3 != 2) {
            EXPECT_LT(boxes[i].getMaxX(), boxes[i + 1].getMinX()) << keys[i];
        }
    }
    closePopups();
    LanguageUtils::setPickedLanguage(Language::None);
}

TEST_F(PondLifeTest, EachEntryOfTheMenuOpensItsOwnPopupOverTheMenu) {
    E::getInstance()->unlockDiaMachine();
    struct Case {
        std::string_view entry;
        bool (*opened)();
    };
    // The lambdas capture nothing, so they fit a plain function pointer. Decorating is not in the
    // list, as the loop expects a popup over the menu that stays open.
    const Case cases[] = {
        {"Bag", [] { return find<ConsumableItemPopup>() != nullptr; }},
        {"Achievements", [] { return find<AchievementPopup>() != nullptr; }},
        {"Get dia", [] { return find<DiaShopBaseLayer>() != nullptr; }},
        {"Settings", [] { return find<SettingPopup>() != nullptr; }},
        {"Dia Digger", [] { return find<DiaMachinePopup>() != nullptr; }},
    };
    for (const Case& tapped : cases) {
        SCOPED_TRACE(tapped.entry);
        auto* menu = MenuPopup::create();
        menu->open();
        settle();
        const Label* caption = labelIn(menu, tapped.entry);
        ASSERT_NE(caption, nullptr);
        tap(caption->getParent()); // the icon over its caption
        settle();
        EXPECT_TRUE(tapped.opened());
        EXPECT_NE(find<MenuPopup>(), nullptr) << "the menu stays open beneath";
        // Closes the opened popup and the menu beneath it, so that each entry starts from a new
        // menu.
        closePopups();
    }
}

TEST_F(PondLifeTest, TheMenuStandsWhereItIsDrawn) {
    auto* menu = MenuPopup::create();
    menu->open();
    settle();
    struct Figure {
        std::string_view words;
        Vec2 position;
        float fontSize;
    };
    const Figure figures[] = {
        {"MENU", {301, 769}, 34}, {"Story goal", {28, 19}, 24}, {"Menu", {28, 19}, 24}, {"Details", {59, 37}, 26}};
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.words);
        const Label* label = labelIn(menu, figure.words);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), figure.position);
        EXPECT_EQ(label->getTTFConfig().fontSize, figure.fontSize);
    }
    // The sentence names the league that is the current goal, so it is put together as the popup
    // does it and not written out.
    const Label* goal = labelIn(menu, format(text("menu_popup_goal_desc", ""), goalLeagueName()));
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->getPosition(), Vec2(176, 69));
    EXPECT_EQ(goal->getTTFConfig().fontSize, 26);
}

TEST_F(PondLifeTest, TheDiaShopClosesFromWhereTheMenuDoes) {
    const auto closeHeight = [this](PopupBaseLayer* popup) {
        popup->open();
        settle();
        float height = -1;
        // Takes the middle of the label on the screen, as the two popups have windows of different
        // kinds. The height stays at -1 if there is no such label, which the check for more than 0
        // catches.
        popup->enumerateChildren("//.*", [&height](Node* node) {
            const auto* label = dynamic_cast<rill::Label*>(node);
            if (label && label->getString() == "Close")
                height = node->convertToWorldSpace(node->getContentSize().center()).y;
            return height >= 0;
        });
        closePopups();
        return height;
    };
    const float menu = closeHeight(MenuPopup::create());
    EXPECT_GT(menu, 0);
    EXPECT_NEAR(closeHeight(DiaShopBaseLayer::create()), menu, 1);
}

TEST_F(PondLifeTest, TheStoryGoalStandsWhereItIsDrawn) {
    StoryGoalPopup::create()->open();
    settle();
    struct Figure {
        std::string_view words;
        Vec2 position;
        float fontSize;
    };
    // Positions are relative to whatever carries the words, so the same popup can have a title at
    // 715 and a caption on its button at 49.
    for (const Figure& figure :
         {Figure{"Story goal", {286, 715}, 34}, {"Rewards", {24, 170}, 20}, {"OK", {248, 49}, 32}}) {
        const Label* label = labelIn(find<StoryGoalPopup>(), figure.words);
        ASSERT_NE(label, nullptr) << figure.words;
        EXPECT_EQ(label->getPosition(), figure.position) << figure.words;
        EXPECT_EQ(label->getTTFConfig().fontSize, figure.fontSize) << figure.words;
    }
    const Label* goal =
        labelIn(find<StoryGoalPopup>(), format(text("story_goal_popup_goal_desc", ""), goalLeagueName()));
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->getPosition(), Vec2(286, 425));
    EXPECT_EQ(goal->getTTFConfig().fontSize, 28);
}

TEST_F(PondLifeTest, OnceEveryStepIsTakenTheGoalExplainsTheExtraLeagueInItsFrame) {
    // Takes the id of the last step from the table itself, so that the test keeps meaning
    // "everything is unlocked" when steps are added. The manager has to read its data again
    // afterwards.
    E::getInstance()->setLastUnlockedId(UnlockManager::getInstance()->getUnlockList().back().id);
    UnlockManager::getInstance()->loadData();
    StoryGoalPopup::create()->open();
    settle();
    const Label* detail = labelIn(find<StoryGoalPopup>(), text("tutorial_popup_detail_extra_league", ""));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getPosition(), Vec2(235, 94));
    EXPECT_EQ(detail->getDimensions(), Size(430, 148));
    EXPECT_EQ(detail->getHorizontalAlignment(), rill::TextHAlignment::LEFT);
    // A longer translation has to shrink within its frame, while the words tested here must keep
    // the full size of 22.
    EXPECT_EQ(detail->getOverflow(), Label::Overflow::Shrink);
    EXPECT_FLOAT_EQ(detail->getTTFConfig().fontSize, 22);
}

TEST_F(PondLifeTest, ARankUpNeedsItsCandy) {
    const SupportZelkie* zapling = own(1);
    const int first = zapling->getLevelupParams().front();
    // The value is told as a gain over the first rank: twice the first value is 100 percent more.
    EXPECT_EQ(formatSkillValue(*zapling, first * 2), "+100%");

    struct Case {
        int candy, price;
        const char* owned;
    };
    // One candy too few, exactly enough, and one too few again with numbers of five digits, which
    // also shows the comma in the amount owned.
    for (const Case c : {Case{4, 5, "4"}, {5, 5, "5"}, {12345, 12346, "12,345"}}) {
        SCOPED_TRACE(c.candy);
        E::getInstance()->setCandy(c.candy);
        std::vector<bool> answers;
        addToPopupLayer(CandyConfirmPopup::create(c.price))->show([&](bool yes) { answers.push_back(yes); });
        settle();
        EXPECT_NE(labelIn(find<CandyConfirmPopup>(), c.owned), nullptr);
        tapText("Yes");
        settle();
        const bool enough = c.candy >= c.price;
        EXPECT_EQ(shows("need more"), !enough);
        if (!enough) {
            tapText("OK");
            settle();
            ASSERT_FALSE(shows("need more"));
            tapText("Yes");
            settle();
            EXPECT_TRUE(shows("need more")) << "yes is taken again once the shortage has been told";
            tapText("OK");
            settle();
            // Being told of the shortage is not an answer. The callback runs only when the
            // question is cancelled or accepted with enough candy.
            EXPECT_TRUE(answers.empty()) << "and the question stays open";
            tapText("Cancel");
            settle();
        }
        // One answer in each case: true when the candy suffices, and false from the cancelling
        // above when it does not.
        EXPECT_EQ(answers, std::vector<bool>{enough});
        // Paying is left to whoever asked, so the amount is the same after a yes.
        EXPECT_EQ(E::getInstance()->getCandy(), c.candy) << "the question spends nothing";
        closePopups();
    }
}

TEST_F(PondLifeTest, TheBagsHeadingsStandWhereTheyAreDrawn) {
    ConsumableItemPopup::create()->open();
    settle();
    struct Figure {
        std::string key;
        Vec2 position;
    };
    for (const Figure& figure : {Figure{"consumable_item_popup_title", {304, 770}},
                                 {"consumable_item_popup_desc", {304, 692}},
                                 {"consumable_item_popup_headline", {17, 20}}}) {
        // Looked up by key and not by words, so a change of the wording alone does not break the
        // test.
        const Label* label = labelIn(find<ConsumableItemPopup>(), text(figure.key, ""));
        ASSERT_NE(label, nullptr) << figure.key;
        EXPECT_EQ(label->getPosition(), figure.position) << figure.key;
    }
    // The bag's close button hangs higher under its window than that of the other pond lists.
    const Label* title = labelIn(find<ConsumableItemPopup>(), text("consumable_item_popup_title", ""));
    EXPECT_EQ(title->getParent()->getPosition(), Vec2(kScreenCenter.x, 578));
    const Label* close = labelIn(find<ConsumableItemPopup>(), text("common_close", ""));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getParent()->getPosition(), Vec2(301, -58));
}

TEST_F(PondLifeTest, AnItemIsUsedOnlyWhereItDoesGoodAndTheStillrockNever) {
    ConsumableItem* points = ConsumableItemManager::getInstance()->getTrainingPointItem();
    // Adds the difference to 1, whatever the player owned, so that using it once empties the
    // stock.
    points->addOwnNum(1 - points->getOwnNum()); // The last one.
    E::getInstance()->setStamina(E::kMaxStamina);
    ConsumableItemPopup::create()->open();
    settle();
    // An empty button name stands for the back key. The assertion leaves only this helper, so the
    // steps after it in the test still run.
    const auto answerAlert = [this](std::string_view saying, std::string_view button) {
        settle();
        ASSERT_TRUE(shows(saying)) << saying;
        button.empty() ? pressBack() : tapText(button);
        settle();
    };

    tapText(points->getName());
    answerAlert("would do no good", "");
    // Below the maximum the item is of use, so the same tap now asks first. Cancelling must leave
    // the 2 points as they are.
    E::getInstance()->setStamina(2);
    tapText(points->getName());
    answerAlert("Use one", "Cancel");
    EXPECT_EQ(E::getInstance()->getStamina(), 2);
    tapText(points->getName());
    answerAlert("Use one", "OK");
    answerAlert("is back", "");
    EXPECT_EQ(E::getInstance()->getStamina(), E::kMaxStamina);
    EXPECT_FALSE(shows(points->getName())) << "the last one is gone from the bag";

    // The stillrock is in the bag but cannot be used from here, so tapping it must not even ask.
    tapText("Stillrock");
    settle();
    EXPECT_EQ(find<AlertView>(), nullptr);
}

TEST_F(PondLifeTest, ABagRowStandsWhereItIsDrawn) {
    auto* cell = rill::make<ConsumableItemPopupCell>();
    // The cell is filled without a popup or a list, with a size given by hand, so the positions
    // below belong to the row alone.
    cell->setData({.typeId = 1, .name = "Bramcola", .description = "Fizzy", .count = 2}, {592, 154});
    Node* card = cell->getChildren().front();
    struct Figure {
        std::string_view words;
        Vec2 position;
        Color4B outline;
    };
    for (const Figure& figure :
         {Figure{"Bramcola", {160, 97}, {}}, {"Fizzy", {160, 36}, {}}, {"Owned: 2", {524, 129}, {141, 73, 15, 255}}}) {
        const auto found = std::ranges::find_if(card->getChildren(), [&](Node* node) {
            const auto* label = dynamic_cast<Label*>(node);
            return label && label->getString() == figure.words;
        });
        ASSERT_NE(found, card->getChildren().end()) << figure.words;
        const auto* label = static_cast<Label*>(*found);
        EXPECT_EQ(label->getPosition(), figure.position) << figure.words;
        // Only the figure that was given an outline colour is checked for it and for the cream of
        // its letters.
        if (figure.outline.a > 0) {
            EXPECT_EQ(label->getEffectColor(), figure.outline) << figure.words;
            EXPECT_EQ(label->getTextColor(), Color4B(255, 247, 224, 255)) << figure.words << ", cream in its outline";
        }
    }
}

TEST_F(PondLifeTest, TheRankUpAnswersItsButtonsAndNotTheBackKey) {
    SupportZelkie* zapling = own(1);
    std::vector<bool> answers;
    // Opens a new popup each time, and each answer adds to the same list, so the list shows both
    // the value and the number of answers.
    const auto ask = [&] {
        SupportZelkieShopLevelupPopup::create(zapling)->showWithCallback([&](bool yes) { answers.push_back(yes); });
        settle();
    };
    ask();
    pressBack();
    settle();
    EXPECT_EQ(find<SupportZelkieShopLevelupPopup>(), nullptr);
    // Leaving by the back key closes the popup without calling back, which differs from
    // cancelling: that answers false.
    EXPECT_TRUE(answers.empty());

    ask();
    tapText(text("support_zelkie_shop_levelup_popup_cancel", "キャンセル"));
    settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(PondLifeTest, TheRankUpPopupStandsAsDrawnBelowAndAtTheTopRank) {
    SupportZelkie* zapling = own(1);
    struct Figure {
        std::string words;
        Vec2 position;
        float size;
        int outline; ///< 0 for a plain text, which has no copy behind it.
    };
    // Opens the popup, compares the figures and leaves it open, returning it so that the caller
    // can look further. The caller has to close it.
    const auto check = [&](const std::vector<Figure>& figures) {
        SupportZelkieShopLevelupPopup::create(zapling)->showWithCallback({});
        settle();
        auto* popup = find<SupportZelkieShopLevelupPopup>();
        for (const Figure& figure : figures) {
            // The title and the buy button may share their words, so the text is looked for at its place.
            const Label* label = nullptr;
            popup->enumerateChildren("//.*", [&](Node* node) {
                auto* candidate = dynamic_cast<Label*>(node);
                if (candidate && candidate->getString() == figure.words && !dynamic_cast<Label*>(node->getParent()) &&
                    candidate->getPosition() == figure.position)
                    label = candidate;
                return label != nullptr;
            });
            // Reports the missing text and goes on with the next, so one run shows everything that
            // is out of place.
            if (!label) {
                ADD_FAILURE() << figure.words << " is not at its place";
                continue;
            }
            EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, figure.size) << figure.words;
            EXPECT_EQ(label->getTTFConfig().outlineSize, figure.outline) << figure.words;
            EXPECT_EQ(copiesBehind(label), figure.outline > 0 ? 1 : 0) << figure.words;
        }
        return popup;
    };

    const std::string cancel = text("support_zelkie_shop_levelup_popup_cancel", "キャンセル");
    // Below the top rank the popup shows the present value beside the next one, at 151 and 319,
    // and has two buttons.
    check({{text("support_zelkie_shop_levelup_popup_title", "ランクアップ"), {286, 783}, 34, 0},
           {text("support_zelkie_shop_levelup_popup_skill", "スキル"), {21, 19}, 22, 0},
           {formatSkillValue(*zapling, zapling->getCurrentSkillParam()), {151, 37}, 28, 0},
           {formatSkillValue(*zapling, zapling->getNextSkillParam()), {319, 37}, 28, 0},
           {cancel, {119, 51}, 28, 4},
           {text("support_zelkie_shop_levelup_popup_buy", "購入する"), {119, 69}, 25, 5}});
    closePopups();

    // Raises the same creature to its top rank. No next value exists there, so the popup shows one
    // value alone and a single wide button in place of the two.
    while (!zapling->isMaxLevel())
        zapling->levelUp();
    const std::string ok = text("common_ok", "ok");
    auto* popup = check({{text("menu_popup_goal_detail", "詳細"), {286, 783}, 34, 0},
                         {formatSkillValue(*zapling, zapling->getCurrentSkillParam()), {235, 37}, 28, 0},
                         {ok, {247, 51}, 28, 4}});
    EXPECT_EQ(labelIn(popup, ok)->getParent()->getContentSize(), Size(494, 98));
    EXPECT_EQ(labelIn(popup, cancel), nullptr);
    closePopups();
}

TEST_F(PondLifeTest, ARetiredFishStopsToSayWhoItWas) {
    RetireBramfinData().insert("Biscuit", 7, 1, 1, 1200);
    // The chosen generation has to be set before the fish is made, as that is when it is decided
    // whose name it bears.
    record()->setBgBramfinGeneration(7);
    BramfinRetireObject* elder = place(screen(), BramfinRetireObject::create(), {380, 500});
    elder->startSwimming(450);
    tap(elder);
    step(10, 0.2f);
    EXPECT_TRUE(shows("Biscuit"));
    // While the fish is still under way the choice stays stored. Only once it has left the pond is
    // it set back to 0.
    EXPECT_EQ(record()->getBgBramfinGeneration(), 7);

    // Six more seconds: the name goes, the fish swims the rest of its short way and is removed.
    // The tests below give it 2000 instead of 450 to keep it in the pond.
    step(30, 0.2f);
    EXPECT_EQ(record()->getBgBramfinGeneration(), 0);
    EXPECT_EQ(find<BramfinRetireObject>(), nullptr);
}

TEST_F(PondLifeTest, ARetiredFishsNameKeepsItsSizeAndPlaceOnScreenAndWaitsWithTheFish) {
    RetireBramfinData().insert("Biscuit", 7, 1, 1, 1200);
    for (const float scale : {0.5f, 1.0f, 2.0f}) {
        BramfinRetireObject* elder = place(screen(), BramfinRetireObject::create(), {380, 500});
        elder->setScale(scale);
        elder->startSwimming(2000);
        tap(elder);
        step(3, 0.2f);
        const Vec2 stopped = elder->getPosition();
        // Comes 0.6 s after the first tap, while the name is still shown.
        tap(elder);
        step(3, 0.2f);
        Label* name = nullptr;
        int names = 0;
        for (Node* child : elder->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) {
                name = label;
                ++names;
            }
        }
        ASSERT_EQ(names, 1) << "a second tap while it is shown adds nothing, at scale " << scale;
        EXPECT_EQ(elder->getPosition(), stopped) << "the fish waits while its name is up";
        // The name is a child of the fish and would be scaled along with it, so it is scaled the
        // other way: on a fish at 0.5 it has scale 2 and stands at x = 154, which is 77 on the
        // screen again.
        EXPECT_FLOAT_EQ(name->getScale() * scale, 1) << scale;
        EXPECT_NEAR(name->getPositionX() * scale, 77, 1e-3) << scale;
        EXPECT_NEAR(name->getPositionY() * scale, 153, 1e-3) << scale;
        EXPECT_FLOAT_EQ(name->getAdditionalKerning(), -0.9f);
        EXPECT_FLOAT_EQ(name->getLineHeight(), 22);
        EXPECT_EQ(copiesOf(name), 1);
        EXPECT_NE(name->getString().find(" Biscuit\n"), std::string::npos) << name->getString();

        step(20, 0.2f);
        // The x grows, so the fish went on in its old direction and did not start anew.
        EXPECT_GT(elder->getPositionX(), stopped.x) << "and swims on once it is gone";
        // Taken away before the next scale, so that the next tap meets one fish only.
        elder->removeFromParent();
    }
}

TEST_F(PondLifeTest, ARetiredFishsFadesAreUploadedAtOnceAndHeldByTheFishAlone) {
    // The length of the fade that the fish wears, as its program holds it before any frame is drawn.
    const auto uploadedLength = [](const BramfinRetireObject* fish) {
        // Asks GL for the value, so a length that is only noted for the next draw would not be
        // found here.
        const GLuint program = fish->getGLProgramState()->getGLProgram()->getProgram();
        GLfloat seconds = 0;
        glGetUniformfv(program, glGetUniformLocation(program, "u_ChangeTime"), &seconds);
        return seconds;
    };
    RetireBramfinData().insert("Biscuit", 7, 1, 1, 1200);
    BramfinRetireObject* elder = place(screen(), BramfinRetireObject::create(), {380, 500});
    // Holding a reference keeps the state alive after the fish has let it go. A count of 1 further
    // down then means that this pointer is the last one.
    const RefPtr<rill::GLProgramState> intoBlue(elder->getGLProgramState());
    ASSERT_NE(intoBlue, nullptr);
    EXPECT_FLOAT_EQ(uploadedLength(elder), 2);
    elder->startSwimming(2000);
    tap(elder);
    const RefPtr<rill::GLProgramState> outOfBlue(elder->getGLProgramState());
    ASSERT_NE(outOfBlue, intoBlue);
    EXPECT_FLOAT_EQ(uploadedLength(elder), 2);
    step(3, 0.2f);
    // Each fade builds a program; nothing but the fish may keep it, or every tap would leave one behind.
    EXPECT_EQ(intoBlue->getReferenceCount(), 1u);
    step(20, 0.2f);
    // Compared by identity: swimming on gives the fish a third state, and the second has to be
    // released like the first.
    EXPECT_NE(elder->getGLProgramState(), outOfBlue) << "the colours come back as it swims on";
    EXPECT_EQ(outOfBlue->getReferenceCount(), 1u);
    elder->removeFromParent();
}

TEST_F(PondLifeTest, ARetiredFishThatIsGoneGivesWayToAnotherOrToNone) {
    record()->setBgBramfinGeneration(9);
    // Generation 9 is asked for, but no fish has retired at all, so there is nothing to make.
    // Whoever creates one has to expect null.
    EXPECT_EQ(BramfinRetireObject::create(), nullptr);

    // Still asks for generation 9 while only generation 3 is stored, so the fish takes what there
    // is.
    RetireBramfinData().insert("Crumpet", 3, 0, 2, 800);
    BramfinRetireObject* elder = place(screen(), BramfinRetireObject::create(), {380, 500});
    ASSERT_NE(elder, nullptr);
    tap(elder);
    step(10, 0.2f);
    EXPECT_TRUE(shows("Crumpet"));
}

TEST_F(PondLifeTest, TheHeronShowsItselfOnceAndSwoopsAtTheFishsWholePoint) {
    auto* layer = place(screen(), HomeUrawazaLayer::create(), {});
    layer->enableBird();
    post(notif::kHomeBramfinHopAndSkeelAppear);
    // The second call arrives while the bird is already there and must not add another.
    post(notif::kHomeBramfinHopAndSkeelAppear);
    const auto birds = std::ranges::count_if(layer->getChildren(),
                                             [](const Node* child) { return dynamic_cast<const Skeel*>(child); });
    EXPECT_EQ(birds, 1) << "one bird for the layer's life";
    Node* bird = find<Skeel>();
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->getPosition(), Vec2(1400, 2200));
    EXPECT_FLOAT_EQ(bird->getScale(), 0.95f);
    advance(1.5f);
    EXPECT_NEAR(bird->getPositionX(), 1100, 2);
    EXPECT_NEAR(bird->getPositionY(), 1600, 1);

    float asked = 0;
    listen(screen(), notif::kHomeScrollYToShowSkeel,
           [&](rill::EventCustom* event) { asked = rill::valueAt(payloadOf(event), "diffY").asFloat(); });
    const float top = visibleRect().getMaxY();
    // Taken before the fish is caught, because the bird leaves this height as soon as it swoops.
    const float birdY = layer->convertToWorldSpace(bird->getPosition()).y;
    // The fractions are dropped: (300.7, 500.9) counts as (300, 500), and the bird goes to the
    // point 140 to the right and 450 above it, (440, 950).
    post(notif::kHomeBramfinHopAndCaught, {{"x", 300.7f}, {"y", 500.9f}});
    EXPECT_FLOAT_EQ(asked, birdY - top) << "the pond scrolls just far enough to show it";
    advance(0.3f + 1.0f / 60); // the first leg, and the frame in which it sets out
    EXPECT_EQ(bird->getPosition(), Vec2(440, 950)) << "above the fish, taken in whole points";
}

TEST_F(PondLifeTest, TheHeronWhenSwitchedOnEndsTheCareerOnce) {
    enter();
    find<HomeUrawazaLayer>()->enableBird();
    // The bird's layer and the fish each have a switch of their own, and the test turns both on
    // before the fish starts hopping.
    fish()->setBirdEventEnabled(true);
    surface();
    // Whether a hop calls the heron is not certain, so the fish is tapped up to 30 times, 1.7 s
    // apart. The taps after the catch must not count a second event.
    for (int hops = 0; hops < 30; ++hops) {
        step(17, 0.1f);
        tap(fish());
    }
    step(50, 0.2f);
    EXPECT_NE(find<RandomEventRetirePopup>(), nullptr);
    EXPECT_EQ(record()->getRetirementType(), RetirementType::RandomEvent);
    EXPECT_EQ(RandomEventManager::getInstance()->getEventById(RandomEvent::kHeronAtHome)->getCount(), 1);
    EXPECT_EQ(record()->getEventCount(), 1);
    // A restart goes on to the retirement, which is shared in its plain words.
    EXPECT_EQ(GameStateManager::loadState().state, GameStateManager::State::STATE_RETIREMENT);
    EXPECT_EQ(record()->getRetirementTypeForAccident(), 0);
}

} // namespace
} // namespace bramfin::test
