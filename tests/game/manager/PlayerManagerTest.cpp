/*
 * Checks what a club can afford, the offers it gets when it falls short, and how cards, fragments
 * and login data are merged into its records. The ports of PlayerManager are replaced by
 * recorders: a refused check leaves a toast or an offer, and calling the offer's onOk leads on to
 * a request, the recharge page or the shop. Many tests therefore read an offer, run its onOk and
 * then look at what was recorded. The language, config and footballer tables are static, so SetUp
 * writes the rows that the tests share before each one.
 */
#include "game/manager/PlayerManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/manager/StartViewManger.h"
#include "game/utils/DateUtil.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

using DataModules::TeamPlayer;

Value parse(std::string_view text) {
    return json::parse(text).value;
}

// Records what the checks show and send.
class PlayerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected texts in the tests are these templates with their places filled: {0} in the
        // coin text becomes 100 when 100 coins are needed. Changing a template here means changing
        // the strings compared below.
        LanguageCofObj::dataHash = {{"100350", "金币不足{0}"},
                                    {"100351", "购买金币"},
                                    {"100353", "点券不足{0}"},
                                    {"100354", "充值"},
                                    {"100355", "取消"},
                                    {"100356", "战术点不足{0}"},
                                    {"100360", "需要{0}体力，花{1}点券"},
                                    {"100361", "补满"},
                                    {"50000310", "（剩{0}次）"},
                                    {"50000311", "次数已用完"},
                                    {"50010109", "{0}点券{1}加{2}"},
                                    {"50010110", "{0}金币{1}加{2}"},
                                    {"50010111", "免费："},
                                    {"50010112", "免费补满"},
                                    {"50010113", "稍后"},
                                    {"50000194", "扩充成功"},
                                    {"50000195", "购买"},
                                    {"50000196", "不买"}};
        pm = std::make_shared<PlayerManager>();
        pm->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        pm->ports.alert = [this](PlayerManager::Offer o) { offers.push_back(std::move(o)); };
        pm->ports.isMuted = [this](int kind) { return kind == muted; };
        // The reply runs before send returns and carries a null value, so whatever follows a
        // successful request happens inside the onOk call and can be checked on the next line.
        pm->ports.send = [this](std::string_view id, Value params, std::function<void(const Value&)> reply) {
            sent.emplace_back(id);
            if (reply) reply(Value());
        };
        pm->ports.recharge = [this] { ++recharges; };
        pm->ports.openShop = [this](int prop) { shopProp = prop; };
        // New objects for each test, so a type or quality that one test changes on these rows does
        // not reach the next.
        PlayerCofObj::dataHash[1001] = std::make_shared<Player>();
        PlayerCofObj::dataHash[1001]->playerId = 1001;
        PlayerCofObj::dataHash[1001]->quality = 5;
        // An experience card, which the tests below use as the card that is kept apart from common
        // footballers and takes a baby place.
        PlayerCofObj::dataHash[1901] = std::make_shared<Player>();
        PlayerCofObj::dataHash[1901]->type = Player::TYPE_EXP;
    }

    std::shared_ptr<PlayerManager> pm;
    std::vector<std::string> toasts;
    std::vector<PlayerManager::Offer> offers;
    std::vector<std::string> sent;
    // The alert kind that isMuted reports as muted; -1 leaves the coin offer showing until a test
    // picks a kind.
    int muted = -1;
    int recharges = 0;
    int shopProp = 0;
};

TEST_F(PlayerManagerTest, TooFewCoinsOffersTheShopAndSendsNothing) {
    // One coin short of the 100 asked for. Having exactly the amount is enough, as the check for
    // 99 at the end shows.
    pm->team->fp = 99;
    EXPECT_FALSE(pm->judgeFP(100));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].text, "金币不足100");
    EXPECT_EQ(offers[0].kind, PlayerManager::ALERT_KIND_COINS);
    offers[0].onOk();
    EXPECT_EQ(shopProp, 192);
    // Once the kind is muted, the same text arrives as a toast and no second offer is shown.
    muted = PlayerManager::ALERT_KIND_COINS;
    EXPECT_FALSE(pm->judgeFP(100));
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_EQ(toasts, std::vector<std::string>{"金币不足100"});
    // With false as the second argument the check only answers: the toast count stays at one.
    EXPECT_FALSE(pm->judgeFP(100, false));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(pm->judgeFP(99));
    EXPECT_TRUE(sent.empty());
}

