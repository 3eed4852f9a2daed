/*
 * Sends server pushes down a connected test socket and checks which client events come out, in
 * which order and with which payload. Handlers registered in the fixture append each event to
 * shared lists, and the tests compare those lists after a delivery. Every delivery ends with an
 * answered request, so a test can assert at once, even that nothing was raised. Merge hooks, the
 * activity list and the storage hook are reached through static members, not through the fixture.
 */
#include <gtest/gtest.h>

#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "net/NetFixture.h"
#include "services/TeamService.h"

namespace dugout::test {
namespace {

// Every event the pushes may raise, recorded in order with the payload they carried.
class Pushes : public NetFixture {
protected:
    // Only the names registered here are recorded: a newly expected event must be added to this
    // list, and an unlisted one leaves no trace.
    void SetUp() override {
        start(1);
        connect();
        for (std::string_view name :
             {"EVENT_GIFTS_UPDATE", "playerManager_update_playerList", "EventFriendUpdated",
              "playerManager_update_team", "playerManager_update_teamstat", "playerManager_update_chips",
              "playerManager_update_players", "breakeggspanelupdate", "flay_prop_item", "update_userProp",
              "MATCH_GUESS_POOL_CHANG", "MATCHGUESSPOOL", "update_taskList", "equipManager_update_equipList",
              "circuitManager_updateInfo"}) {
            std::string event(name);
            EventDrive::registerEvent(name, EventHandler::bind(owner, [this, event](const EventPayload& p) {
                                          // One name and one payload are appended per event; an
                                          // event raised without payload is recorded as a null
                                          // value.
                                          raised.push_back(event);
                                          payloads.push_back(payloadAs<Value>(p));
                                      }));
        }
    }
    // Delivers a push and then a marker reply, so that everything the push raised has run.
    void deliverPush(std::string_view si, Value payload) {
        server.send(wire(push(si, std::move(payload)), type));
        NetManager::teamService->getVersion();
        Value marker = request();
        // The reply follows the push on the same connection, so once no request is pending the
        // push has been handled too. Without this wait, a case that expects no events would pass
        // before its push had arrived.
        deliver(reply(marker, Value::object()), [&] { return sm().pendingCount() == 0; });
    }

