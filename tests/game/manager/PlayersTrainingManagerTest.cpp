/*
 * Drives the training of a main card with the experience of vice cards, over a real loopback
 * connection. A test has the growth rows delivered with giveRows, sets a main card, then toggles
 * vice cards through modificationArr; the previews of level, cost and attribute gain follow from
 * that choice. upgradePlayer turns the choice into a request, and the reply replaces the main card
 * and empties the list. Footballer and quality rows live in static tables that SetUp fills and
 * TearDown clears, so the ids and quality used by the card builder, the tables and the reply must
 * agree.
 */
#include "game/manager/PlayersTrainingManager.h"

#include <gtest/gtest.h>

#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/PlayerManager.h"
#include "net/NetFixture.h"
#include "platform/data/Json.h"

namespace dugout::test {
namespace {

using DataModules::TeamPlayer;
using Card = PlayersTrainingManager::Card;

constexpr int kQuality = 2;

// playerId is fixed to the footballer SetUp registers, as the attribute gains are worked out from
// that row. exp is what the card has gathered itself; outExp is what it gives when used as a vice
// card.
Card card(int id, int grade, int exp, int maxLevel, int breakCount = 0, int outExp = 0) {
    auto c = std::make_shared<TeamPlayer>();
    c->id = id;
    c->playerId = 1001;
    c->grade = grade;
    c->exp = exp;
    c->maxLevel = maxLevel;
    c->breakCount = breakCount;
    c->outExp = outExp;
    return c;
}

// A club manager whose toasts are recorded, the real connection to a loopback server, one catalogue
// footballer of quality 2 and its table row.
class PlayersTrainingTest : public NetFixture {
protected:
    void SetUp() override {
        start(1);
        connect();
        LanguageCofObj::dataHash["104970"] = "最多五张";
        LanguageCofObj::dataHash["104971"] = "请选择主卡";
        LanguageCofObj::dataHash["104972"] = "请选择副卡";
        pm->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        auto p = std::make_shared<Player>();
        p->playerId = 1001;
        p->quality = kQuality;
        p->attack = 100;
        p->organize = 50;
        p->defense = 0;
        p->goalkeep = 30;
        PlayerCofObj::dataHash[1001] = p;
        auto row = std::make_shared<PlayerConfigData>();
        row->quality = kQuality;
        // An unbroken card pays ratio A, 7, for each level gained. Ratio B differs, so a mix-up of
        // the two would change the expected cost.
        row->baseData = Value::object({{"upgradeFkRatioA", 7}, {"upgradeFkRatioB", 11}});
        row->breakUpgradeExp = Value::object({{"3", 300}, {"6", 600}});
        PlayerConfigCofobj::dataHash[kQuality] = row;
    }
    void TearDown() override {
        PlayerCofObj::dataHash.clear();
        PlayerConfigCofobj::dataHash.clear();
        NetFixture::TearDown();
    }

    // Answers the growth-row request with one row for quality 2 (and an empty one for 0 and 1).
    void giveRows(int expA, int capRatio = 1500, int maxGrade = 11, int fpRatio = 100) {
        training.queryPlayerConfig();
        Value req = request();
        // An ASSERT in a helper leaves only the helper: after a mismatch here the calling test
        // would go on without rows.
        ASSERT_EQ(req["si"].asString(), "TeamPlayerService.queryPlayerConfig");
        Value row = Value::object({{"maxGrade", maxGrade},
                                   {"upgradeFpRatio", fpRatio},
                                   {"upgradeCapRatio", capRatio},
                                   {"upgradeExpRatioA", expA},
                                   {"upgradeExpRatioB", 0},
                                   {"upgradeExpRatioC", 0}});
        Value empty = Value::object({{"playerCon", Value::object()}});
        // The list is read by position: index 2 holds the row for quality 2, so a change of
        // kQuality means moving the row.
        Value list = Value::array({empty, empty, Value::object({{"playerCon", row}})});
        deliver(reply(req, Value::object({{"playerConfig", list}})), [&] { return training.hasGrowthRows(); });
    }

