/*
 * Checks the note book's cards and detail pages for events, patterns and leagues: where their
 * parts stand, which pictures they use, and what a tap opens. Most tests build a cell or popup
 * from the managers' data, then search its node tree for labels by their words or for sprites by
 * texture or position. Where a card depends on progress, the test changes the stored record first
 * and creates the node afterwards. The three tests of whole pages share expectFigures, which takes
 * a table of words, positions and sizes.
 */
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Menu.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/data/database/SQLiteBase.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/story/RandomEventManager.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/notes/book/NoteEventCell.h"
#include "game/notes/book/NoteLeagueCell.h"
#include "game/notes/book/NoteTableScenes.h"
#include "game/ui/popups/AlertView.h"
#include "tests/support/ScreenTest.h"

#include <gmock/gmock.h>

#include <span>

namespace bramfin::test {
namespace {

class NoteDetailPopupTest : public ScreenTest {
protected:
    // One label expected on a page. The position is relative to the label's parent, and
    // outlinedCopy tells whether a second Label with the outline hangs directly under it.
    struct Figure {
        std::string words;
        Vec2 position;
        float fontSize;
        bool outlinedCopy;
    };

    // A missing label ends this helper at its ASSERT and skips the figures after it, but the
    // calling test carries on.
    static void expectFigures(const Node* popup, std::span<const Figure> figures) {
        for (const Figure& figure : figures) {
            SCOPED_TRACE(figure.words);
            Label* label = nullptr;
            popup->enumerateChildren("//.*", [&](Node* node) {
                auto* candidate = dynamic_cast<Label*>(node);
                // The copy behind an outline is a Label inside a Label. It is passed over because
                // its position is relative to the label it belongs to.
                if (candidate && candidate->getString() == figure.words && !dynamic_cast<Label*>(node->getParent()))
                    label = candidate;
                // Stops at the first match.
                return label != nullptr;
            });
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getPosition(), figure.position);
            EXPECT_EQ(label->getTTFConfig().fontSize, figure.fontSize);
            const auto& children = label->getChildren();
            EXPECT_EQ(std::ranges::any_of(children, [](Node* child) { return dynamic_cast<Label*>(child) != nullptr; }),
                      figure.outlinedCopy);
        }
    }
};

TEST_F(NoteDetailPopupTest, AnEventsCardShowsWhatThePlayerKnowsOfIt) {
    std::vector<RandomEvent*> secrets;
    RandomEvent* unseen = nullptr;
    // Takes the events from whatever the master data holds: all the secret ones, and the first
    // other event that is available now.
    for (RandomEvent* event : RandomEventManager::getInstance()->getAllEventList()) {
        if (event->getOccurrence() == RandomEvent::Occurrence::Secret)
            secrets.push_back(event);
        else if (!unseen && event->isAvailable())
            unseen = event;
    }
    // Two are needed, one left unmet and one to be met, and both are read by index below.
    ASSERT_GE(secrets.size(), 2U);
    ASSERT_NE(unseen, nullptr);
    RandomEvent* locked = secrets[0];
    RandomEvent* gone = secrets[1]; // Met once, and never to come again.
    // Counted before its cell is created, so that the card is built for an event already met.
    ASSERT_TRUE(gone->incrementCount());

    // An unmet secret event shows the lock card and answers a tap with its unlock hint. An unmet
    // available one shows the same card but answers with how it occurs. A met one shows its name
    // and opens its page. That name stands at y -40 on one line and at -34 when it contains a line
    // break.
    const struct {
        RandomEvent* event;
        const char* card;
        std::string shown;
        std::string answer; ///< The alert's words, or empty for the event's page.
        Vec2 at;
        float fontSize;
    } cases[] = {
        {locked,
         "images/town_detail_collection_event_cell_lock.png",
         text("note_event_cell_check_unlock", ""),
         locked->getUnlockHintText(),
         {89, 68},
         21},
        {unseen,
         "images/town_detail_collection_event_cell_lock.png",
         text("note_event_cell_check_occurrance_type", ""),
         unseen->getOccurrenceText(),
         {90, 101},
         21},
        {gone,
         "images/town_detail_collection_event_cell.png",
         gone->getNameForNote(),
         "",
         {90, gone->getNameForNote().find('\n') == std::string::npos ? -40.0f : -34.0f},
         22},
    };
    for (const auto& [event, card, shown, answer, at, fontSize] : cases) {
        SCOPED_TRACE(shown);
        auto* cell = place(screen(), NoteEventCell::create(event, nullptr), kScreenCenter);
        ASSERT_NE(cell, nullptr);
        // The cache hands back the same texture object for the same file, so comparing pointers
        // tells which picture the cell uses.
        EXPECT_EQ(cell->getTexture(), rill::Director::getInstance()->getTextureCache()->addImage(card));
        const Label* words = labelSaying(cell, shown);
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->getPosition(), at);
        EXPECT_EQ(words->getTTFConfig().fontSize, fontSize);
        const Label* number = labelSaying(cell, format(text("note_event_cell_number", ""), event->getNoteId()));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getPosition(), Vec2(37, 187));
        EXPECT_EQ(number->getTTFConfig().fontSize, 18);
        EXPECT_EQ(number->getLocalZOrder(), 10);
        settle();
        tap(cell);
        settle();
        // An empty answer marks the case that opens a page instead of an alert.
        if (answer.empty()) {
            EXPECT_NE(find<NoteEventDetailPopup>(), nullptr);
            find<NoteEventDetailPopup>()->close();
        } else {
            ASSERT_NE(find<AlertView>(), nullptr);
            EXPECT_TRUE(shows(answer));
            // Closed before the next case, whose search by type could otherwise find this alert.
            find<AlertView>()->close();
        }
        settle();
        // Each cell is placed at the screen's centre, so the old one must go before the next is
        // tapped.
        cell->removeFromParent();
    }
}

