#pragma once

#include "engine/scene/Layer.h"

#include <string_view>

namespace rill {
class SpriteBatchNode;
}

namespace bramfin {

/// Clouds that drift from right to left across an area, for as long as it is shown.
class CloudLayer : public rill::Layer {
public:
    static CloudLayer* create(rill::Size size) {
        return createWithImages(size, "images/common_cloud_s.png", "images/common_cloud_l.png", {});
    }

    /// `largeStart` is where the large cloud sets out. The origin leaves that to chance, and adds one that stays put.
    static CloudLayer* createWithImages(rill::Size size, std::string_view smallImage, std::string_view largeImage,
                                        rill::Vec2 largeStart) {
        return rill::make<CloudLayer>(size, smallImage, largeImage, largeStart);
    }

    /// A few clouds of one picture, each of which keeps its height.
    static CloudLayer* createOnlySmall(rill::Size size, std::string_view image) {
        return rill::make<CloudLayer>(&CloudLayer::initOnlySmall, size, image);
    }

    using rill::Layer::init;
    bool init(rill::Size size, std::string_view smallImage, std::string_view largeImage, rill::Vec2 largeStart);
    bool initOnlySmall(rill::Size size, std::string_view image);

private:
    struct Kind;

    rill::SpriteBatchNode* addBatch(std::string_view image);
    void addLargeCloud(rill::SpriteBatchNode* batch, rill::Vec2 start);
    void addSmallCloud(const Kind& kind, float x);
    void addPlainCloud(rill::Vec2 start);
    void drift(Node* cloud, int seconds, float returnHeight);
    void nowAndThen(std::string_view key, std::function<void()> addAnother);

    rill::SpriteBatchNode* smallClouds_ = nullptr;
};

} // namespace bramfin
