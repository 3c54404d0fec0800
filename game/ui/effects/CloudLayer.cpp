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

namespace {

constexpr CloudLayer::Kind kMid{1, 100, 300, 1, 230};
constexpr CloudLayer::Kind kSmall{0, 300, 400, 0.6f, 100};
constexpr CloudLayer::Kind kBig{0, 50, 200, 1.4f, 80};

} // namespace

bool CloudLayer::init(Size size, std::string_view smallImage, std::string_view largeImage, Vec2 largeStart) {
    if (!Layer::init())
        return false;
    smallImage_ = smallImage;
    largeImage_ = largeImage;
    setContentSize(size);
    largeClouds_ = addBatch(largeImage);
    smallClouds_ = addBatch(smallImage);
    if (!largeClouds_ || !smallClouds_)
        return false;

    if (largeStart != Vec2::ZERO)
        addLargeCloud(largeStart);
    else
        addLargeCloudRandom();
    const auto anywhere = [size] { return std::trunc(randomFloat(0, size.width)); };
    for (int count = 0; count < 3; ++count)
        addSmallCloudMid(anywhere());
    for (int count = 0; count < 3; ++count)
        addSmallCloudSmall(anywhere());
    for (int count = 0; count < 2; ++count)
        addSmallCloudBig(anywhere());
    const float offstage = std::trunc(size.width + kOffstage);
    nowAndThen("add_small_cloud_small", [this, offstage] { addSmallCloudSmall(offstage); });
    nowAndThen("add_small_cloud_mid", [this, offstage] { addSmallCloudMid(offstage); });
    nowAndThen("add_small_cloud_big", [this, offstage] { addSmallCloudBig(offstage); });
    return true;
}

bool CloudLayer::initOnlySmall(Size size, std::string_view image) {
    if (!Layer::init())
        return false;
    setContentSize(size);
    smallImage_ = image;
    smallClouds_ = addBatch(image);
    if (!smallClouds_)
        return false;

    for (const Vec2 share : {Vec2(0.2f, 0.3f), Vec2(0.5f, 0.8f), Vec2(0.7f, 0.5f), Vec2(0.8f, 0.6f)})
        addSmallCloud(size.at(share), 255);
    nowAndThen("add_small_cloud", [this, size] {
        addSmallCloud({size.width + kOffstage, randomFloat(0.3f * size.height, 0.8f * size.height)}, 255);
    });
    return true;
}

rill::SpriteBatchNode* CloudLayer::addBatch(std::string_view image) {
    auto* batch = rill::SpriteBatchNode::create(image, kMaxClouds);
    return batch ? place(this, batch, {}) : nullptr;
}

void CloudLayer::addLargeCloud(Vec2 start) {
    const float restingHeight = largeClouds_->getTexture()->getContentSize().height / 2;
    drift(addCloud(largeClouds_, start, 2), randomInt(160, 260), restingHeight);
}

void CloudLayer::addLargeCloudRandom() {
    addCloud(largeClouds_, {});
    const float restingHeight = largeClouds_->getTexture()->getContentSize().height / 2;
    addLargeCloud({getContentSize().width / 2 + randomInt(100, 300), restingHeight});
}

void CloudLayer::addSmallCloudMid(float x) {
    addSmallCloudOfKind(kMid, x);
}

void CloudLayer::addSmallCloudSmall(float x) {
    addSmallCloudOfKind(kSmall, x);
}

void CloudLayer::addSmallCloudBig(float x) {
    addSmallCloudOfKind(kBig, x);
}

void CloudLayer::addSmallCloudOfKind(const Kind& kind, float x) {
    Sprite* cloud = addCloud(smallClouds_, Vec2(x, randomInt(kind.minY, kind.maxY)), kind.z);
    cloud->setScale(kind.scale);
    cloud->setOpacity(kind.opacity);
    drift(cloud, smallCloudSeconds(), cloud->getContentSize().height / 2);
}

void CloudLayer::addSmallCloud(Vec2 start, std::uint8_t opacity) {
    Sprite* cloud = addCloud(smallClouds_, start);
    cloud->setOpacity(opacity);
    drift(cloud, smallCloudSeconds(), start.y);
}

/// A cloud goes the layer's width and its own in `seconds`, and comes back a cloud's width beyond the right edge. A
/// pass of that fixed length would take a cloud that starts there only as far as the left edge, and take it away in
/// full view; so each pass runs until the cloud, scaled as it is, is out of sight.
void CloudLayer::drift(Node* cloud, int seconds, float returnHeight) {
    const float width = cloud->getContentSize().width;
    const float distance = cloud->getPositionX() + cloud->getBoundingBox().size.width;
    const float speed = (getContentSize().width + width) / static_cast<float>(seconds);
    run(cloud, rill::MoveBy::create(distance / speed, Vec2(-distance, 0)), call([=, this] {
            cloud->setPosition(getContentSize().width + width, returnHeight);
            drift(cloud, seconds, returnHeight);
        }));
}

void CloudLayer::nowAndThen(std::string_view key, Callback addAnother) {
    constexpr float kSeconds = 10;
    schedule(
        [this, addAnother = std::move(addAnother)](float) {
            // The clouds are never removed, so their number is held to what one batch first holds: one comes about
            // every 50 s, and a pond left open for an afternoon would otherwise fill its sky with some 300.
            if (randomInt(0, 100) % 5 == 0 && smallClouds_->getChildrenCount() < kMaxClouds)
                addAnother();
        },
        kSeconds, key);
}

} // namespace bramfin
