/*
 * Checks card draws from the tap to the reveal: the request each pack sends, what refuses a tap,
 * what draw-again remembers, and how a reply is laid out. Requests travel over a real loopback
 * connection, so a test tells whether a tap went through by comparing the pending count before and
 * after it. The request is then read on the server side, and where the reply matters, it is
 * delivered with a condition that holds once the client has handled it. The tutorial hooks are
 * filled in only by the tests that need them.
 */
#include "game/manager/PlayerMarketManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/Core.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/PlayerManager.h"
#include "net/NetFixture.h"

namespace dugout::test {
namespace {

using Market = PlayerMarketManager;
// A fixed server time in milliseconds, so a cooldown that ends now and one that ends 1 ms later
// can be told apart.
constexpr std::int64_t kNow = 5'000'000;
// Ordering comparisons with NaN are false, so an unset cooldown is never later than the current
// time.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

// A club with roomy benches and money enough, prices 100 coins and 10, 90 and 20 coupons, the server
// clock standing still, and the real connection to a loopback server.
class PlayerMarketTest : public NetFixture {
protected:
    void SetUp() override {
        start(1);
        connect();
        LanguageCofObj::dataHash["600000111"] = "球员替补席不足";
        LanguageCofObj::dataHash["600000112"] = "足球宝贝替补席不足";
        LanguageCofObj::dataHash["50000507"] = "冷却中";
        LanguageCofObj::dataHash["106854"] = "今日次数已满";
        ConfigCofObj::dataHash[ConfigData::TRANFER_PRICE] = {
            ConfigData::TRANFER_PRICE,
            Value::object({{"normalCard", 100}, {"sutraCard", 10}, {"extremeCard", 90}, {"chipCard", 20}})};
        // The local clock always reads 0, so the server time derived from it stays at kNow however
        // long the test runs.
        Core::setLocalClock([] { return std::int64_t{0}; });
        Core::updateServerTime(kNow);
        pm->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        pm->ports.alert = [this](PlayerManager::Offer o) { offers.push_back(o.text); };
        pm->team->fp = 1000;
        pm->team->fk = 1000;
        pm->team->substituteCount = 20;
        pm->team->babyMaxCount = 20;
        pm->teamStat->normalCardTime = kUnset;
        market.openReveal = [this](int showType) { reveals.push_back(showType); };
    }
    void TearDown() override {
        // The config table is static; without this the prices would stay in it for later tests.
        ConfigCofObj::dataHash.clear();
        NetFixture::TearDown();
    }

    // The service id of the request that the last tap sent, or "" when it sent none.
    std::string tapSends(int type) {
        // A refused tap leaves the count as it was, and then request() must not be called, since
        // there is nothing new to read. In that case last also keeps the request before.
        const auto before = sm().pendingCount();
        market.getCard(type, 77);
        if (sm().pendingCount() == before) return "";
        last = request();
        return last["si"].asString();
    }

