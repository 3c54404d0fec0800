/*
 * Checks sprites, sprite batches, atlas nodes, the sprite frame cache and the nine-patch scanner
 * against a small texture painted in code. A test builds a scene, changes it, and then looks at
 * pixels of a rendered frame, at the number of batches the renderer drew, or at the quads, flags
 * and rectangles that the objects hold. The helpers that look at the screen or at the draw count
 * step one frame first, so a change needs no step of its own before them. The sheet tests pass
 * hand-made dictionaries through the shared frame cache, where a name stays with the first frame
 * that took it.
 */
#include "engine/scene/Sprite.h"

#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/scene/AtlasNode.h"
#include "engine/scene/Camera.h"
#include "engine/scene/NinePatchImageParser.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/scene/SceneTest.h"

#include <functional>
#include <vector>

namespace rill::test {
namespace {

using Painter = std::function<Color4B(int x, int y)>;

// Pixels are asked for row by row from the top: with a width of 32, i = 33 is x = 1, y = 1. The
// closing true marks the bytes as premultiplied, so painters must return colours that are already
// multiplied by their alpha.
Image* paint(int width, int height, const Painter& painter) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < width * height; ++i) {
        const Color4B color = painter(i % width, i / width);
        bytes.insert(bytes.end(), {color.r, color.g, color.b, color.a});
    }
    auto* image = make<Image>();
    image->initWithRawData(bytes, width, height, 8, true);
    return image;
}

/// 32 x 16: red and green above, blue and yellow below.
Color4B quarters(int x, int y) {
    // Here y counts downwards, unlike scene positions. The middle lines belong to the right and
    // lower quarters: (15, 7) is red and (16, 8) is yellow.
    return y < 8 ? (x < 16 ? Color4B::RED : Color4B::GREEN) : (x < 16 ? Color4B::BLUE : Color4B::YELLOW);
}

class SpriteTest : public SceneTest {
protected:
    void SetUp() override {
        // initWithImage is overloaded, and make() cannot deduce its member pointer from the bare
        // name; the cast picks the overload that takes the image alone.
        texture = make<Texture2D>(static_cast<bool (Texture2D::*)(const Image*)>(&Texture2D::initWithImage),
                                  paint(32, 16, quarters));
    }

    // The sprite stays at its parent's origin, centred on it. It is returned even when the parent
    // refuses it, as a full batch does, so callers that care must look at its batch node.
    Sprite* addSprite(Node* parent, int order = 0) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        parent->addChild(sprite, order);
        return sprite;
    }

    /// The initials of the colours around a point, in reading order.
    std::string coloursAround(Vec2 centre) {
        // Pixels come from the last frame drawn, so changes made by the caller have to be rendered
        // before they can be sampled.
        step();
        std::string initials;
        // Scene y points up, so +4 is the upper row. Around (50, 30) the samples lie at (46, 34),
        // (54, 34), (46, 26) and (54, 26), each well inside an 8 pixel quarter and away from
        // blended edges.
        for (const Vec2 offset : {Vec2(-4, 4), Vec2(4, 4), Vec2(-4, -4), Vec2(4, -4)}) {
            const Vec2 at = centre + offset;
            // An unmatched point still adds a dot, so a sprite that is not drawn gives "...." and
            // the remaining letters keep their places.
            initials += shows(at, Color4B::RED)      ? 'r'
                        : shows(at, Color4B::GREEN)  ? 'g'
                        : shows(at, Color4B::BLUE)   ? 'b'
                        : shows(at, Color4B::YELLOW) ? 'y'
                                                     : '.';
        }
        return initials;
    }

    // The count is that of the frame stepped here. The stage adds no batch of its own, which is
    // why a single sprite can be tested for 0 or 1.
    std::size_t drawCalls() {
        step();
        return director()->getRenderer()->getDrawnBatches();
    }

    // Holding a reference keeps the texture alive across frames, even while no sprite or batch
    // uses it.
    RefPtr<Texture2D> texture;
};

