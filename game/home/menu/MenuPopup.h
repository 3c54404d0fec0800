#pragma once

#include "game/ui/controls/MyMenuItem.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The pond's menu: the story's next goal, over a grid of entries. It stays open beneath whatever they open.
class MenuPopup : public PopupBaseLayer {
public:
    static MenuPopup* create() { return rill::make<MenuPopup>(); }
    bool init() override;

private:
    void addGoal(Node* window);
    void makeMenuView();
    /// Adds an entry in the next free slot. Its badge, if it has one, goes when it is tapped.
    void makeMenuItem(std::string_view icon, std::string_view caption, Callback action, Node* badge = nullptr);

    Node* entryMenu_ = nullptr;
};

} // namespace bramfin
