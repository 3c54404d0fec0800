/*
 * Checks the title screen and parts of it: the language popup, the cloud layer and the scene as a
 * whole. Layout is read from live nodes, found by their text, type or texture. State set
 * beforehand steers the result: the support id is stored before the scene is created, and the
 * random seed before the cloud layer. Moving parts are read after the clock has been advanced by a
 * set amount.
 */
#include "engine/scene/SpriteBatchNode.h"
#include "engine/widgets/Scale9Sprite.h"
#include "game/app/start/CloudLayerForStart.h"
#include "game/app/start/SelectLanguagePopup.h"
#include "game/app/start/StartScene.h"
#include "game/base/DataUtil.h"
#include "game/base/LanguageUtils.h"
#include "game/base/RandManager.h"
#include "game/characters/BramfinForStartScene.h"
#include "game/characters/SupportZelkieObject.h"
#include "game/data/system/SystemData.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>

namespace bramfin::test {
namespace {

class TitleTest : public ScreenTest {
protected:
    /// The child of the screen that is, or holds, the node.
    static Node* onScreen(Node* node) {
        // Climbs until the parent is the screen. A node that is not under the screen runs out of
        // parents and gives null.
        while (node && node->getParent() != screen())
            node = node->getParent();
        return node;
    }

    // Goes by the texture a sprite shows at this moment, so a sprite that swaps pictures is found
    // under one file now and another later.
    static Sprite* pictureOf(std::string_view file) {
        const rill::Texture2D* texture = sprite(file)->getTexture();
        for (Node* child : screen()->getChildren()) {
            if (auto* picture = dynamic_cast<Sprite*>(child); picture && picture->getTexture() == texture)
                return picture;
        }
        return nullptr;
    }

    static void expectAt(const Node* node, Vec2 expected) {
        EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
        EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
    }
};

TEST_F(TitleTest, TheLanguageListDrawsItsTextsAndNamesAtTheirOwnSizes) {
    SelectLanguagePopup::create()->open();
    settle();
    auto* popup = find<SelectLanguagePopup>();
    const struct {
        const char* key;
        float size;
        Vec2 position;
    } figures[] = {{"language_desc", 26, {300, 692}}, {"language_title", 24, {67, 625}}};
    for (const auto& [key, size, position] : figures) {
        std::vector<const Label*> found;
        // The pattern walks the whole tree below the popup, and returning false keeps the walk
        // going past a match. Text and size must both match, so the count below proves that the
        // text is drawn once at this size.
        popup->enumerateChildren("//.*", [&](Node* node) {
            const auto* label = dynamic_cast<const Label*>(node);
            if (label && label->getString() == text(key, "") && label->getTTFConfig().fontSize == size)
                found.push_back(label);
            return false;
        });
        ASSERT_EQ(found.size(), 1U) << key;
        EXPECT_EQ(found[0]->getPosition(), position) << key;
    }
    // The first row is the language in force, under its own name.
    const Label* name = labelSaying(popup, text("language_English", ""));
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(name->getTTFConfig().fontSize, 24);
    EXPECT_EQ(name->getPosition(), Vec2(259, 42));
}

TEST_F(TitleTest, TheTitleStandsInItsOrderAndPlacesAndOffersContactOnlyWithASupportId) {
    // The scene is built twice, first with an empty id and then with a set one, since the contact
    // button depends on the id.
    SystemData().setSupportId("");
    runScene(StartScene::createScene());
    EXPECT_EQ(labelSaying(screen(), text("start_scene_recover_confirm_cancel", "")), nullptr);

    SystemData().setSupportId("BRM123456");
    runScene(StartScene::createScene());
    advance(1.5f); // the entrance
    const float centreX = visibleRect().origin.x + visibleRect().size.width / 2;

    auto* sky = dynamic_cast<rill::ui::Scale9Sprite*>(*std::ranges::find_if(
        screen()->getChildren(), [](Node* n) { return dynamic_cast<rill::ui::Scale9Sprite*>(n); }));
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->getContentSize(), Size(852, 450));
    const auto clouds =
        std::ranges::find_if(sky->getChildren(), [](Node* n) { return dynamic_cast<CloudLayerForStart*>(n); });
    ASSERT_NE(clouds, sky->getChildren().end());
    EXPECT_EQ((*clouds)->getContentSize(), Size(852, 450));

    auto* fish = find<BramfinForStartScene>();
    ASSERT_NE(fish, nullptr);
    Label* credit = labelSaying(screen(), text("top_credit", ""));
    Label* start = labelSaying(screen(), text("start_scene_start", ""));
    Label* contact = labelSaying(screen(), text("start_scene_recover_confirm_cancel", ""));
    ASSERT_NE(credit, nullptr);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(contact, nullptr);

    // The surface shows its second frame in every other second.
    Sprite* surface = pictureOf("images/start_bg_surface_2.png");
    // The surface was looked up while it showed picture 2. Finding the same pointer under picture
    // 1 a second later proves that one sprite changes its texture. Two null lookups would also be
    // equal, but the null check in the loop below catches that.
    advance(1);
    EXPECT_EQ(pictureOf("images/start_bg_surface_1.png"), surface);

