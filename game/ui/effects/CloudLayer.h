#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>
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
    virtual bool init(rill::Size size, std::string_view smallImage, std::string_view largeImage, rill::Vec2 largeStart);
    virtual bool initOnlySmall(rill::Size size, std::string_view image);

    /// How one of the small picture's kinds is drawn.
    struct Kind;

private:
    rill::SpriteBatchNode* addBatch(std::string_view image);
    void addLargeCloud(rill::Vec2 start);
    /// One that stays at the origin, and one that sets out from a point drawn near the middle.
    void addLargeCloudRandom();
    void addSmallCloudMid(float x);
    void addSmallCloudSmall(float x);
    void addSmallCloudBig(float x);
    void addSmallCloudOfKind(const Kind& kind, float x);
    /// Of the small picture at its own size, coming back at its own height.
    void addSmallCloud(rill::Vec2 start, std::uint8_t opacity);
    void drift(Node* cloud, int seconds, float returnHeight);
    void nowAndThen(std::string_view key, std::function<void()> addAnother);

    std::string smallImage_;
    std::string largeImage_;
    rill::SpriteBatchNode* largeClouds_ = nullptr;
    rill::SpriteBatchNode* smallClouds_ = nullptr;
};

} // namespace bramfin
