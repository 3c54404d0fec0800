#pragma once

#include "game/ui/Layout.h"

#include <string>
#include <vector>

namespace bramfin::play {

class Command;

/// What the game shows at one moment. It holds no node alive, so it is good until the next frame.
class Screen {
public:
    /// A node that is shown.
    struct Thing {
        Node* node = nullptr;
        Vec2 centre;
        bool inView = false;
    };

    Screen();

    /// Back to front.
    const std::vector<Thing>& getThings() const { return things_; }

    /// Those that no popup or busy indicator covers.
    std::span<const Thing> getUncoveredThings() const { return std::span(things_).subspan(firstUncovered_); }

    /// The class of the running screen, or of the transition.
    const std::string& getSceneName() const { return sceneName_; }
    std::vector<std::string> getPopupNames() const;

    /// A closing popup is no longer among the things, but what it was asked to do may be still to come.
    bool hasClosingPopup() const { return hasClosingPopup_; }

    /// The scene, the popups, and every text, button and tappable picture.
    std::string describe() const;

private:
    void collect(Node* node, const Rect& clip);

    std::vector<Thing> things_;
    std::size_t firstUncovered_ = 0;
    std::string sceneName_;
    bool hasClosingPopup_ = false;
};

/// Something to look for on the screen: X Y, "TEXT", key KEY, picture NAME or class NAME, and then perhaps "at N".
class Target {
public:
    /// Whether the command goes on with a target that is not a point.
    static bool comesNext(Command command);

    explicit Target(Command& command);

    bool isPoint() const { return kind_ == Kind::Point; }

    /// Where it is. Whole texts and names go before parts of them, and what is in front before what is behind.
    std::optional<Vec2> findIn(std::span<const Screen::Thing> things) const;

private:
    enum class Kind { Point, Text, Key, Picture, Class };

    Kind kind_ = Kind::Text;
    std::string name_;
    Vec2 point_;
    int ordinal_ = 0; ///< Counts from 1, in the order of drawing; 0 is the frontmost.
};

} // namespace bramfin::play
