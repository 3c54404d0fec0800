#include "game/flipbook/FlipbookNode.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "game/flipbook/FlipbookDefCache.h"
#include "game/flipbook/FlipbookSprite.h"
#include "game/flipbook/Outline.h"

#include <algorithm>

namespace bramfin::Flipbook {

void FlipbookNode::unloadSpriteSheet(std::string_view flbFile) {
    FlipbookDefCache::getInstance().unload(flbFile);
}

void FlipbookNode::setImageNamePrefix(std::string_view flbFile, std::string_view prefix) {
    FlipbookDefCache::getInstance().setImageNamePrefix(flbFile, prefix);
}

bool FlipbookNode::init(std::string_view flbFile, int id, FlipbookNodeListener* listener) {
    const auto definition = FlipbookDefCache::getInstance().get(flbFile);
    if (!definition) {
        rill::showMessageBox("Can't load the Flipbook " + std::string(flbFile) + ".", "Error");
        return false;
    }
    handler_ = FlipbookHandler(definition);
    id_ = id;
    listener_ = listener;
    playState_ = PlayState::Loaded;
    loop_ = flipX_ = flipY_ = false;

    const rill::Size stage{static_cast<float>(definition->width), static_cast<float>(definition->height)};
    canvasRect_ = {{}, stage};
    setContentSize(stage / director_->getContentScaleFactor());
    setAnchorPoint(rill::anchor::kCenter);
    setGLProgramState(rill::GLProgramState::getOrCreateWithGLProgramName(rill::shader::kPositionTextureColorNoMVP));
    scheduleUpdate();
    return true;
}

bool FlipbookNode::playSection(std::string_view label, bool loop) {
    if (playState_ == PlayState::Empty || label.empty() || !handler_.playAnimSection(label))
        return false;
    playState_ = PlayState::Playing;
    loop_ = loop;
    dueTimeEvents_.clear();
    std::ranges::copy_if(timeEvents_, std::back_inserter(dueTimeEvents_),
                         [label](const TimeEvent& event) { return event.label == label; });
    return true;
}

bool FlipbookNode::hasSection(std::string_view label) const {
    return handler_.getDefinition() && handler_.getDefinition()->findSection(label);
}

void FlipbookNode::pauseSection() {
    if (playState_ == PlayState::Playing)
        playState_ = PlayState::Paused;
}

void FlipbookNode::addTimeEvent(std::string_view label, float fraction, int eventId) {
    timeEvents_.push_back({std::string(label), fraction, eventId});
}

void FlipbookNode::setSpriteSheetAntiAlias(bool on) {
    if (!handler_.getDefinition())
        return;
    for (const FlipbookImage& image : handler_.getDefinition()->images) {
        if (image.sprite && on)
            image.sprite->getTexture()->setAntiAliasTexParameters();
        else if (image.sprite)
            image.sprite->getTexture()->setAliasTexParameters();
    }
}

void FlipbookNode::update(float delta) {
    // The listener may take the node out of the scene.
    const rill::RefPtr<FlipbookNode> self = this;
    Node::update(delta);
    if (playState_ != PlayState::Playing)
        return;
    const bool ended = handler_.advanceAnimFrame(delta);
    const std::string label = ended ? handler_.getSection().label : "";
    reportTimeEvents();
    if (!ended)
        return;
    if (loop_ && handler_.getSection().label == label)
        playSection(label, true);
    if (listener_)
        listener_->onSectionEnded(id_, label);
}

/// Of several events that fall due in one update, only the first is reported.
void FlipbookNode::reportTimeEvents() {
    const auto isDue = [this](const TimeEvent& event) { return event.fraction <= handler_.getSectionProgress(); };
    const auto first = std::ranges::find_if(dueTimeEvents_, isDue);
    if (first == dueTimeEvents_.end())
        return;
    const TimeEvent event = *first;
    std::erase_if(dueTimeEvents_, isDue);
    rill::log("Trigger anim time event: %d, %s, %d", id_, event.label.c_str(), event.id);
    if (listener_)
        listener_->onTimeEvent(id_, event.label, event.id);
}

void FlipbookNode::draw(rill::Renderer* renderer, const rill::Mat4& transform, std::uint32_t flags) {
    if (playState_ != PlayState::Playing && playState_ != PlayState::Paused)
        return;
    if (!renderer->checkVisibility(transform, contentSize_))
        return;
    buildMesh();
    for (Run& run : runs_) {
        const auto blend = run.texture->hasPremultipliedAlpha() ? rill::BlendFunc::ALPHA_PREMULTIPLIED
                                                                : rill::BlendFunc::ALPHA_NON_PREMULTIPLIED;
        run.command.init(globalZOrder_, run.texture->getName(), glProgramState_, blend,
                         {&vertices_[run.firstVertex], &indices_[run.firstIndex], run.vertexCount, run.indexCount},
                         transform, flags);
        renderer->addCommand(&run.command);
    }
}

void FlipbookNode::buildMesh() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    for (std::size_t index = 0; index < handler_.getObjectCount(); ++index) {
        const FlipbookObjDrawInfo object = handler_.getObjDrawInfo(index);
        if (object.sprite && object.color != FlipbookColor{0, 0, 0, 0})
            addToMesh(object);
    }
}

void FlipbookNode::addToMesh(const FlipbookObjDrawInfo& object) {
    const rill::Size stage = contentSize_ * director_->getContentScaleFactor();
    FlipbookMatrix3 matrix = object.matrix;
    matrix.m12 = stage.height - matrix.m12; // The animation's y axis points down.

    Outline outline(object.sprite->getQuad());
    for (auto& corner : outline.corners()) {
        const rill::Vec2 point = matrix.apply({corner.vertices.x, corner.vertices.y});
        corner.vertices = {point.x, point.y, 0};
    }
    if (canvasRect_.size != stage)
        outline.crop({{canvasRect_.getMinX(), stage.height - canvasRect_.getMaxY()}, canvasRect_.size});
    const int cornerCount = static_cast<int>(outline.corners().size());
    if (cornerCount < 3)
        return;

    // A frame has 2048 objects at most, so a run always fits one draw call.
    if (runs_.empty() || runs_.back().texture != object.sprite->getTexture())
        runs_.push_back({object.sprite->getTexture(), vertices_.size(), indices_.size(), 0, 0, {}});
    Run& run = runs_.back();
    for (int corner = 2; corner < cornerCount; ++corner) {
        for (const int fanned : {0, corner - 1, corner})
            indices_.push_back(static_cast<std::uint16_t>(run.vertexCount + fanned));
        run.indexCount += 3;
    }
    run.vertexCount += cornerCount;

    const rill::Color4B color = getVertexColor(object.color);
    for (const auto& [point, white, texel] : outline.corners()) {
        const float x = flipX_ ? stage.width - point.x : point.x;
        const float y = flipY_ ? stage.height - point.y : point.y;
        vertices_.push_back({{x, y, 0}, color, texel});
    }
}

rill::Color4B FlipbookNode::getVertexColor(FlipbookColor color) const {
    if (useNodeColor_)
        color = {displayedColor_.r, displayedColor_.g, displayedColor_.b, color.alpha};
    const auto faded = [this](int channel) { return static_cast<std::uint8_t>(channel * displayedOpacity_ / 255); };
    return {faded(color.red), faded(color.green), faded(color.blue), faded(color.alpha)};
}

} // namespace bramfin::Flipbook
