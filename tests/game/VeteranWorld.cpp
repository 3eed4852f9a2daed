#include "VeteranWorld.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Clubs.h"
#include "Equipment.h"
#include "Services.h"
#include "Tables.h"
#include "World.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Json.h"

namespace dugout::test::veteran {
namespace {

// The state a started sandbox holds before anyone has played: built once, copied for every answer.
const nlohmann::json& startState() {
    static const nlohmann::json state = [] {
        sandbox::World world("", sandbox::Tables(DUGOUT_SANDBOX_TABLES), 1);
        if (!world.load()) throw std::runtime_error("the sandbox's world does not start");
        return world.state();
    }();
    return state;
}

std::int64_t veteranTeam(const nlohmann::json& state) {
    return state["accounts"][sandbox::Clubs::kVeteran]["teams"][0].get<std::int64_t>();
}

// The coach in use, whose bonus counts in the club's strength.
void seatCoach(PlayerManager& players) {
    players.curCoach.reset();
    // The coach is named from the texts, as the game names him once they are read.
    if (coach::Coach::coachInfos.empty()) coach::Coach::initStaticTexts();
    const Value used = answer("CoachService.getUsedCoach");
    if (used["coach"].isObject()) players.curCoach = coach::Coach::getData(used["coach"]);
}

}  // namespace

Value answer(const std::string& serviceId, const std::string& params) {
    const auto* entry = sandbox::Services::find(serviceId);
    if (!entry) throw std::runtime_error("the sandbox does not answer " + serviceId);
    sandbox::World world("", sandbox::Tables(DUGOUT_SANDBOX_TABLES), 1);
    world.state() = startState();
    sandbox::Session session;
    session.messageType = 1;
    session.account = sandbox::Clubs::kVeteran;
    session.teamId = veteranTeam(world.state());
    const auto rps = nlohmann::json::parse(params);
    sandbox::Call call(world, session, rps);
    // As the sandbox's connection does before each answer: pieces settled, strength from the eleven.
    auto& club = *world.club(session.teamId);
    sandbox::Equipment::settleAll(world, club);
    sandbox::Clubs::countLineupInUse(world, club);
    nlohmann::json rsp = entry->handler(call);
    world.absolutePortraits(rsp);
    auto parsed = json::parse(rsp.dump());
    if (!parsed) throw std::runtime_error("the answer to " + serviceId + " does not read");
    return std::move(parsed.value);
}

void seatSquad(GameManager& gm) {
    const Value login =
        answer("TeamService.teamLogin", R"({"teamId": ")" + std::to_string(veteranTeam(startState())) + R"("})");
    if (gm.playerManager) {
        const Value& team = login["info"]["team"];
        auto& own = *gm.playerManager->team;
        own.cap = team["cap"].asInt();
        own.currLineup = team["currLineup"].asInt();
        own.playerSalary = team["playerSalary"].asInt();
        auto& cards = gm.playerManager->teamPlayerList;
        cards.clear();
        for (const auto& card : login["info"]["playerList"].elements())
            cards.push_back(DataModules::TeamPlayer::getData(card));
        seatCoach(*gm.playerManager);
    }
    if (gm.lineupManager) gm.lineupManager->mergeLineups(answer("LineupService.getLineups")["lineups"]);
    if (gm.equipManager) {
        gm.equipManager->userEquipmentList.clear();
        gm.equipManager->playerEquipmentList.clear();
        gm.equipManager->receiveLogin(answer("EquipmentService.getAllUserEquipments")["list"]);
    }
}

void seatWorld(GameManager& gm) {
    const Value login =
        answer("TeamService.teamLogin", R"({"teamId": ")" + std::to_string(veteranTeam(startState())) + R"("})");
    ConfigCofObj::recevie(login["info"]["configs"]);
    if (gm.playerManager) {
        gm.playerManager->receiveLogin(login["info"], login["timerServices"]);
        seatCoach(*gm.playerManager);
    }
    if (gm.circuitManager) gm.circuitManager->receiveCircuitInfos(login["info"]["circuitInfos"]);
    if (gm.lineupManager) gm.lineupManager->mergeLineups(answer("LineupService.getLineups")["lineups"]);
    if (gm.itemManager) gm.itemManager->receiveLogin(answer("PropService.showMyProp")["list"]);
    if (gm.equipManager) {
        gm.equipManager->userEquipmentList.clear();
        gm.equipManager->playerEquipmentList.clear();
        gm.equipManager->receiveLogin(answer("EquipmentService.getAllUserEquipments")["list"]);
    }
    if (gm.friendManager) {
        Value list = answer("FriendService.queryFriendList")["list"];
        gm.friendManager->refresh(&list);
    }
}

int faceOf(const std::string& figureUrl) {
    const auto at = figureUrl.rfind("manager_");
    return at == std::string::npos ? 0 : std::atoi(figureUrl.c_str() + at + 8);
}

}  // namespace dugout::test::veteran
