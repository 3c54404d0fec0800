#pragma once

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Scale9Sprite.h"
#include "game/base/Text.h"
#include "game/ui/Palette.h"

#include <string_view>

/// The words that screens are laid out in, so that one element is one statement:
///
///     auto* window = place(content, panel(skin::kAlert, {572, 400}), kScreenCenter);
///     place(window, sprite("images/common_icon_coin.png"), {286, 240});
///     place(window, fit(bodyLabel(name, 28), 300), {40, 140}, anchor::kLeft);
///     place(window, greenButton(text("common_ok", "OK"), [this] { close(); }), {286, 66});
namespace bramfin {

using rill::Color3B;
using rill::Color4B;
using rill::Label;
using rill::Node;
using rill::Rect;
using rill::RefPtr;
using rill::Size;
using rill::Sprite;
using rill::Vec2;
namespace anchor = rill::anchor;

/// All of the design's height is always shown, and at least the middle 640 points of its width.
inline constexpr Size kDesignSize{852, 1136};
inline constexpr Vec2 kScreenCenter = kDesignSize.center();

/// The part of the design that the window shows.
Rect visibleRect();

/// The part of the design that the window showed when an object that keeps this was made.
struct VisibleArea {
    Size visibleSize = visibleRect().size;
    Vec2 visibleOrigin = visibleRect().origin;
    Vec2 visibleCenter = visibleOrigin + Vec2(visibleSize.width, visibleSize.height) / 2;
};

/// Adds a child. A menu item whose parent is no menu is put into one, at the parent's origin.
void attach(Node* parent, Node* child, int z = 0);

/// Attaches a child at a position, and gives it back.
template <std::derived_from<Node> T>
T* place(Node* parent, T* child, Vec2 position, int z = 0) {
    child->setPosition(position);
    attach(parent, child, z);
    return child;
}

template <std::derived_from<Node> T>
T* place(Node* parent, T* child, Vec2 position, Vec2 anchorPoint, int z = 0) {
    child->setAnchorPoint(anchorPoint);
    return place(parent, child, position, z);
}

template <std::derived_from<Node> T>
T* placeCentered(Node* parent, T* child, int z = 0) {
    return place(parent, child, parent->getContentSize().center(), z);
}

/// Lets the opacity of `root` reach everything that is below it now.
void cascadeOpacity(Node* root);

// Pictures.

/// Never null: a picture that is missing has been reported by the file service, and shows nothing.
Sprite* sprite(std::string_view file);

/// A picture that stretches: the part of the file to use, and within it the centre that grows.
struct Skin {
    std::string_view file;
    Rect rect;
    Rect capInsets;
};

namespace skin {
inline constexpr Skin kAlert{"images/common_alert_bg.png", {0, 0, 209, 119}, {104, 75, 2, 2}};
inline constexpr Skin kPopup{"images/common_popup_bg.png", {0, 0, 239, 109}, {119, 71, 2, 2}};
inline constexpr Skin kItemBox{"images/common_alert_item_bg.png", {0, 0, 16, 16}, {7, 7, 2, 2}};
inline constexpr Skin kSmallButton{"images/common_alert_btn_s.png", {0, 0, 96, 94}, {47, 0, 2, 94}};
inline constexpr Skin kLargeButton{"images/common_alert_btn_l.png", {0, 0, 96, 94}, {47, 0, 2, 94}};
inline constexpr Skin kSquareButton{"images/common_alert_btn_square_s.png", {0, 0, 70, 98}, {34, 0, 2, 98}};
inline constexpr Skin kCloseButton{"images/common_popup_btn_close.png", {0, 0, 50, 76}, {24, 0, 2, 76}};
} // namespace skin

rill::ui::Scale9Sprite* panel(const Skin& skin, Size size);

// Text, in the font of the language in force. Several lines are centred.

Label* bodyLabel(std::string_view words, float size, Color3B color = palette::kBrown);

/// For a text that will not change, `LabelUtil::addOutlineBehind` may follow.
Label* outlinedLabel(std::string_view words, float size, Color3B outline = palette::kBrown, int thickness = 5,
                     Color3B color = palette::kWhite);

/// Shrinks the font where the text is wider, or taller, than there is room for. Translations vary in length.
Label* fit(Label* label, float maxWidth);
Label* fit(Label* label, Size room);

/// Wraps the text in a box, centred, and shrinks it to fit. Unlike `fit`, this also holds for later texts.
Label* boxed(Label* label, Size box);

Label* leftAligned(Label* label);

} // namespace bramfin