TEST_F(NoteDetailPopupTest, APatternsPageStandsWhereItIsDrawn) {
    // A copy, so it stays valid whatever becomes of the list it came from.
    const FishingManager::PatternData pattern = FishingManager::create()->getAllPatterns().front();
    auto* popup = NotePatternDetailPopup::create(pattern);
    ASSERT_NE(popup, nullptr);
    popup->open();
    // Positions are read only once the popup has finished opening.
    settle();

    const Figure figures[] = {
        {format(text("note_pattern_detail_popup_title", ""), pattern.noteId), {286, 736}, 32, false},
        {pattern.name, {286, 655}, 34, false},
        {pattern.desc, {286, 248}, 24, false},
        {text("note_pattern_detail_popup_count", ""), {186, 131}, 18, true},
        {"0", {187, 90}, 36, false}, // Never raised.
    };
    expectFigures(popup, figures);
}

TEST_F(NoteDetailPopupTest, AChampionsPageStandsWhereItIsDrawn) {
    const League* league = LeagueManager::getInstance()->getLeagues().front();
    B* fish = B::getInstance();
    // Saved before the page is created, because the page shows this record. The fish's current
    // name and generation appear in the line expected below, and 1234 is the score.
    ASSERT_TRUE(league->saveVictoryRecord(1234));
    auto* popup = NodeLeagueDetailPopup::create(league);
    ASSERT_NE(popup, nullptr);
    popup->open();
    settle();
    // The line with the name and generation is spelled out in English, so these figures are
    // checked before the loop below changes the language.
    const Figure figures[] = {
        {text("note_league_detail_popup_title", ""), {286, 736}, 32, false},
        {"- " + fish->getName() + ", generation " + std::to_string(fish->getGeneration()) + " -",
         {286, 234},
         26,
         false},
        {text("note_league_detail_popup_score", ""), {186, 131}, 18, true},
        {NumberUtil::formatMeters(1234), {187, 90}, 36, false},
    };
    expectFigures(popup, figures);

    // Every league's name stands at its own size beside its symbol, in every language.
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        LanguageUtils::setPickedLanguage(language.language);
        for (const League* each : LeagueManager::getInstance()->getLeagues()) {
            SCOPED_TRACE(std::string(language.stringFile) + " " + each->getDisplayName());
            // This page is never opened, so no scene holds it. The RefPtr keeps it alive while its
            // label is measured and lets it go at the end of the pass.
            const RefPtr<NodeLeagueDetailPopup> page(NodeLeagueDetailPopup::create(each));
            Label* name = labelSaying(page.get(), each->getDisplayName());
            ASSERT_NE(name, nullptr);
            // The same 32 for every name, so a long one may not be shrunk to fit.
            EXPECT_FLOAT_EQ(name->getTTFConfig().fontSize, 32);
        }
    }
    // The picked language outlasts this test, so it is put back for those that follow.
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(NoteDetailPopupTest, AChampionsPictureIsNamedByGenderSizeAndPatternOrItsGroup) {
    const League* league = LeagueManager::getInstance()->getLeagues().front();
    int grouped = 0;
    for (const FishingManager::PatternData& pattern : FishingManager::create()->getAllPatterns()) {
        // Keeps the first pattern whose group id differs from its own id. With equal ids the file
        // names below could not show which of the two was used.
        if (!grouped && FishingManager::getPatternGroupId(pattern.id) != pattern.id)
            grouped = pattern.id;
    }
    ASSERT_NE(grouped, 0);
    const int group = FishingManager::getPatternGroupId(grouped);
    const auto texture = [](const std::string& file) {
        return rill::Director::getInstance()->getTextureCache()->addImage(file);
    };
    // Leaves exactly one victory row in the table, builds the league's page from it and returns
    // the champion's sprite, or null if there is none. Nothing here retains the popup, so the
    // sprite must be used at once, with no settling in between.
    const auto championOf = [&](int gender, int growth, int pattern) -> const Sprite* {
        SQLiteBase::execute("DELETE FROM victory_bramfin_data");
        // The values follow the order of the columns, with the pattern before the growth type,
        // unlike the parameters of this lambda.
        SQLiteBase::execute("INSERT INTO victory_bramfin_data "
                            "(name, generation, gender, pattern_id, jump_height, growth_type, league_id) "
                            "VALUES ('Ann', 2, ?, ?, 100, ?, ?)",
                            {gender, pattern, growth, league->getId()});
        const Sprite* found = nullptr;
        NodeLeagueDetailPopup::create(league)->enumerateChildren("//.*", [&](Node* node) {
            // The sprite has no name to search for, so it is known by its own position together
            // with its parent's.
            if (node->getPosition() == Vec2(277, 80) && node->getParent()->getPosition() == Vec2(286, 443))
                found = dynamic_cast<const Sprite*>(node);
            return found != nullptr;
        });
        return found;
    };
    // Gender 1 gives a male picture, and 0 and 2 a female one. Growth 2 is mini, 3 is micro, and
    // both 1 and 7 are normal. The normal male rows use the pattern's own id and the small female
    // rows the group's: a pattern 12 in a group 3 would end in male_normal_12 and female_mini_3.
    const struct {
        int gender;
        int growth;
        std::string file;
    } cases[] = {
        {1, 1, format("images/bramfin_league_photo_male_normal_%d.png", grouped)},
        {0, 2, format("images/bramfin_league_photo_female_mini_%d.png", group)},
        {2, 3, format("images/bramfin_league_photo_female_micro_%d.png", group)},
        {1, 7, format("images/bramfin_league_photo_male_normal_%d.png", grouped)},
    };
    for (const auto& [gender, growth, file] : cases) {
        SCOPED_TRACE(file);
        const Sprite* champion = championOf(gender, growth, grouped);
        ASSERT_NE(champion, nullptr);
        EXPECT_EQ(champion->getTexture(), texture(file));
    }

    // A record without a pattern has no picture of its own: the page and the card both show the plain fish.
    const Sprite* unknown = championOf(1, 1, 0);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getTexture(), texture("images/bramfin_league_photo_male_normal_1.png"));
    // The row written by the last championOf call is still in the table, so the card is built from
    // the same record as the page.
    Sprite* card = NoteLeagueCell::create(league, nullptr)->createVictoryPhoto();
    ASSERT_FALSE(card->getChildren().empty());
    EXPECT_EQ(static_cast<Sprite*>(card->getChildren().front())->getTexture(),
              texture("images/bramfin_league_photo_male_normal_1.png"));
}

