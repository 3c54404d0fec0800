#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The message box: a title, a message and up to two buttons. Showing it attaches it to the running screen. During
/// a transition it is dropped, so a new screen waits for `onEnterTransitionDidFinish`.
///
///     AlertView::create()->showWithCallback(title, message, [this] { retry(); });
class AlertView : public PopupBaseLayer {
public:
    enum class Button { First = 0, Second = 1, BackKey = 3 };

    /// Called once the alert has closed.
    using Answer = std::function<void(Button)>;

    static AlertView* create() { return rill::make<AlertView>(); }
    bool init() override;

    /// With one OK button.
    void show(std::string_view title, std::string_view message) { showWithCallback(title, message, Answer()); }
    void showWithCallback(std::string_view title, std::string_view message, Callback onClosed);
    void showWithCallback(std::string_view title, std::string_view message, Answer answer);

    /// An empty caption leaves its button out, and one that ends in "png" names a picture to use as the button.
    void showWithButtons(std::string_view title, std::string_view message, std::string_view first,
                         std::string_view second, Answer answer);

    // To be set before showing.

    /// The first button appears only after the opening, so that it is not tapped unread.
    void setFadeInMessage() { fadesIn_ = true; }
    void setClosesOnBackKey(bool closes) { closesOnBackKey_ = closes; }
    void setButtonKerning(float kerning) { buttonKerning_ = kerning; }

protected:
    void didShownAlert() override;
    void didCloseAlert() override;
    void onBackKey() override;

    const Skin* frame_ = &skin::kAlert;

private:
    /// On the first layer of the running scene, the screen's popup layer where that is a screen.
    void showInRunningScene(std::string_view title, std::string_view message, std::string_view first,
                            std::string_view second);
    void setupAndShow(Node* parent, std::string_view title, std::string_view message, std::string_view first,
                      std::string_view second);
    /// An alert that is shown already opens again, with a second window over the first.
    void addToParent(Node* parent, std::string_view title, std::string_view message, rill::MenuItemSprite* first,
                     rill::MenuItemSprite* second);
    Node* makeView(std::string_view title, std::string_view message, rill::MenuItemSprite* first,
                   rill::MenuItemSprite* second);
    rill::MenuItemSprite* makeButton(std::string_view caption, Button index, bool large);
    Label* makeCaption(std::string_view caption, Size buttonSize) const;
    void closeWith(Button pressed);

    rill::MenuItemSprite* firstButton_ = nullptr;
    Answer answer_;
    Button pressed_ = Button::BackKey;
    float buttonKerning_ = 0;
    bool closesOnBackKey_ = true;
    bool fadesIn_ = false;
};

/// An alert on the larger popup frame.
class CommonPopup : public AlertView {
public:
    static CommonPopup* create() { return rill::make<CommonPopup>(); }
    bool init() override;
};

} // namespace bramfin
