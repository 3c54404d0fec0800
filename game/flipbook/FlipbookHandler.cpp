#include "game/flipbook/FlipbookHandler.h"

#include "game/flipbook/FlipbookDefCache.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace bramfin::Flipbook {

namespace {

float blend(float from, float to, float t) {
    return (1 - t) * from + t * to;
}

/// Element by element: between neighbouring frames that is as good as taking the rotation apart.
FlipbookMatrix3 blend(const FlipbookMatrix3& a, const FlipbookMatrix3& b, float t) {
    return {blend(a.m00, b.m00, t), blend(a.m01, b.m01, t), blend(a.m02, b.m02, t),
            blend(a.m10, b.m10, t), blend(a.m11, b.m11, t), blend(a.m12, b.m12, t)};
}

FlipbookColor blend(FlipbookColor a, FlipbookColor b, float t) {
    const auto channel = [t](float from, float to) { return static_cast<std::uint8_t>(blend(from, to, t)); };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue), channel(a.alpha, b.alpha)};
}

/// The object in another frame, provided that it shows the same image there.
const FlipbookObject* findAgain(const FlipbookObject& object, const std::vector<FlipbookObject>& frame) {
    const auto found = std::ranges::lower_bound(frame, object.number, {}, &FlipbookObject::number);
    return found != frame.end() && found->number == object.number && found->image == object.image ? &*found : nullptr;
}

} // namespace

FlipbookHandler::FlipbookHandler(std::shared_ptr<const FlipbookMainDef> definition, std::string fileKey)
    : definition_(std::move(definition)), fileKey_(std::move(fileKey)), valid_(definition_ != nullptr) {
    if (definition_) {
        frameRate_ = static_cast<float>(definition_->frameRate);
        width_ = static_cast<float>(definition_->width);
        height_ = static_cast<float>(definition_->height);
    }
}

bool FlipbookHandler::playAnimSection(std::string_view label) {
    const FlipbookSection* section = definition_ ? definition_->findSection(label) : nullptr;
    valid_ = section != nullptr;
    if (section) {
        section_ = *section;
        currentFrame_ = static_cast<float>(section->firstFrame);
    }
    return valid_;
}

bool FlipbookHandler::advanceAnimFrame(float seconds) {
    // Time that runs backwards would take the position below the section, and past the first frame.
    if (!valid_ || seconds <= 0)
        return false;
    const float shown = std::trunc(currentFrame_);
    const auto last = static_cast<float>(section_.lastFrame);
    currentFrame_ += seconds * frameRate_;
    if (std::trunc(currentFrame_) == shown || currentFrame_ < last)
        return false;
    currentFrame_ = last;
    return true;
}

/// A section of one frame counts as played through, and the progress never passes the end of the section.
float FlipbookHandler::getSectionProgress() const {
    const auto length = static_cast<float>(section_.lastFrame - section_.firstFrame);
    return length > 0 ? std::min(1.f, (currentFrame_ - static_cast<float>(section_.firstFrame)) / length) : 1;
}

std::size_t FlipbookHandler::getObjectCount() const {
    return valid_ ? definition_->frames[static_cast<std::size_t>(currentFrame_)].size() : 0;
}

FlipbookObjDrawInfo FlipbookHandler::getObjDrawInfo(std::size_t index) const {
    const auto frame = static_cast<std::size_t>(currentFrame_);
    const FlipbookObject& object = definition_->frames[frame][index];
    const FlipbookImage& image = definition_->images[static_cast<std::size_t>(object.image)];
    FlipbookObjDrawInfo info{image.sprite.get(), object.matrix, object.color};

    // The position runs on within a section's last frame. Blending there would twitch towards the next section.
    const bool hasNext = frame < static_cast<std::size_t>(section_.lastFrame);
    if (const FlipbookObject* next = hasNext ? findAgain(object, definition_->frames[frame + 1]) : nullptr) {
        const float t = currentFrame_ - static_cast<float>(frame);
        info.matrix = blend(object.matrix, next->matrix, t);
        info.color = blend(object.color, next->color, t);
    }
    const FlipbookMatrix3 fromCenter{.m02 = static_cast<float>(image.width) / 2,
                                     .m12 = static_cast<float>(image.height) / 2};
    info.matrix = info.matrix * image.matrix * fromCenter;
    return info;
}

namespace {

struct Iteration {
    std::size_t next = 0;
    bool active = false;
};

Iteration iteration;

} // namespace

bool InitAnimHandler(FlipbookHandler& handler, std::string_view flbPath) {
    handler = FlipbookHandler(FlipbookDefCache::getInstance().getFlipbookMainDef(flbPath), std::string(flbPath));
    return handler.isValid();
}

bool PlayAnimSection(FlipbookHandler& handler, std::string_view label) {
    return handler.playAnimSection(label);
}

bool HasAnimSection(std::string_view flbPath, std::string_view label) {
    const auto definition = FlipbookDefCache::getInstance().getFlipbookMainDef(flbPath);
    return definition && definition->findSection(label);
}

void AdvanceAnimFrame(FlipbookHandler& handler, float seconds, bool& ended) {
    const float shown = std::trunc(handler.getCurrentFrame());
    if (handler.advanceAnimFrame(seconds))
        ended = true;
    else if (std::trunc(handler.getCurrentFrame()) != shown)
        ended = false;
}

void BeginIterateAnimObjDrawInfo() {
    iteration = {0, true};
}

bool IterateAnimObjDrawInfo(const FlipbookHandler& handler, FlipbookObjDrawInfo& record) {
    assert(iteration.active && "Forgot to call BeginIterateAnimObjDrawInfo?");
    assert(handler.isValid() && "The Animation handler is not valid.");
    // A valid handler holds its definition, so none has to be found again here: an unloading cannot take it away.
    if (!handler.isValid() || iteration.next >= handler.getObjectCount()) {
        iteration.active = false;
        return false;
    }
    record = handler.getObjDrawInfo(iteration.next++);
    return true;
}

} // namespace bramfin::Flipbook
