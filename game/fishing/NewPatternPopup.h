#pragma once

#include "engine/scene/Layer.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// Celebrates, over the whole screen, that the current fish's pattern is a new find. The find and its dia are in the
/// save already.
class NewPatternPopup : public rill::Layer {
public:
    static NewPatternPopup* createForCurrentBramfin() { return rill::make<NewPatternPopup>(); }
    bool init() override;
    void update(float seconds) override;

    void showWithCallback(Callback onClosed);

private:
    Node* addBand(float y, bool flipped);
    void showBramfins();
    void showSkelton();
    void showBottomBG();
    void showPatternName();
    void showDesc();
    void showButton();
    void share() const;
    void getBonus();
    void close();

    std::string patternName_;
    Callback onClosed_;
    Node* topBand_ = nullptr;
    Node* bottomBand_ = nullptr;
    Bgm savedBgm_ = Bgm::None;
};

} // namespace bramfin
