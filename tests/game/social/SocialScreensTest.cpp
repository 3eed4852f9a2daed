// The chat panel, the message screen, the overtaken-friend pop-up, the question form and the membership
// gift on a headless stage with the packed art and texts. Each screen is written as <view id>.png when
// DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gtest/gtest.h>

#include "FaceServer.h"
#include "VeteranWorld.h"
#include "game/core/Core.h"
#include "game/core/UIType.h"
#include "game/events/EventDrive.h"
#include "game/manager/ChatManager.h"
#include "game/manager/FriendManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/briovip/BrioVIPView.h"
#include "game/modules/view/capRankChange/CapRankChangeItem.h"
#include "game/modules/view/capRankChange/CapRankChangeView.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/chat/SelectTeamNameView.h"
#include "game/modules/view/customerservice/CustomerServiceQuizView.h"
#include "game/modules/view/systemMessage/MessageBar.h"
#include "game/modules/view/systemMessage/SystemMessageView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/DateUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/text/TextField.h"
#include "task/TaskFixture.h"

namespace dugout {
namespace {

ChatInfo line(int teamId, const std::string& name, const std::string& content, int channel = 5) {
    ChatInfo c;
    c.channel = channel;
    c.userTeamId = teamId;
    c.userTeamName = name;
    c.content = content;
    return c;
}

class SocialScreens : public test::TaskScreensFixture {
protected:
    void SetUp() override {
        TaskScreensFixture::SetUp();
        gm().viewManager->registerView(UIType::MAIN_FACE, [] { return std::make_shared<BaseView>(UIType::MAIN_FACE); });
        gm().chatManager = std::make_shared<ChatManager>();
        gm().chatManager->listen();
        gm().systemMessageManger = std::make_shared<SystemMessageManger>();
        gm().friendManager = std::make_shared<FriendManager>();
    }
    void TearDown() override {
        gm().chatManager.reset();
        gm().systemMessageManger.reset();
        gm().friendManager.reset();
        TaskScreensFixture::TearDown();
    }
};

TEST_F(SocialScreens, TheChatPanelShowsTheStoredLinesNewestFirstKeepsTwentySixOnANewOneAndSlidesOut) {
    auto& chat = *gm().chatManager;
    // Lines as a server's loudspeaker carries them: several clubs, each saying something of its own, no line
    // seen twice on the panel's first page.
    const struct {
        int teamId;
        const char *club, *words;
    } said[] = {{test::veteran::kTeamId, test::veteran::kName, "今晚八点友谊赛，谁来？"},
                {31001, "北岸铁卫", "收一张紫色前锋卡，价格好商量"},
                {31002, "蓝湾猎鹰", "联盟招人，每天活跃的来，送训练道具"},
                {31003, "南港旋风", "刚抽到橙色门将，手气爆棚！"},
                {31006, "西林飞鹰", "天梯赛谁在前十？求带"},
                {31004, "红山雄狮", "世界杯小组赛明天开打，大家加油"},
                {31007, "东岭猛虎", "出一件紫色球鞋，有意私聊"},
                {test::veteran::kTeamId, test::veteran::kName, "有人一起刷欧洲塔吗？"},
                {31008, "金沙海鸥", "今天的竞猜谁看好阿根廷？"},
                {31009, "青石骑士", "新人报到，求个联盟收留"}};
    std::vector<std::string> words;
    for (int i = 0; i < 30; ++i) {
        const auto& s = said[i % std::size(said)];
        words.push_back(s.words);
        chat.speakers.push_back(line(s.teamId, s.club, s.words));
    }
    open(UIType::SPEAKER_VIEW, false);
    auto panel = ready<ChatView>(UIType::SPEAKER_VIEW);
    ASSERT_TRUE(panel);
    run(0.4);
    ASSERT_EQ(panel->rows().size(), 30u);
    EXPECT_EQ(panel->rows()[0]->contentText()->text(), words.back()) << "the newest first";
    EXPECT_TRUE(panel->rows()[0]->nameTappable());
    EXPECT_FALSE(panel->rows()[2]->nameTappable()) << "the club's own line";

    // A line that arrives while open goes on top; the rows past the first twenty-five go.
    // Its words run on past the sender menu that its club's name opens, so the line shows beside the menu.
    const std::string fresh = "周末冲榜，缺一名前锋，速来";
    EventDrive::doEvent(ChatManager::UPDATE_NEW_CHAT_MESSAGE, line(31099, "白沙竞技", fresh));
    ASSERT_EQ(panel->rows().size(), 26u);
    EXPECT_EQ(panel->rows()[0]->contentText()->text(), fresh);
    // The own club's line refills a row that showed another club's.
    EventDrive::doEvent(ChatManager::UPDATE_NEW_CHAT_MESSAGE,
                        line(test::veteran::kTeamId, test::veteran::kName, "我来"));
    EXPECT_FALSE(panel->rows()[0]->nameTappable());

    // The sender menu names the tapped club.
    tapOn(*panel->rows()[1]->nameText());
    auto menu = ready<SelectTeamNameView>(UIType::SELECTTEAM_VIEW);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->teamName(), "白沙竞技");
    run(0.3);
    screen("170");
    gm().viewManager->closeView(UIType::SELECTTEAM_VIEW);

