// The social features played against the sandbox: the chat panel's two channels with the loudspeaker and
// the sender menu, the mail page with pushed messages, questions to customer service, the friends screen's
// four tabs, the pop-up of overtaken friends, and the share prompts with the membership gift.
#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "game/core/AphoneGame.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/ChatManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alertWithTallo/AlertWithBrioIcon.h"
#include "game/modules/view/alertWithTallo/ShareLegendChengba.h"
#include "game/modules/view/briovip/BrioVIPView.h"
#include "game/modules/view/capRankChange/CapRankChangeItem.h"
#include "game/modules/view/capRankChange/CapRankChangeView.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/chat/CountShow.h"
#include "game/modules/view/chat/SelectTeamNameView.h"
#include "game/modules/view/chat/UnionLevelIcon.h"
#include "game/modules/view/customerservice/CustomerMsgItem.h"
#include "game/modules/view/customerservice/CustomerServiceMainView.h"
#include "game/modules/view/customerservice/CustomerServiceQuizView.h"
#include "game/modules/view/customerservice/ViewReplyDialog.h"
#include "game/modules/view/friend/FriendItem.h"
#include "game/modules/view/friend/FriendList.h"
#include "game/modules/view/friend/FriendSearch.h"
#include "game/modules/view/friend/FriendView.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/notice/NoticeMoveFace.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/systemMessage/MailLanguage.h"
#include "game/modules/view/systemMessage/MessageBar.h"
#include "game/modules/view/systemMessage/SystemMessageView.h"
#include "game/sdk/SDKManger.h"
#include "game/sdk/SimulatedPublisherExtension.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/pageList/PageList.h"
#include "platform/data/Json.h"
#include "platform/display/Button.h"
#include "platform/io/Files.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

class SocialJourney : public Journey {
protected:
    bool isOpen(int id) { return gm().viewManager->isOpenView(id); }
    template <class View>
    View* view(int id) {
        auto* v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
        return v && v->isInit ? v : nullptr;
    }
    MainfaceView* face() { return view<MainfaceView>(UIType::MAIN_FACE); }
    void enterFace(const std::string& patch = {}) {
        if (!patch.empty()) sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": )" + patch + "}}");
        enterGame("veteran", "新人球队", 150);
        ASSERT_TRUE(advanceUntil([&] { return face() != nullptr; }, 20));
        answerStartPopups();
        ASSERT_TRUE(advanceUntil([&] { return face() && face()->panelsAtRest(); }, 10));
    }
    Value state() { return json::parse(sandbox().state()).value; }
    int clubId() { return std::stoi(veteranClub()); }
    int rivalId(int which) {
        return state()["accounts"]["rival-" + std::to_string(which)]["teams"][std::size_t{0}].asInt();
    }
    void push(std::string_view serviceId, const std::string& payload) {
        EXPECT_GT(sandbox().push(serviceId, payload, "veteran"), 0);
    }
    void type(TextInput& input, const std::string& text) {
        input.setText(text);
        advance(kFrame);
    }
};

// The veteran's friends as the state holds them, each marked as a friend on the messaging service.
std::string brioFriends(const Value& state, const std::string& club) {
    std::string list = json::write(state["clubs"][club]["friends"]);
    for (std::size_t at = list.find("\"BrioFriend\":false"); at != std::string::npos;
         at = list.find("\"BrioFriend\":false", at))
        list.replace(at, 18, "\"BrioFriend\":true");
    return list;
}

std::string chat(int channel, int teamId, const std::string& name, const std::string& content) {
    return R"({"channel": )" + std::to_string(channel) + R"(, "userTeamId": )" + std::to_string(teamId) +
           R"(, "userTeamName": ")" + name + R"(", "content": ")" + content + "\"}";
}

