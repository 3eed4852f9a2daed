// The task list and its detail, the sign-in, the gift centre and the small reward pop-ups, played by taps on
// a headless stage. Each screen is written as <view id>.png when DUGOUT_SCREENS_DIR is set; the checks hold
// either way.
#include <gtest/gtest.h>

#include "VeteranWorld.h"
#include "game/core/Core.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/load/InitManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/view/activationcode/ActivationCodeView.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/daysign/DaySignItem.h"
#include "game/modules/view/daysign/DaySignPanleItem.h"
#include "game/modules/view/daysign/DaySignView.h"
#include "game/modules/view/giftcenter/GiftCenterView.h"
#include "game/modules/view/giftcenter/GiftItem.h"
#include "game/modules/view/task/TaskDetailUI.h"
#include "game/modules/view/task/TaskItemUI.h"
#include "game/modules/view/task/TaskView.h"
#include "game/modules/view/weekPack/WeekPackView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/utils/DateUtil.h"
#include "platform/data/Json.h"
#include "platform/text/TextInput.h"
#include "task/TaskFixture.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.value;
}

TaskVo mission(int id, int category, int status, int detail = 0, int property = 0) {
    TaskVo t;
    t.missionDefineId = id;
    t.missionCategory = category;
    t.status = status;
    t.missionDetail = detail;
    t.missionProperty = property;
    return t;
}

class TaskScreens : public test::TaskScreensFixture {
protected:
    void SetUp() override {
        TaskScreensFixture::SetUp();
        // The main face is another screen's: a plain stand-in shows where the buttons lead.
        gm().viewManager->registerView(UIType::MAIN_FACE, [] { return std::make_shared<BaseView>(UIType::MAIN_FACE); });
    }
    TaskItemUI& row(TaskView& view, int i) {
        auto* r = dynamic_cast<TaskItemUI*>(view.list().getItemByIndex(i));
        EXPECT_NE(r, nullptr) << i;
        return *r;
    }
};

