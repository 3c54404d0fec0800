#pragma once

#include "engine/scene/Scene.h"

namespace rill {

/// A scene that runs between two others, draws both, and at the end has the incoming one replace it.
///
/// The incoming scene enters as the transition begins and the outgoing one exits as it ends. In between no event is
/// dispatched, custom events included. A subclass starts its animation in `onEnter` and ends it with `finish`.
class TransitionScene : public Scene {
public:
    /// Leads from the running scene, or the one that a running transition brings in, to `scene`. False where that
    /// is null or the same.
    bool initWithDuration(float seconds, Scene* scene);

    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return duration_; }

    void hideOutShowIn();
    /// Undoes what the animation did to both scenes, and hands over on the next frame.
    void finish();
    /// Ends at once with the incoming scene running, for the director to leave it for yet another.
    void cutShort();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    /// Decides which of the two scenes is drawn over the other.
    virtual void sceneOrder() { inSceneOnTop_ = true; }

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    bool inSceneOnTop_ = false;

private:
    void setNewScene(float delta);

    bool sendCleanupToScene_ = false;
};

} // namespace rill
