#pragma once

#include <string>

namespace bramfin {

/// What the records ask of the layers above them. The application installs one; until then nothing happens.
/// Each call comes after the change that causes it has been saved.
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

    static GameDataDelegate& current();

    /// The delegate must outlive its use; null takes it out.
    static void install(GameDataDelegate* delegate);
};

} // namespace bramfin