TEST_F(SocialJourney, ChatGoesOutOnBothChannelsASpeakerIsOfferedWhenNoneIsLeftAndASenderIsBefriended) {
    // The veteran is in a union of level 9 and holds one loudspeaker; his second friend is a friend no more.
    const Value before = state();
    const std::string id = veteranClub();
    const std::string firstFriend = json::write(before["clubs"][id]["friends"][std::size_t{0}]);
    enterFace(R"({"team": {"unionId": 7, "unionName": "夜灯联盟", "unionGrade": 9, "unionAbbreviation": "夜"},
                  "props": [{"id": 116, "propId": 116, "teamId": )" +
              id + R"(, "count": 1}], "friends": [)" + firstFriend + "]}");
    auto* game = Game::instance();
    ASSERT_TRUE(game && game->speakerBtn && game->speakerBtn->visible());

    // A union line makes the chat button pulse, and the panel then opens on the union tab.
    push("ChatService.leagueChat", chat(3, rivalId(1), "蓝湾猎鹰", "今晚联盟赛集合"));
    ASSERT_TRUE(advanceUntil([&] { return game->speakerBlinking(); }, 5));
    tap("speakerBtn");
    ASSERT_TRUE(advanceUntil([&] { return view<ChatView>(UIType::SPEAKER_VIEW) != nullptr; }, 10));
    auto* panel = view<ChatView>(UIType::SPEAKER_VIEW);
    advance(0.5);  // the body slides in
    EXPECT_EQ(panel->sendType, ChatView::TAB_UNION);
    ASSERT_EQ(panel->rows().size(), 1u);
    EXPECT_EQ(panel->rows()[0]->contentText()->text(), "今晚联盟赛集合");
    EXPECT_TRUE(panel->rows()[0]->nameTappable());
    EXPECT_EQ(panel->unionBadge()->picture(), "union_7");
    EXPECT_EQ(panel->unionLevelText()->text(), "9级");

    // What the player says comes back on the channel in his own colour.
    type(*panel->input(), "集合！");
    tapName("chat.send");
    ASSERT_TRUE(advanceUntil([&] { return panel->rows().size() == 2; }, 10));
    EXPECT_EQ(sandbox().received("ChatService.chatLeague").back().rps.at("msg"), "集合！");
    EXPECT_EQ(panel->input()->text(), "");
    EXPECT_FALSE(panel->rows()[0]->nameTappable());
    EXPECT_EQ(panel->rows()[0]->nameText()->text(), "[夜灯竞技]");

    // The loudspeaker tab: one speaker; 21 characters are too long, 20 go out and spend it.
    tapName("chat.tab1");
    advance(0.2);
    EXPECT_EQ(panel->sendType, ChatView::TAB_SPEAKER);
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_TRUE(panel->countBadge()->visible());
    type(*panel->input(), "一二三四五六七八九十一二三四五六七八九十一");
    tapName("chat.send");
    advance(0.2);
    EXPECT_TRUE(shows("发言不能超过20个汉字"));
    EXPECT_FALSE(sandbox().sent("ChatService.loundSpeak"));
    type(*panel->input(), "一二三四五六七八九十一二三四五六七八九十");
    tapName("chat.send");
    ASSERT_TRUE(advanceUntil([&] { return panel->rows().size() == 1; }, 10));
    EXPECT_EQ(panel->speakerCount, 0);
    EXPECT_FALSE(panel->countBadge()->visible());
    auto& banner = *gm().noticeManager->moveNoticeFace;
    EXPECT_TRUE(banner.speakerShowing());
    picture("journey-163");
    advance(3.2);
    EXPECT_FALSE(banner.speakerShowing()) << "the banner line stays three seconds";

    // With no speaker left the panel offers one; yes asks the shop for it.
    type(*panel->input(), "还有人吗");
    tapName("chat.send");
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    EXPECT_TRUE(shows("你没有喇叭了，是否购买一个？"));
    tapOn(Alert::instance()->okButton());
    advance(0.5);
    ASSERT_TRUE(gm().storeManager->curBuyProp);
    EXPECT_EQ(gm().storeManager->curBuyProp->equipmentId, ChatView::kLoudspeakerProp);
    EXPECT_EQ(sandbox().received("ChatService.loundSpeak").size(), 1u);
    gm().viewManager->closeView(131);
    advance(0.5);

    // Another club's name opens the sender menu: add him, and look at him.
    push("ChatService.chat", chat(5, rivalId(2), "北岸铁卫", "谁来踢友谊赛"));
    ASSERT_TRUE(advanceUntil([&] { return panel->rows().size() == 2; }, 5));
    ASSERT_TRUE(panel->rows()[0]->nameTappable());
    tapOn(*panel->rows()[0]->nameText());
    ASSERT_TRUE(advanceUntil([&] { return view<SelectTeamNameView>(UIType::SELECTTEAM_VIEW) != nullptr; }, 5));
    EXPECT_EQ(view<SelectTeamNameView>(UIType::SELECTTEAM_VIEW)->teamName(), "北岸铁卫");
    picture("journey-170");
    tapName("selectTeam.add");
    EXPECT_FALSE(isOpen(UIType::SELECTTEAM_VIEW)) << "the menu closes before the answer";
    ASSERT_TRUE(advanceUntil([&] { return shows("申请已发送"); }, 5));
    tapOn(*panel->rows()[0]->nameText());
    ASSERT_TRUE(advanceUntil([&] { return view<SelectTeamNameView>(UIType::SELECTTEAM_VIEW) != nullptr; }, 5));
    tapName("selectTeam.look");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::TEAM_INFO); }, 10));
    EXPECT_TRUE(advanceUntil([&] { return !isOpen(UIType::SPEAKER_VIEW); }, 10))
        << "the team card replaces the screens, the panel with them";
}

