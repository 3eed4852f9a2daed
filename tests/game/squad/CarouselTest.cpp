// The card carousel: the row's look by distance from the centre, where a drag snaps, taps, and its end.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/list/NBList.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

// A card as the screens make them: a picture 300 x 478 about its centre line.
class TestCard : public NBListItem {
public:
    static std::shared_ptr<TestCard> make(int n) {
        auto c = std::make_shared<TestCard>();
        c->n = n;
        UiFactory::creatQuad(c.get(), 0, 0, 300, 478, 1, 0x2f6fcf, true);
        c->setPivot(150, 270);
        return c;
    }
    int n = 0;
};

class Carousel : public test::UiKit {
protected:
    void fill(int count, int gap = 130) {
        list = NBList::create(820, 400, gap, NBList::ItemCallback::bind(game, [this](NBListItem& c) {
                                  clicked.push_back(static_cast<TestCard&>(c).n);
                              }));
        list->selectHandler =
            NBList::ItemCallback::bind(game, [this](NBListItem& c) { selected = static_cast<TestCard&>(c).n; });
        list->setPosition(200, 100);
        game->addChild(list);
        for (int i = 0; i < count; ++i) list->addItem(TestCard::make(i));
    }
    // A drag on the row by dx stage pixels, in steps, then a release and the snap.
    void drag(int dx, double y = 300) {
        double x = 600;
        touch(TouchPhase::Began, x, y);
        for (int moved = 0; moved != dx;) {
            int step = std::clamp(dx - moved, -20, 20);
            moved += step;
            touch(TouchPhase::Moved, x + moved, y);
        }
        touch(TouchPhase::Ended, x + dx, y);
        run(0.3);
    }
    TestCard& at(int i) { return static_cast<TestCard&>(*list->getDataByIndex(i)); }
    int centred() {
        for (int i = 0; i < static_cast<int>(list->getDataList().size()); ++i)
            if (at(i).x() == list->centerX()) return i;
        return -1;
    }
    std::shared_ptr<NBList> list;
    std::vector<int> clicked;
    int selected = -1;
};

TEST_F(Carousel, CardsShrinkAndFadeWithDistanceAndTheCentreCardIsSelected) {
    fill(5);
    EXPECT_EQ(selected, 2);  // the third card lands on the centre slot as it is added
    list->setCurShowIdex(0);
    EXPECT_EQ(selected, 0);
    EXPECT_DOUBLE_EQ(at(0).scaleX(), 1);
    EXPECT_DOUBLE_EQ(at(1).scaleX(), 0.74);
    EXPECT_DOUBLE_EQ(at(2).scaleX(), 0.48);
    EXPECT_EQ(list->getDataList().back().get(), &at(4));
    // The centre card is drawn on top.
    auto& content = *at(0).rawParent();
    EXPECT_EQ(static_cast<DisplayObjectContainer&>(content).children().back().get(), &at(0));

    list->setCurShowIdex(5);  // past the end: ignored
    EXPECT_EQ(centred(), 0);
    list->setCurShowIdex(4);
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(centred(), 4);

    // Mid-drag, 135 from the centre is half faded and 281 is gone.
    list->setCurShowIdex(0);
    touch(TouchPhase::Began, 600, 300);
    touch(TouchPhase::Moved, 605, 300);
    EXPECT_DOUBLE_EQ(at(1).alpha(), 0.5);
    EXPECT_NEAR(at(1).scaleX(), 0.73, 1e-9);
    EXPECT_DOUBLE_EQ(at(2).alpha(), 0.5);
    touch(TouchPhase::Moved, 621, 300);
    EXPECT_DOUBLE_EQ(at(2).alpha(), 0);
    touch(TouchPhase::Ended, 621, 300);
    run(0.3);
    EXPECT_EQ(centred(), 0);
}

TEST_F(Carousel, ARowSnapsToTheNearestSlotOrBackWithinItsEnds) {
    struct Case {
        int start, dx, centre;
    };
    // Gap 130, half gap 65; the drag leaves the first card dx right of its slot.
    const Case cases[] = {
        {2, 40, 2},    // 40 right: back 40 to the left
        {2, 70, 1},    // 70 right: on 60 to the next slot
        {2, -70, 3},   // and to the left alike
        {0, 100, 0},   // the first card pulled right of the centre comes back to it
        {4, -150, 4},  // the last pulled left of the centre comes back
        {2, 390, 0},   // a long drag ends on the first card
    };
    for (const auto& k : cases) {
        fill(5);
        list->setCurShowIdex(k.start);
        drag(k.dx);
        SCOPED_TRACE(testing::Message() << k.start << " " << k.dx);
        EXPECT_EQ(centred(), k.centre);
        EXPECT_EQ(selected, k.centre);
        EXPECT_TRUE(list->touchable());
        EXPECT_TRUE(clicked.empty());
        list->dispose();
    }
    for (int dx : {90, -90}) {  // one card comes back to the centre from either side
        fill(1);
        list->setCurShowIdex(0);
        drag(dx);
        EXPECT_EQ(centred(), 0);
        list->dispose();
    }
}

TEST_F(Carousel, ATapClicksTheCardAndADragThatReturnsAlsoSnaps) {
    fill(5);
    list->setCurShowIdex(2);
    int moves = 0;
    list->moveHandlerFun = Callback<>::bind(game, [&] { ++moves; });
    // The centre card stands at x 200 + 260 on the stage.
    touch(TouchPhase::Began, 460, 300);
    touch(TouchPhase::Ended, 463, 302);
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(moves, 0);

    touch(TouchPhase::Began, 460, 300);
    touch(TouchPhase::Moved, 500, 300);
    touch(TouchPhase::Moved, 464, 300);
    touch(TouchPhase::Ended, 464, 300);
    EXPECT_FALSE(list->touchable());  // snapping
    EXPECT_EQ(clicked, (std::vector<int>{2, 2}));
    EXPECT_EQ(moves, 2);
    run(0.3);
    EXPECT_TRUE(list->touchable());
    EXPECT_EQ(centred(), 2);

    // A touch between the cards drags but clicks nothing.
    touch(TouchPhase::Began, 210, 120);
    touch(TouchPhase::Ended, 210, 120);
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(Carousel, EmptiedDuringADragOrDisposedItLetsGo) {
    fill(4);
    touch(TouchPhase::Began, 460, 300);
    touch(TouchPhase::Moved, 480, 300);
    list->removeAll();
    EXPECT_EQ(list->getDataByIndex(0), nullptr);
    touch(TouchPhase::Ended, 480, 300);
    run(0.3);
    EXPECT_TRUE(list->touchable());
    list->addItem(TestCard::make(9));
    EXPECT_EQ(list->getItemIndex(at(0)), 0);

    touch(TouchPhase::Began, 460, 300);
    EXPECT_TRUE(list->dragging());
    list->dispose();
    touch(TouchPhase::Moved, 500, 300);  // the stage no longer reaches it
    touch(TouchPhase::Ended, 500, 300);
    EXPECT_FALSE(list->dragging());
    EXPECT_EQ(list->rawParent(), nullptr);
}

}  // namespace
}  // namespace dugout
