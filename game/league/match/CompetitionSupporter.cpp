#include "game/league/match/CompetitionSupporter.h"

#include "game/base/LayoutFile.h"
#include "game/league/match/CompetitionCutins.h"
#include "game/league/match/Staging.h"
#include "game/services/sound/SoundManager.h"

namespace bramfin {

using rill::EaseQuarticActionInOut;
using rill::EaseQuarticActionOut;
using rill::ScaleTo;

namespace {

/// It sleeps at home, and has poses of its own for being up and about.
constexpr int kDozewood = 3;

/// These cannot leave their spot, and look over the barrier.
constexpr bool isBehindBarrier(int typeId) {
    return typeId >= 3 && typeId <= 5;
}

} // namespace

CompetitionSupporter* CompetitionSupporter::addTo(Node* stage, int typeId) {
    auto* creature = rill::make<CompetitionSupporter>(typeId);
    if (!creature)
        return nullptr;
    const LayoutFile seat = LayoutFile::load("json/league/event/league_event_zelkie.json")[std::to_string(typeId)];
    creature->setScale(seat["scale"].number(1));
    creature->playAnimation(creature->pose("wait"), true);
    if (isBehindBarrier(typeId))
        creature->removeShadow();
    return place(stage, creature, seat.point({426, 740}),
                 isBehindBarrier(typeId) ? staging::kBehindArena : staging::kSupporter);
}

std::string CompetitionSupporter::pose(std::string_view label) const {
    return format(getTypeId() == kDozewood ? "stand-%s" : "%s", label);
}

void CompetitionSupporter::showSupportZelkieCutin(Node* fish, SupportResult result) {
    fish_ = fish;
    result_ = result;
    staging::hop(this, [this] {
        place(getParent(), CompetitionZelkieCutin::create(getTypeId()), {}, staging::kCutins)->start([this] {
            unpinShadow();
            startSupportAnim();
        });
    });
}

void CompetitionSupporter::startSupportAnim() {
    playAnimation(pose("skill"), [this] { playAnimation(pose("wait"), true); });
    const bool twice = result_ == SupportResult::Success;
    sendPower({twice ? -100.0f : 0.0f, 100}, [this] { startVpUpAnim(); });
    if (twice)
        sendPower({100, 100}, [] {});
}

void CompetitionSupporter::sendPower(Vec2 offset, Callback onArrived) {
    auto* icon = place(getParent(), sprite("images/league_event_icon_vp.png"), getPosition(), staging::kFish);
    icon->setOpacity(0);
    icon->setScale(0);
    run(icon, delay(0.3f),
        together(ScaleTo::create(1.2f, 0.8f), rill::FadeIn::create(1.2f), rill::RotateBy::create(1.2f, 720),
                 EaseQuarticActionInOut::create(rill::MoveBy::create(1.2f, offset))),
        EaseQuarticActionInOut::create(rill::MoveTo::create(0.8f, fish_->getPosition())), rill::FadeOut::create(0),
        call(std::move(onArrived)), rill::RemoveSelf::create());
}

void CompetitionSupporter::startVpUpAnim() {
    SoundManager::playBonusUpSE();
    run(fish_, EaseQuarticActionOut::create(rill::ScaleBy::create(0.2f, 1.2f)),
        EaseQuarticActionOut::create(ScaleTo::create(0.2f, fish_->getScale())));

    const char* font = result_ == SupportResult::Success ? "fonts/league_cp_high/league_cp_high.fnt"
                                                         : "fonts/league_cp_low/league_cp_low.fnt";
    const std::string words = format(text("competition_stage_layer_vp_up", "VP %d%%UP"),
                                     CompetitionManager::getInstance()->getSupportPowerPercent(result_));
    auto* label = place(getParent(), Label::createWithBMFont(font, words), {284, 719}, staging::kFish);
    label->setScale(0);
    const auto report = [id = getTypeId()] {
        post(notif::kCompetitionSupportAnimEnd, {{"support_id", rill::Value(id)}});
    };
    run(label, together(staging::riseIn(label), rill::EaseBackOut::create(ScaleTo::create(0.3f, 1))), delay(0.5f),
        rill::FadeOut::create(0.3f), delay(0.5f), call(report), rill::RemoveSelf::create());
    staging::emitUnder(fish_, "particles/league_powerup.plist", staging::kFish, 1);
}

} // namespace bramfin
