#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/MyLabel.h"

namespace bramfin {

/// A banner across the stage: it opens on a portrait, pops an icon, and types one line. Touches pass through it.
class CompetitionCutinBase : public rill::Layer, private MyLabelDelegate {
public:
    /// `onFinished` is called once, when the banner has gone.
    void start(Callback onFinished);

protected:
    struct Look {
        std::string_view background;
        std::string_view icon;
        std::string portrait;
        std::string speakingPortrait;
        Vec2 portraitPosition;
    };

    bool initWithLook(const Look& look, std::string_view words);

private:
    void showIcon();
    void showText();
    void onTextShown() override;

    Node* container_ = nullptr;
    Node* portrait_ = nullptr;
    Node* speakingPortrait_ = nullptr;
    Node* icon_ = nullptr;
    MyLabel* label_ = nullptr;
    Callback onFinished_;
};

/// The breeder tells the fish to jump.
class CompetitionBreederCutin : public CompetitionCutinBase {
public:
    static CompetitionBreederCutin* create() { return rill::make<CompetitionBreederCutin>(); }
    bool init() override;
};

/// A support creature cheers.
class CompetitionZelkieCutin : public CompetitionCutinBase {
public:
    static CompetitionZelkieCutin* create(int supporterId) { return rill::make<CompetitionZelkieCutin>(supporterId); }
    using CompetitionCutinBase::init;
    bool init(int supporterId);
};

} // namespace bramfin