// Each case is drawn alone, alone after its frame is set again, inside a batch, and alone once
// more, and must look the same every time. A rotated frame appears turned a quarter
// counterclockwise, rg over by becoming gy over rb, and the flips apply to that turned picture.
TEST_F(SpriteTest, FlipsAndRotatedFramesLookTheSameAloneAndBatched) {
    const struct {
        bool rotated, flipX, flipY;
        const char* colours;
    } cases[] = {{false, false, false, "rgby"}, {false, true, false, "gryb"}, {false, false, true, "byrg"},
                 {true, false, false, "gyrb"},  {true, true, false, "ygbr"},  {true, false, true, "rbgy"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.colours);
        // The 16 pixels from x = 8 straddle the colour border, so all four colours show. The
        // picture sits 10 to the right of the middle of a 60 wide frame: with the sprite at x = 40
        // its centre is 50, or 30 when flipped, since the trimmed margin is mirrored too.
        SpriteFrame* picture = SpriteFrame::createWithTexture(texture, {8, 0, 16, 16}, each.rotated, {10, 0}, {60, 16});
        // The sprite moves between parents, and removal drops the parent's reference; this one
        // keeps it alive in between.
        const RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(picture);
        sprite->setPosition(40, 30);
        sprite->setFlippedX(each.flipX);
        sprite->setFlippedY(each.flipY);
        const Vec2 centre(each.flipX ? 30 : 50, 30);
        stage->addChild(sprite);
        EXPECT_EQ(coloursAround(centre), each.colours);
        // Setting the frame again must neither lose the flips nor apply them twice.
        sprite->setSpriteFrame(picture);
        EXPECT_EQ(coloursAround(centre), each.colours);

        sprite->removeFromParent();
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
        batch->addChild(sprite);
        stage->addChild(batch);
        EXPECT_EQ(coloursAround(centre), each.colours);

        batch->removeFromParent();
        step(); // The batch node is gone, and the sprite draws itself again.
        stage->addChild(sprite);
        EXPECT_EQ(coloursAround(centre), each.colours);
        sprite->removeFromParent();
    }
}

// A sprite created without a texture gets a shared 2 pixel wide one that is not premultiplied, so
// its colour goes into the quad unchanged beside the opacity.
TEST_F(SpriteTest, TheTextureDecidesBlendingAndPremultiplication) {
    Sprite* sprite = Sprite::create();
    sprite->setColor({255, 100, 1});
    sprite->setOpacity(128);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 2);
    EXPECT_EQ(sprite->getTexture(), Sprite::create()->getTexture());
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(sprite->getQuad().br.colors, Color4B(255, 100, 1, 128));

    // Changing the texture switches the blend function and also recomputes the quad's colours. At
    // opacity 128 the channels become 255 * 128 / 255 = 128, 100 * 128 / 255 = 50 and 1 * 128 /
    // 255 = 0, cut to whole numbers.
    sprite->setTexture(texture);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(sprite->getQuad().br.colors, Color4B(128, 50, 0, 128));

    texture->setAliasTexParameters();
    // Scaling brings smoothing back although aliasing was asked for just before. The setting lives
    // on the texture, so other sprites that share it are affected as well.
    sprite->setScale(2);
    EXPECT_TRUE(texture->isAntialiasEnabled());
}

TEST_F(SpriteTest, InitialisingAgainStartsOverFromTheTexture) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    // Each of these settings departs from what the initialiser must produce, so a value that it
    // failed to reset would show below.
    sprite->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    sprite->setOpacityModifyRGB(false);
    sprite->setFlippedX(true);
    sprite->setDirty(false);
    ASSERT_TRUE(sprite->initWithTexture(texture, {0, 0, 16, 16}));
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isDirty());
    // Outside a batch the quad is in the sprite's own space, with its lower left corner at the
    // origin; the anchor does not shift it. In a batch the quad is in the batch's space instead.
    EXPECT_EQ(sprite->getQuad().bl.vertices, Vec3::ZERO);
}

