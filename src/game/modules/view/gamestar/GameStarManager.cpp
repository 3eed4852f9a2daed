#include "game/modules/view/gamestar/GameStarManager.h"

#include <ctime>
#include <sstream>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/CircuitManager.h"
#include "platform/core/Log.h"

namespace dugout {

bool GameStarManager::Window::roll(std::int64_t now) {
    // A stale window (the client kept running for days) needs more than one step per end.
    while (now > endDataTime || now > startDataTime) {
        if (now > endDataTime)
            endDataTime += DAY_MS;
        else
            startDataTime += DAY_MS;
    }
    return endDataTime < startDataTime;
}

GameStarManager::GameStarManager() {
    ports.send = CircuitManager::serverSend();
    ports.openView = CircuitManager::viewOpener();
    ports.career = [this] { return gm.circuitManager.get(); };
    ports.serverTime = [] { return Core::getServerTime(); };
}

std::int64_t GameStarManager::now() const {
    return ports.serverTime ? ports.serverTime() : 0;
}

std::optional<std::int64_t> GameStarManager::cronTimeOn(std::string_view cron, std::int64_t now) {
    std::istringstream in{std::string(cron)};
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    if (fields.size() < 6) return std::nullopt;
    auto number = [](const std::string& f) {
        int v = 0;
        for (char c : f) {
            if (c < '0' || c > '9') return 0;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm day{};
    localtime_r(&seconds, &day);
    day.tm_sec = number(fields[0]);
    day.tm_min = number(fields[1]);
    day.tm_hour = number(fields[2]);
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

void GameStarManager::initBaseCircuitData() {
    startAllStarFB.clear();
    for (const auto& [id, stage] : Circuit::circuitData) {
        if (stage && stage->circuitMode == Circuit::GAME_CIRCUIT_GAMESTAR)
            startAllStarFB[stage->circuitType].push_back(stage);
    }
    windows.clear();
    const std::int64_t at = now();
    for (const auto& [type, stages] : startAllStarFB) {
        auto config = ActivityConfigCofObj::getActiveConfig(type);
        if (!config) continue;
        auto start = cronTimeOn(config->startTime, at);
        auto end = cronTimeOn(config->endTime, at);
        if (!start || !end) {
            log::warn("gamestar", "group {}: cron is error", type);
            continue;
        }
        windows[type] = Window{*start, *end};
    }
}

void GameStarManager::getStartAllStarFB(std::function<void()> callback) {
    if (!ports.send) return;
    ports.send("CircuitService.queryAllStarData", Value::object(),
               Reply::bind(this, [this, callback = std::move(callback)](const Value& r) {
                   std::map<int, TeamCircuit> records;
                   for (const auto& e : r["rsp"]["list"].elements()) {
                       TeamCircuit record = TeamCircuit::getData(e);
                       records[record.circuitId] = record;
                   }
                   tongguanAllStarFB = std::move(records);
                   if (callback) callback();
               }));
}

void GameStarManager::starpk(const std::shared_ptr<Circuit>& stage) {
    if (!stage) return;
    DareCircuit dare{stage, std::nullopt, 0};
    if (tongguanAllStarFB) {
        if (auto it = tongguanAllStarFB->find(stage->circuitId); it != tongguanAllStarFB->end()) {
            // At or past the day's limit, not only on it: a stage played more often stays closed.
            if (it->second.allStarTimes >= DAILY_PLAYS) {
                if (ports.toast) ports.toast(LanguageCofObj::dataHash[std::string(TEXT_NO_PLAYS_LEFT)]);
                return;
            }
            dare.star = it->second.star;
        }
    }
    if (ports.judgePower && !ports.judgePower(stage->costPower)) return;
    if (CircuitManager* career = ports.career ? ports.career() : nullptr)
        career->pkfriendBackViewID = VIEW_GAMESTAR_STAGES;
    if (ports.openView) ports.openView(VIEW_CHALLENGE, false);
    EventDrive::doEvent(CircuitManager::DARE_CIRCUIT, dare);
}

// Kept on purpose: the windows are rolled on to the clock before they are asked, as the hub rolls them. Asked
// as they stand, a window that the hub had already rolled (its start moved to the next day) would read
// closed for the rest of an open window, and one never rolled would stay on the login day for good.
bool GameStarManager::getOpenFlag() {
    const std::int64_t at = now();
    for (auto& [type, window] : windows) {
        window.roll(at);
        if (window.endDataTime < window.startDataTime) return true;
    }
    return false;
}

void GameStarManager::destroy() {
    startAllStarFB.clear();
    tongguanAllStarFB.reset();
}

}  // namespace dugout
