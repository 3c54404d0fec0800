#include "game/app/start/CloudLayerForStart.h"

#include "engine/scene/SpriteBatchNode.h"
#include "game/base/RandManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {
namespace {

constexpr std::string_view kLargeCloud = "images/start_bg_cloud_l.png";
constexpr std::string_view kSmallCloud = "images/start_bg_cloud_s.png";
constexpr int kMostClouds = 29;

int roll(int min, int max) {
    return RandManager::getInstance()->getRandomInt(min, max);
}

} // namespace

bool CloudLayerForStart::init(Size size) {
    if (!Layer::init())
        return false;
    setContentSize(size);
    largeClouds_ = place(this, rill::SpriteBatchNode::create(kLargeCloud, kMostClouds), {});
    smallClouds_ = place(this, rill::SpriteBatchNode::create(kSmallCloud, kMostClouds), {});

    Sprite* bank = sprite(kLargeCloud);
    drift(place(largeClouds_, bank, {280, bank->getContentSize().height / 2 - 30}, anchor::kLeft, 2), roll(160, 260));
    addSmallCloud({300, 400});
    addSmallCloud({200, 300});
    schedule(
        [this, size](float) {
            // A cloud drifts for ever, so the sky takes no more than its batch was made for: one comes about every
            // 50 s, and a title left open for an afternoon would otherwise fill its sky with some 300.
            if (roll(0, 100) % 5 == 0 && smallClouds_->getChildrenCount() < kMostClouds)
                addSmallCloud({size.width + 100, static_cast<float>(roll(300, 400))});
        },
        10, "add_small_cloud_mid");
    return true;
}

void CloudLayerForStart::addSmallCloud(Vec2 position) {
    Sprite* cloud = place(smallClouds_, sprite(kSmallCloud), position, anchor::kLeft, 1);
    cloud->setOpacity(230);
    drift(cloud, roll(80, 130));
}

void CloudLayerForStart::drift(Sprite* cloud, int seconds) {
    // A cloud keeps the speed of a pass of the sky and its own width, and comes back in at the sky's width and its
    // own only once it is out of sight: a pass of that length from there would end with the cloud whole at x 0.
    const float width = cloud->getContentSize().width;
    const float speed = (getContentSize().width + width) / static_cast<float>(seconds);
    cloud->schedule(
        [this, cloud, width, speed](float elapsed) {
            const float x = cloud->getPositionX() - speed * elapsed;
            cloud->setPositionX(x < -width ? getContentSize().width + width : x);
        },
        "drift");
}

} // namespace bramfin
