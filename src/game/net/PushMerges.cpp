#include "game/net/PushMerges.h"

#include <memory>
#include <vector>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/load/InitManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "services/RecordMerge.h"
#include "services/TeamService.h"

namespace dugout {

namespace {

using Cards = std::vector<std::shared_ptr<DataModules::TeamPlayer>>;

Value teamBefore(const DataModules::Team& t) {
    return Value::object({{"grade", t.grade},
                          {"exp", t.exp},
                          {"maxExp", t.maxExp},
                          {"fp", t.fp},
                          {"fk", t.fk},
                          {"totalSalaryCap", t.totalSalaryCap},
                          {"trainPoint", t.trainPoint},
                          {"tacticalIntegral", t.tacticalIntegral},
                          {"prestige", t.prestige}});
}

}  // namespace

void PushMerges::updateTeam(GameManager& gm, const Value& pushed) {
    auto& players = *gm.playerManager;
    auto& fly = *gm.flyManager;
    auto gains = TeamService::teamGains(teamBefore(*players.team), pushed, fly.flyType);
    if (gains.levelUp) {
        players.upTeamFlag = true;
        players.oldTotalSalaryCap = gains.oldTotalSalaryCap;
    }
    if (gains.flies) {
        // Added to what is still waiting to be shown: a second update of the club (the appointment award's
        // flag after its coins and coupons) must not wipe out the coupons the layer has yet to name.
        fly.expNum += gains.expNum;
        fly.moneyNum += gains.moneyNum;
        fly.cashNum += gains.cashNum;
        fly.trainNum += gains.trainNum;
        fly.tacticNum += gains.tacticNum;
        fly.prestigeNum += gains.prestigeNum;
    }
    DataModules::Team::reset(*players.team, pushed);
}

void PushMerges::updateStat(GameManager& gm, const Value& pushed) {
    auto& stat = *gm.playerManager->teamStat;
    const auto now = Core::getServerTime();
    const int before = stat.currentPower(now);
    TeamStat::reset(stat, pushed);
    if (gm.flyManager) gm.flyManager->staminaRefilled(stat.currentPower(now) - before);
}

void PushMerges::rebuildSquad(GameManager& gm, const Value& list) {
    auto& players = *gm.playerManager;
    Cards rebuilt;
    for (const auto& entry : list.elements()) {
        const int id = entry["id"].asInt();
        std::shared_ptr<DataModules::TeamPlayer> card;
        for (const auto& held : players.teamPlayerList) {
            if (held && held->id == id) {
                card = held;
                break;
            }
        }
        if (card) {
            DataModules::TeamPlayer::reset(*card, entry);
        } else {
            card = DataModules::TeamPlayer::getData(entry);
        }
        rebuilt.push_back(std::move(card));
    }
    players.teamPlayerList = std::move(rebuilt);
}

void PushMerges::mergeCoaches(GameManager& gm, const Value& list) {
    auto& players = *gm.playerManager;
    for (const auto& entry : list.elements()) {
        const int coachId = entry["coachId"].asInt();
        std::shared_ptr<coach::Coach> held;
        for (const auto& c : players.coachList) {
            if (c && c->coachId == coachId) {
                held = c;
                break;
            }
        }
        if (!held) {
            // A coach new to the list never becomes the current one here, whatever its status.
            players.coachList.push_back(coach::Coach::getData(entry));
            continue;
        }
        coach::Coach::reset(*held, entry);
        if (held->status == coach::Coach::STATUS_USEING) players.curCoach = held;
    }
}

void PushMerges::install(GameManager& gm) {
    GameManager* root = &gm;
    RecordMerge::set("TeamService.userTeamUpdated", [root](const Value& team) {
        updateTeam(*root, team);
        return EventPayload();
    });
    RecordMerge::set("TeamService.userTeamStatUpdated", [root](const Value& stat) {
        updateStat(*root, stat);
        return EventPayload();
    });
    RecordMerge::set("PushService.updateInfo.teamStatUpdateInfo", [root](const Value& stat) {
        updateStat(*root, stat);
        return EventPayload();
    });
    RecordMerge::set("TeamService.userTeamPlayerUpdated", [root](const Value& list) {
        rebuildSquad(*root, list);
        return EventPayload();
    });
    RecordMerge::set("TeamService.viewTeamPlayer", [root](const Value& list) {
        rebuildSquad(*root, list);
        return EventPayload();
    });
    // Each card raises its own event from the squad's merge.
    RecordMerge::set("PushService.teamPlayerUpdate.teamPlayers", [root](const Value& list) {
        for (const auto& entry : list.elements()) root->playerManager->updateTeamPlayer(entry);
        return EventPayload();
    });
    // Copied field by field: no fly-in and no level-up on this path.
    RecordMerge::set("PushService.teamPlayerUpdate.teamUpdateInfo", [root](const Value& team) {
        DataModules::Team::reset(*root->playerManager->team, team);
        return EventPayload();
    });
    RecordMerge::set("PushService.updateInfo.teamPlayers", [root](const Value& list) {
        Cards applied;
        for (const auto& entry : list.elements()) {
            if (auto card = root->playerManager->updateTeamPlayer(entry)) applied.push_back(std::move(card));
        }
        return EventPayload(std::move(applied));
    });
    RecordMerge::set("PushService.updateInfo.playerChips", [root](const Value& list) {
        root->playerManager->updatePlayerChips(list);
        return EventPayload();
    });
    RecordMerge::set("PushService.updateInfo.userProps", [root](const Value& list) {
        root->itemManager->updateProp(list);
        return EventPayload();
    });
    // The bag replaces its list and flies the gains itself; the proxy's own event then carries none, so
    // nothing flies twice.
    RecordMerge::set("PropService.userPropUpdated", [root](const Value& list) {
        root->itemManager->replaceAll(list);
        return EventPayload(ItemManager::Stacks{});
    });
    RecordMerge::set("CoachService.userCoachUpdated", [root](const Value& list) {
        mergeCoaches(*root, list);
        return EventPayload();
    });
    RecordMerge::set("CoachService.getCoach", [root](const Value& reply) {
        mergeCoaches(*root, reply["rsp"]["list"]);
        EventDrive::doEvent(PlayerManager::UPDATE_CURCOACH_LIST);
        return EventPayload();
    });
    RecordMerge::set("CoachService.getUsedCoach", [root](const Value& reply) {
        const Value& used = reply["rsp"]["coach"];
        if (!used.isObject()) return EventPayload();
        auto& players = *root->playerManager;
        if (players.curCoach) {
            coach::Coach::reset(*players.curCoach, used);
        } else {
            players.curCoach = coach::Coach::getData(used);
        }
        // The coaches' list may hold the coach in use as a record of its own: it reads the same figures.
        for (const auto& c : players.coachList)
            if (c && c != players.curCoach && c->coachId == players.curCoach->coachId) coach::Coach::reset(*c, used);
        EventDrive::doEvent(PlayerManager::UPDATE_CURCOACH);
        return EventPayload();
    });
    RecordMerge::set("LineupService.saveLineupAllPlayerPosition", [root](const Value& reply) {
        root->lineupManager->mergeLineups(reply["rsp"]["lineups"]);
        return EventPayload();
    });
    RecordMerge::set("LineupService.getLineup", [root](const Value& reply) {
        root->lineupManager->mergeUpgrade(reply["rsp"]["lineup"]);
        return EventPayload();
    });
    RecordMerge::set("LineupService.upgradeTactics", [root](const Value& reply) {
        root->lineupManager->mergeUpgrade(reply["rsp"]["lineup"]);
        return EventPayload();
    });
    RecordMerge::set("TeamService.updateGuideStep", [root](const Value& step) {
        root->playerManager->teamStat->guideStep = step.asInt();
        return EventPayload();
    });
    RecordMerge::set("TeamService.giftPackageUpdated", [root](const Value& pack) {
        auto& ports = root->initManager->ports;
        if (ports.packList) ports.packList().push_back(PackageCenter::getData(pack));
        return EventPayload();
    });
    RecordMerge::set("NoticeService.serverAdminMessage", [root](const Value& notice) {
        if (root->noticeManager) root->noticeManager->updateNotice(notice);
        return EventPayload();
    });
}

}  // namespace dugout
