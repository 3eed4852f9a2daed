/*
 * Drives the chat store through the event bus and checks the lists it keeps and the events it
 * raises in answer. The fixture makes the store listen, then records banner texts, refreshes and
 * announcements with its own handlers, so a test posts a message and reads what was recorded. The
 * last test uses a separate mail store whose injected send function captures the request, so the
 * test answers it by hand. The bus is static, so its handlers are removed at the end of each test.
 */
#include "game/manager/ChatManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/ItemManager.h"

namespace dugout {
namespace {

ChatInfo chat(int channel, std::string content) {
    ChatInfo c;
    c.channel = channel;
    c.content = std::move(content);
    c.userTeamName = "队";
    return c;
}

class ChatManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageCofObj::dataHash = {{"102115", "{0}获得了{1}{2}"}};
        cm = std::make_shared<ChatManager>();
        cm->listen();
        cm->ports.addSpeaker = [this](const std::string&, const std::string& text) { banner.push_back(text); };
        // These handlers capture the fixture without owning it, so TearDown has to empty the bus
        // before the fixture is gone.
        EventDrive::registerEvent(ChatManager::UPDATE_CHAT_SHOW_LIST,
                                  EventHandler::unowned([this](const EventPayload&) { ++shown; }));
        EventDrive::registerEvent(ChatManager::UPDATE_SHOW_SYSTEM_MESSAGE_LIST,
                                  EventHandler::unowned([this](const EventPayload& p) { announced.push_back(p); }));
    }
    void TearDown() override {
        EventDrive::destroy();
        // The manager hangs on a singleton and may still point at a test's local catalogue, so it
        // is dropped before the next test.
        gm.itemManager.reset();
    }

    GameManager& gm = GameManager::getInstance();
    std::shared_ptr<ChatManager> cm;
    std::vector<std::string> banner;
    std::vector<EventPayload> announced;
    int shown = 0;
};

TEST_F(ChatManagerTest, FilesEachChannelWithinItsBound) {
    // 31 messages go into a list of 30: "1" falls out and "2" becomes the front. Channel 5 feeds
    // the banner and leaves the refresh count at 0.
    for (int i = 1; i <= 31; ++i) EventDrive::doEvent(ChatManager::UPDATE_NEW_CHAT_MESSAGE, chat(5, std::to_string(i)));
    ASSERT_EQ(cm->speakers.size(), 30u);
    EXPECT_EQ(cm->speakers.front().content, "2");
    EXPECT_EQ(banner.back(), "31");
    EXPECT_EQ(shown, 0);

    for (int i = 1; i <= 51; ++i) EventDrive::doEvent(ChatManager::UPDATE_NEW_CHAT_MESSAGE, chat(1, std::to_string(i)));
    ASSERT_EQ(cm->chatList.size(), 50u);
    EXPECT_EQ(cm->chatList.front().content, "2");
    EXPECT_EQ(shown, 51);

    EventDrive::doEvent(ChatManager::UPDATE_NEW_LEAGUE_MESSAGE, chat(1, "x"));
    EventDrive::doEvent(ChatManager::UPDATE_NEW_LEAGUE_MESSAGE, chat(3, "y"));
    EXPECT_EQ(cm->chatLeagueList.size(), 1u);

    // A logout empties the bus; the store listens again and keeps only the general history.
    EventDrive::destroy();
    // Has to follow the emptying of the bus: the store registers its handlers again here, and
    // clearing the bus afterwards would remove them.
    cm->destroy();
    EXPECT_TRUE(cm->speakers.empty());
    EXPECT_TRUE(cm->chatLeagueList.empty());
    EXPECT_EQ(cm->chatList.size(), 50u);
    EventDrive::doEvent(ChatManager::UPDATE_NEW_CHAT_MESSAGE, chat(5, "again"));
    EXPECT_EQ(banner.back(), "again");
}

TEST_F(ChatManagerTest, AnnouncesSystemMessagesAsTextAndMailAsItself) {
    gm.itemManager = std::make_shared<ItemManager>();
    UserProp::Catalogue props;
    props[190] = std::make_shared<Prop>();
    props[190]->name = "射术书";
    gm.itemManager->propList = &props;

    // The text param goes in as it is, while the number 190 is replaced by the catalogue name. Two
    // params leave the third placeholder, {2}, standing.
    SystemMessage sys =
        ChatManager::createsSystemMessage(Value::object({{"type", 66}, {"params", Value::array({"甲队", 190})}}));
    EventDrive::doEvent(ChatManager::UPDATE_SYSTEM_MESSAGE_LIST, sys);
    Mail mail = ChatManager::createMail(Value::object({{"id", 9}, {"title", "信"}}));
    EventDrive::doEvent(ChatManager::UPDATE_SYSTEM_MESSAGE_LIST, mail);
    // A type without a text is still filed and announced, with empty content.
    EventDrive::doEvent(ChatManager::UPDATE_SYSTEM_MESSAGE_LIST,
                        ChatManager::createsSystemMessage(Value::object({{"type", 99}})));

    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(payloadAs<ServerAdminMessage>(announced[0]).content, "甲队获得了射术书{2}");
    EXPECT_EQ(payloadAs<Mail>(announced[1]).id, 9);
    EXPECT_EQ(payloadAs<ServerAdminMessage>(announced[2]).content, "");
    EXPECT_EQ(cm->sysMessageList.size(), 3u);
    EXPECT_EQ(mail.senderUnionName, "");
}

TEST(SystemMessageManger, ReplacesTheMailPageWithEachReply) {
    SystemMessageManger store;
    ChatManager::Reply reply;
    Value params;
    store.send = [&](std::string_view, Value p, ChatManager::Reply r) {
        params = std::move(p);
        reply = std::move(r);
    };
    int lists = 0;
    EventDrive::registerEvent(SystemMessageManger::SHOW_MAIL_VIEW_LIST,
                              EventHandler::unowned([&](const EventPayload&) { ++lists; }));
    store.getMailInfo();
    EXPECT_EQ(params["pageSize"].asInt(), 50);
    reply(Value::object({{"mailTitleList", Value::array({Value::object({{"id", 1}})})}}));
    EXPECT_EQ(store.mailList.size(), 1u);
    store.getMailInfo();
    // An empty page counts as a reply too: it clears the list and raises the event a second time.
    reply(Value::object({{"mailTitleList", Value::array()}}));
    EXPECT_TRUE(store.mailList.empty());
    EXPECT_EQ(lists, 2);
    // The handler refers to the local counter, so it must leave the bus before the test returns.
    EventDrive::destroy();
}

}  // namespace
}  // namespace dugout
