#pragma once

#include "game/characters/ActorBase.h"

#include <string>

namespace bramfin {

/// A retired fish that drifts through the far water, in the water's own colour. A touch brings back its colours and
/// shows who it was. The fish that retired last comes first, and after it any.
class BramfinRetireObject : public ActorBase {
public:
    static BramfinRetireObject* create() { return rill::make<BramfinRetireObject>(); }
    ~BramfinRetireObject() override;
    bool init() override;

    /// Swims right. Past `endX` it posts "NotifBramfinRetireObjectMoveDidFinish" and removes itself.
    void startSwimming(float endX);
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;

private:
    void updateSwim(float seconds);
    void showName();
    void resumeSwimming();
    void fade(std::string_view shaderFile, float seconds);

    std::string name_;
    int generation_ = 0;
    std::string powerText_;
    bool nameShown_ = false;
    bool passedMark_ = false;
    float endX_ = 0;
};

} // namespace bramfin
