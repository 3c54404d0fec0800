#pragma once

#include "engine/actions/Action.h"

namespace rill {

/// Runs a `ProgressTimer` from one percentage to another. The target must be such a timer.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);

    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), to_(to), from_(from) {}

    ProgressFromTo* clone() const override { return create(duration_, from_, to_); }
    ProgressFromTo* reverse() const override { return create(duration_, to_, from_); }
    void update(float time) override;

private:
    float to_;
    float from_;
};

} // namespace rill