TEST_F(SpriteTest, ASubclassHearsOfEveryChangeOfTheDirtyFlag) {
    // Records each value before passing it on. The initialiser runs after construction, so its
    // virtual calls reach this override; calls from the base constructor would not.
    struct Watched : Sprite {
        std::vector<bool> marks;
        void setDirty(bool dirty) override {
            marks.push_back(dirty);
            Sprite::setDirty(dirty);
        }
    };
    auto* sprite = make<Watched>(static_cast<bool (Sprite::*)(Texture2D*)>(&Sprite::initWithTexture), texture.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->marks.front(), false) << "the initialiser starts clean";
    EXPECT_EQ(sprite->marks.back(), true) << "and ends dirty";

    auto* batch = SpriteBatchNode::createWithTexture(texture);
    batch->addChild(sprite);
    // Each change is paired with the last value it must report. Detaching from the batch comes
    // last because the two changes before it are to happen while the sprite is batched.
    for (const auto& [change, expected] : std::initializer_list<std::pair<std::function<void()>, bool>>{
             {[&] { sprite->setFlippedX(true); }, true},
             {[&] {
                  sprite->setTextureRect({0, 0, 8, 8});
              },
              true},
             {[&] { sprite->setBatchNode(nullptr); }, false},
         }) {
        // Without clearing, a mark left by the previous change could satisfy the check. The
        // assertion that follows guards back(), which must not be called on an empty vector.
        sprite->marks.clear();
        change();
        ASSERT_FALSE(sprite->marks.empty());
        EXPECT_EQ(sprite->marks.back(), expected);
    }
}

// Creation reports a missing file or frame name with null, whereas a later change by an unknown
// name is ignored and the frame on display stays.
TEST_F(SpriteTest, WhatIsMissingFailsCreationAndChangesNothingLater) {
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::create("none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none"), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("none.png"), nullptr);

    Sprite* sprite = addSprite(stage);
    SpriteFrame* before = sprite->getSpriteFrame();
    sprite->setSpriteFrame("none");
    sprite->setDisplayFrameWithAnimationName("none", 3);
    EXPECT_TRUE(sprite->isFrameDisplayed(before));
}

// The sprite is 32 wide and centred on its position, so at x = -500 it spans -516 to -484, far
// outside the 128 pixel window. At the origin a quarter of it is in view, which is enough to draw
// it. The last check moves the camera alone: visibility cannot be remembered from the sprite's own
// transform.
TEST_F(SpriteTest, ASpriteOutOfSightIsSkippedUntilItOrTheCameraMoves) {
    Sprite* sprite = addSprite(stage);
    sprite->setPosition(-500, 0);
    EXPECT_EQ(drawCalls(), 0U);
    sprite->setPosition(0, 0);
    EXPECT_EQ(drawCalls(), 1U);
    sprite->setPosition(-500, 0);
    EXPECT_EQ(drawCalls(), 0U);
    stage->getDefaultCamera()->setPositionX(-500);
    EXPECT_EQ(drawCalls(), 1U);
}

