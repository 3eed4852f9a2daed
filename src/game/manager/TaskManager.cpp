/*
 * Keeps the live missions in one sorted list and works out the counts on demand by scanning it or
 * the definition table, so no counter has to be kept in step. Login data and single pushes both
 * enter through merge, keyed by missionDefineId, and a sort follows; a push may also remove an
 * entry. A tap leaves the list untouched: it sends a request or follows a link through the ports,
 * and a port that is not set is skipped.
 */
#include "game/manager/TaskManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/manager/PlayerManager.h"

namespace dugout {

namespace {

bool isLive(int status) {
    return status == TaskVo::STATUS_STARTED || status == TaskVo::STATUS_FINISHED;
}

// Relies on the union properties being numbered in one unbroken run, both ends included; a new one
// outside it would count as an ordinary mission.
bool isUnionProperty(int property) {
    return property >= TaskVo::PROPERTY_UNION_JOIN_MISSION && property <= TaskVo::PROPERTY_UNION_ARENA_SWEEP_MISSION;
}

}  // namespace

TaskManager::TaskManager() = default;

void TaskManager::listen() {
    EventDrive::registerEvent(HANDLER_TASK_CLIK, EventHandler(this, &TaskManager::onTap));
}

// Each text takes its status from one mission and the rest from the other, which puts higher
// statuses first but lower categories and ids first. With status 1 and category 1 for both, ids 10
// and 9 compare "119" with "1110", so 10 is listed before 9.
bool TaskManager::listedBefore(const TaskVo& a, const TaskVo& b) {
    // State first (done before under way), then category, then the id compared as text.
    const std::string first =
        std::to_string(a.status) + std::to_string(b.missionCategory) + std::to_string(b.missionDefineId);
    const std::string second =
        std::to_string(b.status) + std::to_string(a.missionCategory) + std::to_string(a.missionDefineId);
    return first > second;
}

// Answers false, with the list untouched, for a mission that is not live. It does not sort, so a
// caller must do that after a true answer; a whole login list is thus sorted once.
bool TaskManager::merge(const TaskVo& mission) {
    if (!isLive(mission.status)) return false;
    auto it = std::find_if(missionlist.begin(), missionlist.end(),
                           [&](const TaskVo& t) { return t.missionDefineId == mission.missionDefineId; });
    if (it != missionlist.end()) {
        *it = mission;
    } else {
        missionlist.push_back(mission);
    }
    return true;
}

void TaskManager::sort() {
    std::stable_sort(missionlist.begin(), missionlist.end(), listedBefore);
}

// Entries the reply does not mention stay in the list; destroy is what empties it between logins.
void TaskManager::receiveLogin(const Value& list) {
    for (const auto& obj : list.elements()) merge(TaskVo::getData(obj));
    sort();
}

bool TaskManager::missionMsg(const Value& obj) {
    const TaskVo mission = TaskVo::getData(obj);
    if (merge(mission)) {
        sort();
        return true;
    }
    // Only an ended or expired mission takes its entry away. Erasing keeps the order of the rest,
    // so no sort follows.
    if (mission.status != TaskVo::STATUS_END && mission.status != TaskVo::STATUS_EXPIRE) return false;
    auto it = std::find_if(missionlist.begin(), missionlist.end(),
                           [&](const TaskVo& t) { return t.missionDefineId == mission.missionDefineId; });
    if (it == missionlist.end()) return false;
    missionlist.erase(it);
    return true;
}

// Gives the first main mission in display order, so one waiting for its reward comes before one
// under way. The pointer goes into missionlist and must not be kept across a merge, sort or erase.
const TaskVo* TaskManager::getCurrentNainTask() const {
    for (const auto& t : missionlist) {
        if (t.missionCategory == TaskDefine::CATEGORY_MAIN_MISSION) return &t;
    }
    return nullptr;
}

int TaskManager::getMainFinshNum() const {
    return static_cast<int>(std::count_if(missionlist.begin(), missionlist.end(), [](const TaskVo& t) {
        return t.missionCategory == TaskDefine::CATEGORY_MAIN_MISSION && t.status == TaskVo::STATUS_FINISHED;
    }));
}

bool TaskManager::isHasReward() const {
    return getMainFinshNum() > 0;
}

bool TaskManager::hasTaskFinsh() const {
    return std::any_of(missionlist.begin(), missionlist.end(), [](const TaskVo& t) {
        // Relies on the category numbers from main to daily being contiguous; isHasReward looks at
        // main missions alone.
        return t.status == TaskVo::STATUS_FINISHED && t.missionCategory >= TaskDefine::CATEGORY_MAIN_MISSION &&
               t.missionCategory <= TaskDefine::CATEGORY_DAILY_MISSION;
    });
}

bool TaskManager::hasUnion() const {
    return gm.playerManager && gm.playerManager->team->unionId >= 1;
}

std::optional<std::pair<int, int>> TaskManager::getDayFinshNum() const {
    const bool withUnion = hasUnion();
    int done = 0;
    int all = 0;
    for (const auto& t : missionlist) {
        if (t.missionCategory != TaskDefine::CATEGORY_DAILY_MISSION) continue;
        // A club without a union does not have union missions counted. With three daily missions,
        // one finished and one of the others a union mission, it gets 1 of 2; if all three were
        // union missions it would get nothing.
        if (!withUnion && isUnionProperty(t.missionProperty)) continue;
        ++all;
        if (t.status == TaskVo::STATUS_FINISHED) ++done;
    }
    if (all == 0) return std::nullopt;
    return std::pair{done, all};
}

// Counts definitions, whether or not the club has the mission, whereas getDayUnionTaskCount counts
// live entries. It gives 0 while the empty map is in place.
int TaskManager::getUnionTaskCount() const {
    return static_cast<int>(std::count_if(missionDefineData->begin(), missionDefineData->end(), [](const auto& entry) {
        return entry.second->category == TaskDefine::CATEGORY_DAILY_MISSION && isUnionProperty(entry.second->property);
    }));
}

int TaskManager::getDayUnionTaskCount() const {
    return static_cast<int>(std::count_if(missionlist.begin(), missionlist.end(), [](const TaskVo& t) {
        return t.missionCategory == TaskDefine::CATEGORY_DAILY_MISSION && isUnionProperty(t.missionProperty);
    }));
}

void TaskManager::onTap(const EventPayload& par) {
    const auto mission = payloadAs<TaskVo>(par);
    if (mission.status == TaskVo::STATUS_FINISHED) {
        // Set before the request goes out, so the type is in place whenever the reply arrives.
        if (ports.setFlyType) ports.setFlyType(FLY_TYPE_REWARD);
        Value params = Value::object();
        params.set("missionDefineId", mission.missionDefineId);
        int playerExp = 0;
        if (auto it = missionDefineData->find(mission.missionDefineId); it != missionDefineData->end()) {
            if (auto reward = RewardCofObj::get(it->second->rewardId)) playerExp = reward->playerExp;
        }
        // Experience and port are copied into the callback, so a late reply depends neither on
        // this manager nor on the mission still being listed.
        auto granted = [playerExp, named = ports.elevenGainedExp] {
            if (named && playerExp > 0) named(playerExp);
        };
        if (ports.send) ports.send("MissionService.getMissionReward", std::move(params), granted);
    } else if (mission.status == TaskVo::STATUS_STARTED) {
        auto it = missionDefineData->find(mission.missionDefineId);
        if (it != missionDefineData->end() && !it->second->navigation.empty() && ports.exec) {
            ports.exec(it->second->navigation);
        }
    }
}

void TaskManager::destroy() {
    // Pointing at the empty map instead of null lets the lookups and counts go without a null
    // check.
    missionDefineData = &empty_;
    missionlist.clear();
    // The teardown emptied the bus just before: this registration serves the next login.
    listen();
}

}  // namespace dugout
