#pragma once

#include "game/flipbook/FlipbookMainDef.h"

#include <map>
#include <vector>

namespace bramfin::Flipbook {

/// The definitions that have been loaded, with their sprites, by path exactly as it was given. Definitions are shared,
/// so whoever holds one may go on using it after it is unloaded. The cache empties when the director is reset.
class FlipbookDefCache {
public:
    static FlipbookDefCache& getInstance();

    /// Loads the file unless it is cached. Null where that fails.
    std::shared_ptr<const FlipbookMainDef> getFlipbookMainDef(std::string_view flbPath);

    /// Reads the file, and the sprite sheet beside it if there is one, into a new entry. False, with a line in the
    /// log, for a file that cannot be played.
    bool loadFlipbookMainDef(const std::string& flbPath);
    void unloadFlipbookMainDef(std::string_view flbPath);
    /// Null when the file is not cached; nothing is loaded.
    std::shared_ptr<const FlipbookMainDef> findFlipbookMainDef(std::string_view flbPath) const;

    /// Goes before the name of every image when the file is next loaded.
    void setImageNamePrefix(std::string_view flbPath, std::string_view prefix);

private:
    void loadSprites(FlipbookMainDef& definition, std::string_view flbPath) const;
    void emptyOnReset();

    std::map<std::string, std::shared_ptr<const FlipbookMainDef>, std::less<>> definitions_;
    std::map<std::string, std::string, std::less<>> prefixes_;
    bool awaitsReset_ = false;
};

// The same, as free operations on the process-wide cache.

/// Parses a file into a new entry of the cache; true on success.
bool LoadFlipbookMainDef(FlipbookDefCache& cache, const std::string& flbPath);
/// The cached definition, loaded first when absent; null when that fails.
std::shared_ptr<const FlipbookMainDef> GetFlipbookMainDef(FlipbookDefCache& cache, std::string_view flbPath);
void SetImageNamePrefix(std::string_view flbPath, std::string_view prefix);
void UnloadFlipbookMainDef(std::string_view flbPath);
/// The sprite of every image of a cached definition, in image order; null where an image is missing.
std::vector<const FlipbookSprite*> GetFlipbookSpriteIds(std::string_view flbPath);

} // namespace bramfin::Flipbook
