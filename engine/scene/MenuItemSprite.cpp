/*
 * Keeps up to three images as children of a menu item and switches their visibility with its
 * state. The setters swap an image through replaceImage and then choose again by the enabled
 * state, while selected and unselected choose directly. Each choice ends in showOnly, which leaves
 * at most one image visible.
 */
#include "engine/scene/MenuItemSprite.h"

#include <utility>

namespace rill {

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    // enabled_ is false until this call, so it comes before the setters, which would otherwise
    // show the disabled image.
    initWithCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (normalImage_)
        setContentSize(normalImage_->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (image == normalImage_)
        return;
    replaceImage(normalImage_, image);
    if (image) // Without one the size stays.
        setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    // The normal image is already a child, and taking it for a second slot would add it twice.
    if (image == normalImage_ || image == selectedImage_)
        return;
    replaceImage(selectedImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    if (image == normalImage_ || image == disabledImage_)
        return;
    replaceImage(disabledImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (image) {
        addChild(image);
        image->setAnchorPoint(anchor::kBottomLeft);
    }
    // slot still holds the old image here, so it lives through its removal.
    if (slot)
        removeChild(slot);
    slot = image;
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    if (normalImage_)
        showOnly(selectedImage_ ? selectedImage_ : normalImage_);
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    if (normalImage_)
        showOnly(normalImage_);
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    showOnly(!enabled_ && disabledImage_ ? disabledImage_ : normalImage_);
}

void MenuItemSprite::showOnly(const Node* shown) {
    // A null shown hides all three.
    for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
        if (image)
            image->setVisible(image == shown);
    }
}

} // namespace rill