// Missing coupons lead to an offer whose onOk opens the recharge, while missing tactical points
// are told by a toast.
TEST_F(PlayerManagerTest, TooFewCouponsOrTacticalPointsSayWhatIsMissing) {
    pm->team->fk = 5;
    EXPECT_FALSE(pm->judgeFK(10));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].text, "点券不足10");
    offers[0].onOk();
    EXPECT_EQ(recharges, 1);
    EXPECT_FALSE(pm->judgeTacticalIntegral(50));
    EXPECT_EQ(toasts, std::vector<std::string>{"战术点不足50"});
    EXPECT_TRUE(sent.empty());
}

TEST_F(PlayerManagerTest, TooLittleStaminaOffersARefill) {
    // The row's value is itself JSON text inside a JSON string, hence the escaped quotes. The keys
    // of fkForFill number the refills of the day: the first costs 0 coupons, the second 20, and
    // there is no entry for a third.
    ConfigCofObj::recevie(
        parse(R"([{"id":1,"value":"{\"timePerRecover\":6,\"freeTimes\":1,\"fkForFill\":{\"1\":0,\"2\":20}}"}])"));
    VipCofData::dataHash[0] = std::make_shared<VipInfo>();
    // Two refills a day are allowed at this level. After one of them the offer shows 2 - 1 = 1
    // left.
    VipCofData::dataHash[0]->dailyFillFbCount = 2;
    // Puts the next timed recovery far in the future so that none falls due during the test, and
    // halving the maximum leaves room to add to it without overflow.
    pm->teamStat->nextRecoverPowertime = INT64_MAX / 2;
    pm->team->fk = 100;

    EXPECT_FALSE(pm->judgePower(6));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].text, "免费：1/1");  // the first refill of the day is free
    offers[0].onOk();
    EXPECT_EQ(sent, std::vector<std::string>{"TeamService.fillFullPower"});

    // The count is of refills already made, so 1 asks for the price of the second refill, 20
    // coupons.
    pm->teamStat->dailyFillPowerCount = 1;
    pm->judgePower(6);
    EXPECT_EQ(offers[1].text, "需要6体力，花20点券（剩1次）");
    pm->teamStat->dailyFillPowerCount = 2;
    pm->judgePower(6);
    // The length is in bytes: two Chinese characters of three bytes each in UTF-8 and the digit 6
    // make 7.
    EXPECT_EQ(offers[2].text.substr(0, 7), "需要6");  // no price for a third refill: -1
    // The limit is checked when the offer is accepted: two of two refills are used, so a toast
    // comes and the first refill stays the only request.
    offers[2].onOk();
    EXPECT_EQ(toasts, std::vector<std::string>{"次数已用完"});
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(PlayerManagerTest, OffersSalaryCapAndBenchPlaces) {
    // The row with id 24 is not loaded yet, so there is no raise to offer and the answer is false.
    EXPECT_FALSE(pm->buySalaryCap());
    // The number of raises already bought picks the entry of salaryCost: 0 costs 5000 coins, 1
    // costs 50 coupons, and 2 is past the end, so nothing is offered.
    ConfigCofObj::recevie(parse(R"([{"id":24,"value":"{\"addSalary\":10,\"salaryCost\":[5000,50]}"}])"));
    pm->team->fp = 10000;
    // The argument goes in front of the offer as {0}; the price 5000 and the raise 10 fill the
    // other two places.
    EXPECT_TRUE(pm->buySalaryCap("薪金不足。"));
    EXPECT_EQ(offers.back().text, "薪金不足。金币5000加10");
    offers.back().onOk();
    EXPECT_EQ(sent.back(), "TeamService.addSelfSalary");
    pm->team->selfSalaryCapCount = 1;
    EXPECT_TRUE(pm->buySalaryCap());
    EXPECT_EQ(offers.back().text, "点券50加10");
    offers.back().onOk();  // no coupons: the recharge offer instead of a request
    EXPECT_EQ(offers.back().text, "点券不足50");
    EXPECT_EQ(sent.size(), 1u);
    pm->team->selfSalaryCapCount = 2;
    // Compared with the count after the refused call, to show that running out of raises returns
    // false without showing an offer.
    auto shown = offers.size();
    EXPECT_FALSE(pm->buySalaryCap());
    EXPECT_EQ(offers.size(), shown);

    pm->team->substituteCount = 198;
    pm->team->fk = 100;
    // Five places are asked for but only two are offered, which takes the bench from 198 to 200.
    // The 100 coupons cover the price of 20, so onOk sends the request instead of a recharge
    // offer.
    pm->buySubPostion(1, 5);
    EXPECT_EQ(offers.back().text, "花费20点券购买2个候补席");
    offers.back().onOk();
    EXPECT_EQ(sent.back(), "TeamService.expandSubstitute");
    // This toast belongs to the reply, which the stub send calls straight away.
    EXPECT_EQ(toasts.back(), "扩充成功");
}

