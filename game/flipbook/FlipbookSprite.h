#pragma once

#include "engine/core/RefPtr.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/VertexTypes.h"

#include <memory>
#include <string>

namespace bramfin::Flipbook {

/// An image of an animation: a texture, and a quad of the image's size in pixels, centred on the origin with y up.
class FlipbookSprite {
public:
    FlipbookSprite(std::string imagePath, rill::Texture2D* texture, const rill::Rect& pixels, bool rotated);

    /// The path that it was made for.
    const std::string& getImagePath() const { return imagePath_; }
    rill::Texture2D* getTexture() const { return texture_; }
    const rill::V3F_C4B_T2F_Quad& getQuad() const { return quad_; }

private:
    std::string imagePath_;
    rill::RefPtr<rill::Texture2D> texture_;
    rill::V3F_C4B_T2F_Quad quad_;
};

/// Where an image is found: its texture, its rectangle in points and whether it lies turned in its sheet.
struct FlipbookSpriteTexture {
    rill::Texture2D* texture = nullptr;
    rill::Rect rect;
    bool rotated = false;
};

/// The sprite frame named like the lookup path's last part, or else the file itself; no texture where there is
/// neither.
FlipbookSpriteTexture GetFlipbookSpriteTexture(const std::string& lookupPath);

/// The sprite of an image path; a name without a point means a PNG. Gives null, and tells the user, where the image
/// cannot be found.
std::shared_ptr<const FlipbookSprite> LoadFlipbookSprite(const std::string& imagePath);

/// Where the last part of a path begins. Both kinds of slash separate.
inline std::size_t fileNameOffset(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace bramfin::Flipbook
