#pragma once

#include "engine/scene/Layer.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

class Hero;
class MyMenuItem;

/// The full-screen celebration of a new breeder rank, to music of its own. It only tells: the rewards are saved
/// already.
class PlayerRankUpPopup : public rill::Layer {
public:
    static PlayerRankUpPopup* create(int rank) { return rill::make<PlayerRankUpPopup>(rank); }

    using Layer::init;
    virtual bool init(int rank);
    /// `onClosed` is called once it has faded away, and the earlier music is back.
    void startWithCallback(Callback onClosed);
    void update(float seconds) override;

private:
    Node* addStrip(float y, bool mirrored);
    void showTitle();
    void showRank();
    void showShines();
    void showBramfin();
    void showWindow();
    void showDetail();
    Node* makeBonus();
    void share() const;
    void ok();
    void showMaxRankPopup();
    void close();
    void fadeAway();

    int rank_ = 0;
    Bgm earlierMusic_ = Bgm::None;
    Callback onClosed_;
    Hero* hero_ = nullptr;
    Node* title_ = nullptr;
    Node* rankPlate_ = nullptr;
    Node* upperStrip_ = nullptr;
    Node* lowerStrip_ = nullptr;
    MyMenuItem* okButton_ = nullptr;
};

} // namespace bramfin
