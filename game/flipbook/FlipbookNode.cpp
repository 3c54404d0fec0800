/*
 * Plays an animation as a scene node: init fetches the shared definition and gives it to the
 * handler, playSection chooses what runs, and update moves the handler on and tells the listener.
 * The play state gates both halves of the work, since update advances only while Playing and draw
 * shows something only while Playing or Paused. Drawing takes two steps: draw queues a command,
 * and onDraw later turns the handler's current objects into triangles, gathered in batch_ for as
 * long as the texture stays the same.
 */
#include "game/flipbook/FlipbookNode.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Camera.h"
#include "game/flipbook/FlipbookDefCache.h"
#include "game/flipbook/FlipbookSprite.h"
#include "game/flipbook/Outline.h"

#include <algorithm>

namespace bramfin::Flipbook {

namespace {

// One handler serves all nodes. It is empty until set, so playSection tests it before the call.
FlipbookNode::MissingLabelHandler missingLabelHandler;

// Moves the corners in the plane only; each keeps its z and its place in the texture.
void TransformQuad(Outline& outline, const FlipbookMatrix3& matrix) {
    for (auto& corner : outline.corners()) {
        const rill::Vec2 point = matrix.apply({corner.vertices.x, corner.vertices.y});
        corner.vertices = {point.x, point.y, corner.vertices.z};
    }
}

} // namespace

void FlipbookNode::setMissingLabelHandler(MissingLabelHandler handler) {
    missingLabelHandler = std::move(handler);
}

void FlipbookNode::unloadSpriteSheet(std::string_view flbFile) {
    FlipbookDefCache::getInstance().unloadFlipbookMainDef(flbFile);
}

void FlipbookNode::setImageNamePrefix(std::string_view flbFile, std::string_view prefix) {
    FlipbookDefCache::getInstance().setImageNamePrefix(flbFile, prefix);
}

// A failed load returns before any member is changed, so a node that already had an animation
// keeps it. Time events added earlier stay through a second call.
bool FlipbookNode::init(std::string_view flbFile, int id, FlipbookNodeListener* listener) {
    const auto definition = FlipbookDefCache::getInstance().getFlipbookMainDef(flbFile);
    if (!definition) {
        rill::showMessageBox("Can't load the Flipbook " + std::string(flbFile) + ".", "Error");
        return false;
    }
    handler_ = FlipbookHandler(definition, std::string(flbFile));
    file_ = flbFile;
    id_ = id;
    listener_ = listener;
    playState_ = PlayState::Loaded;
    loop_ = flipX_ = flipY_ = false;

    // The stage is in pixels and the content size in points: a stage 640 wide at a scale factor of
    // 2 gives a content width of 320. addToBatch multiplies the factor back in.
    const rill::Size stage{static_cast<float>(definition->width), static_cast<float>(definition->height)};
    canvasRect_ = {{}, stage};
    setContentSize(stage / director_->getContentScaleFactor());
    setAnchorPoint(rill::anchor::kCenter);
    setGLProgramState(rill::GLProgramState::getOrCreateWithGLProgramName(rill::shader::kPositionTextureColor));
    scheduleUpdate();
    return true;
}

bool FlipbookNode::playSection(std::string_view label, bool loop) {
    if (playState_ == PlayState::Empty || label.empty())
        return false;
    if (!handler_.playAnimSection(label)) {
        if (missingLabelHandler)
            missingLabelHandler(file_, label);
        return false;
    }
    playState_ = PlayState::Playing;
    loop_ = loop;
    // The due list is a fresh copy for each play, and timeEvents_ stays complete. A loop restarts
    // through this method too, so its events are reported again on each round.
    dueTimeEvents_.clear();
    std::ranges::copy_if(timeEvents_, std::back_inserter(dueTimeEvents_),
                         [label](const TimeEvent& event) { return event.label == label; });
    return true;
}

bool FlipbookNode::hasSection(std::string_view label) const {
    return handler_.hasAnimSection(label);
}

void FlipbookNode::pauseSection() {
    playState_ = PlayState::Paused;
}

// An event added while its section is already playing waits for the next playSection, which is
// what fills the due list.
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
    const bool ended = handler_.advanceAnimFrame(delta * speed_);
    // Copied before any listener is called, because a listener may play another section and so
    // change what the handler returns.
    const std::string label = ended ? handler_.getSection().label : "";
    reportTimeEvents();
    if (!ended)
        return;
    // Restarts only if the time event's listener has not moved on to another section. The restart
    // comes before onSectionEnded, so a section that the listener plays there replaces the loop.
    if (loop_ && handler_.getSection().label == label)
        playSection(label, true);
    if (listener_)
        listener_->onSectionEnded(id_, label);
}

