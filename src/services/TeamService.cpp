/*
 * Sends the club's requests and takes in the server's pushes. Most requests only pack their
 * arguments and pass the callbacks to invoke; updateGuideStep also changes a record before
 * sending, and viewTeamPlayer merges its reply. registerPushes ties service ids to handlers, which
 * check the payload's shape and hand it to RecordMerge: raise where an event must follow, apply
 * where none is raised here. Activity settings and the clearing of storage bypass the merges.
 * teamGains compares a push with the old record, so it has to run before that record is refreshed.
 */
#include "services/TeamService.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "services/RecordMerge.h"

namespace dugout {

void TeamService::getTeams(Reply success) {
    invoke("TeamService.getTeams", Value::object(), std::move(success));
}

void TeamService::createTeam(const Value& teamName, const Value& lineupId, const Value& gameVersion, Reply success) {
    invoke("TeamService.createTeam",
           Value::object({{"teamName", teamName}, {"gameVersion", gameVersion}, {"lineupId", lineupId}}),
           std::move(success));
}

void TeamService::teamLogin(const Value& pf, const Value& teamId, const Value& gameVersion, const Value& uuid,
                            Reply success) {
    invoke("TeamService.teamLogin",
           Value::object({{"teamId", teamId}, {"gameVersion", gameVersion}, {"pf", pf}, {"uuid", uuid}}),
           std::move(success));
}

void TeamService::heartbeat(Reply onHeartBeatData) {
    invoke("TeamService.heartbeat", Value::object(), std::move(onHeartBeatData));
}

void TeamService::getUserTeam() {
    // The server keeps the club current by push, so this answer to an error code needs no request.
}

void TeamService::viewTeam(const Value& teamId, Reply success) {
    invoke("TeamService.viewTeam", Value::object({{"teamId", teamId}}), std::move(success));
}

// The lambda picks the bare player list out of the reply, so this path feeds its merge and event
// with the same kind of value as the squad push, which raises the same event. The caller's
// callback goes into mergedReply and not straight to invoke.
void TeamService::viewTeamPlayer(const Value& teamId, Reply callBack) {
    invoke("TeamService.viewTeamPlayer", Value::object({{"teamId", teamId}}),
           mergedReply("TeamService.viewTeamPlayer", "playerManager_update_playerList", std::move(callBack),
                       [](const Value& m) { return m["rsp"]["teamPlayerInfo"]["playerList"]; }));
}

void TeamService::getTeamById(const Value& teamId, Reply success) {
    invoke("TeamService.getTeamById", Value::object({{"teamId", teamId}}), std::move(success));
}

void TeamService::changeTeamLogo(const Value& logoId, Reply success) {
    invoke("TeamService.changeTeamLogo", Value::object({{"logoId", logoId}}), std::move(success));
}

void TeamService::checkTeamName(const Value& teamName, Reply success) {
    invoke("TeamService.checkTeamName", Value::object({{"teamName", teamName}}), std::move(success));
}

void TeamService::updateGuideStep(const Value& step, Reply success) {
    // The merge runs before the request, so code that reads the step right after this call sees
    // the new one. Its result is dropped, which means no event goes out from here. The mark
    // doesn't wait for the server's answer.
    RecordMerge::apply("TeamService.updateGuideStep", step);
    invoke("TeamService.updateGuideStep", Value::object({{"step", step}}), std::move(success));
}

void TeamService::getVersion(Reply success) {
    invoke("TeamService.getVersion", Value::object(), std::move(success));
}

void TeamService::fillFullPower(Reply success) {
    invoke("TeamService.fillFullPower", Value::object(), std::move(success));
}

void TeamService::fillFullEnergy(Reply success) {
    invoke("TeamService.fillFullEnergy", Value::object(), std::move(success));
}

void TeamService::fillCircuitFBCount(Reply success) {
    invoke("TeamService.fillCircuitFBCount", Value::object(), std::move(success));
}

void TeamService::fillFullPracticetGameCount(Reply success) {
    invoke("TeamService.fillFullPracticetGameCount", Value::object(), std::move(success));
}

void TeamService::addSelfSalary(Reply success) {
    invoke("TeamService.addSelfSalary", Value::object(), std::move(success));
}

// The number travels under the name count, not num.
void TeamService::expandSubstitute(const Value& num, const Value& type, Reply success) {
    invoke("TeamService.expandSubstitute", Value::object({{"count", num}, {"type", type}}), std::move(success));
}

void TeamService::receivePackageCenterAward(const Value& id, const Value& codekey, Reply success, Reply error) {
    invoke("TeamService.receivePackageCenterAward", Value::object({{"id", id}, {"codekey", codekey}}),
           std::move(success), std::move(error));
}

void TeamService::receiveGiftPackageAward(const Value& id, Reply success) {
    invoke("TeamService.receiveGiftPackageAward", Value::object({{"id", id}}), std::move(success));
}

void TeamService::exchangeItem(const Value& key, Reply success) {
    invoke("TeamService.exchangeItem", Value::object({{"key", key}}), std::move(success));
}

void TeamService::installSuccess(Reply success) {
    invoke("TeamService.installSuccess", Value::object(), std::move(success));
}

void TeamService::receiveInstallAward(Reply success) {
    invoke("TeamService.receiveInstallAward", Value::object(), std::move(success));
}

void TeamService::getTalloAward(const Value& code, Reply success) {
    invoke("TeamService.getTalloAward", Value::object({{"code", code}}), std::move(success));
}

void TeamService::receiveOrderUserAward(Reply success, Reply errorfun) {
    invoke("TeamService.receiveOrderUserAward", Value::object(), std::move(success), std::move(errorfun));
}

void TeamService::getBrioNickName(Reply success, Reply errorfun) {
    invoke("TeamService.getBrioNickName", Value::object(), std::move(success), std::move(errorfun));
}

// Names the own club through withTeamId, where the neighbouring requests send an empty object.
void TeamService::getCountDownReward(Reply success, Reply errorfun) {
    invoke("TeamService.getCountDownReward", withTeamId(), std::move(success), std::move(errorfun));
}

void TeamService::queryPlayerRank(Reply success) {
    invoke("TeamService.queryPlayerRank", Value::object(), std::move(success));
}

void TeamService::exchangeBattleBossChanceNum(const Value& num, Reply success) {
    invoke("TeamService.exchangeBattleBossChanceNum", Value::object({{"num", num}}), std::move(success));
}

void TeamService::resetBattleBossCDSeconds(Reply success) {
    invoke("TeamService.resetBattleBossCDSeconds", Value::object(), std::move(success));
}

// Handlers are found by the exact service id, so these texts must match what the server sends.
// Pushes that need no action are tied to empty handlers here too.
void TeamService::registerPushes() {
    onPush("TeamService.userTeamUpdated", &TeamService::onUserTeamUpdated);
    onPush("TeamService.userTeamStatUpdated", &TeamService::onUserTeamStatUpdated);
    onPush("TeamService.getPlayerByExchange", &TeamService::onTeamPlayerPush);
    onPush("TeamService.userTeamPlayerUpdated", &TeamService::onUserTeamPlayersUpdated);
    onPush("PushService.teamPlayerUpdate", &TeamService::updatePlayer);
    onPush("PushService.updateInfo", &TeamService::updateInfo);
    onPush("TeamService.sendTipMsg", &TeamService::updateGameTip);
    onPush("ActivityService.activityConfigUpdated", &TeamService::updateActivityConfig);
    onPush("TeamService.giftPackageUpdated", &TeamService::addGiftsPack);
    onPush("ControlService.clearCache", &TeamService::clearCache);
    onPush("ControlService.clearUser", &TeamService::clearUser);
}

namespace {

// True for an object with at least one field. Null, lists, plain values and {} are turned away, so
// a push without content neither reaches a merge nor raises an event.
bool isRecord(const Value& v) {
    return v.isObject() && !v.empty();
}

// The team update: the merge works out the fly-in gains and the level-up against the record as it was,
// then refreshes the record.
void teamUpdate(const Value& team) {
    // The check sits here because two pushes end in this function, userTeamUpdated and the team
    // part of updateInfo, and the latter only tests that the field is not null.
    if (!isRecord(team)) return;
    RecordMerge::raise("TeamService.userTeamUpdated", "playerManager_update_team", team);
}

// Present means not null: an empty list still counts.
bool present(const Value& payload, std::string_view field) {
    return payload.has(field) && !payload[field].isNull();
}

}  // namespace

void TeamService::onUserTeamUpdated(const Value& message) {
    teamUpdate(message["payload"]);
}

// Replaces nothing when the statistics are missing or empty: the handler returns before the merge
// and the event.
void TeamService::onUserTeamStatUpdated(const Value& message) {
    const Value& stat = message["payload"];
    if (!isRecord(stat)) return;
    RecordMerge::raise("TeamService.userTeamStatUpdated", "playerManager_update_teamstat", stat);
}

void TeamService::onTeamPlayerPush(const Value& /*message*/) {
    // The exchanged player arrives through the squad pushes; this one only announces it.
}

void TeamService::onUserTeamPlayersUpdated(const Value& message) {
    const Value& payload = message["payload"];
    // Both parts are needed: the team says whose squad this is, and the list is what gets merged.
    // An empty list passes, so a push can report a squad without players.
    if (!payload["team"].isObject() || !payload["playerList"].isArray()) return;
    // The push may concern another club. Without this test its players would be merged into the
    // own squad.
    if (payload["team"]["teamId"].asInt64() != teamId()) return;
    // Only the list goes on; the team object has done its work as the address and its other fields
    // are not used.
    RecordMerge::raise("TeamService.userTeamPlayerUpdated", "playerManager_update_playerList", payload["playerList"]);
}

// The two parts are independent, and either may be missing. Players are merged before the team, so
// whoever listens to the team event finds the squad already updated.
void TeamService::updatePlayer(const Value& message) {
    const Value& payload = message["payload"];
    // Each entry raises its own player event from the squad's merge.
    if (payload["teamPlayers"].isArray())
        RecordMerge::apply("PushService.teamPlayerUpdate.teamPlayers", payload["teamPlayers"]);
    // Copied field by field: no fly-in and no level-up for this path.
    if (isRecord(payload["teamUpdateInfo"]))
        RecordMerge::raise("PushService.teamPlayerUpdate.teamUpdateInfo", "playerManager_update_team",
                           payload["teamUpdateInfo"]);
}

// One push can carry several kinds of change, and each part present is handled by itself, in this
// fixed order. A missing part is skipped without stopping the rest. The return value comes last,
// so listeners to its event see the records after the merges.
void TeamService::updateInfo(const Value& message) {
    const Value& p = message["payload"];
    if (present(p, "friends")) RecordMerge::raise("PushService.updateInfo.friends", "EventFriendUpdated", p["friends"]);
    if (present(p, "teamUpdateInfo")) teamUpdate(p["teamUpdateInfo"]);
    // Stricter than the lists around it: an empty object is skipped here, while an empty friends
    // list still goes to its merge and raises the event.
    if (isRecord(p["teamStatUpdateInfo"]))
        RecordMerge::raise("PushService.updateInfo.teamStatUpdateInfo", "playerManager_update_teamstat",
                           p["teamStatUpdateInfo"]);
    if (present(p, "playerChips"))
        RecordMerge::raise("PushService.updateInfo.playerChips", "playerManager_update_chips", p["playerChips"]);
    // The merge returns the records it could apply; the event goes out even when none could.
    if (present(p, "teamPlayers"))
        RecordMerge::raise("PushService.updateInfo.teamPlayers", "playerManager_update_players", p["teamPlayers"]);
    // Equipment and props use apply, so this handler raises no event for them and drops what the
    // merges return.
    if (present(p, "equipments")) RecordMerge::apply("PushService.updateInfo.equipments", p["equipments"]);
    if (present(p, "userProps")) RecordMerge::apply("PushService.updateInfo.userProps", p["userProps"]);
    const Value& rv = p["returnValue"];
    // Null, 0, false and an empty text count as no value. Anything else raises the event, so 3
    // does, and so do the text "0" and an empty list or object.
    bool truthy = !rv.isNull() && !(rv.isNumber() && rv.asNumber() == 0) && !(rv.isBool() && !rv.asBool()) &&
                  !(rv.isString() && rv.stringRef().empty());
    if (truthy) EventDrive::doEvent("breakeggspanelupdate", rv);
}

void TeamService::updateGameTip(const Value& /*message*/) {
    // Server tips are not shown in this client.
}

void TeamService::updateActivityConfig(const Value& message) {
    const Value& payload = message["payload"];
    // The activity number is needed both to build the record and to name it in the warning below,
    // so a payload without it is dropped silently.
    if (!isRecord(payload) || !payload.has("openActivity")) return;
    // The record is built against the server's time, not the device clock, which a player can set
    // at will.
    auto record = ActivityConfig::getData(payload, Core::getServerTime());
    // A payload that gives no record is logged and left out, so the settings held so far stay as
    // they are.
    if (!record) {
        log::warn("activity", "activity {} left out: {}", payload["openActivity"].asInt(), record.error);
        return;
    }
    ActivityConfigCofObj::updateActivity(record.value);
}

void TeamService::addGiftsPack(const Value& message) {
    if (!isRecord(message["payload"])) return;
    // A copy, because the message is read-only here and the type has to be changed before the
    // merge sees the pack.
    Value pack = message["payload"];
    // Overwrites whatever type the server sent.
    pack.set("type", PackageCenter::SERVER_PUSH);  // a pushed package can always be claimed
    RecordMerge::raise("TeamService.giftPackageUpdated", "EVENT_GIFTS_UPDATE", pack);
}

void TeamService::clearCache(const Value& /*message*/) {
    // The hook is empty until the owner of the local settings fills it, and calling an empty
    // std::function throws.
    if (clearSharedStorage) clearSharedStorage();
}

// Takes the directory from the configuration and never from the message, so a push can't choose
// what is deleted.
void TeamService::clearUser(const Value& /*message*/) {
    clearStorageDirectory(Config::storageDirectory());
}

// Works from its arguments alone and changes no record. Pass the team as it was: after a refresh
// both grades would be equal and the gains would come out as 0.
TeamService::TeamGains TeamService::teamGains(const Value& before, const Value& pushed, int flyType) {
    TeamGains g;
    g.levelUp = pushed.has("grade") && pushed["grade"].asInt() > before["grade"].asInt();
    if (g.levelUp) g.oldTotalSalaryCap = before["totalSalaryCap"].asInt();
    // The level-up is settled before this point, so other fly types still report it, with the
    // amounts left at 0.
    if (flyType != FLY_TYPE_GAINS) return g;
    g.flies = true;
    // The difference may be negative: fp going from 500 to 300 gives -200. Fields missing from the
    // push give 0, not minus the old amount.
    auto gain = [&](std::string_view field, int base) { return pushed.has(field) ? pushed[field].asInt() - base : 0; };
    // Across a level-up the experience is the rest of the old level plus what the new one has so far.
    int expBase = g.levelUp ? before["exp"].asInt() - before["maxExp"].asInt() : before["exp"].asInt();
    // With 80 of 100 experience before a level-up and 30 after it, the base is 80 - 100 = -20 and
    // the gain 30 + 20 = 50: 20 to fill the old level and 30 in the new one. Without a level-up,
    // 80 to 95 gives 15.
    g.expNum = gain("exp", expBase);
    g.moneyNum = gain("fp", before["fp"].asInt());
    g.cashNum = gain("fk", before["fk"].asInt());
    // When the old record lacks the field there is nothing to compare with. The gain is then 0, so
    // a first push of 40 points doesn't fly in as 40 newly won. The next two follow the same rule.
    g.trainNum = before.has("trainPoint") ? gain("trainPoint", before["trainPoint"].asInt()) : 0;
    g.tacticNum = before.has("tacticalIntegral") ? gain("tacticalIntegral", before["tacticalIntegral"].asInt()) : 0;
    g.prestigeNum = before.has("prestige") ? gain("prestige", before["prestige"].asInt()) : 0;
    return g;
}

bool TeamService::clearStorageDirectory(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    // The calls below that take this code report failure through it instead of throwing, so a
    // directory that can't be read ends in false.
    std::error_code ec;
    // Only the game's own directory, never what a link points at: the server must not reach further.
    if (dir.empty() || !fs::is_directory(fs::symlink_status(dir, ec))) return false;
    bool all = true;
    // increment(ec) stands in for ++, which could throw halfway through. A failed step sets ec and
    // ends the loop.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // removeTree stands left of && so that it runs for every entry reached, even after one has
        // failed. Swapped, the first failure would keep the remaining entries from being tried.
        all = files::removeTree(it->path()) && all;
    }
    // True needs both: no entry failed and the listing ran to its end. An empty directory gives
    // true, and the directory itself stays.
    return all && !ec;
}

}  // namespace dugout