TEST_F(SpriteTest, ABatchKeepsItsQuadsInDrawingOrder) {
    // With a capacity of 0 the atlas has to grow before the first quad fits.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, 0);
    stage->addChild(batch);
    Sprite* parent = Sprite::createWithTexture(texture);
    Sprite* front = addSprite(parent, 1);
    Sprite* back = addSprite(parent, -1);
    batch->addChild(parent);
    Sprite* last = addSprite(batch);
    // Checks three views of one order: the descendants, each sprite's atlas index, and the quad
    // stored at that index. Everything must still go out in one draw call. The index advances
    // inside the quad's subscript, after the atlas index has been compared.
    const auto expectOrder = [&](const std::vector<Sprite*>& expected) {
        EXPECT_EQ(drawCalls(), 1U);
        ASSERT_EQ(batch->getDescendants(), expected);
        ASSERT_EQ(batch->getTextureAtlas()->getTotalQuads(), static_cast<int>(expected.size()));
        for (int index = 0; const Sprite* sprite : expected) {
            EXPECT_EQ(sprite->getAtlasIndex(), index);
            EXPECT_EQ(batch->getTextureAtlas()->getQuads()[index++].bl.vertices, sprite->getQuad().bl.vertices);
        }
    };
    // Different places give each quad its own lower left corner: (-16, -8) for parent, (-32, -16)
    // for back, (68, -16) for front and (-16, 92) for last. A quad in the wrong slot is therefore
    // noticed.
    front->setPosition(100, 0);
    last->setPosition(0, 100);
    expectOrder({back, parent, front, last});
    // Children with a negative order come before their parent's own quad and the others after it,
    // each with its whole subtree. Raising back from -1 to 2 therefore moves it behind both parent
    // and front.
    last->setLocalZOrder(-1);
    expectOrder({last, back, parent, front});
    back->setLocalZOrder(2);
    expectOrder({last, parent, front, back});

    parent->setPosition(5, 0);
    expectOrder({last, parent, front, back});
    // The parent's left edge is at 5 - 16 = -11; front is centred 100 further on, and its own left
    // edge is 16 before that, at 73. Vertically the two half heights add up to -8 - 8 = -16.
    EXPECT_EQ(front->getQuad().bl.vertices, Vec3(5 - 16 + 100 - 16, -16, 0));
    // Hiding the parent collapses the child's quad to zero although the child itself is still
    // visible. Hidden sprites keep their slots, so the counts below still include them.
    parent->setVisible(false);
    step();
    EXPECT_EQ(front->getQuad().tr.vertices, Vec3::ZERO);

    front->removeFromParent();
    expectOrder({last, parent, back});
    // The parent takes back with it, so two quads leave the atlas at once.
    parent->removeFromParent();
    expectOrder({last});
}

// A batched sprite's quad depends on the transforms of all its ancestors, so a change at the top
// must mark the whole subtree at once, before the next frame. That frame then recomputes the quads
// and clears the flags.
TEST_F(SpriteTest, ABatchedChangeReachesEverySpriteBelowAtOnce) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, 0);
    stage->addChild(batch);
    Sprite* top = addSprite(batch);
    Sprite* middle = addSprite(top);
    Sprite* first = addSprite(middle);
    Sprite* second = addSprite(middle);
    step();
    for (const Sprite* sprite : {top, middle, first, second})
        EXPECT_FALSE(sprite->isDirty());

    top->setRotation(90);
    for (const Sprite* sprite : {top, middle, first, second})
        EXPECT_TRUE(sprite->isDirty());
    step();
    EXPECT_FALSE(second->isDirty());

    const auto order = [middle] {
        return std::vector<const Node*>(middle->getChildren().begin(), middle->getChildren().end());
    };
    middle->reorderChild(first, 1);
    // Sorting reaches nested children: the call goes to top, yet the pending order inside middle
    // is settled. With order 1, first now follows second, which still has 0.
    top->sortAllChildren();
    EXPECT_EQ(order(), (std::vector<const Node*>{second, first}));
    middle->reorderChild(second, 2);
    middle->sortAllChildren();
    EXPECT_EQ(order(), (std::vector<const Node*>{first, second}));
}

// Thirty sprites end with a capacity of 30 * 4 / 3 = 40. A plain node and a sprite beyond the
// drawing limit are both turned away, so the child count stays at 30.
TEST_F(SpriteTest, ABatchGrowsByAThirdAndRefusesWhatItCannotDraw) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, -1);
    for (int i = 0; i < 30; ++i)
        addSprite(batch);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40);

    batch->addChild(Node::create());
    ASSERT_TRUE(batch->getTextureAtlas()->resizeCapacity(kMaxQuadsPerDraw));
    // Fills the atlas by count alone: 30 + (kMaxQuadsPerDraw - 30) reaches the limit without
    // creating that many sprites.
    batch->getTextureAtlas()->increaseTotalQuadsWith(kMaxQuadsPerDraw - 30);
    EXPECT_EQ(addSprite(batch)->getBatchNode(), nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 30U);
}

