/*
 * Keeps settings as key and value pairs in one process-wide store behind typed accessors. Getters
 * supply the default for an absent key, and setters go through put, which also decides whether the
 * store is written to the device at once. Before open() the store lives in memory and flushing
 * does nothing. open() replaces that store, so it has to run before the first setting that should
 * last. Per-team and per-server entries differ only in the key built for them.
 */
#include "game/utils/LocalStorage.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "game/core/Config.h"
#include "platform/core/Log.h"
#include "platform/data/Value.h"
#include "platform/io/KeyValueStore.h"

namespace dugout {
namespace {

// kv is filled from the start, so the accessors need no null test. The empty path stands for a
// store without a file, and onDevice turns true only in open().
struct Store {
    std::unique_ptr<KeyValueStore> kv = std::make_unique<KeyValueStore>(std::filesystem::path{});
    bool onDevice = false;
};

// Created on first use, so that accessors also work when called during static initialisation.
Store& store() {
    static Store s;
    return s;
}

void flushIfOnDevice() {
    // A failed write is only logged. The setter does not report it, and the new value is already
    // set in memory.
    if (store().onDevice && !store().kv->flush()) log::warn("LocalStorage", "the settings could not be written");
}

// With flush false the value waits in memory until another setter flushes, because a flush writes
// the whole store.
void put(const std::string& key, Value value, bool flush) {
    store().kv->set(key, std::move(value));
    if (flush) flushIfOnDevice();
}

// The reference must not be kept across open() or an in-memory clearShared(), since both destroy
// the store it came from.
const Value& get(const std::string& key) {
    return store().kv->get(key);
}

// The value counts as absent when it is false in the loose sense: missing, empty text, 0 or false.
bool isFalsy(const Value& v) {
    if (v.isNull()) return true;
    if (v.isString()) return v.asString().empty();
    if (v.isNumber()) return v.asNumber() == 0;
    if (v.isBool()) return !v.asBool();
    return false;
}

std::string textOr(const std::string& key, std::string fallback) {
    const Value& v = get(key);
    // A stored empty text counts as absent, so it yields the fallback too.
    return isFalsy(v) ? fallback : v.asString();
}

// Only a missing key gives the fallback. isFalsy would be wrong here: a stored false would turn
// back into true wherever the fallback is true, as in sysmsgOpen and getisActive.
bool flagOr(const std::string& key, bool fallback) {
    const Value& v = get(key);
    return v.isNull() ? fallback : v.asBool();
}

}  // namespace

void LocalStorage::open(const std::filesystem::path& folder, const std::string& appId) {
    std::string name = appId.empty() ? std::string("settings") : appId;
    // The new store takes the place of the in-memory one, and values set before this call are not
    // carried over. An appId of "abc" gives the file abc.json in the folder.
    store().kv = std::make_unique<KeyValueStore>(folder / (name + ".json"));
    store().onDevice = true;
}

KeyValueStore& LocalStorage::sharedObject() {
    // The reference is valid until open() or an in-memory clearShared() replaces the store.
    // Changes made through it bypass put, so they need a flushAll() to be written at once.
    return *store().kv;
}

std::optional<std::string> LocalStorage::serverId() {
    const Value& v = get("serverId");
    if (isFalsy(v)) return std::nullopt;
    return v.asString();
}
void LocalStorage::setServerId(const std::string& id) {
    put("serverId", id, true);
}

std::string LocalStorage::userName() {
    return textOr("userName", "");
}
void LocalStorage::setUserName(const std::string& name) {
    put("userName", name, true);
}

std::string LocalStorage::version() {
    return textOr("version", "");
}
void LocalStorage::setVersion(const std::string& v) {
    put("version", v, true);
}

std::string LocalStorage::version_timestamp() {
    // The fallback is a complete version text, so callers get something to compare even when
    // nothing was stored.
    return textOr("version_timestamp", "0.0.0");
}
void LocalStorage::setVersion_timestamp(const std::string& v) {
    put("version_timestamp", v, true);
}

bool LocalStorage::soundEffOpen() {
    return !get("soundEffOpen").asBool();
}
void LocalStorage::setSoundEffOpen(bool on) {
    // Negated here and again in the getter; both must change together, or switches already stored
    // would flip. soundBgOpen follows the same scheme.
    put("soundEffOpen", !on, true);
}
bool LocalStorage::soundBgOpen() {
    return !get("soundBgOpen").asBool();
}
void LocalStorage::setSoundBgOpen(bool on) {
    put("soundBgOpen", !on, true);
}

bool LocalStorage::sysmsgOpen() {
    // Unlike the sound switches this one is stored as it is, so the default of on has to come from
    // the fallback.
    return flagOr("sysmsgOpen", true);
}
void LocalStorage::setSysmsgOpen(bool on) {
    put("sysmsgOpen", on, true);
}

const Value& LocalStorage::accountArr() {
    return get("accountArr");
}
void LocalStorage::setAccountArr(Value list) {
    put("accountArr", std::move(list), true);
}

std::vector<int> LocalStorage::complete_guide(const std::string& teamName) {
    std::vector<int> groups;
    std::string text = get("complete_guide_" + teamName).asString();
    // Without this test an empty text would pass through the loop once and give a group 0 that was
    // never stored.
    if (text.empty()) return groups;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find gives npos after the last comma, and min turns that into the end of the text. For
        // "3,5" the pieces are 0 to 1 and 2 to 3; start then becomes 4, which is past size 3, and
        // the loop ends.
        std::size_t end = std::min(text.find(',', start), text.size());
        groups.push_back(std::atoi(text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return groups;
}
void LocalStorage::setComplete_guide(const std::string& teamName, const std::vector<int>& groups) {
    std::string text;
    // The comma goes before every group but the first, so {3, 5} becomes "3,5" with no trailing
    // comma, which the reader would take as an extra 0. An empty list becomes an empty text and
    // reads back as empty.
    for (std::size_t i = 0; i < groups.size(); ++i) text += (i ? "," : "") + std::to_string(groups[i]);
    put("complete_guide_" + teamName, text, true);
}

bool LocalStorage::getPlayerTrainingHasPrompt(long long teamId) {
    return flagOr("PlayerTrainingHasPrompt" + std::to_string(teamId), false);
}
void LocalStorage::setPlayerTrainingHasPrompt(long long teamId) {
    // There is no way to set this back to false except by clearing the store. If the program ends
    // before a flush, the flag is lost and reads as false at the next start.
    put("PlayerTrainingHasPrompt" + std::to_string(teamId), true, false);
}
bool LocalStorage::getPlayerBreakHasPrompt(long long teamId) {
    return flagOr("PlayerBreakHasPrompt" + std::to_string(teamId), false);
}
void LocalStorage::setPlayerBreakHasPrompt(long long teamId) {
    put("PlayerBreakHasPrompt" + std::to_string(teamId), true, false);
}

namespace {
// The game version is part of the key, so a new version finds no entry and getisActive answers
// true again.
std::string activeKey(const std::string& serverId, long long teamId) {
    return serverId + std::to_string(teamId) + Config::gameVersion + "_isActive";
}
}  // namespace

bool LocalStorage::getisActive(const std::string& serverId, long long teamId) {
    return flagOr(activeKey(serverId, teamId), true);
}
void LocalStorage::setisActive(const std::string& serverId, long long teamId) {
    // Stores false, because the absent key already means true.
    put(activeKey(serverId, teamId), false, true);
}

int LocalStorage::getWorldCupNameInfo(long long teamId) {
    const Value& v = get("worldCup" + std::to_string(teamId));
    // A stored 0 also gives -1, because isFalsy treats it as missing.
    return isFalsy(v) ? -1 : v.asInt();
}
void LocalStorage::setWorldCupNameInfo(long long teamId, int winNum) {
    put("worldCup" + std::to_string(teamId), Value(static_cast<double>(winNum)), false);
}

namespace {
// Server "s1", team 42 and id "a" give "activeRecharge_s1_42_a". Changing this format would orphan
// the flags already stored.
std::string rechargeKey(const std::string& serverId, long long teamId, const std::string& id) {
    return "activeRecharge_" + serverId + "_" + std::to_string(teamId) + "_" + id;
}
}  // namespace

bool LocalStorage::getIsActiveRecharge(const std::string& serverId, long long teamId, const std::string& id) {
    return flagOr(rechargeKey(serverId, teamId, id), false);
}
void LocalStorage::setIsActiveRecharge(const std::string& serverId, long long teamId, const std::string& id,
                                       bool stat) {
    put(rechargeKey(serverId, teamId, id), stat, true);
}

void LocalStorage::flushAll() {
    // Brings the values set without a flush to the device. Before open() it does nothing.
    flushIfOnDevice();
}

void LocalStorage::clearShared() {
    if (store().onDevice) {
        store().kv->clear();
    } else {
        // Without a device file a fresh store does the clearing, which invalidates references
        // obtained from sharedObject() or accountArr().
        store().kv = std::make_unique<KeyValueStore>(std::filesystem::path{});
    }
}

}  // namespace dugout
