#pragma once

#include "game/characters/ActorBase.h"

namespace bramfin {

class SupportZelkie;

/// A support creature. It starts looping "wait", and casts a shadow unless it lives in the water.
class SupportZelkieObject : public ActorBase {
public:
    static SupportZelkieObject* create(int typeId) { return rill::make<SupportZelkieObject>(typeId); }
    using ActorBase::init;
    bool init(int typeId);

    int getTypeId() const { return typeId_; }

    /// Looked up each time, since reloading the master data replaces the records.
    SupportZelkie* getSupportZelkie() const;

    void onTouchEnded(rill::Touch* touch, rill::Event* event) override { ActorBase::onTouchEnded(touch, event); }

private:
    int typeId_ = 0;
};

} // namespace bramfin
