/*
 * Carries the membership operations to the union service and keeps the local record and member
 * list in step with the answers. Expelling and role changes touch the list only in the reply
 * callback, and all go through setUnionTeam, which raises the event the screens redraw on.
 * Quitting and dismissing change nothing locally. While the service is not set up, the requests
 * are silently dropped.
 */
#include "game/modules/view/union/UnionManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kApplied{107304};
constexpr TextId kDismissAsk{107300}, kDismiss{107301}, kCancel{100355};
constexpr TextId kQuitAsk{107302}, kQuit{107303};

void openView(int id) {
    auto& g = GameManager::getInstance();
    if (g.viewManager) g.viewManager->openView(id);
}

}  // namespace

std::uint32_t UnionManager::getRoleColor(int role) {
    return role == DataModules::Team::LEAGUE_ROLE_LEADER ? 0xFFA900u : 0xF45617u;
}

// Asks the club's record rather than myUnion, so the answer is right even before the first union
// reply; an id of 0 means no union.
bool UnionManager::hasUnion() const {
    return gm.playerManager && gm.playerManager->team->unionId > 0;
}

void UnionManager::openUnion() {
    openView(hasUnion() ? UIType::UNION_INFO : UIType::UNION_LIST);
}

// Returns at once; the record arrives later in onMyUnion, and listeners learn of it through
// UPDATE_UNION.
void UnionManager::getMyUnion() {
    if (!NetManager::unionService) return;
    NetManager::unionService->myUnion(ServiceManager::Reply(this, &UnionManager::onMyUnion));
}

void UnionManager::onMyUnion(const Value& reply) {
    const Value& rsp = reply["rsp"];
    // A reply without a union leaves the earlier record and list as they were and raises no event.
    if (!rsp.has("union") || rsp["union"].isNull()) return;
    myUnion = Union::getData(rsp["union"]);
    // Emptied even if the reply has no member array, so members of an earlier reply never stand
    // beside the new record.
    unionTeams->clear();
    if (rsp["members"].isArray()) {
        for (const auto& m : rsp["members"].elements()) unionTeams->push_back(DataModules::Team::getData(m));
    }
    // Raised last, so listeners find the record and the list already matching.
    EventDrive::doEvent(UPDATE_UNION);
}

void UnionManager::applyUnion(int unionId, std::function<void()> callBack) {
    if (hasUnion()) {
        openView(UIType::UNION_INFO);
        return;
    }
    if (!NetManager::unionService) return;
    // The lambda keeps its own copy of callBack, because the reply comes after applyUnion has
    // returned. The club's record is not touched: an application is not yet a membership.
    NetManager::unionService->apply(Value(unionId), ServiceManager::Reply::bind(this, [callBack](const Value&) {
                                        UpClew::addClew(LanguageBag::getWords(kApplied));
                                        if (callBack) callBack();
                                    }));
}

void UnionManager::dismissUnion() {
    Alert::show(LanguageBag::getWords(kDismissAsk),
                Callback<>::bind(this,
                                 [] {
                                     if (NetManager::unionService) NetManager::unionService->dismissUnion();
                                     openView(UIType::MAIN_FACE);
                                 }),
                LanguageBag::getWords(kDismiss), LanguageBag::getWords(kCancel));
}

void UnionManager::quitUnion() {
    Alert::show(LanguageBag::getWords(kQuitAsk),
                Callback<>::bind(this,
                                 [] {
                                     if (NetManager::unionService) NetManager::unionService->quit();
                                     openView(UIType::MAIN_FACE);
                                 }),
                LanguageBag::getWords(kQuit), LanguageBag::getWords(kCancel));
}

void UnionManager::addTeamToUnion(const std::shared_ptr<DataModules::Team>& team) {
    if (!team) return;
    team->unionRole = DataModules::Team::LEAGUE_ROLE_NORMAL;
    // The shared team object itself is changed, so every holder sees the new role and id. Without
    // a union record the id becomes 0.
    team->unionId = myUnion ? myUnion->unionId : 0;
    unionTeams->push_back(team);
    EventDrive::doEvent(UPDATE_UNION_TEAMS);
}

void UnionManager::setUnionTeam(int teamId, int position) {
    auto& teams = *unionTeams;
    if (position == DataModules::Team::LEAGUE_ROLE_LEADER) {
        // The old leader steps down first, so the list never shows two: if team 7 leads and 9 is
        // named, 7 becomes a normal member and then 9 the leader.
        for (auto& t : teams) {
            if (t->teamId != teamId && t->unionRole == DataModules::Team::LEAGUE_ROLE_LEADER)
                t->unionRole = DataModules::Team::LEAGUE_ROLE_NORMAL;
        }
    }
    // An id that is not in the list is passed over, yet the event below is raised all the same.
    auto it = std::find_if(teams.begin(), teams.end(), [&](const auto& t) { return t->teamId == teamId; });
    if (it != teams.end()) {
        if (position == -1)
            teams.erase(it);
        else
            (*it)->unionRole = position;
    }
    EventDrive::doEvent(UPDATE_UNION_TEAMS);
}

void UnionManager::kickOutUnion(int teamId) {
    if (!NetManager::unionService) return;
    // The member stays in the list until the server has confirmed.
    NetManager::unionService->kickOut(
        Value(teamId), ServiceManager::Reply::bind(this, [this, teamId](const Value&) { setUnionTeam(teamId, -1); }));
}

void UnionManager::changeLeader(int teamId) {
    if (!NetManager::unionService) return;
    NetManager::unionService->changeLeader(Value(teamId),
                                           ServiceManager::Reply::bind(this, [this, teamId](const Value&) {
                                               setUnionTeam(teamId, DataModules::Team::LEAGUE_ROLE_LEADER);
                                               // The club has just given the leadership away, and
                                               // UnionView opens the management screen to the
                                               // leader alone, so it is closed here.
                                               if (gm.viewManager) gm.viewManager->closeView(UIType::UNION_MANAGER);
                                           }));
}

void UnionManager::setDeputyLeader(int teamId) {
    if (!NetManager::unionService) return;
    NetManager::unionService->setDeputyLeader(Value(teamId),
                                              ServiceManager::Reply::bind(this, [this, teamId](const Value&) {
                                                  // Other deputies keep their role; only the leader's
                                                  // role is exclusive in setUnionTeam.
                                                  setUnionTeam(teamId, DataModules::Team::LEAGUE_ROLE_DEPUTY_LEADER);
                                              }));
}

void UnionManager::cancelDeputyLeader(int teamId) {
    if (!NetManager::unionService) return;
    NetManager::unionService->cancelDeputyLeader(Value(teamId),
                                                 ServiceManager::Reply::bind(this, [this, teamId](const Value&) {
                                                     // The deputy falls back to a normal member and stays
                                                     // in the list.
                                                     setUnionTeam(teamId, DataModules::Team::LEAGUE_ROLE_NORMAL);
                                                 }));
}

void UnionManager::destroy() {
    myUnion.reset();
    // Cleared in place, so whoever holds the shared vector sees it empty too; no event is raised.
    unionTeams->clear();
}

}  // namespace dugout
