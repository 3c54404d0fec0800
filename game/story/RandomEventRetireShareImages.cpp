/*
 * Builds the pictures for careers ended by an event: each init loads its background, stops if that
 * fails, and places one figure at a spot that suits the scene. Three pose the figure from
 * makeStillFish, while the evolution uses a finished Drakkow picture. Both helpers also serve
 * BramfinRetireShareImage.
 */
#include "game/story/RandomEventRetireShareImages.h"

#include "game/characters/BramfinBase.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/ui/Layout.h"

namespace bramfin {

std::string_view getDrakkowPictureFile() {
    const B* fish = B::getInstance();
    const bool isMale = fish->getGender() == B::kMale;
    // The gold pattern is tested first and the gender within it, which makes four files; other
    // patterns share the plain pair.
    if (fish->getPatternId() == FishingManager::kGoldPatternId)
        return isMale ? "images/share_retire_drakkow_rare_male.png" : "images/share_retire_drakkow_rare_female.png";
    return isMale ? "images/share_retire_drakkow_male.png" : "images/share_retire_drakkow_female.png";
}

Node* makeStillFish(float scale, float degrees) {
    BramfinBase* fish = BramfinBase::createCurrent();
    fish->playAnimation("stop", false);
    // A caller that wants a shadow has to draw its own.
    fish->removeShadow();
    fish->setScale(scale);
    fish->setRotation(degrees);
    return fish;
}

bool RandomEventRetireShareImageSkeel::init() {
    if (!initWithFile("images/share_event_skeel.png"))
        return false;
    place(this, makeStillFish(0.5f, 70), {636, 296});
    return true;
}

bool RandomEventRetireShareImageWeir::init() {
    if (!initWithFile("images/share_event_weir.png"))
        return false;
    place(this, makeStillFish(0.6f, 35), {520, 270});
    return true;
}

bool RandomEventRetireShareImageSparkbob::init() {
    if (!initWithFile("images/share_event_sparkbob.png"))
        return false;
    // The negative angle turns the fish the opposite way from the heron and weir pictures.
    place(this, makeStillFish(0.5f, -50), {560, 350});
    return true;
}

bool RandomEventRetireShareImageEvolution::init() {
    if (!initWithFile("images/share_event_evolution.png"))
        return false;
    place(this, sprite(getDrakkowPictureFile()), {450, 230});
    return true;
}

} // namespace bramfin
