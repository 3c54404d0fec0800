#pragma once

#include <string>

namespace bramfin {

/// What the records ask of the layers above them. The application installs one; until then nothing happens.
/// Each call but `saveFailed` comes after the change that causes it has been saved.
class GameDataDelegate {
public:
    virtual ~GameDataDelegate() = default;

    /// The training points have changed, and with them the time of the reminder that they are full.
    virtual void scheduleStaminaMax() {}

    virtual void trackEvent(const std::string& /*category*/, const std::string& /*name*/) {}
    virtual void setUserRank(int /*rank*/) {}

    /// The current fish's pattern textures become those of the previous generation.
    virtual void movePatternTexturesToPrevious() {}

    /// The save was thrown away, and the pattern textures of every slot go with it.
    virtual void removePatternTextures() {}

    /// A read or a write of the save has failed, on a full disk for one; what it was part of is undone. It may come
    /// in the middle of any work, so it should only take note.
    virtual void saveFailed() {}

    static GameDataDelegate& current();

    /// The delegate must outlive its use; null takes it out.
    static void install(GameDataDelegate* delegate);
};

} // namespace bramfin
