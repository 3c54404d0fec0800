/*
 * Checks a particle emitter from the outside: how many particles it makes and when, how they move,
 * which settings it takes from a key list and what it draws. Emitters are usually built from one
 * shared set of keys with a few overridden, then either updated by hand for exact times or shown
 * and driven by frames. Particle state is read from the system's arrays, whose live entries fill
 * the front; drawing is judged by quads and pixels. Many expected numbers rest on the default rate
 * of ten a second and life of one second.
 */
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cmath>
#include <vector>

namespace rill {
namespace {

using test::isNear;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

using Array = std::unique_ptr<float[]> ParticleData::*;

/// One property of every live particle.
std::vector<float> live(const ParticleSystem* system, Array array) {
    // The pointer pair copies the front of the array, so a later update does not alter the result.
    const float* values = (system->getParticleData().*array).get();
    return {values, values + system->getParticleCount()};
}

class ParticleSystemTest : public test::EngineTest {
protected:
    ParticleSystemTest() : EngineTest({100, 100}) { writeImage("effects/spark.png", 4, 4, Color4B::WHITE); }

    /// An emitter at (50, 50) of ten still, red particles a second, each 10 points wide and living one second.
    static ParticleSystemQuad* emitter(ValueMap keys = {}, std::string_view directory = "effects/") {
        // insert keeps entries that are already there, so a key given by the caller wins over
        // these defaults. Ten particles with a life of one second give a rate of 10 / 1 = 10 a
        // second.
        keys.insert({{"maxParticles", 10},
                     {"duration", -1},
                     {"particleLifespan", 1},
                     {"sourcePositionx", 50},
                     {"sourcePositiony", 50},
                     {"startParticleSize", 10},
                     {"finishParticleSize", -1},
                     {"startColorRed", 1},
                     {"startColorAlpha", 1},
                     {"finishColorRed", 1},
                     {"finishColorAlpha", 1},
                     {"blendFuncSource", 1},
                     {"blendFuncDestination", 771},
                     {"textureFileName", "elsewhere/spark.png"}});
        return make<ParticleSystemQuad>(&ParticleSystem::initWithDictionary, keys, directory);
    }

    /// An emitter that has made one particle, and makes no more.
    static ParticleSystemQuad* oneParticle(ValueMap keys = {}) {
        ParticleSystemQuad* system = emitter(std::move(keys));
        // Stopping first keeps later updates from adding to the count; addParticles still works on
        // a stopped emitter.
        system->stop();
        system->addParticles(1);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilItsDurationEndsAndThenLeaves) {
    // A particle is born every 0.1 s, so 0.35 s gives 3, and emission ends at 0.55 s after the
    // fifth. At 1.45 s only the one born at 0.5 is left, and by 1.55 s it is gone too. The RefPtr
    // keeps the emitter alive to be asked for its parent.
    const RefPtr<ParticleSystem> system = show(emitter({{"duration", 0.55f}}));
    system->setAutoRemoveOnFinish(true);
    step(35, 0.01f);
    EXPECT_EQ(system->getParticleCount(), 3);
    step(60, 0.01f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 5);
    step(50, 0.01f);
    EXPECT_EQ(system->getParticleCount(), 1);
    step(10, 0.01f);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, ADurationOfNoTimeEmitsInTheFirstUpdateAloneAndAFullEmitterSavesNoBurst) {
    ParticleSystem* once = emitter({{"duration", 0}});
    once->update(0.25f);
    EXPECT_EQ(once->getParticleCount(), 2);
    EXPECT_FALSE(once->isActive());
    once->update(0.25f);
    EXPECT_EQ(once->getParticleCount(), 2);

    // Full while its two particles live, then room for one particle's time.
    ParticleSystem* full = emitter({{"maxParticles", 2}});
    // One particle takes 0.25 s. The first update makes two and ages them by 0.5 at once, so two
    // more bring them to exactly zero, which counts as dead. The emitter is still full when those
    // two emit, so their time is dropped; saved up, it would have made two at the end.
    full->setEmissionRate(4);
    full->update(0.5f);
    EXPECT_EQ(full->getParticleCount(), 2);
    full->update(0.25f);
    full->update(0.25f);
    EXPECT_EQ(full->getParticleCount(), 0);
    full->update(0.25f);
    EXPECT_EQ(full->getParticleCount(), 1) << "the time while full was not saved up";
}

TEST_F(ParticleSystemTest, ExactlyTheDeadAreRemoved) {
    ParticleSystem* system = emitter();
    system->stop();
    // After two seconds the six stand at -1, 3, -2, -1, 5 and -1. The fifth moves into slot 0 and
    // the second stays in slot 1, giving 5, 3. The last slot is dead itself, so it must not be
    // used to fill a gap.
    for (const float life : {1.0f, 5.0f, 0.0f, 1.0f, 7.0f, 1.0f}) {
        system->setLife(life);
        system->addParticles(1);
    }
    system->update(2);
    // The last living particle fills the first gap, and the one before the second gap is not lost with the dead.
    EXPECT_THAT(live(system, &ParticleData::timeToLive), ElementsAre(5, 3));

    system->addParticles(1000);
    EXPECT_EQ(system->getParticleCount(), 10) << "no more than there is room for";
}

TEST_F(ParticleSystemTest, ResizingTheTotalRestartsAndGrowsTheRoomOnlyUpwards) {
    ParticleSystemQuad* system = oneParticle();
    system->setTotalParticles(500);
    EXPECT_EQ(system->getTotalParticles(), 500);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 500);
    EXPECT_TRUE(system->isActive());
    EXPECT_THAT(live(system, &ParticleData::timeToLive), ElementsAre(0)) << "the living die at the next update";
    const std::uint16_t* indices = system->getIndices();
    // Square n owns vertices 4n to 4n + 3, so the last of 500 begins at 1996. Its triangles are 0,
    // 1, 2 and 3, 2, 1 from there, sharing one edge.
    EXPECT_THAT(std::vector(indices + 6 * 499, indices + 6 * 500), ElementsAre(1996, 1997, 1998, 1999, 1998, 1997));

