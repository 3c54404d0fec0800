#pragma once

#include "engine/director/Application.h"
#include "game/data/GameDataDelegate.h"

namespace bramfin {

/// Answers the engine's calls about the life cycle.
class AppDelegate : public rill::Application {
public:
    AppDelegate();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

/// Answers the calls of the save's records.
class AppDataDelegate : public GameDataDelegate {
public:
    void scheduleStaminaMax() override;
    void trackEvent(const std::string& category, const std::string& name) override;
    void setUserRank(int rank) override;
    void movePatternTexturesToPrevious() override;
    void removePatternTextures() override;
    void saveFailed() override;

private:
    std::int64_t nextSaveFailureNotice_ = 0; ///< Unix seconds
};

} // namespace bramfin
