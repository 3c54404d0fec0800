#pragma once

#include "game/flipbook/FlipbookMainDef.h"

#include <memory>
#include <string>

namespace bramfin::Flipbook {

class FlipbookSprite;

/// One sprite of a frame, ready to draw. The matrix takes a quad centred on the origin to the stage.
struct FlipbookObjDrawInfo {
    /// Null for an image that is missing.
    const FlipbookSprite* sprite = nullptr;
    FlipbookMatrix3 matrix;
    FlipbookColor color;
};

/// A play position in an animation. It shares the definition, which therefore outlives an unloading.
class FlipbookHandler {
public:
    /// Starts at frame 0 with no section selected. Null leaves the handler invalid.
    explicit FlipbookHandler(std::shared_ptr<const FlipbookMainDef> definition = nullptr, std::string fileKey = {});

    /// The path that the definition is cached under.
    const std::string& getFileKey() const { return fileKey_; }
    /// Frames a second, and the stage in pixels, as the definition gives them.
    float getFrameRate() const { return frameRate_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

    const FlipbookMainDef* getDefinition() const { return definition_.get(); }
    /// An invalid handler neither advances nor shows anything.
    bool isValid() const { return valid_; }
    const FlipbookSection& getSection() const { return section_; }
    /// The play position in frames; its whole part is the frame shown.
    float getCurrentFrame() const { return currentFrame_; }

    bool hasAnimSection(std::string_view label) const { return definition_ && definition_->findSection(label); }

    /// Goes to the first frame of a section. An unknown label leaves the handler invalid until a known one is played.
    bool playAnimSection(std::string_view label);

    /// Moves on, no further than the section's last frame. True on reaching it, and again for each frame period spent
    /// there.
    bool advanceAnimFrame(float seconds);

    /// From 0 at the section's first frame to 1 at its last.
    float getSectionProgress() const;

    /// The objects of the current frame, back to front, each blended towards its state in the next frame.
    std::size_t getObjectCount() const;
    FlipbookObjDrawInfo getObjDrawInfo(std::size_t index) const;

private:
    std::shared_ptr<const FlipbookMainDef> definition_;
    std::string fileKey_;
    FlipbookSection section_;
    float currentFrame_ = 0;
    float frameRate_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool valid_ = false;
};

// The same, as free operations. Iterating a frame keeps its place in one record for the whole process, so a frame is
// iterated to its end before another begins.

/// Clears the handler and sets it to the start of the file's definition, loading it when needed; false without one.
bool InitAnimHandler(FlipbookHandler& handler, std::string_view flbPath);
bool PlayAnimSection(FlipbookHandler& handler, std::string_view label);
bool HasAnimSection(std::string_view flbPath, std::string_view label);
/// Sets `ended` on reaching the section's last frame, and clears it on passing another whole frame.
void AdvanceAnimFrame(FlipbookHandler& handler, float seconds, bool& ended);
void BeginIterateAnimObjDrawInfo();
/// Fills the next record of the current frame; false, and the iteration over, after the last.
bool IterateAnimObjDrawInfo(const FlipbookHandler& handler, FlipbookObjDrawInfo& record);

} // namespace bramfin::Flipbook