TEST_F(NoteDetailPopupTest, AChampionsCardHoldsItsPartsInTheirPlacesAndALockedOneOnlyItsQuestionMarks) {
    LeagueManager* leagues = LeagueManager::getInstance();
    // The victory is saved before the leagues advance, because it belongs to the league that is
    // current at that moment. Afterwards that league is won and the next one is under way.
    ASSERT_TRUE(leagues->getCurrentLeague()->saveVictoryRecord(1234));
    ASSERT_TRUE(leagues->advanceLeague());
    // A name wider than the card is written at its size all the same. Both names are texts of their own, not keys.
    Localization::setMissingKeyHandler({});
    const std::string longName = "A league whose name runs far beyond the width of its card";
    // The cells are given the addresses of these leagues, so both are named locals that last until
    // the end of the test.
    const League won(MasterRecord(rill::ValueMap{{"id", rill::Value(1)}, {"name", rill::Value(longName)}}));
    const League underWay(MasterRecord(rill::ValueMap{{"id", rill::Value(2)}, {"name", rill::Value("Second")}}));

    auto* open = NoteLeagueCell::create(&won, nullptr);
    ASSERT_NE(open, nullptr);
    const auto texture = [](const std::string& file) {
        return rill::Director::getInstance()->getTextureCache()->addImage(file);
    };
    // Looks only at direct children and returns the first sprite with the given texture, or null.
    const auto childShowing = [](const Node* cell, const rill::Texture2D* picture) -> const Node* {
        for (const Node* child : cell->getChildren()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child);
            if (sprite && sprite->getTexture() == picture)
                return sprite;
        }
        return nullptr;
    };
    const Node* photo = childShowing(open, texture("images/league_victory_photo_1.png"));
    const Node* sash = childShowing(open, texture("images/town_detail_collection_victory_cell_sash.png"));
    ASSERT_TRUE(photo && sash);
    EXPECT_EQ(photo->getPosition(), Vec2(137, 90));
    EXPECT_EQ(photo->getScale(), 0.6f);
    EXPECT_EQ(sash->getPosition(), Vec2(45, 143));
    Label* name = labelSaying(open, longName);
    ASSERT_NE(name, nullptr);
    // The name sits inside a container, and it is the container that is centred on the card's
    // width. The negative y puts it below the card's bottom edge.
    EXPECT_EQ(name->getParent()->getPosition(), Vec2(open->getContentSize().width / 2, -33));
    EXPECT_EQ(name->getTTFConfig().fontSize, 22);
    // Proves that the name is neither shrunk nor cut to the card, which the font size alone would
    // not show for a clipped label.
    EXPECT_GT(name->getContentSize().width, open->getContentSize().width);
    EXPECT_EQ(name->getAdditionalKerning(), -1.1f);
    const Node* mark = open->getChildByName("newIcon");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPosition(), Vec2(250, 176));

    auto* locked = NoteLeagueCell::create(&underWay, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getTexture(), texture("images/town_detail_collection_victory_cell_lock.png"));
    // The real name must not appear anywhere on a locked card, not even beside the question marks.
    EXPECT_EQ(labelSaying(locked, "Second"), nullptr);
    Label* unknown = labelSaying(locked, "???");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getPosition(), Vec2(126, -33));
    EXPECT_EQ(unknown->getTTFConfig().fontSize, 22);
    EXPECT_EQ(unknown->getAdditionalKerning(), -1.1f);
    EXPECT_EQ(unknown->getColor(), rill::Color3B(140, 72, 14));
    EXPECT_EQ(locked->getChildByName("newIcon"), nullptr) << "the league under way has no new mark";
}

