#include "game/ui/effects/CloudLayer.h"

#include "engine/renderer/Texture2D.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/base/RandManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

#include <cmath>

namespace bramfin {

/// A way of drawing the small cloud.
struct CloudLayer::Kind {
    std::string_view scheduleKey;
    int atStart;
    int z;
    int minY;
    int maxY;
    float scale;
    std::uint8_t opacity;
};

namespace {

constexpr int kMaxClouds = 29;
constexpr float kOffstage = 100; ///< How far beyond the right edge a new cloud starts.

int randomInt(int min, int max) {
    return RandManager::getInstance()->getRandomInt(min, max);
}

float randomFloat(float min, float max) {
    return RandManager::getInstance()->getRandomFloat(min, max);
}

int smallCloudSeconds() {
    return randomInt(80, 130);
}

Sprite* addCloud(rill::SpriteBatchNode* batch, Vec2 position, int z = 0) {
    return place(batch, Sprite::createWithTexture(batch->getTexture()), position, anchor::kLeft, z);
}

} // namespace

bool CloudLayer::init(Size size, std::string_view smallImage, std::string_view largeImage, Vec2 largeStart) {
    static constexpr Kind kKinds[] = {
        {"add_small_cloud_mid", 3, 1, 100, 300, 1, 230},
        {"add_small_cloud_small", 3, 0, 300, 400, 0.6f, 100},
        {"add_small_cloud_big", 2, 0, 50, 200, 1.4f, 80},
    };
    if (!Layer::init())
        return false;
    setContentSize(size);
    auto* largeClouds = addBatch(largeImage);
    smallClouds_ = addBatch(smallImage);
    if (!largeClouds || !smallClouds_)
        return false;

    addLargeCloud(largeClouds, largeStart);
    for (const Kind& kind : kKinds) {
        for (int count = 0; count < kind.atStart; ++count)
            addSmallCloud(kind, std::trunc(randomFloat(0, size.width)));
    }
    // The small ones are looked at first, then the middle ones, then the big ones.
    for (const Kind* kind : {&kKinds[1], &kKinds[0], &kKinds[2]})
        nowAndThen(kind->scheduleKey, [this, kind, size] { addSmallCloud(*kind, std::trunc(size.width + kOffstage)); });
    return true;
}

bool CloudLayer::initOnlySmall(Size size, std::string_view image) {
    if (!Layer::init())
        return false;
    setContentSize(size);
    smallClouds_ = addBatch(image);
    if (!smallClouds_)
        return false;

    for (const Vec2 share : {Vec2(0.2f, 0.3f), Vec2(0.5f, 0.8f), Vec2(0.7f, 0.5f), Vec2(0.8f, 0.6f)})
        addPlainCloud(size.at(share));
    nowAndThen("add_small_cloud", [this, size] {
        addPlainCloud({size.width + kOffstage, randomFloat(0.3f, 0.8f) * size.height});
    });
    return true;
}

rill::SpriteBatchNode* CloudLayer::addBatch(std::string_view image) {
    auto* batch = rill::SpriteBatchNode::create(image, kMaxClouds);
    return batch ? place(this, batch, {}) : nullptr;
}

void CloudLayer::addLargeCloud(rill::SpriteBatchNode* batch, Vec2 start) {
    const float restingHeight = batch->getTexture()->getContentSize().height / 2;
    if (start == Vec2::ZERO) {
        addCloud(batch, {});
        start = {getContentSize().width / 2 + randomInt(100, 300), restingHeight};
    }
    drift(addCloud(batch, start, 2), randomInt(160, 260), restingHeight);
}

void CloudLayer::addSmallCloud(const Kind& kind, float x) {
    Sprite* cloud = addCloud(smallClouds_, Vec2(x, randomInt(kind.minY, kind.maxY)), kind.z);
    cloud->setScale(kind.scale);
    cloud->setOpacity(kind.opacity);
    drift(cloud, smallCloudSeconds(), cloud->getContentSize().height / 2);
}

void CloudLayer::addPlainCloud(Vec2 start) {
    drift(addCloud(smallClouds_, start), smallCloudSeconds(), start.y);
}

/// A cloud leaves and comes back out of sight, and takes `seconds` for a whole crossing. A pass of a fixed length,
/// the layer's width and the cloud's, would bring a cloud that starts beyond the right edge only as far as the left
/// edge, and take it away there in full view; so each pass runs until the cloud, scaled as it is, is out of sight.
void CloudLayer::drift(Node* cloud, int seconds, float returnHeight) {
    const float width = cloud->getBoundingBox().size.width;
    const float distance = cloud->getPositionX() + width;
    const float speed = (getContentSize().width + width) / seconds;
    run(cloud, rill::MoveBy::create(distance / speed, Vec2(-distance, 0)), call([=, this] {
            cloud->setPosition(getContentSize().width, returnHeight);
            drift(cloud, seconds, returnHeight);
        }));
}

void CloudLayer::nowAndThen(std::string_view key, Callback addAnother) {
    constexpr float kSeconds = 10;
    schedule(
        [this, addAnother = std::move(addAnother)](float) {
            // The clouds are never removed, so their number is held to what one batch holds.
            if (randomInt(0, 100) % 5 == 0 && smallClouds_->getChildrenCount() < kMaxClouds)
                addAnother();
        },
        kSeconds, key);
}

} // namespace bramfin