TEST_F(SocialJourney, ChatStillArrivesAfterTheGameStartsAgain) {
    enterFace();
    restart();
    enterFace();
    push("ChatService.chat", chat(5, rivalId(1), "蓝湾猎鹰", "又见面了"));
    ASSERT_TRUE(advanceUntil([&] { return !gm().chatManager->speakers.empty(); }, 5));
    EXPECT_EQ(gm().chatManager->speakers.back().content, "又见面了");
    EXPECT_TRUE(gm().noticeManager->moveNoticeFace->speakerShowing());
}

TEST_F(SocialJourney, TheMailPageIsWrittenOutFromItsTemplatesAndPushedMessagesGoUnderIt) {
    enterFace();
    tap("messages");
    ASSERT_TRUE(advanceUntil([&] { return view<SystemMessageView>(UIType::SYSTEM_MESSAGE_VIEW) != nullptr; }, 10));
    auto* screen = view<SystemMessageView>(UIType::SYSTEM_MESSAGE_VIEW);
    ASSERT_TRUE(advanceUntil([&] { return screen->rows().size() == 5; }, 10));
    EXPECT_FALSE(screen->hint()->visible());
    // The page reads in time order, oldest first, so that what arrives later goes on below it.
    const auto& rows = screen->rows();
    const auto& mails = gm().systemMessageManger->mailList;
    for (std::size_t i = 1; i < mails.size(); ++i) EXPECT_LE(mails[i - 1].createTime, mails[i].createTime) << i;
    EXPECT_TRUE(rows[4]->newMark());
    EXPECT_TRUE(rows[3]->newMark());
    EXPECT_FALSE(rows[2]->newMark());
    EXPECT_EQ(rows[4]->text()->text(), "亲爱的经理，欢迎来到球队！祝你在新赛季取得佳绩！");
    EXPECT_EQ(rows[3]->text()->text(), "蓝湾猎鹰送给你5点体力，记得去好友界面领取");
    EXPECT_EQ(rows[1]->text()->text(), "球队已达到60级，全部功能均已开放。") << "type 1000 is its first value";
    EXPECT_EQ(rows[0]->time()->text(), MailLanguage::time(mails[0].createTime));
    picture("journey-900");

    // A mail and a system message pushed while the page is open go under it; reading sends nothing.
    const auto sentBefore = sandbox().received().size();
    push("MailService.noReadMail", R"({"id": 9, "type": 102, "content": ["白沙竞技"], "isRead": 0})");
    push("NoticeService.systemMessage", R"({"type": 66, "params": ["北岸铁卫", 116]})");
    ASSERT_TRUE(advanceUntil([&] { return screen->rows().size() == 7; }, 5));
    EXPECT_EQ(screen->rows()[5]->text()->text(), "白沙竞技同意了你的好友申请，你们现在是好友了");
    EXPECT_EQ(screen->rows()[6]->text()->text(), "恭喜北岸铁卫获得了喇叭！");
    EXPECT_LE(sandbox().received().size(), sentBefore + 1) << "reading mail asks the server nothing";
    tapName("systemMessage.back");
    ASSERT_TRUE(advanceUntil([&] { return face() != nullptr; }, 10));
}

