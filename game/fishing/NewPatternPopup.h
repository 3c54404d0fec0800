#pragma once

#include "engine/scene/Layer.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

/// Celebrates, over the whole screen, that the current fish's pattern is a new find. The find and its dia are in the
/// save already.
class NewPatternPopup : public rill::Layer {
public:
    static NewPatternPopup* create() { return rill::make<NewPatternPopup>(); }
    /// The pattern shown is always the current fish's.
    static NewPatternPopup* createForCurrentBramfin() { return create(); }
    bool init() override;
    void update(float seconds) override;

    void showWithCallback(Callback onClosed);

private:
    rill::Layer* addBand(float y, bool flipped);
    void showBramfins();
    void showSkelton();
    void showBottomBG();
    void showPatternName();
    void showDesc();
    void showButton();
    void share() const;
    void getBonus();
    void close();

    const VisibleArea visible_; ///< As the window showed it when the popup was made.
    Callback onClosed_;
    rill::Layer* topBand_ = nullptr;
    rill::Layer* bottomBand_ = nullptr;
    int savedBgmId_ = 0;
};

} // namespace bramfin
