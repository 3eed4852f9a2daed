// The missions, the sign-in and the gifts played against the sandbox: a task detail that leads where the
// task is played, a finished task claimed in the list with its gains flying in, a due sign-in on entering
// followed by the pop-ups after login in turn, a gift claimed in the gift centre and a gift code redeemed
// into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Journey.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/manager/DayRewardManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/DataModules/UserProp.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/daysign/DaySignPanleItem.h"
#include "game/modules/view/daysign/DaySignView.h"
#include "game/modules/view/giftcenter/GiftCenterView.h"
#include "game/modules/view/giftcenter/GiftItem.h"
#include "game/modules/view/task/TaskDetailUI.h"
#include "game/modules/view/task/TaskItemUI.h"
#include "game/modules/view/task/TaskView.h"
#include "game/modules/view/weekPack/WeekPackView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/list/ListPool.h"
#include "platform/data/Json.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

class TaskJourney : public Journey {
protected:
    bool isOpen(int id) { return gm().viewManager->isOpenView(id); }
    void tapObject(DisplayObject& o) {
        Rectangle r = o.bounds(&app().stage());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Taps the row of the list that shows `missionDefineId`; false when the tab has none.
    bool tapMission(TaskView& list, int missionDefineId) {
        for (int i = 0; i < static_cast<int>(list.list().getDataList()->size()); ++i) {
            auto* row = dynamic_cast<TaskItemUI*>(list.list().getItemByIndex(i));
            if (row && row->data() && row->data()->missionDefineId == missionDefineId) {
                list.list().gotoItemByIndex(i, 0, false);
                advance(kFrame);
                tapObject(*row);
                return true;
            }
        }
        return false;
    }
    // Taps on the fly-in until it comes down; answers how many gains it showed.
    int dismissFlyIn() {
        auto& fly = *gm().flyManager;
        int shown = 0;
        for (int i = 0; i < 16 && fly.flying(); ++i) {
            ++shown;
            advance(1);
            shownLines.push_back(fly.line());
            tapAt(568, 320);
        }
        EXPECT_TRUE(advanceUntil([&] { return !fly.isUp(); }, 5)) << "the fly-in stays up";
        return shown;
    }
    std::vector<std::string> shownLines;  // the fly-in's lines, in the order dismissFlyIn met them
};

TEST_F(TaskJourney, ARunningTaskLeadsWhereItIsPlayedAndAFinishedOneIsClaimedWithItsGainsFlyingIn) {
    // A club on no sign-in streak: its daily sign-in task is under way.
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"team": {"signStatus": 0, "signAwardStatus": 0}}}})");
    enterGame("veteran", "新人球队", 150);  // the load is slow on a busy machine under the sanitizers
    ASSERT_TRUE(advanceUntil([&] { return find("dayTask") != nullptr; }, 10));
    EXPECT_FALSE(answerStartPopups().empty());
    advance(2);  // the face's panels slide in
    tap("dayTask");
    ASSERT_TRUE(advanceUntil([&] { return view<TaskView>(UIType::TASK) && view<TaskView>(UIType::TASK)->isInit; }, 10));
    auto* list = view<TaskView>(UIType::TASK);
    picture("journey-117");

    // A finished main task: claimed with one tap, gone from the list, and its coins and experience fly in.
    const TaskVo* finished = nullptr;
    for (const auto& m : gm().taskManager->missionlist) {
        if (m.status == TaskVo::STATUS_FINISHED && m.missionCategory == TaskDefine::CATEGORY_MAIN_MISSION) {
            finished = &m;
            break;
        }
    }
    ASSERT_NE(finished, nullptr);
    const int claimedId = finished->missionDefineId;
    const int exp = gm().playerManager->team->exp, grade = gm().playerManager->team->grade;
    tap("task.tab1");
    ASSERT_TRUE(tapMission(*list, claimedId));
    ASSERT_TRUE(advanceUntil([&] { return gm().flyManager->flying(); }, 10)) << "nothing flew in";
    EXPECT_FALSE(isOpen(UIType::TASK_DETAIL));
    EXPECT_TRUE(gm().playerManager->team->exp != exp || gm().playerManager->team->grade != grade);
    picture("journey-117-claim");
    EXPECT_GE(dismissFlyIn(), 1);
    for (const auto& m : gm().taskManager->missionlist) EXPECT_NE(m.missionDefineId, claimedId);
    EXPECT_EQ(sandbox().received("MissionService.getMissionReward").size(), 1u);

    // The daily sign-in task is under way: its detail's action opens the sign-in.
    tap("task.tab2");
    ASSERT_TRUE(tapMission(*list, 3001));
    ASSERT_TRUE(advanceUntil([&] { return view<TaskDetailUI>(UIType::TASK_DETAIL) != nullptr; }, 5));
    auto* detail = view<TaskDetailUI>(UIType::TASK_DETAIL);
    advance(0.5);
    EXPECT_EQ(detail->goalText().text(), "完成1次签到");
    EXPECT_TRUE(detail->actionButton().enabled());
    tap("taskDetail.action");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::DAY_SIGN); }, 10));
    EXPECT_FALSE(isOpen(UIType::TASK_DETAIL));
}

