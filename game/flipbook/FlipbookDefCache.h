#pragma once

#include "game/flipbook/FlipbookMainDef.h"

#include <map>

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

    /// Goes before the name of every image when the file is next loaded.
    void setImageNamePrefix(std::string_view flbPath, std::string_view prefix);

private:
    void loadSprites(FlipbookMainDef& definition, std::string_view flbPath) const;
    void emptyOnReset();

    std::map<std::string, std::shared_ptr<const FlipbookMainDef>, std::less<>> definitions_;
    std::map<std::string, std::string, std::less<>> prefixes_;
    bool awaitsReset_ = false;
};

} // namespace bramfin::Flipbook