TEST_F(PlayerManagerTest, MergesCardUpdates) {
    // A new top card waits for its share offer after login.
    auto& popups = GameManager::getInstance().startViewManger;
    // popups refers to the singleton's own pointer, so this assignment installs the object that
    // the manager under test will find. The singleton outlives the test, which is why the pointer
    // is reset at the end.
    popups = std::make_shared<StartViewManger>();
    auto owner = std::make_shared<Object>();
    std::vector<std::shared_ptr<TeamPlayer>> seen;
    EventDrive::registerEvent(PlayerManager::UPDATE_Player, EventHandler::bind(owner, [&](const EventPayload& p) {
                                  seen.push_back(payloadAs<std::shared_ptr<TeamPlayer>>(p));
                              }));
    // A change for a card that is not held returns null and raises no event; it does not create
    // the card.
    EXPECT_FALSE(pm->updateTeamPlayer(parse(R"({"updateType":3,"id":7})")));
    EXPECT_TRUE(seen.empty());

    auto added = pm->updateTeamPlayer(parse(R"({"updateType":1,"id":7,"playerId":1001,"cap":800})"));
    EXPECT_EQ(popups->theNewBestCard, added);
    // An add for an id already held is merged into the same object, so pointers taken earlier stay
    // valid and see the new salary. It also lifts card 7 to a cap of 850.
    auto again = pm->updateTeamPlayer(parse(R"({"updateType":1,"id":7,"playerId":1001,"cap":850,"salary":4})"));
    EXPECT_EQ(again, added);
    EXPECT_EQ(pm->teamPlayerList.size(), 1u);
    EXPECT_EQ(added->salary, 4);
    // Card 7 reached 850 in the merge above, so card 8 only equals it; a card must be strictly
    // higher to take over.
    pm->updateTeamPlayer(parse(R"({"updateType":1,"id":8,"playerId":1001,"cap":850})"));
    EXPECT_EQ(popups->theNewBestCard, added);  // not higher than the best so far
    pm->updateTeamPlayer(parse(R"({"updateType":1,"id":9,"playerId":1001,"cap":900})"));
    EXPECT_EQ(popups->theNewBestCard->id, 9);

    // The removed card is still handed to the listeners, marked with type 2, although looking it
    // up by id now finds nothing.
    pm->updateTeamPlayer(parse(R"({"updateType":2,"id":7})"));
    EXPECT_EQ(seen.back()->updateType, 2);
    EXPECT_FALSE(pm->getTeamPlayerById(7));
    // Three adds, one merge and one removal; the refused change at the start added none.
    EXPECT_EQ(seen.size(), 5u);
    // Card 8 is held, so it is the unknown update type that makes this return null.
    EXPECT_FALSE(pm->updateTeamPlayer(parse(R"({"updateType":9,"id":8})")));
    popups.reset();
}