// What a task lists is what the club gets: 球员训练 pays coins, club and player experience, training and
// tactical points, prestige and a footballer's fragments, and each arrives in the club's records.
TEST_F(TaskJourney, AClaimedTaskPaysEveryPartOfTheRewardItsDetailLists) {
    constexpr int kTraining = 1005;
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"missions": [{"id": 99005, "missionDefineId": 1005,
        "missionCategory": 1, "status": 2, "missionDetail": 1}]}}})");
    enterGame("veteran", "新人球队", 150);  // the load is slow on a busy machine under the sanitizers
    ASSERT_TRUE(advanceUntil([&] { return find("dayTask") != nullptr; }, 10));
    answerStartPopups();
    advance(2);
    const auto& defines = *gm().taskManager->missionDefineData;
    ASSERT_TRUE(defines.count(kTraining));
    ASSERT_TRUE(RewardCofObj::dataHash.count(defines.at(kTraining)->rewardId));
    const Reward& reward = *RewardCofObj::dataHash.at(defines.at(kTraining)->rewardId);
    const std::string listed = reward.getRewardString();
    for (const char* part : {"金币x", "球员经验x", "训练点x", "战术点x", "声望x", "碎片 x6"})
        EXPECT_NE(listed.find(part), std::string::npos) << part << " in " << listed;
    ASSERT_EQ(reward.playerChip.size(), 1u);

    auto& players = *gm().playerManager;
    const auto team = *players.team;
    auto chipsOf = [&](int playerId) {
        for (const auto& c : players.playerChipList)
            if (c->playerId == playerId) return c->count;
        return 0;
    };
    const int chips = chipsOf(reward.playerChip[0].id);
    std::map<int, int> starterExp;
    for (const auto& card : players.teamPlayerList)
        if (card->currPosition >= 1 && card->currPosition <= 11 && card->grade < card->maxLevel)
            starterExp[card->id] = card->exp;
    ASSERT_FALSE(starterExp.empty());

    tap("dayTask");
    ASSERT_TRUE(advanceUntil([&] { return view<TaskView>(UIType::TASK) && view<TaskView>(UIType::TASK)->isInit; }, 10));
    tap("task.tab1");
    ASSERT_TRUE(tapMission(*view<TaskView>(UIType::TASK), kTraining));
    ASSERT_TRUE(advanceUntil([&] { return players.team->tacticalIntegral != team.tacticalIntegral; }, 10))
        << "当前战术点 stays as it was";
    advance(0.5);
    EXPECT_EQ(players.team->fp - team.fp, reward.fp);
    EXPECT_EQ(players.team->tacticalIntegral - team.tacticalIntegral, reward.tacticalIntegral);
    EXPECT_EQ(players.team->trainPoint - team.trainPoint, reward.trainPoint);
    EXPECT_EQ(chipsOf(reward.playerChip[0].id) - chips, reward.playerChip[0].count) << "the fragments reach the tab";
    EXPECT_EQ(players.team->prestige - team.prestige, reward.prestige);
    for (const auto& card : players.teamPlayerList) {
        auto it = starterExp.find(card->id);
        if (it == starterExp.end() || card->grade >= card->maxLevel) continue;
        EXPECT_EQ(card->exp - it->second, reward.playerExp) << "card " << card->id;
    }
    // The reward window names every part of the row, the prestige and the eleven's experience too.
    shownLines.clear();
    dismissFlyIn();
    for (const std::string& line :
         {"声望 " + LanguageBag::countText(reward.prestige), "球员经验 " + LanguageBag::countText(reward.playerExp),
          "训练点 " + LanguageBag::countText(reward.trainPoint)})
        EXPECT_NE(std::find(shownLines.begin(), shownLines.end(), line), shownLines.end())
            << line << " among " << ::testing::PrintToString(shownLines);
}

