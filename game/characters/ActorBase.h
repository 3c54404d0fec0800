#pragma once

#include "game/base/LayoutFile.h"
#include "game/flipbook/FlipbookNode.h"

#include <vector>

namespace rill {
class Event;
class EventListenerTouchOneByOne;
} // namespace rill

namespace bramfin {

/// The base of every animated character and prop: an animation that can be tapped, calls back when a label has
/// played, and casts a shadow.
class ActorBase : public Flipbook::FlipbookNode, public Flipbook::FlipbookNodeListener {
public:
    /// How dark a shadow is, from 0 to 1.
    static constexpr float kShadowAlpha = 0.1f;

    ActorBase();
    /// Requests still waiting are dropped unanswered.
    ~ActorBase() override;

    /// Null where the file cannot be loaded. Nothing shows until a label is played.
    static ActorBase* create(std::string_view flbFile) {
        return rill::make<ActorBase>(&ActorBase::loadAnimation, flbFile);
    }
    bool loadAnimation(std::string_view flbFile);

    // Touches. To act on a tap, override `onTouchEnded`, ask `isTouched`, and then call the inherited function.

    virtual bool onTouchBegan(rill::Touch* touch, rill::Event* event);
    virtual void onTouchMoved(rill::Touch* touch, rill::Event* event);
    virtual void onTouchEnded(rill::Touch* touch, rill::Event* event);
    virtual void onTouchCancelled(rill::Touch* touch, rill::Event* event);
    virtual bool isSwallowTouches() const { return swallowTouches_; }
    /// Counts only before the actor first enters a scene.
    virtual void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    /// Whether a finger came down on the actor and has stayed where it was.
    bool isTouched() const { return touched_; }

    // Playing.

    virtual void playAnimation(std::string_view label, bool loop);
    /// Plays a label once. Requests are answered in order, one for each end of a section, and a request whose label is
    /// not the one that ended is dropped.
    virtual void playAnimation(std::string_view label, std::function<void()> onEnd);
    /// Keeps a lambda without captures from being taken for the loop flag.
    template <std::invocable OnEnd>
    void playAnimation(std::string_view label, OnEnd onEnd) {
        playAnimation(label, std::function<void()>(std::move(onEnd)));
    }
    /// Mirrors the picture and its shadow.
    virtual void setFlipped(bool flip);
    virtual void onAnimationEnded(const std::string& label);
    virtual const std::string& getCurrentLabel() const { return currentLabel_; }
    /// Plays nothing.
    virtual void setCurrentLabel(std::string_view label) { currentLabel_ = label; }

    // The shadow: an ellipse for each label, given by a layout file of "json/swf/".

    /// A new shadow, placed in the actor's space and not yet added to anything.
    virtual rill::Node* createShadow(std::string_view label, float alpha = kShadowAlpha);
    virtual void updateShadow(std::string_view label, float alpha = kShadowAlpha);

    /// Switches the shadow on; it appears with the next label played.
    void loadCharacterJson(std::string_view path);
    void showShadow();
    void removeShadow();
    /// Keeps the shadow on the ground while the actor moves up and down.
    void pinShadowToGround();
    void unpinShadow() { pinned_ = false; }
    /// Null while there is none.
    rill::Node* getShadow() const { return shadow_; }

    /// Called by the talk scenes on the character that speaks; it leaves the character where it stands among its
    /// siblings.
    void bringForward() {}
    /// Runs the callback at once, without waiting for the label that plays.
    void waitCurrentAnimation(const std::function<void()>& callback) {
        if (callback)
            callback();
    }

    void setAntiAlias(bool on) { setSpriteSheetAntiAlias(on); }

    /// Scaling or rotating an actor switches its textures to linear filtering.
    using Node::setScale;
    void setScale(float scale) override;
    void setPosition(const rill::Vec2& position) override { setPosition(position.x, position.y); }
    void setPosition(float x, float y) override;
    void setRotation(float degrees) override;
    void onEnter() override;
    /// The shadow fades along only where opacity cascades.
    void setOpacity(std::uint8_t opacity) override;
    /// Turns the actor into a silhouette of that colour, for good.
    void setColor(const rill::Color3B& color) override;

    void onSectionEnded(int nodeId, const std::string& label) override;

protected:
    /// Loads "animations/actors/NAME.flb" and loops its "wait".
    bool initWaiting(std::string_view name);

    /// The centre and the size of a label's shadow, as the layout has them.
    struct ShadowShape {
        rill::Vec2 center;
        rill::Size size;
    };
    ShadowShape getShadowShape(std::string_view label) const;

private:
    bool swallowTouches_ = false;
    std::string currentLabel_;
    rill::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool touched_ = false;

protected:
    /// The part of the design that the window showed when the actor was made.
    const rill::Size visibleSize_;
    const rill::Vec2 visibleOrigin_;
    const rill::Vec2 screenCenter_;

private:
    /// The layout file, of which the shadows are read.
    LayoutFile characterJson_;
    bool shadowOn_ = false;
    bool shadowAvailable_ = false;
    rill::RefPtr<rill::Node> shadow_;
    bool pinned_ = false;
    float pinnedShadowY_ = 0;
    float pinnedNodeY_ = 0;
    rill::Vec2 touchStart_;
    /// Requests to hear of a label's end, in step: a callback and the label that it waits for.
    std::vector<std::function<void()>> callbacks_;
    std::vector<std::string> labels_;

    void play(std::string_view label, bool loop);
};

} // namespace bramfin
