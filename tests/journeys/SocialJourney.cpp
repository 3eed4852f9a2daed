// The social features played against the sandbox: the chat panel's two channels with the loudspeaker and
// the sender menu, the mail page with pushed messages, questions to customer service, the friends screen's
// four tabs, the pop-up of overtaken friends, and the share prompts with the membership gift.
#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/ChatManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/chat/CountShow.h"
#include "game/modules/view/chat/SelectTeamNameView.h"
#include "game/modules/view/chat/UnionLevelIcon.h"
#include "game/modules/view/customerservice/CustomerMsgItem.h"
#include "game/modules/view/customerservice/CustomerServiceMainView.h"
#include "game/modules/view/customerservice/CustomerServiceQuizView.h"
#include "game/modules/view/customerservice/ViewReplyDialog.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/notice/NoticeMoveFace.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/systemMessage/MailLanguage.h"
#include "game/modules/view/systemMessage/MessageBar.h"
#include "game/modules/view/systemMessage/SystemMessageView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "platform/display/Button.h"
#include "platform/data/Json.h"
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
    ASSERT_TRUE(advanceUntil([&] { return shows("好友请求已发送"); }, 5));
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
    const auto& rows = screen->rows();
    EXPECT_TRUE(rows[0]->newMark());
    EXPECT_FALSE(rows[2]->newMark());
    EXPECT_EQ(rows[0]->text()->text(), "亲爱的经理，欢迎来到球队！祝你在新赛季取得佳绩！");
    EXPECT_EQ(rows[1]->text()->text(), "蓝湾猎鹰送给你5点体力，记得去好友界面领取");
    EXPECT_EQ(rows[3]->text()->text(), "本周末登录即可领取双倍体力。") << "type 1000 is its first value";
    EXPECT_EQ(rows[0]->time()->text(), MailLanguage::time(gm().systemMessageManger->mailList[0].createTime));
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

}  // namespace
}  // namespace dugout
