#pragma once

#include "game/flipbook/FlipbookMainDef.h"

#include <memory>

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
    explicit FlipbookHandler(std::shared_ptr<const FlipbookMainDef> definition = nullptr);

    const FlipbookMainDef* getDefinition() const { return definition_.get(); }
    /// An invalid handler neither advances nor shows anything.
    bool isValid() const { return valid_; }
    const FlipbookSection& getSection() const { return section_; }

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
    FlipbookSection section_;
    float currentFrame_ = 0;
    bool valid_ = false;
};

} // namespace bramfin::Flipbook
