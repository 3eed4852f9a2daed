/*
 * Turns several kinds of pager by swipes, arrows and direct calls, then checks which rows exist,
 * where they stand and which page is current, along with the strip of dots that marks the page.
 * Pages count from 1 but data elements from 0, so with ten rows to a page the first row of page 2
 * holds 10. Layouts and slides can finish later than the call that starts them, so the tests run
 * the clock before checking their results.
 */
#include <gtest/gtest.h>

#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class Row : public PageBaseItem {
public:
    Row() { UiFactory::creatQuad(this, 0, 0, 500, 80, 1, 0x2f7fe0, true); }
    // The value form of any_cast throws for anything but an int, so wrong data cannot pass
    // unnoticed behind an old value.
    void update(const std::any& v) override { value = std::any_cast<int>(v); }
    int value = -1;
};

class Cell : public PageListBaseItem {
public:
    Cell() { UiFactory::creatQuad(this, 0, 0, 200, 200, 1, 0x2fb455, true); }
    int value() const { return std::any_cast<int>(data()); }
};

std::vector<std::any> numbers(int n) {
    std::vector<std::any> d;
    for (int i = 0; i < n; ++i) d.emplace_back(i);
    return d;
}

class Pagers : public test::UiKit {
protected:
    void swipe(double fromX, double toX, double y) {
        touch(TouchPhase::Began, fromX, y);
        double step = fromX < toX ? 20 : -20;
        // Moves go in steps of 20 and stop before passing toX, so a distance that is no multiple
        // of 20 is completed only by the final Ended: 700 to 650 moves to 680 and 660, then ends
        // at 650.
        for (double x = fromX + step; step > 0 ? x <= toX : x >= toX; x += step) touch(TouchPhase::Moved, x, y);
        touch(TouchPhase::Ended, toX, y);
    }
};

TEST_F(Pagers, APagedListTurnsBySwipeLaysEachPageOutOnceAndTheDotsFollow) {
    int pages = 0;
    // Ten rows to a page, so 25 elements make pages of 10, 10 and 5.
    auto list = PageList::create<Row>(600, 445, 90, 10, Callback<>::bind(game, [&] { ++pages; }));
    list->setPosition(100, 100);
    game->addChild(list);
    auto dots = PageSelecter::create(list, UiFactory::texture("pageSelecterSelect"),
                                     UiFactory::texture("pageSelecterUnselect"), *game, 560, 400);
    list->updateDatas(numbers(25));
    list->updateDatas(numbers(25));  // a second show while the first waits lays out only once
    run(0.5);
    EXPECT_EQ(list->layouts(), 1);
    EXPECT_EQ(list->maxPage(), 3);
    EXPECT_EQ(list->shownRows().size(), 10u);
    EXPECT_FALSE(list->shownRows()[8]->visible());  // at y 720, beyond the bound of 668
    EXPECT_EQ(dots->dots().size(), 3u);
    EXPECT_EQ(dots->dots()[0]->texture(), UiFactory::texture("pageSelecterSelect"));

    swipe(600, 300, 200);
    run(1);
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_EQ(static_cast<Row&>(*list->shownRows()[0]).value, 10);
    EXPECT_EQ(dots->dots()[1]->texture(), UiFactory::texture("pageSelecterSelect"));
    EXPECT_EQ(dots->dots()[0]->texture(), UiFactory::texture("pageSelecterUnselect"));
    list->setCurrentPage(3);
    run(1);
    EXPECT_EQ(list->shownRows().size(), 5u);
    swipe(600, 300, 200);  // nothing after the last page
    run(1);
    EXPECT_EQ(list->currentPage(), 3);
    EXPECT_EQ(list->content().x(), 0);
    // Pages 1, 2 and 3 have each been shown once; neither the repeated updateDatas nor the swipe
    // past the end adds a call.
    EXPECT_EQ(pages, 3);
    list->updateDatas({});
    run(1);
    EXPECT_FALSE(dots->visible());
}

