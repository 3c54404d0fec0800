#pragma once

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

/// The base of every modal popup: it dims the screen, keeps touches from it, and opens and closes its window.
///
/// A subclass's `init` calls this one first and builds in the content layer. The newest popup has the back key.
class PopupBaseLayer : public rill::LayerColor {
public:
    bool init() override;

    /// Opens over the running screen, or where it is if it has a parent. `onClose` is called as soon as it begins to
    /// close, however that came about.
    void open(Callback onClose = {});

    /// Opens as a child of `parent`.
    void showOn(Node* parent);

    /// The opening alone, which plays once the popup is in a running scene.
    virtual void showAnimation(Callback onClose = {});

    /// Closes and then removes the popup. Only the first call counts.
    virtual void close();
    bool isClosed() const { return closed_; }

protected:
    Node* getContentLayer() const { return content_; }

    /// Puts a frame into the content layer.
    Node* addWindow(Size size, const Skin& frame = skin::kAlert, Vec2 position = kScreenCenter);

    /// A button that closes the popup, for `place`.
    MenuItemFile* closeButton();

    /// The opening has ended.
    virtual void didShownAlert() {}

    /// The closing has ended and the children are gone; the popup is about to be removed.
    virtual void didCloseAlert() {}

    /// An override that leaves the popup open calls `rearmBackKey` to hear the next press.
    virtual void onBackKey() { close(); }
    void rearmBackKey() { backKeyInProgress_ = closed_; }
    /// Lets no press through until `rearmBackKey`.
    void holdBackKey() { backKeyInProgress_ = true; }

    /// Closing will then call nobody.
    void dropCloseCallback() { onClose_ = {}; }

    /// The window showed this part of the design when the popup was made, and the popup is as large as the design.
    const VisibleArea& getVisibleArea() const { return visible_; }
    Size getWindowSize() const { return windowSize_; }

private:
    /// Fades `content` out, and then `runner` removes the popup.
    void closeAlert(Node* content, Node* runner);
    void leave();

    Node* content_ = nullptr;
    rill::LayerColor* dim_ = nullptr;
    const VisibleArea visible_;
    Callback onClose_;
    bool backKeyInProgress_ = false;
    bool closed_ = false;
    const Size windowSize_ = rill::Director::getInstance()->getWinSize();
};

} // namespace bramfin