TEST_F(TaskScreens, TheListOpensOnItsFirstMissionsTabClaimsAFinishedRowAndDetailsARunningOne) {
    gm().taskManager->receiveLogin(parse(R"([
        {"missionDefineId": 1001, "missionCategory": 1, "status": 1, "missionDetail": 0},
        {"missionDefineId": 2002, "missionCategory": 2, "status": 2, "missionDetail": 12},
        {"missionDefineId": 3001, "missionCategory": 3, "status": 2, "missionDetail": 1},
        {"missionDefineId": 3003, "missionCategory": 3, "status": 1, "missionDetail": 2},
        {"missionDefineId": 999999, "missionCategory": 1, "status": 2}])"));
    auto view = std::dynamic_pointer_cast<TaskView>(open(UIType::TASK));
    ASSERT_TRUE(view);
    run(0.6);
    // The mission without a definition is left out, so the finished branch mission leads: tab 1.
    EXPECT_EQ(view->currentTag, TaskView::TAB_MAIN);
    EXPECT_EQ(view->countText(1).text(), LanguageBag::getWords(100101) + " 1/2");
    EXPECT_EQ(view->countText(2).text(), LanguageBag::getWords(100101) + " 1/2");
    EXPECT_EQ(view->countText(3).text(), LanguageBag::getWords(100101) + " 0/0");
    ASSERT_EQ(view->list().getDataList()->size(), 4u);  // two missions and two empty rows
    EXPECT_EQ(test::emptyLines(view->list()), std::vector<std::string>{"暂无更多任务"}) << "the first empty row";
    EXPECT_EQ(row(*view, 0).titleText().text(), TaskCofObj::dataHash.at(2002)->name);
    EXPECT_EQ(row(*view, 0).progressText().text(), "4/4");  // progress 12 stops at the goal, "穿戴4件装备"
    EXPECT_TRUE(row(*view, 0).glowing());
    // The tutorial's frame of the first row, (328, 75) to (1050, 203), holds its plate whole.
    const Rectangle first = row(*view, 0).children().front()->bounds(view.get());
    EXPECT_GE(first.x, 328);
    EXPECT_GE(first.y, 75);
    EXPECT_LE(first.x + first.width, 1050);
    EXPECT_LE(first.y + first.height, 203);
    EXPECT_EQ(row(*view, 1).progressText().text(), "0/1");
    EXPECT_FALSE(row(*view, 1).glowing());
    EXPECT_FALSE(row(*view, 2).data());
    EXPECT_DOUBLE_EQ(row(*view, 2).alpha(), 0.5);
    // The gallery pictures the task list as the played club has it, by taps from its main face.

    // A finished row claims at once, with the gains set to fly in, and opens nothing.
    tapOn(row(*view, 0));
    EXPECT_EQ(sent, std::vector<std::string>{"MissionService.getMissionReward 2002"});
    EXPECT_EQ(gm().flyManager->flyType, 2);
    EXPECT_FALSE(isOpen(UIType::TASK_DETAIL));

    // A running row opens its detail, whose action goes where the mission is played.
    tapOn(row(*view, 1));
    ASSERT_TRUE(isOpen(UIType::TASK_DETAIL));
    auto detail = std::dynamic_pointer_cast<TaskDetailUI>(gm().viewManager->getView(UIType::TASK_DETAIL));
    run(0.4);
    EXPECT_EQ(detail->titleText().text(), TaskCofObj::dataHash.at(1001)->name);
    EXPECT_EQ(detail->goalText().text(), "通关第1个关卡");
    EXPECT_FALSE(detail->rewardText().text().empty());
    EXPECT_TRUE(shows(LanguageBag::getWords(105753)));
    EXPECT_TRUE(detail->actionButton().enabled());
    // The gallery pictures a task's detail over the played club's own list, by taps from its main face.
    tapOn(detail->actionButton());
    run(0.1);
    EXPECT_EQ(links, std::vector<std::string>{TaskCofObj::dataHash.at(1001)->navigation});
    EXPECT_FALSE(isOpen(UIType::TASK_DETAIL));
    EXPECT_TRUE(isOpen(UIType::TASK));

    // The daily tab; a pushed change rebuilds it in place.
    tapOn(view->tabButton(2));
    EXPECT_EQ(view->currentTag, TaskView::TAB_DAILY);
    EXPECT_EQ(row(*view, 0).data()->missionDefineId, 3001);
    gm().taskManager->missionMsg(parse(R"({"missionDefineId": 3001, "missionCategory": 3, "status": 3})"));
    EventDrive::doEvent(TaskManager::UPDATE_TASKLIST);
    EXPECT_EQ(row(*view, 0).data()->missionDefineId, 3003);
    EXPECT_EQ(view->countText(2).text(), LanguageBag::getWords(100101) + " 0/1");

    // Leaving sets the fly-in back to its default.
    gm().viewManager->closeView(UIType::TASK);
    EXPECT_EQ(gm().flyManager->flyType, 0);
}

TEST_F(TaskScreens, TheDetailClaimsAFinishedMissionEvenWithoutALinkAndCannotGoWithoutOne) {
    struct Case {
        int status;
        bool enabled;
        std::int64_t label;
    };
    for (const Case c : {Case{TaskVo::STATUS_FINISHED, true, 103513}, Case{TaskVo::STATUS_STARTED, false, 105753}}) {
        sent.clear();
        open(UIType::TASK_DETAIL, false);
        auto detail = std::dynamic_pointer_cast<TaskDetailUI>(gm().viewManager->getView(UIType::TASK_DETAIL));
        ASSERT_TRUE(detail);
        EventDrive::doEvent(TaskManager::SHOW_TASK_DETAIL_VIEW, mission(3008, 3, c.status));  // no link
        run(0.4);
        EXPECT_EQ(detail->actionButton().enabled(), c.enabled) << c.status;
        EXPECT_TRUE(shows(LanguageBag::getWords(c.label))) << c.status;
        tapOn(detail->actionButton());
        EXPECT_EQ(sent.size(), c.enabled ? 1u : 0u) << c.status;
        gm().viewManager->closeView(UIType::TASK_DETAIL);
    }
}

