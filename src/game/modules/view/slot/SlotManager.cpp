/*
 * Turns the slot service's replies into the state the slot screens read, and opens or refreshes
 * those screens once a reply is stored. getGameInfo comes first, since it sets the currentGameId
 * that the later pool and entry requests send. New pool and log figures reach an open main screen
 * through TEAM_LOG_INFO_CHANGED, while the club's entries are stored before the machine screen is
 * opened. Without a slot service the requests do nothing.
 */
#include "game/modules/view/slot/SlotManager.h"

#include <algorithm>
#include <limits>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "net/ServiceManager.h"
#include "services/SlotService.h"

namespace dugout {

std::int64_t SlotManager::startMs(const Value& schedule) {
    // The clamp has to come before the multiplication, since signed overflow is undefined:
    // 1700000000 becomes 1700000000000, while anything above 9223372036854775 is held at that many
    // seconds.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
    return std::clamp(schedule["quizStartTime"].asInt64(), -kLimit, kLimit) * 1000;
}

std::string SlotManager::logoUrl(const Value& teamId) {
    return PictureName::url(PictureName::crest(teamId));
}

bool SlotManager::applyGameInfo(const Value& rsp) {
    const Value& schedule = rsp["scheduleInfo"];
    // Returns before anything is written, so a reply without a game leaves the previous game, pool
    // and result in place.
    if (!schedule["currentSchedule"].isObject()) return false;
    currentSchedule = schedule["currentSchedule"];
    currentGameId = currentSchedule["id"].asInt();
    teamLogInfo = rsp["teamLogInfo"];
    // Becomes null when the reply has no result, so that an earlier one does not linger.
    quizLastResult =
        schedule.has("quizLastResult") && schedule["quizLastResult"].isObject() ? schedule["quizLastResult"] : Value();
    return true;
}

void SlotManager::getGameInfo(std::function<void()> failed) {
    if (!NetManager::slotSrrvice) return;
    auto onReply = ServiceManager::Reply::bind(this, [this](const Value& reply) {
        auto& vm = gm.viewManager;
        if (!vm) return;
        if (applyGameInfo(reply["rsp"])) {
            if (vm->isOpenView(UIType::SLOT_MAIN_INFO)) {
                // Back from the machine: the main screen beneath shows what was read, in place.
                vm->closeView(UIType::SLOT_MACHINE);
                EventDrive::doEvent(TEAM_LOG_INFO_CHANGED, teamLogInfo);
            } else {
                vm->openView(UIType::SLOT_MAIN_INFO);
            }
        } else if (vm->isOpenView(UIType::SLOT_MACHINE)) {
            // No game any more: the machine has nothing to go back to.
            vm->openView(UIType::ACTIVITY_CENTER);
        }
    });
    ServiceManager::Reply onError;
    // The handler is built only when the caller passed `failed`; otherwise an empty Reply goes to
    // the service.
    if (failed) {
        onError = ServiceManager::Reply::bind(this, [failed = std::move(failed)](const Value& message) {
            NetManager::globalExceptionHandler(message);
            failed();
        });
    }
    NetManager::slotSrrvice->getGameInfo(std::move(onReply), std::move(onError));
}

void SlotManager::getSlotMainInfo() {
    if (!NetManager::slotSrrvice) return;
    NetManager::slotSrrvice->getSlotInfo(Value(currentGameId),
                                         ServiceManager::Reply::bind(this, [this](const Value& r) {
                                             teamLogInfo = r["rsp"]["teamLogInfo"];
                                             EventDrive::doEvent(TEAM_LOG_INFO_CHANGED, teamLogInfo);
                                         }));
}

void SlotManager::getMyBetInfo() {
    if (!NetManager::slotSrrvice) return;
    NetManager::slotSrrvice->getMyBetInfo(Value(currentGameId),
                                          ServiceManager::Reply::bind(this, [this](const Value& r) {
                                              myBetInfo = r["rsp"];
                                              if (gm.viewManager) gm.viewManager->openView(UIType::SLOT_MACHINE, false);
                                          }));
}

// The pointer leads into myBetInfo, so it has to be fetched again after a reply or a merge
// replaces the list.
const Value* SlotManager::getMyBetInfoList() const {
    const Value& list = myBetInfo["quizTeamList"];
    return list.isArray() ? &list : nullptr;
}

// Builds a new array and leaves the given list alone. A list of 1:0 and 2:1 merged with a new 2:1
// gives the new 2:1, then 1:0. The new entry's num is taken as it comes, not added to the old one.
Value SlotManager::mergeEntry(const Value& list, const Value& info) {
    Value merged = Value::array({info});
    bool replaced = false;
    for (const auto& e : list.elements()) {
        // Only the first entry of the same score is dropped; `replaced` lets a further one
        // through.
        if (!replaced && e["homeScore"].asInt() == info["homeScore"].asInt() &&
            e["awayScore"].asInt() == info["awayScore"].asInt()) {
            replaced = true;
            continue;
        }
        merged.push(e);
    }
    return merged;
}

const Value& SlotManager::refleshBetInfo(const Value& info) {
    myBetInfo.set("quizTeamList", mergeEntry(myBetInfo["quizTeamList"], info));
    return myBetInfo["quizTeamList"];
}

}  // namespace dugout
