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
    /// The answer comes as the popup begins to close: true to watch.
    void show(std::function<void(bool)> answer);

private:
    void answer(bool watches);
    /// The back key says no, lest the television wait for an answer that never comes.
    void onBackKey() override { answer(false); }

    std::function<void(bool)> answerCallback_;
};

/// The television on the shore, which is there only while there is news.
class HomeTVObject : public ActorBase, public HomeObject {
public:
    static HomeTVObject* create() { return rill::make<HomeTVObject>(); }
    bool init() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

    /// Shows the television as the news stands: hidden without news, and with its badge while the news is new.
    void refresh();

private:
    void ask();

    bool busy_ = false;
};

} // namespace bramfin
