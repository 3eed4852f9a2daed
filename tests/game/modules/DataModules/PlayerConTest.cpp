/*
 * Checks that a parsed list of per-quality settings keeps its order, so an entry's index alone
 * decides which figures apply.
 */
#include <gtest/gtest.h>

#include "game/modules/DataModules/PlayerCon.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

TEST(PlayerCon, ServesEachQualityByItsPlaceInTheList) {
    auto list = PlayerCon::createPlayerConList(
        json::parse(
            R"([{"playerCon":{"maxGrade":20,"upgradeExpRatioA":1000}},{"playerCon":{"maxGrade":30,"upgradeFpRatio":50,
            "upgradeCapRatio":1500}}])")
            .value);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].expOfGrade(7), 49);
    // The result equals 10 * 3 * 50, with the second entry's upgradeFpRatio of 50.
    EXPECT_EQ(list[1].trainingCost(10, 3), 1500);
    EXPECT_EQ(list[1].growth(29, 1000), 500);
}

}  // namespace
}  // namespace dugout