TEST_F(PlayerManagerTest, MergesFragmentsAndFliesInOnlyTheGain) {
    auto owner = std::make_shared<Object>();
    std::vector<int> flown;
    int changed = 0;
    EventDrive::registerEvent(PlayerManager::FLAY_CHIPS, EventHandler::bind(owner, [&](const EventPayload& p) {
                                  // The payload is a shared pointer, so the count is copied out at
                                  // once rather than read later from an object that may have
                                  // changed.
                                  flown.push_back(payloadAs<std::shared_ptr<PlayerChip>>(p)->count);
                              }));
    EventDrive::registerEvent(PlayerManager::UPDATE_CHIP, EventHandler::bind(owner, [&] { ++changed; }));
    // The null in the middle is skipped and the record after it is still taken. Player id 0 is a
    // real key here: getAllMatchChipCount answers with that stack.
    pm->updatePlayerChips(
        parse(R"([{"updateType":1,"playerId":1001,"count":3},null,{"updateType":1,"playerId":0,"count":4}])"));
    EXPECT_EQ(flown, (std::vector<int>{3, 4}));
    // The stack goes from 3 to 5, so 2 fly in while 5 are held.
    pm->updatePlayerChip(parse(R"({"updateType":3,"playerId":1001,"count":5})"));
    EXPECT_EQ(flown.back(), 2);
    EXPECT_EQ(pm->getPlayerChipNum(1001), 5);
    // Going down from 5 to 3 changes the stack but flies nothing in, so flown keeps its three
    // entries.
    pm->updatePlayerChip(parse(R"({"updateType":3,"playerId":1001,"count":3})"));
    EXPECT_EQ(flown.size(), 3u);
    EXPECT_EQ(pm->getPlayerChipNum(1001), 3);
    EXPECT_EQ(pm->getAllMatchChipCount(), 4);
    pm->updatePlayerChip(parse(R"({"updateType":2,"playerId":0})"));
    EXPECT_EQ(pm->getAllMatchChipCount(), 0);
    pm->updatePlayerChip(parse(R"({"updateType":3,"playerId":555,"count":3})"));
    EXPECT_EQ(changed, 5);
}

TEST_F(PlayerManagerTest, TheComposeBadgeCountsOnlyStacksTheComposePanelLists) {
    // A plain footballer's stack and one of a footballer the catalogue lacks are never listed as ready.
    PlayerCofObj::dataHash[1002] = std::make_shared<Player>();
    PlayerCofObj::dataHash[1002]->playerId = 1002;
    PlayerCofObj::dataHash[1002]->quality = Player::QUALITY_JY;
    // Forty fragments are enough, as the stack of 1001 shows below, so it is the footballer's
    // quality or the missing catalogue row that keeps these two out.
    pm->updatePlayerChips(parse(R"([{"updateType":1,"playerId":1002,"count":40},
                                    {"updateType":1,"playerId":555,"count":40}])"));
    EXPECT_FALSE(pm->isHaveCanCompositionChip());
    pm->updatePlayerChip(parse(R"({"updateType":1,"playerId":1001,"count":40})"));
    EXPECT_TRUE(pm->isHaveCanCompositionChip());
    // SetUp does not rewrite row 1002, so it would stay in the static table for later tests.
    PlayerCofObj::dataHash.erase(1002);
}

TEST_F(PlayerManagerTest, ANewLoginRefillsTheSameRecordsAndEmptiesTheLists) {
    pm->receiveLogin(parse(R"({"team":{"teamId":1,"teamName":"北港","fk":50,"vip":3},"stat":{"power":40},
        "playerList":[{"id":1,"playerId":1001,"currPosition":1,"shootSkill":20,"cap":500},
                      {"id":2,"playerId":1901,"currPosition":9,"shootSkill":12,"cap":700}],
        "playerChipList":[{"playerId":0,"count":9}],"gameTip":{"assistFp":30}})"),
                     parse(R"([{"serviceId":2,"endTime":99}])"));
    EXPECT_EQ(pm->getTeamShootSkill(), 2);
    // Card 2 has the higher cap, 700 against 500, and being an experience card does not rule it
    // out here.
    EXPECT_EQ(pm->getMainShowPlayer()->id, 2);
    EXPECT_EQ(pm->getCommonTeamPlayers().size(), 1u);
    pm->team->babyMaxCount = 3;
    // Three baby places less the one experience card held leaves 2.
    EXPECT_EQ(pm->getBabyNullSubstitute(), 2);
    EXPECT_EQ(pm->teamTimeServices[2].endTime, 99);
    // Kept to compare addresses after the second login: code that holds on to the team record must
    // go on seeing the current club.
    auto team = pm->team;

    pm->destroy();
    // This snapshot has no lists and no services, so anything still in them afterwards would be
    // left over from the first club.
    pm->receiveLogin(parse(R"({"team":{"teamId":2,"teamName":"银湾","fk":7},"stat":{"power":0}})"), Value());
    EXPECT_EQ(pm->team, team);  // the same record, overwritten member by member
    EXPECT_EQ(pm->team->teamName, "银湾");
    EXPECT_EQ(pm->team->fk, 7);
    EXPECT_EQ(pm->team->vip, 3);  // not in the snapshot: kept
    // A zero that is present in the snapshot overwrites the old 40, unlike a member that is
    // absent, which keeps its value.
    EXPECT_EQ(pm->teamStat->power, 0);
    EXPECT_TRUE(pm->teamPlayerList.empty());
    EXPECT_TRUE(pm->playerChipList.empty());
    EXPECT_TRUE(pm->teamTimeServices.empty());
    EXPECT_EQ(pm->gameTip.assistFp, 0);
}

