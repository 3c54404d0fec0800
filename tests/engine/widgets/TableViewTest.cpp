/*
 * Checks which cells a table asks for, reuses and gives up as it scrolls, reloads and is touched.
 * The fixture is both data source and delegate, and writes every such call into one string, so a
 * single comparison covers the kind, the entry and the order of the calls. Taking the string
 * empties it, which means that each check sees what happened since the one before. The numbers
 * rest on rows 100 high in a view of 450, where four and a half rows fit.
 */
#include "engine/widgets/TableView.h"

#include "tests/support/EngineTest.h"

namespace rill::extension {
namespace {

/// A top-down table of 30 rows of 100 points, in a view of 200 x 450 at the origin. Every call is journalled.
class TableViewTest : public test::EngineTest, public TableViewDataSource, public TableViewDelegate {
protected:
    TableViewTest() : EngineTest({500, 500}) {
        table = show(TableView::create(this, {200, 450}));
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table->setDelegate(this);
        step();
        // Throws away what the first filling has written, so the tests start with an empty
        // journal.
        calls();
    }

    int numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return {80, 100}; }

    TableViewCell* tableCellAtIndex(TableView* asking, int index) override {
        // The pool is asked first: a cell from it is journalled as a fill, and an empty pool leads
        // to a new one.
        TableViewCell* cell = asking->dequeueCell();
        record(cell ? "fill" : "make", index);
        return cell ? cell : TableViewCell::create();
    }
    Size tableCellSizeForIndex(TableView* asking, int index) override {
        if (recordSizes)
            record("size", index);
        return TableViewDataSource::tableCellSizeForIndex(asking, index);
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }

    void tableCellHighlight(TableView*, TableViewCell* cell) override { record("down", cell->getIdx()); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { record("up", cell->getIdx()); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { record("tap", cell->getIdx()); }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { record("drop", cell->getIdx()); }

    void record(const std::string& call, int index) {
        journal += call + std::to_string(index) + ' ';
        // The entry is written before the table is removed, so the closing call itself can be
        // seen. After the removal the table may be gone, and the pointer must not be used unless
        // somebody else holds it.
        if (call == closeOn)
            table->removeFromParent();
    }

    std::string calls() { return std::exchange(journal, {}); }

    TableView* table = nullptr;
    int count = 30;
    int scrolls = 0;
    // Off by default, as the questions about sizes would clutter the other journals.
    bool recordSizes = false;
    std::string journal;
    std::string closeOn;
};

TEST_F(TableViewTest, KeepsOnlyTheCellsInViewAndReusesThem) {
    // The content is 30 * 100 = 3000 high, and showing its top takes 450 - 3000 = -2550. Row 0
    // then lies at 2900 - 2550 = 350.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -2550));
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({}), Vec2(0, 350));

    // Scrolled by 101, row 0 is wholly out of view. It is dropped before row 5 is asked for, so
    // row 5 can reuse its cell.
    table->setContentOffset({0, -2449});
    EXPECT_EQ(calls(), "drop0 fill5 ");
    // Scrolled by exactly 100, row 0 just touches the edge and counts as seen. Nothing was
    // dropped, so the pool is empty and a new cell is made.
    table->setContentOffset({0, -2450});
    EXPECT_EQ(calls(), "make0 ");
    table->setContentOffset({0, 40});
    EXPECT_EQ(calls(), "drop0 drop1 drop2 drop3 drop4 drop5 fill25 fill26 fill27 fill28 fill29 ");
    table->updateCellAtIndex(27);
    // Entry 30 does not exist, and the call passes without effect.
    table->updateCellAtIndex(30);
    EXPECT_EQ(calls(), "drop27 fill27 ");
    // Dropped cells have left the container.
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 5u);
}

TEST_F(TableViewTest, ReloadsToTheStart) {
    count = 2;
    table->reloadData();
    EXPECT_EQ(calls(), "drop0 drop1 drop2 drop3 drop4 fill0 fill1 ");
    // Two rows make 200, less than the view, and the offset of 450 - 200 keeps them at its top.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 250));

    count = 9;
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    table->reloadData();
    // Cells are 80 wide in this direction, so a width of 200 shows two and a half.
    EXPECT_EQ(calls(), "drop0 drop1 fill0 fill1 fill2 ");
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Vec2(160, 350));

    count = 0;
    table->reloadData();
    EXPECT_EQ(calls(), "drop0 drop1 drop2 ");
    EXPECT_EQ(table->getContentSize(), Size());
}

TEST_F(TableViewTest, AReloadScrollsToTheStartAndThenLooksAgainAndACellIsMadeBeforeItIsPlaced) {
    scrolls = 0;
    table->reloadData();
    // One call for the jump to the start and one for the look that follows it.
    EXPECT_EQ(scrolls, 2);
    calls();
    recordSizes = true;
    table->updateCellAtIndex(3);
    EXPECT_EQ(calls(), "drop3 fill3 size3 ");
}

