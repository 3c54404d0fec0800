#pragma once

#include "engine/core/RefPtr.h"
#include "engine/events/EventCustom.h"
#include "game/characters/SupportZelkieObject.h"
#include "game/data/pond/SupportZelkieManager.h"

#include <vector>

namespace rill {
class Label;
class ProgressTimer;
class Sprite;
} // namespace rill

namespace bramfin {

/// A support creature at the pond. Left alone it waits, fidgets, wanders and sleeps. A tap uses its skill, or shows how
/// long that still needs. Its position is that of the middle of its stage's bottom edge.
class SupportZelkieHomeObject : public SupportZelkieObject, public SupportZelkieManager::HomeObject {
public:
    static SupportZelkieHomeObject* create(int typeId) { return rill::make<SupportZelkieHomeObject>(typeId); }
    ~SupportZelkieHomeObject() override;
    bool init(int typeId);

    /// A water dweller swims within this, from its parent's origin.
    virtual rill::Size getMoveArea() const { return moveArea_; }
    virtual void setMoveArea(rill::Size area) { moveArea_ = area; }
    /// The pond's switch. Whatever it says, the creature ignores taps until it has answered the last one: a second
    /// tap let through by the pond meanwhile would start the skill twice.
    virtual bool isTapEnabled() const { return tapEnabled_; }
    virtual void setTapEnabled(bool enabled) { tapEnabled_ = enabled; }
    /// Any other creature walks between these.
    virtual std::vector<rill::Vec2> getSpots() const { return spots_; }
    virtual void setSpots(std::vector<rill::Vec2> spots) { spots_ = std::move(spots); }
    virtual bool isIdleEnabled() const { return idleEnabled_; }
    virtual void setIdleEnabled(bool enabled) { idleEnabled_ = enabled; }

    void startIdle();
    void stopIdle();

    void onExitTransitionDidStart() override;
    int getZelkieTypeId() const override { return getTypeId(); }
    void showPendingSkillIcon() override;
    void setFlipX(bool flip) override;
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    using SkillResult = SupportZelkie::SkillResult;
    enum class Idle { None, Waiting, Fidgeting, Moving, Sleeping };

    void checkSkill();
    /// Has the countdown follow the clock from now on, with a new tick listener.
    void refreshTimer();
    void removeTickListener();
    void updateLeftTime();
    void hideTimer();
    void showSkillIcon();
    void placeSkillIcon();
    void popSkillIcon();
    void showTapAnimation();
    /// Shows the gauge and the countdown, and keeps them for 1.5 s after the last tap.
    void showLeftTime();

    void chooseNextAction();
    Idle drawIdleAction() const;
    void idleAfter(float seconds, std::function<void()> step);
    void waitAnimation();
    void wait2Animation();
    void startSleepAnimation();
    void moveToAnotherPosition(bool immediate);
    void travel();
    rill::Vec2 drawDestination() const;
    void playWithLeadIn(std::string_view leadIn, std::string_view loop);

    // The skill, in SupportZelkieHomeObjectSkill.cpp.
    void startSkill();
    void startSkillAction(const SkillResult& result);
    void finishSkillAction(const SkillResult& result);
    void presentItem(const SkillResult& result);
    void skillFailedAction(const SkillResult& result);
    void endSkill();
    void resumeIdle();

    rill::Size moveArea_;
    bool tapEnabled_ = true;
    std::vector<rill::Vec2> spots_;
    bool idleEnabled_ = true;
    bool skillReady_ = false;
    rill::ProgressTimer* gauge_ = nullptr;
    rill::Sprite* gaugeBackground_ = nullptr;
    rill::Label* countdown_ = nullptr;
    bool countdownShown_ = false;
    /// Only while the skill recovers. Held, as a director reset may drop every listener before this goes.
    rill::RefPtr<rill::EventListenerCustom> tickListener_;
    ActorBase* skillIcon_ = nullptr;
    Idle idle_ = Idle::None;
    std::vector<Idle> idleActions_;
    /// Its own tap or skill is under way. Kept apart from `tapEnabled_`, which the pond's layers switch for every
    /// creature at once: their switching it on again must not let a second tap in before this one has ended.
    bool busy_ = false;
};

} // namespace bramfin
