#pragma once

#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/VertexTypes.h"
#include "engine/scene/Node.h"
#include "game/flipbook/FlipbookHandler.h"

#include <vector>

namespace rill {
class Texture2D;
}

namespace bramfin::Flipbook {

class FlipbookNodeListener {
public:
    /// A section that does not loop goes on reporting its end, about once a frame period, until another is played.
    virtual void onSectionEnded(int nodeId, const std::string& label) = 0;
    virtual void onTimeEvent(int /*nodeId*/, const std::string& /*label*/, int /*eventId*/) {}

protected:
    ~FlipbookNodeListener() = default;
};

/// Plays one ".flb" animation. Its content size is the animation's stage and its anchor the middle; it shows nothing
/// until a section is played. An animation with a sprite sheet (a ".plist" of the same name) costs one draw call.
///
/// Vertices are handed over in the node's space, so a custom program needs the model-view matrix.
class FlipbookNode : public rill::Node {
public:
    /// Hears of each label that is played and that its file lacks, which would otherwise only make a node vanish.
    using MissingLabelHandler = std::function<void(std::string_view flbFile, std::string_view label)>;
    static void setMissingLabelHandler(MissingLabelHandler handler);

    /// Forgets a file's definition. Nodes that play it now keep what they have.
    static void unloadSpriteSheet(std::string_view flbFile);
    /// Puts a prefix, such as a folder, before the name of every image of a file that has not been loaded yet.
    static void setImageNamePrefix(std::string_view flbFile, std::string_view prefix);

    using Node::init;
    /// May be called again to change the animation. `id` is what the listener, which may be null, is told.
    bool init(std::string_view flbFile, int id, FlipbookNodeListener* listener);

    /// An unknown label gives false, and the node shows nothing until a known one is played.
    bool playSection(std::string_view label, bool loop);
    bool hasSection(std::string_view label) const;
    /// Holds the current frame, and shows it, until a section is played; a node not played yet shows its first frame.
    /// Unlike `pause`, this leaves actions and touches alone.
    void pauseSection();
    /// Has the listener told, each time a section is played, when the given fraction of it has passed.
    void addTimeEvent(std::string_view label, float fraction, int eventId);

    // The node's own operations, in their order.

    /// Mirror the picture within the content size; the children stay as they are.
    virtual void setFlipX(bool flip) { flipX_ = flip; }
    virtual void setFlipY(bool flip) { flipY_ = flip; }
    /// Whether the node's displayed colour takes the place of the animation's.
    virtual bool isUsingNodeColor() const { return useNodeColor_; }
    virtual void setUseNodeColor(bool use) { useNodeColor_ = use; }
    /// The part of the stage that is drawn, measured from its top left corner.
    virtual rill::Rect getCanvasRect() const { return canvasRect_; }
    virtual void setCanvasRect(const rill::Rect& rect) { canvasRect_ = rect; }

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    /// Switches the animation's textures to linear or nearest filtering, for all who share them.
    void setSpriteSheetAntiAlias(bool on);

    void update(float delta) override;
    using Node::draw;
    void draw(rill::Renderer* renderer, const rill::Mat4& transform, std::uint32_t flags) override;

private:
    enum class PlayState { Empty, Loaded, Playing, Paused };

    struct TimeEvent {
        std::string label;
        float fraction = 0;
        int id = 0;
    };

    void reportTimeEvents();
    void onDraw();
    void addToBatch(const FlipbookObjDrawInfo& object);
    void flushBatch(const rill::Texture2D* texture);
    rill::Color4B getVertexColor(FlipbookColor color) const;

    std::string file_;
    FlipbookHandler handler_;
    FlipbookNodeListener* listener_ = nullptr;
    int id_ = -1;
    PlayState playState_ = PlayState::Empty;
    bool loop_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    /// What the frame rate is multiplied by; nothing changes it.
    float speed_ = 1.0f;
    bool useNodeColor_ = false;
    rill::Rect canvasRect_;
    std::vector<TimeEvent> timeEvents_;
    std::vector<TimeEvent> dueTimeEvents_;

    /// Whether the node was in view when that was last worked out.
    bool insideBounds_ = true;
    rill::CustomCommand command_;
    rill::Mat4 drawTransform_;
    /// Triangles of one texture that wait to be drawn.
    std::vector<rill::V3F_C4B_T2F> batch_;
};

} // namespace bramfin::Flipbook
