#pragma once

#include "game/data/fishing/FishingManager.h"
#include "game/notes/book/NoteCard.h"
#include "game/ui/town/TownDetailSceneBase.h"

namespace bramfin {

/// A pattern in the notebook. It keeps its name and its look to itself until it has been found.
class NotePatternCell : public NoteCard {
public:
    static NotePatternCell* create(const FishingManager::PatternData& pattern, rill::extension::ScrollView* view) {
        return rill::make<NotePatternCell>(pattern, view);
    }
    using NoteCard::init;
    bool init(const FishingManager::PatternData& pattern, rill::extension::ScrollView* view);

private:
    void onTapped() override;

    FishingManager::PatternData pattern_;
    bool found_ = false;
};

/// The notebook's page of patterns, group by group.
class NotePatternScene : public TownDetailSceneBase {
public:
    static rill::Scene* createScene() { return makeScene<NotePatternScene>(); }
    bool init() override;
};

} // namespace bramfin
