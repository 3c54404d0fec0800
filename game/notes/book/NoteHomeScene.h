#pragma once

#include "game/ui/town/TownChildScene.h"

namespace bramfin {

/// The notebook's page of the town: how complete each collection is, and the way to it.
class NoteHomeScene : public TownChildScene {
public:
    static NoteHomeScene* create() { return rill::make<NoteHomeScene>(); }
    NoteHomeScene();
    bool init() override;

private:
    void addCollection(const Counter& counter, Vec2 position, int percent);

    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPoint_;
};

} // namespace bramfin
