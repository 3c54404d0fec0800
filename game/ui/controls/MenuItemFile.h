#pragma once

#include "game/ui/Layout.h"
#include "game/ui/controls/MyMenuItem.h"

namespace bramfin {

/// A button made of one picture, which turns grey when it is pressed or disabled and shrinks a little under the finger.
class MenuItemFile : public MyMenuItem {
public:
    static MenuItemFile* create(std::string_view file, const OnTap& onTap);
    static MenuItemFile* createScale9(const Skin& skin, Size size, const OnTap& onTap);

    /// From three looks of one size, taken as they are.
    static MenuItemFile* createWithSprites(Node* normal, Node* selected, Node* disabled, const OnTap& onTap);
    static MenuItemFile* createWithScale9Sprites(Node* normal, Node* selected, Node* disabled, const OnTap& onTap) {
        return createWithSprites(normal, selected, disabled, onTap);
    }

    /// The button at the foot of a popup.
    static MenuItemFile* createCloseButton(const OnTap& onTap);

    bool init() override { return Node::init(); }
    /// The pressed and the disabled look are greyed copies of the picture.
    bool initWithFile(std::string_view file, const OnTap& onTap);
    bool initWithSprites(Node* normal, Node* selected, Node* disabled, const OnTap& onTap);

    /// The press shrinks the button a little; letting go gives it its full size.
    void selected() override;
    void unselected() override;
};

inline constexpr Size kSmallButtonSize{238, 94};
inline constexpr Size kLargeButtonSize{494, 94};

/// Puts an outlined label just above the middle of a button, shrunk to fit, and gives the button back.
MenuItemFile* captioned(MenuItemFile* button, Label* caption);

/// Moves the caption that `captioned` put on the button to a point of its own, and gives the button back.
MenuItemFile* captionAt(MenuItemFile* button, Vec2 position);

/// A green button with a white caption.
MenuItemFile* greenButton(std::string_view caption, const OnTap& onTap, Size size = kSmallButtonSize,
                          float fontSize = 28, const Skin& skin = skin::kSmallButton);
MenuItemFile* largeGreenButton(std::string_view caption, const OnTap& onTap, float fontSize = 32);
/// A green button whose caption stands at a point of the button's own.
MenuItemFile* greenButtonAt(std::string_view caption, const OnTap& onTap, Vec2 captionAt, Size size = kSmallButtonSize,
                            float fontSize = 28, const Skin& skin = skin::kSmallButton);
MenuItemFile* largeGreenButton(std::string_view caption, const OnTap& onTap, Vec2 captionAt, float fontSize = 32);
/// The same, with the caption at its own size: for a caption that fits its button in every language.
MenuItemFile* greenButtonAtOwnSize(const Skin& skin, Size size, std::string_view caption, float fontSize,
                                   Vec2 captionAt, const OnTap& onTap);

/// A green button of 238 x 98 for a popup's answers, whose caption stands at `captionAt`, its letters drawn closer
/// together by `kerning`.
MenuItemFile* squareGreenButton(std::string_view caption, const OnTap& onTap, float fontSize = 28,
                                Vec2 captionAt = {119, 51}, float kerning = 0);

/// An area of the size of a picture that can be tapped and is not seen. It fires every time, without a sound.
rill::MenuItemSprite* createInvisibleMenuItem(std::string_view file, std::function<void()> onTap);

} // namespace bramfin