TEST_F(PlayerManagerTest, OpensAnotherClubsCardAndReturnsWhereItCameFrom) {
    int opened = 0;
    pm->ports.openView = [&](int view) { opened = view; };
    pm->ports.lastOpenViewId = [] { return 100; };
    pm->backViewId = 0;
    // With no second argument the way back is the view last opened, 100; the later call passes 606
    // and that takes precedence.
    pm->lookTeamInfo(42);
    EXPECT_EQ(sent.back(), "TeamService.viewTeam");
    EXPECT_EQ(opened, PlayerManager::VIEW_TEAM_INFO);
    EXPECT_EQ(pm->backViewId, 100);
    pm->lookTeamInfo(42, 606);
    EXPECT_EQ(pm->backViewId, 606);
}

TEST_F(PlayerManagerTest, KnowsWhenACardCanBeBrokenThrough) {
    // One material card is needed, and the coins below are plentiful, so only the cards decide the
    // first three answers.
    pm->ports.breakNeedCards = [](const TeamPlayer&) { return 1; };
    pm->team->fp = 100000;
    // Grade 30 of 30: the card has reached its top level, while the copies added below are at
    // grade 1 and can only serve as material.
    auto main = pm->updateTeamPlayer(parse(R"({"updateType":1,"id":1,"playerId":1001,"grade":30,"maxLevel":30})"));
    EXPECT_FALSE(pm->getCanBreakAndSatisfyCondtions());  // no material card
    pm->updateTeamPlayer(parse(R"({"updateType":1,"id":2,"playerId":1001,"currPosition":3,"grade":1,"maxLevel":30})"));
    EXPECT_FALSE(pm->getCanBreakAndSatisfyCondtions());  // the copy is in the lineup
    // The same footballer without a lineup position, so this copy may be used up.
    pm->updateTeamPlayer(parse(R"({"updateType":1,"id":3,"playerId":1001,"grade":1,"maxLevel":30})"));
    EXPECT_TRUE(pm->getCanBreakAndSatisfyCondtions());
    // Coins and material are still there; three breakthroughs already made are enough to refuse
    // another.
    main->breakCount = 3;
    EXPECT_FALSE(pm->getCanBreakAndSatisfyCondtions());
}

TEST_F(PlayerManagerTest, KeepsACardsPriceTrendForTheDay) {
    int queries = 0;
    // The hook is static and captures a local by reference, so it must be cleared before the test
    // returns. It counts the queries and answers at once with two prices.
    TeamPlayer::queryPlayerTrend = [&](int, std::function<void(const Value&)> done) {
        ++queries;
        done(parse("[100,120]"));
    };
    PlayerCofObj::dataHash[1001]->type = Player::TYPE_General;
    auto card = TeamPlayer::getData(parse(R"({"id":1,"playerId":1001})"));
    const std::int64_t may10 = DateUtil::localMillis(2026, 5, 10, 9);
    Value shown;
    card->getTrendListByPlayerId([&](const Value& v) { shown = v; }, may10);
    // An hour later, 3600000 ms, is still 10 May: the kept list answers, and the callback runs
    // without a second query.
    card->getTrendListByPlayerId([&](const Value& v) { shown = v; }, may10 + 3600000);
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(shown.size(), 2u);
    card->getTrendListByPlayerId([&](const Value& v) { shown = v; }, DateUtil::localMillis(2026, 6, 10, 9));
    EXPECT_EQ(queries, 2);  // the same day of the next month is another day

    auto baby = TeamPlayer::getData(parse(R"({"id":2,"playerId":1901})"));
    bool called = false;
    // An experience card has no trend to ask for, but the callback must still run, with null, or a
    // caller waiting for it would hear nothing.
    baby->getTrendListByPlayerId([&](const Value& v) { called = v.isNull(); }, may10);
    EXPECT_TRUE(called);
    EXPECT_EQ(queries, 2);
    TeamPlayer::queryPlayerTrend = nullptr;
}

}  // namespace
}  // namespace dugout
