/*
 * Checks a scrolling list that builds row objects only around its window, driving it with data,
 * jumps and simulated touches. In the number data each element equals its index, so a row's number
 * tells which element it was given. The fixture places the list at 100, 100, so a touch lies 100
 * further along each axis than the point it hits in the list. Snapping takes time, so the clock
 * runs before the offset is read.
 */
#include "game/uiComponent/list/ListPool.h"

#include <gtest/gtest.h>

#include "game/modules/DataModules/PackageCenter.h"
#include "game/uiComponent/UiFactory.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class NumberRow : public ListPoolItem {
public:
    NumberRow() { UiFactory::creatQuad(this, 0, 0, 300, 110, 1, 0x2f7fe0, true); }
    void update(const std::any& value) override {
        // The pointer form of any_cast gives null for another type, which leaves number as it was,
        // while updates still counts the call.
        if (auto* v = std::any_cast<int>(&value)) number = *v;
        ++updates;
    }
    int number = -1;
    int updates = 0;
};

std::shared_ptr<ListPool::Data> numbers(int n) {
    auto d = std::make_shared<ListPool::Data>();
    for (int i = 0; i < n; ++i) d->push_back(i);
    return d;
}

class List : public test::UiKit {
protected:
    std::shared_ptr<ListPool> list = ListPool::create<NumberRow>(300, 480, 120, 15, 0, false);
    void SetUp() override {
        UiKit::SetUp();
        list->setPosition(100, 100);
        game->addChild(list);
    }
    void drag(double fromY, double toY, double step) {
        touch(TouchPhase::Began, 200, fromY);
        // The last move is cut to what remains, so the drag ends on toY: 400 to 330 by -5 takes
        // fourteen moves. The step must lead from fromY towards toY, or the loop never ends.
        for (double y = fromY; std::abs(toY - y) > 1e-9;) {
            y += std::abs(toY - y) < std::abs(step) ? toY - y : step;
            touch(TouchPhase::Moved, 200, y);
        }
        touch(TouchPhase::Ended, 200, toY);
    }
};

TEST_F(List, TenThousandElementsMakeOnlyTheRowsNearTheWindow) {
    list->setDataArr(numbers(10000));
    EXPECT_EQ(list->createdRows(), 15);
    EXPECT_EQ(list->scrollLimit(), -(10000 * 120 - 480));
    list->gotoItemByIndex(5000);
    // The first fifteen rows stay alive but hidden, and the jump adds fifteen around row 5000
    // without building those in between.
    EXPECT_EQ(list->createdRows(), 30);
    auto* row = static_cast<NumberRow*>(list->getItemByIndex(5005));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->number, 5005);
    EXPECT_EQ(row->updates, 1);
    EXPECT_FALSE(list->getItemByIndex(3)->visible());
    EXPECT_EQ(list->getItemByIndex(20000), nullptr);

    list->setDataArr(numbers(40));
    list->gotoItemByIndex(0);
    list->gotoItemByIndex(10);  // the layer at -1200 shows rows 5 to 19
    for (int i = 0; i < 40; ++i) {
        ListPoolItem* r = list->getItemByIndex(i);
        bool shown = i >= 5 && i < 20;
        EXPECT_EQ(r && r->visible(), shown) << i;
    }
}

TEST_F(List, ADragSnapsToARowClampsAndReportsATap) {
    list->setDataArr(numbers(20));
    drag(400, 330, -5);  // 70 of 120: on to the next row
    run(0.3);
    EXPECT_EQ(list->contentXY(), -120);
    drag(300, 900, 50);
    run(0.3);
    EXPECT_EQ(list->contentXY(), 0);
    std::vector<int> tapped;
    list->addClickItemHandler(Callback<ListPoolItem&>::bind(
        list, [&](ListPoolItem& r) { tapped.push_back(static_cast<NumberRow&>(r).number); }));
    // 350 on the stage is 250 in the list, and 250 / 120 falls in row 2; moving 5 pixels still
    // counts as a tap.
    touch(TouchPhase::Began, 150, 350);
    touch(TouchPhase::Ended, 150, 355);
    EXPECT_EQ(tapped, (std::vector<int>{2}));

    auto* first = list->getItemByIndex(0);
    auto* second = list->getItemByIndex(1);
    list->removeItem(*first);
    EXPECT_EQ(list->getDataList()->size(), 19u);
    EXPECT_EQ(list->getItemByIndex(0), second);
    EXPECT_EQ(second->y(), 0);

    list->setDataArr(numbers(0));
    EXPECT_EQ(list->createdRows(), 0);
    EXPECT_EQ(list->scrollLimit(), 0);
}

TEST_F(List, GiftPackagesComeInTheOrderTheyCanBeReceived) {
    auto data = std::make_shared<ListPool::Data>();
    for (int status : {0, 1, 2, 1}) {
        auto p = std::make_shared<PackageCenter>();
        p->receiveStatus = status;
        data->push_back(p);
    }
    // The list writes this answer back into each package, so the 2 is read as 0 below and sorts
    // behind both 1s.
    ListPool::packageReceiveStatus = [](const PackageCenter& p) { return p.receiveStatus == 2 ? 0 : p.receiveStatus; };
    list->setDataArr(data);
    // The hook is static and would otherwise stay set for later tests.
    ListPool::packageReceiveStatus = nullptr;
    std::vector<int> order;
    for (auto& e : *list->getDataList())
        order.push_back(std::any_cast<std::shared_ptr<PackageCenter>>(e)->receiveStatus);
    EXPECT_EQ(order, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(list->getDataList(), data);
}

}  // namespace
}  // namespace dugout
