#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Asks before the browser is opened on the news.
class HomeTVPopup : public PopupBaseLayer {
public:
    static HomeTVPopup* create() { return rill::make<HomeTVPopup>(); }
    bool init() override;
    /// The answer comes as the popup begins to close; the back key says no.
    void show(std::function<void(bool)> answer);

private:
    bool watches_ = false;
};

/// The television on the shore, which is there only while there is news.
class HomeTVObject : public ActorBase, public HomeObject {
public:
    static HomeTVObject* create() { return rill::make<HomeTVObject>(); }
    bool init() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void refresh();
    void ask();

    bool busy_ = false;
};

} // namespace bramfin
