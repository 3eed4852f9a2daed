// The training field's rules by the table: how many periods a card may take, what finishing early costs,
// what a period brings, which spots train what, and the ids the batch requests carry.
#include <gtest/gtest.h>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/PlayerConfigData.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/teamTraining/TeamTrainingManager.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

using DataModules::TeamPlayer;

// Fixture that gives each test the same settings rows and puts the shared growth table back
// afterwards, because the tests write their own rows into that static map.
class TrainingFieldRules : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies the map but shares the rows it points to, so a test may replace a row but must
        // not edit one in place.
        saved_ = PlayerConfigCofobj::dataHash;
        // Each value is itself JSON held in a string, hence the escaped quotes. Row 20 describes
        // the spots, and row 21 gives position 2 one ratio per property.
        ConfigCofObj::recevie(json::parse(R"([
            {"id": 20, "value": "[{\"id\":1,\"property\":0,\"unlockGrade\":[11,11,11]},{\"id\":2,\"property\":9,\"unlockGrade\":[11,12,13]},{\"id\":3,\"property\":-1,\"unlockGrade\":[30,30,30]}]"},
            {"id": 21, "value": "[{\"position\":2,\"ratio\":[50,25,0,50]}]"},
            {"id": 22, "value": "[100,200,300,400,500,600,700,800]"}])")
                                  .value);
    }
    void TearDown() override { PlayerConfigCofobj::dataHash = saved_; }
    // Puts a fresh row under the quality instead of changing the old one, which keeps the rows
    // held in saved_ as they were.
    static void growthRow(int quality, int maxGrade, int upgradeCapRatio) {
        auto row = std::make_shared<PlayerConfigData>();
        row->baseData = json::parse(R"({"maxGrade":)" + std::to_string(maxGrade) + R"(,"upgradeCapRatio":)" +
                                    std::to_string(upgradeCapRatio) + "}")
                            .value;
        PlayerConfigCofobj::dataHash[quality] = row;
    }
    std::map<int, std::shared_ptr<PlayerConfigData>> saved_;
};

TEST_F(TrainingFieldRules, TheLimitGrowsWithBreaksAndFollowsTheRatioOfTheCardsPosition) {
    growthRow(0, 10, 1500);
    TeamPlayer card;
    card.position = 2;
    struct Case {
        int breaks, property, limit;
    };
    // (maxGrade + 5 × breaks) × ratio / 100, halves up; no ratio, no periods.
    const Case cases[] = {{2, 0, 10}, {2, 1, 5}, {2, 2, 0}, {1, 1, 4}, {0, 1, 3}, {2, 4, 0}, {2, -1, 0}};
    for (const auto& c : cases) {
        card.breakCount = c.breaks;
        EXPECT_EQ(TeamTrainingManager::trainingLimit(card, c.property), c.limit) << c.breaks << " " << c.property;
    }
    card.position = 3;  // no row for forwards
    EXPECT_EQ(TeamTrainingManager::trainingLimit(card, 0), 0);
}

TEST_F(TrainingFieldRules, AnEarlyFinishCostsACouponForEveryStartedSixMinutes) {
    constexpr double kMinute = 60000;
    struct Case {
        double left;
        int price;
    };
    // A positive remainder costs its whole six-minute blocks plus one, so exactly 6 minutes
    // already costs 2 where rounding up would give 1. Nothing left, or a finish time already past,
    // costs 0.
    const Case cases[] = {{0, 0},
                          {-5000, 0},
                          {1, 1},
                          {5 * kMinute + 59000, 1},
                          {6 * kMinute, 2},
                          {6 * kMinute + 1, 2},
                          {11 * kMinute + 59000, 2},
                          {12 * kMinute, 3},
                          {13 * kMinute, 3}};
    for (const auto& c : cases) {
        // The finish time comes first and the current time second, both in milliseconds.
        EXPECT_EQ(TeamTrainingManager::quickFinishPrice(1'000'000 + c.left, 1'000'000), c.price) << c.left;
    }
}

TEST_F(TrainingFieldRules, ThePreviewUsesTheCataloguePositionsAttributeAndACapOfOneGainsNothing) {
    growthRow(0, 21, 1500);
    growthRow(1, 1, 1500);
    // A keeper of quality 0 whose catalogue save is 3010, on whatever spot.
    auto keeper = std::make_shared<Player>();
    keeper->playerId = 990;
    keeper->position = Player::POSITION_GK;
    keeper->save = 3010;
    // A decoy: reading this attribute instead of save would give 0.5 × 9000 / 20 = 225.
    keeper->shoot = 9000;
    keeper->quality = 0;
    PlayerCofObj::dataHash[990] = keeper;
    auto gk = std::make_shared<TeamPlayer>();
    gk->playerId = 990;
    // (1500 / 1000 − 1) × 3010 / (21 − 1) = 75.25.
    EXPECT_EQ(TeamTrainingManager::gainPreview(*gk), 75);
    // Quality 0 now has a maxGrade of 1, which makes the divisor maxGrade − 1 zero; the preview
    // must answer 0.
    PlayerConfigCofobj::dataHash[0] = PlayerConfigCofobj::dataHash[1];
    EXPECT_EQ(TeamTrainingManager::gainPreview(*gk), 0);
    // TearDown restores only the growth rows, so the catalogue entry is removed here.
    PlayerCofObj::dataHash.erase(990);
}

TEST_F(TrainingFieldRules, ASpotTrainsOnlyOneOfTheFourPropertiesAndOpensAtItsGrade) {
    EXPECT_EQ(TeamTrainingManager::spotProperty(1), 0);
    EXPECT_EQ(TeamTrainingManager::spotProperty(2), -1);  // a property the field does not have
    EXPECT_EQ(TeamTrainingManager::spotProperty(3), -1);
    EXPECT_EQ(TeamTrainingManager::spotProperty(7), 0);  // no row: the settings getter gives save
    // The last argument indexes unlockGrade: for spot 2, index 1 asks for grade 12, which 12 just
    // meets, while index 2 asks for 13.
    EXPECT_TRUE(TeamTrainingManager::spotOpen(2, 12, 1));
    EXPECT_FALSE(TeamTrainingManager::spotOpen(2, 12, 2));
    EXPECT_FALSE(TeamTrainingManager::spotOpen(3, 29, 0));
}

TEST_F(TrainingFieldRules, BatchIdsAreBracketedAndCommaJoined) {
    auto a = std::make_shared<TeamPlayer>();
    a->id = 12;
    auto b = std::make_shared<TeamPlayer>();
    b->id = 57;
    // The ids keep the order of the cards, and an empty list still yields the brackets.
    EXPECT_EQ(TeamTrainingManager::idsText({a, b}), "[12,57]");
    EXPECT_EQ(TeamTrainingManager::idsText({}), "[]");
}

}  // namespace
}  // namespace dugout
