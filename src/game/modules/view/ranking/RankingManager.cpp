/*
 * Sends the ranking requests and turns their replies into events. The two paths differ in where
 * the result ends up: getNewRanking stores the list in NewTeamRankInfo and raises an event without
 * payload, while getRanking hands the parsed list out as the event's payload. The reply handlers
 * capture nothing of the manager.
 */
#include "game/modules/view/ranking/RankingManager.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/NewTeamRankInfo.h"
#include "game/modules/DataModules/Team.h"
#include "game/net/NetManager.h"
#include "services/RankService.h"

namespace dugout {

void RankingManager::getNewRanking(const std::string& type) {
    auto service = NetManager::rankServic;
    if (!service) return;
    service->getNewRanking(Value(type), ServiceManager::Reply::unowned([](const Value& message) {
                               auto& players = GameManager::getInstance().playerManager;
                               // The list is stored before the event is raised, because listeners
                               // get no payload and have to read the store. The own team's id goes
                               // in as 0 while there is no player manager.
                               NewTeamRankInfo::reset(message["rsp"], players ? players->team->teamId : 0,
                                                      Core::getServerTime());
                               EventDrive::doEvent(UPDATE_NEW_RANKING);
                           }));
}

void RankingManager::getRanking(int type) {
    auto service = NetManager::rankServic;
    if (!service) return;
    // Set before the type is checked, so a type the switch does not know is remembered too, though
    // nothing is sent for it.
    curRankType = type;
    auto reply = ServiceManager::Reply::unowned([](const Value& message) {
        EventDrive::doEvent(UPDATE_RANKING, TeamRankInfo::getData(message["rsp"]["info"]));
    });
    switch (type) {
        case RankInfo::RANKTYPE_LEVEL: return service->getGradeRank(reply);
        case RankInfo::RANKTYPE_PRESTIGE: return service->getPrestigeRank(reply);
        case RankInfo::RANKTYPE_CAP: return service->getCapRank(reply);
        case RankInfo::RANKTYPE_APPEAL: return service->getAppealRank(reply);
        case RankInfo::RANKTYPE_ACHIEVE: return service->getAchievementRank(reply);
        default: return;
    }
}

}  // namespace dugout
