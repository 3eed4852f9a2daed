/*
 * Fills the managers in a fixed sequence once a team is chosen: one method sends a request, its
 * on... handler stores the reply and calls the next step. The team login is the gate, because
 * applyLogin checks the snapshot before it writes anything and a rejected one closes the
 * connection. Lists that are appended to are emptied at the start, while config tables are handed
 * over as pointers. teamId_ carries the requested team from initData to the login reply. A step
 * whose service is null sends nothing, so the sequence ends there.
 */
#include "game/load/InitManager.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PraticeFanCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/gameConfigData/TaskCofObj.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/net/NetManager.h"
#include "platform/core/Log.h"
#include "services/ActivityCenterService.h"
#include "services/CircuitService.h"
#include "services/CoachService.h"
#include "services/EquipmentService.h"
#include "services/FriendService.h"
#include "services/LineupService.h"
#include "services/PropService.h"
#include "services/TaskService.h"
#include "services/TeamService.h"

namespace dugout {

namespace {
constexpr std::string_view kTag = "InitManager";
}

// The returned views point at string literals, so they outlive the message. The order of the
// checks decides which name applyLogin logs, because it reports the first one only. When team 7
// was requested, a snapshot of team 9 without playerList passes, while one of team 7 without it
// yields playerList.
std::vector<std::string_view> InitManager::missingMembers(const Value& message, int teamId) {
    const Value& info = message["rsp"]["info"];
    std::vector<std::string_view> missing;
    if (!info["configs"].isArray()) missing.push_back("configs");
    if (!info["playerChipList"].isArray()) missing.push_back("playerChipList");
    if (!info["countDownData"].isObject()) missing.push_back("countDownData");
    // The squad list only counts when the snapshot is of the team that was asked for.
    if (info["team"]["teamId"].asInt() == teamId && !info["playerList"].isArray()) missing.push_back("playerList");
    return missing;
}

// A null entry counts as level 0. Limits of 5, null, 0 and 3 come out as null, 0, 3, 5; null stays
// ahead of 0 because the two compare equal and the sort is stable.
void InitManager::sortPackages(Packages& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return (a ? a->limitGrade : 0) < (b ? b->limitGrade : 0); });
}

void InitManager::emptyAppendedLists() {
    // A chain that stopped at a failed step has appended some of these already; entering again starts clean.
    if (ports.packList) ports.packList().clear();
    if (ports.clearActivitys) ports.clearActivitys();
    if (gm.equipManager) {
        gm.equipManager->userEquipmentList.clear();
        gm.equipManager->playerEquipmentList.clear();
    }
}

void InitManager::initData(int teamId) {
    // Stored before the request goes out, since onTeamLogin needs it to judge whose snapshot came
    // back.
    teamId_ = teamId;
    emptyAppendedLists();
    std::string uuid;
    if (Config::PLATFORM_ID == Config::PLATFORM_HV_IOS && ports.advertisingId) uuid = ports.advertisingId();
    if (!NetManager::teamService) return;
    NetManager::teamService->teamLogin(Value(""), Value(std::to_string(teamId)), Value(Config::gameVersion),
                                       Value(uuid), ServiceManager::Reply(this, &InitManager::onTeamLogin));
}

bool InitManager::applyLogin(const Value& message, int teamId) {
    // This check has to stay ahead of the first write, so that false means no manager was touched.
    if (auto missing = missingMembers(message, teamId); !missing.empty()) {
        log::error(kTag, "the team login lacks {}", missing.front());
        return false;
    }
    const Value& rsp = message["rsp"];
    const Value& info = rsp["info"];
    // The time sits in the outer d member of the message, not in rsp. It is set early in the load
    // because onActivityConfigs later builds the activity settings with the server time.
    Core::updateServerTime(message["d"].asInt64());
    ConfigCofObj::recevie(info["configs"]);

    auto& players = *gm.playerManager;
    if (info["team"]["teamId"].asInt() == teamId) {
        players.receiveLogin(info, rsp["timerServices"]);
    } else {
        // Another team's snapshot leaves the squad list as it was.
        Value withoutSquad = info;
        // info is const and belongs to the message, so the member is erased from a copy. Moving
        // teamPlayerList out and back keeps the squad whatever receiveLogin does to that list.
        withoutSquad.erase("playerList");
        auto squad = std::move(players.teamPlayerList);
        players.receiveLogin(withoutSquad, rsp["timerServices"]);
        players.teamPlayerList = std::move(squad);
    }
    players.isPking = rsp["isPking"].asBool();
    if (gm.circuitManager) gm.circuitManager->receiveCircuitInfos(info["circuitInfos"]);

    if (ports.packList) {
        auto& packs = ports.packList();
        for (const auto& row : info["giftPackage"].elements()) {
            auto pack = PackageCenter::getData(row);
            // These entries go in unsorted. loadTables adds the table's packages behind them and
            // then sorts; equal levels keep their order, so a server gift of level 10 ends up
            // ahead of a table package of level 10.
            pack->type = PackageCenter::SERVER_PUSH;
            packs.push_back(std::move(pack));
        }
    }
    if (ports.receiveTimeGift) ports.receiveTimeGift(info["countDownData"]);
    return true;
}

