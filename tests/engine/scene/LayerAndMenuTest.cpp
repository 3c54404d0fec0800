/*
 * Drives layers and menus with simulated touches and keys, then compares their reactions with an
 * expected string. Layers and item callbacks append words to the shared `events`, and takeEvents()
 * hands over what has gathered, so one comparison shows who reacted and in which order. The colour
 * tests read the corner arrays that Open makes public. MenuTest keeps a listening layer behind its
 * menu, so a touch the menu does not claim shows up as "all ".
 */
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "tests/engine/scene/SceneTest.h"

namespace rill::test {
namespace {

using LayerTest = SceneTest;

// Takes the log by pointer but keeps a reference, so the string has to outlive the layer.
struct ListeningLayer : Layer {
    explicit ListeningLayer(std::string* log) : log(*log) {}
    void onTouchEnded(Touch*, Event*) override { log += "one "; }
    void onTouchesEnded(const std::vector<Touch*>&, Event*) override { log += "all "; }
    void onKeyReleased(EventKeyboard::KeyCode, Event*) override { log += "key "; }

    std::string& log;
};

TEST_F(LayerTest, HearsTheInputThatIsSwitchedOn) {
    Layer* behind = make<ListeningLayer>(&events);
    Layer* layer = make<ListeningLayer>(&events);
    stage->addChild(behind);
    stage->addChild(layer);
    const auto heard = [this] {
        tap({5, 5});
        pressKey(EventKeyboard::KeyCode::Back);
        return takeEvents();
    };
    EXPECT_EQ(heard(), "");
    layer->setTouchEnabled(true);
    layer->setTouchEnabled(true);
    EXPECT_EQ(heard(), "all ");
    behind->setTouchEnabled(true);
    // The mode changes while touches are on and has to take effect at once. The front layer now
    // swallows the touch, so `behind` hears nothing, though it listens, until swallowing is
    // switched off below.
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    EXPECT_EQ(heard(), "one ");
    layer->setSwallowsTouches(false);
    layer->setKeypadEnabled(true);
    EXPECT_EQ(heard(), "one all key ");
    layer->setTouchEnabled(false);
    // The keys were switched on through setKeypadEnabled; switching them off through
    // setKeyboardEnabled has to clear the same state, as isKeypadEnabled shows.
    layer->setKeyboardEnabled(false);
    EXPECT_EQ(heard(), "all ");
    EXPECT_FALSE(layer->isTouchEnabled() || layer->isKeypadEnabled());

    // With the touches off, a new mode is only stored.
    layer->setTouchMode(Layer::TouchMode::AllAtOnce);
    EXPECT_EQ(layer->getTouchMode(), Layer::TouchMode::AllAtOnce);
    EXPECT_EQ(heard(), "all ");
    layer->setTouchEnabled(true);
    EXPECT_EQ(heard(), "all all ");
}

/// Corners in the order bottom left, bottom right, top left, top right.
template <class Base>
struct Open : Base {
    using Base::squareColors_;
    using Base::squareVertices_;
    using Base::transformedVertices_;
};

TEST_F(LayerTest, ColourLayersBlendOverTheirContentSize) {
    stage->addChild(LayerColor::create(Color4B::WHITE));
    auto* dim = make<Open<LayerColor>>();
    dim->initWithColor({0, 0, 255, 128});
    EXPECT_EQ(dim->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_FLOAT_EQ(dim->squareColors_[2].a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(dim->squareColors_[1].b, 1);
    dim->setContentSize({20, 10});
    EXPECT_EQ(dim->squareVertices_, (std::array<Vec2, 4>{Vec2(0, 0), Vec2(20, 0), Vec2(0, 10), Vec2(20, 10)}));
    dim->setPosition(10, 10);
    stage->addChild(dim);
    step();
    // The layer covers x 10 to 30 and y 10 to 20. Blue at alpha 128 over white leaves 255 * (1 -
    // 128/255) = 127 of red and green, and blue comes to 128 + 127 = 255. The next two points lie
    // just right of it and just above it.
    EXPECT_TRUE(shows({27, 17}, {127, 127, 255, 255}));
    EXPECT_TRUE(shows({33, 17}, Color4B::WHITE));
    EXPECT_TRUE(shows({27, 23}, Color4B::WHITE));
}

TEST_F(LayerTest, GradientCornersFollowTheVector) {
    // A share of 1 is the start colour and 0 the end colour; half would give red 100 and alpha
    // 155. Straight down, the compressed gradient reaches both ends, while the other stops at (1 -
    // 1/sqrt(2)) / 2 = 0.14645 and its complement. On the diagonal the two agree, and a zero
    // vector leaves the start colour in every corner.
    const struct {
        Vec2 along;
        bool compressed;
        std::array<float, 4> startShare; ///< Of each corner's colour.
    } cases[] = {
        {{0, -1}, true, {0, 0, 1, 1}},      {{0, -1}, false, {0.14645f, 0.14645f, 0.85355f, 0.85355f}},
        {{3, 3}, true, {1, 0.5f, 0.5f, 0}}, {{3, 3}, false, {1, 0.5f, 0.5f, 0}},
        {{0, 0}, true, {1, 1, 1, 1}},
    };
    for (const auto& each : cases) {
        auto* layer = make<Open<LayerGradient>>();
        layer->initWithColor({200, 0, 0, 255}, {0, 0, 0, 55}, each.along);
        layer->setCompressedInterpolation(each.compressed);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const float share = each.startShare[corner];
            EXPECT_NEAR(layer->squareColors_[corner].r, share * 200 / 255, 1e-5f) << corner;
            EXPECT_NEAR(layer->squareColors_[corner].a, (55 + share * 200) / 255, 1e-5f) << corner;
        }
    }
}

TEST_F(LayerTest, AColourLayersDepthCountsOnce) {
    auto* layer = make<Open<LayerGradient>>();
    layer->setPositionZ(3);
    stage->addChild(layer);
    step();
    for (const Vec3& corner : layer->transformedVertices_)
        EXPECT_FLOAT_EQ(corner.z, 3) << "the transform carries the depth already";
}

/// Two 20 x 20 items that overlap between x = 25 and 30, over a layer that hears what the menu lets pass.
class MenuTest : public SceneTest {
protected:
    // The items are centred on their positions: left spans x 10 to 30 and right 25 to 45, so 27
    // hits both and 60 neither.
    static constexpr Vec2 kOnLeft{15, 20}, kOnBoth{27, 20}, kOnRight{40, 20}, kOnNeither{60, 20};

    void SetUp() override {
        Layer* behind = make<ListeningLayer>(&events);
        behind->setTouchEnabled(true);
        stage->addChild(behind);
        left = makeItem("left ", {20, 20});
        right = makeItem("right ", {35, 20});
        menu = Menu::createWithItems(left, right);
        menu->setPosition(Vec2::ZERO);
        stage->addChild(Node::create(), 0, "holder");
        stage->getChildByName("holder")->addChild(menu);
        step();
    }

    static Node* image() {
        Node* node = Node::create();
        node->setContentSize({20, 20});
        return node;
    }

    MenuItemSprite* makeItem(const char* name, Vec2 position) {
        // The callback keeps the bare pointer, so the name must outlive the item; the callers pass
        // string literals.
        auto* item = MenuItemSprite::create(image(), image(), [this, name](Ref*) { events += name; });
        item->setPosition(position);
        return item;
    }

    std::string tapped(Vec2 point) {
        tap(point);
        return takeEvents();
    }

    Menu* menu = nullptr;
    MenuItemSprite* left = nullptr;
    MenuItemSprite* right = nullptr;
};

TEST_F(MenuTest, ATapGoesToTheFrontmostUsableItemOrPassesThrough) {
    EXPECT_EQ(tapped(kOnBoth), "right ");
    EXPECT_EQ(tapped(kOnNeither), "all ");
    right->setEnabled(false);
    EXPECT_EQ(tapped(kOnBoth), "left ");
    left->setVisible(false);
    EXPECT_EQ(tapped(kOnBoth), "all ");
    left->setVisible(true);
    menu->setEnabled(false);
    EXPECT_EQ(tapped(kOnLeft), "all ");
    menu->setEnabled(true);
    menu->getParent()->setVisible(false);
    EXPECT_EQ(tapped(kOnLeft), "all ");
}

TEST_F(MenuTest, SelectionFollowsTheFirstFinger) {
    touchDown(kOnLeft);
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    // The menu follows one touch at a time, so the second finger goes on to the layer behind,
    // although it lands on an item.
    touchDown(kOnRight, 1);
    touchUp(kOnRight, 1);
    EXPECT_EQ(takeEvents(), "all ");

    touchMove(kOnRight);
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    EXPECT_TRUE(right->isSelected());
    touchUp(kOnRight);
    EXPECT_EQ(takeEvents(), "right ");
    EXPECT_FALSE(right->isSelected());

    touchDown(kOnLeft);
    touchMove(kOnNeither);
    touchUp(kOnNeither);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(MenuTest, WhatLeavesUnderTheFingerIsNotActivated) {
    const std::function<void()> departures[] = {
        [] { director()->getGLView()->cancelAllTouches(); },
        [this] {
            // Removal drops the parent's reference, so this one keeps the menu alive until it is
            // added back.
            const RefPtr<Menu> held = menu;
            menu->removeFromParent();
            EXPECT_FALSE(left->isSelected());
            stage->addChild(menu);
        },
        [this] { left->removeFromParent(); },
    };
    // The closing check covers two things: the interrupted release left no event in front of
    // "right ", and the menu is ready for a new touch. The last departure takes left away for
    // good, so it has to stay last.
    for (const auto& depart : departures) {
        touchDown(kOnLeft);
        depart();
        touchUp(kOnLeft);
        EXPECT_EQ(tapped(kOnRight), "right ");
    }
    touchDown(kOnRight);
    menu->removeAllChildren();
    touchUp(kOnRight);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(MenuTest, AListOfItemsEndsAtTheFirstThatIsMissing) {
    MenuItemSprite* missing = nullptr;
    const Menu* cut = Menu::createWithItems(makeItem("first ", {}), missing, makeItem("after ", {}));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getChildrenCount(), 1U);
    EXPECT_EQ(Menu::createWithItems(missing, makeItem("after ", {}))->getChildrenCount(), 0U);
    EXPECT_EQ(Menu::create()->getChildrenCount(), 0U);
}

TEST_F(MenuTest, ACallbackMayDestroyItsItemItsMenuAndItself) {
    // The long word lives on the heap and belongs to the callable. Clearing the callback would
    // free it in mid-run unless the running callable is kept alive, which reading the word
    // afterwards tests. The sender, too, must survive losing its menu.
    left->setCallback([this, word = std::string("a word too long to be stored inline")](Ref* sender) {
        left->setCallback(nullptr);
        menu->removeAllChildren();
        menu->removeFromParent();
        events += word + (sender->getReferenceCount() > 0 ? "." : "?");
    });
    EXPECT_TRUE(tapped(kOnLeft).starts_with("a word too long to be stored inline."));
}

TEST_F(MenuTest, ASceneMadeWhileATouchIsOfferedLeavesTheMenuItsCamera) {
    Node* front = Node::create();
    stage->addChild(front, 1);
    auto* listener = EventListenerTouchOneByOne::create();
    // Refusing the touch passes it on to the menu, but only after a scene has been created in
    // between. The menu must still find the item under the finger.
    listener->onTouchBegan = [this](Touch*, Event*) {
        events += "made ";
        Scene::create();
        return false;
    };
    stage->getEventDispatcher()->addEventListenerForNode(listener, front);
    step();
    EXPECT_EQ(tapped(kOnLeft), "made left ");
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledImageIfItHasOne) {
    left->setEnabled(false);
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    left->setDisabledImage(image());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    EXPECT_TRUE(left->getDisabledImage()->isVisible());
    left->activate();
    EXPECT_EQ(takeEvents(), "");

    // The normal image is already a child, so this call must change nothing: the count stays at 3,
    // with the earlier disabled image still among them. Null then removes that image and brings
    // the normal one back.
    left->setDisabledImage(left->getNormalImage());
    EXPECT_EQ(left->getChildrenCount(), 3U);
    left->setDisabledImage(nullptr);
    EXPECT_EQ(left->getChildrenCount(), 2U);
    EXPECT_TRUE(left->getNormalImage()->isVisible());

    // Without a normal image, null is the normal image, and changes nothing.
    auto* bare = MenuItemSprite::create(nullptr, image(), nullptr);
    bare->setSelectedImage(nullptr);
    EXPECT_NE(bare->getSelectedImage(), nullptr);
}

TEST_F(MenuTest, TheReleaseActivatesWhileTheMenuStillTracksAndKeepsTheItem) {
    struct Watched : Menu {
        State state() const { return state_; }
        MenuItem* item() const { return selectedItem_; }
    };
    auto* watched = make<Watched>(&Menu::initWithArray, Vector<MenuItem*>{makeItem("a ", {20, 20})});
    watched->setPosition(Vec2::ZERO);
    stage->addChild(watched, 1);
    step();
    auto* item = static_cast<MenuItem*>(watched->getChildren().front());
    item->setCallback(
        [&](Ref*) { events += watched->state() == Menu::State::TrackingTouch ? "tracking " : "waiting "; });

    EXPECT_EQ(tapped(kOnLeft), "tracking ");
    EXPECT_EQ(watched->state(), Menu::State::Waiting);
    // The item pointer stays set after a release and after a cancelled touch, so it does not tell
    // whether an item is selected now; isSelected does.
    EXPECT_EQ(watched->item(), item);
    touchDown(kOnLeft);
    director()->getGLView()->cancelAllTouches();
    EXPECT_EQ(watched->item(), item);
    EXPECT_FALSE(item->isSelected());
}

} // namespace
} // namespace rill::test