TEST_F(TableViewTest, ACountThatChangesWithoutAReloadStaysWithinWhatWasMeasured) {
    count = 1000;
    // Although 1000 entries are reported, 30 were measured: scrolled this far, only the last of
    // them is in view.
    table->setContentOffset({0, 400});
    EXPECT_EQ(calls(), "drop0 drop1 drop2 drop3 drop4 fill29 ");
    // A cell whose entry is no longer counted stays in use until the next reload.
    count = 3;
    table->setContentOffset({0, -2550});
    // Five rows would fit, but the source now counts three.
    EXPECT_EQ(calls(), "fill0 fill1 fill2 ");
    EXPECT_NE(table->cellAtIndex(29), nullptr);
    table->reloadData();
    EXPECT_EQ(calls(), "drop29 drop0 drop1 drop2 fill0 fill1 fill2 ");
    EXPECT_EQ(table->cellAtIndex(29), nullptr);
}

TEST_F(TableViewTest, AnotherFillOrderReloadsAndTheSameOneDoesNothing) {
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    EXPECT_EQ(calls(), "");
    // Bottom-up, the first entry lies at the foot of the content, and the view opens at its head.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    // The same stretch of content is in view, but its top now belongs to the last entries, and
    // entry 29 starts at 29 * 100 = 2900.
    EXPECT_EQ(calls(), "drop0 drop1 drop2 drop3 drop4 fill25 fill26 fill27 fill28 fill29 ");
    EXPECT_EQ(table->cellAtIndex(29)->getPosition(), Vec2(0, 2900));
}

TEST_F(TableViewTest, OnlyAFingerThatStaysPutTapsACell) {
    const Vec2 row1(50, 300);
    tap(row1);
    // Row 1 spans 250 to 350 on the screen, so a height of 300 hits its middle.
    EXPECT_EQ(calls(), "down1 up1 tap1 ");

    tap({300, 300});
    touchDown(row1);
    touchMove(row1 + Vec2(0, 40));
    touchUp(row1 + Vec2(0, 40));
    EXPECT_EQ(calls(), "down1 up1 ");

    touchDown(row1, 0);
    // A second finger on the table ends the press, and neither release counts as a tap.
    touchDown({50, 100}, 1);
    touchUp(row1, 0);
    touchUp({50, 100}, 1);
    EXPECT_EQ(calls(), "down1 up1 ");

    // A second finger beside the view is refused, yet with one finger held the cell under it is looked up.
    touchDown(row1, 0);
    touchDown({300, 100}, 1);
    touchUp(row1, 0);
    touchUp({300, 100}, 1);
    EXPECT_EQ(calls(), "down1 down3 up3 tap3 ");

    touchDown(row1);
    table->reloadData();
    calls();
    // The reload has dropped the pressed cell, so the release has nothing to report on.
    touchUp(row1);
    EXPECT_EQ(calls(), "");
}

TEST_F(TableViewTest, AFingerLiftedInTheTablesBoxTapsItsSizeUnscaledByTheParent) {
    // At half size the table is seen as 100 x 225, but its box keeps 200 x 450 from the corner.
    const RefPtr<TableView> held(table);
    auto* parent = show(Node::create());
    parent->setScale(0.5f);
    // The reference held above keeps the table alive while it has no parent.
    table->removeFromParent();
    parent->addChild(table);
    step();
    calls();
    const struct {
        Vec2 lifted;
        const char* heard;
    } cases[] = {{{50, 150}, "down1 up1 tap1 "}, {{150, 150}, "down1 up1 tap1 "}, {{250, 150}, "down1 "}};
    for (const auto& c : cases) {
        // Halved by the parent, the point (50, 150) means (100, 300) in the table, which is row 1.
        touchDown({50, 150});
        touchUp(c.lifted);
        EXPECT_EQ(calls(), c.heard) << c.lifted.x;
    }
}

TEST_F(TableViewTest, TheDelegateMayDestroyTheTableOnATap) {
    closeOn = "tap";
    tap({50, 300});
    step();
    EXPECT_EQ(calls(), "down1 up1 tap1 ");
}

TEST_F(TableViewTest, NobodyIsCalledOnceTheDelegateHasClosedTheTable) {
    closeOn = "drop";
    // The first frame covers 2550 / 15 = 170 points, so row 0 goes out and rows 5 and 6 come in.
    // The table is closed at the drop, and those two must no longer be asked for.
    table->setContentOffset({0, 0}, true);
    step(5);
    EXPECT_EQ(calls(), "drop0 ");
}

} // namespace
} // namespace rill::extension
