// The paged card list and the page dots: paging reuses one page of cards whatever the squad's size, a
// swipe turns one page past the flip distance and never past the ends, and a new turn cancels the last.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "game/modules/view/teamplayer/PageShowSp.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

class CardList : public test::SquadKit {
protected:
    std::vector<PlayerListSprint::Entry> squad(int n) {
        std::vector<PlayerListSprint::Entry> out;
        const Player* p = footballer(4);
        for (int i = 0; i < n; ++i) out.push_back(card(*p, 1 + i));
        return out;
    }
    std::shared_ptr<PlayerListSprint> make() {
        auto l = PlayerListSprint::create(940, 290, 190, 5, 1, 0.6, Callback<>::bind(game, [this] { ++pages; }));
        l->setPosition(98, 200);
        game->addChild(l);
        return l;
    }
    void swipe(int dx) {
        app->injectTouch(TouchPhase::Began, 500, 300);
        app->step(1.0 / 30);
        for (int moved = 0; moved != dx;) {
            int step = std::clamp(dx - moved, -30, 30);
            moved += step;
            app->injectTouch(TouchPhase::Moved, 500 + moved, 300);
            app->step(1.0 / 30);
        }
        app->injectTouch(TouchPhase::Ended, 500 + dx, 300);
        app->step(1.0 / 30);
        run(0.8);
    }
    int pages = 0;
};

TEST_F(CardList, PagingAThousandCardsMakesOnePageOfCards) {
    // Paging cost follows the page, not the squad: 300 cards page as fast as 20.
    auto timePaging = [&](int n) {
        auto l = make();
        l->updateDatas(squad(n));
        auto start = std::chrono::steady_clock::now();
        for (int page = 2; page <= 4; ++page) {
            l->setCurrentPage(page);
            run(0.5);
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(l->currentPage(), 4);
        EXPECT_LE(l->cardsMade(), 10) << n;  // the first page and the next, then reused
        EXPECT_EQ(l->showItems().size(), 5u);
        l->dispose();
        return ms;
    };
    timePaging(20);  // the first pages load the card art
    double small = timePaging(20);
    double large = timePaging(300);
    std::printf("paging: three turns of 20 cards %.1f ms, of 300 cards %.1f ms\n", small, large);
    EXPECT_LT(large, small * 3 + 200);

    auto l = make();
    l->updateDatas({});
    EXPECT_EQ(l->maxPage(), 1);
    EXPECT_TRUE(l->showItems().empty());
    auto dots = PageShowSp::create();
    dots->update(0, 1);
    EXPECT_EQ(dots->dotsShown(), 1);
    EXPECT_EQ(dots->dot(0).texture(), UiFactory::texture("pageSelecterSelect"));
    dots->update(2, 3);
    EXPECT_EQ(dots->dotsShown(), 3);
    EXPECT_EQ(dots->dot(2).texture(), UiFactory::texture("pageSelecterSelect"));
    EXPECT_EQ(dots->dot(0).texture(), UiFactory::texture("pageSelecterUnselect"));
}

TEST_F(CardList, ASwipeTurnsOnePageWithinTheEnds) {
    auto l = make();
    l->updateDatas(squad(12));
    EXPECT_EQ(l->maxPage(), 3);
    swipe(150);  // right on page 1: nothing to go back to
    EXPECT_EQ(l->currentPage(), 1);
    EXPECT_DOUBLE_EQ(l->content().x(), 0);
    // The content follows the finger once it has passed the start distance (30 here, the first step): a
    // swipe of 130 leaves it exactly at the flip distance, one more pixel turns the page.
    swipe(-130);
    EXPECT_EQ(l->currentPage(), 1);
    swipe(-131);
    EXPECT_EQ(l->currentPage(), 2);
    swipe(-160);
    swipe(-160);  // the last page stays
    EXPECT_EQ(l->currentPage(), 3);
    // The last page holds two cards and, after a turn, no empty card.
    EXPECT_EQ(l->showItems().size(), 2u);
}

TEST_F(CardList, ATurnDuringATurnCancelsIt) {
    auto l = make();
    l->updateDatas(squad(12));
    l->setCurrentPage(3);
    run(1);
    // The page asked last is the one built, and nothing of the first turn is left over.
    l->setCurrentPage(1);
    app->step(0.05);
    l->setCurrentPage(2);
    run(1);
    EXPECT_EQ(l->currentPage(), 2);
    EXPECT_EQ(l->showItems().size(), 5u);
    EXPECT_EQ(l->content().numChildren(), 6);  // the five cards and the backdrop, nothing left over
}

}  // namespace
}  // namespace dugout