TEST(TaskTabs, TheFirstTabRowsAndCountsFollowTheMissionsAndTheUnion) {
    const std::vector<TaskVo> missions = {mission(4001, 3, 2, 1, 141), mission(4002, 3, 1, 0, 142), mission(1001, 1, 1),
                                          mission(3001, 3, 1, 0, 30)};
    EXPECT_EQ(TaskView::firstTab(missions), TaskView::TAB_UNION);
    EXPECT_EQ(TaskView::firstTab({missions[3]}), TaskView::TAB_DAILY);
    EXPECT_EQ(TaskView::firstTab({}), TaskView::TAB_MAIN);
    // Without a union the union tab is empty and counts nothing.
    EXPECT_TRUE(TaskView::rowsOf(TaskView::TAB_UNION, missions, false).empty());
    EXPECT_EQ(TaskView::countOf(TaskView::TAB_UNION, missions, false), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(TaskView::rowsOf(TaskView::TAB_UNION, missions, true).size(), 2u);
    EXPECT_EQ(TaskView::countOf(TaskView::TAB_UNION, missions, true), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(TaskView::countOf(TaskView::TAB_DAILY, missions, true), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(TaskView::countOf(TaskView::TAB_MAIN, missions, true), (std::array<int, 2>{0, 1}));
}

TEST_F(TaskScreens, AnEmptyListShowsFourEmptyRowsOnTheFirstTab) {
    auto view = std::dynamic_pointer_cast<TaskView>(open(UIType::TASK));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentTag, TaskView::TAB_MAIN);
    ASSERT_EQ(view->list().getDataList()->size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(row(*view, i).data());
    tapOn(row(*view, 0));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(isOpen(UIType::TASK_DETAIL));
}

TEST(DaySign, EachDayIsSignedTodaysOrAheadByTheStreakAndTheMode) {
    using S = DayRewardManager::DayState;
    struct Case {
        int signStatus;
        bool review;
        std::vector<S> days;
    };
    const Case cases[] = {
        {7, false, {S::Done, S::Done, S::Today, S::Ahead, S::Ahead, S::Ahead, S::Ahead}},
        {7, true, {S::Done, S::Done, S::Done, S::Ahead, S::Ahead, S::Ahead, S::Ahead}},
        {127, false, {S::Done, S::Done, S::Done, S::Done, S::Done, S::Done, S::Today}},
        {0, false, {S::Ahead, S::Ahead, S::Ahead, S::Ahead, S::Ahead, S::Ahead, S::Ahead}},
        {5, false, {S::Done, S::Done, S::Ahead, S::Ahead, S::Ahead, S::Ahead, S::Ahead}},  // not a streak
    };
    for (const auto& c : cases) {
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(DayRewardManager::dayState(day, c.signStatus, c.review), c.days[day - 1])
                << "status " << c.signStatus << " day " << day;
        }
    }
    EXPECT_EQ(DayRewardManager::dayState(8, 1000, false), S::Ahead);

    DataModules::Team team;
    team.grade = 6;
    team.signStatus = 3;
    team.signAwardStatus = 1;
    EXPECT_TRUE(DayRewardManager::isDue(team));
    team.grade = 5;
    EXPECT_FALSE(DayRewardManager::isDue(team));
    team.grade = 6;
    team.signAwardStatus = 3;
    EXPECT_FALSE(DayRewardManager::isDue(team));
}

constexpr std::string_view kDayGifts = R"({"rsp": {"gifts": [
    {"day": 1, "effect": {"fp": 1000}},
    {"day": 2, "effect": {}},
    {"day": 3, "effect": {"fp": 3000, "fk": 30, "playerChipCount": 3}},
    {"day": 4, "effect": {"brioVipFk": 20, "brioVipFp": 4000}},
    {"day": 5, "effect": {"fp": 5000, "fk": 50}},
    {"day": 6, "effect": {"fp": 6000, "fk": 60, "playerChipCount": 6, "brioVipFk": 30, "brioVipFp": 6000,
                          "brioVipPlayerChipCount": 2}},
    {"day": 7, "effect": {"fp": 7000, "playerChipCount": 7}}]}})";