TEST_F(NoteDetailPopupTest, AnEventsPageStandsWhereItIsDrawnAndCountsEachMeeting) {
    RandomEvent* event = RandomEventManager::getInstance()->getAllEventList().front();
    // Counted once before the page is made, which is why the count below reads 1.
    ASSERT_TRUE(event->incrementCount());
    auto* popup = NoteEventDetailPopup::create(event);
    ASSERT_NE(popup, nullptr);
    popup->open();
    settle();
    const Figure figures[] = {
        {format(text("note_event_detail_popup_title", ""), event->getNoteId()), {286, 736}, 32, false},
        {event->getName(), {286, 655}, 34, false},
        {event->getDesc(), {286, 248}, 24, false},
        {text("note_event_detail_popup_count", ""), {186, 131}, 18, true},
        {"1", {187, 90}, 36, false},
    };
    expectFigures(popup, figures);
    // Every placeholder is replaced, not just the first, and the line break in the name is kept.
    EXPECT_EQ(replaceEventNamePlaceholder("[[event_name]]! [[event_name]]", "A\nB"), "A\nB! A\nB");
}

TEST_F(NoteDetailPopupTest, TheEventsPageHasThreeCardsToARowAndEmptiesARowBeforeRefillingIt) {
    const std::size_t events = RandomEventManager::getInstance()->getAllEventList().size();
    runScene(NoteEventScene::createScene());
    auto* page = find<NoteEventScene>();
    ASSERT_NE(page, nullptr);
    rill::extension::TableView* table = page->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize(), Size(640, 666));
    rill::extension::TableViewDataSource* rows = table->getDataSource();
    const int count = rows->numberOfCellsInTableView(table);
    // Rounds up to whole rows: 7 events give 9 / 3 = 3 rows, while 6 give 8 / 3 = 2.
    EXPECT_EQ(count, static_cast<int>((events + 2) / 3));
    EXPECT_EQ(rows->cellSizeForTable(table), Size(640, 285));
    const auto* last = rows->tableCellAtIndex(table, count - 1);
    // The last row holds what the full rows before it leave over: with 7 events in 3 rows, 7 - 3 *
    // 2 = 1 card.
    ASSERT_EQ(last->getChildrenCount(), events - 3 * static_cast<std::size_t>(count - 1));
    // The first card of a row keeps the left-hand place however few cards the row has.
    EXPECT_EQ(last->getChildren().front()->getPosition(), Vec2(123, 285 - 111));

    // Held in a local, because the spans below only point into it.
    const std::vector<RandomEvent*> all = RandomEventManager::getInstance()->getAllEventList();
    auto* row = rill::make<NoteEventRow>();
    row->setup(std::span(all).first(3), {640, 285}, table);
    // The same row is set up twice, as happens when a table reuses its cells. If the three old
    // cards stayed, the row would hold four instead of one. The fourth event is used here, so the
    // list must have at least that many.
    row->setup(std::span(all).subspan(3, 1), {640, 285}, table);
    ASSERT_EQ(row->getChildrenCount(), 1u);
    EXPECT_EQ(row->getChildren().front()->getPosition(), Vec2(123, 174));
}