    // Must stay declared before owner: members are initialized in this order and destroyed in
    // reverse, and the market is built from *pm.
    std::shared_ptr<PlayerManager> pm = std::make_shared<PlayerManager>();
    std::shared_ptr<Market> owner = std::make_shared<Market>(*pm);
    Market& market = *owner;
    std::vector<std::string> toasts;
    std::vector<std::string> offers;
    std::vector<int> reveals;
    Value last;
};

// Benches and money cover all four packs here, so only the choice of service is tested. The isNew
// flag is sent as text, and it is 0 outside the tutorial lesson.
TEST_F(PlayerMarketTest, EachPackSendsItsOwnRequest) {
    EXPECT_EQ(tapSends(Market::BAG1), "TeamPlayerService.newNormalCard");
    EXPECT_EQ(last["rps"]["isNew"].asString(), "0");
    EXPECT_EQ(tapSends(Market::BAG5), "TeamPlayerService.newSutraCard");
    EXPECT_EQ(tapSends(Market::BAG10), "TeamPlayerService.newExtremeCard");
    EXPECT_EQ(tapSends(Market::BAG100), "TeamPlayerService.drawChipCard");
    EXPECT_EQ(last["rps"]["isNew"].asString(), "0");
    EXPECT_EQ(market.lastType(), Market::BAG100);
    EXPECT_EQ(market.lastId(), 77);
    EXPECT_TRUE(toasts.empty());
}

// Each refusal by bench, cooldown or cap: its toast, nothing sent, and draw-again keeps the pack before.
TEST_F(PlayerMarketTest, BenchCooldownAndCapRefuseATapBeforeItIsRemembered) {
    // The rows pin the limits. The normal pack needs a baby place but no player place; the extreme
    // pack needs ten of each and looks at babies first, so 9 and 0 names the babies. A cooldown
    // ending exactly now is over. The tenth draw of the day is allowed and the eleventh refused; a
    // member gets thirteen.
    struct Case {
        const char* what;
        int type;
        int freeBabies, freePlayers;
        double normalCardTime;
        int dailyNormalCard;
        bool member;
        const char* toast;  // "" when the tap goes through
    } cases[] = {
        {"normal, full player bench", Market::BAG1, 1, 0, kUnset, 0, false, ""},
        {"normal, no baby place", Market::BAG1, 0, 5, kUnset, 0, false, "足球宝贝替补席不足"},
        {"sutra, no player place", Market::BAG5, 1, 0, kUnset, 0, false, "球员替补席不足"},
        {"fragments, no player place", Market::BAG100, 1, 0, kUnset, 0, false, "球员替补席不足"},
        {"extreme, 9 and 0 places", Market::BAG10, 9, 0, kUnset, 0, false, "足球宝贝替补席不足"},
        {"extreme, 10 and 9 places", Market::BAG10, 10, 9, kUnset, 0, false, "球员替补席不足"},
        {"cooldown ends now", Market::BAG1, 5, 5, double(kNow), 0, false, ""},
        {"cooldown 1 ms ahead", Market::BAG1, 5, 5, double(kNow + 1), 0, false, "冷却中"},
        {"9 draws today", Market::BAG1, 5, 5, kUnset, 9, false, ""},
        {"10 draws today", Market::BAG1, 5, 5, kUnset, 10, false, "今日次数已满"},
        {"member, 12 draws", Market::BAG1, 5, 5, kUnset, 12, true, ""},
        {"member, 13 draws", Market::BAG1, 5, 5, kUnset, 13, true, "今日次数已满"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toasts.clear();
        // A new market for each row, so lastType starts at 0 and a refused tap can be seen to
        // leave it there.
        auto freshOwner = std::make_shared<Market>(*pm);
        Market& fresh = *freshOwner;
        // The club holds no cards, so the bench sizes are also the numbers of free places.
        pm->team->babyMaxCount = c.freeBabies;
        pm->team->substituteCount = c.freePlayers;
        pm->teamStat->normalCardTime = c.normalCardTime;
        pm->teamStat->dailyNormalCard = c.dailyNormalCard;
        pm->team->BrioVip = c.member;
        const auto before = sm().pendingCount();
        fresh.getCard(c.type, 3);
        const bool sent = sm().pendingCount() > before;
        // Reads the request off the connection so that a later row does not pick it up as its own.
        if (sent) (void)request();
        if (*c.toast == '\0') {
            EXPECT_TRUE(toasts.empty());
            EXPECT_TRUE(sent);
            EXPECT_EQ(fresh.lastType(), c.type);
        } else {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
            EXPECT_FALSE(sent);
            EXPECT_EQ(fresh.lastType(), 0);
        }
    }
}

TEST_F(PlayerMarketTest, AnUnaffordablePackStillBecomesThePackOfDrawAgain) {
    // One coupon short of the price of 10. The money check comes after the pack is remembered,
    // unlike the bench, cooldown and cap checks, so draw-again works as soon as the club has the
    // coupons.
    pm->team->fk = 9;
    EXPECT_EQ(tapSends(Market::BAG5), "");
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_EQ(market.lastType(), Market::BAG5);
    pm->team->fk = 10;
    const auto before = sm().pendingCount();
    market.getCardAgain();
    ASSERT_GT(sm().pendingCount(), before);
    EXPECT_EQ(request()["si"].asString(), "TeamPlayerService.newSutraCard");
}

TEST_F(PlayerMarketTest, DrawAgainBeforeAnyTapSendsNothing) {
    const auto before = sm().pendingCount();
    market.getCardAgain();
    EXPECT_EQ(sm().pendingCount(), before);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(offers.empty());
}

// The lesson draws fragments at the fragment price whatever was tapped, with a full bench, and neither
// remembers the pack nor moves the lesson on from here.
TEST_F(PlayerMarketTest, TheCardDrawLessonDrawsNewFragments) {
    int steps = 0;
    market.tutorial.currentGuideId = [] { return Market::GUIDE_DRAW; };
    market.tutorial.setCurrentStep = [&](int) { ++steps; };
    market.tutorial.nextGuide = [&](int) { ++steps; };
    // Outside the lesson, benches without places would refuse this tap with a toast.
    pm->team->babyMaxCount = 0;
    pm->team->substituteCount = 0;
    EXPECT_EQ(tapSends(Market::BAG10), "TeamPlayerService.drawChipCard");
    EXPECT_EQ(last["rps"]["isNew"].asString(), "1");
    EXPECT_EQ(market.lastType(), 0);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(toasts.empty());
    // One coupon short of the fragment price of 20. The tapped pack costs 100 coins and the club
    // has 1000, so the offer shows that the lesson's price is the one checked.
    pm->team->fk = 19;
    EXPECT_EQ(tapSends(Market::BAG1), "");
    EXPECT_EQ(offers.size(), 1u);

    // The refused tap did not replace last, so this answers the lesson's own draw.
    deliver(reply(last, Value::object()), [&] { return !reveals.empty(); });
    // The reveal is told the remembered pack, and the lesson remembered none, hence 0.
    EXPECT_EQ(reveals, std::vector<int>{0});
}

TEST_F(PlayerMarketTest, TheReplyOpensTheRevealWithFragmentsFirst) {
    Market::DrawResult drawn;
    bool raised = false;
    EventDrive::registerEvent(Market::DRAW_CARD_EVENT, EventHandler::unowned([&](const EventPayload& p) {
                                  drawn = payloadAs<Market::DrawResult>(p);
                                  raised = true;
                              }));
    market.tutorial.setCurrentStep = [](int) {};
    ASSERT_EQ(tapSends(Market::BAG10), "TeamPlayerService.newExtremeCard");
    auto chip = [](int playerId) { return Value::object({{"teamId", 4242}, {"playerId", playerId}, {"count", 2}}); };
    auto card = [](int id) { return Value::object({{"id", id}, {"playerId", 1001}}); };
    Value rsp = Value::object({{"teamPlayerList", Value::array({card(8), card(9)})},
                               {"playerChipList", Value::array({chip(1), chip(2), chip(3)})}});
    // Waits for the event rather than for the reveal, because drawn is filled by the event's
    // handler.
    deliver(reply(last, rsp), [&] { return raised; });
    EXPECT_EQ(reveals, std::vector<int>{Market::BAG10});
    ASSERT_EQ(drawn.size(), 5u);
    // Each entry is either a fragment stack or a card, and std::get throws on the wrong kind, so
    // these lines check the order of kinds as well as the ids: three fragments, then the two
    // cards.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::get<PlayerChip>(drawn[std::size_t(i)]).playerId, i + 1);
    EXPECT_EQ(std::get<1>(drawn[3])->id, 8);
    EXPECT_EQ(std::get<1>(drawn[4])->id, 9);

    // Both lists missing still opens the reveal, with nothing in it.
    raised = false;
    ASSERT_EQ(tapSends(Market::BAG5), "TeamPlayerService.newSutraCard");
    deliver(reply(last, Value::object()), [&] { return raised; });
    // drawn held five entries from the draw before, so an empty list proves that the event came
    // with a payload of its own.
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(reveals.size(), 2u);

    // A reply of more than ten entries keeps every one of them, fragments first.
    raised = false;
    ASSERT_EQ(tapSends(Market::BAG10), "TeamPlayerService.newExtremeCard");
    Value many = Value::array();
    // Twelve cards and one fragment stack make 13 entries. The fragment takes index 0, so each
    // card sits at the index equal to its id.
    for (int id = 1; id <= 12; ++id) many.push(card(id));
    deliver(reply(last, Value::object({{"teamPlayerList", many}, {"playerChipList", Value::array({chip(5)})}})),
            [&] { return raised; });
    ASSERT_EQ(drawn.size(), 13u);
    EXPECT_EQ(std::get<PlayerChip>(drawn[0]).playerId, 5);
    EXPECT_EQ(std::get<1>(drawn[1])->id, 1);
    EXPECT_EQ(std::get<1>(drawn[12])->id, 12);
}

}  // namespace
}  // namespace dugout::test