// The ready club's sign-in as the game server lists it (day d: d × 1000 coins, 10 × d coupons on even days,
// d fragments on days 3 and 7, 5 × d members' coupons from day 5), three days into the streak with today's
// gift taken, opened from the main face.
TEST_F(TaskScreens, TheReadyClubsSignInShowsItsThreeDaysDoneAmongTheServersGifts) {
    auto& team = *gm().playerManager->team;
    team.signStatus = 7;
    team.signAwardStatus = 7;
    Value gifts = Value::array();
    for (int day = 1; day <= 7; ++day) {
        Value effect = Value::object({{"fp", 1000 * day}});
        if (day % 2 == 0) effect.set("fk", 10 * day);
        if (day == 3 || day == 7) effect.set("playerChipCount", day);
        if (day >= 5) effect.set("brioVipFk", 5 * day);
        gifts.push(Value::object({{"day", day}, {"effect", effect}}));
    }
    gm().dayRewardManager->dayGifts = DayRewardManager::createSignActivity(gifts);
    open(UIType::DAY_SIGN);
    auto view = ready<DaySignView>(UIType::DAY_SIGN);
    ASSERT_TRUE(view);
    const auto& panels = view->panels();
    ASSERT_EQ(panels.size(), 7u);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(panels[day]->state(), day < 3 ? DayRewardManager::DayState::Done : DayRewardManager::DayState::Ahead)
            << day + 1;
    ASSERT_EQ(panels[3]->cells().size(), 2u);  // day 4: 点卷 40 and 金钱 4000
    EXPECT_EQ(panels[3]->cells()[0]->amountText(), "40");
    EXPECT_EQ(panels[3]->cells()[1]->amountText(), "4000");
    run(0.2);
    screen("140");
}

TEST_F(TaskScreens, ADueSignInShowsTodaysGiftAndItsButtonLeadsOnToTheMainFace) {
    auto& team = *gm().playerManager->team;
    team.signStatus = 7;
    team.signAwardStatus = 3;
    gm().dayRewardManager->onLoginGift(parse(kDayGifts));
    auto view = std::dynamic_pointer_cast<DaySignView>(gm().viewManager->getView(UIType::DAY_SIGN));
    ASSERT_TRUE(view);
    EXPECT_FALSE(gm().dayRewardManager->finshFlag);
    const auto& panels = view->panels();
    ASSERT_EQ(panels.size(), 7u);
    EXPECT_EQ(panels[2]->state(), DayRewardManager::DayState::Today);
    EXPECT_EQ(panels[1]->state(), DayRewardManager::DayState::Done);
    EXPECT_EQ(panels[3]->state(), DayRewardManager::DayState::Ahead);
    EXPECT_TRUE(panels[1]->cells().empty());   // a day of nothing has no cells
    ASSERT_EQ(panels[3]->cells().size(), 2u);  // only the members' extras
    for (const auto& cell : panels[3]->cells()) EXPECT_EQ(cell->frameName(), "daygiftitem_3");
    ASSERT_EQ(panels[2]->cells().size(), 3u);
    EXPECT_EQ(panels[2]->cells()[0]->amountText(), "x3");  // fragments first, then coupons and coins
    EXPECT_EQ(panels[2]->cells()[1]->amountText(), "30");
    EXPECT_EQ(panels[5]->cells().size(), 6u);
    EXPECT_LE(panels[5]->bounds(panels[5].get()).width, DaySignPanleItem::kWidth + 1);  // six cells stay on their card
    for (const auto& panel : panels) EXPECT_LE(panel->bounds(panel.get()).height, DaySignPanleItem::kHeight + 1);
    // Two a row: day 7 starts the fourth row alone.
    EXPECT_DOUBLE_EQ(panels[6]->x(), 0);
    EXPECT_DOUBLE_EQ(panels[6]->y(), 3 * (DaySignPanleItem::kHeight + DaySignView::kGap));
    EXPECT_DOUBLE_EQ(panels[1]->x(), DaySignPanleItem::kWidth + DaySignView::kGap);
    EXPECT_EQ(named(*view, "back"), nullptr);
    auto* take = named(*view, "take");
    ASSERT_NE(take, nullptr);
    run(0.2);

    tapOn(*take);
    run(0.1);
    EXPECT_TRUE(isOpen(UIType::MAIN_FACE));
    EXPECT_FALSE(isOpen(UIType::DAY_SIGN));
    EXPECT_TRUE(gm().dayRewardManager->finshFlag);

    // From the main face the same days are only looked at: day 3 is signed, and the taken button is off.
    open(UIType::DAY_SIGN);
    view = ready<DaySignView>(UIType::DAY_SIGN);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->panels()[2]->state(), DayRewardManager::DayState::Done);
    ASSERT_NE(named(*view, "back"), nullptr);
    auto* taken = dynamic_cast<Button*>(named(*view, "taken"));
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->enabled());
}