TEST_F(NoteDetailPopupTest, APatternsBubbleLiesOverItsPictureAndUnderItsWordsAndTheButtonsOverAll) {
    const FishingManager::PatternData pattern = FishingManager::create()->getAllPatterns().front();
    auto* popup = NotePatternDetailPopup::create(pattern);
    ASSERT_NE(popup, nullptr);
    popup->open();
    settle();

    // The page is found as the parent of the label with the pattern's name. Its children are the
    // layers whose order is compared.
    Node* page = nullptr;
    popup->enumerateChildren("//.*", [&](Node* node) {
        if (auto* label = dynamic_cast<Label*>(node); label && label->getString() == pattern.name)
            page = label->getParent();
        return page != nullptr;
    });
    ASSERT_NE(page, nullptr);
    std::vector<std::string> order;
    // Children earlier in the list are drawn first, so the names are gathered from the bottom
    // layer to the top one.
    for (Node* child : page->getChildren()) {
        const Vec2 at = child->getPosition();
        // Buttons and description are told by type and words, the rest by position. The picture
        // and the bubble differ by only 5 points in height, so the match must be exact. Children
        // that fit no branch are left out.
        if (dynamic_cast<rill::Menu*>(child))
            order.emplace_back("buttons");
        else if (auto* label = dynamic_cast<Label*>(child); label && label->getString() == pattern.desc)
            order.emplace_back("description");
        else if (at == Vec2(286, 472))
            order.emplace_back("picture");
        else if (at == Vec2(286, 477))
            order.emplace_back("bubble");
        else if (at == Vec2(186, 94))
            order.emplace_back("plate");
    }
    // The whole list must match, so a missing or doubled layer fails as well as a wrong order.
    EXPECT_THAT(order, ::testing::ElementsAre("picture", "bubble", "description", "plate", "buttons"));
}

TEST_F(NoteDetailPopupTest, ALeaguesTitleIsASymbolAndANameCentredOnOneLine) {
    const League* league = LeagueManager::getInstance()->getLeagues().front();
    // The two font sizes are those expected of the league's name on the card, 22, and on the
    // detail page, 32.
    for (const auto& [symbolScale, fontSize] : {std::pair(0.52f, 22.0f), std::pair(0.7f, 32.0f)}) {
        SCOPED_TRACE(fontSize);
        Node* line = leagueTitle(*league, symbolScale, fontSize, 1000);
        // The symbol comes first and the name second; the two lookups below rely on that order.
        ASSERT_EQ(line->getChildrenCount(), 2);
        const Node* symbol = line->getChildren().at(0);
        const auto* name = dynamic_cast<const Label*>(line->getChildren().at(1));
        ASSERT_NE(name, nullptr);
        // The bounding box includes the symbol's scale, which its content size would leave out.
        const Size symbolSize = symbol->getBoundingBox().size;
        const float height = std::max(symbolSize.height, name->getContentSize().height);
        // Both checks are needed for the line to be centred on its position: a node that ignores
        // its anchor would be placed by its lower left corner.
        EXPECT_FALSE(line->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(line->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // A gap of 10 separates the two parts. A symbol 40 wide and a name 120 wide make a line of
        // 170, with the name starting at x 50. The height is that of the taller part, and both
        // stand at half of it.
        EXPECT_EQ(line->getContentSize(), Size(symbolSize.width + 10 + name->getContentSize().width, height));
        EXPECT_EQ(symbol->getPosition(), Vec2(0, height / 2));
        EXPECT_EQ(name->getPosition(), Vec2(symbolSize.width + 10, height / 2));
        // Anchored at the middle of its left edge, so the x checked above is where the name
        // begins.
        EXPECT_EQ(name->getAnchorPoint(), Vec2(0, 0.5f));
    }
}

} // namespace
} // namespace bramfin::test
