// The club's missions: a new club starts on the first main mission and the first daily ones, and each
// claim opens the next main mission once the club's level allows it.
#include "Missions.h"
#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {

using json = nlohmann::json;

namespace {

constexpr long long kStarted = 1, kFinished = 2;
constexpr long long kMainCategory = 1, kGuideCategory = 7;
constexpr long long kStageFirst = 10, kStageLast = 19;  // the main missions' "pass stage N" properties
constexpr long long kUnionFirst = 141, kUnionLast = 145;

json& missions(Call& call) {
    auto& list = call.club()["missions"];
    if (!list.is_array()) list = json::array();
    return list;
}

json& claimed(Call& call) {
    auto& done = call.club()["missionsClaimed"];
    if (!done.is_array()) done = json::array();
    return done;
}

bool isClaimed(Call& call, long long id) {
    const auto& done = claimed(call);
    return std::find(done.begin(), done.end(), json(id)) != done.end();
}

long long goalOf(const std::string& prams) {
    auto list = json::parse(prams.empty() ? "[]" : prams, nullptr, false);
    return list.is_array() && !list.empty() ? list.back().get<long long>() : 1;
}

const Tables::Row* definition(Call& call, long long id) {
    for (const auto& row : call.world.tables().rows("t_mission_define")) {
        if (row.number("id", 0) == id) return &row;
    }
    return nullptr;
}

void pushMission(Call& call, const json& mission) {
    call.push("MissionService.missionMsg", mission);
}

// What the club has done already towards a running mission that counts a state rather than events: a stage
// mission the stages passed, the sign-in mission the day's gift taken, the eleven mission an eleven on the pitch.
void countDone(Call& call, const Tables::Row& row, json& mission) {
    const long long category = row.number("category", 1), property = row.number("property", 6);
    if (mission.value("status", 0LL) != kStarted) return;
    if (category == kMainCategory && property >= kStageFirst && property <= kStageLast) {
        // The furthest stage open is the one after the last passed.
        const long long passed = std::max(0LL, call.club()["stat"].value("circuitSchedule", 0LL) - 1);
        // Counted up to its goal: "1/1", never the "59/1" of a club far past it.
        const long long goal = goalOf(row.text("prams", 7));
        mission["missionDetail"] = std::min(goal, std::max(mission.value("missionDetail", 0LL), passed));
        if (mission["missionDetail"].get<long long>() >= goal) mission["status"] = kFinished;
    }
    // The sign-in mission is done by the day's sign-in gift already taken.
    const auto& sign = call.club()["team"];
    if (property == kSignInProperty && sign.value("signStatus", 0LL) > 0 &&
        sign.value("signStatus", 0LL) == sign.value("signAwardStatus", 0LL)) {
        mission["missionDetail"] = 1;
        mission["status"] = kFinished;
    }
    if (property == kElevenFieldedProperty && Missions::elevenFielded(call.club())) {
        mission["missionDetail"] = 1;
        mission["status"] = kFinished;
    }
}

}  // namespace

