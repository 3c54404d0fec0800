#pragma once

#include "engine/scene/Menu.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// A title, a picture and a message, above an OK button or two answers. Show it with `open`.
class CommonImagePopup : public PopupBaseLayer {
public:
    /// Told false for the first button and for the back key, and true for the second, before the popup closes.
    using Answer = std::function<void(bool)>;

    static CommonImagePopup* create(std::string_view title, std::string_view message, std::string_view image) {
        return rill::make<CommonImagePopup>(&CommonImagePopup::initSingleButton, title, message, image);
    }
    static CommonImagePopup* createWithTwoButtons(std::string_view title, std::string_view message,
                                                  std::string_view image, std::string_view first,
                                                  std::string_view second, Answer answer) {
        return rill::make<CommonImagePopup>(&CommonImagePopup::initTwoButton, title, message, image, first, second,
                                            std::move(answer));
    }

    bool initSingleButton(std::string_view title, std::string_view message, std::string_view image);
    bool initTwoButton(std::string_view title, std::string_view message, std::string_view image, std::string_view first,
                       std::string_view second, Answer answer);

protected:
    /// Builds the window, 572 wide and with its bottom 150 free for the buttons, and gives it.
    /// Makes the menu for the buttons too, and stores it.
    virtual Node* makeView(std::string_view title, std::string_view message, std::string_view image);

    rill::Menu* menu_ = nullptr;

    /// The back key answers as the first button does: a caller that re-arms its own button on the answer would
    /// otherwise be left with one that never fires again.
    void onBackKey() override { closeWith(false); }

private:
    void closeWith(bool second);

    Answer answer_;
};

} // namespace bramfin