TEST_F(TaskScreens, TheSignInOpenedBeforeAnyFetchShowsNoDays) {
    open(UIType::DAY_SIGN);
    auto view = std::dynamic_pointer_cast<DaySignView>(gm().viewManager->getView(UIType::DAY_SIGN));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->panels().empty());
}

class GiftCentre : public TaskScreens {
protected:
    void SetUp() override {
        TaskScreens::SetUp();
        auto& team = *gm().playerManager->team;
        team.createTime = Core::getServerTime();
        // A club of level 12, between the level packs it has reached and those still ahead.
        team.grade = 12;
        // As the session load fills it: the server's gifts, then the table's packages, by level.
        auto& packs = gm().packageCenterManager->packList;
        auto gift = PackageCenter::getData(parse(R"({"id": 900001, "limitGrade": 1, "name": "老友礼包",
            "description": "感谢一路相伴，老队员专属礼包。", "iconIndex": 192, "reward": {"fp": 50000}})"));
        gift->type = PackageCenter::SERVER_PUSH;
        packs.push_back(gift);
        packs.insert(packs.end(), PackageCenterCofObj::dataHash.begin(), PackageCenterCofObj::dataHash.end());
        InitManager::sortPackages(packs);
    }
    std::vector<std::shared_ptr<PackageCenter>> listed(GiftCenterView& view) {
        std::vector<std::shared_ptr<PackageCenter>> out;
        for (const auto& e : *view.list().getDataList())
            out.push_back(std::any_cast<std::shared_ptr<PackageCenter>>(e));
        return out;
    }
    static bool has(const std::vector<std::shared_ptr<PackageCenter>>& list, const std::string& name, int status) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& p) { return p->name == name && p->receiveStatus == status; });
    }
};

TEST_F(GiftCentre, ListsWhatCanBeClaimedNowThenLaterAndShowsAPushedGiftAtOnce) {
    auto view = std::dynamic_pointer_cast<GiftCenterView>(open(UIType::GIFT_CENTER_DATA));
    ASSERT_TRUE(view);
    auto list = listed(*view);
    // Level 12: the packs of 5 and 10 now, the 15 later, the 20 not at all; a server gift always.
    EXPECT_TRUE(has(list, "5级礼包", 1));
    EXPECT_TRUE(has(list, "10级礼包", 1));
    EXPECT_TRUE(has(list, "15级礼包", 0));
    EXPECT_FALSE(has(list, "20级礼包", 0) || has(list, "20级礼包", 1));
    EXPECT_TRUE(has(list, "老友礼包", 1));
    EXPECT_TRUE(has(list, "第1天礼包", 1));
    EXPECT_FALSE(has(list, "第2天礼包", 0) || has(list, "第2天礼包", 1));
    // Claimable first.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const auto& a, const auto& b) { return a->receiveStatus > b->receiveStatus; }));
    const auto claimable = gm().packageCenterManager->getCanReceive().size();
    EXPECT_EQ(view->countText().text(), LanguageBag::getWords(50000241) + std::to_string(claimable));
    run(0.5);  // the icons load
    screen("1705");

    gm().packageCenterManager->addServerGift(
        parse(R"({"id": 910001, "name": "兑换礼包", "description": "兑换码奖励", "iconIndex": 192})"));
    EventDrive::doEvent(PackageCenterManager::EVENT_GIFTS_UPDATE);
    EXPECT_EQ(view->countText().text(), LanguageBag::getWords(50000241) + std::to_string(claimable + 1));
    EXPECT_TRUE(has(listed(*view), "兑换礼包", 1));
}

