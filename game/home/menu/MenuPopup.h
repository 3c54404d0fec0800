#pragma once

#include "engine/events/ScopedListener.h"
#include "engine/scene/Menu.h"
#include "game/ui/controls/MyMenuItem.h"
#include "game/ui/popups/PopupBaseLayer.h"

#include <vector>

namespace bramfin {

/// The pond's menu: the story's next goal, over a grid of entries. It stays open beneath whatever they open.
class MenuPopup : public PopupBaseLayer {
public:
    static MenuPopup* create() { return rill::make<MenuPopup>(); }
    bool init() override;

private:
    void addGoal(Node* window);
    void makeMenuView();
    /// An entry of the grid: the icon, which runs the action, over its caption.
    MyMenuItem* makeMenuItem(std::string_view icon, std::string_view caption, const OnTap& action);

    rill::Menu* entryMenu_ = nullptr;
    /// Heard whether or not the popup is running, until it is freed.
    std::vector<rill::ScopedListener> listeners_;
};

} // namespace bramfin
