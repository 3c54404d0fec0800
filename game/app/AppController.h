#pragma once

#include "engine/math/Size.h"
#include "game/app/AppDelegate.h"
#include "game/app/FolderLock.h"
#include "game/app/LocalServices.h"

#include <optional>
#include <string>

namespace bramfin {

/// One launch of the game: it readies the settings, the window, the save and the services, and runs the first scene.
/// A `rill::Desktop` must outlive it, and supplies the frames.
class AppController {
public:
    struct Places {
        /// The user's configuration and data folders.
        static Places ofUser();

        std::string settingsFile;
        std::string dataFolder;
    };

    /// Throws `std::runtime_error`, in words fit for the player, where the game cannot start. Whatever files it found
    /// are then as they were. `windowSize` overrides the settings.
    explicit AppController(const Places& places, std::optional<rill::Size> windowSize = {});
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;
    ~AppController();

private:
    FolderLock lock_;
    std::optional<LocalServices> services_;
    AppDelegate delegate_;
    AppDataDelegate dataDelegate_;
};

} // namespace bramfin
