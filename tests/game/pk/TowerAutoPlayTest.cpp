// The tower's automatic play on the loop's clock: a won floor leads to the next floor's match six seconds
// later, unless the play was stopped meanwhile or the session ended; the top floor stops it at once; stamina
// short of the floor's cost asks for a refill first. The floors are those of the tower's setting, the last
// entry counting when it names a floor twice.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "platform/anim/Juggler.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

class TowerAutoPlay : public test::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        auto setting = json::parse(R"({"layerConfigs": [{"layer": 1, "circuitId": 501}, {"layer": 2, "circuitId": 502},
            {"layer": 3, "circuitId": 503}, {"layer": 3, "circuitId": 513}]})");
        ASSERT_TRUE(setting.ok());
        savedSettings = ConfigCofObj::dataHash;
        ConfigCofObj::dataHash[ConfigData::EUROPEAN_CLUB_CAHANLLEGE] =
            ConfigData{ConfigData::EUROPEAN_CLUB_CAHANLLEGE, setting.value};
        savedCircuits = Circuit::circuitData;
        for (int id : {501, 502, 503, 513}) {
            auto floor = std::make_shared<Circuit>();
            floor->circuitId = id;
            floor->circuitMode = Circuit::GAME_CIRCUIT_EUROPEAN_CLUB;
            floor->circuitOrder = id % 10;
            floor->costPower = 8;
            Circuit::circuitData[id] = floor;
        }
        auto& gm = GameManager::getInstance();
        gm.pkManager = manager;
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.playerManager->teamStat->power = 40;
        gm.playerManager->teamStat->maxPower = 120;
        tower = std::make_shared<EuropeanClubChallengeManager>();
        tower->isAuto = true;
        tower->curLayer = 1;
    }
    void TearDown() override {
        tower.reset();
        auto& gm = GameManager::getInstance();
        gm.pkManager.reset();
        gm.playerManager.reset();
        ConfigCofObj::dataHash = savedSettings;
        Circuit::circuitData = savedCircuits;
        MatchTest::TearDown();
    }
    void wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Juggler::main().advanceTime(0.05);
    }
    // The floors whose matches were asked for, in order.
    std::vector<int> started() const {
        std::vector<int> floors;
        for (const auto& r : requests)
            if (r.id == "PKService.startEuropeMatch") floors.push_back(r.params["circuitId"].asInt());
        return floors;
    }

    std::shared_ptr<EuropeanClubChallengeManager> tower;
    std::map<int, ConfigData> savedSettings;
    std::map<int, std::shared_ptr<Circuit>> savedCircuits;
    int stops = 0;
    std::function<void()> stop = [this] { ++stops; };
};

TEST_F(TowerAutoPlay, AWonFloorStartsTheNextSixSecondsLaterAndTheLastEntryOfAFloorCounts) {
    EXPECT_EQ(tower->maxLayer(), 4);
    ASSERT_TRUE(EuropeanClubChallengeManager::getCircuitByLayer(3));
    EXPECT_EQ(EuropeanClubChallengeManager::getCircuitByLayer(3)->circuitId, 513);
    EXPECT_FALSE(EuropeanClubChallengeManager::getCircuitByLayer(9));

    tower->startAutoPk(stop);
    EXPECT_EQ(tower->curLayer, 2);
    wait(5.9);
    EXPECT_TRUE(started().empty()) << "not before six seconds";
    wait(0.2);
    EXPECT_EQ(started(), std::vector<int>{502});
    tower->startAutoPk(stop);
    wait(6.1);
    EXPECT_EQ(started(), (std::vector<int>{502, 513}));
    EXPECT_EQ(stops, 0);
}

TEST_F(TowerAutoPlay, StoppingTheTopFloorOrTheSessionEndsTheClimb) {
    struct Case {
        const char* what;
        std::function<void(EuropeanClubChallengeManager&)> meanwhile;
    } cases[] = {
        {"the cancel button", [](EuropeanClubChallengeManager& t) { t.cancelAuto(); }},
        {"a lost connection", [](EuropeanClubChallengeManager& t) { t.destroy(); }},
    };
    for (const auto& c : cases) {
        requests.clear();
        tower->isAuto = true;
        tower->curLayer = 1;
        tower->startAutoPk(stop);
        wait(3);
        c.meanwhile(*tower);
        wait(4);
        EXPECT_TRUE(started().empty()) << c.what;
        EXPECT_FALSE(tower->isAuto) << c.what;
    }
    // At the top floor the climb stops at once and tells the result screen so.
    tower->isAuto = true;
    tower->curLayer = tower->maxLayer();
    tower->startAutoPk(stop);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(tower->curLayer, 4);
    wait(7);
    EXPECT_TRUE(started().empty());
}

TEST_F(TowerAutoPlay, ShortStaminaAsksForARefillWhoseEndStartsTheFloor) {
    GameManager::getInstance().playerManager->teamStat->power = 3;
    tower->startAutoPk(stop);
    wait(6.1);
    EXPECT_TRUE(started().empty()) << "no match on 3 stamina for a floor of 8";
    tower->powerSuccess(Value::object());
    EXPECT_EQ(started(), std::vector<int>{502});
}

// A floor's start refused while climbing by itself ends the climb: the next matches run at the normal
// pace and a later win climbs no further. The refusal is still told.
TEST_F(TowerAutoPlay, ARefusedFloorStartEndsTheClimb) {
    std::vector<std::string> told;
    manager->routes.cancelEuropeAuto = [this] { tower->cancelAuto(); };
    manager->routes.showRefusal = [&](const Value& reply) { told.push_back(reply["rsp"]["code"].asString()); };
    auto floor = EuropeanClubChallengeManager::getCircuitByLayer(1);
    ASSERT_TRUE(floor);
    manager->pkCircuit(*floor);
    ASSERT_EQ(started(), std::vector<int>{501});
    ASSERT_TRUE(requests.back().error) << "the tower's start handles its own refusal";
    requests.back().error(Value::object({{"sc", 1}, {"rsp", Value::object({{"code", "1300002"}})}}));
    EXPECT_FALSE(tower->isAuto);
    EXPECT_EQ(told, std::vector<std::string>{"1300002"});
}

}  // namespace
}  // namespace dugout
