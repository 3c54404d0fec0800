#include "game/ui/gauges/GageForPlayerRank.h"

#include "game/base/LanguageUtils.h"
#include "game/data/player/E.h"
#include "game/ui/Layout.h"
#include "game/ui/Router.h"

namespace bramfin {

bool GageForPlayerRank::init() {
    const E& player = *E::getInstance();
    rank_ = player.getBreederRank();
    return initWithBar(
        "images/common_header_breeder_bg.png", "images/common_header_breeder_gauge.png", {151, 14},
        {player.getExpInCurrentRank(), player.getExpSpanOfRank(rank_)}, player.getExpDiffForGageAnimation(), [this] {
            const float titleX = LanguageUtils::getLanguageType() == Language::Spanish ? 128 : 131;
            // A longer translation shrinks to stay clear of the number.
            place(this, fit(bodyLabel(text("gage_for_player_rank_title", "ランク"), 24), 74), {titleX, 44});
            rankLabel_ = place(this, bodyLabel(std::to_string(rank_), 30), {188, 46});
        });
}

std::uint64_t GageForPlayerRank::beginNextStep() {
    rankLabel_->setString(std::to_string(++rank_));
    return E::getInstance()->getExpSpanOfRank(rank_);
}

void GageForPlayerRank::rankUp(Callback resume) {
    router::showPlayerRankUp(rank_, std::move(resume));
}

} // namespace bramfin