/// Of several events that fall due in one update, only the first is reported.
void FlipbookNode::reportTimeEvents() {
    const auto isDue = [this](const TimeEvent& event) { return event.fraction <= handler_.getSectionProgress(); };
    // The first in the order of adding wins, not the lowest fraction. With events added at 0.5 and
    // then 0.2, and progress at 0.6, the one at 0.5 is reported and both are dropped.
    const auto first = std::ranges::find_if(dueTimeEvents_, isDue);
    if (first == dueTimeEvents_.end())
        return;
    // Copied because the erasure destroys the original. The list is also settled before the
    // listener is told, since the listener may call playSection, which refills it.
    const TimeEvent event = *first;
    std::erase_if(dueTimeEvents_, isDue);
    rill::log("Trigger anim time event: %d, %s, %d", id_, event.label.c_str(), event.id);
    if (listener_)
        listener_->onTimeEvent(id_, event.label, event.id);
}

void FlipbookNode::draw(rill::Renderer* renderer, const rill::Mat4& transform, std::uint32_t flags) {
    const bool inView = isInView(renderer, transform, flags, insideBounds_);
    if ((playState_ != PlayState::Playing && playState_ != PlayState::Paused) || !inView)
        return;
    // The command runs after this method has returned, so the transform is kept in a member, as is
    // the command, of which the renderer gets only the address.
    drawTransform_ = transform;
    command_.init(globalZOrder_, transform, flags);
    command_.func = [this] { onDraw(); };
    renderer->addCommand(&command_);
}

void FlipbookNode::onDraw() {
    glProgramState_->apply(drawTransform_);
    const rill::Texture2D* texture = nullptr;
    for (std::size_t index = 0; index < handler_.getObjectCount(); ++index) {
        const FlipbookObjDrawInfo object = handler_.getObjDrawInfo(index);
        // A sprite whose colour comes out as nothing adds nothing to the picture, whichever way it is blended.
        if (!object.sprite || getVertexColor(object.color) == rill::Color4B{0, 0, 0, 0})
            continue;
        // Objects come from back to front, so they cannot be sorted by texture: sheets A, A, B, A
        // need three batches. The exchange flushes with the old texture while storing the new one.
        // At the first object the old one is null, which is harmless as the batch is still empty.
        if (object.sprite->getTexture() != texture)
            flushBatch(std::exchange(texture, object.sprite->getTexture()));
        addToBatch(object);
    }
    flushBatch(texture);
}

// The texture may be null only while the batch is empty.
void FlipbookNode::flushBatch(const rill::Texture2D* texture) {
    if (batch_.empty())
        return;
    rill::GL::bindTexture2D(texture->getName());
    rill::GL::blendFunc(texture->hasPremultipliedAlpha() ? rill::BlendFunc::ALPHA_PREMULTIPLIED
                                                         : rill::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    director_->getRenderer()->drawVertices(rill::DrawMode::Triangles, batch_);
    batch_.clear();
}

void FlipbookNode::addToBatch(const FlipbookObjDrawInfo& object) {
    const rill::Size stage = contentSize_ * director_->getContentScaleFactor();
    FlipbookMatrix3 matrix = object.matrix;
    matrix.m12 = stage.height - matrix.m12; // The animation's y axis points down.

    // Cropping comes before mirroring, so the canvas rectangle always refers to the unmirrored
    // picture.
    Outline outline(object.sprite->getQuad());
    TransformQuad(outline, matrix);
    // The canvas rectangle counts y from the top, the outline from the bottom. On a stage 600
    // high, a rectangle from 100 to 300 becomes 300 to 500.
    if (canvasRect_.size != stage)
        outline.crop({{canvasRect_.getMinX(), stage.height - canvasRect_.getMaxY()}, canvasRect_.size});

    const auto corners = outline.corners();
    for (auto& [point, color, texel] : corners) {
        point.x = flipX_ ? stage.width - point.x : point.x;
        point.y = flipY_ ? stage.height - point.y : point.y;
        color = getVertexColor(object.color);
    }
    // A fan round the first corner: four corners give 0, 1, 2 and 0, 2, 3. An outline cropped to
    // nothing adds no triangle.
    for (std::size_t last = 2; last < corners.size(); ++last)
        batch_.insert(batch_.end(), {corners[0], corners[last - 1], corners[last]});
}

// The node's colour replaces red, green and blue but leaves the animation's alpha. Opacity then
// scales all four channels, rounding down: 200 at opacity 128 gives 100. At opacity 0 all are 0,
// and onDraw skips the object.
rill::Color4B FlipbookNode::getVertexColor(FlipbookColor color) const {
    if (useNodeColor_)
        color = {displayedColor_.r, displayedColor_.g, displayedColor_.b, color.alpha};
    const auto faded = [this](int channel) { return static_cast<std::uint8_t>(channel * displayedOpacity_ / 255); };
    return {faded(color.red), faded(color.green), faded(color.blue), faded(color.alpha)};
}

} // namespace bramfin::Flipbook
