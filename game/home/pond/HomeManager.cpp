/*
 * Keeps the state that the pond's parts share in one instance, and answers from it which colours
 * to use and which food is still to be shown. The colours come from the background file read last,
 * so loadBackgroundColors has to run again after the field changes; resetHomeState does that too.
 * Preloading runs beside this with its own list and counter, and reports its end by a
 * notification.
 */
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

namespace bramfin {

HomeManager* HomeManager::getInstance() {
    // Made at the first call and never deleted, so the loading callbacks can hold a plain `this`.
    // The constructor already reads the current field's background.
    static HomeManager* const instance = new HomeManager;
    return instance;
}

// The pond's size and the progress of the preload are not touched here.
void HomeManager::resetHomeState() {
    bramfin_ = nullptr;
    zoomScale_ = 1;
    scrollOffset_ = {1, 1};
    shownFood_.clear();
    loadBackgroundColors();
}

void HomeManager::loadBackgroundColors() {
    backgroundJson_ =
        LayoutFile::load(format("json/home/home_background_%d.json", FieldManager::getInstance()->getCurrentFieldId()));
}

namespace {

/// A colour set that the file lacks is white.
rill::Color3B colorSet(const LayoutFile& background, const std::string& name) {
    return background["colors"][name].color(255);
}

} // namespace

rill::Color3B HomeManager::getDecorationColor() const {
    return colorSet(backgroundJson_, "decoration");
}

// The alpha of 127 makes this colour about half transparent, whatever the file says.
rill::Color4B HomeManager::getBramfinColor() const {
    return rill::Color4B(colorSet(backgroundJson_, "bramfin"), 127);
}

rill::Color4B HomeManager::getFishColor() const {
    return rill::Color4B(colorSet(backgroundJson_, "fish"));
}

bool HomeManager::isUpperPondLocked() const {
    // As long as the tutorial flag is not set, this is false, even if there is no creature to
    // show.
    return TutorialStatus::isUnlockTutorialDone(unlockflag::kSupportZelkie, true) &&
           !TutorialStatus::canShowSupportZelkies();
}

std::map<int, int> HomeManager::getFoodToShow() const {
    std::map<int, int> missing = HomeFood().getNums();
    for (auto& [typeId, count] : missing) {
        // With 5 pieces saved and 3 shown, 2 remain. A type that is wholly on show stays in the
        // map with 0, so the count matters and not the mere presence of the key.
        if (const auto shown = shownFood_.find(typeId); shown != shownFood_.end())
            count -= shown->second;
    }
    return missing;
}

void HomeManager::preloadHomeResources() {
    preloadFinished_ = false;
    preloadFiles_.clear();
    preloadLoadedCount_ = 0;

    // The bed is the background's; the shore and the surfaces loaded ahead are the home stage's.
    const int field = FieldManager::getInstance()->getCurrentFieldId();
    const int stage = E::getHomeStage();
    preloadFiles_ = {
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
        preloadFiles_.push_back(file);

    // A copy: a completion that comes at once must not see the list grow under it.
    const std::vector<std::string> files = preloadFiles_;
    for (const std::string& file : files) {
        rill::Director::getInstance()->getTextureCache()->addImageAsync(file, [this](rill::Texture2D*) {
            // The list is complete before the first request, so its size is the true total: with
            // nine files, eight completions return here and the ninth goes on.
            if (++preloadLoadedCount_ != static_cast<int>(preloadFiles_.size()))
                return;
            // Set before the post, so that a listener asking isPreloadFinished gets true.
            preloadFinished_ = true;
            post(notif::kHomePreloadFinish);
        });
    }
}

} // namespace bramfin