TEST_F(GiftCentre, APackNotYetDueOnlyTellsWhatItNeedsAndTheStaminaPackAsksFirst) {
    auto view = std::dynamic_pointer_cast<GiftCenterView>(open(UIType::GIFT_CENTER_DATA));
    ASSERT_TRUE(view);
    std::vector<std::shared_ptr<PackageCenter>> list;
    auto indexOf = [&](const std::string& name) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->name == name; });
        EXPECT_NE(it, list.end()) << name;
        return static_cast<int>(it - list.begin());
    };
    struct Case {
        std::string pack;
        int hour;  // local time
        int power;
        std::string content;
        bool withCancel;
    };
    // The stamina pack is had from 12:00 until 14:00: before and after, it is listed as not yet, is not
    // counted, and its tap tells its hours.
    const Case cases[] = {
        {"15级礼包", 12, 0, "球队达到15级即可领取", false},
        {"午间体力", 12, 0, LanguageBag::getWords(50000385), false},
        {"午间体力", 13, 40, LanguageBag::getWords(50000386, {Value(40)}), true},
        {"午间体力", 16, 95, "每天12点至14点可领取体力", false},
        {"午间体力", 11, 95, "每天12点至14点可领取体力", false},
    };
    const std::tm today = DateUtil::localDate(Core::getServerTime());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack + " at " + std::to_string(c.hour));
        Core::updateServerTime(DateUtil::localMillis(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, c.hour, 8));
        view->refresh();
        list = listed(*view);
        const bool due = c.hour >= 12 && c.hour < 14;
        EXPECT_TRUE(has(list, "午间体力", due ? 1 : 0));
        const auto& claimable = gm().packageCenterManager->getCanReceive();
        EXPECT_EQ(std::count_if(claimable.begin(), claimable.end(),
                                [](const auto& p) { return p->type == PackageCenter::TYPE_TILI_PACKAGE; }),
                  due ? 1 : 0);
        EXPECT_EQ(view->countText().text(), LanguageBag::getWords(50000241) + std::to_string(claimable.size()));
        // The stamina as the face shows it: no point due back before the question is answered.
        auto& stat = *gm().playerManager->teamStat;
        stat.power = c.power;
        stat.maxPower = 100;
        stat.nextRecoverPowertime = Core::getServerTime() + 3600 * 1000;
        const int i = indexOf(c.pack);
        view->list().gotoItemByIndex(i, 0, false);
        run(0.1);
        auto* row = view->list().getItemByIndex(i);
        ASSERT_NE(row, nullptr) << c.pack;
        tapOn(*row);
        ASSERT_NE(Alert::instance(), nullptr) << c.pack;
        EXPECT_EQ(Alert::instance()->showData().content, c.content) << c.pack;
        EXPECT_EQ(Alert::instance()->showData().cancelBtnLable.empty(), !c.withCancel) << c.pack;
        Alert::close();
    }

    // The media pack is had for a code: it is not counted as claimable, and its tap opens the gift-code
    // dialog over the list rather than claiming it with no code.
    list = listed(*view);
    EXPECT_TRUE(has(list, "媒体礼包", 0));
    const int media = indexOf("媒体礼包");
    view->list().gotoItemByIndex(media, 0, false);
    run(0.1);
    auto* row = view->list().getItemByIndex(media);
    ASSERT_NE(row, nullptr);
    tapOn(*row);
    run(0.1);
    EXPECT_TRUE(isOpen(UIType::ACTIVATION_CODE_VIEW));
    EXPECT_TRUE(isOpen(UIType::GIFT_CENTER_DATA));
    EXPECT_FALSE(Alert::instance() && Alert::instance()->openStaus());
}