void InitManager::onTeamLogin(const Value& message) {
    if (!applyLogin(message, teamId_)) {
        // Without these the session cannot be shown; the player starts over from the login.
        NetManager::closeServer(true);
        return;
    }
    loadCircuitData();
}

void InitManager::loadCircuitData() {
    if (NetManager::circuitService)
        NetManager::circuitService->queryCircuitData(ServiceManager::Reply(this, &InitManager::onCircuitData));
}

void InitManager::onCircuitData(const Value& message) {
    if (gm.circuitManager) gm.circuitManager->receiveCircuitData(message["rsp"]);
    loadTables();
}

void InitManager::loadTables() {
    // The managers get the addresses of the static tables, not copies, so a later change to a
    // table shows through them at once.
    gm.playerManager->playerBaseData = &PlayerCofObj::dataHash;
    gm.playerManager->fanActivityList = &PraticeFanCofObj::fanDataHash;
    gm.playerManager->practiceList = &PraticeFanCofObj::paraticeDataHash;
    if (gm.itemManager) gm.itemManager->propList = &PropCofObj::dataHash;
    if (ports.packList) {
        auto& packs = ports.packList();
        packs.insert(packs.end(), PackageCenterCofObj::dataHash.begin(), PackageCenterCofObj::dataHash.end());
        sortPackages(packs);
    }
    if (gm.equipManager) gm.equipManager->allEquipmentList = &EquipCofObj::dataHash;
    if (gm.taskManager) gm.taskManager->missionDefineData = &TaskCofObj::dataHash;
    if (ports.practiceList) ports.practiceList(PraticeFanCofObj::paraticeDataHash);
    // Not awaited: their proxies apply the replies whenever they come.
    if (NetManager::lineupService) NetManager::lineupService->getLineups();
    if (NetManager::coachService) NetManager::coachService->getUsedCoach();
    // The sequence goes on from the mission request alone, so a late line-up or coach reply does
    // not hold up startGame.
    getMissions();
}

void InitManager::getMissions() {
    if (NetManager::taskService)
        NetManager::taskService->queryTeamMissions(ServiceManager::Reply(this, &InitManager::onMissions));
}

void InitManager::onMissions(const Value& message) {
    if (gm.taskManager) gm.taskManager->receiveLogin(message["rsp"]["list"]);
    getProps();
}

void InitManager::getProps() {
    if (NetManager::propService)
        NetManager::propService->showMyProp(ServiceManager::Reply(this, &InitManager::onProps));
}

void InitManager::onProps(const Value& message) {
    if (gm.itemManager) gm.itemManager->receiveLogin(message["rsp"]["list"]);
    getEquipments();
}

void InitManager::getEquipments() {
    if (NetManager::equipmentService)
        NetManager::equipmentService->getAllUserEquipments(ServiceManager::Reply(this, &InitManager::onEquipments));
}

void InitManager::onEquipments(const Value& message) {
    if (gm.equipManager) gm.equipManager->receiveLogin(message["rsp"]["list"]);
    getFriends();
}

void InitManager::getFriends() {
    if (NetManager::friendService)
        NetManager::friendService->queryFriendList(ServiceManager::Reply(this, &InitManager::onFriends));
}

void InitManager::onFriends(const Value& message) {
    if (gm.friendManager) {
        // refresh is given the address of a Value; the local copy keeps the const message out of
        // its reach.
        Value list = message["rsp"]["list"];
        gm.friendManager->refresh(&list);
    }
    getActivitys();
}

void InitManager::getActivitys() {
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getActivitys(ServiceManager::Reply(this, &InitManager::onActivitys));
}

void InitManager::onActivitys(const Value& message) {
    if (ports.addActivity) {
        // Rows are handed over one by one on top of earlier ones, which is why initData runs
        // clearActivitys first; otherwise a second load would hand over the same rows again.
        for (const auto& row : message["rsp"]["list"].elements()) ports.addActivity(row);
    }
    getActivityConfig();
}

void InitManager::getActivityConfig() {
    if (NetManager::circuitService)
        NetManager::circuitService->queryActivityConfigs(ServiceManager::Reply(this, &InitManager::onActivityConfigs));
}

void InitManager::onActivityConfigs(const Value& message) {
    ActivityConfigCofObj::receiveLogin(ActivityConfig::getList(message["rsp"]["list"], Core::getServerTime()));
    if (gm.gameStarManager) gm.gameStarManager->initBaseCircuitData();
    // Comes last, after the activity settings are stored, so that whatever it starts finds them in
    // place.
    GameManager::getInstance().startGame();
}

}  // namespace dugout