    // The order of rows matters, as the loop turns it into the layer check. The fish sits below y
    // 434 by 0.45 of its height: a height of 100 would put it at 389.
    const struct {
        const char* what;
        Node* node;
        Vec2 position;
    } kParts[] = {
        {"sky", sky, {426, 911}},
        {"pond", pictureOf("images/start_bg.png"), {426, 696}},
        {"surface", surface, {426, 135}},
        {"fish", fish, {centreX, 434 - 0.45f * fish->getContentSize().height}},
        {"credit", credit, {426, 142}},
        {"logo", pictureOf(DataUtil::getLocalizedImagePath("images/illust_logo_start")), {435, 797}},
        {"start", start->getParent(), {424, 525}},
        {"contact", contact->getParent(), {625, 1077}},
    };
    std::vector<std::size_t> order;
    for (const auto& part : kParts) {
        SCOPED_TRACE(part.what);
        ASSERT_NE(part.node, nullptr);
        expectAt(part.node, part.position);
        const auto& children = screen()->getChildren();
        // Index of the screen's child that holds the part. Start and contact share one menu and so
        // one index, which is_sorted accepts, as it refuses only a drop.
        order.push_back(static_cast<std::size_t>(std::ranges::find(children, onScreen(part.node)) - children.begin()));
    }
    EXPECT_TRUE(std::ranges::is_sorted(order)) << "added in the order of the screen's layers";
    EXPECT_EQ(onScreen(start), onScreen(contact)) << "one menu holds both buttons";
    EXPECT_EQ(onScreen(start)->getPosition(), Vec2::ZERO);

    EXPECT_FLOAT_EQ(credit->getTTFConfig().fontSize, 15);
    EXPECT_EQ(credit->getColor(), rill::Color3B(11, 123, 127));
    expectAt(contact, {104, 33});
    EXPECT_FLOAT_EQ(contact->getTTFConfig().fontSize, 22);
    EXPECT_EQ(contact->getTextColor(), rill::Color4B(255, 247, 224, 255));
    EXPECT_EQ(contact->getEffectColor(), rill::Color4B(141, 73, 15, 255));

    auto* zelkie = find<SupportZelkieObject>();
    ASSERT_NE(zelkie, nullptr);
    expectAt(zelkie, {672, 441});
}

TEST_F(TitleTest, TheSkyStartsWithABankOnTheHorizonAndTwoSmallCloudsAbove) {
    auto* sky = CloudLayerForStart::create({852, 450});
    std::vector<const Node*> batches;
    for (const Node* child : sky->getChildren()) {
        if (dynamic_cast<const rill::SpriteBatchNode*>(child))
            batches.push_back(child);
    }
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_EQ(batches[0]->getChildrenCount(), 1u);
    const Node* bank = batches[0]->getChildren().front();
    // With the anchor at half height, this puts the bank's lower edge 30 below the layer's: a
    // height of 200 gives y 70, and 70 - 100 is -30.
    EXPECT_EQ(bank->getPosition(), Vec2(280, bank->getContentSize().height / 2 - 30));
    EXPECT_EQ(bank->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(bank->getLocalZOrder(), 2);

    ASSERT_EQ(batches[1]->getChildrenCount(), 2u);
    const Vec2 kSmall[] = {{300, 400}, {200, 300}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Node* cloud = batches[1]->getChildren().at(i);
        EXPECT_EQ(cloud->getPosition(), kSmall[i]);
        EXPECT_EQ(cloud->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(cloud->getLocalZOrder(), 1);
        EXPECT_EQ(cloud->getOpacity(), 230);
    }
}

TEST_F(TitleTest, SmallCloudsGatherUpToWhatTheirBatchHoldsAndComeBackInFromOutOfSight) {
    // A fixed seed makes the rolls that add clouds repeat from run to run.
    RandManager::getInstance()->seed(7);
    auto* sky = place(screen(), CloudLayerForStart::create({852, 450}), {});
    const Node* smallClouds = sky->getChildren().at(1);
    Node* cloud = smallClouds->getChildren().front();
    const float width = cloud->getContentSize().width;

    // One frame a second: the first time the cloud moves right is its jump back in.
    float before = cloud->getPositionX();
    // The cloud drifts left, so x falls until the wrap. When the loop ends, before holds the last
    // x ahead of the jump. The limit of 200 rounds stops the loop if no jump comes.
    for (int second = 0; second < 200 && cloud->getPositionX() <= before; ++second) {
        before = cloud->getPositionX();
        step(1, 1);
    }
    ASSERT_GT(cloud->getPositionX(), before);
    // For a cloud 100 wide, x must be under -80 before the jump, and the jump lands at 952, past
    // the right edge of 852. The cloud keeps its y of 400.
    EXPECT_LT(before, 20 - width) << "went out of sight first";
    EXPECT_FLOAT_EQ(cloud->getPositionX(), 852 + width);
    EXPECT_FLOAT_EQ(cloud->getPositionY(), 400);

    // A roll every 10 s adds a cloud on one in five, until the batch is full.
    step(600, 5);
    // From 2 clouds to 29 takes 27 additions, about 135 rolls at one in five, or 1350 s. The
    // second run shows that the count then stays put.
    EXPECT_EQ(smallClouds->getChildrenCount(), 29u);
    step(600, 5);
    EXPECT_EQ(smallClouds->getChildrenCount(), 29u);
}

} // namespace
} // namespace bramfin::test
