#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The question before something is spent, with how much of it the player owns. A subclass fills it with `setQuestion`.
class CommonConfirmPopup : public PopupBaseLayer {
public:
    bool init() override;

    /// Plays the opening; the caller then adds the popup to its screen. The answer comes as the popup begins to close;
    /// the back key says no.
    void show(std::function<void(bool)> answer);

    /// The yes button: closes, and answers yes. An override may refuse, and then arms the button again.
    virtual void ok();

    /// Puts the owned count and its icon side by side, after either has changed.
    void layoutOwnNum();

protected:
    /// Fills the question, the owned count and its icon, and lays them out.
    void setQuestion(std::string_view question, std::string_view ownedCount, std::string_view iconFile);

    /// Arms it again, and tells the player why it was not taken.
    void refuse(const std::string& title, const std::string& reason);
    MyMenuItem* getYesButton() const { return yesButton_; }

private:
    Label* message_ = nullptr;
    Label* ownedCount_ = nullptr;
    Sprite* icon_ = nullptr;
    MyMenuItem* yesButton_ = nullptr;
    std::function<void(bool)> answer_;
    Node* ownedCountRow_ = nullptr;

    void onBackKey() override;
    /// Closes, and answers once.
    void closeWith(bool yes);
};

} // namespace bramfin
