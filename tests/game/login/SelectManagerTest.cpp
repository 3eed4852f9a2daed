/*
 * Checks how the server list is asked for, read and sorted into the lists the player chooses from.
 * The request goes through a port that only keeps its two callbacks, so a test starts with
 * goSelect and then answers or fails the request itself. A usable list ends in listReady, one
 * without a main server in noServer, and anything unreadable in an offer to retry. The last test
 * uses the real message box in place of the ports.
 */
#include "game/modules/view/login/SelectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "platform/data/Json.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

// A minimal row of the list. In these tests status 1 is open, 0 hidden, 4 a server that took in
// others and 5 one that was merged away.
Value server(std::string id, int region, int manageStatus = 1) {
    return Value::object({{"id", id}, {"name", "服" + id}, {"region", region}, {"manageStatus", manageStatus}});
}

class SelectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        select = std::make_shared<SelectManager>();
        select->ports.httpPost = [this](const std::string& url, std::function<void(const std::string&)> done,
                                        std::function<void()> failed) {
            urls.push_back(url);
            // Kept, not called: nothing is answered until the test does it, and each goSelect
            // replaces both callbacks.
            reply = std::move(done);
            fail = std::move(failed);
        };
        select->ports.showRetry = [this](bool canQuit) { retries.push_back(canQuit); };
        select->ports.listReady = [this] { ++ready; };
        select->ports.noServer = [this] { ++noServer; };
        Config::rootUrl = "http://web";
        Config::gameVersion = "1.2.0";
        Core::userName = "小 明";
        Core::systemType = Core::SYSTEMTYPE_ANDROID;
    }
    void TearDown() override { Core::systemType = Core::SYSTEMTYPE_WIN; }

    void answer(const Value& list, std::string last = "") {
        Value body = Value::object({{"code_version", "1.2.0"}, {"res_url", "http://res"}, {"list", list}});
        // Left out altogether when empty, as for a player who has no last server.
        if (!last.empty()) body.set("last_server", last);
        reply(json::write(body));
    }

    std::shared_ptr<SelectManager> select;
    std::vector<std::string> urls;
    std::function<void(const std::string&)> reply;
    std::function<void()> fail;
    std::vector<bool> retries;
    int ready = 0;
    int noServer = 0;
};

TEST_F(SelectManagerTest, AsksWithTheEncodedAccountAndSplitsTheLists) {
    select->goSelect();
    ASSERT_EQ(urls.size(), 1u);
    // The name is encoded byte by byte from UTF-8, and the space becomes %20, not a plus sign.
    EXPECT_EQ(urls[0], "http://web/game/data/getServerList?version=1.2.0&openId=%E5%B0%8F%20%E6%98%8E");

    Value special = server("90", 1);
    // A row with a sort value goes to worldCupList instead of serverList, so the positions in
    // serverList below do not count it.
    special.set("sort", 3);
    special.set("isSuggest", true);
    Value merged = server("2", 1, 4);
    merged.set("isSuggest", true);
    Value busy = server("3", 2);
    busy.set("maxCount", 300);
    busy.set("onlineCount", 150);
    Value last = server("4", 2);
    last.set("maxCount", 300);
    last.set("onlineCount", 150);
    answer(Value::array({server("1", 1), merged, special, busy, last}), "4");

    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Config::dynamicAssetsUrl, "http://res");
    ASSERT_EQ(select->serverList.size(), 4u);
    ASSERT_EQ(select->worldCupList.size(), 1u);
    EXPECT_EQ(select->worldCupList[0]->id, "90");
    ASSERT_EQ(select->suggestList.size(), 1u);  // the merged server is not recommended
    EXPECT_EQ(select->suggestList[0]->id, "90");
    ASSERT_TRUE(select->myServerInfo);
    EXPECT_EQ(select->myServerInfo->id, "4");
    // Busy servers are counted 200 fuller, except the player's own last one.
    EXPECT_TRUE(select->serverList[2]->isFull());
    EXPECT_FALSE(select->myServerInfo->isFull());
    EXPECT_EQ(select->regionCount(), 2);
}