// Every kind of reward a task lists arrives as listed: 突破极限 pays coins, coupons, club experience, training
// and tactical points, props and a piece of equipment; 装备达人 props and a footballer's card. (Fragments are
// 球员训练's, above; stamina comes from the gift centre's pack and the potion, whose journeys check it.)
TEST_F(TaskJourney, EachKindOfRewardATaskListsArrivesWhereThePlayerKeepsIt) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"missions": [
        {"id": 99008, "missionDefineId": 2008, "missionCategory": 2, "status": 2, "missionDetail": 1},
        {"id": 99002, "missionDefineId": 2002, "missionCategory": 2, "status": 2, "missionDetail": 1}]}}})");
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return find("dayTask") != nullptr; }, 10));
    answerStartPopups();
    advance(2);
    tap("dayTask");
    ASSERT_TRUE(advanceUntil([&] { return view<TaskView>(UIType::TASK) && view<TaskView>(UIType::TASK)->isInit; }, 10));
    tap("task.tab1");

    auto& players = *gm().playerManager;
    // What the club holds of each kind, by name and id.
    auto holdings = [&] {
        std::map<std::string, long long> held;
        const auto& t = *players.team;
        held["coins"] = t.fp;
        held["coupons"] = t.fk;
        held["training points"] = t.trainPoint;
        held["tactical points"] = t.tacticalIntegral;
        held["experience"] = t.exp;
        held["grade"] = t.grade;
        for (const auto& p : gm().itemManager->userPropList) held["prop " + std::to_string(p->propId)] += p->count;
        for (const auto& e : gm().equipManager->userEquipmentList)
            if (e) ++held["equipment " + std::to_string(e->equipmentId)];
        for (const auto& c : players.teamPlayerList) ++held["card " + std::to_string(c->playerId)];
        return held;
    };
    const auto& defines = *gm().taskManager->missionDefineData;
    std::set<std::string> kindsPaid;
    for (int mission : {2008, 2002}) {
        ASSERT_TRUE(defines.count(mission) && RewardCofObj::dataHash.count(defines.at(mission)->rewardId)) << mission;
        const Reward& reward = *RewardCofObj::dataHash.at(defines.at(mission)->rewardId);
        const std::string listed = reward.getRewardString();
        // What the list promises, kind by kind.
        std::map<std::string, long long> promised;
        if (reward.fp) promised["coins"] = reward.fp;
        if (reward.fk) promised["coupons"] = reward.fk;
        if (reward.trainPoint) promised["training points"] = reward.trainPoint;
        if (reward.tacticalIntegral) promised["tactical points"] = reward.tacticalIntegral;
        for (const auto& i : reward.item) {
            const bool piece = i.category == ItemData::CATEGORY_EQUIP;
            promised[(piece ? "equipment " : "prop ") + std::to_string(i.equipmentId)] += i.count;
            EXPECT_NE(listed.find(LanguageBag::countText(i.count)), std::string::npos) << listed;
        }
        for (int id : reward.player) {
            promised["card " + std::to_string(id)] += 1;
            EXPECT_NE(listed.find(Reward::playerName(id)), std::string::npos) << "the card is named: " << listed;
        }
        const auto before = holdings();
        // The gains of the claim before have flown to their bars (the stage takes no touches meanwhile).
        ASSERT_TRUE(advanceUntil([&] { return !app().stage().touchLocked(); }, 10));
        ASSERT_TRUE(tapMission(*view<TaskView>(UIType::TASK), mission)) << mission;
        ASSERT_TRUE(advanceUntil(
            [&] {
                return holdings().at("coins") != before.at("coins") ||
                       holdings().at("experience") != before.at("experience") ||
                       holdings().at("grade") != before.at("grade");
            },
            10))
            << mission << " paid nothing";
        advance(1);  // the rest of the push's lists
        auto after = holdings();
        for (const auto& [kind, amount] : promised) {
            const long long had = before.count(kind) ? before.at(kind) : 0;
            EXPECT_EQ(after[kind] - had, amount) << mission << ": " << kind << " as listed in " << listed;
            kindsPaid.insert(kind.substr(0, kind.find(' ') == std::string::npos ? kind.size() : kind.find(' ')));
        }
        if (reward.teamExp && after["grade"] == before.at("grade")) {
            EXPECT_EQ(after["experience"] - before.at("experience"), reward.teamExp) << mission;
        }
        shownLines.clear();
        dismissFlyIn();
        // The reward layer shows the points it paid, as it shows coins and coupons.
        auto shown = [&](const std::string& line) {
            return std::find(shownLines.begin(), shownLines.end(), line) != shownLines.end();
        };
        if (reward.trainPoint) {
            EXPECT_TRUE(shown("训练点 " + LanguageBag::countText(reward.trainPoint))) << mission << ": " << listed;
        }
        if (reward.tacticalIntegral) {
            EXPECT_TRUE(shown("战术点 " + LanguageBag::countText(reward.tacticalIntegral)))
                << mission << ": " << listed;
        }
    }
    for (const char* kind : {"coins", "coupons", "training", "tactical", "prop", "equipment", "card"})
        EXPECT_TRUE(kindsPaid.count(kind)) << kind << " was not among the rewards claimed";
}

