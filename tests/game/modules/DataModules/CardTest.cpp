/*
 * Checks the card, chip, lineup and coach records and the strength sums built from them. A card's
 * attributes give a base strength for a role, and getTeamCap adds these up over a Squad's slots,
 * with lineup, coach, boost and combination factors, and stores the result in the team. The
 * catalogues, the equipment hook and the server clock are static state shared by all tests in the
 * process, so a test fills what it needs before it calls the sums.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Core.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "gameConfigData/TableFixture.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

using DataModules::PlayerUtile;
using DataModules::TeamPlayer;

Value parse(std::string_view text) {
    return json::parse(text).value;
}

// A = 100, O = 60, D = 40, G = 20.
std::shared_ptr<TeamPlayer> card(int id, int playerId, int position) {
    // The four sums come from attributes in threes: 40+30+30 for A, 20+20+20 for O, 15+15+10 for D
    // and 10+5+5 for G.
    auto tp = TeamPlayer::getData(parse(R"({"shoot":40,"breakThrough":30,"attack":30,"pass":20,"velocity":20,
        "organize":20,"interception":15,"slideTackle":15,"defense":10,"save":10,"hitOut":5,"goalkeep":5})"));
    tp->id = id;
    tp->playerId = playerId;
    tp->position = position;
    return tp;
}

TEST(TeamPlayer, AnUpdateAssignsTheWholeCard) {
    auto tp = TeamPlayer::getData(parse(R"({"id":5,"salary":12,"practiceTimes":[1,2,3,4],"name":"卢卡","cap":750})"));
    EXPECT_EQ(tp->salary, 12);
    // The shown value is cap divided by 100 and rounded half up: 750 gives 8, 749 gives 7.
    EXPECT_EQ(tp->displayCapValue(), 8);
    tp->cap = 749;
    EXPECT_EQ(tp->displayCapValue(), 7);
    EXPECT_EQ(tp->name(), "卢卡");
    tp->replaceStatus = 1;
    EXPECT_EQ(tp->name(), "'14卢卡");
    // A reset is not a merge: each key missing from the record falls back to its default. A
    // missing finish time becomes NaN rather than 0, so it cannot be taken for a time. A null
    // record, below, changes nothing at all.
    TeamPlayer::reset(*tp, parse(R"({"id":5})"));
    EXPECT_EQ(tp->salary, 0);
    EXPECT_EQ(tp->practiceTimes, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(std::isnan(tp->finishPracticeTime));
    TeamPlayer::reset(*tp, Value());
    EXPECT_EQ(tp->id, 5);

    // At its top grade a card can no longer level up, and whether it can break depends on
    // breakCount: 2 still allows it, 3 does not.
    tp->maxLevel = tp->grade = 30;
    tp->breakCount = 3;
    EXPECT_FALSE(tp->canLevelUp());
    EXPECT_FALSE(tp->canBreak());
    tp->breakCount = 2;
    EXPECT_TRUE(tp->canBreak());
    // Stars are held between 1 and 5.
    EXPECT_EQ(TeamPlayer::getStarCount(6), 5);
    EXPECT_EQ(TeamPlayer::getStarCount(0), 1);
}

TEST(TeamPlayer, RaisesTrainingCompletedOnceItsTimeHasPassed) {
    // With the local clock frozen at 0, server time moves only through updateServerTime, so the
    // training below has exactly three seconds left.
    Core::setLocalClock([] { return std::int64_t{0}; });
    Core::updateServerTime(1'000'000);
    auto owner = std::make_shared<Object>();
    int completed = 0;
    EventDrive::registerEvent(TeamPlayer::TRAINING_COMPLETED, EventHandler::bind(owner, [&] { ++completed; }));
    auto tp = TeamPlayer::getData(parse(R"({"id":1,"finishPracticeTime":1003000})"));
    EXPECT_TRUE(tp->isWatchingTraining());
    auto copy = tp->copy();
    EXPECT_FALSE(copy->isWatchingTraining());  // a copy for a calculation starts no watch of its own
    EventDrive::doEvent("timer_second");
    EXPECT_EQ(completed, 0);
    // The finish time itself already counts as passed. The first tick raises the event and ends
    // the watch, so the second tick finds nothing to report.
    Core::updateServerTime(1'003'000);
    EventDrive::doEvent("timer_second");
    EventDrive::doEvent("timer_second");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tp->isWatchingTraining());
    // A finish time already behind the server clock starts no watch, so loading an old card raises
    // no late event.
    auto past = TeamPlayer::getData(parse(R"({"id":2,"finishPracticeTime":5})"));
    EXPECT_FALSE(past->isWatchingTraining());
}

TEST(PlayerChip, TakesAtMostHalfFromWildcards) {
    PlayerConfigCofobj config;
    config.recevieFile(test::table({{"1", "4", R"({"needChipCount":5})", "", "{}", "{}"}}));
    PlayerCofObj::dataHash[1001] = std::make_shared<Player>();
    PlayerCofObj::dataHash[1001]->quality = 4;
    // Quality 4 needs five chips. Three of its own and two wildcards are enough; two and three
    // also make five, but three wildcards are more than half.
    PlayerChip chip{0, 1001, 3};
    EXPECT_TRUE(chip.isYijiqi(2));
    chip.count = 2;
    EXPECT_FALSE(chip.isYijiqi(3));
}

TEST(PlayerUtile, GivesACardsStrengthForEachRole) {
    auto tp = card(1, 1, 0);
    // Without a role argument the card's own position is used, here 0. Role 4 does not exist and
    // gives 0.
    EXPECT_EQ(PlayerUtile::getBaseCap(*tp), 21);
    EXPECT_EQ(PlayerUtile::getBaseCap(*tp, 1), 29);
    EXPECT_EQ(PlayerUtile::getBaseCap(*tp, 2), 33);
    EXPECT_EQ(PlayerUtile::getBaseCap(*tp, 3), 41);
    EXPECT_EQ(PlayerUtile::getBaseCap(*tp, 4), 0);
    auto odd = TeamPlayer::getData(parse(R"({"pass":44,"defense":52,"goalkeep":68,"position":3})"));
    // Because the result is rounded up, the order of the additions matters: a rearranged sum
    // landing on exactly 13 would give 13 here.
    EXPECT_EQ(PlayerUtile::getBaseCap(*odd), 14);  // 13.000000000000002 in reals, rounded up
}

TEST(PlayerUtile, ComputesTheClubsStrengthFromTheLineupInUse) {
    std::map<int, std::shared_ptr<TeamPlayer>> held = {{1, card(1, 101, 0)}, {9, card(9, 109, 3)}};
    PlayerUtile::Squad squad;
    // Slot to card id. Slot 1 counts the card in role 0 (21) and slot 9 in role 3 (41); the lookup
    // returns null for card 77, and slot 10 then adds nothing.
    squad.slots = {{1, 1}, {9, 9}, {10, 77}};  // card 77 is no longer held
    squad.card = [&](int id) { return held.contains(id) ? held[id] : nullptr; };
    DataModules::Team team;
    team.currLineup = 1;
    // 1.01833 x 41 + 1.055 x 21 = 63.90653
    EXPECT_EQ(PlayerUtile::getTeamCap(team, squad), 64);
    EXPECT_EQ(team.cap, 64);

    // Two grades more raise both slot factors by 0.12.
    squad.lineupGrade = 3;  // 1.13833 x 41 + 1.175 x 21 = 71.34653
    EXPECT_EQ(PlayerUtile::getTeamCap(team, squad), 72);

    squad.lineupGrade = 1;
    coach::Coach coach;
    coach.attack = 50;
    // The squad holds a plain pointer to this local coach, so the coach must outlive every call
    // that uses it.
    squad.coach = &coach;
    team.boostRate = 10;  // x 1.15: 73.49...
    EXPECT_EQ(PlayerUtile::getTeamCap(team, squad), 74);

    squad.coach = nullptr;
    team.boostRate = 0;
    PlayerGropCofObj groups;
    // Members are matched by playerId, not card id. Combinations 1 and 2 are complete and add 10
    // and 5 percent; 3 is complete too, but its kind does not count here, and 4 lacks player 300.
    groups.recevieFile(test::table({{"1", "全队", "[101,109]", "1", "10", ""},
                                    {"2", "进攻", "[109]", "5", "5", ""},
                                    {"3", "克制", "[109]", "2", "50", ""},
                                    {"4", "缺人", "[101,300]", "1", "50", ""}}));
    // Unlike the coach's and boost factors, this one applies to the sum already rounded up, and
    // its result is cut down: 64 x 1.15 = 73.6 gives 73. From the unrounded 63.90653 it would be
    // 73.49, which rounding up would make 74.
    EXPECT_EQ(PlayerUtile::getTeamCap(team, squad), 73);  // 64 x 1.15
    team.currLineup = 2;
    squad.slots = {{1, 1}};
    EXPECT_EQ(PlayerUtile::getTeamCap(team, squad), 23);  // 1.055 x 21, no combination complete
    squad.slots.clear();
    // An empty lineup must also overwrite the stored strength, or the team would keep its old 23.
    EXPECT_EQ(PlayerUtile::getTeamCap(team, squad), 0);
    EXPECT_EQ(team.cap, 0);
}

TEST(PlayerUtile, CountsExclusiveEquipmentAtItsRateOnItsOwnPlayer) {
    // The rate is in thousandths: 1500 makes the shoes' 40 shoot count as 60 on player 109, while
    // player 108 gets the plain 40.
    ConfigCofObj::recevie(parse(R"([{"id":44,"value":"{\"rate\":1500}"}])"));
    // The catalogue entry names the exclusive footballer; the worn record's own field does not count.
    auto catalogue = std::make_shared<Equipment>();
    catalogue->exclusivePlayerId = 109;
    EquipCofObj::dataHash[7001] = catalogue;
    auto shoes = std::make_shared<UserEquipment>();
    shoes->equipmentId = 7001;
    shoes->type = UserEquipment::TYPE_SHOES;
    shoes->shoot = 40;
    shoes->exclusivePlayerId = 108;
    // A static hook whose lambda refers to the local shoes; it is cleared at the end so that no
    // later test calls it after they are gone.
    TeamPlayer::wornEquipment = [&](int) { return std::vector<std::shared_ptr<UserEquipment>>{shoes}; };
    auto own = card(9, 109, 3);
    auto other = card(8, 108, 3);
    std::map<int, std::shared_ptr<TeamPlayer>> held = {{9, own}, {8, other}};
    PlayerUtile::Squad squad;
    squad.card = [&](int id) { return held[id]; };
    DataModules::Team team;
    team.currLineup = 1;
    squad.slots = {{9, 9}};
    int withOwn = PlayerUtile::getTeamCap(team, squad);
    squad.slots = {{9, 8}};
    int withOther = PlayerUtile::getTeamCap(team, squad);
    EXPECT_EQ(own->shoot, 40);  // the held card is untouched
    // Works on a copy, so the expected value can be raised by the equipment without changing the
    // held card.
    auto plus = [](std::shared_ptr<TeamPlayer> tp, int shoot) {
        tp = tp->copy();
        tp->shoot += shoot;
        return PlayerUtile::getBaseCap(*tp, 3);
    };
    EXPECT_EQ(withOwn, static_cast<int>(std::ceil(1.01833 * plus(own, 60))));
    EXPECT_EQ(withOther, static_cast<int>(std::ceil(1.01833 * plus(other, 40))));
    // Both totals are rounded up, so this makes sure the bonus is large enough to survive the
    // rounding.
    EXPECT_GT(withOwn, withOther);
    // These getters return the plain equipment sum: 40 even on the exclusive player, without the
    // rate.
    EXPECT_EQ(own->getEquipPropertyByOrder(1), 40);
    EXPECT_EQ(own->getEquipPropertyByName("shoot"), 40);
    EXPECT_EQ(own->getEquipPropertyByName("cap"), 0);
    TeamPlayer::wornEquipment = nullptr;
    EquipCofObj::dataHash.erase(7001);
}

TEST(Lineup, KnowsRolesRestraintAndUpgradeCosts) {
    // The record maps card id to slot, with 0 for a card not on the field. slots() turns this
    // round and leaves the zeros out, since several cards could share them.
    auto li = Lineup::getData(parse(R"({"type":1,"grade":3,"playerPosition":{"11":1,"12":0,"13":9}})"));
    EXPECT_EQ(li->slotOf(11), 1);
    EXPECT_EQ(li->slotOf(12), 0);
    EXPECT_EQ(li->slots(), (std::map<int, int>{{1, 11}, {9, 13}}));
    // Type 1 restrains 2, and 3 restrains 1, but not the reverse. The values fit 0.105 plus 0.005
    // for each grade of advantage: 5 against 2 gives 0.12, and 1 against 25 gives -0.015, so the
    // result is not held at zero.
    EXPECT_DOUBLE_EQ(Lineup::getRestrainValue(1, 5, 2, 5), 0.105);
    EXPECT_DOUBLE_EQ(Lineup::getRestrainValue(2, 5, 1, 5), 0);
    EXPECT_DOUBLE_EQ(Lineup::getRestrainValue(3, 5, 1, 2), 0.12);
    EXPECT_LT(Lineup::getRestrainValue(1, 1, 2, 25), 0);
    // The same slot can mean another role in another lineup: slot 9 is role 2 in lineup 2 but role
    // 3 in lineup 1.
    EXPECT_EQ(Lineup::getPlayerPostionByPostion(2, 9), 2);
    EXPECT_EQ(Lineup::getPlayerPostionByPostion(1, 9), 3);
    EXPECT_EQ(Lineup::getPlayerPostionByPostion(4, 1), 0);
    // Grade 24 is the last with a price; -1 means there is no further upgrade.
    EXPECT_EQ(Lineup::upgradeCost(24), 165900);
    EXPECT_EQ(Lineup::upgradeCost(25), -1);
}

TEST(Coach, TakesItsNameFromTheCatalogueAndClampsItsTaskLevel) {
    LanguageCofObj::dataHash = {{"101006", "卡斯特罗"}, {"50000619", "第一级任务"}, {"50000624", "第六级任务"}};
    // Reads the task texts from the language table, so the table must be filled first.
    coach::Coach::initStaticTexts();
    auto co = coach::Coach::getData(parse(R"({"coachId":4,"grade":0,"attack":150,"taskStatus":[1]})"));
    EXPECT_EQ(co->name, "卡斯特罗");
    // Grade 0 uses the first task text and grade 7 the sixth, so a grade outside 1 to 6 takes the
    // nearest end.
    EXPECT_EQ(co->upLevelTaskText(), "第一级任务");
    EXPECT_EQ(co->upLevelTaskStage(), 99);
    co->grade = 7;
    EXPECT_EQ(co->upLevelTaskText(), "第六级任务");
    EXPECT_EQ(co->valueForLineup(1), 150);
    EXPECT_EQ(co->taskStatus, std::vector<int>{1});
    EXPECT_EQ(coach::Coach::taskArr[3][1], "8000");
    EXPECT_EQ(coach::Coach::getData(parse(R"({"coachId":9})"))->name, "");
}

}  // namespace
}  // namespace dugout
