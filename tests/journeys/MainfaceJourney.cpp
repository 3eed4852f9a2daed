// The main face as the veteran finds it against the sandbox: its figures, best player, mini-pitch, locks and
// red dots are those of his club; the version gift is reported once; building the face again brings no
// pop-up a second time; the online-time gift counts down, is claimed with a tap and the next gift starts
// counting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/mainface/BestPlayerSP.h"
#include "game/modules/view/mainface/LineupSp.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

class MainfaceJourney : public Journey {
protected:
    MainfaceView* face() { return dynamic_cast<MainfaceView*>(gm().viewManager->getView(UIType::MAIN_FACE).get()); }
    bool faceReady() { return face() && face()->isInit && face()->panelsAtRest(); }
    std::string club() {
        Value state = json::parse(sandbox().state()).value;
        return std::to_string(state["accounts"]["veteran"]["teams"][std::size_t{0}].asInt64());
    }
};

TEST_F(MainfaceJourney, TheFaceShowsTheClubComesBackWithoutItsPopUpsAndTheOnlineGiftIsClaimedWhenItsTimeIsUp) {
    // The day's first online gift is a minute away; one mail is unread.
    sandbox().editState(R"({"clubs": {")" + club() +
                        R"(": {"countDownData": {"maxCount": false, "rewardDesc": "在线1分钟可领取800金币",
                        "beginMenites": 1, "canGetReward": false, "activity": true, "fp": 800},
                        "mails": [{"id": 1, "read": false}]}}})");
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return face() && face()->isInit; }, 15));
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return faceReady(); }, 5));
    advance(0.5);
    picture("journey-100");

    auto& f = *face();
    auto& players = *gm().playerManager;
    const auto& team = *players.team;
    const auto& stat = *players.teamStat;
    // Strength is the formation in use's, and stored as the club's.
    EXPECT_EQ(f.capText().text(), std::to_string(gm().lineupManager->getTeamCap()));
    EXPECT_EQ(f.teamCap, team.cap);
    // The server counts the same eleven by the same rule, what the cards wear, the coach and the
    // combinations included: the arena, the results and the rankings show the face's figure.
    const Value state = json::parse(sandbox().state()).value;
    EXPECT_EQ(state["clubs"][club()]["team"]["cap"].asInt64(), team.cap);
    EXPECT_EQ(f.salaryText().text(), std::to_string(team.playerSalary) + "/" + std::to_string(team.totalSalaryCap));
    // The salary in use is the eleven's of the formation in use, within the cap.
    EXPECT_GT(team.playerSalary, 0);
    EXPECT_EQ(team.playerSalary, gm().lineupManager->getCurrentSalary());
    EXPECT_LE(team.playerSalary, team.totalSalaryCap);
    EXPECT_EQ(f.powerText().text(), std::to_string(std::min(stat.currentPower(Core::getServerTime()), stat.maxPower)) +
                                        "/" + std::to_string(stat.maxPower));
    // The best player is the club's, on his panel.
    auto best = players.getMainShowPlayer();
    ASSERT_TRUE(best && best->player());
    ASSERT_TRUE(f.bestPlayerSp());
    EXPECT_EQ(f.bestPlayerSp()->teamplayer(), best);
    EXPECT_EQ(f.bestPlayerSp()->nameText()->text(), best->player()->name);
    // A dot on the mini-pitch for every filled place of the formation in use, none for an empty one.
    const auto& places = gm().lineupManager->lineupPostions[team.currLineup];
    int filled = 0;
    for (int slot = 1; slot <= 11; ++slot) {
        auto it = places.find(slot);
        const bool has = it != places.end() && it->second > 0;
        filled += has;
        EXPECT_EQ(f.lineupSp()->dot(slot) != nullptr && f.lineupSp()->dot(slot)->visible(), has) << "slot " << slot;
    }
    EXPECT_GT(filled, 0);
    // Every feature is open to the veteran: no lock on any control.
    for (int id : {UIType::SUPER_FIGHT_VIEW, UIType::LINEUP, UIType::NEW_TEAMPLAYER_LIST, 116, 139, 606, 1054}) {
        EXPECT_EQ(f.lockOf(id), nullptr) << id;
    }
    // The red dots: gifts waiting in the gift centre, and the unread mail.
    EXPECT_EQ(f.giftDotShown(), !gm().packageCenterManager->getCanReceive().empty());
    ASSERT_TRUE(advanceUntil([&] { return face()->mailDotShown(); }, 5)) << "the unread mail has no dot";

    // The version gift of this club, server and game version is reported to the portal.
    constexpr const char* kVersionGift = "/portal/portal/get_version_gift";
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent(kVersionGift); }, 10)) << "no version gift";
    const auto versionGift = sandbox().received(kVersionGift).front();
    EXPECT_EQ(versionGift.rps.at("teamId"), club());
    EXPECT_EQ(versionGift.rps.at("version"), Config::gameVersion);

    // Building the face again (the competitions and back) brings no pop-up and no version gift again.
    tap("competitions");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::SUPER_FIGHT_VIEW); }, 10));
    advance(1.5);
    tap("superfight_main");
    ASSERT_TRUE(advanceUntil([&] { return faceReady(); }, 10));
    EXPECT_EQ(answerStartPopups(), std::vector<int>{}) << "the pop-ups came once";
    advance(1);
    EXPECT_EQ(sandbox().received(kVersionGift).size(), 1u) << "the version gift was posted again";

    // The online gift counts down by the second and, at zero, is there to be taken.
    auto* gift = face()->timeGiftText();
    ASSERT_TRUE(gift && face()->timeGiftButton()->visible());
    const std::string first = gift->text();
    EXPECT_EQ(first.size(), 5u) << first;  // mm:ss
    advance(3);
    EXPECT_LT(gift->text(), first) << "the count stands still";
    ASSERT_TRUE(advanceUntil([&] { return face()->timeGiftText()->text() == "可领取"; }, 70));
    picture("journey-100-timeGift");
    const int fp = team.fp;
    tap("timeGiftButton");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamService.getCountDownReward"); }, 5));
    ASSERT_TRUE(advanceUntil([&] { return players.team->fp == fp + 800; }, 10)) << "the coins did not come";
    // The next gift of the day starts from its own half hour.
    ASSERT_TRUE(advanceUntil(
        [&] {
            return face()->timeGiftText()->text().rfind("29:", 0) == 0 || face()->timeGiftText()->text() == "30:00";
        },
        5))
        << face()->timeGiftText()->text();
}

}  // namespace
}  // namespace dugout