TEST_F(TaskJourney, ADueSignInOpensOnEnteringAGiftIsClaimedAndACodeIsRedeemedIntoTheGiftCentre) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"team": {"signStatus": 7, "signAwardStatus": 3}}}})");
    enterGame("veteran", "新人球队", 150);  // the load is slow on a busy machine under the sanitizers
    ASSERT_TRUE(advanceUntil(
        [&] { return view<DaySignView>(UIType::DAY_SIGN) && view<DaySignView>(UIType::DAY_SIGN)->isInit; }, 15));
    auto* sign = view<DaySignView>(UIType::DAY_SIGN);
    ASSERT_EQ(sign->panels().size(), 7u);
    EXPECT_EQ(sign->panels()[2]->state(), DayRewardManager::DayState::Today);
    EXPECT_FALSE(gm().dayRewardManager->finshFlag);
    // The server took the day's gift on its own: the next due test is no longer due.
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->team->signAwardStatus == 7; }, 5));
    advance(0.5);
    picture("journey-140");
    // Two rows of cards stand whole in the scroll area as it opens; none is cut by its foot.
    const double top = sign->scrollArea()->localToGlobal({0, 0}).y;
    const double foot = sign->scrollArea()->localToGlobal({0, DaySignView::kScrollH}).y;
    int whole = 0;
    for (const auto& panel : sign->panels()) {
        const double y0 = panel->localToGlobal({0, 0}).y, y1 = panel->localToGlobal({0, DaySignPanleItem::kHeight}).y;
        const bool inView = y1 > top + 1 && y0 < foot - 1;
        EXPECT_TRUE(!inView || (y0 >= top - 1 && y1 <= foot + 1)) << "day " << panel->name() << " is cut";
        whole += inView;
    }
    EXPECT_EQ(whole, 4);
    tap("daySign.take");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::MAIN_FACE) && !isOpen(UIType::DAY_SIGN); }, 10));
    EXPECT_TRUE(gm().dayRewardManager->finshFlag);
    EXPECT_FALSE(DayRewardManager::isDue(*gm().playerManager->team));

    // Over the main face the pop-ups after login come in turn, each when the one before is answered: the
    // award of a club signed up before the launch, today's pack of the first week, and what the club
    // earned and lost while away.
    const auto& team = *gm().playerManager->team;
    const auto fp = team.fp;
    // Today's pack of the first week gives each card of the eleven its player experience besides the club's.
    const auto dayPack = PackageCenter::isHaveNumDayPack(team, *gm().playerManager->teamStat, Core::getServerTime());
    ASSERT_TRUE(dayPack);
    const auto dayReward = RewardCofObj::get(dayPack->rewardId);
    ASSERT_TRUE(dayReward && dayReward->playerExp > 0);
    std::map<int, int> elevenExp;
    for (const auto& card : gm().playerManager->teamPlayerList)
        if (card->currPosition >= 1 && card->currPosition <= 11) elevenExp[card->id] = card->exp;
    ASSERT_EQ(elevenExp.size(), 11u);
    std::set<std::string> flown;
    afterFrame = [&] {
        if (gm().flyManager && gm().flyManager->isUp()) flown.insert(gm().flyManager->line());
    };
    EXPECT_EQ(answerStartPopups(),
              (std::vector<int>{UIType::APPOINTMENT_AWARD_VIEW, UIType::WEEK_PACK_CENTER, UIType::ASSIST_VIEW}));
    afterFrame = nullptr;
    EXPECT_EQ(team.isOldPlayer, 0);
    EXPECT_GT(team.fp, fp);
    // The award says what it paid, as the week pack does.
    EXPECT_TRUE(flown.count("金币 x20000") && flown.count("点券 x200")) << ::testing::PrintToString(flown);
    EXPECT_TRUE(flown.count("球员经验 " + LanguageBag::countText(dayReward->playerExp)))
        << ::testing::PrintToString(flown);
    for (const auto& card : gm().playerManager->teamPlayerList) {
        if (!elevenExp.count(card->id)) continue;
        EXPECT_EQ(card->exp - elevenExp[card->id], dayReward->playerExp) << card->name();
    }
    EXPECT_EQ(sandbox().received("TeamService.receiveOrderUserAward").size(), 1u);
    EXPECT_FALSE(WeekPackView::openFlag) << "the week pack is offered once";
    EXPECT_EQ(gm().playerManager->gameTip.assistFp + gm().playerManager->gameTip.loseFp, 0);
    EXPECT_TRUE(isOpen(UIType::MAIN_FACE));

    // The gift centre: the first claimable gift is claimed with a tap and leaves the list.
    ASSERT_TRUE(advanceUntil([&] { return find("giftCentre") != nullptr; }, 10));
    advance(2);  // the face's panels slide in
    tap("giftCentre");
    ASSERT_TRUE(advanceUntil(
        [&] {
            return view<GiftCenterView>(UIType::GIFT_CENTER_DATA) &&
                   view<GiftCenterView>(UIType::GIFT_CENTER_DATA)->isInit;
        },
        10));
    auto* gifts = view<GiftCenterView>(UIType::GIFT_CENTER_DATA);
    const auto before = gm().packageCenterManager->getCanReceive().size();
    ASSERT_GT(before, 0u);
    auto* first = dynamic_cast<GiftItem*>(gifts->list().getItemByIndex(0));
    ASSERT_TRUE(first && first->data());
    const auto claimed = first->data();
    EXPECT_EQ(claimed->receiveStatus, PackageCenter::STATUS_BE_RECEIVE);
    advance(0.5);
    picture("journey-1705");
    tapObject(*first);
    ASSERT_TRUE(advanceUntil([&] { return gm().packageCenterManager->getCanReceive().size() == before - 1; }, 10));
    EXPECT_EQ(gifts->countText().text().find(std::to_string(before - 1)) != std::string::npos, true)
        << gifts->countText().text();
    for (const auto& e : *gifts->list().getDataList())
        EXPECT_NE(std::any_cast<std::shared_ptr<PackageCenter>>(e), claimed);
    if (advanceUntil([&] { return gm().flyManager->flying(); }, 5)) dismissFlyIn();

    // The gift-code dialog (the activity centre's button): a wrong code is refused and the dialog stays;
    // a good one lands in the gift centre as a server gift.
    gm().viewManager->openView(UIType::ACTIVATION_CODE_VIEW, false);
    ASSERT_TRUE(advanceUntil([&] { return find("activationCode.code") != nullptr; }, 5));
    auto* code = dynamic_cast<TextInput*>(find("activationCode.code"));
    ASSERT_NE(code, nullptr);
    code->setText("NOT-A-CODE");
    tap("activationCode.ok");
    ASSERT_TRUE(advanceUntil([&] { return shows("礼包码无效"); }, 5));
    EXPECT_TRUE(isOpen(UIType::ACTIVATION_CODE_VIEW));
    code->setText("DUGOUT-WELCOME");
    const auto packs = gm().packageCenterManager->packList.size();
    tap("activationCode.ok");
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::ACTIVATION_CODE_VIEW); }, 5));
    EXPECT_TRUE(shows("兑换成功，已发放到礼包中心！"));
    EXPECT_EQ(gm().packageCenterManager->packList.size(), packs + 1);
    EXPECT_TRUE(shows("新手兑换礼包") || gm().packageCenterManager->getCanReceive().size() == before);
    EXPECT_EQ(sandbox().received("ActivityService.getCodeGift").back().rps["cdKey"], "DUGOUT-WELCOME");
}

