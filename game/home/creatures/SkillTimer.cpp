/*
 * Builds a gauge with a countdown below it, hidden at first, which fades in on request and hides
 * itself again.
 */
#include "game/home/creatures/SkillTimer.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/home/menu/Fittings.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

bool SkillTimer::init() {
    const float height =
        place(this, sprite("images/home_skill_gauge_bg.png"), {}, anchor::kBottom)->getContentSize().height;
    gauge_ = place(this, progressBar("images/home_skill_gauge.png", 0), {0, height / 2});
    // No outlined copy behind it: the copy would go on showing the time it was made with.
    countdown_ =
        place(this, outlinedLabel(text("support_zelkie_object_left_time", "回復まであと"), 17, palette::kBrown, 4), {},
              anchor::kTop);
    if (!LanguageUtils::isNonJapaneseLanguage())
        countdown_->setAdditionalKerning(-1.5f);
    // Lets the fades, which run on this node, reach the gauge and the label.
    cascadeOpacity(this);
    hideTimer();
    return true;
}

void SkillTimer::setProgress(std::int64_t secondsLeft, float recovered) {
    countdown_->setString(text("support_zelkie_object_left_time_2", "回復まであと ") + formatCountdown(secondsLeft));
    // The gauge counts in percent, so 0.25 becomes 25.
    gauge_->setPercentage(recovered * 100);
}

void SkillTimer::showLeftTime() {
    // Without this, the hiding step of an earlier call would cut the new showing short. One
    // showing lasts 0.3 + 1.2 + 0.2 = 1.7 seconds.
    stopAllActions();
    setVisible(true);
    run(this, rill::FadeTo::create(0.3f, 255), delay(1.2f), rill::FadeTo::create(0.2f, 0),
        call([this] { setVisible(false); }));
}

void SkillTimer::hideTimer() {
    stopAllActions();
    setOpacity(0);
    setVisible(false);
}

} // namespace bramfin
