#pragma once

#include "game/ui/town/TownDetailSceneBase.h"

namespace bramfin {

/// The notebook's page of the current fish: what it is, and what it has done so far.
class NoteBramfinStatusScene : public TownDetailSceneBase {
public:
    static rill::Scene* createScene() { return makeScene<NoteBramfinStatusScene>(); }
    bool init() override;
};

} // namespace bramfin