TEST_F(SpriteTest, SpritesThatOutliveTheirBatchForgetIt) {
    // The test holds the batch itself, so the reset below drops the last reference and destroys it
    // at that point.
    auto batch = makeRef<SpriteBatchNode>();
    batch->initWithTexture(texture);
    const Sprite* child = addSprite(batch);
    Sprite* stamp = Sprite::createWithTexture(texture);
    // A stamped sprite is not a child, yet it takes a slot and points to the batch. Clearing the
    // children alone would leave that pointer dangling.
    ASSERT_TRUE(batch->insertQuadFromSprite(stamp, 1));
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2);
    batch.reset();
    EXPECT_EQ(child->getBatchNode(), nullptr);
    EXPECT_EQ(stamp->getBatchNode(), nullptr);
}

TEST_F(SpriteTest, ABatchTakesAChildInAfterItEntersAndLetsGoAfterItLeaves) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    stage->addChild(batch);
    addSprite(batch);
    Sprite* child = Sprite::createWithTexture(texture);
    std::string seen;
    // The batch is in the running stage, so addChild runs this at once, before the child has been
    // given its batch node. The exit callback likewise runs while both quads are still in the
    // atlas.
    child->setOnEnterCallback([&] { seen += child->getBatchNode() ? "batched " : "alone "; });
    child->setOnExitCallback([&] { seen += std::to_string(batch->getTextureAtlas()->getTotalQuads()) + " quads "; });
    batch->addChild(child);
    EXPECT_EQ(child->getBatchNode(), batch);
    batch->removeAllChildren();
    EXPECT_EQ(seen, "alone 2 quads ");
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0);

    // A quad stamped into the atlas leaves it the same way as a child's.
    Sprite* stamp = Sprite::createWithTexture(texture);
    addSprite(batch);
    ASSERT_TRUE(batch->insertQuadFromSprite(stamp, 1));
    batch->removeSpriteFromAtlas(stamp);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 1);
    EXPECT_EQ(stamp->getBatchNode(), nullptr);
}

// Among equal orders the sprite added first is drawn first. Asking for the current order must not
// count as a new arrival; a real change to 1 does move the first sprite behind the second.
TEST_F(SpriteTest, ABatchLeavesAChildAtItsOwnOrderWhereItIs) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    stage->addChild(batch);
    Sprite* first = addSprite(batch);
    Sprite* second = addSprite(batch);
    step();
    // Asked again for the order it has, the first child does not go behind its equal.
    batch->reorderChild(first, 0);
    step();
    EXPECT_EQ(batch->getDescendants(), (std::vector<Sprite*>{first, second}));
    batch->reorderChild(first, 1);
    step();
    EXPECT_EQ(batch->getDescendants(), (std::vector<Sprite*>{second, first}));
    EXPECT_EQ(first->getAtlasIndex(), 1);
}

TEST_F(SpriteTest, AnAtlasNodeCountsItsCellsAcrossAndDown) {
    struct Cells : AtlasNode {
        // The counts are protected members of the base, so a derived type has to read them out.
        std::pair<int, int> counts() const { return {itemsPerRow_, itemsPerColumn_}; }
    };
    auto* wide = make<Texture2D>(static_cast<bool (Texture2D::*)(const Image*)>(&Texture2D::initWithImage),
                                 paint(128, 64, quarters));
    for (const bool ignoreScale : {false, true}) {
        auto* node = make<Cells>();
        // Set before initialising, which is when the cells are counted: 128 / 16 = 8 across and 64
        // / 16 = 4 down with either setting.
        node->setIgnoreContentScaleFactor(ignoreScale);
        ASSERT_TRUE(node->initWithTexture(wide, 16, 16, 4));
        EXPECT_EQ(node->counts(), std::make_pair(8, 4));
    }
    // Cells of no size cannot be counted.
    EXPECT_FALSE(make<Cells>()->initWithTexture(wide, 0, 16, 4));
}