TEST_F(SocialJourney, AQuestionIsAskedReadsUnansweredAndAnAnsweredOneShowsItsReplyAndOneIsDeleted) {
    enterFace();
    tap("settings");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::SET_VIEW); }, 10));
    advance(0.5);
    tapName("service");
    ASSERT_TRUE(advanceUntil(
        [&] {
            auto* list = view<CustomerServiceMainView>(UIType::CUSTOMERSERVICEMAIN_VIEW);
            return list && list->orders().size() == 2;
        },
        10));
    auto* list = view<CustomerServiceMainView>(UIType::CUSTOMERSERVICEMAIN_VIEW);
    EXPECT_EQ(list->items()[0]->state()->text(), "已回复");
    EXPECT_EQ(list->items()[1]->state()->text(), "未回复");
    EXPECT_EQ(list->items()[1]->state()->format().style.color, 0xFF0000u);
    EXPECT_EQ(list->items()[0]->question()->text(), "比赛结束后没有拿到奖...");

    // The answered question shows its reply.
    tapOn(*list->items()[0]->question());
    ASSERT_TRUE(advanceUntil([&] { return list->replyDialog() && list->replyDialog()->stage(); }, 5));
    EXPECT_EQ(list->replyDialog()->agent()->text(), "客服7号为你解答");
    EXPECT_TRUE(list->replyDialog()->answer()->text().find("比赛奖励") != std::string::npos);
    picture("journey-173-reply");
    tapName("replyDialog.close");
    advance(0.2);

    // Too soon after the last question: the server says no.
    tapName("customerService.ask");
    ASSERT_TRUE(advanceUntil([&] { return shows(CustomerServiceMainView::kAskRefused); }, 5));
    sandbox().advanceClock(11 * 60 * 1000);
    tapName("customerService.ask");
    ASSERT_TRUE(advanceUntil([&] { return view<CustomerServiceQuizView>(UIType::CUSTOMERSERVICEQUIZ_VIEW); }, 10));
    auto* form = view<CustomerServiceQuizView>(UIType::CUSTOMERSERVICEQUIZ_VIEW);
    tapName("customerQuiz.submit");
    advance(0.2);
    EXPECT_TRUE(shows("请填写你的问题"));
    type(*form->txtDate(), "今天|上午");
    type(*form->txtDes(), "联赛奖励|没有到账");
    form->updateCounter();
    EXPECT_EQ(form->counter()->text(), "9/200");
    picture("journey-174");
    tapName("customerQuiz.submit");
    ASSERT_TRUE(advanceUntil(
        [&] {
            auto* back = view<CustomerServiceMainView>(UIType::CUSTOMERSERVICEMAIN_VIEW);
            return back && back->orders().size() == 3;
        },
        10));
    EXPECT_EQ(sandbox().received("WorkOrderService.saveWorkOrder").back().rps.at("description"),
              "今天/上午|||联赛奖励|没有到账");
    list = view<CustomerServiceMainView>(UIType::CUSTOMERSERVICEMAIN_VIEW);
    EXPECT_EQ(list->items()[2]->state()->text(), "未回复");
    EXPECT_EQ(list->items()[2]->question()->text(), "联赛奖励|没有到账");
    picture("journey-173");

    // Deleting asks first, then the row goes.
    tapOn(*list->items()[0]->childByName("customerMsg.delete"));
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return list->orders().size() == 2; }, 5));
    EXPECT_EQ(sandbox().received("WorkOrderService.deleteOrder").back().rps.at("id"), "1");
}

class FriendJourney : public SocialJourney {
protected:
    FriendView* friends() { return view<FriendView>(UIType::FUN_FRIEND); }
    std::vector<FriendItem*> rows() {
        std::vector<FriendItem*> out;
        for (const auto& r : friends()->list()->list()->shownRows())
            if (auto* item = dynamic_cast<FriendItem*>(r.get())) out.push_back(item);
        return out;
    }
    bool rowsOf(const std::string& kind, std::size_t count) {
        auto shown = rows();
        return friends()->list()->kind() == kind && shown.size() == count && shown[0]->type() == kind;
    }
};

