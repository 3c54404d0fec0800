#include "game/home/pond/HomeManager.h"

#include "engine/director/Director.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/fish/B.h"
#include "game/data/food/HomeFood.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/FieldManager.h"

#include <memory>

namespace bramfin {

HomeManager* HomeManager::getInstance() {
    static HomeManager* const instance = new HomeManager;
    return instance;
}

void HomeManager::resetHomeState() {
    bramfin_ = nullptr;
    zoomScale_ = 1;
    scrollOffset_ = {1, 1};
    shownFood_.clear();
    loadBackgroundColors();
}

void HomeManager::loadBackgroundColors() {
    layout_ = PondLayout::load(FieldManager::getInstance()->getCurrentFieldId());
}

bool HomeManager::isUpperPondLocked() const {
    return TutorialStatus::isUnlockTutorialDone(unlockflag::kSupportZelkie, true) &&
           !TutorialStatus::canShowSupportZelkies();
}

std::map<int, int> HomeManager::getFoodToShow() const {
    std::map<int, int> missing = HomeFood().getNums();
    for (auto& [typeId, count] : missing) {
        if (const auto shown = shownFood_.find(typeId); shown != shownFood_.end())
            count -= shown->second;
    }
    return missing;
}

void HomeManager::preloadHomeResources() {
    // The bed is the background's; the shore and the surfaces loaded ahead are the home stage's.
    const int field = FieldManager::getInstance()->getCurrentFieldId();
    const int stage = E::getHomeStage();
    std::vector<std::string> files{
        format("images/illust_home_background_%d.png", field),
        "images/illust_home_upper_sky.png",
        format("images/illust_home_upper_%d_bg2.png", stage),
        format("images/illust_home_upper_%d_bg1.png", stage),
        format("images/illust_home_upper_%d_floor.png", stage),
        format("images/illust_home_background_%d_surface_1.png", stage),
        format("images/illust_home_background_%d_surface_2.png", stage),
    };
    for (const std::string& file :
         PatternManager::getInstance()->getTextureFiles(slotOf(B::getInstance()->getGrowthType())))
        files.push_back(file);

    preloadFinished_ = false;
    const auto remaining = std::make_shared<std::size_t>(files.size());
    for (const std::string& file : files) {
        rill::Director::getInstance()->getTextureCache()->addImageAsync(file, [this, remaining](rill::Texture2D*) {
            if (--*remaining > 0)
                return;
            preloadFinished_ = true;
            post(notif::kHomePreloadFinish);
        });
    }
}

} // namespace bramfin
