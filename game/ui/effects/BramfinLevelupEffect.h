#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string_view>

namespace rill {
class Label;
class Sprite;
} // namespace rill

namespace bramfin {

/// A burst of light on a node, with the power-up sound. All of it is added to that node and removes itself.
class BramfinLevelupEffect : public rill::Node {
public:
    /// `alpha`, from 0 to 1, is how opaque it gets.
    static BramfinLevelupEffect* create(Node* target, bool showText, float alpha = 1) {
        return rill::make<BramfinLevelupEffect>(&BramfinLevelupEffect::initWithParent, target, showText, alpha);
    }
    bool initWithParent(Node* target, bool showText, float alpha);

    /// Where the words must stay, in the scene's space: the visible part of the screen unless a screen says less. Where
    /// there is no room above the target they go below it, as words cut by the edge of the screen could not be read.
    void setTextRoom(const rill::Rect& room) { textRoom_ = room; }

    void startEffect();

private:
    struct Glint;

    rill::Sprite* addLight(std::string_view file, rill::Vec2 offset = {}, int z = 0);
    void burst();
    void addRays();
    void addText();
    void addGlint(const Glint& glint, std::string_view file, float fadeSeconds);

    rill::Vec2 textFoot(const rill::Label* words, float rise) const;

    Node* target_ = nullptr;
    rill::Vec2 center_;
    int showText_ = 0;
    rill::Sprite* circle_ = nullptr;
    rill::Sprite* block_ = nullptr;
    std::uint8_t peakOpacity_ = 255;
    std::optional<rill::Rect> textRoom_;
};

} // namespace bramfin