TEST_F(SpriteTest, AnAtlasNodePremultipliesItsDisplayedColourOnly) {
    // At opacity 128 the displayed channels are 200 * 128 / 255 = 100, then 50 and 25. The colour
    // that was set is kept apart, so turning the option off brings it back without loss.
    auto* node = make<AtlasNode>(&AtlasNode::initWithTexture, texture, 8, 8, 3);
    node->setColor({200, 100, 50});
    node->setOpacity(128);
    EXPECT_EQ(node->getDisplayedColor(), Color3B(100, 50, 25));
    EXPECT_EQ(node->getColor(), Color3B(200, 100, 50));
    node->setOpacityModifyRGB(false);
    EXPECT_EQ(node->getDisplayedColor(), Color3B(200, 100, 50));

    // Its colour starts white, whatever was set before.
    auto* late = make<AtlasNode>();
    late->setColor({1, 2, 3});
    ASSERT_TRUE(late->initWithTexture(texture, 8, 8, 3));
    EXPECT_EQ(late->getColor(), Color3B::WHITE);
}

// The smallest sheet the cache reads: a format number, the size of the fixture's texture, and one
// named frame.
ValueMap sheetOf(int format, const std::string& name, const ValueMap& fields) {
    return {{"metadata", Value(ValueMap{{"format", format}, {"size", "{32,16}"}})},
            {"frames", Value(ValueMap{{name, Value(fields)}})}};
}

class SpriteSheetTest : public SpriteTest {
protected:
    // Passing the texture keeps the cache from looking for an image file. The result is null when
    // the sheet was not understood, and the earlier frame when the name was already taken.
    SpriteFrame* read(int format, const std::string& name, const ValueMap& fields) {
        cache()->addSpriteFramesWithDictionary(sheetOf(format, name, fields), texture);
        return cache()->getSpriteFrameByName(name);
    }
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
};

// One frame is spelled in the keys of formats 0 to 3 and must come out the same, except that
// rotation counts from format 2 on. The negative original width loses its sign.
TEST_F(SpriteSheetTest, ReadsEveryFormat) {
    const ValueMap fields{{"x", 2},       {"y", 4},        {"width", 30},          {"height", 40},
                          {"offsetX", 1}, {"offsetY", -1}, {"originalWidth", -34}, {"originalHeight", 44}};
    const ValueMap braced{
        {"frame", "{{2,4},{30,40}}"}, {"rotated", true}, {"offset", "{1,-1}"}, {"sourceSize", "{34,44}"}};
    // In this format the size comes from spriteSize, so the 9 by 9 inside textureRect must be
    // ignored.
    const ValueMap named{{"textureRect", "{{2,4},{9,9}}"},
                         {"spriteSize", "{30,40}"},
                         {"textureRotated", true},
                         {"spriteOffset", "{1,-1}"},
                         {"spriteSourceSize", "{34,44}"}};
    for (int format = 0; const ValueMap& entry : {fields, braced, braced, named}) {
        SCOPED_TRACE(format);
        const SpriteFrame* picture = read(format, std::to_string(format), entry);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getRect(), Rect(2, 4, 30, 40));
        EXPECT_EQ(picture->getOffset(), Vec2(1, -1));
        EXPECT_EQ(picture->getOriginalSize(), Size(34, 44));
        EXPECT_EQ(picture->isRotated(), format++ >= 2);
    }
    EXPECT_EQ(read(4, "unknown", braced), nullptr);
    ValueMap aliased = braced;
    aliased["aliases"] = Value(ValueVector{"other name"});
    ASSERT_NE(read(2, "aliased", aliased), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("other name"), nullptr) << "aliases belong to the newest format";
    // The name "1" was taken above by an unrotated frame, so this rotated one is not stored.
    EXPECT_FALSE(read(2, "1", braced)->isRotated()) << "the first sheet keeps a name";
}

