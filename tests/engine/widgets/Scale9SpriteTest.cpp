#include "engine/widgets/Scale9Sprite.h"

#include "engine/renderer/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/widgets/SliceAxis.h"
#include "tests/support/EngineTest.h"

namespace rill::ui {
namespace {

using Scale9SpriteTest = test::EngineTest;
using Cuts = SliceAxis::Cuts;

TEST(SliceAxis, KeepsTheCapsAndStretchesTheCentre) {
    const SliceAxis plain{90, 30, 30};
    EXPECT_EQ(plain.stretchedCuts(300), (Cuts{0, 30, 270, 300}));
    EXPECT_EQ(plain.stretchedCuts(30), (Cuts{0, 15, 15, 30}));
    EXPECT_EQ((SliceAxis{90, 45, 0}.stretchedCuts(100)), (Cuts{0, 45, 55, 100}));

    const SliceAxis trimmedIntoTheCentre{.length = 100, .lowCap = 30, .centre = 40, .lowTrim = 40, .highTrim = 5};
    EXPECT_EQ(trimmedIntoTheCentre.sourceCuts(), (Cuts{0, 0, 30, 55}));
    EXPECT_EQ(trimmedIntoTheCentre.stretchedCuts(140), (Cuts{50, 50, 110, 135}));

    // Narrower than its caps, a trimmed picture shrinks whole and stays inside its box.
    const SliceAxis trimmedBothEnds{.length = 100, .lowCap = 30, .centre = 40, .lowTrim = 10, .highTrim = 10};
    EXPECT_EQ(trimmedBothEnds.stretchedCuts(30), (Cuts{5, 15, 15, 25}));
    EXPECT_EQ(trimmedBothEnds.stretchedCuts(100), (Cuts{10, 30, 70, 90}));
}

TEST_F(Scale9SpriteTest, MeasuresItsInsetsFromTheTopLeft) {
    writeImage("panel.png", 100, 50, Color4B::WHITE);
    auto* panel = show(Scale9Sprite::create("panel.png", {}, {10, 5, 70, 20}));
    EXPECT_EQ(panel->getContentSize(), Size(100, 50));
    panel->setContentSize({300, 200});
    panel->setPosition(400, 400);
    panel->setColor(Color3B::RED);
    panel->setOpacity(128);
    step();

    const std::span mesh = panel->getVertices();
    ASSERT_EQ(mesh.size(), 16u);
    EXPECT_EQ(mesh[5].vertices, Vec3(10, 25, 0));
    EXPECT_EQ(mesh[10].vertices, Vec3(280, 195, 0));
    EXPECT_EQ(mesh[10].texCoords, (Tex2F{0.8f, 0.1f}));
    for (const Vec2 point : {Vec2(253, 303), Vec2(400, 400), Vec2(547, 497)})
        EXPECT_NEAR(pixelAt(point).r, 128, 2);
    EXPECT_EQ(pixelAt({553, 400}).r, 0);

    panel->setState(Scale9Sprite::State::Gray);
    step();
    EXPECT_GT(pixelAt({400, 400}).g, 0);
}

TEST_F(Scale9SpriteTest, NewInsetsTakeThePictureAfreshAtTheSameSize) {
    writeImage("panel.png", 90, 30, Color4B::WHITE);
    auto* panel = show(Scale9Sprite::create("panel.png"));
    panel->setContentSize({300, 60});
    panel->setBlendFunc(BlendFunc::ADDITIVE);
    panel->setCapInsets({10, 5, 70, 20});
    EXPECT_EQ(panel->getContentSize(), Size(300, 60));
    EXPECT_EQ(panel->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    step();
    const std::span mesh = panel->getVertices();
    ASSERT_EQ(mesh.size(), 16u);
    EXPECT_EQ(mesh[5].vertices, Vec3(10, 5, 0));
    EXPECT_EQ(mesh[10].vertices, Vec3(290, 55, 0));

    panel->setRenderingType(Scale9Sprite::RenderingType::Simple);
    step();
    panel->setRenderingType(Scale9Sprite::RenderingType::Slice);
    step();
    EXPECT_EQ(panel->getCapInsets(), Rect(0, 0, 90, 30));
    EXPECT_EQ(panel->getVertices()[5].vertices, Vec3(0, 0, 0));
    EXPECT_EQ(panel->getVertices()[15].vertices, Vec3(300, 60, 0));
}

TEST_F(Scale9SpriteTest, TurnsARotatedFrameUpright) {
    writeImage("sheet.png", 100, 100, Color4B::WHITE);
    Texture2D* sheet = director()->getTextureCache()->addImage("sheet.png");
    auto* panel = show(Scale9Sprite::create());
    ASSERT_TRUE(
        panel->initWithSpriteFrame(SpriteFrame::createWithTexture(sheet, {10, 20, 60, 30}, true, {}, {60, 30})));
    panel->setRenderingType(Scale9Sprite::RenderingType::Simple);
    step();
    ASSERT_EQ(panel->getVertices().size(), 4u);
    EXPECT_EQ(panel->getVertices()[1].texCoords, (Tex2F{0.1f, 0.8f}));
    EXPECT_EQ(panel->getVertices()[2].texCoords, (Tex2F{0.4f, 0.2f}));
}

TEST_F(Scale9SpriteTest, WithoutItsImageItIsStillANode) {
    EXPECT_FALSE(Scale9Sprite::create(""));
    auto* panel = show(Scale9Sprite::create("missing.png"));
    panel->setContentSize({40, 40});
    panel->setScaleX(2);
    panel->setFlippedX(true);
    step();
    EXPECT_EQ(panel->getScaleX(), 2);
    EXPECT_EQ(panel->getNodeToParentTransform().m[0], -2);
    panel->setScaleX(3);
    EXPECT_EQ(panel->Node::getScaleX(), -3);
    EXPECT_EQ(panel->getScale(), 3);
}

} // namespace
} // namespace rill::ui
