#pragma once

#include "engine/core/RefPtr.h"
#include "engine/text/Font.h"

#include <string>

namespace rill {

class Texture2D;

/// A font that is a grid of equal cells, which hold consecutive characters row by row. Cell sizes are in pixels.
/// Each `create` gives null without an image or with empty cells.
class FontCharMap final : public Font {
public:
    /// From a property list with "textureFilename", "itemWidth", "itemHeight" and "firstChar".
    static FontCharMap* create(const std::string& plistFile);
    static FontCharMap* create(const std::string& imageFile, int itemWidth, int itemHeight, int firstChar);
    static FontCharMap* create(Texture2D* texture, int itemWidth, int itemHeight, int firstChar);

    FontCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar);
    ~FontCharMap() override;

    bool init() const { return texture_ && itemWidth_ > 0 && itemHeight_ > 0; }

    FontAtlas* createFontAtlas() override;

private:
    /// Held, so that the grid stays while the font waits for its atlas even where the texture cache lets go of it.
    RefPtr<Texture2D> texture_;
    int mapStartChar_;
    int itemWidth_;
    int itemHeight_;
};

} // namespace rill
