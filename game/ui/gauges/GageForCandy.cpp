#include "game/ui/gauges/GageForCandy.h"

#include "game/data/player/Y.h"
#include "game/ui/popups/CommonBonusPopup.h"

namespace bramfin {

bool GageForCandy::init() {
    const Y& saved = *Y::getInstance();
    Step step{saved.getCandyExp(), saved.getCandyExpMax()};
    if (step.value.get() >= step.span.get()) // New master data may have made the bar shorter.
        step.value = step.value - step.span;
    return initWithBar("images/common_header_zelcandy_bg.png", "images/common_header_zelcandy_gauge.png", {126, 14},
                       step, saved.getExpDiffForGageAnimation(), [this] {
                           place(this, bodyLabel(text("gage_for_zelcandy", "ゼルドロップ"), 24), {132, 45});
                       });
}

std::uint64_t GageForCandy::beginNextStep() {
    return Y::getInstance()->getCandyExpMax();
}

void GageForCandy::rankUp(Callback resume) {
    CommonBonusPopup::createForCandy(text("candy_gage_bonus_get_popup_title", "ゼルドロップボーナス"),
                                     Y::getCandyReward())
        ->show([resume = std::move(resume)](CommonBonusPopup* bonus) {
            bonus->close();
            callIfSet(resume);
        });
}

} // namespace bramfin
