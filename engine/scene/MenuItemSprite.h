#pragma once

#include "engine/scene/MenuItem.h"

namespace rill {

/// A menu item that shows one of three images, and is as large as the normal one. The normal image stands in for
/// either of the others where that is null.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
        return make<MenuItemSprite>(&MenuItemSprite::initWithNormalSprite, normal, selected, disabled,
                                    std::move(callback));
    }

    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    /// An image becomes a child, anchored at its bottom left corner; the one it replaces is removed.
    void setNormalImage(Node* image);
    /// The normal image is never taken for either of the others, nor is a null one while there is no normal image.
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    virtual void updateImagesVisibility();

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showOnly(const Node* shown);

    // Held as well as being children, so that none is left dangling when the children are removed by other means.
    RefPtr<Node> normalImage_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabledImage_;
};

} // namespace rill
