#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "game/ui/Layout.h"

#include <functional>
#include <string_view>

namespace bramfin {

class MenuItemFile;

/// What a page may ask of the town around it.
class TownHub {
public:
    /// Makes the badges on the tabs agree with the NEW marks in the save.
    virtual void refreshNewIcons() = 0;

protected:
    ~TownHub() = default;
};

/// A page of the town: a street with its house, and under it a board with the page's name and its counters. The
/// board is free between the heights 150 and 690.
///
/// A subclass's `init` calls this one first.
class TownChildScene : public rill::Layer {
public:
    /// A large button that leads to one of the page's screens.
    struct Counter {
        std::string_view button; ///< A picture of 226 x 182.
        std::string_view icon;
        std::string_view caption; ///< Stands under the button.
        /// The NEW mark that the button shows and that a tap clears, if it has one.
        std::string_view newFlag;
        /// Makes the screen, which is pushed over the town.
        std::function<rill::Scene*()> makeScreen;
        /// What the page does once the player is back from that screen, if anything.
        std::function<void()> onBack = {};
    };

    bool init() override;
    void onEnterTransitionDidFinish() override;

    TownHub* getTownScene() const { return town_; }
    void setTownScene(TownHub* town) { town_ = town; }

protected:
    /// `background` is 852 x 376, and `titleIcon` about 84 x 84.
    Label* setHeader(std::string_view background, std::string_view titleIcon, std::string_view title,
                     std::string_view description);

    /// Only the first tap on any of the counters counts, until the town is back.
    MenuItemFile* addCounter(const Counter& counter, Vec2 position);

    /// The menu that the counters go into, where the page gives one; else a plain menu of their own.
    void setMenu(rill::Menu* menu) { menu_ = menu; }

private:
    void enter(Node* button, const std::string& newFlag, const std::function<rill::Scene*()>& makeScreen,
               const std::function<void()>& onBack);

    TownHub* town_ = nullptr;
    rill::Menu* menu_ = nullptr;
    std::function<void()> onBack_;
    bool tapsEnabled_ = false;
};

} // namespace bramfin
