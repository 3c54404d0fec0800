/*
 * Builds picture buttons out of three nodes, a normal, a pressed and a disabled look, and the
 * green captioned buttons on top of them. The static create functions make the looks and end in
 * `initWithSprites`, which hands them to the engine's sprite item with the callback held by the
 * `OnTap`. The caption helpers start from a stretched button, lay an outlined label on it and
 * return the button, so calls can be nested. The invisible item at the end stands apart: it is a
 * plain engine item and shares none of this.
 */
#include "game/ui/controls/MenuItemFile.h"

#include "engine/renderer/Texture2D.h"
#include "game/ui/LabelUtil.h"

namespace bramfin {

namespace {

/// The pressed and the disabled look of a button.
template <std::derived_from<Node> Look>
Look* greyed(Look* look) {
    look->setColor(palette::kPressed);
    return look;
}

} // namespace

MenuItemFile* MenuItemFile::create(std::string_view file, const OnTap& onTap) {
    // Three separate sprites, because the grey is set on the node itself: one shared node would
    // turn the normal look grey as well.
    return createWithSprites(sprite(file), greyed(sprite(file)), greyed(sprite(file)), onTap);
}

MenuItemFile* MenuItemFile::createScale9(const Skin& skin, Size size, const OnTap& onTap) {
    return createWithScale9Sprites(panel(skin, size), greyed(panel(skin, size)), greyed(panel(skin, size)), onTap);
}

MenuItemFile* MenuItemFile::createWithSprites(Node* normal, Node* selected, Node* disabled, const OnTap& onTap) {
    return rill::make<MenuItemFile>(&MenuItemFile::initWithSprites, normal, selected, disabled, onTap);
}

MenuItemFile* MenuItemFile::createCloseButton(const OnTap& onTap) {
    auto* button = withCancelSound(createScale9(skin::kCloseButton, {200, 76}, onTap));
    auto* caption = outlinedLabel(text("common_close", "とじる"), 24, {141, 73, 15}, 4, palette::kCream);
    caption->setAlignment(rill::TextHAlignment::LEFT, rill::TextVAlignment::TOP);
    // Half of the width of 200, and one unit past half of the height of 76. The caption is not
    // fitted to the button here.
    place(button, LabelUtil::addOutlineBehind(caption), {100, 39});
    return button;
}

bool MenuItemFile::initWithFile(std::string_view file, const OnTap& onTap) {
    return initWithSprites(sprite(file), greyed(sprite(file)), greyed(sprite(file)), onTap);
}

bool MenuItemFile::initWithSprites(Node* normal, Node* selected, Node* disabled, const OnTap& onTap) {
    // The pressed look is drawn shrunk, and so smoothed.
    auto* picture = dynamic_cast<Sprite*>(selected);
    // A stretched look is not drawn by itself but by the sprite inside it, so the texture has to
    // be fetched from there.
    if (auto* stretched = dynamic_cast<rill::ui::Scale9Sprite*>(selected))
        picture = stretched->getSprite();
    // The setting belongs to the texture, not to the sprite, so whatever else draws from the same
    // texture object is smoothed too. A look that is neither kind of sprite, or has no texture, is
    // left as it is.
    if (picture && picture->getTexture())
        picture->getTexture()->setAntiAliasTexParameters();
    return initWithNormalSprite(normal, selected, disabled, onTap.callback());
}

void MenuItemFile::selected() {
    constexpr float kPressedScale = 0.94f;
    MyMenuItem::selected();
    // Set after the base has switched the looks. A button 200 wide is drawn 188 wide while it is
    // held.
    setScale(kPressedScale);
}

void MenuItemFile::unselected() {
    MyMenuItem::unselected();
    // Sets 1 outright rather than undoing the factor, so the button ends at scale 1 whatever it
    // had before the press.
    setScale(1);
}

MenuItemFile* captioned(MenuItemFile* button, Label* caption) {
    // A translated caption wider than the button's face would run off it.
    constexpr float kMargin = 20;
    const Size size = button->getContentSize();
    // The label is fitted first and outlined afterwards. On a button of 238 x 94 the caption gets
    // at most 218 of width and stands at (119, 48), one unit off the centre.
    place(button, LabelUtil::addOutlineBehind(fit(caption, size.width - kMargin)), size.center() + Vec2(0, 1));
    return button;
}

MenuItemFile* captionAt(MenuItemFile* button, Vec2 position) {
    // Looks only at direct children and moves each label among them to the same point, so a button
    // with two labels would have both in one place.
    for (Node* child : button->getChildren()) {
        if (dynamic_cast<Label*>(child))
            child->setPosition(position);
    }
    return button;
}

MenuItemFile* greenButton(std::string_view caption, const OnTap& onTap, Size size, float fontSize, const Skin& skin) {
    return captioned(MenuItemFile::createScale9(skin, size, onTap),
                     outlinedLabel(caption, fontSize, palette::kGreenOutline));
}

// Told apart from the overload below by its third argument: a number is a font size, a `Vec2` is
// the caption's point.
MenuItemFile* largeGreenButton(std::string_view caption, const OnTap& onTap, float fontSize) {
    return greenButton(caption, onTap, kLargeButtonSize, fontSize, skin::kLargeButton);
}

// Inside this function `captionAt` is the parameter and hides the free function of that name. The
// point is used as given, without the extra unit that `captioned` adds.
MenuItemFile* greenButtonAt(std::string_view caption, const OnTap& onTap, Vec2 captionAt, Size size, float fontSize,
                            const Skin& skin) {
    constexpr float kMargin = 20;
    auto* button = MenuItemFile::createScale9(skin, size, onTap);
    Label* label = fit(outlinedLabel(caption, fontSize, palette::kGreenOutline), size.width - kMargin);
    place(button, LabelUtil::addOutlineBehind(label), captionAt);
    return button;
}

MenuItemFile* squareGreenButton(std::string_view caption, const OnTap& onTap, float fontSize, Vec2 captionAt,
                                float kerning) {
    constexpr Size kSize{238, 98};
    constexpr float kMargin = 28;
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, kSize, onTap);
    Label* label = outlinedLabel(caption, fontSize, palette::kGreenOutline);
    // Has to come before the fit, so that the width held to 210 (238 less 28) already counts the
    // changed spacing.
    label->setAdditionalKerning(kerning);
    place(button, LabelUtil::addOutlineBehind(fit(label, kSize.width - kMargin)), captionAt);
    return button;
}

MenuItemFile* largeGreenButton(std::string_view caption, const OnTap& onTap, Vec2 captionAt, float fontSize) {
    return greenButtonAt(caption, onTap, captionAt, kLargeButtonSize, fontSize, skin::kLargeButton);
}

MenuItemFile* greenButtonAtOwnSize(const Skin& skin, Size size, std::string_view caption, float fontSize,
                                   Vec2 captionAt, const OnTap& onTap) {
    auto* button = MenuItemFile::createScale9(skin, size, onTap);
    // Without a fit, a caption wider than the button runs past its edges.
    place(button, LabelUtil::addOutlineBehind(outlinedLabel(caption, fontSize, palette::kGreenOutline)), captionAt);
    return button;
}

rill::MenuItemSprite* createInvisibleMenuItem(std::string_view file, std::function<void()> onTap) {
    Sprite* normal = sprite(file);
    Sprite* selected = sprite(file);
    // Opacity 0 leaves the sprites their size, which is what gives the item its area.
    normal->setOpacity(0);
    selected->setOpacity(0);
    // The function is called unchecked, so it must not be empty.
    return rill::MenuItemSprite::create(normal, selected, [onTap = std::move(onTap)](rill::Ref*) { onTap(); });
}

} // namespace bramfin