TEST_F(SelectManagerTest, AListThatDoesNotComeOrDoesNotReadOffersARetry) {
    // An empty body, text that is not JSON, a list that is no array and a message that is no
    // object: all four must end like a failed request, which follows as the fifth.
    for (std::string body : {"", "<html>", "{\"list\": 3}", "[1,2]"}) {
        select->goSelect();
        reply(body);
    }
    select->goSelect();
    fail();
    EXPECT_EQ(retries, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(ready, 0);
    Core::systemType = Core::SYSTEMTYPE_IOS;
    select->goSelect();
    fail();
    EXPECT_FALSE(retries.back());  // no quit button on iOS
}

TEST_F(SelectManagerTest, AListWithoutAMainServerEndsTheLogin) {
    Value special = server("90", 1);
    // The only server is a special one, so serverList stays empty even though the answer was
    // readable.
    special.set("sort", 1);
    select->goSelect();
    answer(Value::array({special}));
    EXPECT_EQ(noServer, 1);
    EXPECT_EQ(ready, 0);
}

TEST_F(SelectManagerTest, ARegionShowsItsOpenServersAtMostTenOrFallsBackToItsPlace) {
    Value list = Value::array();
    for (int i = 1; i <= 12; ++i) list.push(server(std::to_string(i), 1));
    list.push(server("h", 2, 0));
    list.push(server("m", 2, 5));
    select->goSelect();
    answer(list);

    auto first = select->regionEntries(1);
    // Twelve open servers belong to region 1, but one page shows ten.
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first.front()->id, "1");
    EXPECT_EQ(first.back()->id, "10");
    // Region 2 has only hidden and merged-away servers: it shows the entries at places 10 to 19.
    auto second = select->regionEntries(2);
    // The fallback goes by place, not by region: of the 14 rows, places 10 to 13 are left, so
    // servers 11 and 12 of region 1 show up beside h and m.
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0]->id, "11");
    EXPECT_EQ(second[3]->id, "m");
    EXPECT_EQ(SelectManager::regionLabel(2), "11区-20区");
}

TEST_F(SelectManagerTest, TheMergedPanelListsThreeALineAndShowsOnlyWithTwoAbsorbed) {
    auto merged = [](std::string id, int status, std::string oldName) {
        Value v = server(id, 1, status);
        v.set("oldName", oldName);
        return v;
    };
    select->goSelect();
    answer(Value::array({merged("a", 4, "老A"), merged("b", 5, ""), merged("c", 5, ""), merged("d", 5, "")}));
    const std::string gap(12, ' ');
    // The old name is preferred where there is one. Each entry is followed by the gap, even the
    // last of a line, and the fourth begins a new line.
    EXPECT_EQ(select->combinePanelText(1).value_or("(none)"), "老A" + gap + "服b" + gap + "服c" + gap + "\n服d" + gap);

    select->goSelect();
    // Only b was absorbed here, one too few for the panel. The new answer has to replace the old
    // list, or c and d would still count.
    answer(Value::array({merged("a", 4, "老A"), merged("b", 5, "")}));
    EXPECT_FALSE(select->combinePanelText(1));
}

class SelectManagerBox : public test::UiKit {};

TEST_F(SelectManagerBox, AListThatDoesNotComeAsksToRetryOrToLeaveTheGame) {
    // showRetry is left as it is, so the failure opens the real box.
    auto select = std::make_shared<SelectManager>();
    std::function<void()> fail;
    int asked = 0;
    select->ports.httpPost = [&](const std::string&, std::function<void(const std::string&)>,
                                 std::function<void()> failed) {
        ++asked;
        fail = std::move(failed);
    };
    Core::systemType = Core::SYSTEMTYPE_ANDROID;
    select->goSelect();
    fail();
    // The quit button was decided when the box opened, so the system type can go back at once;
    // done here, it is restored even if an assertion below ends the test.
    Core::systemType = Core::SYSTEMTYPE_WIN;
    Alert* box = Alert::instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->message().text(), LanguageBag::getWords(50000309));
    EXPECT_EQ(box->okButton().text(), LanguageBag::getWords(50010104));
    EXPECT_EQ(box->cancelButton().text(), LanguageBag::getWords(50010105));
    EXPECT_TRUE(box->cancelButton().visible());
    // The retry asks for the list again.
    app->step(0.3);
    // The touch needs stage coordinates, so a point inside the button is converted. Began and
    // Ended at the same place make a tap.
    Point p = box->okButton().localToGlobal({20, 20});
    touch(TouchPhase::Began, p.x, p.y);
    touch(TouchPhase::Ended, p.x, p.y);
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace dugout