    std::shared_ptr<Object> owner = std::make_shared<Object>();
    std::vector<std::string> raised;
    // Clearing raised does not clear this list, so the indexes of the two need not match, but the
    // last entry still belongs to the latest event.
    std::vector<Value> payloads;
};

TEST_F(Pushes, EachPushRaisesItsEventsAndAPushThatLacksItsFieldsChangesNothing) {
    struct Case {
        std::string_view si;
        Value payload;
        std::vector<std::string> events;
    };
    // Team 4242 raises the list event and team 17 does not, though both bring a player list, so
    // the team id decides. The large updateInfo case names friends last yet expects its event
    // first: the order does not follow the payload as written. Its userProps and equipments add no
    // event.
    const std::vector<Case> cases = {
        {"TeamService.userTeamPlayerUpdated",
         Value::object({{"team", Value::object({{"teamId", 4242}})}, {"playerList", Value::array()}}),
         {"playerManager_update_playerList"}},
        {"TeamService.userTeamPlayerUpdated",
         Value::object({{"team", Value::object({{"teamId", 17}})}, {"playerList", Value::array()}}),
         {}},
        {"TeamService.userTeamPlayerUpdated", Value::object({{"team", Value::object({{"teamId", 4242}})}}), {}},
        {"TeamService.userTeamUpdated", Value(), {}},
        {"TeamService.userTeamUpdated", Value::object({{"grade", 3}}), {"playerManager_update_team"}},
        {"PushService.updateInfo",
         Value::object({{"friends", Value::array()}, {"returnValue", 0}}),
         {"EventFriendUpdated"}},
        {"PushService.updateInfo",
         Value::object({{"returnValue", Value::object({{"eggs", 1}})},
                        {"userProps", Value::array()},
                        {"equipments", Value::array()},
                        {"teamPlayers", Value::array()},
                        {"playerChips", Value::array()},
                        {"teamStatUpdateInfo", Value::object({{"fans", 1}})},
                        {"teamUpdateInfo", Value::object({{"fp", 10}})},
                        {"friends", Value::array()}}),
         {"EventFriendUpdated", "playerManager_update_team", "playerManager_update_teamstat",
          "playerManager_update_chips", "playerManager_update_players", "breakeggspanelupdate"}},
        {"PushService.teamPlayerUpdate",
         Value::object({{"teamUpdateInfo", Value::object({{"grade", 9}})}}),
         {"playerManager_update_team"}},
        {"PropService.userPropUpdated", Value::array(), {"flay_prop_item", "update_userProp"}},
        {"MatchGuessService.matchGuessPoolChange", 5, {"MATCH_GUESS_POOL_CHANG"}},
        {"MatchGuessService.worldCupPoolChange", 6, {"MATCHGUESSPOOL"}},
        {"MissionService.missionMsg", Value::object({{"status", 1}}), {"update_taskList"}},
        // The bag's push replaces the list whole, an empty one included; without its list it does nothing.
        {"EquipmentService.userEquipmentUpdated", Value::array(), {"equipManager_update_equipList"}},
        {"EquipmentService.userEquipmentUpdated", Value(), {}},
        {"EquipmentService.userEquipmentUpdated", Value::object({{"list", Value::array()}}), {}},
        {"TeamService.giftPackageUpdated", Value::object({{"id", 5}, {"type", 3}}), {"EVENT_GIFTS_UPDATE"}},
        {"Unknown.push", Value::object({{"a", 1}}), {}},
    };
    for (const Case& c : cases) {
        // payloads keeps growing for the check after the loop. Unknown.push raises nothing, so the
        // last payload is still the gift package's, pushed with type 3 and expected as -1. A new
        // case that raises an event must stand before the gift case.
        raised.clear();
        deliverPush(c.si, c.payload);
        EXPECT_EQ(raised, c.events) << c.si << " " << json::write(c.payload);
    }
    // The pushed gift package is one that can always be claimed, whatever type the server gave it.
    EXPECT_EQ(payloads.back()["type"].asInt(), -1);
}

TEST_F(Pushes, AMergeReceivesThePayloadAndGivesTheEventItsPayload) {
    Value merged;
    // The hook's return value steers the event: an empty EventPayload raises it without payload,
    // and EventPayload(false) holds it back.
    RecordMerge::set("TeamService.userTeamUpdated", [&](const Value& team) {
        merged = team;
        return EventPayload{};
    });
    RecordMerge::set("MissionService.missionMsg", [](const Value&) { return EventPayload(false); });
    deliverPush("TeamService.userTeamUpdated", Value::object({{"grade", 4}, {"exp", 50}}));
    EXPECT_EQ(merged["exp"].asInt(), 50);
    ASSERT_EQ(raised, std::vector<std::string>{"playerManager_update_team"});
    EXPECT_TRUE(payloads.back().isNull());

    raised.clear();
    deliverPush("MissionService.missionMsg", Value::object({{"status", 3}}));
    EXPECT_TRUE(raised.empty()) << "a mission that was not in the list raises nothing";

    // The career's stars push is raised without payload once merged, and not at all while the career has
    // no summaries to merge into.
    bool loaded = false;
    RecordMerge::set("CircuitService.circuitInfosUpdated",
                     [&](const Value&) { return loaded ? EventPayload{} : EventPayload(false); });
    const Value stars = Value::array({Value::object({{"type", 1}, {"star", 3}})});
    deliverPush("CircuitService.circuitInfosUpdated", stars);
    EXPECT_TRUE(raised.empty());
    loaded = true;
    deliverPush("CircuitService.circuitInfosUpdated", stars);
    ASSERT_EQ(raised, std::vector<std::string>{"circuitManager_updateInfo"});
    EXPECT_TRUE(payloads.back().isNull());
}

TEST_F(Pushes, AnActivityConfigurationReplacesItsEntryInPlaceOrIsAppended) {
    auto activity = [](int code, std::string cron = "0 0 8 * * ?") {
        return Value::object({{"openActivity", code}, {"startTime", cron}, {"endTime", cron}});
    };
    // The list starts with codes 3 and 8. Pushing 3 replaces entry 0, 11 is appended, 12 is
    // dropped because its cron has five fields instead of six, and the empty object changes
    // nothing, which leaves 3, 8 and 11.
    ActivityConfigCofObj::receiveLogin(ActivityConfig::getList(Value::array({activity(3), activity(8)}), 0));
    Value on = activity(3);
    on.set("activating", true);
    deliverPush("ActivityService.activityConfigUpdated", on);
    deliverPush("ActivityService.activityConfigUpdated", activity(11));
    deliverPush("ActivityService.activityConfigUpdated", activity(12, "0 0 8 * *"));  // a bad cron: left out
    deliverPush("ActivityService.activityConfigUpdated", Value::object());
    ASSERT_EQ(ActivityConfigCofObj::dataHash.size(), 3u);
    EXPECT_EQ(ActivityConfigCofObj::dataHash[0]->openActivity, 3);
    EXPECT_TRUE(ActivityConfigCofObj::dataHash[0]->activating);
    EXPECT_EQ(ActivityConfigCofObj::dataHash[2]->openActivity, 11);
    // Empties the static list so that later tests do not meet these entries.
    ActivityConfigCofObj::receiveLogin({});
}

TEST_F(Pushes, TheMaintenancePushesClearLocalStorage) {
    int cleared = 0;
    // A counter takes the place of any deletion. It refers to a local variable, so the hook is
    // unset before the test returns.
    TeamService::clearSharedStorage = [&] { ++cleared; };
    deliverPush("ControlService.clearCache", Value());
    EXPECT_EQ(cleared, 1);
    TeamService::clearSharedStorage = nullptr;
}

}  // namespace
}  // namespace dugout::test
