#pragma once

#include "engine/scene/Sprite.h"

namespace rill {
class Label;
}

namespace bramfin {

/// The number of training points, on the training button. It is grey while there are none.
class BadgeForTraining : public rill::Sprite {
public:
    static BadgeForTraining* create(int count) { return rill::make<BadgeForTraining>(count); }
    using rill::Sprite::init;
    virtual bool init(int count);

    void setCount(int count);
    int getCount() const { return count_; }

private:
    int count_ = 0;
    rill::Label* countLabel_ = nullptr;
};

} // namespace bramfin
