#pragma once

#include "engine/core/RefPtr.h"
#include "engine/math/Vec2.h"

namespace rill {

class LabelAtlas;
class Renderer;
class TextureCache;

/// Three lines over the scene: the vertices and the draw calls of this frame, and the frame rate beside the seconds
/// that a frame's own work takes. It brings its own font, so it needs no resource.
class StatsDisplay {
public:
    explicit StatsDisplay(TextureCache& textures);
    ~StatsDisplay();

    /// Queues the lines, upwards from `origin`, once the scene has been rendered.
    void drawStats(Renderer& renderer, float deltaTime, Vec2 origin);

    /// Takes the time from the start of a frame until it was presented.
    void updateSecondsPerFrame(float seconds);

private:
    RefPtr<LabelAtlas> frameRate_;
    RefPtr<LabelAtlas> drawCalls_;
    RefPtr<LabelAtlas> vertices_;
    float smoothedDeltaTime_ = 0.016f;
    float secondsPerFrame_ = 0;
    float sinceRefresh_ = 0;
    std::size_t shownDrawCalls_ = 0;
    std::size_t shownVertices_ = 0;
};

} // namespace rill