TEST_F(TaskScreens, TheGiftCodeDialogWantsACodeBeforeItSendsOne) {
    // The dialog opens over the activity centre, whose button opens it: the centre's pages as the sandbox
    // answers them for the veteran at the session load.
    gm().operatingActivitiesManger = std::make_shared<OperatingActivitiesManger>();
    const Value activities = test::veteran::answer("ActivityCenterService.getActivitys");
    for (const auto& row : activities["list"].elements()) gm().operatingActivitiesManger->addActivity(row);
    ActivityConfigCofObj::receiveLogin(ActivityConfig::getList(
        test::veteran::answer("ActivityService.queryActivityConfigs")["list"], Core::getServerTime()));
    open(UIType::ACTIVITY_CENTER);
    ASSERT_TRUE(ready<BaseView>(UIType::ACTIVITY_CENTER));
    run(0.5);
    auto view = std::dynamic_pointer_cast<ActivationCodeView>(open(UIType::ACTIVATION_CODE_VIEW, false));
    ASSERT_TRUE(view);
    EXPECT_TRUE(shows("激活码兑换"));
    EXPECT_TRUE(shows("请输入32位激活码"));
    ASSERT_NE(named(*view, "ok"), nullptr);
    tapOn(*named(*view, "ok"));
    EXPECT_TRUE(shows("请输入激活码！"));
    EXPECT_TRUE(isOpen(UIType::ACTIVATION_CODE_VIEW));
    run(1.2);
    view->input().setText("DUGOUT-WELCOME");
    screen("1062");
    tapOn(*named(*view, "cancel"));
    EXPECT_FALSE(isOpen(UIType::ACTIVATION_CODE_VIEW));
    gm().viewManager->closeView(UIType::ACTIVITY_CENTER);
    ActivityConfigCofObj::receiveLogin({});
    gm().operatingActivitiesManger.reset();
}

TEST_F(TaskScreens, TheWeekPackFlagsTheDaysBeforeTodayAndClosesWithoutAPackForToday) {
    const auto days = PackageCenter::getWeekPack();
    auto& marks = gm().playerManager->teamStat->upgradeAward;
    marks = Value::object();
    marks.set(std::to_string(days.at(1)->id), 1);
    marks.set(std::to_string(days.at(3)->id), 1);
    EXPECT_TRUE(WeekPackView::dayFlags(1).empty());
    EXPECT_EQ(WeekPackView::dayFlags(4),
              (std::vector<std::string>{"weekpackflag_1", "weekpackflag_0", "weekpackflag_1"}));
    EXPECT_EQ(WeekPackView::dayFlags(9).size(), 6u);

    open(UIType::WEEK_PACK_CENTER, false);
    EXPECT_FALSE(isOpen(UIType::WEEK_PACK_CENTER));
    gm().packageCenterManager->weeekPack = days.at(4);
    open(UIType::WEEK_PACK_CENTER, false);
    auto view = ready<WeekPackView>(UIType::WEEK_PACK_CENTER);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->flags().size(), 3u);
    // Each day, today's too, tells the best of its pack, from the package and reward tables.
    const std::pair<const char*, const char*> lines[] = {
        {"day1", "经验50"}, {"day2", "金币4000"}, {"day4", "点券40"}, {"day5", "金币10000"}, {"day6", "金币12000"}};
    for (const auto& [name, line] : lines) {
        auto* text = dynamic_cast<TextField*>(named(*view, name));
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(text->text(), line) << name;
    }
    // Pictured over the main face it opens over, by the face's own screens.
    // The pop-ups after login come one at a time: the award opens on its own, once the week pack has gone.
    gm().viewManager->closeView(UIType::WEEK_PACK_CENTER);
    open(UIType::APPOINTMENT_AWARD_VIEW, false);
    ASSERT_TRUE(ready<BaseView>(UIType::APPOINTMENT_AWARD_VIEW));
}

}  // namespace
}  // namespace dugout