// The gift centre at half past twelve, local time: a month card's gift is not offered to a club without a
// card, the stamina pack quotes the stamina the face shows and fills it, and the media pack takes a code.
TEST_F(TaskJourney, TheGiftCentreOffersWhatItGivesAndTheStaminaPackFillsTheStaminaItQuotes) {
    std::time_t t = static_cast<std::time_t>(sandbox().clock() / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_mday += 1;
    tm.tm_hour = 12;
    tm.tm_min = 30;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    const std::int64_t noon = static_cast<std::int64_t>(std::mktime(&tm)) * 1000;
    sandbox().setClock(noon);
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"stat": {"power": 40}}}})");
    enterGame("veteran", "新人球队", 150);
    // A new day: its sign-in first, then the pop-ups after login.
    if (advanceUntil([&] { return view<DaySignView>(UIType::DAY_SIGN) && view<DaySignView>(UIType::DAY_SIGN)->isInit; },
                     10)) {
        advance(0.5);
        tap("daySign.take");
    }
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return find("giftCentre") != nullptr; }, 10)) << whatHappened();
    advance(2);
    tap("giftCentre");
    ASSERT_TRUE(advanceUntil(
        [&] {
            return view<GiftCenterView>(UIType::GIFT_CENTER_DATA) &&
                   view<GiftCenterView>(UIType::GIFT_CENTER_DATA)->isInit;
        },
        10));
    auto* gifts = view<GiftCenterView>(UIType::GIFT_CENTER_DATA);
    advance(0.5);
    auto rowWhere = [&](const std::function<bool(const PackageCenter&)>& which) -> GiftItem* {
        for (int i = 0; i < static_cast<int>(gifts->list().getDataList()->size()); ++i) {
            auto pack = std::any_cast<std::shared_ptr<PackageCenter>>((*gifts->list().getDataList())[i]);
            if (!which(*pack)) continue;
            gifts->list().gotoItemByIndex(i, 0, false);
            advance(kFrame);
            // The list keeps a row for each entry it has laid out, by the entry's index.
            auto* row = dynamic_cast<GiftItem*>(gifts->list().getItemByIndex(i));
            if (row && row->data() == pack) return row;
        }
        return nullptr;
    };
    auto rowOf = [&](int type) { return rowWhere([type](const PackageCenter& p) { return p.type == type; }); };
    for (int card : {PackageCenter::TYPE_MONTH_CARD_30, PackageCenter::TYPE_MONTH_CARD_100})
        EXPECT_FALSE(rowOf(card)) << "a month card's gift without a card";
    for (const auto& p : gm().packageCenterManager->getCanReceive())
        EXPECT_TRUE(p->type != PackageCenter::TYPE_MONTH_CARD_30 && p->type != PackageCenter::TYPE_MONTH_CARD_100);

    // The stamina pack's question quotes the face's figure, and the claim fills it to the maximum. As the
    // club last heard from the server, 40 points and the next one due a minute ago: the face counts 41.
    auto& stat = *gm().playerManager->teamStat;
    stat.power = 40;
    stat.nextRecoverPowertime = Core::getServerTime() - 60 * 1000;
    const int shown = std::min(stat.currentPower(Core::getServerTime()), stat.maxPower);
    ASSERT_GT(shown, 40) << "points came back since the server counted";
    auto* stamina = rowOf(PackageCenter::TYPE_TILI_PACKAGE);
    ASSERT_TRUE(stamina);
    tapObject(*stamina);
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    EXPECT_TRUE(shows("球队当前还有" + std::to_string(shown) + "点体力")) << shown;
    picture("journey-1705-stamina");
    advance(0.4);
    tapOn(Alert::instance()->okButton());
    EXPECT_TRUE(advanceUntil([&] { return stat.power == stat.maxPower; }, 10)) << stat.power;
    shownLines.clear();
    if (advanceUntil([&] { return gm().flyManager->flying(); }, 3)) dismissFlyIn();
    // The reward window names the stamina the pack refilled, beside the experience that came with it.
    const std::string refilled = "体力 x" + std::to_string(stat.maxPower - shown);
    EXPECT_NE(std::find(shownLines.begin(), shownLines.end(), refilled), shownLines.end())
        << refilled << " among " << ::testing::PrintToString(shownLines);
    EXPECT_FALSE(rowOf(PackageCenter::TYPE_TILI_PACKAGE)) << "taken for today";

    // The media pack is had for a code only: its tap, once the experience that came with the stamina has
    // flown to its bar (the stage takes no touches meanwhile), opens the gift-code dialog; the code's gift
    // comes to the list, and claimed it pays the coins it names.
    ASSERT_TRUE(advanceUntil([&] { return !app().stage().touchLocked(); }, 10));
    auto* media = rowOf(PackageCenter::TYPE_CODE_PACKAGE);
    ASSERT_TRUE(media);
    EXPECT_EQ(media->data()->receiveStatus, PackageCenter::STATUS_NOT_RECEIVE) << "not counted as claimable";
    tapObject(*media);
    ASSERT_TRUE(advanceUntil([&] { return find("activationCode.code") != nullptr; }, 5)) << whatHappened();
    EXPECT_FALSE(sandbox().sent("TeamService.receivePackageCenterAward") &&
                 sandbox().received("TeamService.receivePackageCenterAward").back().rps.at("id") == "23")
        << "no claim without a code";
    dynamic_cast<TextInput*>(find("activationCode.code"))->setText("DUGOUT-LEGEND");
    tap("activationCode.ok");
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::ACTIVATION_CODE_VIEW); }, 5)) << whatHappened();
    auto* gift = rowWhere([](const PackageCenter& p) { return p.name == "传奇兑换礼包"; });
    ASSERT_TRUE(gift) << "the code's gift is listed";
    EXPECT_EQ(gift->data()->receiveStatus, PackageCenter::STATUS_BE_RECEIVE);
    const auto coins = gm().playerManager->team->fp;
    advance(0.5);
    tapObject(*gift);
    EXPECT_TRUE(advanceUntil([&] { return gm().playerManager->team->fp == coins + 100000; }, 10))
        << gm().playerManager->team->fp - coins;
    if (advanceUntil([&] { return gm().flyManager->flying(); }, 3)) dismissFlyIn();

    // The level 50 pack: its reward window names every part of it that the club keeps, the prestige too,
    // and the club holds what was named.
    ASSERT_TRUE(advanceUntil([&] { return !app().stage().touchLocked(); }, 10));
    auto* level50 = rowWhere([](const PackageCenter& p) { return p.type == 1 && p.limitGrade == 50; });
    ASSERT_TRUE(level50) << "the Lv.60 club has not claimed it";
    ASSERT_TRUE(RewardCofObj::dataHash.count(78));
    const Reward& pack = *RewardCofObj::dataHash.at(78);
    ASSERT_GT(pack.prestige, 0);
    const auto before = *gm().playerManager->team;
    tapObject(*level50);
    ASSERT_TRUE(advanceUntil([&] { return gm().flyManager->flying(); }, 10)) << whatHappened();
    shownLines.clear();
    dismissFlyIn();
    const auto& after = *gm().playerManager->team;
    for (const auto& [line, gained, listed] :
         {std::tuple{"声望 " + LanguageBag::countText(pack.prestige), after.prestige - before.prestige, pack.prestige},
          {"训练点 " + LanguageBag::countText(pack.trainPoint), after.trainPoint - before.trainPoint, pack.trainPoint},
          {"战术点 " + LanguageBag::countText(pack.tacticalIntegral), after.tacticalIntegral - before.tacticalIntegral,
           pack.tacticalIntegral}}) {
        EXPECT_NE(std::find(shownLines.begin(), shownLines.end(), line), shownLines.end())
            << line << " among " << ::testing::PrintToString(shownLines);
        EXPECT_EQ(gained, listed) << line;
    }
}

// A refused day-gift list at entry still lands the player on the main face, told why.
TEST_F(TaskJourney, ARefusedSignInListAtEntryToastsAndOpensTheMainFace) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"team": {"signStatus": 7, "signAwardStatus": 3}}}})");
    sandbox().fail(test::Sandbox::Fault::Refuse, "TeamService.getLoginGift", 1, 1200000);
    enterGame("veteran", "新人球队", 150);
    EXPECT_TRUE(advanceUntil([&] { return shows("签到数据异常"); }, 10)) << "the refusal is not told";
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::MAIN_FACE); }, 15));
    EXPECT_FALSE(isOpen(UIType::DAY_SIGN));
    EXPECT_TRUE(gm().dayRewardManager->finshFlag);
    EXPECT_FALSE(gm().dayRewardManager->dayGifts.has_value());
}

}  // namespace
}  // namespace dugout