void Missions::refresh(Call& call, bool quiet) {
    auto& list = missions(call);
    // A finished mission has reached its goal, whatever the state it was made with says.
    for (auto& m : list) {
        const auto* def = definition(call, m.value("missionDefineId", 0LL));
        if (!def) continue;
        m["missionProperty"] = def->number("property", 6);
        if (m.value("status", 0LL) == kFinished) {
            m["missionDetail"] = std::max(m.value("missionDetail", 0LL), goalOf(def->text("prams", 7)));
        }
        // A running mission whose goal its table now puts within what was done is finished; so is one the
        // club has done already (the veteran's first stage mission, long after his first stage).
        const json was = m;
        countDone(call, *def, m);
        if (m.value("status", 0LL) == kStarted && m.value("missionDetail", 0LL) >= goalOf(def->text("prams", 7)))
            m["status"] = kFinished;
        if (m != was && !quiet) pushMission(call, m);
    }
    const auto& team = call.club()["team"];
    const long long grade = team.value("grade", 1LL);
    const bool inUnion = team.value("unionId", 0LL) >= 1;
    for (const auto& row : call.world.tables().rows("t_mission_define")) {
        const long long id = row.number("id", 0);
        const long long category = row.number("category", 1);
        const long long property = row.number("property", 6);
        if (id <= 0 || category == kGuideCategory || isClaimed(call, id)) continue;
        if (property >= kUnionFirst && property <= kUnionLast && !inUnion) continue;
        if (row.number("levelLimit", 3) > grade) continue;
        const long long before = row.number("limitMissionId", 5);
        if (before > 0 && !isClaimed(call, before)) continue;
        if (std::any_of(list.begin(), list.end(), [&](const json& m) { return m.value("missionDefineId", 0LL) == id; }))
            continue;
        json mission = {{"id", id},
                        {"teamId", team["teamId"]},
                        {"missionDefineId", id},
                        {"missionCategory", category},
                        {"missionProperty", property},
                        {"status", kStarted},
                        {"missionDetail", 0},
                        {"startTime", call.world.now()}};
        countDone(call, row, mission);
        list.push_back(mission);
        if (!quiet) pushMission(call, mission);
    }
    call.world.changed();
}

void Missions::advance(Call& call, long long property, long long count) {
    for (auto& m : missions(call)) {
        if (m.value("missionProperty", 0LL) != property || m.value("status", 0LL) != kStarted) continue;
        const auto* def = definition(call, m.value("missionDefineId", 0LL));
        m["missionDetail"] = m.value("missionDetail", 0LL) + count;
        if (def && m["missionDetail"].get<long long>() >= goalOf(def->text("prams", 7))) m["status"] = kFinished;
        pushMission(call, m);
    }
    call.world.changed();
}

bool Missions::elevenFielded(const json& club) {
    int fielded = 0;
    for (const auto& card : club.value("players", json::array())) {
        const int slot = card.value("currPosition", 0);
        fielded += slot >= 1 && slot <= 11 ? 1 : 0;
    }
    return fielded >= 11;
}

void Missions::levelled(Call& call, long long gradeBefore) {
    if (call.club()["team"].value("grade", 1LL) > gradeBefore) refresh(call, false);
}

void Missions::stagePassed(Call& call, long long stage) {
    for (auto& m : missions(call)) {
        const long long property = m.value("missionProperty", 0LL);
        if (m.value("missionCategory", 0LL) != kMainCategory || property < kStageFirst || property > kStageLast ||
            m.value("status", 0LL) != kStarted) {
            continue;
        }
        const auto* def = definition(call, m.value("missionDefineId", 0LL));
        m["missionDetail"] = std::max(m.value("missionDetail", 0LL), stage);
        if (def && m["missionDetail"].get<long long>() >= goalOf(def->text("prams", 7))) m["status"] = kFinished;
        pushMission(call, m);
    }
    call.world.changed();
}

namespace {

const Services::Answer queryTeamMissions("MissionService.queryTeamMissions", [](Call& call) {
    Missions::refresh(call, true);
    return call.clubList("missions");
});

const Services::Answer getMissionReward("MissionService.getMissionReward", [](Call& call) {
    const long long id = call.number("missionDefineId");
    auto& list = missions(call);
    auto it =
        std::find_if(list.begin(), list.end(), [&](const json& m) { return m.value("missionDefineId", 0LL) == id; });
    if (it == list.end()) throw ServiceError{1300000, "no such mission"};
    if (it->value("status", 0LL) != kFinished) throw ServiceError{1300001, "mission not finished"};
    const auto* def = definition(call, id);
    json ended = *it;
    ended["status"] = 3;
    list.erase(it);
    claimed(call).push_back(id);
    // The gains first (with the missions of a level they reach), then the mission leaves the list, then what the
    // claim opened.
    if (def) Rewards::grant(call, Rewards::fromTable(call, def->number("rewardId", 8)));
    pushMission(call, ended);
    Missions::refresh(call, false);
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
