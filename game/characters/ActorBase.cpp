#include "game/characters/ActorBase.h"

#include "engine/director/Director.h"
#include "engine/events/EventTouch.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/DrawNode.h"
#include "game/base/LayoutFile.h"
#include "game/base/TouchHandlers.h"

#include <cmath>

namespace bramfin {

namespace {

constexpr int kNodeId = 1;
constexpr int kShadowZOrder = -1;
/// How far a finger may stray, across and along added up, and still tap.
constexpr float kTapSlack = 10;

} // namespace

ActorBase::ActorBase()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      screenCenter_(visibleOrigin_ + rill::Vec2(visibleSize_.width, visibleSize_.height) * 0.5f) {}

ActorBase::~ActorBase() = default;

bool ActorBase::loadAnimation(std::string_view flbFile) {
    return FlipbookNode::init(flbFile, kNodeId, this);
}

bool ActorBase::initWaiting(std::string_view name) {
    if (!loadAnimation("animations/actors/" + std::string(name) + ".flb"))
        return false;
    playAnimation("wait", true);
    return true;
}

// Playing

void ActorBase::playAnimation(std::string_view label, bool loop) {
    play(label, loop);
}

void ActorBase::playAnimation(std::string_view label, std::function<void()> onEnd) {
    callbacks_.push_back(std::move(onEnd));
    labels_.emplace_back(label);
    play(label, false);
}

void ActorBase::play(std::string_view label, bool loop) {
    currentLabel_ = label;
    playSection(currentLabel_, loop);
    updateShadow(currentLabel_);
}

void ActorBase::onSectionEnded(int /*nodeId*/, const std::string& label) {
    onAnimationEnded(label);
}

void ActorBase::onAnimationEnded(const std::string& label) {
    if (callbacks_.empty() || labels_.empty())
        return;
    std::function<void()> taken;
    if (labels_.front() == label)
        taken = std::move(callbacks_.front());
    callbacks_.erase(callbacks_.begin());
    labels_.erase(labels_.begin());
    if (taken)
        taken();
}

// Looks

void ActorBase::setFlipped(bool flip) {
    setFlipX(flip);
    if (shadow_)
        updateShadow(currentLabel_);
}

void ActorBase::setColor(const rill::Color3B& color) {
    const std::string source = rill::FileUtils::getInstance()->getStringFromFile("shaders/one-color.fsh");
    auto* program = rill::GLProgram::createWithByteArrays(rill::shader::kPositionTextureVert, source);
    if (!program)
        return;
    // A state of its own rather than the program's shared one: the engine keeps shared states, and their programs, for
    // the whole run, and every call builds a new program.
    auto* state = rill::make<rill::GLProgramState>(program);
    const rill::Color4F fill(color);
    state->setUniformVec3("u_changeColor", {fill.r, fill.g, fill.b});
    state->applyUniforms();
    setGLProgramState(state);
}

void ActorBase::setScale(float scale) {
    setAntiAlias(true);
    FlipbookNode::setScale(scale);
}

void ActorBase::setRotation(float degrees) {
    setAntiAlias(true);
    FlipbookNode::setRotation(degrees);
}

// The shadow

/// A file that is missing or is no JSON object leaves the actor without a shape to cast, so its shadow stays empty,
/// rather than stopping the program with the reader's type error.
void ActorBase::loadCharacterJson(std::string_view path) {
    characterJson_ = LayoutFile::load(path);
    shadowOn_ = shadowAvailable_ = true;
}

/// A label's entry stands in place of the default one as a whole.
ActorBase::ShadowShape ActorBase::getShadowShape(std::string_view label) const {
    const LayoutFile shadows = characterJson_["shadow"];
    const LayoutFile own = shadows[std::string(label)];
    const LayoutFile entry = own.isObject() ? own : shadows["default"];
    const auto number = [&](const char* key) { return std::trunc(entry[key].number()); };
    return {{number("x"), number("y")}, {number("w"), number("h")}};
}

void ActorBase::showShadow() {
    if (!shadowAvailable_)
        return;
    shadowOn_ = true;
    updateShadow(currentLabel_);
}

void ActorBase::removeShadow() {
    if (shadow_)
        shadow_->removeFromParent();
    shadow_.reset();
    shadowOn_ = pinned_ = false;
}

void ActorBase::pinShadowToGround() {
    // A shadow that is on but not yet drawn, before the first label, has no ground to keep.
    if (!shadow_)
        return;
    pinned_ = true;
    pinnedShadowY_ = shadow_->getPositionY();
    pinnedNodeY_ = getPositionY();
}

rill::Node* ActorBase::createShadow(std::string_view label, float alpha) {
    if (alpha == kShadowAlpha && isCascadeOpacityEnabled())
        alpha = static_cast<float>(getOpacity()) / 255 * kShadowAlpha;
    const auto [center, size] = getShadowShape(label);
    auto* shadow = rill::DrawNode::create();
    shadow->setAnchorPoint(rill::anchor::kCenter);
    shadow->setPosition(isFlipX() ? contentSize_.width - center.x : center.x, center.y);
    // A shadow of no width would be stretched without end to its height.
    if (size.width > 0) {
        shadow->drawDot({}, std::trunc(size.width / 2), {0, 0, 0, alpha});
        shadow->setScaleY(size.height / size.width);
    }
    return shadow;
}

void ActorBase::updateShadow(std::string_view label, float alpha) {
    if (!shadowOn_)
        return;
    rill::Node* shadow = createShadow(label, alpha);
    if (shadow_) {
        if (pinned_)
            shadow->setPosition(shadow_->getPosition());
        shadow_->removeFromParent();
    }
    shadow_ = shadow;
    addChild(shadow, kShadowZOrder);
}

void ActorBase::setOpacity(std::uint8_t opacity) {
    FlipbookNode::setOpacity(opacity);
    if (shadowOn_ && shadow_ && isCascadeOpacityEnabled())
        updateShadow(currentLabel_, static_cast<float>(opacity) / 255 * kShadowAlpha);
}

void ActorBase::setPosition(float x, float y) {
    FlipbookNode::setPosition(x, y);
    // Flattened to nothing, the actor has no height to measure the shadow's fall in.
    if (pinned_ && getScaleY() != 0)
        shadow_->setPositionY((pinnedNodeY_ - y) / getScaleY() + pinnedShadowY_);
}

// Touches

void ActorBase::onEnter() {
    FlipbookNode::onEnter();
    if (!touchListener_)
        touchListener_ = connectTouchHandlers(this, swallowTouches_);
}

bool ActorBase::onTouchBegan(rill::Touch* touch, rill::Event* /*event*/) {
    const rill::Vec2 point = parent_->convertTouchToNodeSpace(touch);
    if (!getBoundingBox().containsPoint(point))
        return false;
    touchStart_ = point;
    touched_ = true;
    return true;
}

void ActorBase::onTouchMoved(rill::Touch* touch, rill::Event* /*event*/) {
    const rill::Vec2 strayed = parent_->convertTouchToNodeSpace(touch) - touchStart_;
    if (std::abs(strayed.x) + std::abs(strayed.y) > kTapSlack)
        touched_ = false;
}

void ActorBase::onTouchEnded(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    touched_ = false;
}

void ActorBase::onTouchCancelled(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    touched_ = false;
}

} // namespace bramfin
