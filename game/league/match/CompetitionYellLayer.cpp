#include "game/league/match/CompetitionYellLayer.h"

#include "game/base/RandManager.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

std::string CompetitionYellLayer::makeYellText() {
    switch (RandManager::getInstance()->getRandomInt(0, 100) % 4) {
    case 0:
        return text("competition_yell_1", "ワーー！！");
    case 1:
        return text("competition_yell_2", "がんばれーー！！");
    case 2:
        return text("competition_yell_3", "いけーー！！");
    default:
        return replaceTollopNameTag(text("competition_yell_name", "[[tollop_name]]ーー！！"),
                                    B::getInstance()->getName());
    }
}

void CompetitionYellLayer::yell() {
    RandManager& dice = *RandManager::getInstance();
    const std::string words = makeYellText();
    const bool loud = dice.getRandomInt(0, 100) % 10 == 0;

    const float size = loud ? dice.getRandomFloat(35, 45) : dice.getRandomFloat(20, 30);
    const float y = dice.getRandomFloat(400, 1000);
    Label* label =
        place(this, bodyLabel(words, size, palette::kWhite), {visible_.visibleSize.width + 100, y}, anchor::kLeft);
    const Vec2 across{-(visible_.visibleSize.width + label->getContentSize().width), 0};
    run(label, rill::MoveBy::create(dice.getRandomFloat(1, 4), across), rill::RemoveSelf::create());
    SoundManager::playSelectSE(false, 0.8f);
}

} // namespace bramfin
