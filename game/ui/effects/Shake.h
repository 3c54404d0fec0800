#pragma once

#include "engine/actions/Actions.h"

namespace bramfin {

/// Jitters its target at random, on top of whatever else moves it, and leaves no offset behind.
class Shake : public rill::ActionInterval {
public:
    /// `strength` is the largest offset on each axis; with `dampen` it falls to nothing. The target jumps `count`
    /// times, or for 0 on every frame.
    static Shake* create(float seconds, rill::Vec2 strength, bool dampen, int count) {
        return rill::make<Shake>(seconds, strength, dampen, count);
    }
    static Shake* createWithoutCount(float seconds, rill::Vec2 strength, bool dampen) {
        return create(seconds, strength, dampen, 0);
    }

    Shake(float seconds, rill::Vec2 strength, bool dampen, int count);

    Shake* clone() const override { return create(getDuration(), strength_, dampen_, count_); }
    Shake* reverse() const override { return nullptr; }
    void startWithTarget(rill::Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    rill::Vec2 strength_;
    bool dampen_ = false;
    int count_ = 0;
    float interval_ = 0; ///< Of progress between two jumps; 0 for every frame.
    float nextAt_ = 0;
    rill::Vec2 currentStrength_;
    rill::Vec2 lastOffset_;
};

} // namespace bramfin
