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

    /// A lift of the finger that has not strayed, in sight, on a found pattern opens its detail.
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    bool found_ = false;
    FishingManager::PatternData pattern_;
};

class Sheet;

/// The notebook's page of patterns, group by group.
class NotePatternScene : public TownDetailSceneBase {
public:
    static rill::Scene* createScene() { return makeScene<NotePatternScene>(); }
    NotePatternScene();
    bool init() override;

private:
    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPoint_;
    /// Holds the headlines and cells; the list's own.
    Node* container_ = nullptr;
    Sheet* scrollView_ = nullptr;
};

} // namespace bramfin