TEST_F(FriendJourney, FriendsAreRankedStaminaIsSentAndClaimedRequestsAreAnsweredAndAClubIsFoundAndAsked) {
    // The first friend is a friend on the messaging service too.
    const Value before = state();
    const std::string id = veteranClub();
    std::string list = json::write(before["clubs"][id]["friends"]);
    list.replace(list.find("\"BrioFriend\":false"), 18, "\"BrioFriend\":true");
    enterFace(R"({"friends": )" + list + "}");
    tap("friends");
    ASSERT_TRUE(advanceUntil([&] { return friends() && rowsOf("TYPE_MY_FRIEND", 3); }, 10));
    // The club stands among its friends by strength, with no gift button of its own.
    int own = 0;
    for (auto* row : rows()) {
        if (row->teamId() == clubId()) {
            ++own;
            EXPECT_FALSE(row->giftButton()->visible());
            EXPECT_EQ((*row->data())["capRank"].asInt(), gm().playerManager->team->capRank);
        } else {
            EXPECT_TRUE(row->giftButton()->visible());
        }
    }
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(friends()->giftBadge()->visible()) << "two gifts wait";
    advance(0.5);
    picture("journey-603");

    // Stamina to a messaging-service friend offers to tell him; to the other, a toast.
    for (auto* row : rows()) {
        if (row->teamId() == clubId()) continue;
        const bool brio = (*row->data())["BrioFriend"].asBool();
        advance(0.5);
        picture("journey-603-gift");
        tapOn(*row->giftButton()->button());
        ASSERT_TRUE(advanceUntil([&] { return row->giftButton()->state() == 1; }, 5));
        EXPECT_EQ((*row->data())["powerStatus"].asInt(), 1);
        if (brio) {
            ASSERT_TRUE(advanceUntil([&] { return view<AlertWithBrioIcon>(UIType::ALERT_WITH_BRIO_ICON); }, 5));
            advance(0.6);  // the box grows into place
            picture("journey-612");
            tapName("alertWithBrioIcon.share");
            ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("FriendService.shareBrio"); }, 5));
            EXPECT_EQ(sandbox().received("FriendService.shareBrio").back().rps.at("type"), "1");
            EXPECT_FALSE(isOpen(UIType::ALERT_WITH_BRIO_ICON));
        } else {
            EXPECT_TRUE(advanceUntil([&] { return shows("体力赠送成功"); }, 5));
        }
    }
    EXPECT_EQ(sandbox().received("FriendService.sendGiftRequest").size(), 2u);

    // Requests: one agreed, four rejected; the fifth answer fetches the list again.
    tapName("friend.tab3");
    ASSERT_TRUE(advanceUntil([&] { return rowsOf("TYPE_APPLY_FRIEND", 6); }, 10));
    advance(0.6);  // the page slides in
    // The chat button stands over the list's lower right corner, clear of the fifth row's buttons.
    ASSERT_TRUE(Game::instance()->speakerBtn->visible());
    const Rectangle chat = Game::instance()->speakerBtn->bounds(&app().stage());
    for (auto* row : rows())
        for (DisplayObject* button :
             {static_cast<DisplayObject*>(row->agreeButton()), static_cast<DisplayObject*>(row->rejectButton())})
            EXPECT_TRUE(button->bounds(&app().stage()).intersection(chat).empty())
                << "a button of " << row->teamId() << " under the chat button";
    const int newFriend = rows()[0]->teamId();
    tapOn(*rows()[0]->agreeButton());
    ASSERT_TRUE(advanceUntil([&] { return friends()->list()->answered() == 1; }, 10));
    EXPECT_TRUE(gm().friendManager->isFriend(newFriend)) << "the new friend came in the push before the answer";
    EXPECT_FALSE(rows()[0]->agreeButton()->enabled());
    EXPECT_FALSE(rows()[0]->rejectButton()->enabled());
    picture("journey-603-requests");
    for (int i = 1; i <= 3; ++i) {
        tapOn(*rows()[static_cast<std::size_t>(i)]->rejectButton());
        ASSERT_TRUE(advanceUntil([&] { return friends()->list()->answered() == i + 1; }, 10));
    }
    EXPECT_EQ(sandbox().received("FriendService.queryFriendApplyList").size(), 1u);
    const int rejected = rows()[1]->teamId();
    tapOn(*rows()[4]->rejectButton());
    ASSERT_TRUE(advanceUntil([&] { return sandbox().received("FriendService.queryFriendApplyList").size() == 2; }, 5));
    ASSERT_TRUE(advanceUntil([&] { return rowsOf("TYPE_APPLY_FRIEND", 1); }, 5));
    EXPECT_EQ(friends()->tab(), 3);

    // Stamina received is claimed.
    tapName("friend.tab4");
    ASSERT_TRUE(advanceUntil([&] { return rowsOf("TYPE_RECEIVE_TILI", 2); }, 10));
    advance(0.6);  // the page slides in
    auto* gift = rows()[0];
    EXPECT_EQ(gift->daysLine()->text(), "6天后过期");
    tapOn(*gift->claimButton()->button());
    ASSERT_TRUE(advanceUntil([&] { return gift->claimButton()->state() == 1; }, 5));
    EXPECT_TRUE(shows("已领取"));
    picture("journey-603-gifts");

    // A club found by its id is asked to be a friend; one's own id and a friend's are refused at once.
    tapName("friend.tab2");
    advance(0.3);
    auto& search = *friends()->search();
    type(*search.input(), std::to_string(clubId()));
    tapName("friendSearch.search");
    EXPECT_TRUE(shows("不能添加自己为好友"));
    type(*search.input(), std::to_string(rivalId(1)));
    tapName("friendSearch.search");
    EXPECT_TRUE(shows("你们已经是好友了"));
    type(*search.input(), "10000001");
    tapName("friendSearch.search");
    EXPECT_TRUE(shows("没有找到这支球队"));
    EXPECT_FALSE(sandbox().sent("TeamService.getTeamById"));
    type(*search.input(), std::to_string(rejected));
    tapName("friendSearch.search");
    ASSERT_TRUE(advanceUntil([&] { return search.resultShown(); }, 5));
    EXPECT_EQ(search.result()->teamId(), rejected);
    picture("journey-603-search");
    tapOn(*search.result()->requestButton());
    ASSERT_TRUE(advanceUntil([&] { return shows("好友申请已发送"); }, 5));
    advance(0.5);
    EXPECT_FALSE(search.resultShown());
    EXPECT_EQ(search.input()->text(), "");
    // The desktop edition cannot send an invitation through a platform: the button says so.
    advance(1.5);
    tapName("friend.invite");
    EXPECT_TRUE(advanceUntil([&] { return shows("此版本暂不能邀请好友"); }, 2)) << whatHappened();
    advance(1.5);
    tapName("friend.back");
    ASSERT_TRUE(advanceUntil([&] { return face() != nullptr; }, 10));

    // Nor share: the picker names each target, and the one picked says that this edition cannot share.
    gm().sdkManger->share(true);
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::BRIO_SHARE_SELECT); }, 5));
    advance(0.3);
    EXPECT_TRUE(shows("Brio好友"));
    EXPECT_TRUE(shows("Brio空间"));
    EXPECT_TRUE(shows("Tallo动态"));
    picture("journey-1047");
    tap("shareSelect.target4");
    EXPECT_TRUE(advanceUntil([&] { return shows("此版本暂不能分享"); }, 2)) << whatHappened();
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::BRIO_SHARE_SELECT));
    advance(1.5);

    // Nor take out the membership: a non-member's button says so as the screen closes.
    tap("membership");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::BRIO_VIP_VIEW); }, 10));
    advance(0.5);
    tapName("brioVip.left");
    EXPECT_TRUE(advanceUntil([&] { return shows("此版本暂不能开通会员"); }, 2)) << whatHappened();
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::BRIO_VIP_VIEW));
}