TEST_F(Pagers, TheGridTurnsItsCellsInOrderAndOnlyBySideSwipes) {
    auto grid = PageListSprint::create<Cell>(720, 240, 120, 120, 12, 2, 0.5);
    grid->setPosition(100, 100);
    game->addChild(grid);
    // Thirteen cells at twelve to a page fill two pages, so the request for page 5 is held to 2,
    // which has a single cell.
    grid->updateDatas(numbers(13), 5);
    EXPECT_EQ(grid->maxPage(), 2);
    EXPECT_EQ(grid->currentPage(), 2);
    ASSERT_EQ(grid->getItemList().size(), 1u);
    EXPECT_EQ(grid->getItemList()[0]->x(), 0);
    EXPECT_EQ(grid->getItemList()[0]->y(), 0);
    grid->updateDatas(numbers(13), 1);
    EXPECT_EQ(grid->getItemList()[7]->x(), 120);
    EXPECT_EQ(grid->getItemList()[7]->y(), 120);
    // A mostly vertical swipe moves nothing and turns nothing.
    touch(TouchPhase::Began, 300, 150);
    // With 10 across against 100 down the swipe counts as vertical, so the content does not follow
    // even the sideways part.
    touch(TouchPhase::Moved, 310, 250);
    EXPECT_EQ(grid->content().x(), 0);
    EXPECT_EQ(grid->content().y(), 0);
    touch(TouchPhase::Ended, 310, 250);
    run(0.5);
    EXPECT_EQ(grid->currentPage(), 1);
    grid->setCurrentPage(2);
    grid->setCurrentPage(1);  // turning again before the layout cancels the first one
    run(2);
    EXPECT_EQ(grid->getItemList().size(), 12u);
    // Both updateDatas calls laid out once, and the two turns together only once more.
    EXPECT_EQ(grid->layouts(), 3);
}

// The arrows beside a pager turn it as a swipe does and stop at its ends; a pager with nothing to list
// says so in its middle, and stops saying it once it lists something.
TEST_F(Pagers, ArrowsTurnTheGridWithinItsPagesAndAnEmptyPagerSaysSo) {
    auto grid = PageListSprint::create<Cell>(720, 240, 120, 120, 12, 2, 0.5);
    game->addChild(grid);
    grid->setEmptyText("暂无装备");
    grid->updateDatas(numbers(0));
    EXPECT_TRUE(grid->showsEmptyText());
    grid->updateDatas(numbers(25));
    EXPECT_FALSE(grid->showsEmptyText());
    // Already on the first page, so this does nothing. Of the three forward turns below, two reach
    // page 3 and the last is refused.
    grid->turnPage(false);
    EXPECT_EQ(grid->currentPage(), 1);
    grid->turnPage(true);
    grid->turnPage(true);
    grid->turnPage(true);
    EXPECT_EQ(grid->currentPage(), 3);
    run(1);
    EXPECT_EQ(grid->getItemList().size(), 1u);

    auto list = PageList::create<Row>(600, 445, 90, 10);
    game->addChild(list);
    list->updateDatas(numbers(0));
    EXPECT_FALSE(list->showsEmptyText()) << "no line was given";
    // The list is already empty, so the line must appear as soon as it is given, without another
    // updateDatas.
    list->setEmptyText("暂无可合成的碎片");
    EXPECT_TRUE(list->showsEmptyText());
    list->updateDatas(numbers(3));
    EXPECT_FALSE(list->showsEmptyText());
}

TEST_F(Pagers, AServerPagedListAsksForThePageAndKeepsItsRowsUntilTheyCome) {
    int asked = 0;
    auto list = NetPageList::create<Row>(600, 445, 90, Callback<>::bind(game, [&] { ++asked; }));
    list->setPosition(100, 100);
    game->addChild(list);
    // The page count is set by hand because the data holds one page only: all 20 elements become
    // rows, whatever the current page.
    list->setMaxPage(5);
    list->setCurrentPage(2);
    list->updateDatas(numbers(20));
    run(1);
    EXPECT_EQ(list->shownRows().size(), 20u);
    swipe(600, 300, 200);
    EXPECT_EQ(list->currentPage(), 3);
    // Only the swipe asks for data; the earlier setCurrentPage did not. The page number has
    // already moved on although the rows are still those of page 2.
    EXPECT_EQ(asked, 1);
    run(1);
    EXPECT_EQ(list->shownRows().size(), 20u);  // the old rows stay until the new ones arrive
    list->updateDatas(numbers(4));
    run(1);
    EXPECT_EQ(list->shownRows().size(), 4u);
    EXPECT_EQ(asked, 1);
}

class Page : public PageBaseItem {
public:
    Page() { UiFactory::creatQuad(this, 0, 0, 800, 400, 1, 0x14284a, true); }
};