    std::shared_ptr<PlayerManager> pm = std::make_shared<PlayerManager>();
    // Declared after pm, because members are built in order and the manager is constructed from
    // *pm; training in turn needs owner.
    std::shared_ptr<PlayersTrainingManager> owner = std::make_shared<PlayersTrainingManager>(*pm);
    PlayersTrainingManager& training = *owner;
    std::vector<std::string> toasts;
};

// Thresholds: the curve of an unbroken card, the break table after break-throughs, level 0 always 0.
TEST_F(PlayersTrainingTest, LevelThresholdsFollowTheCurveOrTheBreakTable) {
    // With A = 500 and the other two ratios 0, the threshold is 500 x level x level / 1000, so
    // level 3 gives 4.5.
    giveRows(500);
    struct Case {
        int breakCount, maxLevel, level, threshold;
    } cases[] = {
        {0, 10, 0, 0},    {0, 10, 3, 5},                                    // 4.5 rounds up
        {1, 12, 10, 300}, {2, 17, 13, 600}, {1, 12, 0, 0}, {1, 12, 11, 0},  // key 4 is missing
    };
    // For the broken cards above, the key is the level minus 7: 10 reads "3", 13 reads "6" and 11
    // looks for "4".
    for (const auto& c : cases) {
        training.setTeamPlayer(card(1, 1, 0, c.maxLevel, c.breakCount));
        EXPECT_EQ(training.getGradeExp(c.level), c.threshold) << c.breakCount << "/" << c.level;
    }
}

// Level 3 needs more than 450 experience with A = 50000; the whole experience counts, not a remainder.
TEST_F(PlayersTrainingTest, ReachableLevelNeedsMoreThanTheThresholdAndStopsAtTheMaximum) {
    giveRows(50000);  // thresholds 50, 200, 450, 800 ...
    training.setTeamPlayer(card(1, 2, 100, 5));
    // The main card holds 100, so 350 makes exactly 450 and level 3 is not reached; the 351
    // further down makes 451 and reaches it.
    auto exact = card(20, 1, 0, 1, 0, 350);
    ASSERT_TRUE(training.modificationArr(exact));
    EXPECT_EQ(training.expendExe(), 350);
    EXPECT_EQ(training.currentToLevel(), 2);
    EXPECT_EQ(training.expendFk(), 0);
    // Passing a listed card again takes it out; left in, its 350 would be added to the next card's
    // 351.
    training.modificationArr(exact);
    ASSERT_TRUE(training.modificationArr(card(21, 1, 0, 1, 0, 351)));
    EXPECT_EQ(training.currentToLevel(), 3);

    // Far more than enough: capped at level 5, and the coupons and gains count only three levels.
    training.modificationArr(card(22, 1, 0, 1, 0, 100000));
    EXPECT_EQ(training.currentToLevel(), 5);
    EXPECT_EQ(training.expendFk(), 3 * 7);
    // Attack, organize, defense and goalkeep sit in slots 0, 3, 6 and 9. The factor 0.5 is (1500 -
    // 1000) / 1000 and the divisor 10 is maxGrade 11 - 1, so attack gives 3 x 0.5 x 100 / 10 = 15.
    auto gains = training.getAddPropertyByOrder();
    // 3 levels x 0.5 x value / 10
    EXPECT_EQ(gains[0], 15);
    EXPECT_EQ(gains[3], 8);  // 7.5 rounds up
    EXPECT_EQ(gains[6], 0);
    EXPECT_EQ(gains[9], 5);  // 4.5 rounds up
    for (int i : {1, 2, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(gains[static_cast<std::size_t>(i)], 0);
}

TEST_F(PlayersTrainingTest, CostsCountTheCurrentLevelAndTheBreakThroughRatio) {
    EXPECT_EQ(training.expendFp(), 0);
    giveRows(1000);
    auto main = card(1, 4, 0, 40);
    training.setTeamPlayer(main);
    for (int id : {11, 12, 13}) training.modificationArr(card(id, 1, 0, 1, 0, 1));
    // Ratio 100 x current level 4 x three cards; a fourth card makes it 1600. The level about to
    // be reached plays no part.
    EXPECT_EQ(training.expendFp(), 1200);
    EXPECT_EQ(training.gradeExps(), 4);  // 3 experience reaches nothing
    training.modificationArr(card(14, 1, 0, 1, 0, 1000));
    EXPECT_EQ(training.expendFp(), 1600);
    // With A = 1000, 1003 experience passes level 31, at 31 x 31 = 961, but not level 32, at 1024,
    // so 27 levels are gained at 7 each.
    const int levels = training.gradeExps() - 4;
    ASSERT_GT(levels, 0);
    EXPECT_EQ(training.expendFk(), 7 * levels);
}

// A ratio below 1000 loses attributes; halves round towards positive infinity.
TEST_F(PlayersTrainingTest, NegativeGainsRoundHalfUp) {
    giveRows(1000, 500, 3);                      // r = -0.5, m = 2
    PlayerCofObj::dataHash[1001]->attack = 10;   // per level -2.5
    PlayerCofObj::dataHash[1001]->organize = 6;  // per level -1.5
    training.setTeamPlayer(card(1, 1, 0, 2));
    training.modificationArr(card(2, 1, 0, 1, 0, 1000));
    ASSERT_EQ(training.currentToLevel(), 2);
    auto gains = training.getAddPropertyByOrder();
    // -2.5 becomes -2 and -1.5 becomes -1; std::round would move them away from zero to -3 and -2.
    EXPECT_EQ(gains[0], -2);
    EXPECT_EQ(gains[3], -1);
}

// A growth row whose base maximum is level 1 has nothing to divide by: no gain rather than a wild one.
TEST_F(PlayersTrainingTest, ABaseMaximumOfOneGivesNoGain) {
    giveRows(1000, 1500, 1);
    training.setTeamPlayer(card(1, 1, 0, 10));
    training.modificationArr(card(2, 1, 0, 1, 0, 1000));
    // Levels are gained here, so the zeros below come from the base maximum and not from an idle
    // preview.
    ASSERT_GT(training.currentToLevel(), 1);
    for (int g : training.getAddPropertyByOrder()) EXPECT_EQ(g, 0);
}

TEST_F(PlayersTrainingTest, ViceCardsToggleAndASixthIsRefused) {
    giveRows(1000);
    training.setTeamPlayer(card(1, 1, 0, 10));
    auto twelve = card(12, 1, 0, 1, 0, 5);
    training.modificationArr(twelve);
    EXPECT_EQ(training.viceIds(), "12");
    training.modificationArr(card(15, 1, 0, 1, 0, 5));
    training.modificationArr(card(20, 1, 0, 1, 0, 5));
    EXPECT_EQ(training.viceIds(), "12,15,20");
    training.modificationArr(card(15, 1, 0, 1, 0, 5));  // the same card, by id
    EXPECT_EQ(training.viceIds(), "12,20");
    EXPECT_EQ(training.expendExe(), 10);
    // Three more on top of 12 and 20 fill the list to five; the next one returns false, raises one
    // toast and is not listed.
    for (int id : {30, 31, 32}) ASSERT_TRUE(training.modificationArr(card(id, 1, 0, 1, 0, 5)));
    EXPECT_FALSE(training.modificationArr(card(33, 1, 0, 1, 0, 5)));
    EXPECT_EQ(toasts, std::vector<std::string>{"最多五张"});
    EXPECT_EQ(training.viceCardArr().size(), 5u);
    EXPECT_TRUE(training.modificationArr(twelve));  // removal works with five listed
    EXPECT_EQ(training.viceIds(), "20,30,31,32");
    training.clearViceCard();
    EXPECT_EQ(training.expendExe(), 0);
    // With the list empty the target is 0, not the main card's level 1.
    EXPECT_EQ(training.currentToLevel(), 0);
}

// Before the growth rows there is no preview and no upgrade goes out.
TEST_F(PlayersTrainingTest, NothingIsPreviewedOrSentBeforeTheGrowthRows) {
    training.setTeamPlayer(card(1, 3, 0, 10));
    training.modificationArr(card(2, 1, 0, 1, 0, 100000));
    EXPECT_EQ(training.currentToLevel(), 3);
    EXPECT_EQ(training.expendFk(), 0);
    for (int g : training.getAddPropertyByOrder()) EXPECT_EQ(g, 0);
    training.upgradePlayer();
    EXPECT_FALSE(training.isPlayingAnimation);
    // The only request is the rows' own; once they arrive the chosen list gets its preview.
    Value req = request();
    EXPECT_EQ(req["si"].asString(), "TeamPlayerService.queryPlayerConfig");
    Value row =
        Value::object({{"maxGrade", 11}, {"upgradeFpRatio", 1}, {"upgradeCapRatio", 1000}, {"upgradeExpRatioA", 1000}});
    Value list = Value::array({Value::object(), Value::object(), Value::object({{"playerCon", row}})});
    // The arrival itself recalculates: no card is touched after it, yet 100000 experience takes
    // the target to the card's maximum of 10.
    deliver(reply(req, Value::object({{"playerConfig", list}})), [&] { return training.hasGrowthRows(); });
    EXPECT_EQ(training.currentToLevel(), 10);
}

TEST_F(PlayersTrainingTest, UpgradeChecksItsCardsFirst) {
    training.upgradePlayer();
    training.setTeamPlayer(card(1, 1, 0, 10));
    training.upgradePlayer();
    EXPECT_EQ(toasts, (std::vector<std::string>{"请选择主卡", "请选择副卡"}));
    EXPECT_FALSE(training.isPlayingAnimation);
}

TEST_F(PlayersTrainingTest, UpgradeReplyReplacesTheMainCardAndAnnouncesBoth) {
    giveRows(1000);
    int guideStep = 0;
    training.setGuideStep = [&](int s) { guideStep = s; };
    std::vector<Card> announced;
    EventDrive::registerEvent(
        PlayersTrainingManager::UPGRADE_PLAYER_SUCCEED,
        EventHandler::unowned([&](const EventPayload& p) { announced = payloadAs<std::vector<Card>>(p); }));
    training.setTeamPlayer(card(7, 1, 0, 10));
    training.modificationArr(card(12, 1, 0, 1, 0, 50));
    training.modificationArr(card(15, 1, 0, 1, 0, 50));
    training.upgradePlayer();
    EXPECT_TRUE(training.isPlayingAnimation);
    Value req = request();
    EXPECT_EQ(req["si"].asString(), "TeamPlayerService.upgradePlayer");
    EXPECT_EQ(req["rps"], Value::object({{"id", "7"}, {"ids", "12,15"}}));
    EXPECT_EQ(training.viceCardArr().size(), 2u);  // unchanged while in flight

    Value newCard = Value::object({{"id", 7}, {"playerId", 1001}, {"grade", 6}, {"maxLevel", 10}});
    deliver(reply(req, Value::object({{"teamPlayer", newCard}})), [&] { return !announced.empty(); });
    // The event carries the card as it was and then the new one, so a listener gets both levels, 1
    // and 6.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0]->grade, 1);
    EXPECT_EQ(announced[1]->grade, 6);
    EXPECT_EQ(training.teamPlayer()->grade, 6);
    EXPECT_TRUE(training.viceCardArr().empty());
    EXPECT_EQ(training.expendExe(), 0);
    EXPECT_EQ(training.currentToLevel(), 0);
    EXPECT_EQ(guideStep, PlayersTrainingManager::GUIDE_TRAINING_STEP);
    EXPECT_TRUE(training.isPlayingAnimation);  // until the result has been shown
}

// A refusal shows the server's text, keeps the choice, and leaves nothing waiting for a result.
TEST_F(PlayersTrainingTest, ARefusedUpgradeKeepsTheChoiceAndClearsTheAnimationFlag) {
    giveRows(1000);
    training.setTeamPlayer(card(7, 1, 0, 10));
    training.modificationArr(card(12, 1, 0, 1, 0, 50));
    training.upgradePlayer();
    Value req = request();
    // Waits on the flag, which a refusal lowers, while a success leaves it raised until the result
    // has been shown.
    deliver(reply(req, Value::object({{"code", 777}}), 1), [&] { return !training.isPlayingAnimation; });
    EXPECT_EQ(ui->toasts, std::vector<std::string>{"操作失败（错误码：777）"});
    EXPECT_EQ(training.teamPlayer()->grade, 1);
    EXPECT_EQ(training.viceIds(), "12");
}

TEST_F(PlayersTrainingTest, DestroyForgetsTheTrainingAndTheRows) {
    giveRows(1000);
    training.openPlayerTrainingView(card(3, 1, 0, 10));
    (void)request();
    training.setTeamPlayer(card(7, 1, 0, 10));
    training.modificationArr(card(12, 1, 0, 1, 0, 50));
    // The rows go as well as the cards, so a preview after this needs a new queryPlayerConfig
    // reply.
    training.destroy();
    EXPECT_FALSE(training.teamPlayer());
    EXPECT_FALSE(training.selectPlayer());
    EXPECT_TRUE(training.viceCardArr().empty());
    EXPECT_EQ(training.expendExe(), 0);
    EXPECT_FALSE(training.hasGrowthRows());
}

}  // namespace
}  // namespace dugout::test