TEST_F(SocialJourney, FriendsJustOvertakenAreShownWeakerFirstAndTellingSharesIt) {
    const std::string id = veteranClub();
    enterFace(R"({"friends": )" + brioFriends(state(), id) + "}");
    // The first look at the face recorded the club's strength; now it grows past both friends.
    const int mine = gm().playerManager->team->maxCap;
    ASSERT_GT(mine, 0);
    EXPECT_EQ(gm().friendManager->lastMaxCap, mine);
    sandbox().editState(R"({"clubs": {")" + std::to_string(rivalId(1)) + R"(": {"team": {"maxCap": )" +
                        std::to_string(mine + 500) + R"(}}, ")" + std::to_string(rivalId(2)) +
                        R"(": {"team": {"maxCap": )" + std::to_string(mine + 100) + "}}}}");
    push("TeamService.userTeamUpdated", R"({"maxCap": )" + std::to_string(mine + 1000) + "}");
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->team->maxCap == mine + 1000; }, 5));
    advance(31);  // the friend list is older than half a minute: the check fetches it again
    tap("messages");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::SYSTEM_MESSAGE_VIEW); }, 10));
    advance(0.5);
    tapName("systemMessage.back");
    ASSERT_TRUE(advanceUntil([&] { return view<CapRankChangeView>(UIType::CAP_RANK_CHANGE_VIEW) != nullptr; }, 15));
    auto* popUp = view<CapRankChangeView>(UIType::CAP_RANK_CHANGE_VIEW);
    ASSERT_EQ(CapRankChangeView::pending().size(), 2u);
    EXPECT_EQ(popUp->friendRow()->teamId(), rivalId(2)) << "the weaker friend comes first";
    EXPECT_EQ(popUp->upNumber()->text(), std::to_string(gm().playerManager->team->capRank));
    // The buttons wait for the rows to swap.
    tapName("capRankChange.confirm");
    EXPECT_EQ(popUp->current(), 0);
    advance(1.2);
    picture("journey-617");
    tapName("capRankChange.tell");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("FriendService.shareBrio"); }, 5));
    EXPECT_EQ(sandbox().received("FriendService.shareBrio").back().rps.at("type"), "3");
    EXPECT_EQ(sandbox().received("FriendService.shareBrio").back().rps.at("friendId"), std::to_string(rivalId(2)));
    EXPECT_EQ(popUp->current(), 1);
    EXPECT_EQ(popUp->friendRow()->teamId(), rivalId(1));
    advance(1.2);
    tapName("capRankChange.confirm");
    EXPECT_TRUE(advanceUntil([&] { return !isOpen(UIType::CAP_RANK_CHANGE_VIEW); }, 5));
    EXPECT_EQ(sandbox().received("FriendService.shareBrio").size(), 1u);
}

