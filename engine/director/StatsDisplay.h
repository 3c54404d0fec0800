#pragma once

#include "engine/core/RefPtr.h"
#include "engine/math/Vec2.h"

#include <array>
#include <cstddef>
#include <string>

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

    /// Has the next frame build the lines afresh, keeping their texts, where the view then puts its lower left corner.
    void markForRebuilding() { rebuild_ = true; }

    /// Queues the lines, upwards from `origin`, once the scene has been rendered.
    void drawStats(Renderer& renderer, float deltaTime, Vec2 origin);

    /// Takes the time from the start of a frame until it was presented.
    void updateSecondsPerFrame(float seconds);

    /// The texts shown, from the frame rate down to the vertices. Empty before the first frame.
    std::array<std::string, 3> getTexts() const;

private:
    void createStatsLabels(Vec2 origin);

    TextureCache& textures_;
    RefPtr<LabelAtlas> frameRate_;
    RefPtr<LabelAtlas> drawCalls_;
    RefPtr<LabelAtlas> vertices_;
    float secondsPerFrame_ = 1;
    float sinceRefresh_ = 0;
    /// Kept by each display, not for the process: a new display's lines start at 000, whatever an earlier one showed.
    std::size_t shownDrawCalls_ = 0;
    std::size_t shownVertices_ = 0;
    bool rebuild_ = true;
};

} // namespace rill