TEST_F(SpriteSheetTest, ReadsMeshesAliasesAndAnchorsAndDropsMeshesThatDoNotAddUp) {
    ValueMap fields{{"spriteSize", "{10,10}"},
                    {"spriteSourceSize", "{10,10}"},
                    {"vertices", "0 0 10 0 10 10"},
                    {"verticesUV", "0 0 16 0 16 8"},
                    {"triangles", "0 1 2"},
                    {"anchor", "{0,1}"},
                    {"aliases", Value(ValueVector{"alias"})}};
    // Mesh points count down from the top of the 10 high source, so (10, 0) becomes (10, 10).
    // Texels are divided by the sheet's size: 16 / 32 and 8 / 16 both give 0.5.
    const SpriteFrame* picture = read(3, "mesh", fields);
    Sprite* sprite = Sprite::createWithSpriteFrameName("alias");
    ASSERT_NE(sprite, nullptr);
    const auto vertices = sprite->getPolygonInfo().getVertices();
    ASSERT_EQ(vertices.size(), 3U);
    EXPECT_EQ(vertices[1].vertices, Vec3(10, 10, 0));
    EXPECT_EQ(vertices[2].texCoords, (Tex2F{0.5, 0.5}));
    EXPECT_EQ(sprite->getAnchorPoint(), anchor::kTopLeft);
    // The sprite colours its own copy of the mesh; the cached frame must stay white for other
    // sprites.
    sprite->setColor(Color3B::RED);
    EXPECT_EQ(picture->getPolygonInfo().getVertices()[0].colors, Color4B::WHITE);
    EXPECT_FALSE(picture->clone()->hasPolygonInfo() || picture->clone()->hasAnchorPoint());
    SpriteFrame* bare = new SpriteFrame;
    EXPECT_TRUE(bare->hasAnchorPoint() && bare->getAnchorPoint() == Vec2::ZERO) << "only initialisers clear it";
    // An anchor that is not a number stands for no anchor.
    bare->setAnchorPoint({std::nanf(""), 0});
    EXPECT_FALSE(bare->hasAnchorPoint());
    bare->release();

    // Three vertices allow indices 0 to 2. A mesh with a larger index, an incomplete triangle or
    // too few texels is dropped, but its frame is still read.
    fields["triangles"] = "0 1 3";
    EXPECT_FALSE(read(3, "index too large", fields)->hasPolygonInfo());
    fields["triangles"] = "0 1 2 0";
    EXPECT_FALSE(read(3, "part of a triangle", fields)->hasPolygonInfo());
    fields["triangles"] = "0 1 2";
    fields["verticesUV"] = "0 0";
    EXPECT_FALSE(read(3, "too few texels", fields)->hasPolygonInfo());
}

/// Markers in columns 3 to 6 of the top row and rows 2 to 7 of the left column.
Color4B ninePatch(int x, int y) {
    return (y == 0 && x >= 3 && x <= 6) || (x == 0 && y >= 2 && y <= 7) ? Color4B::BLACK : Color4B();
}

// Margins are half open: columns 3 to 6 give {3, 7}. In the second case the corner pixel (0, 0)
// belongs to the top row and to the left column, hence {0, 1}. The inset then has the size 7 - 3 =
// 4 by 8 - 2 = 6.
TEST_F(SpriteTest, NinePatchMarkersGiveTheStretchableRectangle) {
    struct Case {
        Painter painter;
        NinePatchImageParser::Margin row;
        NinePatchImageParser::Margin column;
    };
    const Case cases[] = {
        {ninePatch, {3, 7}, {2, 8}},
        {[](int x, int y) { return y == 0 && x < 5 ? Color4B::BLACK : Color4B(); }, {0, 5}, {0, 1}},
        {[](int, int) { return Color4B(); }, {0, 0}, {0, 0}},
    };
    for (int index = 0; const Case& c : cases) {
        const NinePatchImageParser parser(paint(10, 10, c.painter), Rect(0, 0, 10, 10), false);
        const NinePatchImageParser::Margin row = parser.parseHorizontalMargin();
        const NinePatchImageParser::Margin column = parser.parseVerticalMargin();
        EXPECT_EQ(std::make_pair(row.start, row.end), std::make_pair(c.row.start, c.row.end)) << index;
        EXPECT_EQ(std::make_pair(column.start, column.end), std::make_pair(c.column.start, c.column.end)) << index++;
    }
    const NinePatchImageParser parser(paint(10, 10, ninePatch), Rect(0, 0, 10, 10), false);
    EXPECT_EQ(parser.parseCapInset(), Rect(3, 2, 4, 6));

    // Turned clockwise, the top row's markers stand in the last column and the left column's in the first row.
    const NinePatchImageParser turned(paint(10, 10, [](int x, int y) { return ninePatch(y, 9 - x); }),
                                      Rect(0, 0, 10, 10), true);
    EXPECT_EQ(turned.parseHorizontalMargin().start, 2);
    EXPECT_EQ(turned.parseVerticalMargin().end, 7);
    EXPECT_EQ(turned.parseCapInset(), Rect(7, 2, 4, 6));

    // The suffix is compared with its case, and a name must stand before it.
    EXPECT_TRUE(NinePatchImageParser::isNinePatchImage("a.9.png"));
    EXPECT_FALSE(NinePatchImageParser::isNinePatchImage("a.9.PNG"));
    EXPECT_FALSE(NinePatchImageParser::isNinePatchImage(".9.png"));
}

