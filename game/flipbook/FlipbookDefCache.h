#pragma once

#include "game/flipbook/FlipbookMainDef.h"

#include <map>

namespace bramfin::Flipbook {

/// The definitions that have been loaded, with their sprites, by path exactly as it was given. Definitions are shared,
/// so whoever holds one may go on using it after it is unloaded. The cache empties when the director is reset.
class FlipbookDefCache {
public:
    static FlipbookDefCache& getInstance();

    /// Loads the file, and the sprite sheet beside it if there is one, unless it is cached. Null, with a line in the
    /// log, for a file that cannot be played.
    std::shared_ptr<const FlipbookMainDef> get(std::string_view flbPath);
    void unload(std::string_view flbPath);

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
