#pragma once

#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

/// The share button of a result or a notebook page. For a child it is a button that saves. It is repeatable.
class CommonShareButton : public MenuItemFile {
public:
    /// With `platformImage`, `image` has no extension and stands for two pictures: NAME_ios.png, which has the share
    /// mark on it, and the plain NAME.png.
    static CommonShareButton* create(std::string_view image, bool platformImage, const OnTap& onTap);

    /// The menu item's own, which then makes the button repeatable.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, rill::MenuCallback callback);

    /// Adds the caption, "Share" unless another is given, and gives the button back. It is centred for a child, and
    /// with `centerForLanguage` in the language whose picture has no mark.
    CommonShareButton* setLabel(Vec2 position, float fontSize, bool centerForLanguage = true,
                                std::string_view caption = {});

    /// Narrows the caption, where it is wider, to the room that it has beside the share mark, whose right edge is at
    /// `markEdge`, and short of the button's right edge; a centred caption has the button's width. Gives the button
    /// back.
    CommonShareButton* keepCaptionClearOf(float markEdge);

private:
    Label* caption_ = nullptr;
};

} // namespace bramfin
