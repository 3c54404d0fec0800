#pragma once

#include "game/data/fishing/FishingManager.h"
#include "game/ui/controls/TouchableSprite.h"
#include "game/ui/town/TownDetailSceneBase.h"

namespace rill::extension {
class ScrollView;
}

namespace bramfin {

/// A pattern in the notebook. It keeps its name and its look to itself until it has been found.
class NotePatternCell : public TouchableSprite {
public:
    /// `scrollView` is the list the cell lives in.
    static NotePatternCell* create(const FishingManager::PatternData& pattern,
                                   rill::extension::ScrollView* scrollView) {
        return rill::make<NotePatternCell>(pattern, scrollView);
    }
    using TouchableSprite::init;
    bool init(const FishingManager::PatternData& pattern, rill::extension::ScrollView* scrollView);

    /// A lift of the finger that has not strayed, in the list's sight, on a found pattern opens its detail.
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    bool found_ = false;
    FishingManager::PatternData pattern_;
    /// Not retained: the list holds the cell.
    rill::extension::ScrollView* scrollView_ = nullptr;
};

/// The notebook's page of patterns, group by group.
class NotePatternScene : public TownDetailSceneBase {
public:
    static rill::Scene* createScene() { return makeScene<NotePatternScene>(); }
    static NotePatternScene* create() { return rill::make<NotePatternScene>(); }
    NotePatternScene();
    bool init() override;

private:
    /// Puts every group's headline and cells into the container, and gives it their height.
    void layOutPatterns();

    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPoint_;
    /// Holds the headlines and cells; the list's own.
    Node* container_ = nullptr;
    rill::extension::ScrollView* scrollView_ = nullptr;
};

} // namespace bramfin