    system->setTotalParticles(3);
    EXPECT_EQ(system->getTotalParticles(), 3);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 3);
    EXPECT_EQ(system->getIndices(), indices) << "the room is kept";
    system->update(0);
    system->setEmissionRate(1000);
    system->update(0.5f);
    EXPECT_EQ(system->getParticleCount(), 3);

    // An emitter that does not draw only stores the total, and still makes no particle past its arrays.
    ParticleSystem* bare = make<ParticleSystem>();
    // The total says 1000 while the arrays keep their 150 places, so the count must be held to the
    // arrays.
    bare->setTotalParticles(1000);
    EXPECT_EQ(bare->getTotalParticles(), 1000);
    bare->addParticles(1000);
    EXPECT_EQ(bare->getParticleCount(), 150);
}

TEST_F(ParticleSystemTest, ParticlesMoveAsTheirModeSays) {
    // First case: the velocity (0, 20) gains 8 * 0.5 = 4 sideways before the particle moves, hence
    // (4, 20) * 0.5 = (2, 10), with the rotation halfway to 60. In the third, rotationIsDir starts
    // at -90 for an angle of 90, yet the spin still comes from the listed rotations: -90 + 60 *
    // 0.5 = -60.
    const struct {
        ValueMap keys;
        Vec2 position;
        float rotation;
    } cases[] = {
        {{{"speed", 20}, {"angle", 90}, {"gravityx", 8}, {"rotationEnd", 60}}, {2, 10}, 30},
        {{{"speed", 20}, {"angle", 90}, {"gravityx", 8}, {"yCoordFlipped", -1}, {"rotationIsDir", true}},
         {-2, -10},
         -90},
        {{{"speed", 20}, {"angle", 90}, {"rotationIsDir", true}, {"rotationEnd", 60}}, {0, 10}, -60},
        {{{"emitterType", 1}, {"maxRadius", 10}, {"minRadius", 30}, {"rotatePerSecond", 180}}, {0, -20}, 0},
        {{{"emitterType", 1}, {"maxRadius", 10}, {"minRadius", 30}, {"rotatePerSecond", 180}, {"yCoordFlipped", -1}},
         {0, 20},
         0},
        {{{"emitterType", 1}, {"maxRadius", 10.9f}, {"minRadius", -1}, {"configName", "whole"}}, {-10, 0}, 0},
        {{{"emitterType", 1}, {"maxRadius", 10.5f}, {"minRadius", -1}}, {-10.5f, 0}, 0},
    };
    // In the radius cases the radius runs from maxRadius to minRadius, so 10 to 30 is 20 at half
    // time, when the particle has turned by 90 degrees. Angle zero lies to the left, so that ends
    // at (0, -20). A minRadius of -1 keeps the radius as it started.
    for (const auto& [keys, position, rotation] : cases) {
        ParticleSystem* system = oneParticle(keys);
        system->update(0.5f);
        EXPECT_NEAR(live(system, &ParticleData::x)[0], position.x, 1e-3);
        EXPECT_NEAR(live(system, &ParticleData::y)[0], position.y, 1e-3);
        EXPECT_NEAR(live(system, &ParticleData::rotation)[0], rotation, 1e-3);
    }

    // Both accelerations follow the line from the node's origin to the particle, so the source is
    // moved off the origin to give it a direction. They add up to (4, 8), making the velocity (2,
    // 4) after 0.5 s and the shift (1, 2), from (5, 0) to (6, 2).
    ParticleSystem* swirl = emitter({{"radialAcceleration", 4}, {"tangentialAcceleration", 8}});
    swirl->setSourcePosition({5, 0});
    swirl->update(0.5f);
    EXPECT_THAT(live(swirl, &ParticleData::x), Each(FloatNear(6, 1e-3f)));
    EXPECT_THAT(live(swirl, &ParticleData::y), Each(FloatNear(2, 1e-3f)));
}

TEST_F(ParticleSystemTest, VarianceSpreadsToBothSides) {
    ParticleSystem* system = emitter({{"maxParticles", 1000}, {"sourcePositionVariancex", 10}});
    system->addParticles(1000);
    // The bounds allow -10 to -9.5 and 9.5 to 10. Of 1000 evenly spread values, some are next to
    // certain to fall in each outer fortieth, and none may pass the variance.
    const auto [least, most] = std::ranges::minmax(live(system, &ParticleData::x));
    EXPECT_NEAR(least, -9.75, 0.25);
    EXPECT_NEAR(most, 9.75, 0.25);
}

TEST_F(ParticleSystemTest, ReadsEachKeyAsItsListSays) {
    // Without a configName the radius and turning keys keep their fractions; with one, as below,
    // they are cut, so 12.75 becomes 12. A blend number is cut here too: 770.9 counts as 770.
    ParticleSystem* plain = emitter({{"emitterType", 1},
                                     {"maxRadius", "12.75"},
                                     {"minRadius", 3.5f},
                                     {"rotatePerSecond", 90.5f},
                                     {"blendFuncSource", 770.9f},
                                     {"blendFuncDestination", 1}});
    EXPECT_FLOAT_EQ(plain->getStartRadius(), 12.75f);
    EXPECT_FLOAT_EQ(plain->getEndRadius(), 3.5f);
    EXPECT_FLOAT_EQ(plain->getRotatePerSecond(), 90.5f);
    EXPECT_EQ(plain->getEndRadiusVariance(), 0);
    EXPECT_EQ(plain->getYFlip(), 1);
    EXPECT_EQ(plain->getEmitterMode(), ParticleSystem::Mode::Radius);
    EXPECT_EQ(plain->getPosition(), Vec2(50, 50)) << "the source position places the node";
    EXPECT_EQ(plain->getSourcePosition(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(plain->getEmissionRate(), 10);
    EXPECT_EQ(plain->getBlendFunc(), BlendFunc::ADDITIVE);

    ParticleSystem* named = emitter({{"emitterType", 1},
                                     {"configName", "glow"},
                                     {"maxRadius", "12.75"},
                                     {"minRadius", 3.5f},
                                     {"rotatePerSecond", 90.5f},
                                     {"minRadiusVariance", 2},
                                     {"yCoordFlipped", -1}});
    EXPECT_EQ(named->getConfigName(), "glow");
    EXPECT_EQ(named->getStartRadius(), 12);
    EXPECT_EQ(named->getEndRadius(), 3);
    EXPECT_EQ(named->getRotatePerSecond(), 90);
    EXPECT_EQ(named->getEndRadiusVariance(), 2);
    EXPECT_EQ(named->getYFlip(), -1);

    // The list's blend function is taken as it stands; a texture then only exchanges the premultiplied one.
    ParticleSystem* additive = emitter({{"blendFuncSource", 770}, {"blendFuncDestination", 1}});
    EXPECT_EQ(additive->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_TRUE(additive->isBlendAdditive());
    EXPECT_FALSE(additive->isOpacityModifyRGB());
}

TEST_F(ParticleSystemTest, BlendingFollowsTheTexture) {
    Texture2D* premultiplied = director()->getTextureCache()->addImage("effects/spark.png");
    ASSERT_TRUE(premultiplied->hasPremultipliedAlpha());
    ParticleSystem* system = emitter();
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(system->isOpacityModifyRGB());

    // setBlendAdditive leaves isOpacityModifyRGB alone, while setBlendFunc settles that flag
    // again. Turning additive off goes by the texture, not by the blend function set before.
    system->setBlendAdditive(true);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_TRUE(system->isOpacityModifyRGB()) << "choosing a blend function leaves the colours as they were";
    system->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_FALSE(system->isOpacityModifyRGB());
    system->setBlendAdditive(false);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);

    ParticleSystem* bare = make<ParticleSystem>();
    bare->setBlendFunc(BlendFunc::ADDITIVE);
    bare->setBlendAdditive(false);
    EXPECT_EQ(bare->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED) << "no texture";
    EXPECT_FALSE(bare->isOpacityModifyRGB());
}

TEST_F(ParticleSystemTest, DrawsTurnedFadingSquares) {
    // At half its life the square is turned by 45 degrees and half faded. Its half side of 20
    // reaches 28.3 along the axes, so a point 25 to the right is covered and one at (18, 18) from
    // the centre is not; unturned, it would be the other way round.
    show(oneParticle({{"startParticleSize", 40}, {"rotationEnd", 90}, {"finishColorAlpha", 0}}));
    step(1, 0.5f);
    EXPECT_TRUE(isNear(pixelAt({75, 50}), {127, 0, 0, 255}));
    EXPECT_EQ(pixelAt({68, 68}), Color4B::BLACK);
}

TEST_F(ParticleSystemTest, WritesEachQuadFromItsParticle) {
    ParticleSystemQuad* system = oneParticle({{"sourcePositionx", 0},
                                              {"sourcePositiony", 0},
                                              {"rotationStart", 90},
                                              {"rotationEnd", 90},
                                              {"startColorGreen", 0.5f},
                                              {"startColorAlpha", 0.5f},
                                              {"finishColorGreen", 0.5f},
                                              {"finishColorAlpha", 0.5f}});
    ASSERT_TRUE(system->isOpacityModifyRGB());
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    // No time passes, but the quads are written. The turn is clockwise, so a corner (x, y) goes to
    // (y, -x): bottom left (-5, -5) lands at (-5, 5).
    system->update(0);
    const V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
    EXPECT_NEAR(quad.bl.vertices.x, -5, 1e-4);
    EXPECT_NEAR(quad.bl.vertices.y, 5, 1e-4);
    EXPECT_NEAR(quad.tl.vertices.x, 5, 1e-4);
    EXPECT_NEAR(quad.tl.vertices.y, 5, 1e-4);
    EXPECT_NEAR(quad.br.vertices.x, -5, 1e-4);
    EXPECT_NEAR(quad.br.vertices.y, -5, 1e-4);
    // Colours are multiplied by alpha and then cut to bytes: 1 * 0.5 * 255 = 127.5 gives 127, and
    // 0.5 * 0.5 * 255 = 63.75 gives 63.
    EXPECT_EQ(quad.bl.colors, Color4B(127, 63, 0, 127));
    EXPECT_EQ(quad.tr.colors, quad.bl.colors);
    // The picture's rows run downward, so the corners at the top take its first row.
    EXPECT_EQ(quad.tl.texCoords, (Tex2F{0, 0}));
    EXPECT_EQ(quad.tr.texCoords, (Tex2F{1, 0}));
    EXPECT_EQ(quad.bl.texCoords, (Tex2F{0, 1}));
    EXPECT_EQ(quad.br.texCoords, (Tex2F{1, 1}));

    Texture2D* texture = system->getTexture();
    // Against the 4 by 4 picture, x from 1 to 3 gives 0.25 to 0.75 and y from 2 to 3 gives 0.5 to
    // 0.75.
    system->setTextureWithRect(texture, {1, 2, 2, 1});
    EXPECT_EQ(system->getQuads()[9].tl.texCoords, (Tex2F{0.25f, 0.5f})) << "every slot, live or not";
    EXPECT_EQ(system->getQuads()[9].br.texCoords, (Tex2F{0.75f, 0.75f}));
    system->updateTexCoords();
    EXPECT_EQ(system->getQuads()[9].br.texCoords, (Tex2F{1, 1}));

    system->setTag(7);
    EXPECT_EQ(system->getDescription(), "<ParticleSystemQuad | Tag = 7, Total Particles = 10>");
}

TEST_F(ParticleSystemTest, GrowingTheTotalMakesRoomForASquareForEveryParticle) {
    ParticleSystemQuad* system = show(oneParticle());
    // The total grows while the emitter is on show, so what it draws with must grow along. Each
    // square counts as six vertices, one per index.
    system->setTotalParticles(40);
    step();
    system->stop();
    system->addParticles(40);
    step();
    EXPECT_EQ(system->getParticleCount(), 40);
    EXPECT_EQ(pixelAt({50, 50}), Color4B::RED);
    EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), 40U * 6);
}

TEST_F(ParticleSystemTest, ThePositionTypeDecidesWhatParticlesFollow) {
    using enum ParticleSystem::PositionType;
    // The particle is made at (50, 50); then the parent goes up by 30 and the emitter moves to x =
    // 20. Free ignores both moves, Relative takes only the parent's and Grouped takes both.
    for (const auto& [type, seenAt] : {std::pair{Free, Vec2(50, 50)}, {Relative, {50, 80}}, {Grouped, {20, 80}}}) {
        Node* parent = show(Node::create());
        ParticleSystem* system = emitter();
        parent->addChild(system);
        system->setPositionType(type);
        system->stop();
        system->addParticles(1);
        parent->setPositionY(30);
        system->setPositionX(20);
        step();
        EXPECT_EQ(pixelAt(seenAt), Color4B::RED) << static_cast<int>(type);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, FindsItsTextureOrDoesWithout) {
    const Data png = FileUtils::getInstance()->getDataFromFile("effects/spark.png");
    // compressBound gives the largest possible size; compress writes the true one back, and the
    // resize cuts the unused tail before encoding.
    uLongf size = compressBound(png.getSize());
    Data packed(size);
    compress(packed.getBytes(), &size, png.getBytes(), png.getSize());
    packed.resize(size);
    resources().writeResource("effects/own.plist", "<plist><dict><key>textureFileName</key><string>gone.png</string>"
                                                   "<key>textureImageData</key><string>" +
                                                       base64Encode(packed) + "</string></dict></plist>");
    // The named picture does not exist, so the one packed in the list is used. Its cache key
    // begins with the list's path, which keeps equal names in different lists apart.
    ParticleSystemQuad* own = ParticleSystemQuad::create("effects/own.plist");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(director()->getTextureCache()->getTextureForKey(own->getPlistFile() + "effects/gone.png"),
              own->getTexture());
    EXPECT_TRUE(FileUtils::getInstance()->isPopupNotify()) << "restored after the search";

    // A texture name is moved into the list's folder; a list named without a folder leaves it as it stands.
    writeImage("spark.png", 2, 2, Color4B::WHITE);
    // The two pictures differ in width, so the width tells which was found; 0 means none, which
    // does not make the emitter fail.
    for (const auto& [name, directory, width] : {std::tuple{"spark.png", "effects/", 4},
                                                 {"other/spark.png", "", 0},
                                                 {"effects/spark.png", "", 4},
                                                 {"spark.png", "", 2}}) {
        ParticleSystem* system = emitter({{"textureFileName", name}}, directory);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTexture() ? system->getTexture()->getPixelsWide() : 0, width) << name << directory;
    }

    // Texture data that yields no picture makes the whole set-up fail, as do an emitterType of 2
    // and a negative maxParticles.
    EXPECT_EQ(emitter({{"textureFileName", ""}, {"textureImageData", "bm90IHBhY2tlZA=="}}), nullptr);
    EXPECT_EQ(emitter({{"textureFileName", ""}, {"textureImageData", "=="}}), nullptr);
    EXPECT_NE(emitter({{"textureFileName", ""}, {"textureImageData", ""}}), nullptr);
    EXPECT_EQ(emitter({{"emitterType", 2}}), nullptr);
    EXPECT_EQ(emitter({{"maxParticles", -1}}), nullptr);

    show(oneParticle({{"textureFileName", "gone.png"}}))->setTexture(nullptr);
    step();
    EXPECT_EQ(pixelAt({50, 50}), Color4B::BLACK);
}

TEST_F(ParticleSystemTest, StartingAgainKillsTheLivingAndAnEnteredEmitterRunsByItself) {
    ParticleSystem* system = emitter();
    system->update(0.35f);
    ASSERT_EQ(system->getParticleCount(), 3);
    system->stop();
    EXPECT_FALSE(system->isActive());
    // Starting only sets the times of the living to zero; they keep their slots until the next
    // update removes them.
    system->start();
    EXPECT_TRUE(system->isActive());
    EXPECT_THAT(live(system, &ParticleData::timeToLive), Each(0.0f));
    system->updateWithNoTime();
    EXPECT_EQ(system->getParticleCount(), 0);

    show(system);
    step(5, 0.1f);
    const int count = system->getParticleCount();
    EXPECT_GT(count, 0);
    // Removal drops the parent's hold, so the test takes its own in order to read the count
    // afterwards.
    system->retain();
    system->removeFromParent();
    step(5, 0.1f);
    EXPECT_EQ(system->getParticleCount(), count) << "it stops with its exit";
    system->release();
}

} // namespace
} // namespace rill