    // Closing slides the body out; a panel disposed meanwhile stops sliding and closes nothing.
    Sprite* body = panel->body();
    gm().viewManager->closeView(UIType::SPEAKER_VIEW);
    EXPECT_FALSE(ChatView::isShowUnionChat());
    EXPECT_TRUE(Juggler::main().containsTweens(body));
    panel->dispose();
    EXPECT_FALSE(Juggler::main().containsTweens(body));
    run(0.5);
}

TEST_F(SocialScreens, TheMessageScreenListsThePageAndAPushedMessageBelowIt) {
    auto& store = *gm().systemMessageManger;
    // Mails of this evening, a few minutes past the hour, so that the minutes show their leading zero.
    const std::int64_t now = DateUtil::localMillis(2026, 12, 31, 21, 6);
    Core::updateServerTime(now + 5 * 60000);
    // The page comes oldest first, as the server sends it, with the newest mail unread.
    for (int i = 0; i < 4; ++i) {
        Mail m;
        m.type = i == 3 ? 105 : 1000;
        m.content = i == 3 ? Value::array({Value("蓝湾猎鹰"), Value(5)}) : Value::array({Value("  祝你好运！\n")});
        m.createTime = now - (3 - i) * 3600000;
        m.isRead = i == 3 ? 0 : 1;
        store.mailList.push_back(m);
    }
    open(UIType::SYSTEM_MESSAGE_VIEW);
    auto screenView = ready<SystemMessageView>(UIType::SYSTEM_MESSAGE_VIEW);
    ASSERT_TRUE(screenView);
    EXPECT_TRUE(screenView->hint()->visible());
    EventDrive::doEvent(ChatManager::SHOW_MAIL_VIEW_LIST);
    ASSERT_EQ(screenView->rows().size(), 4u);
    EXPECT_FALSE(screenView->hint()->visible());
    EXPECT_TRUE(screenView->rows()[3]->newMark());
    EXPECT_FALSE(screenView->rows()[2]->newMark());
    EXPECT_EQ(store.mailList[3].isRead, 1) << "shown mail is read in memory";
    EXPECT_EQ(screenView->rows()[1]->text()->text(), "祝你好运！") << "trimmed";
    EXPECT_EQ(screenView->rows()[1]->boxHeight(), MessageBar::kMinBox);
    // The page fills the list once; a push goes below it.
    EventDrive::doEvent(ChatManager::SHOW_MAIL_VIEW_LIST);
    EXPECT_EQ(screenView->rows().size(), 4u);
    ServerAdminMessage pushed;
    pushed.content = "恭喜北岸铁卫获得了喇叭！";
    EventDrive::doEvent(ChatManager::UPDATE_SHOW_SYSTEM_MESSAGE_LIST, pushed);
    ASSERT_EQ(screenView->rows().size(), 5u);
    EXPECT_GT(screenView->rows()[4]->y(), screenView->rows()[3]->y());
    // Every row is dated, a mail by its own time and a push by when it arrived, and the list reads in time order.
    EXPECT_EQ(screenView->rows()[0]->time()->text(), "2026/12/31  18:06");
    EXPECT_EQ(screenView->rows()[3]->time()->text(), "2026/12/31  21:06");
    EXPECT_EQ(screenView->rows()[4]->time()->text(), "2026/12/31  21:11");
    run(0.3);
    // The gallery pictures the mail as the played club has it, by taps from its main face.
}

TEST_F(SocialScreens, TheOvertakenFriendsSwapPlacesWeakerFirstAndTheButtonsWaitForTheSwap) {
    // The veteran and his two friends as the sandbox sends them, each with his own face and crest; he has
    // just passed both, first 北岸铁卫 and then the stronger 蓝湾猎鹰.
    test::veteran::seatWorld(gm());
    std::vector<Friend> friends;
    for (const auto& f : gm().friendManager->friendList)
        if (!f.isMySelf(test::veteran::kTeamId)) friends.push_back(f);
    ASSERT_EQ(friends.size(), 2u);
    Friend weaker = friends[0].maxCap < friends[1].maxCap ? friends[0] : friends[1];
    Friend stronger = friends[0].maxCap < friends[1].maxCap ? friends[1] : friends[0];
    ASSERT_EQ(weaker.teamName, "北岸铁卫");
    test::FaceServer faces;
    auto& own = *gm().playerManager->team;
    const int ownFace = test::veteran::faceOf(own.figureurl), weakerFace = test::veteran::faceOf(weaker.figureurl);
    own.figureurl = faces.face(ownFace);
    weaker.figureurl = faces.face(weakerFace);
    stronger.figureurl = faces.face(test::veteran::faceOf(stronger.figureurl));
    own.capRank = 1;
    weaker.capRank = 3;
    stronger.capRank = 2;
    const auto weakerId = weaker.friendId, strongerId = stronger.friendId;
    CapRankChangeView::show(&stronger, &weaker);
    auto popUp = ready<CapRankChangeView>(UIType::CAP_RANK_CHANGE_VIEW);
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->friendRow()->teamId(), weakerId);
    EXPECT_EQ(popUp->downNumber()->text(), "3");
    tapOn(*popUp->confirmButton());
    EXPECT_EQ(popUp->current(), 0) << "a tap during the swap does nothing";
    run(1.1);
    test::waitForDownloads(*app);
    for (int face : {ownFace, weakerFace}) EXPECT_GE(ImageLAssets::useCount(faces.face(face)), 1) << "face " << face;
    tapOn(*popUp->confirmButton());
    EXPECT_EQ(popUp->current(), 1);
    EXPECT_EQ(popUp->friendRow()->teamId(), strongerId);
    EXPECT_EQ(popUp->upNumber()->text(), "1") << "the club's own rank both times";
    run(1.1);
    tapOn(*popUp->confirmButton());
    EXPECT_FALSE(isOpen(UIType::CAP_RANK_CHANGE_VIEW));
}

TEST_F(SocialScreens, TheQuestionFormCountsTheQuestionAndTheMembershipGiftOffersMembership) {
    open(UIType::CUSTOMERSERVICEQUIZ_VIEW);
    auto form = ready<CustomerServiceQuizView>(UIType::CUSTOMERSERVICEQUIZ_VIEW);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->counter()->text(), "0/200");
    run(0.3);
    screen("174");
    open(UIType::BRIO_VIP_VIEW, false);
    auto gift = ready<BrioVIPView>(UIType::BRIO_VIP_VIEW);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->leftName(), "nobriovip");
    run(0.3);
    screen("1049");
    tapOn(*gift->leftButton());
    EXPECT_FALSE(isOpen(UIType::BRIO_VIP_VIEW));
}

}  // namespace
}  // namespace dugout
