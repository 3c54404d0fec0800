#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "tests/engine/scene/SceneTest.h"

namespace rill::test {
namespace {

using LayerTest = SceneTest;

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
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    EXPECT_EQ(heard(), "one ");
    layer->setSwallowsTouches(false);
    layer->setKeypadEnabled(true);
    EXPECT_EQ(heard(), "one all key ");
    layer->setTouchEnabled(false);
    layer->setKeyboardEnabled(false);
    EXPECT_EQ(heard(), "all ");
}

TEST_F(LayerTest, ColourLayersBlendOverTheirContentSize) {
    stage->addChild(LayerColor::create(Color4B::WHITE));
    LayerColor* dim = LayerColor::create({0, 0, 255, 128});
    dim->setContentSize({20, 10});
    dim->setPosition(10, 10);
    stage->addChild(dim);
    step();
    EXPECT_TRUE(shows({27, 17}, {127, 127, 255, 255}));
    EXPECT_TRUE(shows({33, 17}, Color4B::WHITE));
    EXPECT_TRUE(shows({27, 23}, Color4B::WHITE));
}

struct OpenGradient : LayerGradient {
    using LayerGradient::quad_;
};

TEST_F(LayerTest, GradientCornersFollowTheVector) {
    const struct {
        Vec2 along;
        bool compressed;
        std::array<int, 4> startShare; ///< Out of 200: bottom left, bottom right, top left, top right.
    } cases[] = {
        {{0, -1}, true, {0, 0, 200, 200}},   {{0, -1}, false, {29, 29, 171, 171}}, {{3, 3}, true, {200, 100, 100, 0}},
        {{3, 3}, false, {200, 100, 100, 0}}, {{0, 0}, true, {200, 200, 200, 200}},
    };
    for (const auto& each : cases) {
        auto* layer = make<OpenGradient>();
        layer->initWithColor({200, 0, 0, 255}, {0, 0, 0, 55}, each.along);
        layer->setCompressedInterpolation(each.compressed);
        const auto& [tl, bl, tr, br] = layer->quad_;
        EXPECT_EQ((std::array<int, 4>{bl.colors.r, br.colors.r, tl.colors.r, tr.colors.r}), each.startShare);
        EXPECT_EQ(bl.colors.a, 55 + each.startShare[0]);
    }
}

TEST_F(LayerTest, AColourLayersDepthCountsOnce) {
    auto* layer = make<OpenGradient>();
    layer->setPositionZ(3);
    stage->addChild(layer);
    step();
    for (const V3F_C4B_T2F& corner : {layer->quad_.tl, layer->quad_.bl, layer->quad_.tr, layer->quad_.br})
        EXPECT_EQ(corner.vertices.z, 0) << "the transform carries the depth already";
}

/// Two 20 x 20 items that overlap between x = 25 and 30, over a layer that hears what the menu lets pass.
class MenuTest : public SceneTest {
protected:
    static constexpr Vec2 kOnLeft{15, 20}, kOnBoth{27, 20}, kOnRight{40, 20}, kOnNeither{60, 20};

    void SetUp() override {
        Layer* behind = make<ListeningLayer>(&events);
        behind->setTouchEnabled(true);
        stage->addChild(behind);
        left = makeItem("left ", {20, 20});
        right = makeItem("right ", {35, 20});
        menu = Menu::create(left, right);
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
            const RefPtr<Menu> held = menu;
            menu->removeFromParent();
            EXPECT_FALSE(left->isSelected());
            stage->addChild(menu);
        },
        [this] { left->removeFromParent(); },
    };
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
    const Menu* cut = Menu::create(makeItem("first ", {}), missing, makeItem("after ", {}));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getChildrenCount(), 1U);
    EXPECT_EQ(Menu::create(missing)->getChildrenCount(), 0U);
}

TEST_F(MenuTest, ACallbackMayDestroyItsItemItsMenuAndItself) {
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

    left->setDisabledImage(left->getNormalImage());
    EXPECT_EQ(left->getChildrenCount(), 3U);
    left->setDisabledImage(nullptr);
    EXPECT_EQ(left->getChildrenCount(), 2U);
    EXPECT_TRUE(left->getNormalImage()->isVisible());
}

} // namespace
} // namespace rill::test
