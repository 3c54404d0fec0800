/*
 * Checks a ranking row and the popup for joining the ranking. Rows are filled through initCell,
 * then their labels and pictures are found by position, so the tests depend on the row's layout.
 * The picture tests cover the empty sprite shown while waiting, a picture already in the texture
 * cache, and the wait of half a second that a new filling replaces. The popup is built in each
 * language to check the size, place and width of its texts.
 */
#include "game/notes/ranking/RankingCell.h"

#include "engine/director/Director.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/LanguageUtils.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/notes/ranking/RankingPopups.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using RankingCellTest = ScreenTest;

/// What the cell's content holds at a point, or null.
template <class T>
T* atPoint(rill::Node* cell, Vec2 point) {
    T* found = nullptr;
    // Walks through the nodes at any depth, and a true result ends the walk at the first match.
    // Positions are compared in each node's own parent, so the point is not a place on the screen.
    // The small tolerance allows for rounding.
    cell->enumerateChildren("//.*", [&](Node* node) {
        if (auto* typed = dynamic_cast<T*>(node); typed && node->getPosition().distance(point) < 0.01f)
            found = typed;
        return found != nullptr;
    });
    return found;
}

TEST_F(RankingCellTest, ARowShowsItsPlaceNameAndJumpAndAWaitingPicture) {
    auto* cell = rill::make<RankingCell>();
    place(screen(), cell, {});
    cell->initCell({123, "Pickle", 42, false}, 0, {592, 74});

    Label* place = atPoint<Label>(cell, {43, 36});
    ASSERT_NE(place, nullptr);
    // The row was given index 0, and places are shown counting from 1.
    EXPECT_EQ(place->getString(), "1.");
    Label* name = atPoint<Label>(cell, {164, 36});
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Pickle");
    EXPECT_EQ(name->getAnchorPoint(), anchor::kLeft);
    Label* jump = atPoint<Label>(cell, {451, 35});
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->getString(), NumberUtil::formatMeters(123));
    EXPECT_NE(atPoint<Sprite>(cell, {257, 5}), nullptr);

    // Until the picture comes, its place holds an empty sprite.
    Sprite* picture = atPoint<Sprite>(cell, {112, 37});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size::ZERO);

    // The widest jump, "999,99 m", is 154 wide, and stands at its own size within the row.
    LanguageUtils::setPickedLanguage(Language::French);
    // The same cell is filled a second time, so the jump label is looked up again instead of using
    // the earlier pointer.
    cell->initCell({123, "Pickle", 99999, false}, 0, {592, 74});
    jump = atPoint<Label>(cell, {451, 35});
    ASSERT_NE(jump, nullptr);
    EXPECT_FLOAT_EQ(jump->getTTFConfig().fontSize, 32);
    // The label's box is measured within its parent, so the parent's left edge is added to get the
    // right end within the row.
    EXPECT_LE(jump->getParent()->getBoundingBox().getMinX() + jump->getBoundingBox().getMaxX(), 592);
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(RankingCellTest, APictureThatIsCachedIsShownAtOnce) {
    // Four bytes for each of 44 by 44 pixels, 7744 in all.
    const std::vector<std::uint8_t> pixels(4 * 44 * 44, 255);
    rill::Image image;
    image.initWithRawData(pixels, 44, 44);
    auto* cell = rill::make<RankingCell>();
    place(screen(), cell, {});
    cell->initCell({500, "Marmalade", 7, false}, 3, {592, 74});
    const std::string address = FBGraph::meProfilePictureURL(7, 44);
    // The texture is stored under the address of user 7's picture at size 44. The cell finds it
    // only if it asks for that same address.
    rill::Texture2D* texture = rill::Director::getInstance()->getTextureCache()->addImage(&image, address);

    // Filled again now that the texture is cached. No time is advanced before the check, so the
    // picture must be set during this call.
    cell->initCell({500, "Marmalade", 7, false}, 3, {592, 74});
    bool shown = false;
    cell->enumerateChildren("//.*", [&](Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        // Comparing textures tells the real picture from the empty sprite that can stand at the
        // same point.
        shown = shown || (sprite && sprite->getTexture() == texture && node->getPosition().distance({112, 37}) < 0.01f);
        return shown;
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(atPoint<Label>(cell, {43, 36})->getString(), "4.");
}

TEST_F(RankingCellTest, ARowFilledAgainWithinHalfASecondDropsItsWaitingRequest) {
    auto* cell = rill::make<RankingCell>();
    place(screen(), cell, {});
    cell->initCell({123, "Pickle", 42, false}, 0, {592, 74});
    // Short of the half second, so the first row's request is still waiting when the cell is
    // filled again.
    advance(0.3f);
    cell->initCell({456, "Marmalade", 43, false}, 1, {592, 74});
    EXPECT_EQ(cell->getNumberOfRunningActions(), 1U) << "only the new row's wait";
    // 0.6 seconds after the first filling, its wait would be over, but the second has run for just
    // 0.3. One action left shows that the wait began anew.
    advance(0.3f);
    EXPECT_EQ(cell->getNumberOfRunningActions(), 1U) << "its half second has not gone by";
    // Brings the second wait to 0.9 seconds, past its half second.
    advance(0.3f);
    EXPECT_EQ(cell->getNumberOfRunningActions(), 0U);
    // The last field is true here, which marks a row without a picture, so no wait may start.
    cell->initCell({1, "Nobody", 44, true}, 2, {592, 74});
    EXPECT_EQ(cell->getNumberOfRunningActions(), 0U) << "a row without a picture asks for none";
}

TEST_F(RankingCellTest, TheJoiningPopupKeepsItsTextsAtTheirOwnSizesAndPlacesInEveryLanguage) {
    // Each position is in the coordinates of the text's own parent, so the values cannot be
    // compared with one another.
    const struct {
        std::string_view key;
        float size;
        Vec2 position;
    } texts[] = {{"ranking_popup_title", 32, {301, 770}},
                 {"ranking_popup_desc", 26, {298, 692}},
                 {"ranking_popup_headline", 24, {27, 20}},
                 {"ranking_popup_need_login_desc", 28, {302, 328}},
                 {"ranking_popup_login", 32, {248, 49}}};
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(std::string(language.stringFile));
        LanguageUtils::setPickedLanguage(language.language);
        // The popup is not added to the screen, so this reference keeps it alive during the checks
        // and lets it go at the end of each round.
        const RefPtr<RankingLoginPopup> popup(RankingLoginPopup::create());
        for (const auto& [key, size, position] : texts) {
            Label* label = labelSaying(popup.get(), text(key));
            ASSERT_NE(label, nullptr) << key;
            EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, size) << key;
            EXPECT_EQ(label->getPosition(), position) << key;
            // The widest, German's description, is 571 wide: from 12 to 584 in its window of 602.
            EXPECT_GE(label->getBoundingBox().getMinX(), 0) << key;
            // The limit is the width of the label's own parent, so a text on the button is held to
            // the button and not to the whole window.
            EXPECT_LE(label->getBoundingBox().getMaxX(), label->getParent()->getContentSize().width) << key;
        }
    }
    // Restores the shared language for the tests that run afterwards.
    LanguageUtils::setPickedLanguage(Language::English);
}

} // namespace
} // namespace bramfin::test
