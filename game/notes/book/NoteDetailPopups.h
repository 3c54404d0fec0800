#pragma once

#include "game/data/fishing/FishingManager.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class League;
class RandomEvent;

// The notebook's entries: each a page with a title, a figure on a plate, and buttons to share and to close.

/// A league's champion.
class NodeLeagueDetailPopup : public PopupBaseLayer {
public:
    static NodeLeagueDetailPopup* create(const League* league) { return rill::make<NodeLeagueDetailPopup>(league); }
    using PopupBaseLayer::init;
    virtual bool init(const League* league);

private:
    const League* league_ = nullptr;
};

/// The text with every "[[event_name]]" replaced by the name.
std::string replaceEventNamePlaceholder(std::string_view text, std::string_view name);

/// An event that the player has met, and how often.
class NoteEventDetailPopup : public PopupBaseLayer {
public:
    static NoteEventDetailPopup* create(RandomEvent* event) { return rill::make<NoteEventDetailPopup>(event); }
    using PopupBaseLayer::init;
    virtual bool init(RandomEvent* event);

private:
    RandomEvent* event_ = nullptr;
};

/// A pattern that the player has found, and how many fish have grown up in it.
class NotePatternDetailPopup : public PopupBaseLayer {
public:
    static NotePatternDetailPopup* create(FishingManager::PatternData pattern) {
        return rill::make<NotePatternDetailPopup>(std::move(pattern));
    }
    using PopupBaseLayer::init;
    bool init(const FishingManager::PatternData& pattern);

    /// The share button.
    void share() const;

private:
    /// A copy of the pattern's record.
    FishingManager::PatternData pattern_;
};

} // namespace bramfin
