/*
 * Logs a client in, then sends it one server push after another from a table and checks what each
 * leaves behind. A row joins a service id, a function that writes the JSON body, the event to wait
 * for and a predicate over the managers. The ids in the bodies are read from the records the game
 * holds after login, so a push refers to things the club owns. All rows run in one session, in
 * table order, so what one push changed is still there for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/manager/ChatManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "platform/core/Object.h"

namespace dugout {
namespace {

// The club and one of the props and pieces of equipment that the catalogue has pictures for.
struct Ids {
    // Filled by position further down, and all four are ints, so a change of order here would
    // compile and put wrong ids into the bodies.
    int teamId = 0, propId = 0, equipmentId = 0, equipmentType = 0;
};

// `payload` is a function because the table is written before the ids are read; `merged` is called
// only after the push.
struct PushCase {
    std::string serviceId;
    std::function<std::string(const Ids&)> payload;
    std::string event;
    std::function<bool(GameManager&)> merged;
};

// Puts one number, unquoted, between two pieces of JSON: `{"teamId": `, 7 and `, "fp": 123456}`
// give `{"teamId": 7, "fp": 123456}`. Bodies with several numbers chain calls with `+`, leaving
// `after` empty where the next piece follows.
std::string with(const char* before, int value, const char* after) {
    return before + std::to_string(value) + after;
}

// Each push from the server lands in the club's records and then tells the screens through its event.
TEST_F(Journey, PushesOfTheClubMergeIntoTheRecordsAndRaiseTheirEvents) {
    enterGame("veteran");
    const PushCase cases[] = {
        {"TeamService.userTeamUpdated",
         [](const Ids& i) { return with(R"({"teamId": )", i.teamId, R"(, "fp": 123456})"); },
         "playerManager_update_team", [](GameManager& gm) { return gm.playerManager->team->fp == 123456; }},
        {"PushService.updateInfo", [](const Ids&) { return std::string(R"({"teamStatUpdateInfo": {"power": 7}})"); },
         "playerManager_update_teamstat", [](GameManager& gm) { return gm.playerManager->teamStat->power == 7; }},
        {"PropService.userPropUpdated",
         [](const Ids& i) {
             return with(R"([{"id": )", i.propId, "") + with(R"(, "propId": )", i.propId, "") +
                    with(R"(, "teamId": )", i.teamId, R"(, "count": 99}])");
         },
         "update_userProp",
         [](GameManager& gm) {
             // The list must hold exactly one prop afterwards, so a merge that appended a second
             // entry instead of updating the first fails here.
             return gm.itemManager->userPropList.size() == 1 && gm.itemManager->userPropList[0]->count == 99;
         }},
        {"PushService.updateInfo",
         [](const Ids& i) {
             // Goes to the same service id as the team statistics above; only the key in the body,
             // `equipments`, tells the two apart.
             return with(R"({"equipments": [{"updateType": 1, "id": 990001, "equipmentId": )", i.equipmentId, "") +
                    with(R"(, "type": )", i.equipmentType, R"(, "quality": 2)") +
                    with(R"(, "teamId": )", i.teamId, R"(, "playerId": 0, "level": 1}]})");
         },
         "flay_equip_item",
         [](GameManager& gm) {
             for (const auto& piece : gm.equipManager->userEquipmentList)
                 if (piece->id == 990001) return true;
             return false;
         }},
        {"CoachService.userCoachUpdated",
         [](const Ids& i) { return with(R"([{"coachId": 5, "status": 0, "grade": 4, "teamId": )", i.teamId, "}]"); },
         "playerManager_update_coachList",
         [](GameManager& gm) {
             for (const auto& c : gm.playerManager->coachList)
                 if (c->coachId == 5 && c->grade == 4) return true;
             return false;
         }},
        {"CircuitService.circuitInfosUpdated", [](const Ids&) { return std::string(R"([{"type": 1, "star": 151}])"); },
         "circuitManager_updateInfo",
         [](GameManager& gm) {
             auto& infos = gm.circuitManager->circuitInfos;
             // The order matters: `infos` is tested before it is dereferenced, and `at(1)` is
             // reached only once key 1 is known to exist.
             return infos && infos->count(1) && infos->at(1).star == 151;
         }},
        {"MissionService.missionMsg",
         [](const Ids& i) {
             return with(R"({"id": 880001, "teamId": )", i.teamId,
                         R"(, "missionDefineId": 3003, "missionCategory": 3, "status": 2, "progress": 5})");
         },
         "update_taskList",
         [](GameManager& gm) {
             // Matches on `missionDefineId` and `status` together, not on the pushed `id`, so a
             // mission 3003 in another status does not count.
             for (const auto& m : gm.taskManager->missionlist)
                 if (m.missionDefineId == 3003 && m.status == 2) return true;
             return false;
         }},
        {"ChatService.chat",
         [](const Ids&) {
             return std::string(R"({"channel": 1, "content": "今晚有球赛吗", "userTeamName": "蓝湾猎鹰"})");
         },
         "UPDATE_NEW_CHAT_MESSAGE",
         [](GameManager& gm) {
             // Looks at the newest message only; the emptiness test must come first, since
             // `back()` needs an element.
             return !gm.chatManager->chatList.empty() && gm.chatManager->chatList.back().content == "今晚有球赛吗";
         }},
    };
    auto owner = std::make_shared<Object>();
    // These asserts end the test before `[0]` below could read from an empty list.
    ASSERT_FALSE(gm().itemManager->userPropList.empty());
    ASSERT_FALSE(gm().equipManager->userEquipmentList.empty());
    const int equipmentId = gm().equipManager->userEquipmentList[0]->equipmentId;
    // `at` throws on a missing key, so a piece unknown to the catalogue is reported here as a
    // plain failure.
    ASSERT_TRUE(EquipCofObj::dataHash.count(equipmentId));
    const Ids ids{gm().playerManager->team->teamId, gm().itemManager->userPropList[0]->propId, equipmentId,
                  EquipCofObj::dataHash.at(equipmentId)->type};
    for (const PushCase& c : cases) {
        int raised = 0;
        EventHandler counter = EventHandler::bind(owner, [&raised](const EventPayload&) { ++raised; });
        // Registered before the push, so that an event raised while it is being delivered is
        // counted too.
        EventDrive::registerEvent(c.event, counter);
        ASSERT_EQ(sandbox().push(c.serviceId, c.payload(ids), "veteran"), 1) << c.serviceId;
        // One raise is enough and repeats do no harm. Being an EXPECT, a timeout still lets the
        // merge be checked, which shows whether the event, the record or both went missing.
        EXPECT_TRUE(advanceUntil([&] { return raised > 0; }, 5)) << c.serviceId << " raised no " << c.event;
        EXPECT_TRUE(c.merged(gm())) << c.serviceId << " did not merge";
        // The handler holds a reference to `raised`, which ends with this pass of the loop, so it
        // must not stay registered into the next.
        EventDrive::removeEvent(c.event, counter);
        advance(0.5);  // let a fly-in that the push started come down before the next
        if (gm().flyManager) gm().flyManager->tap();
    }
}

}  // namespace
}  // namespace dugout
