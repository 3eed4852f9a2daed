#include "game/uiComponent/ScrollSprint.h"

#include <gtest/gtest.h>

#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PagerArrows.h"
#include "game/uiComponent/UiFactory.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

// An item of the list: a tile with a label as its direct child.
class Tile : public Sprite {};

class Scroll : public test::UiKit {
protected:
    std::shared_ptr<ScrollSprint> row;
    std::vector<std::shared_ptr<Tile>> tiles;
    void SetUp() override {
        UiKit::SetUp();
        row = ScrollSprint::create(400, 100);
        row->setPosition(100, 100);
        game->addChild(row);
    }
    void fill(int count, double pitch = 100) {
        for (int i = 0; i < count; ++i) {
            auto t = std::make_shared<Tile>();
            UiFactory::creatQuad(t.get(), 0, 0, pitch - 10, 90, 1, 0x2f7fe0, true);
            t->setX(i * pitch);
            row->addItem(t);
            tiles.push_back(t);
        }
    }
    // A drag along the row in steps of `step` pixels a frame.
    void drag(double fromX, double toX, double step) {
        touch(TouchPhase::Began, fromX, 150);
        double x = fromX;
        while (std::abs(toX - x) > 1e-9) {
            x += std::abs(toX - x) < std::abs(step) ? toX - x : step;
            touch(TouchPhase::Moved, x, 150);
        }
        touch(TouchPhase::Ended, x, 150);
    }
};

TEST_F(Scroll, ADragFollowsTheFingerAndASettleClampsToTheEnds) {
    fill(10);
    drag(400, 300, -5);
    run(0.3);
    EXPECT_NEAR(row->contentXY(), -100, 6);  // a slow drag throws only its last speed
    drag(150, 450, 10);
    run(0.3);
    EXPECT_EQ(row->contentXY(), 0);  // past the start it comes back to 0
    drag(490, 110, -380);            // a fast flick throws half the window
    run(0.3);
    EXPECT_EQ(row->contentXY(), -580);
    drag(490, 110, -380);
    run(0.3);
    EXPECT_EQ(row->contentXY(), -590);  // the last tile ends at 990
    EXPECT_EQ(row->scrollLimit(), -590);
}

TEST_F(Scroll, StepsSnapAndReportTheirIndexAndItemsFarOutsideAreHidden) {
    fill(30);
    std::vector<int> steps;
    row->setScrollSize(400, Callback<int>::bind(row, [&](int i) { steps.push_back(i); }));
    drag(450, 230, -5);  // 220 of 400: on to the next step
    run(0.3);
    EXPECT_EQ(row->contentXY(), -400);
    drag(450, 350, -5);  // 100 further: back to the step
    run(0.3);
    EXPECT_EQ(row->contentXY(), -400);
    EXPECT_EQ(steps, (std::vector<int>{1, 1}));
    // Visible: from one window before to one window after the view.
    EXPECT_TRUE(tiles[1]->visible());
    EXPECT_TRUE(tiles[11]->visible());
    EXPECT_FALSE(tiles[12]->visible());
    row->moveToLast();
    EXPECT_EQ(row->contentXY(), -2590);
    EXPECT_TRUE(tiles[29]->visible());
    EXPECT_FALSE(tiles[20]->visible());
}

TEST_F(Scroll, ATapReportsTheItemOfTheClickClassButNotANestedPart) {
    fill(3);
    auto nested = std::make_shared<Sprite>();
    UiFactory::creatQuad(nested.get(), 0, 0, 20, 20, 1, 0xffffff, true);
    tiles[2]->addChild(nested);
    std::vector<DisplayObject*> tapped;
    row->addClickFunction<Tile>(Callback<DisplayObject&>::bind(row, [&](DisplayObject& o) { tapped.push_back(&o); }));
    touch(TouchPhase::Began, 150, 150);
    touch(TouchPhase::Ended, 155, 150);
    touch(TouchPhase::Began, 305, 105);  // on the nested part of the third tile
    touch(TouchPhase::Ended, 305, 105);
    app->injectTouch(TouchPhase::Began, 250, 150);
    app->step(0.5);
    touch(TouchPhase::Ended, 250, 150);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], tiles[0].get());
    row->setContentXY(-50);
    row->clear(false);
    EXPECT_EQ(row->contentXY(), -50);
    EXPECT_EQ(row->content().numChildren(), 0);
    row->clear();
    EXPECT_EQ(row->contentXY(), 0);
}

// The kit list says why it is empty while it holds nothing, and only then.
TEST_F(Scroll, AnEmptyListShowsItsLineUntilAnItemComes) {
    row->setEmptyText("暂无记录");
    EXPECT_EQ(test::emptyLines(*row), std::vector<std::string>{"暂无记录"});
    fill(2);
    EXPECT_FALSE(row->showsEmptyLine());
    EXPECT_TRUE(test::emptyLines(*row).empty());
    row->clear(true, true);
    EXPECT_TRUE(row->showsEmptyLine());
    row->setEmptyText("没有更多了");
    EXPECT_EQ(test::emptyLines(*row), std::vector<std::string>{"没有更多了"});
}

// The arrows beside a row stand outside its window and show only the ways it goes on; a tap moves it one
// item, never past its ends, and a drag or an emptied row sets them too.
TEST_F(Scroll, PagerArrowsShowTheWaysTheRowGoesOnAndStepOneItem) {
    fill(6);  // tiles of 90 at 100 apart: the last ends at 590, the window shows four whole
    auto arrows = PagerArrows::add(*game, row, 100);
    auto& prev = arrows->previous();
    auto& next = arrows->next();
    EXPECT_LE(prev.x() + prev.width(), row->x() - PagerArrows::kGap + 1e-9);
    EXPECT_GE(next.x(), row->x() + row->windowWidth() + PagerArrows::kGap - 1e-9);
    auto shown = [&] { return std::pair{prev.visible(), next.visible()}; };
    EXPECT_EQ(shown(), std::pair(false, true));
    auto tapOn = [&](ButtonL& b) {
        const double x = b.x() + b.width() / 2, y = b.y() + b.height() / 2;
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
        run(0.3);
    };
    struct Step {
        bool onward;
        double at;
        std::pair<bool, bool> arrows;
    };
    for (const Step& s : {Step{true, -100, {true, true}}, Step{true, -190, {true, false}},
                          Step{false, -90, {true, true}}, Step{false, 0, {false, true}}}) {
        tapOn(s.onward ? next : prev);
        EXPECT_EQ(row->contentXY(), s.at);
        EXPECT_EQ(shown(), s.arrows) << s.at;
    }
    drag(490, 110, -380);
    run(0.3);
    EXPECT_EQ(shown(), std::pair(true, false));
    row->clear(true, true);
    EXPECT_EQ(shown(), std::pair(false, false));
    fill(4);  // four whole tiles fit: nothing lies beyond either end
    EXPECT_EQ(shown(), std::pair(false, false));
}

}  // namespace
}  // namespace dugout
