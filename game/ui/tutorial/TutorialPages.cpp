/*
 * Holds the contents of the tutorial popups as one table of keys and turns the rows of a type into
 * finished pages. `getTutorialPages` picks the rows in table order, and `localize` looks up their
 * texts and builds the picture's path. A type without a row yields an empty list, with which
 * `TutorialPopup::init` fails.
 */
#include "game/base/NumberUtil.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {

namespace {

using enum TutorialPopupType;

// Title, text and picture are named apart because rows share them: both `Power` pages have the
// title "51", and the first `Recap` page borrows the picture "raise".
struct PageSource {
    TutorialPopupType type;
    std::string_view title;  ///< The end of the title's key.
    std::string_view detail; ///< The end of the text's key.
    std::string_view picture;
    // Set only for the unit pages, which share one text and differ in this number alone.
    std::uint64_t power = 0; ///< Goes into the text twice: in full, and with its unit.
};

// Rows of one type are shown in the order they have here, so moving them reorders the popup's
// pages.
constexpr PageSource kPages[] = {
    {Power, "51", "power", "power"},
    {Power, "51", "raise", "raise"},
    {Food, "55", "food", "food"},
    {Food, "55", "food_regrows", "food_regrows"},
    {Training, "111", "training", "training"},
    {Notifications, "59", "notifications", "notifications"},
    {League, "65", "league", "league"},
    {LeagueMap, "league_map", "league_map", "league_map"},
    {LeagueMap, "league_point", "league_point", "league_point"},
    {FirstWin, "first_win", "first_win", "rewards"},
    {Recap, "71", "recap_raise", "raise"},
    {Recap, "71", "recap_league", "league"},
    {Recap, "71", "recap_generation", "generation"},
    {TrainingPoints, "training_points", "training_points", "training_points"},
    {FoodShop, "food_shop", "food_shop", "food_shop"},
    {TrainingShop, "training_shop", "training_shop", "training_shop"},
    {SupportZelkie, "85", "zelkie", "zelkie"},
    {SupportZelkie, "85", "zelkie_rests", "zelkie_rests"},
    {RandomEvent, "event", "event", "event"},
    {NewPattern, "pattern", "pattern", "pattern"},
    {SupportCheer, "cheer", "cheer", "cheer"},
    {DecorationShop, "100", "decoration", "decoration"},
    {ItemShop, "103", "items", "items"},
    {PlaceDecoration, "107", "place_decoration", "place_decoration"},
    {NewGeneration, "generation", "generation", "generation"},
    {NewGeneration, "pond_spirit", "pond_spirit", "pond_spirit"},
    {MaxBreederRank, "player_rank_max_1", "rank_max", "rank_max"},
    {ExtraLeague, "extra_league", "extra_league", "extra_league"},
    {Fever, "fever", "fever", "fever"},
    {UnitKilo, "new_unit", "new_unit", "new_unit", 1'000},
    {UnitMega, "new_unit", "new_unit", "new_unit", 1'000'000},
    {UnitGiga, "new_unit", "new_unit", "new_unit", 1'000'000'000},
    {UnitTera, "new_unit", "new_unit", "new_unit", 1'000'000'000'000},
    {DiaMachine, "diamond_machine_get", "diamond_machine_get", "diamond_machine"},
};

// The second `Food` row, for example, gives the title key "tutorial_popup_title_55", the text key
// "tutorial_popup_detail_food_regrows" and the picture "images/tutorial_food_regrows.png".
TutorialPage localize(const PageSource& page) {
    // The translated text is itself a pattern for `format`, so a percent sign in it is read as a
    // placeholder. The full number comes first and the one with its unit second.
    const std::string detail = text(format("tutorial_popup_detail_%s", page.detail));
    return {text(format("tutorial_popup_title_%s", page.title)), format("images/tutorial_%s.png", page.picture),
            format(detail, NumberUtil::formatLongLong(page.power), NumberUtil::formatWithUnit(page.power))};
}

} // namespace

// The texts are looked up at each call, and the caller owns the result; pages already handed out
// keep their language.
std::vector<TutorialPage> getTutorialPages(TutorialPopupType type) {
    std::vector<TutorialPage> pages;
    for (const PageSource& page : kPages) {
        if (page.type == type)
            pages.push_back(localize(page));
    }
    return pages;
}

} // namespace bramfin
