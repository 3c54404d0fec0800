#pragma once

#include "engine/core/Value.h"
#include "engine/scene/SpriteFrame.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rill {

/// The sprite frames of the process, by name, and the reader of the sheets that list them.
///
/// A sheet is a property list in one of the formats 0 to 3. What is missing or malformed in it is passed over in
/// silence. Where two sheets have a frame of the same name, the first one read keeps it.
class SpriteFrameCache : public Ref {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    bool init();

    /// Reads the sheet and loads its texture, unless a sheet of this name has been read already.
    void addSpriteFramesWithFile(std::string_view sheetName);
    /// Loads the texture in the pixel format that the sheet asks for.
    void addSpriteFramesWithDictionary(const ValueMap& sheet, std::string_view texturePath);
    void addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture);
    /// Replaces any frame of that name.
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);

    /// By name or by alias; null where there is none.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;

    /// Sprites keep the frames they show, and the texture stays in its cache.
    void removeSpriteFramesFromFile(std::string_view sheetName);
    void removeSpriteFramesFromDictionary(const ValueMap& sheet);

private:
    SpriteFrameCache() = default;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    SpriteFrame* find(std::string_view name) const;

    ByName<RefPtr<SpriteFrame>> frames_;
    ValueMap aliases_;                                                 ///< Alias name to the name of a frame.
    std::unique_ptr<std::set<std::string, std::less<>>> loadedSheets_; ///< Made by `init`.
};

} // namespace rill
