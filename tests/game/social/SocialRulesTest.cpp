// The rules of the social screens that hold without drawing: what the chat's send does with a text, the
// count badge and union badge, the work-order description and its parts, the mail templates and times,
// the friend search's local refusals, the rank suffixes and the membership screen's button.
#include <gtest/gtest.h>

#include <ctime>

#include "game/gameConfigData/LanguageCofObj.h"
#include "game/modules/DataModules/Mail.h"
#include "game/modules/view/briovip/BrioVIPView.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/chat/CountShow.h"
#include "game/modules/view/chat/UnionLevelIcon.h"
#include "game/modules/view/customerservice/WorkOrder.h"
#include "game/modules/view/friend/FriendItem.h"
#include "game/modules/view/friend/FriendSearch.h"
#include "game/modules/view/friend/FriendView.h"
#include "game/modules/view/systemMessage/MailLanguage.h"
#include "game/utils/DateUtil.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

using Check = ChatView::SendCheck;

TEST(ChatSend, TextsAreWeighedInGbkBytesAndTheUnlockTextMatchesOnlyWhenSet) {
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    struct Case {
        std::string typed, unlock;
        Check expected;
    };
    const Case cases[] = {
        {"", "", Check::Ignore},
        {"\xF0\x9F\x98\x80", "", Check::Ignore},  // an emoji alone filters to nothing
        {"   ", "", Check::Send},                 // blanks are sent as they are
        {twenty, "", Check::Send},                // 40 bytes
        {twenty + "一", "", Check::TooLong},      // 42 bytes
        {std::string(40, 'a'), "", Check::Send},
        {std::string(41, 'a'), "", Check::TooLong},
        {"abc-1-2-3-4", "abc-1-2-3-4", Check::Unlock},
        {"abc-1-2-3-4", "", Check::Send},  // no unlock text is built in: unset, nothing unlocks
    };
    for (const auto& c : cases) EXPECT_EQ(ChatView::checkSend(c.typed, c.unlock), c.expected) << c.typed;
}

TEST(ChatBadges, CountsShowThousandsAsKAndHighUnionsShareTheTopPicture) {
    const std::pair<int, const char*> counts[] = {{0, "0"},     {7, "7"},     {999, "999"},
                                                  {1000, "1K"}, {1999, "1K"}, {25000, "25K"}};
    for (const auto& [value, label] : counts) EXPECT_EQ(CountShow::label(value), label) << value;
    const std::pair<int, const char*> grades[] = {{1, "union_1"}, {7, "union_7"}, {9, "union_7"}, {0, "union_1"}};
    for (const auto& [grade, picture] : grades) EXPECT_EQ(UnionLevelIcon::pictureOf(grade), picture) << grade;
}

TEST(WorkOrderText, BarsTypedInTheFirstFieldsCannotShiftTheQuestion) {
    EXPECT_EQ(WorkOrder::describe("", "", "", "  "), "|||  ");
    const std::string d = WorkOrder::describe("5|20", "小王", "1|2", "奖励|没到");
    EXPECT_EQ(d, "5/20|小王|1/2|奖励|没到");
    const std::pair<int, const char*> parts[] = {{0, "5/20"}, {1, "小王"}, {2, "1/2"}, {3, "奖励|没到"}, {4, ""}};
    for (const auto& [i, part] : parts) EXPECT_EQ(WorkOrder::part(d, i), part) << i;
    // An old description with missing parts reads them as empty.
    EXPECT_EQ(WorkOrder::part("2014-5-20", 0), "2014-5-20");
    EXPECT_EQ(WorkOrder::part("2014-5-20", 3), "");
    EXPECT_EQ(WorkOrder::part("a|b", 2), "");
    EXPECT_EQ(WorkOrder::shortQuestion("一二三四五六七八九十"), "一二三四五六七八九十");
    EXPECT_EQ(WorkOrder::shortQuestion("一二三四五六七八九十一"), "一二三四五六七八九十...");
}

class MailTexts : public test::UiKit {};

TEST_F(MailTexts, MailsAreWrittenFromTheirTypesTemplateAndTimesPadOnlyTheMinutes) {
    Mail m;
    m.type = 105;
    m.content = Value::array({Value("蓝湾猎鹰"), Value(5)});
    EXPECT_EQ(MailLanguage::text(m), "蓝湾猎鹰送给你5点体力，记得去好友界面领取");
    m.type = 1000;
    m.content = Value::array({Value("原样{1}的文字")});
    EXPECT_EQ(MailLanguage::text(m), "原样{1}的文字");
    for (int none : {202, 1101, 9999}) {
        m.type = none;
        EXPECT_EQ(MailLanguage::text(m), "") << none;
    }
    EXPECT_NE(MailLanguage::get("MSG_2004"), nullptr);
    EXPECT_EQ(MailLanguage::get("MSG_202"), nullptr);
    // Month, day and hour without a leading zero; the minutes in two digits, so that 9:05 cannot read as 9:50.
    EXPECT_EQ(MailLanguage::time(DateUtil::localMillis(2014, 5, 20, 9, 5)), "2014/5/20  9:05");
    EXPECT_EQ(MailLanguage::time(DateUtil::localMillis(2026, 1, 2, 0, 0)), "2026/1/2  0:00");
    EXPECT_EQ(MailLanguage::time(DateUtil::localMillis(2014, 12, 1, 23, 59)), "2014/12/1  23:59");
}

bool befriended(int id) {
    return id == 4242;
}

TEST(FriendSearchCheck, IdsAreRefusedLocallyInOrder) {
    using C = FriendSearch::Check;
    const std::pair<const char*, C> cases[] = {
        {"", C::Empty},
        {"777", C::Own},
        {"4242", C::AlreadyFriend},
        {"10000001", C::NoSuchTeam},
        {"99999999", C::NoSuchTeam},
        {"10000000", C::Ask},
        {"12", C::Ask},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(FriendSearch::check(typed, 777, &befriended), expected) << typed;
}

TEST(FriendLabels, RanksInviteAndMembershipButtons) {
    const std::pair<int, const char*> ranks[] = {{1, ".ST"}, {2, ".ND"}, {3, ".RD"}, {4, ".TH"}, {11, ".TH"}};
    for (const auto& [rank, suffix] : ranks) EXPECT_EQ(RankingsIcon::suffix(rank), suffix) << rank;
    EXPECT_EQ(RankingsIcon::pictureOf(2), "friend_item_logo_2");
    EXPECT_EQ(RankingsIcon::pictureOf(9), "friend_item_logo_n");
    EXPECT_STREQ(FriendView::inviteLabel(true, false), "邀请brio好友");
    EXPECT_STREQ(FriendView::inviteLabel(false, true), "邀请Tallo好友");
    EXPECT_STREQ(FriendView::inviteLabel(false, false), "邀请好友");
    EXPECT_EQ(BrioVIPView::leftPicture(true, true), "briovipgetbtn");
    EXPECT_EQ(BrioVIPView::leftPicture(true, false), "brioviphad");
    EXPECT_EQ(BrioVIPView::leftPicture(false, true), "nobriovip");
}

}  // namespace
}  // namespace dugout