TEST_F(SpriteSheetTest, LoadsASheetOnceWithItsTextureAndNinePatches) {
    ValueMap sheet = sheetOf(1, "frame.9.png", {{"frame", "{{0,0},{10,10}}"}});
    sheet["metadata"].asValueMap()["pixelFormat"] = "RGBA4444";
    // The sheet names no texture, so the image is found by swapping the last extension: a.b.plist
    // leads to a.b.png.
    const std::string path = writable().path("a.b.plist");
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(sheet, path));
    ASSERT_TRUE(paint(10, 10, ninePatch)->saveToFile(writable().path("a.b.png"), false));
    // The sheet's pixel format is for its own texture; the global default must be back in place
    // after loading.
    const PixelFormat usualFormat = Texture2D::getDefaultAlphaPixelFormat();

    cache()->addSpriteFramesWithFile(path);
    const SpriteFrame* picture = cache()->getSpriteFrameByName("frame.9.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture()->getPixelFormat(), PixelFormat::RGBA4444);
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), usualFormat);
    EXPECT_EQ(picture->getTexture()->getSpriteFrameCapInset(picture), Rect(3, 2, 4, 6));

    // Removing frames by dictionary leaves the file marked as loaded, so adding it again does
    // nothing. Removal by file clears that mark, and the next add reads it anew.
    cache()->removeSpriteFramesFromDictionary(sheet);
    cache()->addSpriteFramesWithFile(path);
    EXPECT_EQ(cache()->getSpriteFrameByName("frame.9.png"), nullptr);
    cache()->removeSpriteFramesFromFile(path);
    cache()->addSpriteFramesWithFile(path);
    EXPECT_NE(cache()->getSpriteFrameByName("frame.9.png"), nullptr);
}

TEST_F(SpriteSheetTest, NinePatchScansStayInsideTheImage) {
    const Image* solid = paint(4, 4, [](int, int) { return Color4B::WHITE; });
    EXPECT_EQ(NinePatchImageParser(solid, {0, 0, 4, 4}, false).parseCapInset(), Rect(0, 0, 4, 4));
    // The frame starts at y = 1e9, below the image's four rows, so no pixel is left to scan and
    // the inset is empty.
    EXPECT_EQ(NinePatchImageParser(solid, {-90, 1e9, 400, 1e9}, false).parseCapInset(), Rect::ZERO);

    const Image* turned = paint(10, 10, [](int x, int y) { return ninePatch(y, 9 - x); });
    EXPECT_EQ(NinePatchImageParser(turned, {0, 0, 10, 10}, true).parseCapInset(), Rect(7, 2, 4, 6));
    EXPECT_TRUE(NinePatchImageParser::isNinePatchImage("a.9.png"));
    EXPECT_FALSE(NinePatchImageParser::isNinePatchImage(".9.png"));
}

} // namespace
} // namespace rill::test
