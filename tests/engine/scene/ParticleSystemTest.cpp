#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace rill {
namespace {

using test::isNear;
using testing::Each;
using testing::FloatNear;
using enum ParticleData::Property;

class ParticleSystemTest : public test::EngineTest {
protected:
    ParticleSystemTest() : EngineTest({100, 100}) { writeImage("effects/spark.png", 4, 4, Color4B::WHITE); }

    /// An emitter at (50, 50) of ten still, red particles a second, each 10 points wide and living one second.
    static ParticleSystemQuad* emitter(ValueMap keys = {}) {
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
        return make<ParticleSystemQuad>(&ParticleSystem::initWithDictionary, keys, "effects/");
    }

    /// An emitter that has made one particle, and makes no more.
    static ParticleSystemQuad* oneParticle(ValueMap keys = {}) {
        ParticleSystemQuad* system = emitter(std::move(keys));
        system->stop();
        system->addParticles(1);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilItsDurationEndsAndThenLeaves) {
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

TEST_F(ParticleSystemTest, ExactlyTheDeadAreRemoved) {
    ParticleSystem* system = emitter();
    system->stop();
    for (const float life : {1.0f, 5.0f, 0.0f, 1.0f, 7.0f, 1.0f}) {
        system->getSettings().life.base = life;
        system->addParticles(1);
    }
    EXPECT_THAT(system->getParticles()[kDeltaRed], Each(0.0f)) << "also for a life of 0";
    system->update(2);
    EXPECT_THAT(system->getParticles()[kTimeToLive], testing::UnorderedElementsAre(3, 5));

    system->addParticles(1000);
    EXPECT_EQ(system->getParticleCount(), 10);
    system->setTotalParticles(500);
    system->addParticles(1000);
    EXPECT_EQ(system->getParticleCount(), 500);
    system->setTotalParticles(3);
    system->update(0);
    system->addParticles(1000);
    EXPECT_EQ(system->getParticleCount(), 3) << "a smaller total keeps the room it had";
}

TEST_F(ParticleSystemTest, ParticlesMoveAsTheirModeSays) {
    const struct {
        ValueMap keys;
        Vec2 position;
        float rotation;
    } cases[] = {
        {{{"speed", 20}, {"angle", 90}, {"gravityx", 8}, {"rotationEnd", 60}}, {2, 10}, 30},
        {{{"speed", 20}, {"angle", 90}, {"gravityx", 8}, {"yCoordFlipped", -1}, {"rotationIsDir", true}},
         {-2, -10},
         -90},
        {{{"emitterType", 1}, {"maxRadius", 10}, {"minRadius", 30}, {"rotatePerSecond", 180}}, {0, -20}, 0},
        {{{"emitterType", 1}, {"maxRadius", 10.9f}, {"minRadius", -1}, {"configName", "whole"}}, {-10, 0}, 0},
    };
    for (const auto& [keys, position, rotation] : cases) {
        ParticleSystem* system = oneParticle(keys);
        system->update(0.5f);
        EXPECT_NEAR(system->getParticles()[kX][0], position.x, 1e-3);
        EXPECT_NEAR(system->getParticles()[kY][0], position.y, 1e-3);
        EXPECT_NEAR(system->getParticles()[kRotation][0], rotation, 1e-3);
    }

    ParticleSystem* swirl = emitter({{"radialAcceleration", 4}, {"tangentialAcceleration", 8}});
    swirl->getSettings().sourcePosition.base = {5, 0};
    swirl->update(0.5f);
    EXPECT_THAT(swirl->getParticles()[kX], Each(FloatNear(6, 1e-3f)));
    EXPECT_THAT(swirl->getParticles()[kY], Each(FloatNear(2, 1e-3f)));
}

TEST_F(ParticleSystemTest, VarianceSpreadsToBothSides) {
    ParticleSystem* system = emitter({{"maxParticles", 1000}, {"sourcePositionVariancex", 10}});
    system->addParticles(1000);
    const auto [least, most] = std::ranges::minmax(system->getParticles()[kX]);
    EXPECT_NEAR(least, -9.75, 0.25);
    EXPECT_NEAR(most, 9.75, 0.25);
}

TEST_F(ParticleSystemTest, DrawsTurnedFadingSquares) {
    show(oneParticle({{"startParticleSize", 40}, {"rotationEnd", 90}, {"finishColorAlpha", 0}}));
    step(1, 0.5f);
    EXPECT_TRUE(isNear(pixelAt({75, 50}), {127, 0, 0, 255}));
    EXPECT_EQ(pixelAt({68, 68}), Color4B::BLACK);
}

TEST_F(ParticleSystemTest, GrowingTheTotalMakesRoomForASquareForEveryParticle) {
    ParticleSystemQuad* system = show(oneParticle());
    system->setTotalParticles(40);
    system->stop();
    system->addParticles(40);
    step();
    EXPECT_EQ(system->getParticleCount(), 40);
    EXPECT_EQ(pixelAt({50, 50}), Color4B::RED);
    EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), 40U * 6);
}

TEST_F(ParticleSystemTest, ThePositionTypeDecidesWhatParticlesFollow) {
    using enum ParticleSystem::PositionType;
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
    uLongf size = compressBound(png.getSize());
    Data packed(size);
    compress(packed.getBytes(), &size, png.getBytes(), png.getSize());
    packed.resize(size);
    resources().writeResource("effects/own.plist", "<plist><dict><key>textureFileName</key><string>gone.png</string>"
                                                   "<key>textureImageData</key><string>" +
                                                       base64Encode(packed) + "</string></dict></plist>");
    EXPECT_EQ(ParticleSystemQuad::create("effects/own.plist")->getTexture()->getPixelsWide(), 4);

    EXPECT_EQ(emitter({{"textureFileName", ""}, {"textureImageData", "bm90IHBhY2tlZA=="}}), nullptr);
    EXPECT_EQ(emitter({{"emitterType", 2}}), nullptr);
    EXPECT_EQ(emitter({{"maxParticles", -1}}), nullptr);

    show(oneParticle({{"textureFileName", "gone.png"}}))->setTexture(nullptr);
    step();
    EXPECT_EQ(pixelAt({50, 50}), Color4B::BLACK);
}

} // namespace
} // namespace rill
