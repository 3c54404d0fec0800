/*
 * Opens the list of catchable fishing patterns once for each language and checks the font sizes
 * and row spacing. The expected groups come from the fishing manager, and labelsUnder turns the
 * popup's node tree into a map that the test searches by the words on show. The picked language is
 * shared state, changed on every pass and set back to English at the end.
 */
#include "game/notes/book/FishingPatternListPopup.h"

#include "engine/widgets/ScrollView.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/data/master/MasterRecord.h"
#include "game/notes/book/PatternGroup.h"
#include "tests/support/ScreenTest.h"

#include <map>

namespace bramfin::test {
namespace {

using FishingPatternListPopupTest = ScreenTest;

/// The labels under a node, by their words, with the copies behind outlines left out.
std::multimap<std::string, Label*> labelsUnder(Node* root) {
    // A multimap, because several labels may carry the same words.
    std::multimap<std::string, Label*> labels;
    root->enumerateChildren("//.*", [&](Node* node) {
        if (auto* label = dynamic_cast<Label*>(node); label && !dynamic_cast<Label*>(label->getParent()))
            labels.emplace(label->getString(), label);
        // Returning false keeps the search going through the whole tree.
        return false;
    });
    return labels;
}

TEST_F(FishingPatternListPopupTest, TheSheetListsTheCatchableGroupsAtTheirOwnSizesInEveryLanguage) {
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(std::string(language.stringFile));
        // Picked before the popup is made, so that its words and the text() lookups below use the
        // same language.
        LanguageUtils::setPickedLanguage(language.language);
        std::vector<PatternGroup> listed = PatternGroup::sort(FishingManager::create()->getFishablePatterns());
        std::erase_if(listed, [](const PatternGroup& group) { return group.patterns.empty(); });
        ASSERT_FALSE(listed.empty());
        auto* popup = FishingPatternListPopup::create();
        popup->open();
        settle();
        const auto labels = labelsUnder(popup);
        const auto sizeOf = [&](const std::string& words) {
            const auto found = labels.find(words);
            // Missing words give size 0, which matches none of the expected sizes, so an absent
            // label fails like a wrong one.
            return found == labels.end() ? 0.f : found->second->getTTFConfig().fontSize;
        };
        const std::pair<std::string_view, float> sized[] = {
            {"fishin_pattern_list_popup_title", 32},         {"fishin_pattern_list_popup_desc2", 22},
            {"fishin_pattern_list_popup_caution_title", 24}, {"fishin_pattern_list_popup_group", 24},
            {"fishin_pattern_list_popup_rarity", 24},        {"fishin_pattern_list_popup_caution_desc1", 22},
            {"fishin_pattern_list_popup_caution_desc2", 22}, {"fishin_pattern_list_popup_caution_desc3", 22},
        };
        for (const auto& [key, size] : sized)
            EXPECT_FLOAT_EQ(sizeOf(text(key)), size) << key;

        // One row of 100 points for each catchable group, its name at 26 beside its picture.
        std::vector<float> rows;
        for (const PatternGroup& group : listed) {
            const auto found = labels.find(group.name);
            ASSERT_NE(found, labels.end()) << group.name;
            EXPECT_FLOAT_EQ(found->second->getTTFConfig().fontSize, 26) << group.name;
            EXPECT_EQ(found->second->getPositionX(), 141);
            // Compared in world space, since names in separate rows can have equal positions
            // within their own parents.
            rows.push_back(found->second->getParent()->convertToWorldSpace(found->second->getPosition()).y);
        }
        // Y grows upwards, so rows at 500, 400 and 300 give 100 each time. A list in another order
        // would give a negative or larger step.
        for (std::size_t row = 1; row < rows.size(); ++row)
            EXPECT_FLOAT_EQ(rows[row - 1] - rows[row], 100) << "row " << row;
        popup->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

} // namespace
} // namespace bramfin::test