TEST_F(Pagers, TheSingleItemPagerTurnsOnePageASwipeAndKeepsOnlyTheNeighbours) {
    std::vector<int> shown;
    auto pager = PageSprint::create<Page>(890, 400, 890, Callback<PageBaseItem&>::bind(game, [&](PageBaseItem& item) {
                                              shown.push_back(item.currentPage);
                                          }));
    pager->setPosition(100, 100);
    game->addChild(pager);
    pager->updateDatas(numbers(10));
    pager->setCurrentPage(4);
    // The current page and one neighbour on each side: 3, 4 and 5.
    EXPECT_EQ(pager->liveItems(), 3);
    swipe(700, 650, 200);  // 50: not enough
    run(0.5);
    EXPECT_EQ(pager->currentPage(), 4);
    // Moving by 51 turns the page where 50 did not, which pins the threshold. The touches are
    // written out because swipe would send its last Moved at 660.
    touch(TouchPhase::Began, 700, 200);
    touch(TouchPhase::Moved, 649, 200);
    touch(TouchPhase::Ended, 649, 200);
    run(0.5);
    EXPECT_EQ(pager->currentPage(), 5);
    swipe(900, 100, 200);  // a long swipe still turns one page
    run(0.5);
    EXPECT_EQ(pager->currentPage(), 6);
    EXPECT_EQ(pager->liveItems(), 3);
    EXPECT_EQ(pager->itemOfPage(4), nullptr);
    pager->setCurrentPage(99);
    EXPECT_EQ(pager->currentPage(), 10);
    // Page 99 is held to 10, the last, which has a neighbour on one side only.
    EXPECT_EQ(pager->liveItems(), 2);
    // Each page is reported once when it becomes current; the swipe that fell short does not
    // report page 4 again.
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 6, 10}));
    pager->updateDatas({});
    // Even with no data the pager keeps one item, for page 1.
    pager->setCurrentPage(1);
    EXPECT_EQ(pager->liveItems(), 1);
}

TEST_F(Pagers, DotsSpreadAtMostThirtyApartAndNarrowWhenCrowded) {
    auto holder = std::make_shared<Sprite>();
    auto dots = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                     UiFactory::texture("pageSelecterUnselect"), *holder, 600, 568);
    // Without a pager to follow, the strip is told the current page and the page count directly.
    // Five dots 30 apart put the last at 120, and its own 20 make the width 140; centred on 568
    // the strip starts at 568 - 70 = 498.
    dots->reflesh(2, 5);
    EXPECT_DOUBLE_EQ(dots->width(), 140);
    EXPECT_DOUBLE_EQ(dots->x(), 498);
    EXPECT_DOUBLE_EQ(dots->dots()[4]->x(), 120);
    auto crowded = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                        UiFactory::texture("pageSelecterUnselect"), *holder, 600, 100);
    crowded->reflesh(1, 10);
    EXPECT_NEAR(crowded->dots()[1]->x(), 17.8, 0.1);
    // A dot 20 wide scaled by 0.84 takes about 16.8, which fits inside the 17.8 between
    // neighbours.
    EXPECT_NEAR(crowded->dots()[1]->scaleX(), 0.84, 0.01);
}

// A union total spoilt on its way (an id where the count belongs) gave the list near fifty million pages, and
// the strip made an image for each until the memory ran out. It lays out a dot a pixel across its width.
TEST_F(Pagers, MorePagesThanTheStripHoldsAtAPixelADotAreLaidOutAsThatMany) {
    auto holder = std::make_shared<Sprite>();
    auto dots = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                     UiFactory::texture("pageSelecterUnselect"), *holder, 600, 568);
    EXPECT_EQ(dots->mostDots(), 1116);
    // The cases are a count far beyond the limit, one above it and the limit itself; all three
    // must give 1116 dots.
    for (int pages : {987654321 / 20 + 1, 1117, 1116}) {
        dots->reflesh(1, pages);
        EXPECT_EQ(dots->dots().size(), 1116u) << pages;
        // Counting the children as well shows that dots from the previous call do not pile up in
        // the strip.
        EXPECT_EQ(dots->numChildren(), 1116) << pages;
        EXPECT_LE(dots->width(), 1116 + dots->dots()[0]->width()) << pages;
    }
    // The cap leaves nothing behind: a normal count gets its full 40 dots again, with page 3
    // marked at index 2.
    dots->reflesh(3, 40);
    EXPECT_EQ(dots->numChildren(), 40);
    EXPECT_EQ(dots->dots()[2]->texture(), UiFactory::texture("pageSelecterSelect"));
}

}  // namespace
}  // namespace dugout
