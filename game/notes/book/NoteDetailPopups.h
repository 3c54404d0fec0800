#pragma once

#include "game/data/fishing/FishingManager.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class League;
class RandomEvent;

/// The frame of a collection's entry: a title, a figure on a plate, and buttons to share and to close.
class NoteDetailPopup : public PopupBaseLayer {
protected:
    Node* addPage(std::string_view title, float height = 775);
    /// A picture to lay over the entry's own goes between it and the description.
    static void addEntry(Node* page, std::string_view name, std::string_view picture, std::string_view description,
                         std::string_view overPicture = {});
    /// What is counted, on its plate, and the buttons; drawn over the entry.
    void addFooter(Node* page, std::string_view caption, std::string_view figure, Callback share);
};

/// A league's champion.
class NodeLeagueDetailPopup : public NoteDetailPopup {
public:
    static NodeLeagueDetailPopup* create(const League* league) { return rill::make<NodeLeagueDetailPopup>(league); }
    using NoteDetailPopup::init;
    virtual bool init(const League* league);

private:
    const League* league_ = nullptr;
};

/// The text with every "[[event_name]]" replaced by the name.
std::string replaceEventNamePlaceholder(std::string_view text, std::string_view name);

/// An event that the player has met, and how often.
class NoteEventDetailPopup : public NoteDetailPopup {
public:
    static NoteEventDetailPopup* create(const RandomEvent* event) { return rill::make<NoteEventDetailPopup>(event); }
    using NoteDetailPopup::init;
    virtual bool init(const RandomEvent* event);

private:
    const RandomEvent* event_ = nullptr;
};

/// A pattern that the player has found, and how many fish have grown up in it.
class NotePatternDetailPopup : public NoteDetailPopup {
public:
    static NotePatternDetailPopup* create(FishingManager::PatternData pattern) {
        return rill::make<NotePatternDetailPopup>(std::move(pattern));
    }
    using NoteDetailPopup::init;
    bool init(const FishingManager::PatternData& pattern);

    /// The share button.
    void share() const;

private:
    /// A copy of the pattern's record.
    FishingManager::PatternData pattern_;
};

} // namespace bramfin