TEST_F(SocialJourney, ALegendCopyIsSharedThroughThePublishersAppAndAMemberClaimsHisGift) {
    // The publisher's Android edition, whose stand-in SDK keeps what it is asked to share.
    systemType = Core::SYSTEMTYPE_ANDROID;
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"BrioVip": true}}}})");
    enterThroughPlatform(1, "brio-1");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(advanceUntil([&] { return face() != nullptr; }, 20));
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return face() && face()->panelsAtRest(); }, 10));
    auto& publisher = *client().publisherExtension();

    // A cleared legend copy's share prompt, opened from the copy's stage list.
    gm().legendManager->shareType = 1;
    gm().viewManager->openView(UIType::ECTYPE);
    ASSERT_TRUE(advanceUntil([&] { return view<ShareLegendChengba>(UIType::SHARE_LEGEND_CHENG_BA) != nullptr; }, 15));
    auto* prompt = view<ShareLegendChengba>(UIType::SHARE_LEGEND_CHENG_BA);
    ASSERT_TRUE(advanceUntil([&] { return prompt->card() != nullptr; }, 10));
    advance(0.5);
    EXPECT_TRUE(shows(ShareLegendChengba::TITLE_TEXT));
    picture("journey-616");
    tapName("shareLegend.share");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::BRIO_SHARE_SELECT); }, 5));
    EXPECT_TRUE(isOpen(UIType::SHARE_LEGEND_CHENG_BA)) << "the prompt stays to be the picture";
    tapName("outside");
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::BRIO_SHARE_SELECT); }, 5));
    EXPECT_TRUE(publisher.shares.empty()) << "a tap outside the panel shares nothing";

    // Shared to the chat app's feed: the picker goes first, and the SDK is handed a screenshot.
    tapName("shareLegend.share");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::BRIO_SHARE_SELECT); }, 5));
    advance(0.3);
    tap("shareSelect.target4");
    ASSERT_TRUE(advanceUntil([&] { return !publisher.shares.empty(); }, 10)) << whatHappened();
    EXPECT_FALSE(isOpen(UIType::BRIO_SHARE_SELECT));
    const Value& shared = publisher.shares.front();
    EXPECT_EQ(shared[std::size_t{0}].asString(), "shareToTallo") << "the chat app's feed";
    ASSERT_EQ(shared[1].size(), 2u);
    auto photo = files::read(shared[1][1].asString());
    ASSERT_TRUE(photo && photo->size() > 2) << "the screenshot is where the SDK was told";
    EXPECT_EQ((*photo)[0], 0xFF);
    EXPECT_EQ((*photo)[1], 0xD8) << "a JPEG";
    tapName("shareLegend.close");
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::SHARE_LEGEND_CHENG_BA); }, 5));
    EXPECT_EQ(gm().legendManager->shareType, 0);

    // The member's gift: claimed, and the screen closes before the answer.
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_TRUE(advanceUntil([&] { return face() && face()->panelsAtRest(); }, 15));
    answerStartPopups();
    tap("membership");
    ASSERT_TRUE(advanceUntil([&] { return view<BrioVIPView>(UIType::BRIO_VIP_VIEW) != nullptr; }, 10));
    auto* gift = view<BrioVIPView>(UIType::BRIO_VIP_VIEW);
    EXPECT_EQ(gift->leftName(), "briovipgetbtn");
    picture("journey-1049");
    tapName("brioVip.left");
    EXPECT_FALSE(isOpen(UIType::BRIO_VIP_VIEW));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamService.receivePackageCenterAward"); }, 5));
    EXPECT_EQ(sandbox().received("TeamService.receivePackageCenterAward").back().rps.at("id"), "29");

    // The game guide's share entry opens the circuit share dialog; closed, the main face comes back.
    // The gift's gains fly in first; a tap lets each one go.
    ASSERT_TRUE(advanceUntil([&] { return gm().flyManager->isUp(); }, 10)) << whatHappened();
    for (int i = 0; i < 8 && gm().flyManager->isUp(); ++i) {
        advance(1);
        if (gm().flyManager->isUp()) tapAt(568, 320);
    }
    ASSERT_TRUE(advanceUntil([&] { return !gm().flyManager->isUp() && face() && face()->panelsAtRest(); }, 10));
    advance(1);
    tap("gameGuide");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::GAME_GUID_VIEW); }, 10)) << whatHappened();
    advance(0.5);
    DisplayObject* tabs = find("gameGuid.tabs");
    ASSERT_NE(tabs, nullptr);
    const Point fourth = tabs->localToGlobal({120, 86 * 3 + 35});
    tapAt(fourth.x, fourth.y);
    ASSERT_TRUE(advanceUntil([&] { return find("gameGuid.list.entry42.go") != nullptr; }, 5));
    tap("gameGuid.list.entry42.go");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::BRIO_SHARE_CIRCUIT); }, 10)) << whatHappened();
    advance(0.5);
    picture("journey-1048");
    // It dims the guide it was opened from, invites to share, and its two share buttons stand apart.
    EXPECT_TRUE(isOpen(UIType::GAME_GUID_VIEW));
    EXPECT_TRUE(shows("你也敢来挑战吗？"));
    DisplayObject* friends = named("shareCircuit.friends");
    DisplayObject* news = named("shareCircuit.news");
    ASSERT_TRUE(friends && news);
    // Apart by a clear gap (they once overlapped by 10 px); the well shares its room out evenly.
    EXPECT_GE(news->bounds(nullptr).left() - friends->bounds(nullptr).right(), 12);
    tapName("shareCircuit.news");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::BRIO_SHARE_SELECT); }, 5)) << "a share button shares";
    tapAt(568, 100);  // above the picker's panel: it closes without sharing
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::BRIO_SHARE_SELECT); }, 5));
    tapName("shareCircuit.close");
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::BRIO_SHARE_CIRCUIT); }, 10));
    EXPECT_TRUE(isOpen(UIType::GAME_GUID_VIEW)) << "closed, the guide is back";
}

}  // namespace
}  // namespace dugout
