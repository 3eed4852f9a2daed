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

std::int64_t veteranTeam(const nlohmann::json& state) {
    return state["accounts"][sandbox::Clubs::kVeteran]["teams"][0].get<std::int64_t>();
}

// The veteran's request answered by the world, as the sandbox's connection answers it: the pieces settled
// and the strength recounted from the eleven first.
nlohmann::json respond(sandbox::World& world, const std::string& serviceId, const std::string& params,
                       const std::string& account = sandbox::Clubs::kVeteran, std::int64_t teamId = 0) {
    const auto* entry = sandbox::Services::find(serviceId);
    if (!entry) throw std::runtime_error("the sandbox does not answer " + serviceId);
    sandbox::Session session;
    session.messageType = 1;
    session.account = account;
    session.teamId = teamId ? teamId : veteranTeam(world.state());
    const auto rps = nlohmann::json::parse(params);
    sandbox::Call call(world, session, rps);
    if (auto* club = world.club(session.teamId)) {
        sandbox::Equipment::settleAll(world, *club);
        sandbox::Clubs::countLineupInUse(world, *club);
    }
    nlohmann::json rsp = entry->handler(call);
    world.absolutePortraits(rsp);
    return rsp;
}

// The state the player's main face meets, built once and copied for every answer: a started sandbox after
// the veteran's first entry, whose pop-ups he has answered. Two of them pay into the club: the award for
// signing up before the launch (coins and coupons) and the first day's pack of the week (row 9 of the package
// table: experience); the away summary only tells what the login's figures already hold. So every picture of
// the club shows the purse and experience that the face shows in play.
const nlohmann::json& startState() {
    static const nlohmann::json state = [] {
        sandbox::World world("", sandbox::Tables(DUGOUT_SANDBOX_TABLES), 1);
        if (!world.load()) throw std::runtime_error("the sandbox's world does not start");
        respond(world, "TeamService.receiveOrderUserAward", "{}");
        respond(world, "TeamService.receivePackageCenterAward", R"({"id": "9"})");
        return world.state();
    }();
    return state;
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
    sandbox::World world("", sandbox::Tables(DUGOUT_SANDBOX_TABLES), 1);
    world.state() = startState();
    auto parsed = json::parse(respond(world, serviceId, params).dump());
    if (!parsed) throw std::runtime_error("the answer to " + serviceId + " does not read");
    return std::move(parsed.value);
}

Value answers(const std::vector<std::pair<std::string, std::string>>& requests) {
    sandbox::World world("", sandbox::Tables(DUGOUT_SANDBOX_TABLES), 1);
    world.state() = startState();
    auto bodies = nlohmann::json::array();
    for (const auto& [serviceId, params] : requests) bodies.push_back(respond(world, serviceId, params));
    auto parsed = json::parse(bodies.dump());
    if (!parsed) throw std::runtime_error("the answers do not read");
    return std::move(parsed.value);
}

Value newClubAnswers(const std::vector<std::pair<std::string, std::string>>& requests) {
    sandbox::World world("", sandbox::Tables(DUGOUT_SANDBOX_TABLES), 1);
    world.state() = startState();
    const std::string account = "newcomer";
    const auto made = respond(world, "TeamService.createTeam",
                              R"({"teamName": ")" + std::string(kNewClubName) + R"(", "lineupId": "1"})", account, -1);
    const std::int64_t teamId = made["result"].get<std::int64_t>();
    auto bodies = nlohmann::json::array();
    for (const auto& [serviceId, params] : requests) {
        // The club asked of is the new one, as the login names it.
        auto rps = nlohmann::json::parse(params);
        if (!rps.contains("teamId")) rps["teamId"] = std::to_string(teamId);
        bodies.push_back(respond(world, serviceId, rps.dump(), account, teamId));
    }
    auto parsed = json::parse(bodies.dump());
    if (!parsed) throw std::runtime_error("the new club's answers do not read");
    return std::move(parsed.value);
}

Value newClubAnswer(const std::string& serviceId, const std::string& params) {
    return newClubAnswers({{serviceId, params}}).elements().front();
}

Value newClubLogin() {
    return newClubAnswer("TeamService.teamLogin");
}

void seatNewClub(GameManager& gm) {
    const Value login = newClubLogin();
    ConfigCofObj::recevie(login["info"]["configs"]);
    if (gm.playerManager) {
        gm.playerManager->receiveLogin(login["info"], login["timerServices"]);
        gm.playerManager->curCoach.reset();
    }
    if (gm.circuitManager) gm.circuitManager->receiveCircuitInfos(login["info"]["circuitInfos"]);
    if (gm.lineupManager) gm.lineupManager->mergeLineups(newClubAnswer("LineupService.getLineups")["lineups"]);
    if (gm.itemManager) gm.itemManager->receiveLogin(newClubAnswer("PropService.showMyProp")["list"]);
    if (gm.equipManager) {
        gm.equipManager->userEquipmentList.clear();
        gm.equipManager->playerEquipmentList.clear();
    }
    if (gm.friendManager) {
        Value list = newClubAnswer("FriendService.queryFriendList")["list"];
        gm.friendManager->refresh(&list);
    }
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
