#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/MyLabel.h"

namespace bramfin {

/// A banner across the stage: it opens on a portrait, pops an icon, and types one line. Touches pass through it.
/// The kinds give it its line and its pictures.
class CompetitionCutinBase : public rill::Layer, private MyLabelDelegate {
public:
    bool init() override;

    /// `onFinished` is called once, when the banner has gone.
    void start(Callback onFinished);
    void showIcon();
    /// Types the line. The kinds switch their portrait to the speaking one.
    virtual void showText();

protected:
    void onTextShown() override;

    const VisibleArea visible_;
    Node* container_ = nullptr;
    rill::Sprite* background_ = nullptr;
    rill::Sprite* character_ = nullptr;
    Node* topBand_ = nullptr;
    Node* bottomBand_ = nullptr;
    rill::Sprite* icon_ = nullptr;
    MyLabel* label_ = nullptr;
    Callback onFinished_;
};

/// The breeder tells the fish to jump.
class CompetitionBreederCutin : public CompetitionCutinBase {
public:
    static CompetitionBreederCutin* create() { return rill::make<CompetitionBreederCutin>(); }
    bool init() override;
    void showText() override;
};

/// A support creature cheers.
class CompetitionZelkieCutin : public CompetitionCutinBase {
public:
    static CompetitionZelkieCutin* create(int supporterId) { return rill::make<CompetitionZelkieCutin>(supporterId); }
    using CompetitionCutinBase::init;
    virtual bool init(int supporterId);
    void showText() override;

private:
    int supporterId_ = 0;
};

} // namespace bramfin
