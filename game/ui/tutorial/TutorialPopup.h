#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

#include <string>
#include <vector>

namespace bramfin {

/// What a tutorial popup explains.
enum class TutorialPopupType {
    Power = 0,
    Food = 2,
    Training = 3,
    Notifications = 4,
    League = 5,
    LeagueMap = 6,
    FirstWin = 7,
    Recap = 8,
    TrainingPoints = 10,
    FoodShop = 12,
    TrainingShop = 13,
    SupportZelkie = 14,
    RandomEvent = 16,
    NewPattern = 17,
    SupportCheer = 18,
    DecorationShop = 21,
    ItemShop = 23,
    PlaceDecoration = 25,
    NewGeneration = 26,
    MaxBreederRank = 27,
    ExtraLeague = 29,
    Fever = 30,
    UnitKilo = 31,
    UnitMega = 32,
    UnitGiga = 33,
    UnitTera = 34,
    DiaMachine = 39,
};

struct TutorialPage {
    std::string title;
    std::string picture;
    std::string detail;
};

/// In the language in force.
std::vector<TutorialPage> getTutorialPages(TutorialPopupType type);

/// A few illustrated pages of help. Show it with `open`. The back key turns back a page, and closes it from the first.
class TutorialPopup : public PopupBaseLayer {
public:
    static TutorialPopup* create(TutorialPopupType type) { return rill::make<TutorialPopup>(type); }
    using PopupBaseLayer::init;
    bool init(TutorialPopupType type);

protected:
    void onBackKey() override;

private:
    void showPage(std::size_t index);
    void addPageDots();
    void addButtons();

    std::vector<TutorialPage> pages_;
    std::size_t index_ = 0;
    Node* window_ = nullptr;
    Node* sheet_ = nullptr;
};

} // namespace bramfin
